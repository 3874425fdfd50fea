// Class compilation: one class or interface declaration becomes the ABC model
// of its class holder (class and instance traits, initialisers, methods,
// slots, member entries, the script that defines it), and the package-level
// definitions of a package file get scripts of their own.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <system_error>

#include "common/TextFile.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Resources.h"
#include "platform/StoredFolder.h"
#include "script/abc/AbcTraits.h"
#include "model/movie/ClassTimeline.h"
#include "script/abc/MethodInfo.h"
#include "script/as3/As3CodeGenerator.h"
#include "script/as3/As3Tables.h"
#include "script/as3/ClassCompilerSupport.h"
#include "script/as3/ClassPaths.h"
#include "script/as3/DeclarationNodes.h"
#include "script/as3/PackageFile.h"
#include "script/as3/SymbolHolder.h"
#include "script/compiler/ActionScriptCompiler.h"
#include "script/compiler/JSCompiler.h"
#include "script/compiler/ScriptDocument.h"
#include "script/compiler/ScriptLimits.h"
#include "script/compiler/ScriptPlace.h"
#include "script/tree/Expressions.h"
#include "resource.h"

using namespace abc;

// Stamped on members declared with flash_proxy, both in WritePackageFunction and in
// CompileMemberFunction. The string works as an identifier that has to match exactly and is not
// opened as an address.
const char* const kFlashProxyUri = "http://www.adobe.com/2006/actionscript/flash/proxy";

// Attributes arrive as one string of words in the order they were written, so a search in the text
// finds a word wherever it stands.
bool Contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

