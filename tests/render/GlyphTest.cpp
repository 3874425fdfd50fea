/*
 * Checks glyph fills that sample an outline at n × n points per surface pixel and write each pixel
 * as the average of its samples. Fixed cases pin partial coverage, incomplete rows, masks, and
 * buffers off the pixel grid or left of the surface. A randomised test then compares the glyph
 * fill with a plainer one that stores every sample. Outline coordinates, the buffer's left edge
 * and its width are in sub-pixels, and n is a power of two passed along with its shift.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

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
    // Sub-rows 3 to 5 hold 24 of the 64 samples, and 24 * 255 >> 6 = 95. The edges run out before
    // a multiple of 8, so the row is drawn only by the resolve that follows the last edge.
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
    // The outline covers both pixels, so pixel 0 staying black is the mask's doing.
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
    // Columns 2 and 3 keep the red of pixel 0, while 4 and 5 are painted white. Red is 16 * 255 >>
    // 4 = 255; green and blue are 8 * 255 >> 4 = 127.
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
    // Blocks start at -8, -4, 0 and 4, and the first three go to column 0 from left to right. The
    // last one written wins, so white from the first is undone here, while the glyph below covers
    // the third and stays.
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

// The plain form of the glyph fill: every sample kept as a colour in an
// n-row buffer over the row's background, each pixel the average of its n × n
// samples. The fill keeps counts instead and must draw the same pixels.
class SampledGlyph : public CSolidColorPolygon {
public:
    SampledGlyph(CDibSurface* s, int factor, int shift, COLORREF color, int left, int width)
        : CSolidColorPolygon(s, nullptr, 0, 1, factor, shift, color), left_(left), width_(width) {}

    // Loads the background of one pixel row, paints the sub-rows over it, and resolves the row
    // when y crosses a multiple of n. Resolve must come before the next Load, which overwrites the
    // samples.
    int Fill(const PolygonPointList& list) override {
        samples_.assign(static_cast<std::size_t>(m_nFactor) * width_, 0);
        if (list.count < 3 || !BuildEdges(list))
            return 1;
        if (!HasEdges())
            return 1;
        int y = FirstEdgeTop();
        Load(y);
        while (HasEdges()) {
            // Active edges are taken in pairs, left and right, and the right end is exclusive, so
            // edges at 0 and 6 paint columns 0 to 5.
            ActivateEdges(y);
            for (const Edge* e = ActiveEdges(); e && e->next; e = e->next->next)
                for (int x = e->x; x <= e->next->x - 1; ++x)
                    if (x - left_ >= 0 && x - left_ < width_)
                        samples_[static_cast<std::size_t>(y & (m_nFactor - 1)) * width_ + (x - left_)] = m_FillColor;
            StepEdges();
            // Stepping can make edges cross; without a new sort the pairs would no longer bound
            // the inside.
            SortActiveEdges();
            ++y;
            if ((y & (m_nFactor - 1)) == 0) {
                Resolve(y - m_nFactor);
                Load(y);
            }
        }
        // A last row that ended on a multiple of n was already resolved in the loop.
        if ((y & (m_nFactor - 1)) != 0)
            Resolve(y);
        FreeEdges();
        return 1;
    }

private:
    // Rows above the surface fold onto row 0. Their result is written there before row 0 is
    // loaded, and so becomes its background.
    int Row(int y) const { return y < 0 ? 0 : y >> m_nShift; }
    // Every sub-row is filled, including those the outline never reaches, so they count as
    // background in the average.
    void Load(int y) {
        for (int i = 0; i < width_; ++i)
            for (int k = 0; k < m_nFactor; ++k)
                samples_[static_cast<std::size_t>(k) * width_ + i] =
                    m_pSurface->GetPixel(i + left_ < 0 ? 0 : (i + left_) >> m_nShift, Row(y));
    }
    // Only whole blocks are written: width 10 at n = 4 gives two, and columns 8 and 9 are dropped.
    // An untouched block averages back to its exact background, as n × n equal values shifted by 2
    // * shift give that value.
    void Resolve(int y) {
        for (int i = 0; i < (width_ >> m_nShift); ++i) {
            const int x = (i << m_nShift) + left_;
            const int c = x < 0 ? 0 : x >> m_nShift;
            int r = 0, g = 0, b = 0;
            for (int k = 0; k < m_nFactor; ++k)
                for (int j = 0; j < m_nFactor; ++j) {
                    const COLORREF v = samples_[static_cast<std::size_t>(k) * width_ + i * m_nFactor + j];
                    r += render::RedOf(v), g += render::GreenOf(v), b += render::BlueOf(v);
                }
            const COLORREF average = render::MakeColorRef(r >> 2 * m_nShift, g >> 2 * m_nShift, b >> 2 * m_nShift);
            if (average != m_pSurface->GetPixel(c, Row(y)))
                m_pSurface->SetPixelRGB(c, Row(y), average);
        }
    }

    int left_, width_;
    std::vector<COLORREF> samples_;
};

TEST(GlyphTest, CountsGiveTheSameAveragesAsEverySample) {
    // The fixed seed makes a failing round repeatable.
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        const int shift = static_cast<int>(random() % 4), n = 1 << shift;
        std::vector<PolygonPoint> points;
        // Coordinates run from -6n to 30n - 1, which is pixels -6 to 29 around a 24-pixel surface,
        // so outlines cross every side. The braces fix the order of the random draws, which
        // function arguments would not.
        for (int i = 0, count = 3 + static_cast<int>(random() % 8); i < count; ++i)
            points.push_back({static_cast<int>(random() % (36u * n)) - 6 * n,
                              static_cast<int>(random() % (36u * n)) - 6 * n, i > 0 && random() % 5 == 0});
        const PolygonPointList list{static_cast<int>(points.size()), points.data()};
        const int left = static_cast<int>(random() % (24u * n)) - 12 * n;  // aligned on pixels or not
        const int width = static_cast<int>(random() % (48u * n));
        const COLORREF color = random() & 0xFFFFFF;
        CDibSurface counted, sampled;
        counted.Create(24, 24);
        sampled.Create(24, 24);
        for (int i = 0; i < 24 * 24; ++i)
            counted.GetBits()[i] = sampled.GetBits()[i] = random() & 0xFFFFFF;
        CCharGlyphPolygon glyph(&counted, nullptr, 0, 1, n, shift, color, left, width);
        SampledGlyph reference(&sampled, n, shift, color, left, width);
        glyph.Fill(list);
        reference.Fill(list);
        // Compares the stored words of all 576 pixels, so a single step in one channel fails the
        // round.
        ASSERT_EQ(std::memcmp(counted.GetBits(), sampled.GetBits(), 24 * 24 * 4), 0) << "round " << round;
    }
}

}  // namespace
