#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

#include "RenderTestSupport.h"
#include "render/polygon/ScanCache.h"
#include "render/polygon/SolidColorPolygon.h"
#include "render/polygon/TransparentPolygon.h"
#include "render/surface/BandWorkers.h"

using namespace rendertest;

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;

TEST(PolygonTest, AntiAliasedSquareAtFactorEight) {
    CDibSurface s;
    s.Create(8, 8);
    s.Clear(0x404040);
    CSolidColorPolygon fill(&s, nullptr, 0, 1, 8, 3, kWhite);
    const Outline square = Rect(0, 0, 32, 32);
    EXPECT_EQ(fill.Fill(square.List()), 1);
    // The edges lie on pixel boundaries, so the square is rows and columns
    // 0 to 3 whole and nothing beside or under it.
    ExpectPixels(s, [&](int x, int y) -> COLORREF {
        if (y <= 3 && x <= 3)
            return kWhite;
        return 0x404040;
    });
}

TEST(PolygonTest, FactorOneWithoutAntiAliasFillsExactly) {
    CDibSurface s;
    s.Create(40, 40);
    CSolidColorPolygon fill(&s, nullptr, 0, 0, 1, 0, kWhite);
    const Outline square = Rect(0, 0, 32, 32);
    fill.Fill(square.List());
    EXPECT_EQ(Count(s, kWhite), 32 * 32);
    EXPECT_EQ(s.GetPixel(31, 31), kWhite);
    EXPECT_EQ(s.GetPixel(32, 31), 0u);
    EXPECT_EQ(s.GetPixel(31, 32), 0u);
}

TEST(PolygonTest, DegenerateListsDrawNothing) {
    // Outlines that enclose no area, along a row or slanting across the
    // pixels with edge coverage on; several such contours together too.
    struct Case {
        const char* name;
        Outline outline;
        int factor, shift;
    };
    const Case cases[] = {
        {"two points", {{0, 0, 0}, {8, 8, 0}}, 1, 0},
        {"along a row", {{0, 3, 0}, {2, 3, 0}, {5, 3, 0}, {9, 3, 0}, {1, 3, 0}}, 1, 0},
        {"no points", {}, 1, 0},
        {"slanting", {{0, 0, 0}, {64, 48, 0}, {32, 24, 0}, {16, 12, 0}}, 8, 3},
        {"two slanting contours", {{0, 0, 0}, {64, 48, 0}, {32, 24, 0}, {8, 60, 1}, {72, 4, 0}, {40, 32, 0}}, 8, 3},
    };
    for (const Case& c : cases) {
        CDibSurface s;
        s.Create(10, 10);
        CSolidColorPolygon fill(&s, nullptr, 0, 1, c.factor, c.shift, kWhite);
        EXPECT_EQ(fill.Fill(c.outline.List()), 1) << c.name;
        EXPECT_EQ(s.GetWidth() * s.GetHeight() - Count(s, 0), 0) << c.name;
    }
    // A sliver a sub-pixel off the line, and a crossed outline whose two
    // lobes cancel in sum, enclose some area and draw.
    const Outline sliver{{0, 0, 0}, {64, 48, 0}, {32, 26, 0}};
    const Outline crossed{{0, 0, 0}, {64, 64, 0}, {64, 0, 0}, {0, 64, 0}};
    for (const Outline* o : {&sliver, &crossed}) {
        CDibSurface s;
        s.Create(10, 10);
        CSolidColorPolygon fill(&s, nullptr, 0, 1, 8, 3, kWhite);
        fill.Fill(o->List());
        EXPECT_GT(s.GetWidth() * s.GetHeight() - Count(s, 0), 0);
    }
}

TEST(PolygonTest, EdgesBeyondTheIntRangeAreLeftOut) {
    CDibSurface s;
    s.Create(4, 4);
    const int big = 2000000000;
    // The slanted edge's width does not fit an int; the two vertical ones do.
    const Outline absurd{{-big, 0, 0}, {big, 2, 0}, {big, 4, 0}, {-big, 4, 0}};
    CSolidColorPolygon fill(&s, nullptr, 0, 0, 1, 0, kWhite);
    EXPECT_EQ(fill.Fill(absurd.List()), 1);
    EXPECT_EQ(s.GetPixel(0, 1), 0u);
    EXPECT_EQ(s.GetPixel(0, 3), kWhite);
    EXPECT_EQ(s.GetPixel(3, 3), kWhite);
}

