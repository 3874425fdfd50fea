// Slots, trait lists (class, instance, script, activation), class-hierarchy
// records and the class holder's records of declared members.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "script/abc/AbcModelLinks.h"
#include "script/abc/AbcNames.h"

class CClassTraits;
class CMethodInfoAS3;
class Cfunction_general;

// A data trait: variable, constant or the trait that publishes a class.
class CSlotInfoAS3 : public CMemberInfoAS3 {
public:
    CSlotInfoAS3() : m_Type("*", 0) {}

    bool IsSlot() const override { return true; }
    void SetTypePrivate() override { m_Type.m_Namespace = CNamespaceAS3("private", abc::NS_PRIVATE); }
    const CQNameAS3* GetTypeQName() const override { return &m_Type; }

    // Sets the default value from its source text and the kind the front end
    // reported ("int", "uint", "double", "string", "true", "false", "null",
    // "namespace", "infinity"; anything else leaves no value).
    void SetValue(const std::string& text, const std::string& kindName);

    CQNameAS3 m_Type;
    int m_bInfinity = 0;
    int m_bNaN = 0;
    std::string m_strValueKind = "null";
    int m_nIntValue = 0;
    double m_dValue = 0;
    std::string m_strValue;
    CClassTraits* m_pClass = nullptr;  // not owned
    CQNameAS3 m_ValueNamespace{0};
};

class CTraitsAS3 {
public:
    explicit CTraitsAS3(CAbcHolder* holder = nullptr) : m_pHolder(holder) {}
    virtual ~CTraitsAS3() = default;
    CTraitsAS3(const CTraitsAS3&) = delete;
    CTraitsAS3& operator=(const CTraitsAS3&) = delete;

    virtual int GetScriptIndex() const { return 0; }

    // Creates a slot owned by this list and appends it to the trait list.
    CSlotInfoAS3* AddSlot();

    CAbcHolder* m_pHolder;  // not owned
    int m_bSourceCompiled = 0;
    int m_nInstanceFlags = 0;
    CQNameAS3 m_Name{0};
    CQNameAS3 m_SuperName{0};
    CNamespaceAS3 m_ProtectedNamespace;
    std::vector<std::string> m_InterfaceNames;
    std::vector<std::string> m_InterfacePackages;
    CMethodInfoAS3* m_pInitMethod = nullptr;  // not owned
    CTraitsAS3* m_pPartner = nullptr;
    std::vector<CMemberInfoAS3*> m_Traits;  // not owned
    std::vector<std::unique_ptr<CSlotInfoAS3>> m_Members;
    std::vector<std::unique_ptr<CMultinameAS3>> m_Interfaces;
};

class CClassTraits : public CTraitsAS3 {
public:
    using CTraitsAS3::CTraitsAS3;
    std::string m_strClassName;
};

class CInstanceTraits : public CTraitsAS3 {
public:
    using CTraitsAS3::CTraitsAS3;
    CClassTraits* m_pClassTraits = nullptr;
    // Scope height when the class object is made: the outer scopes its
    // methods start with.
    int m_nClassScopeDepth = 1;
};

class CScriptTraits : public CTraitsAS3 {
public:
    CScriptTraits(CAbcHolder* holder, int scriptIndex) : CTraitsAS3(holder), m_nScriptIndex(scriptIndex) {}
    int GetScriptIndex() const override { return m_nScriptIndex; }
    int m_nScriptIndex;
};

class CActivationTraits : public CTraitsAS3 {
public:
    using CTraitsAS3::CTraitsAS3;
};

// The document's note of one ActionScript 3 class.
class CClassHierarchy {
public:
    CClassHierarchy(CAbcHolder* holder, std::string className, std::string package, std::string baseClassName,
                    std::string basePackage)
        : m_strClassName(std::move(className)), m_strPackage(std::move(package)),
          m_strBaseClassName(std::move(baseClassName)), m_strBasePackage(std::move(basePackage)),
          m_pHolder(holder) {}

    int m_bBuiltIn = 0;
    int m_bInterface = 0;
    int m_bNoClass = 0;
    int m_bFilePrivate = 0;
    std::string m_strClassName;
    std::string m_strPackage;
    std::string m_strBaseClassName;
    std::string m_strBasePackage;
    CAbcHolder* m_pHolder;                 // not owned
    const CClassHierarchy* m_pBase = nullptr;  // not owned
    std::vector<std::string> m_InterfaceNames;
    std::vector<std::string> m_InterfacePackages;
    std::vector<const CClassHierarchy*> m_PrivateClasses;  // not owned
};

// The class holder's record of one declared member.
class CClassVariable {
public:
    CClassVariable(std::string className, std::string package, std::string memberName, std::string modifiers,
                   int isFunction);

    // The member's signature, read from its function node (0 or empty
    // without one).
    int GetParameterCount() const;
    void GetParameterType(int index, std::string& text) const;
    void GetParameterTypePackage(int index, std::string& text) const;
    int GetParameterTypeArgumentListCount() const;
    void GetParameterTypeArguments(int index, std::vector<std::string>& list) const;
    void GetParameterTypeArgumentPackages(int index, std::vector<std::string>& list) const;
    void GetReturnType(std::string& text) const;
    void GetReturnTypePackage(std::string& text) const;
    int GetReturnTypeArgumentCount() const;
    void GetReturnTypeArguments(std::vector<std::string>& list) const;
    void GetReturnTypeArgumentPackages(std::vector<std::string>& list) const;

    int m_bPrivate = 0;
    int m_bPublic = 0;
    int m_bProtected = 0;
    int m_bStatic = 0;
    int m_bInternal = 0;
    int m_bCustomNamespace = 0;
    int m_bConst = 0;
    int m_bFunction = 0;
    int m_bGetter = 0;
    int m_bSetter = 0;
    int m_bInterfaceMember = 0;
    int m_bConstructor = 0;
    int m_bHasTypeArguments = 0;
    std::string m_strClassName;
    std::string m_strPackage;
    std::string m_strMemberName;
    std::string m_strNamespaceName;
    std::string m_strNamespaceQualified;
    std::string m_strNamespaceUri;
    std::string m_strTypeName;
    std::string m_strTypePackage;
    const Cfunction_general* m_pFunctionNode = nullptr;  // not owned
};
