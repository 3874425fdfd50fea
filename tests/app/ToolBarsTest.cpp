// The main window's tool bars without a screen: which bars a level shows,
// the navigation bar following the frame and moving it, the zoom list, the
// lists bar's variants, widths by screen class, and the tips.
#include "AppTestSupport.h"

#include <filesystem>

#include "app/MainFrame.h"
#include "app/ZevView.h"
#include "app/bars/MainBars.h"
#include "document/ZevDoc.h"
#include "model/movie/ZevMovie.h"
#include "model/scene/Scene.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/ScrollBar.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "platform/ui/DialogDriver.h"
#include "shapedialogs.h"
#include "timeline/ScoreDlg.h"
#include "resource.h"
#include "importchooser.h"
#include "scenelists.h"
#include "ui/controls/BitmapCell.h"
#include "ui/controls/ProgressCtrlExx.h"
#include "ui/controls/ScrollBtn.h"
#include "ui/Paint.h"
#include "ui/controls/TextImageBtns.h"

#include <set>

namespace {

using platform::HWND;
using platform::UINT;

// Each test runs a real main window on a simulated screen and looks at its tool bars through
// window texts, sizes, pixels and injected mouse clicks. The fixtures set the screen's width and
// dpi before the window is made, because the bars take their layout from them. A change of style,
// editing context, playing state or window size can replace bars, so tests look a bar up by its id
// again after such a change. Several tests call UpdateCommandUI first to bring bars and buttons up
// to date. Most checks pair a change in the frame or document with what a bar then shows, or a
// click on a bar with what the frame then does.
platform::POINT Middle(const platform::RECT& r) { return platform::POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Makes and shows the main window in its constructor, so a test starts with bars in place and a
// new document. A derived fixture chooses another screen by passing its own width and dpi.
class ToolBarsTest : public AppTest {
protected:
    // A screen `width` wide at `dpi`, set before the window makes its bars.
    explicit ToolBarsTest(int width = 1280, int dpi = 96)
    {
        // The dpi goes in first, since fonts made later depend on it.
        platform::SetScreenDpi(dpi);
        SetNumber("bDontAskGuideWizard", 1);
        platform::SetSystemMetric(platform::SM_CXFULLSCREEN, width);
        // The application gets its document and window before InitInstance runs, and the window is
        // shown last, when both steps have succeeded.
        app.SetDocument(&doc);
        app.SetMainFrame(&frame);
        EXPECT_TRUE(frame.Create());
        EXPECT_TRUE(app.InitInstance());
        frame.ShowWindow(platform::SW_SHOW);
    }
    // The application's pointer is cleared because the frame dies before it. The dpi and the
    // working directory belong to the whole process and would otherwise carry over to the next
    // test.
    ~ToolBarsTest() override
    {
        app.SetMainFrame(nullptr);
        platform::SetScreenDpi(96);
        std::filesystem::current_path(cwd_);
    }
    // Gives back the result instead of checking it, so that a test can stop with ASSERT_TRUE when
    // the sample movie does not open.
    bool OpenSteps()
    {
        return frame.OpenDocumentFile((std::filesystem::path(PELLWICK_SOURCE_DIR) / "tests/data/window/steps.zev").string());
    }
    // Looks the bar up at each call, since the window makes its bars again when its size or style
    // changes. Use it just where a navigation bar must exist; where there may be none, ask
    // GetNavBar for the pointer.
    CNavBar& Nav()
    {
        CNavBar* nav = frame.GetBars().GetNavBar();
        EXPECT_NE(nav, nullptr);
        return *nav;
    }
    // Gives the text as it stands. The bars' labels begin with a space, which the expected texts
    // have to include.
    std::string Text(CTopToolBar& bar, UINT id) { return platform::GetWindowText(bar.GetItem(id)); }
    // The point is in the control's own coordinates and is turned into screen coordinates for the
    // injected mouse. Posted messages are pumped before returning, so commands that the click
    // posts have run by the time the caller checks.
    static void Click(HWND control, platform::POINT at)
    {
        const platform::POINT p = platform::ClientToScreen(control, at);
        platform::InjectMouseDown(p);
        platform::InjectMouseUp(p);
        platform::PumpPostedMessages();
    }

    // Read when the members are initialised, before the constructor's body starts the application.
    std::filesystem::path cwd_ = std::filesystem::current_path();
    // Declared before the frame, so that the window is destroyed while its document still exists.
    CZevDoc doc;
    CMainFrame frame{app};
};

TEST_F(ToolBarsTest, TheNavigationBarFollowsTheFrameAndItsScrollerMovesIt)
{
    ASSERT_TRUE(OpenSteps());
    const int keys = doc.CurrentMovie().GetKeyFrameCount();
    ASSERT_GE(keys, 2);
    CNavBar& nav = Nav();
    EXPECT_EQ(Text(nav, ID_NAV_FRAME_LABEL), " Key frame 1");
    EXPECT_EQ(Text(nav, ID_NAV_TIME_LABEL), " 0.0 sec");
    // The bar counts frames from 1 while m_CurrentFrame counts from 0, so frame 0 of the document
    // stands at position 1 here.
    int min = 0, max = 0;
    nav.GetFrameRange(min, max);
    EXPECT_EQ(min, 1);
    EXPECT_EQ(max, keys);
    EXPECT_EQ(nav.GetFramePos(), 1);
    HWND scroller = nav.GetItem(ID_NAV_SCROLLER);
    // On the first key frame there is nothing to the left, so the left arrow alone is disabled.
    EXPECT_EQ(platform::GetScrollBarDisabledArrows(scroller), unsigned{platform::ESB_DISABLE_LTUP});
    EXPECT_FALSE(platform::GetScrollBarParts(scroller).thumb.IsEmpty());

    // The left arrow on the first frame says nothing; the right one steps a key frame.
    const platform::ScrollBarParts parts = platform::GetScrollBarParts(scroller);
    // Two pixels in from the part's corner lies inside the arrow, whatever the scroller's width.
    Click(scroller, {parts.lineUp.left + 2, parts.lineUp.top + 2});
    EXPECT_EQ(frame.State().m_CurrentFrame, 0);
    Click(scroller, {parts.lineDown.left + 2, parts.lineDown.top + 2});
    EXPECT_EQ(frame.State().m_CurrentFrame, 1);
    EXPECT_EQ(nav.GetFramePos(), 2);
    EXPECT_EQ(Text(nav, ID_NAV_FRAME_LABEL), " Key frame 2");
    EXPECT_NE(Text(nav, ID_NAV_TIME_LABEL), " 0.0 sec");
    // With two key frames the second is also the last, so the disabled arrow changes sides. In a
    // longer movie this step would not reach the end, and nothing is claimed for it.
    if (keys == 2) {
        EXPECT_EQ(platform::GetScrollBarDisabledArrows(scroller), unsigned{platform::ESB_DISABLE_RTDN});
    }

    // The first-frame button is a command of the main window.
    HWND first = nav.GetItem(ID_NAV_FIRST_FRAME);
    ASSERT_TRUE(first);
    // The current frame has just moved from first to second, so the button's enabled state is
    // refreshed before it is clicked.
    frame.GetBars().UpdateCommandUI();
    Click(first, {3, 3});
    EXPECT_EQ(frame.State().m_CurrentFrame, 0);
    EXPECT_EQ(nav.GetTipText(first), "First Key Frame");

    // The first- and last-frame buttons draw themselves: a raised bevel and
    // the "to start" and "to end" glyphs.
    HWND last = nav.GetItem(ID_NAV_LAST_FRAME);
    ASSERT_TRUE(last);
    EXPECT_NE(dynamic_cast<ui::CStartScrollBtn*>(ui::CWnd::FromHandle(first)), nullptr);
    EXPECT_NE(dynamic_cast<ui::CEndScrollBtn*>(ui::CWnd::FromHandle(last)), nullptr);
    for (HWND button : {first, last}) {
        // The button is painted into a bitmap in memory, so single pixels can be read without a
        // display.
        CDibSurface picture;
        ASSERT_TRUE(ui::PaintWindow(button, picture));
        const int w = picture.GetWidth(), h = picture.GetHeight();
        EXPECT_EQ(picture.GetPixel(w - 1, h - 1), ui::RGB(0, 0, 0)) << "the bevel's dark outer corner";
        EXPECT_EQ(picture.GetPixel(2, 1), ui::RGB(224, 224, 224)) << "its light top edge";
        // The bar of the "to start" glyph is looked for at x 4 and that of the "to end" glyph at x
        // 8, both in row 8. Two swapped glyphs would fail.
        EXPECT_EQ(picture.GetPixel(button == first ? 4 : 8, 8), ui::RGB(0, 0, 0)) << "the glyph's bar";
    }
}

// In a movie of scenes the bar's first and last key frame are the current
// scene's, and each button is off where it would not move.
TEST_F(ToolBarsTest, TheFirstAndLastKeyFrameButtonsStayInTheCurrentScene)
{
    ASSERT_TRUE(OpenSteps());
    const int keys = doc.CurrentMovie().GetKeyFrameCount();
    doc.AddNewScene("Credits");
    const int start = doc.GetCurSceneStartFrame();
    // The new scene is put after the existing key frames. With two of them, at indexes 0 and 1, it
    // starts at index 2.
    ASSERT_EQ(start, keys);
    frame.GoToFrame(start);
    frame.RunCommand(32825);  // a second key frame in this scene
    // One key frame came with the new scene and one from the command. Two become four, and the
    // current one is index 3, the last of its scene.
    ASSERT_EQ(doc.CurrentMovie().GetKeyFrameCount(), keys + 2);
    ASSERT_EQ(frame.State().m_CurrentFrame, start + 1);
    auto enabled = [this](UINT id) { return frame.QueryCommand(id).m_bEnabled; };
    EXPECT_FALSE(enabled(ID_NAV_LAST_FRAME)) << "on the scene's last key frame";
    EXPECT_TRUE(enabled(ID_NAV_FIRST_FRAME));
    // Must stop at the scene's start, index 2 in a movie that had two key frames, and not at the
    // movie's index 0.
    frame.RunCommand(ID_NAV_FIRST_FRAME);
    EXPECT_EQ(frame.State().m_CurrentFrame, start);
    EXPECT_EQ(doc.m_CurrentScene, 1);
    EXPECT_FALSE(enabled(ID_NAV_FIRST_FRAME)) << "on the scene's first key frame";
    frame.GoToFrame(0);
    ASSERT_EQ(doc.m_CurrentScene, 0);
    // From the first scene the command goes to index keys - 1, although the movie has two more key
    // frames behind it.
    frame.RunCommand(ID_NAV_LAST_FRAME);
    EXPECT_EQ(frame.State().m_CurrentFrame, keys - 1);
    EXPECT_EQ(doc.m_CurrentScene, 0);
}

// Rename Scene... on the current scene, and the score's Rename... on the
// current key frame: the navigation bar names each anew.
// A movie of one key frame: the frame is both first and last, and the
// first-frame rule, applied last, leaves the right arrow enabled.
TEST_F(ToolBarsTest, OneKeyFrameDisablesOnlyTheLeftArrow)
{
    // A new document has a single key frame, so no file is opened here.
    ASSERT_EQ(doc.CurrentMovie().GetKeyFrameCount(), 1);
    // Called directly to make the bars take the frame's state, as no move between frames can
    // happen in this movie.
    frame.GetBars().FrameChanged();
    EXPECT_EQ(platform::GetScrollBarDisabledArrows(Nav().GetItem(ID_NAV_SCROLLER)),
              unsigned{platform::ESB_DISABLE_LTUP});
}

// The scene button ends the operation on the stage (here an open drawer)
// before its menu shows; Escape closes the menu.
TEST_F(ToolBarsTest, TheSceneButtonEndsTheStageOperationBeforeItsMenu)
{
    ASSERT_TRUE(OpenSteps());
    ASSERT_NE(Nav().GetItem(ID_NAV_SCENE), nullptr);
    ASSERT_TRUE(frame.OpenDrawer(706, 0, {33082, 33081}, false));
    // Set by hand to match the drawer just opened, so that the last check can see it cleared.
    frame.m_nOpenDrawer = 706;
    // Escape is posted before the command because the menu keeps control until it is closed. The
    // key waits in the queue and the menu's own loop picks it up; after the command it would come
    // too late.
    platform::PostMessage(frame.GetSafeHwnd(), platform::WM_KEYDOWN, platform::VK_ESCAPE, 0);
    frame.RunCommand(ID_NAV_SCENE);
    EXPECT_EQ(frame.GetDrawer(), nullptr);
    EXPECT_EQ(frame.m_nOpenDrawer, 0);
}

TEST_F(ToolBarsTest, ARenamedSceneOrKeyFrameShowsItsNewNameInTheNavigationBar)
{
    ASSERT_TRUE(OpenSteps());
    doc.AddNewScene("Credits");
    frame.GoToFrame(doc.GetCurSceneStartFrame());
    ASSERT_EQ(Text(Nav(), ID_NAV_SCENE_LABEL), " Credits");
    platform::DialogDriver driver;
    // Queued before the command, which returns only when its dialog is closed. The step types the
    // new name and then sends OK.
    driver.ExpectDialog(IDD_RENAME_SCENE, [](HWND dialog) {
        platform::SetWindowText(platform::GetDlgItem(dialog, IDC_RENAME_SCENE_NAME), "Titles");
        platform::SendMessage(dialog, platform::WM_COMMAND, ui::IDOK, 0);
    });
    frame.RunCommand(33202);
    // The message after ASSERT_TRUE is built just when the check fails, so front() is not called
    // on an empty list.
    ASSERT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_EQ(Text(Nav(), ID_NAV_SCENE_LABEL), " Titles");
    // Undo and redo show the name each puts back.
    frame.RunCommand(ID_EDIT_UNDO);
    // The document's name is checked before the label, so a failure tells an undo that did not
    // work from a bar that was not refreshed.
    ASSERT_EQ(doc.GetSceneName(doc.GetSceneCount() - 1), "Credits");
    EXPECT_EQ(Text(Nav(), ID_NAV_SCENE_LABEL), " Credits");
    frame.RunCommand(ID_EDIT_REDO);
    ASSERT_EQ(doc.GetSceneName(doc.GetSceneCount() - 1), "Titles");
    EXPECT_EQ(Text(Nav(), ID_NAV_SCENE_LABEL), " Titles");

    frame.ShowScoreWindow();
    ASSERT_NE(frame.GetScoreWindow(), nullptr);
    driver.ExpectDialog(IDD_RENAME_FRAME, [](HWND dialog) {
        platform::SetWindowText(platform::GetDlgItem(dialog, IDC_RENAME_FRAME_NAME), "Start");
        platform::SendMessage(dialog, platform::WM_COMMAND, ui::IDOK, 0);
    });
    frame.GetScoreWindow()->RunFrameMenuCommand(33182);  // the ruler menu's Rename...
    ASSERT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_EQ(Text(Nav(), ID_NAV_FRAME_LABEL), " Start");
    frame.RunCommand(ID_EDIT_UNDO);
    // Without a name of its own the key frame is shown by its number. The new scene's frame has
    // index 2 in the sample movie, hence 3.
    EXPECT_EQ(Text(Nav(), ID_NAV_FRAME_LABEL), " Key frame 3");
}

TEST_F(ToolBarsTest, IntervalsAndScrollerWidths)
{
    ASSERT_TRUE(OpenSteps());
    doc.m_FrameRate = 12;
    CNavBar& nav = Nav();
    // With 1 as the second argument the interval is shown in seconds. 2 tweens and the step to the
    // next key frame make 3 frames, and 3 / 12 is 0.250.
    nav.ShowInterval(2, 1);
    EXPECT_EQ(Text(nav, ID_NAV_INTERVAL_LABEL), " 0.250 sec");
    nav.ShowInterval(4, 0);
    // With 0 as the second argument the number is shown as it is, as a count of tweens.
    EXPECT_EQ(Text(nav, ID_NAV_INTERVAL_LABEL), " 4 tweens");
    const struct {
        int screen;
        int width;
    } cases[] = {{1100, 520}, {1300, 600}, {700, 100}, {640, 125}};
    // The screen class decides how the width is worked out, so a wider screen does not always give
    // a wider scroller: 640 gives 125 and 700 just 100.
    for (const auto& c : cases)
        EXPECT_EQ(CNavBar::ScrollerWidth(ScreenClass::Of(c.screen), c.screen), c.width) << c.screen;
    // The bar's own scroller, at 1280 (large): made again when the window
    // took its size, so the window's width less 700.
    platform::RECT client;
    frame.GetClientRect(&client);
    // Measured against the client width, since the frame's borders make it differ from the width
    // of the screen.
    EXPECT_EQ(platform::GetWindowRectInParent(Nav().GetItem(ID_NAV_SCROLLER)).Width(), client.Width() - 700);
}

TEST_F(ToolBarsTest, TheZoomListAndTheStageZoomFollowEachOther)
{
    CTopToolBar* lists = frame.GetBars().GetBar(ID_BAR_LISTS);
    ASSERT_NE(lists, nullptr);
    EXPECT_EQ(frame.GetBars().GetActiveToolBar(), lists);
    EXPECT_EQ(lists->FindZoomIndex(0.5f), 0);
    // A zoom that is not in the table gives -1, and the next line shows that -1 turns back into a
    // factor of 0 instead of reading outside the table.
    EXPECT_EQ(lists->FindZoomIndex(1.5f), -1);
    EXPECT_EQ(lists->GetZoomFactor(-1), 0.0f);
    HWND combo = lists->GetItem(ID_ZOOM_LIST);
    ASSERT_TRUE(combo);
    EXPECT_EQ(platform::GetListItems(combo).front(), ".5x");
    EXPECT_EQ(platform::GetListItems(combo).back(), "10x");
    EXPECT_EQ(platform::GetListSelection(combo), 1);

    // The change of selection reaches the frame through messages, so they are pumped before the
    // zoom is read.
    platform::SelectListItem(combo, 3);  // "3x", as the user picks it
    platform::PumpPostedMessages();
    EXPECT_EQ(frame.GetZoom(), 3.0f);

    frame.SetZoom(0.5f);
    EXPECT_EQ(platform::GetListSelection(combo), 0);
    // The stage accepts a zoom that the list lacks. The list then has to show no choice, because
    // keeping the old row would name a wrong zoom.
    frame.SetZoom(0.25f);  // not in the list: nothing chosen
    EXPECT_EQ(platform::GetListSelection(combo), -1);
}

TEST_F(ToolBarsTest, TheLevelDecidesTheBarsAndTheListsBarVariant)
{
    // The rows at 900 and 901 stand on both sides of a limit, where the entries go from 20 to 24.
    // Large icons bring the number back to 20 even at 1280, and the other level has 18 at that
    // same width.
    const struct {
        int level;
        int width;
        bool largeIcons;
        std::size_t entries;
    } variants[] = {{6196, 900, false, 20}, {6196, 901, false, 24}, {6196, 1280, true, 20}, {6213, 1280, false, 18}};
    for (const auto& v : variants)
        EXPECT_EQ(CListsBarA::EntriesFor(v.level, v.width, v.largeIcons).size(), v.entries) << v.level << " " << v.width;

    EXPECT_EQ(CListsBarBase::LevelText(33095, true), " Basic skills interface");
    // The level 1 stands for two texts, and the second argument decides between them.
    EXPECT_EQ(CListsBarBase::LevelText(1, true), " Basic skills interface");
    EXPECT_EQ(CListsBarBase::LevelText(1, false), " Wizards for effects/slideshow");

    CMainBars& bars = frame.GetBars();
    // Changing the style replaces the set of bars, so each one is looked up again and may now be
    // null.
    frame.SwitchStyle(ID_STYLE_WIZARDS);
    EXPECT_EQ(bars.GetNavBar(), nullptr);
    EXPECT_EQ(bars.GetBar(ID_BAR_LISTS), nullptr);
    ASSERT_NE(bars.GetBar(ID_BAR_NAVX), nullptr);
    EXPECT_EQ(Text(*bars.GetBar(ID_BAR_NAVX), ID_NAV_FRAME_LABEL), " Wizard");
    // Without a navigation bar its reads answer 1 and its writes do nothing.
    EXPECT_EQ(bars.GetFramePos(), 1);
    EXPECT_EQ(bars.GetFrameLimit(), 1);
    // There is nothing to compare afterwards: the call just has to get by without a navigation
    // bar.
    bars.SetFramePos(5, 1);

    // The slide-show level: the slider bar alone, its section buttons 165 wide.
    frame.SwitchStyle(ID_STYLE_SLIDESHOW);
    EXPECT_EQ(bars.GetNavBar(), nullptr);
    EXPECT_EQ(bars.GetBar(ID_BAR_LISTS), nullptr);
    CTopToolBar* slider = bars.GetBar(ID_BAR_SLIDER);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(bars.GetActiveToolBar(), slider);
    for (UINT section : CJssorBar::kSections)
        EXPECT_EQ(platform::GetWindowRectInParent(slider->GetItem(section)).Width(), 165) << section;
    EXPECT_EQ(Text(*slider, ID_LEVEL_LABEL), " Html5 Slideshow Ad");
    // This bar has no zoom table, so even a small index answers 0.
    EXPECT_EQ(slider->GetZoomFactor(1), 0.0f);

    frame.SwitchStyle(ID_STYLE_HTML5);
    EXPECT_NE(bars.GetNavBar(), nullptr);
    EXPECT_EQ(bars.GetBar(ID_BAR_SLIDER), nullptr);
    ASSERT_NE(bars.GetBar(ID_BAR_LISTS), nullptr);
    EXPECT_EQ(Text(*bars.GetBar(ID_BAR_LISTS), ID_LEVEL_LABEL), " Html5 with Keyframe Animation");
    // The stage lies between the bars.
    platform::RECT view = platform::GetWindowRectInParent(frame.GetZevView()->m_hWnd);
    // The edges may touch but not overlap: the stage starts at or below the lists bar and ends at
    // or above the navigation bar.
    EXPECT_GE(view.top, platform::GetWindowRectInParent(bars.GetBar(ID_BAR_LISTS)->m_hWnd).bottom);
    EXPECT_LE(view.bottom, platform::GetWindowRectInParent(bars.GetNavBar()->m_hWnd).top);
}

TEST_F(ToolBarsTest, PageTabsGoToTheFirstPageOfTheirName)
{
    ASSERT_TRUE(OpenSteps());
    // The two pages made below take one key frame each, so the movie must have exactly two.
    ASSERT_EQ(doc.CurrentMovie().GetKeyFrameCount(), 2);
    // Two pages of one key frame each, both named "Home".
    doc.GetScene(0)->SetName("Home");
    doc.GetScene(0)->SetFrameCount(1);
    // Handed to the document by AddScene; the test does not delete it.
    auto* second = new CScene("Home");
    second->SetFrameCount(1);
    doc.AddScene(second);
    frame.SwitchStyle(ID_STYLE_JQUERY);
    CMainBars& bars = frame.GetBars();
    EXPECT_EQ(bars.GetNavBar(), nullptr);
    // The cast of a null pointer stays null, so the check on the next line still catches a missing
    // bar.
    auto* pages = static_cast<CPagesBar*>(bars.GetBar(ID_BAR_PAGES));
    ASSERT_NE(pages, nullptr);
    HWND tabs = pages->GetTabStrip();
    ASSERT_EQ(platform::TabGetItemCount(tabs), 2);

    frame.GoToFrame(1);
    // The scene is set directly and the tabs are filled afterwards, since filling them picks the
    // tab of the current scene.
    doc.m_CurrentScene = 1;
    pages->FillTabs();
    EXPECT_EQ(platform::TabGetCurSel(tabs), 1);
    // Another tab first, then the second "Home": the first page of that name.
    Click(tabs, Middle(platform::TabGetItemRect(tabs, 0)));
    // The second tab was already chosen before these clicks, and clicking a chosen tab is no
    // change. Going to the first tab in between makes this click count. Both tabs read "Home", and
    // the search by name ends at scene 0, so frame 0 is shown.
    Click(tabs, Middle(platform::TabGetItemRect(tabs, 1)));
    EXPECT_EQ(frame.State().m_CurrentFrame, 0);
    EXPECT_EQ(doc.m_CurrentScene, 0);

    // A page renamed since the tabs were filled: its tab matches nothing.
    frame.GoToFrame(1);
    doc.m_CurrentScene = 1;
    doc.GetScene(1)->SetName("Away");
    doc.GetScene(0)->SetName("Start");
    // The tab still reads "Home" while the scenes are now "Start" and "Away". No scene matches, so
    // the frame stays at 1.
    Click(tabs, Middle(platform::TabGetItemRect(tabs, 0)));
    EXPECT_EQ(frame.State().m_CurrentFrame, 1);
}

}  // namespace

namespace {

// A document whose first key frame holds a movie clip and a button, each with its own timeline.
class ContextBarsTest : public ToolBarsTest {
protected:
    // Runs after the base constructor has made the window. When an ASSERT fails in SetUp the
    // test's body is skipped, so the tests can use both pointers without checking them.
    void SetUp() override
    {
        ASSERT_TRUE(frame.OpenDocumentFile((std::filesystem::path(PELLWICK_TEST_DATA) / "as3doc" / "timeline8.zev").string()));
        // Sorts the clips of the first key frame into buttons and others, passing over empty
        // records and those without a movie of their own. If there are several of one kind, the
        // last one is kept.
        for (ShapeByFrame* r : doc.GetMovie()->m_KeyFrames.GetAt(0)->CurrentShapes())
            if (r && r->IsSprite() && r->GetShape()->GetMovieHolder())
                (r->IsButton() ? button_ : clip_) = r;
        ASSERT_NE(clip_, nullptr);
        ASSERT_NE(button_, nullptr);
    }
    // Answers false both for a button that is up and for an item that is not a text button, so a
    // false answer alone does not prove that the button exists.
    bool Pressed(CTopToolBar& bar, UINT id)
    {
        auto* b = dynamic_cast<ui::CTextBtn*>(ui::CWnd::FromHandle(bar.GetItem(id)));
        return b && b->m_bLatched;
    }

