// The stand-alone scroll bar, the tab control and the blinking caret, driven
// through the layer's input calls as a user drives them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Backend.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/Window.h"

using namespace platform;

namespace {

// A shown parent that writes down the scroll requests and tab notices it hears.
class ScrollTab : public ::testing::Test {
protected:
    void SetUp() override {
        CreateParams p;
        p.className = "#32770";
        p.style = WS_POPUP | WS_VISIBLE;
        p.rect = RECT{100, 100, 500, 300};
        p.proc = [this](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message == WM_HSCROLL || message == WM_VSCROLL)
                heard.push_back(Request(LOWORD(wParam), static_cast<int>(HIWORD(wParam))));
            if (message == WM_NOTIFY) {
                const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
                heard.push_back(hdr->code == TCN_SELCHANGING ? "changing" : "change");
                if (hdr->code == TCN_SELCHANGING)
                    return refuse ? 1 : 0;
            }
            return DefWindowProc(hwnd, message, wParam, lParam);
        };
        parent = CreateWindowEx(p);
        ASSERT_TRUE(parent);
    }
    void TearDown() override { ResetWindowLayer(); }

    static std::string Request(unsigned code, int pos) {
        static const char* names[] = {"line-", "line+", "page-", "page+", "pos", "track", "top", "bottom", "end"};
        std::string s = code < 9 ? names[code] : "?";
        if (code == SB_THUMBTRACK || code == SB_THUMBPOSITION)
            s += " " + std::to_string(pos);
        return s;
    }

    HWND Child(const char* cls, std::uint32_t style, const RECT& r) {
        CreateParams p;
        p.className = cls;
        p.style = WS_CHILD | WS_VISIBLE | style;
        p.rect = r;
        p.parent = parent;
        p.id = 40;
        return CreateWindowEx(p);
    }

    static void Press(HWND w, POINT client) {
        InjectMouseDown(ClientToScreen(w, client));
        PumpPostedMessages();
    }
    static void Release(HWND w, POINT client) {
        InjectMouseUp(ClientToScreen(w, client));
        PumpPostedMessages();
    }
    static void Drag(HWND w, POINT to) {
        InjectMouseMove(ClientToScreen(w, to));
        PumpPostedMessages();
    }

    HWND parent = nullptr;
    std::vector<std::string> heard;
    bool refuse = false;
};

TEST_F(ScrollTab, ScrollBarPartsFollowRangePageAndPosition) {
    HWND bar = Child(SCROLLBAR_CLASS, SBS_HORZ, RECT{0, 0, 216, 16});
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = 99;
    info.nPage = 25;
    info.nPos = 90;
    // The last position shows the last page: 99 - 25 + 1.
    EXPECT_EQ(SetScrollInfo(bar, info), 75);
    ScrollBarParts parts = GetScrollBarParts(bar);
    EXPECT_EQ(parts.lineUp, (RECT{0, 0, 16, 16}));
    EXPECT_EQ(parts.lineDown, (RECT{200, 0, 216, 16}));
    EXPECT_EQ(parts.thumb.Width(), 46);  // a quarter of the 184-pixel track
    EXPECT_EQ(parts.thumb.right, 200);
    SetScrollPos(bar, -5);
    EXPECT_EQ(GetScrollPos(bar), 0);
    EXPECT_EQ(GetScrollBarParts(bar).thumb.left, 16);
    // A page that holds the whole range, or a disabled bar, leaves no thumb to drag.
    info.fMask = SIF_PAGE;
    info.nPage = 100;
    SetScrollInfo(bar, info);
    EXPECT_TRUE(GetScrollBarParts(bar).thumb.IsEmpty());
    info.nPage = 10;
    SetScrollInfo(bar, info);
    EnableWindow(bar, false);
    EXPECT_TRUE(GetScrollBarParts(bar).thumb.IsEmpty());
}

TEST_F(ScrollTab, ScrollBarClicksAndDragsAskTheParentWhichMovesIt) {
    HWND bar = Child(SCROLLBAR_CLASS, SBS_HORZ, RECT{0, 0, 216, 16});
    SetScrollRange(bar, 1, 10);
    SetScrollPos(bar, 1);
    Press(bar, {5, 8});
    Release(bar, {5, 8});
    Press(bar, {210, 8});
    Release(bar, {210, 8});
    Press(bar, {150, 8});
    Release(bar, {150, 8});
    EXPECT_EQ(heard, (std::vector<std::string>{"line-", "end", "line+", "end", "page+", "end"}));
    EXPECT_EQ(GetScrollPos(bar), 1);  // the parent did not move it

    // A disabled arrow says nothing; the other still speaks.
    heard.clear();
    EnableScrollBar(bar, ESB_DISABLE_LTUP);
    Press(bar, {5, 8});
    Release(bar, {5, 8});
    EXPECT_TRUE(heard.empty());

    // Dragging the thumb reports each new position, then where it was let go.
    const RECT thumb = GetScrollBarParts(bar).thumb;
    const int grab = (thumb.left + thumb.right) / 2;
    Press(bar, {grab, 8});
    Drag(bar, {grab + 1, 8});  // not yet a whole step
    Drag(bar, {200, 8});
    Release(bar, {200, 8});
    EXPECT_EQ(heard, (std::vector<std::string>{"track 10", "pos 10", "end"}));
    EXPECT_EQ(GetScrollPos(bar), 1);
}

