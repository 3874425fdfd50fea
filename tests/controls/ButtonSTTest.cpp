// The flat bitmap button and the tool-palette buttons: what each state draws,
// and what a short click, a long press and a press on the drawer mark post.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/Messages.h"
#include "platform/ui/Backend.h"
#include "ui/Paint.h"
#include "ui/controls/ButtonST.h"
#include "ui/controls/ToolPaletteHost.h"

using namespace platform;
using namespace ui;

namespace {

// A strip of two 8x8 cells: red and blue.
HBITMAP MakeStrip() {
    auto s = std::make_unique<CDibSurface>();
    s->Create(16, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            s->SetPixelRGB(x, y, x < 8 ? RGB(255, 0, 0) : RGB(0, 0, 255));
    // The bitmap takes over the surface; the fixture deletes the handle in TearDown.
    return CreateBitmapFromSurface(std::move(s));
}

// Answers the buttons' questions about the main window and the selection scope, and counts drawer
// openings. Both drawers share one counter, so a test sees how often one opened, but not which.
class RecordingHost : public CToolPaletteHost {
public:
    HWND MainWindow() const override { return main; }
    int SelectionScope() const override { return scope; }
    void OpenTransformDrawer() override { ++drawers; }
    void OpenSelectPointDrawer() override { ++drawers; }
    HWND main = nullptr;
    int scope = 0;
    int drawers = 0;
};

// Sets up two windows: a hidden main window that collects the command numbers sent to it, and a
// visible parent for the buttons. Input is injected and time comes from a virtual clock, so a long
// press takes no real waiting.
class Buttons : public ::testing::Test {
protected:
    void SetUp() override {
        CreateParams m;
        m.className = "#32770";
        m.style = WS_POPUP;
        m.rect = RECT{0, 0, 10, 10};
        // Keeps the low word of each WM_COMMAND, in order of arrival. The lambda holds a pointer
        // to the fixture, so the window must not outlive it.
        m.proc = [this](HWND h, UINT msg, WPARAM w, LPARAM l) -> LRESULT {
            if (msg == WM_COMMAND)
                commands.push_back(static_cast<int>(LOWORD(w)));
            return platform::DefWindowProc(h, msg, w, l);
        };
        host_.main = CreateWindowEx(m);
        SetToolPaletteHost(&host_);
        CreateParams p;
        p.className = "#32770";
        p.style = WS_POPUP | WS_VISIBLE;
        p.rect = RECT{100, 100, 300, 200};
        parent_.Attach(CreateWindowEx(p));
        strip_ = MakeStrip();
    }
    void TearDown() override {
        // The host is a member of this fixture, so the global pointer to it is cleared before the
        // fixture goes.
        SetToolPaletteHost(nullptr);
        // Lets go of the handle before the window layer is reset, so that parent_ does not keep
        // one to a window that is gone.
        parent_.Detach();
        DeleteBitmap(strip_);
        ResetWindowLayer();
    }
    // Creates a button 32 pixels high that shows the red cell and posts the given command. A
    // failed ASSERT leaves only this helper, not the test that called it.
    void Make(CButtonST& b, int width, int command = 700) {
        ASSERT_TRUE(b.CreateEx(0, "Button", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, RECT{10, 10, 10 + width, 42},
                               &parent_, 1000));
        b.SetBitmapCell(strip_, 0, 8, command);
    }
    // Paints the dialog and gives the button's pixel at (x, y) of its client area.
    COLORREF Pixel(CButtonST& b, int x, int y) {
        // Painting also makes the button work out where its drawer mark lies, so some tests call
        // this just for that and drop the colour.
        CDibSurface s;
        EXPECT_TRUE(PaintWindow(parent_, s));
        RECT r = GetWindowRectInParent(b);
        return s.GetPixel(r.left + x, r.top + y);
    }
    POINT Screen(CButtonST& b, int x, int y) { return ClientToScreen(b, POINT{x, y}); }
    void Press(POINT at, int heldMs) {
        InjectMouseMove(at);
        InjectMouseDown(at);
        // The press must be handled before the clock moves, or a timer started by it would not see
        // the time pass.
        PumpPostedMessages();
        clock_.Advance(heldMs);
        InjectMouseUp(at);
        PumpPostedMessages();
    }

    VirtualClock clock_;
    RecordingHost host_;
    CWnd parent_;
    HBITMAP strip_ = nullptr;
    std::vector<int> commands;
};

}  // namespace

TEST_F(Buttons, DrawsTheStatesOfACell) {
    CButtonST b;
    Make(b, 32);
    b.m_bHasDrawer = 1;
    // Centred cell; the drawer mark 10 pixels in from the corner of a 32-pixel button.
    EXPECT_EQ(Pixel(b, 12, 12), RGB(255, 0, 0));
    // An 8-pixel cell in 32 pixels starts at (32 - 8) / 2 = 12, so 11 is still the face.
    EXPECT_EQ(Pixel(b, 11, 12), GetSysColor(COLOR_BTNFACE));
    // 32 - 10 = 22.
    EXPECT_EQ(b.m_DrawerX, 22);
    EXPECT_EQ(Pixel(b, 26, 26), RGB(110, 110, 110));
    EXPECT_EQ(Pixel(b, 23, 26), RGB(0, 0, 0));
    // A disabled button with only a normal cell shows it unchanged, without the mark.
    b.EnableWindow(false);
    EXPECT_EQ(Pixel(b, 12, 12), RGB(255, 0, 0));
    EXPECT_EQ(Pixel(b, 26, 26), GetSysColor(COLOR_BTNFACE));
    // Cell 1 of the strip is blue, which tells the disabled image from the normal one.
    b.SetDisabledBitmapCell(strip_, 1, 8);
    EXPECT_EQ(Pixel(b, 12, 12), RGB(0, 0, 255));
    b.EnableWindow(true);
    // Selected without a selected image: normal cell on the face in a sunken border.
    b.SetSelected(true);
    // Shadow at the top left and highlight at the bottom right make the border look sunken.
    EXPECT_EQ(Pixel(b, 0, 0), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(Pixel(b, 31, 31), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(Pixel(b, 12, 12), RGB(255, 0, 0));
    EXPECT_EQ(Pixel(b, 5, 5), GetSysColor(COLOR_BTNFACE));
    // With one: that image on white.
    b.SetSelectedBitmapCell(strip_, 1, 8);
    b.Invalidate();
    EXPECT_EQ(Pixel(b, 12, 12), RGB(0, 0, 255));
    EXPECT_EQ(Pixel(b, 5, 5), RGB(255, 255, 255));

    CButtonST narrow;
    Make(narrow, 30);
    Pixel(narrow, 0, 0);
    // A 30-pixel button has its mark 7 pixels in from the edge, not 10: 30 - 7 = 23.
    EXPECT_EQ(narrow.m_DrawerX, 23);

    // A whole bitmap (no cell) is drawn greyed when disabled.
    CButtonST whole;
    Make(whole, 32);
    // A negative cell index stands for the whole bitmap.
    whole.m_NormalCellX = -1;
    whole.EnableWindow(false);
    EXPECT_NE(Pixel(whole, 12, 12), RGB(255, 0, 0));
}

TEST_F(Buttons, ToolButtonClickPostsAndLongPressOpensTheDrawer) {
    CTransformBtn b;
    Make(b, 32, 701);
    Pixel(b, 0, 0);  // lays out the drawer zone
    // Released after 100 ms, it is a click and posts the command; held for 300 ms, as below, it
    // opens the drawer and posts nothing.
    Press(Screen(b, 10, 10), 100);
    EXPECT_EQ(commands, std::vector<int>{701});
    EXPECT_EQ(host_.drawers, 0);
    Press(Screen(b, 10, 10), 300);
    EXPECT_EQ(commands.size(), 1u);
    EXPECT_EQ(host_.drawers, 1);
    // Zero means that no timer is left running after the long press.
    EXPECT_EQ(b.m_TimerId, 0u);
    // On the mark the drawer opens at once.
    Press(Screen(b, b.m_DrawerX + 3, b.m_DrawerY + 3), 10);
    EXPECT_EQ(host_.drawers, 2);
    EXPECT_EQ(commands.size(), 1u);
    // No timer: a system-modal message, and the press does nothing.
    platform::ScopedMessageRecorder messages;
    SetTimerFailure(true);
    Press(Screen(b, 10, 10), 10);
    // Switched back before the checks, because a failed ASSERT would leave the test with timers
    // still failing.
    SetTimerFailure(false);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Unable to obtain timer");
    EXPECT_EQ(messages.shown[0].caption, "IDT_TIMER_0");
    EXPECT_EQ(messages.shown[0].flags, platform::MB_OK | 0x1000u);
    EXPECT_EQ(commands.size(), 1u);
    EXPECT_EQ(host_.drawers, 2);
}

TEST_F(Buttons, ScopeButtonsPostTheCommandOfTheScope) {
    struct Case {
        // The command expected from each button in that scope, with 0 for none. The last two
        // columns are the same class, created with different command numbers.
        int scope, shape, shapePoint, pointWithPointId, pointOther;
    } cases[] = {{0, 32882, 32881, 32881, 625}, {1, 32894, 32895, 32895, 626},
                 {2, 32916, 32915, 32915, 627}, {3, 32917, 32914, 32914, 628}, {5, 0, 0, 0, 0}};
    CSelectShapeBtn shape;
    CSelectShapePointBtn shapePoint;
    CSelectPointBtn point, pointOther;
    Make(shape, 24);
    Make(shapePoint, 24);
    // Created with 32895, this button must post the same as the shape point button; the next one,
    // created with 700, posts from the series 625 to 628.
    Make(point, 24, 32895);
    Make(pointOther, 24, 700);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scope);
        host_.scope = c.scope;
        std::vector<int> expected;
        // Leaves out the zeros, so for scope 5 the list stays empty and no button may post
        // anything.
        for (int command : {c.shape, c.shapePoint, c.pointWithPointId, c.pointOther})
            if (command)
                expected.push_back(command);
        commands.clear();
        for (CButtonST* b : std::initializer_list<CButtonST*>{&shape, &shapePoint, &point, &pointOther}) {
            // All four buttons share one place, so the others are hidden to let the press reach
            // this one.
            b->MoveWindow(RECT{10, 10, 34, 42});
            for (CButtonST* other : std::initializer_list<CButtonST*>{&shape, &shapePoint, &point, &pointOther})
                if (other != b)
                    other->ShowWindow(SW_HIDE);
            b->ShowWindow(SW_SHOW);
            Pixel(*b, 0, 0);
            Press(Screen(*b, 5, 5), 20);
        }
        EXPECT_EQ(commands, expected);
    }
}

TEST_F(Buttons, NoDrawerButtonPostsOnPressAndHotTrackingIgnoresDrags) {
    CAddPointBtn b;
    Make(b, 32, 702);
    EXPECT_EQ(b.m_bHasDrawer, 0);
    InjectMouseMove(Screen(b, 5, 5));
    InjectMouseDown(Screen(b, 5, 5));
    PumpPostedMessages();
    // Checked before the button is released: without a drawer there is no long press to wait for,
    // so the command goes out on the press.
    EXPECT_EQ(commands, std::vector<int>{702});
    InjectMouseUp(Screen(b, 5, 5));
    PumpPostedMessages();

    CButtonST plain;
    ASSERT_TRUE(plain.CreateEx(0, "Button", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, RECT{60, 10, 92, 42}, &parent_,
                               1001));
    // Called directly with the left button held, as when a drag passes over: the button must not
    // light up.
    plain.OnMouseMove(MK_LBUTTON, POINT{5, 5});
    EXPECT_EQ(plain.m_bHot, 0);
    InjectMouseMove(Screen(plain, 5, 5));
    PumpPostedMessages();
    EXPECT_EQ(plain.m_bHot, 1);
    // A hot button gets a raised edge, with the highlight colour at the top left.
    EXPECT_EQ(Pixel(plain, 0, 0), GetSysColor(COLOR_BTNHIGHLIGHT));
    // Left of the button, so the pointer has gone and the hot state must end.
    InjectMouseMove(Screen(plain, -20, 5));
    PumpPostedMessages();
    EXPECT_EQ(plain.m_bHot, 0);
}
