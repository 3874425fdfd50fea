#include "script/as3/As3CodeGenerator.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <set>
#include <unordered_set>

#include "model/action/PlayerClassCatalogue.h"
#include "platform/Numbers.h"
#include "script/abc/AbcTraits.h"
#include "script/abc/MethodInfo.h"
#include "script/as3/As3Tables.h"
#include "script/as3/DeclarationNodes.h"
#include "script/as3/MemberBinding.h"
#include "script/as3/NamespaceSets.h"
#include "script/as3/ScopeRecords.h"
#include "script/as3/SymbolHolder.h"
#include "script/compiler/Tokens.h"
#include "script/tree/Expressions.h"
#include "script/tree/Statements.h"

using namespace abc;

namespace {

// Parameters and body of a function node.
struct FunctionParts {
    const Cfunction_args* parameters = nullptr;
    const Cstmt_list* body = nullptr;
    const std::vector<std::string>* types = nullptr;
    const std::vector<std::string>* typePackages = nullptr;
};

FunctionParts PartsOf(const Cfunction_general* node) {
    FunctionParts parts;
    if (!node) return parts;
    if (auto* declaration = dynamic_cast<const Cfunction_declaration*>(node)) {
        parts.parameters = declaration->parameters.get();
        parts.body = declaration->body.get();
        parts.types = &declaration->parameterTypes;
        parts.typePackages = &declaration->parameterTypePackages;
    } else if (auto* literal = dynamic_cast<const Cfunction_literalAS3*>(node)) {
        if (literal->literal) {
            parts.parameters = literal->literal->parameters.get();
            parts.body = literal->literal->body.get();
        }
    }
    return parts;
}

std::string SourceText(const Cexpr* e) {
    std::string text;
    if (e) e->GetSourceText(text);
    return text;
}

struct Local {
    int reg = -1;   // register, or -1 when it lives in the activation
    int slot = 0;   // activation slot id, or the slot of the scope object in `reg`
    std::string type;
    bool inScopeObject = false;  // `reg` holds a catch scope whose slot is the value
    std::string typePackage = {};
    std::vector<std::string> typeArgs = {}, typeArgPackages = {};
    // The class an `is` test proved while its branch is compiled: members
    // bind by it; stores still follow the declared type.
    std::string narrowedType = {}, narrowedPackage = {};
};

// A name a body declares, with its declared type.
struct Declared {
    std::string name, type, typePackage;
    std::vector<std::string> typeArgs = {}, typeArgPackages = {};
};

// An object pushed on the scope chain by the body, kept in a register so
// that a handler can push it again.
struct ScopeEntry {
    int reg = -1;
    bool with = false;
};

struct JumpTarget {
    bool loop = false;
    std::vector<int> breaks, continues;
    size_t finallyDepth = 0;
    size_t withDepth = 0;
    std::vector<std::string> labels;
    bool labelOnly = false;  // a labelled statement that is no loop or switch: only `break label` leaves it
};

// Declared variables with a set of their names, so that a body of many
// declarations is read in linear time.
struct DeclaredVars : std::vector<Declared> {
    std::unordered_set<std::string> names;
};

// The variables and function declarations of a body, outside the functions
// it declares.
void CollectVars(const Cstmt* s, DeclaredVars& vars,
                 std::vector<const Cfunction_general*>& functions, std::vector<std::string>* caught = nullptr) {
    if (!s) return;
    auto addList = [&](const Cvar_list* list) {
        if (!list) return;
        for (int i = 0; i < list->GetCount(); ++i) {
            const Cvar_declaration* d = list->GetAt(i);
            if (vars.names.insert(d->name).second) vars.push_back({d->name, d->type, d->typePackage, d->typeArgs, d->typeArgPackages});
        }
    };
    auto addBody = [&](const Cstmt_list* list) {
        if (!list) return;
        for (int i = 0; i < list->GetCount(); ++i) CollectVars(list->GetAt(i), vars, functions, caught);
    };
    switch (s->kind) {
    case SK_VARIABLE: addList(static_cast<const Cstmt_variable*>(s)->declarations.get()); break;
    case SK_BLOCK: addBody(static_cast<const Cstmt_block*>(s)->body.get()); break;
    case SK_IF: {
        auto* n = static_cast<const Cstmt_if*>(s);
        CollectVars(n->thenStatement.get(), vars, functions, caught);
        CollectVars(n->elseStatement.get(), vars, functions, caught);
        break;
    }
    case SK_WHILE: case SK_DO_WHILE: CollectVars(static_cast<const Cstmt_loop*>(s)->body.get(), vars, functions, caught); break;
    case SK_FOR: {
        auto* n = static_cast<const Cstmt_for*>(s);
        addList(n->vars.get());
        CollectVars(n->body.get(), vars, functions, caught);
        break;
    }
    case SK_FOR_IN: case SK_FOR_EACH: {
        auto* n = static_cast<const Cstmt_for_in*>(s);
        addList(n->vars.get());
        CollectVars(n->body.get(), vars, functions, caught);
        break;
    }
    case SK_SWITCH: {
        auto* n = static_cast<const Cstmt_switch*>(s);
        if (n->clauses)
            for (int i = 0; i < n->clauses->GetCount(); ++i) addBody(n->clauses->GetAt(i));
        break;
    }
    case SK_TRY: {
        auto* n = static_cast<const Cstmt_try*>(s);
        CollectVars(n->protectedStatement.get(), vars, functions, caught);
        if (n->catches)
            for (int i = 0; i < n->catches->GetCount(); ++i)
                if (auto* clause = dynamic_cast<const Cstmt_catch*>(n->catches->GetAt(i))) {
                    if (caught) caught->push_back(clause->variable);
                    CollectVars(clause->body.get(), vars, functions, caught);
                }
        CollectVars(n->finallyStatement.get(), vars, functions, caught);
        break;
    }
    case SK_WITH: addBody(static_cast<const Cstmt_with*>(s)->body.get()); break;
    case SK_LABELED: CollectVars(static_cast<const Cstmt_labeled_stmt*>(s)->statement.get(), vars, functions, caught); break;
    case SK_FUNCTION_DECLARATION: functions.push_back(static_cast<const Cfunction_general*>(s)); break;
    default: break;
    }
}

// The player's core classes that keep these methods in the built-in
// namespace; a call on a value typed with one of them names the method
// there. Other classes (display objects, errors, the classes compiled here)
// do not have them, so their calls keep the public or run-time name.
bool IsBuiltinNamespaceMethod(const std::string& type, const std::string& name) {
    static const std::map<std::string, std::set<std::string>> kMethods = {
        {"Array", {"concat", "join", "pop", "push", "reverse", "shift", "slice", "sort", "sortOn", "splice", "unshift",
                   "indexOf", "lastIndexOf"}},
        {"Vector", {"concat", "join", "pop", "push", "reverse", "shift", "slice", "sort", "splice", "unshift",
                    "indexOf", "lastIndexOf"}},
        {"String", {"concat", "slice", "replace", "match", "split", "substr", "substring", "charAt", "charCodeAt",
                    "indexOf", "lastIndexOf", "toLowerCase", "toUpperCase", "toLocaleLowerCase", "toString"}},
        {"RegExp", {"exec", "test"}},
        {"Number", {"toString"}},
        {"int", {"toString"}},
        {"uint", {"toString"}},
        {"Function", {"apply"}},
    };
    auto found = kMethods.find(type);
    return found != kMethods.end() && found->second.count(name);
}

// The parameter types a function declaration gives its callers, up to a
// rest parameter; false when it declares none.
bool DeclaredParameterTypes(const Cfunction_general* function, std::vector<std::string>& names,
                            std::vector<std::string>& packages) {
    const auto* declaration = dynamic_cast<const Cfunction_declaration*>(function);
    if (!declaration || !declaration->parameters) return false;
    for (int i = 0; i < declaration->parameters->GetCount(); ++i) {
        if (declaration->parameters->GetAt(i)->m_Rest) break;
        const size_t at = static_cast<size_t>(i);
        names.push_back(at < declaration->parameterTypes.size() ? declaration->parameterTypes[at] : std::string());
        packages.push_back(at < declaration->parameterTypePackages.size() ? declaration->parameterTypePackages[at]
                                                                           : std::string());
    }
    return !names.empty();
}

// A static type; `classRef`: the expression names the class itself.
struct StaticType {
    std::string type, package;
    bool classRef = false;
};

class Generator : public CAbcTypeQueries {
public:
    Generator(CAbcWriter& writer, CAs3BodyCompiler& compiler, CMethodInfoAS3& method, CScriptContainer* owner,
              const Cfunction_general* node)
        : w(writer), c(compiler), m(method), owner(owner), node(node), context(NamespaceSetContext(method, owner, writer.GetDocument())) {
        // A namespace the function or one around it opened.
        for (const Cfunction_general* f = node; f && context.m_strOpenNamespace.empty(); f = f->outer)
            context.m_strOpenNamespace = f->openNamespaceQualified;
        FindClassContext();
        FindOuterFunctions();
    }

    // The whole body; `receiverScope` pushes register 0 as the first scope.
    void Compile(bool receiverScope, const std::vector<Cstmt*>& statements, const Cstmt_list* body,
                 const std::vector<Cfunction_general*>& hoisted, bool constructor, bool propertyVars) {
        varsAreProperties = propertyVars;
        ownBody = body;
        // Call arguments ask this body for the parameter types of what they call.
        struct QueriesScope {
            CAbcWriter& writer;
            CAbcTypeQueries* saved;
            ~QueriesScope() { writer.m_pTypeQueries = saved; }
        } queriesScope{w, w.m_pTypeQueries};
        w.m_pTypeQueries = this;
        // Records of an earlier pass of this body are replaced.
        if (owner) {
            auto& list = owner->m_Catches;
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [&](const std::unique_ptr<CCatchAS3>& r) { return r->m_pMethod == node; }),
                       list.end());
        }
        w.ClearAbcCatches();
        w.ResetAbcMethodState();
        w.m_CodeStart = w.GetLength();
        FunctionParts parts = PartsOf(node);
        int paramCount = parts.parameters ? parts.parameters->GetCount() : 0;
        w.InitAbcLocals(1 + paramCount);
        nextRegister = 1 + paramCount;
        if (node && node->usesArguments) {
            m.m_bNeedArguments = 1;
            w.UseLocal(nextRegister);
            locals["arguments"] = Local{nextRegister++, 0, "Array"};
        }
        // Declared names.
        std::vector<Declared> declared;
        for (int i = 0; i < paramCount; ++i) {
            std::string type = parts.types && i < static_cast<int>(parts.types->size()) ? (*parts.types)[i] : "";
            std::string package = parts.typePackages && i < static_cast<int>(parts.typePackages->size())
                                      ? (*parts.typePackages)[i]
                                      : "";
            declared.push_back({parts.parameters->GetAt(i)->m_Text, type, package});
        }
        DeclaredVars vars;
        std::vector<const Cfunction_general*> functions(hoisted.begin(), hoisted.end());
        if (!varsAreProperties) {
            // A constructor's statements declare members, not locals.
            if (!constructor)
                for (Cstmt* s : statements) CollectVars(s, vars, functions);
            if (body)
                for (int i = 0; i < body->GetCount(); ++i) CollectVars(body->GetAt(i), vars, functions);
        }
        for (const Cfunction_general* f : functions) {
            std::string name;
            f->GetName(name);
            if (!name.empty()) vars.push_back({name, "Function", ""});
            if (!name.empty()) ownFunctions[name] = f;
        }
        // What a frame script declares is the timeline's, not the frame's.
        if (timeline)
            vars.erase(std::remove_if(vars.begin(), vars.end(),
                                      [](const Declared& v) { return IsTimelinePropertyName(v.name); }),
                       vars.end());
        bool closures = !functions.empty() || (node && (node->containsNested || node->hasFunctionExpression ||
                                                         !node->nestedFunctions.empty()));
        if (!node && owner) closures = closures || owner->m_ActivationFlags[2] || !owner->m_Functions.empty();
        activation = closures;

        if (receiverScope) {
            PushScopeOp([&] { w.EmitAbcOp(OP_getlocal_0); }, false);
            maxScopeDepth = std::max(maxScopeDepth, m.EmitDefinitions(w));
        }
        if (activation) {
            if (!m.m_pActivation) {
                m.m_pActivation = std::make_unique<CActivationTraits>(m.m_pHolder);
                int id = 1;
                auto addSlot = [&](const std::string& name) {
                    for (CMemberInfoAS3* t : m.m_pActivation->m_Traits)
                        if (t->m_Name.m_strName == name) return;
                    CSlotInfoAS3* slot = m.m_pActivation->AddSlot();
                    slot->m_Name = CQNameAS3("", NS_PACKAGE, name, MN_QNAME);
                    slot->m_nTraitKind = TRAIT_SLOT;
                    slot->m_nTraitId = id++;
                    slot->m_strValueKind.clear();
                };
                for (const auto& d : declared) addSlot(d.name);
                for (const auto& v : vars) addSlot(v.name);
            } else {
                // The class compiler made slots for the method's variables;
                // the functions it declares get theirs here, named alike.
                const CMemberInfoAS3* first = m.m_pActivation->m_Traits.empty() ? nullptr : m.m_pActivation->m_Traits[0];
                int id = 0;
                for (const CMemberInfoAS3* t : m.m_pActivation->m_Traits) id = std::max(id, t->m_nTraitId);
                auto addSlot = [&](const std::string& name) {
                    for (CMemberInfoAS3* t : m.m_pActivation->m_Traits)
                        if (t->m_Name.m_strName == name) return;
                    CSlotInfoAS3* slot = m.m_pActivation->AddSlot();
                    slot->m_Name = first ? CQNameAS3(first->m_Name.m_Namespace.m_strName, first->m_Name.m_Namespace.m_nKind,
                                                     name, MN_QNAME)
                                         : CQNameAS3("", NS_PACKAGE, name, MN_QNAME);
                    slot->m_nTraitKind = TRAIT_SLOT;
                    slot->m_bAssignSlotId = first ? first->m_bAssignSlotId : 0;
                    slot->m_nTraitId = ++id;
                    slot->m_strValueKind.clear();
                };
                for (const auto& d : declared) addSlot(d.name);
                for (const auto& v : vars) addSlot(v.name);
            }
            activationRegister = Take();
            w.EmitAbcOp(OP_newactivation);
            w.EmitAbcOp(OP_dup);
            w.EmitSetLocal(activationRegister);
            PushScopeOp(nullptr, false);
            const bool ownArguments = node && node->usesArguments;
            for (CMemberInfoAS3* t : m.m_pActivation->m_Traits) {
                // The slot holds the arguments object first: a typed slot
                // would convert it.
                if (ownArguments && t->IsSlot() && t->m_Name.m_strName == "arguments")
                    static_cast<CSlotInfoAS3*>(t)->m_Type = CQNameAS3("*", 0);
                Declared found;
                for (const auto& d : declared)
                    if (d.name == t->m_Name.m_strName) found = d;
                for (const auto& v : vars)
                    if (v.name == t->m_Name.m_strName) found = v;
                locals[t->m_Name.m_strName] = Local{-1,         t->m_nTraitId,     found.type,
                                                    false,      found.typePackage, found.typeArgs,
                                                    found.typeArgPackages};
            }
            for (int i = 0; i < paramCount; ++i) {
                const Local& local = locals[declared[i].name];
                w.EmitGetLocal(activationRegister);
                w.EmitGetLocal(i + 1);
                w.EmitAbcOpInt(OP_setslot, local.slot);
            }
            for (const auto& v : vars) {
                // As in a register: the arguments object until assigned.
                const bool argumentsObject = ownArguments && v.name == "arguments";
                w.EmitGetLocal(activationRegister);
                if (argumentsObject)
                    w.EmitGetLocal(1 + paramCount);
                else
                    PushDefault(v);
                w.EmitAbcOpInt(OP_setslot, locals[v.name].slot);
            }
        } else {
            for (int i = 0; i < paramCount; ++i)
                locals[declared[i].name] = Local{i + 1, 0, declared[i].type, false, declared[i].typePackage};
            for (const auto& v : vars) {
                // `var arguments:T` keeps the arguments object's register
                // (it holds that object until assigned) with the type given.
                if (auto own = locals.find(v.name); own != locals.end()) {
                    if (v.name == "arguments" && node && node->usesArguments && own->second.reg == 1 + paramCount)
                        own->second = Local{own->second.reg, 0, v.type, false, v.typePackage, v.typeArgs, v.typeArgPackages};
                    continue;
                }
                int reg = Take();
                locals[v.name] = Local{reg, 0, v.type, false, v.typePackage, v.typeArgs, v.typeArgPackages};
                // The body's own statement sets it before anything reads it.
                if (InitialisedInBody(v.name)) continue;
                PushDefault(v);
                w.EmitSetLocal(reg);
            }
        }
        for (const Cfunction_general* f : functions) {
            std::string name;
            f->GetName(name);
            if (name.empty()) continue;
            if (!FindLocal(name)) {
                w.EmitAbcOp(OP_getlocal_0);
                NewFunction(f);
                OpName(OP_initproperty, name);
            } else {
                StoreLocal(name, [&] { NewFunction(f); });
            }
        }

