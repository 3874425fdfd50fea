// A button that draws itself whole: each paint is a draw-item request made
// from the button's state, the background is never erased apart, and a press
// or release repaints it (so the pushed look is drawn while it is held).
#pragma once

#include "ui/Wnd.h"
#include "ui/controls/BitmapCell.h"

namespace ui {

class COwnerDrawnButton : public CButton {
public:
    // The request's action (ODA_*) and item state (ODS_*).
    virtual void DrawItem(CDC& dc, const RECT& rect, unsigned action, unsigned state) = 0;
    bool OnPaint(CDC* dc) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void Repaint() {
        if (m_hWnd)
            Invalidate();
    }
};

}  // namespace ui
