#include "model/vertex/AntiAlias.h"

#include <algorithm>

namespace {

void Append(SubdividedPoint* points, int& count, double x, double y)
{
    points[count].x = static_cast<float>(x);
    points[count].y = static_cast<float>(y);
    ++count;
}

bool SmallEnough(double limit, double x0, double y0, double cx, double cy, double x1, double y1)
{
    const double w = std::max({x1, x0, cx}) - std::min({x1, x0, cx});
    const double h = std::max({y1, y0, cy}) - std::min({y1, y0, cy});
    return w + h < limit;
}

// The halving below a limit that is the same at every level: the box's
// limit depends on the scale and the factor alone.
void Halve(double limit, int depth, double x0, double y0, double cx, double cy, double x1, double y1,
           SubdividedPoint* points, int& count)
{
    if (depth <= 0 || SmallEnough(limit, x0, y0, cx, cy, x1, y1)) {
        Append(points, count, x1, y1);
        return;
    }
    const double m1x = (x0 + cx) / 2, m1y = (y0 + cy) / 2;
    const double m2x = (cx + x1) / 2, m2y = (cy + y1) / 2;
    const double mx = (m1x + m2x) / 2, my = (m1y + m2y) / 2;
    Halve(limit, depth - 1, x0, y0, m1x, m1y, mx, my, points, count);
    Halve(limit, depth - 1, mx, my, m2x, m2y, x1, y1, points, count);
}

}  // namespace

void CAntiAlias::Subdivide(float scale, int depth, int factor, double x0, double y0, double cx, double cy, double x1,
                           double y1, SubdividedPoint* points, int& count)
{
    int u = 4;
    if (scale > 1.0f)
        u = static_cast<int>(4.0f * scale);
    else if (factor == 1)
        u = 8;
    Halve(static_cast<double>(factor) * u, depth, x0, y0, cx, cy, x1, y1, points, count);
}

void CAntiAlias::SubdivideFine(float scale, int depth, int factor, double x0, double y0, double cx, double cy,
                               double x1, double y1, SubdividedPoint* points, int& count)
{
    // The first split is made once the box reaches the factor; below it the
    // halving goes on as Subdivide's.
    if (depth <= 0 || SmallEnough(static_cast<double>(factor), x0, y0, cx, cy, x1, y1)) {
        Append(points, count, x1, y1);
        return;
    }
    const double m1x = (x0 + cx) / 2, m1y = (y0 + cy) / 2;
    const double m2x = (cx + x1) / 2, m2y = (cy + y1) / 2;
    const double mx = (m1x + m2x) / 2, my = (m1y + m2y) / 2;
    Subdivide(scale, depth - 1, factor, x0, y0, m1x, m1y, mx, my, points, count);
    Subdivide(scale, depth - 1, factor, mx, my, m2x, m2y, x1, y1, points, count);
}
