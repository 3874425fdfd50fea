// The frame scroller's two small buttons that jump to the first and the last
// frame: a raised bevel and a pixel-exact glyph, black when usable, grey when
// disabled or pressed.
#pragma once

#include "ui/Wnd.h"
#include "ui/controls/BitmapCell.h"

namespace ui {

class CScrollBtn : public CButton {
public:
    CScrollBtn();
    bool OnPaint(CDC* dc) override;
    // The whole button for an item state (ODS_SELECTED, ODS_DISABLED).
    virtual void DrawItem(CDC& dc, const RECT& rect, unsigned state);

    COLORREF m_BlackPen = RGB(0, 0, 0);
    COLORREF m_DarkPen = RGB(130, 135, 130);
    COLORREF m_LightPen = RGB(224, 224, 224);
    COLORREF m_FaceBrush;

protected:
    void DrawBevel(CDC& dc, const RECT& rect) const;
    COLORREF GlyphColor(unsigned state) const { return (state & (ODS_SELECTED | ODS_DISABLED)) ? m_DarkPen : m_BlackPen; }
};

class CStartScrollBtn : public CScrollBtn {
public:
    void DrawItem(CDC& dc, const RECT& rect, unsigned state) override;
};

class CEndScrollBtn : public CScrollBtn {
public:
    void DrawItem(CDC& dc, const RECT& rect, unsigned state) override;
};

}  // namespace ui
