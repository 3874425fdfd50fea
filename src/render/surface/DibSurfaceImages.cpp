// Whole-surface operations, surface-to-surface combinations and scaled copies.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "render/surface/DibSurface.h"

using render::BlendWord;
using render::MakePixel;

namespace {

// Applies a per-channel operation to the three colour bytes; the top byte of
// the result is 0.
template <class ChannelOp>
std::uint32_t PerChannel(std::uint32_t p, std::uint32_t s, ChannelOp op) {
    // An operation has to return 0 to 255, because the mask cuts a larger result instead of
    // clamping it. This is why AddOp limits its sum itself.
    std::uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const int pc = static_cast<int>(p >> shift & 0xFF);
        const int sc = static_cast<int>(s >> shift & 0xFF);
        out |= static_cast<std::uint32_t>(op(pc, sc) & 0xFF) << shift;
    }
    return out;
}

// Halves both words in one go. The mask drops the bit that each channel shifts into its lower
// neighbour, and 127 + 127 = 254 cannot carry. Low bits are lost, so 255 with 255 gives 254, and
// the top byte ends up 0.
std::uint32_t Average(std::uint32_t p, std::uint32_t s) {
    return (p >> 1 & 0x7F7F7F) + (s >> 1 & 0x7F7F7F);
}

auto AddOp = [](std::uint32_t p, std::uint32_t s) {
    return PerChannel(p, s, [](int a, int b) { return std::min(a + b, 255); });
};
auto DarkenOp = [](std::uint32_t p, std::uint32_t s) {
    return PerChannel(p, s, [](int a, int b) { return std::min(a, b); });
};
auto LightenOp = [](std::uint32_t p, std::uint32_t s) {
    return PerChannel(p, s, [](int a, int b) { return std::max(a, b); });
};
auto DifferenceOp = [](std::uint32_t p, std::uint32_t s) {
    return PerChannel(p, s, [](int a, int b) { return std::abs(b - a); });
};
// Shifting by 8 divides by 256, not 255, so 255 times 255 is 65025 >> 8 = 254, and white on white
// darkens by one step.
auto MultiplyOp = [](std::uint32_t p, std::uint32_t s) {
    return PerChannel(p, s, [](int a, int b) { return (b * a) >> 8; });
};
// Multiplies the inverted channels and inverts the product. With the same shift as MultiplyOp, 0
// with 0 gives 255 - 254 = 1, while a channel of 255 on either side stays 255.
auto ScreenOp = [](std::uint32_t p, std::uint32_t s) {
    return PerChannel(p, s, [](int a, int b) { return 255 - (((255 - b) * (255 - a)) >> 8); });
};

// The source step of a scaled copy, 16.16: (int)(65536 / scale), kept inside
// the int range for absurd scales.
long long ScaleStep(double scale) {
    // Scale 2 gives 32768, half a source pixel per target pixel, and scale 0.5 gives 131072. The
    // negated test also catches the infinity from scale 0 and a NaN, both of which become the int
    // maximum.
    const double step = 65536.0 / scale;
    if (!(step < static_cast<double>(std::numeric_limits<int>::max())))
        return std::numeric_limits<int>::max();
    return static_cast<long long>(step);
}

int TruncToInt(double v) {
    if (!(v > static_cast<double>(std::numeric_limits<int>::min())))
        return std::numeric_limits<int>::min();
    if (!(v < static_cast<double>(std::numeric_limits<int>::max())))
        return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

}  // namespace

// Works in place on two surfaces of equal size, walking both buffers as one run of width times
// height words. With bits absent or sizes unequal, the surface stays as it was.
template <class Op>
void CDibSurface::CombineAll(const CDibSurface& other, Op op) {
    if (!m_pBits || !other.m_pBits || !HasSize(other.m_nWidth, other.m_nHeight))
        return;
    std::uint32_t* p = m_pBits.get();
    const std::uint32_t* s = other.m_pBits.get();
    const std::size_t count = static_cast<std::size_t>(m_nWidth) * m_nHeight;
    for (std::size_t i = 0; i < count; ++i)
        p[i] = op(p[i], s[i]);
}

