// The footprint grid: one byte per cell, 0 = not covered. Only what the
// footprint fill writes through is here; the grid's queries (the straight-path
// test the bone binder uses) belong with the shape model and join it there.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

class CShapeFootPrint {
public:
    CShapeFootPrint() = default;
    CShapeFootPrint(const CShapeFootPrint&) = delete;
    CShapeFootPrint& operator=(const CShapeFootPrint&) = delete;
    virtual ~CShapeFootPrint() { Free(); }

    int Create(int width, int height) {
        Free();
        if (width < 0 || height < 0)
            return 0;
        const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        if (count > 0) {
            m_pCells.reset(new (std::nothrow) std::uint8_t[count]);
            if (!m_pCells)
                return 0;
        }
        m_nWidth = width;
        m_nHeight = height;
        Clear();
        return 1;
    }
    void Free() {
        m_pCells.reset();
        m_nWidth = m_nHeight = 0;
    }
    void Clear() {
        if (m_pCells)
            std::memset(m_pCells.get(), 0, static_cast<std::size_t>(m_nWidth) * m_nHeight);
    }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    int GetCell(int x, int y) const {
        if (static_cast<unsigned>(x) >= static_cast<unsigned>(m_nWidth) ||
            static_cast<unsigned>(y) >= static_cast<unsigned>(m_nHeight))
            return 0;
        return m_pCells[static_cast<std::size_t>(y) * m_nWidth + x];
    }
    // Cells x1..x2 of the row, both ends clamped into the grid; a row whose
    // clamped ends coincide is not written.
    void FillRow(int x1, int x2, int row, int value) {
        if (row < 0 || row >= m_nHeight || m_nWidth <= 0)
            return;
        x1 = std::clamp(x1, 0, m_nWidth - 1);
        x2 = std::clamp(x2, 0, m_nWidth - 1);
        if (x2 <= x1)
            return;
        std::memset(m_pCells.get() + static_cast<std::size_t>(row) * m_nWidth + x1, static_cast<std::uint8_t>(value),
                    static_cast<std::size_t>(x2 - x1 + 1));
    }

private:
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::unique_ptr<std::uint8_t[]> m_pCells;
};
