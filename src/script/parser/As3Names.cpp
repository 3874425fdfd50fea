// Name resolution against the ActionScript 3 class model: imports, the
// document's player classes and class files, and Vector type arguments.
#include "script/compiler/ClassHolder.h"
#include "script/compiler/JSCompiler.h"
#include "script/compiler/ParserSupport.h"
#include "script/compiler/ScriptDocument.h"
#include "script/compiler/Tokens.h"
#include "script/tree/Expressions.h"
#include "resource.h"

namespace {

// The first use of an import makes the imported class part of the compile.
void EnrolImport(CStreamString& stream, ScriptImport& entry) {
    if (entry.used) return;
    entry.used = true;
    if (ScriptMethod* method = stream.GetScriptMethod()) method->AddImportedClass(entry);
}

}  // namespace

bool CJSCompiler::ResolveClassPackage(CStreamString& stream, const std::string& name, std::string& package,
                                      int* libraryFlag) {
    package.clear();
    ScriptClassHolder* holder = stream.GetClassHolder();
    if (!holder || name.empty()) return false;
    if (ScriptImport* entry = holder->FindImport(name)) {
        package = entry->package;
        if (libraryFlag) *libraryFlag = entry->libraryFlag;
        EnrolImport(stream, *entry);
        return true;
    }
    if (m_Document) package = m_Document->GetPlayerClassPackage(name);
    return !package.empty();
}

bool CJSCompiler::ResolveTypePackage(CStreamString& stream, const std::string& type, std::string& package) {
    ScriptClassHolder* holder = stream.GetClassHolder();
    if (!holder || type.empty()) return false;
    std::string found;
    if (ScriptImport* entry = holder->FindImport(type)) {
        found = entry->package;
        EnrolImport(stream, *entry);
    } else if (m_Document) {
        found = m_Document->GetPlayerClassPackage(type);
    }
    if (found.empty()) return false;
    package = found;
    return true;
}

bool CJSCompiler::RegisterQualifiedType(CStreamString& stream, const std::string& type, const std::string& package) {
    ScriptClassHolder* holder = stream.GetClassHolder();
    if (!holder) return false;
    if (!holder->HasImport(package, type)) holder->AddImportEntry(ScriptImport{package, type, 0, false, false});
    if (ScriptImport* entry = holder->FindImport(type)) EnrolImport(stream, *entry);
    return true;
}

bool CJSCompiler::ParseTypeArguments(CStreamString& stream, std::vector<std::string>& names,
                                     std::vector<std::string>& packages) {
    FlagScope typeArguments(stream.m_TypeArguments, 1);
    // The look-ahead may hold a token lexed before the flag was set.
    int levels = 1;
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
            ResolveTypePackage(stream, name.m_Text, package);
        names.push_back(name.m_Text);
        packages.push_back(package);
        int next = NextToken(stream);
        if (next == '>') {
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

bool CJSCompiler::ResolveClassName(CStreamString& stream, Cexpr& expression) {
    if (!expression.IsIdentifier()) return false;
    std::string name, package;
    expression.GetSourceText(name);
    if (ResolveClassPackage(stream, name, package)) {
        expression.SetPackage(package);
        expression.SetClassReference(1);
        return true;
    }
    ScriptClassHolder* holder = stream.GetClassHolder();
    if (holder && m_Document && m_Document->IsClassFileName(name)) {
        if (!holder->FindImport(name)) holder->AddImportEntry(ScriptImport{std::string(), name, 0, false, false});
        if (ScriptImport* entry = holder->FindImport(name)) EnrolImport(stream, *entry);
        expression.SetClassReference(1);
        return true;
    }
    return false;
}

void CJSCompiler::NoteArgumentsUse(CStreamString& stream, const Cexpr& expression) {
    if (!expression.IsIdentifier()) return;
    std::string name;
    expression.GetSourceText(name);
    ScriptClassHolder* holder = stream.GetClassHolder();
    if (name == "arguments" && holder && holder->m_CurrentFunction) holder->m_CurrentFunction->usesArguments = 1;
}
