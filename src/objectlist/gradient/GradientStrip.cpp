/*
 * Paints two views, each through its own DrawItem. The swatch goes straight onto the given
 * context: frame, lightened fill, then hatch lines. The strip composes its picture on an
 * off-screen surface, walking the markers from left to right and blending between each one and its
 * predecessor, then copies the surface across. It expects the markers in position order.
 */
#include "objectlist/gradient/GradientStrip.h"

#include <cmath>

#include "ui/controls/ColorMath.h"
#include "ui/controls/MarkerShape.h"

namespace objectlist {

using namespace platform;
using ui::CDC;

namespace {

COLORREF Lighten(COLORREF color, int alpha) { return alpha > 0 ? ui::LightenForTransparency(color, alpha) : color; }

}  // namespace

// --- CMarkerColor

void CMarkerColor::DrawItem(CDC& dc, const RECT& r, unsigned, unsigned) {
    const int L = r.left, T = r.top, R = r.right, B = r.bottom;
    dc.FillRect(r, ui::GetSysColor(ui::COLOR_BTNFACE));
    // The point is half as high as the swatch is wide, so its sides slope at 45 degrees.
    const int h = static_cast<int>((R - L) * 0.5);
    ui::DrawBoxEdgeOpenBottom(dc, RECT{L, T, R, B - h}, true);
    ui::DrawPointHalf(dc, RECT{L, B - h, L + h, B}, true, true);
    ui::DrawPointHalf(dc, RECT{R - h, B - h, R, B}, false, true);
    const COLORREF color = Lighten(m_Color, m_Transparency);
    dc.FillRect(RECT{L + 2, T + 2, R - 2, B - h}, color);
    ui::FillTriangle(dc, POINT{L + 2, B - h}, POINT{R - 2, B - h}, POINT{(L + 2 + R - 2) / 2, B - 2}, color);
    if (m_Transparency <= 0)
        return;
    dc.SelectPen(ui::PS_SOLID, m_Color);
    const int H = B - T, W = R - L, Hb = B - h - T - 2;
    int inset = 0;
    // Below the body the inset grows by one pixel a row, which keeps the line ends inside the
    // narrowing point.
    for (int n = 0; n <= H - 5; ++n) {
        if (n > Hb)
            ++inset;
        if (n > 0 && n % 10 == 0) {
            dc.MoveTo(L + inset + 2, T + n + 2);
            dc.LineTo(R - 2 - inset, T + n + 2);
        }
    }
    int j = h - 1, k = -static_cast<int>(h * 0.5) - 1;
    const int s = static_cast<int>(h * 0.75);
    // j shortens each column to follow the point: with h 12 it falls from 10 to 0 at the middle,
    // then grows again. k starts negative to shift the pattern, so with s 9 and W 24 the lines
    // land at n 6 and 15.
    for (int n = 0; n <= W - 5; ++n) {
        ++k;
        if (n <= h - 1)
            j = std::max(0, j - 1);
        else
            ++j;
        if (s != 0 && n > 0 && k % s == 0) {
            dc.MoveTo(L + n + 2, T + 2);
            dc.LineTo(L + n + 2, B - 2 - j);
        }
    }
}

// --- CGradientStrip

void CGradientStrip::DrawItem(CDC& dc, const RECT& rect, unsigned, unsigned) {
    const int W = rect.Width(), H = rect.Height();
    if (!m_Surface.IsCreated() && !m_Surface.Create(W, H))
        return;
    CDC mem(&m_Surface);
    const int count = m_pMarkers ? m_pMarkers->GetMarkerCount() : 0;
    float prevPos = 0;
    int prevR = 0, prevG = 0, prevB = 0, prevA = 0;
    for (int i = 0; i < count; ++i) {
        const CMarker* m = m_pMarkers->GetMarker(i);
        const float p = m->m_fPos;
        const int r = ui::GetRValue(m->m_crColor), g = ui::GetGValue(m->m_crColor), b = ui::GetBValue(m->m_crColor);
        const int a = ui::PercentToAlpha(m->m_nTransparency);
        if (i == 0) {
            if (p > 0)
                mem.FillSolidRect(0, 0, static_cast<int>(W * p), H, Lighten(m->m_crColor, a));
        } else {
            const int x0 = static_cast<int>(static_cast<float>(W) * prevPos), x1 = static_cast<int>(static_cast<float>(W) * p);
            // Markers that fall on the same pixel column leave nothing to blend, and span would be
            // a zero divisor.
            if (x1 > x0) {
                const int span = x1 - x0;
                // Steps are in 1/256 units: 0 to 255 over 100 pixels gives 652, and at d 50 (652 *
                // 50) >> 8 is 127.
                const int stepR = ((r - prevR) * 256) / span, stepG = ((g - prevG) * 256) / span,
                          stepB = ((b - prevB) * 256) / span, stepA = ((a - prevA) * 256) / span;
                for (int x = x0; x < x1; ++x) {
                    const int d = x - x0;
                    const int cr = ((stepR * d) >> 8) + prevR, cg = ((stepG * d) >> 8) + prevG,
                              cb = ((stepB * d) >> 8) + prevB, ca = ((stepA * d) >> 8) + prevA;
                    mem.FillSolidRect(x, 0, 1, H, Lighten(ui::RGB(cr, cg, cb), ca));
                }
            }
        }
        if (i == count - 1 && p < 1) {
            const COLORREF tail = Lighten(m->m_crColor, a);
            mem.FillSolidRect(static_cast<int>(W * p), 0, static_cast<int>((1 - p) * W), H, tail);
            // Both products above are cut to whole pixels and can miss the last column: W 101 and
            // p 0.5 fill columns 50 to 99 only.
            mem.FillSolidRect(W - 1, 0, 1, H, tail);
        }
        prevPos = p;
        prevR = r;
        prevG = g;
        prevB = b;
        prevA = a;
    }
    dc.DrawSurface(m_Surface, rect.left, rect.top);
}

}  // namespace objectlist
