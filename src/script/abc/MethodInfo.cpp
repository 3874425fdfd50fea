/*
 * Builds the signatures and bodies of ActionScript 3 methods: script, class and instance
 * initialisers, constructors, frame scripts and functions. A body is either a fixed opcode
 * sequence written here through CAbcWriter or is handed to the writer's body compiler together
 * with the method itself. Fixed bodies set m_nLocalCount, m_nScopeDepth and m_nMaxStack by hand or
 * keep the defaults, so a change to the emitted opcodes needs a matching change to these limits.
 * Script initialisers share helpers that stack up the scopes of a class's ancestors, create the
 * class inside them and unwind them again.
 */
#include "script/abc/MethodInfo.h"

#include <algorithm>
#include <iterator>

#include "script/abc/AbcWriter.h"

using namespace abc;

namespace {

// Bounds the climb in BaseClassChain: if the class map says A extends B and B extends A, the loop
// would otherwise never end.
constexpr int kMaxAncestorSteps = 100;

// Turns a missing compiler into an exception, so callers can use the result without a null test.
// Methods with a fixed body do not come through here and work without a compiler.
CAbcBodyCompiler& CompilerOf(CAbcWriter& writer) {
    CAbcBodyCompiler* compiler = writer.GetBodyCompiler();
    if (!compiler) throw CAbcError("no ActionScript 3 compiler for a script body");
    return *compiler;
}

// Searching backwards from position 0 can match only at the very start, so the rest of the text is
// not scanned.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// One initialised declaration is enough: "var a, b = 1" counts although a has no value. The
// declaration list ends at the first null.
bool HasInitialiser(const Cstmt& statement) {
    if (!statement.IsVariableStatement()) return false;
    for (int i = 0; const Cvar_declaration* declaration = statement.GetDeclarationAt(i); ++i)
        if (declaration->initializer) return true;
    return false;
}

}  // namespace

// The list holds plain pointers, so clearing it deletes no nested function; the base destructor
// then runs with an empty list.
CMethodInfoAS3::~CMethodInfoAS3() { m_NestedFunctions.clear(); }

CFunctionMethod* CMethodInfoAS3::GetNestedFunction(int index) const {
    return index >= 0 && index < static_cast<int>(m_NestedFunctions.size()) ? m_NestedFunctions[index] : nullptr;
}

void CMethodInfoAS3::AddParamType(const std::string& typeName, const std::string& typePackage) {
    // A Vector in a signature keeps no element type, and the generic class
    // would reject every typed vector: it takes any value.
    if (typeName.empty() || typeName == "*" || typeName == "Vector")
        m_ParamTypes.push_back(std::make_unique<CQNameAS3>("*", 0));
    else
        m_ParamTypes.push_back(std::make_unique<CQNameAS3>(typePackage, NS_PACKAGE, typeName, MN_QNAME));
}

// The list is created with the first default, so m_pOptionals stays null for a method without
// optional parameters. The returned reference points to a separately allocated object and survives
// later growth of the vector.
COptionalAS3& CMethodInfoAS3::AddOptional() {
    if (!m_pOptionals) m_pOptionals = std::make_unique<COptionalsAS3>();
    m_pOptionals->m_Optionals.push_back(std::make_unique<COptionalAS3>());
    return *m_pOptionals->m_Optionals.back();
}

// Follows the same any-type rule as AddParamType, so a Vector result is declared as "*" too.
void CMethodInfoAS3::SetReturnType(const std::string& typeName, const std::string& typePackage) {
    if (typeName.empty() || typeName == "*" || typeName == "Vector")
        m_ReturnType = CQNameAS3("*", 0);
    else
        m_ReturnType = CQNameAS3(typePackage, NS_PACKAGE, typeName, MN_QNAME);
}

// Needs both the function node and the holder, which supplies the node's variables; without either
// the signature stays as it is. Each call appends to the lists, so a second call would double the
// parameters.
void CMethodInfoAS3::BuildParameters() {
    const Cfunction_general* node = GetFunctionNode();
    if (!node || !m_pHolder) return;
    for (const CFunctionVariable* v : m_pHolder->GetFunctionVariables(node)) {
        // The variable list also holds locals, which are no part of the signature. A rest
        // parameter is not listed as a typed parameter either.
        if (!v->m_bParameter || v->m_bRest) continue;
        AddParamType(v->m_TypeName, v->m_TypePackage);
        // A kind of -1 marks a parameter without a default. ABC matches defaults to the last
        // parameters, so f(a, b = 2) stores two types but one optional, which belongs to b.
        if (v->m_nDefaultKind == -1) continue;
        AddOptional(v->m_nDefaultKind, v->m_nDefaultInt, v->m_dDefault, v->m_strDefault, v->m_bDefaultNaN,
                    v->m_bDefaultInfinity);
    }
}

