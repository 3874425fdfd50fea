// The call level, primary expressions, literals and argument lists.
#include "script/compiler/ClassHolder.h"
#include "script/compiler/JSCompiler.h"
#include "script/compiler/ParserSupport.h"
#include "script/compiler/ScriptDocument.h"
#include "script/compiler/Tokens.h"
#include "script/tree/Expressions.h"
#include "resource.h"

// Looks ahead in the raw text without lexing or moving the stream. A pushed-back character comes
// first unless it is blank. Comments are not skipped, so one starting next yields '/'. The result
// is 0 at the end of the text.
char NextNonBlankChar(const CStreamString& stream) {
    if (stream.m_PushedBack && !CStreamString::IsWhiteSpace(stream.m_PushedBackChar)) return stream.m_PushedBackChar;
    for (int i = stream.m_Position; i < stream.m_Length; ++i) {
        char c = stream.m_Text[static_cast<size_t>(i)];
        if (!CStreamString::IsWhiteSpace(c)) return c;
    }
    return 0;
}

// Builds the node for a call, as a built-in where one matches and as a plain call otherwise.
// Callee and arguments go to the builders by reference because the plain call still needs them: a
// builder that returns null must leave both in place.
std::unique_ptr<Cexpr> CJSCompiler::RouteCall(CStreamString& stream, int line, std::unique_ptr<Cexpr>& callee,
                                              std::unique_ptr<Citems>& arguments, bool routeInJavaScript) {
    // In JavaScript mode built-ins are tried only on request. ParseCaseLabel asks for it; the
    // later calls of a chain in ParseCallExpression do not.
    if (!m_JavaScriptMode || routeInJavaScript) {
        const bool as3 = m_Document && m_Document->IsAS3();
        auto node = as3 ? MakeBuiltinStaticCall(stream, line, callee, arguments)
                        : MakeBuiltinCall(stream, line, callee, arguments);
        if (node) return node;
    }
    return std::make_unique<Cexpr_call>(line, std::move(callee), std::move(arguments));
}

// Marks each argument node in place before the call node is built. A null list, which stands for a
// call without arguments, is accepted.
void CJSCompiler::PrepareArguments(CStreamString& stream, Citems* arguments, bool resolvePackages) {
    if (!arguments || !stream.GetClassHolder()) return;
    for (Cexpr* argument : arguments->items) {
        if (argument->IsLiteralFunction()) argument->MarkFunctionLiteralArgument();
        argument->MarkArgumentOrCondition();
        if (resolvePackages && argument->IsIdentifier()) {
            std::string name, package;
            argument->GetSourceText(name);
            // On failure the node is left without a new package, so an argument that is a plain
            // variable is unaffected.
            if (LookUpClassPackage(stream, name, package)) argument->SetPackage(package);
        }
    }
}

