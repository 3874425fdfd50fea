// Scripts compiled by our own compiler, translated back to source and
// compiled again, give the same action records.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../avm1/Avm1TestSupport.h"
#include "import/swf/ActionTranslator.h"
#include "import/swf/SwfBytes.h"

namespace {

// Turns text of two-digit hex bytes, each pair followed by one separator character, into the bytes
// themselves. "07 00" gives 0x07 and 0x00.
std::vector<uint8_t> FromHex(const std::string& hex)
{
    std::vector<uint8_t> bytes;
    // The step of 3 passes over two digits and the separator, which is not checked. Writing the
    // bound as i + 1 < size keeps an empty string out of the loop without unsigned wrap-around,
    // and ignores a lone digit at the end.
    for (size_t i = 0; i + 1 < hex.size(); i += 3)
        bytes.push_back(static_cast<uint8_t>(std::strtoul(hex.substr(i, 2).c_str(), nullptr, 16)));
    return bytes;
}

std::string Translate(const std::string& hex)
{
    // A named local, because the reader is given only a pointer and a size: the bytes have to stay
    // alive until the translation is done.
    std::vector<uint8_t> bytes = FromHex(hex);
    swfimport::SwfBytes reader(bytes.data(), bytes.size());
    swfimport::CActionTranslator translator(reader);
    // Run before m_Script is read, as the source text is taken from that member.
    translator.TranslateActionList();
    return translator.m_Script;
}

// Each script is compiled to hex text, translated to source and compiled again. The two hex texts
// are compared, not the sources, so spacing or layout may change on the way as long as the records
// stay equal.
TEST(RoundTrip, EveryActionComesBackAsSourceThatCompilesToTheSameRecords)
{
    // Some calls appear with both a literal and a variable argument, as gotoAndStop(5) and
    // gotoAndStop(n), so that both forms make the trip.
    const char* const kScripts[] = {
        // Frame control.
        "nextFrame();", "prevFrame();", "play();", "stop();", "toggleHighQuality();", "stopAllSounds();",
        "gotoAndStop(5);", "gotoAndPlay(5);", "gotoAndStop(n);", "gotoAndPlay(n + 1);",
        // Operators.
        "a = b + c;", "a = b - c;", "a = b * c;", "a = b / c;", "a = b == c;", "a = b < c;", "a = b > c;",
        "a = b % c;", "a = b & c;", "a = b | c;", "a = b ^ c;", "a = b << c;", "a = b >> c;", "a = b >>> c;",
        "a = !b;", "a = (b + c) * d;",
        // Values.
        "a = 1;", "a = -7;", "a = 1.5;", "a = \"text\";", "a = \"say \\\"hi\\\"\";", "a = true;", "a = null;",
        "a = undefined;",
        // Built-in functions.
        "trace(a);", "trace(\"x\" + a);", "a = length(b);", "a = substring(b, 1, 2);", "a = int(b);",
        "a = getTimer();", "a = random(5);", "a = getProperty(\"m\", _x);", "setProperty(\"m\", _alpha, 50);",
        "duplicateMovieClip(m, \"n\", 1);", "removeMovieClip(m);", "stopDrag();", "getURL(\"u\", \"t\");",
        "getURL(u, t);", "a = eval(b);", "a = typeof(b);",
        // Variables, objects and calls.
        "var a = 1;", "var a;", "a = f(1, 2);", "a = new Foo(1);", "a = [1, 2];", "a = o.b;", "o.b = 1;",
        "o.b.c = d;", "a = o.m(1);", "o.m();", "f();", "delete a;",
        // Blocks.
        "if (a < b) {\r\n   trace(1);\r\n}", "if (a) {\r\n   x = 1;\r\n}\r\nelse {\r\n   x = 2;\r\n}",
        "while (i < 3) {\r\n   i = i + 1;\r\n}", "with (o) {\r\n   x = 1;\r\n}",
        "function f(a, b) {\r\n   return a + b;\r\n}", "tellTarget (\"m\") {\r\n   stop();\r\n}",
        // The first players' functions and commands.
        "fscommand(\"quit\");", "fscommand(\"show\", \"a\" + b);", "a = chr(65);", "a = ord(b);", "a = mbchr(65);",
        "a = mbord(b);", "a = mblength(b);", "a = mbsubstring(b, 1, 2);", "a = targetPath(m);", "call(\"f\");",
        "set(\"a\" + n, 1);", "tellTarget (_root.m) {\r\n   stop();\r\n}", "ifFrameLoaded (5) {\r\n   play();\r\n}",
        "ifFrameLoaded (n) {\r\n   play();\r\n}",
        // Names that are words of the script language.
        "a = eval(\"Function\");", "set(\"data\", 1);", "a = o[\"press\"];", "o[\"_level0\"] = 1;",
        "a = eval(\"nan\") + eval(\"newline\");", "a = o.data;",
        // Drags, posts, loops and functions as values or inside blocks.
        "startDrag(\"m\", true);", "startDrag(\"m\", false, 0, 0, 10, 10);", "getURL(\"u\", \"t\", \"POST\");",
        "getURL(\"u\", \"t\", \"GET\");", "a = b && c;", "a = b || c;", "b--;", "b++;", "a = {x: 1, y: 2};",
        "a = new o.Foo(1);", "for (k in o) {\r\n   trace(k);\r\n}", "function f() {\r\n   return;\r\n}",
        "function f() {\r\n   function g() {\r\n      stop();\r\n   }\r\n}", "a = function (x) {\r\n   return x;\r\n};",
        "setTarget(\"m\");", "a = o.m.n(1, 2);", "a = b[c];", "b[c] = d;", "a = b >= c;", "a = b != c;",
    };
    for (const char* script : kScripts) {
        const std::string compiled = avm1_test::Compile(script);
        // rfind from position 0 matches only a prefix, so npos means the result does not begin
        // with "error". ASSERT ends the whole test here, leaving the later scripts untried.
        ASSERT_EQ(compiled.rfind("error", 0), std::string::npos) << script << ": " << compiled;
        const std::string source = Translate(compiled);
        // EXPECT lets the remaining scripts run after a mismatch. If the translated source fails
        // to compile, its "error" text differs from the records, so that shows up here too.
        EXPECT_EQ(avm1_test::Compile(source), compiled) << script << "\n came back as\n" << source;
    }
}

}  // namespace
