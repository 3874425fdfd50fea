/*
 * Pins down how CIni stores and reads values, mostly by writing through one method and then
 * checking the stored text or reading it back through another. The fixture gives each test an
 * instance set on a file that was removed beforehand, so absent keys are really absent. Much of it
 * concerns the edges: defaults, empty and null arguments, values cut to a buffer and names that
 * differ only in case. The last tests leave the single instance and look at two processes sharing
 * one file and at a path that cannot be written.
 */
#include "common/Ini.h"
#include "platform/Folders.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace {

class IniTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = (platform::TempFolder() / "ini-test.ini").string();
        std::filesystem::remove(path);
        ini.SetPathName(path.c_str());
    }
    void WriteFile(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    // The default is a text that no test stores, so an absent key can be told from an empty value.
    std::string Raw(const char* section, const char* key) { return ini.GetString(section, key, "<absent>"); }

    std::string path;
    CIni ini;
};

}  // namespace

TEST_F(IniTest, FlagsFollowStringToBool)
{
    struct Case {
        const char* value;
        bool expected;
    };
    // Besides the words, a number at the start decides: " 7 apples" is true through its 7, while
    // "abc" has neither and is false.
    const Case cases[] = {
        {"Yes", true}, {"TRUE", true}, {"2", true}, {"-1", true}, {" 7 apples", true},
        {"no", false}, {"0", false},   {"false", false}, {"abc", false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(ini.WriteString("Settings", "TraceExit", c.value));
        // The default is the opposite of what is expected, so a value that was not understood and
        // fell back to it would fail here.
        EXPECT_EQ(ini.GetBool("Settings", "TraceExit", !c.expected), c.expected) << c.value;
    }
    EXPECT_TRUE(ini.GetBool("Settings", "Absent", true));
    EXPECT_FALSE(ini.GetBool("Settings", "Absent", false));
    // An empty value gives the default, as an absent key does, and not false.
    ASSERT_TRUE(ini.WriteString("Settings", "Empty", ""));
    EXPECT_TRUE(ini.GetBool("Settings", "Empty", true));

    EXPECT_TRUE(ini.WriteBool("Settings", "b", true));
    EXPECT_EQ(Raw("Settings", "b"), "1");
    EXPECT_TRUE(ini.InvertBool("Settings", "b"));
    EXPECT_EQ(Raw("Settings", "b"), "0");
    // An absent key counts as false, so inverting it stores 1.
    EXPECT_TRUE(ini.InvertBool("Settings", "new"));
    EXPECT_EQ(Raw("Settings", "new"), "1");
}

TEST_F(IniTest, NumbersInEachBase)
{
    struct Write {
        unsigned value;
        int base;
        const char* text;
    };
    // Base 3 is not followed: 7 would be "21" there, but the text is decimal, and reading with the
    // same base gives 7 again.
    const Write writes[] = {
        {5, 2, "101"}, {0, 2, "0"}, {8, 8, "10"}, {255, 16, "FF"}, {4294967295u, 10, "4294967295"}, {7, 3, "7"},
    };
    for (const Write& w : writes) {
        ASSERT_TRUE(ini.WriteUInt("N", "u", w.value, w.base));
        EXPECT_EQ(Raw("N", "u"), w.text);
        EXPECT_EQ(ini.GetUInt("N", "u", 1, w.base), w.value) << w.text;
    }
    // In base 16 a negative number is written as its 32-bit pattern, in base 10 with its sign.
    ASSERT_TRUE(ini.WriteInt("N", "i", -1, 16));
    EXPECT_EQ(Raw("N", "i"), "FFFFFFFF");
    EXPECT_EQ(ini.GetInt("N", "i", 0, 16), -1);
    ASSERT_TRUE(ini.WriteInt("N", "i", -12, 10));
    EXPECT_EQ(Raw("N", "i"), "-12");
    EXPECT_EQ(ini.GetInt("N", "i", 0), -12);
    // The same text read as unsigned wraps round: 4294967296 - 12.
    EXPECT_EQ(ini.GetUInt("N", "i", 0), 4294967284u);

    struct Read {
        const char* text;
        int base;
        unsigned value;
    };
    // Reading skips leading blanks, stops at the first character that is no digit of the base and
    // holds at the largest value. "102" in base 2 stops before the 2 and gives 2; "abc" gives 0,
    // not the default of 1.
    const Read reads[] = {
        {"0x1f", 16, 31},       {"12abc", 10, 12},    {"99999999999", 10, 4294967295u},
        {"  42", 10, 42},       {"102", 2, 2},        {"abc", 10, 0},
    };
    for (const Read& r : reads) {
        ASSERT_TRUE(ini.WriteString("N", "r", r.text));
        EXPECT_EQ(ini.GetUInt("N", "r", 1, r.base), r.value) << r.text;
    }
    // Only the first 64 bytes of a value count.
    ASSERT_TRUE(ini.WriteString("N", "long", (std::string(63, '0') + "12").c_str()));
    // The 63 zeros and the 1 fill the 64 bytes, so the 2 is dropped and the result is 1, not 12.
    EXPECT_EQ(ini.GetUInt("N", "long", 9), 1u);
    EXPECT_EQ(ini.GetInt("N", "absent", -3), -3);
    ASSERT_TRUE(ini.WriteString("N", "empty", ""));
    EXPECT_EQ(ini.GetInt("N", "empty", -3), -3);

    // 14 + 2 = 16, which is "10" in base 16; the base serves for both the reading and the writing.
    ASSERT_TRUE(ini.WriteInt("N", "c", 14, 16));
    ASSERT_TRUE(ini.IncreaseInt("N", "c", 2, 16));
    EXPECT_EQ(Raw("N", "c"), "10");
    ASSERT_TRUE(ini.IncreaseUInt("N", "fresh", 3));
    EXPECT_EQ(Raw("N", "fresh"), "3");

    ASSERT_TRUE(ini.WriteDouble("D", "d", 2.5, 2));
    EXPECT_EQ(Raw("D", "d"), "2.50");
    // A precision of 0 does not mean no decimals but the usual six.
    ASSERT_TRUE(ini.WriteDouble("D", "d", 1.0 / 3, 0));
    EXPECT_EQ(Raw("D", "d"), "0.333333");
    // The sum starts from the stored text: 0.333333 + 1 is written with one decimal as 1.3.
    ASSERT_TRUE(ini.IncreaseDouble("D", "d", 1, 1));
    EXPECT_EQ(Raw("D", "d"), "1.3");
    EXPECT_DOUBLE_EQ(ini.GetDouble("D", "d", 0), 1.3);
    EXPECT_DOUBLE_EQ(ini.GetDouble("D", "absent", 4.5), 4.5);

    ASSERT_TRUE(ini.WriteChar("C", "c", 'x'));
    EXPECT_EQ(ini.GetChar("C", "c", '?'), 'x');
    EXPECT_EQ(ini.GetChar("C", "absent", '?'), '?');
}

TEST_F(IniTest, TextsAndLists)
{
    std::string longValue(600, 'v');
    ASSERT_TRUE(ini.WriteString("T", "long", longValue.c_str()));
    EXPECT_EQ(ini.GetString("T", "long", nullptr), longValue);
    char buffer[9];
    // The size counts characters without the closing null, so a size of 8 needs the 9 bytes of
    // this buffer.
    EXPECT_EQ(ini.GetString("T", "long", buffer, 8), 8u);
    EXPECT_STREQ(buffer, "vvvvvvvv");
    // Without a buffer the answer is the full length, whatever the size says.
    EXPECT_EQ(ini.GetString("T", "long", nullptr, 8), 600u);
    EXPECT_EQ(ini.GetString("T", "absent", buffer, 8, "def"), 3u);
    EXPECT_STREQ(buffer, "def");

    // A null text stores an empty value and does not remove the key.
    ASSERT_TRUE(ini.WriteString("T", "null", nullptr));
    EXPECT_TRUE(ini.KeyExists("T", "null"));
    EXPECT_EQ(Raw("T", "null"), "");
    EXPECT_FALSE(ini.KeyExists("T", "absent"));
    ASSERT_TRUE(ini.AppendString("T", "null", "abc"));
    ASSERT_TRUE(ini.AppendString("T", "null", "def"));
    EXPECT_EQ(Raw("T", "null"), "abcdef");
    EXPECT_FALSE(ini.AppendString("T", "null", nullptr));

    ASSERT_TRUE(ini.WriteString("L", "list", "a, b,,c"));
    // The old entry shows that the vector is replaced, not added to.
    std::vector<std::string> pieces = {"old"};
    ini.GetList("L", "list", pieces);
    EXPECT_EQ(pieces, (std::vector<std::string>{"a", "b", "c"}));
    // Three letters with a null each make 6; the null that closes the list is not counted.
    EXPECT_EQ(ini.GetList("L", "list", nullptr, 0), 6u);
    char list[8];
    // The closing null comes after the 4 bytes of room, so the buffer must be one byte larger than
    // the size passed.
    EXPECT_EQ(ini.GetList("L", "list", list, 4), 4u);  // "a", "b", nothing of "c"
    EXPECT_EQ(std::string(list, 5), std::string("a\0b\0\0", 5));
    EXPECT_EQ(ini.GetList("L", "list", list, 5, nullptr, false), 5u);  // untrimmed: "a", " b", cut
    EXPECT_EQ(std::string(list, 6), std::string("a\0 b\0\0", 6));
    EXPECT_EQ(ini.GetList("L", "list", list, 7, ""), 7u);  // one piece, cut to the room
    EXPECT_EQ(std::string(list, 8), std::string("a, b,,\0\0", 8));
    ASSERT_TRUE(ini.WriteString("L", "semi", "x;;y ; z"));
    // The separator counts as a whole and not as a set of characters, so the single semicolon
    // stays inside "y ; z".
    ini.GetList("L", "semi", pieces, ";;");
    EXPECT_EQ(pieces, (std::vector<std::string>{"x", "y ; z"}));
    ini.GetList("L", "absent", pieces);
    EXPECT_TRUE(pieces.empty());

    const std::vector<std::string> texts = {"one", "two", "three"};
    ASSERT_TRUE(ini.WriteList("L", "w", &texts));
    EXPECT_EQ(Raw("L", "w"), "one,two,three");
    ASSERT_TRUE(ini.WriteList("L", "w", &texts, 2, " | "));
    EXPECT_EQ(Raw("L", "w"), "one | two");
    // A count beyond the list writes all of it, and an empty separator stands for the comma.
    ASSERT_TRUE(ini.WriteList("L", "w", &texts, 9, ""));
    EXPECT_EQ(Raw("L", "w"), "one,two,three");
    EXPECT_FALSE(ini.WriteList("L", "w", nullptr));
}

TEST_F(IniTest, DataBlocksPointsAndRects)
{
    const uint8_t bytes[] = {0x00, 0x7f, 0xab, 0xff};
    ASSERT_TRUE(ini.WriteDataBlock("B", "b", bytes, 4));
    EXPECT_EQ(Raw("B", "b"), "007FABFF");
    ASSERT_TRUE(ini.AppendDataBlock("B", "b", bytes, 1));
    EXPECT_EQ(Raw("B", "b"), "007FABFF00");
    EXPECT_FALSE(ini.WriteDataBlock("B", "b", nullptr, 4));
    uint8_t out[8] = {};
    // Without a buffer the answer is the number of bytes from the offset on: 5 from the start, 3
    // from offset 2. An offset at the very end gives 0.
    EXPECT_EQ(ini.GetDataBlock("B", "b", nullptr, 0), 5u);
    EXPECT_EQ(ini.GetDataBlock("B", "b", nullptr, 0, 2), 3u);
    EXPECT_EQ(ini.GetDataBlock("B", "b", out, 2, 2), 2u);
    EXPECT_EQ(out[0], 0xab);
    EXPECT_EQ(out[1], 0xff);
    EXPECT_EQ(ini.GetDataBlock("B", "b", out, 8, 5), 0u);

    // Five digits hold two whole bytes; the single digit left over is ignored.
    ASSERT_TRUE(ini.WriteString("B", "odd", "0A0B0"));
    EXPECT_EQ(ini.GetDataBlock("B", "odd", out, 2), 2u);
    EXPECT_EQ(out[0], 0x0A);
    EXPECT_EQ(out[1], 0x0B);
    // One character that is not hexadecimal spoils the whole block, the good byte before it
    // included.
    ASSERT_TRUE(ini.WriteString("B", "bad", "0A0G"));
    EXPECT_EQ(ini.GetDataBlock("B", "bad", out, 2), 0u);

    // Coordinates are stored as 32-bit numbers, lowest byte first: -3 is FFFFFFFD and becomes
    // FDFFFFFF, 70000 is 00011170 and becomes 70110100.
    ASSERT_TRUE(ini.WritePoint("P", "p", {-3, 70000}));
    EXPECT_EQ(Raw("P", "p"), "FDFFFFFF70110100");
    EXPECT_EQ(ini.GetPoint("P", "p", 1, 2), (CIni::Point{-3, 70000}));
    // Three bytes are too few for a point of 8, so the default comes back whole. The point read as
    // a rectangle below fails the same way, 8 bytes against 16.
    ASSERT_TRUE(ini.WriteString("P", "short", "0A0B0C"));
    EXPECT_EQ(ini.GetPoint("P", "short", 1, 2), (CIni::Point{1, 2}));
    ASSERT_TRUE(ini.WriteRect("P", "r", {1, 2, 300, -4}));
    EXPECT_EQ(ini.GetRect("P", "r", {}), (CIni::Rect{1, 2, 300, -4}));
    EXPECT_EQ(ini.GetRect("P", "p", {9, 9, 9, 9}), (CIni::Rect{9, 9, 9, 9}));
}

TEST_F(IniTest, SectionsAndKeys)
{
    // Holds the awkward lines on purpose: blanks round a name and its value, a line without a name
    // and a comment. The nameless line shows up among the section's lines but not among its keys.
    WriteFile("[Settings]\r\nTraceExit=1\r\n Spaced = v \r\n=nameless\r\n; comment\r\n[Export]\r\nA=1\r\n");
    std::vector<std::string> names;
    ini.GetSectionNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"Settings", "Export"}));
    EXPECT_TRUE(ini.SectionExists("settings"));
    EXPECT_FALSE(ini.SectionExists("Nowhere"));
    EXPECT_FALSE(ini.SectionExists(nullptr));

    ini.GetKeyNames("Settings", names);
    EXPECT_EQ(names, (std::vector<std::string>{"TraceExit", "Spaced"}));
    // "TraceExit" and "Spaced" with a null each: 10 + 7 = 17.
    EXPECT_EQ(ini.GetKeyNames("Settings", nullptr, 0), 17u);
    char keys[13];
    // The answer stays at the full 17 although only 12 bytes fit, so a caller can tell that names
    // were cut. The thirteenth byte takes the closing null.
    EXPECT_EQ(ini.GetKeyNames("Settings", keys, 12), 17u);  // the second name cut to the room left
    EXPECT_EQ(std::string(keys, 13), std::string("TraceExit\0S\0\0", 13));
    std::vector<std::string> lines;
    ini.GetSectionLines("SETTINGS", lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"TraceExit=1", "Spaced=v", "=nameless"}));

    // Section names ignore case, so this would copy a section onto itself and is refused.
    EXPECT_FALSE(ini.CopySection("Settings", "SETTINGS", false));
    EXPECT_FALSE(ini.CopySection("Nowhere", "Copy", false));
    // The last argument forbids an existing target. With false the target is replaced as a whole,
    // which is why A=1 is gone from the lines read next.
    EXPECT_FALSE(ini.CopySection("Settings", "Export", true));
    ASSERT_TRUE(ini.CopySection("Settings", "Export", false));
    ini.GetSectionLines("Export", lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"TraceExit=1", "Spaced=v", "=nameless"}));
    ASSERT_TRUE(ini.MoveSection("Export", "Moved", true));
    EXPECT_FALSE(ini.SectionExists("Export"));
    EXPECT_EQ(Raw("Moved", "spaced"), "v");
    ASSERT_TRUE(ini.DeleteSection("Moved"));
    EXPECT_FALSE(ini.SectionExists("Moved"));

    // The rules for sections hold for keys too: no copy onto itself in another case, none from an
    // absent key and, with true, none over an existing one.
    EXPECT_FALSE(ini.CopyKey("Settings", "TraceExit", "settings", "TRACEEXIT", false));
    EXPECT_FALSE(ini.CopyKey("Settings", "Absent", "Other", "k", false));
    EXPECT_FALSE(ini.CopyKey("Settings", "TraceExit", "Settings", "Spaced", true));
    ASSERT_TRUE(ini.CopyKey("Settings", "TraceExit", "Other", "k", false));
    EXPECT_EQ(Raw("Other", "k"), "1");
    ASSERT_TRUE(ini.MoveKey("Settings", "Spaced", "Other", "s", true));
    EXPECT_FALSE(ini.KeyExists("Settings", "Spaced"));
    EXPECT_EQ(Raw("Other", "s"), "v");
    ASSERT_TRUE(ini.DeleteKey("Other", "k"));
    EXPECT_FALSE(ini.KeyExists("Other", "k"));
}

