// ABC methods: signature, body limits, activation traits and the way each
// kind produces its body (fixed code, or source compiled through the writer's
// body compiler).
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "script/abc/AbcTraits.h"
#include "script/abc/ScriptContainer.h"

// The base classes of package.className, root first: a player class's fixed
// ancestors, any other class's bases from the document's class map (at most
// 100 steps, ending after a base in the unnamed package).
std::vector<std::pair<std::string, std::string>> BaseClassChain(const CAbcDocument* document, const std::string& package,
                                                                const std::string& className);

class CMethodInfoAS3 : public CScriptContainer {
public:
    explicit CMethodInfoAS3(CAbcHolder* holder) : CScriptContainer(holder) {}
    ~CMethodInfoAS3() override;

    bool IsMethod() const override { return true; }
    const CQNameAS3* GetTypeQName() const override { return &m_ReturnType; }
    void SetLocalCount(int count) override { m_nLocalCount = count; }
    void SetScopeDepth(int depth) override { m_nScopeDepth = depth; }
    void SetMaxStack(int depth) override { m_nMaxStack = depth; }
    CScriptContainer* GetPackageFile() const override { return m_pOwner; }
    CFunctionMethod* GetNestedFunction(int index) const override;

    virtual bool IsSymbolInitMethod() const { return false; }
    virtual bool IsInstanceInitMethod() const { return false; }
    virtual bool IsFrameScriptInitMethod() const { return false; }
    virtual bool IsClassInitMethod() const { return false; }
    virtual bool IsFrameScriptMethod() const { return false; }
    virtual bool IsFunctionMethod() const { return false; }
    virtual bool IsClassScriptInitMethod() const { return false; }
    virtual bool IsClassFunction() const { return false; }
    virtual bool IsClassConstructor() const { return false; }
    virtual bool IsPackageLevelFunction() const { return false; }
    virtual int GetScriptIndex() const { return 0; }
    virtual void GenerateBody(CAbcWriter& writer) { (void)writer; }
    virtual void AddFrameScript(CMethodInfoAS3* method) { (void)method; }
    // Code a compiled body runs before its statements, with register 0 as
    // the only scope; returns the deepest scope it reached.
    virtual int EmitDefinitions(CAbcWriter& writer) { (void)writer; return 1; }

    void AddNestedFunction(CFunctionMethod* method) { m_NestedFunctions.push_back(method); }
    // Parameter types and default values from the function node's variables.
    void BuildParameters();
    // Return type from the function node.
    void BuildReturnType();
    bool IsFunctionLiteral() const;
    int HasTryStatement() const;
    int HasFunctionLiteral() const;
    // Name of the function at `index` of m_Functions (empty for a literal).
    void GetFunctionName(int index, std::string& name) const;
    // Appends a parameter type: "*" or empty is the any type.
    void AddParamType(const std::string& typeName, const std::string& typePackage);
    COptionalAS3& AddOptional();
    // An optional parameter's default by its constant kind.
    COptionalAS3& AddOptional(int kind, int integer, double number, const std::string& text, bool isNaN,
                              bool isInfinity);
    // Return type from a type name and package ("*" or empty: any type).
    void SetReturnType(const std::string& typeName, const std::string& typePackage);

    int m_bNeedRest = 0;
    int m_bNeedArguments = 0;
    int m_bHelperPackageMember = 0;
    int m_bPackageScriptInit = 0;
    int m_nMethodFlags = 0;
    int m_nLocalCount = 1;
    int m_nScopeDepth = 2;
    int m_nMaxStack = 3;
    int m_nInitScopeDepth = 4;
    int m_nMaxScopeDepth = 5;
    int m_nFrameIndex = 0;
    std::string m_strMethodName;
    std::unique_ptr<COptionalsAS3> m_pOptionals;
    std::unique_ptr<CActivationTraits> m_pActivation;
    CQNameAS3 m_ReturnType{"*", 0};
    CScriptContainer* m_pOwner = nullptr;  // not owned
    std::vector<std::unique_ptr<CQNameAS3>> m_ParamTypes;
};

// Class initialiser of a symbol class: an empty static initialiser.
class CSymbolInitMethod : public CMethodInfoAS3 {
public:
    using CMethodInfoAS3::CMethodInfoAS3;
    bool IsSymbolInitMethod() const override { return true; }
    void GenerateBody(CAbcWriter& writer) override;
};