TEST(PolygonTest, EdgesAtTheEndOfTheIntRangeDoNotWrap) {
    // Points held at the least int (a point of 1e30 pixels) pair with the
    // edge beside them without stepping past it.
    CDibSurface s;
    s.Create(4, 4);
    const Outline sliver{{INT_MIN, 0, 0}, {INT_MIN, 4, 0}, {INT_MIN, 0, 0}};
    const Outline wide = Rect(INT_MIN, 0, 2, 4);
    for (const int factor : {1, 4}) {
        s.Clear(0);
        CSolidColorPolygon fill(&s, nullptr, 0, factor > 1, factor, factor > 1 ? 2 : 0, kWhite);
        EXPECT_EQ(fill.Fill(sliver.List()), 1);
        EXPECT_EQ(Count(s, kWhite), 0);
        CSolidColorPolygon second(&s, nullptr, 0, factor > 1, factor, factor > 1 ? 2 : 0, kWhite);
        EXPECT_EQ(second.Fill(wide.List()), 1);
        EXPECT_EQ(s.GetPixel(0, 0) != 0, true) << factor;
        EXPECT_EQ(s.GetPixel(3, 0), 0u) << factor;
    }
}

TEST(PolygonTest, ScanningStopsBelowTheSurface) {
    CDibSurface s;
    s.Create(4, 4);
    const Outline tall = Rect(0, 0, 3, 2000000000);  // would take seconds row by row
    CSolidColorPolygon fill(&s, nullptr, 0, 0, 1, 0, kWhite);
    EXPECT_EQ(fill.Fill(tall.List()), 1);
    EXPECT_EQ(Count(s, kWhite), 12);
}

TEST(PolygonTest, NestedContoursLeaveTheHole) {
    CDibSurface s;
    s.Create(24, 24);
    const Outline rings{{0, 0, 1},  {20, 0, 0},  {20, 20, 0}, {0, 20, 0},  {0, 0, 0},
                        {5, 5, 1},  {15, 5, 0},  {15, 15, 0}, {5, 15, 0},  {5, 5, 0}};
    CSolidColorPolygon fill(&s, nullptr, 0, 0, 1, 0, kWhite);
    fill.Fill(rings.List());
    EXPECT_EQ(Count(s, kWhite), 20 * 20 - 10 * 10);
    EXPECT_EQ(s.GetPixel(10, 10), 0u);
    EXPECT_EQ(s.GetPixel(2, 10), kWhite);

    // Without a move flag the last point closes back to the first.
    CDibSurface t;
    t.Create(24, 24);
    CSolidColorPolygon open(&t, nullptr, 0, 0, 1, 0, kWhite);
    const Outline square = Rect(0, 0, 20, 20);
    open.Fill(square.List());
    EXPECT_EQ(Count(t, kWhite), 400);
}

