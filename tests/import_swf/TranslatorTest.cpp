// The byte-code translator: records written by hand give the expected
// source, and bad offsets, indexes and lengths never read outside the list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/swf/ActionTranslator.h"
#include "import/swf/SwfBytes.h"

using swfimport::CActionTranslator;
using swfimport::SwfBytes;

namespace {

// What one translation yields: the script text, and the warnings in the order they were raised, so
// a test can compare both with what it expects.
struct Translated {
    std::string script;
    std::vector<std::string> warnings;
};

// Runs one action list through a translator with its default settings. A test that needs a certain
// player version or UTF-8 text has to build its own translator, since neither can be passed in
// here.
Translated Translate(const std::vector<uint8_t>& actions)
{
    SwfBytes bytes(actions.data(), actions.size());
    CActionTranslator translator(bytes);
    Translated out;
    // Set before the translation runs, because the warnings come while the list is being read. The
    // handler holds a reference to the local result, which is fine as the translator does not
    // outlive this function.
    translator.m_OnWarning = [&](const std::string& w) { out.warnings.push_back(w); };
    translator.TranslateActionList();
    out.script = translator.m_Script;
    return out;
}

// Builds a push record (0x96) of one string. The length counts the type byte 0 and the closing
// zero as well as the text, so "a" gives 96 03 00 00 61 00. Only the low byte of the length is
// filled in, which limits the text to 253 bytes.
std::vector<uint8_t> PushString(const std::string& s)
{
    std::vector<uint8_t> out = {0x96, static_cast<uint8_t>(s.size() + 2), 0, 0};
    out.insert(out.end(), s.begin(), s.end());
    out.push_back(0);
    return out;
}

// Joins pieces in the order given. Braced byte lists and the results of PushString can be mixed,
// so each record of a case stays readable on its own.
std::vector<uint8_t> Cat(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Each list is translated alone and its whole script is compared. Operands are pushed before the
// action that takes them, so an assignment is the name, the value and then 0x1D.
TEST(Translator, RecordsGiveTheirStatements)
{
    // Type 1 is a float stored low byte first: 00 00 80 3F is 0x3F800000, which is 1.
    const std::vector<uint8_t> kFloatOne = {0x96, 0x05, 0x00, 0x01, 0x00, 0x00, 0x80, 0x3F};
    // Type 6 is a double whose high 32-bit word comes first, each word low byte first. 00 00 59 40
    // is 0x40590000, and with a low word of zero that makes 100. Swapping the words would give
    // another number.
    const std::vector<uint8_t> kDouble100 = {0x96, 0x09, 0x00, 0x06, 0x00, 0x00, 0x59, 0x40, 0, 0, 0, 0};
    // Frame numbers in the bytes count from 0 and in the script from 1, so 0x81 with frame 4
    // followed by 0x06 reads as gotoAndPlay(5). In the bounded drag the integer 1 is the flag that
    // four bounds lie beneath it on the stack; it gets no argument of its own in startDrag.
    struct Case {
        const char* name;
        // The place of the register store (0x87) tells the two increments apart. After 0x50 it
        // keeps the new value, which is ++i; between the number conversion 0x4A and 0x50 it keeps
        // the old one, which is i++. The later push of register 0 is where that value is used.
        std::vector<uint8_t> actions;
        // The exact text: statements are separated by a carriage return and line feed, and none
        // follows the last one.
        const char* script;
    } cases[] = {
        {"assignment", Cat({PushString("a"), kFloatOne, {0x1D, 0x00}}), "a = 1;"},
        {"increment", Cat({PushString("x"), PushString("x"), {0x1C, 0x50, 0x1D, 0x00}}), "x++;"},
        {"goto and play", {0x81, 0x02, 0x00, 0x04, 0x00, 0x06, 0x00}, "gotoAndPlay(5);"},
        {"double member", Cat({PushString("o"), {0x1C}, kDouble100, {0x4E, 0x17, 0x00}}), "o[100];"},
        {"string escaped", Cat({PushString("s"), PushString("say \"hi\"\\"), {0x1D, 0x00}}),
         "s = \"say \\\"hi\\\"\\\\\";"},
        {"not of nothing", {0x12, 0x17, 0x00}, "!undefined;"},
        {"trace", Cat({PushString("t"), {0x26, 0x00}}), "trace(\"t\");"},
        {"property", Cat({PushString("a"), PushString(""), {0x96, 0x05, 0x00, 0x07, 0, 0, 0, 0}, {0x22, 0x1D, 0x00}}),
         "a = getProperty(\"\", _x);"},
        {"no rule passes over", {0xA5, 0x01, 0x00, 0x07, 0x07, 0x00}, "stop();"},
        // Values the player computes once, written as the source forms
        // that compile to them again.
        {"object literal", Cat({PushString("o"), PushString("a"), kFloatOne, PushString("b"), kDouble100,
                                {0x96, 0x05, 0x00, 0x07, 2, 0, 0, 0}, {0x43, 0x3C, 0x00}}),
         "var o = {a: 1, b: 100};"},
        {"bounded drag", Cat({{0x96, 0x05, 0x00, 0x07, 0, 0, 0, 0}, {0x96, 0x05, 0x00, 0x07, 0, 0, 0, 0},
                              {0x96, 0x05, 0x00, 0x07, 10, 0, 0, 0}, {0x96, 0x05, 0x00, 0x07, 10, 0, 0, 0},
                              {0x96, 0x05, 0x00, 0x07, 1, 0, 0, 0}, {0x96, 0x02, 0x00, 0x05, 0x01}, PushString("m"),
                              {0x27, 0x00}}),
         "startDrag(\"m\", true, 0, 0, 10, 10);"},
        {"prefix increment as a value",
         Cat({PushString("i"), PushString("i"), {0x1C, 0x50, 0x87, 0x01, 0x00, 0x00, 0x1D},
              {0x96, 0x02, 0x00, 0x04, 0x00}, {0x26, 0x00}}),
         "trace(++i);"},
        {"postfix increment as a value",
         Cat({PushString("i"), PushString("i"), {0x1C, 0x4A, 0x87, 0x01, 0x00, 0x00, 0x50, 0x1D},
              {0x96, 0x02, 0x00, 0x04, 0x00}, {0x26, 0x00}}),
         "trace(i++);"},
        {"chained store", Cat({PushString("a"), PushString("b"), kFloatOne, {0x87, 0x01, 0x00, 0x00, 0x1D},
                               {0x96, 0x02, 0x00, 0x04, 0x00}, {0x1D, 0x00}}),
         "a = b = 1;"},
        {"compound store to a computed member",
         Cat({PushString("o"), {0x1C, 0x4C}, PushString("k"), {0x1C, 0x87, 0x01, 0x00, 0x00, 0x4E},
              {0x96, 0x02, 0x00, 0x04, 0x00}, {0x4D}, kFloatOne, {0x47, 0x4F, 0x00}}),
         "o[k] += 1;"},
        // The first players' operators convert their operands and evaluate
        // both: the conversions are written out.
        {"numeric add", Cat({PushString("x"), PushString("a"), {0x1C}, PushString("b"), {0x1C, 0x0A, 0x1D, 0x00}}),
         "x = Number(a) + Number(b);"},
        {"numeric equals", Cat({PushString("x"), PushString("a"), {0x1C}, kFloatOne, {0x0E, 0x1D, 0x00}}),
         "x = Number(a) - 1 == 0;"},
        {"numeric less", Cat({PushString("x"), PushString("a"), {0x1C}, kFloatOne, {0x0F, 0x1D, 0x00}}),
         "x = !(Number(a) >= 1);"},
        {"logical and", Cat({PushString("x"), PushString("a"), {0x1C}, PushString("b"), {0x1C, 0x10, 0x1D, 0x00}}),
         "x = !!(Boolean(a) & Boolean(b));"},
        {"string equals", Cat({PushString("x"), PushString("a"), {0x1C}, PushString("b"), {0x13, 0x1D, 0x00}}),
         "x = String(a) == \"b\";"},
        {"string less and greater",
         Cat({PushString("x"), PushString("a"), {0x1C}, PushString("b"), {0x29}, PushString("c"), {0x68, 0x1D, 0x00}}),
         "x = String(String(a) < \"b\") > \"c\";"},
        {"string add", Cat({PushString("x"), PushString("a"), {0x1C}, PushString("b"), {0x21, 0x1D, 0x00}}),
         "x = String(a) + \"b\";"},
        {"fscommand", {0x83, 0x10, 0x00, 'F', 'S', 'C', 'o', 'm', 'm', 'a', 'n', 'd', ':', 'q', 'u', 'i', 't', 0, 0, 0x00},
         "fscommand(\"quit\");"},
        // Names the script language reads as its own words.
        {"keyword variables",
         Cat({PushString("Function"), {0x1C, 0x17}, PushString("data"), kFloatOne, {0x1D}, PushString("o"), {0x1C},
              PushString("press"), {0x4E, 0x17, 0x00}}),
         "eval(\"Function\");\r\nset(\"data\", 1);\r\no[\"press\"];"},
    };
    // The case name is printed on a mismatch, as the byte lists alone would not tell which case
    // failed.
    for (const Case& c : cases)
        EXPECT_EQ(Translate(c.actions).script, c.script) << c.name;
    // A local the language cannot declare is set, and the report says so;
    // an action without a translation is named.
    const Translated local = Translate(Cat({PushString("nan"), kFloatOne, {0x3C, 0x2C, 0x00}}));
    EXPECT_EQ(local.script, "set(\"nan\", 1);");
    // The whole vector is compared, so the number of warnings, their order and their wording are
    // all fixed here. The unknown action 0x2C adds a warning but no statement to the script.
    EXPECT_EQ(local.warnings, (std::vector<std::string>{
                                  "a local variable \"nan\" the script language cannot declare was set as a variable",
                                  "an action the translator does not know (0x2C) was left out"}));
}

// Forms the compiler refuses or reads otherwise are written as others that
// give the same actions: members of values it takes no dot after, a method
// refused with that many arguments, a go-to of a string (a path or a frame
// number, not a label), names it cannot declare, text of player 6 and later
// that is no UTF-8, an infinite number, a delete of a dotted path, a
// for-in loop whose name and register come in one push.
TEST(Translator, FormsTheCompilerTakesAgain)
{
    // An integer push (type 7) of 0. Before a call it is the argument count, which is pushed ahead
    // of the object and the function name.
    const std::vector<uint8_t> kZero = {0x96, 0x05, 0x00, 0x07, 0, 0, 0, 0};
    // Type 3 carries no value, so the record's length is 1: the type byte alone.
    const std::vector<uint8_t> kUndefined = {0x96, 0x01, 0x00, 0x03};
    // The high word comes first here too: 0x7FF00000 over a low word of zero is infinity. The
    // expected 1e999 is beyond the range of a double and so reads as infinity again.
    const std::vector<uint8_t> kInfinity = {0x96, 0x09, 0x00, 0x06, 0x00, 0x00, 0xF0, 0x7F, 0, 0, 0, 0};
    struct Case {
        const char* name;
        // In the for-in case the If skips 22 bytes (0x16): 9 for the joint push and 0x3C, 6 for
        // the push of "k", 2 for its read and trace, and 5 for the jump. The jump back is 0xFFDC,
        // or -36: those 22 bytes, the If of 5, the comparison of 1, the null push of 4 and the
        // register store of 4. It lands on the store. Changing any record in between means
        // changing both offsets.
        std::vector<uint8_t> actions;
        // Some calls here have no 0x17 to drop their value. In the block case the If skips 15
        // bytes, 8 for the count, 6 for the name and 1 for the call, and the value left on the
        // stack must still come out as the statement f();.
        const char* script;
        // Chooses how string bytes are decoded. As UTF-8, E2 84 96 is character 8470, while a lone
        // E9 is malformed and becomes the replacement character 65533.
        bool utf8 = false;
        int version = 0;  // 5, or 6 for UTF-8 text, unless given
    } cases[] = {
        {"member of undefined", Cat({kZero, kUndefined, PushString("toString"), {0x52, 0x26, 0x00}}),
         "trace(undefined[\"toString\"]());"},
        {"member of eval", Cat({PushString("Function"), {0x1C}, PushString("prototype"), {0x4E, 0x26, 0x00}}),
         "trace(eval(\"Function\")[\"prototype\"]);"},
        {"member of a method whose value the compiler drops",
         Cat({kZero, PushString("t"), {0x1C}, PushString("getNewTextFormat"), {0x52}, PushString("align"),
              {0x4E, 0x26, 0x00}}),
         "trace(t.getNewTextFormat()[\"align\"]);"},
        {"delete of a member of undefined", Cat({kUndefined, PushString("o"), {0x3A, 0x26, 0x00}}),
         "trace(delete undefined[\"o\"]);"},
        {"delete of a dotted path", Cat({PushString("o.a"), {0x3B, 0x26, 0x00}}), "trace(delete o.a);"},
        {"Math.abs()", Cat({kZero, PushString("Math"), {0x1C}, PushString("abs"), {0x52, 0x26, 0x00}}),
         "trace(Math[\"abs\"]());"},
        {"go-to of a path", Cat({PushString("/:3"), {0x9F, 0x01, 0x00, 0x00, 0x00}}),
         "gotoAndStop(String(\"/:3\"));"},
        {"function get", {0x9B, 0x08, 0x00, 'g', 'e', 't', 0, 0x00, 0x00, 0x01, 0x00, 0x07, 0x00},
         "var get = function () {\r\n   stop();\r\n};"},
        {"function of a path", {0x9B, 0x09, 0x00, '/', ':', 'f', '1', 0, 0x00, 0x00, 0x01, 0x00, 0x07, 0x00},
         "set(\"/:f1\", function () {\r\n   stop();\r\n});"},
        {"parameters enum and data",
         Cat({{0x9B, 0x10, 0x00, 'f', 0, 0x02, 0x00, 'e', 'n', 'u', 'm', 0, 'd', 'a', 't', 'a', 0, 0x0B, 0x00},
              PushString("DATA"), {0x1C, 0x26}, {0x00}}),
         "function f(enum_, data_) {\r\n   trace(data_);\r\n}"},
        {"a parameter whose name no \"_\" mends",
         {0x9B, 0x0A, 0x00, 'f', 0, 0x01, 0x00, 'a', ' ', 'b', 0, 0x01, 0x00, 0x07, 0x00},
         "function f(param1) {\r\n   stop();\r\n}"},
        {"text that is no UTF-8", Cat({PushString("caf\xE9"), {0x26, 0x00}}),
         "trace(\"caf\" + String.fromCharCode(65533));", true},
        {"a character the code page lacks", Cat({PushString("\xE2\x84\x96"), {0x26, 0x00}}),
         "trace(\"\" + String.fromCharCode(8470));", true},
        {"infinity", Cat({kInfinity, {0x26, 0x00}}), "trace(1e999);"},
        {"for-in whose name and register are one push",
         Cat({PushString("o"),
              {0x1C, 0x55, 0x87, 0x01, 0x00, 0x00, 0x96, 0x01, 0x00, 0x02, 0x49, 0x9D, 0x02, 0x00, 0x16, 0x00},
              {0x96, 0x05, 0x00, 0x00, 'k', 0x00, 0x04, 0x00, 0x3C},
              PushString("k"),
              {0x1C, 0x26, 0x99, 0x02, 0x00, 0xDC, 0xFF, 0x00}}),
         "for (var k in o) {\r\n   trace(k);\r\n}"},
        {"a class assigned where it extends another",
         Cat({PushString("_global"), {0x1C}, PushString("C"), {0x9B, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
              {0x87, 0x01, 0x00, 0x00, 0x4F, 0x96, 0x02, 0x00, 0x04, 0x00}, PushString("B"), {0x1C, 0x69, 0x00}}),
         "(_global.C = function () {\r\n}).prototype.__proto__ = B.prototype;\r\n"
         "_global.C.prototype.__constructor__ = B;"},
        {"a call whose value a block leaves", Cat({PushString("go"), {0x1C, 0x12, 0x9D, 0x02, 0x00, 0x0F, 0x00}, kZero,
                                                  PushString("f"), {0x3D, 0x00}}),
         "if (go) {\r\n   f();\r\n}"},
        {"a call whose value the list leaves", Cat({kZero, PushString("f"), {0x3D, 0x00}}), "f();"},
        {"a go-to of no address in a level", {0x83, 0x09, 0x00, 0x00, '_', 'l', 'e', 'v', 'e', 'l', '1', 0x00, 0x00},
         "unloadMovie(\"_level1\");"},
        // A level the compiler would read in lower case.
        {"a level of another case from player 7", Cat({PushString("_LeVeL0"), {0x1C, 0x26, 0x00}}),
         "trace(eval(\"_LeVeL0\"));", false, 7},
        {"a level of another case before player 7", Cat({PushString("_LeVeL0"), {0x1C, 0x26, 0x00}}),
         "trace(_LeVeL0);", false, 6},
        // The first players' comparisons convert their second operand first.
        {"legacy equality of two names", Cat({PushString("a"), {0x1C}, PushString("b"), {0x1C, 0x0E, 0x26, 0x00}}),
         "trace(Number(b) - Number(a) == 0);"},
        {"legacy equality of a name and a call",
         Cat({PushString("a"), {0x1C}, kZero, PushString("f"), {0x3D, 0x0E, 0x26, 0x00}}),
         "trace(Number(a) - Number(f()) == 0);"},
        {"legacy string equality of two names",
         Cat({PushString("a"), {0x1C}, PushString("b"), {0x1C, 0x13, 0x26, 0x00}}), "trace(String(b) == String(a));"},
        {"legacy string order of two names", Cat({PushString("a"), {0x1C}, PushString("b"), {0x1C, 0x29, 0x26, 0x00}}),
         "trace(String(b) > String(a));"},
    };
    // The translator is built by hand because the expected text depends on the decoding and the
    // player version; both are set before the translation starts.
    for (const Case& c : cases) {
        SwfBytes bytes(c.actions.data(), c.actions.size());
        bytes.SetUtf8(c.utf8);
        CActionTranslator translator(bytes);
        // A version given by the case wins over the default that goes with its text: 7 stays 7,
        // while 0 becomes 6 with UTF-8 and 5 without.
        translator.m_Version = c.version ? c.version : c.utf8 ? 6 : 5;
        translator.TranslateActionList();
        EXPECT_EQ(translator.m_Script, c.script) << c.name;
    }
}

// Offsets count from the end of the jump's own record. The three lists share one 16-byte condition
// and differ in what ends the body: nothing, a jump back or a jump forward. In the else case the
// If skips 6 bytes, the stop and the 5-byte jump, to reach 0x06, and the jump's offset of 1 passes
// over that action to the End.
TEST(Translator, JumpsBecomeBlocks)
{
    // if (!(a < b)) skip the body; body: stop.
    const auto condition = Cat({PushString("a"), {0x1C}, PushString("b"), {0x1C, 0x48, 0x12}});
    // The offset 1 skips just the one-byte stop and lands on the End. The closing 0x12 of the
    // condition negates it for the skip, so the source shows a < b without a negation.
    EXPECT_EQ(Translate(Cat({condition, {0x9D, 0x02, 0x00, 0x01, 0x00}, {0x07, 0x00}})).script,
              "if (a < b) {\r\n   stop();\r\n}");
    // A body that jumps back to the test is a loop.
    const int back = -(static_cast<int>(condition.size()) + 5 + 1 + 5);
    // The jump back covers the condition (16), the If (5), the stop (1) and the jump itself (5),
    // which makes -27, or the bytes E5 FF. The If skips 6 bytes, so that it leaves the loop past
    // the jump.
    EXPECT_EQ(Translate(Cat({condition, {0x9D, 0x02, 0x00, 0x06, 0x00}, {0x07},
                             {0x99, 0x02, 0x00, static_cast<uint8_t>(back & 0xFF), static_cast<uint8_t>(back >> 8)},
                             {0x00}}))
                  .script,
              "while (a < b) {\r\n   stop();\r\n}");
    // A body ending in a forward jump has an else part.
    EXPECT_EQ(Translate(Cat({condition, {0x9D, 0x02, 0x00, 0x06, 0x00}, {0x07}, {0x99, 0x02, 0x00, 0x01, 0x00},
                             {0x06}, {0x00}}))
                  .script,
              "if (a < b) {\r\n   stop();\r\n}\r\nelse {\r\n   play();\r\n}");
}

TEST(Translator, FunctionsNestTheirBodies)
{
    // The record's length of 8 covers the name (2), the parameter count (2), the parameter (2) and
    // the body size (2). The body of 2 bytes follows the record and is not part of that length;
    // the last zero ends the outer list.
    const auto function = Cat({{0x9B, 0x08, 0x00}, {'f', 0, 0x01, 0x00, 'a', 0, 0x02, 0x00}, {0x07, 0x06}, {0x00}});
    EXPECT_EQ(Translate(function).script, "function f(a) {\r\n   stop();\r\n   play();\r\n}");
    // A function of the second kind keeps its locals in registers: they
    // become variables of its own.
    const auto registers = Cat({{0x8E, 0x0C, 0x00, 'f', 0, 0x01, 0x00, 0x03, 0x00, 0x00, 0x01, 'a', 0, 25, 0x00},
                                {0x96, 0x02, 0x00, 0x04, 0x01}, {0x96, 0x05, 0x00, 0x07, 0x01, 0x00, 0x00, 0x00},
                                {0x47, 0x87, 0x01, 0x00, 0x02, 0x17}, {0x96, 0x02, 0x00, 0x04, 0x02}, {0x3E, 0x00}});
    // Register 1 holds the parameter and is written under its name, a. Register 2 has no name in
    // the bytes, so it is declared as register2 at the head of the body. The body size of 25 is
    // the sum of its records: 5 + 8 + 1 + 4 + 1 + 5 + 1.
    EXPECT_EQ(Translate(registers).script,
              "function f(a) {\r\n   var register2;\r\n   register2 = a + 1;\r\n   return register2;\r\n}");
}

TEST(Translator, BadListsStayInsideTheirBytes)
{
    // A jump far past the list, an If into the void, a constant outside the
    // pool, a record longer than the list, and a body longer than the list.
    const struct Case {
        const char* name;
        std::vector<uint8_t> actions;
        // What can still be read is kept. The record that claims 255 bytes with one left ends the
        // list, but the stop before it stays; the pool has one entry, so index 5 gives an empty
        // string; and the function whose body claims 255 bytes gives no text at all.
        const char* script;
    } cases[] = {
        {"if past the end", Cat({PushString("a"), {0x9D, 0x02, 0x00, 0xFF, 0x7F, 0x07, 0x00}}), "stop();"},
        {"constant outside the pool", {0x88, 0x04, 0x00, 0x01, 0x00, 'k', 0x00, 0x96, 0x02, 0x00, 0x08, 0x05, 0x26, 0x00},
         "trace(\"\");"},
        {"record past the end", {0x07, 0x96, 0xFF, 0x00, 0x00}, "stop();"},
        {"function body past the end", {0x9B, 0x05, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x07}, ""},
        {"no End", {0x07, 0x06}, "stop();\r\nplay();"},
    };
    for (const Case& c : cases) {
        const Translated t = Translate(c.actions);
        EXPECT_EQ(t.script, c.script) << c.name;
    }
}

TEST(Translator, DeepNestingIsBounded)
{
    // 1,000 With blocks inside one another, each on an empty string.
    std::vector<uint8_t> actions;
    const int depth = 1000;
    for (int i = 0; i < depth; ++i) {
        // Each level takes 10 bytes, a push of 5 and a With of 5. A block must span the levels
        // inside it plus the final stop: the outermost is 999 * 10 + 1 = 9991 bytes and the
        // innermost 1. The sizes have to fit the two bytes written below, which limits how far the
        // depth can be raised.
        const int size = (depth - 1 - i) * 10 + 1;
        actions.insert(actions.end(), {0x96, 0x02, 0x00, 0x00, 0x00});
        actions.insert(actions.end(), {0x94, 0x02, 0x00, static_cast<uint8_t>(size), static_cast<uint8_t>(size >> 8)});
    }
    // This stop is the extra byte counted in every block size; the End after it lies outside all
    // of the blocks.
    actions.push_back(0x07);
    actions.push_back(0x00);
    const Translated t = Translate(actions);
    // The nesting limit must be reported, whatever its value. The next check asks that blocks were
    // still written, so giving up on the whole list would not pass.
    EXPECT_FALSE(t.warnings.empty());
    EXPECT_NE(t.script.find("with ("), std::string::npos);
}

// Lists of random records built from the codes the translator knows, with
// jumps and block sizes that land anywhere: each ends, inside its bytes.
TEST(Translator, RandomListsEndInsideTheirBytes)
{
    static const uint8_t kCodes[] = {0x07, 0x12, 0x17, 0x1C, 0x1D, 0x26, 0x3C, 0x3D, 0x3E, 0x40, 0x42, 0x43, 0x46,
                                     0x47, 0x48, 0x49, 0x4C, 0x4D, 0x4E, 0x4F, 0x50, 0x52, 0x55, 0x66, 0x87, 0x94,
                                     0x96, 0x99, 0x9B, 0x9D, 0x8E, 0x8F};
    // A fixed seed makes the same lists on every run, so a failing round can be repeated. It
    // carries on from round to round, and adding a draw anywhere changes every list after it.
    uint32_t seed = 12345;
    const auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        // The low bits of such a generator repeat after short periods, so bits 16 to 30 are used
        // instead. The result lies between 0 and 32767.
        return (seed >> 16) & 0x7FFF;
    };
    for (int round = 0; round < 3000; ++round) {
        std::vector<uint8_t> list;
        const int records = 5 + static_cast<int>(next() % 60);
        for (int r = 0; r < records; ++r) {
            // The codes are single bytes, so sizeof is also their number.
            const uint8_t code = kCodes[next() % sizeof kCodes];
            list.push_back(code);
            // Codes below 0x80 are one byte long and carry no length or payload.
            if (code < 0x80)
                continue;
            std::vector<uint8_t> body;
            switch (code) {
            // Either an integer from 0 to 3, small enough to serve as an argument count, or a
            // register from 0 to 3. Values in braces are evaluated left to right, so the order of
            // the draws is fixed.
            case 0x96: body = {static_cast<uint8_t>(next() % 2 ? 7 : 4), static_cast<uint8_t>(next() % 4), 0, 0, 0};
                // A register push is the type and one number; without the cut, three stray bytes
                // would follow in the record.
                if (body[0] == 4)
                    body.resize(2);
                break;
            case 0x87: body = {static_cast<uint8_t>(next() % 4)}; break;
            case 0x99:
            case 0x9D: {
                // From -40 to 39, so jumps go both ways and may land inside a record or outside
                // the list. The cast comes before the subtraction, which would otherwise wrap as
                // unsigned. -40 is written as D8 FF.
                const int offset = static_cast<int>(next() % 80) - 40;
                body = {static_cast<uint8_t>(offset & 0xFF), static_cast<uint8_t>((offset >> 8) & 0xFF)};
                break;
            }
            case 0x94: body = {static_cast<uint8_t>(next() % 40), 0}; break;
            // The body size, 0 to 39, is not matched to anything: whatever records come next
            // become the body, and it may run past the end of the list or cut a record in two.
            case 0x9B: body = {'f', 0, 1, 0, 'a', 0, static_cast<uint8_t>(next() % 40), 0}; break;
            // An unnamed function with three registers and its parameter in register 1. Its flag
            // byte takes any value, so preloaded registers may collide with the parameter's.
            case 0x8E: body = {0, 1, 0, 3, static_cast<uint8_t>(next() % 0x200), 0, 1, 'a', 0,
                               static_cast<uint8_t>(next() % 40), 0};
                break;
            // Three flags, then the sizes of the try, catch and finally parts, up to 29, 19 and 19
            // bytes. With flag 0x04 the catch goes to a register, and the byte 'e' is then a
            // register number, not a name.
            case 0x8F: body = {static_cast<uint8_t>(next() % 8), static_cast<uint8_t>(next() % 30), 0,
                               static_cast<uint8_t>(next() % 20), 0, static_cast<uint8_t>(next() % 20), 0, 'e', 0};
                break;
            // Every code of the table from 0x80 up has its own case. One added without a case
            // would be written with an empty payload.
            default: break;
            }
            // The longest payload above is 11 bytes, so the high byte of the length can stay zero.
            list.push_back(static_cast<uint8_t>(body.size()));
            list.push_back(0);
            list.insert(list.end(), body.begin(), body.end());
        }
        list.push_back(0);
        SwfBytes bytes(list.data(), list.size());
        CActionTranslator translator(bytes);
        translator.TranslateActionList();
        // The scripts are not compared, as random lists have no expected text. Reaching this line
        // shows that the translation ended, and the position may equal the list's size but not
        // pass it.
        EXPECT_LE(bytes.Position(), list.size());
    }
}

}  // namespace
