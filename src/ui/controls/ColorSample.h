// The preview at the bottom of the fill and colour dialogs: the colour being
// chosen, crossed by a grid of the pure colour when it is partly transparent
// so that the transparency shows against the light background.
#pragma once

#include "ui/Wnd.h"

namespace ui {

class CColorSample : public CButton {
public:
    // No repaint: the caller invalidates the sample.
    void SetColor(COLORREF color, int transparency) {
        m_Color = color;
        m_Transparency = transparency;
    }
    // 0 a solid colour; any other kind shows the button face.
    void SetKind(int kind) { m_nKind = kind; }

    virtual void DrawItem(CDC& dc, const RECT& rect);
    bool OnPaint(CDC* dc) override;

    int m_Transparency = 0;
    COLORREF m_Color = 0;
    int m_nKind = 0;
};

}  // namespace ui