        const int bodyCount = body ? body->GetCount() : 0;
        int first = 0;
        if (constructor) {
            for (Cstmt* s : statements) InitialiseMembers(s);
            int superAt = -1;
            for (int i = 0; i < bodyCount && superAt < 0; ++i)
                if (body->GetAt(i) && body->GetAt(i)->IsSuperCallStatement()) superAt = i;
            if (superAt < 0) {
                w.EmitAbcOp(OP_getlocal_0);
                w.EmitAbcOpInt(OP_constructsuper, 0);
            }
            for (; first <= superAt; ++first) Statement(body->GetAt(first));
            // The timeline's scripts are registered once the base class exists.
            w.m_StackDepth = 0;
            if (symbolShape && symbolShape->GetFilterCount() > 0 && !symbolShape->IsFlvVideoSprite()) {
                const int list = Temp(), filter = Temp();
                EmitSymbolFilters(w, *symbolShape, list, filter);
                Free(filter);
                Free(list);
            }
            if (documentClass) {
                const CAbcDocument* document = w.GetDocument();
                if (document && document->HasHolder("zq.core", "AssetManager")) EmitAssetManagerDomain(w);
            }
            std::vector<CMethodInfoAS3*> frameScripts;
            for (int i = 0; i < m.GetFrameScriptCount(); ++i)
                if (CMethodInfoAS3* script = m.GetFrameScript(i)) frameScripts.push_back(script);
            EmitAddFrameScripts(w, frameScripts);
        } else {
            for (Cstmt* s : statements) Statement(s);
            if (parameterFilters && parameterFilters->GetFilterCount() > 0) {
                const int list = Temp(), filter = Temp();
                EmitSymbolFilters(w, *parameterFilters, list, filter, 1);
                Free(filter);
                Free(list);
            }
        }
        for (int i = first; i < bodyCount; ++i) Statement(body->GetAt(i));
        w.EmitAbcOp(OP_returnvoid);

        w.MoveAbcCatchesTo(owner, node);
        m.m_nLocalCount = w.m_MaxRegister + 1;
        m.m_nScopeDepth = maxScopeDepth;
        m.m_nMaxStack = w.GetMaxStack();
    }

private:
    // ---------------------------------------------------------------- registers and scopes

    int Take() {
        for (int r = nextRegister; r < 256; ++r) {
            if (busy.count(r)) continue;
            busy.insert(r);
            w.UseLocal(r);
            return r;
        }
        throw CAbcError("a method body needs more than 256 registers");
    }
    int Temp() {
        int r = Take();
        temps.push_back(r);
        return r;
    }
    void Free(int r) {
        busy.erase(r);
        temps.erase(std::remove(temps.begin(), temps.end(), r), temps.end());
    }

    void PushScopeOp(const std::function<void()>& push, bool with) {
        if (push) push();
        w.EmitAbcOp(with ? OP_pushwith : OP_pushscope);
        if (++scopeDepth > maxScopeDepth) maxScopeDepth = scopeDepth;
    }
    void PopScope() {
        w.EmitAbcOp(OP_popscope);
        --scopeDepth;
    }
    // After a branch target the writer must not fold instructions into the
    // one before it: that one may be on another path.
    void Merge() {
        w.m_LastOpcode = 0;
        w.m_PrevOpcode = 0;
    }
    void Patch(int branch) {
        w.PatchForwardBranch(branch);
        Merge();
    }
    int Here() const { return w.GetLength(); }
    int Label() {
        Merge();
        int at = Here();
        w.EmitAbcOp(OP_label);
        return at;
    }
    int Offset() const { return w.GetLength() - w.m_CodeStart; }

    // ---------------------------------------------------------------- names

    static bool IsSuper(const Cexpr* e) { return e && e->kind == EK_IDENTIFIER && SourceText(e) == "super"; }
    void OpName(int op, const std::string& name, int count = 0) {
        w.EmitAbcOpKindNameCount(op, name, MN_MULTINAME, NameSet(name), count);
    }
    void OpLate(int op, int count = 0) { w.EmitAbcOpKindNameCount(op, "", MN_MULTINAMEL, ElementSet(), count); }
    // The namespace sets a name, or an element, is looked up in.
    int NameSet(const std::string& name) { return ResolveNamespaceSet(w, name, NSSET_INSTANCE, &m, context); }
    int ElementSet() { return ResolveNamespaceSet(w, "", NSSET_ARRAY, &m, context); }
    // ---------------------------------------------------------------- member binding

    // Code of a class's methods (and the functions inside them) names the
    // class's members, and those of its bases compiled here, by the QName
    // of their traits; a member of an object whose static type fixes it is
    // named at compile time too. Anything else is looked up at run time
    // through the namespace set.
    void FindClassContext() {
        tables = dynamic_cast<const CAs3Tables*>(w.GetDocument());
        const CMethodInfoAS3* top = &m;
        for (int step = 0; step < 100 && top->IsFunctionMethod(); ++step) {
            const auto* function = static_cast<const CFunctionMethod*>(top);
            if (!function->m_pEnclosingMethod) break;
            top = function->m_pEnclosingMethod;
        }
        const bool classCode = top->IsClassConstructor() || top->IsClassInitMethod() ||
                               (top->IsClassFunction() && !top->IsPackageLevelFunction());
        auto* holder = dynamic_cast<const CSymbolHolder*>(m.m_pHolder);
        if (!tables || !classCode || !holder || !holder->m_pClassHierarchy || holder->m_DeclaredClassName.empty() ||
            holder->IsInterface() || holder->m_bNoClass || holder->m_bTimelineClass)
            return;
        classHolder = holder;
        if (top->IsClassInitMethod()) {
            staticCode = true;
            classInitCode = !m.IsFunctionMethod();
        } else if (auto* declaration = dynamic_cast<const Cfunction_declaration*>(top->GetFunctionNode())) {
            staticCode = declaration->attributes.find("static") != std::string::npos;
        }
        // What the functions around this one declare hides the members.
        for (const Cfunction_general* f = node ? node->outer : nullptr; f; f = f->outer) {
            outerWith = outerWith || f->usesWith;
            FunctionParts parts = PartsOf(f);
            for (int i = 0; parts.parameters && i < parts.parameters->GetCount(); ++i)
                outerNames.insert(parts.parameters->GetAt(i)->m_Text);
            DeclaredVars vars;
            std::vector<const Cfunction_general*> functions;
            std::vector<std::string> caught;
            for (int i = 0; parts.body && i < parts.body->GetCount(); ++i)
                CollectVars(parts.body->GetAt(i), vars, functions, &caught);
            for (const Declared& v : vars) outerNames.insert(v.name);
            for (const std::string& name : caught) outerNames.insert(name);
            for (const Cfunction_general* function : functions) {
                std::string name;
                function->GetName(name);
                outerNames.insert(name);
            }
            if (f->usesArguments) outerNames.insert("arguments");
        }
    }

    static bool IsThis(const Cexpr* e) {
        return e && (e->kind == EK_THIS || (e->kind == EK_IDENTIFIER && SourceText(e) == "this"));
    }

    // The functions the bodies around this one declare by name, nearest
    // first; a parameter or variable of a nearer body hides the name (null).
    void FindOuterFunctions() {
        for (const Cfunction_general* f = node ? node->outer : nullptr; f; f = f->outer) {
            FunctionParts parts = PartsOf(f);
            std::map<std::string, const Cfunction_general*> level;
            for (int i = 0; parts.parameters && i < parts.parameters->GetCount(); ++i)
                level.emplace(parts.parameters->GetAt(i)->m_Text, nullptr);
            DeclaredVars vars;
            std::vector<const Cfunction_general*> functions;
            for (int i = 0; parts.body && i < parts.body->GetCount(); ++i) CollectVars(parts.body->GetAt(i), vars, functions);
            for (const Cfunction_general* function : functions) {
                std::string name;
                function->GetName(name);
                if (!name.empty()) level[name] = function;
            }
            for (const Declared& v : vars) level.emplace(v.name, nullptr);
            for (const auto& [name, function] : level) outerFunctions.emplace(name, function);
        }
        // The functions a frame script declares, for its functions.
        const auto* frame = dynamic_cast<const CMethodInfoAS3*>(owner);
        if (!node || !frame || !frame->IsFrameScriptMethod()) return;
        for (int i = 0; i < frame->GetFunctionCount(); ++i) {
            const Cfunction_general* function = frame->GetFunction(i);
            std::string name;
            if (function && !function->outer) function->GetName(name);
            if (!name.empty()) outerFunctions.emplace(name, function);
        }
    }

    // ---------------------------------------------------------------- type queries

    // The member a call through `callee` reaches in a class compiled here:
    // a plain name of the class's code, a member of a typed object, a member
    // of the base class through super.
    const CClassVariable* CalledMember(const Cexpr* callee) const {
        if (!callee || !tables) return nullptr;
        CBoundMember bound;
        if (callee->kind == EK_IDENTIFIER) {
            if (BareMember(SourceText(callee), bound)) return bound.member;
            return nullptr;
        }
        if (callee->kind != EK_OBJECT_PROPERTY || callee->IsXmlAccess()) return nullptr;
        const Cexpr* object = callee->GetObjectPart();
        const std::string name = SourceText(callee->GetMemberPart());
        if (IsSuper(object)) {
            if (!classHolder || staticCode) return nullptr;
            const CClassHierarchy* record = classHolder->m_pClassHierarchy;
            return classHolder->FindClassMember(node, record->m_strPackage, record->m_strClassName, name, true);
        }
        if (BindOf(object, name, bound) == Binding::Qualified) return bound.member;
        return nullptr;
    }

    // The function declaration a plain name calls: one of this body or of a
    // body around it; none when a variable may hold another function.
    const Cfunction_general* CalledFunction(const std::string& name) const {
        if (auto own = ownFunctions.find(name); own != ownFunctions.end()) return own->second;
        if (FindLocal(name)) return nullptr;
        if (auto outer = outerFunctions.find(name); outer != outerFunctions.end()) return outer->second;
        return nullptr;
    }

    // The class a plain name constructs or converts to, when it is compiled here.
    const CSymbolHolder* NamedClass(const Cexpr* e) const {
        if (!e || e->kind != EK_IDENTIFIER || !tables) return nullptr;
        const std::string name = SourceText(e);
        if (FindLocal(name) || outerNames.count(name) || e->HasTypeArguments()) return nullptr;
        const auto* id = static_cast<const Cexpr_identifier*>(e);
        const CSymbolHolder* holder = HolderOfType(id->package, name);
        // A file of package functions or a namespace has a holder too.
        return holder && !holder->IsInterface() && !holder->DeclaresNoClass() && holder->GetInstanceTraitsCount() > 0
                   ? holder
                   : nullptr;
    }

public:
    bool GetParameterTypes(const Cexpr* callee, std::vector<std::string>& names, std::vector<std::string>& packages,
                           std::vector<std::vector<std::string>>& typeArgNames,
                           std::vector<std::vector<std::string>>& typeArgPackages) override {
        (void)typeArgNames, (void)typeArgPackages;  // the syntax tree keeps no parameter type arguments
        if (!callee) return false;
        if (callee->kind == EK_IDENTIFIER) {
            const std::string name = SourceText(callee);
            if (const Cfunction_general* function = CalledFunction(name))
                return DeclaredParameterTypes(function, names, packages);
            if (FindLocal(name) || outerNames.count(name)) return false;
            if (const CSymbolHolder* holder = NamedClass(callee)) {
                const CClassHierarchy* record = holder->m_pClassHierarchy;
                if (!record) return false;
                const CClassVariable* constructor =
                    holder->FindClassMember(nullptr, record->m_strPackage, record->m_strClassName, record->m_strClassName, false);
                return constructor && constructor->m_bConstructor &&
                       DeclaredParameterTypes(constructor->m_pFunctionNode, names, packages);
            }
        } else if (callee->kind == EK_OBJECT_PROPERTY && !callee->IsXmlAccess()) {
            // The one player method whose parameters the compiler fixes.
            const StaticType object = TypeOf(callee->GetObjectPart());
            if (object.type == "Matrix" && object.package == "flash.geom" && !object.classRef &&
                SourceText(callee->GetMemberPart()) == "createGradientBox") {
                names.assign(5, "Number");
                packages.assign(5, "");
                return true;
            }
        }
        // A getter or setter called as a function hands its arguments to
        // the value it yields: their types are not the accessor's.
        const CClassVariable* member = CalledMember(callee);
        if (!member && callee->kind == EK_IDENTIFIER)
            if (const Cfunction_general* function = PackageFunction(SourceText(callee)))
                return DeclaredParameterTypes(function, names, packages);
        if (!member || !member->m_bFunction || member->m_bGetter || member->m_bSetter) return false;
        return DeclaredParameterTypes(member->m_pFunctionNode, names, packages);
    }

    // The package-level function of that name among the files compiled
    // here; none when there is none or more than one.
    const Cfunction_general* PackageFunction(const std::string& name) const {
        const Cfunction_general* found = nullptr;
        for (int h = 0; tables && h < tables->GetSymbolHolderCount(); ++h) {
            const CSymbolHolder* holder = tables->GetSymbolHolder(h);
            for (int i = 0; i < holder->GetMethodCount(); ++i) {
                const CMethodInfoAS3* method = holder->GetMethod(i);
                if (!method || !method->IsPackageLevelFunction()) continue;
                const Cfunction_general* function = method->GetFunctionNode();
                std::string own;
                if (function) function->GetName(own);
                if (own != name || function == found) continue;
                if (found) return nullptr;
                found = function;
            }
        }
        return found;
    }

    bool IsInstanceOfClass(const Cexpr* expression, const std::string& type, const std::string& package) override {
        if (type.empty() || package.empty() || !tables) return false;
        const StaticType own = TypeOf(expression);
        if (own.type.empty() || own.package.empty() || own.classRef) return false;
        return DerivesFrom(own.package, own.type, package, type, 0);
    }

