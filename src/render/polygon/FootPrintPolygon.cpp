/*
 * Hands a span to the footprint grid as three widened rows: 5..8 on row 3 marks 4..9 on rows 2 and
 * 4, and 3..10 on row 3.
 */
#include "render/polygon/FootPrintPolygon.h"

#include "render/polygon/ShapeFootPrint.h"

CFootPrintPolygon::CFootPrintPolygon(CShapeFootPrint* footPrint)
    : CPolygon(nullptr, nullptr, 0, 1, 1, 0, 0, 0), m_pFootPrint(footPrint) {}

int CFootPrintPolygon::TargetRows() const {
    return m_pFootPrint ? m_pFootPrint->GetHeight() : CPolygon::TargetRows();
}

void CFootPrintPolygon::FillSpan(int x1, int x2, int row) {
    m_pFootPrint->FillRow(x1 - 1, x2 + 1, row - 1, 1);
    m_pFootPrint->FillRow(x1 - 2, x2 + 2, row, 1);
    m_pFootPrint->FillRow(x1 - 1, x2 + 1, row + 1, 1);
}
