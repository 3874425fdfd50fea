/*
 * Keeps the names and ABC records of one class and answers name lookups against them. Variables,
 * with-variables, slots, members and imports sit in separate lists, several of which pair an
 * owning container with a by-name index that has to be changed together with it. A member lookup
 * starts in the holder's own map and then climbs the class-hierarchy records, passing from one
 * holder to the next through each record. Register assignment and private marking later rewrite
 * the stored variables in place. The frame check at script level fills the holder by running
 * compilers over it, then drops the variables before the syntax trees they point into are
 * destroyed.
 */
#include "script/as3/SymbolHolder.h"

#include <stdexcept>

#include "script/abc/AbcTraits.h"
#include "script/abc/MethodInfo.h"
#include "script/as3/As3Tables.h"
#include "script/as3/ClassPaths.h"
#include "script/compiler/ActionScriptCompiler.h"
#include "script/compiler/ScriptDocument.h"
#include "script/tree/Statements.h"
#include "script/tree/TreeView.h"

using namespace abc;

namespace {

// Bounds-checked access for the lists of raw pointers. The size is cast to int so that a negative
// index is compared as a signed number and rejected. The overload below does the same for owning
// lists and hands out a pointer that stays owned by the list.
template <class T>
T* At(const std::vector<T*>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) throw std::invalid_argument("holder list index");
    return list[index];
}

template <class T>
T* At(const std::vector<std::unique_ptr<T>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) throw std::invalid_argument("holder list index");
    return list[index].get();
}

// Walks up class-hierarchy records; a cyclic chain ends after 100 steps.
constexpr int kMaxClimb = 100;

// The dynamic_cast gives null both for a record without a holder and for a holder of another
// CAbcHolder type, so callers test a single result.
const CSymbolHolder* HolderOf(const CClassHierarchy* record) {
    return record ? dynamic_cast<const CSymbolHolder*>(record->m_pHolder) : nullptr;
}

// Gives names of the private definition that carry no package yet the
// package "private".
void MarkFunctionPrivate(const CSymbolHolder& holder, const Cfunction_general* node, const std::string& name) {
    auto* function = const_cast<Cfunction_general*>(node);
    // Fills in the local variables and parameters first; the syntax node keeps its own copies of
    // the type names, so the parameter types and the return type are patched separately below.
    for (CFunctionVariable* variable : holder.GetVariablesOf(function))
        if (variable->m_TypeName == name && variable->m_TypePackage.empty()) variable->m_TypePackage = "private";
    if (auto* declaration = dynamic_cast<Cfunction_declaration*>(function)) {
        for (size_t i = 0; i < declaration->parameterTypes.size(); ++i) {
            if (declaration->parameterTypes[i] != name) continue;
            // The package list may be shorter than the type list. With a match at i = 2 and no
            // packages stored yet, it grows to 3 entries, and the two before it stay empty.
            if (declaration->parameterTypePackages.size() <= i) declaration->parameterTypePackages.resize(i + 1);
            if (declaration->parameterTypePackages[i].empty()) declaration->parameterTypePackages[i] = "private";
        }
    }
    if (function->returnType == name && function->returnTypePackage.empty()) function->returnTypePackage = "private";
}

}  // namespace

CSymbolHolder::CSymbolHolder() = default;

CSymbolHolder::CSymbolHolder(std::string className, std::string packageName)
    : m_ClassName(std::move(className)), m_PackageName(std::move(packageName)) {}

// Frees the owned records; the lists of raw pointers (methods, traits, package files) are merely
// dropped, because their objects belong elsewhere.
CSymbolHolder::~CSymbolHolder() {
    DeleteFunctionVariables();
    DeleteWithVariables();
    DeleteSlots();
    while (!m_ImportStatements.empty()) m_ImportStatements.pop_back();
}

