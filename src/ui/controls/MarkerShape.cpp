/*
 * Draws marker shapes pixel by pixel and row by row: a general filled triangle, a box with a
 * two-pixel edge and no bottom line, and one half of the point that goes under such a box. The
 * functions keep no state and do not call each other; a caller builds a marker by combining them
 * on one context.
 */
#include "ui/controls/MarkerShape.h"

#include <algorithm>
#include <cmath>

namespace ui {

void FillTriangle(CDC& dc, POINT a, POINT b, POINT c, COLORREF color) {
    const int top = std::min({a.y, b.y, c.y}), bottom = std::max({a.y, b.y, c.y});
    const int left = std::min({a.x, b.x, c.x}), right = std::max({a.x, b.x, c.x});
    // The sign tells on which side of the line p-q the point lies, and zero means on it.
    auto side = [](POINT p, POINT q, double x, double y) { return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x); };
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            const double d1 = side(a, b, px, py), d2 = side(b, c, px, py), d3 = side(c, a, px, py);
            const bool negative = d1 < 0 || d2 < 0 || d3 < 0, positive = d1 > 0 || d2 > 0 || d3 > 0;
            // A centre is inside when no two signs disagree, so the corners may run either way
            // round. For (0,0), (4,0), (0,4), pixel (1,1) gives 6, 4, 6 and is drawn, while (3,3)
            // gives 14, -12, 14 and is not.
            if (!(negative && positive))
                dc.SetPixel(x, y, color);
        }
}

void DrawBoxEdgeOpenBottom(CDC& dc, const RECT& r, bool sunken) {
    const COLORREF face = GetSysColor(COLOR_BTNFACE), light = GetSysColor(COLOR_BTNHIGHLIGHT),
                   shadow = GetSysColor(COLOR_BTNSHADOW), dark = GetSysColor(COLOR_3DDKSHADOW);
    dc.FillRect(r, face);
    const COLORREF outerTL = sunken ? shadow : light, outerBR = sunken ? light : dark;
    const COLORREF innerTL = sunken ? dark : face, innerBR = sunken ? face : shadow;
    // The outer ring comes first, then the inner one a pixel further in. The right column is drawn
    // last and so owns the top right corner.
    for (int i = 0; i < 2; ++i) {
        const COLORREF tl = i ? innerTL : outerTL, br = i ? innerBR : outerBR;
        dc.FillSolidRect(r.left + i, r.top + i, 1, r.Height() - i, tl);
        dc.FillSolidRect(r.left + i, r.top + i, r.Width() - 2 * i, 1, tl);
        dc.FillSolidRect(r.right - 1 - i, r.top + i, 1, r.Height() - i, br);
    }
}

void DrawPointHalf(CDC& dc, const RECT& r, bool pointLeft, bool sunken) {
    if (r.Width() <= 0 || r.Height() <= 0)
        return;
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF edge = sunken == pointLeft ? GetSysColor(COLOR_BTNHIGHLIGHT) : GetSysColor(COLOR_3DDKSHADOW);
    const COLORREF inner = sunken == pointLeft ? face : GetSysColor(COLOR_BTNSHADOW);
    const int w = r.Width(), h = r.Height();
    for (int y = 0; y < h; ++y) {
        // Width of the kept half on this row: the diagonal runs from the top
        // (full width) down to the point.
        const int span = std::max(1, static_cast<int>(std::lround(w * (1.0 - static_cast<double>(y) / h))));
        const int x0 = pointLeft ? r.right - span : r.left, x1 = pointLeft ? r.right : r.left + span;
        dc.FillSolidRect(x0, r.top + y, x1 - x0, 1, face);
        // The diagonal side carries the edge.
        const int ex = pointLeft ? x0 : x1 - 1;
        dc.SetPixel(ex, r.top + y, edge);
        // Near the tip there is no room for a second shade, so rows of one or two pixels carry the
        // edge alone.
        if (x1 - x0 > 2)
            dc.SetPixel(pointLeft ? ex + 1 : ex - 1, r.top + y, inner);
    }
}

}  // namespace ui