    // Borrowed from the open document; both stay null until SetUp finds them.
    ShapeByFrame* clip_ = nullptr;
    ShapeByFrame* button_ = nullptr;
};

TEST_F(ContextBarsTest, AMovieClipsTimelineShowsTheSpriteBarAndItsGoToButtonLeaves)
{
    CMainBars& bars = frame.GetBars();
    ASSERT_TRUE(frame.SymbolContexts().EnterMovieClipFrames(clip_->GetShape(), -1));
    // Entering a timeline changes the editing context, and this call makes the bars follow it.
    // Looking up the sprite bar belongs after it.
    bars.UpdateCommandUI();
    CTopToolBar* sprite = bars.GetBar(ID_BAR_SPRITE);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(bars.GetBar(ID_BAR_LISTS), nullptr);
    EXPECT_EQ(bars.GetActiveToolBar(), sprite);
    // The last part of the context's path is the symbol being edited, and the label is built from
    // that name.
    const std::string name = frame.SymbolContexts().Context().path.back();
    EXPECT_EQ(Text(*sprite, 4270), " Movie Clip " + name);
    EXPECT_EQ(Text(*sprite, 703), " Main movie");
    EXPECT_EQ(sprite->GetTipText(sprite->GetItem(703)), "Go To");
    // The stage's view sits below the sprite bar.
    EXPECT_GE(platform::GetWindowRectInParent(frame.GetZevView()->m_hWnd).top,
              platform::GetWindowRectInParent(sprite->m_hWnd).bottom);

    Click(sprite->GetItem(703), {5, 5});
    // The click has left the clip and this refresh takes the sprite bar away, so the pointer from
    // before is not used again.
    bars.UpdateCommandUI();
    EXPECT_EQ(frame.SymbolContexts().Context().kind, editing::CEditingContext::MainMovie);
    EXPECT_EQ(bars.GetBar(ID_BAR_SPRITE), nullptr);
    ASSERT_NE(bars.GetBar(ID_BAR_LISTS), nullptr);
    // The names stay with the main window for the next time.
    EXPECT_EQ(bars.m_SymbolName, name);
}

// A clip's frames take pictures, GIFs and dynamic text but no drawing, SWF
// movie or page widget; a button's states take neither of the three imports.
TEST_F(ContextBarsTest, ASymbolsTimelineOffersOnlyTheImportsAndPlacingsItTakes)
{
    const struct {
        UINT id;
        bool inClip, inStates;
    } cases[] = {{32979, true, true},   {6176, true, true},   {32978, false, false}, {33291, false, false},
                 {635, false, false},   {33063, true, true},  {33311, false, false}};
    // Shows that each command is available to begin with, so one that is off later is off because
    // of the symbol's timeline.
    for (const auto& c : cases)
        EXPECT_TRUE(frame.QueryCommand(c.id).m_bEnabled) << c.id << " in the main movie";
    ASSERT_TRUE(frame.SymbolContexts().EnterMovieClipFrames(clip_->GetShape(), -1));
    for (const auto& c : cases)
        EXPECT_EQ(frame.QueryCommand(c.id).m_bEnabled, c.inClip) << c.id << " in the clip's frames";
    // File > Import... offers there only the kinds the clip takes.
    std::vector<bool> offered;
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_MENU_IMPORT, [&offered](HWND dialog) {
        for (int id : {IDC_IMPORT_KIND_IMAGE, IDC_IMPORT_KIND_GIF, IDC_IMPORT_KIND_SWF, IDC_IMPORT_KIND_VECTOR})
            offered.push_back(platform::IsWindowEnabled(platform::GetDlgItem(dialog, id)));
        // Cancel ends the command without importing, so the clip is unchanged for the rest of the
        // test.
        platform::SendMessage(dialog, platform::WM_COMMAND, ui::IDCANCEL, 0);
    });
    frame.RunCommand(33196);
    ASSERT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_EQ(offered, (std::vector<bool>{true, true, false, false}));
    // The clip is left first; otherwise the button would be entered from inside the clip and not
    // from the main movie.
    ASSERT_TRUE(frame.SymbolContexts().Leave(-1));
    ASSERT_TRUE(frame.SymbolContexts().EnterButtonStates(button_->GetShape(), 0));
    for (const auto& c : cases)
        EXPECT_EQ(frame.QueryCommand(c.id).m_bEnabled, c.inStates) << c.id << " in the button's states";
}

TEST_F(ContextBarsTest, AButtonsStatesShowTheSymbolBarWithTheStatePressed)
{
    CMainBars& bars = frame.GetBars();
    ASSERT_TRUE(frame.SymbolContexts().EnterButtonStates(button_->GetShape(), 0));
    bars.UpdateCommandUI();
    auto* symbol = static_cast<CSymbolBar*>(bars.GetBar(ID_BAR_SYMBOL));
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(Text(*symbol, 4270), " Button " + frame.SymbolContexts().Context().path.back());
    // This label has two leading spaces where the others have one.
    EXPECT_EQ(Text(*symbol, 504), "  Up");
    EXPECT_TRUE(Pressed(*symbol, 504));
    EXPECT_FALSE(Pressed(*symbol, 505));
    // Down: pressing it shows it alone pressed; the file's button has no
    // Down state of its own, whose question the test declines.
    ASSERT_EQ(doc.CurrentMovie().GetKeyFrameCount(), 3);
    {
        platform::DialogDriver driver;
        // Queued before the click, because the question comes up while the click is being handled.
        driver.ExpectDialog(IDD_NO_OVER_DOWN,
                            [](HWND dialog) { platform::SendMessage(dialog, platform::WM_COMMAND, ui::IDCANCEL, 0); });
        Click(symbol->GetItem(506), {5, 5});
        platform::PumpPostedMessages();
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    }
    bars.UpdateCommandUI();
    // Cancelling the question does not stop the move: the Down frame is shown although it has no
    // picture of its own.
    EXPECT_EQ(frame.State().m_CurrentFrame, 2);
    // Goes through the three state buttons, so an earlier state left pressed would fail as well.
    for (UINT id : {504u, 505u, 506u})
        EXPECT_EQ(Pressed(*symbol, id), id == 506u) << id;

    // Its own zoom list: nothing chosen when filled; "3x" is index 3 of its table.
    HWND combo = symbol->GetItem(ID_ZOOM_LIST);
    ASSERT_TRUE(combo);
    EXPECT_EQ(platform::GetListItems(combo).size(), 11u);
    // Picking a row here has to change the same stage zoom as the main movie's list does.
    platform::SelectListItem(combo, 3);
    platform::PumpPostedMessages();
    EXPECT_EQ(frame.GetZoom(), 3.0f);

    Click(symbol->GetItem(959), {5, 5});
    bars.UpdateCommandUI();
    EXPECT_EQ(bars.GetBar(ID_BAR_SYMBOL), nullptr);
}

TEST_F(ContextBarsTest, TheContextBarsButtonsCarryTheirTips)
{
    CMainBars& bars = frame.GetBars();
    // Checks a bar against pairs of control id and tip, and names the id on failure, so one run
    // shows each tip that is wrong.
    const auto tips = [](CTopToolBar& bar, std::vector<std::pair<UINT, std::string>> expected) {
        for (const auto& [id, tip] : expected)
            EXPECT_EQ(bar.GetTipText(bar.GetItem(id)), tip) << id;
    };
    ASSERT_TRUE(frame.SymbolContexts().EnterMovieClipFrames(clip_->GetShape(), -1));
    bars.UpdateCommandUI();
    ASSERT_NE(bars.GetBar(ID_BAR_SPRITE), nullptr);
    tips(*bars.GetBar(ID_BAR_SPRITE), {{4270, "Symbol Being Edited"}, {703, "Go To"},
        {32952, "Properties of Selected Objects"}, {638, "Score/Timeline"}, {57643, "Undo"}, {57644, "Redo"},
        {4133, "Pan the View"}, {132, "Zoom"}, {33084, "Overlay Main Movie"}, {57670, "Help"}});
    // Each context is left before the next one is entered, so that the bars belong to the main
    // movie in between.
    ASSERT_TRUE(frame.SymbolContexts().Leave(-1));
    ASSERT_TRUE(frame.SymbolContexts().EnterButtonStates(button_->GetShape(), 0));
    bars.UpdateCommandUI();
    ASSERT_NE(bars.GetBar(ID_BAR_SYMBOL), nullptr);
    tips(*bars.GetBar(ID_BAR_SYMBOL), {{4270, "Symbol Being Edited"}, {959, "Go To"},
        {504, "Button's appearance when mouse pointer is not over button"},
        {505, "Button's appearance when mouse pointer is over button"},
        {506, "Button's appearance as button is clicked"}, {32952, "Properties of Selected Objects"},
        {57643, "Undo"}, {57644, "Redo"}, {4133, "Pan the View"}, {132, "Zoom"}, {57670, "Help"}});
    ASSERT_TRUE(frame.SymbolContexts().Leave(-1));
    // The first command turns single stepping on and the second takes a step, which is what brings
    // up the player's bar.
    frame.RunCommand(ID_PLAY_SINGLE_STEP);
    frame.RunCommand(ID_PLAY_STEP_FORWARD);
    bars.UpdateCommandUI();
    ASSERT_NE(bars.GetBar(ID_BAR_SINGLE_STEP), nullptr);
    // Items 184 and 285 are listed with empty tips, so a tip given to them by mistake would also
    // be found.
    tips(*bars.GetBar(ID_BAR_SINGLE_STEP), {{184, ""}, {285, ""}, {219, "Scroll Frames"}, {229, "Stop Play"},
        {32874, "Step Backward"}, {32873, "Step Forward"}, {116, "Convert to Key"}, {32872, "Capture Movie Frames"}});
    // Stops the stepping, so the window is not taken down in the middle of it.
    frame.RunCommand(229);
}

// Wider than 650 pixels the sprite bar's name and go-to slots take 175.
TEST_F(ContextBarsTest, TheSpriteBarsSlotsFollowTheScreenWidth)
{
    CMainBars& bars = frame.GetBars();
    for (auto [screen, label, back] : {std::tuple{640, 120, 90}, {700, 175, 175}}) {
        // The width is changed before the clip is entered, since the sprite bar takes its slot
        // widths when it is made.
        platform::SetSystemMetric(platform::SM_CXFULLSCREEN, screen);
        ASSERT_TRUE(frame.SymbolContexts().EnterMovieClipFrames(clip_->GetShape(), -1));
        bars.UpdateCommandUI();
        CTopToolBar* sprite = bars.GetBar(ID_BAR_SPRITE);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(platform::GetWindowRectInParent(sprite->GetItem(4270)).Width(), label) << screen;
        EXPECT_EQ(platform::GetWindowRectInParent(sprite->GetItem(703)).Width(), back) << screen;
        ASSERT_TRUE(frame.SymbolContexts().Leave(-1));
        // Takes the sprite bar away, so the next pass makes a new one for its own width instead of
        // finding the old one.
        bars.UpdateCommandUI();
    }
    // The metric is shared by the process; 1280 is the width the fixture starts with.
    platform::SetSystemMetric(platform::SM_CXFULLSCREEN, 1280);
}

// The go-to button names the timeline a leave goes back to: a button's
// state, or the clip holding this one.
TEST_F(ContextBarsTest, TheGoToButtonNamesTheEnclosingTimeline)
{
    CMainBars& bars = frame.GetBars();
    ASSERT_TRUE(frame.SymbolContexts().EnterButtonStates(button_->GetShape(), 0));
    // AddMovieClip also enters the new clip, so the editing context is now a clip inside a
    // button's state.
    ASSERT_NE(frame.SymbolContexts().AddMovieClip(), nullptr);
    bars.UpdateCommandUI();
    CTopToolBar* sprite = bars.GetBar(ID_BAR_SPRITE);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(Text(*sprite, 703), " Button state");
    // Read before the second clip is added, because from then on the end of the path names the
    // inner clip.
    const std::string outer = frame.SymbolContexts().Context().path.back();
    ASSERT_NE(frame.SymbolContexts().AddMovieClip(), nullptr);
    bars.UpdateCommandUI();
    // Looked up again, as the bar for the outer clip may have been replaced.
    sprite = bars.GetBar(ID_BAR_SPRITE);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(Text(*sprite, 703), " " + outer);
}

TEST_F(ContextBarsTest, EachEditingContextColoursTheBarsLabels)
{
    CMainBars& bars = frame.GetBars();
    // One channel stands out in each context: red 230 in the main movie, green 230 in a clip, blue
    // 230 in a button's states. A mixed-up context is therefore seen in the colour.
    EXPECT_EQ(bars.m_StateColor, ui::RGB(230, 220, 220));
    ASSERT_TRUE(frame.SymbolContexts().EnterMovieClipFrames(clip_->GetShape(), -1));
    bars.UpdateCommandUI();
    EXPECT_EQ(bars.m_StateColor, ui::RGB(220, 230, 220));
    ASSERT_TRUE(frame.SymbolContexts().Leave(-1));
    ASSERT_TRUE(frame.SymbolContexts().EnterButtonStates(button_->GetShape(), 0));
    bars.UpdateCommandUI();
    EXPECT_EQ(bars.m_StateColor, ui::RGB(220, 220, 230));
    frame.StartPlaying(true);
    // Read without a refresh in between: starting to play has to set the colour by itself.
    EXPECT_EQ(bars.m_StateColor, ui::RGB(240, 230, 220));
    // Stopped inside the button's timeline: the movie clips' colour.
    frame.EndPlayState();
    bars.UpdateCommandUI();
    EXPECT_EQ(bars.m_StateColor, ui::RGB(220, 230, 220));
    ASSERT_TRUE(frame.SymbolContexts().Leave(-1));
    bars.UpdateCommandUI();
    EXPECT_EQ(bars.m_StateColor, ui::RGB(230, 220, 220));
}

// In a movie clip's timeline the style's own lists bar gives way to the
// sprite bar, and comes back with the main movie.
TEST_F(ContextBarsTest, TheStylesListsBarGivesWayToTheSpriteBar)
{
    CMainBars& bars = frame.GetBars();
    const struct {
        UINT style;
        UINT lists;
    } styles[] = {{ID_STYLE_WIZARDS, ID_BAR_LISTS_WIZARD}, {ID_STYLE_HTML5, ID_BAR_LISTS}};
    // The same round trip is made for two styles whose lists bars have different ids, so the bar
    // that returns must be the style's own and not a fixed one.
    for (const auto& s : styles) {
        SCOPED_TRACE(s.style);
        frame.SwitchStyle(static_cast<int>(s.style));
        bars.UpdateCommandUI();
        ASSERT_NE(bars.GetBar(s.lists), nullptr);
        ASSERT_TRUE(frame.SymbolContexts().EnterMovieClipFrames(clip_->GetShape(), -1));
        bars.UpdateCommandUI();
        EXPECT_NE(bars.GetBar(ID_BAR_SPRITE), nullptr);
        EXPECT_EQ(bars.GetBar(s.lists), nullptr);
        ASSERT_TRUE(frame.SymbolContexts().Leave(-1));
        bars.UpdateCommandUI();
        EXPECT_EQ(bars.GetBar(ID_BAR_SPRITE), nullptr);
        EXPECT_NE(bars.GetBar(s.lists), nullptr);
    }
}

// A button's states name the state shown in the compact bar, in place of
// the style's navigation (the player's mode while it plays), and have no
// right dock bar; both come back with the main movie.
TEST_F(ContextBarsTest, AButtonsStatesNameTheirStateInPlaceOfTheNavigation)
{
    CMainBars& bars = frame.GetBars();
    const struct {
        UINT style;
        UINT navigation;
        const char* outside;  // the compact bar's title outside the states, if it stays
        bool dock;            // the style has a right dock bar
    } styles[] = {{ID_STYLE_HTML5, ID_BAR_NAV, nullptr, true},
                  {ID_STYLE_JQUERY, ID_BAR_PAGES, nullptr, true},
                  {ID_STYLE_WIZARDS, ID_BAR_NAVX, " Wizard", false}};
    // Turns a missing compact bar into the text "(none)". The checks can then compare texts in
    // either case, and a null "outside" in the table stands for the same thing.
    auto title = [&bars] {
        CTopToolBar* compact = bars.GetBar(ID_BAR_NAVX);
        return compact ? platform::GetWindowText(compact->GetItem(ID_NAV_FRAME_LABEL)) : std::string("(none)");
    };
    for (const auto& s : styles) {
        SCOPED_TRACE(s.style);
        frame.SwitchStyle(static_cast<int>(s.style));
        bars.UpdateCommandUI();
        ASSERT_NE(bars.GetBar(s.navigation), nullptr);
        EXPECT_EQ(bars.GetRightDock() != nullptr, s.dock);
        // Starts at state 1, which is Over, so the title cannot be right just by showing the first
        // state.
        ASSERT_TRUE(frame.SymbolContexts().EnterButtonStates(button_->GetShape(), 1));
        bars.UpdateCommandUI();
        EXPECT_EQ(title(), " Over State");
        EXPECT_EQ(bars.GetRightDock(), nullptr);
        EXPECT_EQ(bars.GetNavBar(), nullptr);
        EXPECT_EQ(bars.GetBar(ID_BAR_PAGES), nullptr);
        // Changes the state without leaving the button; the title must follow while the bar stays.
        frame.SymbolContexts().ShowButtonState(0);
        bars.UpdateCommandUI();
        EXPECT_EQ(title(), " Up State");
        // Playing takes over the title at once, with no refresh. After the end the refresh has to
        // bring back the state's name and not the style's navigation.
        frame.StartPlaying(true);
        EXPECT_EQ(title(), " Play - Once");
        frame.EndPlayState();
        bars.UpdateCommandUI();
        EXPECT_EQ(title(), " Up State");
        EXPECT_EQ(bars.GetNavBar(), nullptr);
        ASSERT_TRUE(frame.SymbolContexts().Leave(-1));
        bars.UpdateCommandUI();
        EXPECT_NE(bars.GetBar(s.navigation), nullptr);
        // In the style that keeps its compact bar, the title must be the old one again; in the
        // others the bar must be gone.
        EXPECT_EQ(title(), s.outside ? s.outside : "(none)");
        EXPECT_EQ(bars.GetRightDock() != nullptr, s.dock);
    }
}

TEST_F(ToolBarsTest, ContextBarWidthsFollowTheScreen)
{
    const struct {
        int screen;
        int label;
        int goTo;
    } cases[] = {{640, 120, 90}, {700, 175, 175}};
    CMainBars& bars = frame.GetBars();
    for (const auto& c : cases) {
        platform::SetSystemMetric(platform::SM_CXFULLSCREEN, c.screen);
        // An earlier pass may have left the bar up with the old widths. Hiding it first makes
        // ShowBar build it for the new screen.
        bars.HideBar(ID_BAR_SPRITE);
        CTopToolBar* sprite = bars.ShowBar(ID_BAR_SPRITE);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(platform::GetWindowRectInParent(sprite->GetItem(4270)).Width(), c.label) << c.screen;
        EXPECT_EQ(platform::GetWindowRectInParent(sprite->GetItem(703)).Width(), c.goTo) << c.screen;
    }
}

// Single stepping shows the movie at its home place; its end gives back
// the view the user stepped from.
TEST_F(ToolBarsTest, SingleSteppingGivesTheViewBackWhenItEnds)
{
    ASSERT_TRUE(OpenSteps());
    // Zoom, scroll and offset are each moved away from their starting values, so a view that was
    // merely reset would not pass for one that was restored.
    frame.SetZoom(3.0f);
    frame.GetZevView()->ScrollBy(40, 30);
    frame.GetZevView()->SetMovieFrameOffset({5, 6});
    // A copy of the whole view, taken before stepping moves the stage.
    const CStageViewState before = frame.GetStageViewState();
    // Makes sure the scrolling really took effect; with a scroll of 0 the check for the home place
    // would prove nothing.
    ASSERT_NE(before.scrollX, 0);
    ASSERT_NE(before.scrollY, 0);
    frame.RunCommand(ID_PLAY_SINGLE_STEP);
    frame.RunCommand(ID_PLAY_STEP_FORWARD);
    ASSERT_TRUE(frame.IsSingleStep());
    EXPECT_EQ(frame.GetZevView()->GetScroll().x, 0);
    frame.RunCommand(229);  // Stop
    ASSERT_FALSE(frame.IsSingleStep());
    EXPECT_EQ(frame.GetStageViewState(), before);
}

TEST_F(ToolBarsTest, ThePlayersBarShowsTheStepButtonsOnlyWhileStepping)
{
    ASSERT_TRUE(OpenSteps());
    CMainBars& bars = frame.GetBars();
    EXPECT_EQ(bars.GetBar(ID_BAR_SINGLE_STEP), nullptr);
    frame.RunCommand(ID_PLAY_SINGLE_STEP);
    frame.RunCommand(ID_PLAY_STEP_FORWARD);
    bars.UpdateCommandUI();
    auto* step = static_cast<CSingleStepBar*>(bars.GetBar(ID_BAR_SINGLE_STEP));
    ASSERT_NE(step, nullptr);
    for (UINT id : CSingleStepBar::kStepButtons)
        EXPECT_FALSE(step->IsButtonHidden(id)) << id;
    EXPECT_EQ(Text(*step, CSingleStepBar::kFrameName), " Key frame 1");
    // One step from the first key frame lands on its first tween, which the progress bar counts as
    // position 2.
    EXPECT_EQ(Text(*step, CSingleStepBar::kTweenName), " Tween  1");
    auto* progress = dynamic_cast<ui::CProgressCtrlExx*>(ui::CWnd::FromHandle(step->GetItem(CSingleStepBar::kProgress)));
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->GetPos(), 2);
    // Stop ends single stepping and the bar goes.
    Click(step->GetItem(229), {5, 5});
    bars.UpdateCommandUI();
    EXPECT_FALSE(frame.IsSingleStep());
    EXPECT_EQ(bars.GetBar(ID_BAR_SINGLE_STEP), nullptr);

