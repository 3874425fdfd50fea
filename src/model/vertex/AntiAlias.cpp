#include "model/vertex/AntiAlias.h"

namespace {

void Append(SubdividedPoint* points, int& count, double x, double y)
{
    points[count].x = static_cast<float>(x);
    points[count].y = static_cast<float>(y);
    ++count;
}

// The comparisons of std::max and std::min over {x1, x0, cx}, in their order
// (the same result for ties and NaNs), written out so the halving inlines them.
inline bool SmallEnough(double limit, double x0, double y0, double cx, double cy, double x1, double y1)
{
    double maxX = x1, minX = x1, maxY = y1, minY = y1;
    if (maxX < x0) maxX = x0;
    if (maxX < cx) maxX = cx;
    if (x0 < minX) minX = x0;
    if (cx < minX) minX = cx;
    if (maxY < y0) maxY = y0;
    if (maxY < cy) maxY = cy;
    if (y0 < minY) minY = y0;
    if (cy < minY) minY = cy;
    return (maxX - minX) + (maxY - minY) < limit;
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

// Halve's order of points without its calls: the left half goes on at once
// and the right halves wait on a stack as deep as the depth.
void HalveInPlace(double limit, int depth, double x0, double y0, double cx, double cy, double x1, double y1,
                  SubdividedPoint* points, int& count)
{
    constexpr int kMaxDepth = 16;
    if (depth > kMaxDepth) {
        Halve(limit, depth, x0, y0, cx, cy, x1, y1, points, count);
        return;
    }
    // x and y side by side: each lane's arithmetic and comparisons are the
    // scalar ones, so the points stay the same bit for bit.
    using Pair = double __attribute__((vector_size(16)));
    struct Half {
        Pair p0, c, p1;
        int depth;
    };
    Half waiting[kMaxDepth];
    int pending = 0;
    Pair p0{x0, y0}, c{cx, cy}, p1{x1, y1};
    for (;;) {
        bool small = depth <= 0;
        if (!small) {
            Pair hi = p1, lo = p1;
            hi = hi < p0 ? p0 : hi;
            hi = hi < c ? c : hi;
            lo = p0 < lo ? p0 : lo;
            lo = c < lo ? c : lo;
            const Pair size = hi - lo;
            small = size[0] + size[1] < limit;
        }
        if (small) {
            Append(points, count, p1[0], p1[1]);
            if (pending == 0)
                return;
            const Half& h = waiting[--pending];
            p0 = h.p0, c = h.c, p1 = h.p1, depth = h.depth;
            continue;
        }
        const Pair m1 = (p0 + c) / 2, m2 = (c + p1) / 2;
        const Pair m = (m1 + m2) / 2;
        --depth;
        waiting[pending++] = {m, m2, p1, depth};
        c = m1, p1 = m;
    }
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
    HalveInPlace(static_cast<double>(factor) * u, depth, x0, y0, cx, cy, x1, y1, points, count);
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
