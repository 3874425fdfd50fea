/*
 * Turns characters of a logical font into native outline buffers and text metrics through
 * FreeType, and answers questions about installed families and styles through fontconfig. The
 * outline and metrics calls lock one process-wide library object, have FindFontFile choose a file,
 * take its face from a cache and scale font units to pixels in floating point. A glyph's points
 * are then transformed, converted to 16.16 and written contour by contour into a byte buffer. The
 * face listing takes the same lock but opens its faces outside the cache. The family and style
 * queries touch none of that shared state and do not take the lock.
 */
#include "platform/fonts/GlyphOutline.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>
#include <map>
#include <memory>
#include <mutex>

#include "platform/CodePage.h"

namespace platform {

namespace {

// Owns one open FreeType face together with its vertical metrics. These stay in font units, so one
// entry serves logical fonts of different heights.
struct OutlineFace {
    FT_Face face = nullptr;
    double cellUnits = 0;    // OS/2 ascent + descent, in font units
    double winAscent = 0;
    double winDescent = 0;
    double lineGap = 0;      // of the horizontal header
    double hheaHeight = 0;   // ascender - descender of the horizontal header
    ~OutlineFace()
    {
        if (face)
            FT_Done_Face(face);
    }
};

// The mutex guards the map and also the faces in it: loading a glyph overwrites the face's single
// glyph slot, so a caller keeps the lock until it has finished reading the outline.
struct OutlineLibrary {
    std::mutex mutex;
    FT_Library ft = nullptr;
    std::map<std::string, std::unique_ptr<OutlineFace>> faces;
    OutlineLibrary() { FT_Init_FreeType(&ft); }
    ~OutlineLibrary()
    {
        // The faces must go first: FT_Done_FreeType releases the faces still open, and closing
        // them afterwards would touch freed memory.
        faces.clear();
        if (ft)
            FT_Done_FreeType(ft);
    }
};

OutlineLibrary& Lib()
{
    static OutlineLibrary lib;
    return lib;
}

// The face of a logical font, loaded once per file; null when none is
// installed or the file is not a face. Called with the library locked.
OutlineFace* FaceOf(const LOGFONT& font)
{
    // The cache key is the file found, so face names that resolve to the same file share one
    // entry.
    const std::string file = FindFontFile(font.lfFaceName, font.lfWeight, font.lfItalic != 0);
    if (file.empty())
        return nullptr;
    OutlineLibrary& lib = Lib();
    if (auto it = lib.faces.find(file); it != lib.faces.end())
        return it->second.get();
    FT_Face ftFace = nullptr;
    if (!lib.ft || FT_New_Face(lib.ft, file.c_str(), 0, &ftFace) != 0)
        return nullptr;
    auto face = std::make_unique<OutlineFace>();
    face->face = ftFace;
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(ftFace, FT_SFNT_HHEA));
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(ftFace, FT_SFNT_OS2));
    // The descender is negative below the baseline, so subtracting adds its depth: 1900 and -500
    // give 2400.
    face->hheaHeight = hhea ? hhea->Ascender - hhea->Descender : ftFace->ascender - ftFace->descender;
    face->lineGap = hhea ? hhea->Line_Gap : 0;
    // Version 0xFFFF is FreeType's mark for an absent OS/2 table. Without usable values there, the
    // horizontal header supplies the cell, its descender negated to count downwards as
    // usWinDescent does.
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
        face->winAscent = os2->usWinAscent;
        face->winDescent = os2->usWinDescent;
    } else {
        face->winAscent = hhea ? hhea->Ascender : ftFace->ascender;
        face->winDescent = hhea ? -hhea->Descender : -ftFace->descender;
    }
    face->cellUnits = face->winAscent + face->winDescent;
    // ScaleOf divides by both of these values. Returning here also closes the face through its
    // unique_ptr, and nothing is cached, so the next request tries the file again.
    if (face->cellUnits <= 0 || ftFace->units_per_EM == 0)
        return nullptr;
    OutlineFace* result = face.get();
    // Moving the unique_ptr leaves the object where it is, and entries stay until the library
    // object is destroyed, so the returned pointer remains valid.
    lib.faces.emplace(file, std::move(face));
    return result;
}