    // Play Loop: Stop alone among the player's buttons.
    frame.RunCommand(ID_PLAY_INTERNAL);
    // Fetched again, because the bar used for stepping was removed when that mode ended.
    step = static_cast<CSingleStepBar*>(bars.GetBar(ID_BAR_SINGLE_STEP));
    ASSERT_NE(step, nullptr);
    for (UINT id : CSingleStepBar::kStepButtons)
        EXPECT_TRUE(step->IsButtonHidden(id)) << id;
    EXPECT_FALSE(step->IsButtonHidden(229));
    // A hidden button also gives up its width, so it leaves no gap in the bar.
    EXPECT_EQ(platform::GetWindowRectInParent(step->GetItem(32874)).Width(), 0);
    frame.EndPlayState();
    EXPECT_EQ(bars.GetBar(ID_BAR_SINGLE_STEP), nullptr);
}

TEST_F(ToolBarsTest, CreateBonesSwapsTheBonesBarInAndItsShapeBodyButtonOut)
{
    // Bones mode begins on one selected shape, whose name the bar shows.
    ASSERT_TRUE(OpenSteps());
    CVKeyFrame* key = frame.GetZevDoc()->GetKeyFrame(frame.State().m_CurrentFrame);
    ShapeByFrame* arm = nullptr;
    // Keeps the last object on the frame that can have bones; which one it is does not matter, as
    // it gets its name below.
    for (ShapeByFrame* record : key->CurrentShapes())
        if (record && record->CanHaveBones())
            arm = record;
    ASSERT_NE(arm, nullptr);
    // The other objects are deselected because the command starts from a single selected shape.
    for (ShapeByFrame* record : key->CurrentShapes())
        record->Deselect();
    arm->Select();
    arm->GetShape()->SetName("Arm");
    CMainBars& bars = frame.GetBars();
    frame.RunCommand(6064);
    auto* bones = static_cast<CBonesBar*>(bars.GetBar(ID_BAR_BONES));
    ASSERT_NE(bones, nullptr);
    EXPECT_EQ(bars.GetBar(ID_BAR_LISTS), nullptr);
    EXPECT_EQ(Text(*bones, 4270), " Shape Arm");
    bones->SetParentName("anything");
    // The button leads back to the shape's body and keeps this text whatever parent name is set.
    EXPECT_EQ(Text(*bones, 531), " Shape body");
    EXPECT_TRUE(dynamic_cast<ui::CTextBtn*>(ui::CWnd::FromHandle(bones->GetItem(6064)))->m_bLatched);
    const std::pair<UINT, std::string> tips[] = {{4270, "Symbol Being Edited"}, {531, ""}, {6064, "Create bones"},
        {6063, "Identify rotation joint of each bone"}, {57643, "Undo"}, {57644, "Redo"}, {4133, "Pan the View"},
        {132, "Zoom"}, {57670, "Help"}};
    for (const auto& [id, tip] : tips)
        EXPECT_EQ(bones->GetTipText(bones->GetItem(id)), tip) << id;
    // Changes the name in the bar alone. After the click the main window's m_ShapeName must hold
    // "Leg", so the name is handed over before the bar goes away.
    bones->SetShapeName("Leg");
    Click(bones->GetItem(531), {5, 5});
    EXPECT_EQ(bars.GetBar(ID_BAR_BONES), nullptr);
    EXPECT_EQ(bars.m_ShapeName, "Leg");
    EXPECT_NE(bars.GetBar(ID_BAR_LISTS), nullptr);
}

