/*
 * Finds font files through fontconfig, loads them with FreeType, and measures and renders text for
 * fonts known by handle. CreateFontIndirect asks FindFontFile for a file, loads or reuses its face
 * and stores a Font under a new handle, which the metric and drawing functions look up again on
 * each call. Library holds faces and fonts under one mutex, FontconfigState holds the
 * configuration under another, and the two are never held together. Neither mutex is recursive, so
 * functions that build on one another let go of the lock in between.
 */
#include "platform/fonts/Fonts.h"
#include "platform/Ascii.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_ADVANCES_H

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <atomic>
#include <mutex>

#include "platform/CodePage.h"
#include "platform/ui/Window.h"

namespace platform {

namespace {

// Owns the FreeType face and keeps its measures in font units, to be scaled by em / upem on use.
// It is shared through shared_ptr, since a plain copy would release the same face twice.
struct Face {
    FT_Face face = nullptr;
    int upem = 2048;
    int ascender = 0;
    int descender = 0;
    int lineGap = 0;
    int avgWidth = 0;
    int maxAdvance = 0;
    int underlinePosition = 0;
    int underlineThickness = 0;
    ~Face() {
        if (face)
            FT_Done_Face(face);
    }
};

// A size and style over a Face that other fonts may share; `em` is the scale for this font alone.
struct Font {
    LOGFONT log;
    std::shared_ptr<Face> face;
    int em = 0;  // pixels
};

struct Library {
    std::mutex mutex;
    FT_Library ft = nullptr;
    std::map<std::string, std::shared_ptr<Face>> faces;  // by file
    std::map<std::uintptr_t, Font> fonts;
    std::uintptr_t next = 1;
    HFONT defaultGui = nullptr;
    Library() { FT_Init_FreeType(&ft); }
    // Faces must go before the FreeType library, which would otherwise free them first and leave
    // each ~Face with a dead pointer. Clearing both maps drops the references held here.
    ~Library() {
        fonts.clear();
        faces.clear();
        if (ft)
            FT_Done_FreeType(ft);
    }
};

Library& L() {
    static Library lib;
    return lib;
}

const char* const kFallbackFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The caller holds the library's mutex. A loaded face stays cached by file name until exit; a
// failure is not cached, so the file is tried again next time.
std::shared_ptr<Face> LoadFace(const std::string& file) {
    auto& lib = L();
    if (auto it = lib.faces.find(file); it != lib.faces.end())
        return it->second;
    FT_Face ftFace = nullptr;
    if (!lib.ft || FT_New_Face(lib.ft, file.c_str(), 0, &ftFace) != 0)
        return nullptr;
    auto face = std::make_shared<Face>();
    face->face = ftFace;
    // Faces that are not scalable report 0 units, which would later be a divisor.
    face->upem = ftFace->units_per_EM ? ftFace->units_per_EM : 2048;
    // The horizontal header's values are preferred; FreeType's own are the substitute for formats
    // without that table.
    if (auto* hhea = static_cast<TT_HoriHeader*>(FT_Get_Sfnt_Table(ftFace, FT_SFNT_HHEA))) {
        face->ascender = hhea->Ascender;
        face->descender = hhea->Descender;
        face->lineGap = hhea->Line_Gap;
        face->maxAdvance = hhea->advance_Width_Max;
    } else {
        face->ascender = ftFace->ascender;
        face->descender = ftFace->descender;
        face->maxAdvance = ftFace->max_advance_width;
    }
    if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(ftFace, FT_SFNT_OS2)))
        face->avgWidth = os2->xAvgCharWidth;
    face->underlinePosition = ftFace->underline_position;
    face->underlineThickness = ftFace->underline_thickness;
    lib.faces[file] = face;
    return face;
}

// Rounds up for both signs: 7 / 2 gives 4 and -7 / 2 gives -3. `b` must be positive.
int CeilDiv(long long a, long long b) { return static_cast<int>(a >= 0 ? (a + b - 1) / b : -((-a) / b)); }
// Rounds to nearest, halves away from zero: 5 / 2 gives 3 and -5 / 2 gives -3. `b` must be
// positive.
int RoundDiv(long long a, long long b) { return static_cast<int>(a >= 0 ? (a + b / 2) / b : -((-a + b / 2) / b)); }