// Pixels per font unit: a positive height sizes the cell, a negative one the
// em; 0 asks for the usual 12 pixels.
double ScaleOf(const OutlineFace& face, int height)
{
    // With a cell of 2400 units, height 24 gives 0.01 pixels per unit. With 2048 units per em,
    // height -16 gives 16 / 2048 = 1/128.
    if (height > 0)
        return height / face.cellUnits;
    const double em = height < 0 ? -static_cast<double>(height) : 12.0;
    return em / face.face->units_per_EM;
}

// 1.5 becomes 98304. The value has to lie within about ±32768 to fit the 16 integer bits.
std::int32_t ToFixed(double value)
{
    return static_cast<std::int32_t>(std::lround(value * 65536.0));
}

void Put16(std::vector<std::uint8_t>& out, std::uint16_t v)
{
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Overwrites four bytes that must already be in the buffer; WriteContour uses it to fill in a size
// known only at the end.
void Set32(std::vector<std::uint8_t>& out, size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out[at + static_cast<size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

struct FixedPoint {
    std::int32_t x = 0, y = 0;
};

// Writes one contour of the outline: a header at an on-curve point, then
// runs of on-curve points as line records and runs of control points with
// the on-curve point ending them as spline records.
void WriteContour(const FT_Outline& outline, int first, int last, const std::vector<FixedPoint>& points,
                  std::vector<std::uint8_t>& out)
{
    // The caller guarantees last >= first, so n is at least 1 and the modulo below is valid. It
    // wraps indices that run past the contour's end when the walk starts at its last point.
    const int n = last - first + 1;
    auto tag = [&](int i) { return FT_CURVE_TAG(outline.tags[first + (i % n)]); };
    auto at = [&](int i) { return points[static_cast<size_t>(first + (i % n))]; };
    auto mid = [](FixedPoint a, FixedPoint b) { return FixedPoint{(a.x + b.x) >> 1, (a.y + b.y) >> 1}; };

    // Start at the first point, or the last when the first is a control
    // point; a contour whose both ends are controls starts between them.
    int start = tag(0) == FT_CURVE_TAG_ON ? 0 : tag(n - 1) == FT_CURVE_TAG_ON ? n - 1 : -1;
    // Says only that the first and last points are both controls; points between them may still
    // lie on the curve. The midpoint used then is the on-curve point that two neighbouring
    // quadratic controls imply.
    const bool allControls = start < 0;
    const FixedPoint startPoint = allControls ? mid(at(n - 1), at(0)) : at(start);
    // The points walked after the start point, before closing on it.
    const int walked = allControls ? n : n - 1;

    const size_t header = out.size();
    // Placeholder for the contour's size, set once all records are written.
    Put32(out, 0);
    Put32(out, TT_POLYGON_TYPE);
    Put32(out, static_cast<std::uint32_t>(startPoint.x));
    Put32(out, static_cast<std::uint32_t>(startPoint.y));

    std::vector<FixedPoint> run;
    std::uint16_t runType = 0;
    // Writes the pending points as one record of the current runType, so it has to run before
    // runType changes.
    auto flush = [&] {
        if (run.empty())
            return;
        Put16(out, runType);
        Put16(out, static_cast<std::uint16_t>(run.size()));
        for (const FixedPoint& p : run) {
            Put32(out, static_cast<std::uint32_t>(p.x));
            Put32(out, static_cast<std::uint32_t>(p.y));
        }
        run.clear();
    };
    // Walk the points after the start, and back to it.
    for (int k = 1; k <= walked + 1; ++k) {
        const int i = start + k;
        const bool closing = k == walked + 1;
        const FixedPoint p = closing ? startPoint : at(i);
        const int t = closing ? FT_CURVE_TAG_ON : tag(i);
        if (t == FT_CURVE_TAG_ON) {
            // An on-curve point ends a spline run, so the record is complete. Resetting the type
            // lets a following on-curve point begin a line run.
            if (runType == TT_PRIM_QSPLINE || runType == TT_PRIM_CSPLINE) {
                run.push_back(p);
                flush();
                // On closing, a final spline has just received the start point as its end. A final
                // straight edge gets no point, because the contour closes back to its start
                // implicitly.
                runType = 0;
            } else if (!closing) {
                runType = TT_PRIM_LINE;
                run.push_back(p);
            }
        } else {
            const std::uint16_t type = t == FT_CURVE_TAG_CUBIC ? TT_PRIM_CSPLINE : TT_PRIM_QSPLINE;
            if (runType == TT_PRIM_LINE)
                flush();
            runType = type;
            run.push_back(p);
        }
    }
    // Writes line points still pending; a spline run was already flushed by the closing step.
    flush();
    // A triangle of three on-curve points gives 16 header bytes, 4 for the record's type and
    // count, and 2 × 8 for the points: 36.
    Set32(out, header, static_cast<std::uint32_t>(out.size() - header));
}

}  // namespace

// Fills the vertical metrics and the weight; the character widths stay 0 and the underline fields
// keep their defaults. On failure `out` is left untouched.
bool GetOutlineTextMetrics(const LOGFONT& font, TEXTMETRIC* out)
{
    OutlineLibrary& lib = Lib();
    std::lock_guard lock(lib.mutex);
    const OutlineFace* face = FaceOf(font);
    if (!face || !out)
        return false;
    const double scale = ScaleOf(*face, font.lfHeight);
    TEXTMETRIC tm;
    tm.tmAscent = static_cast<int>(std::lround(face->winAscent * scale));
    tm.tmDescent = static_cast<int>(std::lround(face->winDescent * scale));
    // Summing the rounded parts keeps height equal to ascent plus descent, even where rounding the
    // whole cell would differ by a pixel.
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    // Only the part of the line gap that the cell does not already cover counts. With a gap of 67,
    // a cell of 2400 and a header height of 2350, 67 - 50 leaves 17 units; a negative remainder
    // gives 0.
    const double extra = face->lineGap - (face->cellUnits - face->hheaHeight);
    tm.tmExternalLeading = extra > 0 ? static_cast<int>(std::lround(extra * scale)) : 0;
    tm.tmInternalLeading = std::max(0, tm.tmHeight - static_cast<int>(std::lround(face->face->units_per_EM * scale)));
    tm.tmWeight = font.lfWeight;
    *out = tm;
    return true;
}

// Either output pointer may be null, and neither target is changed when the result is false. A
// glyph without points, such as a space, still succeeds with an empty buffer and its advance.
bool GetGlyphOutlineNative(const LOGFONT& font, unsigned code, const MAT2& transform, GLYPHMETRICS* metrics,
                           std::vector<std::uint8_t>* buffer)
{
    // The code page's character as a Unicode code point.
    std::string bytes;
    // The lead byte goes first: 0x8140 becomes the bytes 81 40.
    if (code > 0xff)
        bytes.push_back(static_cast<char>(code >> 8));
    bytes.push_back(static_cast<char>(code & 0xff));
    const std::u16string wide = ToUtf16(bytes);
    const char32_t unicode = wide.empty() ? 0xFFFD : wide[0];

    OutlineLibrary& lib = Lib();
    std::lock_guard lock(lib.mutex);
    const OutlineFace* face = FaceOf(font);
    if (!face)
        return false;
    FT_Face ft = face->face;
    // A character the font lacks yields index 0, the font's missing-glyph shape, so the call goes
    // on with that outline instead of failing.
    const FT_UInt index = FT_Get_Char_Index(ft, unicode);
    // FT_LOAD_NO_SCALE delivers points and advance in font units, which the scale below turns into
    // pixels without FreeType's own rounding or hinting.
    if (FT_Load_Glyph(ft, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        ft->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return false;
    const double scale = ScaleOf(*face, font.lfHeight);
    const FT_Outline& outline = ft->glyph->outline;
    const double m11 = transform.eM11 / 65536.0, m12 = transform.eM12 / 65536.0;
    const double m21 = transform.eM21 / 65536.0, m22 = transform.eM22 / 65536.0;
    std::vector<FixedPoint> points(static_cast<size_t>(outline.n_points));
    double left = 0, right = 0, top = 0, bottom = 0;
    for (int i = 0; i < outline.n_points; ++i) {
        const double x = outline.points[i].x * scale, y = outline.points[i].y * scale;
        // eM21 carries y into x: with eM21 at 32768 (0.5) and the diagonal at 1, the point (10,
        // 20) moves to (20, 20), a slant to the right.
        const double tx = m11 * x + m21 * y, ty = m12 * x + m22 * y;
        points[static_cast<size_t>(i)] = {ToFixed(tx), ToFixed(ty)};
        // The first point seeds all four bounds, since a glyph need not touch the origin. Control
        // points count too, so the box can be larger than the visible curve.
        if (i == 0 || tx < left)
            left = tx;
        if (i == 0 || tx > right)
            right = tx;
        if (i == 0 || ty > top)
            top = ty;
        if (i == 0 || ty < bottom)
            bottom = ty;
    }
    std::vector<std::uint8_t> out;
    int first = 0;
    for (int c = 0; c < outline.n_contours; ++c) {
        // `contours` holds the index of each contour's last point: ends 3 and 7 mean points 0-3
        // and 4-7. A range that is empty or runs past the points is skipped.
        const int last = outline.contours[c];
        if (last >= first && last < outline.n_points)
            WriteContour(outline, first, last, points, out);
        first = last + 1;
    }
    if (metrics) {
        GLYPHMETRICS gm;
        const double advance = ft->glyph->advance.x * scale;
        // The advance is transformed as the vector (advance, 0), which is why only eM11 and eM12
        // take part.
        gm.gmCellIncX = static_cast<short>(std::lround(m11 * advance));
        gm.gmCellIncY = static_cast<short>(std::lround(m12 * advance));
        if (outline.n_points > 0) {
            // The box grows outwards to whole pixels: left -0.3 and right 5.2 give origin -1 and
            // width 6 - (-1) = 7.
            gm.gmptGlyphOrigin = {static_cast<int>(std::floor(left)), static_cast<int>(std::ceil(top))};
            gm.gmBlackBoxX = static_cast<unsigned>(std::ceil(right) - std::floor(left));
            gm.gmBlackBoxY = static_cast<unsigned>(std::ceil(top) - std::floor(bottom));
        }
        *metrics = gm;
    }
    if (buffer)
        *buffer = std::move(out);
    return true;
}

std::vector<InstalledFace> ListInstalledFaces()
{
    // Pairs a bit of the OS/2 code-page range with a character set. The row order sets the order
    // of charSets: a range of 0x3 gives {0, 238}.
    static const struct {
        int bit;
        int charSet;
    } kCodePageBits[] = {{0, 0},    {1, 238},  {2, 204},  {3, 161},  {4, 162},  {5, 177},
                         {6, 178},  {7, 186},  {8, 163},  {16, 222}, {17, 128}, {18, 134},
                         {19, 129}, {20, 136}, {21, 130}, {29, 77},  {30, 255}, {31, 2}};
    std::vector<InstalledFace> faces;
    // Loads a separate configuration on each call, so this function must destroy it itself, unlike
    // the style queries that use the current one.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config)
        return faces;
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_FONTFORMAT, nullptr);
    // The empty pattern matches all fonts; the object set names the properties each result
    // carries.
    FcFontSet* set = FcFontList(config, pattern, objects);
    OutlineLibrary& lib = Lib();
    std::lock_guard lock(lib.mutex);
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8* family = nullptr;
        FcChar8* file = nullptr;
        FcChar8* format = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch ||
            FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch ||
            FcPatternGetString(set->fonts[i], FC_FONTFORMAT, 0, &format) != FcResultMatch ||
            std::string(reinterpret_cast<const char*>(format)) != "TrueType")
            continue;
        InstalledFace face;
        // These strings belong to the font set, so they are copied before it is destroyed.
        face.family = reinterpret_cast<const char*>(family);
        face.file = reinterpret_cast<const char*>(file);
        FT_Face ft = nullptr;
        // Opened only to read its tables and closed again below, so listing many fonts does not
        // fill the face cache.
        if (!lib.ft || FT_New_Face(lib.ft, face.file.c_str(), 0, &ft) != 0)
            continue;
        const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2));
        // Faces of OS/2 version 0 name no code pages: taken as Western.
        const unsigned long range = os2 && os2->version >= 1 && os2->version != 0xFFFF ? os2->ulCodePageRange1 : 1;
        for (const auto& bit : kCodePageBits)
            if (range & (1UL << bit.bit))
                face.charSets.push_back(bit.charSet);
        face.fixedPitch = FT_IS_FIXED_WIDTH(ft) != 0;
        FT_Done_Face(ft);
        faces.push_back(std::move(face));
    }
    if (set)
        FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return faces;
}

