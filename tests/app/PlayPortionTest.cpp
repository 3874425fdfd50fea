// Playing a portion of the movie: the three dialogs fill their lists from
// the movie, restore a stored range only when it still fits, refuse an end
// before the start, remember the choice in the document, and the commands
// play the chosen key frames.
#include "AppTestSupport.h"

#include <filesystem>

#include "app/MainFrame.h"
#include "app/dialogs/PlayIntervalDlg.h"
#include "document/ZevDoc.h"
#include "model/movie/ZevMovie.h"
#include "model/scene/Scene.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "playportion.h"

namespace {

using namespace platform;

class PlayPortionTest : public AppTest {
protected:
    PlayPortionTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        OpenStepsInMainFrame(doc, frame);
    }
    ~PlayPortionTest() override
    {
        frame.StopPlayer();
        app.SetMainFrame(nullptr);
        std::filesystem::current_path(cwd_);
    }
    static HWND Item(HWND dialog, int id) { return GetDlgItem(dialog, id); }

    std::filesystem::path cwd_ = std::filesystem::current_path();
    CZevDoc doc;
    CMainFrame frame{app};
};

TEST_F(PlayPortionTest, AbsoluteFramesRefuseAnEndBeforeTheStartThenStoreAndPlayTheRange)
{
    ASSERT_EQ(doc.CurrentMovie().GetKeyFrameCount(), 2);
    DialogDriver driver;
    driver.ExpectDialog(IDD_PLAY_INTERVAL, std::vector<DialogDriver::Script>{
        [](HWND dialog) {
            // Both lists hold every key frame; the whole movie is chosen.
            const std::vector<std::string> frames{"Key frame 1", "Key frame 2"};
            EXPECT_EQ(GetListItems(Item(dialog, IDC_PLAY_START)), frames);
            EXPECT_EQ(GetListItems(Item(dialog, IDC_PLAY_END)), frames);
            EXPECT_EQ(GetListSelection(Item(dialog, IDC_PLAY_START)), 0);
            EXPECT_EQ(GetListSelection(Item(dialog, IDC_PLAY_END)), 1);
            SelectListItem(Item(dialog, IDC_PLAY_START), 1);
            SelectListItem(Item(dialog, IDC_PLAY_END), 0);
            ClickButton(Item(dialog, IDOK));
        },
        [](HWND dialog) {
            // Still open after the message; the same frame twice is accepted.
            EXPECT_EQ(GetListSelection(Item(dialog, IDC_PLAY_START)), 1);
            SelectListItem(Item(dialog, IDC_PLAY_END), 1);
            ClickButton(Item(dialog, IDOK));
        }});
    driver.ExpectMessage("Start frame is after end frame.", IDOK);
    frame.RunCommand(33185);
    EXPECT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
    EXPECT_EQ(PlayPortionOf(doc).m_PlayPortionStart, 1);
    EXPECT_EQ(PlayPortionOf(doc).m_PlayPortionEnd, 1);
    EXPECT_TRUE(frame.IsPlayerRunning());
    EXPECT_EQ(frame.State().m_CurrentFrame, 1);
    frame.StopPlayer();

    // A stored range with start = end is not restored: the defaults show.
    DialogDriver again;
    again.ExpectDialog(IDD_PLAY_INTERVAL, [](HWND dialog) {
        EXPECT_EQ(GetListSelection(Item(dialog, IDC_PLAY_START)), 0);
        EXPECT_EQ(GetListSelection(Item(dialog, IDC_PLAY_END)), 1);
        ClickButton(Item(dialog, IDCANCEL));
    });
    frame.RunCommand(33185);
    EXPECT_TRUE(again.Failures().empty());
    EXPECT_FALSE(frame.IsPlayerRunning());
    // A scene added makes the range stale.
    doc.AddScene(new CScene("More"));
    EXPECT_EQ(PlayPortionOf(doc).m_PlayPortionStart, -1);
}

TEST_F(PlayPortionTest, ScenesListTheirOwnKeyFramesAndAChangedSceneRefillsItsSide)
{
    doc.GetScene(0)->SetName("Intro");
    doc.GetScene(0)->SetFrameCount(1);
    auto* second = new CScene("Main");
    second->SetFrameCount(1);
    doc.AddScene(second);
    CPlayPortion& stored = PlayPortionOf(doc);
    stored.m_PlayPortionStart = 0;
    stored.m_PlayPortionEnd = 1;
    stored.m_SceneCount = 2;
    DialogDriver driver;
    driver.ExpectDialog(IDD_PLAY_INTERVAL_SCENES, [](HWND dialog) {
        const std::vector<std::string> scenes{"Intro", "Main"};
        EXPECT_EQ(GetListItems(Item(dialog, IDC_PLAY_START_SCENE)), scenes);
        // The stored range: key frame 1 of Intro to key frame 1 of Main, numbered within the scene.
        EXPECT_EQ(GetListSelection(Item(dialog, IDC_PLAY_START_SCENE)), 0);
        EXPECT_EQ(GetListSelection(Item(dialog, IDC_PLAY_END_SCENE)), 1);
        EXPECT_EQ(GetListItems(Item(dialog, IDC_PLAY_END)), std::vector<std::string>{"Key frame 1"});
        // The end scene changed to Intro: its last key frame; OK then stores 0 .. 0.
        SelectListItem(Item(dialog, IDC_PLAY_END_SCENE), 0);
        EXPECT_EQ(GetListSelection(Item(dialog, IDC_PLAY_END)), 0);
        ClickButton(Item(dialog, IDOK));
    });
    frame.RunCommand(33185);
    EXPECT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
    EXPECT_EQ(PlayPortionOf(doc).m_PlayPortionStart, 0);
    EXPECT_EQ(PlayPortionOf(doc).m_PlayPortionEnd, 0);
}

TEST_F(PlayPortionTest, RelativeFramesStartWithTheirDefaultsAndClampToTheMovie)
{
    frame.GoToFrame(1);
    DialogDriver driver;
    driver.ExpectDialog(IDD_PLAY_INTERVAL_RELATIVE, [](HWND dialog) {
        EXPECT_EQ(GetListItems(Item(dialog, IDC_PLAY_START)).size(), 11u);
        EXPECT_EQ(GetListItems(Item(dialog, IDC_PLAY_END)).size(), 10u);
        EXPECT_EQ(GetListSelection(Item(dialog, IDC_PLAY_START)), 0);
        EXPECT_EQ(GetListSelection(Item(dialog, IDC_PLAY_END)), 2);
        // Five before the second key frame: from the first.
        SelectListItem(Item(dialog, IDC_PLAY_START), 5);
        ClickButton(Item(dialog, IDOK));
    });
    frame.RunCommand(33274);
    EXPECT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
    EXPECT_EQ(PlayPortionOf(doc).m_PlayFramesBefore, 5);
    EXPECT_EQ(PlayPortionOf(doc).m_PlayFramesAfter, 2);
    EXPECT_TRUE(frame.IsPlayerRunning());
    EXPECT_EQ(frame.State().m_CurrentFrame, 0);
}

TEST_F(PlayPortionTest, AKeyFrameDrawnForViewingKeepsTheMoviesProportions)
{
    auto picture = CViewFrame::DrawKeyFrame(doc, 0, 200, 200);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetWidth(), 200);
    EXPECT_EQ(picture->GetHeight(), 200 * static_cast<int>(doc.m_MovieHeight) / static_cast<int>(doc.m_MovieWidth));
    EXPECT_EQ(CViewFrame::DrawKeyFrame(doc, 0, 0, 10), nullptr);
}

}  // namespace
