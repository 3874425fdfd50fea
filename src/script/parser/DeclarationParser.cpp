// The declarations only ActionScript 3 has: package, class, interface,
// namespace, metadata, import and use namespace. Besides building their
// nodes they feed the class model: the classes of a package folder and the
// imported names become resolvable, a class records its base and interfaces,
// and a class after the package block gets a holder of its own.
#include <algorithm>
#include <array>
#include <string_view>

#include "script/as3/As3Tables.h"
#include "script/as3/ClassPaths.h"
#include "script/as3/DeclarationNodes.h"
#include "script/as3/PackageFile.h"
#include "script/abc/AbcTraits.h"
#include "script/compiler/ClassHolder.h"
#include "script/compiler/JSCompiler.h"
#include "script/compiler/ParserSupport.h"
#include "script/compiler/ScriptDocument.h"
#include "script/compiler/Tokens.h"
#include "script/tree/Expressions.h"
#include "resource.h"

namespace {

// Classes of the top-level package a class may extend without an import.
bool IsTopLevelClass(const std::string& name) {
    // The comparison is exact and case-sensitive, and the order of the entries doesn't matter. The
    // array size must match the number of names: a size larger than the list would add empty
    // entries, and an empty name would then count as a top-level class.
    static constexpr std::array<std::string_view, 17> kNames = {
        "ArgumentError", "arguments",      "Array",         "Class",       "DefinitionError", "Error",
        "EvalError",     "Function",       "Object",        "RangeError",  "ReferenceError",  "RegExp",
        "SecurityError", "SyntaxError",    "TypeError",     "URIError",    "VerifyError"};
    return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

// Hands over the pending attribute text and clears it together with the access word, so it applies
// to one declaration only. The class, interface and namespace parsers call this before they read
// on. Left pending, the words would still be there when the first member of the body is parsed.
std::string TakeAttributes(CStreamString& stream) {
    std::string attributes = TrimBlanks(stream.m_PendingAttributes);
    stream.m_PendingAttributes.clear();
    stream.m_AccessWord = 0;
    return attributes;
}

// Turns {"flash", "display"} into "flash.display". An empty list gives an empty string, which the
// callers use as the name of the unnamed package.
std::string JoinParts(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) text += '.';
        text += part;
    }
    return text;
}

}  // namespace

// Tries the declarations in turn. Each parser peeks at its keyword and returns null without
// reading anything when it isn't there, so the next one starts from the same token. A null result
// therefore has two meanings: with m_Error set a declaration was begun and failed, without it the
// statement is none of these. With classFileForms off, only import and use namespace are tried.
std::unique_ptr<Cstmt> CJSCompiler::ParseAs3Declaration(CStreamString& stream, bool classFileForms) {
    if (classFileForms) {
        for (auto parse : {&CJSCompiler::ParsePackage, &CJSCompiler::ParseClass, &CJSCompiler::ParseInterface,
                           &CJSCompiler::ParseNamespaceDeclaration}) {
            if (auto statement = (this->*parse)(stream)) return statement;
            // A parser that failed may already have consumed tokens, so trying the next one would
            // start in the middle of the broken declaration.
            if (m_Error) return nullptr;
        }
        // A named function is a member of the block it stands in.
        if (PeekToken(stream) == tok::Function && NextNonBlankChar(stream) != '(') return ParseFunctionStatement(stream);
        if (auto statement = ParseMetadata(stream)) return statement;
        if (m_Error) return nullptr;
    }
    if (auto statement = ParseImport(stream)) return statement;
    if (m_Error) return nullptr;
    return ParseUseNamespace(stream);
}

