// Statements: one recursive-descent operation per form; each returns the new
// node, or none (without a report when the form does not start here).
#include "script/avm1/Avm1Handlers.h"
#include "script/compiler/ClassHolder.h"
#include "script/compiler/JSCompiler.h"
#include "script/compiler/ParserSupport.h"
#include "script/compiler/ScriptDocument.h"
#include "script/compiler/Tokens.h"
#include "script/tree/Expressions.h"
#include "script/tree/Statements.h"
#include "platform/Ascii.h"
#include "resource.h"

namespace {

// Turns a button event token into the lower-case name stored in a handler node, or null when the
// token names no such event. tok::KeyPress gives null here as well; ButtonConditionName adds it
// for on(), and ClipEventName has its own case for it.
const char* ButtonEventName(int token) {
    switch (token) {
    case tok::Press: return "press";
    case tok::Release: return "release";
    case tok::ReleaseOutside: return "releaseoutside";
    case tok::RollOver: return "rollover";
    case tok::RollOut: return "rollout";
    case tok::DragOver: return "dragover";
    case tok::DragOut: return "dragout";
    default: return nullptr;
    }
}

// Names the events that onClipEvent() accepts. A token without a case here goes on to
// ButtonEventName, so a clip handler may also name press, rollover and the other button events;
// null comes back when neither switch knows the token.
const char* ClipEventName(int token) {
    switch (token) {
    case tok::Load: return "load";
    case tok::Unload: return "unload";
    case tok::EnterFrame: return "enterframe";
    case tok::MouseMove: return "mousemove";
    case tok::MouseDown: return "mousedown";
    case tok::MouseUp: return "mouseup";
    case tok::KeyDown: return "keydown";
    case tok::KeyUp: return "keyup";
    case tok::Data: return "data";
    case tok::Initialize: return "initialize";
    case tok::KeyPress: return "keypress";
    case tok::Construct: return "construct";
    default: return ButtonEventName(token);
    }
}

}  // namespace

// Records a fact about the code being parsed, with the same fact given twice: `mark` is the field
// on a function node, `methodMark` the call on a script method. The function being parsed wins;
// the stream's script method is used when there is no current function. Without a class holder
// nothing is recorded, so callers need no check of their own.
void CJSCompiler::MarkMethod(CStreamString& stream, int Cfunction_general::*mark, void (ScriptMethod::*methodMark)()) {
    CSymbolHolder* holder = stream.GetClassHolder();
    if (!holder) return;
    // With `with` inside a function body the function node gets the flag and the enclosing script
    // method stays unmarked, because the two branches exclude each other.
    if (holder->m_pCurrentFunction)
        holder->m_pCurrentFunction->*mark = 1;
    else if (stream.GetScriptMethod())
        (stream.GetScriptMethod()->*methodMark)();
}

namespace {

// After an identifier read ahead: a single colon follows it (a label, not
// a `::` qualifier).
bool LabelColonFollows(const CStreamString& stream) {
    // The scan works on a copy of the position and the stream is const, so a negative answer
    // leaves the text ready for the expression parser.
    int i = stream.m_Position;
    // A pushed-back character comes before the text at m_Position. If it is not blank it must
    // itself be the colon, and `i` then already points at the character after it. If it is blank
    // it is ignored and the scan starts in the text.
    if (stream.m_PushedBack && !CStreamString::IsWhiteSpace(stream.m_PushedBackChar)) {
        if (stream.m_PushedBackChar != ':') return false;
    } else {
        while (i < stream.m_Length && CStreamString::IsWhiteSpace(stream.m_Text[static_cast<size_t>(i)])) ++i;
        if (i >= stream.m_Length || stream.m_Text[static_cast<size_t>(i)] != ':') return false;
        ++i;
    }
    // One more character decides. For `loop: while` the character after the colon is a blank, so
    // this is a label; for `ns::name` it is a second colon, so it is not. A colon that ends the
    // text counts as a label colon.
    return i >= stream.m_Length || stream.m_Text[static_cast<size_t>(i)] != ':';
}

}  // namespace

