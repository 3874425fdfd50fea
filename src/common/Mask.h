// A pixel coverage mask: one byte per pixel, 0 for not covered up to 255 for
// fully covered, and a flag saying whether a mask shape was drawn into it.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>

class CMask {
public:
    CMask() = default;
    CMask(const CMask&) = delete;
    CMask& operator=(const CMask&) = delete;
    virtual ~CMask() { Free(); }

    // Frees the old bytes and makes a cleared mask of the size. Fails (0, no
    // buffer) only for a negative size or when the bytes cannot be allocated.
    int Create(int width, int height);
    void Free();
    // Clears the flag and every byte (of the band).
    void Clear();
    bool HasSize(int width, int height) const { return m_nWidth == width && m_nHeight == height; }
    // Keeps the content of a mask that already has the size.
    void EnsureSize(int width, int height);

    // 255 everywhere while the mask is not in use; the stored byte inside and
    // 0 outside once it is.
    int GetCoverage(int x, int y) const {
        if (!m_bUsed)
            return 255;
        if (static_cast<unsigned>(x) >= static_cast<unsigned>(m_nWidth) ||
            static_cast<unsigned>(y) >= static_cast<unsigned>(m_nHeight))
            return 0;
        return m_pBits[static_cast<std::size_t>(y) * m_nWidth + x];
    }
    // Bytes x1..x2 of the row, both ends clamped into the mask; a row whose
    // clamped ends coincide is not written.
    void FillRow(int x1, int x2, int row, int value);
    // Values above 255 are stored as 255.
    void SetCoverage(int x, int y, int value) {
        if (static_cast<unsigned>(x) < static_cast<unsigned>(m_nWidth) &&
            static_cast<unsigned>(y) < static_cast<unsigned>(m_nHeight))
            m_pBits[static_cast<std::size_t>(y) * m_nWidth + x] =
                static_cast<std::uint8_t>(value > 255 ? 255 : value);
    }

    // The rows a drawing shared out among threads keeps, as a surface's band
    // (CDibSurface::SetBand): all unless set.
    void SetBand(int top, int bottom) {
        m_nBandTop = top;
        m_nBandBottom = bottom;
    }
    bool IsBanded() const { return m_nBandTop > 0 || m_nBandBottom < m_nHeight; }
    bool MeetsBand(long long first, long long last) const { return last >= m_nBandTop && first < m_nBandBottom; }
    // Rows top..bottom-1 of a mask of the same width, clamped to both (the
    // flag stays as it is).
    void CopyRowsFrom(const CMask& other, int top, int bottom);

    bool IsActive() const { return m_bUsed != 0; }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    const std::uint8_t* GetBits() const { return m_pBits.get(); }

    // Set by the code that draws a mask shape into the mask.
    int m_bUsed = 0;

private:
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nBandTop = 0;
    int m_nBandBottom = std::numeric_limits<int>::max();
    std::unique_ptr<std::uint8_t[]> m_pBits;
};
