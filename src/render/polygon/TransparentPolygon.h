// One colour blended with a constant transparency (0 opaque, 255 invisible).
#pragma once

#include "render/polygon/SolidColorPolygon.h"

class CTransparentPolygon : public CSolidColorPolygon {
public:
    // The green tint raises green by 30, else the blue tint raises blue by 30
    // (each capped at 255): the highlight of selected objects.
    CTransparentPolygon(CDibSurface* surface, CMask* mask, int masked, int antiAlias, int factor, int shift,
                        COLORREF color, int transparency, int greenTint, int blueTint);

    // Each channel ((background − c) × t + c × 256) >> 8.
    static COLORREF Blend(COLORREF background, int red, int green, int blue, int transparency);

protected:
    void FillSpan(int x1, int x2, int row) override;
    void FillSpanCoverage(int x1, int x2, int row) override;
    void PutMixed(int column, int row, COLORREF background, const render::Rgb& m) override;

    // The transparency of a pixel whose coverage is v (1..255).
    static int CoverageTransparency(int transparency, int v);

    int m_nTransparency;
};
