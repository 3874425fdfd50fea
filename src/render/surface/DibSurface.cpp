/*
 * Owns the pixel memory of a surface and draws plain rectangles, spans and straight lines into it.
 * A drawing call first cuts its coordinates to the surface, by ClipRect, ClampSpanX, ClampSpanY or
 * tests of its own, then packs the colour into one pixel word and stores or blends it row by row.
 * Clear and FillRect also cut their rows to the band; the blends, spans and lines here do not look
 * at it. Before Create succeeds and after Free the size is 0 x 0, so those same cuts turn drawing
 * into nothing.
 */
#include "render/surface/DibSurface.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

using render::BlendWord;
using render::MakePixel;

int CDibSurface::Create(int width, int height) {
    // The old pixels go first, so a failure below leaves an empty surface and pointers taken from
    // GetBits are dead either way. The band and pen settings survive.
    Free();
    if (width <= 0 || height <= 0)
        return 0;
    // The limit works out at 536870911 pixels: 23170 x 23170 fits, 23171 x 23171 does not. It also
    // keeps width times rows within int, which Clear and CopyRowsFrom rely on.
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The platform's bitmaps keep their byte size in a signed 32-bit field.
    if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()) / sizeof(std::uint32_t))
        return 0;
    m_pBits.reset(new (std::nothrow) std::uint32_t[count]());
    if (!m_pBits) {
        Free();
        return 0;
    }
    // The size is set only once the memory exists, so the coordinate tests cannot admit a pixel
    // that has no storage.
    m_nWidth = width;
    m_nHeight = height;
    m_MemDC.surface = this;
    m_bCreated = 1;
    if (m_bOpenGLWanted)
        ResetOpenGL();
    return 1;
}

void CDibSurface::Free() {
    m_pBits.reset();
    // A MemDC handed out earlier still points into this object, but now leads to no surface.
    m_MemDC.surface = nullptr;
    m_nWidth = 0;
    m_nHeight = 0;
    m_bCreated = 0;
}

void CDibSurface::EnsureSize(int width, int height) {
    // A matching size keeps the pixels; a new one loses them. A size of 0 or less leaves the
    // surface as it is, where Create would free it.
    if (HasSize(width, height) || width <= 0 || height <= 0)
        return;
    Create(width, height);
}

int CDibSurface::InitOpenGL() {
    return 0;
}

void CDibSurface::ResetOpenGL() {
    m_bOpenGLReady = InitOpenGL() ? 1 : 0;
}

void CDibSurface::SetPixel3x3(int x, int y, COLORREF color) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            SetPixelRGB(x + dx, y + dy, color);
}

void CDibSurface::Clear(COLORREF color) {
    if (!m_pBits)
        return;
    // The default band bottom clamps to the height, so an unbanded surface is cleared whole. Using
    // top as the lower limit makes a reversed band clear no rows.
    const int top = std::clamp(m_nBandTop, 0, m_nHeight), bottom = std::clamp(m_nBandBottom, top, m_nHeight);
    FillDwords(Row(top), render::PixelFromColorRef(color), m_nWidth * (bottom - top));
}

void CDibSurface::CopyRowsFrom(const CDibSurface& other, int top, int bottom) {
    // Equal widths let the rows be copied as one run; heights may differ, as the shorter one ends
    // the copy.
    if (!m_pBits || !other.m_pBits || other.m_nWidth != m_nWidth)
        return;
    top = std::max(top, 0);
    bottom = std::min({bottom, m_nHeight, other.m_nHeight});
    if (bottom > top)
        CopyDwords(Row(top), other.Row(top), m_nWidth * (bottom - top));
}

void CDibSurface::FillRect(int x, int y, int width, int height, int r, int g, int b) {
    if (!ClipRect(x, y, width, height))
        return;
    // This follows ClipRect so that y + height cannot overflow. With a band of 100..200, a
    // rectangle at y 150 of height 100 keeps rows 150 to 199.
    if (IsBanded()) {
        const int top = std::max(y, m_nBandTop), bottom = std::min(y + height, m_nBandBottom);
        if (bottom <= top)
            return;
        y = top;
        height = bottom - top;
    }
    const std::uint32_t value = MakePixel(r, g, b);
    for (int row = y; row < y + height; ++row)
        FillDwords(Row(row) + x, value, width);
}

void CDibSurface::BlendRect(int x, int y, int width, int height, int r, int g, int b, int a) {
    if (!ClipRect(x, y, width, height))
        return;
    const std::uint32_t value = MakePixel(r, g, b);
    for (int row = y; row < y + height; ++row) {
        std::uint32_t* p = Row(row) + x;
        for (int i = 0; i < width; ++i)
            p[i] = BlendWord(p[i], value, a);
    }
}

void CDibSurface::FillSpan(int x1, int x2, int y, std::uint32_t value) {
    if (!ClampSpanX(x1, y, x2) || x2 < x1)
        return;
    FillDwords(Row(y) + x1, value, x2 - x1 + 1);
}

void CDibSurface::BlendSpan(int x1, int x2, int y, std::uint32_t value, int a) {
    // Both ends are blended here, unlike in the blended line forms, which leave out the second.
    if (!ClampSpanX(x1, y, x2) || x2 < x1)
        return;
    std::uint32_t* p = Row(y);
    for (int x = x1; x <= x2; ++x)
        p[x] = BlendWord(p[x], value, a);
}

// The unclipped forms are only ever given ends inside the surface; clamping
// them costs nothing and keeps a wrong call from writing outside the pixels.
void CDibSurface::HorzLine(int x1, int y, int x2, int r, int g, int b) {
    // Lines wholly to one side are turned away before the ends are clamped. Equal ends pass and
    // draw one pixel.
    if (!IsValidY(y) || x2 < x1 || x2 < 0 || x1 >= m_nWidth)
        return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, m_nWidth - 1);
    FillDwords(Row(y) + x1, MakePixel(r, g, b), x2 - x1 + 1);
}

