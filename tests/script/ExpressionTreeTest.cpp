/*
 * Checks how script expressions are parsed: which tree a source text gives, and which message it
 * gives when it is refused. Table rows go through ParseScript, which hands back the messages and
 * the tree dump as text, while tests that need a node's flags, package or type build a
 * ParsedExpression and ask the nodes directly. The player version travels with the source because
 * the same text can parse at one version and fail at another. No state passes between tests, since
 * each one builds its own input.
 */
#include <gtest/gtest.h>

#include "ScriptTestSupport.h"

namespace {

// One row: source, parsed at playerVersion, must give exactly this tree and no message. The
// version matters to the result: `t:v` is a valid assignment target at 6, while ExpressionErrors
// has `x = a:b;` refused at 9.
struct TreeCase {
    const char* source;
    int playerVersion;
    // Compared character for character, with two blanks for a level and a newline after the last
    // line. The nameless function in `x = function () ...` prints as a line of six blanks, so an
    // editor that strips trailing blanks breaks that row.
    const char* tree;
};
// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of TreeCase.
// Without it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const TreeCase& c, std::ostream* os) { PrintScriptCase(c.source, os); }

class ExpressionTrees : public ::testing::TestWithParam<TreeCase> {};

TEST_P(ExpressionTrees, DumpAsExpected) {
    const TreeCase& c = GetParam();
    auto result = ParseScript(c.source, c.playerVersion);
    // EXPECT rather than ASSERT, so a row with an unwanted message goes on to show its tree
    // difference as well. The streamed text is evaluated only when the check fails.
    EXPECT_TRUE(result.messages.empty()) << c.source << ": " << (result.messages.empty() ? "" : result.messages[0]);
    // The tree is a std::string, so this compares characters and not the address of the row's
    // literal.
    EXPECT_EQ(result.tree, c.tree) << c.source;
}

// Two shapes in these dumps are easy to get wrong in a new row. A function body of one statement
// hangs straight under the function, as the `return` of `function g(n) { return g(n); }` does,
// while an empty body or one with several statements gets a `statement list`; a block has the list
// even around a single declaration. In `[1,,2]` the empty slot leaves no node, so the argument
// list shows two integers. gtest needs the names given by the last argument to be unique within
// the suite.
INSTANTIATE_TEST_SUITE_P(
    Table, ExpressionTrees,
    ::testing::Values(
        // Assignment is right-associative.
        TreeCase{"a = b = c;", 8, R"(expression
  =
    variable
      a
    value
      =
        variable
          b
        value
          c
)"},
        // Binary operators are left-associative.
        TreeCase{"a - b - c;", 8, R"(expression
  subtract
    expression 1
      subtract
        expression 1
          a
        expression 2
          b
    expression 2
      c
)"},
        // The second conditional nests in the else branch.
        TreeCase{"a ? b : c ? d : e;", 8, R"(expression
  quest colon
    expression 1
      a
    expression 2
      b
    expression 3
      quest colon
        expression 1
          c
        expression 2
          d
        expression 3
          e
)"},
        // The member is read from the constructed object.
        TreeCase{"new A(1).b;", 8, R"(expression
  object property
    target
      newFunction
        expression 1
          A
        args
          argument list
            integer
              integer
                1
    property
      b
)"},
        TreeCase{"a.b[c].d;", 8, R"(expression
  object property
    target
      object array
        expression 1
          object property
            target
              a
            property
              b
        expression 2
          c
    property
      d
)"},
        // The descendant mark stays without a static XML type: `..` is
        // never a plain property read.
        TreeCase{"x..item;", 9, R"(expression
  object property XML
    target
      x
    property
      item
)"},
        TreeCase{"ns::name;", 9, R"(expression
  object property XML
    target
      ns
    property
      name
)"},
        // ActionScript 3's own precedence of in, is and as.
        TreeCase{"a == b in c;", 9, R"(expression
  in
    expression 1
      ==
        expression 1
          a
        expression 2
          b
    expression 2
      c
)"},
        TreeCase{"x is T == y;", 9, R"(expression
  ==
    expression 1
      is
        expression 1
          x
        expression 2
          T
    expression 2
      y
)"},
        TreeCase{"a < b is C;", 9, R"(expression
  is
    expression 1
      <
        expression 1
          a
        expression 2
          b
    expression 2
      C
)"},
        TreeCase{"t:v = [1,,2];", 6, R"(expression
  =
    variable
      object variable
        target
          t
        variable
          v
    value
      array initializer expression
        argument list
          integer
            integer
              1
          integer
            integer
              2
)"},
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
)"}),
    ScriptCaseNamer());

// The one expression of a one-statement script.
struct ParsedExpression {
    // Declaration order matters: the compiler is constructed with the address of the document, so
    // the document has to come first and is destroyed after it. The recorder may stand last
    // because parsing starts in the constructor body, when all members exist, so messages of that
    // parse are caught.
    SimpleScriptDocument document;
    CSymbolHolder holder;
    CActionScriptCompiler compiler;
    platform::ScopedMessageRecorder recorder;

