// Registers and activation slots of a function's parameters and locals.
#include "script/abc/AbcWriter.h"
#include "script/tree/Statements.h"

using namespace abc;

// Chooses whether a function's variables live in registers or in slots of an activation object,
// and emits the reads, writes and default values to match. This test makes the choice, and the
// reads, writes and defaults all consult it, so they agree on whether an index means a register or
// a slot. A null function has no activation. The two default emitters split the cases, so for a
// given function one of them returns without emitting. Lookups by name go through the class holder
// first and then use the variable's index.
bool CAbcWriter::HasActivation(const Cfunction_general* function) {
    return function && (function->usesWith || function->usesArguments || function->hasExceptionHandlers ||
                        function->hasFunctionExpression);
}

// The activation object is at scope position 0 only for a function literal with exception
// handlers. Any other function, and a null one, gets 1.
int CAbcWriter::ActivationScopeIndex(const Cfunction_general* function) {
    return function && function->IsFunctionLiteralAs3() && function->hasExceptionHandlers ? 0 : 1;
}

void CAbcWriter::InitAbcLocals(int count, const CAbcHolder* holder, const Cfunction_general* function) {
    InitAbcLocals(count);
    int locals = 0;
    if (holder && function) {
        for (const CFunctionVariable* variable : holder->GetFunctionVariables(function)) {
            // Parameters are left out of the tally, so count must already include their registers.
            if (!variable->m_bHasStorage || variable->m_bParameter || variable->m_nIndex < 0) continue;
            UseLocal(variable->m_nIndex);
            ++locals;
        }
    }
    // Locals are tallied, not measured by index, so they must follow the first count registers
    // without gaps. With count 3 and two locals the highest register is 4. With neither, -1
    // becomes 0.
    int highest = count + locals - 1;
    m_MaxRegister = highest > 0 ? highest : 0;
}

void CAbcWriter::EmitGetVariable(int n, const Cfunction_general* function) {
    if (HasActivation(function)) {
        EmitAbcOpInt(OP_getscopeobject, ActivationScopeIndex(function));
        EmitAbcOpInt(OP_getslot, n);
    } else {
        EmitGetLocal(n);
    }
}

namespace {

void EmitDefaults(CAbcWriter& writer, const CAbcHolder* holder, const Cfunction_general* function, bool activation) {
    if (!holder || !function) return;
    const CAbcDocument* document = writer.GetDocument();
    bool vectorsHaveNoDefault = !document || document->IsSwfVersion10OrLater();
    for (const CFunctionVariable* v : holder->GetFunctionVariables(function)) {
        // Index 0 gets no default, although the lookups by name accept it.
        if (v->m_bParameter || !v->m_bHasStorage || v->m_nIndex <= 0) continue;
        // This exemption holds for registers only. In an activation, the arguments object and
        // variables initialised in the body get a default as well.
        if (!activation && (v->m_bArgumentsObject || (v->m_bHasInitialiser && v->m_bDeclaredInBody))) continue;
        if (v->m_TypeName == "Vector" && vectorsHaveNoDefault) continue;
        // setslot takes the object from below the value, so the scope object is pushed first. The
        // skips above must come earlier, or the object would be left on the stack.
        if (activation) writer.EmitAbcOpInt(OP_getscopeobject, CAbcWriter::ActivationScopeIndex(function));
        const std::string type = v->m_DeclaredTypeText.empty() || v->m_DeclaredTypeText == "*" ? "*" : v->m_TypeName;
        // These sequences are the defaults themselves; the emitter's
        // redundancy rules never apply between them.
        if (type == "*" || type.empty()) {
            writer.EmitAbcOp(OP_pushundefined);
            writer.EmitAbcOp(OP_coerce_a);
        } else if (type == "uint") {
            // pushbyte yields an int, so uint needs the conversion that int does without.
            writer.EmitAbcOpInt(OP_pushbyte, 0);
            writer.EmitAbcOp(OP_convert_u);
        } else if (type == "String") {
            writer.EmitAbcOp(OP_pushnull);
            writer.EmitAbcOp(OP_coerce_s);
        } else if (type == "Number") {
            writer.EmitAbcOp(OP_pushnan);
        } else if (type == "int") {
            writer.EmitAbcOpInt(OP_pushbyte, 0);
        } else if (type == "Boolean") {
            writer.EmitAbcOp(OP_pushfalse);
        } else if (type == "Object" || type == "Array") {
            writer.EmitAbcOp(OP_pushnull);
            writer.EmitAbcOpName(OP_coerce, type);
        } else {
            writer.EmitAbcOp(OP_pushnull);
            writer.EmitAbcOpNsName(OP_coerce, v->m_TypePackage, v->m_TypeName);
        }
        if (activation)
            writer.EmitAbcOpInt(OP_setslot, v->m_nIndex);
        else
            writer.EmitSetLocal(v->m_nIndex);
    }
}

}  // namespace

void CAbcWriter::EmitLocalDefaults(const CAbcHolder* holder, const Cfunction_general* function) {
    if (HasActivation(function)) return;
    EmitDefaults(*this, holder, function, false);
}

void CAbcWriter::EmitActivationSlotDefaults(const CAbcHolder* holder, const Cfunction_general* function) {
    if (!HasActivation(function)) return;
    EmitDefaults(*this, holder, function, true);
}

bool CAbcWriter::FindLocalIndex(const std::string& name, const Cfunction_general* scope, int& index) const {
    // Without a class holder no name is found. On failure index keeps the caller's value.
    const CFunctionVariable* variable = m_pClassHolder ? m_pClassHolder->FindMember(name, scope) : nullptr;
    if (!variable || !variable->m_bHasStorage || variable->m_nIndex < 0) return false;
    index = variable->m_nIndex;
    return true;
}

bool CAbcWriter::IsLocalName(const std::string& name, const Cfunction_general* scope) const {
    int index = 0;
    return FindLocalIndex(name, scope, index);
}

bool CAbcWriter::IsActivationSlot(const std::string& name, const Cfunction_general* scope) const {
    return scope && HasActivation(scope) && IsLocalName(name, scope);
}

int CAbcWriter::EmitGetLocalByName(const std::string& name, const Cfunction_general* scope) {
    int index = 0;
    // Returning 0 means nothing was emitted, so the caller can still resolve the name another way.
    if (!FindLocalIndex(name, scope, index)) return 0;
    EmitGetVariable(index, scope);
    return 1;
}

int CAbcWriter::EmitSetLocalByName(const std::string& name, const Cfunction_general* scope) {
    int index = 0;
    if (!FindLocalIndex(name, scope, index)) return 0;
    // Unlike the read, this pushes no scope object. For a slot the caller must have put the
    // activation object on the stack before the value.
    if (HasActivation(scope))
        EmitAbcOpInt(OP_setslot, index);
    else
        EmitSetLocal(index);
    return 1;
}
