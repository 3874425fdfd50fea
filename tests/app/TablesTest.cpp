/*
 * Checks how the app reads its text tables and turns them into transitions, convolution matrices
 * and character sets. Single transition lines go straight to the parser, while the other tests
 * place a table under the scratch Bin folder, call the app and look at the stored result. Warnings
 * gather in messages.shown, so its size also shows whether a repeated call stayed quiet. The last
 * test reads from the real program folder instead.
 */
#include "AppTestSupport.h"

#include "model/shape/text/ShapeText.h"

#include "platform/CodePage.h"
#include "platform/Folders.h"
#include "platform/Resources.h"
#include "resource.h"

namespace {

class TablesTest : public AppTest {
protected:
    // Must run before the load or build call that reads the table; a test that skips it gets the
    // missing-file path.
    void WriteBin(const std::string& name, const std::string& text) { scratch.Write("Bin/" + name, text); }
};

// The name becomes the test's suffix, so it has to be unique and made of letters and digits only.
struct TransitionCase {
    const char* name;
    const char* line;
    const char* id;
    const char* title;
};

class TransitionLineTest : public ::testing::TestWithParam<TransitionCase> {};

// The name starts two characters past the first blank, whatever stands between.
TEST_P(TransitionLineTest, IdBeforeTheBlankNameFromTheSecondCharacterAfterIt)
{
    const CTransitionID entry = ParseTransitionLine(GetParam().line);
    EXPECT_EQ(entry.m_Id, GetParam().id);
    EXPECT_EQ(entry.m_Name, GetParam().title);
}

// In "12 Fade" the blank is at index 2, so the name starts at index 4 and loses its F. Without a
// blank the id is empty and the name starts at index 1, as if the blank stood at -1.
INSTANTIATE_TEST_SUITE_P(Lines, TransitionLineTest,
                         ::testing::Values(TransitionCase{"TwoBlanks", "12  Fade", "12", "Fade"},
                                           TransitionCase{"OneBlank", "12 Fade", "12", "ade"},
                                           TransitionCase{"NoBlank", "Fade", "", "ade"},
                                           TransitionCase{"Empty", "", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TablesTest, TransitionTableKeepsItsSlotsAndReportsTheRestOnce)
{
    std::string text;
    // Writes entries 0 to 160, one more than the 160 slots, so T159 is the last kept and T160 is
    // dropped with a message.
    for (int i = 0; i < 161; ++i)
        text += std::to_string(i) + "  T" + std::to_string(i) + "\r\n";
    WriteBin("transition_id_table.txt", text);
    app.LoadTransitionIds();
    EXPECT_EQ(app.GetTransitionCount(), 160);
    EXPECT_EQ(app.GetTransitionIdAt(159)->m_Name, "T159");
    EXPECT_EQ(app.GetTransitionIdAt(160), nullptr);
    EXPECT_EQ(messages.shown.size(), 1u);
    app.LoadTransitionIds();
    EXPECT_EQ(messages.shown.size(), 1u);
}

// No table is written, so all four loads fail, yet each table warns only on its first failure.
TEST_F(TablesTest, AFailedLoadWarnsOnce)
{
    app.LoadTransitionIds();
    app.LoadTransitionIds();
    app.LoadConvolutionMatrices();
    app.LoadConvolutionMatrices();
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text, "can't find transition_id_table.txtin Bin folder");
    EXPECT_EQ(messages.shown[1].text, "can't find convolution_matrices.txtin Bin folder");
    EXPECT_EQ(app.GetTransitionCount(), 0);
}

// A short line overwrites only the leading tokens. "7 8" sets the first two numbers and keeps the
// factors and name of the Edges line; "9" then still has 8 as its second number.
TEST_F(TablesTest, ConvolutionTokensCarryOverFromTheLineBefore)
{
    WriteBin("convolution_matrices.txt",
             "3\r\n1 2 x 0 1 0 1 -4 1 0 1 0.5 Edges\r\n7 8\r\n9\r\n1 1 1 1 1 1 1 1 1 1 1 1 Extra\r\n");
    app.LoadConvolutionMatrices();
    ASSERT_EQ(app.GetConvolutionMatrixCount(), 3);
    const CConvolutionMatrix* second = app.GetConvolutionMatrixAt(1);
    EXPECT_EQ(second->m_First, 7);
    EXPECT_EQ(second->m_Second, 8);
    // The factors begin after the x token, so -4 is at index 4 and 0.5 at index 8.
    EXPECT_FLOAT_EQ(second->m_Factors[4], -4.0f);
    EXPECT_FLOAT_EQ(second->m_Factors[8], 0.5f);
    EXPECT_EQ(second->m_Name, "Edges");
    EXPECT_EQ(app.GetConvolutionMatrixAt(2)->m_Second, 8);
    EXPECT_EQ(messages.shown.size(), 1u);  // the fourth line is beyond the count
}

TEST_F(TablesTest, CharacterSetsFollowTheFlags)
{
    // The first line is the count; 233 and 8364 are the code points of é and €.
    WriteBin("ansicodepoints.txt", "2\r\n233\r\n8364\r\n");
    std::string result;
    app.BuildCharacterSet(kCharacterSetUpper | kCharacterSetDigits, 0, "xyz", result);
    EXPECT_EQ(result, " ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    // With all sets chosen, the custom flag adds the table's characters and "xyz" is left out;
    // alone, as below, it adds "xyz". Each call replaces the old result.
    app.BuildCharacterSet(kCharacterSetAll | kCharacterSetCustom, 0, "xyz", result);
    const std::string expected = std::string(" ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789") +
                                 "!()-:;\"',.?/" + "#$%&*+<=>@[\\]^_`{|}~" + platform::FromUtf16(u"\u00e9\u20ac");
    EXPECT_EQ(result, expected);
    app.BuildCharacterSet(kCharacterSetCustom, 0, "xyz", result);
    EXPECT_EQ(result, " xyz");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(TablesTest, TextFieldsEmbedTheTablesCharacters)
{
    WriteBin("ansicodepoints.txt", "3\r\n65\r\n66\r\n67\r\n");
    CTextField field("f");
    field.m_EmbedFlags = kCharacterSetAll | kCharacterSetCustom;
    field.m_OtherChars = "xy";
    std::string result;
    field.GetEmbedCharacters(result);
    // The table's A, B and C are appended after the last symbol although the capitals already hold
    // them, so duplicates stay.
    EXPECT_EQ(result.substr(result.size() - 4), "~ABC");
}

TEST_F(TablesTest, MissingJapanesePunctuationDropsTheCustomCharacters)
{
    std::string result;
    // With this character set the punctuation still comes through when the table can't be opened,
    // but "xyz" is lost.
    app.BuildCharacterSet(kCharacterSetPunctuation | kCharacterSetCustom, kShiftJisCharSet, "xyz", result);
    EXPECT_EQ(result, " !()-:;\"',.?/");
    app.BuildCharacterSet(kCharacterSetPunctuation | kCharacterSetCustom, kShiftJisCharSet, "xyz", result);
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.LastText().find(platform::LoadString(IDS_COULD_NOT_OPEN_FILE)), std::string::npos);
}

TEST_F(TablesTest, ShippedTablesRead)
{
    app.m_ProgramFolder = Stored(platform::ProgramFolder());
    app.LoadTransitionIds();
    app.LoadConvolutionMatrices();
    std::string all;
    app.BuildCharacterSet(kCharacterSetAll, 0, "", all);
    EXPECT_TRUE(messages.shown.empty()) << messages.LastText();
    EXPECT_GT(app.GetTransitionCount(), 0);
    EXPECT_GT(app.GetConvolutionMatrixCount(), 0);
    // The sum is the leading space, capitals, small letters, digits, 12 punctuation marks and 20
    // symbols, 95 in all, so a larger size proves that the table gave at least one character.
    EXPECT_GT(all.size(), 1u + 26 + 26 + 10 + 12 + 20);
}

}  // namespace
