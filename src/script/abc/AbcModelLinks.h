// What the ABC model reads of its neighbours: the class holder, the document
// and the compiler that turns script bodies into code. Each is a narrow
// interface so the class holder and document plug in without reshaping the
// model.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "script/as3/ScopeRecords.h"

class CAbcSymbolShape;
class CAbcWriter;
class Cexpr;
class Cfunction_general;
class CClassHierarchy;
class CInstanceTraits;
class CMethodInfoAS3;
class CScriptContainer;

// The class holder a container's code belongs to.
class CAbcHolder {
public:
    virtual ~CAbcHolder() = default;
    // The variables of a function, in declaration order.
    virtual std::vector<const CFunctionVariable*> GetFunctionVariables(const Cfunction_general* function) const {
        (void)function;
        return {};
    }
    // A variable of the function (or a member of the holder without one).
    virtual const CFunctionVariable* FindMember(const std::string& name, const Cfunction_general* function) const {
        (void)name, (void)function;
        return nullptr;
    }
    virtual std::string GetClassName() const { return {}; }
    virtual bool IsInterface() const { return false; }
    // The source declares a namespace and no class of its own.
    virtual bool DeclaresNoClass() const { return false; }
    virtual const CClassHierarchy* GetClassHierarchy() const { return nullptr; }
    virtual CInstanceTraits* GetFirstInstanceTraits() const { return nullptr; }
};

// The document's answers the fixed method bodies need.
class CAbcDocument {
public:
    virtual ~CAbcDocument() = default;
    // Base class of package.className from the document's class map.
    virtual bool GetBaseClass(const std::string& package, const std::string& className,
                              std::string& basePackage, std::string& baseClass) const {
        (void)package, (void)className, (void)basePackage, (void)baseClass;
        return false;
    }
    // Ancestors of a player class, root first, as (package, class) pairs.
    virtual std::vector<std::pair<std::string, std::string>> GetBuiltinAncestors(const std::string& package,
                                                                                 const std::string& className) const {
        (void)package, (void)className;
        return {};
    }
    virtual bool HasHolder(const std::string& package, const std::string& className) const {
        (void)package, (void)className;
        return false;
    }
    virtual bool IsSwfVersion10OrLater() const { return true; }
    // Off when the document's movies are exported without their traces.
    virtual bool IsTraceOutput() const { return true; }
    // Package of the document's own timeline classes.
    virtual std::string GetDocumentPackage() const { return {}; }
    // The document class setting, a dotted name; empty when there is none.
    virtual std::string GetDocumentClass() const { return {}; }
    // The shape whose filters the constructor of package.className gives
    // each instance; none for a class without one.
    virtual CAbcSymbolShape* GetSymbolShape(const std::string& package, const std::string& className) const {
        (void)package, (void)className;
        return nullptr;
    }
    // The shape whose filters the method of package.className gives the
    // object of its first parameter; none for any other method.
    virtual CAbcSymbolShape* GetMethodFilterShape(const std::string& package, const std::string& className,
                                                  const std::string& method) const {
        (void)package, (void)className, (void)method;
        return nullptr;
    }
};

// Compiles script bodies; the writer calls it for methods whose body is
// source code. The measuring and the writing pass make the same calls.
class CAbcBodyCompiler {
public:
    virtual ~CAbcBodyCompiler() = default;
    virtual void CompileScriptMethod(CAbcWriter& writer, CMethodInfoAS3& method) = 0;
    virtual void CompileFunctionMethod(CAbcWriter& writer, CScriptContainer& owner, int functionIndex) = 0;
    virtual void CompileClassConstructor(CAbcWriter& writer, CMethodInfoAS3& method) = 0;
    virtual void CompileClassMethod(CAbcWriter& writer, CMethodInfoAS3& method) = 0;
};

// What shaping call arguments asks of the expression layer.
class CAbcTypeQueries {
public:
    virtual ~CAbcTypeQueries() = default;
    // The declared parameter types of what `callee` calls, with each
    // parameter's type arguments; false when unknown.
    virtual bool GetParameterTypes(const Cexpr* callee, std::vector<std::string>& names,
                                   std::vector<std::string>& packages,
                                   std::vector<std::vector<std::string>>& typeArgNames,
                                   std::vector<std::vector<std::string>>& typeArgPackages) = 0;
    // The expression's static type is `type` of `package` or derives from it.
    virtual bool IsInstanceOfClass(const Cexpr* expression, const std::string& type, const std::string& package) = 0;
};
