// A progress bar that paints itself flat, through an off-screen picture, and
// repaints only when the bar's width in pixels changes.
#pragma once

#include <memory>

#include "ui/Dc.h"
#include "ui/Wnd.h"

namespace ui {

// Draws off screen in the destination's coordinates; the rectangle goes to
// the destination when the context ends. (There are no printer contexts, so
// it always draws off screen.)
namespace detail {
// The off-screen picture, made before the context that draws into it.
struct OffScreen {
    OffScreen(int width, int height) { surface->Create(width, height); }
    std::unique_ptr<CDibSurface> surface = std::make_unique<CDibSurface>();
};
}  // namespace detail

class CMemDCX : private detail::OffScreen, public CDC {
public:
    CMemDCX(CDC* target, const RECT& rect);
    ~CMemDCX();
    CMemDCX(const CMemDCX&) = delete;
    CMemDCX& operator=(const CMemDCX&) = delete;

    CDibSurface* m_Bitmap;
    CDC* m_TargetDC;
    RECT m_Rect;
    int m_bMemDC = 1;
};

class CProgressCtrlExx : public CWnd {
public:
    CProgressCtrlExx();
    // The bar's window class, which dialog templates name too.
    static void RegisterClass();
    bool Create(std::uint32_t style, const RECT& rect, CWnd* parent, int id);
    void SetRange(int lower, int upper) {
        m_Lower = lower;
        m_Upper = upper;
    }
    int SetPos(int pos);
    int StepIt() { return SetPos(m_Pos + m_Step); }
    int OffsetPos(int delta) { return SetPos(m_Pos + delta); }
    int SetStep(int step) {
        const int old = m_Step;
        m_Step = step;
        return old;
    }
    int GetPos() const { return m_Pos; }

    bool OnPaint(CDC* dc) override;
    void OnSize(UINT type, int cx, int cy) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    int m_BarWidth = -1;
    int m_Pos = 0;
    int m_Step = 1;
    int m_Upper = 100;
    int m_Lower = 0;
    COLORREF m_BarColor = RGB(240, 230, 220);
    COLORREF m_BackColor;
    int m_nPaints = 0;  // pictures painted, for the repaint rule's tests
};

}  // namespace ui
