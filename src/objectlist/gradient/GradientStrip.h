// The two owner-drawn views of the gradient page: the strip that paints the
// gradient the markers define, and the marker-shaped swatch of the selected
// marker's colour (hatched in the pure colour when it is partly transparent).
#pragma once

#include "objectlist/gradient/MultiSlider.h"
#include "render/surface/DibSurface.h"
#include "ui/controls/OwnerDrawnButton.h"

namespace objectlist {

class CMarkerColor : public ui::COwnerDrawnButton {
public:
    // Transparency 0..255; the page repaints the swatch.
    void SetColor(COLORREF color, int transparency) {
        m_Color = color;
        m_Transparency = transparency;
    }
    void DrawItem(ui::CDC& dc, const RECT& rect, unsigned action = ui::ODA_DRAWENTIRE, unsigned state = 0) override;

    int m_Transparency = 0;
    COLORREF m_Color = 0;
};

class CGradientStrip : public ui::COwnerDrawnButton {
public:
    void SetMarkers(CMultiSlider* markers) { m_pMarkers = markers; }
    void DrawItem(ui::CDC& dc, const RECT& rect, unsigned action = ui::ODA_DRAWENTIRE, unsigned state = 0) override;

    CDibSurface m_Surface;
    CMultiSlider* m_pMarkers = nullptr;
};

}  // namespace objectlist
