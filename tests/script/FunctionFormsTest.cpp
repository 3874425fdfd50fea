// Functions declared inside functions, named function expressions and the
// instanceof operator.
#include <gtest/gtest.h>

#include "ScriptTestSupport.h"

namespace {

struct TreeCase {
    const char* source;
    int playerVersion;
    const char* tree;
};

class FunctionFormTrees : public ::testing::TestWithParam<TreeCase> {};

TEST_P(FunctionFormTrees, DumpAsExpected) {
    const TreeCase& c = GetParam();
    auto result = ParseScript(c.source, c.playerVersion);
    EXPECT_TRUE(result.messages.empty()) << c.source << ": " << (result.messages.empty() ? "" : result.messages[0]);
    EXPECT_EQ(result.tree, c.tree) << c.source;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FunctionFormTrees,
    ::testing::Values(
        // A declaration in a body stays in that body, also inside a block.
        TreeCase{"function f() { function g(n) { } if (a) { function h() { } } return g; }", 8, R"(f
  statement list
    g
      function args
        string
          n
      statement list
    if
      expression
        a
      statement 1
        block
          statement list
            h
              statement list
      statement 2
    return
      g
)"},
        // The body of a function expression takes declarations too.
        TreeCase{"x = function () { function g() { } };", 8, R"(expression
  =
    variable
      x
    value
      
        g
          statement list
)"},
        // The expression's own name heads it; the body can call it.
        TreeCase{"var f = function g(n) { return g(n); };", 8, R"(variable list
  var f =
    g
      function args
        string
          n
      return
        call
          g
          argument list
            n
)"},
        // instanceof binds like <: tighter than ==, looser than +.
        TreeCase{"x = a + 1 instanceof B == c;", 8, R"(expression
  =
    variable
      x
    value
      ==
        expression 1
          instanceof
            expression 1
              add
                expression 1
                  a
                expression 2
                  integer
                    integer
                      1
            expression 2
              B
        expression 2
          c
)"},
        // Outside ActionScript 3 the word is case-blind like every keyword.
        TreeCase{"a InstanceOf B;", 8, R"(expression
  instanceof
    expression 1
      a
    expression 2
      B
)"},
        // Where a name is expected the word stays a name.
        TreeCase{"o.instanceof = {instanceof: 1};", 8, R"(expression
  =
    variable
      object property
        target
          o
        property
          instanceof
    value
      object initializer expression
        argument list
          pair
            instanceof
            expression
              integer
                integer
                  1
)"}));

TEST(FunctionForms, NestedDeclarationsStayInTheirFunction) {
    SimpleScriptDocument document(8);
    platform::ScopedMessageRecorder recorder;
    CActionScriptCompiler compiler(&document);
    compiler.Parse("function f() { function g() { function h() { } } }\nfunction k() { }");
    ASSERT_FALSE(compiler.HasError()) << recorder.LastText();
    ASSERT_EQ(compiler.GetFunctionCount(), 2);
    std::string first, second;
    compiler.GetFunction(0)->GetName(first);
    compiler.GetFunction(1)->GetName(second);
    EXPECT_EQ(first + " " + second, "f k");
    EXPECT_EQ(compiler.GetStatementCount(), 0);
}

TEST(FunctionForms, EveryScriptKindTakesNestedDeclarations) {
    EXPECT_TRUE(ParseScript<CBtnActionScriptCompiler>("on (press) { function f() { function g() { } } }")
                    .messages.empty());
    EXPECT_TRUE(ParseScript<CSpriteActionScriptCompiler>("onClipEvent (load) { function f() { function g() { } } }")
                    .messages.empty());
    auto javaScript = ParseScript<CJavascriptHtml5Compiler>("function f() { function g() { } return g; }");
    EXPECT_TRUE(javaScript.messages.empty()) << javaScript.messages[0];
    EXPECT_NE(javaScript.tree.find("f\n  statement list\n    g\n"), std::string::npos) << javaScript.tree;
}

TEST(FunctionForms, ActionScript3MethodsKeepOneLevelOfNesting) {
    SimpleClassHolder holder;
    auto twice = ParseScript("function f() { var a = function () { }; var b = function () { }; }", 10, false, &holder);
    ASSERT_EQ(twice.messages.size(), 1u);
    EXPECT_NE(twice.messages[0].find("nested functions are not currently allowed"), std::string::npos);
    // The exact word only: InstanceOf is a name there.
    auto word = ParseScript("x = a instanceof B; y = a InstanceOf;", 10, false, &holder);
    EXPECT_NE(word.tree.find("instanceof\n"), std::string::npos) << word.tree;
    EXPECT_NE(word.tree.find("expression\n  InstanceOf\n"), std::string::npos) << word.tree;
}

TEST(FunctionForms, MalformedFunctionsReportTheirError) {
    auto number = ParseScript("x = function 5() { };");
    ASSERT_EQ(number.messages.size(), 1u);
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

}  // namespace