// Tries the statement forms in a fixed order and returns the first that matches. A null result has
// two meanings: with m_Error set the parse has failed, without it no statement starts at this
// token and the caller decides what that means. That is why attempts are followed by a test of
// m_Error: without it, a form that failed halfway would be followed by the next form, reading from
// the middle of the broken one.
std::unique_ptr<Cstmt> CJSCompiler::ParseStatement(CStreamString& stream) {
    // Blocks, branches and loop bodies come back through this method, so one guard here covers
    // their nesting. When it tests false, nothing of the statement has been read yet.
    DepthGuard depth(*this);
    if (!depth) return nullptr;
    const bool as3 = stream.IsAS3Target();

    if (auto s = ParseIncludeDirective(stream)) return s;
    if (as3) {
        if (auto s = ParseAs3Declaration(stream, m_ClassFileMode != 0)) return s;
        if (m_Error) return nullptr;
    }
    if (auto s = ParseInitClipBlock(stream)) return s;
    if (m_Error) return nullptr;
    // Button and clip scripts take a function as a statement at this point. Other scripts reach
    // ParseFunctionStatement further down, and there just inside a function body.
    if (m_ButtonMode || m_ClipMode) {
        if (auto s = ParseFunctionStatement(stream)) return s;
        if (m_Error) return nullptr;
    }
    // A brace where a statement starts opens a block. The test has to stand ahead of the
    // expression attempt further down, or that attempt would see the brace first. The line is
    // saved before ParseBlock because reading on moves the look-ahead.
    if (PeekToken(stream) == '{') {
        int line = m_LookAheadLine;
        auto list = ParseBlock(stream);
        if (!list) return nullptr;
        return std::make_unique<Cstmt_block>(line, std::move(list));
    }
    // The character after the keyword tells the two uses apart: `function f()` has a name and is
    // handled here, while `function (` is anonymous and falls through to the expression attempt.
    if (PeekToken(stream) == tok::Function && NextNonBlankChar(stream) != '(') {
        // A named function where a statement starts is a definition, never
        // an expression. Inside a function body it is a nested function;
        // elsewhere the caller reads it as a definition of the script.
        if (m_FunctionBodies > 0) return ParseFunctionStatement(stream);
        // None without a report is what ParseInitClipItems counts on: it then offers the same text
        // to ParseFunctionDefinition.
        return nullptr;
    }
    if (auto s = ParseVariableStatement(stream)) return s;
    if (m_Error) return nullptr;
    if (auto s = ParseIfStatement(stream)) return s;
    if (m_Error) return nullptr;
    // Handlers are recognised by mode. When both modes are on, on() is taken by ParseOnStatement
    // because it is tried first; in clip mode alone, ParseOnClipEventStatement accepts the same
    // keyword.
    if (m_ButtonMode) {
        if (auto s = ParseOnStatement(stream)) return s;
        if (m_Error) return nullptr;
    }
    if (m_ClipMode) {
        if (auto s = ParseOnClipEventStatement(stream)) return s;
        if (m_Error) return nullptr;
    }
    if (auto s = ParseTellTargetStatement(stream)) return s;
    if (m_Error) return nullptr;
    // ifFrameLoaded is matched as an ordinary identifier, so for an AS3 target the form is skipped
    // and such a name stays usable in expressions.
    if (!as3) {
        if (auto s = ParseIfFrameLoadedStatement(stream)) return s;
        if (m_Error) return nullptr;
    }
    if (auto s = ParseWithStatement(stream)) return s;
    if (m_Error) return nullptr;
    if (auto s = ParseLoopStatement(stream)) return s;
    if (m_Error) return nullptr;
    // Must come before the expression attempt, which could also begin with this identifier. The
    // peek has to come before LabelColonFollows, since that function looks at the text just behind
    // the identifier already read ahead.
    if (as3 && !m_JavaScriptMode && PeekToken(stream) == tok::Identifier && LabelColonFollows(stream)) {
        CTokenValue label;
        int line = 0;
        // The first call takes the name and its line, the second drops the colon whose presence
        // has just been established.
        NextToken(stream, label, line);
        NextToken(stream);
        // The labelled statement is parsed by the same method, so labels can be stacked: `a: b:
        // x;` gives a label node holding another label node.
        auto statement = ParseStatement(stream);
        if (!statement) {
            if (!m_Error) ReportError(IDS_EXPECT_STATEMENT);
            return nullptr;
        }
        return std::make_unique<Cstmt_labeled_stmt>(line, label.m_Text, std::move(statement));
    }
    // An expression is tried after the forms above and before the switch below. Null without an
    // error means the token starts no expression, and the switch then looks at the remaining
    // keywords and the lone semicolon.
    if (auto e = ParseCommaExpression(stream)) {
        ExpectSemicolon(stream);
        return std::make_unique<Cstmt_expr>(std::move(e));
    }
    if (m_Error) return nullptr;

    CTokenValue value;
    int line = 0;
    switch (PeekToken(stream)) {
    case ';':
        NextToken(stream, value, line);
        return std::make_unique<Cstmt_empty>(line);
    case tok::Continue:
    case tok::Break: {
        int keyword = NextToken(stream, value, line);
        std::string label;
        if (PeekToken(stream) == tok::Identifier && m_LookAheadLine == line) {
            CTokenValue name;
            int nameLine;
            NextToken(stream, name, nameLine);
            label = name.m_Text;
        }
        ExpectSemicolon(stream);
        if (keyword == tok::Continue) return std::make_unique<Cstmt_continue>(line, label);
        return std::make_unique<Cstmt_break>(line, label);
    }
    case tok::Return: {
        NextToken(stream, value, line);
        int next = PeekToken(stream);
        // The semicolon belongs to this statement and is consumed. A closing brace or the end of
        // the text is merely peeked at, since the enclosing block still has to find its own brace.
        if (next == ';') {
            NextToken(stream);
            return std::make_unique<Cstmt_return>(line, nullptr);
        }
        // The end of the text ends the statement like a closing brace.
        if (next == '}' || next == tok::End) return std::make_unique<Cstmt_return>(line, nullptr);
        if (m_LookAheadLine > line) {
            ReportErrorText(m_CurrentLine, "missing semicolon");
            ++m_SuppliedSemicolons;
            return std::make_unique<Cstmt_return>(line, nullptr);
        }
        std::unique_ptr<Cexpr> result;
        {
            // The inner braces limit the m_Names setting to the returned expression; the semicolon
            // check and whatever follows are read outside that scope.
            FlagScope names(stream.m_Names, 1);
            result = ParseCommaExpression(stream);
        }
        if (!result) {
            ReportError(IDS_EXPECT_EXPRESSION);
            return nullptr;
        }
        ExpectSemicolon(stream);
        return std::make_unique<Cstmt_return>(line, std::move(result));
    }
    // The keyword is consumed here and its line handed on, so ParseSwitchStatement starts at the
    // left parenthesis. ParseTryStatement is called the same way and starts at the protected
    // statement.
    case tok::Switch:
        NextToken(stream, value, line);
        return ParseSwitchStatement(stream, line);
    case tok::Try:
        NextToken(stream, value, line);
        return ParseTryStatement(stream, line);
    case tok::Throw: {
        NextToken(stream, value, line);
        // This peek is made for its side effect: it sets m_LookAheadLine to the line of the first
        // token after `throw`. The line must be copied before the expression is parsed, because
        // parsing moves the look-ahead on.
        PeekToken(stream);
        int valueLine = m_LookAheadLine;
        auto thrown = ParseCommaExpression(stream);
        if (!thrown) {
            ReportError(IDS_EXPECT_EXPRESSION);
            return nullptr;
        }
        if (valueLine > line) ReportErrorText(line, "line terminator between `throw' and expression");
        ExpectSemicolon(stream);
        return std::make_unique<Cstmt_throw>(line, std::move(thrown));
    }
    // No report here: a closing brace arrives at this point too, and it is how ParseStatementList
    // learns that the list is over.
    default:
        return nullptr;
    }
}