// Static initialiser of a class compiled from source.
class CClassInitMethod : public CSymbolInitMethod {
public:
    CClassInitMethod(CAbcHolder* holder, std::string package, std::string className);
    bool IsClassInitMethod() const override { return true; }
    void GetPackageAndName(std::string& package, std::string& name) const override {
        package = m_strPackage;
        name = m_strClassName;
    }
    void GenerateBody(CAbcWriter& writer) override;
    std::string m_strPackage;
    std::string m_strClassName;
};

class CFrameScriptMethod;

// Filters the instance initialiser constructs for a symbol's shape.
class CAbcSymbolShape {
public:
    virtual ~CAbcSymbolShape() = default;
    // Emits the construction of filter i (leaves the object on the stack).
    virtual int GetFilterCount() const { return 0; }
    virtual void EmitFilterConstruct(CAbcWriter& writer, int index) { (void)writer, (void)index; }
    virtual int GetFilterStackNeed(int index) const { (void)index; return 0; }
    virtual bool FilterNeedsSize(int index) const { (void)index; return false; }
    virtual bool IsFlvVideoSprite() const { return false; }
    virtual int GetNaturalWidth() const { return 0; }
    virtual int GetNaturalHeight() const { return 0; }
};

// Gives the object in `targetRegister` (0: the instance under
// construction) the shape's filters, with the filter list and each new
// filter in the two registers; the largest stack one construction needs.
int EmitSymbolFilters(CAbcWriter& writer, CAbcSymbolShape& shape, int arrayRegister, int filterRegister,
                      int targetRegister = 0);

// Instance initialiser of a timeline class: constructs the base, sets the
// filters and registers the frame scripts.
class CInstanceInitMethod : public CMethodInfoAS3 {
public:
    CInstanceInitMethod(CAbcHolder* holder, CAbcSymbolShape* shape) : CMethodInfoAS3(holder), m_pSymbolShape(shape) {}
    bool IsInstanceInitMethod() const override { return true; }
    int GetFrameScriptCount() const override { return static_cast<int>(m_FrameScripts.size()); }
    CMethodInfoAS3* GetFrameScript(int index) const override;
    void AddFrameScript(CMethodInfoAS3* method) override { m_FrameScripts.push_back(method); }
    void GenerateBody(CAbcWriter& writer) override;

    CAbcSymbolShape* m_pSymbolShape;             // not owned
    std::vector<CMethodInfoAS3*> m_FrameScripts;  // not owned
};

// Script initialiser of a timeline class whose base is MovieClip.
class CFrameScriptInitMethod : public CMethodInfoAS3 {
public:
    CFrameScriptInitMethod(CAbcHolder* holder, CInstanceTraits* traits, int scriptIndex)
        : CMethodInfoAS3(holder), m_pInstanceTraits(traits), m_nScriptIndex(scriptIndex) {}
    bool IsFrameScriptInitMethod() const override { return true; }
    int GetScriptIndex() const override { return m_nScriptIndex; }
    void GenerateBody(CAbcWriter& writer) override;

    CInstanceTraits* m_pInstanceTraits;  // not owned; null for a script without class
    int m_nScriptIndex;
};

// Script initialiser of any other class.
class CClassScriptInitMethod : public CFrameScriptInitMethod {
public:
    CClassScriptInitMethod(CAbcHolder* holder, CInstanceTraits* traits, std::string package, std::string className,
                           std::string basePackage, std::string baseClassName, int scriptIndex, int globalScope);
    bool IsClassScriptInitMethod() const override { return true; }
    void GetPackageAndName(std::string& package, std::string& name) const override {
        package = m_strPackage;
        name = m_strClassName;
    }
    // With statements (the file's own code after its package block) the body
    // is compiled: the definitions first, then the statements.
    void GenerateBody(CAbcWriter& writer) override;
    int EmitDefinitions(CAbcWriter& writer) override;

    int m_bGlobalScope;
    std::string m_strPackage;
    std::string m_strClassName;
    std::string m_strBasePackage;
    std::string m_strBaseClassName;

protected:
    // Pushes the scopes of a base class and its ancestors, then the base
    // itself; returns the number of scope levels pushed.
    int EmitBaseClassScopes(CAbcWriter& writer, bool isInterface, const std::string& basePackage, const std::string& baseClassName,
                            int& depth, int& maxDepth);
    // Defines the classes declared in the same file outside the package.
    void EmitPrivateClasses(CAbcWriter& writer, int& depth, int& maxDepth);
    // The body compiled from the statements, keeping the stack set for it.
    void CompileStatements(CAbcWriter& writer);
};

