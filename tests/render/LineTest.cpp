#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <functional>
#include <vector>

#include "RenderTestSupport.h"
#include "common/Mask.h"

using namespace rendertest;

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;

std::vector<int> RowColumns(const CDibSurface& s, int y, COLORREF color) {
    std::vector<int> xs;
    for (int x = 0; x < s.GetWidth(); ++x)
        if (s.GetPixel(x, y) == color)
            xs.push_back(x);
    return xs;
}

TEST(LineTest, ClippedLinesStopBeforeTheirEnd) {
    CDibSurface s;
    s.Create(16, 8);
    s.DrawLine(0, 0, 5, 0, 255, 255, 255);
    EXPECT_EQ(RowColumns(s, 0, kWhite), (std::vector<int>{0, 1, 2, 3, 4}));

    CDibSurface narrow;
    narrow.Create(4, 8);
    narrow.DrawLine(-10, 5, 10, 5, 255, 255, 255);
    EXPECT_EQ(RowColumns(narrow, 5, kWhite), (std::vector<int>{0, 1, 2}));

    s.Clear(0);
    s.DrawLine(-5, 1, -1, 6, 255, 255, 255);
    s.DrawLine(3, -9, 3, -1, 255, 255, 255);
    s.DrawLine(-100000000, -100000000, 100000000, 100000000, 255, 255, 255);
    EXPECT_EQ(Count(s, kWhite), 7);  // only the diagonal, clipped

    s.Clear(0);
    s.MoveTo(2, 2);
    s.SetPenColor(kWhite);
    s.LineTo(2, 6);
    s.LineTo(6, 6);
    EXPECT_EQ(Count(s, kWhite), 8);
    EXPECT_EQ(s.GetPixel(6, 6), 0u);
}

TEST(LineTest, DashedLineDrawsTwoAndSkipsFour) {
    CDibSurface s;
    s.Create(16, 2);
    s.SetLineStyle(2);
    s.DrawLine(0, 0, 12, 0, 255, 255, 255);
    EXPECT_EQ(RowColumns(s, 0, kWhite), (std::vector<int>{0, 1, 6, 7}));
}

TEST(LineTest, MaskedLineWritesOnlyWhereCovered) {
    CDibSurface s;
    s.Create(8, 1);
    CMask mask;
    mask.Create(8, 1);
    mask.m_bUsed = 1;
    mask.FillRow(2, 4, 0, 255);
    s.DrawLineMasked(mask, 0, 0, 8, 0, 255, 255, 255);
    EXPECT_EQ(RowColumns(s, 0, kWhite), (std::vector<int>{2, 3, 4}));
    s.Clear(0);
    s.DrawThickLineAAMasked(mask, 0, 0, 8, 0, kWhite, 1, 0);
    for (int x : {0, 1, 5, 6, 7})
        EXPECT_EQ(s.GetPixel(x, 0), 0u) << x;
}

TEST(LineTest, Frames) {
    CDibSurface a, b;
    a.Create(12, 12);
    b.Create(12, 12);
    a.SetPenColor(kWhite);
    b.SetPenColor(kWhite);
    a.DrawFrameRect(10, 10, 0, 0);
    b.DrawFrameRect(0, 0, 10, 10);
    ExpectPixels(a, [](int x, int y) {
        const bool frame = x <= 9 && y <= 9 && (x == 0 || x == 9 || y == 0 || y == 9);
        return frame ? kWhite : 0u;
    });
    ExpectPixels(b, [&](int x, int y) { return a.GetPixel(x, y); });

    CDibSurface c;
    c.Create(12, 12);
    c.SetPenColor(kWhite);
    c.DrawChamferFrame(0, 0, 9, 9);
    EXPECT_EQ(c.GetPixel(0, 0), 0u);  // the corner is cut
    EXPECT_EQ(c.GetPixel(4, 0), kWhite);
    EXPECT_EQ(c.GetPixel(9, 4), kWhite);  // includes the right column
    EXPECT_EQ(c.GetPixel(4, 9), kWhite);  // and the bottom row
}

