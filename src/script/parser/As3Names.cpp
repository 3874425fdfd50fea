// Name resolution against the ActionScript 3 class model: imports, the
// document's player classes and class files, and Vector type arguments.
#include <algorithm>
#include <cctype>
#include <string_view>

#include "model/action/PlayerClassCatalogue.h"
#include "script/compiler/ClassHolder.h"
#include "script/as3/As3Tables.h"
#include "script/as3/ClassPaths.h"
#include "script/as3/ScopeRecords.h"
#include "script/compiler/JSCompiler.h"
#include "script/compiler/ParserSupport.h"
#include "script/compiler/ScriptDocument.h"
#include "script/compiler/Tokens.h"
#include "script/tree/Expressions.h"
#include "resource.h"

namespace {

// The first use of an import makes the imported class part of the compile;
// later uses hand nothing over again.
void EnrolImport(CStreamString& stream, CPackageImport& entry) {
    // The flag is set only once a method has taken the import. A use met while the stream has no
    // method leaves it clear, so a later use can still hand the class over.
    if (entry.m_bQueued) return;
    ScriptMethod* method = stream.GetScriptMethod();
    if (!method) return;
    entry.m_bQueued = 1;
    method->AddImportedClass(entry);
}

// The next word of the text, past blanks and line ends, begins a member's
// declaration or is one of its attributes.
bool DeclarationFollows(const CStreamString& stream) {
    const std::string_view text = stream.m_Text;
    // A pushed-back character is already counted in the position, so the scan starts one earlier
    // to see it again.
    size_t at = static_cast<size_t>(stream.GetPosition()) - (stream.m_PushedBack ? 1 : 0);
    while (at < text.size() && CStreamString::IsWhiteSpace(text[at])) ++at;
    size_t end = at;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
    static constexpr std::string_view kWords[] = {"var",    "const",   "function", "static",    "override", "final",
                                                   "native", "public",  "private",  "protected", "internal"};
    // Whole words are compared, so `variable` does not match `var`. At the end of the text the
    // word is empty and matches nothing.
    const std::string_view next = text.substr(at, end - at);
    return std::find(std::begin(kWords), std::end(kWords), next) != std::end(kWords);
}

// Compares the complete class name, so a symbol linked as `ui.Play` is not found under `Play`.
// ResolveClassName splits off the package before it compares.
bool IsSymbolClass(const ScriptDocument* document, const std::string& name) {
    if (!document) return false;
    for (const ScriptLibraryClass& item : document->GetLibraryClasses())
        if (item.className == name) return true;
    return false;
}

}  // namespace

// Tries the imports, then the player's classes, then the library symbols. A true result can come
// with an empty package, for an import of the unnamed package or a library symbol, so callers must
// test the result and not the package.
bool CJSCompiler::LookUpImportedClass(CStreamString& stream, const std::string& name, std::string& package,
                                      int* noCompile) {
    package.clear();
    CSymbolHolder* holder = stream.GetClassHolder();
    if (!holder || name.empty()) return false;
    if (CPackageImport* entry = holder->FindImport(name)) {
        package = entry->m_Package;
        EnrolImport(stream, *entry);
        // Written only when an import matches. On the other paths the caller's variable keeps its
        // value, so it must be initialised beforehand.
        if (noCompile) *noCompile = entry->m_bNoCompile;
        return true;
    }
    if (m_Document) package = m_Document->GetPlayerClassPackage(name);
    if (!package.empty()) return true;
    return IsSymbolClass(m_Document, name);
}

