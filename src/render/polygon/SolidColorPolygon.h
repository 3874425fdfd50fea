// One opaque colour, with coverage-weighted edge pixels and ramps.
#pragma once

#include <typeinfo>

#include "render/polygon/Polygon.h"
#include "render/surface/PixelFormat.h"

class CSolidColorPolygon : public CPolygon {
public:
    CSolidColorPolygon(CDibSurface* surface, CMask* mask, int masked, int antiAlias, int factor, int shift,
                       COLORREF color);

protected:
    // For kinds derived from this one that carry tints.
    CSolidColorPolygon(CDibSurface* surface, CMask* mask, int masked, int antiAlias, int factor, int shift,
                       COLORREF color, int greenTint, int blueTint);

    int TargetRows() const override;
    bool ReplaysScan() const override { return true; }
    int FillSubSpan(int y, int x1, int x2, int skipLeft, int skipRight) override;
    void FillSpan(int x1, int x2, int row) override;
    void LeftEdgePixel(int column, int row, int x) override;
    void RightEdgePixel(int column, int row, int x) override;
    void LeftEdgeRamp(int start, int end, int y, int direction) override;
    void RightEdgeRamp(int start, int end, int y, int direction) override;
    void FillSpanCoverage(int x1, int x2, int row) override;
    void ReplayRecorded(const std::vector<render::KeptOp>& ops, int dx, int dy) override;

    // Writes an edge or ramp pixel whose mixed colour is m over background bg.
    virtual void PutMixed(int column, int row, COLORREF background, const render::Rgb& m);
    void RebuildColor();

private:
    // Whether this is the plain kind, whose PutMixed the edge pixels and
    // ramps may write inline (a virtual call per pixel otherwise), found on
    // the first pixel: the kind is not known while constructors run.
    bool PutsPlain() {
        if (m_nPlain < 0)
            m_nPlain = typeid(*this) == typeid(CSolidColorPolygon) ? 1 : 0;
        return m_nPlain != 0;
    }
    int m_nPlain = -1;
    // The edge pixels and ramps, writing through PutMixed, or (Plain) straight
    // into the surface as this kind's PutMixed does.
    template <bool Plain>
    void Put(int column, int row, COLORREF background, const render::Rgb& m);
    template <bool Plain>
    void MixLeftPixel(int column, int row, int x);
    template <bool Plain>
    void MixRightPixel(int column, int row, int x);
    template <bool Plain>
    void MixLeftRamp(int start, int end, int y, int direction);
    template <bool Plain>
    void MixRightRamp(int start, int end, int y, int direction);

protected:

    int m_nRed;
    int m_nGreen;
    int m_nBlue;
    COLORREF m_FillColor;
    std::uint32_t m_FillPixel;
};
