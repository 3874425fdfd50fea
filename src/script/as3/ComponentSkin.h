// A component skin of the document: per component kind, the texts its
// generated instance classes take (extra imports, setup arguments, extra
// class-body text).
#pragma once

#include <string>
#include <vector>

class CAS3ComponentInfo {
public:
    std::string m_strComponentName;
    std::string m_strImports;
    std::string m_strArguments;
    std::string m_strClassBody;
};

class CAS3ComponentSkin {
public:
    const CAS3ComponentInfo* FindComponentInfo(const std::string& componentName) const {
        for (const CAS3ComponentInfo& info : m_Components)
            if (info.m_strComponentName == componentName) return &info;
        return nullptr;
    }

    std::string m_strName;
    std::vector<CAS3ComponentInfo> m_Components;
};