private:
    // `package`.`type` is `basePackage`.`base`, extends it or implements it,
    // through the classes compiled here and the player's ancestors.
    bool DerivesFrom(std::string package, std::string type, const std::string& basePackage, const std::string& base,
                     int depth) const {
        for (int step = 0; step < 100 && depth < 100; ++step) {
            if (type == base && package == basePackage) return true;
            const CClassHierarchy* record = tables->FindClassHierarchy(package, type);
            if (!record) {
                for (const auto& [ancestorPackage, ancestor] : tables->GetBuiltinAncestors(package, type))
                    if (ancestor == base && ancestorPackage == basePackage) return true;
                return false;
            }
            for (size_t i = 0; i < record->m_InterfaceNames.size(); ++i) {
                const std::string interfacePackage =
                    i < record->m_InterfacePackages.size() ? record->m_InterfacePackages[i] : std::string();
                if (DerivesFrom(interfacePackage, record->m_InterfaceNames[i], basePackage, base, depth + 1)) return true;
            }
            if (record->m_strBaseClassName.empty()) return false;
            package = record->m_strBasePackage;
            type = record->m_strBaseClassName;
        }
        return false;
    }

    // ---------------------------------------------------------------- wanted types

    // The arguments of a call, each coerced toward its parameter's type
    // where the compiler knows it.
    int CallArguments(const Citems* arguments, const Cexpr* callee, const Cexpr* receiver, const char* name,
                      bool noCoercion) {
        const int count = arguments ? arguments->GetCount() : 0;
        w.EmitCallArguments(count, arguments, callee, receiver, name, noCoercion ? 1 : 0, [&](Cexpr& argument) {
            Value(&argument);
            CoerceToWanted(argument);
        });
        return count;
    }

    enum class CoerceRule { Shared, Identifier, Member, Call };

    // The value on the stack, of static type `type`/`package`, converted to
    // the wanted type. Unforced, a conversion the static type makes
    // redundant is left out; each kind of value has its own exceptions.
    void CoerceByTable(CoerceRule rule, const std::string& wanted, const std::string& wantedPackage,
                       const std::vector<std::string>& typeArgs, const std::vector<std::string>& typeArgPackages,
                       bool force, const std::string& type, const std::string& package) {
        auto in = [&](std::initializer_list<const char*> names) {
            for (const char* name : names)
                if (type == name) return true;
            return false;
        };
        if (wanted.empty() || wanted == "*") {
            if (rule == CoerceRule::Member || wanted.empty()) return;
            if (force || (rule == CoerceRule::Call && type != "*")) w.EmitAbcOp(OP_coerce_a);
            return;
        }
        if (!typeArgs.empty()) {
            if (force) w.EmitAbcCoerce(wanted, wantedPackage, typeArgs, typeArgPackages);
            return;
        }
        // A Vector without its element type, or a class the player cannot
        // name from here, is left as it is.
        if (wanted == "Vector" || IsFilePrivateClass(wanted, wantedPackage)) return;
        const bool identifier = rule == CoerceRule::Identifier;
        if (identifier && wanted == "Rectangle") {
            w.EmitAbcOp(OP_coerce_a);
            return;
        }
        if (wanted == "uint") {
            if (force || !(in({"", "*", "uint"}) || (identifier && type == "int"))) w.EmitAbcOp(OP_convert_u);
        } else if (wanted == "String") {
            if (force || !in({"", "*", "String"})) w.EmitAbcOp(OP_coerce_s);
        } else if (wanted == "Number") {
            if (force || !in({"", "*", "Number", "int", "uint"})) w.EmitAbcOp(OP_convert_d);
        } else if (wanted == "Boolean") {
            if (force || !in({"", "*", "int", "Boolean"})) {
                if (identifier && type == "Rectangle") w.EmitAbcOp(OP_coerce_a);
                w.EmitAbcOp(OP_convert_b);
            }
        } else if (wanted == "int") {
            if (force || !(in({"", "*", "int", "Boolean", "Number"}) || (identifier && type == "uint")))
                w.EmitAbcOp(OP_convert_i);
        } else if (wanted == "Object" || wanted == "Function") {
            if (force) w.EmitAbcCoerce(wanted, "", {}, {});
        } else if (wantedPackage.empty()) {
            if (force || (!in({"", "*"}) && type != wanted)) w.EmitAbcCoerce(wanted, "", {}, {});
        } else {
            const bool dictionaryOfArray = rule == CoerceRule::Shared && wanted == "Dictionary" &&
                                           wantedPackage == "flash.utils" && type == "Array";
            if (force || !(type == "*" || type == wanted || package == wantedPackage || dictionaryOfArray))
                w.EmitAbcCoerce(wanted, wantedPackage, {}, {});
        }
    }

    // The conversion without regard to the static type, as constructions,
    // casts and array literals give it when it is forced.
    void ForcedCoercion(Cexpr& e) {
        if (!e.forceConversion || e.ExpectedType().empty()) return;
        const Cexpr::WantedType& wanted = e.Wanted();
        CoerceByTable(CoerceRule::Shared, wanted.type, wanted.typeNamespace, wanted.typeArgs, wanted.typeArgPackages,
                      true, "", "");
    }

    // The result type of a call of a method or function the compiler knows.
    StaticType CallResultType(const Cexpr_call& call) const {
        const Cexpr* callee = call.callee.get();
        if (!callee || callee->kind == EK_OBJECT_ARRAY) return {};
        if (callee->kind == EK_IDENTIFIER) {
            const std::string name = SourceText(callee);
            if (name == "int") return {"int", ""};
            if (const Cfunction_general* function = CalledFunction(name))
                return {function->returnType, function->returnTypePackage};
        }
        const CClassVariable* member = CalledMember(callee);
        if (!member || !member->m_bFunction || member->m_bSetter) return {};
        StaticType result;
        member->GetReturnType(result.type);
        member->GetReturnTypePackage(result.package);
        return result;
    }

    // The coercion an expression's value gets toward the wanted type a call
    // gave it. Code outside any function body converts nothing.
    void CoerceToWanted(Cexpr& e) {
        if (!node || (e.ExpectedType().empty() && !e.forceConversion)) return;
        const Cexpr::WantedType& wanted = e.Wanted();
        const std::string& type = wanted.type;
        const bool force = e.forceConversion != 0;
        auto table = [&](CoerceRule rule, const StaticType& own) {
            CoerceByTable(rule, type, wanted.typeNamespace, wanted.typeArgs, wanted.typeArgPackages, force, own.type,
                          own.package);
        };
        switch (e.kind) {
        case EK_INTEGER:
            if (force && type == "Number") w.EmitAbcOp(OP_convert_d);
            return;
        case EK_STRING:
            if (force && (type.empty() || type == "*")) w.EmitAbcOp(OP_coerce_a);
            return;
        case EK_NULL:
            if (force) table(CoerceRule::Shared, {"null", ""});
            return;
        case EK_TRUE: case EK_FALSE: table(CoerceRule::Shared, {"Boolean", ""}); return;
        case EK_FLOAT: case EK_UNDEFINED: case EK_NAN: case EK_INFINITY: case EK_REGEXP: case EK_XML:
        case EK_OBJECT_INITIALIZER: case EK_QUEST_COLON: case EK_LITERAL_FUNCTION:
            return;
        case EK_ARRAY_INITIALIZER: case EK_AS: ForcedCoercion(e); return;
        case EK_NEW:
            if (ConstructionCoerces(e)) ForcedCoercion(e);
            return;
        case EK_IDENTIFIER: case EK_THIS: table(CoerceRule::Identifier, TypeOf(&e)); return;
        case EK_OBJECT_PROPERTY: case EK_OBJECT_ARRAY: table(CoerceRule::Member, TypeOf(&e)); return;
        case EK_CALL: case EK_USER_CALL: table(CoerceRule::Call, CallResultType(static_cast<Cexpr_call&>(e))); return;
        case EK_ADDITIVE:
            if (type == "String")
                table(CoerceRule::Shared, TypeOf(&e));
            else
                ForcedCoercion(e);
            return;
        case EK_MULTIPLICATIVE:
            if (static_cast<Cexpr_binary&>(e).op == '%' && type != "int") return;
            table(CoerceRule::Shared, TypeOf(&e));
            return;
        default: table(CoerceRule::Shared, TypeOf(&e)); return;
        }
    }

    // A construction converts its value to a forced wanted type unless it
    // constructs through a Class variable, names a class without a
    // package, or takes the RegExpr path.
    bool ConstructionCoerces(const Cexpr& e) const {
        const auto& construction = static_cast<const Cexpr_new&>(e);
        const Cexpr* constructed = construction.classExpr.get();
        if (!constructed || constructed->kind != EK_IDENTIFIER || constructed->HasTypeArguments()) return true;
        const std::string name = SourceText(constructed);
        if (name == "RegExpr" || FindLocal(name)) return false;
        if (OwnClassObject(name)) return true;
        return !static_cast<const Cexpr_identifier*>(constructed)->package.empty();
    }

    // Static code of the class being compiled constructs itself through the
    // class object it runs on.
    bool OwnClassObject(const std::string& name) const {
        return classHolder && staticCode && !m.IsFunctionMethod() && name == classHolder->m_DeclaredClassName;
    }

    // A new value stored into a typed local of a function: the construction
    // is told the local's type, forced, and converts by its own rule.
    bool StoresConstruction(const Cexpr* value, const Local& local) const {
        return node && value && value->kind == EK_NEW && !local.inScopeObject && HasTypedDefault(local.type) &&
               local.type != "void";
    }
    void PushConstruction(Cexpr* value, const Local& local) {
        CAbcWriter::CopyWantedType(*value, local.type, local.typePackage, local.typeArgs, local.typeArgPackages, 1);
        Value(value);
        CoerceToWanted(*value);
    }
    // Stores `value` into the local `name`, coerced to its type.
    void StoreValue(const std::string& name, Cexpr* value) {
        const Local local = locals[name];
        if (StoresConstruction(value, local))
            StoreLocal(name, [&] { PushConstruction(value, local); }, true);
        else
            StoreLocal(name, [&] { Value(value); });
    }

    // A plain name that is a member of the class being compiled: no local
    // of this function or of one around it, no with object or XML item on
    // the scope chain that could hold it instead.
    bool BareMember(const std::string& name, CBoundMember& out) const {
        if (!classHolder || name == "this" || FindLocal(name) || outerNames.count(name) || outerWith ||
            !filterItems.empty())
            return false;
        for (const ScopeEntry& scope : scopes)
            if (scope.with) return false;
        return FindBoundMember(*tables, *classHolder, node, name, out);
    }

    // One instruction on a member by its trait's QName. A constant is
    // stored by initproperty; a static variable by setproperty.
    void EmitBound(int op, const CBoundMember& bound, const std::string& name, int count = 0) {
        if (op == OP_setproperty && bound.isConst)
            op = OP_initproperty;
        else if (op == OP_initproperty && bound.isStatic && !bound.isConst)
            op = OP_setproperty;
        w.EmitAbcOpNsKindNameCount(op, bound.nsName, bound.nsKind, name, MN_QNAME, count);
    }

    // The static type of an expression as far as the compiler knows it: a
    // declared local, this, a member of a class compiled here, a cast or a
    // construction.
    StaticType TypeOf(const Cexpr* e, int depth = 0) const {
        if (!e || depth > 64 || !tables) return {};
        if (IsThis(e)) {
            // Inside a function literal `this` is whatever the call gave it.
            if (!classHolder || staticCode || m.IsFunctionMethod()) return {};
            return {classHolder->m_pClassHierarchy->m_strClassName, classHolder->m_pClassHierarchy->m_strPackage};
        }
        switch (e->kind) {
        case EK_IDENTIFIER: {
            const std::string name = SourceText(e);
            if (const Local* local = FindLocal(name)) {
                if (!local->narrowedType.empty()) return {local->narrowedType, local->narrowedPackage};
                if (local->type.empty() || local->type == "*") return {};
                return {local->type, local->typePackage};
            }
            const auto* id = static_cast<const Cexpr_identifier*>(e);
            if (!id->typeArgs.empty()) return {};
            if (!id->package.empty()) return {name, id->package, true};
            CBoundMember bound;
            if (BareMember(name, bound)) return {bound.type, bound.typePackage};
            if (outerNames.count(name)) return {};
            if (HolderOfType("", name)) return {name, "", true};
            return {};
        }
        case EK_OBJECT_PROPERTY: {
            if (e->IsXmlAccess() || IsSuper(e->GetObjectPart())) return {};
            const StaticType object = TypeOf(e->GetObjectPart(), depth + 1);
            const CSymbolHolder* holder = object.type.empty() ? nullptr : HolderOfType(object.package, object.type);
            CBoundMember bound;
            if (!holder || !FindBoundMember(*tables, *holder, nullptr, SourceText(e->GetMemberPart()), bound) ||
                bound.isStatic != object.classRef)
                return {};
            return {bound.type, bound.typePackage};
        }
        case EK_AS: {
            const auto* type = dynamic_cast<const Cexpr_identifier*>(static_cast<const Cexpr_binary*>(e)->right.get());
            if (!type || !type->typeArgs.empty()) return {};
            return {type->value.m_Text, type->package};
        }
        case EK_NEW: {
            const auto* type = dynamic_cast<const Cexpr_identifier*>(static_cast<const Cexpr_new*>(e)->classExpr.get());
            if (!type || !type->typeArgs.empty() || FindLocal(SourceText(type))) return {};
            return {type->value.m_Text, type->package};
        }
        default: return {};
        }
    }

    // The holder of a class compiled here; a class after its file's package
    // block is known without a package.
    const CSymbolHolder* HolderOfType(const std::string& package, const std::string& type) const {
        if (const CSymbolHolder* holder = tables->FindSymbolHolder(package, type)) return holder;
        return package.empty() ? tables->FindSymbolHolder("private", type) : nullptr;
    }

    // How `object.member` is named.
    enum class Binding { Late, Public, Qualified };
    Binding BindOf(const Cexpr* object, const std::string& member, CBoundMember& bound) const {
        if (!object || !tables) return Binding::Late;
        const bool objectIsName = object->kind == EK_IDENTIFIER || object->kind == EK_THIS;
        StaticType type = TypeOf(object);
        if (type.type.empty()) return Binding::Late;
        const CSymbolHolder* holder = HolderOfType(type.package, type.type);
        if (holder) {
            if (holder->IsInterface() || IsOverriddenProxy(*tables, *holder)) return Binding::Late;
            if (FindBoundMember(*tables, *holder, IsThis(object) ? node : nullptr, member, bound))
                return bound.isStatic == type.classRef ? Binding::Qualified : Binding::Late;
            std::string package, className;
            if (!type.classRef && FirstPlayerBase(*tables, *holder, package, className) &&
                IsCompileTimeMember(package, className, member, objectIsName))
                return Binding::Public;
            return Binding::Late;
        }
        if (type.classRef) return Binding::Late;
        return IsCompileTimeMember(type.package, type.type, member, objectIsName) ? Binding::Public : Binding::Late;
    }

    void OpMember(int op, const Cexpr* object, const std::string& member, int count = 0) {
        CBoundMember bound;
        switch (BindOf(object, member, bound)) {
        case Binding::Qualified: EmitBound(op, bound, member, count); return;
        case Binding::Public: w.EmitAbcOpNsNameCount(op, "", member, count); return;
        case Binding::Late: OpName(op, member, count); return;
        }
    }
    // A member the class's own initialisers set on the receiver.
    void OpOwnMember(int op, const std::string& name) {
        CBoundMember bound;
        if (classHolder && FindBoundMember(*tables, *classHolder, nullptr, name, bound))
            EmitBound(op, bound, name);
        else
            OpName(op, name);
    }
    // A plain name: a member of the class by its QName, else found at run time.
    void OpBare(int op, const std::string& name, int count = 0) {
        CBoundMember bound;
        if (BareMember(name, bound))
            EmitBound(op, bound, name, count);
        else
            OpName(op, name, count);
    }

    const Local* FindLocal(const std::string& name) const {
        auto it = locals.find(name);
        return it == locals.end() ? nullptr : &it->second;
    }
    Local* FindLocalMutable(const std::string& name) {
        auto it = locals.find(name);
        return it == locals.end() ? nullptr : &it->second;
    }

    void LoadLocal(const Local& local) {
        if (local.inScopeObject) {
            w.EmitGetLocal(local.reg);
            w.EmitAbcOpInt(OP_getslot, local.slot);
        } else if (local.reg >= 0) {
            w.EmitGetLocal(local.reg);
        } else {
            w.EmitGetLocal(activationRegister);
            w.EmitAbcOpInt(OP_getslot, local.slot);
        }
    }
    // Stores the value `push` leaves, coerced to the local's type.
    // `coerced`: the value is already of the local's type.
    void StoreLocal(const std::string& name, const std::function<void()>& push, bool coerced = false) {
        const Local& local = locals[name];
        if (local.inScopeObject) {
            w.EmitGetLocal(local.reg);
            push();
            if (!coerced) Coerce(local);
            w.EmitAbcOpInt(OP_setslot, local.slot);
        } else if (local.reg >= 0) {
            push();
            if (!coerced) Coerce(local);
            w.EmitSetLocal(local.reg);
        } else {
            w.EmitGetLocal(activationRegister);
            push();
            if (!coerced) Coerce(local);
            w.EmitAbcOpInt(OP_setslot, local.slot);
        }
    }

    // Converts the value on the stack to a declared type; a class type is
    // checked (a TypeError when the value is of another class).
    void Coerce(const Local& local) {
        const std::string& type = local.type;
        if (type == "int" || type == "uint" || type == "Number" || type == "Boolean" || type == "String")
            Coerce(type);
        else if (!type.empty() && type != "*" && type != "void" && (type != "Vector" || !local.typeArgs.empty()) &&
                 !IsFilePrivateClass(type, local.typePackage))
            w.EmitAbcCoerce(type, local.typePackage, local.typeArgs, local.typeArgPackages);
    }
    // A class declared after the package of its file: its declarations carry
    // no package, and the player cannot name it in a coerce (it lives in the
    // private namespace), so stores into its variables are not checked.
    bool IsFilePrivateClass(const std::string& type, const std::string& package) const {
        if (package == "private") return true;
        if (!package.empty()) return false;
        auto* tables = dynamic_cast<const CAs3Tables*>(w.GetDocument());
        return tables && !tables->FindSymbolHolder("", type) && tables->FindSymbolHolder("private", type);
    }
    void Coerce(const std::string& type) {
        if (type == "int")
            w.EmitAbcOp(OP_convert_i);
        else if (type == "uint")
            w.EmitAbcOp(OP_convert_u);
        else if (type == "Number")
            w.EmitAbcOp(OP_convert_d);
        else if (type == "Boolean")
            w.EmitAbcOp(OP_convert_b);
        else if (type == "String")
            w.EmitAbcOp(OP_coerce_s);
    }
    static bool HasTypedDefault(const std::string& type) {
        return !type.empty() && type != "*";
    }
    // Whether a variable statement standing directly in the body gives
    // `name` its value.
    bool InitialisedInBody(const std::string& name) const {
        for (int i = 0; ownBody && i < ownBody->GetCount(); ++i) {
            const Cstmt* s = ownBody->GetAt(i);
            if (!s || s->kind != SK_VARIABLE) continue;
            const Cvar_list* list = static_cast<const Cstmt_variable*>(s)->declarations.get();
            for (int j = 0; list && j < list->GetCount(); ++j)
                if (list->GetAt(j)->name == name && list->GetAt(j)->initializer) return true;
        }
        return false;
    }
    // The value a local holds before the code stores one, typed as the
    // local is.
    void PushDefault(const Declared& v) {
        const std::string& type = v.type;
        if (type == "int") {
            w.EmitAbcOpInt(OP_pushbyte, 0);
        } else if (type == "uint") {
            w.EmitAbcOpInt(OP_pushbyte, 0);
            w.EmitAbcOp(OP_convert_u);
        } else if (type == "Number") {
            w.EmitAbcOp(OP_pushnan);
        } else if (type == "Boolean") {
            w.EmitAbcOp(OP_pushfalse);
        } else if (type.empty() || type == "*") {
            w.EmitAbcOp(OP_pushundefined);
            w.EmitAbcOp(OP_coerce_a);
        } else {
            w.EmitAbcOp(OP_pushnull);
            if (type != "void") Coerce(Local{-1, 0, type, false, v.typePackage, v.typeArgs, v.typeArgPackages});
        }
    }

    void NewFunction(const Cfunction_general* f) {
        CMethodInfoAS3* method = c.FindFunctionMethod(f);
        if (!method) throw CAbcError("a function without its method");
        w.EmitAbcOpMethod(OP_newfunction, method);
    }

    // ---------------------------------------------------------------- statements

    void List(const Cstmt_list* list) {
        if (!list) return;
        for (int i = 0; i < list->GetCount(); ++i) Statement(list->GetAt(i));
    }

    void Statement(Cstmt* s) {
        if (!s) return;
        w.m_StackDepth = 0;
        switch (s->kind) {
        case SK_BLOCK: List(static_cast<Cstmt_block*>(s)->body.get()); return;
        case SK_VARIABLE: Variables(static_cast<Cstmt_variable*>(s)->declarations.get()); return;
        case SK_EMPTY: case SK_IMPORT: case SK_USENAMESPACE: case SK_FUNCTION_DECLARATION: return;
        case SK_EXPR: Expression(s->GetExpression(), false); return;
        case SK_IF: If(static_cast<Cstmt_if*>(s)); return;
        case SK_WHILE: While(static_cast<Cstmt_while*>(s)); return;
        case SK_DO_WHILE: DoWhile(static_cast<Cstmt_do_while*>(s)); return;
        case SK_FOR: For(static_cast<Cstmt_for*>(s)); return;
        case SK_FOR_IN: case SK_FOR_EACH: ForIn(static_cast<Cstmt_for_in*>(s), s->kind == SK_FOR_EACH); return;
        case SK_BREAK: Jump(true, static_cast<Cstmt_break*>(s)->label); return;
        case SK_CONTINUE: Jump(false, static_cast<Cstmt_continue*>(s)->label); return;
        case SK_RETURN: Return(static_cast<Cstmt_return*>(s)->value.get()); return;
        case SK_THROW:
            Value(static_cast<Cstmt_throw*>(s)->value.get());
            w.EmitAbcOp(OP_throw);
            return;
        case SK_SWITCH: Switch(static_cast<Cstmt_switch*>(s)); return;
        case SK_TRY: Try(static_cast<Cstmt_try*>(s)); return;
        case SK_WITH: With(static_cast<Cstmt_with*>(s)); return;
        case SK_LABELED: Labeled(static_cast<Cstmt_labeled_stmt*>(s)); return;
        default:
            throw CAbcError("this statement cannot be compiled to ActionScript 3 byte code (line " +
                            std::to_string(s->line) + ")");
        }
    }

    void Variables(const Cvar_list* list) {
        if (!list) return;
        for (int i = 0; i < list->GetCount(); ++i) {
            Cvar_declaration* d = list->GetAt(i);
            if (!d->initializer) continue;
            if (varsAreProperties || !FindLocal(d->name)) {
                w.EmitAbcOp(OP_getlocal_0);
                Value(d->initializer.get());
                InitMember(*d);
            } else if (IsEnumTable(*d)) {
                StoreLocal(d->name, [&] {
                    Value(d->initializer.get());
                    w.EmitAbcCoerce("Array", "", {}, {});
                }, true);
            } else {
                StoreValue(d->name, d->initializer.get());
            }
        }
    }
    // A local constant table `const ENUM = [...]` is kept as an Array. A
    // declared type the Array does not fit keeps its own coercion.
    bool IsEnumTable(const Cvar_declaration& d) const {
        if (d.name != "ENUM" || !d.initializer || !d.initializer->IsArrayInitializer()) return false;
        if (d.attributes.find("const") == std::string::npos) return false;
        const std::string& type = FindLocal(d.name)->type;
        return type.empty() || type == "*" || type == "Array" || type == "Object";
    }

    // Instance variables set before the base constructor runs.
    void InitialiseMembers(Cstmt* s) {
        if (!s || s->kind != SK_VARIABLE) return;
        const Cvar_list* list = static_cast<Cstmt_variable*>(s)->declarations.get();
        if (!list) return;
        for (int i = 0; i < list->GetCount(); ++i) {
            Cvar_declaration* d = list->GetAt(i);
            if (!d->initializer) continue;
            w.m_StackDepth = 0;
            w.EmitAbcOp(OP_getlocal_0);
            Value(d->initializer.get());
            InitMember(*d);
        }
    }
    // The member a declaration's value goes to: one declared in a namespace
    // by its QName there.
    void InitMember(const Cvar_declaration& d) {
        // A package variable's slot is named in its package.
        auto* packageScript = dynamic_cast<const CClassScriptInitVariableStmt*>(&m);
        if (packageScript && d.memberNamespaceUri.empty())
            w.EmitAbcOpNsKindName(OP_initproperty, packageScript->m_strPackage, NS_PACKAGE, d.name, MN_QNAME);
        else if (d.memberNamespaceUri.empty())
            OpOwnMember(OP_initproperty, d.name);
        else
            w.EmitAbcOpNsKindNameCount(OP_initproperty, d.memberNamespaceUri, NS_NAMESPACE, d.name, MN_QNAME, 0);
    }

    // The local an `is` test names on its left, narrowed to the class on
    // its right; none when the test is of another form.
    Local* Narrowed(const Cexpr* condition, std::string& type, std::string& package) {
        if (!condition || condition->kind != EK_IS) return nullptr;
        const Cexpr* left = condition->GetLeftOperand();
        const auto* right = dynamic_cast<const Cexpr_identifier*>(condition->GetRightOperand());
        if (!left || left->kind != EK_IDENTIFIER || !right) return nullptr;
        auto found = locals.find(SourceText(left));
        if (found == locals.end()) return nullptr;
        type = right->value.m_Text;
        package = right->package;
        return &found->second;
    }

    void If(Cstmt_if* n) {
        Value(n->condition.get());
        int toElse = w.EmitForwardBranch(OP_iffalse);
        std::string narrowType, narrowPackage;
        if (Local* narrowed = Narrowed(n->condition.get(), narrowType, narrowPackage)) {
            const std::string kept = narrowed->narrowedType, keptPackage = narrowed->narrowedPackage;
            narrowed->narrowedType = narrowType;
            narrowed->narrowedPackage = narrowPackage;
            Statement(n->thenStatement.get());
            // The branch may have declared locals; look the name up again.
            if (Local* again = FindLocalMutable(SourceText(n->condition->GetLeftOperand()))) {
                again->narrowedType = kept;
                again->narrowedPackage = keptPackage;
            }
        } else {
            Statement(n->thenStatement.get());
        }
        if (n->elseStatement) {
            // A then block that only returns cannot fall into the else.
            const bool returns = n->thenStatement && n->thenStatement->IsLoneSimpleReturn();
            int toEnd = returns ? -1 : w.EmitForwardBranch(OP_jump);
            Patch(toElse);
            Statement(n->elseStatement.get());
            if (!returns) Patch(toEnd);
        } else {
            Patch(toElse);
        }
    }

    JumpTarget& OpenLoop() {
        targets.push_back(JumpTarget{true, {}, {}, finallies.size(), scopes.size(), std::move(pendingLabels)});
        pendingLabels.clear();
        return targets.back();
    }

    // The labels go to the loop or switch they name; any other statement
    // gets a target of its own that `break label` leaves.
    void Labeled(Cstmt_labeled_stmt* n) {
        std::vector<std::string> labels;
        Cstmt* inner = n;
        while (inner && inner->kind == SK_LABELED) {
            auto* labeled = static_cast<Cstmt_labeled_stmt*>(inner);
            labels.push_back(labeled->label);
            inner = labeled->statement.get();
        }
        if (!inner) return;
        switch (inner->kind) {
        case SK_WHILE: case SK_DO_WHILE: case SK_FOR: case SK_FOR_IN: case SK_FOR_EACH: case SK_SWITCH:
            pendingLabels = std::move(labels);
            Statement(inner);
            return;
        default: break;
        }
        targets.push_back(JumpTarget{false, {}, {}, finallies.size(), scopes.size(), std::move(labels), true});
        Statement(inner);
        CloseTarget(0);
        Merge();
    }
    void CloseTarget(int continueAt) {
        JumpTarget target = std::move(targets.back());
        targets.pop_back();
        (void)continueAt;
        for (int b : target.breaks) Patch(b);
    }

    void While(Cstmt_while* n) {
        int toTest = w.EmitForwardBranch(OP_jump);
        int top = Label();
        OpenLoop();
        Statement(n->body.get());
        for (int b : targets.back().continues) Patch(b);
        Patch(toTest);
        w.m_StackDepth = 0;
        Value(n->condition.get());
        w.EmitBackwardBranch(OP_iftrue, top);
        CloseTarget(0);
    }

    void DoWhile(Cstmt_do_while* n) {
        int top = Label();
        OpenLoop();
        Statement(n->body.get());
        for (int b : targets.back().continues) Patch(b);
        w.m_StackDepth = 0;
        Value(n->condition.get());
        w.EmitBackwardBranch(OP_iftrue, top);
        CloseTarget(0);
    }

    void For(Cstmt_for* n) {
        Variables(n->vars.get());
        if (n->initializer) Expression(n->initializer.get(), false);
        int toTest = w.EmitForwardBranch(OP_jump);
        int top = Label();
        OpenLoop();
        Statement(n->body.get());
        for (int b : targets.back().continues) Patch(b);
        w.m_StackDepth = 0;
        if (n->update) Expression(n->update.get(), false);
        Patch(toTest);
        w.m_StackDepth = 0;
        if (n->test) {
            Value(n->test.get());
            w.EmitBackwardBranch(OP_iftrue, top);
        } else {
            w.EmitBackwardBranch(OP_jump, top);
        }
        CloseTarget(0);
    }

    void ForIn(Cstmt_for_in* n, bool values) {
        Variables(n->vars.get());
        int object = Temp();
        int index = Temp();
        Value(n->object.get());
        w.EmitAbcOp(OP_coerce_a);
        w.EmitSetLocal(object);
        w.EmitAbcOpInt(OP_pushbyte, 0);
        w.EmitSetLocal(index);
        int toTest = w.EmitForwardBranch(OP_jump);
        int top = Label();
        OpenLoop();
        // The loop variable: the declared one, or the target expression.
        std::string name;
        Cexpr* target = n->variable.get();
        if (n->vars && n->vars->GetCount() > 0) name = n->vars->GetAt(0)->name;
        auto next = [&] {
            w.EmitGetLocal(object);
            w.EmitGetLocal(index);
            w.EmitAbcOp(values ? OP_nextvalue : OP_nextname);
        };
        if (!name.empty())
            StoreName(name, next, false);
        else if (target)
            Assign(target, next, false);
        Statement(n->body.get());
        for (int b : targets.back().continues) Patch(b);
        Patch(toTest);
        w.m_StackDepth = 0;
        w.EmitAbc(OP_hasnext2, "", 0, "", 0, object, index, nullptr, nullptr);
        w.EmitBackwardBranch(OP_iftrue, top);
        CloseTarget(0);
        w.EmitKill(object);
        w.EmitKill(index);
        Free(object);
        Free(index);
        Merge();
    }

    // Runs the finally blocks above `depth` and pops the with scopes above
    // `withDepth`, innermost first, before leaving them by a jump or return.
    void Unwind(size_t depth, size_t withDepth) {
        const int savedScope = scopeDepth;
        std::vector<Cstmt*> saved = finallies;
        for (size_t i = saved.size(); i > depth; --i) {
            finallies.assign(saved.begin(), saved.begin() + static_cast<long>(i - 1));
            Statement(saved[i - 1]);
        }
        finallies = saved;
        for (size_t i = scopes.size(); i > withDepth; --i) PopScope();
        scopeDepth = savedScope;
    }

    void Jump(bool isBreak, const std::string& label) {
        for (size_t i = targets.size(); i > 0; --i) {
            JumpTarget& target = targets[i - 1];
            if (!label.empty()) {
                if (std::find(target.labels.begin(), target.labels.end(), label) == target.labels.end()) continue;
                if (!isBreak && !target.loop)
                    throw CAbcError("continue " + label + ": the label names no loop");
            } else if (target.labelOnly || (!isBreak && !target.loop)) {
                continue;
            }
            Unwind(target.finallyDepth, target.withDepth);
            int branch = w.EmitForwardBranch(OP_jump);
            (isBreak ? target.breaks : target.continues).push_back(branch);
            return;
        }
        if (!label.empty()) throw CAbcError("no enclosing statement has the label " + label);
        throw CAbcError(isBreak ? "break outside a loop or switch" : "continue outside a loop");
    }

    void Return(Cexpr* value) {
        if (!value) {
            Unwind(0, 0);
            w.EmitAbcOp(OP_returnvoid);
            return;
        }
        Value(value);
        if (finallies.empty() && scopes.empty()) {
            w.EmitAbcOp(OP_returnvalue);
            return;
        }
        int keep = Temp();
        w.EmitSetLocal(keep);
        Unwind(0, 0);
        w.EmitGetLocal(keep);
        w.EmitAbcOp(OP_returnvalue);
        Free(keep);
    }

    // The clause bodies come first, in source order, so that a clause
    // without `break` falls into the next; the dispatch after them finds the
    // index of the first clause whose case is strictly equal to the
    // selector (the default clause's, wherever it stands, when none is) and
    // a lookupswitch goes back to that body.
    void Switch(Cstmt_switch* n) {
        const int count = n->clauses ? n->clauses->GetCount() : 0;
        if (count == 0) {
            if (n->selector) Expression(n->selector.get(), false);
            return;
        }
        int defaultClause = -1;
        for (int i = 0; i < count; ++i)
            if (!n->clauses->GetAt(i)->clauseExpr) defaultClause = i;
        const int toDispatch = w.EmitForwardBranch(OP_jump);
        targets.push_back(JumpTarget{false, {}, {}, finallies.size(), scopes.size(), std::move(pendingLabels)});
        pendingLabels.clear();
        std::vector<int> starts;
        for (int i = 0; i < count; ++i) {
            w.m_StackDepth = 0;
            starts.push_back(Label());
            List(n->clauses->GetAt(i));
        }
        // A trailing default is the last entry; otherwise the end of the
        // switch is, for a selector no case matches.
        const bool defaultLast = defaultClause == count - 1;
        if (!defaultLast) starts.push_back(Label());
        const int toEnd = w.EmitForwardBranch(OP_jump);
        Patch(toDispatch);
        w.m_StackDepth = 0;
        const int selector = Temp();
        Value(n->selector.get());
        w.EmitSetLocal(selector);
        std::vector<int> toSwitch;
        for (int i = 0; i < count; ++i) {
            Cstmt_list* clause = n->clauses->GetAt(i);
            if (!clause->clauseExpr) continue;
            w.m_StackDepth = 0;
            Value(clause->clauseExpr.get());
            w.EmitGetLocal(selector);
            const int next = w.EmitForwardBranch(OP_ifstrictne);
            PushInteger(i);
            toSwitch.push_back(w.EmitForwardBranch(OP_jump));
            Patch(next);
        }
        w.m_StackDepth = 0;
        PushInteger(defaultClause >= 0 ? defaultClause : count);
        for (int branch : toSwitch) Patch(branch);
        w.EmitKill(selector);
        Free(selector);
        w.EmitLookupSwitch(starts.back(), starts);
        Patch(toEnd);
        CloseTarget(0);
        Merge();
    }

    // The scopes a handler starts without: the receiver, the activation and
    // the open with objects.
    void RestoreScopes(bool receiverScope) {
        scopeDepth = 0;
        if (receiverScope) PushScopeOp([&] { w.EmitAbcOp(OP_getlocal_0); }, false);
        if (activation) PushScopeOp([&] { w.EmitGetLocal(activationRegister); }, false);
        for (const ScopeEntry& entry : scopes) PushScopeOp([&] { w.EmitGetLocal(entry.reg); }, entry.with);
    }

    void Try(Cstmt_try* n) {
        Cstmt* finallyStatement = n->finallyStatement.get();
        if (finallyStatement) finallies.push_back(finallyStatement);
        const int from = Offset();
        Statement(n->protectedStatement.get());
        const int to = Offset();
        std::vector<int> toEnd;
        // The normal way out runs the finally block after the try and each catch.
        auto leave = [&] {
            if (finallyStatement) {
                finallies.pop_back();
                Statement(finallyStatement);
                finallies.push_back(finallyStatement);
            }
            toEnd.push_back(w.EmitForwardBranch(OP_jump));
        };
        leave();
        const int catchesFrom = from;
        int catchesTo = to;
        int count = n->catches ? n->catches->GetCount() : 0;
        for (int i = 0; i < count; ++i) {
            auto* clause = dynamic_cast<Cstmt_catch*>(n->catches->GetAt(i));
            if (!clause) continue;
            Merge();
            const int target = Offset();
            // The record goes in now: its index names the handler in newcatch.
            const int handler = w.GetAbcCatchCount();
            w.AddAbcCatch(std::make_unique<CCatchAS3>(node, to, from, target, clause->type, clause->typePackage,
                                                      clause->variable));
            w.m_StackDepth = 0;
            w.AdjustAbcStack(1);
            RestoreScopes(receiverOfBody);
            // The caught value lives in slot 1 of a catch scope, which is on
            // the scope chain while the clause runs (closures see it there).
            Local saved;
            bool shadowed = false;
            if (auto it = locals.find(clause->variable); it != locals.end()) {
                saved = it->second;
                shadowed = true;
            }
            w.EmitAbcOpInt(OP_newcatch, handler);
            w.EmitAbcOp(OP_dup);
            int reg = Take();
            w.EmitSetLocal(reg);
            w.EmitAbcOp(OP_dup);
            PushScopeOp(nullptr, false);
            w.EmitAbcOp(OP_swap);
            w.EmitAbcOpInt(OP_setslot, 1);
            scopes.push_back(ScopeEntry{reg, false});
            locals[clause->variable] = Local{reg, 1, clause->type, true, clause->typePackage};
            Statement(clause->body.get());
            scopes.pop_back();
            PopScope();
            w.EmitKill(reg);
            if (shadowed)
                locals[clause->variable] = saved;
            else
                locals.erase(clause->variable);
            Free(reg);
            catchesTo = Offset();
            leave();
        }
        if (finallyStatement) {
            finallies.pop_back();
            // Any exception of the try or a catch runs the finally block and
            // goes on.
            Merge();
            const int target = Offset();
            w.AddAbcCatch(std::make_unique<CCatchAS3>(node, std::max(catchesTo, to), catchesFrom, target, "", "", ""));
            w.m_StackDepth = 0;
            w.AdjustAbcStack(1);
            RestoreScopes(receiverOfBody);
            int pending = Take();
            w.EmitSetLocal(pending);
            Statement(finallyStatement);
            w.EmitGetLocal(pending);
            w.EmitAbcOp(OP_throw);
            Free(pending);
        }
        for (int branch : toEnd) Patch(branch);
    }

    void With(Cstmt_with* n) {
        int reg = Take();
        Value(n->object.get());
        w.EmitAbcOp(OP_dup);
        w.EmitSetLocal(reg);
        PushScopeOp(nullptr, true);
        scopes.push_back(ScopeEntry{reg, true});
        List(n->body.get());
        scopes.pop_back();
        PopScope();
        Free(reg);
    }

    // ---------------------------------------------------------------- expressions

    void Value(Cexpr* e) { Expression(e, true); }

    void Expression(Cexpr* e, bool want) {
        if (!e) {
            if (want) w.EmitAbcOp(OP_pushundefined);
            return;
        }
        switch (e->kind) {
        case EK_IDENTIFIER: Identifier(e); break;
        case EK_THIS: w.EmitAbcOp(OP_getlocal_0); break;
        case EK_NULL: w.EmitAbcOp(OP_pushnull); break;
        case EK_UNDEFINED: w.EmitAbcOp(OP_pushundefined); break;
        case EK_TRUE: w.EmitAbcOp(OP_pushtrue); break;
        case EK_FALSE: w.EmitAbcOp(OP_pushfalse); break;
        case EK_NAN: w.EmitAbcOp(OP_pushnan); break;
        case EK_INFINITY: OpName(OP_getlex, "Infinity"); break;
        case EK_INTEGER: case EK_FLOAT: Number(e); break;
        case EK_STRING: w.EmitAbcPushString(SourceText(e)); break;
        case EK_REGEXP: {
            auto* r = static_cast<Cexpr_regexp*>(e);
            OpName(OP_findpropstrict, "RegExp");
            w.EmitAbcPushString(r->pattern.m_Text);
            w.EmitAbcPushString(r->flags.m_Text);
            OpName(OP_constructprop, "RegExp", 2);
            break;
        }
        case EK_COMMA:
            Expression(e->GetLeftOperand(), false);
            Expression(e->GetRightOperand(), want);
            return;
        case EK_LOGICAL: Logical(e, e->IsLogicalOr() == 0); break;
        case EK_BITWISE: case EK_EQUALITY: case EK_RELATIONAL: case EK_SHIFT: case EK_MULTIPLICATIVE:
        case EK_ADDITIVE: case EK_IS: case EK_AS: case EK_IN:
            Binary(e);
            break;
        case EK_QUEST_COLON: Conditional(static_cast<Cexpr_quest_colon*>(e)); break;
        case EK_ASSIGNMENT: AssignmentExpression(static_cast<Cexpr_assignment*>(e), want); return;
        case EK_UNARY: Unary(static_cast<Cexpr_unary*>(e), want); return;
        case EK_POSTFIX: {
            auto* p = static_cast<Cexpr_postfix*>(e);
            Update(p->operand.get(), p->op == tok::PlusPlus, true, want);
            return;
        }
        case EK_OBJECT_PROPERTY:
            if (e->IsXmlAccess()) {
                XmlAccess(e);
                break;
            }
            if (IsSuper(e->GetObjectPart())) {
                // The base class's member, whatever this class overrides.
                w.EmitAbcOp(OP_getlocal_0);
                OpName(OP_getsuper, SourceText(e->GetMemberPart()));
                break;
            }
            if (ClassNameMeansThis(e->GetObjectPart(), SourceText(e->GetMemberPart()))) break;
            ChainObject(e->GetObjectPart());
            OpMember(OP_getproperty, e->GetObjectPart(), SourceText(e->GetMemberPart()));
            break;
        case EK_OBJECT_PROPERTY_XML: XmlAccess(e); break;
        case EK_XML:
            OpName(OP_getlex, "XML");
            w.EmitAbcPushString(SourceText(e));
            w.EmitAbcOpInt(OP_construct, 1);
            break;
        case EK_OBJECT_ARRAY:
            Value(e->GetObjectPart());
            Value(e->GetMemberPart());
            OpLate(OP_getproperty);
            break;
        case EK_ARRAY_INITIALIZER: {
            auto* a = static_cast<Cexpr_array_initializer*>(e);
            w.EmitAbcOpInt(OP_newarray, ValuesWithDup(a->items.get()));
            break;
        }
        case EK_OBJECT_INITIALIZER: {
            auto* o = static_cast<Cexpr_object_initializer*>(e);
            int count = o->items ? o->items->GetCount() : 0;
            for (int i = 0; i < count; ++i) {
                auto* pair = dynamic_cast<Cexpr_pair*>(o->items->GetAt(i));
                if (!pair) Unsupported(e, "this object literal");
                w.EmitAbcPushString(pair->name);
                Value(pair->value.get());
            }
            w.EmitAbcOpInt(OP_newobject, count);
            break;
        }
        case EK_LITERAL_FUNCTION: {
            auto* literal = static_cast<Cexpr_literalfunction*>(e);
            if (!literal->as3Function) Unsupported(e, "this function literal");
            if (literal->name.empty()) {
                NewFunction(literal->as3Function.get());
                break;
            }
            // A named function expression sees its own name: the function is
            // made on a scope object that holds it under that name.
            w.EmitAbcOpInt(OP_newobject, 0);
            w.EmitAbcOp(OP_dup);
            PushScopeOp(nullptr, true);
            w.EmitAbcOp(OP_dup);
            NewFunction(literal->as3Function.get());
            w.EmitAbcOpNsKindName(OP_setproperty, "", NS_PACKAGE, literal->name, MN_QNAME);
            PopScope();
            w.EmitAbcOpNsKindName(OP_getproperty, "", NS_PACKAGE, literal->name, MN_QNAME);
            break;
        }
        case EK_NEW: New(e); break;
        case EK_CALL: case EK_USER_CALL: Call(static_cast<Cexpr_call*>(e), want); return;
        default: Unsupported(e, "this expression");
        }
        if (!want) w.EmitAbcOp(OP_pop);
    }

    // The object of a member access. `list.splice` of an Array, reached on
    // the way to a member of its own, is the method the player keeps in the
    // built-in namespace.
    void ChainObject(Cexpr* object) {
        if (object && object->kind == EK_OBJECT_PROPERTY && !object->IsXmlAccess() &&
            SourceText(object->GetMemberPart()) == "splice" && !IsSuper(object->GetObjectPart())) {
            const StaticType type = TypeOf(object->GetObjectPart());
            if (type.type == "Array" && type.package.empty() && !type.classRef) {
                Value(object->GetObjectPart());
                w.EmitAbcOpNsKindNameCount(OP_getproperty, kAS3NamespaceUri, NS_NAMESPACE, "splice", MN_QNAME, 0);
                return;
            }
        }
        Value(object);
    }

    // C.x inside an instance method of class C, with x a public instance
    // variable or method, reads the receiver's x: the class name stands for
    // this. Reads it and answers true; false for any other access.
    bool ClassNameMeansThis(const Cexpr* object, const std::string& member) {
        if (!classHolder || staticCode || m.IsFunctionMethod() || !node || !object || object->kind != EK_IDENTIFIER)
            return false;
        const std::string name = SourceText(object);
        if (name != classHolder->m_DeclaredClassName || FindLocal(name) || outerNames.count(name)) return false;
        CBoundMember bound;
        if (!FindBoundMember(*tables, *classHolder, node, member, bound) || bound.isStatic || bound.isConst ||
            !bound.member->m_bPublic || bound.member->m_bConst)
            return false;
        w.EmitAbcOp(OP_getlocal_0);
        EmitBound(OP_getproperty, bound, member);
        return true;
    }

    // The namespace a call of `name` on `object` names the method in: the
    // built-in namespace for the player's core classes, an interface's own
    // namespace for a value typed with an interface compiled here; empty
    // when the ordinary rules name it.
    std::string CallNamespace(const Cexpr* object, const std::string& name) const {
        if (!tables || !object || IsSuper(object)) return {};
        const StaticType type = TypeOf(object);
        if (type.type.empty() || type.classRef) return {};
        if (const CSymbolHolder* holder = HolderOfType(type.package, type.type)) {
            if (!holder->IsInterface() || type.package.empty() || !holder->m_pClassHierarchy) return {};
            // The interface that declares the method, this one or a base.
            const CClassVariable* member = holder->FindClassMember(nullptr, type.package, type.type, name, false);
            if (!member || !member->m_bInterfaceMember || member->m_strPackage.empty()) return {};
            return member->m_strPackage + ":" + member->m_strClassName;
        }
        // Every object has hasOwnProperty there.
        if (name == "hasOwnProperty") return kAS3NamespaceUri;
        const bool core = type.package.empty() || type.type == "Vector";
        return core && IsBuiltinNamespaceMethod(type.type, name) ? std::string(kAS3NamespaceUri) : std::string();
    }

    [[noreturn]] void Unsupported(const Cexpr* e, const char* what) {
        throw CAbcError(std::string(what) + " cannot be compiled to ActionScript 3 byte code yet (line " +
                        std::to_string(e ? e->line : 0) + ")");
    }

    void PushInteger(long long value) {
        if (value >= -128 && value <= 127)
            w.EmitAbcOpInt(OP_pushbyte, static_cast<int>(value));
        else if (value >= -32763 && value <= 32763)
            w.EmitAbcOpInt(OP_pushshort, static_cast<int>(value));
        else if (value >= -1073760808 && value <= 1073760808)
            w.EmitAbcOpInt(OP_pushint, static_cast<int>(value));
        else
            w.EmitAbcOpDouble(OP_pushdouble, static_cast<double>(value));
    }

    void Number(Cexpr* e) {
        std::string text = SourceText(e);
        double value = 0;
        if (e->kind == EK_FLOAT) {
            // Only the small whole numbers written with a point are pushed as
            // bytes; every other written fraction keeps its double.
            if (text == "0." || text == ".0" || text == "0.0") {
                w.EmitAbcOpInt(OP_pushbyte, 0);
                return;
            }
            for (int n = 1; n <= 10; ++n) {
                const std::string whole = std::to_string(n);
                if (text == whole + "." || text == whole + ".0") {
                    w.EmitAbcOpInt(OP_pushbyte, n);
                    return;
                }
            }
            w.EmitAbcOpDouble(OP_pushdouble, platform::ParseDoubleC(text));
            return;
        }
        // Hexadecimal and octal literals reach here as the decimal text of
        // their value.
        value = platform::ParseDoubleC(text);
        if (std::isfinite(value) && std::floor(value) == value && std::fabs(value) < 2147483648.0 &&
            !(value == 0 && std::signbit(value)))
            PushInteger(static_cast<long long>(value));
        else
            w.EmitAbcOpDouble(OP_pushdouble, value);
    }

    // ---------------------------------------------------------------- E4X

    // The multiname kind of O.name or O.@name of an XML object; 0 for any
    // other XML access.
    static int XmlMemberKind(const Cexpr* e) {
        if (!e || e->kind != EK_OBJECT_PROPERTY_XML || dynamic_cast<const Cexpr_object_array_XML*>(e) ||
            dynamic_cast<const Cexpr_object_array_XML2*>(e))
            return 0;
        auto* name = dynamic_cast<const Cexpr_identifier*>(e->GetMemberPart());
        if (!name || !name->memberName || name->descendant || name->namespaceQualified) return 0;
        return name->attribute ? MN_MULTINAMEA : MN_MULTINAME;
    }

    // O.name, O.@name, O..name, O.ns::name, O.@[expr] and O.(predicate).
    void XmlAccess(Cexpr* e) {
        Cexpr* object = e->GetObjectPart();
        Cexpr* member = e->GetMemberPart();
        if (dynamic_cast<Cexpr_object_array_XML2*>(e)) {
            Value(object);
            Value(member);
            w.EmitAbcOpKindNameCount(OP_getproperty, "", MN_MULTINAMELA, ElementSet(), 0);
            return;
        }
        if (dynamic_cast<Cexpr_object_array_XML*>(e) || !member) Unsupported(e, "this XML access");
        auto* name = dynamic_cast<Cexpr_identifier*>(member);
        if (!name || !name->memberName) {
            if (name && name->namespaceQualified) {
                QualifiedName(object, name);
                return;
            }
            Filter(object, member);
            return;
        }
        if (name->namespaceQualified) {
            QualifiedName(object, name);
            return;
        }
        Value(object);
        const std::string text = SourceText(member);
        if (name->descendant)
            w.EmitAbcOpKindNameCount(OP_getdescendants, text, name->attribute ? MN_MULTINAMEA : MN_MULTINAME, NameSet(text), 0);
        else if (name->attribute)
            w.EmitAbcOpKindNameCount(OP_getproperty, text, MN_MULTINAMEA, NameSet(text), 0);
        else
            OpName(OP_getproperty, text);
    }

    // The URI of a namespace the block declares, by its name; empty when the
    // name is no such namespace (or is a local that may hold another).
    std::string DeclaredNamespaceUri(const Cexpr* ns) const {
        if (!ns || ns->kind != EK_IDENTIFIER || FindLocal(SourceText(ns))) return {};
        auto* tables = dynamic_cast<const CAs3Tables*>(w.GetDocument());
        if (!tables) return {};
        const std::string name = SourceText(ns);
        // The class's own namespace of that name comes first.
        if (auto* holder = dynamic_cast<const CSymbolHolder*>(m.m_pHolder))
            if (auto own = tables->m_NamespaceUris.find(holder->ClassNamespaceKey(name)); own != tables->m_NamespaceUris.end())
                return own->second;
        const std::string& package = static_cast<const Cexpr_identifier*>(ns)->package;
        auto it = tables->m_NamespaceUris.find(package.empty() ? name : package + ":" + name);
        if (it != tables->m_NamespaceUris.end()) return it->second;
        for (const auto& [qualified, uri] : tables->m_NamespaceUris)
            if (qualified.size() > name.size() && qualified.compare(qualified.size() - name.size() - 1, 1, ":") == 0 &&
                qualified.compare(qualified.size() - name.size(), name.size(), name) == 0)
                return uri;
        return {};
    }

    // The object and the namespace of the qualifier of ns::name (no object)
    // or O.ns::name, where the qualifier is the member access O.ns of an XML
    // value or any other.
    std::pair<Cexpr*, Cexpr*> SplitQualifier(Cexpr* qualifier) {
        const bool member = qualifier && (qualifier->kind == EK_OBJECT_PROPERTY ||
                                          (qualifier->kind == EK_OBJECT_PROPERTY_XML && XmlMemberKind(qualifier)));
        std::pair<Cexpr*, Cexpr*> parts = member ? std::pair{qualifier->GetObjectPart(), qualifier->GetMemberPart()}
                                                 : std::pair<Cexpr*, Cexpr*>{nullptr, qualifier};
        // *::name would read "*" as a namespace value: a movie the player refuses.
        if (parts.second && SourceText(parts.second) == "*") Unsupported(parts.second, "a name of any namespace");
        return parts;
    }

    // The name of a target written ns::name or O.ns::name; null for any other.
    static Cexpr_identifier* QualifiedMember(Cexpr* target) {
        if (!target || target->kind != EK_OBJECT_PROPERTY_XML || dynamic_cast<Cexpr_object_array_XML*>(target) ||
            dynamic_cast<Cexpr_object_array_XML2*>(target))
            return nullptr;
        auto* name = dynamic_cast<Cexpr_identifier*>(target->GetMemberPart());
        return name && name->namespaceQualified ? name : nullptr;
    }

    // O.@ns::name names an attribute: the mark stands on the qualifier.
    static bool QualifiesAttribute(const Cexpr_identifier* name) {
        return name->attribute || name->qualifiedAttribute;
    }

    // The namespace of a qualifier, read as a value; in O.@ns::name the
    // attribute mark on ns belongs to the qualified name.
    void NamespaceValue(Cexpr* ns) {
        auto* id = dynamic_cast<Cexpr_identifier*>(ns);
        if (!id || !id->attribute) return Value(ns);
        id->attribute = false;
        struct Restore {
            Cexpr_identifier* id;
            ~Restore() { id->attribute = true; }
        } restore{id};
        Value(ns);
    }

    // ns::name, or O.ns::name. A declared namespace names a QName; any other
    // namespace is a value found at run time.
    void QualifiedName(Cexpr* qualifier, Cexpr_identifier* name) {
        const std::string text = SourceText(name);
        auto [object, ns] = SplitQualifier(qualifier);
        const std::string uri = DeclaredNamespaceUri(ns);
        const int qualifiedKind = QualifiesAttribute(name) ? MN_QNAMEA : MN_QNAME;
        if (!uri.empty()) {
            if (object) {
                Value(object);
                w.EmitAbcOpNsKindNameCount(OP_getproperty, uri, NS_NAMESPACE, text, qualifiedKind, 0);
            } else {
                w.EmitAbcOpNsKindName(OP_getlex, uri, NS_NAMESPACE, text, qualifiedKind);
            }
            return;
        }
        const int runtimeKind = QualifiesAttribute(name) ? MN_RTQNAMEA : MN_RTQNAME;
        if (object) {
            Value(object);
        } else {
            NamespaceValue(ns);
            w.EmitAbcOpKindNameCount(OP_findpropstrict, text, runtimeKind, 0, 0);
        }
        NamespaceValue(ns);
        w.EmitAbcOpKindNameCount(OP_getproperty, text, runtimeKind, 0, 0);
    }

    // The items of the list O for which the predicate holds, each tested with
    // the item as the innermost (with) scope.
    void Filter(Cexpr* object, Cexpr* predicate) {
        Value(object);
        w.EmitAbcOp(OP_checkfilter);
        w.EmitAbcOp(OP_coerce_a);
        const int source = Temp();
        w.EmitSetLocal(source);
        OpName(OP_getlex, "XMLList");
        w.EmitAbcPushString("");
        w.EmitAbcOpInt(OP_construct, 1);
        const int result = Temp();
        w.EmitSetLocal(result);
        w.EmitAbcOpInt(OP_pushbyte, 0);
        const int index = Temp();
        w.EmitSetLocal(index);
        const int toTest = w.EmitForwardBranch(OP_jump);
        const int top = Label();
        const int item = Temp();
        const int copy = Temp();
        w.EmitGetLocal(source);
        w.EmitGetLocal(index);
        w.EmitAbcOp(OP_nextvalue);
        w.EmitAbcOp(OP_dup);
        w.EmitSetLocal(item);
        // A second copy of the item, as the filter's five registers hold it.
        w.EmitAbcOp(OP_dup);
        w.EmitSetLocal(copy);
        PushScopeOp(nullptr, true);
        filterItems.push_back(item);
        Value(predicate);
        filterItems.pop_back();
        const int skip = w.EmitForwardBranch(OP_iffalse);
        w.EmitGetLocal(result);
        w.EmitGetLocal(index);
        w.EmitGetLocal(item);
        OpLate(OP_setproperty);
        Patch(skip);
        PopScope();
        w.EmitKill(copy);
        w.EmitKill(item);
        Free(copy);
        Free(item);
        Patch(toTest);
        w.EmitAbc(OP_hasnext2, "", 0, "", 0, source, index, nullptr, nullptr);
        w.EmitBackwardBranch(OP_iftrue, top);
        Merge();
        w.EmitKill(source);
        w.EmitKill(index);
        w.EmitGetLocal(result);
        w.EmitKill(result);
        for (int r : {source, index, result}) Free(r);
    }

    void Identifier(Cexpr* e) {
        std::string name = SourceText(e);
        auto* id = dynamic_cast<Cexpr_identifier*>(e);
        if (id && id->attribute) {
            // @name inside a filter reads the item under test.
            if (filterItems.empty()) Unsupported(e, "an attribute outside an XML filter");
            w.EmitGetLocal(filterItems.back());
            w.EmitAbcOpKindNameCount(OP_getproperty, name, MN_MULTINAMEA, NameSet(name), 0);
            return;
        }
        if (const Local* local = FindLocal(name)) {
            LoadLocal(*local);
            return;
        }
        if (name == "this") {
            // The receiver named where a qualifier stands (this.ns::name).
            w.EmitAbcOp(OP_getlocal_0);
            return;
        }
        if (const CQNameAS3* slot = EnclosingParameterSlot(name)) {
            w.EmitAbcOpNsKindName(OP_getlex, slot->m_Namespace.m_strName, slot->m_Namespace.m_nKind, name, MN_QNAME);
            return;
        }
        if (OwnClassName(e)) {
            // The class's static initialisers run before the class is bound
            // to its name: there the class is the receiver.
            if (classInitCode)
                w.EmitAbcOp(OP_getlocal_0);
            else
                w.EmitAbcOpNsName(OP_getlex, classHolder->m_pClassHierarchy->m_strPackage, name);
            return;
        }
        CBoundMember bound;
        if (id && !id->package.empty()) {
            w.EmitAbcOpNsName(OP_getlex, id->package, name);
        } else if (IsFilePrivateClass(name, "") && !BareMember(name, bound)) {
            // A class after the file's package is named in the private
            // namespace, as its construction is.
            w.EmitAbcOpNsName(OP_getlex, "private", name);
        } else {
            OpBare(OP_getlex, name);
        }
        if (id && !id->typeArgs.empty()) {
            for (size_t i = 0; i < id->typeArgs.size(); ++i) {
                const std::string& package = i < id->typeArgPackages.size() ? id->typeArgPackages[i] : "";
                if (!package.empty())
                    w.EmitAbcOpNsName(OP_getlex, package, id->typeArgs[i]);
                else
                    OpName(OP_getlex, id->typeArgs[i]);
            }
            // The list is a chain: each entry is the one parameter of the
            // type before it, so apply from the innermost outwards.
            for (size_t i = 0; i < id->typeArgs.size(); ++i) w.EmitAbcOpInt(OP_applytype, 1);
        }
    }

    // A function literal with a handler reads a parameter of the function
    // around it by the QName of that function's activation slot: the
    // literal's own catch scopes cannot hold it. None for any other name.
    const CQNameAS3* EnclosingParameterSlot(const std::string& name) const {
        if (!node || !node->IsFunctionLiteralAs3() || !node->hasExceptionHandlers || !node->outer ||
            !m.IsFunctionMethod() || FindLocal(name) || !filterItems.empty())
            return nullptr;
        for (const ScopeEntry& scope : scopes)
            if (scope.with) return nullptr;
        FunctionParts outer = PartsOf(node->outer);
        bool parameter = false;
        for (int i = 0; outer.parameters && i < outer.parameters->GetCount(); ++i)
            parameter = parameter || outer.parameters->GetAt(i)->m_Text == name;
        const CMethodInfoAS3* enclosing = static_cast<const CFunctionMethod&>(m).m_pEnclosingMethod;
        if (!parameter || !enclosing || !enclosing->m_pActivation || enclosing->GetFunctionNode() != node->outer)
            return nullptr;
        for (const CMemberInfoAS3* trait : enclosing->m_pActivation->m_Traits)
            if (trait->m_Name.m_strName == name && trait->m_Name.m_nKind == MN_QNAME) return &trait->m_Name;
        return nullptr;
    }

    // A name the code itself gives a meaning: a function of its own or around
    // it, a member of its class, or one a with object or filter may hold.
    bool OwnName(const std::string& name) const {
        CBoundMember bound;
        if (outerNames.count(name) || CalledFunction(name) || BareMember(name, bound) || outerWith ||
            !filterItems.empty())
            return true;
        for (const ScopeEntry& scope : scopes)
            if (scope.with) return true;
        return false;
    }

    // The package a plain call names its function in: the one the front end
    // resolved, or the player's package of a package function, whatever the
    // script imported. Empty when the name is the code's own (a local, a
    // function declared here, a member) or unknown.
    std::string CallPackage(const Cexpr* callee) const {
        const std::string name = SourceText(callee);
        if (OwnName(name)) return {};
        const std::string& resolved = static_cast<const Cexpr_identifier*>(callee)->package;
        if (!resolved.empty()) return resolved;
        const std::string package = player_classes::FunctionPackage(name);
        if (package.empty()) return {};
        // A package function of that name compiled here is the script's own.
        return PackageFunction(name) ? std::string() : package;
    }

    // The name of the class being compiled, where nothing of the code hides it.
    bool OwnClassName(const Cexpr* e) const {
        if (!classHolder || !e || e->kind != EK_IDENTIFIER || e->HasTypeArguments()) return false;
        const std::string name = SourceText(e);
        if (name != classHolder->m_DeclaredClassName || FindLocal(name) || outerNames.count(name) || outerWith ||
            !filterItems.empty())
            return false;
        for (const ScopeEntry& scope : scopes)
            if (scope.with) return false;
        return true;
    }

    void Logical(Cexpr* e, bool isAnd) {
        // The deciding operand is the value.
        Value(e->GetLeftOperand());
        w.EmitAbcOp(OP_dup);
        int skip = w.EmitForwardBranch(isAnd ? OP_iffalse : OP_iftrue);
        w.EmitAbcOp(OP_pop);
        Value(e->GetRightOperand());
        Patch(skip);
    }

    void Conditional(Cexpr_quest_colon* e) {
        Value(e->condition.get());
        int toElse = w.EmitForwardBranch(OP_iffalse);
        Value(e->thenValue.get());
        int toEnd = w.EmitForwardBranch(OP_jump);
        w.AdjustAbcStack(-1);
        Patch(toElse);
        Value(e->elseValue.get());
        Patch(toEnd);
    }

    static int BinaryOpcode(int op, bool& negate) {
        negate = false;
        switch (op) {
        case '+': return OP_add;
        case '-': return OP_subtract;
        case '*': return OP_multiply;
        case '/': return OP_divide;
        case '%': return OP_modulo;
        case tok::ShiftLeft: return OP_lshift;
        case tok::ShiftRight: return OP_rshift;
        case tok::ShiftRightUnsigned: return OP_urshift;
        case '&': return OP_bitand;
        case '|': return OP_bitor;
        case '^': return OP_bitxor;
        case '<': return OP_lessthan;
        case '>': return OP_greaterthan;
        case tok::LessEqual: return OP_lessequals;
        case tok::GreaterEqual: return OP_greaterequals;
        case tok::Equal: return OP_equals;
        case tok::NotEqual: negate = true; return OP_equals;
        case tok::StrictEqual: return OP_strictequals;
        case tok::StrictNotEqual: negate = true; return OP_strictequals;
        case tok::InstanceOf: return OP_instanceof;
        case tok::In: return OP_in;
        case tok::Is: return OP_istypelate;
        default: return -1;
        }
    }

    void Binary(Cexpr* e) {
        // Some binary nodes hide an operand from the generic accessors.
        auto* binary = static_cast<Cexpr_binary*>(e);
        Value(binary->left.get());
        // One less is a step down, however the value is typed.
        const Cexpr* right = binary->right.get();
        if (binary->op == '-' && right && right->kind == EK_INTEGER && SourceText(right) == "1") {
            w.EmitAbcOp(OP_decrement);
            return;
        }
        Value(binary->right.get());
        if (e->kind == EK_IS) {
            w.EmitAbcOp(OP_istypelate);
            return;
        }
        if (e->kind == EK_AS) {
            w.EmitAbcOp(OP_astypelate);
            return;
        }
        if (e->kind == EK_IN) {
            w.EmitAbcOp(OP_in);
            return;
        }
        bool negate = false;
        int opcode = BinaryOpcode(static_cast<Cexpr_binary*>(e)->op, negate);
        if (opcode < 0) Unsupported(e, "this operator");
        w.EmitAbcOp(opcode);
        if (negate) w.EmitAbcOp(OP_not);
    }

    // Compound operators: the binary operator of `op=`.
    static int CompoundOperator(int op) {
        switch (op) {
        case tok::PlusAssign: return '+';
        case tok::MinusAssign: return '-';
        case tok::StarAssign: return '*';
        case tok::SlashAssign: return '/';
        case tok::PercentAssign: return '%';
        case tok::AndAssign: return '&';
        case tok::OrAssign: return '|';
        case tok::XorAssign: return '^';
        case tok::ShiftLeftAssign: return tok::ShiftLeft;
        case tok::ShiftRightAssign: return tok::ShiftRight;
        case tok::ShiftRightUnsignedAssign: return tok::ShiftRightUnsigned;
        default: return 0;
        }
    }

    // A name the body cannot see as a local is stored through the scope chain.
    void StoreName(const std::string& name, const std::function<void()>& push, bool want) {
        if (FindLocal(name)) {
            StoreLocal(name, push);
            if (want) LoadLocal(*FindLocal(name));
            return;
        }
        OpBare(OP_findproperty, name);
        push();
        if (want) {
            int keep = Temp();
            w.EmitAbcOp(OP_dup);
            w.EmitSetLocal(keep);
            OpBare(OP_setproperty, name);
            w.EmitGetLocal(keep);
            w.EmitKill(keep);
            Free(keep);
            return;
        }
        OpBare(OP_setproperty, name);
    }

    // Stores what `push` leaves into `target`; with `want` the stored value
    // stays on the stack. `push` runs after the target's object and index.
    void Assign(Cexpr* target, const std::function<void()>& push, bool want) {
        if (!target) Unsupported(target, "assignment");
        if (QualifiedMember(target) || dynamic_cast<Cexpr_object_array_XML2*>(target)) {
            const Place place = Locate(target);
            const int keep = want ? Temp() : -1;
            Write(place, [&] {
                push();
                KeepCopy(keep);
            });
            ReleaseAndPushKept(place, keep);
            return;
        }
        switch (target->kind) {
        case EK_IDENTIFIER: StoreName(SourceText(target), push, want); return;
        case EK_OBJECT_PROPERTY: case EK_OBJECT_ARRAY: case EK_OBJECT_PROPERTY_XML: {
            const int xmlKind = XmlMemberKind(target);
            if (target->IsXmlAccess() && !xmlKind) Unsupported(target, "this XML target");
            bool late = target->kind == EK_OBJECT_ARRAY;
            const bool super = !late && !xmlKind && IsSuper(target->GetObjectPart());
            if (super)
                w.EmitAbcOp(OP_getlocal_0);
            else if (late)
                Value(target->GetObjectPart());
            else
                ChainObject(target->GetObjectPart());
            if (late) Value(target->GetMemberPart());
            push();
            int keep = -1;
            if (want) {
                keep = Temp();
                w.EmitAbcOp(OP_dup);
                w.EmitSetLocal(keep);
            }
            if (late)
                OpLate(OP_setproperty);
            else if (super)
                OpName(OP_setsuper, SourceText(target->GetMemberPart()));
            else if (xmlKind)
                w.EmitAbcOpKindNameCount(OP_setproperty, SourceText(target->GetMemberPart()), xmlKind,
                                         NameSet(SourceText(target->GetMemberPart())), 0);
            else
                OpMember(OP_setproperty, target->GetObjectPart(), SourceText(target->GetMemberPart()));
            if (want) {
                w.EmitGetLocal(keep);
                w.EmitKill(keep);
                Free(keep);
            }
            return;
        }
        default: Unsupported(target, "this assignment target");
        }
    }

    // A target read and written: its object and index are evaluated once.
    struct Place {
        int kind = 0;  // 0 name, 1 property, 2 element, 3 qualified name (index: its namespace at run time)
        std::string name;
        int object = -1, index = -1;
        int multiname = MN_MULTINAME;  // of a property
        int element = MN_MULTINAMEL;   // of an element: O[i], or O.@[i]
        std::string uri;               // of a qualified name whose namespace is declared
        bool super = false;            // a member of the base class through super
        Binding binding = Binding::Late;  // of a property
        CBoundMember bound;
    };
    Place Locate(Cexpr* target) {
        Place place;
        if (!target) Unsupported(target, "assignment");
        if (Cexpr_identifier* name = QualifiedMember(target)) return LocateQualified(target->GetObjectPart(), name);
        if (dynamic_cast<Cexpr_object_array_XML2*>(target)) {
            place.kind = 2;
            place.element = MN_MULTINAMELA;
            Value(target->GetObjectPart());
            place.object = Temp();
            w.EmitSetLocal(place.object);
            Value(target->GetMemberPart());
            place.index = Temp();
            w.EmitSetLocal(place.index);
            return place;
        }
        const int xmlKind = XmlMemberKind(target);
        if (target->IsXmlAccess() && !xmlKind) Unsupported(target, "this XML target");
        if (xmlKind) place.multiname = xmlKind;
        if (target->kind == EK_IDENTIFIER) {
            place.name = SourceText(target);
            return place;
        }
        if (target->kind != EK_OBJECT_PROPERTY && target->kind != EK_OBJECT_ARRAY && !xmlKind)
            Unsupported(target, "this assignment target");
        place.kind = target->kind == EK_OBJECT_ARRAY ? 2 : 1;
        place.super = place.kind == 1 && !xmlKind && IsSuper(target->GetObjectPart());
        if (place.super)
            w.EmitAbcOp(OP_getlocal_0);
        else if (place.kind == 1)
            ChainObject(target->GetObjectPart());
        else
            Value(target->GetObjectPart());
        place.object = Temp();
        w.EmitSetLocal(place.object);
        if (place.kind == 1) {
            place.name = SourceText(target->GetMemberPart());
            if (!xmlKind && !place.super) place.binding = BindOf(target->GetObjectPart(), place.name, place.bound);
        } else {
            Value(target->GetMemberPart());
            place.index = Temp();
            w.EmitSetLocal(place.index);
        }
        return place;
    }
    // ns::name or O.ns::name as a place: the object that holds the name (O,
    // or the scope where it is found) and, for a namespace known only at run
    // time, the namespace.
    Place LocateQualified(Cexpr* qualifier, Cexpr_identifier* name) {
        Place place;
        place.kind = 3;
        place.name = SourceText(name);
        auto [object, ns] = SplitQualifier(qualifier);
        place.uri = DeclaredNamespaceUri(ns);
        const bool runtime = place.uri.empty();
        if (runtime)
            place.multiname = QualifiesAttribute(name) ? MN_RTQNAMEA : MN_RTQNAME;
        else
            place.multiname = QualifiesAttribute(name) ? MN_QNAMEA : MN_QNAME;
        // The object first, then the namespace, each evaluated once; without
        // an object, the scope that holds the name.
        if (object) {
            Value(object);
            place.object = Temp();
            w.EmitSetLocal(place.object);
        }
        if (runtime) {
            NamespaceValue(ns);
            place.index = Temp();
            w.EmitSetLocal(place.index);
        }
        if (!object) {
            if (runtime) {
                w.EmitGetLocal(place.index);
                w.EmitAbcOpKindNameCount(OP_findproperty, place.name, place.multiname, 0, 0);
            } else {
                w.EmitAbcOpNsKindName(OP_findproperty, place.uri, NS_NAMESPACE, place.name, place.multiname);
            }
            place.object = Temp();
            w.EmitSetLocal(place.object);
        }
        return place;
    }
    // getproperty or setproperty of a qualified place, its object (and
    // namespace) on the stack.
    void EmitQualified(int op, const Place& p) {
        if (p.uri.empty())
            w.EmitAbcOpKindNameCount(op, p.name, p.multiname, 0, 0);
        else
            w.EmitAbcOpNsKindNameCount(op, p.uri, NS_NAMESPACE, p.name, p.multiname, 0);
    }

    void Read(const Place& p) {
        if (p.kind == 0) {
            if (const Local* local = FindLocal(p.name))
                LoadLocal(*local);
            else
                OpBare(OP_getlex, p.name);
            return;
        }
        w.EmitGetLocal(p.object);
        if (p.kind == 3) {
            if (p.index >= 0) w.EmitGetLocal(p.index);
            EmitQualified(OP_getproperty, p);
        } else if (p.kind == 1 && p.binding != Binding::Late) {
            EmitPlaced(OP_getproperty, p);
        } else if (p.kind == 1) {
            w.EmitAbcOpKindNameCount(p.super ? OP_getsuper : OP_getproperty, p.name, p.multiname, NameSet(p.name), 0);
        } else {
            w.EmitGetLocal(p.index);
            w.EmitAbcOpKindNameCount(OP_getproperty, "", p.element, ElementSet(), 0);
        }
    }
    void Write(const Place& p, const std::function<void()>& push) {
        if (p.kind == 0) {
            StoreName(p.name, push, false);
            return;
        }
        w.EmitGetLocal(p.object);
        if (p.kind == 2 || (p.kind == 3 && p.index >= 0)) w.EmitGetLocal(p.index);
        push();
        if (p.kind == 3)
            EmitQualified(OP_setproperty, p);
        else if (p.kind == 1 && p.binding != Binding::Late)
            EmitPlaced(OP_setproperty, p);
        else if (p.kind == 1)
            w.EmitAbcOpKindNameCount(p.super ? OP_setsuper : OP_setproperty, p.name, p.multiname, NameSet(p.name), 0);
        else
            w.EmitAbcOpKindNameCount(OP_setproperty, "", p.element, ElementSet(), 0);
    }
    void EmitPlaced(int op, const Place& p) {
        if (p.binding == Binding::Qualified)
            EmitBound(op, p.bound, p.name);
        else
            w.EmitAbcOpNsName(op, "", p.name);
    }
    // Stores a copy of the value on the stack in `keep`, when there is one.
    void KeepCopy(int keep) {
        if (keep < 0) return;
        w.EmitAbcOp(OP_dup);
        w.EmitSetLocal(keep);
    }

    // After a write: frees the place's registers and leaves the kept value on the stack.
    void ReleaseAndPushKept(const Place& place, int keep) {
        Release(place);
        if (keep < 0) return;
        w.EmitGetLocal(keep);
        w.EmitKill(keep);
        Free(keep);
    }

    void Release(const Place& p) {
        for (int r : {p.object, p.index}) {
            if (r < 0) continue;
            w.EmitKill(r);
            Free(r);
        }
    }
    // The declared type of a target: a local's, a class member's (named
    // plainly or on a typed object), a timeline slot's.
    std::string TypeOf(const Place& p) const {
        if (p.kind == 1) return p.binding == Binding::Qualified ? p.bound.type : std::string();
        if (p.kind != 0) return {};
        if (const Local* local = FindLocal(p.name)) return local->type;
        CBoundMember bound;
        if (BareMember(p.name, bound)) return bound.type;
        return TimelineSlotType(p.name);
    }

    // The declared type of a variable a frame script of this timeline made a
    // slot of its class; empty for any other name.
    std::string TimelineSlotType(const std::string& name) const {
        const auto* frame = dynamic_cast<const CMethodInfoAS3*>(owner);
        if (!frame || !frame->IsFrameScriptMethod()) return {};
        for (const CInstanceTraits* instance : w.GetPool().m_InstancesAS3) {
            if (std::find(instance->m_Traits.begin(), instance->m_Traits.end(), frame) == instance->m_Traits.end())
                continue;
            for (const CMemberInfoAS3* trait : instance->m_Traits)
                if (trait->IsSlot() && trait->m_Name.m_strName == name)
                    return static_cast<const CSlotInfoAS3*>(trait)->m_Type.m_strName;
        }
        return {};
    }

    static bool IsNumericType(const std::string& type) { return type == "int" || type == "uint" || type == "Number"; }

    void AssignmentExpression(Cexpr_assignment* e, bool want) {
        int op = CompoundOperator(e->op);
        if (e->op == '=' || op == 0) {
            Cexpr* target = e->target.get();
            const Local* local = target && target->kind == EK_IDENTIFIER ? FindLocal(SourceText(target)) : nullptr;
            if (local && StoresConstruction(e->value.get(), *local)) {
                const Local kept = *local;
                StoreLocal(SourceText(target), [&] { PushConstruction(e->value.get(), kept); }, true);
                if (want) LoadLocal(*FindLocal(SourceText(target)));
                return;
            }
            Assign(target, [&] { Value(e->value.get()); }, want);
            return;
        }
        Place place = Locate(e->target.get());
        int keep = want ? Temp() : -1;
        bool negate = false;
        int opcode = BinaryOpcode(op, negate);
        // One more or less on a numeric variable is a step of its own kind.
        const std::string type = TypeOf(place);
        const bool step = (op == '+' || op == '-') && e->value && e->value->kind == EK_INTEGER &&
                          SourceText(e->value.get()) == "1" && IsNumericType(type);
        Write(place, [&] {
            Read(place);
            if (step) {
                const bool isInt = type == "int";
                w.EmitAbcOp(isInt ? OP_convert_i : OP_convert_d);
                w.EmitAbcOp(isInt ? (op == '+' ? OP_increment_i : OP_decrement_i)
                                  : (op == '+' ? OP_increment : OP_decrement));
            } else {
                Value(e->value.get());
                w.EmitAbcOp(opcode);
            }
            KeepCopy(keep);
        });
        ReleaseAndPushKept(place, keep);
    }

    void Update(Cexpr* operand, bool increment, bool postfix, bool want) {
        if (operand && operand->kind == EK_IDENTIFIER) {
            const Local* local = FindLocal(SourceText(operand));
            if (local && local->reg >= 0 && !local->inScopeObject) {
                // A register: the old or new value stays on the stack.
                const bool isInt = local->type == "int";
                if (isInt && !want) {
                    w.EmitAbcOpInt(increment ? OP_inclocal_i : OP_declocal_i, local->reg);
                    return;
                }
                w.EmitGetLocal(local->reg);
                w.EmitAbcOp(isInt ? OP_convert_i : OP_convert_d);
                if (want && postfix) w.EmitAbcOp(OP_dup);
                if (isInt)
                    w.EmitAbcOp(increment ? OP_increment_i : OP_decrement_i);
                else
                    w.EmitAbcOp(increment ? OP_increment : OP_decrement);
                Coerce(local->type.empty() || local->type == "*" ? "Number" : local->type);
                if (want && !postfix) w.EmitAbcOp(OP_dup);
                w.EmitSetLocal(local->reg);
                return;
            }
        }
        Place place = Locate(operand);
        const bool isInt = TypeOf(place) == "int";
        int keep = want ? Temp() : -1;
        Write(place, [&] {
            Read(place);
            w.EmitAbcOp(isInt ? OP_convert_i : OP_convert_d);
            if (postfix) KeepCopy(keep);
            if (isInt)
                w.EmitAbcOp(increment ? OP_increment_i : OP_decrement_i);
            else
                w.EmitAbcOp(increment ? OP_increment : OP_decrement);
            if (!postfix) KeepCopy(keep);
        });
        ReleaseAndPushKept(place, keep);
    }

    void Unary(Cexpr_unary* e, bool want) {
        Cexpr* operand = e->operand.get();
        switch (e->op) {
        case tok::PlusPlus: case tok::MinusMinus:
            Update(operand, e->op == tok::PlusPlus, false, want);
            return;
        case tok::Delete: {
            if (operand && (operand->kind == EK_OBJECT_PROPERTY || operand->kind == EK_OBJECT_ARRAY) &&
                !operand->IsXmlAccess()) {
                CBoundMember bound;
                if (operand->kind == EK_OBJECT_PROPERTY &&
                    BindOf(operand->GetObjectPart(), SourceText(operand->GetMemberPart()), bound) != Binding::Late) {
                    // A fixed member cannot be deleted: the object is
                    // evaluated and left untouched.
                    Value(operand->GetObjectPart());
                    w.EmitAbcOp(OP_pop);
                    if (want) w.EmitAbcOp(OP_pushfalse);
                    return;
                }
                Value(operand->GetObjectPart());
                if (operand->kind == EK_OBJECT_ARRAY) {
                    Value(operand->GetMemberPart());
                    OpLate(OP_deleteproperty);
                } else {
                    OpName(OP_deleteproperty, SourceText(operand->GetMemberPart()));
                }
            } else if (int kind = XmlMemberKind(operand)) {
                // delete x.@id, delete x.child: the XML object removes them.
                const std::string name = SourceText(operand->GetMemberPart());
                Value(operand->GetObjectPart());
                w.EmitAbcOpKindNameCount(OP_deleteproperty, name, kind, NameSet(name), 0);
            } else if (dynamic_cast<Cexpr_object_array_XML2*>(operand)) {
                Value(operand->GetObjectPart());
                Value(operand->GetMemberPart());
                w.EmitAbcOpKindNameCount(OP_deleteproperty, "", MN_MULTINAMELA, ElementSet(), 0);
            } else if (operand && operand->kind == EK_IDENTIFIER && !FindLocal(SourceText(operand))) {
                std::string name = SourceText(operand);
                OpName(OP_findproperty, name);
                OpName(OP_deleteproperty, name);
            } else {
                Expression(operand, false);
                w.EmitAbcOp(OP_pushtrue);
            }
            break;
        }
        case tok::Void:
            Expression(operand, false);
            w.EmitAbcOp(OP_pushundefined);
            break;
        case tok::Typeof:
            Value(operand);
            w.EmitAbcOp(OP_typeof);
            break;
        case '!':
            Value(operand);
            w.EmitAbcOp(OP_not);
            break;
        case '-':
            if (operand && (operand->kind == EK_INTEGER || operand->kind == EK_FLOAT)) {
                std::string text = SourceText(operand);
                double value = -platform::ParseDoubleC(text);
                if (std::floor(value) == value && std::fabs(value) < 2147483648.0 && value != 0)
                    PushInteger(static_cast<long long>(value));
                else
                    w.EmitAbcOpDouble(OP_pushdouble, value);
            } else {
                Value(operand);
                w.EmitAbcOp(OP_negate);
            }
            break;
        case '+':
            Value(operand);
            w.EmitAbcOp(OP_convert_d);
            break;
        case '~':
            Value(operand);
            w.EmitAbcOp(OP_bitnot);
            break;
        default: Unsupported(e, "this operator");
        }
        if (!want) w.EmitAbcOp(OP_pop);
    }

    int Arguments(const Citems* arguments) {
        int count = arguments ? arguments->GetCount() : 0;
        for (int i = 0; i < count; ++i) Value(arguments->GetAt(i));
        return count;
    }
    // A repeated integer item is a dup of the one before it, at most twice
    // in a row. Gives the number of items pushed.
    int ValuesWithDup(const Citems* items) {
        int count = items ? items->GetCount() : 0;
        std::string previous;
        int run = 0;
        for (int i = 0; i < count; ++i) {
            Cexpr* item = items->GetAt(i);
            const bool integer = item && item->kind == EK_INTEGER;
            const std::string text = integer ? SourceText(item) : std::string();
            if (integer && !previous.empty() && text == previous && run < 2) {
                w.EmitAbcOp(OP_dup);
                ++run;
                continue;
            }
            Value(item);
            run = 0;
            previous = text;
        }
        return count;
    }

    void ConstructNamed(Cexpr_new* n, const std::string& package, const std::string& name) {
        Cexpr* callee = n->classExpr.get();
        if (!package.empty()) {
            w.EmitAbcOpNsName(OP_findpropstrict, package, name);
            int count = CallArguments(n->arguments.get(), callee, nullptr, nullptr, false);
            w.EmitAbcOpNsNameCount(OP_constructprop, package, name, count);
        } else {
            // A member holding a class (an embedded asset) by its trait.
            OpBare(OP_findpropstrict, name);
            int count = CallArguments(n->arguments.get(), callee, nullptr, nullptr, false);
            OpBare(OP_constructprop, name, count);
        }
    }

    void New(Cexpr* e) {
        auto* n = static_cast<Cexpr_new*>(e);
        Cexpr* callee = n->classExpr.get();
        if (callee && callee->kind == EK_IDENTIFIER && !FindLocal(SourceText(callee)) && !callee->HasTypeArguments()) {
            auto* id = static_cast<Cexpr_identifier*>(callee);
            std::string name = SourceText(callee);
            if (name == "RegExpr") {
                w.EmitAbcOpNsName(OP_findpropstrict, "", name);
                int count = ValuesWithDup(n->arguments.get());
                w.EmitAbcOpNsNameCount(OP_constructprop, "", name, count);
                return;
            }
            // In the class's static code the receiver is the class object.
            if (OwnClassObject(name)) {
                w.EmitAbcOp(OP_getlocal_0);
                int count = CallArguments(n->arguments.get(), callee, nullptr, nullptr, false);
                w.EmitAbcOpInt(OP_construct, count);
                return;
            }
            // A user class the construction alone found (a carried movie's
            // bytes class) is named in the package found for it.
            std::string package = !id->package.empty() || !n->IsNewFunction() ? id->package : n->package;
            // A class declared after its file's package lives in the private
            // namespace, and is named there.
            if (package.empty() && IsFilePrivateClass(name, package)) package = "private";
            ConstructNamed(n, package, name);
            return;
        }
        // `new "Sprite"()`: the text names the built-in class, as a name would.
        if (callee && callee->IsString() && dynamic_cast<Cexpr_newIntrinsicClass*>(n)) {
            ConstructNamed(n, n->package, SourceText(callee));
            return;
        }
        if (callee && callee->kind == EK_OBJECT_PROPERTY && !callee->IsXmlAccess()) {
            Value(callee->GetObjectPart());
            int count = ValuesWithDup(n->arguments.get());
            OpName(OP_constructprop, SourceText(callee->GetMemberPart()), count);
            return;
        }
        Value(callee);
        int count = callee && callee->kind == EK_OBJECT_ARRAY
                        ? ValuesWithDup(n->arguments.get())
                        : CallArguments(n->arguments.get(), callee, nullptr, nullptr, false);
        w.EmitAbcOpInt(OP_construct, count);
    }

    void Call(Cexpr_call* e, bool want) {
        Cexpr* callee = e->callee.get();
        const Citems* arguments = e->arguments.get();
        if (dynamic_cast<CScriptSuper*>(e)) {
            w.EmitAbcOp(OP_getlocal_0);
            int count = Arguments(arguments);
            w.EmitAbcOpInt(OP_constructsuper, count);
            if (want) w.EmitAbcOp(OP_pushundefined);
            return;
        }
        // `Vector.<T>(list)` calls the applied type, not the bare class.
        if (callee && callee->kind == EK_IDENTIFIER && !callee->HasTypeArguments() && !FindLocal(SourceText(callee))) {
            std::string name = SourceText(callee);
            // With trace output off a trace is left out, arguments and all.
            if (name == "trace" && w.GetDocument() && !w.GetDocument()->IsTraceOutput()) {
                if (want) w.EmitAbcOp(OP_pushundefined);
                return;
            }
            const std::string package = CallPackage(callee);
            // The receiver's own hasOwnProperty, which every object keeps in
            // the built-in namespace.
            const bool builtin = package.empty() && name == "hasOwnProperty" && !OwnName(name) &&
                                 static_cast<const Cexpr_identifier*>(callee)->package.empty();
            const int op = want ? OP_callproperty : OP_callpropvoid;
            if (builtin)
                w.EmitAbcOpNsKindName(OP_findpropstrict, kAS3NamespaceUri, NS_NAMESPACE, name, MN_QNAME);
            else if (package.empty())
                OpBare(OP_findpropstrict, name);
            else
                w.EmitAbcOpNsName(OP_findpropstrict, package, name);
            // A class named as a function converts its argument as it is.
            int count = CallArguments(arguments, callee, nullptr, name.c_str(), NamedClass(callee) != nullptr);
            if (builtin)
                w.EmitAbcOpNsKindNameCount(op, kAS3NamespaceUri, NS_NAMESPACE, name, MN_QNAME, count);
            else if (package.empty())
                OpBare(op, name, count);
            else
                w.EmitAbcOpNsNameCount(op, package, name, count);
            return;
        }
        if (callee && ((callee->kind == EK_OBJECT_PROPERTY && !callee->IsXmlAccess()) ||
                       XmlMemberKind(callee) == MN_MULTINAME)) {
            Cexpr* object = callee->GetObjectPart();
            std::string name = SourceText(callee->GetMemberPart());
            if (object && SourceText(object) == "super" && object->kind == EK_IDENTIFIER) {
                w.EmitAbcOp(OP_getlocal_0);
                int count = CallArguments(arguments, callee, object, nullptr, false);
                w.EmitAbcOpKindNameCount(want ? OP_callsuper : OP_callsupervoid, name, MN_MULTINAME, NameSet(name), count);
                return;
            }
            ChainObject(object);
            int count = CallArguments(arguments, callee, object, nullptr, false);
            const int op = want ? OP_callproperty : OP_callpropvoid;
            const std::string ns = CallNamespace(object, name);
            const std::string type = name == "toString" ? TypeOf(object).type : std::string();
            if (!ns.empty())
                w.EmitAbcOpNsKindNameCount(op, ns, NS_NAMESPACE, name, MN_QNAME, count);
            else if (type == "XML" || type == "Array")
                OpName(op, name, count);  // their own toString, found at run time
            else
                OpMember(op, object, name, count);
            return;
        }
        int count = 0;
        if (callee && callee->kind == EK_OBJECT_ARRAY) {
            Value(callee->GetObjectPart());
            w.EmitAbcOp(OP_dup);
            Value(callee->GetMemberPart());
            OpLate(OP_getproperty);
            w.EmitAbcOp(OP_swap);
            // A repeated integer is a dup of the one before, twice at most.
            count = ValuesWithDup(arguments);
        } else {
            Value(callee);
            w.EmitAbcOp(OP_pushnull);
            const std::string name = callee && callee->kind == EK_IDENTIFIER ? SourceText(callee) : std::string();
            count = CallArguments(arguments, callee, nullptr, name.empty() ? nullptr : name.c_str(), false);
        }
        w.EmitAbcOpInt(OP_call, count);
        if (!want) w.EmitAbcOp(OP_pop);
    }

