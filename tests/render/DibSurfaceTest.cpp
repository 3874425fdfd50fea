/*
 * Exercises CDibSurface through its public calls: lifetime, colour order, clipping, spans and
 * rectangles, blend arithmetic, and combined, keyed and scaled copies. Each test makes its own
 * surfaces, draws, then reads back through GetPixel as COLORREF or through GetBits as stored
 * words. Counting pixels of one exact colour shows missing and stray writes alike. The blends are
 * floored integer arithmetic, so expected values are exact and carry the rounding. Create must
 * succeed before drawing has any effect, since a surface without memory ignores writes and reads
 * as 0.
 */
#include "render/surface/DibSurface.h"
#include "render/surface/SurfaceFill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

// COLORREF keeps red in its low byte, while the surface stores red in bits 16 to 23, so this value
// and its stored word 0x00FF0000 differ.
constexpr COLORREF kRed = 0x0000FF;

// Adds the comparison as 0 or 1 and asks for exact equality, so a blended 0xFEFEFE does not count
// as white.
int CountPixels(const CDibSurface& s, COLORREF color) {
    int n = 0;
    for (int y = 0; y < s.GetHeight(); ++y)
        for (int x = 0; x < s.GetWidth(); ++x)
            n += s.GetPixel(x, y) == color;
    return n;
}

TEST(DibSurfaceTest, CreateFreeAndSizes) {
    CDibSurface s;
    EXPECT_EQ(s.GetMemDC(), nullptr);
    EXPECT_EQ(s.Create(0, 10), 0);
    EXPECT_FALSE(s.IsCreated());
    // Each side fits an int, but their product, 2^60 pixels, does not.
    EXPECT_EQ(s.Create(1 << 30, 1 << 30), 0);  // cannot be addressed
    // The refused calls leave the size at 0 by 0, not at the size asked for.
    EXPECT_TRUE(s.HasSize(0, 0));
    s.EnsureSize(0, 10);
    EXPECT_FALSE(s.IsCreated());

    ASSERT_EQ(s.Create(8, 4), 1);
    EXPECT_NE(s.GetMemDC(), nullptr);
    EXPECT_EQ(s.GetPixel(7, 3), 0u);  // new memory reads black
    // Since new memory reads black, this red pixel surviving EnsureSize shows that the contents
    // were neither replaced nor cleared.
    s.SetPixelRGB(1, 1, kRed);
    s.EnsureSize(8, 4);               // same size keeps the picture
    EXPECT_EQ(s.GetPixel(1, 1), kRed);
    s.Free();
    EXPECT_TRUE(s.HasSize(0, 0));
    EXPECT_EQ(s.GetPixel(0, 0), 0u);
    s.SetPixelRGB(0, 0, kRed);        // freed: ignored, no crash
}

TEST(DibSurfaceTest, OpenGLIsNotAvailable) {
    CDibSurface s;
    // The request comes before Create, so the surface is made with it pending.
    s.EnableOpenGL(1);
    ASSERT_EQ(s.Create(4, 4), 1);  // OpenGL failing does not fail the surface
    EXPECT_FALSE(s.IsOpenGLActive());
}

TEST(DibSurfaceTest, PixelFormatAndClipping) {
    CDibSurface s;
    s.Create(4, 4);
    s.SetPixelRGB(2, 1, kRed);
    // Row 1, column 2 at width 4 is word 6: rows run from the top, with no padding between them.
    EXPECT_EQ(s.GetBits()[1 * 4 + 2], 0x00FF0000u);
    EXPECT_EQ(s.GetPixel(2, 1), kRed);
    // SetPixel takes the stored order, so 0x12 is red here and comes back in the low byte of the
    // COLORREF.
    s.SetPixel(0, 0, 0x00123456);
    EXPECT_EQ(s.GetPixel(0, 0), 0x563412u);

    // Unclipped, x = 4 on row 0 would be word 4, the first pixel of row 1. The count of one
    // catches such a wrapped write.
    s.SetPixelRGB(-1, 0, kRed);
    s.SetPixelRGB(4, 0, kRed);
    s.SetPixelRGB(0, 4, kRed);
    EXPECT_EQ(CountPixels(s, kRed), 1);
    EXPECT_EQ(s.GetPixel(4, 0), 0u);
    EXPECT_EQ(s.GetPixel(0, -1), 0u);

    s.Clear(0);
    // The block is centred on the corner and spans -1 to 1 both ways. Columns and rows 0 and 1
    // remain, 2 x 2 = 4 pixels.
    s.SetPixel3x3(0, 0, kRed);  // the part inside only
    EXPECT_EQ(CountPixels(s, kRed), 4);
}

