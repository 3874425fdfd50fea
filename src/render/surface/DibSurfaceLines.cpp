// One-pixel lines, frames and the thick anti-aliased line.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "common/Mask.h"
#include "render/surface/DibSurface.h"

using render::MakePixel;
using render::Rgb;

namespace {

constexpr int kOutLeft = 8, kOutRight = 4, kOutTop = 2, kOutBottom = 1;

// Returns 0 just when the point is on the surface. Two codes sharing a bit mean that both points
// lie beyond the same edge, so the line between them cannot touch the surface.
int OutCode(int x, int y, int width, int height) {
    int code = 0;
    if (x < 0)
        code |= kOutLeft;
    else if (x >= width)
        code |= kOutRight;
    if (y < 0)
        code |= kOutTop;
    else if (y >= height)
        code |= kOutBottom;
    return code;
}

// Saturates instead of wrapping, so an end computed far outside stays on its own side and gets the
// right out-code on the next pass.
int Narrow(long long v) {
    if (v < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    if (v > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

// Moves one end onto the edge its first out-code bit names. Integer division
// truncates toward zero; 64-bit products keep far-away ends from wrapping.
void ClipEnd(int code, int& x, int& y, long long dx, long long dy, int width, int height) {
    // The divisor is not zero here: the caller has ruled out both ends lying beyond this edge, so
    // they differ along this axis. The other coordinate is computed first because it needs the old
    // x. From (-10, 0) with dx 20 and dy 10, y becomes 10 * 10 / 20 = 5, then x becomes 0.
    if (code & kOutLeft) {
        y = Narrow(y + -static_cast<long long>(x) * dy / dx);
        x = 0;
    } else if (code & kOutRight) {
        y = Narrow(y + (static_cast<long long>(width) - x - 1) * dy / dx);
        x = width - 1;
    } else if (code & kOutTop) {
        x = Narrow(x + -static_cast<long long>(y) * dx / dy);
        y = 0;
    } else {
        x = Narrow(x + (static_cast<long long>(height) - y - 1) * dx / dy);
        y = height - 1;
    }
}

// Cuts the segment to the box [left, right] x [top, bottom]; false when none
// of it lies inside. Ends already inside stay exactly where they are.
bool ClipToBox(int& x1, int& y1, int& x2, int& y2, int left, int top, int right, int bottom) {
    auto inside = [&](int x, int y) { return x >= left && x <= right && y >= top && y <= bottom; };
    if (inside(x1, y1) && inside(x2, y2))
        return true;
    // Treats the segment as start + u * (dx, dy) with u from 0 to 1 and narrows that range edge by
    // edge. A negative p means the line enters across that edge, a positive one that it leaves.
    const double dx = static_cast<double>(x2) - x1, dy = static_cast<double>(y2) - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {static_cast<double>(x1) - left, static_cast<double>(right) - x1,
                         static_cast<double>(y1) - top, static_cast<double>(bottom) - y1};
    double u0 = 0, u1 = 1;
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this edge, so dividing is impossible; it is either beyond
        // the edge for its whole length or not limited by it.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        // From x1 = -10 to x2 = 10 with left at 0, p is -20 and q is -10, so u is 0.5 and the
        // visible part starts halfway. Once u0 passes u1, nothing is left.
        const double u = q[i] / p[i];
        if (p[i] < 0)
            u0 = std::max(u0, u);
        else
            u1 = std::min(u1, u);
        if (u0 > u1)
            return false;
    }
    // The start is kept in its own variables because x1 and y1 may be replaced before the second
    // end is worked out from them.
    const double sx = x1, sy = y1;
    // Rounding can land one pixel past an edge, so the result is clamped back into the box.
    auto at = [](double v, int low, int high) {
        return static_cast<int>(std::clamp(std::lround(v), static_cast<long>(low), static_cast<long>(high)));
    };
    if (!inside(x1, y1))
        x1 = at(sx + u0 * dx, left, right), y1 = at(sy + u0 * dy, top, bottom);
    if (!inside(x2, y2))
        x2 = at(sx + u1 * dx, left, right), y2 = at(sy + u1 * dy, top, bottom);
    return true;
}

// Per-channel mixes of the thick line; W is out of 512.
struct LineMix {
    Rgb c;

    // In Fringe, w is the share of the background p; in Far and Inner it is the share of the line
    // colour cc. With p 100, cc 200 and w 480, Fringe gives 200 + 93 - 187 = 106 and Far gives 100
    // - 93 + 187 = 194.
    int Fringe(int p, int cc, int w) const { return cc + (p * w >> 9) - (cc * w >> 9); }
    int Far(int p, int cc, int w) const { return p - (p * w >> 9) + (cc * w >> 9); }
    // The part not taken by the colour is filled with the mean of the two backgrounds a and b, one
    // from each side of the line.
    int Inner(int a, int b, int cc, int w) const { return (cc * w >> 9) + ((a + b - (a * w >> 9) - (b * w >> 9)) >> 1); }

    COLORREF Fringe(COLORREF p, int w) const {
        const Rgb q = Rgb::Of(p);
        return render::MakeColorRef(Fringe(q.r, c.r, w), Fringe(q.g, c.g, w), Fringe(q.b, c.b, w));
    }
    COLORREF Far(COLORREF p, int w) const {
        const Rgb q = Rgb::Of(p);
        return render::MakeColorRef(Far(q.r, c.r, w), Far(q.g, c.g, w), Far(q.b, c.b, w));
    }
    COLORREF Inner(COLORREF a, COLORREF b, int w) const {
        const Rgb p = Rgb::Of(a), q = Rgb::Of(b);
        return render::MakeColorRef(Inner(p.r, q.r, c.r, w), Inner(p.g, q.g, c.g, w), Inner(p.b, q.b, c.b, w));
    }
};

}  // namespace

// Clips the line to the surface, then steps along its longer axis and hands each pixel to `plot`.
// Since the coordinates are on the surface, a plot may write without checking. The end pixel is
// left out, so a line of zero length draws nothing.
template <class Plot>
void CDibSurface::WalkClippedLine(int x1, int y1, int x2, int y2, Plot plot) {
    if (!m_pBits)
        return;
    int code1 = OutCode(x1, y1, m_nWidth, m_nHeight);
    int code2 = OutCode(x2, y2, m_nWidth, m_nHeight);
    // Each pass puts one end on an edge; rounding could in theory make the
    // ends chase each other, so the passes are bounded.
    for (int pass = 0; code1 | code2; ++pass) {
        if ((code1 & code2) || pass > 8)
            return;
        // Taken afresh on each pass because one end has moved. 64 bits hold the difference of two
        // ints that lie far apart.
        const long long dx = static_cast<long long>(x2) - x1, dy = static_cast<long long>(y2) - y1;
        if (code1) {
            ClipEnd(code1, x1, y1, dx, dy, m_nWidth, m_nHeight);
            code1 = OutCode(x1, y1, m_nWidth, m_nHeight);
        } else {
            ClipEnd(code2, x2, y2, dx, dy, m_nWidth, m_nHeight);
            code2 = OutCode(x2, y2, m_nWidth, m_nHeight);
        }
    }
    const int dx = x2 - x1, dy = y2 - y1;
    const int ax = 2 * std::abs(dx), ay = 2 * std::abs(dy);
    const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
    // With style 2 the pattern repeats every six pixels: counts 1 and 2 are drawn, 3 to 6 skipped,
    // and 6 resets the count. For other styles the period is too large to be reached in practice,
    // so the line is solid.
    const int period = m_nLineStyle == 2 ? 3 : std::numeric_limits<int>::max();
    int count = 0;
    auto dash = [&](int x, int y) {
        ++count;
        if (count < period)
            plot(x, y);
        else if (count == 2 * period)
            count = 0;
    };
    int x = x1, y = y1;
    if (ax > ay) {
        // `e` tells when the shorter axis is due for a step, using whole numbers only. For dx 4
        // and dy 2 it starts at 4 - 4 = 0, and the pixels are (0,0), (1,1), (2,1), (3,2).
        int e = ay - (ax >> 1);
        while (x != x2) {
            dash(x, y);
            if (e >= 0) {
                y += sy;
                e -= ax;
            }
            x += sx;
            e += ay;
        }
    } else {
        // Equal lengths on both axes come here too, as do lines of zero length, for which the loop
        // ends before its first pixel.
        int e = ax - (ay >> 1);
        while (y != y2) {
            dash(x, y);
            if (e >= 0) {
                x += sx;
                e -= ay;
            }
            y += sy;
            e += ax;
        }
    }
}

void CDibSurface::DrawLine(int x1, int y1, int x2, int y2, int r, int g, int b) {
    const std::uint32_t value = MakePixel(r, g, b);
    WalkClippedLine(x1, y1, x2, y2, [&](int x, int y) { At(x, y) = value; });
}

// The mask acts as a switch: coverage other than 0 writes the full colour, with no blending. It is
// tested inside the plot, so hidden pixels still advance the dash count.
void CDibSurface::DrawLineMasked(const CMask& mask, int x1, int y1, int x2, int y2, int r, int g, int b) {
    const std::uint32_t value = MakePixel(r, g, b);
    WalkClippedLine(x1, y1, x2, y2, [&](int x, int y) {
        if (mask.GetCoverage(x, y) != 0)
            At(x, y) = value;
    });
}

namespace {

// The same stepping as WalkClippedLine, without clipping or dashes. It keeps the exact pixel path
// of the full line, but visits its whole length and hands over coordinates outside the surface,
// which the plot has to deal with.
template <class Plot>
void WalkLine(int x1, int y1, int x2, int y2, Plot plot) {
    const int dx = x2 - x1, dy = y2 - y1;
    const int ax = 2 * std::abs(dx), ay = 2 * std::abs(dy);
    const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
    int x = x1, y = y1;
    if (ax > ay) {
        for (int e = ay - (ax >> 1); x != x2; x += sx, e += ay) {
            plot(x, y);
            if (e >= 0) {
                y += sy;
                e -= ax;
            }
        }
    } else {
        for (int e = ax - (ay >> 1); y != y2; y += sy, e += ax) {
            plot(x, y);
            if (e >= 0) {
                x += sx;
                e -= ay;
            }
        }
    }
}

}  // namespace

void CDibSurface::DrawLineUnclipped(int x1, int y1, int x2, int y2, int r, int g, int b) {
    const std::uint32_t value = MakePixel(r, g, b);
    WalkLine(x1, y1, x2, y2, [&](int x, int y) { SetPixel(x, y, value); });
}

void CDibSurface::BlendLineUnclipped(int x1, int y1, int x2, int y2, int r, int g, int b, int a) {
    const std::uint32_t value = MakePixel(r, g, b);
    WalkLine(x1, y1, x2, y2, [&](int x, int y) {
        // The walk can leave the surface, and blending reads the pixel before writing it, so the
        // position is checked first.
        if (Contains(x, y))
            At(x, y) = render::BlendWord(At(x, y), value, a);
    });
}

// Draws from the pen position in the pen colour, then moves the pen. As DrawLine leaves out its
// end pixel, the next call starts on that pixel and a chain of lines does not draw its joints
// twice.
void CDibSurface::LineTo(int x, int y) {
    const COLORREF pen = render::ColorRefFromPixel(m_PenColor);
    DrawLine(m_PenX, m_PenY, x, y, render::RedOf(pen), render::GreenOf(pen), render::BlueOf(pen));
    m_PenX = x;
    m_PenY = y;
}

CDibSurface& CDibSurface::LineToMasked(const CMask& mask, int x, int y) {
    const COLORREF pen = render::ColorRefFromPixel(m_PenColor);
    DrawLineMasked(mask, m_PenX, m_PenY, x, y, render::RedOf(pen), render::GreenOf(pen), render::BlueOf(pen));
    // The pen goes to the requested point, even if the mask or the clipping hid part of the line.
    // Returning the surface lets calls be chained.
    m_PenX = x;
    m_PenY = y;
    return *this;
}

// Right and bottom are exclusive here. For 0, 0, 10, 8 with pen width 2, the bars take rows 0-1
// and 6-7, and the sides take rows 2 to 5 in columns 0-1 and 8-9, so the corners are filled once.
void CDibSurface::DrawFrameRect(int left, int top, int right, int bottom) {
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    const int w = m_nPenWidth;
    const COLORREF pen = render::ColorRefFromPixel(m_PenColor);
    const int r = render::RedOf(pen), g = render::GreenOf(pen), b = render::BlueOf(pen);
    FillRect(left, top, right - left, w, r, g, b);
    FillRect(left, bottom - w, right - left, w, r, g, b);
    FillRect(left, top + w, w, bottom - top - 2 * w, r, g, b);
    FillRect(right - w, top + w, w, bottom - top - 2 * w, r, g, b);
}

// Here right and bottom are part of the frame, which explains the + 1 terms. A third of the width,
// at least 1, is cut from each corner in both directions: from 0 to 9 the gap is 3 and the top bar
// covers columns 3 to 6.
void CDibSurface::DrawChamferFrame(int left, int top, int right, int bottom) {
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    const int w = m_nPenWidth;
    const int gap = std::max((right - left) / 3, 1);
    const COLORREF pen = render::ColorRefFromPixel(m_PenColor);
    const int r = render::RedOf(pen), g = render::GreenOf(pen), b = render::BlueOf(pen);
    FillRect(left + gap, top, right - left - 2 * gap + 1, w, r, g, b);
    FillRect(left + gap, bottom - w + 1, right - left - 2 * gap + 1, w, r, g, b);
    FillRect(left, top + gap, w, bottom - top - 2 * gap + 1, r, g, b);
    FillRect(right - w + 1, top + gap, w, bottom - top - 2 * gap + 1, r, g, b);
    // The diagonals are one pixel wide whatever the pen width. Taken in this order round the
    // frame, each begins on the last pixel of one bar and stops just before the first pixel of the
    // next, which suits DrawLine's missing end pixel.
    DrawLine(right - gap, top, right, top + gap, r, g, b);
    DrawLine(right, bottom - gap, right - gap, bottom, r, g, b);
    DrawLine(left + gap, bottom, left, bottom - gap, r, g, b);
    DrawLine(left, top + gap, left + gap, top, r, g, b);
}

// Top and bottom may come in either order; the smaller y becomes the apex, so the triangle points
// up in both cases.
void CDibSurface::DrawTriangleFrame(int left, int top, int right, int bottom) {
    if (left > right)
        std::swap(left, right);
    const int w = m_nPenWidth;
    const int base = std::max(top, bottom), apex = std::min(top, bottom);
    const COLORREF pen = render::ColorRefFromPixel(m_PenColor);
    const int r = render::RedOf(pen), g = render::GreenOf(pen), b = render::BlueOf(pen);
    // The pen width grows upward from the base row. The bar ends at column right - 1, and the
    // corner at `right` comes from the second side line, which starts there.
    FillRect(left, base - w + 1, right - left, w, r, g, b);
    const int middle = (left + right) / 2;
    DrawLine(left, base, middle, apex, r, g, b);
    DrawLine(right, base, middle, apex, r, g, b);
}

template <class Plot>
void CDibSurface::ThickLineAA(int x1, int y1, int x2, int y2, COLORREF color, int width, Plot plot) {
    // Only the part near the surface is walked; far ends would take as many
    // steps as pixels of their length and overflow the step sums.
    width = std::clamp(width, 1, 1 << 16);
    // The margin exceeds the reach of the pen, so an end cut at the box draws its cap outside the
    // surface. For width 10 the margin is 22, while the widest run reaches 8 pixels from the
    // centre.
    const int margin = 2 * width + 2;
    if (!ClipToBox(x1, y1, x2, y2, -margin, -margin, m_nWidth + margin, m_nHeight + margin))
        return;
    const int h = width / 2;
    // A row cuts a 45-degree line over about 1.4 times its width, so the diagonal case uses n in
    // place of width: 10 gives 14 and 5 gives 7.
    const int n = static_cast<int>(width * 1.4 + 0.5);
    const int halfN = n / 2;
    // From here on the line runs downward and dy is not negative; `s` alone carries the horizontal
    // direction.
    if (y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const int dx = std::abs(x2 - x1);
    const int s = x2 < x1 ? -1 : 1;
    const int dy = y2 - y1;
    const bool thin = width <= 1;
    const LineMix mix{Rgb::Of(color)};
    // The runs across a wide line: from `first` to `last` on row y (or
    // column x), only where the surface is, since every plot drops the rest;
    // a pen thousands of pixels wide would otherwise cost as many plots per
    // step, for pixels that are not there.
    const auto rowRun = [&](long long first, long long last, int y, COLORREF c) {
        if (!IsValidY(y))
            return;
        for (long long x = std::max(first, 0LL), end = std::min<long long>(last, m_nWidth - 1); x <= end; ++x)
            plot(static_cast<int>(x), y, c);
    };
    const auto columnRun = [&](int x, long long first, long long last, COLORREF c) {
        if (!IsValidX(x))
            return;
        for (long long y = std::max(first, 0LL), end = std::min<long long>(last, m_nHeight - 1); y <= end; ++y)
            plot(x, static_cast<int>(y), c);
    };
    // Inner pixels i = 1 .. width - 1 of a run that starts at `at` and goes
    // the way of `step`.
    const auto innerRun = [&](long long at, int step, long long& first, long long& last) {
        // Yields the run in rising order for both directions, as the run loops count upward. For
        // width 5, h 2 and start 10, step 1 gives 9 to 12 and step -1 gives 8 to 11.
        first = step > 0 ? at + 1 - h : at - (width - 1 - h);
        last = step > 0 ? at + width - 1 - h : at + h - 1;
    };

    if (dy == 0) {
        const int w = 480;
        for (int k = 0; k < dx; ++k) {
            // Both directions cover the same columns: 5 to 10 and 10 to 5 each draw 5 to 9. The
            // fast path in DrawThickLineAA relies on the same range.
            const int x = s > 0 ? x1 + k : x1 - 1 - k;
            // Both backgrounds are read before the first plot, because the plots below overwrite
            // the pixels they come from.
            const COLORREF a = GetPixel(x, y1 - 1 - h), b = GetPixel(x, y1 + h + 1);
            if (thin) {
                plot(x, y1 - 1, mix.Fringe(a, w));
                plot(x, y1, mix.Inner(a, b, w));
                plot(x, y1 + 1, mix.Fringe(b, w));
            } else {
                plot(x, y1 - 1 - h, mix.Fringe(a, w));
                columnRun(x, static_cast<long long>(y1) - h, static_cast<long long>(y1) - h + width - 1,
                          mix.Inner(a, b, w));
                plot(x, y1 + width - h, mix.Fringe(b, w));
            }
        }
        return;
    }
    // The vertical counterpart of the case above. The earlier swap makes y1 the upper end, and row
    // y2 is left out.
    if (dx == 0) {
        const int w = 480;
        for (int y = y1; y < y2; ++y) {
            const COLORREF a = GetPixel(x1 - 1 - h, y), b = GetPixel(x1 + h + 1, y);
            if (thin) {
                plot(x1 - 1, y, mix.Fringe(a, w));
                plot(x1, y, mix.Inner(a, b, w));
                plot(x1 + 1, y, mix.Fringe(b, w));
            } else {
                plot(x1 - 1 - h, y, mix.Fringe(a, w));
                rowRun(static_cast<long long>(x1) - h, static_cast<long long>(x1) - h + width - 1, y,
                       mix.Inner(a, b, w));
                plot(x1 + width - h, y, mix.Fringe(b, w));
            }
        }
        return;
    }
    // At exactly 45 degrees the pattern across the line is the same on every row, so one fixed
    // weight serves. For width 5 the inner run spans x - 3 to x + 3, with fringes at x - 4 and x +
    // 4.
    if (dx == dy) {
        const int w = 448;
        for (int k = 0; k < dy; ++k) {
            const int x = x1 + k * s, y = y1 + k;
            const COLORREF a = GetPixel(x - 1 - h, y), b = GetPixel(x + h + 1, y);
            if (thin) {
                plot(x - 1, y, mix.Fringe(a, w));
                plot(x, y, color);
                plot(x + 1, y, mix.Fringe(b, w));
            } else {
                plot(x - 1 - halfN, y, mix.Fringe(a, w));
                rowRun(static_cast<long long>(x) - halfN, static_cast<long long>(x) - halfN + n - 1, y,
                       mix.Inner(a, b, w));
                plot(x + n - halfN, y, mix.Fringe(b, w));
            }
        }
        return;
    }
    if (dy > dx) {
        const unsigned step = static_cast<unsigned>((static_cast<long long>(dx) * 65536) / dy);
        // The two ends are drawn on their own in the full colour, and the loop below fills the dy
        // - 1 rows between them. Unlike the straight and diagonal cases, this one includes the
        // second end.
        const int ends[2][2] = {{x1, y1}, {x2, y2}};
        for (const auto& end : ends) {
            const int xe = end[0], ye = end[1];
            const COLORREF b = GetPixel(xe + (h + 1) * s, ye);
            if (thin) {
                plot(xe, ye, color);
                plot(xe + s, ye, b);
            } else {
                plot(xe - s * h, ye, color);
                long long first = 0, last = 0;
                innerRun(xe, s, first, last);
                rowRun(first, last, ye, color);
                plot(xe + (width - h) * s, ye, b);
            }
        }
        std::uint16_t acc = 0;
        int x = x1, y = y1;
        for (int k = 0; k < dy - 1; ++k) {
            const std::uint16_t previous = acc;
            // `acc` is the fraction of a pixel by which the line has drifted sideways. A sum past
            // 65535 wraps in 16 bits, and that wrap is the signal to move x one column.
            acc = static_cast<std::uint16_t>(acc + step);
            if (acc <= previous)
                x += s;
            ++y;
            // Turns the 16-bit fraction into a weight of 0 to 511. For dx 1 and dy 4 the step is
            // 16384, so the rows between the ends get 128, 256 and 384: the near edge fades by as
            // much as the far edge gains.
            const int w = acc >> 7;
            // `a` lies behind the sideways movement and `b` ahead of it, so multiplying by s
            // mirrors the whole pattern for lines going left.
            const COLORREF a = GetPixel(x - (h + 1) * s, y), b = GetPixel(x + (h + 1) * s, y);
            if (thin) {
                plot(x, y, mix.Fringe(a, w));
                plot(x + s, y, mix.Far(b, w));
            } else {
                plot(x - s * h, y, mix.Fringe(a, w));
                long long first = 0, last = 0;
                innerRun(x, s, first, last);
                rowRun(first, last, y, color);
                plot(x + (width - h) * s, y, mix.Far(b, w));
            }
        }
        return;
    }
    // Shallow: dx > dy > 0.
    const unsigned step = static_cast<unsigned>((static_cast<long long>(dy) * 65536) / dx);
    // Same scheme as the steep case with the axes exchanged: one step per column, and the fraction
    // counts rows. y can only grow after the swap, so innerRun gets a fixed step of 1, while s
    // moves x.
    const int ends[2][2] = {{x1, y1}, {x2, y2}};
    for (const auto& end : ends) {
        const int xe = end[0], ye = end[1];
        const COLORREF b = GetPixel(xe, ye + h + 1);
        if (thin) {
            plot(xe, ye, color);
            plot(xe, ye + 1, b);
        } else {
            plot(xe, ye - h, color);
            long long first = 0, last = 0;
            innerRun(ye, 1, first, last);
            columnRun(xe, first, last, color);
            plot(xe, ye + width - h, b);
        }
    }
    std::uint16_t acc = 0;
    int x = x1, y = y1;
    for (int k = 0; k < dx - 1; ++k) {
        const std::uint16_t previous = acc;
        acc = static_cast<std::uint16_t>(acc + step);
        if (acc <= previous)
            ++y;
        x += s;
        const int w = acc >> 7;
        const COLORREF a = GetPixel(x, y - 1 - h), b = GetPixel(x, y + h + 1);
        if (thin) {
            plot(x, y, mix.Fringe(a, w));
            plot(x, y + 1, mix.Far(b, w));
        } else {
            plot(x, y - h, mix.Fringe(a, w));
            long long first = 0, last = 0;
            innerRun(y, 1, first, last);
            columnRun(x, first, last, color);
            plot(x, y + width - h, mix.Far(b, w));
        }
    }
}

void CDibSurface::DrawThickLineAA(int x1, int y1, int x2, int y2, COLORREF color, int width, int transparency) {
    // The borders of boxes: opaque rows and columns whose pixels, read and
    // written, all lie on the surface go straight to them.
    if (transparency == 0 && m_pBits && (x1 == x2) != (y1 == y2)) {
        width = std::clamp(width, 1, 1 << 16);
        const int h = width / 2;
        const bool thin = width <= 1;
        const LineMix mix{Rgb::Of(color)};
        const int w = 480;
        // Across the line from the pixel read before it to the one read
        // after it; the writes lie between (width - h <= h + 1). Along a
        // border the two pixels mostly stay the same, and so do the mixes.
        std::uint32_t lastA = 0, lastB = 0, fringeA = 0, inner = 0, fringeB = 0;
        // Needed because 0 is also a possible pixel value: without the flag, a first pair of zero
        // pixels would match the initial lastA and lastB and be drawn with mixes that were not
        // computed.
        bool mixed = false;
        auto across = [&](std::uint32_t* first, std::ptrdiff_t stride) {
            // `first` is the pixel just before the line, and `stride` leads across it: a row's
            // length for horizontal lines, 1 for vertical ones. For width 5, h is 2, so slots 0
            // and 6 are read, 1 to 5 take the inner colour, and 0 and 6 the fringes.
            const std::uint32_t pa = first[0], pb = first[(2 * h + 2) * stride];
            if (!mixed || pa != lastA || pb != lastB) {
                const COLORREF a = render::ColorRefFromPixel(pa), b = render::ColorRefFromPixel(pb);
                fringeA = render::PixelFromColorRef(mix.Fringe(a, w));
                inner = render::PixelFromColorRef(mix.Inner(a, b, w));
                fringeB = render::PixelFromColorRef(mix.Fringe(b, w));
                lastA = pa, lastB = pb, mixed = true;
            }
            first[0] = fringeA;
            if (thin) {
                first[stride] = inner;
                first[2 * stride] = fringeB;
                return;
            }
            for (int i = 0; i < width; ++i)
                first[(1 + i) * stride] = inner;
            first[(width + 1) * stride] = fringeB;
        };
        if (y1 == y2) {
            const int left = std::min(x1, x2), right = std::max(x1, x2) - 1;
            const long long top = static_cast<long long>(y1) - 1 - h, bottom = static_cast<long long>(y1) + h + 1;
            // The whole strip, including the pixels that are only read, must lie on the surface,
            // since `across` uses raw pointers. Otherwise control falls through to ThickLineAA.
            // The 64-bit bounds keep extreme coordinates from wrapping before this test.
            if (left >= 0 && right < m_nWidth && top >= 0 && bottom < m_nHeight) {
                for (int x = left; x <= right; ++x)
                    across(Row(static_cast<int>(top)) + x, m_nWidth);
                return;
            }
        } else {
            const int top = std::min(y1, y2), bottom = std::max(y1, y2) - 1;
            const long long left = static_cast<long long>(x1) - 1 - h, right = static_cast<long long>(x1) + h + 1;
            if (top >= 0 && bottom < m_nHeight && left >= 0 && right < m_nWidth) {
                for (int y = top; y <= bottom; ++y)
                    across(Row(y) + left, 1);
                return;
            }
        }
    }
    // The colour handed over is already mixed with the background for smooth edges; the
    // transparency is applied on top of that, pixel by pixel.
    ThickLineAA(x1, y1, x2, y2, color, width,
                [&](int x, int y, COLORREF c) { SetPixelBlend(x, y, transparency, c); });
}

void CDibSurface::DrawThickLineAAMasked(const CMask& mask, int x1, int y1, int x2, int y2, COLORREF color,
                                        int width, int transparency) {
    // The mask decides which pixels are written, not which are read, so edge colours beside a
    // masked area still take in the background there.
    ThickLineAA(x1, y1, x2, y2, color, width, [&](int x, int y, COLORREF c) {
        if (mask.GetCoverage(x, y) != 0)
            SetPixelBlend(x, y, transparency, c);
    });
}