// Succeeds only for a class in a named package. Otherwise it returns false and leaves the caller's
// package as it was, even where the lookup has found or added an import of the unnamed package.
bool CJSCompiler::LookUpClassPackage(CStreamString& stream, const std::string& type, std::string& package) {
    CSymbolHolder* holder = stream.GetClassHolder();
    if (!holder || type.empty()) return false;
    std::string found;
    if (CPackageImport* entry = holder->FindImport(type)) {
        found = entry->m_Package;
        EnrolImport(stream, *entry);
    } else if (m_Document) {
        found = m_Document->GetPlayerClassPackage(type);
        // A class file of the unnamed package named only as a type (`is`,
        // `as`, a typed variable) must still go into the movie.
        if (found.empty() && m_Document->IsClassFileName(type) && !NamesVariable(stream, type)) {
            // Adding and enrolling the import is the whole effect here: found stays empty, so the
            // caller still gets false. The NamesVariable test above keeps a variable that shares
            // its name with a class file from pulling that file in.
            holder->AddImport(std::string(), type, 0);
            if (CPackageImport* entry = holder->FindImport(type)) EnrolImport(stream, *entry);
        }
    }
    if (found.empty()) return false;
    package = found;
    return true;
}

// Makes a class part of the compile although the script has no import statement for it. False
// means just that the stream has no class holder.
bool CJSCompiler::ImportClass(CStreamString& stream, const std::string& type, const std::string& package) {
    CSymbolHolder* holder = stream.GetClassHolder();
    if (!holder) return false;
    CAs3Tables* tables = m_Document ? m_Document->GetAs3Tables() : nullptr;
    // A class whose symbols are already in the tables needs no import.
    if (tables && tables->FindSymbolHolder(package, type)) return true;
    if (!holder->HasImport(package, type)) holder->AddImport(package, type, 0);
    if (CPackageImport* entry = holder->FindImport(type)) {
        // Clearing the flag makes EnrolImport hand the class over again even if an earlier use did
        // so already.
        entry->m_bQueued = 0;
        EnrolImport(stream, *entry);
    }
    return true;
}

// Decides whether a word in a class body is a namespace in front of a member. In `my_ns function
// f()` the word is `my_ns` and DeclarationFollows finds `function`, so it is one. Inside a
// function, outside a class body or before any other word the answer is false, and no import is
// touched.
bool CJSCompiler::IsNamespaceAttribute(CStreamString& stream, const std::string& word) {
    CSymbolHolder* holder = stream.GetClassHolder();
    if (!holder || holder->m_pCurrentFunction || !stream.m_ClassBody || !DeclarationFollows(stream)) return false;
    if (!holder->ClassNamespaceKey(word).empty()) return true;
    // A namespace of a file imported or beside the class is compiled now, so
    // that its URI is known when the member is.
    CPackageImport* entry = holder->FindImport(word);
    if (!entry && m_Document && m_Document->IsClassFileName(word)) {
        holder->AddImport(std::string(), word, 0);
        entry = holder->FindImport(word);
    }
    if (entry) EnrolImport(stream, *entry);
    // Nothing else can stand there: a namespace found nowhere is reported
    // when the member is compiled.
    return true;
}

// Finds the package of a class named by text, trying the sources in a fixed order in which the
// first match wins: imports, player classes, classes declared after the package, class files,
// library symbols. The package may be empty on success.
bool CJSCompiler::ResolveClassName(CStreamString& stream, const std::string& name, std::string& package, int value) {
    package.clear();
    CSymbolHolder* holder = stream.GetClassHolder();
    if (!holder || name.empty()) return false;
    if (CPackageImport* entry = holder->FindImport(name)) {
        package = entry->m_Package;
        // Overwrites what an earlier lookup of the same import recorded, so the latest use decides
        // the flag.
        entry->m_bInterface = value;
        EnrolImport(stream, *entry);
        return true;
    }
    if (m_Document) {
        package = m_Document->GetPlayerClassPackage(name);
        if (!package.empty()) return true;
        // A class declared after the package, earlier in the same file.
        if (const CAs3Tables* tables = m_Document->GetAs3Tables())
            if (tables->PackageHasClass("private", name)) {
                package = "private";
                return true;
            }
        // A class of the unnamed package beside the file.
        if (m_Document->IsClassFileName(name)) {
            // Looked up before adding so that one name does not get a second entry. The lookup
            // after it fetches the entry to enrol, whether it is old or new.
            if (!holder->FindImport(name)) holder->AddImport(std::string(), name, value);
            if (CPackageImport* entry = holder->FindImport(name)) EnrolImport(stream, *entry);
            return true;
        }
        for (const ScriptLibraryClass& item : m_Document->GetLibraryClasses()) {
            // Only movie clips of the document itself that have a class name count here.
            if (item.kind != ScriptLibraryClass::MovieClip || item.fromComponentLibrary || item.className.empty())
                continue;
            // Splits at the last dot: `ui.buttons.Play` gives package `ui.buttons` and class
            // `Play`, while a plain `Play` gives an empty package.
            size_t dot = item.className.rfind('.');
            std::string itemPackage = dot == std::string::npos ? std::string() : item.className.substr(0, dot);
            std::string itemClass = dot == std::string::npos ? item.className : item.className.substr(dot + 1);
            if (itemClass != name) continue;
            holder->AddImport(itemPackage, itemClass, 1);
            package = itemPackage;
            return true;
        }
    }
    return false;
}

