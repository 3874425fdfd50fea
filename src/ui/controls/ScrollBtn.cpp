/*
 * Draws the two jump buttons from single lines and pixels. OnPaint takes the client rectangle and
 * the owner-draw state and hands both to the virtual DrawItem, where each glyph class first calls
 * DrawBevel for the face and edges and then sets its glyph on top.
 */
#include "ui/controls/ScrollBtn.h"

namespace ui {

using namespace platform;

CScrollBtn::CScrollBtn() : m_FaceBrush(GetSysColor(COLOR_BTNFACE)) {}

bool CScrollBtn::OnPaint(CDC* dc) {
    if (!dc)
        return false;
    RECT client;
    GetClientRect(&client);
    DrawItem(*dc, client, OwnerDrawState(*this));
    return true;
}

// The base has no glyph and paints nothing, not even the bevel, so a subclass has to draw the
// whole button.
void CScrollBtn::DrawItem(CDC&, const RECT&, unsigned) {}

void CScrollBtn::DrawBevel(CDC& dc, const RECT& r) const {
    const int l = r.left, t = r.top, rt = r.right, b = r.bottom;
    dc.FillRect(r, m_FaceBrush);
    dc.SelectPen(PS_SOLID, m_BlackPen);
    dc.MoveTo(l, b - 1);
    dc.LineTo(rt - 1, b - 1);
    dc.LineTo(rt - 1, t);
    // LineTo stops short of its end point, so the top right corner pixel is set by itself.
    dc.SetPixel(rt - 1, t, m_BlackPen);
    dc.SelectPen(PS_SOLID, m_DarkPen);
    dc.MoveTo(l + 1, b - 2);
    dc.LineTo(rt - 2, b - 2);
    dc.LineTo(rt - 2, t);
    dc.SelectPen(PS_SOLID, m_LightPen);
    dc.MoveTo(rt - 3, t + 1);
    dc.LineTo(l + 1, t + 1);
    dc.LineTo(l + 1, b - 2);
}

namespace {

void Line(CDC& dc, COLORREF color, int x0, int y0, int x1, int y1) {
    dc.SelectPen(PS_SOLID, color);
    dc.MoveTo(x0, y0);
    dc.LineTo(x1, y1);
}

}  // namespace

void CStartScrollBtn::DrawItem(CDC& dc, const RECT& r, unsigned state) {
    DrawBevel(dc, r);
    const int l = r.left, t = r.top;
    const COLORREF ink = GlyphColor(state);
    // Offsets count from the top left corner and do not scale with the rectangle. With the end
    // point left out, t + 8 to t + 13 inks five rows, 8 to 12.
    Line(dc, ink, l + 4, t + 8, l + 4, t + 13);
    dc.SetPixel(l + 6, t + 10, ink);
    Line(dc, ink, l + 7, t + 9, l + 7, t + 12);
    Line(dc, ink, l + 8, t + 8, l + 8, t + 13);
    Line(dc, m_LightPen, l + 5, t + 9, l + 5, t + 14);
    dc.SetPixel(l + 4, t + 13, m_LightPen);
    dc.SetPixel(l + 8, t + 13, m_LightPen);
}

void CEndScrollBtn::DrawItem(CDC& dc, const RECT& r, unsigned state) {
    DrawBevel(dc, r);
    const int l = r.left, t = r.top;
    const COLORREF ink = GlyphColor(state);
    Line(dc, ink, l + 8, t + 8, l + 8, t + 13);
    dc.SetPixel(l + 6, t + 10, ink);
    Line(dc, ink, l + 5, t + 9, l + 5, t + 12);
    Line(dc, ink, l + 4, t + 8, l + 4, t + 13);
    for (POINT p : {POINT{7, 11}, POINT{6, 11}, POINT{6, 12}, POINT{5, 12}, POINT{5, 13}, POINT{8, 13}})
        dc.SetPixel(l + p.x, t + p.y, m_LightPen);
}

}  // namespace ui