// Script initialiser whose script starts with a variable initialised with a
// new object of a file-private class.
class CClassScriptInitVariableStmt : public CClassScriptInitMethod {
public:
    using CClassScriptInitMethod::CClassScriptInitMethod;
    void GenerateBody(CAbcWriter& writer) override;
    // The file-private classes, before the variable's value is made.
    int EmitDefinitions(CAbcWriter& writer) override;

    // The variable is made from its file-private type: the fixed body.
    int m_bPrivateClassValue = 0;
};

// The script of one frame of a timeline class.
class CFrameScriptMethod : public CMethodInfoAS3 {
public:
    using CMethodInfoAS3::CMethodInfoAS3;
    ~CFrameScriptMethod() override;
    bool IsFrameScriptMethod() const override { return true; }
    void GenerateBody(CAbcWriter& writer) override;
};

// A nested function or function literal of a container.
class CFunctionMethod : public CMethodInfoAS3 {
public:
    CFunctionMethod(CAbcHolder* holder, CScriptContainer* owner, int functionIndex)
        : CMethodInfoAS3(holder), m_nFunctionIndex(functionIndex), m_pOwnerContainer(owner) {}
    bool IsFunctionMethod() const override { return true; }
    const Cfunction_general* GetFunctionNode() const override { return m_pFunctionNode; }
    void ResolveFunctionNode();
    void GenerateBody(CAbcWriter& writer) override;

    int m_nFunctionIndex;
    CScriptContainer* m_pOwnerContainer;            // not owned
    // The method whose body makes this function; its scopes are the
    // function's outer scopes.
    CMethodInfoAS3* m_pEnclosingMethod = nullptr;  // not owned
    const Cfunction_general* m_pFunctionNode = nullptr;  // not owned
};

// The document class's application domain handed to the asset manager.
void EmitAssetManagerDomain(CAbcWriter& writer);
// addFrameScript(frame, method, ...) for each frame script; nothing for none.
void EmitAddFrameScripts(CAbcWriter& writer, const std::vector<CMethodInfoAS3*>& scripts);

class CClassConstructor : public CMethodInfoAS3 {
public:
    CClassConstructor(CAbcHolder* holder, std::string package, std::string className);
    bool IsClassConstructor() const override { return true; }
    const Cfunction_general* GetFunctionNode() const override { return m_pConstructorNode; }
    void GetPackageAndName(std::string& package, std::string& name) const override {
        package = m_strPackage;
        name = m_strClassName;
    }
    int GetFrameScriptCount() const override { return static_cast<int>(m_FrameScripts.size()); }
    CMethodInfoAS3* GetFrameScript(int index) const override;
    void AddFrameScript(CMethodInfoAS3* method) override { m_FrameScripts.push_back(method); }
    void GenerateBody(CAbcWriter& writer) override;

    std::string m_strPackage;
    std::string m_strClassName;
    const Cfunction_general* m_pConstructorNode = nullptr;  // not owned; null: implicit constructor
    std::vector<CMethodInfoAS3*> m_FrameScripts;          // not owned
};

// A method of a class, or a package-level function.
class CClassFunction : public CMethodInfoAS3 {
public:
    CClassFunction(CAbcHolder* holder, std::string package, std::string className, const Cfunction_general* node)
        : CMethodInfoAS3(holder), m_strPackage(std::move(package)), m_strClassName(std::move(className)),
          m_pFunctionNode(node) {}
    bool IsClassFunction() const override { return true; }
    bool IsPackageLevelFunction() const override { return m_bPackageLevel != 0; }
    const Cfunction_general* GetFunctionNode() const override { return m_pFunctionNode; }
    void GetPackageAndName(std::string& package, std::string& name) const override {
        package = m_strPackage;
        name = m_strClassName;
    }
    void MarkPackageLevel() { m_bPackageLevel = 1; }
    void GenerateBody(CAbcWriter& writer) override;

    int m_bPackageLevel = 0;
    std::string m_strPackage;
    std::string m_strClassName;
    const Cfunction_general* m_pFunctionNode;  // not owned
};