COptionalAS3& CMethodInfoAS3::AddOptional(int kind, int integer, double number, const std::string& text, bool isNaN,
                                          bool isInfinity) {
    COptionalAS3& optional = AddOptional();
    optional.m_nKind = kind;
    // Only the field that belongs to the kind is filled. Kinds that need no further value, handled
    // by the default branch, are fully described by m_nKind.
    switch (kind) {
        case CONST_STRING: optional.m_strValue = text; break;
        case CONST_INT: optional.m_nIntValue = integer; break;
        case CONST_UINT: optional.m_nUintValue = integer; break;
        case CONST_DOUBLE:
            // Infinity is tested before NaN, and in both cases m_dValue is left untouched because
            // the flag stands for the value.
            if (isInfinity)
                optional.m_bInfinity = 1;
            else if (isNaN)
                optional.m_bNaN = 1;
            else
                optional.m_dValue = number;
            break;
        default: break;
    }
    return optional;
}

// Without a function node the return type keeps its initial value, the any type.
void CMethodInfoAS3::BuildReturnType() {
    if (const Cfunction_general* node = GetFunctionNode()) SetReturnType(node->returnType, node->returnTypePackage);
}

bool CMethodInfoAS3::IsFunctionLiteral() const {
    const Cfunction_general* node = GetFunctionNode();
    return node && node->IsFunctionLiteralAs3();
}

int CMethodInfoAS3::HasTryStatement() const {
    const Cfunction_general* node = GetFunctionNode();
    return node ? node->hasExceptionHandlers : 0;
}

int CMethodInfoAS3::HasFunctionLiteral() const {
    const Cfunction_general* node = GetFunctionNode();
    return node ? node->hasFunctionExpression : 0;
}

void CMethodInfoAS3::GetFunctionName(int index, std::string& name) const {
    // Cleared first, so an index without a function gives an empty name instead of the caller's
    // old text.
    name.clear();
    if (const Cfunction_general* function = GetFunction(index)) function->GetName(name);
}

// ---------------------------------------------------------------- fixed bodies

void CSymbolInitMethod::GenerateBody(CAbcWriter& writer) {
    writer.ResetAbcMethodState();
    // Pushing register 0 as the first scope lets later name lookups find the object's own members.
    // The limits below count exactly this: one register, one scope and one stack value.
    writer.EmitAbcOp(OP_getlocal_0);
    writer.EmitAbcOp(OP_pushscope);
    writer.EmitAbcOp(OP_returnvoid);
    m_nLocalCount = 1;
    m_nScopeDepth = 1;
    m_nMaxStack = 1;
}

CClassInitMethod::CClassInitMethod(CAbcHolder* holder, std::string package, std::string className)
    : CSymbolInitMethod(holder), m_strPackage(std::move(package)), m_strClassName(std::move(className)) {
    // Marks the statements as not owned by this method, so its destruction must not be relied on
    // to free them.
    m_bOwnsStatements = 0;
}

void CClassInitMethod::GenerateBody(CAbcWriter& writer) { CompilerOf(writer).CompileScriptMethod(writer, *this); }

CMethodInfoAS3* CInstanceInitMethod::GetFrameScript(int index) const {
    return index >= 0 && index < GetFrameScriptCount() ? m_FrameScripts[index] : nullptr;
}

// Assigns loaderInfo.applicationDomain to AssetManager.applicationDomain. The name loaderInfo is
// looked up through the scopes, so register 0 must already be pushed as a scope. At most two
// values are on the stack, which is the floor GenerateBody applies for this step.
void EmitAssetManagerDomain(CAbcWriter& writer) {
    writer.EmitAbcOpNsName(OP_getlex, "zq.core", "AssetManager");
    writer.EmitAbcOpName(OP_getlex, "loaderInfo");
    writer.EmitAbcOpName(OP_getproperty, "applicationDomain");
    writer.EmitAbcOpName(OP_setproperty, "applicationDomain");
}