TEST(DibSurfaceTest, BlendRule) {
    CDibSurface s;
    s.Create(2, 1);
    s.Clear(0x000000);
    // The third argument is transparency, not weight. At 0 the result must be full white, which a
    // weight of 255 would miss: 255 * 255 >> 8 = 254.
    s.SetPixelBlend(0, 0, 0, 0xFFFFFF);
    EXPECT_EQ(s.GetPixel(0, 0), 0xFFFFFFu);
    s.SetPixelBlend(0, 0, 255, 0x000000);  // fully transparent keeps the old value
    EXPECT_EQ(s.GetPixel(0, 0), 0xFFFFFFu);
    s.SetPixelBlend(1, 0, 127, 0xFFFFFF);  // weight 128 of white over black
    EXPECT_EQ(s.GetPixel(1, 0), 0x7F7F7Fu);

    // Weight 255 lands just short going up and exactly going down.
    s.Clear(0x000000);
    // BlendSpan takes a weight instead. Going up, 255 * 255 >> 8 = 254; going down, (0 - 255) *
    // 255 + 255 * 256 = 255, and 255 >> 8 = 0.
    s.BlendSpan(0, 1, 0, 0x00FFFFFF, 255);
    EXPECT_EQ(s.GetPixel(0, 0), 0xFEFEFEu);
    s.Clear(0xFFFFFF);
    s.BlendSpan(0, 1, 0, 0x00000000, 255);
    EXPECT_EQ(s.GetPixel(0, 0), 0x000000u);
}

TEST(DibSurfaceTest, SpansAndRectangles) {
    CDibSurface s;
    s.Create(20, 20);
    // White has three equal channels, so it reads the same in stored order and as a COLORREF.
    const std::uint32_t white = 0xFFFFFF;
    // Both ends are painted when they differ (2..4 is three pixels), yet coinciding ends paint
    // nothing. Clamping comes before that test: -10 and -3 both become 0 and paint nothing, while
    // 15..40 becomes 15..19.
    struct Case {
        int x1, x2, expected;
    } spans[] = {
        {5, 5, 0},     // coinciding ends
        {-10, -3, 0},  // both clamp to 0
        {7, 3, 0},     // reversed
        {2, 4, 3},
        {15, 40, 5},   // clamped at the right edge
    };
    for (const Case& c : spans) {
        s.Clear(0);
        s.FillSpan(c.x1, c.x2, 3, white);
        EXPECT_EQ(CountPixels(s, white), c.expected) << c.x1 << ".." << c.x2;
    }
    s.Clear(0);
    s.FillSpan(0, 5, -1, white);
    s.FillSpan(0, 5, 20, white);
    EXPECT_EQ(CountPixels(s, white), 0);

    s.Clear(0);
    // Columns and rows -5 to 4 are asked for and 0 to 4 remain, 5 x 5 = 25. The two reads pin the
    // last painted column and the first one left alone.
    s.FillRect(-5, -5, 10, 10, 255, 255, 255);
    EXPECT_EQ(CountPixels(s, white), 25);
    EXPECT_EQ(s.GetPixel(4, 4), white);
    EXPECT_EQ(s.GetPixel(5, 0), 0u);
    s.Clear(0);
    // Only columns and rows 18 and 19 lie inside, 2 x 2 = 4. The next two calls, one starting just
    // past the right edge and one of zero width, must leave that count as it is, so no Clear comes
    // between.
    s.FillRect(18, 18, 10, 10, 255, 255, 255);
    EXPECT_EQ(CountPixels(s, white), 4);
    s.FillRect(20, 0, 5, 5, 255, 255, 255);
    s.FillRect(3, 3, 0, 5, 255, 255, 255);
    EXPECT_EQ(CountPixels(s, white), 4);

    s.Clear(0);
    // The row comes first, then both ends, each painted: 2 to 10 is eleven pixels.
    s.HorzLineClipped(0, 2, 10, 255, 255, 255);
    EXPECT_EQ(CountPixels(s, white), 11);
    s.Clear(0);
    // Weight 256 gives 255 * 256 >> 8 = 255, so blended pixels still count as white. The same ends
    // give ten pixels, one fewer than the plain line, so the two calls are not interchangeable.
    s.BlendHorzLineClipped(0, 2, 10, 255, 255, 255, 256);
    EXPECT_EQ(CountPixels(s, white), 10);
    s.Clear(0);
    // Rows -4 to 30 are cut to the 20 that exist.
    s.VertLineClipped(1, -4, 30, 255, 255, 255);
    EXPECT_EQ(CountPixels(s, white), 20);
    s.Clear(0);
    s.HorzLine(3, 1, 2, 255, 255, 255);  // reversed
    s.VertLine(3, 5, 4, 255, 255, 255);
    EXPECT_EQ(CountPixels(s, white), 0);
}

