// The bitmap fill: a picture repeated in both directions under the inverse
// of the shape matrix and the zoomed inverse of the fill matrix, written with
// a constant transparency, the picture's own alpha or its transparent colour.
#pragma once

#include "render/polygon/BitmapSource.h"
#include "render/polygon/Polygon.h"

class CBitmapPolygon : public CPolygon {
public:
    // A matrix (a0, a1, a2, a3) maps (u, v) to (a0 u + a3 v, a2 u + a1 v).
    // `unused` is accepted for the callers' sake.
    CBitmapPolygon(CDibSurface* surface, CMask* mask, int masked, int antiAlias, int factor, int shift,
                   const CBitmapSource* bitmap, float zoom, int transparency, int unused, float m0, float m1, float m2,
                   float m3, float f0, float f1, float f2, float f3, float firstX, float firstY, float secondX,
                   float secondY, float originX, float originY);

    int IsBitmapFill() const override { return 1; }

    // The pixel's centre relative to the fill origin, in the shape's own axes.
    void MapToFill(int column, int row, float& p, float& q) const;
    // The picture pixel that surface pixel (column, row) shows, wrapped into
    // the picture.
    void MapToBitmap(int column, int row, int& u, int& v) const;

    // The transparency to write a sample with; false when it is skipped.
    bool SampleTransparency(int u, int v, COLORREF colour, int& t) const;

protected:
    void PrepareFill() override;
    void FillSpan(int x1, int x2, int row) override;
    void LeftEdgePixel(int column, int row, int x) override;
    void RightEdgePixel(int column, int row, int x) override;
    void FillSpanCoverage(int x1, int x2, int row) override;

private:
    void EdgePixel(int column, int row, int a, int neighbour, bool left);

    int m_nWidth;
    int m_nHeight;
    int m_nTransparency;
    int m_nOriginX;
    int m_nOriginY;
    float m_fZoom;
    float m_SecondOffset[2];
    float m_Shape[4];
    float m_Fill[4];
    float m_FirstOffset[2];
    float m_ShapeInverse[4] = {1, 1, 0, 0};
    float m_FillInverse[4] = {1, 1, 0, 0};
    const CBitmapSource* m_pBitmap;
};