CFunctionVariable* CSymbolHolder::GetFunctionVariable(int index) const { return At(m_FunctionVariables, index); }
CWithVariable* CSymbolHolder::GetWithVariable(int index) const { return At(m_WithVariables, index); }
CSlotInfoAS3* CSymbolHolder::GetSlot(int index) const { return At(m_Slots, index); }
CPackageFile* CSymbolHolder::GetPackageFile(int index) const { return At(m_PackageFiles, index); }
CMethodInfoAS3* CSymbolHolder::GetMethod(int index) const { return At(m_Methods, index); }
CClassTraits* CSymbolHolder::GetClassTraits(int index) const { return At(m_ClassTraits, index); }
CScriptTraits* CSymbolHolder::GetScriptTraits(int index) const { return At(m_ScriptTraits, index); }
CPackageImport* CSymbolHolder::GetImport(int index) const { return At(m_ImportStatements, index); }

// Unlike the getters above, an index out of range gives null instead of an exception, so
// GetFirstInstanceTraits can be asked of a holder that has no instance traits.
CInstanceTraits* CSymbolHolder::GetInstanceTraits(int index) const {
    return index >= 0 && index < GetInstanceTraitsCount() ? m_InstanceTraits[index] : nullptr;
}

// An index equal to the method count is allowed and appends. Methods from that index on move up by
// one, so indexes kept from before the call no longer match.
void CSymbolHolder::InsertMethod(int index, CMethodInfoAS3* method) {
    if (index < 0 || index > GetMethodCount()) throw std::invalid_argument("holder method index");
    m_Methods.insert(m_Methods.begin() + index, method);
}

// Each variable gets its own heap object, so the returned reference and the pointers in the name
// index survive growth of the vector. They end with DeleteFunctionVariables, which clears both
// containers.
CFunctionVariable& CSymbolHolder::AddFunctionVariable(CFunctionVariable variable) {
    m_FunctionVariables.push_back(std::make_unique<CFunctionVariable>(std::move(variable)));
    CFunctionVariable& added = *m_FunctionVariables.back();
    m_VariablesByName[added.m_Name].push_back(&added);
    return added;
}

CWithVariable& CSymbolHolder::AddWithVariable(CWithVariable variable) {
    m_WithVariables.push_back(std::make_unique<CWithVariable>(std::move(variable)));
    return *m_WithVariables.back();
}

// The name index goes first, since it holds plain pointers to the slots destroyed on the next
// line.
void CSymbolHolder::DeleteSlots() {
    m_SlotsByName.clear();
    while (!m_Slots.empty()) m_Slots.pop_back();
}

// Takes ownership of the slot, but keeps it only when no base class already has a member of that
// name; otherwise the slot is destroyed on return. A caller must therefore not assume that the
// slot count grew or that FindSlot will find the name. The base check is skipped when the class
// name, the base class or the tables are not set.
void CSymbolHolder::AddSlot(std::unique_ptr<CSlotInfoAS3> slot) {
    const std::string& name = slot->m_Name.m_strName;
    if (!m_ClassName.empty() && !m_BaseClass.empty() && m_pTables) {
        // Splits at the last dot: "flash.display.Sprite" becomes package "flash.display" and class
        // "Sprite", while a name without a dot has an empty package.
        size_t dot = m_BaseClass.rfind('.');
        std::string basePackage = dot == std::string::npos ? std::string() : m_BaseClass.substr(0, dot);
        std::string baseClass = dot == std::string::npos ? m_BaseClass : m_BaseClass.substr(dot + 1);
        if (CSymbolHolder* base = m_pTables->FindSymbolHolder(basePackage, baseClass))
            if (base->FindClassMember(nullptr, basePackage, baseClass, name, false)) return;
    }
    // The index entry is made while `slot` still owns the object. A second slot of the same name
    // takes over the entry, though both stay in m_Slots.
    m_SlotsByName[name] = slot.get();
    m_Slots.push_back(std::move(slot));
}

