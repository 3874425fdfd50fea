// A glyph with a constant transparency, supersampled.
#pragma once

#include "render/polygon/GlyphFill.h"
#include "render/polygon/TransparentPolygon.h"

// Joins the supersampled glyph filling of GlyphFill to the constant transparency of
// CTransparentPolygon, and overrides WriteResolved to put each resolved pixel, given as its
// average and the colour now there, in its own way.
class CTransparentCharGlyphPolygon : public render::GlyphFill<CTransparentPolygon> {
public:
    CTransparentCharGlyphPolygon(CDibSurface* surface, CMask* mask, int masked, int antiAlias, int factor,
                                 int shift, COLORREF color, int transparency, int greenTint, int blueTint, int left,
                                 int width);

protected:
    void WriteResolved(int column, int row, COLORREF average, COLORREF current) override;
};