// Combines the part of the source that lands on this surface when its top-left corner is put at
// (x, y). The source may have a different size, unlike in CombineAll.
template <class Op>
void CDibSurface::CombineAt(const CDibSurface& source, int x, int y, Op op) {
    if (!m_pBits || !source.m_pBits)
        return;
    int cx = x, cy = y, w = source.m_nWidth, h = source.m_nHeight;
    if (!ClipRect(cx, cy, w, h))
        return;
    // What clipping cut from the left and top is skipped in the source as well. With x = -3 and cx
    // moved to 0, sx is 3, so source column 3 lands on column 0.
    const int sx = cx - x, sy = cy - y;
    for (int j = 0; j < h; ++j) {
        std::uint32_t* p = Row(cy + j) + cx;
        const std::uint32_t* s = source.Row(sy + j) + sx;
        for (int i = 0; i < w; ++i)
            p[i] = op(p[i], s[i]);
    }
}

void CDibSurface::BlendAll(int r, int g, int b, int a) {
    BlendRect(0, 0, m_nWidth, m_nHeight, r, g, b, a);
}

void CDibSurface::AverageAll(int r, int g, int b) {
    const std::uint32_t s = MakePixel(r, g, b);
    const std::size_t count = static_cast<std::size_t>(m_nWidth) * m_nHeight;
    for (std::size_t i = 0; i < count; ++i)
        m_pBits[i] = Average(m_pBits[i], s);
}

// Sets the pixels whose x + y is odd: row 0 starts at column 1, row 1 at column 0. The others keep
// their value.
void CDibSurface::CheckerAll(int r, int g, int b) {
    const std::uint32_t value = MakePixel(r, g, b);
    for (int y = 0; y < m_nHeight; ++y) {
        std::uint32_t* p = Row(y);
        for (int x = (y + 1) & 1; x < m_nWidth; x += 2)
            p[x] = value;
    }
}

void CDibSurface::CopyTo(CDibSurface& other) const {
    other.CopyFrom(*this);
}

void CDibSurface::CopyFrom(const CDibSurface& other) {
    // Copying a surface onto itself would change nothing, and a size mismatch leaves the target
    // untouched rather than copying a part.
    if (this == &other || !m_pBits || !other.m_pBits || !HasSize(other.m_nWidth, other.m_nHeight))
        return;
    CopyDwords(m_pBits.get(), other.m_pBits.get(), m_nWidth * m_nHeight);
}

// Source pixels equal to the key leave the target alone. The comparison takes the whole 32-bit
// word, so a differing top byte makes a pixel of the same colour count as a different one.
void CDibSurface::CopyFromKeyed(const CDibSurface& other, int r, int g, int b) {
    const std::uint32_t key = MakePixel(r, g, b);
    CombineAll(other, [key](std::uint32_t p, std::uint32_t s) { return s == key ? p : s; });
}

// In this family the From form goes through CombineAll and needs equal sizes, while the At form
// goes through CombineAt and clips. Both share one operation, so a change to it reaches the two
// together.
void CDibSurface::AddFrom(const CDibSurface& other) { CombineAll(other, AddOp); }
void CDibSurface::AddAt(const CDibSurface& source, int x, int y) { CombineAt(source, x, y, AddOp); }

void CDibSurface::BlendFrom(const CDibSurface& other, int a) {
    CombineAll(other, [a](std::uint32_t p, std::uint32_t s) { return BlendWord(p, s, a); });
}
void CDibSurface::BlendAt(const CDibSurface& source, int x, int y, int a) {
    CombineAt(source, x, y, [a](std::uint32_t p, std::uint32_t s) { return BlendWord(p, s, a); });
}

void CDibSurface::AverageFrom(const CDibSurface& other) { CombineAll(other, Average); }
void CDibSurface::AverageAt(const CDibSurface& source, int x, int y) { CombineAt(source, x, y, Average); }
void CDibSurface::DarkenFrom(const CDibSurface& other) { CombineAll(other, DarkenOp); }
void CDibSurface::DarkenAt(const CDibSurface& source, int x, int y) { CombineAt(source, x, y, DarkenOp); }
void CDibSurface::LightenFrom(const CDibSurface& other) { CombineAll(other, LightenOp); }
void CDibSurface::LightenAt(const CDibSurface& source, int x, int y) { CombineAt(source, x, y, LightenOp); }
void CDibSurface::DifferenceFrom(const CDibSurface& other) { CombineAll(other, DifferenceOp); }
void CDibSurface::DifferenceAt(const CDibSurface& source, int x, int y) { CombineAt(source, x, y, DifferenceOp); }
void CDibSurface::MultiplyFrom(const CDibSurface& other) { CombineAll(other, MultiplyOp); }
void CDibSurface::MultiplyAt(const CDibSurface& source, int x, int y) { CombineAt(source, x, y, MultiplyOp); }
void CDibSurface::ScreenFrom(const CDibSurface& other) { CombineAll(other, ScreenOp); }
void CDibSurface::ScreenAt(const CDibSurface& source, int x, int y) { CombineAt(source, x, y, ScreenOp); }

