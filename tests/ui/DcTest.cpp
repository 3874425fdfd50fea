/*
 * Draws on small in-memory surfaces through a device context and reads single pixels back to pin
 * down which edges each call includes. Every test fills a canvas with one background colour, wraps
 * a CDC around its surface, draws, and takes a pixel that differs from the background as drawn.
 * The context writes straight into the canvas's surface, so results can be read while it is still
 * in use. An origin and a clip can be given as well; the last two tests depend on them.
 */
#include <gtest/gtest.h>

#include "ui/Dc.h"

using namespace ui;

namespace {

// Differs from every colour the tests draw with, black included, so no drawn pixel is mistaken for
// background.
constexpr COLORREF kBack = RGB(1, 2, 3);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

struct Canvas {
    CDibSurface surface;
    Canvas(int w, int h) {
        surface.Create(w, h);
        surface.Clear(kBack);
    }
    std::vector<int> Row(int y) const {
        std::vector<int> xs;
        for (int x = 0; x < surface.GetWidth(); ++x)
            if (surface.GetPixel(x, y) != kBack)
                xs.push_back(x);
        return xs;
    }
};

TEST(Dc, LineToLeavesOutItsEndPixel) {
    Canvas c(10, 10);
    CDC dc(&c.surface);
    dc.SelectPen(PS_SOLID, kRed);
    dc.MoveTo(2, 2);
    dc.LineTo(6, 2);
    EXPECT_EQ(c.Row(2), (std::vector<int>{2, 3, 4, 5}));
    // Starts at (6, 2), where the last line ended without drawing that pixel, so joined lines
    // leave no gap.
    dc.LineTo(6, 6);
    EXPECT_EQ(c.surface.GetPixel(6, 5), kRed);
    EXPECT_EQ(c.surface.GetPixel(6, 6), kBack);
}

TEST(Dc, RectangleOutlinesUpToOneShortOfRightAndBottom) {
    Canvas c(10, 10);
    CDC dc(&c.surface);
    dc.SelectPen(PS_SOLID, kRed);
    dc.SelectBrush(kBlue);
    // Covers x 1 to 4 and y 1 to 3; row 4 stays empty.
    dc.Rectangle(1, 1, 5, 4);
    EXPECT_EQ(c.Row(1), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(c.surface.GetPixel(2, 2), kBlue);
    EXPECT_EQ(c.surface.GetPixel(4, 2), kRed);
    EXPECT_EQ(c.Row(4), std::vector<int>{});
    dc.FillRect(RECT{6, 6, 8, 8}, kBlue);
    EXPECT_EQ(c.Row(7), (std::vector<int>{6, 7}));
    EXPECT_EQ(c.Row(8), std::vector<int>{});
}

TEST(Dc, ThreeDRectAndEdgeCornersTakeTheBottomRightColour) {
    Canvas c(12, 12);
    CDC dc(&c.surface);
    // Takes a width and a height, unlike Rectangle: 5 by 4 from (1, 1) reaches x 5 and y 4.
    dc.Draw3dRect(1, 1, 5, 4, kRed, kBlue);
    EXPECT_EQ(c.surface.GetPixel(1, 1), kRed);   // top-left
    EXPECT_EQ(c.surface.GetPixel(5, 1), kBlue);  // top-right
    EXPECT_EQ(c.surface.GetPixel(1, 4), kBlue);  // bottom-left
    EXPECT_EQ(c.surface.GetPixel(5, 4), kBlue);  // bottom-right
    EXPECT_EQ(c.surface.GetPixel(4, 1), kRed);
    EXPECT_EQ(c.surface.GetPixel(2, 2), kBack);

    RECT r{0, 0, 10, 8};
    dc.DrawEdge(&r, EDGE_RAISED, BF_RECT | BF_ADJUST);
    // The raised edge is two pixels thick, so BF_ADJUST moves each side in by 2.
    EXPECT_EQ(r, (RECT{2, 2, 8, 6}));
    const COLORREF outerTl = GetSysColor(COLOR_3DLIGHT), outerBr = GetSysColor(COLOR_3DDKSHADOW);
    EXPECT_EQ(c.surface.GetPixel(0, 0), outerTl);
    EXPECT_EQ(c.surface.GetPixel(9, 0), outerBr);
    EXPECT_EQ(c.surface.GetPixel(0, 7), outerBr);
    EXPECT_EQ(c.surface.GetPixel(1, 1), GetSysColor(COLOR_3DHILIGHT));
    EXPECT_EQ(c.surface.GetPixel(8, 1), GetSysColor(COLOR_3DSHADOW));
}

TEST(Dc, TextMeasuresAndDrawsInsideItsClip) {
    Canvas c(400, 40);
    // The text is 385 pixels wide and the clip ends at 200, so unclipped drawing would be caught
    // on the wider canvas.
    CDC dc(&c.surface, POINT{0, 0}, RECT{0, 0, 200, 40});
    CDibSurface& s = c.surface;
    HFONT font = platform::CreateFont(-12, platform::FW_NORMAL, false, false, "Segoe UI");
    dc.SelectFont(font);
    EXPECT_EQ(dc.GetTextExtent("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ").cx, 385);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.TextOut(0, 0, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    int inked = 0;
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 400; ++x)
            if (s.GetPixel(x, y) != kBack) {
                ++inked;
                EXPECT_LT(x, 200) << "drawn outside the clip";
            }
    EXPECT_GT(inked, 100);
    RECT calc{0, 0, 60, 0};
    // DT_CALCRECT measures without drawing. A line is 15 pixels high, so wrapping at 60 must give
    // a larger multiple of 15.
    const int height = dc.DrawText("one two three four", &calc, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_EQ(height % 15, 0);
    EXPECT_GT(height, 15) << "wrapped into several lines";
    // The font is taken out of the context before it is deleted, so the context isn't left holding
    // a dead handle.
    dc.SelectFont(nullptr);
    platform::DeleteFont(font);
}

TEST(Dc, DrawSurfaceCopiesOnlyWhatLiesInsideClipAndTarget) {
    // A picture hanging over the clip's left and the surface's bottom edge,
    // drawn through an offset origin.
    CDibSurface picture;
    picture.Create(6, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            picture.SetPixelRGB(x, y, RGB(10 * x, 20 * y, 7));
    Canvas c(12, 10);
    CDC dc(&c.surface, POINT{2, 3}, RECT{3, 0, 12, 10});
    // The origin (2, 3) moves the picture to (1, 5), but the clip is in surface coordinates.
    // Columns 1 and 2 are clipped and row 10 is off the surface, which leaves x 3 to 6 and y 5 to
    // 9.
    dc.DrawSurface(picture, -1, 2);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x) {
            const int px = x - 1, py = y - 5;  // the picture's pixel at (x, y)
            const bool inside = x >= 3 && px >= 0 && px < 6 && py >= 0 && py < 6;
            EXPECT_EQ(c.surface.GetPixel(x, y), inside ? RGB(10 * px, 20 * py, 7) : kBack) << x << "," << y;
        }
}

}  // namespace