TEST_F(ToolBarsTest, TheWizardBarsStepPictureAndChooser)
{
    // The points stand at or near the edges of three zones in the picture. 85 and 246 lie outside
    // them and give 0, which means no command.
    const struct {
        int x;
        UINT command;
    } zones[] = {{0, 785}, {2, 785}, {80, 785}, {85, 0}, {90, 786}, {164, 786}, {174, 787}, {245, 787}, {246, 0}};
    for (const auto& z : zones)
        EXPECT_EQ(CListsBarW::StepAt(z.x), z.command) << z.x;

    frame.SwitchStyle(ID_STYLE_WIZARDS);
    CMainBars& bars = frame.GetBars();
    auto* wizard = static_cast<CListsBarW*>(bars.GetBar(ID_BAR_LISTS_WIZARD));
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(bars.GetActiveToolBar(), wizard);
    EXPECT_EQ(bars.GetRightDock(), nullptr);
    EXPECT_EQ(Text(*wizard, ID_LEVEL_LABEL), " Wizards for effects/slideshow");
    HWND combo = wizard->GetItem(CListsBarW::kWizardList);
    const std::vector<std::string> wizards{"Select a wizard...", "Banner", "New text effect", "New image effect",
                                           "New slideshow"};
    EXPECT_EQ(platform::GetListItems(combo), wizards);
    EXPECT_EQ(platform::GetListSelection(combo), 0);
    HWND picture = wizard->GetItem(CListsBarW::kStepPicture);
    auto* steps = dynamic_cast<ui::CStaticImageButton*>(ui::CWnd::FromHandle(picture));
    ASSERT_NE(steps, nullptr);
    // As wide as one cell of the picture strip, so the cell's offset is a multiple of 249.
    EXPECT_EQ(platform::GetWindowRectInParent(picture).Width(), 249);

    // No wizard chosen: a step click changes nothing; a wizard starts at step one.
    Click(picture, {100, 10});
    EXPECT_EQ(steps->m_CellX, 0);
    platform::SelectListItem(combo, 1);
    platform::PumpPostedMessages();
    EXPECT_EQ(bars.m_WizardIndex, 1);
    // Cell 0 is the picture with no step marked, so step one stands at 249.
    EXPECT_EQ(steps->m_CellX, 249);
    Click(picture, {200, 10});
    // x 200 lies in the third zone, so the picture goes from step one straight to step three, at
    // offset 747.
    EXPECT_EQ(steps->m_CellX, 3 * 249);
    Click(picture, {85, 10});  // between the zones
    EXPECT_EQ(steps->m_CellX, 3 * 249);
}