void EmitAddFrameScripts(CAbcWriter& writer, const std::vector<CMethodInfoAS3*>& scripts) {
    if (scripts.empty()) return;
    // The receiver stays below all the arguments until the single call at the end. With two values
    // for each script the stack reaches 2 * n + 1, for example 7 for three scripts.
    writer.EmitAbcOpName(OP_findpropstrict, "addFrameScript");
    for (CMethodInfoAS3* script : scripts) {
        // The shortest fitting push is chosen: 5 uses pushbyte, 127 already goes to pushshort, and
        // 40000 needs pushint.
        const int index = script->m_nFrameIndex;
        // pushshort carries a signed 16-bit value.
        if (index >= 0 && index < 127)
            writer.EmitAbcOpInt(OP_pushbyte, index);
        else if (index >= -32768 && index <= 32767)
            writer.EmitAbcOpInt(OP_pushshort, index);
        else
            writer.EmitAbcOpInt(OP_pushint, index);
        // Pushes the frame method as a function value. It is found by name through the scope
        // stack, so the instance has to be in scope.
        writer.EmitAbcOpQName(OP_getlex, script->m_Name);
    }
    writer.EmitAbcOpNameCount(OP_callpropvoid, "addFrameScript", 2 * static_cast<double>(scripts.size()));
}

// Reads the filter list into a register, appends each new filter and assigns the list back. The
// result covers only the filter constructions; the code around them holds up to two values itself,
// which the caller must add to its limit.
int EmitSymbolFilters(CAbcWriter& writer, CAbcSymbolShape& shape, int arrayRegister, int filterRegister,
                      int targetRegister) {
    int stackNeed = 0;
    if (targetRegister == 0) {
        writer.EmitAbcOpName(OP_getlex, "filters");
    } else {
        writer.EmitGetLocal(targetRegister);
        writer.EmitAbcOpName(OP_getproperty, "filters");
    }
    // The typed value is kept in a register because the append for each filter needs it again.
    writer.EmitAbcOpName(OP_coerce, "Array");
    writer.EmitSetLocal(arrayRegister);
    writer.UseLocal(arrayRegister);
    for (int i = 0; i < shape.GetFilterCount(); ++i) {
        shape.EmitFilterConstruct(writer, i);
        stackNeed = std::max(stackNeed, shape.GetFilterStackNeed(i));
        writer.EmitAbcOp(OP_coerce_a);
        writer.EmitSetLocal(filterRegister);
        writer.UseLocal(filterRegister);
        if (shape.FilterNeedsSize(i)) {
            int width = shape.GetNaturalWidth();
            int height = shape.GetNaturalHeight();
            // Only when both sizes are zero is the size taken from the object at run time, by
            // sizeTo. A shape of 0 by 40 still gets the two fixed values.
            if (width == 0 && height == 0) {
                writer.EmitGetLocal(filterRegister);
                // With target 0 this loads register 0, the instance itself.
                writer.EmitGetLocal(targetRegister);
                writer.EmitAbcOpNameCount(OP_callpropvoid, "sizeTo", 1);
            } else {
                writer.EmitGetLocal(filterRegister);
                writer.EmitAbcPushInteger(width);
                writer.EmitAbcOpName(OP_setproperty, "objectWidth");
                writer.EmitGetLocal(filterRegister);
                writer.EmitAbcPushInteger(height);
                writer.EmitAbcOpName(OP_setproperty, "objectHeight");
            }
        }
        writer.EmitGetLocal(arrayRegister);
        writer.EmitGetLocal(filterRegister);
        writer.EmitAbcOpNsKindNameCount(OP_callpropvoid, kAS3NamespaceUri, NS_NAMESPACE, "push", MN_QNAME, 1);
    }
    // The player's filters property hands out a copy, so the appended filters take effect only
    // once the array is assigned back.
    if (targetRegister == 0) {
        writer.EmitAbcOpName(OP_findproperty, "filters");
        writer.EmitGetLocal(arrayRegister);
        writer.EmitAbcOpName(OP_initproperty, "filters");
    } else {
        writer.EmitGetLocal(targetRegister);
        writer.EmitGetLocal(arrayRegister);
        writer.EmitAbcOpName(OP_setproperty, "filters");
    }
    return stackNeed;
}