// Reads a name such as a.b.c into a left-nested tree: the property c of (the property b of a). It
// stops in front of endToken, which stays unread. Null with failed unset means there was no name
// at all, as in "package {"; null with failed set means the error has been reported.
std::unique_ptr<Cexpr> CJSCompiler::ReadDottedName(CStreamString& stream, int endToken, bool importForm, bool& failed) {
    std::unique_ptr<Cexpr> name;
    for (;;) {
        int next = PeekToken(stream);
        if (next == endToken || next == tok::End) break;
        if (next != tok::Identifier) {
            ReportError(IDS_EXPECT_VARIABLE_NAME);
            failed = true;
            return nullptr;
        }
        CTokenValue value;
        int line;
        NextToken(stream, value, line);
        name = std::make_unique<Cexpr_identifier>(line, value.m_Text);
        while (PeekToken(stream) == '.') {
            NextToken(stream);
            int token = PeekToken(stream);
            std::string part;
            if (token == tok::Identifier) {
                NextToken(stream, value, line);
                part = value.m_Text;
            } else if (importForm && token == '*') {
                NextToken(stream, value, line);
                part = "*";
            } else if (IsNameToken(token, true)) {
                // After a dot a reserved word may serve as a name part, while the first part must
                // be a plain identifier. The part's text comes from the token's own name, and from
                // the token value where that is empty.
                NextToken(stream, value, line);
                GetTokenName(token, part);
                if (part.empty()) part = value.m_Text;
            } else {
                ReportError(IDS_EXPECT_VARIABLE_NAME);
                failed = true;
                return nullptr;
            }
            // The name built so far becomes the left side, so every further part adds one level on
            // the outside.
            name = std::make_unique<Cexpr_object_property>(line, std::move(name),
                                                           std::make_unique<Cexpr_identifier>(line, part));
        }
        // Another import may follow without a semicolon between them.
        if (importForm && PeekToken(stream) == tok::Import) break;
    }
    return name;
}

// Lets code in a package name the other classes of that package without importing them. With no
// holder or no class paths there is nothing to register, and that counts as success. False means
// the package was not found, and ParsePackage then returns no node.
bool CJSCompiler::RegisterPackageClasses(CStreamString& stream, const std::string& package) {
    CSymbolHolder* holder = stream.GetClassHolder();
    const CClassPaths* paths = m_Document ? m_Document->GetClassPaths() : nullptr;
    if (!holder || !paths) return true;
    std::string packagePath = package;
    // Class folders follow the package name, so "com.example" is looked up as "com\example".
    std::replace(packagePath.begin(), packagePath.end(), '.', '\\');
    std::string folder;
    bool libraryPackage = false;
    if (!paths->FindPackagePath(m_Document, packagePath, folder, libraryPackage)) return false;
    // A library package is filled from the document's list of library classes and not from a
    // folder, so this branch returns before any folder is listed.
    if (libraryPackage) {
        for (const ScriptLibraryClass& item : m_Document->GetLibraryClasses()) {
            size_t dot = item.className.rfind('.');
            // Splitting at the last dot makes "flash.display.Sprite" the class "Sprite" in
            // "flash.display". The whole package part is compared, so classes of a subpackage stay
            // out, and so do entries without a dot.
            if (dot == std::string::npos || item.className.substr(0, dot) != package) continue;
            holder->AddImport(package, item.className.substr(dot + 1), 1);
        }
        return true;
    }
    for (const std::string& title : ListClassFileTitles(folder)) holder->AddImport(package, title, 0);
    // The unnamed package has no folder of its own below a class path: its classes lie directly in
    // the roots. The shared roots are therefore listed as well.
    if (package.empty())
        for (const std::string& root : paths->GetSharedClassPaths())
            for (const std::string& title : ListClassFileTitles(root)) holder->AddImport(package, title, 0);
    return true;
}

// Reads the name, registers the package's classes and only then parses the block. The order
// matters: the extends and implements clauses inside the block are resolved while it is parsed, so
// the neighbouring classes must already be known. A missing name is accepted and stands for the
// unnamed package.
std::unique_ptr<Cstmt> CJSCompiler::ParsePackage(CStreamString& stream) {
    if (PeekToken(stream) != tok::Package) return nullptr;
    CTokenValue keyword;
    int line;
    NextToken(stream, keyword, line);
    bool failed = false;
    auto name = ReadDottedName(stream, '{', false, failed);
    if (failed) return nullptr;
    std::vector<std::string> parts;
    if (name) GetDottedNameParts(name.get(), parts);
    const std::string package = JoinParts(parts);
    // EnterHelperClass later uses these two names to find the holder of the file's main class, so
    // they are no longer written once m_PackageSeen is set. ParseClass and ParseInterface replace
    // the main class name with the declared one under the same condition.
    if (!stream.m_PackageSeen) {
        stream.m_PackageName = package;
        if (CSymbolHolder* holder = stream.GetClassHolder()) stream.m_MainClassName = holder->m_ClassName;
    }
    auto* container = dynamic_cast<CScriptContainer*>(stream.GetScriptMethod());
    // For a generated package the first test already fails, so its folder is never looked up and
    // the missing folder can't stop the parse.
    if (!(container && container->IsGeneratedPackage()) && !RegisterPackageClasses(stream, package)) return nullptr;
    auto body = ParseBlock(stream);
    if (!body) {
        // ParseBlock may have reported something more exact. The general message is used only when
        // it returned nothing and left no error.
        if (!m_Error) ReportError(IDS_MISSING_STATEMENTS);
        return nullptr;
    }
    return std::make_unique<Cstmt_package>(line, std::move(name), std::move(body));
}

