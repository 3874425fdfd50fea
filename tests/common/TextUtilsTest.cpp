/*
 * Checks the text helpers against exact results. A table of fixed-buffer copy functions is driven
 * through one loop that probes the limit of each, and a second table holds small calls as lambdas
 * whose results are turned into text and compared. The remaining tests cover what a table row
 * shows badly: text changed in the caller's string, wide text, and bytes whose meaning depends on
 * the code page. Those last ones put a ScopedCodePage in place before the calls, since the same
 * bytes give other characters under another page.
 */
#include "common/TextBuffers.h"
#include "common/TextUtils.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using platform::ScopedCodePage;
using platform::ScopedMessageRecorder;

// One copy function and what is expected of it. The name labels failures, while reportedAs is the
// name looked for in the overflow message; they are separate fields because they differ for
// GetVeryHugeTCHARPointer, which is expected to report GetHUGETCHARPointer.
struct BufferFunction {
    const char* name;
    // Plain function pointer to the std::string form. GetTCHARPointerUTF8 takes a code page as
    // well, so its row wraps it in a lambda without captures, which converts to this type.
    char* (*copy)(const std::string&);
    // Longest text that must still be copied, terminator not counted: with 2560, a text of 2560
    // characters fits and one of 2561 is refused.
    std::size_t limit;
    const char* reportedAs;
};

const BufferFunction kBufferFunctions[] = {
    {"GetCharPointer", GetCharPointer, 2560, "GetCharPointer"},
    {"GetLargeCharPointer", GetLargeCharPointer, 20480, "GetLargeCharPointer"},
    {"GetHugeCharPointer", GetHugeCharPointer, 40960, "GetHugeCharPointer"},
    {"GetVeryHugeCharPointer", GetVeryHugeCharPointer, 81920, "GetVeryHugeCharPointer"},
    {"GetTCHARPointer", GetTCHARPointer, 2560, "GetTCHARPointer"},
    {"GetLargeTCHARPointer", GetLargeTCHARPointer, 20480, "GetLargeTCHARPointer"},
    {"GetHugeTCHARPointer", GetHugeTCHARPointer, 40960, "GetHugeTCHARPointer"},
    {"GetHUGETCHARPointer", GetHUGETCHARPointer, 40960, "GetHUGETCHARPointer"},
    {"GetVeryHugeTCHARPointer", GetVeryHugeTCHARPointer, 81920, "GetHUGETCHARPointer"},
    {"GetTCHARPointerUTF8", [](const std::string& t) { return GetTCHARPointerUTF8(t, 65001); }, 2560,
     "GetTCHARPointerUTF8"},
};

TEST(FixedBuffers, FitUpToTheirLimitAndReportLongerTextWithoutKeepingAnEarlierOne)
{
    for (const BufferFunction& f : kBufferFunctions) {
        SCOPED_TRACE(f.name);
        // A new recorder for each function, so that the single message expected below cannot be
        // one left from the row before.
        ScopedMessageRecorder messages;
        std::string fits(f.limit, 'a');
        char* first = f.copy(fits);
        // Compared now, because the next call writes to the same buffer and this text is then
        // gone.
        EXPECT_EQ(std::string(first), fits);
        EXPECT_TRUE(messages.shown.empty());

        // One character over the limit, the shortest text that must be refused.
        std::string tooLong(f.limit + 1, 'b');
        char* second = f.copy(tooLong);
        // Both sides are char pointers, so this compares addresses and not texts.
        EXPECT_EQ(second, first) << "each function has one buffer";
        EXPECT_STREQ(second, "") << "an overflow must not hand back the earlier text";
        // A failure here leaves the whole test, so the rows after it are not run.
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.LastText(), tooLong + " -- couldn't be copied in " + f.reportedAs);
    }
}

TEST(FixedBuffers, KeepTheirOwnBuffersAndTakeNull)
{
    char* a = GetCharPointer("one");
    char* b = GetCharPointer("two");
    // Same address, so the first pointer now shows the second text: a caller must copy the result
    // before calling the same function again.
    EXPECT_EQ(a, b);
    EXPECT_STREQ(a, "two");
    char* t = GetTCHARPointer("three");
    // Another function has another buffer, so its call leaves the text of GetCharPointer standing.
    EXPECT_NE(t, a);
    EXPECT_STREQ(a, "two");
    // The cast makes the argument a null character pointer rather than a std::string; the result
    // is an empty text, not a null pointer.
    EXPECT_STREQ(GetCharPointer(static_cast<const char*>(nullptr)), "");
}

// One row per case: what the function gave, as text, and what it should give.
struct Case {
    const char* what;
    // Called only when the loop reaches the row. Results of type bool, int and float are turned
    // into text so that one table can hold them all.
    std::function<std::string()> actual;
    std::string expected;
};

