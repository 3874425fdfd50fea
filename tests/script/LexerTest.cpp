/*
 * Feeds short scripts to the lexer and compares the tokens, line numbers and error messages that
 * come out. The table rows go through LexAll, which calls NextToken until tok::End, and each row
 * carries a player version because keywords and the case of names depend on it. Later tests set up
 * a compiler and a CStreamString by hand, to look at state kept on the stream or to call a literal
 * reader directly. The error table goes through ParseScript instead, since it checks the text
 * shown to the user. Each test makes its own document and compiler, so nothing carries over
 * between them.
 */
#include <gtest/gtest.h>

#include "ScriptTestSupport.h"

namespace {

// One script and the full list of tokens it must give. The end token is not listed, because LexAll
// stops before storing it. A token that carries no value has an empty text. The source is a
// std::string so that rows can be built from long repeated runs.
struct LexCase {
    std::string source;
    int playerVersion;
    std::vector<std::pair<int, std::string>> tokens;  // code and text
};
// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// LexCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const LexCase& c, std::ostream* os) { PrintScriptCase(c.source.c_str(), os); }

class LexerCases : public ::testing::TestWithParam<LexCase> {};

TEST_P(LexerCases, GiveCodesAndTexts) {
    const LexCase& c = GetParam();
    auto tokens = LexAll(c.source, c.playerVersion);
    // This has to be an ASSERT: the loop runs over the tokens read and indexes the expected list
    // with the same i, so a longer result would run past its end.
    ASSERT_EQ(tokens.size(), c.tokens.size()) << c.source;
    for (size_t i = 0; i < tokens.size(); ++i) {
        EXPECT_EQ(tokens[i].code, c.tokens[i].first) << c.source << " token " << i;
        EXPECT_EQ(tokens[i].text, c.tokens[i].second) << c.source << " token " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Constants, LexerCases,
    ::testing::Values(
        LexCase{"0x1F", 8, {{tok::Integer, "31"}}}, LexCase{"0x101", 8, {{tok::BigInteger, "257"}}},
        LexCase{"0x100", 8, {{tok::Integer, "256"}}}, LexCase{"010", 8, {{tok::Integer, "8"}}},
        LexCase{"0x", 8, {{tok::Integer, "0"}}}, LexCase{"08", 8, {{tok::Integer, "0"}, {tok::Integer, "8"}}},
        // Past the signed 64-bit range a constant is the double it denotes.
        LexCase{"0x7FFFFFFFFFFFFFFF", 8, {{tok::BigInteger, "9223372036854775807"}}},
        LexCase{"0xFFFFFFFFFFFFFFFF", 8, {{tok::Float, "1.8446744073709552e+19"}}},
        LexCase{"0x" + std::string(100, 'F'), 8, {{tok::Float, "2.5822498780869086e+120"}}},
        LexCase{"01" + std::string(30, '7'), 8, {{tok::Float, "2.4758800785707605e+27"}}},
        LexCase{"1.5e3 .5", 8, {{tok::Float, "1.5e3"}, {tok::Float, ".5"}}},
        LexCase{"\"\\u4e2d\"", 8, {{tok::String, "\x2d"}}},
        LexCase{"'\\101\\0101'", 8, {{tok::String, "AA"}}},
        LexCase{"'a\\x41\\t'", 8, {{tok::String, "aA\t"}}},
        LexCase{"#'\\n'", 8, {{tok::Integer, "\n"}}},
        LexCase{"newline", 8, {{tok::String, "\n"}}}),
    ScriptCaseNamer());

// Single-character punctuation uses the character itself as its code, as in {'(', ""}. An unclosed
// block comment swallows the rest of the text without a token, and "#!" skips to the end of its
// line as "//" does. Names starting with _level are lowered even in player 7, but "_LEVEL" in the
// middle of a name changes nothing. The rows with 62 and 63 repeated letters give names of 64 and
// 65 characters, and longer ones follow, so that any change to how names are buffered is tried
// around those lengths.
INSTANTIATE_TEST_SUITE_P(
    WordsAndOperators, LexerCases,
    ::testing::Values(
        // "If" is the keyword outside ActionScript 3 and a name in it.
        LexCase{"If (", 8, {{tok::If, ""}, {'(', ""}}},
        LexCase{"If (", 9, {{tok::Identifier, "If"}, {'(', ""}}},
        // Player 6 sees names in lower case; player 7 keeps their case.
        LexCase{"_Level0 MyVar", 6, {{tok::Level, "_level0"}, {tok::Identifier, "myvar"}}},
        LexCase{"MyVar", 7, {{tok::Identifier, "MyVar"}}},
        LexCase{"_X onClipEvent", 6, {{tok::PropX, ""}, {tok::OnClipEvent, ""}}},
        LexCase{"a >>>= b === c !== d", 8,
                {{tok::Identifier, "a"}, {tok::ShiftRightUnsignedAssign, ""}, {tok::Identifier, "b"},
                 {tok::StrictEqual, ""}, {tok::Identifier, "c"}, {tok::StrictNotEqual, ""}, {tok::Identifier, "d"}}},
        LexCase{"x..item ...rest", 9,
                {{tok::Identifier, "x"}, {tok::Descendants, ""}, {tok::Identifier, "item"}, {tok::Rest, ""},
                 {tok::Identifier, "rest"}}},
        LexCase{"#include #INITCLIP #endinitclip #ifoo", 8,
                {{tok::Include, ""}, {tok::InitClip, ""}, {tok::EndInitClip, ""}, {tok::Malformed, ""}}},
        LexCase{"a /* x\ny */ b // c\n#! d\ne", 8,
                {{tok::Identifier, "a"}, {tok::Identifier, "b"}, {tok::Identifier, "e"}}},
        LexCase{"a /* never closed", 8, {{tok::Identifier, "a"}}},
        // Names and runs of blanks read in one piece: at the end of the
        // text, against punctuation and after a look-ahead character.
        LexCase{"\t  abc\t \tdef", 8, {{tok::Identifier, "abc"}, {tok::Identifier, "def"}}},
        LexCase{"a.b(c)", 8,
                {{tok::Identifier, "a"}, {'.', ""}, {tok::Identifier, "b"}, {'(', ""}, {tok::Identifier, "c"},
                 {')', ""}}},
        LexCase{"x1=_y2 ", 8, {{tok::Identifier, "x1"}, {'=', ""}, {tok::Identifier, "_y2"}}},
        LexCase{"\xC3\xA9t\xC3\xA9 nan NaN", 9,
                {{tok::Identifier, "\xC3\xA9t\xC3\xA9"}, {tok::Identifier, "nan"}, {tok::NaN, ""}}},
        // Words are found whatever their case outside ActionScript 3, at
        // the text's end and after operators of two and three characters.
        LexCase{"TRUE==False!==UNDEFINED NewLine x", 8,
                {{tok::True, ""}, {tok::Equal, ""}, {tok::False, ""}, {tok::StrictNotEqual, ""}, {tok::Undefined, ""},
                 {tok::String, "\n"}, {tok::Identifier, "x"}}},
        LexCase{"TRUE False undefined ab", 9,
                {{tok::Identifier, "TRUE"}, {tok::Identifier, "False"}, {tok::Undefined, ""}, {tok::Identifier, "ab"}}},
        LexCase{"_LEVEL10x", 7, {{tok::Level, "_level10x"}}},
        // Long names, lowered or kept whole.
        LexCase{"Ab" + std::string(62, 'Q') + " Ab" + std::string(63, 'Q') + "+Cd" + std::string(90, 'Z'), 6,
                {{tok::Identifier, "ab" + std::string(62, 'q')}, {tok::Identifier, "ab" + std::string(63, 'q')},
                 {'+', ""}, {tok::Identifier, "cd" + std::string(90, 'z')}}},
        LexCase{"Ab" + std::string(90, 'Q') + "_LEVEL" + std::string(70, 'X'), 7,
                {{tok::Identifier, "Ab" + std::string(90, 'Q') + "_LEVEL" + std::string(70, 'X')}}},
        LexCase{"_LEVEL" + std::string(70, 'X'), 7, {{tok::Level, "_level" + std::string(70, 'x')}}}),
    ScriptCaseNamer());

TEST(Lexer, LinesOfTokens) {
    auto tokens = LexAll("a\n/* 1\n2 */ b\n'x\ny' c", 8);
    ASSERT_EQ(tokens.size(), 4u);
    EXPECT_EQ(tokens[0].line, 1);
    EXPECT_EQ(tokens[1].line, 3);
    EXPECT_EQ(tokens[2].line, 4);
    EXPECT_EQ(tokens[3].line, 5);
}

// In class file mode the access words do not come out as tokens. The look-ahead runs past them to
// the next real token and leaves them on the stream, in source order and joined by one blank.
TEST(Lexer, AccessWordsBecomePendingAttributesInClassFiles) {
    SimpleScriptDocument document(9);
    CActionScriptCompiler compiler(&document);
    // Must be set before the first peek, because the mode decides how the words are read.
    compiler.m_ClassFileMode = 1;
    CStreamString stream("public static function f", &document);
    EXPECT_EQ(compiler.PeekToken(stream), tok::Function);
    EXPECT_EQ(stream.m_PendingAttributes, "public static");
}

TEST(Lexer, RegularExpressionAndXmlLiterals) {
    SimpleScriptDocument document(9);
    // One compiler serves all the blocks below, while each block has a stream and a value of its
    // own.
    CActionScriptCompiler compiler(&document);
    {
        // The stream starts after the opening slash, as the reader expects. Unescaped, the text is
        // a, two backslashes, a slash and g. The first backslash escapes the second, so the slash
        // does end the literal; a check of only the preceding character would read on past it. The
        // flag g is not part of the text.
        CStreamString stream("a\\\\/g", &document);
        CTokenValue value;
        compiler.ReadRegExpLiteral(stream, value);
        EXPECT_EQ(value.m_Text, "a\\\\");
    }
    {
        // The opening "<" is already consumed here, and the reader puts it back in front of its
        // result. The nested <b/> must not end the literal, and " rest" stays out of it.
        CStreamString stream("a> <b/> </a> rest", &document);
        CTokenValue value;
        compiler.ReadXmlLiteral(stream, value);
        EXPECT_EQ(value.m_Text, "<a> <b/> </a>");
    }
    {
        // A semicolon before CR LF is the statement's, not the literal's.
        CStreamString stream("a/>;\r\nx", &document);
        CTokenValue value;
        compiler.ReadXmlLiteral(stream, value);
        EXPECT_EQ(value.m_Text, "<a/>");
        // Peeking shows where the reader stopped: the semicolon must still be there for the
        // statement parser.
        EXPECT_EQ(compiler.PeekToken(stream), ';');
    }
    {
        // Nested elements without white space still end at the root's end tag.
        CStreamString stream("a><b/></a>;", &document);
        CTokenValue value;
        compiler.ReadXmlLiteral(stream, value);
        EXPECT_EQ(value.m_Text, "<a><b/></a>");
        EXPECT_FALSE(compiler.HasError());
    }
    {
        // A self-closing root with attributes ends at its "/>", a ">" inside
        // a quoted value included.
        CStreamString stream("a b=\"1\" c='x>y'/>;\r\nx", &document);
        CTokenValue value;
        compiler.ReadXmlLiteral(stream, value);
        EXPECT_EQ(value.m_Text, "<a b=\"1\" c='x>y'/>");
        EXPECT_FALSE(compiler.HasError());
        EXPECT_EQ(compiler.PeekToken(stream), ';');
    }
}

// The message is the complete text of the box, with its "Line n: " prefix, unlike the table in the
// statement tests.
struct LexErrorCase {
    const char* source;
    const char* message;
};
void PrintTo(const LexErrorCase& c, std::ostream* os) { PrintScriptCase(c.source, os); }

class LexerErrors : public ::testing::TestWithParam<LexErrorCase> {};

TEST_P(LexerErrors, ReportTheFirstProblem) {
    auto result = ParseScript(GetParam().source);
    // Exactly one message is expected, even where the rest of the script makes no sense after the
    // bad token.
    ASSERT_EQ(result.messages.size(), 1u) << GetParam().source;
    EXPECT_EQ(result.messages[0], GetParam().message);
}

// Two shapes of message appear. Problems inside a token give the line number and the reason only,
// while the parser's complaint about new Foo also quotes the source line, set off by an empty
// line.
INSTANTIATE_TEST_SUITE_P(
    Texts, LexerErrors,
    ::testing::Values(LexErrorCase{"x = 1e ;", "Line 1: malformed exponent part in a decimal literal"},
                      LexErrorCase{"x = #'ab';", "Line 1: malformed character constant"},
                      LexErrorCase{"x = \"\\q\";", "Line 1: unknown escape sequence"},
                      LexErrorCase{"x = \"\\xZZ\";", "Line 1: \\x used with no following hex digits"},
                      LexErrorCase{"x = 1;\ny = \"open", "Line 2: unterminated constant"},
                      // The line shown keeps the blanks inside it and drops the leading ones.
                      LexErrorCase{"\t  new \t Foo;", "Line 1: new \t Foo;\r\n\r\nExpecting ( or a semicolon"},
                      LexErrorCase{"x = 1;\n   y = 2;\n\tnew  Foo;",
                                   "Line 3: new  Foo;\r\n\r\nExpecting ( or a semicolon"}),
    ScriptCaseNamer());

}  // namespace
