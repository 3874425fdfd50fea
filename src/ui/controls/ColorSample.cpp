/*
 * Paints a colour sample: a plain button face when m_nKind is not 0, a solid colour when opaque,
 * otherwise the lightened colour under a grid of the pure one.
 */
#include "ui/controls/ColorSample.h"

#include "ui/controls/ColorMath.h"

namespace ui {

bool CColorSample::OnPaint(CDC* dc) {
    if (!dc)
        return false;
    RECT client;
    GetClientRect(&client);
    DrawItem(*dc, client);
    return true;
}

void CColorSample::DrawItem(CDC& dc, const RECT& rect) {
    if (m_nKind != 0) {
        dc.FillRect(rect, GetSysColor(COLOR_BTNFACE));
        return;
    }
    if (m_Transparency <= 0) {
        dc.FillRect(rect, m_Color);
        return;
    }
    // The lighter fill must come first, or it would cover the grid; with left at 0 the grid
    // columns are 11, 23, 35 and so on.
    dc.FillRect(rect, LightenForTransparency(m_Color, m_Transparency));
    // Every 12th row and column from the 12th keeps the pure colour.
    for (int y = rect.top + 11; y < rect.bottom; y += 12)
        dc.FillRect(RECT{rect.left, y, rect.right, y + 1}, m_Color);
    for (int x = rect.left + 11; x < rect.right; x += 12)
        dc.FillRect(RECT{x, rect.top, x + 1, rect.bottom}, m_Color);
}

}  // namespace ui