// The stage's background in one pass: the bits equal a clear then a fill,
// wherever the rectangle lies.
TEST(DibSurfaceTest, ClearAroundRectEqualsClearThenFill) {
    // On a 13 by 9 surface these lie inside, across a corner, exactly over it, beyond every side,
    // wholly outside, empty or negative in size, on the last pixel, and just past it.
    struct Case { int x, y, w, h; } cases[] = {
        {3, 2, 5, 4}, {-4, -3, 6, 5}, {10, 5, 9, 9}, {0, 0, 13, 9}, {-5, -5, 40, 40},
        {20, 2, 3, 3}, {2, 20, 3, 3}, {4, 4, 0, 3}, {4, 4, 3, -2}, {12, 8, 1, 1}, {13, 9, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.w << "x" << c.h);
        CDibSurface expected, actual;
        ASSERT_EQ(expected.Create(13, 9), 1);
        ASSERT_EQ(actual.Create(13, 9), 1);
        expected.Clear(0x336699);
        expected.FillRect(c.x, c.y, c.w, c.h, 10, 200, 30);
        // Red is neither the clear colour nor the fill colour, so a pixel that the single pass
        // skips shows up below.
        actual.Clear(kRed);  // what the last frame left
        render::ClearAroundRect(actual, 0x336699, c.x, c.y, c.w, c.h, 10, 200, 30);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 13; ++x)
                ASSERT_EQ(actual.GetBits()[y * 13 + x], expected.GetBits()[y * 13 + x]) << x << "," << y;
    }
}

TEST(DibSurfaceTest, CombiningSurfaces) {
    CDibSurface a, b;
    a.Create(4, 4);
    b.Create(4, 4);
    a.Clear(0x204060);
    b.Clear(0x80F010);
    CDibSurface add;
    add.Create(4, 4);
    // The operations work in place, so a is copied in again before each one.
    add.CopyFrom(a);
    add.AddFrom(b);
    // By channel: 0x20 + 0x80 = 0xA0, 0x40 + 0xF0 = 0x130 held at 0xFF, and 0x60 + 0x10 = 0x70.
    // Nothing carries into the neighbouring channel.
    EXPECT_EQ(add.GetPixel(0, 0), 0xA0FF70u);
    add.CopyFrom(a);
    add.DarkenFrom(b);
    EXPECT_EQ(add.GetPixel(3, 3), 0x204010u);
    add.CopyFrom(a);
    add.DifferenceFrom(b);
    EXPECT_EQ(add.GetPixel(1, 2), 0x60B050u);
    add.CopyFrom(a);
    add.ScreenFrom(b);
    // Screen multiplies the inverses: red is 255 - 0x60 = 0x9F times 255 - 0x10 = 0xEF.
    // MakeColorRef takes red first, the reverse of how the hex constants read.
    EXPECT_EQ(add.GetPixel(1, 2), render::MakeColorRef(255 - ((0x9F * 0xEF) >> 8), 255 - ((0xBF * 0x0F) >> 8),
                                                       255 - ((0xDF * 0x7F) >> 8)));

    // A source partly off the top-left is read from its clipped-off offset.
    CDibSurface small;
    small.Create(2, 2);
    small.SetPixelRGB(1, 1, 0x0000FF);
    a.Clear(0);
    a.DrawImage(small, -1, -1);
    EXPECT_EQ(a.GetPixel(0, 0), 0x0000FFu);
    // Here the source's own black (0, 0) lands on (3, 3); red would mean that the offset was
    // applied at this corner too.
    a.DrawImage(small, 3, 3);
    EXPECT_EQ(a.GetPixel(3, 3), 0u);

    // Surfaces of other sizes are not combined whole.
    CDibSurface other;
    other.Create(3, 3);
    other.Clear(0xFFFFFF);
    a.Clear(0);
    a.CopyFrom(other);
    a.AddFrom(other);
    EXPECT_EQ(a.GetPixel(0, 0), 0u);

    a.Clear(0);
    // Of the pixels read, those with an odd x + y take the colour and (0, 0) keeps its own.
    a.CheckerAll(255, 255, 255);
    EXPECT_EQ(a.GetPixel(0, 0), 0u);
    EXPECT_EQ(a.GetPixel(1, 0), 0xFFFFFFu);
    EXPECT_EQ(a.GetPixel(0, 1), 0xFFFFFFu);
}

