// Scenes drawn by our rasteriser, shared by the golden-image tests, the
// comparison with cairo and the raster benchmark. Geometry is in pixels; the
// scan converter gets it in sub-pixels of the chosen factor.
#pragma once

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "common/Mask.h"
#include "render/polygon/CharGlyphPolygon.h"
#include "render/polygon/FootPrintPolygon.h"
#include "render/polygon/GradientPolygon.h"
#include "render/polygon/MaskPolygon.h"
#include "render/polygon/ShapeFootPrint.h"
#include "render/polygon/SolidColorPolygon.h"
#include "render/polygon/TransparentPolygon.h"
#include "render/surface/DibSurface.h"

namespace scenes {

// Builds outlines in pixel coordinates, turns them into integer sub-pixel points with ToPoints and
// lets Draw pick the polygon filler by scene name. Prepared keeps the converted points and the
// gradient table; Draw builds it on its first call and reuses it afterwards. A new scene needs
// both an entry in AllScenes and a branch in Draw, since a name without a branch leaves just the
// background.
constexpr int kSize = 256;
// The fillers take the factor and its shift separately, so the two must agree: 1 << 3 gives 8
// sub-pixels per pixel.
constexpr int kShift = 3;
constexpr int kFactor = 1 << kShift;
constexpr COLORREF kBackground = 0xF0E8E0;  // COLORREF: light blue-grey

struct Point {
    double x, y;
};
// Contours of one filled outline, even-odd.
using Contours = std::vector<std::vector<Point>>;

// The first point is not repeated at the end; ToPoints closes the contour.
inline std::vector<Point> Circle(double cx, double cy, double r, int segments) {
    std::vector<Point> c;
    for (int i = 0; i < segments; ++i) {
        const double a = 2 * std::numbers::pi * i / segments;
        c.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return c;
}

// Vertices alternate between radius 110 and 50, which makes 24 of them for 12 points. The start
// angle of -pi/2 puts the first tip at the top, at (128, 18), as y grows downwards.
inline Contours Star(int points = 12) {
    std::vector<Point> c;
    for (int i = 0; i < 2 * points; ++i) {
        const double a = std::numbers::pi * i / points - std::numbers::pi / 2;
        const double r = i % 2 ? 50.0 : 110.0;
        c.push_back({128 + r * std::cos(a), 128 + r * std::sin(a)});
    }
    return {c};
}

// Eight circles with radii from 115 down to 27.5 in steps of 12.5. Under the even-odd rule every
// second band is filled, and the centre, inside all eight, stays empty.
inline Contours Rings() {
    Contours rings;
    for (int i = 0; i < 8; ++i)
        rings.push_back(Circle(128, 128, 115 - 12.5 * i, 96));
    return rings;
}

// A large glyph-like outline: a rounded body with two counters, like a "B".
inline Contours Glyph() {
    std::vector<Point> body;
    // Appends 17 points, both ends included, so whatever is pushed next is joined on by a straight
    // edge.
    auto arc = [&](double cx, double cy, double r, double from, double to) {
        for (int i = 0; i <= 16; ++i) {
            const double a = from + (to - from) * i / 16;
            body.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
    };
    const double pi = std::numbers::pi;
    body.push_back({40, 20});
    arc(150, 73, 53, -pi / 2, pi / 2);
    arc(160, 178, 58, -pi / 2, pi / 2);
    body.push_back({40, 236});
    std::vector<Point> upper = Circle(128, 73, 26, 48);
    std::vector<Point> lower = Circle(138, 178, 30, 48);
    // Both circles lie within the body, so the even-odd rule turns them into holes.
    return {body, upper, lower};
}

inline Contours Box() {
    return {{{24, 24}, {232, 24}, {232, 232}, {24, 232}}};
}

inline Contours Disc() {
    return {Circle(128, 128, 108, 128)};
}

// Contours as sub-pixel points, each contour starting with a move and closed
// by repeating its first point.
inline std::vector<PolygonPoint> ToPoints(const Contours& contours, int factor) {
    std::vector<PolygonPoint> points;
    for (const auto& c : contours) {
        // Runs one step past the end, and the modulo brings back the first point to close the
        // contour. With factor 8 the box gives five points: (192, 192) flagged 1 as the move, its
        // other three corners flagged 0, then (192, 192) again flagged 0. A contour needs at least
        // one point, as its size is the divisor.
        for (std::size_t i = 0; i <= c.size(); ++i) {
            const Point& p = c[i % c.size()];
            points.push_back({static_cast<int>(std::lround(p.x * factor)), static_cast<int>(std::lround(p.y * factor)),
                              i == 0 ? 1 : 0});
        }
    }
    return points;
}

// Only lends the vector's storage: points must outlive the list and must not grow while it is in
// use.
inline PolygonPointList List(const std::vector<PolygonPoint>& points) {
    return {static_cast<int>(points.size()), points.data()};
}

// A two-stop gradient table: index 0 is `from`, 255 is `to`.
inline GradientTables TwoStops(COLORREF from, COLORREF to) {
    // Multiplying before dividing keeps the integer steps fine and makes entry 255 exactly the end
    // colour. Green from 32 to 224 gives 32 + 192 * 128 / 255 = 128 at entry 128; falling channels
    // work too, as the difference is signed.
    GradientTables g;
    for (int i = 0; i < 256; ++i) {
        g.m_ColorTable[0][i] = render::RedOf(from) + (render::RedOf(to) - render::RedOf(from)) * i / 255;
        g.m_ColorTable[1][i] = render::GreenOf(from) + (render::GreenOf(to) - render::GreenOf(from)) * i / 255;
        g.m_ColorTable[2][i] = render::BlueOf(from) + (render::BlueOf(to) - render::BlueOf(from)) * i / 255;
    }
    return g;
}

// A COLORREF has red in its lowest byte, so this is red C0, green 50, blue 20.
constexpr COLORREF kStarColor = 0x2050C0;    // brick red
constexpr COLORREF kRingColor = 0x804010;    // dark blue
// Counts up to 255 for invisible: the cairo scene uses (255 - 96) / 255 as its opacity, about
// 0.62.
constexpr int kRingTransparency = 96;
constexpr COLORREF kGlyphColor = 0x202020;
constexpr COLORREF kGradientFrom = 0x802000;  // navy
constexpr COLORREF kGradientTo = 0x40E0FF;    // gold

struct Scene {
    std::string name;
    bool comparable;  // cairo can draw the same picture
};
inline void PrintTo(const Scene& scene, std::ostream* os) { *os << scene.name; }

// Built on the first call, so the list is ready even when tests are registered during static
// initialisation.
inline const std::vector<Scene>& AllScenes() {
    static const std::vector<Scene> all = {
        {"solid", true},  {"transparent", true}, {"mask", true},   {"footprint", false},
        {"glyph", true},  {"linear", true},      {"radial", true}, {"lines", false},
    };
    return all;
}

// Prepared geometry, so that benchmarks time the fill and not the set-up.
struct Prepared {
    std::vector<PolygonPoint> star = ToPoints(Star(), kFactor);
    std::vector<PolygonPoint> rings = ToPoints(Rings(), kFactor);
    // Scaled by 4 instead of kFactor, which has to match the factor 4 and shift 2 that FillGlyph
    // passes.
    std::vector<PolygonPoint> glyph = ToPoints(Glyph(), 4);
    std::vector<PolygonPoint> box = ToPoints(Box(), kFactor);
    std::vector<PolygonPoint> disc = ToPoints(Disc(), kFactor);
    // Factor 1 makes one unit a whole grid cell, as the footprint filler is given no factor.
    std::vector<PolygonPoint> starCells = ToPoints(Star(), 1);
    GradientTables gradient = TwoStops(kGradientFrom, kGradientTo);
};

inline void FillStar(CDibSurface& s, const Prepared& p) {
    CSolidColorPolygon fill(&s, nullptr, 0, 1, kFactor, kShift, kStarColor);
    fill.Fill(List(p.star));
}

inline void FillRings(CDibSurface& s, const Prepared& p) {
    CTransparentPolygon fill(&s, nullptr, 0, 1, kFactor, kShift, kRingColor, kRingTransparency, 0, 0);
    fill.Fill(List(p.rings));
}

inline void FillGlyph(CDibSurface& s, const Prepared& p) {
    // The buffer spans the glyph's columns: 40..220 pixels at factor 4.
    CCharGlyphPolygon fill(&s, nullptr, 0, 1, 4, 2, kGlyphColor, 32 * 4, 200 * 4);
    fill.Fill(List(p.glyph));
}

inline void FillLinear(CDibSurface& s, const Prepared& p) {
    // The gradient runs over 24 to 232, the extent of the box and of cairo's linear pattern.
    CLinGradientPolygon fill(&s, nullptr, 0, 1, kFactor, kShift, &p.gradient, 24, 24, 232, 232, 0, 0, 1.0f, 1, 1, 0,
                             0, 1, 1, 0, 0, 0, 0, 0, 0, 0.0f, 0.0f);
    fill.Fill(List(p.box));
}

inline void FillRadial(CDibSurface& s, const Prepared& p) {
    // 20 to 236 is the square around the disc: 128 minus and plus its radius of 108.
    CRadGradientPolygon fill(&s, nullptr, 0, 1, kFactor, kShift, &p.gradient, 20, 20, 236, 236, 0, 0, 1.0f, 1, 1, 0,
                             0, 1, 1, 0, 0, 0, 0, 0, 0, 0.0f, 0.0f);
    fill.Fill(List(p.disc));
}

// Draws a scene on a fresh surface of kSize × kSize.
inline void Draw(const std::string& name, CDibSurface& s) {
    static const Prepared p;
    s.Create(kSize, kSize);
    s.Clear(kBackground);
    if (name == "solid") {
        FillStar(s, p);
    } else if (name == "transparent") {
        FillRings(s, p);
    } else if (name == "mask") {
        // Coverage of the star as grey levels on black.
        CMask mask;
        mask.Create(kSize, kSize);
        mask.m_bUsed = 1;
        CMaskPolygon fill(&mask, kFactor, kShift);
        fill.Fill(List(p.star));
        // Each pixel is overwritten with its coverage as grey, so nothing of the cleared
        // background remains. This matches cairo's white star on black.
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const int v = mask.GetCoverage(x, y);
                s.SetPixelRGB(x, y, render::MakeColorRef(v, v, v));
            }
    } else if (name == "footprint") {
        CShapeFootPrint grid;
        grid.Create(kSize, kSize);
        CFootPrintPolygon fill(&grid);
        fill.Fill(List(p.starCells));
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                s.SetPixelRGB(x, y, grid.GetCell(x, y) ? 0x000000 : 0xFFFFFF);
    } else if (name == "glyph") {
        FillGlyph(s, p);
    } else if (name == "linear") {
        FillLinear(s, p);
    } else if (name == "radial") {
        FillRadial(s, p);
    } else if (name == "lines") {
        s.SetPenColor(0x404040).SetPenWidth(3);
        s.DrawFrameRect(8, 8, 248, 248);
        s.SetPenWidth(1);
        s.DrawChamferFrame(20, 20, 120, 80);
        s.DrawTriangleFrame(140, 80, 236, 20);
        s.SetLineStyle(2);
        s.DrawLine(20, 100, 236, 110, 0, 0, 0);
        // The style stays set on the surface, so it is put back before the fan is drawn.
        s.SetLineStyle(0);
        for (int i = 0; i < 12; ++i) {
            const double a = std::numbers::pi * i / 12;
            const int x2 = 128 + static_cast<int>(100 * std::cos(a));
            const int y2 = 180 - static_cast<int>(60 * std::sin(a));
            s.DrawThickLineAA(128, 180, x2, y2, 0x2050C0, 1 + i % 3, i * 10);
        }
    }
}

}  // namespace scenes
