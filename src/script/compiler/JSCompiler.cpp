/*
 * Drives one compile and reports its errors. Parse clears the earlier results and hands a stream
 * to ParseProgram, which takes top-level elements until the text ends or m_Error is set, then
 * settles the postponed type checks. The report functions share m_Error as a latch: the first one
 * sets it and shows a box, later ones return at once. The same object can parse again, since Parse
 * resets the flag.
 */
#include "script/compiler/JSCompiler.h"

#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "script/compiler/ClassHolder.h"
#include "script/compiler/ScriptDocument.h"
#include "script/compiler/ScriptLimits.h"
#include "script/compiler/ScriptPlace.h"
#include "script/compiler/Tokens.h"
#include "script/tree/Expressions.h"
#include "script/tree/Statements.h"
#include "resource.h"

// The document may be null; the code here tests it before each use.
CJSCompiler::CJSCompiler(const ScriptDocument* document) : m_Document(document) {}

CJSCompiler::~CJSCompiler() { FreeResults(); }

std::unique_ptr<Cexpr> CJSCompiler::MakeBuiltinCall(CStreamString&, int, std::unique_ptr<Cexpr>&,
                                                    std::unique_ptr<Citems>&) {
    return nullptr;
}

std::unique_ptr<Cexpr> CJSCompiler::MakeBuiltinStaticCall(CStreamString&, int, std::unique_ptr<Cexpr>&,
                                                          std::unique_ptr<Citems>&) {
    return nullptr;
}

void CJSCompiler::FreeResults() {
    m_Functions.RemoveAll();
    m_InitClipFunctions.RemoveAll();
    m_Statements.RemoveAll();
    m_InitClips.RemoveAll();
    m_FileImports.clear();
}

void CJSCompiler::Parse(std::string_view text, bool showSuccess, ScriptMethod* scriptMethod,
                        CSymbolHolder* classHolder) {
    // Pointers obtained earlier from GetStatement, GetFunction and the like dangle from here on,
    // even if the new text is then refused.
    FreeResults();
    m_InsideInitClip = 0;
    m_Error = 0;
    m_Depth = 0;
    m_ChainDepth = 0;
    if (text.size() > kMaxScriptSource) {
        // Refused before the parse, which would take a hundred times its size.
        m_CurrentLineText.clear();
        ReportMessage("The script is larger than " + platform::SizeText(kMaxScriptSource) +
                      ", more than a movie can hold; it is not compiled.");
        return;
    }
    CStreamString stream{text, m_Document, classHolder, scriptMethod};
    m_SourceText = text;
    ParseProgram(stream);
    // m_SourceText only views the caller's buffer, so it must not outlive this call. It has to
    // stay set throughout ParseProgram, because error reports quote lines from it.
    m_SourceText = {};
    if (showSuccess && !m_Error) platform::AfxMessageBox(CompilerMessage(IDS_NO_ERRORS), platform::MB_OK);
}

// Only the blocks write `order`: after an error, or in a script without such a block, it keeps the
// value the caller put in.
int CJSCompiler::GetInitClipOrder(std::string_view text, int& order) {
    Parse(text);
    if (m_Error) return 0;
    for (const Cstmt* block : m_InitClips) block->GetInitClipOrder(&order, 0);
    return 1;
}

void CJSCompiler::ParseProgram(CStreamString& stream) {
    m_CurrentLine = 1;
    m_ArgumentsCount = 0;
    m_NestedArgumentsCount = 0;
    m_SuppliedSemicolons = 0;
    m_LookAheadPresent = 0;
    m_LookAheadLine = 0;
    m_CurrentLineText.clear();
    stream.m_PackageSeen = 0;
    stream.m_PackageName.clear();
    stream.m_MainClassName.clear();
    m_SecondInitClip = 0;
    m_PendingTypeChecks.clear();
    while (!m_Error && PeekToken(stream) != tok::End) {
        if (!ParseTopLevelElement(stream)) {
            // Text that no form accepts is an error, not the end of the
            // script: the rest would be dropped without a word.
            if (!m_Error && !m_SecondInitClip) ReportError(IDS_EXPECT_STATEMENT);
            break;
        }
    }
    // Runs after the loop because a class declared further down may satisfy a check. Without a
    // document a check counts as a mismatch.
    for (const PendingTypeCheck& check : m_PendingTypeChecks) {
        if (m_Error) break;
        if (m_Document && m_Document->IsClassDerivedFrom(check.valueType, check.declaredType)) continue;
        // The report quotes the current line, so the position saved with the check is put back
        // first; otherwise it would point at the end of the text.
        m_CurrentLine = check.line;
        m_CurrentLineText = check.lineText;
        ReportError(IDS_CONSTRUCTOR_TYPE_MISMATCH);
    }
    m_PendingTypeChecks.clear();
}

