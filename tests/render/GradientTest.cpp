/*
 * Checks how linear and radial gradient fills turn a pixel into an index into 256-entry colour
 * tables, and that the quicker ways to fill a row change no pixel. The early tests ask for single
 * indices or fill small surfaces and compare with numbers worked out by hand. The later ones draw
 * the same random shape twice, once with the class itself and once with a subclass that overrides
 * its shortcuts, and compare the surfaces byte for byte. The row test does the same with bare
 * indices and no surface. Random tests use fixed seeds, so a failing round can be repeated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "RenderTestSupport.h"
#include "render/polygon/GradientPolygon.h"

using namespace rendertest;

namespace {

// Black to white with index = channel, opaque.
GradientTables Ramp() {
    GradientTables g;
    // Because colour equals index, a painted pixel shows directly which index was chosen. Channel
    // 3, the transparency, is not written here and keeps whatever GradientTables starts with.
    for (int i = 0; i < 256; ++i)
        g.m_ColorTable[0][i] = g.m_ColorTable[1][i] = g.m_ColorTable[2][i] = i;
    return g;
}

// Makes a fill whose indices can be asked for without drawing: bounds 0 to 100 both ways, so the
// centre is 50, with unit matrices and no origin shift.
template <class Kind>
struct Probe : Kind {
    Probe(CDibSurface* s, const GradientTables* g, int greenTint = 0)
        : Kind(s, nullptr, 0, 1, 1, 0, g, 0, 0, 100, 100, greenTint, 0, 1.0f, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0,
               0.0f, 0.0f) {
        // Run here because Fill is never called on a probe and IndexAt needs the prepared state.
        // The base depends on Kind, so the name is found only through this->.
        this->PrepareFill();
    }
};

TEST(GradientTest, LinearIndexRunsAcrossTheBounds) {
    CDibSurface s;
    const GradientTables g = Ramp();
    Probe<CLinGradientPolygon> linear(&s, &g);
    EXPECT_EQ(linear.IndexAt(0, 0), 0);
    EXPECT_EQ(linear.IndexAt(100, 0), 254);  // (50 + 50) × 1305 / 512
    // 150 × 1305 / 512 is 382: the index is handed out unclamped, as the negative one below is, so
    // code that looks up a colour has to limit it first.
    EXPECT_GE(linear.IndexAt(150, 0), 255);  // past the end: the end colour
    EXPECT_LT(linear.IndexAt(-60, 0), 0);
}

TEST(GradientTest, RadialIndexGrowsFromTheCentre) {
    CDibSurface s;
    const GradientTables g = Ramp();
    Probe<CRadGradientPolygon> radial(&s, &g);
    EXPECT_EQ(radial.IndexAt(50, 50), 0);
    EXPECT_EQ(radial.IndexAt(100, 50), 254);  // a = (50 × 2610) >> 9, √64516
    // Above the centre the offset is negative: (-50 × 2610) >> 9 gives -255 where the positive
    // side gives 254, so the two sides of a circle may differ by one index.
    EXPECT_EQ(radial.IndexAt(50, 0), 255);  // the shift rounds -254.9 down to -255
    // Far away the squared distance would pass 32 bits: still the outer colour.
    EXPECT_EQ(radial.GradientIndex(50000, 0), 255);
    EXPECT_EQ(radial.GradientIndex(-50000, 40000), 255);
    // The root is rounded down and held within 0 to 255: 99 lies between 81 and 100 and gives 9,
    // 65535 is the last value below 256², and a negative input gives 0.
    EXPECT_EQ(GradientTables::SqrtIndex(-5), 0);
    EXPECT_EQ(GradientTables::SqrtIndex(65535), 255);
    EXPECT_EQ(GradientTables::SqrtIndex(1 << 30), 255);
    EXPECT_EQ(GradientTables::SqrtIndex(99), 9);
}

TEST(GradientTest, DegenerateMatrixAndEmptyBounds) {
    float inverse[4];
    const float singular[4] = {2, 0, 0, 0};
    // Dividing by 1 instead of 0 keeps the result finite: the entries only change places, and the
    // leading 2 ends up last.
    CGradientPolygon::Invert(singular, inverse);  // det 0 is taken as 1
    EXPECT_EQ(inverse[0], 0.0f);
    EXPECT_EQ(inverse[3], 2.0f);

    CDibSurface s;
    s.Create(4, 4);
    const GradientTables g = Ramp();
    // Left equals right and top equals bottom, so the gradient has no extent to divide by; the
    // fill must still finish and report 1.
    CLinGradientPolygon flat(&s, nullptr, 0, 1, 1, 0, &g, 2, 2, 2, 2, 0, 0, 1.0f, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0,
                             0.0f, 0.0f);
    EXPECT_EQ(flat.Fill(Rect(0, 0, 4, 4).List()), 1);
}

TEST(GradientTest, TableTransparencyAndTint) {
    CDibSurface s;
    s.Create(100, 2);
    s.Clear(0x0000FF);
    GradientTables g = Ramp();
    // In channel 3 a 0 is opaque and a 255 invisible, the reverse of alpha. The switch at 128
    // falls near column 50, so columns 10 and 90 lie well inside either half.
    for (int i = 0; i < 256; ++i)
        g.m_ColorTable[3][i] = i < 128 ? 0 : 255;
    CLinGradientPolygon fill(&s, nullptr, 0, 0, 1, 0, &g, 0, 0, 100, 100, 1, 0, 1.0f, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0,
                             0, 0, 0.0f, 0.0f);
    fill.Fill(Rect(0, 0, 100, 1).List());
    // Opaque entries paint the table colour, green raised by 30.
    const int index = (10 - 50 + 50) * 1305 / 512;
    // The index is 10 × 1305 / 512 = 25, so the pixel is 25, 55, 25.
    EXPECT_EQ(s.GetPixel(10, 0), render::MakeColorRef(index, index + 30, index));
    // Invisible entries keep the old pixel up to rounding.
    const COLORREF kept = s.GetPixel(90, 0);
    // Column 90 has index 229, an invisible entry. In a COLORREF red is the low byte, so the
    // cleared 0x0000FF is pure red.
    EXPECT_NEAR(render::RedOf(kept), 255, 1);
    EXPECT_NEAR(render::GreenOf(kept), 0, 1);
    // The gradient kinds do not clamp their spans like the solid fill: one
    // column is still drawn.
    CDibSurface one;
    one.Create(4, 4);
    const GradientTables white = [] {
        GradientTables t;
        for (int c = 0; c < 3; ++c)
            for (int i = 0; i < 256; ++i)
                t.m_ColorTable[c][i] = 255;
        return t;
    }();
    CLinGradientPolygon column(&one, nullptr, 0, 0, 1, 0, &white, 0, 0, 4, 4, 0, 0, 1.0f, 1, 1, 0, 0, 1, 1, 0, 0, 0,
                               0, 0, 0, 0.0f, 0.0f);
    // One column by four rows gives the four white pixels counted below; a fill that dropped the
    // last column of a span would give none.
    column.Fill(Rect(1, 0, 2, 4).List());
    EXPECT_EQ(Count(one, 0xFFFFFF), 4);
}

// The per-column colour cache of axis-aligned linear fills must give what
// computing every pixel gives.
struct Uncached : CLinGradientPolygon {
    using CLinGradientPolygon::CLinGradientPolygon;
    // Denying that the index is the same on every row forces it to be worked out again for each
    // one, which makes this the reference for the cached fill.
    bool IndexIgnoresRow() const override { return false; }
};

// Upright rectangles, some on whole pixels, some across the surface's
// sides: their rows repeat, which the column cache copies.
std::vector<PolygonPoint> RandomBoxes(std::mt19937& random, int n) {
    std::vector<PolygonPoint> points;
    for (int box = 0, count = 1 + static_cast<int>(random() % 3); box < count; ++box) {
        const bool whole = random() % 2 == 0;
        // Coordinates count in 1/n pixels. A whole box uses multiples of n; otherwise 0 to n - 1
        // is added, so edges cover pixels partly. The choice is made once per box, for all four
        // sides.
        auto coordinate = [&](int span, int from) {
            const int pixel = static_cast<int>(random() % static_cast<unsigned>(span)) + from;
            return whole ? pixel * n : pixel * n + static_cast<int>(random() % static_cast<unsigned>(n));
        };
        const int left = coordinate(30, -4), top = coordinate(24, -3);
        // The added 2 × n and n keep each box at least two pixels wide and one high, however small
        // the random part is.
        const int right = left + 2 * n + coordinate(16, 0), bottom = top + n + coordinate(12, 0);
        // The last corner repeats the first to close the outline, and the third field is set on
        // the first corner only, as several boxes share one list.
        const PolygonPoint corners[] = {{left, top, 1}, {right, top, 0}, {right, bottom, 0}, {left, bottom, 0},
                                        {left, top, 0}};
        points.insert(points.end(), std::begin(corners), std::end(corners));
    }
    return points;
}

TEST(GradientTest, ColumnCacheChangesNoPixel) {
    GradientTables translucent = Ramp();
    for (int i = 0; i < 256; ++i)
        translucent.m_ColorTable[3][i] = i > 180 ? 90 : 0;
    const GradientTables opaque = Ramp();
    std::mt19937 random(5);
    for (int round = 0; round < 400; ++round) {
        // With the odd and even rounds below, four rounds in a row cover both tables with both
        // kinds of shape.
        const GradientTables& g = round % 4 < 2 ? translucent : opaque;
        const int shift = static_cast<int>(random() % 4), n = 1 << shift;
        std::vector<PolygonPoint> points;
        if (round % 2 == 1)
            points = RandomBoxes(random, n);
        else
            for (int i = 0, count = 3 + static_cast<int>(random() % 7); i < count; ++i)
                points.push_back({static_cast<int>(random() % (40u * n)) - 10 * n,
                                  static_cast<int>(random() % (30u * n)) - 5 * n, i > 0 && random() % 6 == 0});
        // The list only points into the vector, so points must stay alive and unchanged until both
        // fills are done.
        const PolygonPointList list{static_cast<int>(points.size()), points.data()};
        CDibSurface cached, computed;
        cached.Create(24, 20);
        computed.Create(24, 20);
        cached.Clear(0x406080);
        computed.Clear(0x406080);
        const int antiAlias = static_cast<int>(random() % 2);
        CLinGradientPolygon a(&cached, nullptr, 0, antiAlias, n, shift, &g, 2, 1, 21, 17, 0, 1, 1.0f, 1.5f, 0.75f, 0,
                              0, 2, 1, 0, 0, 0, 0, 0, 0, 1.0f, 3.0f);
        Uncached b(&computed, nullptr, 0, antiAlias, n, shift, &g, 2, 1, 21, 17, 0, 1, 1.0f, 1.5f, 0.75f, 0, 0, 2, 1,
                   0, 0, 0, 0, 0, 0, 1.0f, 3.0f);
        a.Fill(list);
        b.Fill(list);
        ASSERT_EQ(std::memcmp(cached.GetBits(), computed.GetBits(), 24 * 20 * 4), 0) << "round " << round;
    }
}

// A row's indices, computed in one go, must be those of each pixel on its
// own, also where the matrices send points far out or are degenerate, and
// where neither matrix turns (a radial fill's axes then come apart).
template <class Kind>
struct RowProbe : Kind {
    // The surface is null, so a probe may be asked for indices but must not fill. Left and right
    // may be equal, which also tests a gradient of zero width.
    RowProbe(const GradientTables* g, int left, int right, const float shape[4], const float fill[4], float originX,
             float originY)
        : Kind(nullptr, nullptr, 0, 1, 1, 0, g, left, 0, right, 100, 0, 0, 1.0f, shape[0], shape[1], shape[2],
               shape[3], fill[0], fill[1], fill[2], fill[3], 0, 0, 0, 0, originX, originY) {
        this->PrepareFill();
    }
    // The reference: map one pixel, then look up its index, with nothing carried over from its
    // neighbours.
    int EachPixel(int column, int row) const {
        int u = 0, v = 0;
        this->MapToGradient(column, row, u, v);
        return this->GradientIndex(u, v);
    }
};

template <class Kind>
void RowsMatchEachPixel(unsigned seed) {
    const GradientTables g = Ramp();
    std::mt19937 random(seed);
    auto any = [&](float largest) {
        // The exponent is drawn evenly, not the value, so tiny factors near 0.0001 come up as
        // often as huge ones. One value in five is then replaced by an exact zero.
        const float magnitude = std::pow(10.0f, std::uniform_real_distribution<float>(-4, std::log10(largest))(random));
        return random() % 5 == 0 ? 0.0f : (random() % 2 ? magnitude : -magnitude);
    };
    for (int round = 0; round < 3000; ++round) {
        const float largest = round % 3 == 0 ? 1e9f : 40.0f;
        float shape[4] = {any(largest), any(largest), any(largest), any(largest)};
        float fill[4] = {any(largest), any(largest), any(largest), any(largest)};
        // Clears the turning terms of both matrices, alternating 0.0 and -0.0 so that a test for
        // zero has to accept either sign.
        if (round % 4 == 1)
            shape[2] = shape[3] = fill[2] = fill[3] = round % 8 == 1 ? 0.0f : -0.0f;
        const int left = static_cast<int>(random() % 4000) - 2000;
        const int right = left + static_cast<int>(random() % (round % 5 == 0 ? 1000000u : 600u));
        const RowProbe<Kind> probe(&g, left, right, shape, fill, any(3000), any(3000));
        // Rows near each other, as a fill asks for them.
        for (int rows = 0; rows < 3; ++rows) {
            const int x1 = static_cast<int>(random() % 3000) - 1500, x2 = x1 + static_cast<int>(random() % 300);
            const int row = static_cast<int>(random() % 3000) - 1500;
            // Both ends of the range count, so x2 equal to x1 still needs room for one index.
            std::vector<int> indices(static_cast<std::size_t>(x2 - x1 + 1));
            probe.IndexRow(x1, x2, row, indices.data());
            for (int c = x1; c <= x2; ++c) {
                const int each = probe.EachPixel(c, row);
                ASSERT_EQ(indices[static_cast<std::size_t>(c - x1)], each) << "round " << round << " column " << c;
                ASSERT_EQ(probe.IndexAt(c, row), each) << "round " << round << " column " << c;
            }
        }
    }
}

TEST(GradientTest, RowIndicesMatchEachPixel) {
    RowsMatchEachPixel<CLinGradientPolygon>(11);
    RowsMatchEachPixel<CRadGradientPolygon>(12);
}

// A radial fill whose rows and edge pixels take every index on its own.
struct RadialEachPixel : CRadGradientPolygon {
    using CRadGradientPolygon::CRadGradientPolygon;
    // Naming the base class skips virtual dispatch; a plain IndexAt call here would call itself
    // forever.
    int IndexAt(int column, int row) const override { return CGradientPolygon::IndexAt(column, row); }
    void IndexRow(int x1, int x2, int row, int* out) const override {
        for (int c = x1; c <= x2; ++c)
            *out++ = CGradientPolygon::IndexAt(c, row);
    }
    void EntryRow(int x1, int x2, int row, const std::uint32_t* entries, std::uint32_t* out) override {
        CGradientPolygon::EntryRow(x1, x2, row, entries, out);
    }
};

TEST(GradientTest, RadialRowsChangeNoPixel) {
    GradientTables translucent = Ramp();
    for (int i = 0; i < 256; ++i)
        translucent.m_ColorTable[3][i] = i > 180 ? 90 : 0;
    const GradientTables opaque = Ramp();
    std::mt19937 random(9);
    for (int round = 0; round < 400; ++round) {
        const GradientTables& g = round % 4 < 2 ? translucent : opaque;
        const int shift = static_cast<int>(random() % 4), n = 1 << shift;
        std::vector<PolygonPoint> points;
        for (int i = 0, count = 3 + static_cast<int>(random() % 9); i < count; ++i)
            points.push_back({static_cast<int>(random() % (60u * n)) - 10 * n,
                              static_cast<int>(random() % (40u * n)) - 5 * n, i > 0 && random() % 6 == 0});
        const PolygonPointList list{static_cast<int>(points.size()), points.data()};
        CDibSurface rows, each;
        rows.Create(40, 30);
        each.Create(40, 30);
        rows.Clear(0x406080);
        each.Clear(0x406080);
        const int antiAlias = static_cast<int>(random() % 2);
        // Upright matrices in most rounds (the fast way), turned in the rest.
        const float turn = round % 3 == 0 ? 0.3f : 0.0f;
        const float scale = 0.5f + static_cast<float>(random() % 8) / 4;
        const int left = static_cast<int>(random() % 20) - 5, top = static_cast<int>(random() % 12) - 3;
        const int right = left + 1 + static_cast<int>(random() % 40), bottom = top + 1 + static_cast<int>(random() % 30);
        CRadGradientPolygon a(&rows, nullptr, 0, antiAlias, n, shift, &g, left, top, right, bottom, 0, 1, 1.0f, scale,
                              1.25f, turn, -turn, 1, scale, 0, 0, 0, 0, 0, 0, 1.0f, 3.0f);
        RadialEachPixel b(&each, nullptr, 0, antiAlias, n, shift, &g, left, top, right, bottom, 0, 1, 1.0f, scale,
                          1.25f, turn, -turn, 1, scale, 0, 0, 0, 0, 0, 0, 1.0f, 3.0f);
        a.Fill(list);
        b.Fill(list);
        // At four bytes a pixel the whole buffer is compared at once; a difference of one step in
        // one channel fails the round.
        ASSERT_EQ(std::memcmp(rows.GetBits(), each.GetBits(), 40 * 30 * 4), 0) << "round " << round;
    }
}

}  // namespace
