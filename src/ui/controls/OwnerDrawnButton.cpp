/*
 * Turns paint messages into DrawItem calls on the whole client area and repaints after mouse
 * button messages.
 */
#include "ui/controls/OwnerDrawnButton.h"

namespace ui {

using namespace platform;

bool COwnerDrawnButton::OnPaint(CDC* dc) {
    if (!dc)
        return false;
    RECT client;
    GetClientRect(&client);
    DrawItem(*dc, client, ODA_DRAWENTIRE, OwnerDrawState(*this));
    return true;
}

LRESULT COwnerDrawnButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ERASEBKGND)
        return 1;
    const LRESULT result = CButton::WindowProc(message, wParam, lParam);
    // Tested after the base class ran, because handling a click can destroy the window.
    if (m_hWnd && (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK || message == WM_LBUTTONUP))
        Invalidate();
    return result;
}

}  // namespace ui
