// The footprint grid: one byte per cell, 0 = not covered. The shapes of a key
// frame mark the cells they cover; the bone binder then asks whether a
// straight path between two cells stays on one side of the drawn area.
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
    // A grid is made again, and so cleared, only when its size changes.
    bool HasSize(int width, int height) const { return GetWidth() == width && GetHeight() == height; }
    void EnsureSize(int width, int height) {
        if (HasSize(width, height))
            return;
        Free();
        Create(width, height);
    }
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
    // 1 when the cells along the digital line from (x0, y0) towards (x1, y1)
    // are all covered or all uncovered, 0 at the first change. The walk runs
    // from the smaller y and never examines the second point as passed.
    int IsStraightPathUniform(int x0, int y0, int x1, int y1) const;

private:
    CMask m_Cells;
};
