#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "common/Mask.h"
#include "render/polygon/CharGlyphPolygon.h"
#include "render/polygon/TransparentCharGlyphPolygon.h"

using namespace rendertest;

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;

TEST(GlyphTest, FullAndHalfCoveredPixels) {
    CDibSurface s;
    s.Create(4, 2);
    // n = 4: pixel 0 fully inside, pixel 1 half (two of four sample columns).
    CCharGlyphPolygon glyph(&s, nullptr, 0, 1, 4, 2, kWhite, 0, 16);
    EXPECT_EQ(glyph.Fill(Rect(0, 0, 6, 4).List()), 1);
    EXPECT_EQ(s.GetPixel(0, 0), kWhite);
    EXPECT_EQ(s.GetPixel(1, 0), Grey(8 * 255 >> 4));
    EXPECT_EQ(s.GetPixel(2, 0), 0u);
    EXPECT_EQ(s.GetPixel(0, 1), 0u);
}

TEST(GlyphTest, RowsThatNeverCompleteAndPartialLastRows) {
    // Between sub-rows 3 and 6 at n = 8: resolved once, into pixel row 0.
    CDibSurface s;
    s.Create(2, 2);
    CCharGlyphPolygon thin(&s, nullptr, 0, 1, 8, 3, kWhite, 0, 16);
    thin.Fill(Rect(0, 3, 8, 6).List());
    EXPECT_EQ(s.GetPixel(0, 0), Grey(3 * 8 * 255 >> 6));
    EXPECT_EQ(s.GetPixel(0, 1), 0u);

    // Sub-rows 0..11: row 0 complete, row 1 half sampled and still drawn.
    CDibSurface t;
    t.Create(2, 3);
    CCharGlyphPolygon tall(&t, nullptr, 0, 1, 8, 3, kWhite, 0, 16);
    tall.Fill(Rect(0, 0, 8, 12).List());
    EXPECT_EQ(t.GetPixel(0, 0), kWhite);
    EXPECT_EQ(t.GetPixel(0, 1), Grey(4 * 8 * 255 >> 6));
    EXPECT_EQ(t.GetPixel(0, 2), 0u);
}

TEST(GlyphTest, TransparentAndMaskedGlyphs) {
    CDibSurface s;
    s.Create(2, 1);
    s.Clear(0x336699);
    CTransparentCharGlyphPolygon invisible(&s, nullptr, 0, 1, 4, 2, kWhite, 255, 0, 0, 0, 8);
    invisible.Fill(Rect(0, 0, 8, 4).List());
    const COLORREF kept = s.GetPixel(0, 0);
    EXPECT_NEAR(render::RedOf(kept), 0x99, 1);
    EXPECT_NEAR(render::GreenOf(kept), 0x66, 1);
    EXPECT_NEAR(render::BlueOf(kept), 0x33, 1);

    CMask mask;
    mask.Create(2, 1);
    mask.m_bUsed = 1;
    mask.SetCoverage(1, 0, 255);
    s.Clear(0);
    CCharGlyphPolygon masked(&s, &mask, 1, 1, 4, 2, kWhite, 0, 8);
    masked.Fill(Rect(0, 0, 8, 4).List());
    EXPECT_EQ(s.GetPixel(0, 0), 0u);
    EXPECT_EQ(s.GetPixel(1, 0), kWhite);
}

TEST(GlyphTest, BufferNotAlignedOnPixelsAveragesBothBackgrounds) {
    CDibSurface s;
    s.Create(3, 1);
    s.SetPixelRGB(0, 0, 0x0000FF);
    // Sub-pixel columns 2..9 at n = 4: the first block straddles pixels 0
    // and 1 and is written at pixel 0.
    CCharGlyphPolygon glyph(&s, nullptr, 0, 1, 4, 2, kWhite, 2, 8);
    glyph.Fill(Rect(4, 0, 10, 4).List());
    EXPECT_EQ(s.GetPixel(0, 0), render::MakeColorRef(255, 127, 127));
    EXPECT_EQ(s.GetPixel(1, 0), kWhite);
    EXPECT_EQ(s.GetPixel(2, 0), 0u);
}

TEST(GlyphTest, BlocksLeftOfTheSurfaceLandOnColumnZero) {
    CDibSurface s;
    s.Create(2, 1);
    s.SetPixelRGB(0, 0, 0x0000FF);
    // Three blocks map to column 0: the covered one paints it, the untouched
    // ones after it restore the row's starting value.
    CCharGlyphPolygon glyph(&s, nullptr, 0, 1, 4, 2, kWhite, -8, 16);
    glyph.Fill(Rect(-8, 0, -4, 4).List());
    EXPECT_EQ(s.GetPixel(0, 0), 0x0000FFu);
    CCharGlyphPolygon last(&s, nullptr, 0, 1, 4, 2, kWhite, -8, 16);
    last.Fill(Rect(0, 0, 4, 4).List());
    EXPECT_EQ(s.GetPixel(0, 0), kWhite);
}

TEST(GlyphTest, SamplesOutsideTheBufferAreIgnored) {
    CDibSurface s;
    s.Create(4, 4);
    // Buffer covers pixels 1..2 only; the outline reaches beyond and above.
    CCharGlyphPolygon glyph(&s, nullptr, 0, 1, 4, 2, kWhite, 4, 8);
    EXPECT_EQ(glyph.Fill(Rect(-40, -6, 40, 8).List()), 1);
    EXPECT_EQ(s.GetPixel(0, 1), 0u);
    EXPECT_EQ(s.GetPixel(1, 1), kWhite);
    EXPECT_EQ(s.GetPixel(3, 1), 0u);
}

}  // namespace
