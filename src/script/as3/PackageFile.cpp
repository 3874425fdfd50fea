/*
 * Takes one class file from source text to the ABC model of its symbol holder. Compile runs
 * LoadSource, CompileSource and WritePackage in that order, and a failed stage stops the ones
 * after it. While the text is parsed, imports come back through AddImportedClass, which registers
 * a holder, a package file and a hierarchy record in the document's tables and compiles that class
 * in turn, so compilation is recursive. Parsing leaves its statements and functions in this
 * container, and WritePackage walks them from there.
 */
#include "script/as3/PackageFile.h"

#include <algorithm>
#include <cctype>

#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "script/abc/AbcTraits.h"
#include "script/abc/MethodInfo.h"
#include "script/as3/As3Tables.h"
#include "script/as3/ClassCompilerSupport.h"
#include "script/as3/ClassPaths.h"
#include "script/as3/DeclarationNodes.h"
#include "script/as3/ScopeRecords.h"
#include "script/as3/SymbolHolder.h"
#include "script/compiler/ActionScriptCompiler.h"
#include "script/compiler/ScriptDocument.h"
#include "script/compiler/ScriptPlace.h"

using namespace abc;

CPackageFile::CPackageFile(CSymbolHolder* holder, CPackageAS3* package, std::string className)
    : CScriptContainer(holder), m_strClassName(std::move(className)), m_pPackage(package) {}

CPackageFile::~CPackageFile() = default;

// The cast relies on m_pHolder being the CSymbolHolder handed to the constructor; another kind of
// holder stored there would break it.
CSymbolHolder* CPackageFile::GetSymbolHolder() const { return static_cast<CSymbolHolder*>(m_pHolder); }

std::string CPackageFile::GetPackageName() const {
    // Must start empty because GetName appends; a class without a package gets the empty string.
    std::string package;
    if (m_pPackage) m_pPackage->GetName(package);
    return package;
}

void CPackageFile::GetPackageAndName(std::string& package, std::string& name) const {
    package = GetPackageName();
    name = m_strClassName;
}

void CPackageFile::Compile(const ScriptDocument* document, int loadFlag) {
    // Set before parsing: AddImportedClass receives no document and drops the import while this is
    // null.
    m_pDocument = document;
    std::string text;
    if (!LoadSource(document, text)) return;
    // Its errors are the file's, or the generated class's.
    std::string package = GetPackageName();
    // Built after LoadSource, which fills m_strSourcePath. Class Foo in package a.b is named
    // "a.b.Foo" here, and a class without a package just "Foo".
    ScopedScriptPlace place({m_strSourcePath, package.empty() ? m_strClassName : package + "." + m_strClassName, -1});
    // Empty text skips the parser but still reaches WritePackage, which returns at once if the
    // container holds no statements.
    if (!text.empty() && !CompileSource(document, text)) return;
    WritePackage(document, loadFlag);
}

bool CPackageFile::LoadSource(const ScriptDocument* document, std::string& text) {
    const CClassPaths* paths = document ? document->GetClassPaths() : nullptr;
    if (!paths) return false;
    std::string packagePath, path;
    // For package a.b the folder part is "\a\b"; without a package it stays empty.
    if (m_pPackage) m_pPackage->GetFolderPath(packagePath);
    if (!paths->FindClassFileOrWarn(document, packagePath, m_strClassName, path)) return false;
    m_strSourcePath = path;
    return ReadClassFile(path, text);
}

bool CPackageFile::CompileSource(const ScriptDocument* document, const std::string& text) {
    CSymbolHolder* holder = GetSymbolHolder();
    // The compiler below works on this same holder, so functions, with blocks, variables and slots
    // left from earlier code are dropped before it starts.
    holder->m_pCurrentFunction = nullptr;
    holder->m_pCurrentWith = nullptr;
    holder->DeleteFunctionVariables();
    holder->DeleteWithVariables();
    holder->DeleteSlots();
    CAS3Compiler compiler(document, -1, this, holder);
    compiler.m_ClassFileMode = 1;
    std::string package = GetPackageName();
    compiler.SetClassName(package.empty() ? m_strClassName : package + "." + m_strClassName);
    m_bParsed = compiler.CheckScript(text, false);
    return m_bParsed != 0;
}

void CPackageFile::AddImportedClass(const CPackageImport& import) {
    if (m_pDocument) LoadImportedClass(m_pDocument, import);
}