    // Parses at once, so a test can look at recorder and Expression() straight after construction.
    // The holder reaches the parser only when withHolder is true; otherwise a null pointer is
    // passed and the member stays unused.
    ParsedExpression(const std::string& text, int version, bool withHolder = false)
        : document(version), compiler(&document) {
        compiler.Parse(text, false, nullptr, withHolder ? &holder : nullptr);
    }
    // Gives the expression of the last statement, or null if the script left no statement or that
    // statement has no expression. With `var x:XML; x..item; x.@id;` it would be the one for
    // `x.@id`, so tests wanting an earlier one go through compiler.GetStatement.
    Cexpr* Expression() const {
        // The count is tested first because an empty script would otherwise ask for index -1.
        Cstmt* statement = compiler.GetStatementCount() ? compiler.GetStatement(compiler.GetStatementCount() - 1) : nullptr;
        return statement ? statement->GetExpression() : nullptr;
    }
};

// The same text is parsed at 10 and at 9: the first must give an identifier with its type
// argument, the second exactly one message.
TEST(ExpressionParser, VectorTypeArgumentsNeedSwf10) {
    ParsedExpression swf10("Vector.<int>;", 10);
    Cexpr* vector = swf10.Expression();
    ASSERT_NE(vector, nullptr);
    ASSERT_TRUE(vector->IsIdentifier());
    // The downcast is valid because the assertion above has already ended the test for a node of
    // another kind.
    auto* identifier = static_cast<Cexpr_identifier*>(vector);
    // The source says just `Vector`; the package is filled in by the parser, and `int` is kept
    // beside the name in typeArgs instead of becoming a comparison with `<`.
    EXPECT_EQ(identifier->package, "__AS3__.vec");
    EXPECT_EQ(identifier->typeArgs, std::vector<std::string>{"int"});
    EXPECT_TRUE(swf10.recorder.shown.empty());

    ParsedExpression swf9("Vector.<int>;", 9);
    ASSERT_EQ(swf9.recorder.shown.size(), 1u);
    // Shows the full layout of a message: the line number, the source text, an empty line, then
    // the reason.
    EXPECT_EQ(swf9.recorder.shown[0].text, "Line 1: Vector.<int>;\r\n\r\nexpecting a variable name");
}

// The tree dump prints `x..item` and `ns::name` under the same caption, `object property XML`, so
// the marks that tell such accesses apart have to be read from the member node itself.
TEST(ExpressionParser, XmlObjectsKeepDescendantAndAttributeMarks) {
    ParsedExpression parsed("var x:XML; x..item; x.@id;", 9, true);
    ASSERT_TRUE(parsed.recorder.shown.empty()) << parsed.recorder.LastText();
    // The `var` declaration counts as statement 0, which puts the two accesses at 1 and 2. ASSERT
    // stops the test before those indexes are used on a shorter list.
    ASSERT_EQ(parsed.compiler.GetStatementCount(), 3);
    Cexpr* descendants = parsed.compiler.GetStatement(1)->GetExpression();
    ASSERT_TRUE(descendants->IsXmlAccess());
    EXPECT_TRUE(descendants->GetMemberPart()->IsDescendantName());
    Cexpr* attribute = parsed.compiler.GetStatement(2)->GetExpression();
    ASSERT_TRUE(attribute->IsXmlAccess());
    EXPECT_TRUE(attribute->GetMemberPart()->IsAttributeName());
}

TEST(ExpressionParser, NamespaceQualifiedNameIsMarked) {
    ParsedExpression parsed("ns::name;", 9);
    Cexpr* access = parsed.Expression();
    ASSERT_TRUE(access->IsXmlAccess());
    // Both halves carry a mark: the part before `::` as the qualifier, the part after it as the
    // qualified name.
    EXPECT_TRUE(access->GetObjectPart()->IsNamespaceQualifier());
    EXPECT_TRUE(access->GetMemberPart()->IsNamespaceQualified());
}

// The same `new` gives different nodes depending on the version and on whether the class is known
// there. `Shader` shows both sides: at 9 it is a plain newFunction with no package, at 10 an
// intrinsic class of flash.display.
TEST(ExpressionParser, ConstructionNodeFollowsTheDialect) {
    struct Case {
        const char* source;
        int version;
        const char* caption;
        // Empty does not mean that the class is unknown: `new Array(3)` is a newIntrinsicClass
        // whose package is empty, so caption and package have to be read together.
        const char* package;
    } cases[] = {
        {"new Sprite();", 9, "newIntrinsicClass", "flash.display"},
        {"new Shader();", 9, "newFunction", ""},
        {"new Shader();", 10, "newIntrinsicClass", "flash.display"},
        {"new Array(3);", 9, "newIntrinsicClass", ""},
        // A class written with its package is that class; a chain that
        // names no class stays a property's construction.
        {"new flash.display.Sprite();", 9, "newIntrinsicClass", "flash.display"},
        {"new flash.display.Nothing();", 9, "newObjectProperty", ""},
        {"new Foo;", 9, "newFunction", ""},
        {"new Date();", 6, "new", ""},
    };
    for (const Case& c : cases) {
        ParsedExpression parsed(c.source, c.version);
        Cexpr* construction = parsed.Expression();
        ASSERT_NE(construction, nullptr) << c.source;
        ASSERT_TRUE(construction->IsNew()) << c.source;
        // Compares the characters of two C strings; EXPECT_EQ would compare their addresses.
        EXPECT_STREQ(construction->caption, c.caption) << c.source;
        EXPECT_EQ(static_cast<Cexpr_new*>(construction)->package, c.package) << c.source;
    }
    // Version 9 takes `new Foo;` without brackets, as the table above shows, but 8 wants the
    // brackets and reports their absence.
    ParsedExpression as2("new Foo;", 8);
    EXPECT_EQ(as2.recorder.LastText(), "Line 1: new Foo;\r\n\r\nExpecting ( or a semicolon");
}

// A source that must be refused with one message. The rows also mark the edge of what the tree
// table accepts: `[1,,2]` is fine but `[1 2]` is not, and `o.instanceof` is a property while
// `a.delete` is an error.
struct ErrorCase {
    const char* source;
    int playerVersion;
    const char* message;  // the text after the line part
};
void PrintTo(const ErrorCase& c, std::ostream* os) { PrintScriptCase(c.source, os); }

class ExpressionErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ExpressionErrors, ReportTheirMessage) {
    const ErrorCase& c = GetParam();
    auto result = ParseScript(c.source, c.playerVersion);
    // Exactly one message is expected, so an error that sets off further reports fails here. It
    // also guarantees that messages[0] exists.
    ASSERT_EQ(result.messages.size(), 1u) << c.source;
    const std::string& shown = result.messages[0];
    EXPECT_EQ(shown.substr(shown.rfind("\r\n") == std::string::npos ? 0 : shown.rfind("\r\n") + 2), c.message)
        << c.source;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExpressionErrors,
    ::testing::Values(ErrorCase{"a = ;", 8, "expecting an assignment expression"},
                      ErrorCase{"a ? b ;", 8, "expecting a colon"},
                      ErrorCase{"x in 5;", 9, "expecting a variable name"},
                      ErrorCase{"[1 2];", 8, "expecting a comma or ]"},
                      ErrorCase{"x = {a: 1,};", 8, "expecting a variable, a string, or an integer"},
                      ErrorCase{"x = {a: 1 b: 2};", 8, "expecting a '}'"},
                      ErrorCase{"f(,a);", 8, "expecting an assignment expression"},
                      ErrorCase{"(a;", 8, "expecting an expression or )"},
                      ErrorCase{"(a == b).c;", 8, "expecting a variable for the property target"},
                      ErrorCase{"x = a:b;", 9, "property indicated with a colon is not supported by AS3"},
                      ErrorCase{"a.delete;", 8, "expecting a variable name"},
                      ErrorCase{"new ;", 8, "expecting an expression"}),
    ScriptCaseNamer());

