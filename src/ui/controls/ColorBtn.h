// The small owner-drawn buttons that show a colour swatch ("pick a colour"
// in many dialogs): a click only notifies the dialog, which picks the colour
// and sets it here. The palette form mixes transparency toward the stage
// background; the flat "..." button shows no colour.
#pragma once

#include <functional>

#include "ui/Wnd.h"
#include "ui/controls/BitmapCell.h"

namespace ui {

class CColorBtn : public CButton {
public:
    // No repaint: the caller invalidates the button.
    void SetColor(COLORREF color) { m_Color = color; }
    void SetColorVisible(int show) { m_bShowColor = show; }
    void SetTransparency(int transparency) { m_Transparency = transparency; }

    // The whole button for an item state (ODS_SELECTED: pressed).
    virtual void DrawItem(CDC& dc, const RECT& rect, unsigned state);
    bool OnPaint(CDC* dc) override;

    int m_bShowColor = 1;
    int m_Transparency = 0;
    COLORREF m_Color = 0;
    COLORREF m_BlackPen = RGB(0, 0, 0);
    COLORREF m_ShadowPen = RGB(0x80, 0x87, 0x80);
    COLORREF m_LightPen = RGB(0xE0, 0xE0, 0xE0);
    COLORREF m_FaceBrush = GetSysColor(COLOR_BTNFACE);

protected:
    void Line(CDC& dc, COLORREF color, std::initializer_list<POINT> points) const;
};

class CPaletteBtn : public CColorBtn {
public:
    void DrawItem(CDC& dc, const RECT& rect, unsigned state) override;
    // Where the stage background colour comes from (the current movie's);
    // white until the main frame sets it.
    static void SetBackgroundSource(std::function<COLORREF()> source);
    static COLORREF StageBackground();
};

class CFlatEllipsisBtn : public CColorBtn {
public:
    void DrawItem(CDC& dc, const RECT& rect, unsigned state) override;
};

}  // namespace ui