// Collects statements until ParseStatement returns none. The list is created with the first
// statement and takes its line, so null stands both for an empty list and for a failure at the
// first statement; callers must look at m_Error to tell which. A failure after some statements
// returns the partial list, which callers discard by the same test.
std::unique_ptr<Cstmt_list> CJSCompiler::ParseStatementList(CStreamString& stream) {
    std::unique_ptr<Cstmt_list> list;
    while (auto statement = ParseStatement(stream)) {
        if (!list) list = std::make_unique<Cstmt_list>(statement->line);
        list->Add(std::move(statement));
    }
    return list;
}

// Returns null without a report when no brace starts here; callers that require a block report
// that themselves. An empty block yields an empty list rather than null, so a caller can treat
// null as "no usable block".
std::unique_ptr<Cstmt_list> CJSCompiler::ParseBlock(CStreamString& stream) {
    if (PeekToken(stream) != '{') return nullptr;
    CTokenValue value;
    int line;
    NextToken(stream, value, line);
    if (PeekToken(stream) == '}') {
        NextToken(stream);
        return std::make_unique<Cstmt_list>(line);
    }
    auto list = ParseStatementList(stream);
    if (m_Error) return nullptr;
    if (PeekToken(stream) != '}') {
        ReportError(IDS_EXPECT_RIGHT_BRACE);
        return nullptr;
    }
    NextToken(stream);
    if (!list) list = std::make_unique<Cstmt_list>();
    // ParseStatementList gave the list the line of its first statement; the block should carry the
    // line of its opening brace, so it is overwritten.
    list->line = line;
    return list;
}

// Reads a mix of statements and function definitions, which ParseStatement alone would stop at.
// The loop ends at an error or at the first token that neither parser accepts, normally the end
// marker checked by ParseInitClipBody.
std::unique_ptr<Cstmt_list> CJSCompiler::ParseInitClipItems(CStreamString& stream) {
    std::unique_ptr<Cstmt_list> list;
    for (;;) {
        auto statement = ParseStatement(stream);
        if (statement) {
            if (!list) list = std::make_unique<Cstmt_list>(statement->line);
            list->Add(std::move(statement));
            continue;
        }
        if (m_Error || !ParseFunctionDefinition(stream)) break;
        // A definition is not added to the list, but the list is still created. A body holding
        // nothing except functions therefore comes back as an empty list instead of null.
        if (!list) list = std::make_unique<Cstmt_list>(m_CurrentLine);
    }
    return list;
}

// Reads the items up to the end marker and consumes the marker. Success gives a list, possibly
// empty, and null is left for failure, which ParseInitClipBlock relies on.
std::unique_ptr<Cstmt_list> CJSCompiler::ParseInitClipBody(CStreamString& stream) {
    if (PeekToken(stream) == tok::EndInitClip) {
        NextToken(stream);
        return std::make_unique<Cstmt_list>(m_LookAheadLine);
    }
    auto list = ParseInitClipItems(stream);
    if (m_Error) return nullptr;
    if (PeekToken(stream) != tok::EndInitClip) {
        ReportError(IDS_EXPECT_ENDINITCLIP);
        return nullptr;
    }
    NextToken(stream);
    if (!list) list = std::make_unique<Cstmt_list>(m_CurrentLine);
    return list;
}

// The named file is not opened here. The node keeps the file name together with the button and
// clip modes in force, since those modes decide which handlers ParseStatement accepts.
std::unique_ptr<Cstmt> CJSCompiler::ParseIncludeDirective(CStreamString& stream) {
    if (PeekToken(stream) != tok::Include) return nullptr;
    CTokenValue value;
    int line;
    NextToken(stream, value, line);
    // The keyword is already consumed when the AS3 target is refused, so this is an error and not
    // a "form does not start here" result. ParseInitClipBlock refuses in the same way.
    if (stream.IsAS3Target()) {
        ReportError(IDS_AS3_NO_INCLUDE);
        return nullptr;
    }
    if (PeekToken(stream) != tok::String) {
        ReportError(IDS_EXPECT_STRING);
        return nullptr;
    }
    CTokenValue file;
    int fileLine;
    NextToken(stream, file, fileLine);
    return std::make_unique<Cstmt_include>(line, file.m_Text, m_ButtonMode, m_ClipMode);
}

