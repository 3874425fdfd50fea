/*
 * Parses small scripts and checks what the parser makes of them: the indented tree display, the
 * messages shown, and the counts of functions and statements it collects. Most tests need only
 * ParseScript, which uses player version 8 unless told otherwise and returns plain strings. Tests
 * that look into the compiler, or parse twice with it, build the document, a ScopedMessageRecorder
 * and the compiler themselves, with the recorder in place before Parse so that it catches the
 * messages. The expected trees contain exact blanks, because the depth of a line is what tells a
 * child from a sibling.
 */
#include <gtest/gtest.h>

#include "ScriptTestSupport.h"

namespace {

// The message text after the line part of an error box.
std::string MessageOf(const ParseResult& result) {
    // No message gives an empty string, so tests that expect a clean parse can still stream the
    // result into their failure text.
    if (result.messages.empty()) return {};
    const std::string& shown = result.messages[0];
    size_t split = shown.rfind("\r\n");
    return split == std::string::npos ? shown : shown.substr(split + 2);
}

TEST(StatementParser, ReturnValueOnTheNextLineIsNotTheReturnValue) {
    auto result = ParseScript("function f() {\n  return\n  5;\n}");
    ASSERT_EQ(result.messages.size(), 1u);
    EXPECT_EQ(result.messages[0], "Line 3: missing semicolon");

    // Parsed again by hand because ParseScript does not hand out the compiler, whose function
    // count is needed.
    SimpleScriptDocument document(8);
    platform::ScopedMessageRecorder recorder;
    CActionScriptCompiler compiler(&document);
    compiler.Parse("function f() {\n  return\n  5;\n}");
    ASSERT_EQ(compiler.GetFunctionCount(), 0);  // the error ended the definition

    // A closing brace or the end of the text ends the statement without a value.
    EXPECT_TRUE(ParseScript("function f() { return }").messages.empty());
    EXPECT_TRUE(ParseScript("return").messages.empty());
    auto same = ParseScript("function f() { return 5; }");
    // The six blanks matter: return stands at four, so the integer is its child and not the next
    // statement.
    EXPECT_NE(same.tree.find("return\n      integer"), std::string::npos) << same.tree;
}

TEST(StatementParser, BreakLabelMustShareTheLine) {
    auto sameLine = ParseScript("while (x) { break outer; }");
    // Ten blanks put outer below break, which stands at eight, so it is the label.
    EXPECT_NE(sameLine.tree.find("break\n          outer"), std::string::npos) << sameLine.tree;
    auto nextLine = ParseScript("while (x) { break\nouter; }");
    // Here expression stands at eight blanks, level with break: the name on the next line has
    // become a statement of its own.
    EXPECT_NE(nextLine.tree.find("break\n        expression\n          outer"), std::string::npos)
        << nextLine.tree;
}

TEST(StatementParser, LabelsNameStatementsInActionScript3Only) {
    auto labelled = ParseScript("outer: while (x) { a: b: continue outer; }", 9);
    EXPECT_TRUE(labelled.messages.empty()) << MessageOf(labelled);
    EXPECT_NE(labelled.tree.find("labeled statement\n  outer\n  while"), std::string::npos) << labelled.tree;
    // A labelled statement shows its name and then its statement, and that statement may be
    // labelled again. So a: b: nests b inside a, two blanks deeper, and does not list two labels
    // side by side.
    EXPECT_NE(labelled.tree.find("labeled statement\n            a\n            labeled statement\n              b\n"),
              std::string::npos)
        << labelled.tree;
    // A qualified name and a conditional are no labels.
    EXPECT_EQ(ParseScript("ns::x = 1;", 9).tree.find("labeled"), std::string::npos);
    EXPECT_EQ(ParseScript("var y = c ? a : b;", 9).tree.find("labeled"), std::string::npos);
    // ActionScript 1/2 has no labelled statements.
    EXPECT_FALSE(ParseScript("outer: while (x) { }", 8).messages.empty());
}

// A script that must fail, with the reason alone: the test strips the line number and the quoted
// source with MessageOf before comparing.
struct ErrorCase {
    const char* source;
    int playerVersion;
    const char* message;
};
void PrintTo(const ErrorCase& c, std::ostream* os) { PrintScriptCase(c.source, os); }

class StatementErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(StatementErrors, ReportTheirMessage) {
    const ErrorCase& c = GetParam();
    auto result = ParseScript(c.source, c.playerVersion);
    ASSERT_EQ(result.messages.size(), 1u) << c.source;
    EXPECT_EQ(MessageOf(result), c.message) << c.source;
    // Checked apart from the message, because a message alone does not prove an error: "No
    // errors." and the complaint about a second initclip block are shown without setting the flag.
    EXPECT_TRUE(result.error);
}

// Several rows differ by little and pin down which check answers. "var;" and "var a,;" have
// separate messages, for no variable at all and for a missing name after a comma. After case 1 the
// parser wants a colon at once, so "1 + 2" is refused, although calls and array elements are
// accepted as labels further down. A with statement needs braces. Type annotations fail in version
// 8 whether they stand in a variable, a parameter or a catch clause. #include and #initclip are
// refused in version 9 even when well formed.
INSTANTIATE_TEST_SUITE_P(
    Table, StatementErrors,
    ::testing::Values(
        ErrorCase{"for (a.b in o) x;", 8, "expecting a variable expression"},
        ErrorCase{"for (var i, j in o) x;", 8, "expecting a single variable"},
        ErrorCase{"for (x y) z;", 8, "unexpected word"},
        ErrorCase{"for each (a; b; c) z;", 9, "unexpected word"},
        ErrorCase{"try { } x();", 8, "expecting a catch or finally"},
        ErrorCase{"try { } catch (e:Error) { }", 8,
                  "ActionScript 1 doesn't support type assignment in variable declaration"},
        ErrorCase{"with (o) x = 1;", 8, "expecting one or more statements"},
        ErrorCase{"tellTarget (\"a\", b) { }", 8, "expecting a target as a string"},
        ErrorCase{"#include lib", 8, "expecting a string"},
        ErrorCase{"#include \"x\"", 9, "compiler directive #include is not supported by AS3"},
        ErrorCase{"#initclip\nx = 1;", 8, "Expecting #endinitclip."},
        ErrorCase{"#initclip", 9, "compiler directive #initclip is not supported by AS3"},
        ErrorCase{"switch (x) { case 1 + 2: y(); }", 8, "expecting a colon"},
        ErrorCase{"switch (x) { default y(); }", 8, "expecting a colon"},
        ErrorCase{"switch (x) { x: y(); }", 8, "problem with switch statement"},
        ErrorCase{"if (x) else y;", 8, "expecting a statement"},
        ErrorCase{"do x(); (y);", 8, "expecting a 'while'"},
        ErrorCase{"var;", 8, "expecting one or more variables"},
        ErrorCase{"var a,;", 8, "expecting a variable name"},
        ErrorCase{"var a:Number;", 8, "ActionScript 1 doesn't support type assignment in variable declaration"},
        ErrorCase{"public var x;", 9, "access modifier is not allowed"},
        ErrorCase{"function f(a:Number) { }", 8,
                  "ActionScript 1 doesn't support type assignment in variable declaration"},
        ErrorCase{"function get() { }", 9, "missing function name"},
        ErrorCase{"function f(a,) { }", 8, "expecting an argument to the function"},
        ErrorCase{"function f(a b) { }", 8, "expecting a right parenthesis"},
        ErrorCase{"function f()", 8, "missing statements"}),
    ScriptCaseNamer());

// The template argument picks the kind of script. A button script takes mouse handlers and
// function definitions at its top level, but no plain statement such as x = 1. The sprite compiler
// also takes onClipEvent.
TEST(StatementParser, ScriptKindsAdmitTheirHandlersOnly) {
    auto enterFrame = ParseScript<CBtnActionScriptCompiler>("on (enterFrame) { }");
    EXPECT_EQ(MessageOf(enterFrame),
              "expecting press, release, releaseoutside, rollover, rollout, dragover, or dragout");
    auto noEvent = ParseScript<CBtnActionScriptCompiler>("on () { }");
    EXPECT_EQ(MessageOf(noEvent), "expecting one or more arguments");
    auto assignment = ParseScript<CBtnActionScriptCompiler>("x = 1;");
    EXPECT_EQ(MessageOf(assignment), "expecting a mouse event statement");

    auto events = ParseScript<CBtnActionScriptCompiler>("on (press, RELEASE) { }");
    // Event names match in any case and are displayed in lower case, each as a string among the
    // arguments.
    EXPECT_EQ(events.tree, "on\n  function args\n    string\n      press\n    string\n      release\n  statement list\n");

    // The limits hold for the top level only: inside a function body, nested functions,
    // assignments and function expressions are all accepted.
    auto nested = ParseScript<CBtnActionScriptCompiler>("function f() { function g() { } }");
    EXPECT_TRUE(nested.messages.empty()) << MessageOf(nested);
    auto expression = ParseScript<CBtnActionScriptCompiler>("function f() { var g = function () { }; }");
    EXPECT_TRUE(expression.messages.empty()) << MessageOf(expression);

    auto clip = ParseScript<CSpriteActionScriptCompiler>("on (press) { }\nonClipEvent (keyPress) { }");
    EXPECT_TRUE(clip.messages.empty());
    // Position 0 is deliberate: the clip handler is displayed first although the script writes it
    // after the on handler.
    EXPECT_EQ(clip.tree.find("onclipevent"), 0u) << clip.tree;
    auto badClip = ParseScript<CSpriteActionScriptCompiler>("onClipEvent (debugger) { }");
    // This text ends in a bare line feed. MessageOf splits only at CR LF, so the line feed stays
    // and has to be in the expected string.
    EXPECT_EQ(MessageOf(badClip),
              "expecting enterFrame, load, unload, data, mouseDown, mouseUp, mouseMove, keyDown, or keyUp\n");
}

TEST(StatementParser, OnlyTheFirstErrorIsShownWithItsContext) {
    SimpleScriptDocument document(8);
    platform::ScopedMessageRecorder recorder;
    CActionScriptCompiler compiler(&document);
    compiler.SetClassName("Ball");
    compiler.SetKeyFrameName("intro");
    compiler.Parse("x = 1;\n  y = (2;\nz = (3;");
    ASSERT_EQ(recorder.shown.size(), 1u);
    // The class name comes first, then the key frame, then the source line without its leading
    // blanks, and the reason last.
    EXPECT_EQ(recorder.shown[0].text,
              "Class: Ball\r\n\r\nKey Frame : intro\r\nLine 2: y = (2;\r\n\r\nexpecting an expression or )");
    EXPECT_EQ(recorder.shown[0].flags, platform::MB_OK);
    EXPECT_TRUE(compiler.HasError());

    // A clean check says so; the next parse starts from empty lists.
    compiler.SetClassName("");
    // With both names empty, the heading parts of the message have nothing left to show.
    compiler.SetKeyFrameName("");
    // The second argument asks for the success message; without it a clean parse shows nothing.
    compiler.Parse("a = 1; b = 2", true);
    EXPECT_FALSE(compiler.HasError());
    // The recorder still holds the box from the first parse, so the newest text is the one to
    // compare.
    EXPECT_EQ(recorder.LastText(), "No errors.");
    // Two statements, a and b. A leftover x = 1 from the failed parse would make it three.
    EXPECT_EQ(compiler.GetStatementCount(), 2);
}

// The line quoted is the whole source line, strings and all, whatever the
// lexer had read of it.
TEST(StatementParser, AnErrorQuotesItsWholeSourceLine) {
    struct Case { const char* script; const char* message; };
    for (const Case& c : {Case{"x = 1; // note\ny = ;", "Line 2: y = ;\r\n\r\nexpecting an assignment expression"},
                          Case{"var n = 1;\r\n\r\n    trace(\"frame one \" + n;\r\nstop();",
                               "Line 3: trace(\"frame one \" + n;\r\n\r\nexpecting a , or )"}}) {
        auto result = ParseScript(c.script);
        ASSERT_EQ(result.messages.size(), 1u) << c.script;
        EXPECT_EQ(result.messages[0], c.message);
    }
}

TEST(StatementParser, EmptyTextAndSecondInitClip) {
    auto empty = ParseScript("", 8, true);
    // An empty script is valid: it reports success when asked to and displays an empty tree.
    EXPECT_EQ(empty.messages, std::vector<std::string>{"No errors."});
    EXPECT_EQ(empty.tree, "");

    SimpleScriptDocument document(8);
    platform::ScopedMessageRecorder recorder;
    CActionScriptCompiler compiler(&document);
    int order = 0;
    // The count of blocks is returned and the order number is written through the second argument.
    // The 2 after the first #initclip must survive the meeting with the second block, which gives
    // no number.
    EXPECT_EQ(compiler.GetInitClipOrder("#initclip 2\nfunction A() {}\nx = 1;\n#endinitclip\n"
                                        "#initclip\n#endinitclip\ny = 2;",
                                        order),
              1);
    EXPECT_EQ(order, 2);
    EXPECT_EQ(recorder.LastText(), "There can only be 1 initclip block.");
    // The second block stops the parse and shows a message, yet does not count as an error.
    EXPECT_FALSE(compiler.HasError());
    // Functions inside the block have their own count, so A shows up here. The x = 1 of the same
    // block is not among the ordinary statements, which number zero below.
    EXPECT_EQ(compiler.GetInitClipFunctionCount(), 1);
    EXPECT_EQ(compiler.GetStatementCount(), 0);  // parsing stopped at the second block
}

// Whole trees are compared, so headings of absent parts count as well: a for loop without a
// condition still prints "expression 2", and a try without a catch still prints "catch". The order
// number after #initclip does not appear in the tree. The last row shows that two assignments on
// one line need no semicolon between them.
TEST(StatementParser, StatementForms) {
    struct Case {
        const char* source;
        const char* tree;
    } cases[] = {
        {"try x(); finally y();", "try\n  block\n    expression\n      call\n        x\n  catch\n  finally\n"
                                  "    expression\n      call\n        y\n"},
        {"for (x; ; ) ;", "for\n  vars\n  expression 1\n    x\n  expression 2\n  expression 3\n  statement\n"
                          "    empty\n"},
        {"for (var i = 0 in o) ;", "for in\n  vars\n    variable list\n      var i =\n        integer\n"
                                   "          integer\n            0\n  expression 1\n  expression 2\n    o\n"
                                   "  statement\n    empty\n"},
        {"with () { }", "with\n  statement list\n"},
        {"tellTarget (\"/a\", \"/b\") { }", "telltarget\n  function args\n    string\n      /a\n    string\n"
                                            "      /b\n  statement list\n"},
        {"#include \"lib.as\"", "include\n  lib.as\n"},
        {"function f(a) { x; }", "f\n  function args\n    string\n      a\n  statement list\n    expression\n      x\n"},
        {"{ ; }", "block\n  statement list\n    empty\n"},
        {"#initclip 3\nx;\n#endinitclip", "#initclip\n  statement list\n    expression\n      x\n"},
        {"switch (x) { case f(1): case a.b[0]: default: y(); }",
         "switch\n  expression\n    x\n  clauses\n    clauses list\n      statement list\n        call\n"
         "          f\n          argument list\n            integer\n              integer\n                1\n"
         "      statement list\n        object array\n          expression 1\n            object property\n"
         "              target\n                a\n              property\n                b\n"
         "          expression 2\n            integer\n              integer\n                0\n"
         "      statement list\n        expression\n          call\n            y\n"},
        {"var a, b = 1, c;", "variable list\n  var a\n  var b =\n    integer\n      integer\n        1\n  var c\n"},
        {"a = 1 b = 2", "expression\n  =\n    variable\n      a\n    value\n      integer\n        integer\n"
                        "          1\nexpression\n  =\n    variable\n      b\n    value\n      integer\n"
                        "        integer\n          2\n"},
    };
    for (const Case& c : cases) {
        auto result = ParseScript(c.source);
        // Checked before the tree, so that a script that fails to parse names its message and not
        // just a difference in the display.
        EXPECT_TRUE(result.messages.empty()) << c.source << ": " << MessageOf(result);
        EXPECT_EQ(result.tree, c.tree) << c.source;
    }
}

TEST(StatementParser, ParameterDefaults) {
    // Version 9 is needed here, since the script uses a typed parameter, which version 8 refuses.
    SimpleScriptDocument document(9);
    platform::ScopedMessageRecorder recorder;
    CActionScriptCompiler compiler(&document);
    compiler.Parse("function f(a = -5, b = 2000000000, c:int = 0.0, d = 1.1, e = undefined, f = \"s\", "
                   "g = true, h = NaN, ...rest) { }");
    ASSERT_TRUE(recorder.shown.empty()) << recorder.LastText();
    ASSERT_EQ(compiler.GetFunctionCount(), 1);
    // The cast is unchecked. It holds because the script defines one plain function, which the
    // count above has just confirmed.
    auto* function = static_cast<Cfunction_declaration*>(compiler.GetFunction(0));
    // Eight parameters with defaults and the rest parameter make nine. This is an ASSERT because
    // the checks below index up to 8.
    ASSERT_EQ(function->parameters->GetCount(), 9);
    auto p = [&](int i) { return function->parameters->GetAt(i); };
    EXPECT_EQ(p(0)->m_DefaultKind, 3);
    // The minus sign is folded into the constant, and the text form keeps it too.
    EXPECT_EQ(p(0)->m_IntegerDefault, -5);
    EXPECT_EQ(p(0)->m_DefaultText, "-5");
    // 2000000000 would fit a signed 32-bit integer, yet it is stored with the same kind as the
    // fraction 1.1 and not with that of -5.
    EXPECT_EQ(p(1)->m_DefaultKind, 6);
    // Although written 0.0, the default of the int parameter is stored with the integer kind, as
    // -5 is.
    EXPECT_EQ(p(2)->m_DefaultKind, 3);
    EXPECT_EQ(p(3)->m_DefaultKind, 6);
    EXPECT_EQ(p(3)->m_DoubleDefault, 1.1);  // the double written, not a single-precision rounding
    EXPECT_EQ(p(4)->m_DefaultKind, 0);  // the undefined constant: the parameter stays optional
    EXPECT_EQ(p(5)->m_DefaultKind, 1);
    EXPECT_EQ(p(5)->m_StringDefault, "s");
    EXPECT_EQ(p(6)->m_DefaultKind, 11);
    // NaN compares unequal to everything, itself included, so it is recorded in a flag of its own
    // and not tested by value.
    EXPECT_EQ(p(7)->m_NaNDefault, 1);
    EXPECT_EQ(p(8)->m_Rest, 1);
}

// The first script is a function without a name followed by an argument list, one argument being
// an assignment; this mode accepts it as it stands.
TEST(StatementParser, JavaScriptModeFunctions) {
    auto anonymous = ParseScript<CJavascriptHtml5Compiler>("function (a) { g(a); } (a, b = 1)", 8);
    EXPECT_TRUE(anonymous.messages.empty()) << MessageOf(anonymous);
    auto typed = ParseScript<CJavascriptHtml5Compiler>("function f(a:Number) { }", 9);
    // Version 9 accepts types in the ordinary compiler, so this refusal comes from the JavaScript
    // mode and not from the player version.
    EXPECT_EQ(MessageOf(typed), "variable types are not supported by javascript");
    auto typedVar = ParseScript<CJavascriptHtml5Compiler>("var x:int = 1;", 9);
    EXPECT_EQ(MessageOf(typedVar), "variable types are not supported by javascript");
}

}  // namespace