// Operator precedence and grouping: each script parses to the same tree as
// the same script with its grouping written out in brackets (brackets leave
// no node of their own).
TEST(ExpressionParser, OperatorsGroupAsTheirBracketedForm) {
    // The version 9 rows place the word operators. `is` sits with `<`, so `a == b is C` groups as
    // `a == (b is C)`. `as` and `in` sit between `==` and `&`, so `a == b as C` groups as `(a ==
    // b) as C` but `a & b as C` as `a & (b as C)`.
    struct Case {
        const char* source;
        // May be spelled differently as well as bracketed: the row for `InstanceOf` has
        // `instanceof` here, which also checks that the written case leaves no trace in the tree.
        const char* bracketed;
        int version;
    } cases[] = {
        {"x = a || b && c;", "x = a || (b && c);", 8},
        {"x = a && b | c;", "x = a && (b | c);", 8},
        {"x = a | b ^ c;", "x = a | (b ^ c);", 8},
        {"x = a ^ b & c;", "x = a ^ (b & c);", 8},
        {"x = a & b == c;", "x = a & (b == c);", 8},
        {"x = a == b < c;", "x = a == (b < c);", 8},
        {"x = a < b << c;", "x = a < (b << c);", 8},
        {"x = a << b + c;", "x = a << (b + c);", 8},
        {"x = a + b * c;", "x = a + (b * c);", 8},
        {"x = a * b + c * d;", "x = (a * b) + (c * d);", 8},
        {"x = a - b - c - d;", "x = ((a - b) - c) - d;", 8},
        {"x = a / b * c % d;", "x = ((a / b) * c) % d;", 8},
        {"x = a == b != c === d !== e;", "x = (((a == b) != c) === d) !== e;", 8},
        {"x = a < b > c <= d >= e;", "x = (((a < b) > c) <= d) >= e;", 8},
        {"x = a << b >> c >>> d;", "x = ((a << b) >> c) >>> d;", 8},
        {"x = a || b || c && d && e;", "x = (a || b) || ((c && d) && e);", 8},
        {"x = a * b + c << d < e == f & g ^ h | i && j || k;",
         "x = ((((((((a * b) + c) << d) < e) == f) & g) ^ h) | i) && j || k;", 8},
        {"x = a || b && c | d ^ e & f == g < h << i + j * k;",
         "x = a || (b && (c | (d ^ (e & (f == (g < (h << (i + (j * k)))))))));", 8},
        {"x = -a * b + !c;", "x = ((-a) * b) + (!c);", 8},
        {"x = a++ * --b;", "x = (a++) * (--b);", 8},
        {"x = a ? b || c : d && e;", "x = a ? (b || c) : (d && e);", 8},
        {"x = a || b ? c : d;", "x = (a || b) ? c : d;", 8},
        {"x = a instanceof B && c;", "x = (a instanceof B) && c;", 8},
        {"x = a + b instanceof C;", "x = (a + b) instanceof C;", 8},
        {"x = a InstanceOf B == c;", "x = (a instanceof B) == c;", 8},
        {"x = a == b is C;", "x = a == (b is C);", 9},
        {"x = a is B == c;", "x = (a is B) == c;", 9},
        {"x = a < b is C;", "x = (a < b) is C;", 9},
        {"x = a is B && c is D;", "x = (a is B) && (c is D);", 9},
        {"x = a == b as C;", "x = (a == b) as C;", 9},
        {"x = a as B & c;", "x = (a as B) & c;", 9},
        {"x = a & b as C;", "x = a & (b as C);", 9},
        {"x = a in b || c;", "x = (a in b) || c;", 9},
        {"x = a as B || c in d;", "x = (a as B) || (c in d);", 9},
    };
    for (const Case& c : cases) {
        auto plain = ParseScript(c.source, c.version);
        auto bracketed = ParseScript(c.bracketed, c.version);
        // Two scripts that both fail could still agree on their trees, so equal trees count for
        // something only once neither side has reported a message.
        EXPECT_TRUE(plain.messages.empty()) << c.source << ": " << (plain.messages.empty() ? "" : plain.messages[0]);
        EXPECT_TRUE(bracketed.messages.empty()) << c.bracketed;
        EXPECT_EQ(plain.tree, bracketed.tree) << c.source;
    }
}

