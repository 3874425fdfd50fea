/*
 * Checks reading and writing of ini files through the profile calls, mostly on one file in the
 * temporary folder. Reads go through small helpers that turn a buffer and its returned count into
 * a string. Writes are judged by the whole file's bytes, so comments, blank lines and line ends
 * count as much as the values.
 */
#include "platform/Folders.h"
#include "platform/Profile.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace platform;

namespace {

// The file is removed before each test, not after, so a test may count on starting without one.
class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = (TempFolder() / "profile-test.ini").string();
        std::filesystem::remove(path);
    }
    void WriteFile(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    std::string ReadFile() const
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::string Get(const char* section, const char* key, const char* def = "")
    {
        char buffer[256];
        uint32_t n = GetPrivateProfileString(section, key, def, buffer, sizeof buffer, path.c_str());
        return std::string(buffer, n);
    }
    // A list read whole, zero bytes kept.
    std::string List(const char* section, const char* key, uint32_t size)
    {
        std::vector<char> buffer(size, 'x');
        uint32_t n = GetPrivateProfileString(section, key, "", buffer.data(), size, path.c_str());
        // The count leaves out the list's last zero, hence n + 1, held to the buffer's size. A cut
        // list in 6 bytes returns 4, and 5 bytes are compared: "k\0lo\0". The 'x' filling shows up
        // where a zero was not written.
        return std::string(buffer.data(), std::min<uint32_t>(n + 1, size));
    }

    std::string path;
};

}  // namespace

TEST_F(ProfileTest, ReadsWithCaseInsensitiveNamesTrimmingAndDefaults)
{
    WriteFile("; settings\r\n"
              "[Settings]\r\n"
              "  TraceExit = 1  \r\n"
              "Name=a=b\r\n"
              "Bare\r\n"
              "\r\n"
              "[Other]\n"
              "TraceExit=2\n");
    EXPECT_EQ(Get("settings", "traceexit"), "1");
    // The line is split at its first "=", so the value may hold more of them.
    EXPECT_EQ(Get("SETTINGS", "name"), "a=b");
    // A line without "=" counts as a key with an empty value, so the default is not used.
    EXPECT_EQ(Get("Settings", "Bare", "def"), "");
    EXPECT_EQ(Get("Settings", "Missing", "def  "), "def");  // trailing blanks of the default go
    EXPECT_EQ(Get("Nowhere", "TraceExit", "d"), "d");
    EXPECT_EQ(Get("Other", "TraceExit"), "2");
    EXPECT_EQ(GetPrivateProfileInt("Other", "TraceExit", 7, path.c_str()), 2u);
    EXPECT_EQ(GetPrivateProfileInt("Other", "Missing", 7, path.c_str()), 7u);
    // The key exists but "a=b" starts with no digit: that gives 0, and the default 7 is kept for
    // missing keys.
    EXPECT_EQ(GetPrivateProfileInt("Settings", "Name", 7, path.c_str()), 0u);
    EXPECT_EQ(Get("Settings", "Missing", nullptr), "");
}

TEST_F(ProfileTest, CutTextsReportTheirSize)
{
    WriteFile("[S]\r\nk=abcdef\r\nlonger=1\r\n[T]\r\n");
    char buffer[4];
    EXPECT_EQ(GetPrivateProfileString("S", "k", "", buffer, 4, path.c_str()), 3u);  // size - 1
    EXPECT_STREQ(buffer, "abc");
    // One byte has room for the ending zero alone.
    EXPECT_EQ(GetPrivateProfileString("S", "k", "", buffer, 1, path.c_str()), 0u);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(GetPrivateProfileString("S", "k", "", nullptr, 4, path.c_str()), 0u);

    // Lists: whole, then cut (size - 2).
    EXPECT_EQ(List(nullptr, nullptr, 64), std::string("S\0T\0\0", 5));
    EXPECT_EQ(List("S", nullptr, 64), std::string("k\0longer\0\0", 10));
    EXPECT_EQ(List("S", nullptr, 6), std::string("k\0lo\0", 5));
    char lines[64];
    // Two entries of 8 characters, each with its zero: 9 + 9 = 18. The zero that ends the list is
    // not counted.
    EXPECT_EQ(GetPrivateProfileSection("S", lines, sizeof lines, path.c_str()), 18u);
    EXPECT_EQ(std::string(lines, 19), std::string("k=abcdef\0longer=1\0\0", 19));
    // Of 8 bytes, two go to the closing zeros, which leaves 6 characters, "k=abcd".
    EXPECT_EQ(GetPrivateProfileSection("S", lines, 8, path.c_str()), 6u);
    EXPECT_EQ(std::string(lines, 8), std::string("k=abcd\0\0", 8));
    EXPECT_EQ(GetPrivateProfileSectionNames(lines, 3, path.c_str()), 1u);
    EXPECT_EQ(std::string(lines, 3), std::string("S\0\0", 3));
    // An empty section still writes both closing zeros, so a caller walking the list stops at
    // once.
    EXPECT_EQ(GetPrivateProfileSection("T", lines, sizeof lines, path.c_str()), 0u);
    EXPECT_EQ(std::string(lines, 2), std::string("\0\0", 2));
}