TEST_F(ToolBarsTest, TheRightDockBarsVerticalTabsShowAndHideTheSideWindows)
{
    ASSERT_TRUE(OpenSteps());
    CMainBars& bars = frame.GetBars();
    CRightDockTBar* dock = bars.GetRightDock();
    ASSERT_NE(dock, nullptr);
    ASSERT_EQ(dock->GetButtonCount(), 5);
    // The tabs' text runs upwards, so its length becomes their height. The strip is as tall as
    // this word plus 10.
    const int length = platform::GetTextExtent(bars.m_VerticalFont, "Properties").cx;
    const platform::SIZE strip = ui::BitmapSize(dock->GetBitmap());
    EXPECT_EQ(strip.cx, 5 * 24);
    EXPECT_EQ(strip.cy, length + 10);
    // A large screen: 13 more than the image each way.
    const platform::RECT button = platform::GetWindowRectInParent(dock->GetItem(6261));
    // 24 for the image's column and 13 more make 37; the height gets the same 13.
    EXPECT_EQ(button.Width(), 37);
    EXPECT_EQ(button.Height(), length + 10 + 13);
    // The stage gives way to the bar on the right.
    EXPECT_LE(platform::GetWindowRectInParent(frame.GetZevView()->m_hWnd).right,
              platform::GetWindowRectInParent(dock->m_hWnd).left);

    Click(dock->GetItem(6265), {10, 10});
    bars.UpdateCommandUI();
    ASSERT_NE(frame.GetScoreWindow(), nullptr);
    EXPECT_TRUE(frame.GetScoreWindow()->IsWindowVisible());
    EXPECT_TRUE(dock->IsButtonChecked(6265));
    Click(dock->GetItem(6265), {10, 10});
    bars.UpdateCommandUI();
    // Accepts both ways of closing: the score window may be gone or just hidden.
    EXPECT_FALSE(frame.GetScoreWindow() && frame.GetScoreWindow()->IsWindowVisible());
    EXPECT_FALSE(dock->IsButtonChecked(6265));

    // Pages: three tabs, the strip still five columns, the last two bare.
    frame.SwitchStyle(ID_STYLE_JQUERY);
    dock = bars.GetRightDock();
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->GetButtonCount(), 3);
    CDibSurface* pixels = ui::BitmapSurface(dock->GetBitmap());
    ASSERT_NE(pixels, nullptr);
    // Counts the pixels of one 24-pixel column that differ from the button face colour. A column
    // without a tab gives 0.
    const auto inked = [&](int column) {
        int n = 0;
        for (int y = 0; y < pixels->GetHeight(); ++y)
            for (int x = column * 24; x < column * 24 + 24; ++x)
                n += pixels->GetPixel(x, y) != ui::GetSysColor(ui::COLOR_BTNFACE);
        return n;
    };
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(inked(column) > 0, column < 3) << column;
    // Goes through another style and back, to see that the dock bar is made again.
    frame.SwitchStyle(ID_STYLE_BASIC);
    frame.SwitchStyle(ID_STYLE_HTML5);
    EXPECT_NE(bars.GetRightDock(), nullptr);
}