// The caller holds the library's mutex, and the pointer is good only while it does, as DeleteFont
// may erase the entry afterwards.
Font* FindFont(HFONT font) {
    auto& fonts = L().fonts;
    auto it = fonts.find(reinterpret_cast<std::uintptr_t>(font));
    return it == fonts.end() ? nullptr : &it->second;
}

// The text's characters as code points.
std::u32string Decode(std::string_view text) {
    const std::string utf8 = ToUtf8(text);
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // The lead byte tells how many bytes follow. C3 A9 has one: 3 << 6 | 0x29 gives U+00E9.
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        ++i;
        for (int k = 0; k < extra && i < utf8.size(); ++k, ++i)
            cp = cp << 6 | (static_cast<unsigned char>(utf8[i]) & 0x3F);
        out.push_back(cp);
    }
    return out;
}

// Takes the unhinted width in font units and rounds it to whole pixels for each character. 1303
// units at em 12 and 2048 units per em are 7.63, so 8 pixels. A character the font lacks has glyph
// index 0 and gets the width of the missing-glyph shape.
int Advance(const Font& f, char32_t cp) {
    FT_Face face = f.face->face;
    const FT_UInt glyph = FT_Get_Char_Index(face, cp);
    FT_Fixed advance = 0;
    if (FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance) != 0)
        return 0;
    return RoundDiv(static_cast<long long>(advance) * f.em, f.face->upem);
}

}  // namespace

// Maps the usual dialog faces, and an empty name, to one family without regard to ASCII case.
// Other names come back unchanged.
std::string SubstituteFace(std::string_view face) {
    static const char* const dialogFaces[] = {"",        "ms shell dlg", "ms shell dlg 2", "ms sans serif", "segoe ui",
                                              "tahoma", "system",       "arial",          "microsoft sans serif"};
    const std::string lower = AsciiLower(face);
    for (const char* d : dialogFaces)
        if (lower == d)
            return "DejaVu Sans";
    return std::string(face);
}

namespace {
std::atomic<bool> g_fontconfigShared{false};
}  // namespace

// Must be called before exit to matter: the flag is read when FontconfigState is destroyed.
void ShareFontconfig() { g_fontconfigShared = true; }

namespace {

// One configuration for the process, released at exit so that leak
// checkers see nothing left.
struct FontconfigState {
    // Null when fontconfig cannot load its configuration; the users of it test for that.
    FcConfig* config = FcInitLoadConfigAndFonts();
    std::mutex mutex;
    ~FontconfigState() {
        if (config)
            FcConfigDestroy(config);
        // Another library's caches may still be alive: its fonts stay.
        if (!g_fontconfigShared)
            FcFini();
    }
};

FontconfigState& Fontconfig() {
    static FontconfigState state;
    return state;
}

}  // namespace

// Tests by loading, so a good file is in the face cache afterwards.
bool IsFontFile(const std::string& file) {
    std::lock_guard lock(L().mutex);
    return LoadFace(file) != nullptr;
}

bool AddFontFileForLookups(const std::string& file) {
    // Done before the fontconfig lock is taken, as it locks the library's mutex itself.
    if (!IsFontFile(file))
        return false;
    FontconfigState& fc = Fontconfig();
    std::lock_guard lock(fc.mutex);
    return fc.config && FcConfigAppFontAddFile(fc.config, reinterpret_cast<const FcChar8*>(file.c_str())) == FcTrue;
}

// Affects later lookups only: fonts already created keep their faces.
void RemoveAddedFontFiles() {
    FontconfigState& fc = Fontconfig();
    std::lock_guard lock(fc.mutex);
    if (fc.config)
        FcConfigAppFontClear(fc.config);
}