public:
    bool receiverOfBody = true;
    // A frame script: its variables and functions are properties of the
    // timeline.
    bool timeline = false;
    // A constructor of the document class hands the asset manager its domain.
    bool documentClass = false;
    // A generated timeline class's constructor gives its instances the
    // filters of the clip whose timeline it is.
    CAbcSymbolShape* symbolShape = nullptr;
    // A generated timeline method that gives its parameter, a text field,
    // the field's filters.
    CAbcSymbolShape* parameterFilters = nullptr;

private:
    CAbcWriter& w;
    CAs3BodyCompiler& c;
    CMethodInfoAS3& m;
    CScriptContainer* owner;
    const Cfunction_general* node;
    CNssetContext context;
    bool varsAreProperties = false;
    const Cstmt_list* ownBody = nullptr;
    bool activation = false;
    int activationRegister = -1;
    int nextRegister = 1;
    std::set<int> busy;
    std::vector<int> temps;
    std::map<std::string, Local> locals;
    int scopeDepth = 0, maxScopeDepth = 0;
    std::vector<JumpTarget> targets;
    std::vector<std::string> pendingLabels;  // labels for the loop or switch about to open
    std::vector<int> filterItems;            // registers of the XML items under test, innermost last
    std::vector<Cstmt*> finallies;
    std::vector<ScopeEntry> scopes;
    // The class whose method this is (none for timeline and package code).
    const CAs3Tables* tables = nullptr;
    const CSymbolHolder* classHolder = nullptr;
    bool staticCode = false;
    // The class's static initialisers, outside any function.
    bool classInitCode = false;
    // Functions declared by name in this body, and in the bodies around it
    // (null where a variable of a nearer body hides the name).
    std::map<std::string, const Cfunction_general*> ownFunctions, outerFunctions;
    // Names the functions around this one declare, and whether one of them
    // has a with statement.
    std::set<std::string> outerNames;
    bool outerWith = false;
};

