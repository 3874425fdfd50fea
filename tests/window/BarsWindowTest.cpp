// The main window's tool bars and the window layer's scroll bar, tab control
// and blinking caret on a real X server (the fixture's Xvfb), with a real
// pointer and keyboard through xdotool.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <thread>

#include "RealBars.h"
#include "app/ZevView.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TabControl.h"
#include "timeline/ScoreDlg.h"

namespace {

TEST_F(RealBars, TheFrameScrollerAndTheFirstFrameButtonMoveTheStageAndToolsShowTheirTips) {
    CNavBar* nav = frame.GetBars().GetNavBar();
    ASSERT_NE(nav, nullptr);
    // The labels write in the status bar's font.
    for (int id : {ID_NAV_FRAME_LABEL, ID_NAV_TIME_LABEL, ID_NAV_INTERVAL_LABEL, ID_NAV_SCENE_LABEL})
        EXPECT_EQ(reinterpret_cast<HFONT>(SendMessage(nav->GetItem(id), WM_GETFONT)), frame.GetBars().m_StatusFont)
            << id;
    HWND scroller = nav->GetItem(ID_NAV_SCROLLER);
    const ScrollBarParts parts = GetScrollBarParts(scroller);
    Xdotool("mousemove " + At(scroller, Middle(parts.lineDown)) + " click 1");
    EXPECT_EQ(frame.State().m_CurrentFrame, 1);
    EXPECT_EQ(GetWindowText(nav->GetItem(ID_NAV_FRAME_LABEL)), " Key frame 2");

    HWND first = nav->GetItem(ID_NAV_FIRST_FRAME);
    Xdotool("mousemove " + At(first, POINT{5, 8}) + " click 1");
    EXPECT_EQ(frame.State().m_CurrentFrame, 0);
    // Resting on the button, come from elsewhere, shows its tip and puts its
    // prompt in the status bar.
    Xdotool("mousemove " + At(scroller, Middle(parts.lineDown)));
    Xdotool("mousemove " + At(first, POINT{6, 9}));
    Settle(900);
    EXPECT_EQ(nav->GetTipTool(), first);
    frame.OnIdle(0);
    EXPECT_EQ(GetWindowText(GetDlgItem(frame.m_hWnd, kStatusBarId)), "First frame");
    EXPECT_EQ(std::system("xdotool search --onlyvisible --name '^First Key Frame$' >/dev/null 2>&1"), 0);
}

TEST_F(RealBars, TheZoomListZoomsTheStageAndItsScrollBarsScrollIt) {
    CTopToolBar* lists = frame.GetBars().GetBar(ID_BAR_LISTS);
    ASSERT_NE(lists, nullptr);
    HWND combo = lists->GetItem(ID_ZOOM_LIST);
    Xdotool("mousemove " + At(combo, POINT{10, 8}) + " click 1");
    HWND drop = GetComboDropList(combo);
    ASSERT_TRUE(drop);
    ASSERT_EQ(GetListTopIndex(drop), 0);
    // On a busy machine the server shows the dropped list a little after it
    // is made; a click before that lands on the stage under it.
    Settle(400);
    // "2x", the third row; then End picks "10x" by the keyboard.
    const int row = GetListRowHeight(drop);
    Xdotool("mousemove " + At(drop, POINT{10, 2 * row + row / 2}) + " click 1");
    EXPECT_EQ(frame.GetZoom(), 2.0f);
    Xdotool("key End");
    EXPECT_EQ(frame.GetZoom(), 10.0f);
    PaintPendingWindows();  // as the loop does before it waits: the bars follow the paint

    CZevView* view = frame.GetZevView();
    HWND hbar = view->GetScrollBar(false);
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    GetScrollInfo(hbar, &info);
    ASSERT_FALSE(GetScrollBarParts(hbar).thumb.IsEmpty()) << info.nMin << " " << info.nMax << " " << info.nPage << " " << info.nPos << " " << GetWindowRectInParent(hbar).Width() << " " << IsWindowEnabled(hbar);
    const int before = view->GetScroll().x;
    Xdotool("mousemove " + At(hbar, Middle(GetScrollBarParts(hbar).pageDown)) + " click 1");
    EXPECT_GT(view->GetScroll().x, before);
    EXPECT_EQ(GetScrollPos(hbar), view->GetScroll().x);
    // Dragging the vertical thumb down scrolls down.
    HWND vbar = view->GetScrollBar(true);
    const RECT thumb = GetScrollBarParts(vbar).thumb;
    const POINT grab = Middle(thumb);
    Xdotool("mousemove " + At(vbar, grab) + " mousedown 1");
    Xdotool("mousemove " + At(vbar, POINT{grab.x, grab.y + 40}));
    Xdotool("mousemove " + At(vbar, POINT{grab.x, grab.y + 80}) + " mouseup 1");
    EXPECT_GT(view->GetScroll().y, 0);
}

TEST_F(RealBars, TheRightDockTabAndThePlayersStopButtonTakeRealClicks) {
    CMainBars& bars = frame.GetBars();
    CRightDockTBar* dock = bars.GetRightDock();
    ASSERT_NE(dock, nullptr);
    HWND timeline = dock->GetItem(6265);
    // Resting on a tab shows no tip: its caption says what it opens.
    Xdotool("mousemove " + At(dock->GetItem(6264), POINT{12, 30}));
    Xdotool("mousemove " + At(timeline, POINT{12, 30}));
    Settle(900);
    EXPECT_EQ(dock->GetTipTool(), nullptr);
    EXPECT_EQ(dock->GetTipText(timeline), "");
    Xdotool("click 1");
    Settle(200);
    ASSERT_NE(frame.GetScoreWindow(), nullptr);
    EXPECT_TRUE(frame.GetScoreWindow()->IsWindowVisible());
    frame.OnIdle(0);
    EXPECT_TRUE(dock->IsButtonChecked(6265));
    Xdotool("mousemove " + At(timeline, POINT{12, 30}) + " click 1");
    Settle(200);
    EXPECT_FALSE(frame.GetScoreWindow() && frame.GetScoreWindow()->IsWindowVisible());

    // Play > Single Step, then ">" on the stage: the player's bar comes with
    // its step buttons, and its Stop button ends the stepping.
    frame.RunCommand(ID_PLAY_SINGLE_STEP);
    frame.FocusStage();
    Xdotool("key greater");
    frame.OnIdle(0);
    auto* step = static_cast<CSingleStepBar*>(bars.GetBar(ID_BAR_SINGLE_STEP));
    ASSERT_NE(step, nullptr);
    EXPECT_FALSE(step->IsButtonHidden(32873));
    // The compact bar names the mode in place of the navigation bar.
    EXPECT_EQ(bars.GetNavBar(), nullptr);
    ASSERT_NE(bars.GetBar(ID_BAR_NAVX), nullptr);
    EXPECT_EQ(GetWindowText(bars.GetBar(ID_BAR_NAVX)->GetItem(ID_NAV_FRAME_LABEL)), " Single Step");
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessage(bars.GetBar(ID_BAR_NAVX)->GetItem(ID_NAV_FRAME_LABEL), WM_GETFONT)),
              bars.m_StatusFont);
    Xdotool("mousemove " + At(step->GetItem(32873), POINT{10, 10}) + " click 1");
    SettleUntil([&] { return frame.GetTimelineFrame() == 3; });
    EXPECT_EQ(frame.GetTimelineFrame(), 3);
    Xdotool("mousemove " + At(step->GetItem(229), POINT{10, 10}) + " click 1");
    SettleUntil([&] { return !frame.IsSingleStep(); });
    frame.OnIdle(0);
    EXPECT_FALSE(frame.IsSingleStep());
    EXPECT_EQ(bars.GetBar(ID_BAR_SINGLE_STEP), nullptr);
    EXPECT_EQ(bars.GetBar(ID_BAR_NAVX), nullptr);
    ASSERT_NE(bars.GetNavBar(), nullptr);
    EXPECT_EQ(GetWindowText(bars.GetNavBar()->GetItem(ID_NAV_FRAME_LABEL)), " Key frame 1");
}

