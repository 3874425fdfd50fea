// Fonts: logical fonts by handle, their metrics and glyphs, and the lookup of
// a face name to a font file through fontconfig and FreeType.
//
// Dialog faces ("MS Shell Dlg", "Segoe UI", "Tahoma", the message font, ...)
// all map to DejaVu Sans, so that text metrics, and with them every dialog
// layout, are the same on every machine. At an em of p pixels a font's
// ascent is ceil(ascender × p / units per em) and its descent
// ceil(-descender × p / units per em) from the horizontal header; a text's
// width sums the advances of its characters, each rounded to whole pixels.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/WinTypes.h"

namespace platform {

enum : int { FW_NORMAL = 400, FW_BOLD = 700 };
enum : std::uint8_t { DEFAULT_CHARSET = 1, ANSI_CHARSET = 0, PROOF_QUALITY = 2 };

struct LOGFONT {
    int lfHeight = 0;  // < 0: em height in pixels; > 0: cell height
    int lfWidth = 0;
    int lfEscapement = 0;
    int lfOrientation = 0;
    int lfWeight = FW_NORMAL;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = DEFAULT_CHARSET;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    std::string lfFaceName;
};

struct TEXTMETRIC {
    int tmHeight = 0;
    int tmAscent = 0;
    int tmDescent = 0;
    int tmInternalLeading = 0;
    int tmExternalLeading = 0;
    int tmAveCharWidth = 0;
    int tmMaxCharWidth = 0;
    int tmWeight = 0;
    // Below the baseline: where the underline's top row lies, and its rows.
    int underlineOffset = 1;
    int underlineThickness = 1;
};

// A logical font; null when the face cannot be found at all.
HFONT CreateFontIndirect(const LOGFONT& font);
HFONT CreateFont(int height, int weight, bool italic, bool underline, std::string_view face);
bool DeleteFont(HFONT font);
bool GetFontInfo(HFONT font, LOGFONT* out);
// Fonts created and not yet deleted (tests look for leaks with it).
std::size_t LiveFontCount();
// The font dialogs and controls use when none is set: "MS Shell Dlg" 8 points at the screen's resolution.
HFONT GetDefaultGuiFont();

bool GetTextMetrics(HFONT font, TEXTMETRIC* out);
SIZE GetTextExtent(HFONT font, std::string_view text);  // text in the code page
// Average width of the 52 letters a-z A-Z and the font height: the units
// dialog templates are measured in.
SIZE GetDialogBaseUnits(HFONT font);

// One glyph's coverage: `width` × `height` bytes (0 none, 255 full), its
// top-left corner at (penX + left, baseline - top).
struct GlyphImage {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};
// Calls `draw` for every character of the text with the pen position
// (pixels from the text's start) and the glyph; returns the text's width.
int ForEachGlyph(HFONT font, std::string_view text, const std::function<void(int penX, const GlyphImage&)>& draw);

// Another library of the process (the web engine) uses fontconfig too:
// fontconfig is then not shut down at exit, where its caches may still be held.
void ShareFontconfig();

// --- face lookup
// The face actually used for a requested face name.
std::string SubstituteFace(std::string_view face);
// The font file of a face (after substitution), weight and slant, through
// fontconfig; empty when nothing is installed.
std::string FindFontFile(std::string_view face, int weight, bool italic);
// A font file whose faces the lookups find by family until the added files
// are removed again; false when the file holds no face.
bool AddFontFileForLookups(const std::string& file);
// The file holds a face FreeType can read.
bool IsFontFile(const std::string& file);
void RemoveAddedFontFiles();

}  // namespace platform
