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

struct Translated {
    std::string script;
    std::vector<std::string> warnings;
};

Translated Translate(const std::vector<uint8_t>& actions)
{
    SwfBytes bytes(actions.data(), actions.size());
    CActionTranslator translator(bytes);
    Translated out;
    translator.m_OnWarning = [&](const std::string& w) { out.warnings.push_back(w); };
    translator.TranslateActionList();
    out.script = translator.m_Script;
    return out;
}

std::vector<uint8_t> PushString(const std::string& s)
{
    std::vector<uint8_t> out = {0x96, static_cast<uint8_t>(s.size() + 2), 0, 0};
    out.insert(out.end(), s.begin(), s.end());
    out.push_back(0);
    return out;
}

std::vector<uint8_t> Cat(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST(Translator, RecordsGiveTheirStatements)
{
    const std::vector<uint8_t> kFloatOne = {0x96, 0x05, 0x00, 0x01, 0x00, 0x00, 0x80, 0x3F};
    const std::vector<uint8_t> kDouble100 = {0x96, 0x09, 0x00, 0x06, 0x00, 0x00, 0x59, 0x40, 0, 0, 0, 0};
    struct Case {
        const char* name;
        std::vector<uint8_t> actions;
        const char* script;
    } cases[] = {
        {"assignment", Cat({PushString("a"), kFloatOne, {0x1D, 0x00}}), "a = 1;"},
        {"increment", Cat({PushString("x"), PushString("x"), {0x1C, 0x50, 0x1D, 0x00}}), "x++;"},
        {"goto and play", {0x81, 0x02, 0x00, 0x04, 0x00, 0x06, 0x00}, "gotoAndPlay(5);"},
        {"double member", Cat({PushString("o"), kDouble100, {0x4E, 0x17, 0x00}}), "o[100];"},
        {"string escaped", Cat({PushString("s"), PushString("say \"hi\"\\"), {0x1D, 0x00}}),
         "s = \"say \\\"hi\\\"\\\\\";"},
        {"not of nothing", {0x12, 0x17, 0x00}, "!;"},
        {"trace", Cat({PushString("t"), {0x26, 0x00}}), "trace(\"t\");"},
        {"property", Cat({PushString("a"), PushString(""), {0x96, 0x05, 0x00, 0x07, 0, 0, 0, 0}, {0x22, 0x1D, 0x00}}),
         "a = getProperty(\"\", _x);"},
        {"no rule passes over", {0x8D, 0x01, 0x00, 0x07, 0x07, 0x00}, "stop();"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Translate(c.actions).script, c.script) << c.name;
}

TEST(Translator, JumpsBecomeBlocks)
{
    // if (!(a < b)) skip the body; body: stop.
    const auto condition = Cat({PushString("a"), {0x1C}, PushString("b"), {0x1C, 0x48, 0x12}});
    EXPECT_EQ(Translate(Cat({condition, {0x9D, 0x02, 0x00, 0x01, 0x00}, {0x07, 0x00}})).script,
              "if (a < b) {\r\n   stop();\r\n}");
    // A body that jumps back to the test is a loop.
    const int back = -(static_cast<int>(condition.size()) + 5 + 1 + 5);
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
    const auto function = Cat({{0x9B, 0x08, 0x00}, {'f', 0, 0x01, 0x00, 'a', 0, 0x02, 0x00}, {0x07, 0x06}, {0x00}});
    EXPECT_EQ(Translate(function).script, "function f(a) {\r\n   stop();\r\n   play();\r\n}");
}

TEST(Translator, BadListsStayInsideTheirBytes)
{
    // A jump far past the list, an If into the void, a constant outside the
    // pool, a record longer than the list, and a body longer than the list.
    const struct Case {
        const char* name;
        std::vector<uint8_t> actions;
        const char* script;
    } cases[] = {
        {"if past the end", Cat({PushString("a"), {0x9D, 0x02, 0x00, 0xFF, 0x7F, 0x07, 0x00}}),
         "if (\"a\") {\r\n}\r\nstop();"},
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
        const int size = (depth - 1 - i) * 10 + 1;
        actions.insert(actions.end(), {0x96, 0x02, 0x00, 0x00, 0x00});
        actions.insert(actions.end(), {0x94, 0x02, 0x00, static_cast<uint8_t>(size), static_cast<uint8_t>(size >> 8)});
    }
    actions.push_back(0x07);
    actions.push_back(0x00);
    const Translated t = Translate(actions);
    EXPECT_FALSE(t.warnings.empty());
    EXPECT_NE(t.script.find("with ("), std::string::npos);
}

}  // namespace
