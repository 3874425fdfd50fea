// Writes anti-aliased coverage (0..255) into a mask instead of colours, by
// the non-zero rule.
#pragma once

#include "render/polygon/Polygon.h"

class CMaskPolygon : public CPolygon {
public:
    CMaskPolygon(CMask* mask, int factor, int shift);

protected:
    void FillSpan(int x1, int x2, int row) override;
    int TargetRows() const override;
    void LeftEdgePixel(int column, int row, int x) override;
    void RightEdgePixel(int column, int row, int x) override;
};