void CInstanceInitMethod::GenerateBody(CAbcWriter& writer) {
    writer.ResetAbcMethodState();
    writer.EmitAbcOp(OP_getlocal_0);
    writer.EmitAbcOp(OP_pushscope);
    writer.EmitAbcOp(OP_getlocal_0);
    // The base constructor runs before the filters and frame scripts, which use members inherited
    // from the base.
    writer.EmitAbcOpInt(OP_constructsuper, 0);

    bool filters = false;
    int filterStackNeed = 0;
    CAbcSymbolShape* shape = m_pSymbolShape;
    // A video sprite gets no filters here even if its shape lists some.
    if (shape && shape->GetFilterCount() > 0 && !shape->IsFlvVideoSprite()) {
        filters = true;
        // Registers 1 and 2 hold the array and the current filter; together with register 0 they
        // make the local count of 3 below.
        filterStackNeed = EmitSymbolFilters(writer, *shape, 1, 2);
    }

    bool assetManager = false;
    const CAbcDocument* document = writer.GetDocument();
    if (m_pHolder && m_pHolder->GetClassName() == "MainTimeline" && document &&
        document->HasHolder("zq.core", "AssetManager")) {
        assetManager = true;
        EmitAssetManagerDomain(writer);
    }

    const int n = GetFrameScriptCount();
    EmitAddFrameScripts(writer, m_FrameScripts);
    writer.EmitAbcOp(OP_returnvoid);

    m_nLocalCount = filters ? 3 : 1;
    m_nScopeDepth = 1;
    // Each block leaves the stack empty, so the limit is the largest need, not the sum. Two frame
    // scripts need 5; a filter construction that needs 8 raises the limit to 9.
    m_nMaxStack = 2 * n + 1;
    if (assetManager) m_nMaxStack = std::max(m_nMaxStack, 2);
    if (filters) m_nMaxStack = std::max({m_nMaxStack, 2, filterStackNeed + 1});
}

// Creates a class that extends MovieClip. The order is fixed: newclass captures the current scope
// stack, so every ancestor has to be in scope before it, and the scopes are popped only
// afterwards.
void CFrameScriptInitMethod::GenerateBody(CAbcWriter& writer) {
    writer.ResetAbcMethodState();
    writer.EmitAbcOp(OP_getlocal_0);
    writer.EmitAbcOp(OP_pushscope);
    // The global object stays at the bottom of the stack as the receiver of the final
    // initproperty.
    writer.EmitAbcOpInt(OP_getscopeobject, 0);
    static const char* const kChain[][2] = {
        {"", "Object"},
        {"flash.events", "EventDispatcher"},
        {"flash.display", "DisplayObject"},
        {"flash.display", "InteractiveObject"},
        {"flash.display", "DisplayObjectContainer"},
        {"flash.display", "Sprite"},
        {"flash.display", "MovieClip"},
    };
    for (const auto& entry : kChain) {
        writer.EmitAbcOpNsName(OP_getlex, entry[0], entry[1]);
        writer.EmitAbcOp(OP_pushscope);
    }
    // MovieClip is pushed a second time because newclass takes the base class from the operand
    // stack, not from the scopes.
    writer.EmitAbcOpNsName(OP_getlex, "flash.display", "MovieClip");
    // One scope for register 0 and seven for the chain give 8, the depth at which the class is
    // created.
    if (m_pInstanceTraits) m_pInstanceTraits->m_nClassScopeDepth = 1 + static_cast<int>(std::size(kChain));
    writer.EmitAbcOpClass(OP_newclass, m_pInstanceTraits);
    // This count, and the scope limit of 8 below, must follow the length of kChain. Only the scope
    // of register 0 remains after the loop.
    for (int i = 0; i < 7; ++i) writer.EmitAbcOp(OP_popscope);
    if (m_pInstanceTraits) writer.EmitAbcOpQName(OP_initproperty, m_pInstanceTraits->m_Name);
    writer.EmitAbcOp(OP_returnvoid);
    m_nLocalCount = 1;
    m_nScopeDepth = 8;
    // The peak is the global object with one class above it.
    m_nMaxStack = 2;
}

CClassScriptInitMethod::CClassScriptInitMethod(CAbcHolder* holder, CInstanceTraits* traits, std::string package,
                                               std::string className, std::string basePackage,
                                               std::string baseClassName, int scriptIndex, int globalScope)
    : CFrameScriptInitMethod(holder, traits, scriptIndex), m_bGlobalScope(globalScope),
      m_strPackage(std::move(package)), m_strClassName(std::move(className)),
      m_strBasePackage(std::move(basePackage)), m_strBaseClassName(std::move(baseClassName)) {}

