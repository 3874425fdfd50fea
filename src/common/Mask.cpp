/*
 * Manages and writes the bytes of a mask, stored row after row without padding, so row y starts at
 * y * width. Create supplies the buffer; without one the other methods write no bytes. Clear keeps
 * to the band, while CopyRowsFrom and FillRow do not look at it.
 */
#include "common/Mask.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

int CMask::Create(int width, int height) {
    // Done before the checks, so a failed call leaves a 0 by 0 mask.
    Free();
    if (width < 0 || height < 0)
        return 0;
    // Multiplied as size_t: 50000 by 50000 would overflow an int.
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The same bound as the surfaces a mask goes with.
    if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        return 0;
    if (count > 0) {
        m_pBits.reset(new (std::nothrow) std::uint8_t[count]);
        if (!m_pBits)
            return 0;
    }
    m_nWidth = width;
    m_nHeight = height;
    Clear();
    return 1;
}

void CMask::Free() {
    m_pBits.reset();
    m_nWidth = 0;
    m_nHeight = 0;
}

void CMask::Clear() {
    m_bUsed = 0;
    if (!m_pBits)
        return;
    // With 15 rows, a band of 10 to 20 clears rows 10 to 14; bottom is never below top, so the
    // size cannot go negative.
    const int top = std::clamp(m_nBandTop, 0, m_nHeight), bottom = std::clamp(m_nBandBottom, top, m_nHeight);
    std::memset(m_pBits.get() + static_cast<std::size_t>(top) * m_nWidth, 0,
                static_cast<std::size_t>(m_nWidth) * (bottom - top));
}

void CMask::CopyRowsFrom(const CMask& other, int top, int bottom) {
    if (!m_pBits || !other.m_pBits || other.m_nWidth != m_nWidth)
        return;
    top = std::max(top, 0);
    bottom = std::min({bottom, m_nHeight, other.m_nHeight});
    if (bottom > top)
        std::memcpy(m_pBits.get() + static_cast<std::size_t>(top) * m_nWidth,
                    other.m_pBits.get() + static_cast<std::size_t>(top) * m_nWidth,
                    static_cast<std::size_t>(m_nWidth) * (bottom - top));
}

void CMask::EnsureSize(int width, int height) {
    if (!HasSize(width, height))
        Create(width, height);
}

void CMask::FillRow(int x1, int x2, int row, int value) {
    if (row < 0 || row >= m_nHeight || m_nWidth <= 0)
        return;
    x1 = std::clamp(x1, 0, m_nWidth - 1);
    x2 = std::clamp(x2, 0, m_nWidth - 1);
    // In a mask 100 wide, -5..3 becomes 0..3 and is written, while 120..150 becomes 99..99 and is
    // skipped.
    if (x1 == x2 || x2 < x1)
        return;
    std::memset(m_pBits.get() + static_cast<std::size_t>(row) * m_nWidth + x1,
                static_cast<std::uint8_t>(value), static_cast<std::size_t>(x2 - x1 + 1));
}
