// The namespace sets late-bound names are looked up in. Each context (the
// class being compiled, the script container its code belongs to) gets its
// own set: class code sees its class's private, protected and internal
// namespaces, its base classes' and its imports; timeline code sees the
// player's packages as well. Element access from timeline code has a set of
// its own.
#pragma once

#include <string>

#include "script/abc/AbcWriter.h"

class CMethodInfoAS3;
class CScriptContainer;

// Who is looking a name up: the class holder's class, package and base, and
// the script container the code belongs to.
struct CNssetContext {
    std::string m_strClassName;
    std::string m_strPackageName;
    std::string m_strBaseClass;  // dotted
    std::string m_strContainerClass;
    std::string m_strContainerPackage;
    // What `use namespace` opened in the function whose code looks the name
    // up ("package:name"); empty when nothing did.
    std::string m_strOpenNamespace;
    const CScriptContainer* m_pOwner = nullptr;
};

// The context of code of `method` whose script container is `owner`.
CNssetContext NamespaceSetContext(const CMethodInfoAS3& method, const CScriptContainer* owner,
                                  const CAbcDocument* document);

// The set of instance member access (and of element access from class code).
class CInstanceNsset : public CNssetMapping {
public:
    CInstanceNsset(CNssetContext context, int index) : CNssetMapping(index), m_Context(std::move(context)) {}
    bool IsInstanceNsset() const override { return true; }
    void SetExtraPackage(const std::string& package) override { m_strExtraPackage = package; }
    std::string GetClassName() const override { return m_Context.m_strClassName; }
    std::string GetScopeClassName() const override { return m_Context.m_strContainerClass; }
    std::string GetScopePackage() const override { return m_Context.m_strContainerPackage; }
    std::string GetClassPackage() const { return m_Context.m_strPackageName; }
    std::string GetOpenNamespace() const override { return m_Context.m_strOpenNamespace; }

    CNssetContext m_Context;
    std::string m_strExtraPackage;

protected:
    int GetKind() const override { return NSSET_INSTANCE; }
    void AddNamespaces(CNssetAS3& set, const CAbcDocument* document) const override;
};

// The set of element access (o[expr]) from code outside a class's package
// file.
class CArrayNsset : public CNssetMapping {
public:
    CArrayNsset(CNssetContext context, int index) : CNssetMapping(index), m_Context(std::move(context)) {}
    bool IsArrayNsset() const override { return true; }
    std::string GetClassName() const override { return m_Context.m_strClassName; }
    std::string GetScopeClassName() const override { return m_Context.m_strContainerClass; }
    std::string GetScopePackage() const override { return m_Context.m_strContainerPackage; }
    std::string GetClassPackage() const { return m_Context.m_strPackageName; }
    std::string GetOpenNamespace() const override { return m_Context.m_strOpenNamespace; }

    CNssetContext m_Context;

protected:
    int GetKind() const override { return NSSET_ARRAY; }
    void AddNamespaces(CNssetAS3& set, const CAbcDocument* document) const override;
};

// The namespace-set index a lookup of `name` (kind NSSET_INSTANCE or
// NSSET_ARRAY) in `method` uses: the index of the context's mapping,
// registered the first time the context is seen.
int ResolveNamespaceSet(CAbcWriter& writer, const std::string& name, int kind, const CMethodInfoAS3* method,
                        const CNssetContext& context);

// Before the sets are built: each instance set of a class whose imports all
// come from one package also sees that package.
void SetExtraPackages(CAbcPool& pool, const CAbcDocument* document);