void CSymbolHolder::AddSlot(const std::string& name, const std::string& type, const std::string& typePackage,
                            const std::vector<std::string>& typeArgs, const std::vector<std::string>& typeArgPackages) {
    auto slot = std::make_unique<CSlotInfoAS3>();
    slot->m_Name = CQNameAS3(std::string(), NS_PACKAGE, name, MN_QNAME);
    if (type.empty() || type == "*")
        slot->m_Type = CQNameAS3("*", 0);
    else
        slot->m_Type = CQNameAS3(typePackage, NS_PACKAGE, type, MN_QNAME);
    slot->m_Type.m_TypeParamNames = typeArgs;
    slot->m_Type.m_TypeParamPackages = typeArgPackages;
    AddSlot(std::move(slot));
}

// The result follows the order of adding, which AssignRegisters relies on when it numbers
// registers. A null function selects the script-level variables.
std::vector<CFunctionVariable*> CSymbolHolder::GetVariablesOf(const Cfunction_general* function) const {
    std::vector<CFunctionVariable*> list;
    for (const auto& variable : m_FunctionVariables)
        if (variable->m_pOwnerFunction == function) list.push_back(variable.get());
    return list;
}

// Scopes are compared by node address, so two functions of the same name stay apart. Among
// duplicates in one scope the first one added wins. The name is compared again because a stored
// variable can be changed after it was indexed.
CFunctionVariable* CSymbolHolder::FindVariable(std::string_view name, const Cfunction_general* scope) const {
    auto named = m_VariablesByName.find(name);
    if (named == m_VariablesByName.end()) return nullptr;
    for (CFunctionVariable* variable : named->second)
        if (variable->m_pOwnerFunction == scope && variable->m_Name == name) return variable;
    return nullptr;
}

// The innermost declaration hides outer ones. The loop ends once `outer` is null, and the last
// line then tries script level, which is also where a null scope starts.
CFunctionVariable* CSymbolHolder::FindVariableInScopes(std::string_view name, const Cfunction_general* scope) const {
    for (const Cfunction_general* function = scope; function; function = function->outer)
        if (CFunctionVariable* variable = FindVariable(name, function)) return variable;
    return FindVariable(name, nullptr);
}

CWithVariable* CSymbolHolder::FindWithVariable(std::string_view name, const Cstmt_with* withScope) const {
    for (const auto& variable : m_WithVariables)
        if (variable->m_pWithScope == withScope && variable->m_Name == name) return variable.get();
    return nullptr;
}

CSlotInfoAS3* CSymbolHolder::FindSlot(std::string_view name) const {
    auto it = m_SlotsByName.find(name);
    return it == m_SlotsByName.end() ? nullptr : it->second;
}

// Copies element by element because a vector of pointers does not convert to a vector of pointers
// to const.
std::vector<const CFunctionVariable*> CSymbolHolder::GetFunctionVariables(const Cfunction_general* function) const {
    std::vector<const CFunctionVariable*> list;
    for (CFunctionVariable* variable : GetVariablesOf(function)) list.push_back(variable);
    return list;
}

const CFunctionVariable* CSymbolHolder::FindMember(const std::string& name, const Cfunction_general* function) const {
    return FindVariable(name, function);
}

// ---- Members ----

void CSymbolHolder::AddClassVariable(std::unique_ptr<CClassVariable> variable) {
    // A member of a namespace is found under it; the proxy's members by
    // their names.
    const std::string& qualified = variable->m_strNamespaceQualified;
    // The result depends on m_OpenNamespace at this moment, so a namespace the class opens has to
    // be set before its members are added.
    const bool inNamespace = (!m_OpenNamespace.empty() && qualified == m_OpenNamespace) ||
                             (variable->m_bCustomNamespace && !qualified.empty() && qualified != "flash.utils:flash_proxy");
    // A member "foo" of namespace "my.pkg:ns" is stored under "my.pkg:ns:foo", any other under
    // "foo". Lookups build their keys the same way, so the format must change in all these places
    // together.
    std::string key = inNamespace ? variable->m_strNamespaceQualified + ":" + variable->m_strMemberName
                                  : variable->m_strMemberName;
    // An existing member with the same key is replaced and destroyed, leaving earlier pointers to
    // it dangling. IsClassVariableNameFree tells beforehand whether a key is taken.
    m_ClassVariables[key] = std::move(variable);
}