std::unique_ptr<Cstmt> CJSCompiler::ParseInitClipBlock(CStreamString& stream) {
    if (PeekToken(stream) != tok::InitClip) return nullptr;
    CTokenValue value;
    int line;
    NextToken(stream, value, line);
    if (stream.IsAS3Target()) {
        ReportError(IDS_AS3_NO_INITCLIP);
        return nullptr;
    }
    // The order number is optional and stays text, so a BigInteger token needs no conversion; an
    // empty string means none was written. Reading the number also overwrites `line`, so the node
    // then carries the number's line.
    std::string order;
    if (PeekToken(stream) == tok::Integer || PeekToken(stream) == tok::BigInteger) {
        CTokenValue number;
        NextToken(stream, number, line);
        order = number.m_Text;
    }
    std::unique_ptr<Cstmt_list> body;
    {
        // m_InsideInitClip is raised just for the body; the braces end the scope before the result
        // is examined.
        FlagScope inside(m_InsideInitClip, 1);
        body = ParseInitClipBody(stream);
    }
    if (!body) {
        ReportError(IDS_EXPECT_STATEMENTS);
        return nullptr;
    }
    return std::make_unique<Cstmt_initclip>(line, order, std::move(body));
}

// An `else` goes to the nearest `if`: the then-branch is parsed by a nested ParseStatement, which
// takes the `else` before this call can see it. In `if (a) if (b) x; else y;` the inner node gets
// `y` and the outer one has a null else-branch.
std::unique_ptr<Cstmt> CJSCompiler::ParseIfStatement(CStreamString& stream) {
    if (PeekToken(stream) != tok::If) return nullptr;
    CTokenValue value;
    int line;
    NextToken(stream, value, line);
    // The comma operator makes the report first and then yields null as the return value. The same
    // idiom is used for the syntax checks in the methods below.
    if (PeekToken(stream) != '(') return ReportError(IDS_EXPECT_LEFT_PAREN), nullptr;
    NextToken(stream);
    auto condition = ParseCommaExpression(stream);
    if (!condition) return ReportError(IDS_EXPECT_EXPRESSION), nullptr;
    if (PeekToken(stream) != ')') return ReportError(IDS_EXPECT_RIGHT_PAREN), nullptr;
    NextToken(stream);
    auto thenStatement = ParseStatement(stream);
    if (!thenStatement) return ReportError(IDS_EXPECT_STATEMENT), nullptr;
    std::unique_ptr<Cstmt> elseStatement;
    if (PeekToken(stream) == tok::Else) {
        NextToken(stream);
        elseStatement = ParseStatement(stream);
        if (!elseStatement) return ReportError(IDS_EXPECT_STATEMENT), nullptr;
    }
    return std::make_unique<Cstmt_if>(line, std::move(condition), std::move(thenStatement), std::move(elseStatement));
}

namespace {

// Reads "(" name, name ... ")" of on(), onClipEvent() and tellTarget();
// `accept` gives the stored name of a token or none. False after a report.
template <class Accept>
bool ReadNameList(CJSCompiler& compiler, CStreamString& stream, Accept accept, unsigned badToken,
                  std::unique_ptr<Cfunction_args>& names) {
    // Both a missing parenthesis and an empty list are errors here, because the caller has already
    // consumed the handler's keyword and no other form can apply.
    if (compiler.PeekToken(stream) != '(') return compiler.ReportError(IDS_EXPECT_LEFT_PAREN), false;
    compiler.NextToken(stream);
    if (compiler.PeekToken(stream) == ')') {
        compiler.ReportError(IDS_EXPECT_ARGUMENTS);
        return false;
    }
    for (;;) {
        CTokenValue value;
        int line;
        int token = compiler.PeekToken(stream);
        std::string name;
        // The token is tested while it is still the look-ahead, so a refused name is not consumed.
        // This also catches a trailing comma: in `on(press, )` the loop comes round again, finds
        // the right parenthesis and reports badToken.
        if (!accept(token, compiler.m_LookAheadValue, name)) return compiler.ReportError(badToken), false;
        compiler.NextToken(stream, value, line);
        // keyPress "<Left>": the key goes with the event. A button's key
        // press is the key alone; a clip may wait for any key.
        if (token == tok::KeyPress && compiler.PeekToken(stream) == tok::String) {
            // The key text is still in the look-ahead, so it is translated first and consumed once
            // the code is known to be non-negative. The plain "keypress" set by `accept` is then
            // replaced by a name that includes the key.
            const int key = KeyPressCode(compiler.m_LookAheadValue.m_Text);
            if (key < 0) return compiler.ReportError(badToken), false;
            compiler.NextToken(stream);
            name = KeyPressEventName(key);
        } else if (token == tok::KeyPress && badToken == IDS_EXPECT_BUTTON_EVENT) {
            return compiler.ReportError(badToken), false;
        }
        if (!names) names = std::make_unique<Cfunction_args>();
        names->Add(std::make_unique<CTokenValue>(VT_STRING, name));
        int next = compiler.PeekToken(stream);
        if (next == ',') {
            compiler.NextToken(stream);
            continue;
        }
        if (next != ')') return compiler.ReportError(IDS_EXPECT_RIGHT_PAREN), false;
        compiler.NextToken(stream);
        return true;
    }
}

}  // namespace

