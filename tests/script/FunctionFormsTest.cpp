// Functions declared inside functions, named function expressions and the
// instanceof operator.
#include <gtest/gtest.h>

#include "ScriptTestSupport.h"

namespace {

// Uses the compiler directly instead of ParseScript, because the point is which functions it lists
// at the top level and not how the tree is printed.
TEST(FunctionForms, NestedDeclarationsStayInTheirFunction) {
    SimpleScriptDocument document(8);
    platform::ScopedMessageRecorder recorder;
    CActionScriptCompiler compiler(&document);
    compiler.Parse("function f() { function g() { function h() { } } }\nfunction k() { }");
    ASSERT_FALSE(compiler.HasError()) << recorder.LastText();
    // Four functions are declared but two are counted: g and h belong to the bodies around them,
    // which leaves f and k.
    ASSERT_EQ(compiler.GetFunctionCount(), 2);
    std::string first, second;
    compiler.GetFunction(0)->GetName(first);
    compiler.GetFunction(1)->GetName(second);
    // Joining the names checks both of them and their order in one comparison.
    EXPECT_EQ(first + " " + second, "f k");
    // Top-level function declarations are kept apart from the statements, so this script has none.
    EXPECT_EQ(compiler.GetStatementCount(), 0);
}

// The compiler class is the template argument, so nesting is tried inside an `on` handler, inside
// an `onClipEvent` handler and in JavaScript.
TEST(FunctionForms, EveryScriptKindTakesNestedDeclarations) {
    EXPECT_TRUE(ParseScript<CBtnActionScriptCompiler>("on (press) { function f() { function g() { } } }")
                    .messages.empty());
    EXPECT_TRUE(ParseScript<CSpriteActionScriptCompiler>("onClipEvent (load) { function f() { function g() { } } }")
                    .messages.empty());
    auto javaScript = ParseScript<CJavascriptHtml5Compiler>("function f() { function g() { } return g; }");
    EXPECT_TRUE(javaScript.messages.empty()) << javaScript.messages[0];
    // The indentation is the actual check: g has to stand two levels below f, inside its statement
    // list, and not beside it.
    EXPECT_NE(javaScript.tree.find("f\n  statement list\n    g\n"), std::string::npos) << javaScript.tree;
}

TEST(FunctionForms, ActionScript3FunctionsNestAtAnyDepth) {
    CSymbolHolder holder;
    auto twice = ParseScript("function f() { var a = function () { }; var b = function () { }; }", 10, false, &holder);
    EXPECT_TRUE(twice.messages.empty()) << twice.messages[0];
    // g is called before its declaration and is declared after the `return`, and h sits one level
    // further down, so neither order nor depth may matter.
    auto deep = ParseScript("function f() { return g(); function g() { function h() { return 1; } return h(); } }", 10,
                            false, &holder);
    EXPECT_TRUE(deep.messages.empty()) << deep.messages[0];
    EXPECT_NE(deep.tree.find("g\n"), std::string::npos) << deep.tree;
    EXPECT_NE(deep.tree.find("h\n"), std::string::npos) << deep.tree;
    // The exact word only: InstanceOf is a name there.
    auto word = ParseScript("x = a instanceof B; y = a InstanceOf;", 10, false, &holder);
    EXPECT_NE(word.tree.find("instanceof\n"), std::string::npos) << word.tree;
    // Here `y = a` ends before the word, and InstanceOf becomes an expression statement of its
    // own, hence the search for it directly under `expression`. At version 8 the same spelling is
    // the operator.
    EXPECT_NE(word.tree.find("expression\n  InstanceOf\n"), std::string::npos) << word.tree;
}

TEST(FunctionForms, MalformedFunctionsReportTheirError) {
    auto number = ParseScript("x = function 5() { };");
    ASSERT_EQ(number.messages.size(), 1u);
    // Searches within the message because the line number and the source text come before the
    // reason.
    EXPECT_NE(number.messages[0].find("expecting a left parenthesis"), std::string::npos) << number.messages[0];
    auto operand = ParseScript("x = a instanceof;");
    ASSERT_EQ(operand.messages.size(), 1u);
    EXPECT_NE(operand.messages[0].find("expecting an expression"), std::string::npos) << operand.messages[0];
    // A named function where a statement starts outside any function is a
    // definition of the script, not an expression statement.
    auto block = ParseScript("if (a) { function g() { } }");
    ASSERT_EQ(block.messages.size(), 1u);
    EXPECT_NE(block.messages[0].find("expecting a '}'"), std::string::npos) << block.messages[0];
}

// The player hands a function its rest array or its arguments object, not
// both: a function asking for both would find one undefined when it runs.
TEST(FunctionForms, ARestParameterAndArgumentsInOneFunctionAreRefused) {
    const std::string refused = "Line 2: function f(...rest):int {\r\n\r\n"
                                "a function with a ...rest parameter cannot use arguments; read the rest array instead";
    // Runs all cases twice, without and with a symbol holder, since the refusal must not depend on
    // having one. The holder is created anew for each round.
    for (int withHolder = 0; withHolder < 2; ++withHolder) {
        CSymbolHolder holder;
        CSymbolHolder* used = withHolder ? &holder : nullptr;
        auto both = ParseScript("x = 1;\nfunction f(...rest):int {\n  return rest.length + arguments.length;\n}", 10,
                                false, used);
        ASSERT_EQ(both.messages.size(), 1u) << withHolder;
        EXPECT_EQ(both.messages[0], refused) << withHolder;
        // The rest parameter is called `more` here and follows an ordinary one, so the rule cannot
        // hang on the name `rest` or on its position as sole parameter.
        auto literal = ParseScript("var g = function (a, ...more) { return arguments; };", 10, false, used);
        ASSERT_EQ(literal.messages.size(), 1u) << withHolder;
        EXPECT_NE(literal.messages[0].find("cannot use arguments"), std::string::npos) << literal.messages[0];
        // A function nested in it has arguments of its own.
        for (const char* fine :
             {"function f(...rest) { var g = function () { return arguments.length; }; return rest; }",
              "function f(...rest) { function g() { return arguments; } return g(); }",
              "function h(a) { function k(...more) { return more; } return arguments.length + k(); }"}) {
            // The first two scripts have the rest parameter outside and `arguments` inside; the
            // third turns this round, so the use must be counted for the innermost function alone.
            auto result = ParseScript(fine, 10, false, used);
            EXPECT_TRUE(result.messages.empty()) << fine << ": " << result.messages[0];
        }
    }
}

}  // namespace
