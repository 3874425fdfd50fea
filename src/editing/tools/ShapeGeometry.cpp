/*
 * Computes the outlines of the drawing tools' figures from the two points of a drag, as vertex
 * lists in view coordinates with y growing downwards. A curve vertex carries the control point of
 * the segment that arrives at it from the vertex before, and the control point of the first vertex
 * shapes the segment that closes the outline. The star, polygon and square share SquareCorner to
 * make their extent square, and the ellipse and larger curved circles share one eight-curve
 * circle.
 */
#include "editing/tools/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tools {

namespace {

ToolVertex Line(double x, double y)
{
    return ToolVertex{static_cast<float>(x), static_cast<float>(y), false, 0, 0};
}

ToolVertex Curve(double x, double y, double cx, double cy)
{
    return ToolVertex{static_cast<float>(x), static_cast<float>(y), true, static_cast<float>(cx), static_cast<float>(cy)};
}

// Holds the sine and cosine so that repeated turns need no new trigonometry. With y growing
// downwards, a positive angle turns clockwise on the screen.
struct Rotation {
    double cs, sn;
    void Apply(double& x, double& y) const
    {
        // The new x is held back because the line for y still needs the old one.
        const double nx = x * cs - y * sn;
        y = x * sn + y * cs;
        x = nx;
    }
};

// Centre, outer radius and step of the star and polygon.
struct RegularFigure {
    int cx, cy;
    double radius;
    double step;
};

// Centre and radius are cut to whole pixels: from (10, 10) to (31, 40) the square corner is at y
// 31, the centre is (20, 20) and the radius 10. The step is a full turn divided by n in radians,
// about 1.2566 for n = 5, and a count below 1 is treated as 1 to avoid dividing by zero.
RegularFigure Figure(IntPoint a, IntPoint p, int n)
{
    const int ys = SquareCorner(a, p).y;
    RegularFigure f{};
    f.cx = static_cast<int>((p.x + a.x) * 0.5);
    f.cy = static_cast<int>((ys + a.y) * 0.5);
    f.radius = std::abs(static_cast<int>((p.x - a.x) * 0.5));
    f.step = 360.0 / std::max(1, n) / 180.0 * 3.1416;
    return f;
}

// The eight-curve circle of radius r about (cx, cy), clockwise from the top.
void EightCurves(std::vector<ToolVertex>& out, int r, int cx, int cy)
{
    // Each curve spans 45 degrees, so its control point lies at the middle angle, 22.5 degrees.
    // The factor 1.082 is close to 1 / cos(22.5°), which puts the point where the tangents at both
    // ends cross and makes the curves join smoothly. For r = 100, c is about 99.96, s about 41.4
    // and d about 70.7.
    const double theta = 22.5 / (180 / 3.1415926535);
    const float c = static_cast<float>(r * std::cos(theta) * 1.082);
    const float s = static_cast<float>(r * std::sin(theta) * 1.082);
    const float d = static_cast<float>(r) * 0.7071068f;
    out.push_back(Curve(cx, cy - r, cx - s, cy - c));
    out.push_back(Curve(cx + d, cy - d, cx + s, cy - c));
    out.push_back(Curve(cx + r, cy, cx + c, cy - s));
    out.push_back(Curve(cx + d, cy + d, cx + c, cy + s));
    out.push_back(Curve(cx, cy + r, cx + s, cy + c));
    out.push_back(Curve(cx - d, cy + d, cx - s, cy + c));
    out.push_back(Curve(cx - r, cy, cx - c, cy + s));
    out.push_back(Curve(cx - d, cy - d, cx - c, cy - s));
}

struct Box {
    int x0, x1, y0, y1;
};

Box BoxOf(IntPoint a, IntPoint b)
{
    return Box{std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
}

}  // namespace

// Keeps the pointer's x and picks the y on whichever diagonal through a is nearer. For a = (10,
// 10) and the pointer at (30, 25), the candidates are 30 and -10, and 30 wins. On a tie, with the
// pointer level with a, the second diagonal is taken.
IntPoint SquareCorner(IntPoint a, IntPoint pointer)
{
    const int d1 = a.y + (pointer.x - a.x);
    const int d2 = a.y - (pointer.x - a.x);
    return IntPoint{pointer.x, std::abs(pointer.y - d1) < std::abs(pointer.y - d2) ? d1 : d2};
}

std::vector<ToolVertex> RectangleVertices(IntPoint a, IntPoint p)
{
    return {Line(a.x, a.y), Line(p.x, a.y), Line(p.x, p.y), Line(a.x, p.y)};
}

std::vector<ToolVertex> SquareVertices(IntPoint a, IntPoint p)
{
    const int ys = SquareCorner(a, p).y;
    return {Line(a.x, a.y), Line(p.x, a.y), Line(p.x, ys), Line(a.x, ys)};
}

std::vector<ToolVertex> RoundedRectangleVertices(IntPoint a, IntPoint p)
{
    // The signs point from a towards p, so the corner offsets go inwards whichever way the user
    // drags.
    const int sx = a.x < p.x ? 1 : -1, sy = a.y < p.y ? 1 : -1;
    // The corner size is 6% of the width, capped at 40% of the height so that the corners of a
    // flat box cannot overlap. A box 200 wide and 20 high gives 12, capped to 8; e is then about
    // 0.4, so the control points sit just inside the corners.
    int g = static_cast<int>(std::abs(a.x - p.x) * 0.06);
    if (g > std::abs(a.y - p.y) * 0.4)
        g = static_cast<int>(std::abs(a.y - p.y) * 0.4);
    const float h = static_cast<float>(g) * 0.95f;
    const float e = static_cast<float>(g) - h;
    const double ax = a.x, ay = a.y, px = p.x, py = p.y;
    return {
        Curve(ax + sx * g, ay, ax + sx * e, ay + sy * e),
        Line(px - sx * g, ay),
        Curve(px, ay + sy * g, px - sx * e, ay + sy * e),
        Line(px, py - sy * g),
        Curve(px - sx * g, py, px - sx * e, py - sy * e),
        Line(ax + sx * g, py),
        Curve(ax, py - sy * g, ax + sx * e, py - sy * e),
        Line(ax, ay + sy * g),
    };
}

std::vector<ToolVertex> StarVertices(IntPoint a, IntPoint p, int n)
{
    const RegularFigure f = Figure(a, p, n);
    const Rotation rot{std::cos(f.step), std::sin(f.step)};
    double ox = 0, oy = -f.radius;
    // The first inner point lies half a step clockwise from the top, on the line joining the outer
    // points one step either side of the top. With n = 5 and radius 100 it is about (22.5, -30.9)
    // from the centre.
    double iy = -f.radius * rot.cs;
    double ix = std::tan(-f.step / 2) * iy;
    std::vector<ToolVertex> out;
    // Inner and outer points alternate, giving 2n vertices that end with the outer point at the
    // top. A count of 0 or less gives an empty list.
    for (int k = 0; k < n; ++k) {
        out.push_back(Line(f.cx + ix, f.cy + iy));
        rot.Apply(ox, oy);
        out.push_back(Line(f.cx + ox, f.cy + oy));
        rot.Apply(ix, iy);
    }
    return out;
}

std::vector<ToolVertex> PolygonVertices(IntPoint a, IntPoint p, int n)
{
    const RegularFigure f = Figure(a, p, n);
    const Rotation rot{std::cos(f.step), std::sin(f.step)};
    // Starts at the top and turns clockwise by one step per vertex.
    double vx = 0, vy = -f.radius;
    std::vector<ToolVertex> out;
    for (int k = 0; k < n; ++k) {
        out.push_back(Line(f.cx + vx, f.cy + vy));
        rot.Apply(vx, vy);
    }
    return out;
}

std::vector<ToolVertex> EllipseVertices(IntPoint a, IntPoint last)
{
    const Box b = BoxOf(a, last);
    // A box without width has no outline here, and the ratio below would divide by zero.
    if (b.x1 == b.x0)
        return {};
    const int r = static_cast<int>((b.x1 - b.x0) / 2.0 + 0.5);
    const int cx = static_cast<int>((b.x1 + b.x0) / 2.0 + 0.5);
    const int cy = static_cast<int>((b.y1 + b.y0) / 2.0 + 0.5);
    const float ratio = static_cast<float>(static_cast<double>(b.y1 - b.y0) / (b.x1 - b.x0));
    std::vector<ToolVertex> out;
    EightCurves(out, r, cx, cy);
    // The circle squeezed to the box's height about its centre line.
    for (ToolVertex& v : out) {
        // The control point is squeezed together with its vertex, which squeezes the whole curve.
        // A box 100 wide and 50 high has a ratio of 0.5.
        v.y = static_cast<float>(cy) + (v.y - static_cast<float>(cy)) * ratio;
        v.cy = static_cast<float>(cy) + (v.cy - static_cast<float>(cy)) * ratio;
    }
    return out;
}

std::vector<ToolVertex> CircleLineVertices(IntPoint a, IntPoint last)
{
    const Box b = BoxOf(a, last);
    // The radius comes from the width alone; the height of the box only shifts the centre.
    const double radius = (b.x1 - b.x0) / 2.0, cx = (b.x1 + b.x0) / 2.0, cy = (b.y1 + b.y0) / 2.0;
    // Larger circles get finer steps to look round: 36 points above a radius of 100, otherwise 24.
    // They run anticlockwise from the rightmost point.
    const int step = radius > 100.0 ? 10 : 15;
    std::vector<ToolVertex> out;
    for (int deg = 0; deg < 360; deg += step) {
        const double rad = deg / (180 / 3.1415926535);
        out.push_back(Line(std::cos(rad) * radius + cx, cy - std::sin(rad) * radius));
    }
    return out;
}

std::vector<ToolVertex> CircleCurveVertices(IntPoint a, IntPoint last, float zoom)
{
    const Box b = BoxOf(a, last);
    const int r = static_cast<int>((b.x1 - b.x0) / 2.0 + 0.5);
    const int cx = static_cast<int>((b.x1 + b.x0) / 2.0 + 0.5);
    const int cy = static_cast<int>((b.y1 + b.y0) / 2.0 + 0.5);
    std::vector<ToolVertex> out;
    // Small circles make do with four curves. The limit grows with the zoom: at zoom 2, a circle
    // less than 40 view pixels wide counts as small.
    if (static_cast<float>(b.x1 - b.x0) < 20.0f * zoom) {
        const float k = static_cast<float>(r) * 0.95f;
        out.push_back(Curve(cx, cy - r, cx - k, cy - k));
        out.push_back(Curve(cx + r, cy, cx + k, cy - k));
        out.push_back(Curve(cx, cy + r, cx + k, cy + k));
        out.push_back(Curve(cx - r, cy, cx - k, cy + k));
        return out;
    }
    EightCurves(out, r, cx, cy);
    return out;
}

}  // namespace tools