std::string Bool(bool b) { return b ? "true" : "false"; }

// Lets a function that edits its argument in place stand in a table row: text is taken by value,
// so the edit works on a copy, which is then returned.
std::string Apply(void (*edit)(std::string&), std::string text)
{
    edit(text);
    return text;
}

std::string Mid(const std::string& source, int first, int count)
{
    // Starts with a text no row expects, so a MidChars that leaves its output alone is noticed,
    // even where the right answer is empty.
    std::string out = "unchanged";
    MidChars(source, out, first, count);
    return out;
}

TEST(TextUtils, Cases)
{
    // Some rows pin results that are easy to guess wrong. MidChars with count 0 still gives one
    // character. RemoveLineBreaks drops "\r\n" and "\r\r\n" but keeps a lone "\r" or "\n".
    // UrlEscape leaves "%" as it is. The float 2.25 is exact in binary, so one digit is a tie, and
    // "2.2" is expected. FindWholeWord starting at 1 skips the first "stop" and the one inside
    // "stopped", which leaves the one at 13.
    const Case cases[] = {
        {"IsValidFloatText two blanks", [] { return Bool(IsValidFloatText("  ")); }, "true"},
        {"IsValidFloatText +.", [] { return Bool(IsValidFloatText("+.")); }, "true"},
        {"IsValidFloatText -5", [] { return Bool(IsValidFloatText("-5")); }, "true"},
        {"IsValidFloatText .5", [] { return Bool(IsValidFloatText(".5")); }, "true"},
        {"IsValidFloatText 5. padded", [] { return Bool(IsValidFloatText(" 5. ")); }, "true"},
        {"IsValidFloatText -", [] { return Bool(IsValidFloatText("-")); }, "false"},
        {"IsValidFloatText .", [] { return Bool(IsValidFloatText(".")); }, "false"},
        {"IsValidFloatText -.", [] { return Bool(IsValidFloatText("-.")); }, "false"},
        {"IsValidFloatText 1.2.3", [] { return Bool(IsValidFloatText("1.2.3")); }, "false"},
        {"IsValidFloatText 5-", [] { return Bool(IsValidFloatText("5-")); }, "false"},
        {"IsValidFloatText 1e5", [] { return Bool(IsValidFloatText("1e5")); }, "false"},
        {"IsValidIntegerText -12", [] { return Bool(IsValidIntegerText("-12")); }, "true"},
        {"IsValidIntegerText 1.5", [] { return Bool(IsValidIntegerText("1.5")); }, "false"},
        {"IsValidIntegerText +", [] { return Bool(IsValidIntegerText("+")); }, "false"},
        {"IsHexColorText #12345", [] { return Bool(IsHexColorText("#12345")); }, "false"},
        {"IsHexColorText #aBc", [] { return Bool(IsHexColorText("#aBc")); }, "true"},
        {"IsHexColorText #a1b2c3", [] { return Bool(IsHexColorText("#a1b2c3")); }, "true"},
        {"IsHexColorText #a1b2cg", [] { return Bool(IsHexColorText("#a1b2cg")); }, "false"},
        {"UrlEscape", [] { return Apply(UrlEscape, "a b.c"); }, "a%20b%2ec"},
        {"UrlEscape all", [] { return Apply(UrlEscape, " '\"*+,./?@%"); }, "%20%27%22%2a%2b%2c%2e%2f%3f%40%"},
        {"RemoveLineBreaks", [] { return Apply(RemoveLineBreaks, "a\r\r\nb\r\nc\n"); }, "abc\n"},
        {"RemoveLineBreaks lone CR", [] { return Apply(RemoveLineBreaks, "a\rb"); }, "a\rb"},
        {"EscapeQuotes", [] { return Apply(EscapeQuotes, "a\\b\"c'd"); }, "a\\\\b\\\"c\\'d"},
        {"EnsureTrailingSlash empty", [] { return Apply(EnsureTrailingSlash, ""); }, ""},
        {"EnsureTrailingSlash a/", [] { return Apply(EnsureTrailingSlash, "a/"); }, "a/"},
        {"EnsureTrailingSlash a", [] { return Apply(EnsureTrailingSlash, "a"); }, "a/"},
        {"StripNumberSeparators", [] { return Apply(StripNumberSeparators, "0 12.34-5/6"); }, "0123456"},
        {"StripPunctuation", [] { return Apply(StripPunctuation, "My Page: \"a,b\"/c\\d.e'f"); }, "MyPageabcdef"},
        {"RemoveSpaces", [] { return Apply(RemoveSpaces, " a b "); }, "ab"},
        {"MidChars 1,0", [] { return Mid("abc", 1, 0); }, "b"},
        {"MidChars 1,5", [] { return Mid("abc", 1, 5); }, "bc"},
        {"MidChars past end", [] { return Mid("abc", 3, 1); }, ""},
        {"FloatToString 12.5", [] { return FloatToString(12.5f); }, "12.5"},
        {"FloatToString 3", [] { return FloatToString(3.0f); }, "3"},
        {"FloatToString -0.25", [] { return FloatToString(-0.25f); }, "-0.25"},
        {"FloatToString 100", [] { return FloatToString(100.0f); }, "100"},
        {"FloatToString large", [] { return FloatToString(123456792.0f); }, "123456792"},
        {"FloatToStringDigits 1", [] { return FloatToStringDigits(2.25f, 1); }, "2.2"},
        {"FloatToStringDigits 2", [] { return FloatToStringDigits(2.5f, 2); }, "2.5"},
        {"ColorToHex orange red",
         [] {
             std::string out;
             // The lowest byte is red: 0x0080FF holds red 0xFF, green 0x80 and blue 0x00, written
             // in the order red, green, blue as "ff8000".
             ColorToHex(0x0080FF, out);
             return out;
         },
         "ff8000"},
        {"FormatInt", [] {
             std::string out;
             // The smallest int, written as a difference because 2147483648 does not fit an int
             // before the minus sign is applied.
             FormatInt(-2147483647 - 1, out);
             return out;
         }, "-2147483648"},
        {"HexTextToInt", [] { return std::to_string(HexTextToInt("  0x1fF")); }, "511"},
        {"HexTextToInt none", [] { return std::to_string(HexTextToInt("zz")); }, "0"},
        {"HexTextToInt signed", [] { return std::to_string(HexTextToInt(" -0x10")); }, "-16"},
        {"StringToFloatSnap small", [] { return FloatToString(StringToFloatSnap("0.00005")); }, "0"},
        {"StringToFloatSnap null", [] { return FloatToString(StringToFloatSnap(nullptr)); }, "0"},
        {"FindWholeWord", [] { return std::to_string(FindWholeWord("stop stopped stop", "stop", 1)); }, "13"},
        {"FindWholeWord none", [] { return std::to_string(FindWholeWord("xstop", "stop", 0)); }, "-1"},
        // The search goes on past the whole rejected occurrence: the one inside it is not seen.
        {"FindWholeWord past a rejected one", [] { return std::to_string(FindWholeWord("xa-a-a", "a-a", 0)); }, "-1"},
        {"FindWholeWord empty word", [] { return std::to_string(FindWholeWord("abc", "", 0)); }, "-1"},
        {"CountLineBreakChars adds", [] {
             // Starts at 1 to show that the count is added to what is there. The text has two "\r"
             // and two "\n", each counted by itself, so 1 + 4 gives 5.
             int counter = 1;
             CountLineBreakChars("a\r\nb\rc\n", counter);
             return std::to_string(counter);
         }, "5"},
        {"GetFirstCharCode empty", [] { return std::to_string(GetFirstCharCode("")); }, "0"},
        {"FindCharFrom", [] { return std::to_string(FindCharFrom("a,b,c", ',', 2)); }, "3"},
        {"FindLastChar", [] { return std::to_string(FindLastChar("a,b,c", ',')); }, "3"},
        {"GetTextBeforeChar", [] {
             std::string out;
             bool found = GetTextBeforeChar("key=value", out, '=');
             return Bool(found) + ":" + out;
         }, "true:key"},
        {"GetTextBeforeChar missing", [] {
             std::string out;
             // Without the character the function answers false, yet out still receives the whole
             // text.
             bool found = GetTextBeforeChar("plain", out, '=');
             return Bool(found) + ":" + out;
         }, "false:plain"},
        {"GetTextBeforeChar first", [] {
             // Filled beforehand, so that the empty result must have been written by the call.
             std::string out = "x";
             GetTextBeforeChar("=v", out, '=');
             return out;
         }, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual(), c.expected) << c.what;
}

TEST(TextUtils, StringToFloatTakesACommaAsThePointInTheCallersText)
{
    // StringToFloat changes the string it is given, so a caller who still needs the comma must
    // keep a copy.
    std::string text = "1,25";
    EXPECT_FLOAT_EQ(StringToFloat(text), 1.25f);
    EXPECT_EQ(text, "1.25");

    // With a point already in the text the comma is not replaced, and the number ends before it:
    // "1.000" gives 1.
    std::string grouped = "1.000,5";
    EXPECT_FLOAT_EQ(StringToFloat(grouped), 1.0f);
    EXPECT_EQ(grouped, "1.000,5");

    std::string none = "abc";
    EXPECT_EQ(StringToFloat(none), 0.0f);
}

// In code page 932, 0x81 0x40 is the double-byte blank, and bytes 0x40 to
// 0xFC may be trail bytes: a search must step over whole characters.
TEST(TextUtils, DoubleByteCharactersAreWalkedWhole)
{
    // Must come before the calls below. In the literals a hex escape takes in every hex digit that
    // follows, so "x" or "z" may stand right after one, but a letter from "a" to "f" would become
    // part of it.
    ScopedCodePage japanese(932);
    // 0x82 0x81 (one character), "@", the blank 0x81 0x40, "x".
    const std::string text = "\x82\x81\x40\x81\x40x";
    // Positions count characters, not bytes: the blank is character 2 although it starts at byte
    // 3. Starting at character 3, the "x", nothing is left to find.
    EXPECT_EQ(FindNextSpace(text, 0), 2);
    EXPECT_EQ(FindNextSpace(text, 3), -1);
    int spaces = 0;
    // The double-byte blank and the added single-byte one both count.
    CountSpaces(text + " ", spaces);
    EXPECT_EQ(spaces, 2);

    int count = 0;
    GetCharCount(text, count);
    // Six bytes, four characters.
    EXPECT_EQ(count, 4);
    EXPECT_EQ(Mid(text, 2, 1), "\x81\x40");
    std::string first;
    GetFirstChar(text, first);
    EXPECT_EQ(first, "\x82\x81");
    // The lead byte goes into the high half: 0x82 and 0x81 give 0x8281.
    EXPECT_EQ(GetMBChar(text.c_str()), 0x8281);
    EXPECT_EQ(GetCharCodes(text), (std::vector<std::uint16_t>{0x8281, 0x40, 0x8140, 'x'}));
    EXPECT_TRUE(IsMixedByteText(text));
    EXPECT_FALSE(IsSingleByteText(text));
    EXPECT_FALSE(IsValidFloatText("1\x82\x4f"));  // a full-width digit is no digit

    // A trail byte that looks like a backslash, "@" or "/" is not one.
    const std::string table = "\x95\x5c";  // one kanji
    // The second byte, 0x5c, is the code of a backslash; a walk by bytes would double it and break
    // the character.
    EXPECT_EQ(Apply(EscapeQuotes, table), table);
    EXPECT_EQ(Apply(StripPunctuation, table), table);
    EXPECT_EQ(Apply(UrlEscape, "\x81\x40@"), "\x81\x40%40");
    // The real backslash is character 1; the equal trail byte before it, at byte 1, belongs to
    // character 0.
    EXPECT_EQ(FindCharFrom(table + "\\", '\\', 0), 1);
    EXPECT_EQ(GetFirstCharCode("\x82\xa0"), 0x3042);  // hiragana a

    // Exactly room for one double-byte character and its terminator. The marks make it visible
    // that the terminator was written, and "z" shows that only one character is taken.
    char out[3] = {'?', '?', '?'};
    EXPECT_EQ(CopyMBChar(out, sizeof out, "\x82\xa0z"), 2u);
    EXPECT_STREQ(out, "\x82\xa0");
    EXPECT_EQ(CopyMBChar(out, 2, "\x82\xa0"), 0u) << "no room for the character and its terminator";
    // A character is never cut in half: the buffer receives just the terminator.
    EXPECT_STREQ(out, "");
}

TEST(TextUtils, TheSameBytesAreSingleCharactersInAWesternCodePage)
{
    ScopedCodePage western(1252);
    const std::string text = "\x82\x81\x40\x81\x40x";
    // Here 0x81 and 0x40 are two characters and the second is "@", so the text has no blank.
    EXPECT_EQ(FindNextSpace(text, 0), -1);
    // Now 0x5c is a real backslash and is doubled, while 0x95 before it stays.
    EXPECT_EQ(Apply(EscapeQuotes, "\x95\x5c"), "\x95\\\\");
    EXPECT_TRUE(IsSingleByteText(text));
}

TEST(TextUtils, WideTextConversions)
{
    EXPECT_EQ(WideToUtf8(nullptr), nullptr);
    // One, two and four bytes of UTF-8; the last character is a surrogate pair in the UTF-16
    // source and must be joined before it is encoded. The result owns its memory, so get() is good
    // only while utf8 lives.
    auto utf8 = WideToUtf8(u"a\u00e9\U0001F600");
    EXPECT_STREQ(utf8.get(), "a\xc3\xa9\xf0\x9f\x98\x80");

    ScopedCodePage western(1252);
    EXPECT_STREQ(WideCharToString(u'\u00e9'), "\xe9");
    const char16_t text[] = u"caf\u00e9!";
    // The count decides where the text ends, not the terminator: 4 leaves out the "!".
    EXPECT_STREQ(WideCharsToString(text, 4), "caf\xe9");
    std::u16string longText(30000, u'x');
    // A long text must come back whole, with nothing cut off.
    EXPECT_EQ(std::string(WideCharsToString(longText.data(), 30000)).size(), 30000u);
}

}  // namespace