bool CSymbolHolder::IsClassVariableNameFree(const std::string& name, const std::string& namespaceName) const {
    std::string key = namespaceName.empty() ? name : namespaceName + ":" + name;
    return m_ClassVariables.find(key) == m_ClassVariables.end();
}

// The function's own namespace comes before that of the function directly around it, and the
// class-level one comes last. When none is open, `out` is left as it was, so callers pass an empty
// string.
void CSymbolHolder::GetOpenNamespace(std::string& out, const Cfunction_general* scope) const {
    if (scope && !scope->openNamespaceQualified.empty())
        out = scope->openNamespaceQualified;
    else if (scope && scope->outer && !scope->outer->openNamespaceQualified.empty())
        out = scope->outer->openNamespaceQualified;
    else if (!m_OpenNamespace.empty())
        out = m_OpenNamespace;
}

// Tries the namespace key first and then the bare name, so a member outside the open namespace is
// still found: "my.pkg:ns:foo" falls back to "foo".
const CClassVariable* CSymbolHolder::LookUpKey(const std::string& key, const std::string& name) const {
    auto it = m_ClassVariables.find(key);
    if (it != m_ClassVariables.end()) return it->second.get();
    if (key != name) {
        it = m_ClassVariables.find(name);
        if (it != m_ClassVariables.end()) return it->second.get();
    }
    return nullptr;
}

// The package argument is ignored and the class name is only tested for being empty; the search
// starts at this holder whatever they say. The key comes from the namespace open here and is used
// unchanged in the base classes. With `skipOwn` the search begins at the first base class.
CClassVariable* CSymbolHolder::FindClassMember(const Cfunction_general* scope, const std::string&,
                                               const std::string& className, const std::string& name,
                                               bool skipOwn) const {
    if (className.empty() || m_DeclaredClassName.empty()) return nullptr;
    std::string ns;
    GetOpenNamespace(ns, scope);
    std::string key = ns.empty() ? name : ns + ":" + name;
    if (!skipOwn)
        if (const CClassVariable* own = LookUpKey(key, name)) return const_cast<CClassVariable*>(own);
    const CClassHierarchy* record = m_pClassHierarchy;
    if (!record) return nullptr;
    for (int step = 0; step < kMaxClimb; ++step) {
        const CClassHierarchy* base = m_pTables ? m_pTables->GetBaseRecord(*record) : record->m_pBase;
        // The climb ends at a built-in class or at one without a holder, so null means "not found
        // among the script's own classes", not that the name doesn't exist at all.
        if (!base || base->m_bBuiltIn) return nullptr;
        const CSymbolHolder* holder = HolderOf(base);
        if (!holder) return nullptr;
        if (const CClassVariable* found = holder->LookUpKey(key, name)) return const_cast<CClassVariable*>(found);
        record = base;
    }
    return nullptr;
}

CClassVariable* CSymbolHolder::FindClassMemberWithNamespace(const Cfunction_general* scope, const std::string& package,
                                                            const std::string& className, const std::string& name,
                                                            std::string& outPackage, std::string& outClass) const {
    if (className.empty() || m_DeclaredClassName.empty()) return nullptr;
    std::string ns;
    GetOpenNamespace(ns, scope);
    std::string key = ns.empty() ? name : ns + ":" + name;
    // A hit in this class returns before the output strings are written, so they keep the caller's
    // values.
    if (const CClassVariable* own = LookUpKey(key, name)) return const_cast<CClassVariable*>(own);
    outPackage = package;
    outClass = className;
    const CClassHierarchy* record = m_pClassHierarchy;
    if (!record) return nullptr;
    outPackage = record->m_strBasePackage;
    outClass = record->m_strBaseClassName;
    for (int step = 0; step < kMaxClimb; ++step) {
        const CClassHierarchy* base = m_pTables ? m_pTables->GetBaseRecord(*record) : record->m_pBase;
        if (!base || base->m_bBuiltIn) return nullptr;
        const CSymbolHolder* holder = HolderOf(base);
        if (!holder) return nullptr;
        outPackage = base->m_strBasePackage;
        outClass = base->m_strBaseClassName;
        if (const CClassVariable* found = holder->LookUpKey(key, name)) return const_cast<CClassVariable*>(found);
        record = base;
    }
    return nullptr;
}