std::unique_ptr<Cexpr> CJSCompiler::ParseCallExpression(CStreamString& stream) {
    auto expression = ParseMemberExpression(stream);
    // The suffix loop below runs only after a first call. Without a '(' the member expression is
    // handed back as it is, null included.
    if (!expression || PeekToken(stream) != '(') return expression;

    // Taken before the arguments are parsed, because that moves the look-ahead on, possibly to a
    // later line.
    int line = m_LookAheadLine;
    bool failed = false;
    auto arguments = ParseArguments(stream, &failed);
    if (failed) return nullptr;
    PrepareArguments(stream, arguments.get(), true);
    if (m_JavaScriptMode) {
        expression = std::make_unique<Cexpr_call>(line, std::move(expression), std::move(arguments));
    } else {
        const bool as3 = m_Document && m_Document->IsAS3();
        auto node = as3 ? MakeBuiltinStaticCall(stream, line, expression, arguments)
                        : MakeBuiltinCall(stream, line, expression, arguments);
        // A null node is an error for the first call outside JavaScript mode. Later calls in the
        // chain go through RouteCall, which makes a plain call instead.
        if (!node) {
            ReportError(IDS_UNKNOWN_FUNCTION);
            return nullptr;
        }
        expression = std::move(node);
    }

    ChainGuard chain(*this);
    // Each suffix wraps the expression built so far, so `f(1)[0](2)` becomes a call of an element
    // of the result of `f(1)`. The first token that is no suffix stays in the look-ahead for the
    // caller.
    for (;;) {
        int token = PeekToken(stream);
        int suffixLine = m_LookAheadLine;
        if (!chain.Extend()) return nullptr;
        if (token == '(') {
            arguments = ParseArguments(stream, &failed);
            if (failed) return nullptr;
            // Package names were already resolved by ParseArguments for ActionScript 3, so the
            // later calls do not ask for it.
            PrepareArguments(stream, arguments.get(), false);
            expression = RouteCall(stream, suffixLine, expression, arguments, false);
        } else if (token == '[') {
            NextToken(stream);
            auto index = ParseCommaExpression(stream);
            if (!index) return ReportError(IDS_EXPECT_EXPRESSION), nullptr;
            if (PeekToken(stream) != ']') return ReportError(IDS_EXPECT_RIGHT_BRACKET), nullptr;
            NextToken(stream);
            expression = std::make_unique<Cexpr_object_array>(suffixLine, std::move(expression), std::move(index));
        } else if (token == '.' || token == tok::Descendants) {
            NextToken(stream);
            expression = ParseDotSuffix(stream, std::move(expression), suffixLine, token == tok::Descendants, kSuffixAfterCall);
            if (!expression) return nullptr;
        } else if (token == ':' && !m_ConditionalBranch) {
            NextToken(stream);
            CTokenValue name;
            int nameLine;
            int nameToken = NextToken(stream, name, nameLine);
            if (nameToken != tok::Identifier || (!expression->IsIdentifier() && !expression->IsObjectProperty()))
                return ReportError(IDS_EXPECT_PROPERTY_TARGET), nullptr;
            if (m_Document && m_Document->IsAS3()) return ReportError(IDS_AS3_NO_COLON_PROPERTY), nullptr;
            expression = std::make_unique<Cexpr_object_variable>(
                suffixLine, std::move(expression), std::make_unique<Cexpr_identifier>(nameLine, name));
        } else {
            return expression;
        }
    }
}

// Null has three causes: no '(' follows, the list is empty, or parsing failed. Only failed tells
// the last from the others, so a caller that must stop on errors has to pass it. For `f()` the
// result is null with failed false.
std::unique_ptr<Citems> CJSCompiler::ParseArguments(CStreamString& stream, bool* failed) {
    if (failed) *failed = false;
    if (PeekToken(stream) != '(') return nullptr;
    NextToken(stream);
    std::unique_ptr<Citems> list;
    auto fail = [&](unsigned id) -> std::unique_ptr<Citems> {
        ReportError(id);
        if (failed) *failed = true;
        return nullptr;
    };
    while (PeekToken(stream) != ')') {
        auto item = ParseAssignmentExpression(stream);
        if (!item) return fail(2196);
        // A bare class name passed as an argument gets its package here, and the lookup also
        // enrols its import in the compile.
        if (stream.IsAS3Target() && item->IsIdentifier()) {
            std::string name, package;
            item->GetSourceText(name);
            if (LookUpClassPackage(stream, name, package)) item->SetPackage(package);
        }
        if (!list) list = std::make_unique<Citems>();
        list->Add(std::move(item));
        int next = PeekToken(stream);
        if (next == ',') {
            // The loop condition is tested again after the comma, so a ')' may follow it directly
            // and `f(a,)` has one argument.
            NextToken(stream);
        } else if (next != ')') {
            return fail(2218);
        }
    }
    NextToken(stream);
    return list;
}