namespace {

// A property that cannot be read as an integer leaves its default, regular or upright.
// Fontconfig's weight scale is converted to the 100-900 one, so its bold, 200, becomes 700;
// oblique counts as italic.
FaceStyle StyleOf(FcPattern* font)
{
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(font, FC_SLANT, 0, &slant);
    return FaceStyle{FcWeightToOpenType(weight), slant != FC_SLANT_ROMAN};
}

}  // namespace

std::string MatchFamily(std::string_view face)
{
    std::string matched;
    if (!FcInit())
        return matched;
    const std::string family = SubstituteFace(face);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // FcFontMatch expects both substitutions first: the configured rules add alternative families,
    // then defaults fill in the properties left unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* name = nullptr;
        // The name points into the match, so it is copied before the match is destroyed.
        if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch && name)
            matched = reinterpret_cast<const char*>(name);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return matched;
}

// Takes the family name literally, without SubstituteFace or matching, so an empty list also tells
// MatchFaceStyle that the family is not there.
std::vector<FaceStyle> ListFaceStyles(std::string_view family)
{
    std::vector<FaceStyle> styles;
    // The process's own configuration: loaded once, not per question.
    if (!FcInit())
        return styles;
    // Null stands for fontconfig's current configuration, which is not destroyed here.
    FcConfig* config = nullptr;
    const std::string name(family);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcObjectSet* objects = FcObjectSetBuild(FC_WEIGHT, FC_SLANT, FC_STYLE, nullptr);
    // FcFontList merges fonts equal in the listed properties, so two files with the same weight,
    // slant and style name give one entry.
    FcFontSet* set = FcFontList(config, pattern, objects);
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8* style = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_STYLE, 0, &style) == FcResultMatch && style && *style)
            styles.push_back(StyleOf(set->fonts[i]));
    }
    if (set)
        FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return styles;
}

bool MatchFaceStyle(std::string_view family, FaceStyle wanted, FaceStyle* got)
{
    // Among the family's own files: fontconfig's match would report a
    // synthesised bold or slant, which the outlines do not have.
    const std::vector<FaceStyle> styles = ListFaceStyles(family);
    if (styles.empty())
        return false;
    const auto distance = [&wanted](const FaceStyle& s) {
        // The slant penalty outweighs any difference on the weight scale. For a wanted 700 italic,
        // a 400 italic scores 300 and a 700 upright 10000, so the italic wins.
        return (s.italic != wanted.italic ? 10000 : 0) + std::abs(s.weight - wanted.weight);
    };
    const FaceStyle* best = &styles.front();
    for (const FaceStyle& style : styles)
        if (distance(style) < distance(*best))
            best = &style;
    if (got)
        *got = *best;
    return true;
}

}  // namespace platform