// Leaves exactly one value on the stack, the base class operand for newclass. The caller must pop
// as many scopes as the result says and lower depth by the same number; maxDepth keeps the peak.
// Starting at depth 1, a base with two listed ancestors pushes Object, both ancestors and the
// base, so it returns 4 with depth 5.
int CClassScriptInitMethod::EmitBaseClassScopes(CAbcWriter& writer, bool isInterface, const std::string& basePackage,
                                                const std::string& baseClassName, int& depth, int& maxDepth) {
    int pushed = 0;
    auto push = [&] {
        writer.EmitAbcOp(OP_pushscope);
        ++pushed;
        if (++depth > maxDepth) maxDepth = depth;
    };
    if (isInterface) {
        // An interface has no base class, so newclass receives null and no scopes are added.
        writer.EmitAbcOp(OP_pushnull);
        return 0;
    }
    writer.EmitAbcOpName(OP_getlex, "Object");
    push();
    if (baseClassName.empty()) {
        // Without a named base the class extends Object, which is needed once as a scope and once
        // as the operand.
        writer.EmitAbcOpName(OP_getlex, "Object");
        return pushed;
    }
    // The chain runs from the root downwards and leaves out the base itself, which is therefore
    // pushed separately after the loop.
    for (const auto& [package, className] : BaseClassChain(writer.GetDocument(), basePackage, baseClassName)) {
        writer.EmitAbcOpNsName(OP_getlex, package, className);
        push();
    }
    writer.EmitAbcOpNsName(OP_getlex, basePackage, baseClassName);
    push();
    writer.EmitAbcOpNsName(OP_getlex, basePackage, baseClassName);
    return pushed;
}

// Defines the classes one after another. Each pass returns depth to its starting value, so the
// classes do not nest in each other's scopes and only maxDepth carries over.
void CClassScriptInitMethod::EmitPrivateClasses(CAbcWriter& writer, int& depth, int& maxDepth) {
    const CClassHierarchy* record = m_pHolder ? m_pHolder->GetClassHierarchy() : nullptr;
    if (!record) return;
    for (const CClassHierarchy* privateClass : record->m_PrivateClasses) {
        int nsset = writer.GetPackageNamespaceSetIndex("private");
        // The receiver is found before the scopes are pushed and waits under the base class until
        // initproperty stores the new class in it.
        writer.EmitAbcOpKindName(OP_findpropstrict, privateClass->m_strClassName, MN_MULTINAME, nsset);
        // A file-private interface has no base class either.
        const bool isInterface = privateClass->m_bInterface || (privateClass->m_pHolder && privateClass->m_pHolder->IsInterface());
        int pushed = EmitBaseClassScopes(writer, isInterface, privateClass->m_strBasePackage,
                                         privateClass->m_strBaseClassName, depth, maxDepth);
        CInstanceTraits* traits = privateClass->m_pHolder ? privateClass->m_pHolder->GetFirstInstanceTraits() : nullptr;
        // Must be recorded while the ancestor scopes are still pushed, as the loop below lowers
        // depth again.
        if (traits) traits->m_nClassScopeDepth = depth;
        if (traits) writer.EmitAbcOpClass(OP_newclass, traits);
        if (depth > maxDepth) maxDepth = depth;
        for (int i = 0; i < pushed; ++i, --depth) writer.EmitAbcOp(OP_popscope);
        writer.EmitAbcOpNsKindName(OP_initproperty, "private", NS_PRIVATE, privateClass->m_strClassName, MN_QNAME);
    }
}

void CClassScriptInitMethod::CompileStatements(CAbcWriter& writer) {
    // The compiler can overwrite the limit with one measured for its own code, so the earlier
    // value is kept as a minimum: 3 before and 2 after gives 3.
    const int maxStack = m_nMaxStack;
    CompilerOf(writer).CompileScriptMethod(writer, *this);
    m_nMaxStack = std::max(m_nMaxStack, maxStack);
}

void CClassScriptInitMethod::GenerateBody(CAbcWriter& writer) {
    if (GetStatementCount() > 0) {
        CompileStatements(writer);
        return;
    }
    // Without statements the body holds just the definitions. The stack limit keeps its earlier
    // value; the definitions never hold more than two values, a receiver and a base class.
    writer.ResetAbcMethodState();
    writer.EmitAbcOp(OP_getlocal_0);
    writer.EmitAbcOp(OP_pushscope);
    m_nScopeDepth = EmitDefinitions(writer);
    writer.EmitAbcOp(OP_returnvoid);
}