// Parses an operand. Null without a reported error means that the token cannot begin one; it is
// then still in the look-ahead, so the caller can choose the message or try something else.
std::unique_ptr<Cexpr> CJSCompiler::ParsePrimaryExpression(CStreamString& stream) {
    // Nested brackets and literals come back to this method through the expression parsers, so the
    // recursion is bounded here.
    DepthGuard depth(*this);
    if (!depth) return nullptr;
    int token = PeekToken(stream);
    int line = m_LookAheadLine;
    CTokenValue value;
    int tokenLine;
    const bool as3 = stream.IsAS3Target();
    auto consume = [&]() { NextToken(stream, value, tokenLine); };

    switch (token) {
    case tok::Identifier: {
        consume();
        // The name moves into its node.
        auto identifier = std::make_unique<Cexpr_identifier>(line, std::move(value));
        if (stream.m_Filter) identifier->MarkFilterMember();
        if (as3) {
            // The text has moved into the node, so the lookup must read it from there and no
            // longer from value.
            std::string package;
            if (LookUpClassPackage(stream, identifier->value.m_Text, package)) identifier->SetPackage(package);
        }
        return identifier;
    }
    case tok::Function: {
        // A named function at the start of a statement never gets here (it
        // is a definition), so a name after the keyword names an expression.
        // JavaScript allows anonymous definitions at the start of a statement.
        const std::string& text = m_CurrentLineText;
        // Returns null with the keyword unconsumed when the function is anonymous and the line
        // text holds no '=', no '(' and no `return`. In `x = function() {}` the '=' marks an
        // expression, so parsing goes on.
        if (m_JavaScriptMode && NextNonBlankChar(stream) == '(' && text.find('=') == std::string::npos &&
            text.find('(') == std::string::npos && text.find("return") == std::string::npos)
            return nullptr;
        auto literal = ParseFunctionExpression(stream);
        // Marked only when the parse succeeded.
        if (literal) MarkMethod(stream, &Cfunction_general::hasFunctionExpression, &ScriptMethod::MarkHasFunctionExpression);
        return literal;
    }
    case tok::Level:
        consume();
        return std::make_unique<Cexpr_identifier>(line, value.m_Text);
    case tok::Undefined:
        consume();
        // In ActionScript 3 `undefined` is an ordinary global name and not a keyword, so it
        // becomes an identifier.
        if (as3) return std::make_unique<Cexpr_identifier>(line, std::string("undefined"));
        return std::make_unique<Cexpr_undefined>(line);
    case tok::Float:
        consume();
        return std::make_unique<Cexpr_float>(line, value);
    case tok::Integer:
        consume();
        return std::make_unique<Cexpr_integer>(line, value);
    case tok::BigInteger:
        consume();
        return std::make_unique<Cexpr_hex>(line, value);
    case tok::String:
        consume();
        return std::make_unique<Cexpr_string>(line, value);
    case tok::Null: consume(); return std::make_unique<Cexpr_null>(line);
    case tok::NaN: consume(); return std::make_unique<Cexpr_nan>(line);
    case tok::Infinity: consume(); return std::make_unique<Cexpr_infinity>(line);
    case tok::True: consume(); return std::make_unique<Cexpr_true>(line);
    case tok::False: consume(); return std::make_unique<Cexpr_false>(line);
    // Where an operand is expected a slash cannot be a division. The slash must be consumed and
    // the body read raw before anything else is peeked, or the lexer would split the pattern into
    // tokens.
    case '/': {
        consume();
        CTokenValue body, flags;
        ReadRegExpLiteral(stream, body);
        if (m_Error) return nullptr;
        // Gives the flags a string type even when none are written. For `/ab+c/gi` the identifier
        // after the closing slash, `gi`, is read into them.
        flags.m_ValueType = VT_STRING;
        if (PeekToken(stream) == tok::Identifier) NextToken(stream, flags, tokenLine);
        return std::make_unique<Cexpr_regexp>(line, body, flags);
    }
    // A '<' in operand position begins XML, and as with a regular expression its text is read raw
    // before the next peek.
    case '<': {
        consume();
        CTokenValue literal;
        ReadXmlLiteral(stream, literal);
        if (m_Error) return nullptr;
        return std::make_unique<Cexpr_xml>(line, literal);
    }
    // The two literal parsers consume the opening bracket themselves, so it is left in the
    // look-ahead here.
    case '[': return ParseArrayLiteral(stream, line);
    case '{': return ParseObjectLiteral(stream, line);
    case '(': {
        consume();
        auto inner = ParseCommaExpression(stream);
        if (!inner || PeekToken(stream) != ')') return ReportError(IDS_EXPECT_EXPRESSION_OR_PAREN), nullptr;
        NextToken(stream);
        // Parentheses leave no node of their own; the grouping survives only in the shape of the
        // tree.
        return inner;
    }
    case '@': {
        consume();
        if (PeekToken(stream) != tok::Identifier) return ReportError(IDS_EXPECT_VARIABLE_NAME), nullptr;
        NextToken(stream, value, tokenLine);
        auto identifier = std::make_unique<Cexpr_identifier>(line, value);
        identifier->SetAttribute();
        return identifier;
    }
    default:
        break;
    }
    // Outside ActionScript 3 the property words are names too, so they become identifiers with the
    // spelling from GetTokenName. In ActionScript 3 these tokens fall through to null.
    if (!as3 && ((token >= tok::PropX && token <= tok::PropSoundBufTime) ||
                 (token >= tok::PropQuality && token <= tok::PropYMouse) || token == tok::Scroll ||
                 token == tok::MaxScroll)) {
        consume();
        std::string name;
        GetTokenName(token, name);
        return std::make_unique<Cexpr_identifier>(line, name);
    }
    return nullptr;
}

