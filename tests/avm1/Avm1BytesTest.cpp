/*
 * Compiles short ActionScript texts and compares the SWF actions they give, as hex text, with
 * expected bytes. A table row or a direct check hands its script to Compile, and the expected side
 * is put together from PushString, PushInt and Seq with raw opcodes between them. Jump offsets and
 * block sizes are written out as numbers, so a change to the encoding of one push also changes the
 * rows that jump over it. The later tests leave the bytes aside: some evaluate the parsed
 * statements against a variable context, and the last reads the player-version flags that
 * GenerateFrameScript returns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "Avm1TestSupport.h"

using namespace avm1_test;

namespace {

// A push of type 6, a double: nine payload bytes, the type and eight zero bytes. It stands where
// an argument count or a property number is zero, as in foo(); a 0 written in a script is the
// integer PushInt(0), as in s.charAt(0).
const std::string kZero = "96 09 00 06 00 00 00 00 00 00 00 00";
const std::string kPushRegister0 = "96 02 00 04 00";
// StoreRegister copies the top of the stack and leaves the value there, so a row can store a
// value, use it up and fetch it again with kPushRegister0.
const std::string kStoreRegister0 = "87 01 00 00";

struct Case {
    const char* script;
    std::string bytes;
};

// The script goes into the failure message because all rows share one EXPECT_EQ, whose line number
// does not tell which row failed.
void ExpectBytes(const std::vector<Case>& cases, int version = 6)
{
    for (const Case& c : cases)
        EXPECT_EQ(Compile(c.script, version), c.bytes) << c.script;
}

TEST(Avm1Bytes, DeclarationsAndFunctions)
{
    // In DefineFunction (9B) the length after the opcode covers the name, the parameters and the
    // two-byte body size, but not the body. For f that is 2 + 2 + 2 = 6, and for the unnamed
    // function with a and b it is 1 + 2 + 4 + 2 = 9. The body size in the nested case is 1D, 29: 9
    // bytes for g's definition, 12 for the zero count, 6 for the push of g and 2 for the call and
    // the pop. A bare return pushes undefined first, because Return (3E) takes a value from the
    // stack.
    ExpectBytes({
        {"var a = 1, b;", Seq({PushString("a"), PushInt(1), "3C", PushString("b"), "41"})},
        {"function f() {}", "9B 06 00 66 00 00 00 00 00"},
        {"x = function (a, b) {};", Seq({PushString("x"), "9B 09 00 00 02 00 61 00 62 00 00 00", "1D"})},
        {"function f() { return; }", "9B 06 00 66 00 00 00 05 00 96 01 00 03 3E"},
        // A nested declaration is defined before the body's code that calls it.
        {"function f() { g(); function g() {} }",
         Seq({"9B 06 00 66 00 00 00 1D 00 9B 06 00 67 00 00 00 00 00", kZero, PushString("g"), "3D 17"})},
        // A named expression defines its name, then reads the function back.
        {"x = function g() {};", Seq({PushString("x"), "9B 06 00 67 00 00 00 00 00", PushString("g"), "1C 1D"})},
    });
}

// The If action (9D) jumps when its value is true, so if and while invert the condition with Not
// (12) to skip their body; do-while jumps back on true and needs no Not. A switch keeps its value
// on the stack while cases are compared, so both ways out pop it: a match jumps 6 bytes to the
// second 17, otherwise the first 17 runs and a jump of 21 (15) skips the other pop, a 5-byte jump
// and the 15-byte body.
TEST(Avm1Bytes, Branches)
{
    std::string x1 = Seq({PushString("x"), PushInt(1), "1D"});  // 15 bytes
    std::string y2 = Seq({PushString("y"), PushInt(2), "1D"});
    // 7 bytes: a 6-byte push of the name and GetVariable (1C). The backward jumps of the loops
    // below include them.
    std::string c = Seq({PushString("c"), "1C"});
    // Jump offsets count from the end of the jump action. The if without else skips the 15 bytes
    // (0F) of x1; with else it skips 20 (14), because the 5-byte jump over y2 follows x1. The
    // empty while goes back 18 (EE FF): 7 for c, 1 for Not, 5 for If and 5 for the jump itself.
    // The for-in loop goes back 31, to StoreRegister and not to Enumerate (46), so the names are
    // listed once and each pass takes one until null (96 01 00 02) ends the loop.
    ExpectBytes({
        {"if (c) x = 1;", Seq({c, "12 9D 02 00 0F 00", x1})},
        {"if (c) x = 1; else y = 2;", Seq({c, "12 9D 02 00 14 00", x1, "99 02 00 0F 00", y2})},
        {"while (c) {}", Seq({c, "12 9D 02 00 05 00 99 02 00 EE FF"})},
        {"while (c) { break; }", Seq({c, "12 9D 02 00 0A 00 99 02 00 05 00 99 02 00 E9 FF"})},
        {"while (c) { continue; }", Seq({c, "12 9D 02 00 0A 00 99 02 00 EE FF 99 02 00 E9 FF"})},
        {"break;", "99 02 00 00 00"},
        {"do { } while (c);", Seq({c, "9D 02 00 F4 FF"})},
        {"for (;;) { break; }", "99 02 00 05 00 99 02 00 F6 FF"},
        {"for (k in o) {}", Seq({PushString("o"), "46", kStoreRegister0, "96 01 00 02 49 9D 02 00 11 00",
                                 PushString("k"), kPushRegister0, "1D 99 02 00 E1 FF"})},
        {"switch (x) { case 1: y = 1; }",
         Seq({PushString("x"), "1C 4C", PushInt(1), "66 9D 02 00 06 00 17 99 02 00 15 00 17 99 02 00 00 00",
              Seq({PushString("y"), PushInt(1), "1D"})})},
        {"try { throw 1; } catch (e) {}", Seq({"8F 09 00 01 09 00 00 00 00 00 65 00", PushInt(1), "2A"})},
        {"try { } finally { }", "8F 08 00 02 00 00 00 00 00 00 00"},
    });
}

// A store pushes its target before the value. That is why x is pushed twice in x++: the first name
// waits for SetVariable (1D) while the second is read by 1C. Where an assignment is itself used as
// a value, StoreRegister keeps a copy. For y = x++ the copy is taken after ToNumber (4A) and
// before Increment (50); for y = ++x it is taken after Increment.
TEST(Avm1Bytes, ValuesAndStores)
{
    // A double is written as two little-endian 32-bit words, the high word first: 0.1 is 3FB99999
    // 9999999A, so the bytes are 99 99 B9 3F and then 9A 99 99 99. Array elements are pushed last
    // first with their count on top, so [1, 2] gives 2, 1 and the count 2. For && and || the jump
    // of 8 skips the pop, the 6-byte push of b and its 1C, which leaves a's value as the result.
    // In o.n += 1 the swap (4D) puts the name under the old value, the order SetMember (4F) needs.
    ExpectBytes({
        {"x = 0.1;", Seq({PushString("x"), "96 09 00 06 99 99 B9 3F 9A 99 99 99", "1D"})},
        {"x = 4294967297;", Seq({PushString("x"), "96 09 00 06 00 00 F0 41 00 00 10 00", "1D"})},
        {"x = 0x1F;", Seq({PushString("x"), PushInt(31), "1D"})},
        {"x = [];", Seq({PushString("x"), kZero, "42 1D"})},
        {"x = [1, 2];", Seq({PushString("x"), PushInt(2), PushInt(1), PushInt(2), "42 1D"})},
        {"x = _alpha;", Seq({PushString("x"), "96 02 00 00 00", PushInt(6), "22 1D"})},
        {"_alpha = 50;", Seq({"96 02 00 00 00", PushInt(6), PushInt(50), "23"})},
        {"x++;", Seq({PushString("x"), PushString("x"), "1C 50 1D"})},
        // A postfix value is the number before the step.
        {"y = x++;", Seq({PushString("y"), PushString("x"), PushString("x"), "1C 4A", kStoreRegister0, "50 1D",
                          kPushRegister0, "1D"})},
        {"y = ++x;", Seq({PushString("y"), PushString("x"), PushString("x"), "1C 50", kStoreRegister0, "1D",
                          kPushRegister0, "1D"})},
        {"a.b = c = 1;", Seq({PushString("a"), "1C", PushString("b"), PushString("c"), PushInt(1), kStoreRegister0,
                              "1D", kPushRegister0, "4F"})},
        {"x %= 2;", Seq({PushString("x"), PushString("x"), "1C", PushInt(2), "3F 1D"})},
        {"delete a.b;", Seq({PushString("a"), "1C", PushString("b"), "3A 17"})},
        // The deciding operand is the value of && and ||.
        {"x = a && b;", Seq({PushString("x"), PushString("a"), "1C 4C 12 9D 02 00 08 00 17", PushString("b"), "1C 1D"})},
        {"x = a || b;", Seq({PushString("x"), PushString("a"), "1C 4C 9D 02 00 08 00 17", PushString("b"), "1C 1D"})},
        {"x = (1, 2);", Seq({PushString("x"), PushInt(1), "17", PushInt(2), "1D"})},
        // A store that reads the member first evaluates the object and the
        // index once: a name is pushed again, an index kept in a register.
        {"o.n += 1;", Seq({PushString("o"), "1C 4C", PushString("n"), "4E", PushString("n"), "4D", PushInt(1),
                           "47 4F"})},
        {"o[k] -= 1;", Seq({PushString("o"), "1C 4C", PushString("k"), "1C", kStoreRegister0, "4E", kPushRegister0,
                            "4D", PushInt(1), "0B 4F"})},
        {"o[k]++;", Seq({PushString("o"), "1C 4C", PushString("k"), "1C", kStoreRegister0, "4E", kPushRegister0,
                         "4D 50 4F"})},
    });
}

TEST(Avm1Bytes, OperatorsKeepThePartsLayoutForSwf5)
{
    std::string a = Seq({PushString("a"), "1C"}), b = Seq({PushString("b"), "1C"});
    // Version 5 orders values with Less2 (48) alone. So a > b becomes b < a, with b pushed first,
    // and a <= b becomes the negation of b < a, hence the extra 12. For === it gets Equals2 (49),
    // since StrictEquals (66) came with version 6.
    ExpectBytes({{"x = a > b;", Seq({PushString("x"), b, a, "48 1D"})},
                 {"x = a <= b;", Seq({PushString("x"), b, a, "48 12 1D"})},
                 {"x = a === b;", Seq({PushString("x"), a, b, "49 1D"})}},
                5);
    // From version 6 on Greater (67) exists, so the operands stay in their written order.
    ExpectBytes({{"x = a > b;", Seq({PushString("x"), a, b, "67 1D"})},
                 {"x = a === b;", Seq({PushString("x"), a, b, "66 1D"})},
                 {"x = 1 + 2;", Seq({PushString("x"), PushInt(1), PushInt(2), "47 1D"})},
                 {"x = a instanceof b;", Seq({PushString("x"), a, b, "54 1D"})}},
                6);
}

// Arguments are pushed last first, then their count, then the object if there is one, with the
// name on top; 3D calls a function, 52 a method, while 40 and 53 construct. A call that stands as
// a statement still leaves a result, which 17 pops to keep the stack level. In f(1)(2) the 2 and
// its count wait under the inner call, whose result then serves as the object for 52.
TEST(Avm1Bytes, Calls)
{
    // Version 7 keeps the letter case of names (before it the lexer lowers them).
    ExpectBytes({
        {"foo();", Seq({kZero, PushString("foo"), "3D 17"})},
        {"x = foo(a, b);", Seq({PushString("x"), PushString("b"), "1C", PushString("a"), "1C", PushInt(2),
                                PushString("foo"), "3D 1D"})},
        {"obj.foo(1);", Seq({PushInt(1), PushInt(1), PushString("obj"), "1C", PushString("foo"), "52 17"})},
        {"x = s.charAt(0);", Seq({PushString("x"), PushInt(0), PushInt(1), PushString("s"), "1C",
                                  PushString("charAt"), "52 1D"})},
        {"mc.gotoAndPlay(5);", Seq({PushInt(5), PushInt(1), PushString("mc"), "1C", PushString("gotoAndPlay"), "52 17"})},
        {"new Date();", Seq({kZero, PushString("Date"), "40 17"})},
        {"x = new lib.Foo(1);", Seq({PushString("x"), PushInt(1), PushInt(1), PushString("lib"), "1C",
                                     PushString("Foo"), "53 1D"})},
        // A call of a function value calls it as a method without a name.
        {"f(1)(2);", Seq({PushInt(2), PushInt(1), PushInt(1), PushInt(1), PushString("f"), "3D", "96 01 00 03",
                          "52 17"})},
    }, 7);
    // The class name is lowered too: version 6 pushes date where version 7 keeps Date.
    EXPECT_EQ(Compile("new Date();", 6), Seq({kZero, PushString("date"), "40 17"}));
}

// A goto or tellTarget with a constant argument holds it inside the action; a computed one is
// pushed for a stack variant. So gotoAndStop(1) is 81 but gotoAndStop(n) is 9F, and
// tellTarget("mc") is 8B but tellTarget(_root.mc) is 20. Frame numbers in 81 count from 0, and
// frames 1 and 0 both give 0. A goto writes no bytes when its scene is unknown or is not a
// constant.
TEST(Avm1Bytes, PlayerCommands)
{
    SimpleSwfDocument doc;
    doc.scenes = {{"Scene 1", 3}};
    // The number with each label is how many frames follow its key frame, so "a" fills frames 0 to
    // 4, "intro" is frame 5 and "b" starts at 6. The 05 and 06 in the goto rows come from this.
    doc.keyFrames = {{"a", 4}, {"intro", 0}, {"b", 2}};
    // The last byte of GetURL2 (9A) has the method in its low bits, 1 for GET and 2 for POST or
    // post, and 80 for loading variables; loadVariablesNum(u, 1, "POST") thus ends in 82. In
    // setProperty the property number is a float: 00 00 50 41 is 13.0, for _name. startDrag(mc)
    // still pushes two zeros, for the missing constrain and lock flags.
    struct {
        const char* script;
        std::string bytes;
    } cases[] = {
        {"gotoAndPlay(\"intro\");", "81 02 00 05 00 06"},
        // A label the main timeline lacks is looked up where the script runs.
        {"gotoAndPlay(\"Intro\");", "8C 06 00 49 6E 74 72 6F 00 06"},
        {"gotoAndStop(1);", "81 02 00 00 00"},
        {"gotoAndStop(0);", "81 02 00 00 00"},
        {"gotoAndPlay(\"scene 1\", 2);", "81 02 00 01 00 06"},
        {"gotoAndPlay(\"Scene 2\", 1);", ""},
        {"gotoAndStop(n);", Seq({PushString("n"), "1C 9F 01 00 00"})},
        {"getURL(u, \"_blank\", \"POST\");", Seq({PushString("u"), "1C", PushString("_blank"), "9A 01 00 02"})},
        {"getURL(u);", Seq({PushString("u"), "1C", PushString(""), "9A 01 00 00"})},
        {"loadMovieNum(u, 2);", Seq({PushString("u"), "1C", PushString("_level2"), "9A 01 00 40"})},
        {"loadVariables(u, _root, \"GET\");", Seq({PushString("u"), "1C", PushString("_root"), "1C", "9A 01 00 81"})},
        {"unloadMovieNum(3);", "83 09 00 00 5F 6C 65 76 65 6C 33 00"},
        {"fscommand(\"fullscreen\", arg);", Seq({PushString("FSCommand:fullscreen"), PushString("arg"), "1C", "9A 01 00 00"})},
        {"setProperty(mc, _name, \"b\");", Seq({PushString("mc"), "1C", "96 05 00 01 00 00 50 41", PushString("b"), "23"})},
        // StartDrag pops the target, the lock and the constrain flag, then the
        // bounds bottom first.
        {"startDrag(\"mc\", true, 1, 2, 3, 4);",
         Seq({PushInt(1), PushInt(2), PushInt(3), PushInt(4), PushInt(1), "96 02 00 05 01", PushString("mc"), "27"})},
        {"startDrag(mc);", Seq({PushInt(0), PushInt(0), PushString("mc"), "27"})},
        // A size is set by its own number (8.0), not as _x.
        {"setProperty(mc, _width, w);", Seq({PushString("mc"), "1C", "96 05 00 01 00 00 00 41", PushString("w"), "1C 23"})},
        {"x = getProperty(mc, _x);", Seq({PushString("x"), PushString("mc"), "1C", kZero, "22 1D"})},
        {"play(); stop(); nextFrame();", "06 07 04"},
        {"prevFrame(); toggleHighQuality(); stopAllSounds(); stopDrag(); x = getTimer();", Seq({"05 08 09 28", PushString("x"), "34 1D"})},
        {"unloadMovie();", Seq({kZero, PushString("this"), "1C", PushString("unloadmovie"), "52 17"})},
        {"unloadMovie(mc);", "83 02 00 00 00"},
        {"startDrag();", Seq({kZero, PushString("this"), "1C", PushString("startdrag"), "52 17"})},
        {"print(mc, \"bmax\");", Seq({PushString("print:#bmax"), PushString("mc"), "1C 9A 01 00 00"})},
        {"getURL(u, w, m);", Seq({PushString("u"), "1C", PushString("w"), "1C 9A 01 00 00"})},
        {"loadMovie(u);", Seq({PushString("u"), "1C", PushString(""), "9A 01 00 00"})},
        {"loadMovie(u, mc, \"post\");", Seq({PushString("u"), "1C", PushString("mc"), "1C 9A 01 00 02"})},
        {"loadMovie(u, mc, m);", Seq({PushString("u"), "1C", PushString("mc"), "1C 9A 01 00 40"})},
        {"loadVariables(u, mc);", Seq({PushString("u"), "1C", PushString("mc"), "1C 9A 01 00 C0"})},
        {"loadVariablesNum(u, 1, \"POST\");", Seq({PushString("u"), "1C", PushString("_level1"), "9A 01 00 82"})},
        {"fscommand(c);", Seq({PushString("FSCommand:"), PushString(""), "9A 01 00 00"})},
        {"x = eval(\"a\");", Seq({PushString("x"), PushString("a"), "1C 1D"})},
        {"gotoAndStop(\"scene 1\", \"b\");", "81 02 00 06 00"},
        {"gotoAndStop(\"scene 1\", n);", Seq({PushString("n"), "1C 9F 01 00 00"})},
        {"gotoAndStop(s, 1);", ""},
        {"tellTarget(\"mc\") { play(); }", "8B 03 00 6D 63 00 06 8B 01 00 00"},
        {"with (o) {}", Seq({PushString("o"), "1C 94 02 00 00 00"})},
        {"with (o) { stop(); }", Seq({PushString("o"), "1C 94 02 00 01 00 07"})},
        // A target the script computes: SetTarget2 with its value.
        {"tellTarget(_root.mc) { play(); }",
         Seq({PushString("_root"), "1C", PushString("mc"), "4E 20 06 8B 01 00 00"})},
        {"fscommand(\"quit\");", Seq({PushString("FSCommand:quit"), PushString(""), "9A 01 00 00"})},
        // The first players' functions are actions of their own; with another
        // number of arguments the name is the script's own function.
        {"x = length(s);", Seq({PushString("x"), PushString("s"), "1C 14 1D"})},
        {"x = substring(s, 2, 3);", Seq({PushString("x"), PushString("s"), "1C", PushInt(2), PushInt(3), "15 1D"})},
        {"x = chr(65); y = ord(\"A\");",
         Seq({PushString("x"), PushInt(65), "33 1D", PushString("y"), PushString("A"), "32 1D"})},
        {"x = mbchr(65); y = mbord(s); z = mblength(s);",
         Seq({PushString("x"), PushInt(65), "37 1D", PushString("y"), PushString("s"), "1C 36 1D", PushString("z"),
              PushString("s"), "1C 31 1D"})},
        {"x = mbsubstring(s, 1, 2);", Seq({PushString("x"), PushString("s"), "1C", PushInt(1), PushInt(2), "35 1D"})},
        {"x = random(6); y = targetPath(mc);",
         Seq({PushString("x"), PushInt(6), "30 1D", PushString("y"), PushString("mc"), "1C 45 1D"})},
        {"call(\"sub\"); set(\"a\" + n, 1);", Seq({PushString("sub"), "9E 00 00", PushString("a"), PushString("n"), "1C 47",
                                                   PushInt(1), "1D"})},
        {"x = length(a, b);", Seq({PushString("x"), PushString("b"), "1C", PushString("a"), "1C", PushInt(2),
                                   PushString("length"), "3D 1D"})},
        // The clone action, with the depth counted from the scripts' first depth.
        {"duplicateMovieClip(\"box\", \"box3\", 3);",
         Seq({PushString("box"), PushString("box3"), PushInt(3), PushInt(16384), "0A 24"})},
    };
    // The gotos need the scenes and labels of doc; without the pointer Compile would use a
    // document of its own.
    for (const auto& c : cases)
        EXPECT_EQ(Compile(c.script, 6, &doc), c.bytes) << c.script;
}

// A scene's label is looked for from the scene's first key frame on; its
// frame numbers count from there.
TEST(Avm1Bytes, ScenesOffsetTheirFrames)
{
    SimpleSwfDocument doc;
    doc.scenes = {{"Scene 1", 2}, {"Part B", 1}};
    // Scene 1 takes the first two key frames, which last 5 + 1 = 6 frames, so Part B starts at
    // frame 6.
    doc.keyFrames = {{"b", 4}, {"x", 0}, {"b", 2}};
    // Both scenes have a label "b". The one in Part B is found, at 6 and not 0, and the scene name
    // matches in another letter case.
    EXPECT_EQ(Compile("gotoAndStop(\"part b\", \"b\");", 6, &doc), "81 02 00 06 00");
    // Frame 2 of the scene is 6 + 2 - 1 = 7 when counted from 0.
    EXPECT_EQ(Compile("gotoAndStop(\"part b\", 2);", 6, &doc), "81 02 00 07 00");
    EXPECT_EQ(Compile("gotoAndPlay(\"Scene 1\", \"b\");", 6, &doc), "81 02 00 00 00 06");
}

TEST(Avm1Bytes, InstanceNamesAndStoredIndexesAreLowerCasedBeforeVersion7)
{
    for (int version : {6, 7}) {
        bool lower = version < 7;
        // The first argument is lowered although it is a string literal, since it names the new
        // clip.
        EXPECT_EQ(Compile("createEmptyMovieClip(\"Holder\", 1);", version),
                  Seq({PushInt(1), PushString(lower ? "holder" : "Holder"), PushInt(2),
                       PushString(lower ? "createemptymovieclip" : "createEmptyMovieClip"), "3D 17"}));
        EXPECT_EQ(Compile("a[\"Key\"] = 1;", version),
                  Seq({PushString("a"), "1C", PushString(lower ? "key" : "Key"), PushInt(1), "4F"}));
        // A read keeps the index as written in both versions; of the two, only the store above
        // lowers it.
        EXPECT_EQ(Compile("x = a[\"Key\"];", version),
                  Seq({PushString("x"), PushString("a"), "1C", PushString("Key"), "4E 1D"}));
    }
}

TEST(Avm1Bytes, WrongArgumentCountsOfBuiltinsAreErrors)
{
    // rfind with position 0 can match only at the start, so a result of 0 means that the text
    // begins with the prefix.
    for (const char* script : {"play(1);", "gotoAndStop();", "fscommand();", "Math.random(5);", "Math.PI();",
                               "Mouse.hide(1);"})
        EXPECT_EQ(Compile(script).rfind("error: ", 0), 0u) << script;
    // Without arguments these two are no errors: each becomes a method call on this. The names are
    // lowered because Compile defaults to version 6.
    EXPECT_EQ(Compile("startDrag(); unloadMovie();"),
              Seq({kZero, PushString("this"), "1C", PushString("startdrag"), "52 17", kZero, PushString("this"), "1C",
                   PushString("unloadmovie"), "52 17"}));
}

TEST(Avm1Bytes, EventHandlers)
{
    // A button handler is a 16-bit offset to the next one, 0 for the last, then a 16-bit
    // condition, the actions and a closing 00.
    EXPECT_EQ(Compile("on (release) {}", 6, nullptr, false, Handlers::Button), "00 00 08 00 00");
    // dragOver covers two pointer transitions, 20 and 80; with 04 for press they make A4.
    EXPECT_EQ(Compile("on (press, dragOver) {}", 6, nullptr, false, Handlers::Button), "00 00 A4 00 00");
    EXPECT_EQ(Compile("on (rollOver) { play(); }", 6, nullptr, false, Handlers::Button), "00 00 01 00 06 00");
    // Clip events: a 32-bit word from version 6 on, else 16 bits without the
    // later events; the size counts from after its field to the end flag.
    EXPECT_EQ(Compile("onClipEvent (enterFrame, press) { stop(); }", 6, nullptr, false, Handlers::Clip),
              "02 04 00 00 02 00 00 00 07 00");
    EXPECT_EQ(Compile("onClipEvent (enterFrame, press) { stop(); }", 5, nullptr, false, Handlers::Clip),
              "02 00 02 00 00 00 07 00");
    // In the 16-bit word construct comes out as bit 0, which the SWF format gives to the load
    // event.
    EXPECT_EQ(Compile("onClipEvent (construct) {}", 5, nullptr, false, Handlers::Clip), "01 00 01 00 00 00 00");
    // The size of 2 counts the key byte, 00 as no key is named, and the end flag.
    EXPECT_EQ(Compile("onClipEvent (keyPress) {}", 6, nullptr, false, Handlers::Clip), "00 00 02 00 02 00 00 00 00 00");
    // A key press carries its key: in bits 9 to 15 of a button's condition,
    // in the byte after a clip event's size.
    EXPECT_EQ(Compile("on (keyPress \"<Left>\") {}", 6, nullptr, false, Handlers::Button), "00 00 00 02 00");
    // The code of "a" is 61 hex. Shifted left by 9 it is C200, and release adds 08, so the
    // little-endian condition reads 08 C2.
    EXPECT_EQ(Compile("on (release, keyPress \"a\") {}", 6, nullptr, false, Handlers::Button), "00 00 08 C2 00");
    EXPECT_EQ(Compile("onClipEvent (keyPress \"<Enter>\") {}", 6, nullptr, false, Handlers::Clip),
              "00 00 02 00 02 00 00 00 0D 00");
    // On a button a key press must name a known key, whereas the clip event above compiles without
    // one.
    for (const char* refused : {"on (keyPress) {}", "on (keyPress \"<Nothing>\") {}"})
        EXPECT_EQ(Compile(refused, 6, nullptr, false, Handlers::Button).rfind("error: ", 0), 0u) << refused;
}

TEST(Avm1Bytes, RepeatedStringsGoThroughTheConstantPool)
{
    // The pool action (88) holds one string, so its length is 4: two bytes of count, the letter
    // and a zero. Both pushes then use type 8 with index 0 and take 5 bytes where an inline push
    // takes 6.
    EXPECT_EQ(Compile("a = a;", 6, nullptr, true), "88 04 00 01 00 61 00 96 02 00 08 00 96 02 00 08 00 1C 1D");
    // Each name occurs once, so no pool is written although it is allowed.
    EXPECT_EQ(Compile("a = b;", 6, nullptr, true), Seq({PushString("a"), PushString("b"), "1C 1D"}));
}

}  // namespace

namespace {

TEST(Avm1Bytes, IncludedFilesCompileInPlace)
{
    std::filesystem::path data = std::filesystem::path(PELLWICK_TEST_DATA) / "avm1";
    // Two assignments of 15 bytes; they are the 1E in the function's size below.
    std::string body = Seq({PushString("x"), PushInt(1), "1D", PushString("y"), PushInt(2), "1D"});  // 30 bytes
    EXPECT_EQ(Compile("#include \"body.as\"\n", 6, nullptr, false, Handlers::None, data), body);
    // Inside a function the included code counts in the function's size.
    EXPECT_EQ(Compile("function f() {\n#include \"body.as\"\n}\n", 6, nullptr, false, Handlers::None, data),
              Seq({"9B 06 00 66 00 00 00 1E 00", body}));
    // A file that cannot be read fails the compile: the script without it is
    // not the script written.
    EXPECT_EQ(Compile("#include \"absent.as\"\nz = 3;\n", 6, nullptr, false, Handlers::None, data),
              "error: Could not open the file " + (data / "absent.as").string() + ": No such file or directory");
    // A file that includes itself would expand without end: the compile fails.
    EXPECT_EQ(Compile("#include \"loop.as\"\n", 6, nullptr, true, Handlers::None, data),
              "error: The file includes itself: " + (data / "loop.as").string());
}

}  // namespace

namespace {

// Serves expressions made of constants: reads give 0 and writes are dropped.
class NoVariables : public ScriptEvaluationContext {
public:
    float GetVariable(const std::string&) override { return 0.0f; }
    void SetVariable(const std::string&, float) override {}
};

// No actions are written here: the value comes from the parsed expression itself.
TEST(Avm1Math, EvaluatesInSinglePrecision)
{
    struct {
        const char* script;
        float value;
    } cases[] = {
        {"Math.abs(2);", 2.0f}, {"Math.round(2.5);", 3.0f}, {"Math.min(3, 3);", 3.0f}, {"Math.max(1, 4);", 4.0f},
        {"Math.pow(2, 10);", 1024.0f}, {"Math.sqrt(16);", 4.0f}, {"Math.floor(2.7);", 2.0f},
    };
    SimpleScriptDocument doc(6);
    NoVariables context;
    for (const auto& c : cases) {
        // A fresh compiler for each script, so that statement 0 is the one just parsed.
        CActionScriptCompiler compiler(&doc);
        compiler.Parse(c.script);
        ASSERT_FALSE(compiler.HasError()) << c.script;
        Cexpr* call = compiler.GetStatement(0)->GetExpression();
        ASSERT_NE(call, nullptr) << c.script;
        // Exact comparison is fine, as each expected value is a small whole number that a float
        // holds without rounding.
        EXPECT_EQ(call->GetConstantValue(context), c.value) << c.script;
    }
    CActionScriptCompiler compiler(&doc);
    compiler.Parse("Math.random();");
    Cexpr* random = compiler.GetStatement(0)->GetExpression();
    float value = random->GetConstantValue(context);
    // The value differs from call to call, so only its range is checked, with both ends allowed.
    EXPECT_GE(value, 0.0f);
    EXPECT_LE(value, 1.0f);
}

}  // namespace

namespace {

class Variables : public ScriptEvaluationContext {
public:
    // A name not yet stored reads as 0. The count check keeps such a read from adding the name to
    // the map, as operator[] alone would.
    float GetVariable(const std::string& name) override { return values.count(name) ? values[name] : 0.0f; }
    void SetVariable(const std::string& name, float value) override { values[name] = value; }
    std::map<std::string, float> values;
};

// Runs a 3D effect script statement by statement, as the effect runner does.
Variables Evaluate(const std::string& script, float* last = nullptr)
{
    SimpleScriptDocument doc(6);
    CActionScriptCompiler compiler(&doc);
    compiler.Parse(script);
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has one to
    // return.
    EXPECT_FALSE(compiler.HasError()) << script;
    Variables context;
    for (int i = 0; i < compiler.GetStatementCount(); ++i) {
        // All statements share the context, so later ones see earlier assignments. last ends with
        // the value of the final statement and stays untouched if there is none.
        float value = compiler.GetStatement(i)->GetConstantValue(context);
        if (last)
            *last = value;
    }
    return context;
}

TEST(Avm1Evaluation, RunsEffectScripts)
{
    // x goes from 2 to 3 in y = x++ and to 4 in z = ++x. 7 % 2.9 gives 1 and not 1.2, so the
    // remainder is taken on whole numbers. && and || give 0 or 1 here, unlike the generated
    // actions, which keep an operand: 0 || 3 is 1. -1 counts as false. For c, 2 * 3 + 1 = 7 is
    // less than 8.
    Variables v = Evaluate("x = 2; y = x++; z = ++x; w = 7 % 2.9; a = -1 && 1; b = 0 || 3; c = 2 * 3 + 1 < 8;"
                           " d = Math.PI; e = 10; e -= 4; e *= 2;");
    EXPECT_EQ(v.values["x"], 4.0f);
    EXPECT_EQ(v.values["y"], 2.0f);  // the value before the step
    EXPECT_EQ(v.values["z"], 4.0f);
    EXPECT_EQ(v.values["w"], 1.0f);
    EXPECT_EQ(v.values["a"], 0.0f);
    EXPECT_EQ(v.values["b"], 1.0f);
    EXPECT_EQ(v.values["c"], 1.0f);
    // Pi to six decimals, which as a float is not the one nearest to pi; the comparison is exact,
    // so the literal matters.
    EXPECT_EQ(v.values["d"], 3.141593f);
    EXPECT_EQ(v.values["e"], 12.0f);
    float last = 0;
    Evaluate("1 / 0;", &last);
    EXPECT_EQ(last, std::numeric_limits<float>::infinity());
    Evaluate("5 % 0;", &last);
    EXPECT_TRUE(std::isnan(last));
    // Only a value above zero takes the first branch: 0, -1 and the NaN of 0 / 0 all go to else.
    for (const char* condition : {"0.5", "0", "-1", "0 / 0"}) {
        Variables branch = Evaluate(std::string("if (") + condition + ") t = 1; else t = 2;");
        EXPECT_EQ(branch.values["t"], std::string(condition) == "0.5" ? 1.0f : 2.0f) << condition;
    }
}

// Names only a player 6 knows, read in any letter case, mark
// the script as needing it; property names and other names do not.
TEST(Avm1Names, PlayerSixNamesMarkTheScript)
{
    struct Case {
        const char* script;
        bool flash6;
        bool flash7 = false;
    };
    // A name has to match as a whole: enabledX, onloadd and onloa mark nothing. Constructing
    // through a path, as in new lib.Foo(1), marks version 6 even for a script's own class.
    // TextField.StyleSheet marks 7 as well, but not when the path starts with another object, as
    // a.TextField.StyleSheet does.
    const Case cases[] = {
        {"a = 1; b = a._x; c = _y;", false},
        // What a construction needs: the class it makes, or a method of an object.
        {"t = new TextFormat(); v = new LoadVars();", true},
        {"x = new XML();", false},
        {"m = new MovieClipLoader();", false, true},
        {"p = new PrintJob();", false, true},
        {"c = new ContextMenu();", false, true},
        {"e = new Error(\"e\");", false, true},
        {"f = new lib.Foo(1);", true},
        {"s = new TextField.StyleSheet();", true, true},
        {"s = new a.TextField.StyleSheet();", true, false},
        {"clip.onEnterFrame = f;", true},
        {"x = ONRELEASEOUTSIDE;", true},
        {"x = clip.tabIndex;", true},
        {"a = enabledX; b = onloadd; c = onloa; d = clip.onloa;", false},
        {"x = usehandcursor; y = useHandCursor;", true},
    };
    for (const Case& c : cases) {
        platform::ScopedMessageRecorder messages;
        SimpleSwfDocument doc;
        SimpleScriptDocument scriptDoc(6);
        CActionScriptCompiler compiler(&scriptDoc);
        compiler.Parse(c.script);
        ASSERT_FALSE(compiler.HasError()) << c.script;
        CExportSwf0 writer;
        CExportSwf1stPass measuring;
        writer.SetDocument(&doc);
        writer.Begin(6);
        // The target version stays 6 even for rows that expect flash7: the flags tell what the
        // script uses, not what it is compiled for.
        const Avm1CompileResult result = GenerateFrameScript(compiler, measuring, writer, 6);
        // The bytes are not needed, and the checks below read only the returned result, so the
        // writer can end first.
        writer.Abort(1);
        EXPECT_TRUE(result.ok) << c.script;
        EXPECT_EQ(result.usesFlash6Script, c.flash6) << c.script;
        EXPECT_EQ(result.usesFlash7Script, c.flash7) << c.script;
    }
}

}  // namespace