TEST_F(ToolBarsTest, EveryCommandButtonOfTheBarsHasAPicture)
{
    CDibSurface surface;
    surface.Create(24, 24);
    ui::CDC dc(&surface);
    std::set<UINT> ids;
    // A set, because an id can occur both in the bar's entries and in the list below; each is
    // drawn once.
    for (UINT id : CListsBarA::EntriesFor(6196, 1280, false))
        ids.insert(id);
    for (UINT id : {33379u, 229u, 32874u, 32873u, 116u, 32872u, 33084u, 6261u, 6262u, 6263u, 6264u, 6265u})
        ids.insert(id);
    for (UINT id : ids) {
        // 0 and the placeholders hold places in the bar and are not commands, so no picture is
        // asked of them.
        if (id != 0 && !CToolBar::IsPlaceholder(id)) {
            EXPECT_TRUE(DrawBarPicture(dc, id, platform::RECT{0, 0, 24, 24}, 0)) << id;
        }
    }
}

}  // namespace

namespace {

TEST_F(ToolBarsTest, AResizedWindowMakesItsBarsAgainForTheNewWidth)
{
    ASSERT_TRUE(OpenSteps());
    CMainBars& bars = frame.GetBars();
    // Calls Nav() each time, because each new window size replaces the bar and the scroller in it.
    const auto scrollerWidth = [&] { return platform::GetWindowRectInParent(Nav().GetItem(ID_NAV_SCROLLER)).Width(); };
    // The window first gets narrower than the 1280 screen and then wider again, so bars are made
    // again in both directions.
    for (int width : {1000, 1200}) {
        frame.MoveWindow(platform::RECT{0, 0, width, 700});
        platform::RECT client;
        frame.GetClientRect(&client);
        // The expected width comes from the window's client area, while the class still comes from
        // the screen, which has not changed.
        EXPECT_EQ(scrollerWidth(), CNavBar::ScrollerWidth(ScreenClass::Now(), client.Width())) << width;
        // The hint is needed only while the bars are being laid out and has to be back at 0
        // afterwards.
        EXPECT_EQ(bars.m_nLayoutWidthHint, 0);
        // The frame display and the lists bar's zoom survive the new bars.
        EXPECT_EQ(Text(Nav(), ID_NAV_FRAME_LABEL), " Key frame 1");
        ASSERT_NE(bars.GetBar(ID_BAR_LISTS), nullptr);
        EXPECT_EQ(platform::GetListSelection(bars.GetBar(ID_BAR_LISTS)->GetItem(ID_ZOOM_LIST)), 1);
        EXPECT_NE(bars.GetRightDock(), nullptr);
    }
}

}  // namespace