// Returns an empty text when no file fits. Weights from 600 up ask for bold and lower ones for
// regular; nothing in between is requested.
std::string FindFontFile(std::string_view faceName, int weight, bool italic) {
    const std::string family = SubstituteFace(faceName);
    std::string file;
    FontconfigState& fc = Fontconfig();
    std::lock_guard lock(fc.mutex);
    if (fc.config) {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcPatternAddInteger(pattern, FC_WEIGHT, weight >= 600 ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        // Both substitutions have to come before the match, which expects a completed pattern.
        FcConfigSubstitute(fc.config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(fc.config, pattern, &result)) {
            FcChar8* path = nullptr;
            FcChar8* matchedFamily = nullptr;
            // The dialog face must be exactly the one asked for, or layouts drift.
            if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
                FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
                (family != "DejaVu Sans" || AsciiLower(reinterpret_cast<const char*>(matchedFamily)) == "dejavu sans"))
                file = reinterpret_cast<const char*>(path);
            // `path` and `matchedFamily` belong to the match, so the file name is copied before
            // this.
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    // The fixed file is a regular upright face, so it stands in here only for that style.
    if (file.empty() && family == "DejaVu Sans" && weight < 600 && !italic && std::filesystem::exists(kFallbackFile))
        file = kFallbackFile;
    return file;
}

HFONT CreateFontIndirect(const LOGFONT& log) {
    // Looked up before the library's mutex is taken, which keeps the two locks apart.
    std::string file = FindFontFile(log.lfFaceName, log.lfWeight, log.lfItalic != 0);
    auto& lib = L();
    std::lock_guard lock(lib.mutex);
    std::shared_ptr<Face> face = file.empty() ? nullptr : LoadFace(file);
    // A last resort for every family and style: better a plain face than no font.
    if (!face && std::filesystem::exists(kFallbackFile))
        face = LoadFace(kFallbackFile);
    if (!face)
        return nullptr;
    Font font{log, face, 0};
    // A negative height is the em size itself; a positive one is the height of the whole line,
    // ascent plus descent. With 2048 units per em, ascender 1900 and descender -500, height 16
    // gives 16 * 2048 / 2400, so em 14. Zero picks 12.
    if (log.lfHeight < 0)
        font.em = -log.lfHeight;
    else if (log.lfHeight > 0)
        font.em = std::max(1, RoundDiv(static_cast<long long>(log.lfHeight) * face->upem,
                                       face->ascender - face->descender));
    else
        font.em = 12;
    // Handles count up from 1, so null is never one and a deleted font's handle is not given out
    // again.
    const std::uintptr_t id = lib.next++;
    lib.fonts.emplace(id, std::move(font));
    return reinterpret_cast<HFONT>(id);
}

HFONT CreateFont(int height, int weight, bool italic, bool underline, std::string_view face) {
    LOGFONT log;
    log.lfHeight = height;
    log.lfWeight = weight;
    log.lfItalic = italic;
    log.lfUnderline = underline;
    log.lfFaceName = std::string(face);
    return CreateFontIndirect(log);
}

bool DeleteFont(HFONT font) {
    auto& lib = L();
    std::lock_guard lock(lib.mutex);
    // The default font is shared by everyone who asked for it and stays until exit.
    if (font == lib.defaultGui)
        return false;
    return lib.fonts.erase(reinterpret_cast<std::uintptr_t>(font)) != 0;
}

bool GetFontInfo(HFONT font, LOGFONT* out) {
    std::lock_guard lock(L().mutex);
    Font* f = FindFont(font);
    if (!f || !out)
        return false;
    *out = f->log;
    return true;
}

std::size_t LiveFontCount() {
    auto& lib = L();
    std::lock_guard lock(lib.mutex);
    // The default font is left out, so the count covers just the fonts callers have to delete.
    return lib.fonts.size() - (lib.defaultGui ? 1 : 0);
}

HFONT GetDefaultGuiFont() {
    auto& lib = L();
    {
        std::lock_guard lock(lib.mutex);
        if (lib.defaultGui)
            return lib.defaultGui;
    }
    // Created without the lock, because CreateFont takes it. At 96 dpi, 8 points are 8 * 96 / 72 =
    // 10.67 pixels before rounding, passed as a negative height to mean the em size.
    HFONT font = CreateFont(-MulDiv(8, GetScreenDpi(), 72), FW_NORMAL, false, false, "MS Shell Dlg");
    std::lock_guard lock(lib.mutex);
    // Another thread may have set the default meanwhile; its font wins and ours is dropped, so all
    // callers get the same handle.
    if (!lib.defaultGui)
        lib.defaultGui = font;
    else
        lib.fonts.erase(reinterpret_cast<std::uintptr_t>(font));
    return lib.defaultGui;
}

bool GetTextMetrics(HFONT font, TEXTMETRIC* out) {
    std::lock_guard lock(L().mutex);
    Font* f = FindFont(font);
    if (!f || !out)
        return false;
    const Face& face = *f->face;
    TEXTMETRIC tm;
    // Ascent and descent round up so that the line has room for the tallest parts. With ascender
    // 1900, descender -500 and em 12 they are 11.13 and 2.93, so 12 and 3: height 15, internal
    // leading 3.
    tm.tmAscent = CeilDiv(static_cast<long long>(face.ascender) * f->em, face.upem);
    tm.tmDescent = CeilDiv(-static_cast<long long>(face.descender) * f->em, face.upem);
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    tm.tmInternalLeading = std::max(0, tm.tmHeight - f->em);
    tm.tmExternalLeading = std::max(0, RoundDiv(static_cast<long long>(face.lineGap) * f->em, face.upem));
    tm.tmAveCharWidth = RoundDiv(static_cast<long long>(face.avgWidth) * f->em, face.upem);
    tm.tmMaxCharWidth = RoundDiv(static_cast<long long>(face.maxAdvance) * f->em, face.upem);
    tm.tmWeight = f->log.lfWeight;
    // Font units count upwards from the baseline, so a position below it is negative and is turned
    // round here. At least 1 keeps the line off the baseline at small sizes.
    tm.underlineOffset = std::max(1, RoundDiv(-static_cast<long long>(face.underlinePosition) * f->em, face.upem));
    tm.underlineThickness = std::max(1, RoundDiv(static_cast<long long>(face.underlineThickness) * f->em, face.upem));
    *out = tm;
    return true;
}

SIZE GetTextExtent(HFONT font, std::string_view text) {
    TEXTMETRIC tm;
    // The metrics call has released the lock by the time it returns, so the font is looked up
    // again below in case it was deleted in between.
    if (!GetTextMetrics(font, &tm))
        return {};
    const std::u32string chars = Decode(text);
    std::lock_guard lock(L().mutex);
    Font* f = FindFont(font);
    if (!f)
        return {};
    int width = 0;
    // An empty text has width 0 but still the full line height.
    for (char32_t c : chars)
        width += Advance(*f, c);
    return {width, tm.tmHeight};
}

SIZE GetDialogBaseUnits(HFONT font) {
    TEXTMETRIC tm;
    if (!GetTextMetrics(font, &tm))
        return {};
    const SIZE extent = GetTextExtent(font, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // The average width of the 52 letters, rounded: an extent of 338 gives 338 / 26 = 13, then 14
    // / 2 = 7.
    return {(extent.cx / 26 + 1) / 2, tm.tmHeight};
}

// Returns the pen position after the last character, which is the same width GetTextExtent gives,
// as both add up Advance. An empty `draw` just measures.
int ForEachGlyph(HFONT font, std::string_view text, const std::function<void(int penX, const GlyphImage&)>& draw) {
    const std::u32string chars = Decode(text);
    std::vector<std::pair<int, GlyphImage>> glyphs;
    int pen = 0;
    {
        std::lock_guard lock(L().mutex);
        Font* f = FindFont(font);
        if (!f)
            return 0;
        FT_Face face = f->face->face;
        // The face is shared by fonts of different sizes, so its size must be set on each call.
        // Width 0 means the same as the height.
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(f->em));
        for (char32_t c : chars) {
            const FT_UInt index = FT_Get_Char_Index(face, c);
            GlyphImage image;
            if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0) {
                const FT_Bitmap& bm = face->glyph->bitmap;
                image.left = face->glyph->bitmap_left;
                image.top = face->glyph->bitmap_top;
                image.width = static_cast<int>(bm.width);
                image.height = static_cast<int>(bm.rows);
                image.coverage.resize(static_cast<std::size_t>(image.width) * image.height);
                for (int y = 0; y < image.height; ++y)
                    for (int x = 0; x < image.width; ++x) {
                        // Rows are `pitch` bytes apart, which can be more than the width.
                        const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
                        // Monochrome bitmaps hold 8 pixels a byte, the leftmost in the highest
                        // bit: x = 10 reads byte 1, shifted by 5. The bit becomes 0 or 255 to
                        // match grey coverage.
                        std::uint8_t v = bm.pixel_mode == FT_PIXEL_MODE_MONO
                                             ? ((row[x >> 3] >> (7 - (x & 7))) & 1) * 255
                                             : row[x];
                        image.coverage[static_cast<std::size_t>(y) * image.width + x] = v;
                    }
            }
            // A glyph that failed to load is kept as an empty image, and the pen moves on all the
            // same.
            glyphs.emplace_back(pen, std::move(image));
            pen += Advance(*f, c);
        }
    }
    // Drawing waits until the lock is released, so `draw` may itself call the font functions here.
    if (draw)
        for (auto& [x, image] : glyphs)
            draw(x, image);
    return pen;
}

}  // namespace platform