// The cut-corner and triangle frames pixel by pixel, corners given reversed:
// the chamfer keeps its right column and bottom row, a third of the width
// cut off each corner; the triangle's sides stop short of the apex.
TEST(LineTest, ChamferAndTriangleFrames) {
    const struct {
        const char* name;
        void (CDibSurface::*draw)(int, int, int, int);
        int left, top, right, bottom, pen;
        std::vector<const char*> rows;
    } cases[] = {
        {"chamfer", &CDibSurface::DrawChamferFrame, 9, 9, 0, 0, 1,
         {"...####...", "..#....#..", ".#......#.", "#........#", "#........#", "#........#", "#........#",
          ".#......#.", "..#....#..", "...####...", ".........."}},
        {"chamfer, pen 2", &CDibSurface::DrawChamferFrame, 0, 0, 6, 6, 2,
         {"..###..", ".#####.", "##...##", "##...##", "##...##", ".#####.", "..###.."}},
        {"triangle", &CDibSurface::DrawTriangleFrame, 8, 0, 0, 4, 1,
         {".........", "...#.#...", "..#...#..", ".#.....#.", "#########"}},
        {"triangle, pen 2, upside", &CDibSurface::DrawTriangleFrame, 0, 4, 8, 0, 2,
         {".........", "...#.#...", "..#...#..", "########.", "#########"}},
    };
    for (const auto& c : cases) {
        CDibSurface s;
        const int h = static_cast<int>(c.rows.size()), w = static_cast<int>(std::strlen(c.rows[0]));
        s.Create(w, h);
        s.SetPenColor(kWhite).SetPenWidth(c.pen);
        (s.*c.draw)(c.left, c.top, c.right, c.bottom);
        for (int y = 0; y < h; ++y) {
            std::string row;
            for (int x = 0; x < w; ++x)
                row += s.GetPixel(x, y) == kWhite ? '#' : '.';
            EXPECT_EQ(row, c.rows[y]) << c.name << ", row " << y;
        }
    }
}

TEST(LineTest, ThinAntiAliasedHorizontalLine) {
    CDibSurface s;
    s.Create(12, 10);
    s.DrawThickLineAA(0, 5, 10, 5, kWhite, 1, 0);
    // A faint fringe of 480/512 background on each side of a softened body.
    const COLORREF fringe = Grey(255 - (255 * 480 >> 9));
    const COLORREF body = Grey(255 * 480 >> 9);
    ExpectPixels(s, [&](int x, int y) -> COLORREF {
        if (x <= 9 && (y == 4 || y == 6))
            return fringe;
        if (x <= 9 && y == 5)
            return body;
        return 0;
    });
}

// Opaque rows and columns inside the surface take a shorter way to the
// pixels; over a patterned background they draw what the general walk draws
// (the masked form with a full mask), for every width, direction and a place
// at and just past the edges.
TEST(LineTest, StraightOpaqueLinesDrawAsTheGeneralWalk) {
    const struct {
        int x1, y1, x2, y2;
    } lines[] = {{3, 9, 20, 9}, {20, 9, 3, 9},  {9, 3, 9, 20},   {9, 20, 9, 3},   {0, 4, 23, 4},
                 {5, 0, 5, 23}, {2, 1, 18, 1}, {22, 6, 22, 17}, {4, 22, 19, 22}, {-3, 12, 8, 12}};
    CMask full;
    full.Create(24, 24);
    full.m_bUsed = 1;
    for (int y = 0; y < 24; ++y)
        full.FillRow(0, 23, y, 255);
    // A background that differs pixel to pixel, and one of runs whose ends
    // differ from row to row and column to column, so the pixels on either
    // side of a line change at different places along it.
    const std::function<COLORREF(int, int)> backgrounds[] = {
        [](int x, int y) { return static_cast<COLORREF>((x * 37 + y * 101) * 0x010305 & 0xFFFFFF); },
        [](int x, int y) {
            return static_cast<COLORREF>((x / (2 + y % 4) * 53 + y / (2 + x % 3) * 97) * 0x030107 & 0xFFFFFF);
        }};
    for (const auto& background : backgrounds)
        for (int width : {1, 2, 3, 4, 7})
            for (const auto& l : lines) {
                CDibSurface fast, general;
                fast.Create(24, 24);
                general.Create(24, 24);
                for (int y = 0; y < 24; ++y)
                    for (int x = 0; x < 24; ++x) {
                        fast.SetPixelRGB(x, y, background(x, y));
                        general.SetPixelRGB(x, y, background(x, y));
                    }
                fast.DrawThickLineAA(l.x1, l.y1, l.x2, l.y2, 0x3080F0, width, 0);
                general.DrawThickLineAAMasked(full, l.x1, l.y1, l.x2, l.y2, 0x3080F0, width, 0);
                SCOPED_TRACE(testing::Message() << "width " << width << " from " << l.x1 << "," << l.y1 << " to "
                                                << l.x2 << "," << l.y2);
                ExpectPixels(fast, [&](int x, int y) { return general.GetPixel(x, y); });
            }
}