// Reads one name after extends and finds its package. Top-level classes are accepted before any
// lookup, since they need no import; any other name must resolve through the current holder or
// through fileHolder.
bool CJSCompiler::ReadBaseName(CStreamString& stream, std::string& name, std::string& package, CSymbolHolder* fileHolder) {
    // The comma operator reports the error and then yields false. The parsers here use the same
    // form with nullptr to report and leave in one statement.
    if (PeekToken(stream) != tok::Identifier) return ReportError(IDS_EXPECT_VARIABLE_NAME), false;
    CTokenValue value;
    int line;
    NextToken(stream, value, line);
    name = value.m_Text;
    if (IsTopLevelClass(name)) return true;
    if (!ResolveDeclaredName(stream, name, package, 0, fileHolder)) return ReportError(IDS_MISSING_IMPORT), false;
    return true;
}

// A class after the package knows the imports written after it (its own
// holder's) and, as before, those of the class before it.
bool CJSCompiler::ResolveDeclaredName(CStreamString& stream, const std::string& name, std::string& package, int mark,
                                      CSymbolHolder* fileHolder) {
    if (ResolveClassName(stream, name, package, mark)) return true;
    // When both holders are the same, a second lookup would only repeat the first one.
    if (!fileHolder || fileHolder == stream.m_ClassHolder) return false;
    CSymbolHolder* own = stream.m_ClassHolder;
    // ResolveClassName takes no holder and gets the stream instead, so the stream's holder is
    // exchanged for this one call. It must be put back whether or not the name was found, because
    // the declaration being parsed goes on in its own holder.
    stream.m_ClassHolder = fileHolder;
    const bool found = ResolveClassName(stream, name, package, mark);
    stream.m_ClassHolder = own;
    return found;
}

// Gives a class after the package block its own holder, package file and hierarchy record under
// the shared package "private", then points the stream at them. The tables own the holder and the
// record, the private package owns the file, and the raw pointers used here only refer to them.
// Without tables the stream keeps the holder it had.
void CJSCompiler::EnterHelperClass(CStreamString& stream, const std::string& className) {
    CAs3Tables* tables = m_Document ? m_Document->GetAs3Tables() : nullptr;
    if (!tables) return;
    CPackageAS3* privatePackage = tables->FindPackageAS3("private");
    if (!privatePackage) {
        // The package is created with the first helper class and found again for the later ones.
        privatePackage = tables->AddPackageAS3(std::make_unique<CPackageAS3>(std::vector<std::string>{"private"}));
        privatePackage->m_Name = "private";
    }
    // This test keeps a name from being registered twice; both outcomes leave the function before
    // anything new is created.
    if (privatePackage->HasClass(className)) {
        // Declared again: what follows goes on in the first declaration.
        if (CSymbolHolder* first = tables->FindSymbolHolder("private", className);
            first && first->GetPackageFileCount() > 0) {
            stream.m_ClassHolder = first;
            stream.m_ScriptMethod = first->GetPackageFile(0);
        }
        return;
    }
    // Must be read before the stream is switched at the end of this function: it is the holder in
    // use on entry, needed below if the main class can't be found.
    CSymbolHolder* fileHolder = stream.GetClassHolder();
    auto owned = std::make_unique<CSymbolHolder>(className, "private");
    owned->m_bPackageClass = 1;
    owned->m_DeclaredClassName = className;
    CSymbolHolder* holder = tables->AddSymbolHolder(std::move(owned));
    auto file = std::make_unique<CHelperPackageFile>(holder, privatePackage, className, stream.m_PackageName,
                                                     stream.m_MainClassName);
    // The pointer is taken now because the unique_ptr is moved into the private package a few
    // steps later, while the holder and the stream still need the object.
    CHelperPackageFile* packageFile = file.get();
    // The classes its imports name are compiled as the file's own are.
    packageFile->m_pDocument = m_Document;
    privatePackage->AddClass(std::move(file));
    holder->AddPackageFile(packageFile);
    // The record starts without a base class. ParseClass fills in the base and the interfaces
    // through the holder once it has read those clauses.
    CClassHierarchy* record =
        tables->AddClassHierarchy(std::make_unique<CClassHierarchy>(holder, className, "private", "", ""));
    holder->SetClassHierarchy(record);
    // Every helper belongs to the file's public class, also when the
    // holder in use is the helper before it.
    CSymbolHolder* main = tables->FindSymbolHolder(stream.m_PackageName, stream.m_MainClassName);
    // If no main holder is found under the recorded names, the holder in use on entry takes the
    // class name instead. The hierarchy link in the next statement exists only for a main holder
    // that has a record.
    if (CSymbolHolder* owner = main ? main : fileHolder) owner->m_HelperClassNames.push_back(className);
    if (main && main->m_pClassHierarchy) main->m_pClassHierarchy->m_PrivateClasses.push_back(record);
    // From here on, members, imports and lookups that go through the stream reach the helper. The
    // switch comes last, because the steps above still need the previous state.
    stream.m_ClassHolder = holder;
    stream.m_ScriptMethod = packageFile;
}