// A script-level variable of that name in the subclass holder settles the answer as true before
// the members are looked at. Without a hierarchy record the answer is false, as there is no class
// to search.
bool CSymbolHolder::IsUndeclaredMember(const std::string& name) const {
    if (m_pSubclassHolder && m_pSubclassHolder->FindVariable(name, nullptr)) return true;
    if (!m_pClassHierarchy) return false;
    return !FindClassMember(nullptr, m_pClassHierarchy->m_strPackage, m_pClassHierarchy->m_strClassName, name, false);
}

// Numbers the function's parameters and stored locals from `firstRegister` and returns how many
// parameters there are. The arguments object takes the register after the last parameter. With
// firstRegister 1, parameters a and b and local c, a gets 1, b gets 2, the arguments object 3 and
// c 4. This needs the parameters to have been added before the locals.
int CSymbolHolder::AssignRegisters(const Cfunction_general* function, int firstRegister, bool create) {
    int next = firstRegister;
    int argumentsRegister = -1;
    int parameters = 0;
    bool needsArguments = function && function->usesArguments;
    for (CFunctionVariable* variable : GetVariablesOf(function)) {
        if (!variable->m_bHasStorage && !variable->m_bParameter) continue;
        // The first local triggers the reservation, whether or not `create` is set, so the locals
        // get the same numbers either way.
        if (!variable->m_bParameter && needsArguments && argumentsRegister == -1) argumentsRegister = next++;
        if (variable->m_Name != "arguments") variable->m_nIndex = next++;
        if (variable->m_bParameter) ++parameters;
    }
    // No local came by to reserve the register, so the arguments object takes the next free one.
    if (needsArguments && argumentsRegister == -1 && create) argumentsRegister = next;
    if (needsArguments && create) {
        CFunctionVariable arguments("arguments", function, "arguments", 1, 1, 0);
        arguments.m_nIndex = argumentsRegister;
        arguments.m_bArgumentsObject = 1;
        arguments.m_nLine = function && !function->IsFunctionLiteralAs3() ? function->line : 0;
        AddFunctionVariable(std::move(arguments));
    }
    return parameters;
}

void CSymbolHolder::MarkPrivate(const std::string& name) {
    // A type is changed only while its package is empty, so a class of the same name imported from
    // a package keeps its own, and a repeated call changes nothing more.
    for (CMethodInfoAS3* method : m_Methods)
        for (auto& type : method->m_ParamTypes)
            if (type->m_strName == name && type->m_Namespace.m_strName.empty())
                type->m_Namespace = CNamespaceAS3("private", NS_PRIVATE);
    for (CFunctionVariable* variable : GetVariablesOf(nullptr)) {
        if (variable->m_bFunction && variable->m_pFunctionNode)
            MarkFunctionPrivate(*this, variable->m_pFunctionNode, name);
        else if (!variable->m_bFunction && variable->m_TypeName == name && variable->m_TypePackage.empty())
            variable->m_TypePackage = "private";
    }
    for (auto& [key, member] : m_ClassVariables) {
        if (member->m_strClassName == name && member->m_strPackage.empty()) member->m_strPackage = "private";
        if (member->m_strTypeName == name && member->m_strTypePackage.empty()) member->m_strTypePackage = "private";
        if (member->m_bFunction && member->m_pFunctionNode) MarkFunctionPrivate(*this, member->m_pFunctionNode, name);
    }
}

void CSymbolHolder::AddInstanceSlots(const std::vector<std::string>& instanceNames) {
    for (const std::string& name : instanceNames) {
        // An unnamed instance cannot be reached from script, and a name
        // placed twice is one property.
        if (name.empty() || FindSlot(name)) continue;
        AddSlot(name, "*", std::string(), {}, {});
    }
}