// Reads the type names of a Vector from just after its opening `<` up to and including the last
// `>`. The two lists grow together, one entry per nesting level, outermost first. Names read
// before an error stay in them, so callers must not use the lists after a false result.
bool CJSCompiler::ParseTypeArguments(CStreamString& stream, std::vector<std::string>& names,
                                     std::vector<std::string>& packages) {
    FlagScope typeArguments(stream.m_TypeArguments, 1);
    // The look-ahead may hold a token lexed before the flag was set.
    int levels = 1;
    // Each round reads one name, which bounds the nesting at 20 levels. For
    // `Vector.<Vector.<int>>` the first round reads `Vector` and a further `.<`, raising levels to
    // 2, and the second reads `int` and the first `>`.
    for (int depth = 0; depth < 20; ++depth) {
        CTokenValue name;
        int line;
        if (PeekToken(stream) != tok::Identifier) {
            ReportError(IDS_EXPECT_PROPERTY_TARGET);
            return false;
        }
        NextToken(stream, name, line);
        std::string package;
        if (name.m_Text == "Vector")
            package = "__AS3__.vec";
        else
            LookUpClassPackage(stream, name.m_Text, package);
        // The package is pushed even when the lookup found none, which keeps both lists the same
        // length.
        names.push_back(name.m_Text);
        packages.push_back(package);
        int next = NextToken(stream);
        if (next == '>') {
            // One bracket is consumed already, so levels - 1 remain: one more for
            // `Vector.<Vector.<int>>`. Each must come as its own '>' token, since a
            // tok::ShiftRight would not match.
            for (int i = 1; i < levels; ++i)
                if (NextToken(stream) != '>') {
                    ReportError(IDS_EXPECT_TYPENAME_CLOSE);
                    return false;
                }
            return true;
        }
        if (next != '.') {
            ReportError(IDS_EXPECT_TYPENAME_CLOSE);
            return false;
        }
        if (NextToken(stream) != '<') {
            ReportError(IDS_EXPECT_TYPENAME_OPEN);
            return false;
        }
        ++levels;
    }
    return false;
}

// Marks an identifier node as a class reference when its name is a class, and stores the package
// in the node. A node that is not a plain identifier is refused.
bool CJSCompiler::ResolveClassName(CStreamString& stream, Cexpr& expression) {
    if (!expression.IsIdentifier()) return false;
    // Resolved already, as a name written with its package is.
    if (expression.IsClassReference()) return true;
    std::string name, package;
    expression.GetSourceText(name);
    if (LookUpImportedClass(stream, name, package)) {
        expression.SetPackage(package);
        expression.SetClassReference(1);
        return true;
    }
    CSymbolHolder* holder = stream.GetClassHolder();
    // LookUpImportedClass does not look at class files beside the script, so they are tried here.
    // A variable in scope with the same name takes precedence over such a file.
    if (holder && m_Document && m_Document->IsClassFileName(name) && !NamesVariable(stream, name)) {
        if (!holder->FindImport(name)) holder->AddImport(std::string(), name, 0);
        if (CPackageImport* entry = holder->FindImport(name)) EnrolImport(stream, *entry);
        expression.SetClassReference(1);
        return true;
    }
    return false;
}

