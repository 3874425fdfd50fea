// A fill replayed from the scan cache draws what its own scan draws: on
// every fill kind that replays, and never from the record of another
// outline, precision or mask state.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "common/Mask.h"
#include "render/polygon/CharGlyphPolygon.h"
#include "render/polygon/GradientPolygon.h"
#include "render/polygon/ScanCache.h"
#include "render/polygon/SolidColorPolygon.h"
#include "render/polygon/TransparentPolygon.h"

using namespace rendertest;

namespace {

// A 24-point star in sub-pixel units, its tips crossing shallow and steep,
// so the scan makes spans, edge pixels and ramps.
Outline Star(int factor, int dx = 0, int dy = 0)
{
    Outline o;
    for (int i = 0; i < 24; ++i) {
        const double a = i * 3.14159265358979 / 12, r = (i % 2 ? 9.0 : 27.0) * factor;
        o.points.push_back({static_cast<int>(32 * factor + dx + r * std::cos(a)),
                            static_cast<int>(30 * factor + dy + r * std::sin(a)), 0});
    }
    return o;
}

struct Target {
    CDibSurface surface;
    CMask mask;
    Target(bool masked)
    {
        surface.Create(64, 60);
        // A background that differs pixel to pixel: edge pixels and ramps
        // mix with their neighbours.
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 64; ++x)
                surface.SetPixelRGB(x, y, render::MakeColorRef(x * 4, y * 4, (x ^ y) * 8));
        mask.Create(64, 60);
        mask.m_bUsed = masked ? 1 : 0;
        if (masked)
            for (int y = 0; y < 60; ++y)
                for (int x = 0; x < 64; ++x)
                    mask.SetCoverage(x, y, (x * 7 + y * 3) % 256);
    }
    std::vector<std::uint32_t> Pixels() const
    {
        return {surface.GetBits(), surface.GetBits() + 64 * 60};
    }
};

using FillOf = std::function<void(Target&, const PolygonPointList&)>;

TEST(ScanCacheTest, ReplayedFillsDrawWhatTheirScansDraw)
{
    struct Kind {
        std::string name;
        int factor;
        bool masked;
        FillOf fill;
    };
    const std::vector<Kind> kinds = {
        {"solid", 8, false,
         [](Target& t, const PolygonPointList& l) { CSolidColorPolygon(&t.surface, &t.mask, 0, 1, 8, 3, 0x2040C0).Fill(l); }},
        {"solid without anti-aliasing", 1, false,
         [](Target& t, const PolygonPointList& l) { CSolidColorPolygon(&t.surface, &t.mask, 0, 0, 1, 0, 0x2040C0).Fill(l); }},
        {"transparent", 4, false,
         [](Target& t, const PolygonPointList& l) {
             CTransparentPolygon(&t.surface, &t.mask, 0, 1, 4, 2, 0x10E020, 100, 0, 0).Fill(l);
         }},
        {"solid under a mask", 8, true,
         [](Target& t, const PolygonPointList& l) { CSolidColorPolygon(&t.surface, &t.mask, 1, 1, 8, 3, 0x2040C0).Fill(l); }},
        {"glyph", 4, false,
         [](Target& t, const PolygonPointList& l) {
             CCharGlyphPolygon(&t.surface, &t.mask, 0, 1, 4, 2, 0x303030, 0, 64 * 4).Fill(l);
         }},
        {"glyph off the pixel grid", 4, false,
         [](Target& t, const PolygonPointList& l) {
             CCharGlyphPolygon(&t.surface, &t.mask, 0, 1, 4, 2, 0x303030, 2, 62 * 4).Fill(l);
         }},
    };
    render::CScanCache& cache = render::CScanCache::ForThisThread();
    for (const Kind& kind : kinds) {
        // A fill on a fresh target with nothing recorded: the scan's own drawing.
        auto scanned = [&](const Outline& o) {
            cache.Clear();
            Target t(kind.masked);
            kind.fill(t, o.List());
            return t.Pixels();
        };
        auto drawn = [&](const Outline& o) {
            Target t(kind.masked);
            kind.fill(t, o.List());
            return t.Pixels();
        };
        const Outline star = Star(kind.factor), moved = Star(kind.factor, 3);
        const auto expected = scanned(star), expectedMoved = scanned(moved);
        cache.Clear();
        for (int i = 0; i < 4; ++i)  // noted, recorded, then replayed
            EXPECT_EQ(drawn(star), expected) << kind.name << " drawing " << i + 1;
        EXPECT_GT(cache.Entries(), 0u) << kind.name;
        // A record is not taken for an outline three sub-pixels over.
        EXPECT_EQ(drawn(moved), expectedMoved) << kind.name;
        EXPECT_EQ(drawn(star), expected) << kind.name;
    }
}

