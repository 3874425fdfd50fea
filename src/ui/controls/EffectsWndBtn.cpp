/*
 * Lets the mouse drag either edge of an item that its owner paints. Mouse moves become scrolled x
 * positions for FollowTo, and the owner hears of each accepted step and of the release.
 */
#include "ui/controls/EffectsWndBtn.h"

namespace ui {

using namespace platform;

void CEffectsWndBtn::DrawItem(CDC& dc, const RECT& rect, unsigned, unsigned) {
    m_ItemRect = rect;
    if (m_Owner)
        m_Owner->DrawEffectsWindow(dc, *this);
}

bool CEffectsWndBtn::FollowTo(int x) {
    // Once moved, the press position is an ordinary target again, so an edge can be dragged back
    // there.
    if (!m_bMoved && x == m_PressX)
        return false;
    m_bMoved = true;
    if (m_bDragStart) {
        // Out-of-range x is refused, not clamped: with limits 10 and 50, the start takes 10 to 49,
        // the end 11 to 50.
        if (x < m_MinX || x >= m_MaxX || x == m_WindowRect.left)
            return false;
        m_WindowRect.left = x;
        return true;
    }
    if (m_bDragEnd) {
        if (x <= m_MinX || x > m_MaxX || x == m_WindowRect.right)
            return false;
        m_WindowRect.right = x;
        return true;
    }
    return false;
}

void CEffectsWndBtn::OnMouseMove(UINT flags, POINT point) {
    if ((flags & MK_LBUTTON) && FollowTo(point.x + m_ScrollX)) {
        Invalidate();
        if (m_Owner)
            m_Owner->OnEffectsWndMoved(*this);
    }
    CButton::OnMouseMove(flags, point);
}

void CEffectsWndBtn::OnLButtonUp(UINT, POINT) {
    // No click of its own: the owner ends the drag.
    if (GetCapture() == m_hWnd)
        ReleaseCapture();
    // Told even when nothing moved.
    if (m_Owner)
        m_Owner->OnEffectsWndButtonUp(*this);
}

}  // namespace ui