// `as`, `in` and `is` take one operator each; a second one of the same
// kind is not part of the expression. Missing right operands name the level.
TEST(ExpressionParser, OperatorErrorsAtTheirPlace) {
    struct Case {
        const char* source;
        int version;
        // The whole message, source part included. The reason names the next tighter level for the
        // loose operators: `||` asks for a 'logical and' expression, `&&` for a 'bitwise or', `|`
        // for a 'bitwise xor' and `^` for a 'bitwise and'. From `&` on it is plainly an
        // expression.
        const char* message;
    } cases[] = {
        {"x = a as B as C;", 9, "Line 1: x = a as B as C;\r\n\r\nexpecting a statement"},
        {"x = a is B is C;", 9, "Line 1: x = a is B is C;\r\n\r\nexpecting a statement"},
        {"x = a in b in c;", 9, "Line 1: x = a in b in c;\r\n\r\nexpecting a statement"},
        {"x = a & b as C as D;", 9, "Line 1: x = a & b as C as D;\r\n\r\nexpecting a statement"},
        // The line as read so far keeps the first character of each operator.
        {"x = a || ;", 8, "Line 1: x = a || ;\r\n\r\nexpecting a 'logical and' expression"},
        {"x = a && ;", 8, "Line 1: x = a && ;\r\n\r\nexpecting a 'bitwise or' expression"},
        {"x = a | ;", 8, "Line 1: x = a | ;\r\n\r\nexpecting a 'bitwise xor' expression"},
        {"x = a ^ ;", 8, "Line 1: x = a ^ ;\r\n\r\nexpecting a 'bitwise and' expression"},
        {"x = a & ;", 8, "Line 1: x = a & ;\r\n\r\nexpecting an expression"},
        {"x = a * ;", 8, "Line 1: x = a * ;\r\n\r\nexpecting an expression"},
        {"x = a < (b ;", 8, "Line 1: x = a < (b ;\r\n\r\nexpecting an expression or )"},
        {"x = a as ;", 9, "Line 1: x = a as ;\r\n\r\nexpecting an expression"},
        {"x = a as 5;", 9, "Line 1: x = a as 5;\r\n\r\nexpecting a variable name"},
        {"x = a is ;", 9, "Line 1: x = a is ;\r\n\r\nexpecting an expression"},
        {"x = a in 5;", 9, "Line 1: x = a in 5;\r\n\r\nexpecting a variable name"},
    };
    for (const Case& c : cases) {
        auto result = ParseScript(c.source, c.version);
        // ASSERT leaves the whole test, so the rows after one with a wrong message count are not
        // run; a wrong text in the next check lets the loop go on.
        ASSERT_EQ(result.messages.size(), 1u) << c.source;
        EXPECT_EQ(result.messages[0], c.message) << c.source;
    }
}

