// The latching caption buttons, the zoned image button and the bar label.
#include <gtest/gtest.h>

#include "ParentWindow.h"

#include <memory>
#include <vector>

#include "platform/ui/Backend.h"
#include "ui/Paint.h"
#include "ui/controls/TextImageBtns.h"
#include "ui/controls/ToolPaletteHost.h"

using namespace platform;
using namespace ui;

namespace {

class TextImageBtns : public ParentWindowTest {
protected:
    void Click(CWnd& w) {
        const POINT at = ClientToScreen(w, POINT{4, 4});
        InjectMouseMove(at);
        InjectMouseDown(at);
        PumpPostedMessages();
        CDibSurface s;
        PaintWindow(parent_, s);  // the look while held
        InjectMouseUp(at);
        PumpPostedMessages();
    }
    COLORREF Pixel(CWnd& w, int x, int y) {
        CDibSurface s;
        EXPECT_TRUE(PaintWindow(parent_, s));
        const RECT r = GetWindowRectInParent(w);
        return s.GetPixel(r.left + x, r.top + y);
    }
};

}  // namespace

TEST_F(TextImageBtns, CaptionButtonLatchesUntilItsOwnerReleasesIt) {
    CTextBtn b;
    ASSERT_TRUE(b.CreateEx(0, "Button", "Go", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, RECT{10, 10, 70, 34}, &parent_, 1));
    const COLORREF flatCorner = Pixel(b, 0, 0);
    Click(b);
    EXPECT_EQ(b.m_bLatched, 1);
    const COLORREF pushedCorner = Pixel(b, 0, 0);
    EXPECT_NE(pushedCorner, flatCorner);
    Click(b);
    EXPECT_EQ(b.m_bLatched, 1);
    b.SetChecked(false);
    EXPECT_EQ(Pixel(b, 0, 0), flatCorner);
    Click(b);
    EXPECT_EQ(b.m_bLatched, 1);
    // Invisible: only the face, whatever the state.
    b.m_bVisible = 0;
    b.Invalidate();
    for (int x : {0, 10, 30})
        EXPECT_EQ(Pixel(b, x, 12), GetSysColor(COLOR_BTNFACE));
}

TEST_F(TextImageBtns, ZonesPostTheirCommandsInZoneOrder) {
    CStaticImageButton b;
    ASSERT_TRUE(b.CreateEx(0, "Button", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, RECT{0, 0, 249, 20}, &parent_, 2));
    b.SetImageZones(nullptr, 0, 249, {785, 2, 80}, {786, 60, 164}, {787, 174, 245});
    struct Case {
        int x, command;
    } cases[] = {{1, 0}, {2, 785}, {70, 785}, {100, 786}, {164, 786}, {170, 0}, {245, 787}, {246, 0}};
    for (const Case& c : cases) {
        commands.clear();
        EXPECT_EQ(b.HitCommand(c.x), c.command ? 1 : 0) << c.x;
        PumpPostedMessages();
        EXPECT_EQ(commands, c.command ? std::vector<int>{c.command} : std::vector<int>{}) << c.x;
    }
}

TEST_F(TextImageBtns, LabelImageIsCentredAndShiftsWhileLatched) {
    // A picture whose background is the colour of its top-left corner.
    auto s = std::make_unique<CDibSurface>();
    s->Create(6, 4);
    CDC(s.get()).FillRect(RECT{0, 0, 6, 4}, RGB(0, 128, 128));
    s->SetPixelRGB(2, 2, RGB(200, 0, 0));
    HBITMAP picture = CreateBitmapFromSurface(std::move(s));
    CLabelBtn label;
    label.SetBitmap(picture, 0);
    ASSERT_TRUE(label.CreateEx(0, "Button", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, RECT{100, 10, 120, 30}, &parent_, 3));
    // Centred: (20 - 6) / 2 = 7 across, (20 - 4) / 2 = 8 down; latched it moves one pixel.
    EXPECT_EQ(Pixel(label, 9, 10), RGB(200, 0, 0));
    Click(label);
    EXPECT_EQ(label.m_bLatched, 1);
    EXPECT_EQ(Pixel(label, 10, 11), RGB(200, 0, 0));
    DeleteBitmap(picture);
}

// Latched, the image button shows its picture on a white-and-face
// checkerboard: tested are the even columns of even rows and the odd
// columns of odd rows, and only pixels of the corner's colour turn white.
TEST_F(TextImageBtns, ImageCaptionButtonLatchesOnACheckerboard) {
    const COLORREF face = GetSysColor(COLOR_BTNFACE), red = RGB(200, 0, 0);
    auto s = std::make_unique<CDibSurface>();
    s->Create(4, 3);
    CDC(s.get()).FillRect(RECT{0, 0, 4, 3}, face);
    s->SetPixelRGB(2, 2, red);
    s->SetPixelRGB(1, 1, red);
    CDibTextBtn b;
    b.SetImages(CreateBitmapFromSurface(std::move(s)));
    ASSERT_TRUE(b.CreateEx(0, "Button", "Go", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, RECT{10, 40, 90, 64}, &parent_, 4));
    EXPECT_EQ(b.m_ImageSize, (SIZE{4, 3}));
    const COLORREF W = RGB(255, 255, 255);
    const COLORREF expected[3][4] = {{W, face, W, face}, {face, red, face, W}, {W, face, red, face}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(BitmapSurface(b.m_LatchedImage)->GetPixel(x, y), expected[y][x]) << x << "," << y;
            EXPECT_EQ(BitmapSurface(b.m_Image)->GetPixel(x, y), y * 4 + x == 5 || y * 4 + x == 10 ? red : face);
        }
    // The picture at (3, 4), the latched one once pressed.
    EXPECT_EQ(Pixel(b, 3 + 1, 4 + 1), red);
    EXPECT_EQ(Pixel(b, 3, 4), face);
    Click(b);
    EXPECT_EQ(Pixel(b, 3, 4), W);
}
