/*
 * Checks the text conversion and number helpers against literal bytes. Conversions take their code
 * page as an argument, while the scope test changes the current one and relies on the destructor
 * to put it back.
 */
#include "platform/CodePage.h"
#include "platform/Numbers.h"

#include <clocale>
#include <gtest/gtest.h>

using namespace platform;

TEST(CodePage, LeadBytesPerCodePage)
{
    EXPECT_TRUE(IsLeadByte(0x81, 932));
    EXPECT_TRUE(IsLeadByte(0xE0, 932));
    EXPECT_FALSE(IsLeadByte(0xA0, 932));  // half-width katakana
    EXPECT_TRUE(IsLeadByte(0xA0, 936));
    EXPECT_FALSE(IsLeadByte(0x80, 949));
    EXPECT_FALSE(IsLeadByte(0x81, 1252));
}

TEST(CodePage, ConvertsBothWays)
{
    EXPECT_EQ(ToUtf8("caf\xE9", 1252), "caf\xC3\xA9");
    EXPECT_EQ(ToUtf8("\x80", 1252), "\xE2\x82\xAC");  // euro sign
    EXPECT_EQ(ToUtf8("\x82\xA0", 932), "\xE3\x81\x82");  // hiragana a
    EXPECT_EQ(FromUtf8("\xE3\x81\x82", 932), "\x82\xA0");
    EXPECT_EQ(ToUtf16("A\xE9", 1252), u"A\u00E9");
    EXPECT_EQ(FromUtf16(u"\u3042", 932), "\x82\xA0");
    // A lone lead byte is not lost silently.
    EXPECT_EQ(ToUtf8("a\x82", 932), "a\xEF\xBF\xBD");
    // Code page 932 has no euro sign, so the conversion puts a question mark in its place.
    EXPECT_EQ(FromUtf8("\xE2\x82\xAC", 932), "?");
}

TEST(CodePage, ScopedCodePageRestores)
{
    int before = GetCodePage();
    {
        ScopedCodePage scope(932);
        EXPECT_EQ(GetCodePage(), 932);
        // Without a second argument the current code page decides, here the 932 set by the scope.
        EXPECT_TRUE(IsLeadByte(0x81));
    }
    EXPECT_EQ(GetCodePage(), before);
    EXPECT_FALSE(SetCodePage(65001));
}

TEST(Numbers, FormatAndParseIgnoreTheUserLocale)
{
    // Gives null where this locale is not installed; the checks then run under the locale already
    // set.
    const char* german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(FormatC("%.2f", 1.5), "1.50");
    size_t used = 0;
    EXPECT_DOUBLE_EQ(ParseDoubleC("2.25xyz", &used), 2.25);
    // Parsing stops at the x, so the four characters of 2.25 count as used.
    EXPECT_EQ(used, 4u);
    EXPECT_EQ(ParseIntC("  -17", 10, &used), -17);
    EXPECT_EQ(AtoiC("abc"), 0);
    EXPECT_EQ(DoubleToShortest(0.1), "0.1");
    if (german)
        std::setlocale(LC_NUMERIC, "C");
}