// Each channel of each whole-surface and positioned combination, against its
// formula, over channel pairs that reach the clamps and the shifts' floors.
TEST(DibSurfaceTest, CombinationsPerChannel) {
    using Channel = int (*)(int p, int s);
    // The lambdas capture nothing, so they convert to plain function pointers that the loop can
    // list and compare. The formulas keep the rounding: the average of 1 and 1 is 0, 255
    // multiplied by 255 is 254, and 0 screened with 0 is 255 - 254 = 1.
    const struct {
        const char* name;
        void (*whole)(CDibSurface&, const CDibSurface&);
        void (*at)(CDibSurface&, const CDibSurface&);
        Channel expected;
    } cases[] = {
        {"add", [](CDibSurface& d, const CDibSurface& s) { d.AddFrom(s); },
         [](CDibSurface& d, const CDibSurface& s) { d.AddAt(s, 0, 0); }, [](int p, int s) { return std::min(p + s, 255); }},
        {"blend 100", [](CDibSurface& d, const CDibSurface& s) { d.BlendFrom(s, 100); },
         [](CDibSurface& d, const CDibSurface& s) { d.BlendAt(s, 0, 0, 100); },
         [](int p, int s) { return ((s - p) * 100 + p * 256) >> 8; }},
        {"average", [](CDibSurface& d, const CDibSurface& s) { d.AverageFrom(s); },
         [](CDibSurface& d, const CDibSurface& s) { d.AverageAt(s, 0, 0); }, [](int p, int s) { return (p >> 1) + (s >> 1); }},
        {"darken", [](CDibSurface& d, const CDibSurface& s) { d.DarkenFrom(s); },
         [](CDibSurface& d, const CDibSurface& s) { d.DarkenAt(s, 0, 0); }, [](int p, int s) { return std::min(p, s); }},
        {"lighten", [](CDibSurface& d, const CDibSurface& s) { d.LightenFrom(s); },
         [](CDibSurface& d, const CDibSurface& s) { d.LightenAt(s, 0, 0); }, [](int p, int s) { return std::max(p, s); }},
        {"difference", [](CDibSurface& d, const CDibSurface& s) { d.DifferenceFrom(s); },
         [](CDibSurface& d, const CDibSurface& s) { d.DifferenceAt(s, 0, 0); }, [](int p, int s) { return std::abs(s - p); }},
        {"multiply", [](CDibSurface& d, const CDibSurface& s) { d.MultiplyFrom(s); },
         [](CDibSurface& d, const CDibSurface& s) { d.MultiplyAt(s, 0, 0); }, [](int p, int s) { return (s * p) >> 8; }},
        {"screen", [](CDibSurface& d, const CDibSurface& s) { d.ScreenFrom(s); },
         [](CDibSurface& d, const CDibSurface& s) { d.ScreenAt(s, 0, 0); },
         [](int p, int s) { return 255 - (((255 - s) * (255 - p)) >> 8); }},
        {"copy", [](CDibSurface& d, const CDibSurface& s) { d.CopyFrom(s); },
         [](CDibSurface& d, const CDibSurface& s) { d.DrawImage(s, 0, 0); }, [](int, int s) { return s; }},
    };
    const int values[] = {0, 1, 2, 127, 128, 129, 200, 254, 255};
    constexpr int n = static_cast<int>(std::size(values));
    // Pixel (i, j) pairs value i of this surface with value j of the source,
    // in each of the three channels (rotated so that they differ).
    CDibSurface start, source;
    ASSERT_EQ(start.Create(n, n), 1);
    ASSERT_EQ(source.Create(n, n), 1);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // Shifting the index by 3 or 6 modulo 9 only reorders the values, so each channel
            // still meets all 81 pairs, while swapped channels would give a different colour.
            start.SetPixelRGB(i, j, render::MakeColorRef(values[i], values[(i + 3) % n], values[(i + 6) % n]));
            source.SetPixelRGB(i, j, render::MakeColorRef(values[j], values[(j + 3) % n], values[(j + 6) % n]));
        }
    for (const auto& c : cases)
        for (auto run : {c.whole, c.at}) {
            // Each run needs a fresh target because the operation overwrites it; the expected
            // value is worked out from start, which stays unchanged.
            CDibSurface d;
            ASSERT_EQ(d.Create(n, n), 1);
            d.CopyFrom(start);
            run(d, source);
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) {
                    const COLORREF p = start.GetPixel(i, j), s = source.GetPixel(i, j);
                    const COLORREF want = render::MakeColorRef(c.expected(render::RedOf(p), render::RedOf(s)),
                                                               c.expected(render::GreenOf(p), render::GreenOf(s)),
                                                               c.expected(render::BlueOf(p), render::BlueOf(s)));
                    ASSERT_EQ(d.GetPixel(i, j), want) << c.name << (run == c.whole ? " whole" : " at") << " " << i << ","
                                                      << j;
                }
        }
}