namespace {

// From 144 dpi on a medium screen the bars' menu and status fonts (capped
// at the screen class's 14 pixels) and the default interface font (16) part.
class HighDpiListsBarsTest : public ToolBarsTest {
protected:
    // The values go through the base constructor because the bars and their fonts are made there;
    // set any later, they would change nothing.
    HighDpiListsBarsTest() : ToolBarsTest(1024, 144) {}
    // Gives the font's lfHeight, which is negative when it states the height of the characters
    // without the leading. A font that cannot be read gives 0, which matches none of the expected
    // heights.
    static int Height(platform::HFONT font)
    {
        platform::LOGFONT info;
        return platform::GetFontInfo(font, &info) ? info.lfHeight : 0;
    }
};

TEST_F(HighDpiListsBarsTest, TheZoomListAndTheLevelLabelTakeTheMenuFont)
{
    // The interface font is made once a process; ctest runs each test alone.
    if (Height(platform::GetDefaultGuiFont()) != -16)
        GTEST_SKIP() << "the interface font was made at another dpi earlier in this process";
    // Confirms that the menu font differs from the default one, -14 against -16. Otherwise the
    // checks below could not tell which of them a control uses.
    ASSERT_EQ(Height(frame.GetBars().m_MenuFont), -14);
    const struct {
        int style;
        UINT bar;
        std::vector<UINT> controls;
    } styles[] = {{ID_STYLE_HTML5, ID_BAR_LISTS, {ID_ZOOM_LIST, ID_LEVEL_LABEL}},
                  {ID_STYLE_JQUERY, ID_BAR_LISTS, {ID_ZOOM_LIST, ID_LEVEL_LABEL}},
                  {ID_STYLE_WIZARDS, ID_BAR_LISTS_WIZARD, {ID_LEVEL_LABEL}}};
    for (const auto& s : styles) {
        frame.SwitchStyle(s.style);
        CTopToolBar* bar = frame.GetBars().GetBar(s.bar);
        ASSERT_NE(bar, nullptr) << s.style;
        for (UINT id : s.controls) {
            // The control is asked for the font it really uses, and the message's result is the
            // font handle itself.
            const auto font = reinterpret_cast<platform::HFONT>(
                platform::SendMessage(bar->GetItem(id), platform::WM_GETFONT, 0, 0));
            EXPECT_EQ(Height(font), -14) << s.style << " control " << id;
        }
    }
    // The pages bar's tabs take the status font, of the same height.
    frame.SwitchStyle(ID_STYLE_JQUERY);
    auto* pages = dynamic_cast<CPagesBar*>(frame.GetBars().GetBar(ID_BAR_PAGES));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(Height(reinterpret_cast<platform::HFONT>(
                  platform::SendMessage(pages->GetTabStrip(), platform::WM_GETFONT, 0, 0))),
              -14);
}

}  // namespace
