// Playing a portion of the movie: the three dialogs fill their lists from
// the movie, restore a stored range only when it still fits, refuse an end
// before the start, remember the choice in the document, and the commands
// play the chosen key frames in the browser.
#include "AppTestSupport.h"

#include <cstdint>
#include <filesystem>
#include <memory>

#include "app/MainFrame.h"
#include "app/dialogs/PlayIntervalDlg.h"
#include "document/ZevDoc.h"
#include "effects/Preloaders.h"
#include "model/movie/FrameGroup.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/scene/Scene.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/fonts/Fonts.h"
#include "platform/ui/DialogTemplate.h"
#include "render/surface/DibSurface.h"
#include "ui/Paint.h"
#include "platform/process/Process.h"
#include "intro.h"
#include "playportion.h"
#include "publish/EmbedCode.h"
#include "timeline/ScenesDlg.h"

namespace {

using namespace platform;

class PlayPortionTest : public AppTest {
protected:
    PlayPortionTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        // The whole movie's play is compared with the portion's: both SWF.
        SetNumber("nSkillLevel", 779);
        // The plays open the user's browser, where the tests watch them.
        SetNumber("nBrowser", 1);
        OpenStepsInMainFrame(doc, frame);
        SetText("PlayFolder", scratch.Path().string().c_str());
    }
    ~PlayPortionTest() override
    {
        frame.EndPlayState();
        app.SetMainFrame(nullptr);
        std::filesystem::current_path(cwd_);
    }
    static HWND Item(HWND dialog, int id) { return GetDlgItem(dialog, id); }
    // The key frames the next play leaves out.
    std::vector<int> Marks() const
    {
        std::vector<int> marks;
        for (int i = 0; i < doc.CurrentMovie().GetKeyFrameCount(); ++i)
            marks.push_back(doc.CurrentMovie().GetKeyFrame(i)->m_ExcludedFromPlay);
        return marks;
    }
    // Runs the posted play; the frame count of the movie it wrote, 0 when
    // the browser was not asked to show the page.
    int Played()
    {
        ShellOpenRecorder shell;
        std::filesystem::remove(scratch.Path() / "~player.swf");
        PumpPostedMessages();
        if (shell.opened.empty())
            return 0;
        return publish::ReadSwfFileDetails((scratch.Path() / "~player.swf").string()).frameCount;
    }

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
    // The whole movie with a preloader, for comparison.
    doc.m_SwfVersion = 8;
    doc.m_PreloaderEffect = std::make_unique<CTextPreloader>();
    doc.m_HasPreloader = 1;
    frame.PostCommand(32928);
    const int whole = Played();
    doc.m_HasPreloader = 0;
    frame.PostCommand(32928);
    const int bare = Played();
    ASSERT_GT(whole, bare) << messages.LastText();
    doc.m_HasPreloader = 1;