bool CJSCompiler::NamesVariable(CStreamString& stream, const std::string& name) {
    CSymbolHolder* holder = stream.GetClassHolder();
    return holder && holder->FindVariableInScopes(name, holder->m_pCurrentFunction);
}

// Tells whether object.name is a class written with its package, and returns that package. Empty
// means it is not, and the expression remains an ordinary property access.
std::string CJSCompiler::QualifiedClassPackage(CStreamString& stream, const Cexpr& object, const std::string& name) {
    if (!stream.IsAS3Target() || !m_Document || name.empty()) return {};
    // The object is a run of plain names: the package's parts, last first.
    std::string package;
    const Cexpr* e = &object;
    // Walks from the last part towards the root. For `flash.display.Sprite` the object is
    // `flash.display`: the loop puts `.display` in package and stops at `flash`, which is
    // prepended below to give `flash.display`.
    while (e && e->kind == EK_OBJECT_PROPERTY && !e->IsXmlAccess()) {
        const Cexpr* member = e->GetMemberPart();
        if (!member || !member->IsIdentifier() || member->IsAttributeName() || member->HasTypeArguments()) return {};
        std::string part;
        member->GetSourceText(part);
        package = "." + part + package;
        e = e->GetObjectPart();
    }
    if (!e || !e->IsIdentifier() || e->HasTypeArguments() || e->IsAttributeName() || e->IsClassReference()) return {};
    std::string root;
    e->GetSourceText(root);
    // A variable in scope wins over a package: if `flash` is one, this is a property read.
    if (NamesVariable(stream, root)) return {};
    package = root + package;
    // The player's classes, also where the document keeps no catalogue of
    // them (a script checked in its editor).
    const int level = player_classes::LevelFor(m_Document->IsSwfVersion10OrLater() ? 10 : 9);
    if (m_Document->GetPlayerClassPackage(name) == package || player_classes::PackageOf(name, level) == package ||
        player_classes::FunctionPackage(name) == package)
        return package;
    // A class of the script's class path, in the compile like an import of it.
    CSymbolHolder* holder = stream.GetClassHolder();
    if (!holder) return {};
    if (CPackageImport* entry = holder->FindImport(name)) {
        // The bare name already belongs to an import from another package, so the search ends here
        // and no second import is made for it.
        if (entry->m_Package != package) return {};
        EnrolImport(stream, *entry);
        return package;
    }
    if (const CAs3Tables* tables = m_Document->GetAs3Tables(); tables && tables->FindSymbolHolder(package, name))
        return package;
    const CClassPaths* paths = m_Document->GetClassPaths();
    std::string folder = "\\" + package, path;
    std::replace(folder.begin(), folder.end(), '.', '\\');
    if (!paths || !paths->FindClassFile(m_Document, folder, name, path)) return {};
    ImportClass(stream, name, package);
    return package;
}

std::unique_ptr<Cexpr> CJSCompiler::QualifiedClassName(CStreamString& stream, const Cexpr& object,
                                                       const std::string& name, int line) {
    const std::string package = QualifiedClassPackage(stream, object, name);
    // An empty package is the answer for no class, so the caller gets null and keeps its own
    // expression.
    if (package.empty()) return nullptr;
    auto named = std::make_unique<Cexpr_identifier>(line, name);
    named->SetPackage(package);
    // With this mark set, ResolveClassName returns at once and does not look the bare name up
    // again.
    named->SetClassReference(1);
    return named;
}

// Records on the current function that its body names `arguments`. Nothing here clears the mark,
// and a use outside a function is ignored.
void CJSCompiler::NoteArgumentsUse(CStreamString& stream, const Cexpr& expression) {
    CSymbolHolder* holder = stream.GetClassHolder();
    if (!holder || !holder->m_pCurrentFunction || !expression.IsIdentifier()) return;
    std::string name;
    expression.GetSourceText(name);
    if (name == "arguments") holder->m_pCurrentFunction->usesArguments = 1;
}
