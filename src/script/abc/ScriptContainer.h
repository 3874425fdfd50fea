// A piece of code to compile into one ABC method: its statements, the
// functions written in it and the exception records its body produced.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "script/abc/AbcModelLinks.h"
#include "script/abc/AbcNames.h"

// One exception handler, in code offsets relative to the body's start.
class CCatchAS3 {
public:
    CCatchAS3(const CAbcFunctionNode* method, int to, int from, int target, std::string typeName,
              std::string typePackage, std::string varName)
        : m_nTo(to), m_nFrom(from), m_nTarget(target), m_strTypeName(std::move(typeName)),
          m_strVarName(std::move(varName)), m_strTypePackage(std::move(typePackage)), m_pMethod(method) {}

    int m_nTo;
    int m_nFrom;
    int m_nTarget;
    std::string m_strTypeName;
    std::string m_strVarName;
    std::string m_strTypePackage;
    const CAbcFunctionNode* m_pMethod;  // not owned
};

class CFinallyAS3 {
public:
    CFinallyAS3(const CAbcFunctionNode* method, int to, int from, int target)
        : m_nTo(to), m_nFrom(from), m_nTarget(target), m_pMethod(method) {}

    int m_nTo;
    int m_nFrom;
    int m_nTarget;
    const CAbcFunctionNode* m_pMethod;  // not owned
};

class CFunctionMethod;

class CScriptContainer : public CMemberInfoAS3 {
public:
    explicit CScriptContainer(CAbcHolder* holder) : m_pHolder(holder) {}
    ~CScriptContainer() override;

    CAbcHolder* GetHolder() const { return m_pHolder; }

    int GetFunctionCount() const { return static_cast<int>(m_Functions.size()); }
    CAbcFunctionNode* GetFunction(int index) const;
    int AddFunction(std::unique_ptr<CAbcFunctionNode> function);

    int GetStatementCount() const { return static_cast<int>(m_Statements.size()); }
    CAbcStatement* GetStatement(int index) const;
    // Owned when m_bOwnsStatements is set at destruction.
    void AddStatement(CAbcStatement* statement) { m_Statements.push_back(statement); }

    int GetCatchCount() const { return static_cast<int>(m_Catches.size()); }
    CCatchAS3* GetCatch(int index) const;
    void AddCatch(std::unique_ptr<CCatchAS3> record) { m_Catches.push_back(std::move(record)); }

    virtual const CAbcFunctionNode* GetFunctionNode() const { return nullptr; }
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
    std::vector<std::unique_ptr<CAbcFunctionNode>> m_Functions;
    std::vector<CFunctionMethod*> m_NestedFunctions;  // not owned
    std::vector<CAbcStatement*> m_Statements;
    std::vector<std::unique_ptr<CCatchAS3>> m_Catches;
};