namespace {

// The rest of on(), onClipEvent() and tellTarget() after their keyword: the
// name list, then a block.
template <class Node, class Accept>
std::unique_ptr<Cstmt> ParseHandler(CJSCompiler& compiler, CStreamString& stream, Accept accept, unsigned badToken) {
    // The callers have only peeked at the keyword, so it is consumed here, which also gives the
    // node its line.
    CTokenValue value;
    int line;
    compiler.NextToken(stream, value, line);
    std::unique_ptr<Cfunction_args> names;
    if (!ReadNameList(compiler, stream, accept, badToken, names)) return nullptr;
    auto body = compiler.ParseBlock(stream);
    // ParseBlock returns null both when no brace follows the names and when the block itself
    // fails, so both end in this report. An empty `{}` is a valid body.
    if (!body) return compiler.ReportError(IDS_EXPECT_STATEMENTS), nullptr;
    return std::make_unique<Node>(line, std::move(names), std::move(body));
}

// Adds keyPress to the button events for on(). ReadNameList afterwards insists on the key string
// that must follow it.
const char* ButtonConditionName(int token) { return token == tok::KeyPress ? "keypress" : ButtonEventName(token); }

// Adapts a token-to-name function to the `accept` argument of ReadNameList. The naming function is
// a template argument, so on() and onClipEvent() share this code. The token's value is not needed,
// and `name` stays untouched when the token is refused.
template <const char* (*Name)(int)>
bool AcceptEvent(int token, const CTokenValue&, std::string& name) {
    const char* text = Name(token);
    if (text) name = text;
    return text != nullptr;
}

}  // namespace

std::unique_ptr<Cstmt> CJSCompiler::ParseOnStatement(CStreamString& stream) {
    if (PeekToken(stream) != tok::On) return nullptr;
    return ParseHandler<Cstmt_on>(*this, stream, AcceptEvent<ButtonConditionName>, IDS_EXPECT_BUTTON_EVENT);
}

// `on` is accepted beside onClipEvent, and both produce the same node type with the wider clip
// event list. In a clip script `on(press)` therefore becomes a Cstmt_onclipevent holding "press".
std::unique_ptr<Cstmt> CJSCompiler::ParseOnClipEventStatement(CStreamString& stream) {
    int keyword = PeekToken(stream);
    if (keyword != tok::OnClipEvent && keyword != tok::On) return nullptr;
    return ParseHandler<Cstmt_onclipevent>(*this, stream, AcceptEvent<ClipEventName>, IDS_EXPECT_CLIP_EVENT_NAME);
}

// Has its own argument loop instead of ParseHandler, because a target can be a computed expression
// and not just a name. The node ends up with either a list of strings or a single expression,
// never both.
std::unique_ptr<Cstmt> CJSCompiler::ParseTellTargetStatement(CStreamString& stream) {
    if (PeekToken(stream) != tok::TellTarget) return nullptr;
    CTokenValue value;
    int line;
    NextToken(stream, value, line);
    if (PeekToken(stream) != '(') return ReportError(IDS_EXPECT_LEFT_PAREN), nullptr;
    NextToken(stream);
    if (PeekToken(stream) == ')') return ReportError(IDS_EXPECT_ARGUMENTS), nullptr;
    // Target strings, or one expression: a clip or a path computed when
    // the script runs.
    auto targets = std::make_unique<Cfunction_args>();
    std::unique_ptr<Cexpr> target;
    for (;;) {
        auto item = ParseAssignmentExpression(stream);
        if (m_Error) return nullptr;
        if (!item) return ReportError(IDS_EXPECT_TARGET_STRING), nullptr;
        // Strings may repeat, an expression must stand alone. `"a", "b"` fills `targets` with two
        // entries; `x` goes to `target`. In `"a", x` the second item finds one entry already
        // stored and is refused, and in `x, "a"` the string is refused because `target` is set.
        if (item->kind == EK_STRING && !target) {
            std::string text;
            item->GetSourceText(text);
            targets->Add(std::make_unique<CTokenValue>(VT_STRING, text));
        }
        else if (targets->GetCount() == 0 && !target)
            target = std::move(item);
        else
            return ReportError(IDS_EXPECT_TARGET_STRING), nullptr;
        if (PeekToken(stream) == ',') {
            NextToken(stream);
            continue;
        }
        if (PeekToken(stream) != ')') return ReportError(IDS_EXPECT_RIGHT_PAREN), nullptr;
        NextToken(stream);
        break;
    }
    auto body = ParseBlock(stream);
    if (!body) return ReportError(IDS_EXPECT_STATEMENTS), nullptr;
    auto statement = std::make_unique<Cstmt_telltarget>(line, std::move(targets), std::move(body));
    // Moved in after construction and null for string targets. When it is set, the node's string
    // list is empty.
    statement->target = std::move(target);
    return statement;
}

// The name is no keyword here, so it is compared without regard to ASCII case and must be followed
// by a left parenthesis. Without that second test, a variable of the same name could not be used
// in an expression such as `ifFrameLoaded = 1`.
std::unique_ptr<Cstmt> CJSCompiler::ParseIfFrameLoadedStatement(CStreamString& stream) {
    if (PeekToken(stream) != tok::Identifier || platform::AsciiLower(m_LookAheadValue.m_Text) != "ifframeloaded" ||
        NextNonBlankChar(stream) != '(')
        return nullptr;
    CTokenValue value;
    int line;
    NextToken(stream, value, line);
    // Drops the left parenthesis, which NextNonBlankChar has already seen.
    NextToken(stream);
    auto frame = ParseAssignmentExpression(stream);
    if (m_Error) return nullptr;
    if (!frame) return ReportError(IDS_EXPECT_EXPRESSION), nullptr;
    if (PeekToken(stream) != ')') return ReportError(IDS_EXPECT_RIGHT_PAREN), nullptr;
    NextToken(stream);
    auto body = ParseBlock(stream);
    if (!body) return ReportError(IDS_EXPECT_STATEMENTS), nullptr;
    return std::make_unique<Cstmt_ifframeloaded>(line, std::move(frame), std::move(body));
}

