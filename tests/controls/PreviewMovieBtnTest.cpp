// The preview button's surface and mask: made at the first drawing at the
// button's size, resized with the button, never made twice.
#include <gtest/gtest.h>

#include "ParentWindow.h"

#include "platform/ui/Window.h"
#include "ui/Paint.h"
#include "ui/controls/EffectsWndBtn.h"
#include "ui/controls/PreviewMovieBtn.h"

using namespace platform;

namespace {

class PreviewMovieBtn : public ParentWindowTest {};

TEST_F(PreviewMovieBtn, SurfaceAndMaskFollowTheButtonSize) {
    ui::CPreviewMovieBtn button;
    ASSERT_TRUE(button.CreateEx(0, "Button", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, RECT{0, 0, 120, 90}, &parent_,
                                1000));
    EXPECT_FALSE(button.GetSurface().IsCreated());
    CDibSurface screen;
    ASSERT_TRUE(ui::PaintWindow(parent_, screen));
    EXPECT_EQ(button.m_bNeedsCreate, 0);
    EXPECT_TRUE(button.GetSurface().HasSize(120, 90));
    EXPECT_TRUE(button.GetMask().HasSize(120, 90));
    // The background colour, put on the screen.
    EXPECT_EQ(screen.GetPixel(60, 45), ui::GetSysColor(ui::COLOR_BTNFACE));

    MoveWindow(button.m_hWnd, 0, 0, 200, 150);
    EXPECT_TRUE(button.GetSurface().HasSize(200, 150));
    EXPECT_TRUE(button.GetMask().HasSize(200, 150));
    ASSERT_TRUE(ui::PaintWindow(parent_, screen));
    ASSERT_TRUE(ui::PaintWindow(parent_, screen));
    EXPECT_TRUE(button.GetSurface().HasSize(200, 150));
}

// The effects list's drag window: with the left button held, the pointer
// (shifted by the window's offset) moves the left edge within [min, max) or
// the right edge within (min, max]; the owner draws every change and takes
// the release.
class EffectsWndBtn : public ParentWindowTest, public ui::CEffectsWndOwner {
protected:
    void DrawEffectsWindow(ui::CDC&, ui::CEffectsWndBtn&) override { ++drawings; }
    void OnEffectsWndMoved(ui::CEffectsWndBtn&) override { ++moves; }
    void OnEffectsWndButtonUp(ui::CEffectsWndBtn& b) override { released = b.m_WindowRect; }
    void Move(ui::CEffectsWndBtn& b, int x, bool held) {
        SendMessage(b.m_hWnd, WM_MOUSEMOVE, held ? MK_LBUTTON : 0, MAKELPARAM(x, 5));
    }
    int drawings = 0, moves = 0;
    RECT released{};
};

TEST_F(EffectsWndBtn, AHeldEdgeStopsAtItsLimits) {
    ui::CEffectsWndBtn button;
    button.m_Owner = this;
    ASSERT_TRUE(button.CreateEx(0, "Button", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, RECT{40, 0, 100, 13}, &parent_,
                                733));
    CDibSurface screen;
    ASSERT_TRUE(ui::PaintWindow(parent_, screen));
    EXPECT_GT(drawings, 0) << "the owner draws the window";
    EXPECT_EQ(button.m_ItemRect.right, 60);
    button.m_ScrollX = 40;
    button.m_MinX = 50, button.m_MaxX = 90;
    button.m_WindowRect = RECT{60, 0, 80, 13};
    struct Case {
        bool start;
        int x;  // in the window
        bool held;
        int left, right;
    };
    for (const Case c : {Case{true, 30, true, 70, 80}, Case{true, 49, true, 89, 80},  // stops at max - 1
                         Case{true, 50, true, 89, 80}, Case{true, 9, true, 89, 80},    // below min
                         Case{true, 10, true, 50, 80}, Case{true, 20, false, 50, 80},  // not held
                         Case{false, 10, true, 50, 80},                                // min itself
                         Case{false, 50, true, 50, 90}, Case{false, 51, true, 50, 90},  // stops at max
                         Case{false, 11, true, 50, 51}}) {
        button.m_bDragStart = c.start;
        button.m_bDragEnd = !c.start;
        Move(button, c.x, c.held);
        EXPECT_EQ(button.m_WindowRect.left, c.left) << c.x;
        EXPECT_EQ(button.m_WindowRect.right, c.right) << c.x;
    }
    EXPECT_EQ(moves, 5);
    SendMessage(button.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(11, 5));
    EXPECT_EQ(released.right, 51) << "the release hands the span to the owner";
    EXPECT_TRUE(commands.empty());
}

}  // namespace
