/*
 * Blends one colour into the surface by three paths that share m_nTransparency: whole spans, spans
 * weighted by mask coverage, and edge pixels arriving through PutMixed. The constructor settles
 * the tinted colour first, since the span fills read the prepared m_FillPixel and m_FillColor.
 */
#include "render/polygon/TransparentPolygon.h"

#include <algorithm>

#include "common/Mask.h"
#include "render/surface/DibSurface.h"

CTransparentPolygon::CTransparentPolygon(CDibSurface* surface, CMask* mask, int masked, int antiAlias, int factor,
                                         int shift, COLORREF color, int transparency, int greenTint, int blueTint)
    : CSolidColorPolygon(surface, mask, masked, antiAlias, factor, shift, color, greenTint, blueTint),
      m_nTransparency(transparency) {
    if (greenTint) {
        // RebuildColor has to follow the change: the span fills read m_FillPixel and m_FillColor,
        // not this channel. Green 240 becomes 255, not 270.
        m_nGreen = std::min(m_nGreen + 30, 255);
        RebuildColor();
    } else if (blueTint) {
        m_nBlue = std::min(m_nBlue + 30, 255);
        RebuildColor();
    }
}

COLORREF CTransparentPolygon::Blend(COLORREF background, int red, int green, int blue, int t) {
    const render::Rgb b = render::Rgb::Of(background);
    // With t = 0 the result is exactly the colour. Background 200, colour 100 and t = 128 give
    // (12800 + 25600) >> 8 = 150; t = 255 gives 199, one short of the background.
    return render::MakeColorRef(((b.r - red) * t + red * 256) >> 8, ((b.g - green) * t + green * 256) >> 8,
                                ((b.b - blue) * t + blue * 256) >> 8);
}

int CTransparentPolygon::CoverageTransparency(int transparency, int v) {
    if (v == 255)
        return transparency;
    // Missing coverage uses up part of the remaining opacity: transparency 100 at v = 128 gives
    // ((155 * 127) >> 8) + 100 = 176.
    return std::clamp((((255 - transparency) * (255 - v)) >> 8) + transparency, 0, 255);
}

void CTransparentPolygon::FillSpan(int x1, int x2, int row) {
    // BlendSpan takes an opacity, hence the 255 minus; SetPixelBlend below takes the transparency
    // itself.
    m_pSurface->BlendSpan(x1, x2, row, m_FillPixel, 255 - m_nTransparency);
}

void CTransparentPolygon::PutMixed(int column, int row, COLORREF background, const render::Rgb& m) {
    // The edge coverage is already mixed into m, so the transparency is applied here as a second
    // step over the same background.
    m_pSurface->SetPixelRGB(column, row, Blend(background, m.r, m.g, m.b, m_nTransparency));
}

void CTransparentPolygon::FillSpanCoverage(int x1, int x2, int row) {
    for (int c = x1; c <= x2; ++c) {
        const int v = m_pMask->GetCoverage(c, row);
        // Zero coverage must be skipped, not blended: the formula would give 254 at most there and
        // still leave a trace of colour.
        if (v != 0)
            m_pSurface->SetPixelBlend(c, row, CoverageTransparency(m_nTransparency, v), m_FillColor);
    }
}
