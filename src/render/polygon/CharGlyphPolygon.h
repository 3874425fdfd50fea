// An opaque glyph, supersampled.
#pragma once

#include "render/polygon/GlyphFill.h"
#include "render/polygon/SolidColorPolygon.h"

class CCharGlyphPolygon : public render::GlyphFill<CSolidColorPolygon> {
public:
    CCharGlyphPolygon(CDibSurface* surface, CMask* mask, int masked, int antiAlias, int factor, int shift,
                      COLORREF color, int left, int width);

protected:
    void WriteResolved(int column, int row, COLORREF average, COLORREF current) override;
    // With no mask to apply, the average is the final pixel, so GlyphFill may write it in place
    // and keep snapshots; otherwise differing pixels go through WriteResolved.
    bool StoresAverage() const override { return !MaskApplies(); }
};