TEST(PolygonTest, EveryContourClosesOnItsOwnFirstPoint) {
    // Contours that do not repeat their first point, as a hand-written
    // outline holds them; a shape's drawing ends its list back on point 0.
    const Outline bare{{0, 0, 0}, {20, 0, 0}, {20, 20, 0}, {0, 20, 0},
                       {5, 5, 1}, {15, 5, 0}, {15, 15, 0}, {5, 15, 0}};
    Outline drawn = bare;
    drawn.points.push_back({0, 0, 0});
    // Contours that close themselves, the first without a move flag.
    const Outline repeated{{0, 0, 0}, {20, 0, 0}, {20, 20, 0}, {0, 20, 0}, {0, 0, 0},
                           {5, 5, 1}, {15, 5, 0}, {15, 15, 0}, {5, 15, 0}, {5, 5, 0}, {0, 0, 0}};
    // A second square beside the first, as a shape draws it.
    const Outline apart{{0, 0, 0}, {8, 0, 0}, {8, 8, 0}, {0, 8, 0}, {12, 0, 1}, {20, 0, 0}, {20, 8, 0}, {12, 8, 0},
                        {0, 0, 0}};
    struct Case {
        const char* name;
        const Outline* outline;
        int white;
        std::vector<std::pair<int, int>> empty;
    };
    const Case cases[] = {
        {"bare", &bare, 300, {{10, 10}, {7, 10}, {12, 10}}},
        {"drawn", &drawn, 300, {{10, 10}, {7, 10}, {12, 10}}},
        {"repeated", &repeated, 300, {{10, 10}, {7, 10}, {12, 10}}},
        {"apart", &apart, 128, {{10, 2}, {10, 6}, {21, 4}}},
    };
    for (const Case& c : cases) {
        CDibSurface s;
        s.Create(24, 24);
        CSolidColorPolygon fill(&s, nullptr, 0, 0, 1, 0, kWhite);
        fill.Fill(c.outline->List());
        EXPECT_EQ(Count(s, kWhite), c.white) << c.name;
        for (const auto& [x, y] : c.empty)
            EXPECT_EQ(s.GetPixel(x, y), 0u) << c.name << " at " << x << "," << y;
    }
}

TEST(PolygonTest, ShallowEdgesGetRampsAfterTheFirstRow) {
    // A left edge that moves 4 pixels per pixel row.
    const Outline slanted{{0, 0, 0}, {480, 0, 0}, {480, 64, 0}, {256, 64, 0}};
    CDibSurface s;
    s.Create(64, 8);
    CSolidColorPolygon fill(&s, nullptr, 0, 1, 8, 3, kWhite);
    fill.Fill(slanted.List());
    // The first drawn row has no previous position: a plain edge pixel.
    EXPECT_EQ(s.GetPixel(0, 0), kWhite);
    // Row 2: the ramp runs from the edge's previous column 4 to column 8,
    // fading from the background below to the fill.
    const int ramp[] = {0, 63, 127, 191, 255};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(s.GetPixel(4 + i, 2), Grey(ramp[i])) << i;
    EXPECT_EQ(s.GetPixel(3, 2), 0u);

    // Factor 1 has no sub-pixels to spend: no ramps.
    CDibSurface t;
    t.Create(64, 8);
    CSolidColorPolygon plain(&t, nullptr, 0, 1, 1, 0, kWhite);
    const Outline pixels{{0, 0, 0}, {60, 0, 0}, {60, 8, 0}, {32, 8, 0}};
    plain.Fill(pixels.List());
    EXPECT_EQ(t.GetPixel(7, 2), 0u);
    EXPECT_EQ(t.GetPixel(8, 2), kWhite);
}

TEST(PolygonTest, NegativeLeftEdgeStartsAtColumnZero) {
    CDibSurface s;
    s.Create(8, 8);
    s.Clear(0x808080);
    CSolidColorPolygon fill(&s, nullptr, 0, 1, 8, 3, kWhite);
    const Outline square = Rect(-20, 0, 20, 16);
    fill.Fill(square.List());
    EXPECT_EQ(s.GetPixel(0, 0), kWhite);  // left edge pixel with x = 0: full
    EXPECT_EQ(s.GetPixel(1, 1), kWhite);
    EXPECT_EQ(s.GetPixel(2, 0), Grey((0x80 * 4 + 255 * 4) >> 3));  // half of column 2
}