// Parses from the '[' through the matching ']'. An empty literal gives the node a null list, not
// an empty one.
std::unique_ptr<Cexpr> CJSCompiler::ParseArrayLiteral(CStreamString& stream, int line) {
    NextToken(stream);
    std::unique_ptr<Citems> list;
    for (;;) {
        int token = PeekToken(stream);
        if (token == ']') break;
        // Commas are skipped without adding an item, so `[1, 2,]` has two.
        if (token == ',') {
            NextToken(stream);
            continue;
        }
        auto item = ParseAssignmentExpression(stream);
        if (!item) {
            // An error reported deeper down is kept, and this message is added only when there is
            // none.
            if (!m_Error) ReportError(IDS_EXPECT_EXPRESSION);
            return nullptr;
        }
        if (!list) list = std::make_unique<Citems>();
        list->Add(std::move(item));
        int next = PeekToken(stream);
        if (next != ',' && next != ']') return ReportError(IDS_EXPECT_COMMA_OR_BRACKET), nullptr;
    }
    NextToken(stream);
    return std::make_unique<Cexpr_array_initializer>(line, std::move(list));
}

namespace {

// The ranges rely on the order of the token codes: 201 to 219 and 221 to 223. Code 220 between
// them is tok::Level, which is not a property word, so a code added to the enum must not land
// inside a range by accident.
bool IsPropertyWord(int token) {
    return (token >= tok::PropX && token <= tok::PropSoundBufTime) ||
           (token >= tok::PropQuality && token <= tok::PropYMouse) || token == tok::Scroll ||
           token == tok::MaxScroll;
}

}  // namespace

