// The self-painting progress bar and the frame scroller's start and end buttons.
#include <gtest/gtest.h>

#include "ui/Paint.h"
#include "ui/controls/ProgressCtrlExx.h"
#include "ui/controls/ScrollBtn.h"

using namespace platform;
using namespace ui;

namespace {

class SmallControls : public ::testing::Test {
protected:
    void SetUp() override {
        CreateParams p;
        p.className = "#32770";
        p.style = WS_POPUP | WS_VISIBLE;
        p.rect = RECT{0, 0, 300, 100};
        parent_.Attach(CreateWindowEx(p));
    }
    void TearDown() override {
        parent_.Detach();
        ResetWindowLayer();
    }
    CWnd parent_;
};

}  // namespace

TEST_F(SmallControls, ProgressBarRepaintsOnlyWhenItsWidthChanges) {
    CWindowPainter painter;
    CProgressCtrlExx bar;
    EXPECT_EQ(bar.SetPos(10), -1);  // no window yet
    EXPECT_EQ(bar.GetPos(), 0);
    ASSERT_TRUE(bar.Create(WS_VISIBLE, RECT{0, 0, 200, 20}, &parent_, 5));
    bar.SetRange(0, 100);
    const int paints = bar.m_nPaints;
    EXPECT_EQ(bar.SetPos(50), 0);
    EXPECT_EQ(bar.m_BarWidth, 100);
    EXPECT_EQ(bar.m_nPaints, paints + 1);
    bar.SetPos(50);
    EXPECT_EQ(bar.m_nPaints, paints + 1);
    bar.SetPos(51);
    EXPECT_EQ(bar.m_BarWidth, 102);
    EXPECT_EQ(bar.m_nPaints, paints + 2);
    bar.MoveWindow(RECT{0, 0, 200, 20});  // a resize makes the next change repaint
    bar.MoveWindow(RECT{0, 0, 200, 21});
    bar.SetPos(51);
    EXPECT_EQ(bar.m_nPaints, paints + 3);

    struct Case {
        int lower, upper, pos, width;
    } cases[] = {{0, 3, 1, 66}, {0, 3, 2, 133}, {0, 100, 150, 200}, {0, 100, -5, 0}};
    for (const Case& c : cases) {
        bar.SetRange(c.lower, c.upper);
        bar.SetPos(c.pos);
        CDibSurface surface;
        ASSERT_TRUE(PaintWindow(parent_, surface));
        int barWidth = 0;
        while (barWidth < 200 && surface.GetPixel(barWidth, 5) == bar.m_BarColor)
            ++barWidth;
        EXPECT_EQ(barWidth, c.width) << c.upper << " " << c.pos;
    }
    bar.SetRange(0, 0);  // an empty range paints nothing of its own
    CDibSurface surface;
    ASSERT_TRUE(PaintWindow(parent_, surface));
    EXPECT_NE(surface.GetPixel(0, 5), bar.m_BarColor);
}

// The glyph sits at fixed offsets; disabled and pressed draw it grey.
TEST_F(SmallControls, ScrollButtonsDrawTheirGlyphs) {
    CStartScrollBtn start;
    CEndScrollBtn end;
    ASSERT_TRUE(start.CreateEx(0, "Button", "", WS_VISIBLE | WS_CHILD, RECT{10, 10, 30, 30}, &parent_, 1));
    ASSERT_TRUE(end.CreateEx(0, "Button", "", WS_VISIBLE | WS_CHILD, RECT{40, 10, 70, 35}, &parent_, 2));
    CDibSurface s;
    ASSERT_TRUE(PaintWindow(parent_, s));
    EXPECT_EQ(s.GetPixel(10 + 4, 10 + 8), RGB(0, 0, 0));      // start: the bar
    EXPECT_EQ(s.GetPixel(10 + 5, 10 + 9), RGB(224, 224, 224));  // its light edge
    EXPECT_EQ(s.GetPixel(10 + 19, 10 + 19), RGB(0, 0, 0));    // the bevel's dark corner
    EXPECT_EQ(s.GetPixel(40 + 8, 10 + 8), RGB(0, 0, 0));      // end: the bar at the right
    EXPECT_EQ(s.GetPixel(40 + 29, 10 + 24), RGB(0, 0, 0));    // bevel follows the size
    start.EnableWindow(false);
    ASSERT_TRUE(PaintWindow(parent_, s));
    EXPECT_EQ(s.GetPixel(10 + 4, 10 + 8), RGB(130, 135, 130));
}