TEST(LineTest, SteepAntiAliasedLineHasPureEnds) {
    CDibSurface s;
    s.Create(8, 12);
    s.DrawThickLineAA(3, 10, 0, 0, kWhite, 1, 0);
    EXPECT_EQ(s.GetPixel(0, 0), kWhite);
    EXPECT_EQ(s.GetPixel(3, 10), kWhite);
    // K = 19660: the first step carries 19660 >> 7 = 153 of 512 on the far side.
    const int w = 19660 >> 7;
    EXPECT_EQ(s.GetPixel(0, 1), Grey(255 - (255 * w >> 9)));
    EXPECT_EQ(s.GetPixel(1, 1), Grey(255 * w >> 9));
    // A thick line spans its width across the run.
    CDibSurface t;
    t.Create(20, 20);
    t.DrawThickLineAA(2, 2, 6, 18, kWhite, 4, 0);
    const auto body = RowColumns(t, 10, kWhite);
    EXPECT_GE(body.size(), 3u);
    EXPECT_LE(body.size(), 4u);
}

// Ends millions of pixels away (or at the ends of int) draw what a line
// from just off the surface draws, in as many steps as the surface needs.
TEST(LineTest, FarAwayAntiAliasedLinesDrawOnlyTheirVisiblePart) {
    const struct {
        const char* name;
        int x1, y1, x2, y2;  // far ends
        int n1, n2, m1, m2;  // the same line's ends near the surface
        int width;
    } cases[] = {
        {"diagonal", INT_MIN, INT_MIN, INT_MAX - 1, INT_MAX - 1, -40, -40, 80, 80, 1},
        {"horizontal", INT_MIN, 7, INT_MAX, 7, -40, 7, 80, 7, 3},
        {"vertical", 9, INT_MAX, 9, INT_MIN, 9, 80, 9, -40, 2},
        {"steep", 10, -200000000, 20, 200000000, 15, -20, 15, 20, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDibSurface far, near;
        far.Create(30, 30);
        near.Create(30, 30);
        far.DrawThickLineAA(c.x1, c.y1, c.x2, c.y2, kWhite, c.width, 0);
        EXPECT_GT(Count(far, 0), 0);
        if (c.name != std::string("steep")) {
            near.DrawThickLineAA(c.n1, c.n2, c.m1, c.m2, kWhite, c.width, 0);
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 30; ++x)
                    ASSERT_EQ(far.GetPixel(x, y), near.GetPixel(x, y)) << x << "," << y;
        } else {
            // Steep enough to be one column across the surface.
            int lit = 0;
            for (int x = 0; x < 30; ++x)
                lit += far.GetPixel(x, 15) != 0 ? 1 : 0;
            EXPECT_GE(lit, 1);
            EXPECT_LE(lit, 3);
            EXPECT_GT(render::RedOf(far.GetPixel(15, 15)), 200);
        }
    }
    // Plain lines too: both ends beyond int's reach of each other.
    CDibSurface s;
    s.Create(10, 10);
    s.DrawLine(INT_MIN, 5, INT_MAX, 5, 255, 255, 255);
    EXPECT_EQ(RowColumns(s, 5, kWhite).size(), 9u);
}

}  // namespace
