#include "script/compiler/ScriptDocument.h"

#include "script/abc/AbcTraits.h"

bool SimpleScriptDocument::IsClassDerivedFrom(std::string_view name, std::string_view base) const {
    std::string current(name);
    // Bounded walk: a cycle in the base names must not hang a compile.
    for (int step = 0; step <= 100; ++step) {
        if (current == base) return true;
        const std::string* next = nullptr;
        for (const auto& [cls, parent] : baseClasses)
            if (cls == current) next = &parent;
        // The classes the ActionScript 3 files declare, helpers included.
        if (!next && as3Tables)
            for (const auto& record : as3Tables->m_ClassHierarchy) {
                if (!record || record->m_strClassName != current) continue;
                for (const std::string& implemented : record->m_InterfaceNames)
                    if (implemented == base) return true;
                if (!record->m_strBaseClassName.empty()) next = &record->m_strBaseClassName;
            }
        if (!next) return false;
        current = *next;
    }
    return false;
}

bool SimpleScriptDocument::IsClassFileName(std::string_view name) const {
    for (const auto& file : classFileNames)
        if (file == name) return true;
    return false;
}

bool SimpleScriptDocument::HasClassHierarchy(std::string_view name, std::string_view package) const {
    for (const auto& record : classHierarchy)
        if (record.name == name && record.package == package) return true;
    return false;
}

void SimpleScriptDocument::AddClassHierarchy(std::string_view name, std::string_view package,
                                             std::string_view baseName, std::string_view basePackage) {
    classHierarchy.push_back({std::string(name), std::string(package), std::string(baseName),
                              std::string(basePackage)});
}

std::string SimpleScriptDocument::GetPlayerClassPackage(std::string_view name) const {
    for (const auto& [className, package] : classPackages)
        if (className == name) return package;
    return {};
}
