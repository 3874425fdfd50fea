/*
 * Checks the short version text, the replacing of product names, and the rules by which commands
 * are enabled and carried out. The command tests set flags on the main frame and the application,
 * then call OnUpdateCommand or OnCommand and look at the enabled flag, the recorded calls, the
 * messages and the opened links.
 */
#include "AppTestSupport.h"

#include "app/AboutDlg.h"
#include "platform/process/Process.h"

namespace {

using CommandsTest = AppTest;

TEST(AboutVersionTest, ThreeNumbersWhateverTheirWidth)
{
    EXPECT_EQ(ShortVersion("2, 2, 1, 0"), "2.2.1");
    EXPECT_EQ(ShortVersion("2.2.1.0"), "2.2.1");
    // At most three numbers are kept, split at commas or dots, so a two-digit part stays whole and
    // "2.2" is not padded.
    EXPECT_EQ(ShortVersion("12, 10, 11, 13"), "12.10.11");
    EXPECT_EQ(ShortVersion("2.2"), "2.2");
}

TEST(ProductNamesTest, ReplacedEverywhereCaseSensitive)
{
    std::string text = "About Tarviston... Tarviston tarviston";
    CZevApp::ReplaceProductNames(text);
    EXPECT_EQ(text, "About Pellwick... Pellwick tarviston");
}

TEST_F(CommandsTest, UpdateRules)
{
    CMainFrameHost& frame = app.MainFrame();
    app.m_bAppDataUsable = 1;
    app.m_AppDataFolder = "\\home\\u\\data";
    bool enabled = false;
    ASSERT_TRUE(app.OnUpdateCommand(57600, enabled));
    EXPECT_TRUE(enabled);
    frame.m_bEditingSymbol = true;
    for (int id : {57600, 57601, 57603, 57604, 33347}) {
        ASSERT_TRUE(app.OnUpdateCommand(id, enabled));
        EXPECT_FALSE(enabled) << id;
    }
    // Cleared first, so the next loop sees the running player as the only cause.
    frame.m_bEditingSymbol = false;
    frame.m_bPlayerRunning = true;
    for (int id : {32922, 32947, 33193, 33347}) {
        ASSERT_TRUE(app.OnUpdateCommand(id, enabled));
        EXPECT_FALSE(enabled) << id;
    }
    // Stays enabled during playback, although OnCommand then does nothing for the same id.
    ASSERT_TRUE(app.OnUpdateCommand(57664, enabled));
    EXPECT_TRUE(enabled);
    frame.m_bPlayerRunning = false;
    ASSERT_TRUE(app.OnUpdateCommand(33300, enabled));
    EXPECT_FALSE(enabled);  // no partner page
    app.m_bAppDataUsable = 0;
    ASSERT_TRUE(app.OnUpdateCommand(33347, enabled));
    EXPECT_FALSE(enabled);
    // The return value tells whether the id is known; enabled carries the answer only when it is
    // true.
    EXPECT_FALSE(app.OnUpdateCommand(12345, enabled));
}

TEST_F(CommandsTest, WhilePlayingAboutAndLinksDoNothing)
{
    platform::ShellOpenRecorder opened;
    CMainFrameHost& frame = app.MainFrame();
    frame.m_bPlayerRunning = true;
    for (int id : {57664, 32922, 32947, 33193, 33236, 33183})
        EXPECT_TRUE(app.OnCommand(id));
    EXPECT_TRUE(opened.opened.empty());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(frame.m_Calls.empty());

    frame.m_bPlayerRunning = false;
    EXPECT_TRUE(app.OnCommand(32922));
    ASSERT_EQ(opened.opened.size(), 1u);
    EXPECT_EQ(opened.opened[0][1], app.m_ProductSite);
    EXPECT_EQ(frame.m_Calls.front(), "EndCurrentOperation 11");
}

}  // namespace