TEST_F(ProfileTest, WritesKeepTheRestOfTheFile)
{
    EXPECT_TRUE(WritePrivateProfileString("S", "k", nullptr, path.c_str()));  // nothing to delete
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(WritePrivateProfileString("S", "k", "1", path.c_str()));  // created by the first write
    EXPECT_EQ(ReadFile(), "[S]\r\nk=1\r\n");

    WriteFile("; kept\n[Settings]\nTraceExit=0\n; note\n\n[Export]\nA=1\n");
    EXPECT_TRUE(WritePrivateProfileString("settings", "TRACEEXIT", "1", path.c_str()));
    EXPECT_TRUE(WritePrivateProfileString("Settings", "New", " v ", path.c_str()));
    EXPECT_TRUE(WritePrivateProfileString("Added", "x", "y", path.c_str()));
    // The key keeps the file's spelling, not the caller's TRACEEXIT. New goes after the section's
    // last filled line, before the blank one, with its value trimmed. Added lines end in "\n" as
    // the file's do, where the file created above got "\r\n".
    EXPECT_EQ(ReadFile(), "; kept\n[Settings]\nTraceExit=1\n; note\nNew=v\n\n[Export]\nA=1\n\n[Added]\nx=y\n");

    EXPECT_TRUE(WritePrivateProfileString("Settings", "new", nullptr, path.c_str()));
    // A null key removes the whole section, header included, while a null value above removes one
    // key.
    EXPECT_TRUE(WritePrivateProfileString("EXPORT", nullptr, nullptr, path.c_str()));
    EXPECT_EQ(ReadFile(), "; kept\n[Settings]\nTraceExit=1\n; note\n\n[Added]\nx=y\n");

    // Texts that would break the file's lines are refused.
    EXPECT_FALSE(WritePrivateProfileString("Settings", "k", "two\nlines", path.c_str()));
    EXPECT_FALSE(WritePrivateProfileString("Settings", "a=b", "v", path.c_str()));
    EXPECT_FALSE(WritePrivateProfileString("Settings", "[a]", "v", path.c_str()));
    EXPECT_FALSE(WritePrivateProfileString("Settings", ";a", "v", path.c_str()));
    EXPECT_FALSE(WritePrivateProfileString("a]b", "k", "v", path.c_str()));
    EXPECT_FALSE(WritePrivateProfileString(nullptr, "k", "v", path.c_str()));
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", nullptr));

    const char lines[] = "a=1\0 b = 2 \0\0";
    EXPECT_TRUE(WritePrivateProfileSection("Settings", lines, path.c_str()));
    // The list replaces everything under the header, the note too, but the blank line before the
    // next section stays.
    EXPECT_EQ(ReadFile(), "; kept\n[Settings]\na=1\nb=2\n\n[Added]\nx=y\n");
    const char header[] = "a=1\0[Added]\0\0";
    // An entry that reads as a header would start a section of its own, so the whole list is
    // refused.
    EXPECT_FALSE(WritePrivateProfileSection("Settings", header, path.c_str()));
    EXPECT_TRUE(WritePrivateProfileSection("Added", nullptr, path.c_str()));
    EXPECT_EQ(Get("Added", "x", "gone"), "gone");
}

TEST_F(ProfileTest, FailedWriteIsReported)
{
    // Nobody may create files in /proc, whatever their rights.
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "2", "/proc/self/profile.ini"));
    // The literal's own ending zero supplies the second zero that closes the list.
    const char lines[] = "a=1\0";
    EXPECT_FALSE(WritePrivateProfileSection("S", lines, "/proc/self/profile.ini"));
}
