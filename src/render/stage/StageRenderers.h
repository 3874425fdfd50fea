// The single-use renderers a shape's draw builds on the stack: the border
// (plain lines, OpenGL or anti-aliased through cairo), the corner dots, the
// body fill, the mask coverage and the footprint. Each copies its inputs,
// renders once and owns nothing.
#pragma once

#include "render/polygon/BitmapSource.h"
#include "render/polygon/GradientTables.h"
#include "render/polygon/Polygon.h"
#include "render/stage/OutlinePoints.h"
#include "render/surface/DibSurface.h"

class CMask;
class CShapeFootPrint;

class CRenderBorders {
public:
    CRenderBorders(CDibSurface* surface, CMask* mask, int masked, int antiAlias, int closed, int filled, int mainCount,
                   int totalCount, const OutlinePoint* points, COLORREF fillColor, COLORREF borderColor, int width,
                   int transparency);
    virtual ~CRenderBorders() = default;
    void Render();

private:
    bool MaskHolds() const;
    // Whether a segment with its pen lies wholly off the rows of the band
    // drawn into.
    bool OffBand(const OutlinePoint& a, const OutlinePoint& b) const;
    void Segment(int from, int to, COLORREF colour, bool plainLine);

    CDibSurface* m_pSurface;
    CMask* m_pMask;
    int m_bMasked, m_bAntiAlias, m_bClosed, m_bFilled, m_nMain, m_nTotal;
    const OutlinePoint* m_Points;
    COLORREF m_FillColor, m_BorderColor;
    int m_nWidth, m_nTransparency;
};

// Never chosen here: the surface's OpenGL set-up always fails. Kept so the
// choice stays whole; it draws its segments as plain lines.
class CRenderBordersGL {
public:
    CRenderBordersGL(CDibSurface* surface, CMask* mask, int masked, int antiAlias, int closed, int filled,
                     int mainCount, int totalCount, const OutlinePointF* points, COLORREF fillColor,
                     COLORREF borderColor, int width, int transparency);
    virtual ~CRenderBordersGL() = default;
    void Render();

private:
    CDibSurface* m_pSurface;
    int m_bClosed, m_bFilled, m_nMain, m_nTotal;
    const OutlinePointF* m_Points;
    COLORREF m_FillColor, m_BorderColor;
    int m_nTransparency;
};

// An anti-aliased poly-line through cairo, drawn straight into the surface's
// pixel memory. Filled and move flags play no part: an open outline never
// gets its closing segment here.
class CRenderBordersGdiPlus {
public:
    CRenderBordersGdiPlus(CDibSurface* surface, CMask* mask, int masked, int antiAlias, int closed, int filled,
                          int mainCount, int totalCount, const OutlinePointF* points, COLORREF fillColor,
                          COLORREF borderColor, int width, int transparency);
    virtual ~CRenderBordersGdiPlus() = default;
    void Render();

private:
    CDibSurface* m_pSurface;
    int m_bAntiAlias, m_bClosed, m_nMain, m_nTotal;
    const OutlinePointF* m_Points;
    COLORREF m_BorderColor;
    int m_nWidth, m_nTransparency;
};

class CRenderCorners {
public:
    CRenderCorners(CDibSurface::MemDC* dc, int antiAlias, int closed, int filled, int mainCount, int totalCount,
                   const OutlinePoint* points, COLORREF fillColor, COLORREF borderColor, int mode);
    virtual ~CRenderCorners() = default;
    void Render();
    // Five pixels of the colour and the four diagonals half-mixed with what
    // lies two steps further out; only in mode 2.
    void DrawCorner(int x, int y, COLORREF colour);

private:
    CDibSurface::MemDC* m_pDC;
    int m_bAntiAlias, m_bClosed, m_bFilled, m_nMain, m_nTotal;
    const OutlinePoint* m_Points;
    COLORREF m_FillColor, m_BorderColor;
    int m_nMode;
};

class CRenderPolygon {
public:
    // `gradientLinear` says which gradient fill a gradient gets.
    CRenderPolygon(CDibSurface* surface, CMask* mask, int masked, int antiAlias, int factor, int shift, int count,
                   const OutlinePoint* points, COLORREF fillColor, int transparency, int glyph, int left, int width,
                   int greenTint, int blueTint, const CBitmapSource* bitmap, const GradientTables* gradient,
                   int gradientLinear, int boundsLeft, int boundsTop, int boundsRight, int boundsBottom, float zoom,
                   int unusedFlag, int unusedX, int unusedY, float m0, float m1, float m2, float m3, float f0, float f1,
                   float f2, float f3, float firstX, float firstY, float secondX, float secondY, float originX,
                   float originY);
    virtual ~CRenderPolygon() = default;
    void Render();

private:
    CDibSurface* m_pSurface;
    CMask* m_pMask;
    int m_bMasked, m_bAntiAlias, m_nFactor, m_nShift, m_nCount;
    const OutlinePoint* m_Points;
    COLORREF m_FillColor;
    int m_nTransparency, m_bGlyph, m_nLeft, m_nWidth, m_bGreenTint, m_bBlueTint;
    const CBitmapSource* m_pBitmap;
    const GradientTables* m_pGradient;
    int m_bLinear;
    int m_Bounds[4];
    float m_fZoom;
    int m_nUnused[3];
    float m_Matrix[4], m_Fill[4], m_First[2], m_Second[2], m_Origin[2];
};

class CRenderMask {
public:
    CRenderMask(CMask* mask, int factor, int shift, int count, const OutlinePoint* points, int boundsLeft = 0,
                int boundsTop = 0, int boundsRight = 0, int boundsBottom = 0, float zoom = 1.0f, int flag = 0,
                int x = 0, int y = 0);
    virtual ~CRenderMask() = default;
    void Render();

private:
    CMask* m_pMask;
    int m_nFactor, m_nShift, m_nCount;
    const OutlinePoint* m_Points;
};

class CRenderFootPrint {
public:
    CRenderFootPrint(CShapeFootPrint* footPrint, int count, const OutlinePoint* points);
    virtual ~CRenderFootPrint() = default;
    void Render();

private:
    CShapeFootPrint* m_pFootPrint;
    int m_nCount;
    const OutlinePoint* m_Points;
};

namespace render {

enum class BorderRenderer { Plain, OpenGL, Cairo };

// Which renderer strokes a shape's border: plain lines for an axis-aligned
// one-pixel line or rectangle, for outlines with sub-paths and for masked
// shapes while the mask holds coverage; else OpenGL when the surface has it;
// else cairo.
BorderRenderer ChooseBorderRenderer(const CDibSurface& surface, const CMask* mask, int masked, int width,
                                    int count, const OutlinePoint* points);

// The cairo renderer draws a zoomed-out opaque border half transparent.
int CairoBorderTransparency(float zoom, int transparency);

}  // namespace render
