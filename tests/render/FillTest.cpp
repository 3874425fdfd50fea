#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "common/Mask.h"
#include "render/polygon/FootPrintPolygon.h"
#include "render/polygon/MaskPolygon.h"
#include "render/polygon/ShapeFootPrint.h"
#include "render/polygon/SolidColorPolygon.h"
#include "render/polygon/TransparentPolygon.h"

using namespace rendertest;

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;

TEST(FillTest, TransparentBlend) {
    EXPECT_EQ(CTransparentPolygon::Blend(0x000000, 255, 255, 255, 128), 0x7F7F7Fu);
    EXPECT_EQ(CTransparentPolygon::Blend(0x123456, 1, 2, 3, 0), render::MakeColorRef(1, 2, 3));
}

TEST(FillTest, OpaqueTransparentFillGoesThroughTheBlend) {
    CDibSurface s;
    s.Create(12, 4);
    s.Clear(0);
    s.FillRect(6, 0, 6, 4, 255, 255, 255);
    // White over black ends at 254; black over white lands exactly.
    CTransparentPolygon white(&s, nullptr, 0, 0, 1, 0, kWhite, 0, 0, 0);
    white.Fill(Rect(0, 0, 6, 4).List());
    CTransparentPolygon black(&s, nullptr, 0, 0, 1, 0, 0x000000, 0, 0, 0);
    black.Fill(Rect(6, 0, 12, 4).List());
    EXPECT_EQ(s.GetPixel(2, 1), Grey(254));
    EXPECT_EQ(s.GetPixel(8, 1), 0u);
}

TEST(FillTest, Tints) {
    struct Case {
        int green, blue;
        COLORREF expected;
    } cases[] = {
        {1, 0, 0x00FFF0},
        {1, 1, 0x00FFF0},  // the green tint wins
        {0, 1, 0x1EF0F0},
        {0, 0, 0x00F0F0},
    };
    for (const Case& c : cases) {
        CDibSurface s;
        s.Create(4, 4);
        // Transparency 0 on a white background shows the tinted colour
        // within one step of each channel (the 255/256 blend).
        s.Clear(render::MakeColorRef(0xF0, 0xF0, 0));
        CTransparentPolygon fill(&s, nullptr, 0, 0, 1, 0, 0x00F0F0, 0, c.green, c.blue);
        fill.Fill(Rect(0, 0, 4, 4).List());
        const COLORREF got = s.GetPixel(1, 1);
        EXPECT_NEAR(render::RedOf(got), render::RedOf(c.expected), 1);
        EXPECT_NEAR(render::GreenOf(got), render::GreenOf(c.expected), 1);
        EXPECT_NEAR(render::BlueOf(got), render::BlueOf(c.expected), 1) << c.green << c.blue;
    }
}

TEST(FillTest, MaskPolygonWritesEdgeCoverage) {
    CMask mask;
    mask.Create(8, 2);
    mask.m_bUsed = 1;
    CMaskPolygon fill(&mask, 8, 3);
    fill.Fill(Rect(13, 0, 40, 8).List());
    // The right edge ends on a column boundary: its last column is whole.
    const int expected[] = {0, (16 - 13) * 255 >> 3, 255, 255, 255, 0, 0, 0};
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(mask.GetCoverage(x, 0), expected[x]) << x;
    EXPECT_EQ(mask.GetCoverage(1, 0), 95);
    // The mask kind does not flush a row under its bottom edge.
    EXPECT_EQ(mask.GetCoverage(2, 1), 0);
}

// A square outline that goes round twice, its second lap inside the first
// (a morph between outlines matched off by some points): the mask covers the
// inner square too, as the player fills a mask; a colour fill keeps the
// even-odd hole, as the player fills a shape.
TEST(FillTest, MaskOutlineWoundTwiceCoversItsMiddle) {
    const PolygonPoint twice[] = {{0, 0, 0},   {160, 0, 0},  {160, 160, 0}, {0, 160, 0},
                                  {0, 0, 0},   {40, 40, 0},  {120, 40, 0},  {120, 120, 0},
                                  {40, 120, 0}, {40, 40, 0}};
    const PolygonPointList list{10, twice};
    CMask mask;
    mask.Create(20, 20);
    mask.m_bUsed = 1;
    CMaskPolygon cut(&mask, 8, 3);
    cut.Fill(list);
    EXPECT_EQ(mask.GetCoverage(2, 10), 255);
    EXPECT_EQ(mask.GetCoverage(10, 10), 255);
    CDibSurface s;
    s.Create(20, 20);
    s.Clear(kWhite);
    CSolidColorPolygon fill(&s, nullptr, 0, 0, 8, 3, 0x000000);
    fill.Fill(list);
    EXPECT_EQ(s.GetPixel(2, 10), 0u);
    EXPECT_EQ(s.GetPixel(10, 10), kWhite);
}

TEST(FillTest, FootPrintDilatesEachCell) {
    CShapeFootPrint grid;
    grid.Create(12, 14);
    CFootPrintPolygon fill(&grid);
    fill.Fill(Rect(5, 10, 6, 11).List());
    for (int y = 0; y < 14; ++y) {
        for (int x = 0; x < 12; ++x) {
            bool covered = false;
            if (y == 9 || y == 11)
                covered = x >= 4 && x <= 6;
            else if (y == 10)
                covered = x >= 3 && x <= 7;
            EXPECT_EQ(grid.GetCell(x, y), covered ? 1 : 0) << x << "," << y;
        }
    }
}

TEST(FillTest, CoverageSpanFollowsTheMask) {
    CDibSurface s;
    s.Create(4, 1);
    s.Clear(0x000000);
    CMask mask;
    mask.Create(4, 1);
    mask.m_bUsed = 1;
    mask.SetCoverage(1, 0, 255);
    mask.SetCoverage(2, 0, 128);
    CSolidColorPolygon solid(&s, &mask, 1, 1, 1, 0, kWhite);
    solid.Fill(Rect(0, 0, 4, 1).List());
    EXPECT_EQ(s.GetPixel(0, 0), 0u);  // coverage 0: untouched
    EXPECT_EQ(s.GetPixel(1, 0), kWhite);
    EXPECT_EQ(s.GetPixel(2, 0), Grey(255 * 128 >> 8));  // transparency 127
    EXPECT_EQ(s.GetPixel(3, 0), 0u);

    // With transparency 128, full coverage blends to half; partial coverage less.
    s.Clear(0x000000);
    CTransparentPolygon half(&s, &mask, 1, 1, 1, 0, kWhite, 128, 0, 0);
    half.Fill(Rect(0, 0, 4, 1).List());
    EXPECT_EQ(s.GetPixel(1, 0), Grey(255 * 127 >> 8));
    const int t = ((255 - 128) * (255 - 128) >> 8) + 128;
    EXPECT_EQ(s.GetPixel(2, 0), Grey((255 * (255 - t)) >> 8));
    EXPECT_EQ(s.GetPixel(0, 0), 0u);

    // An inactive mask is ignored: the ordinary span.
    mask.m_bUsed = 0;
    s.Clear(0x000000);
    CSolidColorPolygon unmasked(&s, &mask, 1, 0, 1, 0, kWhite);
    unmasked.Fill(Rect(0, 0, 4, 1).List());
    EXPECT_EQ(Count(s, kWhite), 4);
}

}  // namespace