// A class or interface after the package: private to the file, and it
// sees the file's imports.
void CJSCompiler::EnterHelperDeclaration(CStreamString& stream, const std::string& name) {
    EnterHelperClass(stream, name);
    if (CSymbolHolder* holder = stream.GetClassHolder(); holder && stream.IsAS3Target())
        for (const Cstmt* statement : m_FileImports) {
            std::string package, importName;
            // The cast is unchecked, so m_FileImports may hold nothing but import statements.
            static_cast<const Cstmt_import*>(statement)->ResolveImport(package, importName);
            holder->AddImportStatement(package, importName, m_Document);
        }
}

// Reads the header, stores the base and interfaces in the class's hierarchy record, then parses
// the body. After the package block the class first gets its own holder, so the rest of the
// declaration is recorded there and not with the main class. Any error ends the parse without a
// node.
std::unique_ptr<Cstmt> CJSCompiler::ParseClass(CStreamString& stream) {
    if (PeekToken(stream) != tok::Class) return nullptr;
    std::string attributes = TakeAttributes(stream);
    if (!m_ClassFileMode || m_JavaScriptMode || !stream.IsAS3Target()) return ReportError(IDS_NO_CLASS_DECLARATION), nullptr;
    NextToken(stream);
    if (PeekToken(stream) != tok::Identifier) return ReportError(IDS_EXPECT_VARIABLE_NAME), nullptr;
    CTokenValue nameValue;
    int line;
    NextToken(stream, nameValue, line);
    const std::string name = nameValue.m_Text;
    if (!stream.m_PackageSeen) stream.m_MainClassName = name;
    // Saved before EnterHelperDeclaration exchanges the stream's holder. ReadBaseName and
    // ResolveDeclaredName use it as the second place to look for a name.
    CSymbolHolder* fileHolder = stream.GetClassHolder();
    if (stream.m_PackageSeen) EnterHelperDeclaration(stream, name);

    // Both stay empty for a class without an extends clause, and go into the record and the node
    // that way.
    std::string baseName, basePackage;
    if (PeekToken(stream) == tok::Extends) {
        NextToken(stream);
        if (!ReadBaseName(stream, baseName, basePackage, fileHolder)) return nullptr;
    }
    std::vector<std::string> interfaceNames, interfacePackages;
    if (PeekToken(stream) == tok::Implements) {
        NextToken(stream);
        // Names and packages are appended in pairs, so the same index in both lists means the same
        // interface. After a comma another identifier must follow, which makes a trailing comma an
        // error.
        for (;;) {
            if (PeekToken(stream) != tok::Identifier) return ReportError(IDS_EXPECT_VARIABLE_NAME), nullptr;
            CTokenValue value;
            int valueLine;
            NextToken(stream, value, valueLine);
            std::string package;
            if (!ResolveDeclaredName(stream, value.m_Text, package, 1, fileHolder))
                return ReportError(IDS_MISSING_IMPORT), nullptr;
            interfaceNames.push_back(value.m_Text);
            interfacePackages.push_back(package);
            int next = PeekToken(stream);
            if (next == ',') {
                NextToken(stream);
                continue;
            }
            // The brace is only peeked at, since ParseBlock expects to read it itself.
            if (next == '{') break;
            return ReportError(IDS_IMPLEMENTS_PROBLEM), nullptr;
        }
    }
    if (CSymbolHolder* holder = stream.GetClassHolder(); holder && holder->m_pClassHierarchy) {
        // The record is filled before the body is parsed, so code in the body that asks about the
        // class's ancestry finds it. The interface lists are copied here because the node takes
        // the originals by move at the end.
        CClassHierarchy& record = *holder->m_pClassHierarchy;
        record.m_strBaseClassName = baseName;
        record.m_strBasePackage = basePackage;
        record.m_InterfaceNames.insert(record.m_InterfaceNames.end(), interfaceNames.begin(), interfaceNames.end());
        record.m_InterfacePackages.insert(record.m_InterfacePackages.end(), interfacePackages.begin(),
                                          interfacePackages.end());
    }
    std::unique_ptr<Cstmt_list> body;
    {
        // ParseNamespaceDeclaration tests this flag to tell a class's own namespace from one
        // declared outside. The extra braces confine it to the body.
        FlagScope classBody(stream.m_ClassBody, 1);
        body = ParseBlock(stream);
    }
    if (!body) {
        if (!m_Error) ReportError(IDS_MISSING_STATEMENTS);
        return nullptr;
    }
    return std::make_unique<Cstmt_class>(line, name, attributes, baseName, basePackage, std::move(interfaceNames),
                                         std::move(interfacePackages), std::move(body));
}

