/*
 * Keeps a surface and a mask at the button's size and copies the surface to the screen on each
 * drawing.
 */
#include "ui/controls/PreviewMovieBtn.h"

namespace ui {

using namespace platform;

void CPreviewMovieBtn::DrawItem(CDC& dc, const RECT& rect, unsigned, unsigned) {
    m_bCreatingDrawing = m_bNeedsCreate != 0;
    if (m_bNeedsCreate) {
        // If either cannot be made, m_bNeedsCreate stays set and the next drawing tries again.
        if (!m_Surface.Create(rect.Width(), rect.Height()) || !m_Mask.Create(rect.Width(), rect.Height()))
            return;
        m_bNeedsCreate = 0;
    }
    DrawPreview(dc, rect);
    m_bCreatingDrawing = false;
}

void CPreviewMovieBtn::DrawPreview(CDC& dc, const RECT& rect) {
    CDC(&m_Surface).FillSolidRect(0, 0, m_Surface.GetWidth(), m_Surface.GetHeight(), Background());
    dc.DrawSurface(m_Surface, rect.left, rect.top);
}

LRESULT CPreviewMovieBtn::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = COwnerDrawnButton::WindowProc(message, wParam, lParam);
    // Before the first drawing there is nothing to resize; DrawItem then takes the current size.
    if (message == WM_SIZE && !m_bNeedsCreate) {
        const int width = LOWORD(lParam), height = HIWORD(lParam);
        m_Surface.EnsureSize(width, height);
        m_Mask.EnsureSize(width, height);
    }
    return result;
}

}  // namespace ui