class RealParts : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        if (!HaveDisplay(screen_, why))
            GTEST_SKIP() << why;
        SetDoubleClickTime(1);
        CreateParams p;
        p.className = "#32770";
        p.text = "Parts";
        p.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
        p.rect = RECT{80, 80, 480, 360};
        p.proc = [this](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message == WM_HSCROLL)
                requests.insert(LOWORD(wParam));
            return DefWindowProc(hwnd, message, wParam, lParam);
        };
        window = CreateWindowEx(p);
        ASSERT_TRUE(window);
        tab = Child(WC_TABCONTROL, WS_TABSTOP, RECT{10, 10, 380, 120}, 1);
        bar = Child(SCROLLBAR_CLASS, SBS_HORZ, RECT{10, 140, 380, 156}, 2);
        edit = Child("Edit", WS_TABSTOP | WS_BORDER, RECT{10, 180, 200, 200}, 3);
        for (const char* name : {"One", "Two", "Three"})
            TabInsertItem(tab, TabGetItemCount(tab), name);
        SetScrollRange(bar, 0, 10);
        ShowWindow(window, SW_SHOW);
        Settle(300);
    }
    void TearDown() override {
        ResetWindowLayer();
        screen_.reset();
    }
    HWND Child(const char* cls, std::uint32_t style, const RECT& r, int id) {
        CreateParams p;
        p.className = cls;
        p.style = WS_CHILD | WS_VISIBLE | style;
        p.rect = r;
        p.parent = window;
        p.id = id;
        return CreateWindowEx(p);
    }

    std::unique_ptr<display::SdlDisplay> screen_;
    HWND window = nullptr, tab = nullptr, bar = nullptr, edit = nullptr;
    std::set<unsigned> requests;
};

TEST_F(RealParts, TabsScrollBarsAndTheCaretTakeRealInput) {
    Xdotool("mousemove " + At(tab, Middle(TabGetItemRect(tab, 1))) + " click 1");
    EXPECT_EQ(TabGetCurSel(tab), 1);
    Xdotool("key Right");
    EXPECT_EQ(TabGetCurSel(tab), 2);

    Xdotool("mousemove " + At(bar, Middle(GetScrollBarParts(bar).lineDown)) + " click 1");
    Xdotool("mousemove " + At(bar, Middle(GetScrollBarParts(bar).pageDown)) + " click 1");
    EXPECT_EQ(requests, (std::set<unsigned>{SB_LINEDOWN, SB_PAGEDOWN, SB_ENDSCROLL}));

    // The caret blinks while the edit has the focus: both phases come round.
    Xdotool("mousemove " + At(edit, POINT{5, 5}) + " click 1");
    ASSERT_EQ(GetFocus(), edit);
    std::set<bool> phases;
    for (int i = 0; i < 30 && phases.size() < 2; ++i) {
        Settle(60);
        phases.insert(GetEditView(edit).caretShown);
    }
    EXPECT_EQ(phases.size(), 2u);
    // Typing shows it at once.
    Xdotool("type a");
    EXPECT_TRUE(GetEditView(edit).caretShown);
    EXPECT_EQ(GetWindowText(edit), "a");
}

}  // namespace
