#include "render/polygon/BitmapPolygon.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/Mask.h"
#include "render/surface/DibSurface.h"

namespace {

// (int) of a float, saturated: a degenerate matrix can send points far away.
int Truncate(float v)
{
    if (!(v > -2147483520.0f))
        return std::numeric_limits<int>::min();
    if (!(v < 2147483520.0f))
        return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

// The whole number at or below a float, saturated like Truncate: a picture
// tiles on both sides of its origin without a doubled row or column.
int Floor(float v) { return Truncate(std::floor(v)); }

int Wrap(long long value, int size)
{
    if (size <= 0)
        return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
    if (value >= 0)
        return static_cast<int>(value % size);
    return static_cast<int>((size - (-value) % size) % size);
}

// (a1, −a2, −a3, a0) / (scale × det), det 1 when exactly 0; in double
// precision, kept as floats.
void Invert(const float a[4], double scale, float out[4])
{
    double det = static_cast<double>(a[0]) * a[1] - static_cast<double>(a[2]) * a[3];
    if (det == 0.0)
        det = 1.0;
    det *= scale;
    if (det == 0.0)
        det = 1.0;
    out[0] = static_cast<float>(a[1] / det);
    out[1] = static_cast<float>(-a[2] / det);
    out[2] = static_cast<float>(-a[3] / det);
    out[3] = static_cast<float>(a[0] / det);
}

}  // namespace

CBitmapPolygon::CBitmapPolygon(CDibSurface* surface, CMask* mask, int masked, int antiAlias, int factor, int shift,
                               const CBitmapSource* bitmap, float zoom, int transparency, int /*unused*/, float m0,
                               float m1, float m2, float m3, float f0, float f1, float f2, float f3, float firstX,
                               float firstY, float secondX, float secondY, float originX, float originY)
    : CPolygon(surface, mask, masked, antiAlias, factor, shift, 0, 0),
      m_nWidth(bitmap ? bitmap->GetWidth() : 0),
      m_nHeight(bitmap ? bitmap->GetHeight() : 0),
      m_nTransparency(std::clamp(transparency, 0, 255)),
      m_nOriginX(Truncate(originX)),
      m_nOriginY(Truncate(originY)),
      m_fZoom(zoom),
      m_SecondOffset{secondX, secondY},
      m_Shape{m0, m1, m2, m3},
      m_Fill{f0, f1, f2, f3},
      m_FirstOffset{firstX, firstY},
      m_pBitmap(bitmap)
{
}

void CBitmapPolygon::PrepareFill()
{
    Invert(m_Shape, 1.0, m_ShapeInverse);
    Invert(m_Fill, static_cast<double>(m_fZoom), m_FillInverse);
}

void CBitmapPolygon::MapToFill(int column, int row, float& p, float& q) const
{
    // A pixel shows the picture at its centre, as the players sample a
    // bitmap fill: a turned or scaled picture lands where theirs does.
    const auto dx = static_cast<float>(static_cast<double>(column) + 0.5 - static_cast<double>(m_nOriginX));
    const auto dy = static_cast<float>(static_cast<double>(row) + 0.5 - static_cast<double>(m_nOriginY));
    p = dx * m_ShapeInverse[0] + dy * m_ShapeInverse[2];
    q = dx * m_ShapeInverse[1] + dy * m_ShapeInverse[3];
}

void CBitmapPolygon::MapToBitmap(int column, int row, int& u, int& v) const
{
    float p = 0, q = 0;
    MapToFill(column, row, p, q);
    const float fp = p - static_cast<float>(Truncate(m_FirstOffset[0]));
    const float fq = q - static_cast<float>(Truncate(m_FirstOffset[1]));
    const long long uu = static_cast<long long>(Floor(fp * m_FillInverse[0] + fq * m_FillInverse[2])) +
                         Truncate(m_SecondOffset[0]);
    const long long vv = static_cast<long long>(Floor(fp * m_FillInverse[1] + fq * m_FillInverse[3])) +
                         Truncate(m_SecondOffset[1]);
    u = Wrap(uu, m_nWidth);
    v = Wrap(vv, m_nHeight);
}

bool CBitmapPolygon::SampleTransparency(int u, int v, COLORREF colour, int& t) const
{
    if (m_pBitmap->HasAlpha()) {
        const int alpha = m_pBitmap->GetAlpha(u, v);
        if (alpha == 0)
            return false;
        t = std::clamp(((alpha * m_nTransparency) >> 8) + 255 - alpha, 0, 255);
        return true;
    }
    if (m_pBitmap->IsTransparentInUse() && colour == m_pBitmap->GetTransparentColor())
        return false;
    t = m_nTransparency;
    return true;
}

void CBitmapPolygon::FillSpan(int x1, int x2, int row)
{
    if (!m_pBitmap)
        return;
    for (int c = x1; c <= x2; ++c) {
        int u = 0, v = 0, t = 0;
        MapToBitmap(c, row, u, v);
        const COLORREF colour = m_pBitmap->GetPixel(u, v);
        if (SampleTransparency(u, v, colour, t))
            m_pSurface->SetPixelBlend(c, row, t, colour);
    }
}

// A partly covered pixel shows its own column of the picture, as the span
// would: the column inside would shift the tile's edge by a pixel, against
// what the players draw.
void CBitmapPolygon::EdgePixel(int column, int row, int a, int neighbour, bool left)
{
    if (a == 0 || !m_pBitmap)
        return;
    const int n = m_nFactor, s = m_nShift;
    const render::Rgb bg = render::Rgb::Of(m_pSurface->GetNearestPixel(neighbour, row));
    int u = 0, v = 0, t = 0;
    MapToBitmap(column, row, u, v);
    const COLORREF sample = m_pBitmap->GetPixel(u, v);
    if (!SampleTransparency(u, v, sample, t))
        return;
    const render::Rgb c = render::Rgb::Of(sample);
    auto mix = [&](int b, int f) { return left ? (a * b + f * (n - a)) >> s : (b * (n - a) + a * f) >> s; };
    m_pSurface->SetPixelBlend(column, row, t, render::MakeColorRef(mix(bg.r, c.r), mix(bg.g, c.g), mix(bg.b, c.b)));
}

void CBitmapPolygon::LeftEdgePixel(int column, int row, int x)
{
    EdgePixel(column, row, x - column * m_nFactor, column - 1, true);
}

void CBitmapPolygon::RightEdgePixel(int column, int row, int x)
{
    // Covered whole, the column keeps what the span sampled there: the one
    // inside would show the picture's last column one step early.
    const int a = x - column * m_nFactor;
    if (a < m_nFactor)
        EdgePixel(column, row, a, column + 1, false);
}

void CBitmapPolygon::FillSpanCoverage(int x1, int x2, int row)
{
    if (!m_pBitmap || !m_pMask)
        return;
    for (int c = x1; c <= x2; ++c) {
        const int coverage = m_pMask->GetCoverage(c, row);
        if (coverage == 0)
            continue;
        int u = 0, v = 0, t = 0;
        MapToBitmap(c, row, u, v);
        const COLORREF sample = m_pBitmap->GetPixel(u, v);
        if (m_pBitmap->HasAlpha()) {
            const int alpha = m_pBitmap->GetAlpha(u, v);
            if (alpha == 0)
                continue;
            t = std::clamp(((alpha * m_nTransparency) >> 8) + 255 - alpha, 0, 255);
            if (coverage != 255)
                t = std::clamp(t + (((255 - t) * (255 - coverage)) >> 8), 0, 255);
        } else {
            if (m_pBitmap->IsTransparentInUse() && sample == m_pBitmap->GetTransparentColor())
                continue;
            t = coverage == 255 ? m_nTransparency
                                : std::clamp((((255 - m_nTransparency) * (255 - coverage)) >> 8) + m_nTransparency, 0, 255);
        }
        m_pSurface->SetPixelBlend(c, row, t, sample);
    }
}