// Returns true when the last check failed, the opposite sense of CheckScript. The holder's
// previous variables and slots are discarded at the start, while the slots gathered by the check
// remain afterwards.
bool CSymbolHolder::CheckFrameScript(const ScriptDocument* document, const std::string& text, int classMode,
                                     int showTree, int currentFrame, const CEditorTimeline* timeline,
                                     ScriptTreeView* tree, bool showNoErrors) {
    ResetMembers();
    // The trees stay alive until the end: the holder's records point at
    // their function nodes.
    std::vector<std::unique_ptr<CAS3Compiler>> compilers;
    auto check = [&](const std::string& script, const std::string& label, bool withTree, bool last = false) {
        // Clears what an earlier script may have left, so that each one starts at class level and
        // not inside a function or with statement.
        m_pCurrentFunction = nullptr;
        m_pCurrentWith = nullptr;
        compilers.push_back(std::make_unique<CAS3Compiler>(document, -1, nullptr, this));
        CAS3Compiler& compiler = *compilers.back();
        compiler.m_ClassFileMode = classMode;
        if (!label.empty()) compiler.SetKeyFrameName(label);
        const bool compiled = compiler.CheckScript(script, last && showNoErrors);
        if (withTree && tree) compiler.AddToTree(*tree);
        return !compiled;
    };
    // A class file stands alone: neither the timeline's scripts nor its instance names are put in
    // scope for it.
    if (classMode) {
        bool failed = check(text, std::string(), showTree != 0, true);
        DeleteFunctionVariables();
        DeleteWithVariables();
        return failed;
    }
    if (timeline) {
        AddInstanceSlots(timeline->GetInstanceNames());
        int swfFrames = 0;
        // Stops before `currentFrame`, whose script is represented by the edited text checked at
        // the end. Declarations from earlier key frames stay in the holder and are visible to that
        // text.
        for (int keyFrame = 0; keyFrame < currentFrame && keyFrame < timeline->GetKeyFrameCount(); ++keyFrame) {
            std::string script = timeline->GetKeyFrameScript(keyFrame);
            if (!script.empty()) {
                std::string label = timeline->GetKeyFrameLabel(keyFrame, keyFrame + 1) + " (" +
                                    std::to_string(swfFrames) + " swf frames)";
                // The result is dropped on purpose of the return value: an error in an earlier key
                // frame does not make the edited text count as failed.
                check(script, label, false);
            }
            // Counts key frames without a script too. With 4 in-between frames on the first key
            // frame and none on the second, the labels show 0, 5 and 6 swf frames.
            swfFrames += timeline->GetTweenCount(keyFrame) + 1;
        }
    }
    bool failed = check(text, std::string(), showTree != 0, true);
    // What the checks declared points into their trees, which go now.
    DeleteFunctionVariables();
    DeleteWithVariables();
    return failed;
}

// ---- Imports ----

bool CSymbolHolder::FindImportRecord(const std::string& package, const std::string& className) const {
    for (const auto& record : m_ImportStatements)
        if (record->m_Package == package && record->m_ClassName == className) return true;
    return false;
}

// The map holds one import per class name. Importing "b.Foo" after "a.Foo" replaces the entry and
// destroys the old record, so pointers from FindImport must not be kept across this call. A repeat
// of the same package leaves the entry, and its first `noCompile`, as they are.
void CSymbolHolder::AddImport(const std::string& package, const std::string& className, int noCompile) {
    auto it = m_ImportMap.find(className);
    if (it != m_ImportMap.end() && it->second->m_Package == package) return;
    m_ImportMap[className] = std::make_unique<CPackageImport>(package, className, noCompile);
}

// The copy to std::string is needed because this map, unlike the slot and variable indexes, has no
// comparator that accepts a string_view.
CPackageImport* CSymbolHolder::FindImport(std::string_view name) const {
    auto it = m_ImportMap.find(std::string(name));
    return it == m_ImportMap.end() ? nullptr : it->second.get();
}

bool CSymbolHolder::HasImport(std::string_view package, std::string_view name) const {
    const CPackageImport* entry = FindImport(name);
    return entry && entry->m_Package == package;
}