TEST(ScanCacheTest, AnOutlineMovedByWholePixelsReplaysItsFirstRecord)
{
    // Over a background that differs pixel to pixel, so a replay at the new
    // place must blend with what lies there. `dx` is in pixels; the glyph's
    // sample buffer moves with its outline.
    struct Kind {
        std::string name;
        int factor;
        bool masked;
        std::function<void(Target&, const PolygonPointList&, int dx)> fill;
    };
    const std::vector<Kind> kinds = {
        {"solid", 8, false,
         [](Target& t, const PolygonPointList& l, int) {
             CSolidColorPolygon(&t.surface, &t.mask, 0, 1, 8, 3, 0x2040C0).Fill(l);
         }},
        {"transparent", 4, false,
         [](Target& t, const PolygonPointList& l, int) {
             CTransparentPolygon(&t.surface, &t.mask, 0, 1, 4, 2, 0x10E020, 100, 0, 0).Fill(l);
         }},
        {"solid under a mask", 8, true,
         [](Target& t, const PolygonPointList& l, int) {
             CSolidColorPolygon(&t.surface, &t.mask, 1, 1, 8, 3, 0x2040C0).Fill(l);
         }},
        {"glyph", 4, false,
         [](Target& t, const PolygonPointList& l, int dx) {
             CCharGlyphPolygon(&t.surface, &t.mask, 0, 1, 4, 2, 0x303030, (5 + dx) * 4, 55 * 4).Fill(l);
         }},
    };
    render::CScanCache& cache = render::CScanCache::ForThisThread();
    struct Move {
        int dx, dy;   // pixels
        bool replays;  // whether the moved outline lies inside with room to spare
    };
    // The star spans pixels 5..59 x 3..57 of the 64 x 60 target.
    const std::vector<Move> moves = {{-3, 0, true}, {2, -1, true}, {1, 0, true}, {5, 0, false}, {0, -2, false}};
    for (const Kind& kind : kinds) {
        const int n = kind.factor;
        auto draw = [&](int dx, int dy) {
            Target t(kind.masked);
            kind.fill(t, Star(n, dx * n, dy * n).List(), dx);
            return t.Pixels();
        };
        for (const Move& move : moves) {
            cache.Clear();
            const auto expected = draw(move.dx, move.dy);
            cache.Clear();
            draw(0, 0);  // noted
            draw(0, 0);  // recorded
            ASSERT_EQ(cache.Entries(), 1u) << kind.name;
            EXPECT_EQ(draw(move.dx, move.dy), expected) << kind.name << " moved " << move.dx << ", " << move.dy;
            EXPECT_EQ(draw(move.dx, move.dy), expected) << kind.name << " moved again";
            // Replayed, or noted and recorded as an outline of its own.
            EXPECT_EQ(cache.Entries(), move.replays ? 1u : 2u) << kind.name << " moved " << move.dx << ", " << move.dy;
        }
        {
            // A playback step's fills replay what is kept but record nothing;
            // a glyph, whose letter comes back all over the step, records
            // and then replays the coverage of its pixels.
            cache.Clear();
            const auto expected = draw(2, 0);
            const render::CScanCache::Suspend transient;
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(draw(2, 0), expected) << kind.name;
            EXPECT_EQ(cache.Entries(), kind.name == "glyph" ? 1u : 0u) << kind.name;
        }
        // The replays did not take the place of the first record.
        cache.Clear();
        const auto home = draw(0, 0);
        draw(0, 0);
        draw(0, 0);
        draw(-3, 0);
        EXPECT_EQ(draw(0, 0), home) << kind.name;
    }
}