std::unique_ptr<Cstmt> CJSCompiler::ParseWithStatement(CStreamString& stream) {
    if (PeekToken(stream) != tok::With) return nullptr;
    CTokenValue value;
    int line;
    NextToken(stream, value, line);
    if (PeekToken(stream) != '(') return ReportError(IDS_EXPECT_LEFT_PAREN), nullptr;
    NextToken(stream);
    std::unique_ptr<Cexpr> object;
    // Empty parentheses are let through, and the node then holds a null object; code that uses the
    // node has to allow for that.
    if (PeekToken(stream) != ')') {
        object = ParseAssignmentExpression(stream);
        if (m_Error) return nullptr;
        if (PeekToken(stream) != ')') return ReportError(IDS_EXPECT_RIGHT_PAREN), nullptr;
    }
    NextToken(stream);
    auto with = std::make_unique<Cstmt_with>(line, std::move(object));
    // The current `with` is tracked on the class holder for AS3 targets. The node is created
    // before its body is parsed so that the holder can point to it in the meantime; `with` keeps
    // ownership, the holder has a plain pointer.
    CSymbolHolder* holder = stream.IsAS3Target() ? stream.GetClassHolder() : nullptr;
    // Saved so that nesting works: in `with (a) { with (b) {} c; }` the holder points to the node
    // for `a` again by the time `c` is parsed.
    Cstmt_with* previousWith = holder ? holder->m_pCurrentWith : nullptr;
    if (holder) holder->m_pCurrentWith = with.get();
    std::unique_ptr<Cstmt_list> body;
    {
        FlagScope inWith(m_InWith, 1);
        body = ParseBlock(stream);
    }
    // The holder must never keep a pointer to a node that is discarded.
    if (holder) holder->m_pCurrentWith = previousWith;
    if (!body) return ReportError(IDS_EXPECT_STATEMENTS), nullptr;
    // Done after the body has parsed, so a failed `with` leaves no mark on the function or method.
    MarkMethod(stream, &Cfunction_general::usesWith, &ScriptMethod::MarkUsesWith);
    with->body = std::move(body);
    return with;
}

