// Marks the cells a shape covers, dilated by two cells sideways and one cell
// up, down and diagonally, in a footprint grid.
#pragma once

#include "render/polygon/Polygon.h"

class CShapeFootPrint;

class CFootPrintPolygon : public CPolygon {
public:
    explicit CFootPrintPolygon(CShapeFootPrint* footPrint);

protected:
    void FillSpan(int x1, int x2, int row) override;
    int TargetRows() const override;

    CShapeFootPrint* m_pFootPrint;
};