bool CJSCompiler::DeferTypeCheck(const std::string& valueType, const std::string& declaredType) {
    // Only a class file declares classes after the code that uses them.
    if (!m_ClassFileMode) return false;
    // The line is copied now, as the lexer will have moved on when the check is made.
    m_PendingTypeChecks.push_back(PendingTypeCheck{m_CurrentLine, m_CurrentLineText, valueType, declaredType});
    return true;
}

void CJSCompiler::AddToTree(ScriptTreeView& tree, int parent) const {
    for (const Cstmt* function : m_Functions) AddChildToTree(function, tree, parent);
    for (const Cstmt* function : m_InitClipFunctions) AddChildToTree(function, tree, parent);
    for (const Cstmt* block : m_InitClips) AddChildToTree(block, tree, parent);
    for (const Cstmt* statement : m_Statements) AddChildToTree(statement, tree, parent);
}

std::string CJSCompiler::SourceLine(int line) const {
    size_t begin = 0;
    for (int n = 1; n < line; ++n) {
        begin = m_SourceText.find('\n', begin);
        if (begin == std::string_view::npos) return m_CurrentLineText;
        ++begin;
    }
    size_t end = m_SourceText.find('\n', begin);
    std::string_view text = m_SourceText.substr(begin, end == std::string_view::npos ? end : end - begin);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    return std::string(text);
}

void CJSCompiler::ReportError(unsigned id) { ReportMessage(CompilerMessage(id)); }

void CJSCompiler::ReportMessage(const std::string& text) {
    if (m_Error) return;
    m_Error = 1;
    std::string message;
    if (!m_ClassName.empty()) message += CompilerMessage(IDS_SCRIPT_CLASS) + ": " + m_ClassName + "\r\n\r\n";
    if (!m_KeyFrameName.empty()) message += CompilerMessage(IDS_SCRIPT_KEY_FRAME) + ": " + m_KeyFrameName + "\r\n";
    // A blank current line means there is nothing to quote; Parse empties it for an oversized text
    // to get a message without a line.
    if (m_CurrentLineText.find_first_not_of(" \t\r\n\v\f") != std::string::npos) {
        std::string line = m_SourceText.empty() ? m_CurrentLineText : SourceLine(m_CurrentLine);
        const ScriptPlace* place = ScopedScriptPlace::Current();
        if (const std::string_view lead = m_Document ? m_Document->GetFrameScriptLead() : std::string_view();
            m_CurrentLine == 1 && place && place->frame >= 0 && !lead.empty() && line.starts_with(lead))
            line.erase(0, lead.size());
        size_t start = line.find_first_not_of(" \t\r\n\v\f");
        if (start != std::string::npos)
            message += "Line " + std::to_string(m_CurrentLine) + ": " + line.substr(start) + "\r\n\r\n";
    }
    message += text;
    platform::AfxMessageBox(message, platform::MB_OK);
}

// Unlike ReportMessage, this names neither class nor key frame and quotes no source, only the line
// number given.
void CJSCompiler::ReportErrorText(int line, std::string_view text) {
    if (m_Error) return;
    m_Error = 1;
    platform::AfxMessageBox("Line " + std::to_string(line) + ": " + std::string(text), platform::MB_OK);
}

void CJSCompiler::ReportUnterminatedConstant(int firstLine) {
    // A first line below 1 counts as unknown and the current line stands in.
    ReportErrorText(firstLine < 1 ? m_CurrentLine : firstLine, "unterminated constant");
}

bool CJSCompiler::IsPrimaryExpression(const Cexpr* e) {
    if (!e) return false;
    switch (e->kind) {
    case EK_THIS: case EK_NULL: case EK_TRUE: case EK_FALSE: case EK_IDENTIFIER: case EK_FLOAT:
    case EK_INTEGER: case EK_STRING: case EK_CALL: case EK_OBJECT_PROPERTY: case EK_OBJECT_ARRAY:
    case EK_NEW: case EK_REGEXP: case EK_ARRAY_INITIALIZER: case EK_OBJECT_VARIABLE: case EK_USER_CALL:
    case EK_UNDEFINED: case EK_OBJECT_PROPERTY_XML:
        return true;
    default:
        return false;
    }
}

void CJSCompiler::MarkResultUnused(Cstmt* statement) {
    if (!statement) return;
    statement->Analyse(statement);
}

// The constant false lets EnterNesting and CheckTreeDepth return this call directly. With m_Depth
// at 399 and no chain links a level is entered; at 400 it ends here, and m_Depth is not raised.
bool CJSCompiler::RefuseNesting() {
    ReportErrorText(m_CurrentLine, "script nested too deeply");
    return false;
}