// Gives the extension in lower case without trailing blanks, so "Logo.PNG " yields "png" and the
// comparisons in AssetKindOf need one spelling. A name without a dot yields an empty string.
std::string FileExtension(const std::string& path) {
    size_t dot = path.rfind('.');
    if (dot == std::string::npos) return std::string();
    std::string extension = path.substr(dot + 1);
    while (!extension.empty() && extension.back() == ' ') extension.pop_back();
    // The cast to unsigned char is required: tolower is undefined for the negative values that a
    // non-ASCII char can have.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

// A path with a colon is taken as complete and returned unchanged. With the folder C:\proj, both
// "img\a.png" and "\img\a.png" become C:\proj\img\a.png. Without a document folder the path comes
// back as it was.
std::string ResolveDocumentPath(const ScriptDocument* document, const std::string& path) {
    if (path.find(':') != std::string::npos) return path;
    const CClassPaths* paths = document ? document->GetClassPaths() : nullptr;
    std::string folder = paths ? paths->GetDocumentFolder() : std::string();
    if (folder.empty()) return path;
    if (!path.empty() && (path[0] == '\\' || path[0] == '/')) return folder + path;
    return folder + "\\" + path;
}

bool ReadClassFile(const std::string& path, std::string& text) {
    // Cleared first, so a caller sees no old text when the size check refuses the file.
    text.clear();
    const std::filesystem::path file = platform::MapPath(path);
    std::error_code error;
    // The size is checked before anything is read, so an oversized file never reaches memory. A
    // file of exactly kMaxScriptSource still passes. When the size cannot be read, the attempt
    // goes on and ReadTextFile decides.
    if (const std::uintmax_t size = std::filesystem::file_size(file, error); !error && size > kMaxScriptSource) {
        platform::AfxMessageBox(platform::LoadString(IDS_COULD_NOT_OPEN_FILE) + " " + file.string() +
                                ": it is larger than " +
                                platform::SizeText(kMaxScriptSource) + ", more script than a movie can hold");
        return false;
    }
    return ReadTextFile(file.string(), text);
}

namespace {

// An untyped declaration and an explicit "*" both give the name "*", which stands for any type and
// carries no package.
CQNameAS3 TypeName(const std::string& type, const std::string& package) {
    if (type.empty() || type == "*") return CQNameAS3("*", 0);
    return CQNameAS3(package, NS_PACKAGE, type, MN_QNAME);
}

// Forms names such as "app:Main", or just "Main" at the top level. The same form serves as key in
// m_NamespaceUris and as text of protected and interface namespaces, so the places that use it
// must agree on it.
std::string ScopedName(const std::string& package, const std::string& className) {
    return package.empty() ? className : package + ":" + className;
}

// The script-level constant a string default names, none otherwise.
const CFunctionVariable* NamedConstant(const CSymbolHolder& holder, const std::string& name) {
    for (int i = 0; i < holder.GetFunctionVariableCount(); ++i) {
        const CFunctionVariable* variable = holder.GetFunctionVariable(i);
        // The first constant of that name wins. Variables that are not const are passed over,
        // because their value may change before the default is used.
        if (variable->m_bConst && variable->m_Name == name) return variable;
    }
    return nullptr;
}

void SetSlotDefault(CSlotInfoAS3& slot, const CFunctionVariable& record) {
    // Numbers and words are written with their source text when there is one. The string case
    // below uses m_strDefault directly, as there the value itself is wanted.
    const std::string& text = record.m_strDefaultText.empty() ? record.m_strDefault : record.m_strDefaultText;
    switch (record.m_nDefaultKind) {
    case -1:
    // Without a default, or with undefined, the slot gets just the kind word and no value.
    case CONST_UNDEFINED: slot.m_strValueKind = "valueisname"; break;
    case CONST_STRING: slot.SetValue(record.m_strDefault, "string"); break;
    case CONST_UINT: slot.SetValue(text, "uint"); break;
    case CONST_INT: slot.SetValue(text, "int"); break;
    case CONST_TRUE: slot.SetValue(text, "true"); break;
    case CONST_FALSE: slot.SetValue(text, "false"); break;
    case CONST_NULL: slot.SetValue(text, "null"); break;
    case CONST_DOUBLE:
        slot.m_strValueKind = "double";
        // Infinity and NaN travel as flags, and m_dValue is set for ordinary numbers alone.
        if (record.m_bDefaultInfinity)
            slot.m_bInfinity = 1;
        else if (record.m_bDefaultNaN)
            slot.m_bNaN = 1;
        else
            slot.m_dValue = record.m_dDefault;
        break;
    default: break;
    }
}

// The word for a literal initial value, and its text; empty for anything
// else.
std::string ValueKind(const Cexpr* value, std::string& text) {
    text.clear();
    if (!value) return std::string();
    // A negative number is an operator applied to a literal, so the digits come from the operand
    // and the sign is put back by hand: -5 gives the text "-5" and the word "int".
    if (value->IsNegativeIntegerLiteral() || value->IsNegativeFloatLiteral()) {
        std::string operand;
        if (value->GetCallee()) value->GetCallee()->GetSourceText(operand);
        text = "-" + operand;
        return value->IsNegativeIntegerLiteral() ? "int" : "double";
    }
    // The text is filled before the kind is known and stays filled when no kind fits, so a caller
    // has to test the returned word and not the text.
    value->GetSourceText(text);
    if (value->IsString()) return "string";
    if (value->IsInteger()) return "int";
    if (value->IsFloat()) return "double";
    if (value->IsTrue()) return "true";
    if (value->IsFalse()) return "false";
    if (value->IsNull()) return "null";
    if (value->IsInfinity()) return "infinity";
    return std::string();
}

bool IsInside(const std::filesystem::path& file, const std::string& storedRoot) {
    if (storedRoot.empty()) return false;
    std::error_code error;
    // Both paths are brought to canonical form first, which resolves links and ".." in the parts
    // that exist. Without it, "proj\..\other" would look like a path below proj.
    auto root = std::filesystem::weakly_canonical(platform::MapPath(storedRoot), error);
    auto target = std::filesystem::weakly_canonical(file, error);
    auto relative = target.lexically_relative(root);
    // With the root C:\proj, C:\proj\img\a.png is relative as img\a.png and counts as inside,
    // while C:\other\a.png becomes ..\other\a.png and does not. An empty result, as for another
    // drive, also counts as outside.
    return !relative.empty() && *relative.begin() != "..";
}

// An embedded file must lie in the document's folder, a class root or the
// program's data: a class file may not publish any file of the machine.
bool IsAllowedEmbedPath(const ScriptDocument* document, const std::string& path) {
    const CClassPaths* paths = document ? document->GetClassPaths() : nullptr;
    std::filesystem::path file = platform::MapPath(path);
    // The program's own folder is tested before the class paths, so its files can be embedded even
    // when there is no document to ask.
    if (IsInside(file, platform::ProgramFolder().string())) return true;
    if (!paths) return false;
    if (IsInside(file, paths->GetDocumentFolder())) return true;
    for (const std::string& root : paths->GetSharedClassPaths())
        if (IsInside(file, root)) return true;
    return false;
}

// Uses the form that reports through an error code, so an unreadable path gives false and no
// exception. A folder is not a regular file and gives false too.
bool FileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(platform::MapPath(path), error);
}

std::string EmbedPath(const ScriptDocument* document, const std::string& source, const std::string& packageName) {
    std::string path = source;
    std::replace(path.begin(), path.end(), '/', '\\');
    // One leading separator is dropped, because the package folder is put in front of this text
    // later on.
    if (!path.empty() && path[0] == '\\') path.erase(0, 1);
    std::string saved = path;
    std::string tried = ResolveDocumentPath(document, path);
    if (FileExists(tried)) return tried;
    if (!packageName.empty()) {
        std::string folder = packageName;
        std::replace(folder.begin(), folder.end(), '.', '\\');
        saved = folder + "\\" + saved;
    }
    tried = ResolveDocumentPath(document, saved);
    if (FileExists(tried)) return tried;
    tried = platform::ProgramFolder().string() + "\\" + saved;
    if (!FileExists(tried)) platform::AfxMessageBox(CompilerMessage(IDS_CANT_FIND_BINARY_FILE) + platform::ShownPathOf(tried));
    return tried;
}

struct AssetKind {
    const char* baseClass;
    const char* basePackage;
};

// Expects the lower-case form that FileExtension returns. An extension not listed, or none, makes
// the asset plain bytes.
AssetKind AssetKindOf(const std::string& extension) {
    if (extension == "mp3") return {"Sound", "flash.media"};
    if (extension == "gif" || extension == "jpg" || extension == "png") return {"BitmapData", "flash.display"};
    if (extension == "ttf") return {"Font", "flash.text"};
    return {"ByteArray", "flash.utils"};
}

// "img\logo.big.png" gives "logo.big", since just the last dot counts. A name such as ".png" gives
// an empty title, which CompileMemberVariables has to refuse before it touches the first letter.
std::string FileTitle(const std::string& path) {
    size_t slash = path.find_last_of("\\/");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// Numbers the slots of a trait list that ask for an id 1, 2, 3 ...; the
// others keep 0.
void NumberSlotIds(CTraitsAS3& traits) {
    int counter = 0;
    for (CMemberInfoAS3* trait : traits.m_Traits) {
        // A slot that does not ask for an id uses up no number: asking, not asking, asking gives
        // 1, 0, 2.
        if (!trait->IsSlot() || !trait->m_bAssignSlotId) continue;
        trait->m_nTraitId = ++counter;
    }
}

void PlaceMethod(CSymbolHolder& holder, CMethodInfoAS3* method, bool placedLikeStatic, PackageMethodOrder& order,
                 bool countStatic) {
    if (placedLikeStatic) {
        // Statics are kept together behind the method at index 0. If the holder has class
        // initialiser, constructor, run and both counts are 0, the first static goes to index 1
        // and moves the constructor to 2; the next static then goes to index 2.
        int position = order.statics + order.literals + 1;
        if (position < holder.GetMethodCount())
            holder.InsertMethod(position, method);
        else
            holder.AddMethod(method);
        // A function literal is placed with countStatic false, because the caller counts it in
        // order.literals. Counting it twice would push the following statics one place too far.
        if (countStatic) ++order.statics;
    } else {
        holder.AddMethod(method);
    }
}

// The script that defines one package-level definition: its traits and an
// initialiser of the given kind.
template <class Init>
Init* NewScript(CPackageFile& file, CAs3Tables& tables, CScriptTraits*& traits, const std::string& packageName,
                const std::string& name, int globalScope) {
    CSymbolHolder& holder = *file.GetSymbolHolder();
    // The number is taken once and used for the traits, their name and the initialiser, so number
    // 3 gives "script3" and "script3$init". Drawing it again would pair traits and initialiser of
    // different scripts.
    int number = tables.NextScriptNumber();
    traits = tables.Make<CScriptTraits>(&holder, number);
    traits->m_bSourceCompiled = 1;
    traits->m_Name = CQNameAS3("script" + std::to_string(number), 0);
    traits->m_SuperName = CQNameAS3("*", 0);
    holder.AddScriptTraits(traits);
    // The null second argument stands where CompileClass passes the instance traits: a
    // package-level definition has no class behind it.
    auto* init = tables.Make<Init>(&holder, nullptr, packageName, name, std::string(), std::string(), number,
                                   globalScope);
    init->m_Name = CQNameAS3("script" + std::to_string(number) + "$init", 0);
    init->m_nTraitId = 0;
    init->m_nTraitKind = 1;
    init->m_nMethodFlags = 0;
    init->m_nLocalCount = 1;
    init->m_strMethodName = "*";
    // Set for package-level definitions by default; WritePackageNamespace clears it again after
    // the call.
    init->m_bPackageScriptInit = 1;
    holder.AddMethod(init);
    traits->m_pInitMethod = init;
    return init;
}

// Gives the file's helper classes a class trait in `traits` and makes their
// names private on both sides. False after a message when one is missing.
bool AddHelperClassSlots(CSymbolHolder& holder, CAs3Tables& tables, CScriptTraits& traits) {
    for (const std::string& name : holder.m_HelperClassNames) {
        CSymbolHolder* helper = tables.FindSymbolHolder("private", name);
        // The helpers must have been compiled before this, since the slot needs the class traits
        // that CompileClass makes. CompileHelperClasses does that and passes over a missing helper
        // without a word, so it is reported here.
        if (!helper || helper->GetClassTraitsCount() == 0) {
            platform::AfxMessageBox("The class " + name + " declared after the package could not be compiled.");
            return false;
        }
        CSlotInfoAS3* slot = traits.AddSlot();
        slot->m_nTraitKind = 4;
        slot->m_Name = CQNameAS3("private", NS_PRIVATE, name, MN_QNAME);
        slot->m_pClass = helper->GetClassTraits(0);
        holder.m_PrivateNames.push_back(name);
        // Each helper learns the names of all helpers in the file, its own included, because they
        // may refer to one another.
        for (const std::string& other : holder.m_HelperClassNames) helper->m_PrivateNames.push_back(other);
    }
    return true;
}

}  // namespace

// Locals normally live in registers, which neither a with block, an exception handler nor an inner
// function can look names up in. A function that has one of these gets an activation object whose
// slots hold its variables.
bool NeedsActivation(const Cfunction_general& function) {
    return function.usesWith || function.hasExceptionHandlers || function.hasFunctionExpression ||
           function.containsNested;
}

// The bit 0x20 marks an override and 0x10 a final method, so "override final" gives 0x30. A static
// method gets the final bit as well, as it cannot be overridden.
int MethodTraitAttributes(const std::string& attributes) {
    bool isOverride = Contains(attributes, "override");
    bool isFinal = Contains(attributes, "final");
    bool isStatic = Contains(attributes, "static");
    if (isOverride) return isFinal ? 0x30 : 0x20;
    return isStatic || isFinal ? 0x10 : 0;
}

void BuildMethodSignature(CMethodInfoAS3& method, CSymbolHolder& holder, const Cfunction_general& function) {
    // Has to come first: the loop below writes into the list of optional values that exists from
    // here on.
    method.BuildParameters();
    // A string default naming a script-level constant takes its value.
    int optional = 0;
    // Goes through the records in step with the optional values. For f(a, b = 1, c = LIMIT), a has
    // no default and is skipped, b belongs to index 0 and c to index 1.
    for (CFunctionVariable* record : holder.GetVariablesOf(&function)) {
        if (!record->m_bParameter) continue;
        if (record->m_bRest) {
            method.m_bNeedRest = 1;
            // A rest parameter sets a flag on the method and has no entry among the optional
            // values, so it must not advance the index.
            continue;
        }
        if (record->m_nDefaultKind == -1) continue;
        // The index moves on for each default, also for those left unchanged below. Moving it
        // after the next test would give later parameters the wrong entry.
        COptionalAS3& value = *method.m_pOptionals->m_Optionals[optional++];
        if (record->m_nDefaultKind != CONST_STRING) continue;
        const CFunctionVariable* constant = NamedConstant(holder, record->m_strDefault);
        // The name may stand in the value or in the source text of the default, and the value is
        // tried first.
        if (!constant && !record->m_strDefaultText.empty()) constant = NamedConstant(holder, record->m_strDefaultText);
        // When no constant of that name is known, or its value is not known, the default stays the
        // string it was.
        if (!constant || constant->m_nConstKind == -1) continue;
        // The kind changes together with the value. A constant true, false or null needs no more
        // than its kind, which is why the switch has no case for them.
        value.m_nKind = constant->m_nConstKind;
        switch (constant->m_nConstKind) {
        case CONST_STRING: value.m_strValue = constant->m_strConst; break;
        case CONST_INT: value.m_nIntValue = static_cast<int>(constant->m_nConstInt); break;
        case CONST_UINT: value.m_nUintValue = static_cast<int>(constant->m_nConstInt); break;
        case CONST_DOUBLE:
            if (constant->m_bConstInfinity)
                value.m_bInfinity = 1;
            else if (constant->m_bConstNaN)
                value.m_bNaN = 1;
            else
                value.m_dValue = constant->m_dConst;
            break;
        default: break;
        }
    }
    if (function.usesArguments) method.m_bNeedArguments = 1;
    // A class after the file's package block lives in the private
    // namespace: a signature that names it must say so, or the player
    // cannot find the type.
    const CAs3Tables* tables = holder.m_pTables;
    auto privateType = [&](CQNameAS3& type) {
        // Just plain names without a package can mean a helper class. Names that already have a
        // namespace and other kinds of names are left alone.
        if (!tables || type.m_nKind != MN_QNAME || !type.m_Namespace.m_strName.empty()) return;
        // A top-level class of the same name has priority; the private namespace is used when the
        // helper is the one candidate.
        if (!tables->FindSymbolHolder("", type.m_strName) && tables->FindSymbolHolder("private", type.m_strName))
            type.m_Namespace = CNamespaceAS3("private", NS_PRIVATE);
    };
    for (auto& type : method.m_ParamTypes)
        if (type) privateType(*type);
    privateType(method.m_ReturnType);
}

void BuildActivationTraits(CMethodInfoAS3& method, CAs3Tables&, CSymbolHolder& holder, const Cfunction_general& function,
                           const std::string& packageName) {
    method.m_pActivation = std::make_unique<CActivationTraits>(&holder);
    // The ids run 1, 2, 3 in the order of the function's records, with no gap for a record that is
    // skipped.
    int counter = 0;
    for (CFunctionVariable* record : holder.GetVariablesOf(&function)) {
        // Parameters get a slot in any case, other variables when they have storage of their own.
        if (!record->m_bParameter && !record->m_bHasStorage) continue;
        CSlotInfoAS3* slot = method.m_pActivation->AddSlot();
        slot->m_nTraitKind = 0;
        slot->m_bAssignSlotId = 1;
        slot->m_nTraitId = ++counter;
        slot->m_Name = CQNameAS3(packageName, NS_PACKAGE_INTERNAL, record->m_Name, MN_QNAME);
        if (record->m_bRest) {
            // A rest parameter arrives as an Array whatever type was written, and starts without a
            // value.
            slot->m_Type = CQNameAS3(std::string(), NS_PACKAGE, "Array", MN_QNAME);
            slot->m_strValueKind = "valueisname";
            record->m_bInternalSlot = 1;
        } else {
            slot->m_Type = TypeName(record->m_TypeName, record->m_TypePackage);
            SetSlotDefault(*slot, *record);
            record->m_bInternalSlot = 1;
            // The slot is named in the package's internal namespace, and the record remembers that
            // namespace so that the same name can be formed when the variable is used.
            record->m_SlotNamespace = packageName;
        }
        slot->m_Type.m_TypeParamNames = record->m_TypeArgumentNames;
        slot->m_Type.m_TypeParamPackages = record->m_TypeArgumentPackages;
    }
}

void CompileHelperClasses(CPackageFile& file, const ScriptDocument* document) {
    CAs3Tables* tables = document ? document->GetAs3Tables() : nullptr;
    if (!tables) return;
    // Gives each class declared after the package block its model. It has to run before
    // AddHelperClassSlots, which refuses a helper without class traits.
    for (const std::string& name : file.GetSymbolHolder()->m_HelperClassNames) {
        CSymbolHolder* helper = tables->FindSymbolHolder("private", name);
        if (!helper || helper->GetPackageFileCount() == 0) continue;
        CPackageFile* helperFile = helper->GetPackageFile(0);
        if (helperFile->m_bWritten) continue;
        // Marked before compiling, so a second call, or one made from within, does not compile the
        // helper twice and add its traits again.
        helperFile->m_bWritten = 1;
        for (int i = 0; i < helperFile->GetStatementCount(); ++i) {
            Cstmt* statement = helperFile->GetStatement(i);
            if (!statement->IsClass() && !statement->IsInterface()) continue;
            // A helper passes empty embed strings of its own, so an Embed tag waiting for the main
            // class is not used up by it.
            std::string source, fontName;
            helperFile->CompileClass(document, 0, statement, source, fontName, "private");
            // A helper's file holds one class or interface that matters here, and the first one
            // found ends the loop.
            break;
        }
    }
}

void WritePackageNamespace(CPackageFile& file, CAs3Tables& tables, const Cstmt_namespace& declaration,
                           const std::string& packageName) {
    CSymbolHolder& holder = *file.GetSymbolHolder();
    std::string name;
    declaration.GetName(name);
    std::string qualified = ScopedName(packageName, name);
    // Without a written URI the qualified name serves as one: namespace debug in package app gets
    // "app:debug".
    std::string uri = declaration.GetNamespaceUri().empty() ? qualified : declaration.GetNamespaceUri();
    // FindMemberNamespace looks the URI up under this key. A class using the namespace must
    // therefore be compiled after this has run, or the namespace is reported as undefined.
    tables.m_NamespaceUris[qualified] = uri;
    // The file holds a namespace and no class, and both the hierarchy record and the holder have
    // to say so. A holder without a record is marked alone.
    if (CClassHierarchy* record = tables.FindClassHierarchy(&holder)) record->m_bNoClass = 1;
    holder.m_bNoClass = 1;
    CScriptTraits* traits = nullptr;
    auto* init = NewScript<CClassScriptInitMethod>(file, tables, traits, packageName, name, 0);
    init->m_bPackageScriptInit = 0;
    init->m_bHelperPackageMember = file.IsHelperPackage() ? 1 : 0;
    init->m_nMaxStack = 1;
    CSlotInfoAS3* slot = traits->AddSlot();
    slot->m_Name = CQNameAS3(packageName, NS_PACKAGE, name, MN_QNAME);
    // A namespace is published as a constant, and its value is the URI itself.
    slot->m_nTraitKind = 6;
    slot->m_strValueKind = "namespace";
    slot->m_ValueNamespace = CQNameAS3(uri, NS_NAMESPACE);
}

void WritePackageFunction(CPackageFile& file, CAs3Tables& tables, Cfunction_declaration& function,
                          const std::string& packageName, PackageMethodOrder& order) {
    CSymbolHolder& holder = *file.GetSymbolHolder();
    const std::string& attributes = function.attributes;
    auto* method = tables.Make<CClassFunction>(&holder, packageName, function.name, &function);
    method->m_pOwner = &file;
    method->m_nTraitId = 0;
    method->MarkPackageLevel();
    const bool proxy = Contains(attributes, "flash_proxy");
    const bool isStatic = Contains(attributes, "static");
    PlaceMethod(holder, method, isStatic, order, true);
    if (!function.name.empty()) {
        // The function belongs to the opened namespace when its attributes begin with that name; a
        // name further back in the text does not count.
        bool inOpenNamespace = !holder.m_OpenNamespaceName.empty() && attributes.rfind(holder.m_OpenNamespaceName, 0) == 0;
        std::string key = inOpenNamespace ? holder.m_OpenNamespace : std::string();
        // A function's name has to be free within its namespace. When it is taken, as by the other
        // half of a getter and setter pair, no second member entry is made, but the method itself
        // is still compiled and published.
        if (holder.IsClassVariableNameFree(function.name, key)) {
            auto member = std::make_unique<CClassVariable>(function.name, packageName, function.name, attributes, 1);
            if (inOpenNamespace) {
                member->m_bCustomNamespace = 1;
                member->m_strNamespaceQualified = holder.m_OpenNamespace;
                member->m_strNamespaceName = holder.m_OpenNamespaceName;
                // The namespace keeps its URI.
                auto uri = tables.m_NamespaceUris.find(holder.m_OpenNamespace);
                // The URI is chosen in this order: the proxy one, the one in the tables, and last
                // the one the holder noted when the namespace was opened.
                member->m_strNamespaceUri = proxy ? kFlashProxyUri
                                                  : uri != tables.m_NamespaceUris.end() ? uri->second
                                                                                        : holder.m_OpenNamespaceUri;
            } else if (proxy) {
                member->m_bCustomNamespace = 1;
                member->m_strNamespaceQualified = "flash.utils:flash_proxy";
                member->m_strNamespaceName = "flash_proxy";
                member->m_strNamespaceUri = kFlashProxyUri;
            }
            member->m_bGetter = function.isGetter;
            member->m_bSetter = function.isSetter;
            member->m_pFunctionNode = &function;
            holder.AddClassVariable(std::move(member));
        }
    }
    // Accessors keep their kinds when published.
    method->m_nTraitKind = function.isGetter ? 2 : function.isSetter ? 3 : 1;
    method->m_nTraitAttributes = MethodTraitAttributes(attributes);
    method->m_nMethodFlags = 0;
    method->m_nLocalCount = 1;
    method->m_nScopeDepth = 1;
    method->m_nMaxStack = 1;
    method->m_strMethodName = "*";
    method->BuildReturnType();
    BuildMethodSignature(*method, holder, function);
    if (NeedsActivation(function)) BuildActivationTraits(*method, tables, holder, function, packageName);
    CScriptTraits* traits = nullptr;
    // The script is made after the method has been placed, so its initialiser follows the function
    // at the end of the holder's method list.
    auto* init = NewScript<CClassScriptInitMethod>(file, tables, traits, packageName, function.name, file.m_bGlobalScope);
    init->m_nMaxStack = 1;
    method->m_Name = CQNameAS3(packageName, NS_PACKAGE, function.name, MN_QNAME);
    // The function becomes a trait of the script itself, and the player can find it by package and
    // name without a class around it.
    traits->m_Traits.push_back(method);
}

void WritePackageVariable(CPackageFile& file, CAs3Tables& tables, Cstmt& statement, const std::string& packageName) {
    CSymbolHolder& holder = *file.GetSymbolHolder();
    CScriptTraits* traits = nullptr;
    auto* init = NewScript<CClassScriptInitVariableStmt>(file, tables, traits, packageName, holder.m_DeclaredClassName,
                                                         file.m_bGlobalScope);
    init->m_nMaxStack = 2;
    init->m_nScopeDepth = 2;
    // The statement still belongs to the file's tree. The initialiser runs it but must not destroy
    // it, or it would be deleted twice.
    init->m_bOwnsStatements = 0;
    // The helper classes get their slots before the variable's own, as its initial value may
    // create one of them. When a helper is missing, the message has been shown and the variable is
    // not published.
    if (!AddHelperClassSlots(holder, tables, *traits)) return;
    init->AddStatement(&statement);
    // The initialiser receives the whole statement, while the member entry and the slot are made
    // for its first declaration.
    const Cvar_declaration* declaration = statement.GetDeclarationAt(0);
    if (!declaration) return;
    auto member = std::make_unique<CClassVariable>(holder.m_DeclaredClassName, packageName, declaration->name,
                                                   declaration->attributes, 0);
    member->m_strTypeName = declaration->type;
    member->m_strTypePackage = declaration->typePackage;
    member->m_bHasTypeArguments = !declaration->typeArgs.empty();
    holder.AddClassVariable(std::move(member));
    CSlotInfoAS3* slot = traits->AddSlot();
    slot->m_Name = CQNameAS3(packageName, NS_PACKAGE, holder.m_DeclaredClassName, MN_QNAME);
    // A variable is a slot; only a constant is a const trait.
    slot->m_nTraitKind = Contains(declaration->attributes, "const") ? 6 : 0;
    // No written value: the player gives the type's own default (NaN, 0,
    // null) until the script's initialiser runs.
    slot->m_strValueKind.clear();
    const auto& helpers = holder.m_HelperClassNames;
    // A type declared after the package block is named in the private namespace, and the
    // initialiser is told that its value is of such a class.
    if (std::find(helpers.begin(), helpers.end(), declaration->type) != helpers.end()) {
        slot->m_Type = CQNameAS3("private", NS_PRIVATE, declaration->type, MN_QNAME);
        init->m_bPrivateClassValue = 1;
    } else
        slot->m_Type = TypeName(declaration->type, declaration->typePackage);
}

// ---- CompileClass ----

namespace {

// What the member functions below share while one class is compiled. CompileClass fills in the
// four model pointers before it looks at the members, so the functions use them without a test.
// The two pending strings carry an Embed tag over to the next variable statement. The references
// make the context valid just for the duration of that call.
struct ClassContext {
    CPackageFile& file;
    CAs3Tables& tables;
    CSymbolHolder& holder;
    const ScriptDocument* document;
    std::string className, packageName, nsUri;
    bool isInterface, filePrivate;
    CClassTraits* classTraits;
    CInstanceTraits* instanceTraits;
    CClassInitMethod* classInit;
    CClassConstructor* constructor;
    std::string pendingSource, pendingFontName;
};

// Turns what a library clip's timeline gives its class into the class's
// frame-script methods, instance slots and function records.
class CClassTimelineMethods : public CClassTimelineBuilder {
public:
    explicit CClassTimelineMethods(ClassContext& c) : c(c) {}

    void AddFrameScript(int frameIndex, const std::string& name, const std::string& text) override {
        auto* frame = c.tables.Make<CTimelineFrameScript>(&c.holder, &c.file, c.document);
        frame->m_Name = CQNameAS3(c.packageName, NS_PACKAGE_INTERNAL, name, MN_QNAME);
        frame->m_nTraitKind = TRAIT_METHOD;
        frame->m_strMethodName = name;
        frame->m_nFrameIndex = frameIndex;
        // A frame script is its own owner; the methods made from a class declaration have the
        // package file as theirs.
        frame->m_pOwner = frame;
        c.holder.AddMethod(frame);
        c.instanceTraits->m_Traits.push_back(frame);
        // The constructor has to register the script for its frame, so it must exist before the
        // timeline is asked for its scripts.
        c.constructor->AddFrameScript(frame);
        // The text is kept aside and parsed in CompileFrameScripts, when the traits of the class
        // are complete.
        m_Scripts.emplace_back(frame, text);
    }

    void AddInstanceSlot(const std::string& name, const std::string& typePackage,
                         const std::string& typeName) override {
        AddTimelineSlot(*c.instanceTraits, {name, typeName, typePackage, {}, {}});
    }

    int GetMethodCount() const override { return c.holder.GetMethodCount(); }

    // The functions a frame script defines stand in front of it, in
    // definition order; other methods get theirs when their bodies are
    // compiled.
    void AddFunctionMethods(int index) override {
        CMethodInfoAS3* method = c.holder.GetMethod(index);
        if (!method || !method->IsFrameScriptMethod()) return;
        // With the script at index 5 and two functions, the first goes to 5 and moves the script
        // to 6, the second goes to 6 and moves it to 7. The method pointer was taken before the
        // loop because the index no longer means the script after the first insertion.
        for (int j = 0; j < static_cast<int>(method->m_Functions.size()); ++j) {
            auto* function = c.tables.Make<CFunctionMethod>(&c.holder, method, j);
            function->ResolveFunctionNode();
            function->m_pOwner = method;
            function->m_strMethodName = "";
            method->AddNestedFunction(function);
            c.holder.InsertMethod(index + j, function);
        }
    }

    // Parses each frame's script into its method; false when one does not
    // parse (the parser has shown why).
    bool CompileFrameScripts() {
        bool parsed = true;
        for (auto& [frame, text] : m_Scripts) {
            // Sets where messages of the parser belong: the class with its package, and the frame.
            // It ends with each turn of the loop, so the next frame sets its own.
            ScopedScriptPlace place({{}, c.packageName.empty() ? c.className : c.packageName + "." + c.className, frame->m_nFrameIndex});
            CAS3Compiler compiler(c.document, -1, frame, &c.holder);
            if (!compiler.CheckScript(text, false)) {
                // A failure is noted and the loop goes on, so the errors of the later frames are
                // shown in the same run.
                parsed = false;
                continue;
            }
            DeclareTimelineSlots(*c.instanceTraits, *frame);
        }
        return parsed;
    }

private:
    ClassContext& c;
    std::vector<std::pair<CTimelineFrameScript*, std::string>> m_Scripts;
};

// The namespace a member's attributes declare it in, besides the access
// words: the class's own, the one use namespace opened, or one of a file
// imported or beside the class, by its key in the tables and its URI.
struct MemberNamespace {
    std::string name, key, uri;
};

// False when the attributes name no namespace, or name one found nowhere
// (reported).
bool FindMemberNamespace(const ClassContext& c, const std::string& attributes, MemberNamespace& found) {
    // The words that say something about a member other than its namespace. A modifier missing
    // from this set would be taken for the name of a namespace and reported as undefined.
    static const std::set<std::string, std::less<>> kModifiers{
        "public", "private", "protected", "internal", "static", "final",
        "override", "dynamic", "native", "flash_proxy", "const", "var"};
    std::string word;
    // Picks the first word that is not a modifier: "override debug" gives debug, "public static"
    // gives nothing. At the end of the text find_first_of returns npos, and the minimum turns that
    // into the length.
    for (size_t at = 0; at < attributes.size() && word.empty();) {
        const size_t start = attributes.find_first_not_of(" \t", at);
        if (start == std::string::npos) break;
        const size_t end = std::min(attributes.find_first_of(" \t", start), attributes.size());
        if (!kModifiers.count(attributes.substr(start, end - start))) word = attributes.substr(start, end - start);
        at = end;
    }
    if (word.empty()) return false;
    const CSymbolHolder& holder = c.holder;
    found.name = word;
    // The order decides between equal names: the class's own namespace, then the opened one, then
    // an import, and last the bare name as key.
    if (std::string own = holder.ClassNamespaceKey(word); !own.empty()) {
        found.key = own;
    } else if (word == holder.m_OpenNamespaceName) {
        // As opened: its URI was looked up when the class began.
        found.key = holder.m_OpenNamespace;
        // The URI is taken from the context without another search in the tables.
        found.uri = c.nsUri;
        return true;
    } else if (const CPackageImport* entry = holder.FindImport(word)) {
        // An import from package app gives the key "app:debug", one from the top level just the
        // name, the same form that WritePackageNamespace stores.
        found.key = entry->m_Package.empty() ? word : entry->m_Package + ":" + word;
    } else {
        found.key = word;
    }
    auto uri = c.tables.m_NamespaceUris.find(found.key);
    if (uri == c.tables.m_NamespaceUris.end()) {
        platform::AfxMessageBox("The namespace " + word + " of a member of class " + c.className + " is not defined.");
        // The caller treats the member as one without a namespace and goes on with its access
        // words, after the message.
        return false;
    }
    found.uri = uri->second;
    return true;
}

// A namespace the class declares: a constant of the class holding it.
void CompileClassNamespace(ClassContext& c, const Cstmt_namespace& declaration) {
    std::string name;
    declaration.GetName(name);
    auto uri = c.tables.m_NamespaceUris.find(c.holder.ClassNamespaceKey(name));
    // The constant needs a URI as its value, so a namespace that the tables do not know gets no
    // slot.
    if (uri == c.tables.m_NamespaceUris.end()) return;
    const std::string& attributes = declaration.GetAttributes();
    // Starts out as public, the one case in which none of the tests below changes it. With no
    // access word at all the constant is internal to the package.
    CNamespaceAS3 ns(std::string(), NS_PACKAGE);
    if (Contains(attributes, "private"))
        ns = CNamespaceAS3("private", NS_PRIVATE);
    else if (Contains(attributes, "protected"))
        ns = CNamespaceAS3(ScopedName(c.packageName, c.className), NS_STATIC_PROTECTED);
    else if (!Contains(attributes, "public"))
        ns = CNamespaceAS3(c.packageName, NS_PACKAGE_INTERNAL);
    CSlotInfoAS3* slot = c.classTraits->AddSlot();
    slot->m_Name = CQNameAS3(ns, name, MN_QNAME);
    slot->m_nTraitKind = 6;
    slot->m_bAssignSlotId = 1;
    slot->m_strValueKind = "namespace";
    slot->m_ValueNamespace = CQNameAS3(uri->second, NS_NAMESPACE);
}

// Makes a member entry and a slot for each variable of the statement, and decides who sets the
// initial value: the slot itself for a literal it can hold, otherwise the class initialiser for
// statics and the constructor for the rest.
void CompileMemberVariables(ClassContext& c, Cstmt& statement) {
    for (int d = 0; Cvar_declaration* declaration = statement.GetDeclarationAt(d); ++d) {
        std::string valueText;
        std::string valueKind = ValueKind(declaration->initializer.get(), valueText);
        std::string attrs = declaration->attributes;
        bool needsCode = true;
        // Numbers and booleans can stand in the slot as they are. A string, null, an expression or
        // a missing value leaves needsCode true.
        if (valueKind == "true" || valueKind == "false" || valueKind == "int" || valueKind == "double") needsCode = false;
        // Static members are set by the class initialiser in any case. For an instance constant
        // the tests further down look at the literal once more and may still do without code.
        if (Contains(attrs, "const") || Contains(attrs, "static")) needsCode = true;
        // An Embed tag before a variable of type Class turns into an asset with a class of its
        // own, and the variable then refers to that class.
        if (declaration->type == "Class" && !c.pendingSource.empty()) {
            std::string title = FileTitle(c.pendingSource);
            if (title.empty()) {
                platform::AfxMessageBox(CompilerMessage(IDS_CANT_FIND_BINARY_FILE) + c.pendingSource);
            } else {
                title[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(title[0])));
                // The first letter of the title is raised: class Main with "img/logo.png" gives
                // the asset class Main_Logo.
                std::string assetClass = c.className + "_" + title;
                std::string path = EmbedPath(c.document, c.pendingSource, c.packageName);
                // The path is checked after it has been resolved, so the test sees the file that
                // would really be read. When it is refused, no asset is recorded and the variable
                // keeps the initial value it had.
                if (!IsAllowedEmbedPath(c.document, path)) {
                    platform::AfxMessageBox(CompilerMessage(IDS_CANT_FIND_BINARY_FILE) + platform::ShownPathOf(path));
                } else {
                    AssetKind kind = AssetKindOf(FileExtension(c.pendingSource));
                    c.tables.AddEmbeddedAsset(
                        {assetClass, c.packageName, path, c.pendingFontName, kind.baseClass, kind.basePackage});
                    auto reference = std::make_unique<Cexpr_identifier>(declaration->line, assetClass);
                    reference->SetPackage(c.packageName);
                    declaration->SetInitializer(std::move(reference));
                    // The new initial value is a name and not a literal, so the kind becomes empty
                    // and the slot does not carry a value.
                    valueKind = ValueKind(declaration->initializer.get(), valueText);
                }
            }
        }
        // Cleared after the first declaration, whatever its type, so that one tag serves one
        // variable and does not wait for a later one.
        c.pendingSource.clear();
        c.pendingFontName.clear();

        auto member = std::make_unique<CClassVariable>(c.className, c.packageName, declaration->name, attrs, 0);
        MemberNamespace space;
        const bool custom = FindMemberNamespace(c, attrs, space);
        if (custom) {
            member->m_bCustomNamespace = 1;
            member->m_strNamespaceQualified = space.key;
            member->m_strNamespaceName = space.name;
            member->m_strNamespaceUri = space.uri;
            // The declaration learns the URI too, because the code for its initial value has to
            // name the member in the same namespace.
            declaration->memberNamespaceUri = space.uri;
        }
        member->m_strTypeName = declaration->type;
        member->m_strTypePackage = declaration->typePackage;
        member->m_bHasTypeArguments = !declaration->typeArgs.empty();
        c.holder.AddClassVariable(std::move(member));
        // Leading blanks would defeat the comparison with "const" and the test for empty
        // attributes below. A text of blanks alone is erased as a whole.
        attrs.erase(0, attrs.find_first_not_of(" \t"));

        const bool isStatic = Contains(attrs, "static");
        const bool isConst = Contains(attrs, "const");
        CTraitsAS3* traits = c.instanceTraits;
        CMethodInfoAS3* codeTarget = nullptr;
        CNamespaceAS3 ns;
        int assignId = 0;
        int kind = isConst ? 6 : 0;
        if (custom) {
            kind = 0;
            ns = CNamespaceAS3(space.uri, NS_NAMESPACE);
            if (isStatic) {
                traits = c.classTraits;
                assignId = 1;
                codeTarget = c.classInit;
            } else if (needsCode) {
                codeTarget = c.constructor;
            }
        } else if (isStatic) {
            // A static lives on the class object, so it goes into the class traits, asks for a
            // slot id and gets its value from the class initialiser. Its protected namespace is
            // the static kind, different from the one for instances.
            traits = c.classTraits;
            assignId = 1;
            codeTarget = c.classInit;
            if (Contains(attrs, "protected"))
                ns = CNamespaceAS3(ScopedName(c.packageName, c.className), NS_STATIC_PROTECTED);
            else if (Contains(attrs, "private"))
                ns = CNamespaceAS3("private", NS_PRIVATE);
            else if (!Contains(attrs, "public"))
                ns = CNamespaceAS3(c.packageName, NS_PACKAGE_INTERNAL);
            else
                ns = CNamespaceAS3(std::string(), NS_PACKAGE);
        } else if (attrs.empty() || Contains(attrs, "internal") || attrs == "const") {
            ns = CNamespaceAS3(c.packageName, NS_PACKAGE_INTERNAL);
            // An internal variable is set by the constructor even when its value is a number. A
            // constant with nothing but "const" as attribute and a literal value is the exception
            // and keeps the value in its slot.
            if (!(attrs == "const" && !valueKind.empty())) codeTarget = c.constructor;
        } else if (Contains(attrs, "protected")) {
            ns = CNamespaceAS3(ScopedName(c.packageName, c.className), NS_PROTECTED);
            // "protected var n:int = 5" needs no code, as the slot holds 5, while "protected var
            // s:String" with a text value goes through the constructor. A constant with a literal
            // of any kind stays in the slot.
            if (needsCode && (!isConst || valueKind.empty())) codeTarget = c.constructor;
        } else if (!Contains(attrs, "private")) {
            ns = CNamespaceAS3(std::string(), NS_PACKAGE);
            bool swf10 = c.document && c.document->IsSwfVersion10OrLater();
            // From SWF version 10 on, any literal of a public variable stays in the slot. A public
            // String with a text value therefore needs no code there, but is set by the
            // constructor in lower versions.
            if (swf10 ? valueKind.empty() : needsCode && (!isConst || valueKind.empty())) codeTarget = c.constructor;
        } else {
            ns = CNamespaceAS3("private", NS_PRIVATE);
            if (needsCode && (!isConst || valueKind.empty())) codeTarget = c.constructor;
        }
        if (codeTarget && d == 0) codeTarget->AddStatement(&statement);

        CSlotInfoAS3* slot = traits->AddSlot();
        slot->m_Type = TypeName(declaration->type, declaration->typePackage);
        slot->m_Type.m_TypeParamNames = declaration->typeArgs;
        slot->m_Type.m_TypeParamPackages = declaration->typeArgPackages;
        // An empty kind tells that there is no literal; the text may be filled all the same.
        slot->SetValue(valueText, valueKind);
        slot->m_Name = CQNameAS3(ns, declaration->name, MN_QNAME);
        slot->m_nTraitKind = kind;
        slot->m_bAssignSlotId = assignId;
    }
}

// Handles a constructor, a named method or accessor, or a function literal. The constructor fills
// the object CompileClass has made, and the others get a new one. Both ways end in the same
// signature and activation steps.
void CompileMemberFunction(ClassContext& c, Cfunction_general& f, int& nextDispId, PackageMethodOrder& order,
                           const std::vector<Cstmt*>& members, size_t index) {
    // Null for a function literal, which has no attributes and is neither getter nor setter; the
    // defaults below stand for that.
    auto* declaration = dynamic_cast<Cfunction_declaration*>(&f);
    std::string name;
    f.GetName(name);
    const std::string attributes = declaration ? declaration->attributes : std::string();
    const int getter = declaration ? declaration->isGetter : 0;
    const int setter = declaration ? declaration->isSetter : 0;
    CMethodInfoAS3* method = nullptr;
    if (!name.empty() && name == c.className) {
        c.constructor->m_pConstructorNode = &f;
        // The constructor enters the method list where it is written among the members. It gets no
        // trait, because the instance traits point to it as their initialiser.
        c.holder.AddMethod(c.constructor);
        c.constructor->m_Name = c.filePrivate ? CQNameAS3("private", NS_PRIVATE, c.className, MN_QNAME)
                                              : CQNameAS3(c.packageName, NS_PACKAGE, c.className, MN_QNAME);
        c.constructor->BuildReturnType();
        if (c.holder.IsClassVariableNameFree(c.className, std::string())) {
            auto member = std::make_unique<CClassVariable>(c.className, c.packageName, c.className, attributes, 1);
            member->m_pFunctionNode = &f;
            member->m_bInterfaceMember = c.isInterface ? 1 : 0;
            member->m_bConstructor = 1;
            c.holder.AddClassVariable(std::move(member));
        }
        method = c.constructor;
    } else {
        auto* function = c.tables.Make<CClassFunction>(&c.holder, c.packageName, c.className, &f);
        function->m_pOwner = &c.file;
        function->m_nLocalCount = 1;
        function->m_nScopeDepth = 1;
        function->m_nMaxStack = 1;
        function->m_strMethodName = "*";
        const bool proxy = Contains(attributes, "flash_proxy");
        const bool isStatic = Contains(attributes, "static");
        if (f.IsFunctionLiteralAs3()) {
            bool staticOwner = false;
            // The literals of a method stand directly before it in the list, so the next
            // declaration is the method around them. The literal goes among the statics when that
            // method is static. The search looks at no more than 99 members.
            for (size_t next = index + 1; next < members.size() && next <= index + 99; ++next)
                if (members[next]->IsFunctionDeclaration()) {
                    staticOwner = Contains(static_cast<Cfunction_declaration*>(members[next])->attributes, "static");
                    break;
                }
            PlaceMethod(c.holder, function, staticOwner, order, false);
            ++order.literals;
        } else {
            PlaceMethod(c.holder, function, isStatic, order, true);
        }
        MemberNamespace space;
        const bool inNamespace = !name.empty() && FindMemberNamespace(c, attributes, space);
        CClassVariable* entry = nullptr;
        // The name has to be free within its namespace. A getter and setter of one name share the
        // first entry, while both get a trait of their own further down.
        if (!name.empty() && c.holder.IsClassVariableNameFree(name, inNamespace ? space.key : std::string())) {
            auto member = std::make_unique<CClassVariable>(c.className, c.packageName, name, attributes, 1);
            if (inNamespace) {
                member->m_bCustomNamespace = 1;
                member->m_strNamespaceQualified = space.key;
                member->m_strNamespaceName = space.name;
                member->m_strNamespaceUri = space.uri;
            } else if (proxy) {
                member->m_bCustomNamespace = 1;
                member->m_strNamespaceQualified = "flash.utils:flash_proxy";
                member->m_strNamespaceName = "flash_proxy";
                member->m_strNamespaceUri = kFlashProxyUri;
            }
            member->m_bGetter = getter;
            member->m_bSetter = setter;
            member->m_pFunctionNode = &f;
            member->m_bInterfaceMember = c.isInterface ? 1 : 0;
            entry = member.get();
            c.holder.AddClassVariable(std::move(member));
        }
        CTraitsAS3* traits = nullptr;
        CNamespaceAS3 ns;
        bool dispId = false;
        const bool isPublic = Contains(attributes, "public");
        const bool isPrivate = Contains(attributes, "private");
        const bool isProtected = Contains(attributes, "protected");
        // A literal has no name and can be reached just from the code around it, so it gets no
        // trait and the pointer stays null.
        if (name.empty()) {
        } else if (inNamespace || (entry && entry->m_bCustomNamespace)) {
            ns = CNamespaceAS3(inNamespace ? space.uri : entry->m_strNamespaceUri, NS_NAMESPACE);
            traits = isStatic ? static_cast<CTraitsAS3*>(c.classTraits) : c.instanceTraits;
            dispId = isStatic;
        } else if (c.isInterface) {
            // An interface's methods live in a namespace named after the interface, such as
            // "app:IShape", whatever access word is written.
            ns = CNamespaceAS3(ScopedName(c.packageName, c.className), NS_NAMESPACE);
            traits = c.instanceTraits;
        } else if (isStatic) {
            traits = c.classTraits;
            dispId = true;
            if (isPublic)
                ns = CNamespaceAS3(std::string(), NS_PACKAGE);
            else if (isPrivate)
                ns = CNamespaceAS3("private", NS_PRIVATE);
            else if (isProtected)
                ns = CNamespaceAS3(ScopedName(c.packageName, c.className), NS_STATIC_PROTECTED);
            else
                ns = CNamespaceAS3(c.packageName, NS_PACKAGE_INTERNAL);
        } else if (Contains(attributes, "internal") || attributes.empty()) {
            ns = CNamespaceAS3(c.packageName, NS_PACKAGE_INTERNAL);
            traits = c.instanceTraits;
        } else if (!isProtected && !isPrivate) {
            ns = CNamespaceAS3(std::string(), NS_PACKAGE);
            traits = c.instanceTraits;
        } else if (isPrivate && !isProtected) {
            ns = CNamespaceAS3("private", NS_PRIVATE);
            traits = c.instanceTraits;
        } else {
            ns = CNamespaceAS3(ScopedName(c.packageName, c.className), NS_PROTECTED);
            traits = c.instanceTraits;
        }
        if (traits) {
            function->m_Name = CQNameAS3(ns, name, MN_QNAME);
            // Static methods draw ids from the counter in the order they are compiled; instance
            // methods do not use it up.
            if (dispId) function->m_nTraitId = nextDispId++;
            traits->m_Traits.push_back(function);
        }
        // The trait kind is 1 for a method, 2 for a getter and 3 for a setter, the same as for a
        // function of a package.
        function->m_nTraitKind = getter ? 2 : setter ? 3 : 1;
        function->m_nTraitAttributes = MethodTraitAttributes(attributes);
        function->BuildReturnType();
        if (c.filePrivate) function->m_bHelperPackageMember = 1;
        method = function;
    }
    BuildMethodSignature(*method, c.holder, f);
    if (NeedsActivation(f)) BuildActivationTraits(*method, c.tables, c.holder, f, c.packageName);
}

}  // namespace