TEST_F(IniTest, ManySectionsAreSizedWhole)
{
    // The names with a null each come to 10 * 17 + 50 * 18 = 1070 bytes, just past the 1024
    // checked below.
    for (int i = 0; i < 60; ++i)
        ASSERT_TRUE(ini.WriteInt(("Section number " + std::to_string(i)).c_str(), "k", i));
    uint32_t size = ini.GetSectionNames(nullptr, 0);
    EXPECT_GT(size, 1024u);
    std::vector<char> buffer(size);
    // The size to provide is two more than the count returned once the names are filled in.
    EXPECT_EQ(ini.GetSectionNames(buffer.data(), size), size - 2);
    std::vector<std::string> names;
    ini.GetSectionNames(names);
    ASSERT_EQ(names.size(), 60u);
    EXPECT_EQ(names.back(), "Section number 59");
}

TEST_F(IniTest, MissingNamesAndPath)
{
    // With a null section or key, reading gives the default, while writing, deleting and copying
    // answer false.
    EXPECT_FALSE(ini.WriteString(nullptr, "k", "v"));
    EXPECT_FALSE(ini.WriteString("S", nullptr, "v"));
    EXPECT_EQ(ini.GetString(nullptr, "k", "def"), "def");
    EXPECT_EQ(ini.GetInt("S", nullptr, 5), 5);
    EXPECT_FALSE(ini.KeyExists(nullptr, "k"));
    EXPECT_FALSE(ini.DeleteKey("S", nullptr));
    EXPECT_FALSE(ini.CopyKey("S", "k", "T", nullptr, false));

    char buffer[8];
    EXPECT_EQ(ini.GetPathName(nullptr, 0), path.size());
    // Four characters are copied and a null is set behind them, which the std::string made from
    // the buffer needs.
    EXPECT_EQ(ini.GetPathName(buffer, 4), 4u);
    EXPECT_EQ(std::string(buffer), path.substr(0, 4));
    // A null path clears the name. From then on reads give their defaults and writes fail.
    ini.SetPathName(nullptr);
    EXPECT_EQ(ini.GetPathName(), "");
    EXPECT_EQ(ini.GetPathName(buffer, 4), 0u);
    EXPECT_FALSE(ini.WriteString("S", "k", "v"));
    EXPECT_EQ(ini.GetString("S", "k", "def"), "def");
}

