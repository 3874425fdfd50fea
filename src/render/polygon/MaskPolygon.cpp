/*
 * Turns the base class's scan into mask coverage: spans write 255, edge pixels a fraction.
 */
#include "render/polygon/MaskPolygon.h"

#include "common/Mask.h"

CMaskPolygon::CMaskPolygon(CMask* mask, int factor, int shift)
    : CPolygon(nullptr, mask, 0, 1, factor, shift, 0, 0) {
    // The player fills a mask's outline by the non-zero rule, shapes by even-odd.
    SetNonZero(true);
}

// With a null surface the base would give no row limit.
int CMaskPolygon::TargetRows() const {
    return m_pMask ? m_pMask->GetHeight() : CPolygon::TargetRows();
}

void CMaskPolygon::FillSpan(int x1, int x2, int row) {
    m_pMask->FillRow(x1, x2, row, 255);
}

// Factor 4, shift 2, column 1, x = 5: (8 - 5) * 255 >> 2 = 191.
void CMaskPolygon::LeftEdgePixel(int column, int row, int x) {
    m_pMask->SetCoverage(column, row, (((column + 1) * m_nFactor - x) * 255) >> m_nShift);
}

// Measured from the column's left side, so x exactly there writes 0.
void CMaskPolygon::RightEdgePixel(int column, int row, int x) {
    m_pMask->SetCoverage(column, row, ((x - column * m_nFactor) * 255) >> m_nShift);
}
