/*
 * Paints colour buttons by hand: OnPaint measures the client area and calls the virtual DrawItem,
 * which the derived forms override. Drawing fills the face, traces the bevel edges with Line and
 * puts any swatch inside them. The two swatch forms show transparency differently: one lightens
 * toward white, the other blends toward a shared background colour that a callback supplies.
 */
#include "ui/controls/ColorBtn.h"

#include "ui/controls/ColorMath.h"

namespace ui {

namespace {

// A static inside the function is built on the first call, so a source can be set during start-up
// whatever the order of initialisation.
std::function<COLORREF()>& BackgroundSource() {
    static std::function<COLORREF()> source;
    return source;
}

constexpr COLORREF kSwatchFrame = RGB(0x66, 0x66, 0x33);

}  // namespace

bool CColorBtn::OnPaint(CDC* dc) {
    if (!dc)
        return false;
    RECT client;
    GetClientRect(&client);
    DrawItem(*dc, client, OwnerDrawState(*this) & ODS_SELECTED);
    return true;
}

// At least one point is needed, because the first is read unconditionally. LineTo stops short of
// its end point, so the last pixel of the path stays undrawn.
void CColorBtn::Line(CDC& dc, COLORREF color, std::initializer_list<POINT> points) const {
    dc.SelectPen(PS_SOLID, color);
    const POINT* p = points.begin();
    dc.MoveTo(p->x, p->y);
    for (++p; p != points.end(); ++p)
        dc.LineTo(p->x, p->y);
}

void CColorBtn::DrawItem(CDC& dc, const RECT& rect, unsigned state) {
    int L = rect.left, T = rect.top, R = rect.right, B = rect.bottom;
    dc.FillRect(rect, m_FaceBrush);
    if (!m_bShowColor)
        return;
    const COLORREF swatch = m_Transparency > 0 ? LightenForTransparency(m_Color, m_Transparency) : m_Color;
    if (!(state & ODS_SELECTED)) {
        Line(dc, m_BlackPen, {{L, B - 1}, {R - 1, B - 1}, {R - 1, T}});
        // Fills the corner that the black path left open.
        dc.SetPixel(R - 1, T, m_BlackPen);
        Line(dc, m_ShadowPen, {{L + 1, B - 2}, {R - 2, B - 2}, {R - 2, T}});
        Line(dc, m_LightPen, {{R - 2, T}, {L, T}, {L, B - 1}});
    } else {
        Line(dc, m_ShadowPen, {{L, B - 1}, {L, T}, {R - 1, T}});
        Line(dc, m_LightPen, {{R - 1, T}, {R - 1, B - 1}, {L + 1, B - 1}});
        Line(dc, m_BlackPen, {{L + 1, B - 2}, {L + 1, T + 1}, {R - 2, T + 1}});
        // Moving all four edges by one pixel shifts the swatch without resizing it, which gives
        // the pressed look.
        ++L, ++T, ++R, ++B;
    }
    // Right and bottom are exclusive: in a 20 by 20 button the fill covers 3 to 16, and the frame
    // runs along columns 3 and 16.
    dc.FillRect(RECT{L + 3, T + 3, R - 3, B - 3}, swatch);
    for (int x = L + 3; x <= R - 4; ++x) {
        dc.SetPixel(x, T + 3, kSwatchFrame);
        dc.SetPixel(x, B - 4, kSwatchFrame);
    }
    for (int y = T + 3; y <= B - 5; ++y) {
        dc.SetPixel(L + 3, y, kSwatchFrame);
        dc.SetPixel(R - 4, y, kSwatchFrame);
    }
}

void CPaletteBtn::SetBackgroundSource(std::function<COLORREF()> source) { BackgroundSource() = std::move(source); }

COLORREF CPaletteBtn::StageBackground() {
    return BackgroundSource() ? BackgroundSource()() : RGB(255, 255, 255);
}

void CPaletteBtn::DrawItem(CDC& dc, const RECT& rect, unsigned state) {
    int L = rect.left, T = rect.top, R = rect.right, B = rect.bottom;
    dc.FillRect(rect, m_FaceBrush);
    if (!m_bShowColor)
        return;
    COLORREF swatch = m_Color;
    // The background callback runs only when there is transparency to mix.
    if (m_Transparency > 0) {
        const COLORREF bg = StageBackground();
        swatch = MakeColor(BlendToward(GetRValue(m_Color), GetRValue(bg), m_Transparency),
                           BlendToward(GetGValue(m_Color), GetGValue(bg), m_Transparency),
                           BlendToward(GetBValue(m_Color), GetBValue(bg), m_Transparency));
    }
    if (!(state & ODS_SELECTED)) {
        Line(dc, m_BlackPen, {{L, B - 1}, {R - 1, B - 1}, {R - 1, T}});
        dc.SetPixel(R - 1, T, m_BlackPen);
        Line(dc, m_LightPen, {{R - 2, T}, {L, T}, {L, B - 1}});
    } else {
        Line(dc, m_ShadowPen, {{L, B - 1}, {L, T}, {R - 1, T}});
        Line(dc, m_LightPen, {{R - 1, T}, {R - 1, B - 1}, {L + 1, B - 1}});
        ++L, ++T, ++R, ++B;
    }
    dc.SelectPen(PS_SOLID, m_LightPen);
    dc.SelectBrush(swatch);
    dc.Rectangle(L + 2, T + 2, R - 2, B - 2);
}

// The item state is ignored, so the button looks the same when pressed.
void CFlatEllipsisBtn::DrawItem(CDC& dc, const RECT& rect, unsigned) {
    const int L = rect.left, T = rect.top, R = rect.right, B = rect.bottom;
    dc.FillRect(rect, m_FaceBrush);
    Line(dc, m_BlackPen, {{L, B - 1}, {R - 1, B - 1}, {R - 1, T}});
    dc.SetPixel(R - 1, T, m_BlackPen);
    Line(dc, m_LightPen, {{R - 2, T}, {L, T}, {L, B - 1}});
    // Three single-pixel dots, three columns apart: 4, 7 and 10 when the left edge is 0.
    for (int x : {L + 4, L + 7, L + 10})
        dc.SetPixel(x, B - 6, m_BlackPen);
}

}  // namespace ui