// Expects register 0 to be pushed as the only scope already, which is why counting starts at 1. It
// writes neither that prologue nor a return, so that both the fixed body and a compiled one can
// include it.
int CClassScriptInitMethod::EmitDefinitions(CAbcWriter& writer) {
    int depth = 1, maxDepth = 1;
    // With no class to define nothing is emitted, and the result is the one scope already in
    // place.
    if (!m_pInstanceTraits || (m_pHolder && m_pHolder->DeclaresNoClass())) return maxDepth;
    // Both branches leave the object that will hold the class on the stack: either the bottom
    // scope directly, or the one found by searching the package's namespaces.
    if (m_bGlobalScope)
        writer.EmitAbcOpInt(OP_getscopeobject, 0);
    else
        writer.EmitAbcOpKindName(OP_findpropstrict, m_strClassName, MN_MULTINAME,
                                 writer.GetPackageNamespaceSetIndex(m_strPackage));
    int pushed = EmitBaseClassScopes(writer, m_pHolder && m_pHolder->IsInterface(), m_strBasePackage,
                                     m_strBaseClassName, depth, maxDepth);
    // Taken at the deepest point, before the scopes are popped.
    m_pInstanceTraits->m_nClassScopeDepth = depth;
    writer.EmitAbcOpClass(OP_newclass, m_pInstanceTraits);
    if (depth > maxDepth) maxDepth = depth;
    for (int i = 0; i < pushed; ++i, --depth) writer.EmitAbcOp(OP_popscope);
    writer.EmitAbcOpNsName(OP_initproperty, m_strPackage, m_strClassName);
    // Runs after the main class is stored and its scopes are gone, so file-private classes start
    // again from depth 1.
    EmitPrivateClasses(writer, depth, maxDepth);
    return maxDepth;
}

// Replaces the inherited definitions: no main class is created, only the file-private ones.
int CClassScriptInitVariableStmt::EmitDefinitions(CAbcWriter& writer) {
    int depth = 1, maxDepth = 1;
    EmitPrivateClasses(writer, depth, maxDepth);
    return maxDepth;
}

void CClassScriptInitVariableStmt::GenerateBody(CAbcWriter& writer) {
    // The fixed body below applies only if the flag is set and the first declaration of the first
    // statement has a "new" expression as its value.
    const Cstmt* statement = GetStatement(0);
    const Cvar_declaration* declaration =
        statement && statement->IsVariableStatement() ? statement->GetDeclarationAt(0) : nullptr;
    // Any other value is compiled like the file's own code: an empty body
    // would not pass the player's verifier.
    if (!m_bPrivateClassValue || !declaration || !declaration->initializer || !declaration->initializer->IsNew()) {
        CompileStatements(writer);
        return;
    }
    const std::string& variable = declaration->name;
    const std::string& typeName = declaration->type;
    writer.ResetAbcMethodState();
    writer.EmitAbcOp(OP_getlocal_0);
    writer.EmitAbcOp(OP_pushscope);
    int depth = 1, maxDepth = 1;
    // The classes must exist before the constructprop below, which looks one of them up by name.
    EmitPrivateClasses(writer, depth, maxDepth);
    m_nScopeDepth = maxDepth;
    // Two receivers are stacked: this one for storing the variable and the next for finding the
    // class. constructprop replaces the upper one with the new object, leaving receiver and value
    // for initproperty.
    writer.EmitAbcOpKindName(OP_findpropstrict, variable, MN_MULTINAME, writer.GetPackageNamespaceSetIndex(""));
    writer.EmitAbcOpNsKindName(OP_findpropstrict, "private", NS_PRIVATE, typeName, MN_QNAME);
    writer.EmitAbcOpNsKindNameCount(OP_constructprop, "private", NS_PRIVATE, typeName, MN_QNAME, 0);
    writer.EmitAbcOpName(OP_initproperty, variable);
    writer.EmitAbcOp(OP_returnvoid);
}

// ---------------------------------------------------------------- compiled bodies

CFrameScriptMethod::~CFrameScriptMethod() {
    // A frame script owns its compiled statements whatever the flag says.
    m_bOwnsStatements = 1;
}

void CFrameScriptMethod::GenerateBody(CAbcWriter& writer) { CompilerOf(writer).CompileScriptMethod(writer, *this); }

