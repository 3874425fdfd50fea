// ActionScript 3 method bodies: the statements and expressions of a frame
// script, class method, constructor or function become AVM2 byte code
// through the ABC writer.
//
// Names the body declares live in registers, or in an activation object when
// a function of the body may capture them; every other name is looked up at
// run time through the namespace set of the code's context.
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

// A variable or function a frame script declares outside its functions, as a
// property of the timeline that every frame script of it sees.
struct CTimelineVariable {
    std::string name, type, typePackage;
    std::vector<std::string> typeArgs, typeArgPackages;
};
std::vector<CTimelineVariable> TimelineVariables(const CScriptContainer& script);
// A name a frame script declares becomes a property of the timeline unless
// it is a display object's own property (then it stays the frame's).
bool IsTimelinePropertyName(const std::string& name);

// A public slot of the timeline class for the name; none when the class
// already has a member of that name.
CSlotInfoAS3* AddTimelineSlot(CInstanceTraits& instance, const CTimelineVariable& variable);
// What a frame script declares becomes slots of its timeline class, so that
// later frames see it.
void DeclareTimelineSlots(CInstanceTraits& instance, const CScriptContainer& frame);

// Compiles the bodies the ABC writer asks for. One object serves one ABC
// block: it knows the function methods made for nested functions and
// function literals.
class CAs3BodyCompiler : public CAbcBodyCompiler {
public:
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

private:
    void CompileClassBody(CAbcWriter& writer, CMethodInfoAS3& method, bool constructor);
    void AddFunctionMethods(CAbcPool& pool, CMethodInfoAS3& method, CScriptContainer& owner,
                            const std::vector<Cfunction_general*>& functions, CMethodInfoAS3& enclosing);

    std::map<const Cfunction_general*, CMethodInfoAS3*> m_FunctionMethods;
    // Function nodes of methods made here, by their index (negative indexes
    // passed to the writer: -1 is the first).
    std::vector<const Cfunction_general*> m_FunctionNodes;
};
