// The ActionScript 3 class model the parsers fill while they parse: the
// holder of the class (or frame script) being compiled, its variables,
// imports and slots, and the script method that receives top-level code.
// The byte-code back end implements these interfaces; SimpleClassHolder and
// SimpleScriptMethod keep everything in memory.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Cstmt;
class Cstmt_with;
class Cfunction_general;

// A variable of a function scope, a with block or the holder itself.
struct ScriptVariable {
    std::string name;
    const Cfunction_general* function = nullptr;  // owning function; none for holder members
    const Cstmt_with* withBlock = nullptr;         // set for variables of a with block
    std::string type;
    std::string declaredType;  // as written
    std::string typePackage;
    std::string attributes;
    bool typed = false;
    bool declaredByVar = false;
    bool coercion = false;
    bool xmlValue = false;
    bool hasInitializer = false;
    bool functionLiteral = false;
    int line = 0;
    std::vector<std::string> typeArgs, typeArgPackages;
    // const values: kind 3 integer, 6 double, 1 string; 0 when none.
    bool isConst = false;
    int constKind = 0;
    long long constInteger = 0;
    double constDouble = 0.0;
    bool constNaN = false, constInfinity = false;
    std::string constText;
    // Parameters and named functions.
    bool isParameter = false, isRest = false, untyped = false, isFunction = false;
    int parameterIndex = -1;
    const Cfunction_general* functionNode = nullptr;
    int defaultKind = -1;
    long long defaultInteger = 0;
    double defaultDouble = 0.0;
    std::string defaultString, defaultText;
    bool defaultNaN = false, defaultInfinity = false;
};

struct ScriptImport {
    std::string package;
    std::string name;  // "*" for a whole package
    int libraryFlag = 0;
    bool used = false;
    bool interfaceMark = false;
};

// A slot trait of the timeline class for a top-level frame-script variable.
struct ScriptSlot {
    std::string name;
    std::string type;  // "*" when untyped
    std::string typePackage;
    std::vector<std::string> typeArgs, typeArgPackages;
};

// The ABC script method that receives top-level statements and functions.
class ScriptMethod {
public:
    virtual ~ScriptMethod() = default;
    virtual void AddStatement(std::unique_ptr<Cstmt> statement) = 0;
    virtual void AddFunction(std::unique_ptr<Cstmt> function) = 0;
    // A function expression's function object; it stays owned by its
    // expression node.
    virtual void AddFunctionExpression(Cfunction_general* /*function*/) {}
    virtual void MarkUsesWith() {}
    virtual void MarkHasExceptionHandlers() {}
    virtual void MarkHasFunctionExpression() {}
    // An imported class that must be compiled with the script.
    virtual void AddImportedClass(const ScriptImport& /*entry*/) {}
};

class ScriptClassHolder {
public:
    virtual ~ScriptClassHolder() = default;

    bool m_IsClass = false;
    bool m_IsInterface = false;
    std::string m_ClassName;
    // The function whose body is being parsed; none at class level.
    Cfunction_general* m_CurrentFunction = nullptr;
    Cstmt_with* m_CurrentWith = nullptr;
    // Namespace opened by "use namespace": its name, and "uri:name".
    std::string m_OpenNamespace, m_OpenNamespaceQualified;

    // In the current function, its enclosing functions, then the holder.
    virtual ScriptVariable* FindVariable(std::string_view name) = 0;
    // In the current function only, or the holder when there is none.
    virtual ScriptVariable* FindMember(std::string_view name) = 0;
    virtual ScriptVariable& AddVariable(ScriptVariable variable) = 0;
    virtual ScriptVariable* FindWithVariable(const Cstmt_with* with, std::string_view name) = 0;
    virtual ScriptVariable& AddWithVariable(ScriptVariable variable) = 0;
    virtual bool FindSlot(std::string_view name) const = 0;
    virtual void AddSlot(ScriptSlot slot) = 0;
    // The import of a class name, none when the class is not imported.
    virtual ScriptImport* FindImport(std::string_view name) = 0;
    virtual bool HasImport(std::string_view package, std::string_view name) const = 0;
    virtual void AddImportEntry(ScriptImport entry) = 0;
};

class SimpleScriptMethod : public ScriptMethod {
public:
    void AddStatement(std::unique_ptr<Cstmt> statement) override;
    void AddFunction(std::unique_ptr<Cstmt> function) override;
    void MarkUsesWith() override { usesWith = true; }
    void MarkHasExceptionHandlers() override { hasExceptionHandlers = true; }
    void MarkHasFunctionExpression() override { hasFunctionExpression = true; }
    void AddImportedClass(const ScriptImport& entry) override { importedClasses.push_back(entry); }
    void AddFunctionExpression(Cfunction_general* function) override { functionExpressions.push_back(function); }
    ~SimpleScriptMethod() override;

    std::vector<Cfunction_general*> functionExpressions;

    std::vector<std::unique_ptr<Cstmt>> statements, functions;
    std::vector<ScriptImport> importedClasses;
    bool usesWith = false, hasExceptionHandlers = false, hasFunctionExpression = false;
};

class SimpleClassHolder : public ScriptClassHolder {
public:
    ScriptVariable* FindVariable(std::string_view name) override;
    ScriptVariable* FindMember(std::string_view name) override;
    ScriptVariable& AddVariable(ScriptVariable variable) override;
    ScriptVariable* FindWithVariable(const Cstmt_with* with, std::string_view name) override;
    ScriptVariable& AddWithVariable(ScriptVariable variable) override;
    bool FindSlot(std::string_view name) const override;
    void AddSlot(ScriptSlot slot) override { slots.push_back(std::move(slot)); }
    ScriptImport* FindImport(std::string_view name) override;
    bool HasImport(std::string_view package, std::string_view name) const override;
    void AddImportEntry(ScriptImport entry) override { imports.push_back(std::move(entry)); }

    // Stable addresses: records are handed out by pointer.
    std::vector<std::unique_ptr<ScriptVariable>> variables, withVariables;
    std::vector<ScriptSlot> slots;
    std::vector<ScriptImport> imports;

private:
    ScriptVariable* FindIn(const Cfunction_general* function, std::string_view name);
};