// Parses from the '{' through the matching '}' into a list of pairs. For `{}` the node gets a null
// list.
std::unique_ptr<Cexpr> CJSCompiler::ParseObjectLiteral(CStreamString& stream, int line) {
    NextToken(stream);
    std::unique_ptr<Citems> list;
    if (PeekToken(stream) != '}') {
        bool first = true;
        for (;;) {
            int key = PeekToken(stream);
            bool validKey = key == tok::Identifier || key == tok::String || key == tok::Integer ||
                            key == tok::BigInteger || key == tok::Data || IsPropertyWord(key) ||
                            (first && key == tok::Debugger);
            // After a comma the next key must follow: a trailing comma is an error.
            if (!validKey) return ReportError(IDS_EXPECT_VARIABLE_STRING_OR_INTEGER), nullptr;
            first = false;
            CTokenValue keyValue;
            int keyLine;
            NextToken(stream, keyValue, keyLine);
            std::string name = keyValue.m_Text;
            // These keys are lexed as keywords, so their name comes from the token code and not
            // from the token's text.
            if (key == tok::Data || key == tok::Debugger || IsPropertyWord(key)) GetTokenName(key, name);
            // Taken before the value is parsed, which may run over several lines, so that the pair
            // keeps the line of its key.
            int pairLine = m_CurrentLine;
            if (PeekToken(stream) != ':') return ReportError(IDS_EXPECT_COLON), nullptr;
            NextToken(stream);
            auto value = ParseAssignmentExpression(stream);
            if (!value) {
                if (!m_Error) ReportError(IDS_EXPECT_ASSIGNMENT);
                return nullptr;
            }
            if (!list) list = std::make_unique<Citems>();
            list->Add(std::make_unique<Cexpr_pair>(pairLine, name, std::move(value)));
            int next = PeekToken(stream);
            if (next == '}') break;
            if (next != ',') return ReportError(IDS_EXPECT_RIGHT_BRACE), nullptr;
            // Control goes back to the key test, which refuses a '}' at this point.
            NextToken(stream);
        }
    }
    NextToken(stream);
    return std::make_unique<Cexpr_object_initializer>(line, std::move(list));
}

std::unique_ptr<Cexpr> CJSCompiler::ParseCaseLabel(CStreamString& stream) {
    // ActionScript 3 has no target paths: a label is any expression, and
    // the colon after it ends it.
    if (stream.IsAS3Target()) {
        // Held during the parse so that ParseCallExpression leaves the colon alone: in `case f():`
        // it would otherwise look for a property name after it.
        FlagScope colonEnds(m_ConditionalBranch, 1);
        return ParseAssignmentExpression(stream);
    }
    // Here a label is a primary expression followed by calls, indexes and dots. Operators are not
    // read at this level, so a sum has to stand in parentheses, as in `case (a + 1):`.
    auto label = ParsePrimaryExpression(stream);
    if (!label) return nullptr;
    ChainGuard chain(*this);
    for (;;) {
        if (!chain.Extend()) return nullptr;
        int token = PeekToken(stream);
        int line = m_LookAheadLine;
        if (token == '(') {
            bool failed = false;
            auto arguments = ParseArguments(stream, &failed);
            if (failed) return nullptr;
            PrepareArguments(stream, arguments.get(), true);
            // Built-ins are tried even in JavaScript mode, and a call that matches none becomes a
            // plain call without an error, also for the first call of the label.
            label = RouteCall(stream, line, label, arguments, true);
        } else if (token == '[') {
            NextToken(stream);
            auto index = ParseCommaExpression(stream);
            if (!index) return ReportError(IDS_EXPECT_EXPRESSION), nullptr;
            if (PeekToken(stream) != ']') return ReportError(IDS_EXPECT_RIGHT_BRACKET), nullptr;
            NextToken(stream);
            label = std::make_unique<Cexpr_object_array>(line, std::move(label), std::move(index));
        } else if (token == '.' || token == tok::Descendants) {
            NextToken(stream);
            label = ParseDotSuffix(stream, std::move(label), line, token == tok::Descendants, kSuffixCaseLabel);
            if (!label) return nullptr;
        } else {
            // For `case a.b[0]:` the loop takes `.b` and `[0]`, then stops here with the colon
            // still in the look-ahead for the caller.
            return label;
        }
    }
}
