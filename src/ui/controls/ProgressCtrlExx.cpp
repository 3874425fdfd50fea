/*
 * Paints a progress bar as two filled rectangles, composed off screen and copied over in one go to
 * avoid flicker. SetPos turns the position into a pixel width and repaints when that width differs
 * from m_BarWidth; OnPaint works the width out again from position and range.
 */
#include "ui/controls/ProgressCtrlExx.h"

#include <algorithm>

namespace ui {

using namespace platform;

namespace {
constexpr UINT kSetRange32 = 0x0406, kSetPosition = 0x0402;
}

// The base order matters: OffScreen makes the surface before CDC refers to it. The negative origin
// lets callers draw in the target's coordinates, and the minimum size of 1 covers an empty
// rectangle.
CMemDCX::CMemDCX(CDC* target, const RECT& rect)
    : detail::OffScreen(std::max(1, rect.Width()), std::max(1, rect.Height())),
      CDC(surface.get(), POINT{-rect.left, -rect.top}, RECT{0, 0, rect.Width(), rect.Height()}),
      m_Bitmap(surface.get()),
      m_TargetDC(target),
      m_Rect(rect) {}

// The copy happens here, while the surface still exists, as bases are destroyed after this body.
CMemDCX::~CMemDCX() {
    if (m_TargetDC && m_Bitmap->IsCreated() && !m_Rect.IsEmpty())
        m_TargetDC->DrawSurface(*m_Bitmap, m_Rect.left, m_Rect.top);
}

CProgressCtrlExx::CProgressCtrlExx() : m_BackColor(GetSysColor(COLOR_BTNFACE)) {}

void CProgressCtrlExx::RegisterClass() {
    if (!IsWindowClassRegistered(PROGRESS_CLASS))
        RegisterWindowClass(PROGRESS_CLASS, platform::DefWindowProc);
}

bool CProgressCtrlExx::Create(std::uint32_t style, const RECT& rect, CWnd* parent, int id) {
    RegisterClass();
    return CreateEx(0, PROGRESS_CLASS, "", style | WS_CHILD, rect, parent, id);
}

// Returns the previous position, or -1 without a window, in which case the position is not stored.
int CProgressCtrlExx::SetPos(int pos) {
    if (!IsWindow(m_hWnd))
        return -1;
    const int old = m_Pos;
    m_Pos = pos;
    RECT client;
    GetClientRect(&client);
    const double fraction = static_cast<double>(m_Pos - m_Lower) / (m_Upper - m_Lower);
    const int width = static_cast<int>(client.Width() * fraction);
    // On a client 50 wide with range 0 to 100, positions 10 and 11 both give 5 pixels, so the
    // second causes no repaint.
    if (width != m_BarWidth) {
        m_BarWidth = width;
        Invalidate(true);
        UpdateWindow();
    }
    return old;
}

bool CProgressCtrlExx::OnPaint(CDC* dc) {
    if (!dc)
        return false;
    ++m_nPaints;
    if (m_Lower >= m_Upper)
        return true;
    RECT client;
    GetClientRect(&client);
    CMemDCX mem(dc, client);
    const double fraction = static_cast<double>(m_Pos - m_Lower) / (m_Upper - m_Lower);
    RECT bar = client;
    bar.right = bar.left + static_cast<int>((client.right - client.left) * fraction);
    // SetPos accepts positions outside the range; the bar is held within the client area here.
    bar.right = std::clamp(bar.right, client.left, client.right);
    RECT rest = client;
    rest.left = bar.right;
    mem.FillRect(bar, m_BarColor);
    mem.FillRect(rest, m_BackColor);
    return true;
}

void CProgressCtrlExx::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    // A width from the old size means nothing now; -1 makes the next SetPos with a normal width
    // repaint.
    m_BarWidth = -1;
}

LRESULT CProgressCtrlExx::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ERASEBKGND)
        return 1;
    // The range and position messages of a bar a dialog template made.
    if (message == kSetRange32) {
        SetRange(static_cast<int>(wParam), static_cast<int>(lParam));
        return 0;
    }
    if (message == kSetPosition)
        return SetPos(static_cast<int>(wParam));
    return CWnd::WindowProc(message, wParam, lParam);
}

}  // namespace ui