// The tree depth limit counts the operators of each chain while the chain
// lasts, and the nesting of the operands inside it: the longest chain taken
// depends on what sits between its links.
TEST(ExpressionParser, LongOperatorChainsAreRefusedAtTheirLength) {
    // Builds an assignment whose right side has the given number of operators and one operand
    // more: chain(2, "a", "+") is `x = a + a + a;`.
    auto chain = [](int links, const std::string& operand, const char* op) {
        std::string text = "x = " + operand;
        for (int i = 0; i < links; ++i) text += std::string(" ") + op + " " + operand;
        return text + ";";
    };
    struct Case {
        const char* operand;
        const char* op;
        // The longest chain still accepted. A bare `a` allows 4995, an operand with one operator
        // such as `a + b` allows 4994, and `a * b * c` or `f(a + b)` allows 4993. A change in how
        // depth is counted shows up here as a shift by a few links.
        int longest;  // links
    } cases[] = {
        {"a", "+", 4995}, {"a * b * c", "+", 4993}, {"a + b", "||", 4994}, {"a < b", "==", 4994}, {"f(a + b)", "&", 4993},
    };
    for (const Case& c : cases) {
        // Together with the parse of longest + 1 below, this fixes the limit from both sides: a
        // limit one higher or one lower fails.
        auto taken = ParseScript(chain(c.longest, c.operand, c.op), 8, false, nullptr, nullptr, false);
        EXPECT_TRUE(taken.messages.empty()) << c.operand << " " << c.op;
        auto refused = ParseScript(chain(c.longest + 1, c.operand, c.op), 8, false, nullptr, nullptr, false);
        ASSERT_EQ(refused.messages.size(), 1u) << c.operand << " " << c.op;
        // Unlike syntax errors, this message carries no source text, just the line number and the
        // reason.
        EXPECT_EQ(refused.messages[0], "Line 1: script nested too deeply");
    }
}