// The word is copied whole, so the source's top byte arrives too, whereas the PerChannel and
// Average combinations leave it 0.
void CDibSurface::DrawImage(const CDibSurface& source, int x, int y) {
    CombineAt(source, x, y, [](std::uint32_t, std::uint32_t s) { return s; });
}

void CDibSurface::DrawImageKeyed(const CDibSurface& source, int x, int y, int r, int g, int b) {
    const std::uint32_t key = MakePixel(r, g, b);
    CombineAt(source, x, y, [key](std::uint32_t p, std::uint32_t s) { return s == key ? p : s; });
}

// Each source pixel brings its own blend amount, 0 to 255, in its top byte. A source whose top
// bytes are 0 thus passes 0 for every pixel.
void CDibSurface::DrawImageAlpha(const CDibSurface& source, int x, int y) {
    CombineAt(source, x, y, [](std::uint32_t p, std::uint32_t s) { return BlendWord(p, s, static_cast<int>(s >> 24)); });
}

// Nearest-neighbour copy of the source scaled by (sx, sy) to (x, y); `op`
// combines the destination pixel with the sampled source pixel.
template <class Op>
void CDibSurface::ScaledCopy(const CDibSurface& source, int x, int y, double sx, double sy, Op op) {
    if (!m_pBits || !source.m_pBits)
        return;
    // The scaled size is truncated, so a source 5 wide at scale 1.5 covers 7 columns.
    int cx = x, cy = y, w = TruncToInt(source.m_nWidth * sx), h = TruncToInt(source.m_nHeight * sy);
    if (!ClipRect(cx, cy, w, h))
        return;
    const long long stepX = ScaleStep(sx), stepY = ScaleStep(sy);
    // Converts the clipped-off target pixels back to source pixels: with 10 columns cut at scale
    // 2, sampling starts at source column 5.
    const int startColumn = TruncToInt((cx - x) / sx);
    const int startRow = TruncToInt((cy - y) / sy);
    for (int i = 0; i < h; ++i) {
        std::uint32_t* p = Row(cy + i) + cx;
        // Multiplying the step by the index, rather than adding it up, needs 64 bits before the
        // shift. At scale 2 the target rows 0, 1, 2, 3 read source rows 0, 0, 1, 1, and the
        // minimum holds the last row if rounding runs over.
        const long long row = std::min<long long>(startRow + ((stepY * i) >> 16), source.m_nHeight - 1);
        const std::uint32_t* s = source.Row(static_cast<int>(row));
        for (int j = 0; j < w; ++j) {
            // Rounding of the scaled size must not read past the source.
            const long long column = std::min<long long>(startColumn + ((stepX * j) >> 16), source.m_nWidth - 1);
            p[j] = op(p[j], s[column]);
        }
    }
}

// A vertical scale of 1 walks the rows one to one: step 65536, start row
// clippedY − y.
void CDibSurface::DrawImageScaledX(const CDibSurface& source, int x, int y, double sx) {
    DrawImageScaled(source, x, y, sx, 1.0);
}

void CDibSurface::DrawImageScaled(const CDibSurface& source, int x, int y, double sx, double sy) {
    ScaledCopy(source, x, y, sx, sy, [](std::uint32_t, std::uint32_t s) { return s; });
}

void CDibSurface::DrawImageScaledBlend(const CDibSurface& source, int x, int y, double scale, int a) {
    // Keeps the low byte, so 256 becomes 0 and -1 becomes 255. BlendFrom and BlendAt pass their
    // amount on unmasked.
    a &= 0xFF;
    ScaledCopy(source, x, y, scale, scale, [a](std::uint32_t p, std::uint32_t s) { return BlendWord(p, s, a); });
}
