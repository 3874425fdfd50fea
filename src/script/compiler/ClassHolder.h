// What the parsers fill while they parse an ActionScript 3 script: the class
// holder of the class (or frame script) being compiled, and the script method
// that receives top-level code. SimpleScriptMethod keeps everything in memory.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "script/as3/SymbolHolder.h"

class Cstmt;
class Cstmt_with;
class Cfunction_general;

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
    virtual void AddImportedClass(const CPackageImport& /*entry*/) {}
};

class SimpleScriptMethod : public ScriptMethod {
public:
    void AddStatement(std::unique_ptr<Cstmt> statement) override;
    void AddFunction(std::unique_ptr<Cstmt> function) override;
    void MarkUsesWith() override { usesWith = true; }
    void MarkHasExceptionHandlers() override { hasExceptionHandlers = true; }
    void MarkHasFunctionExpression() override { hasFunctionExpression = true; }
    void AddImportedClass(const CPackageImport& entry) override { importedClasses.push_back(entry.Clone()); }
    void AddFunctionExpression(Cfunction_general* function) override { functionExpressions.push_back(function); }
    ~SimpleScriptMethod() override;

    std::vector<Cfunction_general*> functionExpressions;

    std::vector<std::unique_ptr<Cstmt>> statements, functions;
    std::vector<std::unique_ptr<CPackageImport>> importedClasses;
    bool usesWith = false, hasExceptionHandlers = false, hasFunctionExpression = false;
};