std::vector<Cstmt*> StatementsOf(const CScriptContainer& container) {
    std::vector<Cstmt*> statements;
    for (int i = 0; i < container.GetStatementCount(); ++i) statements.push_back(container.GetStatement(i));
    return statements;
}

}  // namespace

bool IsTimelinePropertyName(const std::string& name) {
    CFunctionVariable probe;
    probe.m_Name = name;
    return !probe.IsDisplayObjectProperty();
}

std::vector<CTimelineVariable> TimelineVariables(const CScriptContainer& script) {
    DeclaredVars vars;
    std::vector<const Cfunction_general*> functions;
    for (int i = 0; i < script.GetStatementCount(); ++i) CollectVars(script.GetStatement(i), vars, functions);
    for (const Cfunction_general* function : script.m_Functions)
        if (function && function->IsFunctionDeclaration()) functions.push_back(function);
    std::vector<CTimelineVariable> out;
    for (const Declared& v : vars)
        if (IsTimelinePropertyName(v.name)) out.push_back({v.name, v.type, v.typePackage, v.typeArgs, v.typeArgPackages});
    for (const Cfunction_general* function : functions) {
        std::string name;
        function->GetName(name);
        if (name.empty() || !IsTimelinePropertyName(name)) continue;
        if (vars.names.insert(name).second) out.push_back({name, "Function", "", {}, {}});
    }
    return out;
}