namespace {

TEST(StatementParser, FunctionKeywordAfterOtherCodeOnTheLine) {
    // A named function is a definition even when its line holds "=" before it.
    SimpleScriptDocument document(8);
    platform::ScopedMessageRecorder recorder;
    CActionScriptCompiler compiler(&document);
    compiler.Parse("x = 1; function f() { }\no = {handler: function () { }};");
    EXPECT_TRUE(recorder.shown.empty()) << recorder.LastText();
    // The text holds two function keywords, but the one in the object literal is an expression and
    // adds nothing to this list.
    EXPECT_EQ(compiler.GetFunctionCount(), 1);
    // The assignments to x and o. The definition of f is counted with the functions and not here.
    EXPECT_EQ(compiler.GetStatementCount(), 2);
}

}  // namespace

namespace {

// No statement can start with a closing parenthesis. The parser must report it and not take it for
// the end of the script, which would silently drop y = 2.
TEST(StatementParser, TextThatNoFormAcceptsIsAnError) {
    auto result = ParseScript("x = 1;\n) y = 2;");
    ASSERT_EQ(result.messages.size(), 1u);
    EXPECT_EQ(result.messages[0], "Line 2: ) y = 2;\r\n\r\nexpecting a statement");
}

// A chain of operators or member accesses nests one level per link, so code that walks it by
// recursion could exhaust the stack. The two scripts reach that depth in different ways, through
// binary operators and through property access, and both must end in one ordinary message.
TEST(StatementParser, VeryLongChainsAreRefusedNotCrashedOn) {
    std::string sum = "x = a";
    for (int i = 0; i < 100000; ++i) sum += "+a";
    std::string members = "x = a";
    for (int i = 0; i < 100000; ++i) members += ".b";
    for (const std::string& text : {sum, members}) {
        auto result = ParseScript(text + ";");
        ASSERT_EQ(result.messages.size(), 1u);
        EXPECT_EQ(result.messages[0], "Line 1: script nested too deeply");
    }
    // The limit must not catch plausible scripts: a sum with 1000 additions still has to parse,
    // and here its tree is displayed as well.
    std::string ordinary = "x = a";
    for (int i = 0; i < 1000; ++i) ordinary += "+a";
    EXPECT_TRUE(ParseScript(ordinary + ";").messages.empty());
}

}  // namespace