TEST(ExpressionParser, DeepNestingIsRefusedNotCrashedOn) {
    // The brackets are balanced, 100000 on either side, so the script is well formed and depth is
    // the one reason to refuse it.
    std::string text = "x = " + std::string(100000, '(') + "1" + std::string(100000, ')') + ";";
    auto result = ParseScript(text);
    ASSERT_EQ(result.messages.size(), 1u);
    EXPECT_EQ(result.messages[0], "Line 1: script nested too deeply");
}

// Reads three answers from a parsed node that the tree dump does not check. They are independent
// of each other: `typeof x` has the type String yet answers 1 for IsBooleanValued.
TEST(ExpressionParser, KindsAndStaticTypes) {
    struct Case {
        const char* source;
        const char* staticType;
        int booleanValued;
        // 0 where the expression has no literal type. Operands can decide it: `true && false`
        // gives VT_BOOLEAN but `true && x` gives 0, while `a >= b` gives VT_BOOLEAN although both
        // sides are variables.
        int literalType;
    } cases[] = {
        {"true && false;", "Boolean", 1, VT_BOOLEAN}, {"true && x;", "Boolean", 1, 0},
        {"a & b;", "int", 0, 0},                      {"a ^ b;", "int", 0, 0},
        {"typeof x;", "String", 1, 0},                {"-x;", "Number", 0, 0},
        {"a >= b;", "Boolean", 1, VT_BOOLEAN},         {"[1];", "Array", 0, VT_ARRAY},
    };
    for (const Case& c : cases) {
        ParsedExpression parsed(c.source, 9);
        Cexpr* e = parsed.Expression();
        ASSERT_NE(e, nullptr) << c.source;
        std::string type;
        // The type name comes back through the argument, so a fresh string is used for each row.
        e->GetStaticType(type);
        EXPECT_EQ(type, c.staticType) << c.source;
        EXPECT_EQ(e->IsBooleanValued(), c.booleanValued) << c.source;
        EXPECT_EQ(e->literalType, c.literalType) << c.source;
    }
    ParsedExpression negative("-5;", 9);
    EXPECT_TRUE(negative.Expression()->IsNegativeIntegerLiteral());
    // Zero is recognised by value and not by spelling: a hexadecimal literal with three digits
    // counts too.
    ParsedExpression zero("0x000;", 9);
    EXPECT_TRUE(zero.Expression()->IsZeroLiteral());
}

}  // namespace
