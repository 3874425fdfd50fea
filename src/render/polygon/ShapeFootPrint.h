// The footprint grid: one byte per cell, 0 = not covered. Only what the
// footprint fill writes through is here; the grid's queries (the straight-path
// test the bone binder uses) belong with the shape model and join it there.
#pragma once

#include "common/Mask.h"

// The cells are kept as a mask that is always in use, whose clamped row fill
// and bounded reads are what the grid needs.
class CShapeFootPrint {
public:
    int Create(int width, int height) {
        const int ok = m_Cells.Create(width, height);
        m_Cells.m_bUsed = 1;
        return ok;
    }
    void Free() { m_Cells.Free(); }
    void Clear() {
        m_Cells.Clear();
        m_Cells.m_bUsed = 1;
    }
    int GetWidth() const { return m_Cells.GetWidth(); }
    int GetHeight() const { return m_Cells.GetHeight(); }
    // The cell, 0 outside the grid.
    int GetCell(int x, int y) const { return m_Cells.GetCoverage(x, y); }
    // Cells x1..x2 of the row, both ends clamped into the grid; a row whose
    // clamped ends coincide is not written.
    void FillRow(int x1, int x2, int row, int value) { m_Cells.FillRow(x1, x2, row, value); }

private:
    CMask m_Cells;
};
