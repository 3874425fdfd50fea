// The two owner-drawn views of the gradient page: the strip that paints the
// gradient the markers define, and the marker-shaped swatch of the selected
// marker's colour (hatched in the pure colour when it is partly transparent).
#pragma once

#include "objectlist/gradient/MultiSlider.h"
#include "render/surface/DibSurface.h"

namespace objectlist {

class CMarkerColor : public ui::CButton {
public:
    // Transparency 0..255; the page repaints the swatch.
    void SetColor(COLORREF color, int transparency) {
        m_Color = color;
        m_Transparency = transparency;
    }
    virtual void DrawItem(ui::CDC& dc, const RECT& rect);
    bool OnPaint(ui::CDC* dc) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    int m_Transparency = 0;
    COLORREF m_Color = 0;
};

class CGradientStrip : public ui::CButton {
public:
    void SetMarkers(CMultiSlider* markers) { m_pMarkers = markers; }
    virtual void DrawItem(ui::CDC& dc, const RECT& rect);
    bool OnPaint(ui::CDC* dc) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CDibSurface m_Surface;
    CMultiSlider* m_pMarkers = nullptr;
};

}  // namespace objectlist
