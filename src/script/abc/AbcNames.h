// The ABC name model: namespaces, qualified names, multinames, namespace sets,
// the base of named members and the default values of optional parameters.
// Kinds carry the published AVM2 constant values (AbcOpcodes.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "script/abc/AbcOpcodes.h"

class CNamespaceAS3 {
public:
    CNamespaceAS3() = default;
    explicit CNamespaceAS3(int kind) : m_nKind(kind) {}
    CNamespaceAS3(std::string name, int kind) : m_nKind(kind), m_strName(std::move(name)) {}
    virtual ~CNamespaceAS3() = default;
    CNamespaceAS3(const CNamespaceAS3&) = default;
    CNamespaceAS3& operator=(const CNamespaceAS3&) = default;

    int m_nKind = 0;
    std::string m_strName;
};

// A name. The inherited namespace part holds the local name and the multiname
// kind; m_Namespace is the qualifying namespace.
class CQNameAS3 : public CNamespaceAS3 {
public:
    explicit CQNameAS3(int kind = 0) : CNamespaceAS3(kind) {}
    CQNameAS3(std::string name, int kind) : CNamespaceAS3(std::move(name), kind) {}
    CQNameAS3(const char* name, int kind) : CNamespaceAS3(std::string(name), kind) {}
    CQNameAS3(std::string namespaceName, int namespaceKind, std::string name, int kind)
        : CNamespaceAS3(std::move(name), kind), m_Namespace(std::move(namespaceName), namespaceKind) {}
    CQNameAS3(const CNamespaceAS3& ns, std::string name, int kind)
        : CNamespaceAS3(std::move(name), kind), m_Namespace(ns.m_strName, ns.m_nKind) {}

    virtual int GetNssetIndex() const { return 0; }
    bool HasTypeParams() const { return !m_TypeParamNames.empty(); }

    CNamespaceAS3 m_Namespace;
    // Vector.<T> element types, outermost first; packages index for index.
    std::vector<std::string> m_TypeParamNames;
    std::vector<std::string> m_TypeParamPackages;
    // For a pooled TypeName entry: the pool entry of its parameter (not owned).
    const CQNameAS3* m_pTypeParam = nullptr;
};

// A name looked up through a namespace set.
class CMultinameAS3 : public CQNameAS3 {
public:
    CMultinameAS3(int nsset, std::string name, int kind) : CQNameAS3(std::move(name), kind), m_nNsset(nsset) {}
    int GetNssetIndex() const override { return m_nNsset; }

    int m_nNsset = 0;
};

// Namespace-set kinds: which lookup built the set.
enum : int { NSSET_INSTANCE = 0, NSSET_ARRAY = 1, NSSET_SYMBOL = 2, NSSET_PACKAGE = 3, NSSET_DOCUMENT = 4 };

class CNssetAS3 {
public:
    explicit CNssetAS3(int kind = 0) : m_nKind(kind) {}
    ~CNssetAS3() {
        while (!m_Namespaces.empty()) m_Namespaces.pop_back();
    }
    void Add(std::string name, int kind) { m_Namespaces.push_back(std::make_unique<CNamespaceAS3>(std::move(name), kind)); }

    int m_nKind;
    // Kept in the order added; duplicates stay.
    std::vector<std::unique_ptr<CNamespaceAS3>> m_Namespaces;
};

// Base of every named member of an ABC class or script.
class CMemberInfoAS3 {
public:
    CMemberInfoAS3() = default;
    virtual ~CMemberInfoAS3() = default;
    CMemberInfoAS3(const CMemberInfoAS3&) = delete;
    CMemberInfoAS3& operator=(const CMemberInfoAS3&) = delete;

    virtual bool IsSlot() const { return false; }
    virtual bool IsMethod() const { return false; }
    virtual void SetTypePrivate() {}
    virtual const CQNameAS3* GetTypeQName() const { return nullptr; }

    int m_bAssignSlotId = 0;
    int m_nTraitId = 0;
    int m_nTraitKind = 0;
    int m_nTraitAttributes = 0;
    CQNameAS3 m_Name{0};
};

// One default value of an optional parameter.
class COptionalAS3 {
public:
    int m_bInfinity = 0;
    int m_bNaN = 0;
    int m_nKind = 0;  // CONST_* kind
    int m_nIntValue = 0;
    int m_nUintValue = 0;
    double m_dValue = 0;
    std::string m_strValue;
    std::unique_ptr<CNamespaceAS3> m_pNamespace;
};

class COptionalsAS3 {
public:
    std::vector<std::unique_ptr<COptionalAS3>> m_Optionals;
};

namespace abc {

// "flash.display.MovieClip" -> "flash.display:MovieClip".
std::string NamespaceStyleName(const std::string& dottedClassName);
// The (static) protected namespace name of a class: "package:Class", or
// "Class" in the empty package.
std::string ProtectedNamespaceName(const std::string& package, const std::string& className);
// The public QName of a name: QName in the package namespace of "".
CQNameAS3 PublicName(const std::string& name);

}  // namespace abc