// The constructor does not look the node up, so GetFunctionNode returns null until this has run.
// BuildParameters and BuildReturnType do nothing before that.
void CFunctionMethod::ResolveFunctionNode() {
    m_pFunctionNode = m_pOwnerContainer ? m_pOwnerContainer->GetFunction(m_nFunctionIndex) : nullptr;
}

void CFunctionMethod::GenerateBody(CAbcWriter& writer) {
    // The owner and the index identify the function for the compiler; without an owner no body is
    // written.
    if (m_pOwnerContainer) CompilerOf(writer).CompileFunctionMethod(writer, *m_pOwnerContainer, m_nFunctionIndex);
}

CClassConstructor::CClassConstructor(CAbcHolder* holder, std::string package, std::string className)
    : CMethodInfoAS3(holder), m_strPackage(std::move(package)), m_strClassName(std::move(className)) {
    m_bOwnsStatements = 0;
}

CMethodInfoAS3* CClassConstructor::GetFrameScript(int index) const {
    return index >= 0 && index < GetFrameScriptCount() ? m_FrameScripts[index] : nullptr;
}

// Takes one of three routes: source goes to the compiler, an interface gets no code, and any other
// class gets an implicit constructor. A constructor node without a compiler throws through
// CompilerOf, while initialisers alone fall back to the code below.
void CClassConstructor::GenerateBody(CAbcWriter& writer) {
    // Member initialisers are source too: they need the compiler as well.
    if (m_pConstructorNode || (!m_Statements.empty() && writer.GetBodyCompiler())) {
        CompilerOf(writer).CompileClassConstructor(writer, *this);
        return;
    }
    if (m_pHolder && m_pHolder->IsInterface()) return;
    writer.ResetAbcMethodState();
    // Only register 0, the instance, is in use at the start; the statements may claim more.
    writer.InitAbcLocals(1);
    writer.EmitAbcOp(OP_getlocal_0);
    writer.EmitAbcOp(OP_pushscope);
    bool initialises = false;
    // Member initialisers are emitted ahead of the base constructor call, so the members have
    // their values when the base constructor runs.
    for (Cstmt* statement : m_Statements) {
        if (HasInitialiser(*statement)) initialises = true;
        statement->GenerateAbc(writer.GetExportSwf());
    }
    writer.EmitAbcOp(OP_getlocal_0);
    // An implicit constructor passes no arguments to its base.
    writer.EmitAbcOpInt(OP_constructsuper, 0);
    writer.EmitAbcOp(OP_returnvoid);
    // The limits are set only while the writer reports its first pass; otherwise the stored values
    // stay in force.
    if (writer.IsFirstPass()) {
        if (!initialises) {
            // Without initialisers the code never holds more than the instance. The local and
            // scope limits keep their earlier values.
            m_nMaxStack = 1;
        } else {
            m_nMaxStack = writer.GetMaxStack();
            // Registers count from 0, so a highest register of 3 means 4 locals.
            m_nLocalCount = writer.m_MaxRegister + 1;
            m_nScopeDepth = writer.m_nScopePushes;
        }
    }
}

void CClassFunction::GenerateBody(CAbcWriter& writer) { CompilerOf(writer).CompileClassMethod(writer, *this); }

// Climbs from a class to its base and puts each one found at the front. If C extends B and B
// extends A, B is inserted first and then A before it, giving A, B; C itself is not in the list.
// Without a document the list is empty.
std::vector<std::pair<std::string, std::string>> BaseClassChain(const CAbcDocument* document, const std::string& package,
                                                                const std::string& className) {
    std::vector<std::pair<std::string, std::string>> chain;
    if (!document) return chain;
    // The dot belongs to the test, so a package such as "flashcards" is not taken for a player
    // package.
    if (StartsWith(package, "flash.")) return document->GetBuiltinAncestors(package, className);
    std::string p = package, c = className;
    for (int step = 0; step < kMaxAncestorSteps; ++step) {
        std::string nextPackage, nextClass;
        if (!document->GetBaseClass(p, c, nextPackage, nextClass) || nextClass.empty()) break;
        chain.insert(chain.begin(), {nextPackage, nextClass});
        // The base has already been added at this point, so one in the unnamed package is listed
        // but not climbed further.
        if (nextPackage.empty()) break;
        p = nextPackage;
        c = nextClass;
    }
    return chain;
}
