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

namespace {

using platform::HWND;
using platform::UINT;

platform::POINT Middle(const platform::RECT& r) { return platform::POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

class ToolBarsTest : public AppTest {
protected:
    ToolBarsTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        platform::SetSystemMetric(platform::SM_CXFULLSCREEN, 1280);
        app.SetDocument(&doc);
        app.SetMainFrame(&frame);
        EXPECT_TRUE(frame.Create());
        EXPECT_TRUE(app.InitInstance());
        frame.ShowWindow(platform::SW_SHOW);
    }
    ~ToolBarsTest() override
    {
        app.SetMainFrame(nullptr);
        std::filesystem::current_path(cwd_);
    }
    bool OpenSteps()
    {
        return frame.OpenDocumentFile((std::filesystem::path(PELLWICK_SOURCE_DIR) / "tests/data/window/steps.zev").string());
    }
    CNavBar& Nav()
    {
        CNavBar* nav = frame.GetBars().GetNavBar();
        EXPECT_NE(nav, nullptr);
        return *nav;
    }
    std::string Text(CTopToolBar& bar, UINT id) { return platform::GetWindowText(bar.GetItem(id)); }
    static void Click(HWND control, platform::POINT at)
    {
        const platform::POINT p = platform::ClientToScreen(control, at);
        platform::InjectMouseDown(p);
        platform::InjectMouseUp(p);
        platform::PumpPostedMessages();
    }

    std::filesystem::path cwd_ = std::filesystem::current_path();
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
    int min = 0, max = 0;
    nav.GetFrameRange(min, max);
    EXPECT_EQ(min, 1);
    EXPECT_EQ(max, keys);
    EXPECT_EQ(nav.GetFramePos(), 1);
    HWND scroller = nav.GetItem(ID_NAV_SCROLLER);
    EXPECT_EQ(platform::GetScrollBarDisabledArrows(scroller), unsigned{platform::ESB_DISABLE_LTUP});
    EXPECT_FALSE(platform::GetScrollBarParts(scroller).thumb.IsEmpty());

    // The left arrow on the first frame says nothing; the right one steps a key frame.
    const platform::ScrollBarParts parts = platform::GetScrollBarParts(scroller);
    Click(scroller, {parts.lineUp.left + 2, parts.lineUp.top + 2});
    EXPECT_EQ(frame.State().m_CurrentFrame, 0);
    Click(scroller, {parts.lineDown.left + 2, parts.lineDown.top + 2});
    EXPECT_EQ(frame.State().m_CurrentFrame, 1);
    EXPECT_EQ(nav.GetFramePos(), 2);
    EXPECT_EQ(Text(nav, ID_NAV_FRAME_LABEL), " Key frame 2");
    EXPECT_NE(Text(nav, ID_NAV_TIME_LABEL), " 0.0 sec");
    if (keys == 2)
        EXPECT_EQ(platform::GetScrollBarDisabledArrows(scroller), unsigned{platform::ESB_DISABLE_RTDN});

    // The first-frame button is a command of the main window.
    HWND first = nav.GetItem(ID_NAV_FIRST_FRAME);
    ASSERT_TRUE(first);
    frame.GetBars().UpdateCommandUI();
    Click(first, {3, 3});
    EXPECT_EQ(frame.State().m_CurrentFrame, 0);
    EXPECT_EQ(nav.GetTipText(first), "First Key Frame");
}

TEST_F(ToolBarsTest, IntervalsAndScrollerWidths)
{
    ASSERT_TRUE(OpenSteps());
    doc.m_FrameRate = 12;
    CNavBar& nav = Nav();
    nav.ShowInterval(2, 1);
    EXPECT_EQ(Text(nav, ID_NAV_INTERVAL_LABEL), " 0.250 sec");
    nav.ShowInterval(4, 0);
    EXPECT_EQ(Text(nav, ID_NAV_INTERVAL_LABEL), " 4 tweens");
    const struct {
        int screen;
        int width;
    } cases[] = {{1100, 520}, {1300, 600}, {700, 100}, {640, 125}};
    for (const auto& c : cases)
        EXPECT_EQ(CNavBar::ScrollerWidth(ScreenClass::Of(c.screen), c.screen), c.width) << c.screen;
    // The bar's own scroller, at 1280 (large): 1280 - 700.
    EXPECT_EQ(platform::GetWindowRectInParent(nav.GetItem(ID_NAV_SCROLLER)).Width(), 580);
}

TEST_F(ToolBarsTest, TheZoomListAndTheStageZoomFollowEachOther)
{
    CTopToolBar* lists = frame.GetBars().GetBar(ID_BAR_LISTS);
    ASSERT_NE(lists, nullptr);
    EXPECT_EQ(frame.GetBars().GetActiveToolBar(), lists);
    EXPECT_EQ(lists->FindZoomIndex(0.5f), 0);
    EXPECT_EQ(lists->FindZoomIndex(1.5f), -1);
    EXPECT_EQ(lists->GetZoomFactor(-1), 0.0f);
    HWND combo = lists->GetItem(ID_ZOOM_LIST);
    ASSERT_TRUE(combo);
    EXPECT_EQ(platform::GetListItems(combo).front(), ".5x");
    EXPECT_EQ(platform::GetListItems(combo).back(), "10x");
    EXPECT_EQ(platform::GetListSelection(combo), 1);

    platform::SelectListItem(combo, 3);  // "3x", as the user picks it
    platform::PumpPostedMessages();
    EXPECT_EQ(frame.GetZoom(), 3.0f);

    frame.SetZoom(0.5f);
    EXPECT_EQ(platform::GetListSelection(combo), 0);
    frame.SetZoom(0.25f);  // not in the list: nothing chosen
    EXPECT_EQ(platform::GetListSelection(combo), -1);
}

TEST_F(ToolBarsTest, TheLevelDecidesTheBarsAndTheListsBarVariant)
{
    const struct {
        int level;
        int width;
        bool largeIcons;
        std::size_t entries;
    } variants[] = {{6196, 900, false, 20}, {6196, 901, false, 24}, {6196, 1280, true, 20}, {6213, 1280, false, 18}};
    for (const auto& v : variants)
        EXPECT_EQ(CListsBarA::EntriesFor(v.level, v.width, v.largeIcons).size(), v.entries) << v.level << " " << v.width;

    EXPECT_EQ(CListsBarBase::LevelText(33095, true), " Basic skills interface");
    EXPECT_EQ(CListsBarBase::LevelText(1, true), " Basic skills interface");
    EXPECT_EQ(CListsBarBase::LevelText(1, false), " Wizards for effects/slideshow");

    CMainBars& bars = frame.GetBars();
    frame.SwitchStyle(ID_STYLE_WIZARDS);
    EXPECT_EQ(bars.GetNavBar(), nullptr);
    EXPECT_EQ(bars.GetBar(ID_BAR_LISTS), nullptr);
    ASSERT_NE(bars.GetBar(ID_BAR_NAVX), nullptr);
    EXPECT_EQ(Text(*bars.GetBar(ID_BAR_NAVX), ID_NAV_FRAME_LABEL), " Wizard");
    // Without a navigation bar its reads answer 1 and its writes do nothing.
    EXPECT_EQ(bars.GetFramePos(), 1);
    EXPECT_EQ(bars.GetFrameLimit(), 1);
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
    EXPECT_EQ(slider->GetZoomFactor(1), 0.0f);

    frame.SwitchStyle(ID_STYLE_HTML5);
    EXPECT_NE(bars.GetNavBar(), nullptr);
    EXPECT_EQ(bars.GetBar(ID_BAR_SLIDER), nullptr);
    ASSERT_NE(bars.GetBar(ID_BAR_LISTS), nullptr);
    EXPECT_EQ(Text(*bars.GetBar(ID_BAR_LISTS), ID_LEVEL_LABEL), " Html5 with Keyframe Animation");
    // The stage lies between the bars.
    platform::RECT view = platform::GetWindowRectInParent(frame.GetZevView()->m_hWnd);
    EXPECT_GE(view.top, platform::GetWindowRectInParent(bars.GetBar(ID_BAR_LISTS)->m_hWnd).bottom);
    EXPECT_LE(view.bottom, platform::GetWindowRectInParent(bars.GetNavBar()->m_hWnd).top);
}

TEST_F(ToolBarsTest, PageTabsGoToTheFirstPageOfTheirName)
{
    ASSERT_TRUE(OpenSteps());
    ASSERT_EQ(doc.CurrentMovie().GetKeyFrameCount(), 2);
    // Two pages of one key frame each, both named "Home".
    doc.GetScene(0)->SetName("Home");
    doc.GetScene(0)->SetFrameCount(1);
    auto* second = new CScene("Home");
    second->SetFrameCount(1);
    doc.AddScene(second);
    frame.SwitchStyle(ID_STYLE_JQUERY);
    CMainBars& bars = frame.GetBars();
    EXPECT_EQ(bars.GetNavBar(), nullptr);
    auto* pages = static_cast<CPagesBar*>(bars.GetBar(ID_BAR_PAGES));
    ASSERT_NE(pages, nullptr);
    HWND tabs = pages->GetTabStrip();
    ASSERT_EQ(platform::TabGetItemCount(tabs), 2);

    frame.GoToFrame(1);
    doc.m_CurrentScene = 1;
    pages->FillTabs();
    EXPECT_EQ(platform::TabGetCurSel(tabs), 1);
    // Another tab first, then the second "Home": the first page of that name.
    Click(tabs, Middle(platform::TabGetItemRect(tabs, 0)));
    Click(tabs, Middle(platform::TabGetItemRect(tabs, 1)));
    EXPECT_EQ(frame.State().m_CurrentFrame, 0);
    EXPECT_EQ(doc.m_CurrentScene, 0);

    // A page renamed since the tabs were filled: its tab matches nothing.
    frame.GoToFrame(1);
    doc.m_CurrentScene = 1;
    doc.GetScene(1)->SetName("Away");
    doc.GetScene(0)->SetName("Start");
    Click(tabs, Middle(platform::TabGetItemRect(tabs, 0)));
    EXPECT_EQ(frame.State().m_CurrentFrame, 1);
}

}  // namespace