namespace {

CSlotInfoAS3* MakeTimelineSlot(CInstanceTraits& instance, const CTimelineVariable& variable) {
    CSlotInfoAS3* slot = instance.AddSlot();
    slot->m_Name = CQNameAS3("", NS_PACKAGE, variable.name, MN_QNAME);
    slot->m_nTraitKind = TRAIT_SLOT;
    if (!variable.type.empty() && variable.type != "*") {
        slot->m_Type = CQNameAS3(variable.typePackage, NS_PACKAGE, variable.type, MN_QNAME);
        slot->m_Type.m_TypeParamNames = variable.typeArgs;
        slot->m_Type.m_TypeParamPackages = variable.typeArgPackages;
    }
    slot->m_strValueKind.clear();
    return slot;
}

}  // namespace

CSlotInfoAS3* AddTimelineSlot(CInstanceTraits& instance, const CTimelineVariable& variable) {
    for (const CMemberInfoAS3* trait : instance.m_Traits)
        if (trait->m_Name.m_strName == variable.name) return nullptr;
    return MakeTimelineSlot(instance, variable);
}

void DeclareTimelineSlots(CInstanceTraits& instance, const CScriptContainer& frame) {
    // One set of the names taken keeps a script of many declarations linear.
    std::unordered_set<std::string> taken;
    for (const CMemberInfoAS3* trait : instance.m_Traits) taken.insert(trait->m_Name.m_strName);
    for (const CTimelineVariable& variable : TimelineVariables(frame))
        if (taken.insert(variable.name).second) MakeTimelineSlot(instance, variable);
}

