// The preview button's surface and mask: made at the first drawing at the
// button's size, resized with the button, never made twice.
#include <gtest/gtest.h>

#include "ParentWindow.h"

#include "platform/ui/Window.h"
#include "ui/Paint.h"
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

}  // namespace
