// ActionScript 3 method bodies: the statements and expressions of a frame
// script, class method, constructor or function become AVM2 byte code
// through the ABC writer.
//
// Names the body declares live in registers, or in an activation object when
// a function of the body may capture them; every other name is looked up at
// run time through one namespace set that holds the public, internal,
// private and protected namespaces of the block's classes and the packages
// they see.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "script/abc/AbcWriter.h"
#include "script/abc/MethodInfo.h"
#include "script/abc/ScriptContainer.h"

class Cexpr;
class Cstmt;
class Cstmt_list;
class Citems;
class Cfunction_general;
class CAs3Tables;

// The namespace set every late-bound name of a block is looked up in.
class CInstanceNsset : public CNssetMapping {
public:
    CInstanceNsset(int index, std::vector<std::pair<std::string, int>> namespaces)
        : CNssetMapping(index), m_Namespaces(std::move(namespaces)) {}
    bool IsInstanceNsset() const override { return true; }
    std::string GetClassName() const override { return "*"; }

    std::vector<std::pair<std::string, int>> m_Namespaces;

protected:
    int GetKind() const override { return NSSET_INSTANCE; }
    void AddNamespaces(CNssetAS3& set, const CAbcDocument* document) const override;
};

// The namespaces a block's code looks names up in: the public namespace,
// every namespace a trait of the pool's classes and scripts is named in, the
// packages of `tables`, the player's packages.
std::vector<std::pair<std::string, int>> BlockLookupNamespaces(const CAbcPool& pool, const CAs3Tables* tables,
                                                               int swfVersion);

// Compiles the bodies the ABC writer asks for. One object serves one ABC
// block: it knows the function methods made for nested functions and
// function literals, and the namespace set names are looked up in.
class CAs3BodyCompiler : public CAbcBodyCompiler {
public:
    explicit CAs3BodyCompiler(int lookupNsset) : m_nLookupNsset(lookupNsset) {}

    // Makes a method for every nested function and function literal of the
    // pool's bodies and appends it to the pool's methods (before the first
    // pass: the method list is written before any body).
    void PrepareFunctionMethods(CAbcPool& pool);

    void CompileScriptMethod(CAbcWriter& writer, CMethodInfoAS3& method) override;
    void CompileFunctionMethod(CAbcWriter& writer, CScriptContainer& owner, int functionIndex) override;
    void CompileClassConstructor(CAbcWriter& writer, CMethodInfoAS3& method) override;
    void CompileClassMethod(CAbcWriter& writer, CMethodInfoAS3& method) override;

    // The method made for a function node; none for an unknown node.
    CMethodInfoAS3* FindFunctionMethod(const Cfunction_general* node) const;
    int GetLookupNsset() const { return m_nLookupNsset; }

private:
    void CompileClassBody(CAbcWriter& writer, CMethodInfoAS3& method, bool constructor);
    void AddFunctionMethods(CAbcPool& pool, CMethodInfoAS3& method, CScriptContainer& owner,
                            const std::vector<Cfunction_general*>& functions);

    int m_nLookupNsset;
    std::map<const Cfunction_general*, CMethodInfoAS3*> m_FunctionMethods;
    // Function nodes of methods made here, by their index (negative indexes
    // passed to the writer: -1 is the first).
    std::vector<const Cfunction_general*> m_FunctionNodes;
};
