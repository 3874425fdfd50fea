// A piece of code to compile into one ABC method: its statements, the
// functions written in it and the exception records its body produced.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "export/swf/writer/SwfScriptLinks.h"
#include "script/abc/AbcModelLinks.h"
#include "script/abc/AbcNames.h"
#include "script/compiler/ClassHolder.h"
#include "script/tree/Statements.h"

// One exception handler, in code offsets relative to the body's start.
class CCatchAS3 : public SwfScriptRecord {
public:
    CCatchAS3(const Cfunction_general* method, int to, int from, int target, std::string typeName,
              std::string typePackage, std::string varName)
        : m_nTo(to), m_nFrom(from), m_nTarget(target), m_strTypeName(std::move(typeName)),
          m_strVarName(std::move(varName)), m_strTypePackage(std::move(typePackage)), m_pMethod(method) {}

    int m_nTo;
    int m_nFrom;
    int m_nTarget;
    std::string m_strTypeName;
    std::string m_strVarName;
    std::string m_strTypePackage;
    const Cfunction_general* m_pMethod;  // not owned
};

class CFinallyAS3 : public SwfScriptRecord {
public:
    CFinallyAS3(const Cfunction_general* method, int to, int from, int target)
        : m_nTo(to), m_nFrom(from), m_nTarget(target), m_pMethod(method) {}

    int m_nTo;
    int m_nFrom;
    int m_nTarget;
    const Cfunction_general* m_pMethod;  // not owned
};

class CFunctionMethod;

// The parser fills a container through the ScriptMethod interface.
class CScriptContainer : public CMemberInfoAS3, public ScriptMethod {
public:
    explicit CScriptContainer(CAbcHolder* holder) : m_pHolder(holder) {}
    ~CScriptContainer() override;

    CAbcHolder* GetHolder() const { return m_pHolder; }

    int GetFunctionCount() const { return static_cast<int>(m_Functions.size()); }
    Cfunction_general* GetFunction(int index) const;
    // A function declaration of the container's code (owned).
    void AddFunction(std::unique_ptr<Cstmt> function) override;
    // A function expression's function object (owned by its expression).
    void AddFunctionExpression(Cfunction_general* function) override { m_Functions.push_back(function); }

    int GetStatementCount() const { return static_cast<int>(m_Statements.size()); }
    Cstmt* GetStatement(int index) const;
    void AddStatement(std::unique_ptr<Cstmt> statement) override { m_Statements.push_back(statement.release()); }
    // A statement that belongs to a class body; the container only borrows
    // it (m_bOwnsStatements cleared).
    void AddStatement(Cstmt* statement) { m_Statements.push_back(statement); }

    void MarkUsesWith() override { m_ActivationFlags[0] = 1; }
    void MarkHasExceptionHandlers() override { m_ActivationFlags[1] = 1; }
    void MarkHasFunctionExpression() override { m_ActivationFlags[2] = 1; }
    bool HasActivation() const {
        return m_ActivationFlags[0] || m_ActivationFlags[1] || m_ActivationFlags[2] || m_ActivationFlags[3];
    }

    int GetCatchCount() const { return static_cast<int>(m_Catches.size()); }
    CCatchAS3* GetCatch(int index) const;
    void AddCatch(std::unique_ptr<CCatchAS3> record) { m_Catches.push_back(std::move(record)); }

    virtual const Cfunction_general* GetFunctionNode() const { return nullptr; }
    virtual bool IsPackageFile() const { return false; }
    virtual bool IsGeneratedPackage() const { return false; }
    virtual int GetFrameScriptCount() const { return 0; }
    virtual void GetPackageAndName(std::string& package, std::string& name) const { (void)package, (void)name; }
    virtual void SetLocalCount(int) {}
    virtual void SetScopeDepth(int) {}
    virtual void SetMaxStack(int) {}
    virtual std::string GetBaseClassName() const { return {}; }
    virtual std::string GetBaseClassPackage() const { return {}; }
    virtual CFunctionMethod* GetNestedFunction(int index) const { (void)index; return nullptr; }
    virtual CScriptContainer* GetPackageFile() const { return nullptr; }
    virtual CMethodInfoAS3* GetFrameScript(int index) const { (void)index; return nullptr; }

    CAbcHolder* m_pHolder;  // not owned
    int m_bOwnsStatements = 1;
    int m_ActivationFlags[4] = {0, 0, 0, 0};
    std::unique_ptr<CFinallyAS3> m_pFinally;
    std::vector<Cfunction_general*> m_Functions;
    std::vector<std::unique_ptr<Cstmt>> m_OwnedFunctions;
    std::vector<CFunctionMethod*> m_NestedFunctions;  // not owned
    std::vector<Cstmt*> m_Statements;
    std::vector<std::unique_ptr<CCatchAS3>> m_Catches;
};