TEST_F(ScrollTab, AHeldArrowRepeatsUntilReleased) {
    VirtualClock clock;
    HWND bar = Child(SCROLLBAR_CLASS, SBS_VERT, RECT{0, 0, 16, 200});
    SetScrollRange(bar, 0, 100);
    Press(bar, {8, 195});
    clock.Advance(399);
    EXPECT_EQ(heard.size(), 1u);
    clock.Advance(1 + 60 * 3);
    EXPECT_EQ(heard, (std::vector<std::string>(5, "line+")));
    Release(bar, {8, 195});
    clock.Advance(1000);
    EXPECT_EQ(heard.size(), 6u);
    EXPECT_EQ(heard.back(), "end");
}

TEST_F(ScrollTab, TabsSelectByClickAndArrowsAndTheParentMayRefuse) {
    HWND tab = Child(WC_TABCONTROL, WS_TABSTOP, RECT{0, 0, 300, 150});
    for (const char* name : {"General", "Colors", "Sound"})
        TabInsertItem(tab, TabGetItemCount(tab), name);
    EXPECT_EQ(TabGetCurSel(tab), 0);  // the first tab is chosen from the start
    const RECT second = TabGetItemRect(tab, 1);
    ASSERT_FALSE(second.IsEmpty());
    EXPECT_EQ(second.left, TabGetItemRect(tab, 0).right);
    Press(tab, {second.left + 4, second.top + 4});
    EXPECT_EQ(TabGetCurSel(tab), 1);
    EXPECT_EQ(GetFocus(), tab);
    EXPECT_EQ(heard, (std::vector<std::string>{"changing", "change"}));

    heard.clear();
    InjectKey(VK_RIGHT);
    InjectKey(VK_RIGHT);  // already the last: nothing
    PumpPostedMessages();
    EXPECT_EQ(TabGetCurSel(tab), 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"changing", "change"}));

    heard.clear();
    refuse = true;
    InjectKey(VK_LEFT);
    PumpPostedMessages();
    EXPECT_EQ(TabGetCurSel(tab), 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"changing"}));

    // The page area lies below the tabs; removing the chosen tab chooses the one before.
    RECT page{0, 0, 300, 150};
    SendMessage(tab, TCM_ADJUSTRECT, 0, reinterpret_cast<LPARAM>(&page));
    EXPECT_GE(page.top, second.bottom);
    SendMessage(tab, TCM_DELETEITEM, 2, 0);
    EXPECT_EQ(TabGetCurSel(tab), 1);
    EXPECT_EQ(TabHitTest(tab, POINT{299, 149}), -1);
}

TEST_F(ScrollTab, TheCaretBlinksOnlyOnADisplayAndAKeyShowsItAgain) {
    VirtualClock clock;
    HWND edit = Child("Edit", WS_TABSTOP, RECT{0, 0, 100, 20});
    SetFocus(edit);
    clock.Advance(2000);
    EXPECT_TRUE(GetEditView(edit).caretShown);  // headless: nobody sees it, no timer

    RecordingBackend screen;
    SetFocus(parent);
    SetFocus(edit);
    clock.Advance(kCaretBlinkMs);
    EXPECT_FALSE(GetEditView(edit).caretShown);
    EXPECT_TRUE(IsInvalidated(edit));
    clock.Advance(kCaretBlinkMs);
    EXPECT_TRUE(GetEditView(edit).caretShown);
    clock.Advance(kCaretBlinkMs);
    InjectText("a");
    PumpPostedMessages();
    EXPECT_TRUE(GetEditView(edit).caretShown);
    clock.Advance(kCaretBlinkMs - 1);  // the key started the blink over
    EXPECT_TRUE(GetEditView(edit).caretShown);
    SetFocus(parent);
    clock.Advance(5 * kCaretBlinkMs);
    EXPECT_TRUE(GetEditView(edit).caretShown);
}

}  // namespace