namespace {

// Whether the export compiles a class of this name and package (the empty
// one, or the private namespace of a file's own classes).
bool ClassCompiledHere(const CMethodInfoAS3& method, const std::string& package, const std::string& type) {
    const auto* holder = dynamic_cast<const CSymbolHolder*>(method.m_pHolder);
    const CAs3Tables* tables = holder ? holder->m_pTables : nullptr;
    return tables && !type.empty() && tables->FindSymbolHolder(package, type);
}

}  // namespace

void CAs3BodyCompiler::AddFunctionMethods(CAbcPool& pool, CMethodInfoAS3& method, CScriptContainer& owner,
                                          const std::vector<Cfunction_general*>& functions,
                                          CMethodInfoAS3& enclosing) {
    for (Cfunction_general* function : functions) {
        if (!function || m_FunctionMethods.count(function)) continue;
        // A timeline class's frame script has its function records already.
        CFunctionMethod* made = nullptr;
        for (CFunctionMethod* nested : method.m_NestedFunctions)
            if (nested && nested->m_pFunctionNode == function) made = nested;
        const bool adopted = made != nullptr;
        if (!made) {
            int index = -static_cast<int>(m_FunctionNodes.size()) - 1;
            m_FunctionNodes.push_back(function);
            made = pool.Make<CFunctionMethod>(method.m_pHolder, &owner, index);
            made->m_pFunctionNode = function;
            made->m_pOwner = method.m_pOwner ? method.m_pOwner : &method;
            made->m_strMethodName = "";
        }
        made->m_pEnclosingMethod = &enclosing;
        made->m_ParamTypes.clear();
        made->BuildReturnType();
        FunctionParts parts = PartsOf(function);
        int count = parts.parameters ? parts.parameters->GetCount() : 0;
        made->m_bNeedRest = 0;
        made->m_pOptionals.reset();
        for (int i = 0; i < count; ++i) {
            const CTokenValue& parameter = *parts.parameters->GetAt(i);
            // The player gathers the arguments past the declared ones into
            // the rest array.
            if (parameter.m_Rest) {
                made->m_bNeedRest = 1;
                continue;
            }
            std::string type = parts.types && i < static_cast<int>(parts.types->size()) ? (*parts.types)[i]
                                                                                          : parameter.m_TypeName;
            std::string package = parts.typePackages && i < static_cast<int>(parts.typePackages->size())
                                      ? (*parts.typePackages)[i]
                                      : std::string();
            // The call checks the argument against the declared class. A
            // name no package was found for (a player class the script does
            // not import) would stop every call: it takes any value.
            bool builtin = type == "int" || type == "uint" || type == "Number" || type == "String" ||
                           type == "Boolean" || type == "Object" || type == "Array";
            if (builtin)
                made->AddParamType(type, "");
            else if ((!package.empty() && package != "private") || ClassCompiledHere(method, package, type))
                made->AddParamType(type, package);
            else
                made->AddParamType("*", "");
            if (parameter.m_DefaultKind != -1)
                made->AddOptional(parameter.m_DefaultKind, parameter.m_IntegerDefault, parameter.m_DoubleDefault,
                                  parameter.m_StringDefault, parameter.m_NaNDefault != 0,
                                  parameter.m_InfinityDefault != 0);
        }
        m_FunctionMethods[function] = made;
        if (!adopted) pool.m_MethodsAS3.push_back(made);
        AddFunctionMethods(pool, method, owner, function->nestedFunctions, *made);
    }
}

