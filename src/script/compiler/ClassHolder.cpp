/*
 * Collects parsed statements and functions, taking ownership; the destructor is defined here
 * because deleting a Cstmt needs its full type.
 */
#include "script/compiler/ClassHolder.h"

#include "script/tree/Statements.h"

SimpleScriptMethod::~SimpleScriptMethod() = default;

void SimpleScriptMethod::AddStatement(std::unique_ptr<Cstmt> statement) { statements.push_back(std::move(statement)); }

void SimpleScriptMethod::AddFunction(std::unique_ptr<Cstmt> function) { functions.push_back(std::move(function)); }
