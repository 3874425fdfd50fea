// Colour words of the renderer. A COLORREF has red in the low byte, then
// green, then blue; a surface pixel value has blue in the low byte, then green,
// then red, and a top byte of 0. Conversions swap red and blue.
#pragma once

#include <cstdint>

using COLORREF = std::uint32_t;

namespace render {

constexpr COLORREF MakeColorRef(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xFF) | (g & 0xFF) << 8 | (b & 0xFF) << 16);
}
constexpr int RedOf(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(COLORREF c) { return static_cast<int>(c >> 8 & 0xFF); }
constexpr int BlueOf(COLORREF c) { return static_cast<int>(c >> 16 & 0xFF); }

constexpr std::uint32_t MakePixel(int r, int g, int b) {
    return static_cast<std::uint32_t>((b & 0xFF) | (g & 0xFF) << 8 | (r & 0xFF) << 16);
}
constexpr std::uint32_t PixelFromColorRef(COLORREF c) {
    return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
}
constexpr COLORREF ColorRefFromPixel(std::uint32_t p) {
    return (p & 0xFF) << 16 | (p & 0xFF00) | (p >> 16 & 0xFF);
}

// One channel blended toward `next` with weight a (0..256): a = 256 gives the
// new value, 255 almost. Products in signed 32-bit, arithmetic shift, and the
// low byte is what is stored.
constexpr int BlendChannel(int old, int next, int a) { return ((next - old) * a + old * 256) >> 8; }

// Blends a whole pixel (or COLORREF: the formula is the same per byte).
constexpr std::uint32_t BlendWord(std::uint32_t old, std::uint32_t next, int a) {
    const int c0 = BlendChannel(static_cast<int>(old & 0xFF), static_cast<int>(next & 0xFF), a);
    const int c1 = BlendChannel(static_cast<int>(old >> 8 & 0xFF), static_cast<int>(next >> 8 & 0xFF), a);
    const int c2 = BlendChannel(static_cast<int>(old >> 16 & 0xFF), static_cast<int>(next >> 16 & 0xFF), a);
    return static_cast<std::uint32_t>((c0 & 0xFF) | (c1 & 0xFF) << 8 | (c2 & 0xFF) << 16);
}

// The three channels of a COLORREF as signed values, for mixing formulas.
struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;

    static constexpr Rgb Of(COLORREF c) { return {RedOf(c), GreenOf(c), BlueOf(c)}; }
    constexpr COLORREF ToColorRef() const { return MakeColorRef(r, g, b); }
};

}  // namespace render