    frame.RunCommand(33185);
    EXPECT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
    EXPECT_EQ(PlayPortionOf(doc).m_PlayPortionStart, 1);
    EXPECT_EQ(PlayPortionOf(doc).m_PlayPortionEnd, 1);
    // The browser plays it, once the dialog has gone: the second key frame
    // alone, without the preloader, which is the document's again afterwards.
    EXPECT_FALSE(frame.IsPlayerRunning());
    EXPECT_EQ(Marks(), (std::vector<int>{1, 0}));
    const int portion = Played();
    EXPECT_GT(portion, 0);
    EXPECT_LT(portion, bare);
    EXPECT_EQ(doc.m_HasPreloader, 1);
    EXPECT_EQ(Marks(), (std::vector<int>{0, 0}));
    // The same key frame by relative frames keeps the preloader.
    frame.GoToFrame(1);
    DialogDriver relative;
    relative.ExpectDialog(IDD_PLAY_INTERVAL_RELATIVE, [](HWND dialog) {
        SelectListItem(Item(dialog, IDC_PLAY_START), 0);
        SelectListItem(Item(dialog, IDC_PLAY_END), 0);
        ClickButton(Item(dialog, IDOK));
    });
    frame.RunCommand(33274);
    EXPECT_TRUE(relative.Failures().empty()) << ::testing::PrintToString(relative.Failures());
    EXPECT_EQ(Played(), portion + (whole - bare));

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

// Unless the preference sends pages to the user's browser, Play in Web
// Browser shows its page in the program's own "Play" window; the jQuery
// Mobile style's caption adds its hint.
TEST_F(PlayPortionTest, PlayInWebBrowserShowsThePlayWindowUnlessTheUsersBrowserIsChosen)
{
    const struct {
        std::uint32_t style;
        int command;
        const char* caption;
    } cases[] = {
        {779, 32928, "Play"},
        {6196, 33269, "Play"},
        {6213, 33269, "Play -- For accurate widget rendering, select default browser in Preferences > Play"},
    };
    app.Settings().nBrowser = 0;
    for (const auto& c : cases) {
        SetNumber("nSkillLevel", c.style);
        app.Settings().nSkillLevel = c.style;
        const auto page = scratch.Path() / "~test.html";
        std::filesystem::remove(page);
        ShellOpenRecorder shell;
        std::string caption;
        bool written = false;
        DialogDriver driver;
        driver.ExpectDialog(IDD_INTRO, [&](HWND dialog) {
            caption = GetWindowText(dialog);
            written = std::filesystem::exists(page);
            SendMessage(dialog, WM_CLOSE, 0, 0);
        });
        frame.RunCommand(c.command);
        EXPECT_TRUE(driver.Failures().empty()) << c.style << ::testing::PrintToString(driver.Failures());
        EXPECT_EQ(caption, c.caption) << c.style;
        EXPECT_TRUE(written) << c.style << messages.LastText();
        EXPECT_TRUE(shell.opened.empty()) << c.style;
    }
}

// A frame group takes no row: the rows are numbered as the timeline counts
// them, the last row is the default end, and each row names its own key frame.
TEST_F(PlayPortionTest, AFrameGroupTakesNoRowOfTheAbsoluteLists)
{
    CZevMovie& movie = doc.CurrentMovie();
    auto* group = new CFrameGroup;
    movie.InsertKeyFrameBefore(0, group);
    movie.GetKeyFrame(1)->SetGroup(group);
    ASSERT_EQ(movie.GetKeyFrameCount(), 3);
    DialogDriver driver;
    driver.ExpectDialog(IDD_PLAY_INTERVAL, [](HWND dialog) {
        const std::vector<std::string> frames{"Key frame 1", "Key frame 2"};
        EXPECT_EQ(GetListItems(Item(dialog, IDC_PLAY_START)), frames);
        EXPECT_EQ(GetListSelection(Item(dialog, IDC_PLAY_START)), 0);
        EXPECT_EQ(GetListSelection(Item(dialog, IDC_PLAY_END)), 1);
        ClickButton(Item(dialog, IDOK));
    });
    frame.RunCommand(33185);
    EXPECT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
    EXPECT_EQ(PlayPortionOf(doc).m_PlayPortionStart, 1);
    EXPECT_EQ(PlayPortionOf(doc).m_PlayPortionEnd, 2);
    EXPECT_EQ(Marks(), (std::vector<int>{1, 0, 0}));
    const int both = Played();
    DialogDriver again;
    again.ExpectDialog(IDD_PLAY_INTERVAL, [](HWND dialog) {
        // The stored range comes back on the rows it was chosen on.
        EXPECT_EQ(GetListSelection(Item(dialog, IDC_PLAY_START)), 0);
        EXPECT_EQ(GetListSelection(Item(dialog, IDC_PLAY_END)), 1);
        SelectListItem(Item(dialog, IDC_PLAY_START), 1);
        ClickButton(Item(dialog, IDOK));
    });
    frame.RunCommand(33185);
    EXPECT_TRUE(again.Failures().empty()) << ::testing::PrintToString(again.Failures());
    EXPECT_EQ(PlayPortionOf(doc).m_PlayPortionStart, 2);
    EXPECT_EQ(PlayPortionOf(doc).m_PlayPortionEnd, 2);
    const int last = Played();
    EXPECT_GT(last, 0);
    EXPECT_LT(last, both);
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

// A scene opening on a frame group: its list numbers its key frames alone,
// and the row chosen names that key frame, not the group.
TEST_F(PlayPortionTest, AScenesFrameGroupTakesNoRowOfItsLists)
{
    CZevMovie& movie = doc.CurrentMovie();
    auto* group = new CFrameGroup;
    movie.InsertKeyFrameBefore(1, group);
    movie.GetKeyFrame(2)->SetGroup(group);
    doc.GetScene(0)->SetName("Intro");
    doc.GetScene(0)->SetFrameCount(1);
    auto* second = new CScene("Main");
    second->SetFrameCount(2);
    doc.AddScene(second);
    DialogDriver driver;
    driver.ExpectDialog(IDD_PLAY_INTERVAL_SCENES, [](HWND dialog) {
        SelectListItem(Item(dialog, IDC_PLAY_END_SCENE), 1);
        EXPECT_EQ(GetListItems(Item(dialog, IDC_PLAY_END)), std::vector<std::string>{"Key frame 1"});
        SelectListItem(Item(dialog, IDC_PLAY_START_SCENE), 1);
        EXPECT_EQ(GetListSelection(Item(dialog, IDC_PLAY_START)), 0);
        ClickButton(Item(dialog, IDOK));
    });
    frame.RunCommand(33185);
    EXPECT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
    EXPECT_EQ(PlayPortionOf(doc).m_PlayPortionStart, 2);
    EXPECT_EQ(PlayPortionOf(doc).m_PlayPortionEnd, 2);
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
    // Both key frames, in the browser.
    EXPECT_EQ(Marks(), (std::vector<int>{0, 0}));
    EXPECT_GT(Played(), 0);
    EXPECT_FALSE(frame.IsPlayerRunning());
}

// The scene palette's play button plays the selected scenes in the browser
// with the preloader off for that play; the document keeps its setting.
TEST_F(PlayPortionTest, TheScenePalettePlaysTheSelectedScenesWithoutThePreloader)
{
    doc.GetScene(0)->SetFrameCount(1);
    auto* second = new CScene("Main");
    second->SetFrameCount(1);
    doc.AddScene(second);
    ASSERT_TRUE(doc.UsesSceneFrames());
    doc.m_SwfVersion = 8;
    doc.m_PreloaderEffect = std::make_unique<CTextPreloader>();
    int whole[2] = {}, played[2] = {};
    for (const int preloader : {0, 1}) {
        SCOPED_TRACE(preloader);
        doc.m_HasPreloader = preloader;
        frame.PostCommand(32928);
        whole[preloader] = Played();
        second->Select();
        frame.RunCommand(kCmdScenesPlay);
        EXPECT_EQ(Marks(), (std::vector<int>{1, 0}));
        played[preloader] = Played();
        EXPECT_GT(played[preloader], 0);
        EXPECT_LT(played[preloader], whole[preloader]);
        EXPECT_EQ(doc.m_HasPreloader, preloader);
        EXPECT_EQ(Marks(), (std::vector<int>{0, 0}));
    }
    ASSERT_GT(whole[1], whole[0]) << "the whole movie plays its preloader";
    EXPECT_EQ(played[1], played[0]) << "the scene plays without it";
}

TEST_F(PlayPortionTest, AKeyFrameDrawnForViewingKeepsTheMoviesProportions)
{
    auto picture = CViewFrame::DrawKeyFrame(doc, 0, 200, 200);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetWidth(), 200);
    EXPECT_EQ(picture->GetHeight(), 200 * static_cast<int>(doc.m_MovieHeight) / static_cast<int>(doc.m_MovieWidth));
    EXPECT_EQ(CViewFrame::DrawKeyFrame(doc, 0, 0, 10), nullptr);
}

// The viewer opens beside the button that asked for it: its left edge at
// the button's right edge, its client area ending 5 pixels above the
// button's top; its title is the text the caller gave.
TEST_F(PlayPortionTest, TheFrameViewerOpensBesideAndAboveTheButtonWithTheGivenTitle)
{
    DialogDriver driver;
    const platform::RECT button{300, 400, 340, 420};
    platform::RECT window{}, client{};
    std::string title;
    driver.ExpectDialog(0, [&](HWND d) {
        platform::GetWindowRect(d, &window);
        platform::GetClientRect(d, &client);
        title = GetWindowText(d);
        SendMessage(d, WM_KEYDOWN, VK_ESCAPE, 0);
    });
    CViewFrame(doc, 0, "Frame 1 - intro", button).DoModal(nullptr);
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
    EXPECT_EQ(window.left, button.right);
    EXPECT_EQ(window.top, button.top - (client.bottom - client.top) - 5);
    EXPECT_EQ(title, "Frame 1 - intro");
}

// The viewer is as large as its template, 153 by 63 dialog units: the frame
// fitted and centred in the 150 by 60 picture at (2, 2), the movie's
// background around it.
TEST_F(PlayPortionTest, TheFrameViewerShowsTheFrameOnTheMoviesBackgroundInItsTemplatesArea)
{
    doc.m_BackgroundColor = ui::RGB(0, 128, 255);
    SIZE base{6, 13};
    if (HFONT font = platform::CreateFont(-platform::MulDiv(8, platform::GetScreenDpi(), 72), 400, false, false,
                                          "MS Shell Dlg")) {
        base = platform::GetDialogBaseUnits(font);
        platform::DeleteFont(font);
    }
    const platform::RECT template_ = platform::MapDialogRect(base, 0, 0, 153, 63);
    const platform::RECT picture = platform::MapDialogRect(base, 2, 2, 150, 60);
    DialogDriver driver;
    platform::RECT client{};
    COLORREF beside = 0;
    driver.ExpectDialog(0, [&](HWND d) {
        platform::GetClientRect(d, &client);
        CDibSurface surface;
        ui::PaintWindow(d, surface);
        // The movie is wider than high by less than the picture: bands at the sides.
        platform::RECT window{};
        platform::GetWindowRect(d, &window);
        const platform::POINT origin = platform::ClientToScreen(d, {0, 0});
        beside = surface.GetPixel(origin.x - window.left + picture.left + 1,
                                  origin.y - window.top + (picture.top + picture.bottom) / 2);
        SendMessage(d, WM_KEYDOWN, VK_ESCAPE, 0);
    });
    CViewFrame(doc, 0, "Frame 1", platform::RECT{300, 400, 340, 420}).DoModal(nullptr);
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
    EXPECT_EQ(client.right - client.left, template_.right - template_.left);
    EXPECT_EQ(client.bottom - client.top, template_.bottom - template_.top);
    EXPECT_EQ(beside, ui::RGB(0, 128, 255));
}

// Under an HTML5 style the portion still plays as the SWF movie, the only
// export that leaves the marked key frames out (and clears the marks).
TEST_F(PlayPortionTest, UnderAnHtml5StyleThePortionPlaysTheSwfMovie)
{
    frame.State().m_SkillLevel = kStyleHtml5KeyFrames;
    frame.GoToFrame(1);
    DialogDriver driver;
    driver.ExpectDialog(IDD_PLAY_INTERVAL_RELATIVE, [](HWND dialog) {
        SelectListItem(Item(dialog, IDC_PLAY_START), 0);
        ClickButton(Item(dialog, IDOK));
    });
    frame.RunCommand(33274);
    EXPECT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
    EXPECT_EQ(Marks(), (std::vector<int>{1, 0}));
    EXPECT_GT(Played(), 0);
    EXPECT_EQ(Marks(), (std::vector<int>{0, 0}));
}

}  // namespace