// Runs like ParseClass, with two differences: extends takes a comma-separated list and there is no
// implements clause, and the bases go into the node only, not into a hierarchy record.
std::unique_ptr<Cstmt> CJSCompiler::ParseInterface(CStreamString& stream) {
    if (PeekToken(stream) != tok::Interface) return nullptr;
    std::string attributes = TakeAttributes(stream);
    if (!m_ClassFileMode || m_JavaScriptMode || !stream.IsAS3Target()) return ReportError(IDS_NO_CLASS_DECLARATION), nullptr;
    NextToken(stream);
    if (PeekToken(stream) != tok::Identifier) return ReportError(IDS_EXPECT_VARIABLE_NAME), nullptr;
    CTokenValue nameValue;
    int line;
    NextToken(stream, nameValue, line);
    const std::string name = nameValue.m_Text;
    if (!stream.m_PackageSeen) stream.m_MainClassName = name;
    CSymbolHolder* fileHolder = stream.GetClassHolder();
    if (stream.m_PackageSeen) EnterHelperDeclaration(stream, name);
    std::string baseName, basePackage;
    std::vector<std::string> extendedNames, extendedPackages;
    if (PeekToken(stream) == tok::Extends) {
        NextToken(stream);
        // An interface extends any number of interfaces.
        for (;;) {
            if (!ReadBaseName(stream, baseName, basePackage, fileHolder)) return nullptr;
            extendedNames.push_back(baseName);
            extendedPackages.push_back(basePackage);
            if (PeekToken(stream) != ',') break;
            NextToken(stream);
        }
        // Each round of the loop overwrites baseName, so after "extends A, B" it holds B. The
        // first entry is put back as the single base the constructor takes, while extendedNames
        // keeps both. The lists have at least one entry here, because the loop leaves only after a
        // push or with an error.
        baseName = extendedNames.front();
        basePackage = extendedPackages.front();
    }
    std::unique_ptr<Cstmt_list> body;
    {
        FlagScope interfaceBody(stream.m_InterfaceBody, 1);
        body = ParseBlock(stream);
    }
    if (!body) {
        if (!m_Error) ReportError(IDS_MISSING_STATEMENTS);
        return nullptr;
    }
    auto declaration = std::make_unique<Cstmt_interface>(line, name, attributes, baseName, basePackage, std::move(body));
    declaration->extendedNames = std::move(extendedNames);
    declaration->extendedPackages = std::move(extendedPackages);
    return declaration;
}