// Handles do, while and the three kinds of `for`. The first two return from their own branches, so
// the code after them deals with `for` alone. Conditions get MarkArgumentOrCondition once the
// whole loop has parsed, so nodes of a failed loop are dropped unmarked.
std::unique_ptr<Cstmt> CJSCompiler::ParseLoopStatement(CStreamString& stream) {
    int keyword = PeekToken(stream);
    if (keyword != tok::Do && keyword != tok::While && keyword != tok::For) return nullptr;
    CTokenValue value;
    int line;
    NextToken(stream, value, line);

    if (keyword == tok::Do) {
        auto body = ParseStatement(stream);
        if (!body) return ReportError(IDS_EXPECT_STATEMENT), nullptr;
        if (PeekToken(stream) != tok::While) return ReportError(IDS_EXPECT_WHILE), nullptr;
        NextToken(stream);
        if (PeekToken(stream) != '(') return ReportError(IDS_EXPECT_LEFT_PAREN), nullptr;
        NextToken(stream);
        auto condition = ParseCommaExpression(stream);
        if (!condition) return ReportError(IDS_EXPECT_EXPRESSION), nullptr;
        if (PeekToken(stream) != ')') return ReportError(IDS_EXPECT_RIGHT_PAREN), nullptr;
        NextToken(stream);
        ExpectSemicolon(stream);
        condition->MarkArgumentOrCondition();
        return std::make_unique<Cstmt_do_while>(line, std::move(condition), std::move(body));
    }
    if (keyword == tok::While) {
        if (PeekToken(stream) != '(') return ReportError(IDS_EXPECT_LEFT_PAREN), nullptr;
        NextToken(stream);
        auto condition = ParseCommaExpression(stream);
        if (!condition) return ReportError(IDS_EXPECT_EXPRESSION), nullptr;
        if (PeekToken(stream) != ')') return ReportError(IDS_EXPECT_RIGHT_PAREN), nullptr;
        NextToken(stream);
        auto body = ParseStatement(stream);
        if (!body) return ReportError(IDS_EXPECT_STATEMENT), nullptr;
        condition->MarkArgumentOrCondition();
        return std::make_unique<Cstmt_while>(line, std::move(condition), std::move(body));
    }

    // `each` is noted here and checked against the form of the head later, because the head has to
    // be read before its form is known.
    bool each = false;
    if (PeekToken(stream) == tok::Each) {
        NextToken(stream);
        each = true;
    }
    if (PeekToken(stream) != '(') return ReportError(IDS_EXPECT_LEFT_PAREN), nullptr;
    NextToken(stream);

    std::unique_ptr<Cvar_list> vars;
    std::unique_ptr<Cexpr> initializer, test, update;
    int form;
    {
        // m_ForHead is up for everything between the parentheses and ends with this block, so the
        // loop body is not parsed under it. The head depends on the first expression or declarator
        // stopping in front of `in`, which must remain as the separator read into `form`.
        FlagScope forHead(stream.m_ForHead, 1);
        int first = PeekToken(stream);
        if (first == tok::Var || first == tok::Const) {
            NextToken(stream);
            vars = std::make_unique<Cvar_list>();
            // Declarators are read one by one into `vars`. After a comma another name is required,
            // so `for (var a, ; ...)` is reported at the semicolon instead of ending the list
            // quietly.
            while (ReadDeclarator(stream, *vars, true, first == tok::Const, std::string())) {
                if (PeekToken(stream) != ',') break;
                NextToken(stream);
                if (!IsNameToken(PeekToken(stream), stream.IsAS3Target())) return ReportError(IDS_EXPECT_VARIABLE_NAME), nullptr;
            }
            if (m_Error) return nullptr;
            if (vars->GetCount() == 0) return ReportError(IDS_EXPECT_VARIABLES), nullptr;
        } else if (first != ';') {
            initializer = ParseCommaExpression(stream);
            if (!initializer) return ReportError(IDS_EXPECT_EXPRESSION), nullptr;
        }
        // The token after the first part decides the kind of loop: a semicolon for the three-part
        // head, `in` for enumeration. Anything else is an error.
        form = NextToken(stream);
        if (form == ';') {
            if (PeekToken(stream) != ';') {
                test = ParseCommaExpression(stream);
                if (!test) return ReportError(IDS_EXPECT_EXPRESSION), nullptr;
            }
            if (NextToken(stream) != ';') return ReportError(IDS_EXPECT_SEMICOLON), nullptr;
            if (PeekToken(stream) != ')') {
                update = ParseCommaExpression(stream);
                if (!update) return ReportError(IDS_EXPECT_EXPRESSION), nullptr;
            }
        } else if (form == tok::In) {
            // The loop variable must be a plain identifier or exactly one declared variable. `for
            // (a.b in o)` fails the first test, and `for (var a, b in o)` fails the second with a
            // count of 2.
            if (initializer && !initializer->IsIdentifier()) return ReportError(IDS_EXPECT_VARIABLE_EXPRESSION), nullptr;
            if (vars && vars->GetCount() != 1) return ReportError(IDS_EXPECT_SINGLE_VARIABLE), nullptr;
            // In this form `test` holds the expression being enumerated and `update` stays null.
            test = ParseCommaExpression(stream);
            if (!test) return ReportError(IDS_EXPECT_EXPRESSION), nullptr;
        } else {
            return ReportError(IDS_UNEXPECTED_WORD), nullptr;
        }
        if (PeekToken(stream) != ')') return ReportError(IDS_EXPECT_RIGHT_PAREN), nullptr;
        NextToken(stream);
    }
    if (each && form == ';') {
        // "for each" takes only the in form: a three-part head would lose
        // its update silently.
        return ReportError(IDS_UNEXPECTED_WORD), nullptr;
    }
    auto body = ParseStatement(stream);
    if (!body) return ReportError(IDS_EXPECT_STATEMENT), nullptr;
    // Parts that were left out are null and skipped. In the `in` form at most one of `vars` and
    // `initializer` is set, and `vars` gets no mark here.
    for (Cexpr* e : {initializer.get(), test.get(), update.get()})
        if (e) e->MarkArgumentOrCondition();
    if (form == tok::In) {
        if (each)
            return std::make_unique<Cstmt_for_each>(line, std::move(vars), std::move(initializer), std::move(test),
                                                    std::move(body));
        return std::make_unique<Cstmt_for_in>(line, std::move(vars), std::move(initializer), std::move(test),
                                              std::move(body));
    }
    return std::make_unique<Cstmt_for>(line, std::move(vars), std::move(initializer), std::move(test),
                                       std::move(update), std::move(body));
}

// Entered with the keyword consumed and its line in `line`. Each clause becomes a statement list
// whose clauseExpr is its label; a null clauseExpr marks `default`, which may stand at any
// position among the cases.
std::unique_ptr<Cstmt> CJSCompiler::ParseSwitchStatement(CStreamString& stream, int line) {
    if (PeekToken(stream) != '(') return ReportError(IDS_EXPECT_LEFT_PAREN), nullptr;
    NextToken(stream);
    auto selector = ParseCommaExpression(stream);
    if (!selector) return ReportError(IDS_EXPECT_EXPRESSION), nullptr;
    if (PeekToken(stream) != ')') return ReportError(IDS_EXPECT_RIGHT_PAREN), nullptr;
    NextToken(stream);
    if (PeekToken(stream) != '{') return ReportError(IDS_EXPECT_LEFT_BRACE), nullptr;
    NextToken(stream);
    auto clauses = std::make_unique<Cclauses>();
    int endLine = line;
    // No fixed clause or statement count: every clause up to "}" is read.
    for (;;) {
        CTokenValue value;
        int tokenLine;
        int token = NextToken(stream, value, tokenLine);
        // Updated for each token that could start a clause, so on leaving the loop it holds the
        // line of the closing brace. At the end of the text the token is neither a brace nor a
        // clause keyword, so the loop stops with a report.
        endLine = tokenLine;
        if (token == '}') break;
        std::unique_ptr<Cexpr> label;
        if (token == tok::Case) {
            label = ParseCaseLabel(stream);
            if (!label) {
                if (!m_Error) ReportError(IDS_EXPECT_EXPRESSION);
                return nullptr;
            }
        } else if (token != tok::Default) {
            return ReportError(IDS_SWITCH_PROBLEM), nullptr;
        }
        if (PeekToken(stream) != ':') return ReportError(IDS_EXPECT_COLON), nullptr;
        int colonLine = m_LookAheadLine;
        NextToken(stream);
        auto clause = std::make_unique<Cstmt_list>(colonLine);
        clause->clauseExpr = std::move(label);
        // Stops in front of the next clause or the closing brace without consuming it, as the
        // outer loop reads that token. `case 1: case 2: x;` gives an empty list for 1 and a list
        // with one statement for 2, so the fall-through stays visible in the tree. If the text
        // ends here, ParseStatement returns none and that is reported.
        for (;;) {
            int next = PeekToken(stream);
            if (next == '}' || next == tok::Case || next == tok::Default) break;
            auto statement = ParseStatement(stream);
            if (!statement) {
                if (!m_Error) ReportError(IDS_EXPECT_STATEMENT);
                return nullptr;
            }
            clause->Add(std::move(statement));
        }
        clauses->Add(std::move(clause));
    }
    return std::make_unique<Cstmt_switch>(line, endLine, std::move(selector), std::move(clauses));
}

