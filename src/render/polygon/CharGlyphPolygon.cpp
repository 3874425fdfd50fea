/*
 * Writes the resolved pixels of glyph fills to the surface, in an opaque and a transparent
 * variant. Both take an already averaged colour and, where a mask applies, let its coverage
 * decide: 0 leaves the pixel alone, 255 writes as if unmasked, and values between are blended.
 */
#include "render/polygon/CharGlyphPolygon.h"

#include "common/Mask.h"
#include "render/polygon/TransparentCharGlyphPolygon.h"

CCharGlyphPolygon::CCharGlyphPolygon(CDibSurface* surface, CMask* mask, int masked, int antiAlias, int factor,
                                     int shift, COLORREF color, int left, int width)
    : GlyphFill(left, width, surface, mask, masked, antiAlias, factor, shift, color) {}

void CCharGlyphPolygon::WriteResolved(int column, int row, COLORREF average, COLORREF) {
    if (MaskApplies()) {
        const int v = m_pMask->GetCoverage(column, row);
        if (v == 0)
            return;
        if (v != 255) {
            // Coverage becomes its opposite, transparency: coverage 192 blends with 63.
            m_pSurface->SetPixelBlend(column, row, 255 - v, average);
            return;
        }
    }
    m_pSurface->SetPixelRGB(column, row, average);
}

// The colour is followed by a run of plain ints, so a swapped pair would still compile; left and
// width come last here but first in GlyphFill.
CTransparentCharGlyphPolygon::CTransparentCharGlyphPolygon(CDibSurface* surface, CMask* mask, int masked,
                                                           int antiAlias, int factor, int shift, COLORREF color,
                                                           int transparency, int greenTint, int blueTint, int left,
                                                           int width)
    : GlyphFill(left, width, surface, mask, masked, antiAlias, factor, shift, color, transparency, greenTint,
                blueTint) {}

void CTransparentCharGlyphPolygon::WriteResolved(int column, int row, COLORREF average, COLORREF current) {
    const COLORREF blended =
        Blend(current, render::RedOf(average), render::GreenOf(average), render::BlueOf(average), m_nTransparency);
    if (MaskApplies()) {
        const int v = m_pMask->GetCoverage(column, row);
        if (v == 0)
            return;
        // Passes average, not blended: the fill's transparency is already part of the combined
        // value and would otherwise count twice.
        if (v != 255) {
            m_pSurface->SetPixelBlend(column, row, CoverageTransparency(m_nTransparency, v), average);
            return;
        }
    }
    m_pSurface->SetPixelRGB(column, row, blended);
}