// The key colour is skipped; the source's top byte is the alpha weight.
TEST(DibSurfaceTest, KeyedAndAlphaCopies) {
    CDibSurface d, s;
    ASSERT_EQ(d.Create(3, 1), 1);
    ASSERT_EQ(s.Create(3, 1), 1);
    s.SetPixelRGB(0, 0, render::MakeColorRef(10, 20, 30));
    s.SetPixelRGB(1, 0, render::MakeColorRef(1, 2, 3));  // the key
    s.SetPixel(2, 0, 0x80FFFFFFu);                       // white at alpha 128
    // One pass per route, whole surface and positioned. The target is black, so a skipped key
    // pixel reads 0 and a copied one would read (1, 2, 3).
    for (int keyed = 0; keyed < 2; ++keyed) {
        d.Clear(0);
        if (keyed)
            d.DrawImageKeyed(s, 0, 0, 1, 2, 3);
        else
            d.CopyFromKeyed(s, 1, 2, 3);
        EXPECT_EQ(d.GetPixel(0, 0), render::MakeColorRef(10, 20, 30));
        EXPECT_EQ(d.GetPixel(1, 0), 0u) << "keyed " << keyed;
    }
    d.Clear(0);
    d.DrawImageAlpha(s, 0, 0);
    EXPECT_EQ(d.GetPixel(2, 0), 0x7F7F7Fu);  // weight 128 of white over black
    EXPECT_EQ(d.GetPixel(0, 0), 0u);  // alpha 0: unchanged
    d.Clear(render::MakeColorRef(100, 0, 255));
    // Weight 128 by channel: red 100 falls to 50, green rises to 200 * 128 >> 8 = 100, and blue is
    // (0 - 255) * 128 + 255 * 256 = 32640, >> 8 = 127.
    d.BlendAll(0, 200, 0, 128);
    EXPECT_EQ(d.GetPixel(0, 0), render::MakeColorRef(50, 100, 127));
    d.Clear(render::MakeColorRef(101, 0, 255));
    // Both sides are halved before adding: 101 >> 1 = 50 and 255 >> 1 = 127 make 177, where
    // halving the sum would give 178.
    d.AverageAll(255, 3, 0);
    EXPECT_EQ(d.GetPixel(0, 0), render::MakeColorRef(50 + 127, 1, 127));
}

TEST(DibSurfaceTest, ScaledCopies) {
    CDibSurface source, target;
    source.Create(2, 1);
    source.SetPixelRGB(0, 0, 0x0000FF);
    source.SetPixelRGB(1, 0, 0x00FF00);
    target.Create(4, 2);
    // Target columns 0 and 1 read source column 0, columns 2 and 3 read column 1, and both rows
    // read the single source row.
    target.DrawImageScaled(source, 0, 0, 2.0, 2.0);
    const COLORREF expected[4] = {0x0000FF, 0x0000FF, 0x00FF00, 0x00FF00};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(target.GetPixel(x, y), expected[x]) << x << "," << y;
    // Clipped on the left: the source starts at the clipped-off column.
    target.Clear(0);
    // The image spans columns -2 to 1. The two columns cut off equal one source pixel, so column 0
    // starts at the green one, and column 2 lies past the image.
    target.DrawImageScaledX(source, -2, 0, 2.0);
    EXPECT_EQ(target.GetPixel(0, 0), 0x00FF00u);
    EXPECT_EQ(target.GetPixel(2, 0), 0u);
    target.Clear(0);
    target.DrawImageScaled(source, 0, 0, 0.0, 1.0);  // nothing to draw
    EXPECT_EQ(target.GetPixel(0, 0), 0u);
}

}  // namespace