// Builds the model in a fixed order: hierarchy record, embedded asset, class traits with their
// initialiser, members, constructor, timeline methods, slot ids, instance traits, and last the
// script that defines the class. Does nothing without tables or a declaration. The embed strings
// are emptied once they have been turned into an asset.
void CPackageFile::CompileClass(const ScriptDocument* document, int, Cstmt* declaration, std::string& embedSource,
                                std::string& embedFontName, const std::string& packageName) {
    CAs3Tables* tables = document ? document->GetAs3Tables() : nullptr;
    if (!tables || !declaration) return;
    CSymbolHolder& holder = *GetSymbolHolder();
    const bool isInterface = declaration->IsInterface() != 0;
    std::string attrs, className, baseName, basePackage;
    std::vector<std::string> interfaceNames, interfacePackages;
    declaration->GetName(className);
    if (isInterface) {
        auto* statement = static_cast<Cstmt_interface*>(declaration);
        attrs = statement->GetAttributes();
        statement->GetBaseClass(baseName, basePackage);
        interfaceNames = statement->extendedNames;
        interfacePackages = statement->extendedPackages;
    } else {
        auto* statement = static_cast<Cstmt_class*>(declaration);
        attrs = statement->GetAttributes();
        statement->GetBaseClass(baseName, basePackage);
        statement->GetInterfaces(interfaceNames, interfacePackages);
    }
    const bool isDynamic = Contains(attrs, "dynamic");
    const bool isFinal = Contains(attrs, "final");
    // The timeline is looked up by the full name, "app.Main" or just "Main". Helper classes are
    // not looked up, as a library clip cannot name them.
    if (!holder.m_pMovie && document && !IsHelperPackage())
        holder.m_pMovie = document->GetClassTimeline(packageName.empty() ? className : packageName + "." + className);
    // The main timeline's class is made in the global object itself.
    if (holder.m_pMovie && holder.m_pMovie == document->GetMovie()) m_bGlobalScope = 1;

    ClassContext c{*this, *tables, holder, document, className, packageName, std::string(), isInterface,
                   IsHelperPackage(), nullptr, nullptr, nullptr, nullptr, std::string(), std::string()};
    // An opened namespace that the tables do not know leaves the URI empty. The holder gets a copy
    // as well, for code that has no context at hand.
    if (!holder.m_OpenNamespace.empty()) {
        auto uri = tables->m_NamespaceUris.find(holder.m_OpenNamespace);
        if (uri != tables->m_NamespaceUris.end()) c.nsUri = uri->second;
    }
    holder.m_OpenNamespaceUri = c.nsUri;

    m_strBaseClassName = isInterface ? std::string() : baseName;
    m_strBasePackage = isInterface ? std::string() : basePackage;
    // The record may have been made before the class was parsed this far, so its base is written
    // again. An interface has no base class, and its names are emptied.
    if (CClassHierarchy* record = tables->FindClassHierarchy(&holder)) {
        record->m_strBaseClassName = m_strBaseClassName;
        record->m_strBasePackage = m_strBasePackage;
        if (isInterface) {
            record->m_bInterface = 1;
            // The interfaces it extends, so that implementing it is found
            // to implement them too.
            if (record->m_InterfaceNames.empty()) {
                record->m_InterfaceNames = interfaceNames;
                record->m_InterfacePackages = interfacePackages;
            }
        }
    }
    if (isInterface) holder.m_bInterface = 1;

    // A class's own embed is held to the same folders as a member's.
    if (!embedSource.empty() && !FileExtension(embedSource).empty() && FileExtension(embedSource) != "fon" &&
        !IsAllowedEmbedPath(document, embedSource)) {
        platform::AfxMessageBox(CompilerMessage(IDS_CANT_FIND_BINARY_FILE) + embedSource);
        embedSource.clear();
    }
    if (!embedSource.empty() && !FileExtension(embedSource).empty()) {
        // The empty base names mark the asset as one of the class itself, as opposed to a
        // member's, which carries its kind.
        tables->AddEmbeddedAsset({className, packageName, embedSource, embedFontName, std::string(), std::string()});
        embedSource.clear();
        embedFontName.clear();
    }

    c.classTraits = tables->Make<CClassTraits>(&holder);
    holder.AddClassTraits(c.classTraits);
    c.classTraits->m_bSourceCompiled = 1;
    c.classTraits->m_strClassName = className;
    c.classTraits->m_Name = CQNameAS3(className + "$", 0);
    c.classTraits->m_SuperName = CQNameAS3("Class", 0);
    c.classInit = tables->Make<CClassInitMethod>(&holder, packageName, className);
    c.classInit->m_Name = CQNameAS3(className + "cinit", 0);
    c.classInit->m_nLocalCount = 1;
    c.classInit->m_nScopeDepth = 1;
    c.classInit->m_nMaxStack = 1;
    c.classInit->m_strMethodName = "*";
    if (c.filePrivate) c.classInit->m_bHelperPackageMember = 1;
    // Added before the members are looked at, because PlaceMethod counts the places of the statics
    // from behind this method.
    holder.AddMethod(c.classInit);
    c.classTraits->m_pInitMethod = c.classInit;

    c.instanceTraits = tables->Make<CInstanceTraits>(&holder);
    c.constructor = tables->Make<CClassConstructor>(&holder, packageName, className);
    c.constructor->m_pOwner = this;
    c.constructor->m_nLocalCount = 1;
    c.constructor->m_nScopeDepth = 1;
    c.constructor->m_nMaxStack = 1;
    c.constructor->m_strMethodName = "*";
    if (c.filePrivate) c.constructor->m_bHelperPackageMember = 1;
    // The static methods of the class get 3, 4, 5 and so on.
    int nextDispId = 3;
    PackageMethodOrder order;

    // Function literals written in a method stand right before it.
    std::vector<Cstmt*> members;
    for (int i = 0; i < declaration->GetMemberCount(); ++i) {
        Cstmt* member = declaration->GetMemberAt(i);
        // The literals must come before their method here, since CompileMemberFunction finds the
        // method they belong to by looking forward. Nested functions that are not literals are not
        // entered in this list.
        if (member->IsFunctionDeclaration())
            for (Cfunction_general* literal : static_cast<Cfunction_general*>(member)->nestedFunctions)
                if (literal->IsFunctionLiteralAs3()) members.push_back(literal);
        members.push_back(member);
    }

    bool constructorSeen = false;
    for (size_t i = 0; i < members.size(); ++i) {
        Cstmt* member = members[i];
        if (member->IsEmpty() || member->IsImport() || member->IsUseNamespace()) continue;
        if (member->IsFunctionDeclaration() || member->IsFunctionLiteralAs3()) {
            auto& f = *static_cast<Cfunction_general*>(member);
            std::string name;
            f.GetName(name);
            // Remembered so that the constructor is not added to the method list a second time
            // below.
            if (!name.empty() && name == className) constructorSeen = true;
            CompileMemberFunction(c, f, nextDispId, order, members, i);
        } else if (member->IsVariableStatement()) {
            CompileMemberVariables(c, *member);
        } else if (member->IsNamespace()) {
            CompileClassNamespace(c, *static_cast<Cstmt_namespace*>(member));
        } else if (member->IsEmbed()) {
            // Nothing is made yet: the source and font name wait for the next variable statement,
            // which uses or discards them.
            static_cast<Cstmt_embed*>(member)->GetEmbedSource(c.pendingSource);
            static_cast<Cstmt_embed*>(member)->GetEmbedFontName(c.pendingFontName);
        } else if (member->IsBlock()) {
            // Static blocks and loose statements join the class initialiser in the order they are
            // written. The values of static variables go into the same list, so a block sees the
            // statics set above it.
            for (int s = 0; s < member->GetBodyStatementCount(); ++s)
                c.classInit->AddStatement(member->GetBlockStatementAt(s));
        } else if (member->IsExpressionStatement()) {
            c.classInit->AddStatement(member);
        }
    }
    // A class without a written constructor still needs one, since the instance traits must point
    // to an initialiser. It goes behind the members, and for an interface the three limits are set
    // to 0, as there is no code to run.
    if (!constructorSeen) {
        c.constructor->m_Name = c.filePrivate ? CQNameAS3("private", NS_PRIVATE, className, MN_QNAME)
                                              : CQNameAS3(packageName, NS_PACKAGE, className, MN_QNAME);
        if (isInterface) {
            c.constructor->m_nLocalCount = 0;
            c.constructor->m_nScopeDepth = 0;
            c.constructor->m_nMaxStack = 0;
        }
        holder.AddMethod(c.constructor);
    }

    // A library clip's class: its frame scripts, registered by the
    // constructor, and a slot per named instance.
    CClassTimelineMethods timeline(c);
    if (holder.m_pMovie) {
        // Scripts come before slots, and both have to be in before the ids are handed out, or a
        // slot for a named instance would miss its number.
        holder.m_pMovie->AddClassFrameScripts(timeline);
        holder.m_pMovie->AddClassInstanceSlots(timeline);
    }

    NumberSlotIds(*c.classTraits);
    NumberSlotIds(*c.instanceTraits);

    holder.AddInstanceTraits(c.instanceTraits);
    c.instanceTraits->m_bSourceCompiled = 1;
    c.instanceTraits->m_pInitMethod = c.constructor;
    c.instanceTraits->m_pClassTraits = c.classTraits;
    // The two halves of the class point at each other, so either one can be reached when just the
    // other is at hand.
    c.classTraits->m_pPartner = c.instanceTraits;
    // Compared with the plain class, 0x09, a final class adds the bit 0x02 and a dynamic class
    // drops the bit 0x01. The interface test comes first, so its value does not depend on the
    // other words.
    c.instanceTraits->m_nInstanceFlags = isInterface ? 0x05 : isDynamic ? 0x08 : isFinal ? 0x0B : 0x09;
    c.instanceTraits->m_Name = c.filePrivate ? CQNameAS3("private", NS_PRIVATE, className, MN_QNAME)
                                             : CQNameAS3(packageName, NS_PACKAGE, className, MN_QNAME);
    if (c.filePrivate) {
        std::string fileClass;
        GetFileClassName(fileClass);
        // The file's name is part of the text, so helper classes of equal names in two files do
        // not share protected members. Helper in Main.as gets "Main.as$25:Helper".
        c.instanceTraits->m_ProtectedNamespace = CNamespaceAS3(fileClass + ".as$25:" + className, NS_PROTECTED);
    } else {
        c.instanceTraits->m_ProtectedNamespace = CNamespaceAS3(ScopedName(packageName, className), NS_PROTECTED);
    }
    // An interface has no super class, which the name "*" expresses, and a class without a written
    // base extends Object.
    if (isInterface)
        c.instanceTraits->m_SuperName = CQNameAS3("*", 0);
    else if (!baseName.empty())
        // A base declared after the package lives in the private namespace.
        c.instanceTraits->m_SuperName = CQNameAS3(basePackage, basePackage == "private" ? NS_PRIVATE : NS_PACKAGE,
                                                  baseName, MN_QNAME);
    else
        c.instanceTraits->m_SuperName = CQNameAS3(std::string(), NS_PACKAGE, "Object", MN_QNAME);
    c.instanceTraits->m_InterfaceNames = interfaceNames;
    c.instanceTraits->m_InterfacePackages = interfacePackages;

    auto compileTimeline = [&] {
        // The functions inside frame scripts are made when all scripts of the class have parsed,
        // because they are found in the parsed methods. A class without a timeline skips both
        // steps.
        if (holder.m_pMovie && timeline.CompileFrameScripts()) holder.m_pMovie->AddClassFunctionMethods(timeline);
    };
    // A helper class gets no script of its own. The script of the file's main definition takes its
    // class traits in through AddHelperClassSlots.
    if (c.filePrivate) {
        compileTimeline();
        return;
    }
    int number = tables->NextScriptNumber();
    auto* script = tables->Make<CScriptTraits>(&holder, number);
    holder.AddScriptTraits(script);
    script->m_bSourceCompiled = 1;
    script->m_nInstanceFlags = 0;
    script->m_Name = CQNameAS3("script" + std::to_string(number), 0);
    script->m_SuperName = CQNameAS3("*", 0);
    CSlotInfoAS3* classSlot = script->AddSlot();
    classSlot->m_nTraitKind = 4;
    classSlot->m_Name = CQNameAS3(packageName, NS_PACKAGE, className, MN_QNAME);
    classSlot->m_pClass = c.classTraits;
    // Must stand before the initialiser is made. When a helper is missing, the message has been
    // shown, and neither the initialiser nor the frame scripts are compiled.
    if (!AddHelperClassSlots(holder, *tables, *script)) return;

    // The initialiser is told the base class, because defining a class needs its base at hand
    // first. An interface passes an empty name.
    auto* init = tables->Make<CClassScriptInitMethod>(&holder, c.instanceTraits, packageName, className, basePackage,
                                                     isInterface ? std::string() : baseName, number, m_bGlobalScope);
    init->m_bPackageScriptInit = 1;
    init->m_Name = CQNameAS3("script" + std::to_string(number) + "$init", 0);
    init->m_nMaxStack = 2;
    init->m_nLocalCount = 1;
    init->m_strMethodName = "*";
    holder.AddMethod(init);
    script->m_pInitMethod = init;
    // Kept on the file so that the initialiser can be reached without searching the holder's
    // methods for it.
    m_pFileScriptInit = init;
    compileTimeline();
}