// Accepts "namespace n" and "namespace n = "uri"". The semicolon is demanded only after a URI.
// Inside a class body the namespace is also entered into the tables; elsewhere only the node is
// made.
std::unique_ptr<Cstmt> CJSCompiler::ParseNamespaceDeclaration(CStreamString& stream) {
    if (PeekToken(stream) != tok::Namespace) return nullptr;
    std::string attributes = TakeAttributes(stream);
    if (!m_ClassFileMode || !stream.IsAS3Target()) return ReportError(IDS_NO_CLASS_DECLARATION), nullptr;
    NextToken(stream);
    if (PeekToken(stream) != tok::Identifier) return ReportError(IDS_EXPECT_VARIABLE_NAME), nullptr;
    CTokenValue nameValue;
    int line;
    NextToken(stream, nameValue, line);
    std::string uri;
    if (PeekToken(stream) == '=') {
        NextToken(stream);
        if (PeekToken(stream) != tok::String) return ReportError(IDS_UNKNOWN_NAMESPACE), nullptr;
        CTokenValue value;
        int valueLine;
        NextToken(stream, value, valueLine);
        uri = value.m_Text;
        // The semicolon stays: it is read as an empty statement.
        if (PeekToken(stream) != ';') return ReportError(IDS_EXPECT_SEMICOLON), nullptr;
    }
    // A class's own namespace: the members and code after it name it, so it
    // is known from here on, under the class's name.
    CSymbolHolder* holder = stream.GetClassHolder();
    CAs3Tables* tables = m_Document ? m_Document->GetAs3Tables() : nullptr;
    if (stream.m_ClassBody && holder && tables) {
        // For class Foo in com.example, a namespace secret gets the key "com.example.Foo:secret";
        // without a package it is "Foo:secret". The class part keeps equal names in different
        // classes apart.
        const std::string owner =
            holder->m_PackageName.empty() ? holder->m_ClassName : holder->m_PackageName + "." + holder->m_ClassName;
        const std::string key = owner + ":" + nameValue.m_Text;
        // Two steps lead from the name to the URI: the holder maps the short name to the key, and
        // the tables map the key to the URI. A namespace declared without a URI uses its key as
        // one, which keeps it distinct.
        holder->m_ClassNamespaces[nameValue.m_Text] = key;
        tables->m_NamespaceUris[key] = uri.empty() ? key : uri;
    }
    return std::make_unique<Cstmt_namespace>(line, nameValue.m_Text, attributes, uri);
}

std::unique_ptr<Cstmt> CJSCompiler::ParseMetadata(CStreamString& stream) {
    if (PeekToken(stream) != '[') return nullptr;
    // The line of the opening bracket, which the list parser is about to consume.
    int line = m_LookAheadLine;
    auto list = ParseMetadataList(stream);
    if (!list) return nullptr;
    return std::make_unique<Cstmt_embed>(line, std::move(list));
}

// Parses the text between brackets as ordinary statements. An empty pair gives an empty list and
// not null, so that null is left to mean "no metadata here" or, with m_Error set, a failure.
std::unique_ptr<Cstmt_list> CJSCompiler::ParseMetadataList(CStreamString& stream) {
    if (PeekToken(stream) != '[') return nullptr;
    CTokenValue value;
    int line;
    NextToken(stream, value, line);
    if (PeekToken(stream) == ']') {
        NextToken(stream);
        return std::make_unique<Cstmt_list>(line);
    }
    auto list = ParseStatementList(stream);
    if (m_Error) return nullptr;
    if (PeekToken(stream) != ']') return ReportError(IDS_EXPECT_RIGHT_BRACKET), nullptr;
    NextToken(stream);
    // No statements and no error still counts as metadata, so the caller gets an empty list.
    if (!list) list = std::make_unique<Cstmt_list>(line);
    return list;
}