std::unique_ptr<Cstmt> CJSCompiler::ParseTryStatement(CStreamString& stream, int line) {
    std::unique_ptr<Cstmt> protectedStatement;
    {
        // m_InTry covers the protected statement alone; the catch and finally parts are parsed
        // after this scope has ended.
        FlagScope inTry(m_InTry, 1);
        protectedStatement = ParseStatement(stream);
    }
    if (!protectedStatement) {
        if (!m_Error) ReportError(IDS_EXPECT_STATEMENTS);
        return nullptr;
    }
    // Kept now because m_CurrentLine moves on with the handlers; it is read again at the very end
    // to give the node the last line of the whole statement.
    int protectedEndLine = m_CurrentLine;
    int next = PeekToken(stream);
    // At least one handler part is required, and the mark is set once that is certain. A `try`
    // with only `finally` is therefore marked too, and its node has a null catch list.
    if (next != tok::Catch && next != tok::Finally) return ReportError(IDS_EXPECT_CATCH_OR_FINALLY), nullptr;
    MarkMethod(stream, &Cfunction_general::hasExceptionHandlers, &ScriptMethod::MarkHasExceptionHandlers);

    std::unique_ptr<Cstmt_list> catches;
    while (PeekToken(stream) == tok::Catch) {
        CTokenValue value;
        int catchLine;
        NextToken(stream, value, catchLine);
        if (PeekToken(stream) != '(') return ReportError(IDS_EXPECT_LEFT_PAREN), nullptr;
        NextToken(stream);
        if (PeekToken(stream) != tok::Identifier) return ReportError(IDS_EXPECT_VARIABLE_NAME), nullptr;
        CTokenValue variable;
        int variableLine;
        NextToken(stream, variable, variableLine);
        // Both strings stay empty for an untyped `catch (e)`. For `catch (e:Error)` in an AS3
        // target, `type` becomes "Error" and LookUpClassPackage is given typePackage to fill.
        std::string type, typePackage;
        if (PeekToken(stream) == ':') {
            NextToken(stream);
            int t = PeekToken(stream);
            if (t == tok::Identifier || t == tok::Void || t == '*') {
                CTokenValue typeToken;
                int typeLine;
                NextToken(stream, typeToken, typeLine);
                // `void` and `*` arrive as tokens of their own, so their names are spelled out
                // here instead of being taken from the token text. The target is checked after the
                // type is read, so other targets reject the annotation itself.
                type = t == tok::Void ? "void" : t == '*' ? "*" : typeToken.m_Text;
                if (!stream.IsAS3Target()) return ReportError(IDS_AS1_NO_TYPE_ASSIGNMENT), nullptr;
                LookUpClassPackage(stream, type, typePackage);
            }
        }
        // A clause may carry a condition inside its parentheses, as in `catch (e if e.code == 3)`.
        // The guard is null when there is none.
        std::unique_ptr<Cexpr> guard;
        if (PeekToken(stream) == tok::If) {
            NextToken(stream);
            guard = ParseCommaExpression(stream);
            if (!guard) return ReportError(IDS_EXPECT_EXPRESSION), nullptr;
        }
        if (PeekToken(stream) != ')') return ReportError(IDS_EXPECT_RIGHT_PAREN), nullptr;
        NextToken(stream);
        auto body = ParseStatement(stream);
        if (!body) {
            if (!m_Error) ReportError(IDS_EXPECT_STATEMENT);
            return nullptr;
        }
        if (!catches) catches = std::make_unique<Cstmt_list>(catchLine);
        // Clauses are added in source order, each with its own line, so several guarded or typed
        // ones keep the order in which they were written.
        catches->Add(std::make_unique<Cstmt_catch>(catchLine, variable.m_Text, type, typePackage, std::move(guard),
                                                   std::move(body)));
    }
    std::unique_ptr<Cstmt> finallyStatement;
    if (PeekToken(stream) == tok::Finally) {
        NextToken(stream);
        finallyStatement = ParseStatement(stream);
        if (!finallyStatement) {
            if (!m_Error) ReportError(IDS_EXPECT_STATEMENT);
            return nullptr;
        }
    }
    return std::make_unique<Cstmt_try>(line, protectedEndLine, m_CurrentLine, std::move(protectedStatement),
                                       std::move(catches), std::move(finallyStatement));
}