void CAs3BodyCompiler::PrepareFunctionMethods(CAbcPool& pool) {
    std::vector<CMethodInfoAS3*> methods = pool.m_MethodsAS3;
    for (CMethodInfoAS3* method : methods) {
        if (method->IsFunctionMethod()) continue;
        CScriptContainer* owner = method->m_pOwner ? method->m_pOwner : method;
        if (!method->GetFunctionNode()) {
            AddFunctionMethods(pool, *method, *owner, method->m_Functions, *method);
        } else {
            std::vector<Cfunction_general*> nested = method->GetFunctionNode()->nestedFunctions;
            AddFunctionMethods(pool, *method, *owner, nested, *method);
        }
    }
}

CMethodInfoAS3* CAs3BodyCompiler::FindFunctionMethod(const Cfunction_general* node) const {
    auto it = m_FunctionMethods.find(node);
    return it == m_FunctionMethods.end() ? nullptr : it->second;
}

void CAs3BodyCompiler::CompileScriptMethod(CAbcWriter& writer, CMethodInfoAS3& method) {
    CScriptContainer* owner = method.m_pOwner ? method.m_pOwner : &method;
    Generator generator(writer, *this, method, owner, nullptr);
    const bool interfaceClass = method.m_pHolder && method.m_pHolder->IsInterface();
    generator.receiverOfBody = !interfaceClass;
    generator.timeline = method.IsFrameScriptMethod();
    const bool properties = method.IsClassInitMethod() || method.m_bPackageScriptInit;
    std::vector<Cfunction_general*> hoisted;
    for (Cfunction_general* function : method.m_Functions)
        if (function && function->IsFunctionDeclaration()) hoisted.push_back(function);
    generator.Compile(!interfaceClass, StatementsOf(method), nullptr, hoisted, false, properties);
}

void CAs3BodyCompiler::CompileFunctionMethod(CAbcWriter& writer, CScriptContainer& owner, int functionIndex) {
    const Cfunction_general* node = nullptr;
    if (functionIndex < 0 && -functionIndex - 1 < static_cast<int>(m_FunctionNodes.size()))
        node = m_FunctionNodes[-functionIndex - 1];
    else if (functionIndex >= 0)
        node = owner.GetFunction(functionIndex);
    CMethodInfoAS3* method = FindFunctionMethod(node);
    if (!node || !method) throw CAbcError("a function method without its function");
    Generator generator(writer, *this, *method, method->m_pOwner, node);
    generator.receiverOfBody = false;
    generator.Compile(false, {}, PartsOf(node).body, {}, false, false);
}

void CAs3BodyCompiler::CompileClassConstructor(CAbcWriter& writer, CMethodInfoAS3& method) {
    CompileClassBody(writer, method, true);
}

void CAs3BodyCompiler::CompileClassMethod(CAbcWriter& writer, CMethodInfoAS3& method) {
    CompileClassBody(writer, method, false);
}

void CAs3BodyCompiler::CompileClassBody(CAbcWriter& writer, CMethodInfoAS3& method, bool constructor) {
    if (method.m_pHolder && method.m_pHolder->IsInterface()) return;
    CScriptContainer* owner = method.m_pOwner ? method.m_pOwner : &method;
    const Cfunction_general* node = method.GetFunctionNode();
    Generator generator(writer, *this, method, owner, node);
    if (constructor && writer.GetDocument()) {
        const std::string setting = writer.GetDocument()->GetDocumentClass();
        const size_t dot = setting.rfind('.');
        std::string package, className;
        method.GetPackageAndName(package, className);
        generator.documentClass = !setting.empty() &&
                                  package == (dot == std::string::npos ? std::string() : setting.substr(0, dot)) &&
                                  className == (dot == std::string::npos ? setting : setting.substr(dot + 1));
        generator.symbolShape = writer.GetDocument()->GetSymbolShape(package, className);
    } else if (writer.GetDocument() && node) {
        std::string package, className, name;
        method.GetPackageAndName(package, className);
        node->GetName(name);
        generator.parameterFilters = writer.GetDocument()->GetMethodFilterShape(package, className, name);
    }
    // A constructor runs the member initialisers, which are its statements.
    std::vector<Cstmt*> statements = constructor ? StatementsOf(method) : std::vector<Cstmt*>();
    generator.Compile(true, statements, PartsOf(node).body, {}, constructor, false);
}