void CPackageFile::LoadImportedClass(const ScriptDocument* document, const CPackageImport& import) {
    // The parser can meet the same class many times, directly or in a cycle, so registration comes
    // first and compilation last.
    CAs3Tables* tables = document ? document->GetAs3Tables() : nullptr;
    if (!tables || import.m_bNoCompile) return;
    std::vector<std::string> parts;
    // SplitName would turn an empty package into one empty part, so it is skipped and the package
    // is looked up with no parts at all.
    if (!import.m_Package.empty()) import.SplitName(parts);
    // Only the whole first part counts: "flash.display" stops here, while "flashy.ui" is loaded
    // from the class path.
    if (!parts.empty() && parts[0] == "flash") return;
    CPackageAS3* package = tables->FindPackageAS3(parts);
    if (!package) {
        package = tables->AddPackageAS3(std::make_unique<CPackageAS3>(parts));
        package->GetName(package->m_Name);
    } else if (package->HasClass(import.m_ClassName)) {
        // Ends import cycles: if A imports B and B imports A, the second request for either finds
        // it listed already. A class whose file failed to load stays listed too, so it is not
        // tried again.
        return;
    }
    auto owned = std::make_unique<CSymbolHolder>();
    owned->m_bPackageClass = 1;
    owned->m_DeclaredClassName = import.m_ClassName;
    owned->m_ClassName = import.m_ClassName;
    owned->m_PackageName = package->m_Name;
    owned->m_bInterface = import.m_bInterface;
    owned->m_bNoClass = import.m_bNoClass;
    CSymbolHolder* holder = tables->AddSymbolHolder(std::move(owned));
    auto ownedFile = std::make_unique<CPackageFile>(holder, package, import.m_ClassName);
    // Taken before the move. The package then owns the file, and the pointer stays valid when its
    // list grows, since only the unique_ptrs move.
    CPackageFile* file = ownedFile.get();
    package->AddClass(std::move(ownedFile));
    GetSymbolHolder()->AddPackageFile(file);
    holder->AddPackageFile(file);
    auto record = std::make_unique<CClassHierarchy>(holder, import.m_ClassName, package->m_Name, "", "");
    record->m_bInterface = import.m_bInterface;
    record->m_bNoClass = import.m_bNoClass;
    holder->SetClassHierarchy(tables->AddClassHierarchy(std::move(record)));
    // Must stay last: parsing this file may import further classes, or this one again, and they
    // need the package entry, holder and hierarchy record in place.
    file->Compile(document, 1);
}

void CPackageFile::WritePackage(const ScriptDocument* document, int loadFlag) {
    // The count is tested before the flag is set, so a call made with no statements does not use
    // up the single write.
    if (m_bWritten || GetStatementCount() < 1) return;
    m_bWritten = 1;
    CAs3Tables* tables = document ? document->GetAs3Tables() : nullptr;
    Cstmt* package = GetStatement(0);
    if (!tables || !package || !package->IsPackage()) return;
    CSymbolHolder* holder = GetSymbolHolder();
    const std::string packageName = GetPackageName();
    CompileHelperClasses(*this, document);
    // Declared outside the loop because an embed comes as a member of its own before the class it
    // belongs to; the strings carry its values to the next CompileClass call.
    std::string embedSource, embedFontName;
    // One object serves both the functions inside the package block and those after it, so the
    // second loop continues where the first left off.
    PackageMethodOrder order;
    for (int i = 0; i < package->GetMemberCount(); ++i) {
        Cstmt* member = package->GetMemberAt(i);
        if (member->IsImport()) continue;
        if (member->IsEmbed()) {
            auto* embed = static_cast<Cstmt_embed*>(member);
            embed->GetEmbedSource(embedSource);
            embed->GetEmbedFontName(embedFontName);
            std::string extension = FileExtension(embedSource);
            // A source with extension "fon" is kept as written, while one such as "logo.png" is
            // resolved against the document.
            if (extension != "fon") embedSource = ResolveDocumentPath(document, embedSource);
        } else if (member->IsNamespace()) {
            WritePackageNamespace(*this, *tables, *static_cast<Cstmt_namespace*>(member), packageName);
        } else if (member->IsClass() || member->IsInterface()) {
            CompileClass(document, loadFlag, member, embedSource, embedFontName, packageName);
        } else if (member->IsFunctionDeclaration()) {
            WritePackageFunction(*this, *tables, *static_cast<Cfunction_declaration*>(member), packageName, order);
        } else if (member->IsVariableStatement()) {
            WritePackageVariable(*this, *tables, *member, packageName);
        }
    }
    // Functions after the package block belong to the file: its classes
    // call them as they call the package's own.
    for (int i = 0; i < GetFunctionCount(); ++i)
        if (auto* function = dynamic_cast<Cfunction_declaration*>(GetFunction(i)))
            WritePackageFunction(*this, *tables, *function, packageName, order);
    // Statements after the package block run when the file's script
    // initialises, once its classes are defined. Imports there are for the
    // classes that follow; helper classes are compiled apart.
    for (int i = 1; i < GetStatementCount(); ++i) {
        // Starts at 1 because statement 0 is the package block handled above.
        Cstmt* statement = GetStatement(i);
        if (statement->IsImport() || statement->IsClass() || statement->IsInterface()) continue;
        // The first statement that has no initialiser to run in ends the whole step, so the user
        // sees one message rather than one per statement.
        if (!m_pFileScriptInit) {
            platform::AfxMessageBox("The code after the package block of " + m_strClassName +
                                    " needs a class in the package to run with.");
            return;
        }
        // The statements stay in this file's list as well, so the initialiser is marked as not
        // owning them before it receives any.
        m_pFileScriptInit->m_bOwnsStatements = 0;
        m_pFileScriptInit->AddStatement(statement);
    }
    // Function literals of that code are the initialiser's.
    if (m_pFileScriptInit && m_pFileScriptInit->GetStatementCount() > 0)
        for (Cfunction_general* function : m_Functions)
            if (function && !function->outer && !function->IsFunctionDeclaration())
                m_pFileScriptInit->m_Functions.push_back(function);
    (void)holder;
}

// The base class gets the helper's own name, and the public class is kept apart: for a helper Node
// in the file of a.Tree, className is "Node", filePackage "a" and fileClassName "Tree".
CHelperPackageFile::CHelperPackageFile(CSymbolHolder* holder, CPackageAS3* package, std::string className,
                                       std::string filePackage, std::string fileClassName)
    : CPackageFile(holder, package, std::move(className)), m_strFilePackage(std::move(filePackage)),
      m_strFileClassName(std::move(fileClassName)) {}