void CDibSurface::VertLine(int x, int y1, int y2, int r, int g, int b) {
    if (!IsValidX(x) || y2 < y1 || y2 < 0 || y1 >= m_nHeight)
        return;
    const std::uint32_t value = MakePixel(r, g, b);
    for (int y = std::max(y1, 0); y <= std::min(y2, m_nHeight - 1); ++y)
        At(x, y) = value;
}

void CDibSurface::HorzLineClipped(int x1, int y, int x2, int r, int g, int b) {
    if (x2 < x1 || !ClampSpanX(x1, y, x2))
        return;
    FillDwords(Row(y) + x1, MakePixel(r, g, b), x2 - x1 + 1);
}

void CDibSurface::VertLineClipped(int x, int y1, int y2, int r, int g, int b) {
    if (y2 < y1 || !ClampSpanY(x, y1, y2))
        return;
    const std::uint32_t value = MakePixel(r, g, b);
    for (int y = y1; y <= y2; ++y)
        At(x, y) = value;
}

void CDibSurface::BlendHorzLine(int x1, int y, int x2, int r, int g, int b, int a) {
    // x2 itself is not drawn, so a line ending at 0 touches nothing, and 2 to 5 blends columns 2,
    // 3 and 4.
    if (!IsValidY(y) || x2 <= x1 || x2 <= 0 || x1 >= m_nWidth)
        return;
    const std::uint32_t value = MakePixel(r, g, b);
    std::uint32_t* p = Row(y);
    for (int x = std::max(x1, 0); x < std::min(x2, m_nWidth); ++x)
        p[x] = BlendWord(p[x], value, a);
}

void CDibSurface::BlendVertLine(int x, int y1, int y2, int r, int g, int b, int a) {
    if (!IsValidX(x) || y2 <= y1 || y2 <= 0 || y1 >= m_nHeight)
        return;
    const std::uint32_t value = MakePixel(r, g, b);
    for (int y = std::max(y1, 0); y < std::min(y2, m_nHeight); ++y)
        At(x, y) = BlendWord(At(x, y), value, a);
}

void CDibSurface::BlendHorzLineClipped(int x1, int y, int x2, int r, int g, int b, int a) {
    if (x2 < x1 || !ClampSpanX(x1, y, x2))
        return;
    const std::uint32_t value = MakePixel(r, g, b);
    std::uint32_t* p = Row(y);
    for (int x = x1; x < x2; ++x)
        p[x] = BlendWord(p[x], value, a);
}

void CDibSurface::BlendVertLineClipped(int x, int y1, int y2, int r, int g, int b, int a) {
    if (y2 < y1 || !ClampSpanY(x, y1, y2))
        return;
    const std::uint32_t value = MakePixel(r, g, b);
    for (int y = y1; y < y2; ++y)
        At(x, y) = BlendWord(At(x, y), value, a);
}

bool CDibSurface::ClampSpanX(int& x1, int y, int& x2) const {
    if (m_nWidth <= 0)
        return false;
    x1 = std::clamp(x1, 0, m_nWidth - 1);
    x2 = std::clamp(x2, 0, m_nWidth - 1);
    // A span wholly off one side collapses onto an edge column: -10 to -3 becomes 0 to 0. Equal
    // ends therefore mean nothing to draw, which refuses a one-pixel span too. The ends are
    // changed even when the answer is false.
    return x1 != x2 && y >= 0 && y < m_nHeight;
}

bool CDibSurface::ClampSpanY(int x, int& y1, int& y2) const {
    if (m_nHeight <= 0)
        return false;
    y1 = std::clamp(y1, 0, m_nHeight - 1);
    y2 = std::clamp(y2, 0, m_nHeight - 1);
    return y1 != y2 && x >= 0 && x < m_nWidth;
}

bool CDibSurface::ClipRect(int& x, int& y, int& width, int& height) const {
    // 64-bit sums: a rectangle near the ends of the int range must not wrap.
    if (static_cast<long long>(x) + width >= m_nWidth)
        width = static_cast<int>(std::max<long long>(static_cast<long long>(m_nWidth) - x, -1));
    // The right side was cut using the original x, so only the part left of 0 remains to be taken
    // off. On a width of 100, x -10 and width 200 give 110 above, then x 0 and width 100 here.
    if (x < 0) {
        width = static_cast<int>(std::max<long long>(static_cast<long long>(width) + x, -1));
        x = 0;
    }
    if (static_cast<long long>(y) + height >= m_nHeight)
        height = static_cast<int>(std::max<long long>(static_cast<long long>(m_nHeight) - y, -1));
    if (y < 0) {
        height = static_cast<int>(std::max<long long>(static_cast<long long>(height) + y, -1));
        y = 0;
    }
    return !(y > m_nHeight || x > m_nWidth || width <= 0 || height <= 0);
}

void CDibSurface::CopyDwords(std::uint32_t* destination, const std::uint32_t* source, int n) {
    // The count is in pixels, and memmove allows the two ranges to overlap.
    if (n > 0)
        std::memmove(destination, source, static_cast<std::size_t>(n) * sizeof(std::uint32_t));
}

void CDibSurface::CopyDwordsKeyed(std::uint32_t* destination, const std::uint32_t* source, int n,
                                  std::uint32_t key) {
    for (int i = 0; i < n; ++i)
        if (source[i] != key)
            destination[i] = source[i];
}

void CDibSurface::FillDwords(std::uint32_t* destination, std::uint32_t value, int n) {
    std::fill_n(destination, std::max(n, 0), value);
}