// A glyph replayed over the pixels it met before writes the pixels it left
// then; anything else that differs (a pixel beneath, the colour, the place,
// a mask) draws what the scan draws.
TEST(ScanCacheTest, AGlyphOverThePixelsItMetBeforeLeavesWhatItLeftThen)
{
    struct Draw {
        std::string name;
        int dx = 0;                 // pixels
        COLORREF colour = 0x303030;
        int changedPixel = -1;      // a background pixel set to another colour
        bool masked = false;
    };
    auto draw = [](const Draw& d) {
        Target t(d.masked);
        if (d.changedPixel >= 0)
            t.surface.GetBits()[d.changedPixel] ^= 0x00FF00FF;
        CCharGlyphPolygon(&t.surface, &t.mask, d.masked ? 1 : 0, 1, 4, 2, d.colour, (5 + d.dx) * 4, 55 * 4)
            .Fill(Star(4, d.dx * 4).List());
        return t.Pixels();
    };
    const std::vector<Draw> draws = {
        {"the same pixels"},
        {"a pixel beside the glyph changed", 0, 0x303030, 4 * 64 + 6},
        {"a pixel under the glyph's edge changed", 0, 0x303030, 30 * 64 + 6},
        {"a pixel under the glyph changed", 0, 0x303030, 30 * 64 + 20},
        {"another colour", 0, 0xC02010},
        {"moved by whole pixels", 2},
        {"under a mask", 0, 0x303030, -1, true},
    };
    render::CScanCache& cache = render::CScanCache::ForThisThread();
    for (const Draw& d : draws) {
        cache.Clear();
        const auto expected = draw(d);
        cache.Clear();
        // Noted, recorded, replayed with its pixels kept, then from them.
        const Draw home{"home"};
        const auto homePixels = draw(home);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(draw(home), homePixels) << "drawing " << i + 2;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(draw(d), expected) << d.name << ", drawing " << i + 1;
        // The place it came from keeps its own pixels.
        EXPECT_EQ(draw(home), homePixels) << d.name;
    }
}

TEST(ScanCacheTest, TheMaskStateAndThePrecisionKeepRecordsApart)
{
    render::CScanCache& cache = render::CScanCache::ForThisThread();
    const Outline star = Star(8);
    auto fill = [&](bool active, int factor) {
        Target t(active);
        CSolidColorPolygon(&t.surface, &t.mask, 1, 1, factor, factor == 8 ? 3 : 2, 0x2040C0).Fill(star.List());
        return t.Pixels();
    };
    cache.Clear();
    const auto open = fill(false, 8);
    cache.Clear();
    const auto masked = fill(true, 8);
    cache.Clear();
    const auto coarse = fill(false, 4);
    ASSERT_NE(open, masked);
    cache.Clear();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(fill(false, 8), open) << i;
        EXPECT_EQ(fill(true, 8), masked) << i;
        EXPECT_EQ(fill(false, 4), coarse) << i;
    }
}

TEST(ScanCacheTest, BoxesOfOneHeightDrawnInTurnAreAllRecorded)
{
    // A frame of boxes of one height and many widths, drawn again and again:
    // each box must be recorded on its second meeting, not pushed out of the
    // outlines met once by the next box.
    render::CScanCache& cache = render::CScanCache::ForThisThread();
    cache.Clear();
    for (int pass = 0; pass < 3; ++pass)
        for (int width = 4; width < 40; width += 3) {
            Target t(false);
            CSolidColorPolygon(&t.surface, &t.mask, 0, 0, 1, 0, 0x2040C0).Fill(Rect(5, 6, 5 + width, 20).List());
        }
    EXPECT_EQ(cache.Entries(), 12u);
}

TEST(ScanCacheTest, AnOutlineReachingFarOffTheSurfaceDrawsWhatItsScanDraws)
{
    // Shallow edges from tens of thousands of pixels off the left: their
    // ramps start at sub-pixels past 16 bits, which are not kept short.
    const Outline far{{-300000, 40, 0}, {60 * 8, 8, 0}, {50 * 8, 50 * 8, 0}, {-250000, 52 * 8, 0}};
    render::CScanCache& cache = render::CScanCache::ForThisThread();
    auto fill = [&] {
        Target t(false);
        CSolidColorPolygon(&t.surface, &t.mask, 0, 1, 8, 3, 0x2040C0).Fill(far.List());
        return t.Pixels();
    };
    cache.Clear();
    const auto scanned = fill();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(fill(), scanned) << "drawing " << i + 2;
}

TEST(ScanCacheTest, GradientFillsScanEveryTime)
{
    // Their steady rows copy pixels outside the recorded calls: nothing of
    // theirs is kept.
    render::CScanCache& cache = render::CScanCache::ForThisThread();
    cache.Clear();
    const Outline box = Rect(8 * 4, 8 * 4, 50 * 4, 50 * 4);
    GradientTables tables;
    for (int i = 0; i < 256; ++i)
        tables.m_ColorTable[0][i] = tables.m_ColorTable[1][i] = tables.m_ColorTable[2][i] = i;
    for (int i = 0; i < 3; ++i) {
        Target t(false);
        CLinGradientPolygon(&t.surface, nullptr, 0, 1, 4, 2, &tables, 8, 8, 50, 50, 0, 0, 1.0f, 1, 1, 0, 0, 1, 1, 0,
                            0, 0, 0, 0, 0, 0.0f, 0.0f)
            .Fill(box.List());
    }
    EXPECT_EQ(cache.Entries(), 0u);
}

}  // namespace
