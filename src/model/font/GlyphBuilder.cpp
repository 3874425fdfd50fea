/*
 * Gives a font record an outline for each character of a text that it does not hold yet.
 * BuildGlyphs cuts the text into one- or two-byte characters, makes a definition and a glyph for
 * each new one, and lets a CGlyph fetch the outline and write its points into the glyph. The
 * font's own face serves unless its character set is 0 and the code needs two bytes; then a
 * fallback font kept in the current movie supplies face and character set, while the glyph still
 * joins the font asked for. The description passed in normally comes from DescribeForOutlines,
 * which leaves the height for BuildGlyphs to set.
 */
#include "model/font/GlyphBuilder.h"

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/font/Glyph.h"
#include "model/font/ShapeFont.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "platform/CodePage.h"

namespace {

// A Windows face name field has 32 characters, one of them for the terminator.
constexpr std::size_t kFaceNameLimit = 31;

// Names a definition after its character. Control codes and quoting characters get words; the rest
// keep their code page bytes. BuildGlyphs handles 10, 13 and 32 itself, so they do not arrive
// here.
std::string GlyphName(int code, const std::string& character)
{
    switch (code) {
    case 7: return "bell";
    case 12: return "formfeed";
    case 9: return "horizontal tab";
    case 11: return "vertical tab";
    case 39: return "single quote";
    case 34: return "double quote";
    case 92: return "backslash";
    default: return character;
    }
}

// The fallback font of the current movie, made on first need.
CShapeFont* FallbackFont(const CShapeFont& font, int charSet)
{
    CZevMovie* movie = GetDocumentHost().GetCurrentMovie();
    if (!movie)
        return nullptr;
    for (int i = 0; i < movie->GetShapeFontCount(); ++i) {
        CShapeFont* f = movie->GetShapeFont(i);
        // A record made below has small text and DefineFont2 at 0, so the next call with the same
        // weight, italic, character set and units finds it again instead of adding another.
        if (f && f->GetName() == kMessageFontFace && f->GetWeight() == font.GetWeight() &&
            f->IsItalic() == font.IsItalic() && f->GetCharSet() == charSet &&
            f->GetSizeUnits() == font.GetSizeUnits() && f->GetSmallText() == 0 && f->GetDefineFont2() == 0)
            return f;
    }
    auto* made = new CShapeFont(kMessageFontFace, font.GetWeight(), font.IsItalic(), charSet, font.GetSizeUnits());
    movie->AddShapeFont(made);
    return made;
}

}  // namespace

// Maps the code page to a Windows character set number, for example 1251 to 204. A page not
// listed, such as 1252, gives 0.
int GetKeyboardCharSet()
{
    switch (platform::GetCodePage()) {
    case 1250: return 238;
    case 1251: return 204;
    case 1253: return 161;
    case 1254: return 162;
    case 1255: return 177;
    case 1256: return 178;
    case 1257: return 186;
    case 1258: return 163;
    case 874: return 222;
    case 932: return 128;
    case 936: return 134;
    case 949: return 129;
    case 950: return 136;
    default: return 0;
    }
}

platform::LOGFONT DescribeForOutlines(const CShapeFont& font)
{
    platform::LOGFONT d;
    d.lfWeight = font.GetWeight();
    d.lfItalic = static_cast<std::uint8_t>(font.IsItalic() ? 1 : 0);
    d.lfCharSet = static_cast<std::uint8_t>(font.GetCharSet());
    d.lfQuality = 2;
    d.lfFaceName = font.GetName().substr(0, kFaceNameLimit);
    return d;
}

int BuildGlyphs(platform::LOGFONT& d, CShapeFont& font, const std::string& text, int library)
{
    // Windows reads a negative height as character height and a positive one as cell height, so
    // size units 1 ask for -51 and others for 51.
    d.lfHeight = font.GetSizeUnits() == 1 ? -kGlyphReferenceHeight : kGlyphReferenceHeight;
    const CMainFrameState& main = GetMainFrameState();
    CZevMovie* movie = GetDocumentHost().GetCurrentMovie();
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // A lead byte that ends the text has no partner and is taken as a single character, which
        // keeps the read of the second byte inside the text.
        const bool wide = platform::IsLeadByte(lead) && at + 1 < text.size();
        const std::string character = text.substr(at, wide ? 2 : 1);
        // The lead byte becomes the high part: bytes 130 and 160 give 130 * 256 + 160 = 33440.
        const int code = wide ? lead * 256 + static_cast<unsigned char>(text[at + 1]) : lead;
        at += character.size();
        if (!wide && (code == 10 || code == 13))
            continue;
        if (font.HasGlyph(code))
            continue;
        CShapeFont* outlineFont = &font;
        if (font.GetCharSet() == 0 && code > 255)
            if (CShapeFont* fallback = FallbackFont(font, GetKeyboardCharSet()))
                outlineFont = fallback;
        const bool blank = !wide && code == 32;
        const std::string name = blank ? "space" : GlyphName(code, character);
        const uint32_t border = main.m_BorderColor;
        const uint32_t body = blank ? border : main.m_FillColor;
        CCharGlyph* glyph = nullptr;
        if (library) {
            auto* definition = new CLibFontGlyphParent(name);
            font.AddGlyphParent(definition);
            glyph = new CLibFontCharGlyph(definition, code, body, 1, border, 1);
        } else {
            auto* definition = new CGlyphParent(name);
            if (movie) {
                definition->AssignTopLevel(*movie);
                movie->AddCharGlyphParent(definition);
            }
            glyph = new CCharGlyph(definition, code, body, 1, border, 1);
        }
        const std::u16string units = platform::ToUtf16(character);
        // The first UTF-16 unit, or the code itself when the conversion yields nothing. Lookups
        // through HasGlyph compare m_nLetter, not this value.
        glyph->m_nCodePoint = units.empty() ? code : static_cast<int>(units[0]);
        glyph->m_X = 0;
        // Added before the outline is fetched, so a glyph whose Load fails stays in the font
        // without points.
        font.AddGlyph(glyph);

        CGlyph outline;
        if (blank) {
            // No outline: only the advance, and no height to widen a text.
            if (outline.Load(static_cast<unsigned>(code), &d, &font))
                glyph->m_fWidth = static_cast<float>(outline.GetAdvance());
            // An inverted range: a minimum or maximum taken over several glyphs keeps the values
            // of the others.
            glyph->m_fMinY = 5000.0f;
            glyph->m_fMaxY = -5000.0f;
            continue;
        }
        // Works on a copy, so one character's fallback face does not carry over to the next
        // character or to the caller's description.
        platform::LOGFONT face = d;
        face.lfCharSet = static_cast<std::uint8_t>(outlineFont->GetCharSet());
        face.lfPitchAndFamily = 0;
        face.lfFaceName = outlineFont->GetName().substr(0, kFaceNameLimit);
        if (!outline.Load(static_cast<unsigned>(code), &face, outlineFont))
            continue;
        outline.BuildShape(*glyph);
        const platform::GLYPHMETRICS& m = outline.GetMetrics();
        glyph->m_fWidth = static_cast<float>(m.gmCellIncX);
        // The origin is the top of the black box above the baseline: origin 36 and box height 46
        // give -10 to 36. Both go to float first because Windows declares the box height unsigned,
        // and an integer subtraction below zero would wrap.
        glyph->m_fMinY = static_cast<float>(m.gmptGlyphOrigin.y) - static_cast<float>(m.gmBlackBoxY);
        glyph->m_fMaxY = static_cast<float>(m.gmptGlyphOrigin.y);
    }
    return 1;
}
