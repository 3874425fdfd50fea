// Character outlines in the system's native form, for capturing text as
// vector glyphs. A buffer holds one contour after another: a 16-byte header
// (size of the contour in bytes with the header, type 24, start point), then
// records of a 16-bit type (1 lines, 2 quadratic spline with implied on-curve
// mid-points, 3 cubic segments as control, control, end), a 16-bit point
// count and the points. Points are 16.16 fixed-point pairs, y up, all little
// endian.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fonts/Fonts.h"

namespace platform {

constexpr std::uint32_t TT_POLYGON_TYPE = 24;
constexpr std::uint16_t TT_PRIM_LINE = 1;
constexpr std::uint16_t TT_PRIM_QSPLINE = 2;
constexpr std::uint16_t TT_PRIM_CSPLINE = 3;

// A 2×2 transformation of 16.16 values.
struct MAT2 {
    std::int32_t eM11 = 65536, eM12 = 0, eM21 = 0, eM22 = 65536;
};

struct GLYPHMETRICS {
    unsigned gmBlackBoxX = 0;
    unsigned gmBlackBoxY = 0;
    POINT gmptGlyphOrigin{};
    short gmCellIncX = 0;
    short gmCellIncY = 0;
};

// Height, ascent, descent and external leading of a logical font with the
// rounding of the system the documents were made on: a positive height is
// the cell (the OS/2 ascent plus descent), a negative one the em.
bool GetOutlineTextMetrics(const LOGFONT& font, TEXTMETRIC* out);

// The native outline of `code`, a character of the current code page (a
// byte, or lead byte × 256 + trail byte), under `transform`: unhinted, at
// the font's size, the advance in whole pixels. False when the face cannot
// be loaded.
bool GetGlyphOutlineNative(const LOGFONT& font, unsigned code, const MAT2& transform, GLYPHMETRICS* metrics,
                           std::vector<std::uint8_t>* buffer);

// One installed scalable face: its family name and the character sets its
// code-page bits name (0 Western, 238, 204, 161, 162, 177, 178, 186, 163,
// 222, 128, 134, 129, 136, 130, 77, 255, 2), in bit order.
struct InstalledFace {
    std::string family;
    std::string file;
    std::vector<int> charSets;
    // Every glyph of the same width.
    bool fixedPitch = false;
};
// Every TrueType or OpenType face fontconfig knows, in its order.
std::vector<InstalledFace> ListInstalledFaces();

// The installed family a face name is drawn with: the dialog faces' stand-in,
// else the system's own match for the name (its substitutions and
// defaults); empty when nothing is installed.
std::string MatchFamily(std::string_view face);

// A style of a face: weight on the 100-900 scale, italic or oblique.
struct FaceStyle {
    int weight = 400;
    bool italic = false;
};
// The styles installed under a family name, in fontconfig's order.
std::vector<FaceStyle> ListFaceStyles(std::string_view family);
// The style the family really gives for a request (no synthesis); false
// when the family itself is not installed.
bool MatchFaceStyle(std::string_view family, FaceStyle wanted, FaceStyle* got);

}  // namespace platform