// Edges at the picture's border mix with the picture, not with the black
// of what lies off it: a white fill on grey leaves no pixel darker than grey.
TEST(PolygonTest, EdgesOnThePictureBorderMixWithThePicture) {
    const struct {
        const char* name;
        Outline outline;
    } cases[] = {
        // Shallow bottom edges that leave through the last row, both ways.
        {"bottom edge falling right", {{0, 0, 0}, {480, 0, 0}, {480, 72, 0}, {0, 40, 0}}},
        {"bottom edge falling left", {{0, 0, 0}, {480, 0, 0}, {480, 40, 0}, {0, 72, 0}}},
        // Shallow top edges that enter through the first row.
        {"top edge rising right", {{0, 24, 0}, {480, -8, 0}, {480, 64, 0}, {0, 64, 0}}},
        {"top edge rising left", {{0, -8, 0}, {480, 24, 0}, {480, 64, 0}, {0, 64, 0}}},
        // Upright edges half way through the first and the last column.
        {"edges in the border columns", {{4, 0, 0}, {508, 0, 0}, {508, 64, 0}, {4, 64, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDibSurface s;
        s.Create(64, 8);
        s.Clear(0x808080);
        CSolidColorPolygon fill(&s, nullptr, 0, 1, 8, 3, kWhite);
        fill.Fill(c.outline.List());
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 64; ++x)
                EXPECT_GE(s.GetPixel(x, y) & 0xFF, 0x80u) << x << "," << y;
    }
}

}  // namespace

namespace {

// The same fill with every sub-row stepped on its own.
class EverySubRowPolygon : public CTransparentPolygon {
public:
    using CTransparentPolygon::CTransparentPolygon;

protected:
    bool SkipsQuietSubRows() const override { return false; }
};

// Random outlines of several contours (crossing edges, shared points, steep
// and shallow edges, parts off a 40-pixel square), or stacks of upright
// rectangles (rows drawn alike, passed at once), at n sub-pixels a pixel.
std::vector<PolygonPoint> RandomOutline(std::mt19937& random, int round, int n) {
    std::vector<PolygonPoint> points;
    if (round % 3 == 2) {
        // Rectangles, some touching or overlapping, some two sub-pixels
        // wide, some leaving the surface.
        for (int r = 0, count = 1 + static_cast<int>(random() % 4); r < count; ++r) {
            const int x1 = static_cast<int>(random() % (48u * n)) - 4 * n;
            const int y1 = static_cast<int>(random() % (48u * n)) - 4 * n;
            const int x2 = x1 + 1 + static_cast<int>(random() % (random() % 2 ? 3u : 24u * n));
            const int y2 = y1 + 1 + static_cast<int>(random() % (40u * n));
            for (const PolygonPoint& p : {PolygonPoint{x1, y1, 1}, PolygonPoint{x2, y1, 0},
                                          PolygonPoint{x2, y2, 0}, PolygonPoint{x1, y2, 0},
                                          PolygonPoint{x1, y1, 0}})
                points.push_back(p);
        }
        return points;
    }
    for (int i = 0, count = 3 + static_cast<int>(random() % 24); i < count; ++i) {
        const int spread = round % 3 == 0 ? 8 : 48;  // small outlines tie often
        points.push_back({static_cast<int>(random() % (spread * n)) - 4 * n,
                          static_cast<int>(random() % (spread * n)) - 4 * n, i > 0 && random() % 6 == 0});
    }
    return points;
}

// The quiet sub-rows stepped at once give the picture of stepping each one,
// at every sub-pixel factor.
TEST(PolygonTest, QuietSubRowsSteppedAtOnceDrawTheSamePicture) {
    std::mt19937 random(11);
    for (int round = 0; round < 600; ++round) {
        const int shift = static_cast<int>(random() % 4), n = 1 << shift;
        const std::vector<PolygonPoint> points = RandomOutline(random, round, n);
        const PolygonPointList list{static_cast<int>(points.size()), points.data()};
        const COLORREF color = random() & 0xFFFFFF;
        const int transparency = round % 2 ? 0 : static_cast<int>(random() % 200);
        CDibSurface skipped, stepped;
        skipped.Create(40, 40);
        stepped.Create(40, 40);
        for (int i = 0; i < 40 * 40; ++i)
            skipped.GetBits()[i] = stepped.GetBits()[i] = random() & 0xFFFFFF;
        CTransparentPolygon fill(&skipped, nullptr, 0, 1, n, shift, color, transparency, 0, 0);
        EverySubRowPolygon reference(&stepped, nullptr, 0, 1, n, shift, color, transparency, 0, 0);
        fill.Fill(list);
        reference.Fill(list);
        ASSERT_EQ(std::memcmp(skipped.GetBits(), stepped.GetBits(), 40 * 40 * 4), 0) << "round " << round;
    }
}

// A drawing shared out among threads draws each band into a surface of its
// own whose band reaches kBandMargin rows past the rows it hands on; a fill
// there scans the band's rows alone. Stacks of random outlines crossing the
// band's ends (shallow edges' ramps read and write the rows beside theirs),
// opaque and half transparent, at every sub-pixel factor, give the rows
// handed on as the whole surface's fills do.
TEST(PolygonTest, FillsInABandDrawTheRowsItHandsOnAsOnTheWholeSurface) {
    const render::CScanCache::Suspend uncached;
    std::mt19937 random(23);
    constexpr int kSize = 40;
    for (int round = 0; round < 400; ++round) {
        const int shift = static_cast<int>(random() % 4), n = 1 << shift;
        const int top = static_cast<int>(random() % kSize), bottom = top + 1 + static_cast<int>(random() % kSize);
        CDibSurface whole, band;
        whole.Create(kSize, kSize);
        band.Create(kSize, kSize);
        for (int i = 0; i < kSize * kSize; ++i)
            whole.GetBits()[i] = band.GetBits()[i] = random() & 0xFFFFFF;
        band.SetBand(top - render::kBandMargin, bottom + render::kBandMargin);
        for (int layer = 0, layers = 1 + static_cast<int>(random() % 6); layer < layers; ++layer) {
            const std::vector<PolygonPoint> points = RandomOutline(random, round + layer, n);
            const PolygonPointList list{static_cast<int>(points.size()), points.data()};
            const COLORREF color = random() & 0xFFFFFF;
            const int transparency = round % 2 ? 0 : static_cast<int>(random() % 200);
            CTransparentPolygon(&whole, nullptr, 0, 1, n, shift, color, transparency, 0, 0).Fill(list);
            CTransparentPolygon(&band, nullptr, 0, 1, n, shift, color, transparency, 0, 0).Fill(list);
            if (round % 4 == 0) {
                CSolidColorPolygon(&whole, nullptr, 0, 1, n, shift, color).Fill(list);
                CSolidColorPolygon(&band, nullptr, 0, 1, n, shift, color).Fill(list);
            }
        }
        for (int row = top; row < std::min(bottom, kSize); ++row)
            ASSERT_EQ(std::memcmp(whole.GetBits() + row * kSize, band.GetBits() + row * kSize, kSize * 4), 0)
                << "round " << round << ", row " << row << " of the band's " << top << " to " << bottom;
    }
}

// A thread keeps the edge arrays of its finished fills for the next: fills of
// outlines from a few edges to more than any kept array holds, one after the
// other on one thread, each draw what the same fill draws first on a thread
// of its own.
TEST(PolygonTest, FillsAfterOthersOnOneThreadDrawAsTheFirstFillOfAThread) {
    std::mt19937 random(31);
    constexpr int kSize = 64, kShift = 2, kFactor = 1 << kShift;
    auto star = [&](int corners) {
        std::vector<PolygonPoint> points;
        for (int i = 0; i < corners; ++i) {
            const double angle = 6.283185307179586 * i / corners;
            const double radius = (i % 2 ? 6 : 30) + static_cast<int>(random() % 5);
            points.push_back({static_cast<int>((32 + radius * std::cos(angle)) * kFactor),
                              static_cast<int>((32 + radius * std::sin(angle)) * kFactor), 0});
        }
        return points;
    };
    std::vector<std::vector<PolygonPoint>> outlines;
    for (const int corners : {5, 100, 300, 500, 8, 2000, 40, 20000, 300, 3, 2000})
        outlines.push_back(star(corners));
    for (int round = 0; round < 6; ++round)
        outlines.push_back(RandomOutline(random, round, kFactor));
    auto draw = [&](const std::vector<PolygonPoint>& points, CDibSurface& s) {
        s.Create(kSize, kSize);
        s.Clear(0x203040);
        CTransparentPolygon(&s, nullptr, 0, 1, kFactor, kShift, 0xE0C0A0, 60, 0, 0)
            .Fill({static_cast<int>(points.size()), points.data()});
    };
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        CDibSurface after, first;
        draw(outlines[i], after);
        std::thread([&] { draw(outlines[i], first); }).join();
        ASSERT_EQ(std::memcmp(after.GetBits(), first.GetBits(), kSize * kSize * 4), 0)
            << "outline " << i << " of " << outlines[i].size() << " points";
    }
}

}  // namespace