namespace {

// Each write of a key changes a file that the other process is changing too, so a write based on
// an old state would drop the other's keys. The names w0k... and w1k... never clash, so all 400
// must be there afterwards.
TEST_F(IniTest, TwoProcessesWritingKeysOfOneFileLoseNone)
{
    // Without the file lock about half the keys went missing.
    constexpr int kKeys = 200;
    // Whether the writers collide is a matter of timing, so several rounds give a loss more
    // chances to show.
    for (int round = 0; round < 5; ++round) {
        std::filesystem::remove(path);
        pid_t children[2];
        for (int writer = 0; writer < 2; ++writer) {
            children[writer] = ::fork();
            // The child works with a CIni of its own and must leave through _exit; returning would
            // run the rest of the test and of GoogleTest a second time.
            if (children[writer] == 0) {
                CIni mine(path.c_str());
                bool ok = true;
                for (int i = 0; i < kKeys; ++i)
                    ok &= mine.WriteInt("Keys", ("w" + std::to_string(writer) + "k" + std::to_string(i)).c_str(), i);
                ::_exit(ok ? 0 : 1);
            }
        }
        // Both writers have to be finished before the keys are counted.
        for (pid_t child : children) {
            int status = 0;
            ::waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        int missing = 0;
        // The default of -1 equals no index, so an absent key is counted as surely as a wrong
        // value.
        for (int writer = 0; writer < 2; ++writer)
            for (int i = 0; i < kKeys; ++i)
                if (ini.GetInt("Keys", ("w" + std::to_string(writer) + "k" + std::to_string(i)).c_str(), -1) != i)
                    ++missing;
        EXPECT_EQ(missing, 0) << "round " << round;
    }
}

TEST_F(IniTest, AWriteThatCannotBeStoredAnswersFalse)
{
    // The folder in this path is not created here, so the file cannot be either, and the write
    // must say so instead of failing silently.
    CIni nowhere((platform::TempFolder() / "no-such-folder" / "x.ini").string().c_str());
    EXPECT_FALSE(nowhere.WriteString("S", "k", "v"));
    EXPECT_FALSE(nowhere.WriteInt("S", "k", 1));
}

}  // namespace