// Builds the import node and, where the conditions below hold, registers the imported name with
// the current holder at once, so that the code after it can resolve it.
std::unique_ptr<Cstmt> CJSCompiler::ParseImport(CStreamString& stream) {
    if (PeekToken(stream) != tok::Import) return nullptr;
    CTokenValue keyword;
    int line;
    NextToken(stream, keyword, line);
    std::unique_ptr<Cexpr> name;
    {
        // The flag covers the whole name and the optional semicolon, and ends before the name is
        // resolved.
        FlagScope names(stream.m_Names, 1);
        bool failed = false;
        name = ReadDottedName(stream, ';', true, failed);
        if (failed) return nullptr;
        if (PeekToken(stream) == ';') NextToken(stream);
    }
    // Reached by a bare "import;", where ReadDottedName finds no name but reports nothing.
    if (!name) return ReportError(IDS_BAD_PACKAGE_NAME), nullptr;
    auto import = std::make_unique<Cstmt_import>(line, std::move(name));
    std::string package, className;
    import->ResolveImport(package, className);
    // Searching backwards from position 0 is a prefix test. "fl.controls" is refused, while
    // "flash.display" passes because its third character is not a dot.
    if (package.rfind("fl.", 0) == 0) return ReportError(IDS_NO_FL_PACKAGES), nullptr;
    CSymbolHolder* holder = stream.GetClassHolder();
    // Once the package has been seen only the node is made here; EnterHelperDeclaration gives the
    // imports listed in m_FileImports to each class that follows.
    if (!stream.m_PackageSeen && stream.IsAS3Target() && holder) {
        holder->AddImportStatement(package, className, m_Document);
        CAs3Tables* tables = m_Document ? m_Document->GetAs3Tables() : nullptr;
        // The key has the form "a.b:name". If the tables hold a URI under it, the import names a
        // namespace and not a class, and that namespace becomes the open one of a package class.
        const std::string qualified = package + ":" + className;
        if (holder->m_bPackageClass && tables && tables->m_NamespaceUris.count(qualified)) {
            holder->m_OpenNamespaceName = className;
            holder->m_OpenNamespace = qualified;
        }
    }
    return import;
}

// Finds the namespace and makes it the open one for the code that follows. Only one is remembered
// per function or holder, so a later directive replaces an earlier one.
std::unique_ptr<Cstmt> CJSCompiler::ParseUseNamespace(CStreamString& stream) {
    if (PeekToken(stream) != tok::Use) return nullptr;
    CTokenValue keyword;
    int line;
    NextToken(stream, keyword, line);
    if (PeekToken(stream) != tok::Namespace) return ReportError(IDS_EXPECT_NAMESPACE), nullptr;
    NextToken(stream, keyword, line);
    int token = PeekToken(stream);
    if (!IsNameToken(token, true)) return ReportError(IDS_EXPECT_VARIABLE_NAME), nullptr;
    CTokenValue value;
    int nameLine;
    NextToken(stream, value, nameLine);
    std::string name = value.m_Text;
    // A reserved word is allowed as the name, and its spelling then comes from the token.
    if (token != tok::Identifier) GetTokenName(token, name);
    std::string package;
    CSymbolHolder* holder = stream.GetClassHolder();
    // The class's own namespaces are tried first. They need no import, so an error is reported
    // only if the name is neither one of them nor resolvable as an imported name.
    const std::string own = holder ? holder->ClassNamespaceKey(name) : std::string();
    if (own.empty() && !ResolveClassName(stream, name, package, 0)) return ReportError(IDS_MISSING_IMPORT), nullptr;
    if (holder) {
        // The key the namespace's URI is stored under: a top-level one has
        // no package part, a class's own one is under the class.
        const std::string qualified = !own.empty() ? own : package.empty() ? name : package + ":" + name;
        // Inside a function the namespace is opened for that function alone; otherwise it is
        // stored on the holder.
        if (holder->m_pCurrentFunction) {
            holder->m_pCurrentFunction->openNamespaceQualified = qualified;
            holder->m_pCurrentFunction->openNamespace = name;
        } else {
            holder->m_OpenNamespace = qualified;
            holder->m_OpenNamespaceName = name;
        }
    }
    if (PeekToken(stream) == ';') NextToken(stream);
    return std::make_unique<Cstmt_usenamespace>(line, name, package);
}
