// Fonts, static texts and edit texts of a SWF movie: each font becomes a
// document font whose outlines are the movie's glyphs, each static text a
// text shape spelling what its glyphs say in that font, each edit text a
// text field.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "document/ZevDoc.h"
#include "import/swf/InputScript.h"
#include "model/font/GlyphBuilder.h"
#include "model/font/ShapeFont.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "platform/CodePage.h"

namespace swfimport {

// Takes the name the movie proposes and, if a shape already has it, counts on from its number. The
// names held are collected once, so each candidate costs one lookup.
std::string FreeNumberedName(const CZevMovie& movie, const std::string& prefix,
    void (CZevMovie::*propose)(std::string&) const)
{
    std::string name;
    (movie.*propose)(name);
    std::set<std::string> held;
    for (int i = 0; i < movie.m_ShapeParents.GetSize(); ++i)
        if (CShapeParent* p = movie.m_ShapeParents.GetAt(i)) {
            std::string other;
            p->GetName(other);
            held.insert(other);
        }
    if (!held.count(name))
        return name;
    const std::string digits = name.substr(std::min(prefix.size(), name.size()));
    // Only a prefix followed by one to three digits counts as numbered, which also keeps atoi in
    // range. A taken "txt7" goes on with "txt8"; any other name starts n at 1000, so the number
    // loop is skipped and the letters are tried.
    const bool numbered = name.compare(0, prefix.size(), prefix) == 0 && !digits.empty() &&
        digits.find_first_not_of("0123456789") == std::string::npos && digits.size() < 4;
    for (int n = numbered ? std::atoi(digits.c_str()) + 1 : 1000; n < 1000; ++n)
        if (!held.count(name = prefix + std::to_string(n)))
            return name;
    // Letter suffixes follow once the numbers are used up: "txt1a", "txt1b" and so on. The
    // assignment inside the test leaves the accepted candidate in name.
    for (char letter = 'a'; letter <= 'z'; ++letter)
        if (!held.count(name = prefix + "1" + letter))
            break;
    return name;
}

namespace {

// The character set of a font's language code.
int CharSetOfLanguage(int code)
{
    // Codes outside 2 to 5, zero included, get character set 0.
    switch (code) {
    case 2: return 128;
    case 3: return 129;
    case 4: return 134;
    case 5: return 136;
    default: return 0;
    }
}

// A text's shape name: its first 12 characters on one line.
std::string TextShapeName(const std::string& text)
{
    // Line breaks go before the cut, so they use up none of the 12: "Hello\r\nWorld again" gives
    // "HelloWorld a".
    std::string line;
    for (char c : text)
        if (c != '\r' && c != '\n')
            line += c;
    return line.substr(0, 12);
}

// Glyphs whose character the code page cannot spell all convert to "?", so
// a text would draw each of them with one outline. Each gets a letter of the
// code page's upper half that the font does not use; past those, they share
// "?". Returns the letters given.
std::set<int> LetterUnspelledGlyphs(CShapeFont& font)
{
    auto unspelled = [](const CCharGlyph* glyph) {
        // A glyph that really is a question mark has the code point '?' and is left alone, as is
        // one without a code point.
        return glyph->m_nCodePoint > 0 && glyph->m_nCodePoint != '?' && glyph->m_strName == "?";
    };
    // All letters in use must be known before the first one is given out, hence a pass of its own.
    std::set<int> used;
    for (int i = 0; i < font.GetGlyphCount(); ++i)
        if (const CCharGlyph* glyph = font.GetGlyphAt(i); glyph && !unspelled(glyph))
            used.insert(glyph->m_nLetter);
    std::set<int> given;
    int next = 0x80;
    for (int i = 0; i < font.GetGlyphCount(); ++i) {
        CCharGlyph* glyph = font.GetGlyphAt(i);
        if (!glyph || !unspelled(glyph))
            continue;
        // A lead byte cannot stand alone, since it would join the byte after it into one
        // character. With 0x80 taken and 0x81 a lead byte, the search moves on to 0x82.
        while (next <= 0xFF && (used.count(next) || platform::IsLeadByte(static_cast<unsigned char>(next))))
            ++next;
        if (next > 0xFF)
            break;
        glyph->m_nLetter = next;
        // Letter and name change together: ImportText looks the glyph up by its letter but builds
        // the text from its name.
        glyph->m_strName = std::string(1, static_cast<char>(next));
        given.insert(next);
        used.insert(next++);
    }
    return given;
}

// The text as an installed face spells it: the stand-in letters go back to
// the "?" the code page gives those characters.
std::string WithoutStandIns(const std::string& text, const std::set<int>& standIns)
{
    std::string out;
    for (size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (platform::IsLeadByte(byte) && at + 1 < text.size()) {
            out.append(text, at++, 2);
            continue;
        }
        out += standIns.count(byte) ? '?' : text[at];
    }
    return out;
}

}  // namespace

// Reads one glyph's shape records into a single outline, ignoring styles. The pen position x, y
// stays in whole movie units and is scaled only when a vertex is added, so rounding does not build
// up along the contour. It ends at the end record, at an overrun or at the vertex limit.
void CInputScript::ReadGlyph(CCharGlyph& glyph, float scale)
{
    m_Bytes.ResetBits();
    int fillBits = static_cast<int>(m_Bytes.ReadBits(4));
    int lineBits = static_cast<int>(m_Bytes.ReadBits(4));
    int x = 0, y = 0;
    size_t vertices = 0;
    while (!m_Bytes.Overrun()) {
        // A 0 bit starts a style change or, with all five flags clear, the end of the shape; a 1
        // bit starts an edge.
        if (!m_Bytes.ReadBits(1)) {
            const int flags = static_cast<int>(m_Bytes.ReadBits(5));
            if (flags == 0)
                break;
            if (flags & 0x01) {
                // Every contour of a glyph stays in its one outline.
                const int n = static_cast<int>(m_Bytes.ReadBits(5));
                // A move is measured from the glyph's origin, so it replaces the pen position
                // where edges add to it. The last argument 1 sets its vertex apart from those of
                // edges, which pass 0.
                x = m_Bytes.ReadSignedBits(n);
                y = m_Bytes.ReadSignedBits(n);
                glyph.AddLineVertex(static_cast<float>(x) * scale, static_cast<float>(y) * scale, 1);
                ++vertices;
            }
            // The style indexes have no use in a glyph, but their bits must be consumed or every
            // later record would be read out of place.
            if (flags & 0x02)
                m_Bytes.ReadBits(fillBits);
            if (flags & 0x04)
                m_Bytes.ReadBits(fillBits);
            if (flags & 0x08)
                m_Bytes.ReadBits(lineBits);
            if (flags & 0x10) {
                // New style arrays are read and dropped for the same reason. The index widths
                // after them replace the old ones for the rest of the shape.
                std::vector<Outline> fills, lines;
                ReadStyleArrays(false, false, fills, lines);
                m_Bytes.ResetBits();
                fillBits = static_cast<int>(m_Bytes.ReadBits(4));
                lineBits = static_cast<int>(m_Bytes.ReadBits(4));
            }
        } else {
            const bool straight = m_Bytes.ReadBits(1) != 0;
            // Edge widths are stored less 2, so a stored 3 means 5 bits for each delta.
            const int n = static_cast<int>(m_Bytes.ReadBits(4)) + 2;
            if (straight) {
                // A first bit of 1 means both deltas follow. Otherwise one more bit tells a
                // vertical line (1) from a horizontal one (0), and only that delta is stored.
                if (m_Bytes.ReadBits(1)) {
                    x += m_Bytes.ReadSignedBits(n);
                    y += m_Bytes.ReadSignedBits(n);
                } else if (m_Bytes.ReadBits(1)) {
                    y += m_Bytes.ReadSignedBits(n);
                } else {
                    x += m_Bytes.ReadSignedBits(n);
                }
                glyph.AddLineVertex(static_cast<float>(x) * scale, static_cast<float>(y) * scale, 0);
            } else {
                // The control point is relative to the pen and the end point relative to the
                // control point. From (0,0), deltas (10,0) and (0,10) give the control (10,0) and
                // the end (10,10); AddCurveVertex takes the end first.
                x += m_Bytes.ReadSignedBits(n);
                y += m_Bytes.ReadSignedBits(n);
                const float cx = static_cast<float>(x) * scale, cy = static_cast<float>(y) * scale;
                x += m_Bytes.ReadSignedBits(n);
                y += m_Bytes.ReadSignedBits(n);
                glyph.AddCurveVertex(static_cast<float>(x) * scale, static_cast<float>(y) * scale, cx, cy, 0);
            }
            ++vertices;
        }
        // The limit covers the vertices counted in m_Vertices before this glyph as well as its
        // own, so many glyphs cannot add up past it unnoticed.
        if (m_Vertices + vertices > kMaxVertices)
            break;
    }
    m_Vertices += vertices;
    // The glyph's height above and below the baseline.
    float top = 0, bottom = 0;
    for (int i = 0; i < glyph.GetVertexCount(); ++i) {
        const CVertexByFrame* v = glyph.GetVertexAt(i);
        if (!v)
            continue;
        top = i ? std::min(top, v->GetY()) : v->GetY();
        bottom = i ? std::max(bottom, v->GetY()) : v->GetY();
    }
    if (glyph.GetVertexCount() == 0) {
        // An empty glyph gets a minimum above its maximum, a range that holds nothing.
        glyph.m_fMinY = 5000.0f;
        glyph.m_fMaxY = -5000.0f;
    } else {
        // The movie's y grows downwards while these heights grow upwards, so the signs and the
        // ends swap: vertices from -14 to 4 give a minimum of -4 and a maximum of 14.
        glyph.m_fMinY = -bottom;
        glyph.m_fMaxY = -top;
    }
}

// Builds a document font from a font tag: flags and name, offset table, outlines, then codes and
// advances. A version 1 tag has outlines only; its name and codes come through ImportFontInfo. The
// font is a raw pointer until DefineCharacter takes the character, so the early returns delete it.
void CInputScript::ImportFont(int version)
{
    const int id = m_Bytes.ReadWord();
    auto character = std::make_unique<Character>();
    character->kind = Character::Font;
    auto* font = new CShapeFont("", 400, 0, 0, 0);
    font->m_SwfImported = 1;
    character->font = font;
    bool wideCodes = false, wideOffsets = false, layout = false;
    if (version >= 2) {
        const int flags = m_Bytes.ReadByte();
        wideCodes = (flags & 0x04) != 0;
        wideOffsets = (flags & 0x08) != 0;
        layout = (flags & 0x80) != 0;
        font->SetWeight(flags & 0x01 ? 700 : 400);
        font->SetItalic(flags & 0x02 ? 1 : 0);
        font->SetCharSet(CharSetOfLanguage(m_Bytes.ReadByte()));
        const int nameLength = m_Bytes.ReadByte();
        std::string name;
        for (int i = 0; i < nameLength && !m_Bytes.AtEnd(); ++i)
            name += static_cast<char>(m_Bytes.ReadByte());
        // Names end at their first zero byte, as the player reads them.
        font->SetName(m_Bytes.FromMovieText(name.substr(0, name.find('\0'))));
    }
    // The offset table: a glyph's records start at P + its offset.
    size_t count = 0;
    std::vector<uint32_t> offsets;
    uint32_t codeOffset = 0;
    if (m_Bytes.Overrun()) {
        Warn("Font " + std::to_string(id) + " ends early");
        delete font;
        return;
    }
    // The point that offsets count from: the start of the table in version 1, and just after the
    // glyph count from version 2 on.
    const size_t p = [&] {
        if (version == 1)
            return m_Bytes.Position();
        count = m_Bytes.ReadWord();
        return m_Bytes.Position();
    }();
    if (version == 1) {
        // Version 1 stores no count. The outlines follow the table directly, so the first offset
        // is the table's size in bytes: 6 means three 2-byte offsets and so three glyphs.
        const uint32_t first = m_Bytes.ReadWord();
        count = first / 2;
        if (count)
            offsets.push_back(first);
        for (size_t i = 1; i < count && !m_Bytes.Overrun(); ++i)
            offsets.push_back(m_Bytes.ReadWord());
    } else if (count) {
        const bool wide = wideOffsets;
        for (size_t i = 0; i < count && !m_Bytes.Overrun(); ++i)
            offsets.push_back(wide ? m_Bytes.ReadDWord() : m_Bytes.ReadWord());
        // The code table's offset follows the glyph offsets in the same width, and counts from p
        // too.
        codeOffset = wide ? m_Bytes.ReadDWord() : m_Bytes.ReadWord();
    }
    if (m_Bytes.Overrun()) {
        Warn("Font " + std::to_string(id) + " ends early");
        delete font;
        return;
    }
    // Version 3 outlines use a grid 20 times finer: 20480 units at 0.0025 are 51.2 pixels, as 1024
    // twips are at a twentieth of a pixel each.
    const float scale = version == 3 ? 0.0025f : kTwipsToPixels;
    for (uint32_t offset : offsets) {
        auto* definition = new CGlyphParent("char glyph");
        auto* glyph = new CCharGlyph(definition, 0, 0, 1, 0, 1);
        character->glyphDefinitions.push_back(definition);
        // The glyph is added before its offset is checked, because texts and the code table refer
        // to glyphs by index; leaving one out would shift all that follow.
        font->AddGlyph(glyph);
        if (p + offset >= m_Bytes.Limit())
            continue;  // an offset past the tag: the glyph stays empty
        m_Bytes.Seek(p + offset);
        ReadGlyph(*glyph, scale);
    }
    if (version >= 2 && !offsets.empty()) {
        // The codes are taken only when the last outline ended exactly where the code table is
        // said to begin. Otherwise the glyphs keep their outlines but get no codes here.
        if (m_Bytes.Position() == p + codeOffset) {
            for (int i = 0; i < font->GetGlyphCount(); ++i)
                font->GetGlyphAt(i)->SetCodePoint(wideCodes ? m_Bytes.ReadWord() : m_Bytes.ReadByte());
            // Has to wait until every glyph has its code, as it looks for letters no glyph uses.
            character->standInLetters = LetterUnspelledGlyphs(*font);
            if (layout) {
                // The three 16-bit values are not kept, but the advances start after them.
                m_Bytes.Skip(6);  // ascent, descent, leading
                // The advances give every glyph its width, also those no text uses.
                for (int i = 0; i < font->GetGlyphCount(); ++i)
                    font->GetGlyphAt(i)->m_fWidth = static_cast<float>(static_cast<int16_t>(m_Bytes.ReadWord())) * scale;
            }
        }
    }
    DefineCharacter(id, std::move(character));
}

// Gives a font defined earlier its name, style and character codes. An id that is unknown or
// belongs to another kind of character is ignored.
void CInputScript::ImportFontInfo(int version)
{
    const int id = m_Bytes.ReadWord();
    auto found = m_Dictionary.find(id);
    if (found == m_Dictionary.end() || found->second->kind != Character::Font || !found->second->font)
        return;
    CShapeFont& font = *found->second->font;
    const int nameLength = m_Bytes.ReadByte();
    std::string name;
    for (int i = 0; i < nameLength && !m_Bytes.AtEnd(); ++i)
        name += static_cast<char>(m_Bytes.ReadByte());
    font.SetName(m_Bytes.FromMovieText(name.substr(0, name.find('\0'))));
    // The bits lie differently from those in ImportFont: here 0x01 is wide codes, 0x02 bold and
    // 0x04 italic.
    const int flags = m_Bytes.ReadByte();
    const bool wide = (flags & 0x01) != 0;
    font.SetWeight(flags & 0x02 ? 700 : 400);
    font.SetItalic(flags & 0x04 ? 1 : 0);
    if (version == 2)
        font.SetCharSet(CharSetOfLanguage(m_Bytes.ReadByte()));
    // As many codes as the font has glyphs, and no more than the tag holds.
    for (int i = 0; i < font.GetGlyphCount(); ++i) {
        // Checked ahead of the read, so that a short table leaves the remaining glyphs as they
        // were instead of giving them zero codes.
        if (m_Bytes.Remaining() < (wide ? 2u : 1u))
            break;
        font.GetGlyphAt(i)->SetCodePoint(wide ? m_Bytes.ReadWord() : m_Bytes.ReadByte());
    }
    found->second->standInLetters = LetterUnspelledGlyphs(font);
}

// Flattens the records of a static text into one string with one font, height and color. Glyph
// indexes become letters through the font, so the font must be in the dictionary already. A change
// of baseline becomes a line break, and the glyph widths are updated from the advances on the way.
void CInputScript::ImportText(bool alpha)
{
    const int id = m_Bytes.ReadWord();
    // The bounds are not used, but the matrix comes after them.
    m_Bytes.ReadRect();
    const SwfMatrix matrix = m_Bytes.ReadMatrix();
    const int glyphBits = m_Bytes.ReadByte();
    const int advanceBits = m_Bytes.ReadByte();
    if (m_Bytes.Overrun() || glyphBits > 32 || advanceBits > 32) {
        Warn("Text " + std::to_string(id) + " ends early and was left out");
        return;
    }
    auto character = std::make_unique<Character>();
    character->kind = Character::Text;
    StaticText& t = character->staticText;
    t.matrixX = static_cast<float>(matrix.translateX * 0.05);
    t.matrixY = static_cast<float>(matrix.translateY * 0.05);
    int heightTwips = 0;
    bool anyGlyphs = false;
    bool lineSet = false;
    int lineY = 0;
    bool newLine = false;
    Character* fontCharacter = nullptr;
    while (!m_Bytes.AtEnd() && !m_Bytes.Overrun()) {
        int first = m_Bytes.ReadByte();
        if (first == 0 || m_Bytes.Overrun())
            break;
        // The high bit marks a style record; its low bits tell which of the fields follow, in the
        // fixed order font, color, x, y, height.
        if (first & 0x80) {
            if (first & 0x08) {
                const int fontId = m_Bytes.ReadWord();
                // The text has room for one font, so the first one named is kept.
                if (t.fontId < 0)
                    t.fontId = fontId;
            }
            if (first & 0x04) {
                const int r = m_Bytes.ReadByte(), g = m_Bytes.ReadByte(), b = m_Bytes.ReadByte();
                const int a = alpha ? m_Bytes.ReadByte() : 255;
                t.color = static_cast<uint32_t>(r | (g << 8) | (b << 16));
                t.transparency = 255 - a;
            }
            int x = 0, y = lineY;
            if (first & 0x01)
                x = static_cast<int16_t>(m_Bytes.ReadWord());
            if (first & 0x02) {
                y = static_cast<int16_t>(m_Bytes.ReadWord());
                // A record on another baseline starts a new line; one that
                // only moves along the line (a justified word) does not.
                if (lineSet && y != lineY) {
                    newLine = true;
                    // The first change of baseline sets the line distance for the whole text:
                    // baselines at 240 and 520 twips give 280.
                    if (t.lineGap == 0)
                        t.lineGap = y - lineY;
                }
                lineY = y;
                lineSet = true;
            }
            if (first & 0x08) {
                heightTwips = m_Bytes.ReadWord();
                t.height = static_cast<int>(heightTwips * 0.05);
            }
            // Until glyphs have been read, a record's offsets place the text as a whole. Later
            // offsets serve only to find new lines.
            if (!anyGlyphs) {
                if (first & 0x01)
                    t.xOffset = static_cast<int>(x * 0.05);
                if (first & 0x02)
                    t.yOffset = static_cast<int>(y * 0.05);
            }
            // The glyphs of the record follow its style.
            first = m_Bytes.ReadByte();
            if (m_Bytes.Overrun())
                break;
        }
        const int count = first & 0xFF;
        if (!fontCharacter || (t.fontId >= 0 && fontCharacter != m_Dictionary[t.fontId].get())) {
            auto font = m_Dictionary.find(t.fontId);
            fontCharacter = font != m_Dictionary.end() && font->second->kind == Character::Font ? font->second.get()
                                                                                                 : nullptr;
        }
        CShapeFont* font = fontCharacter ? fontCharacter->font : nullptr;
        std::string run;
        bool systemFont = false;
        // The index and advance pairs are packed as bits without gaps, starting at a byte
        // boundary.
        m_Bytes.ResetBits();
        for (int i = 0; i < count && !m_Bytes.Overrun(); ++i) {
            // Both values are read before any check, so a glyph that is skipped still uses up its
            // bits and the next pair stays in place.
            const uint32_t index = m_Bytes.ReadBits(glyphBits);
            const int advance = m_Bytes.ReadSignedBits(advanceBits);
            if (!font || index >= static_cast<uint32_t>(font->GetGlyphCount()))
                continue;
            CCharGlyph* glyph = font->GetGlyphAt(static_cast<int>(index));
            if (!glyph)
                continue;
            if (heightTwips > 0) {
                // The advance at the glyphs' own height.
                glyph->m_fWidth = static_cast<float>(advance) * 51.0f / static_cast<float>(heightTwips);
                if (glyph->m_fWidth > 65)
                    systemFont = true;
            }
            const int letter = glyph->m_nLetter;
            // Tabs and characters the font cannot draw are left out.
            if (letter == 0 || letter == 9 || !font->FindGlyph(letter))
                continue;
            run += glyph->m_strName;
            if (letter == '\r')
                run += '\n';
        }
        if (fontCharacter && count)
            fontCharacter->systemFont = systemFont;
        if (count) {
            // The break is held back until a record with glyphs follows, so the text neither
            // starts nor ends with an empty line from a mere move.
            if (anyGlyphs && newLine)
                t.text += "\r\n";
            t.text += run;
            anyGlyphs = true;
            newLine = false;
        }
    }
    DefineCharacter(id, std::move(character));
}

// Reads the fields in their stored order, where the two flag bytes tell which optional ones are
// present. Reads past the tag give zeros, so one overrun check at the end is enough before the
// character is defined.
void CInputScript::ImportEditText()
{
    const int id = m_Bytes.ReadWord();
    const SwfRect bounds = m_Bytes.ReadRect();
    auto character = std::make_unique<Character>();
    character->kind = Character::TextField;
    EditText& e = character->editText;
    e.left = static_cast<float>(bounds.xmin * 0.05);
    e.right = static_cast<float>(bounds.xmax * 0.05);
    e.top = static_cast<float>(bounds.ymin * 0.05);
    e.bottom = static_cast<float>(bounds.ymax * 0.05);
    const int f1 = m_Bytes.ReadByte(), f2 = m_Bytes.ReadByte();
    if (f1 & 0x01) {
        const int fontId = m_Bytes.ReadWord();
        const int height = m_Bytes.ReadWord();
        auto found = m_Dictionary.find(fontId);
        // The font's properties are copied as they are now, so a later change to that font does
        // not reach this field.
        if (found != m_Dictionary.end() && found->second->kind == Character::Font && found->second->font) {
            const CShapeFont& font = *found->second->font;
            e.italic = font.IsItalic();
            e.weight = font.GetWeight();
            e.size = static_cast<int>(height * 0.05);
            e.fontName = font.GetName();
            e.charSet = font.GetCharSet();
        } else {
            e.fontName = "arial";
        }
    }
    if (f1 & 0x04) {
        const int r = m_Bytes.ReadByte(), g = m_Bytes.ReadByte(), b = m_Bytes.ReadByte(), a = m_Bytes.ReadByte();
        e.color = static_cast<uint32_t>(r | (g << 8) | (b << 16));
        e.transparency = 255 - a;
    }
    // The length limit is read only to get past it.
    if (f1 & 0x02)
        m_Bytes.ReadWord();
    if (f2 & 0x20) {
        // The document numbers alignments differently: the movie's 1 becomes 2 and its 2 becomes
        // 1. A value above 3 falls back to 0.
        static const int kAlignment[] = {0, 2, 1, 3};
        const int align = m_Bytes.ReadByte();
        e.alignment = align < 4 ? kAlignment[align] : 0;
        // Margins, indent and leading, 2 bytes each, are not carried over.
        m_Bytes.Skip(8);
    }
    e.variable = m_Bytes.ReadString();
    if (f1 & 0x80) {
        for (char c : m_Bytes.ReadString()) {
            e.text += c;
            if (c == '\r')
                e.text += '\n';
        }
    }
    e.multiLine = (f1 & 0x20) ? 1 : 0;
    e.wordWrap = (f1 & 0x40) ? 1 : 0;
    e.password = (f1 & 0x10) ? 1 : 0;
    e.readOnly = (f1 & 0x08) ? 1 : 0;
    // The movie's flag says "not selectable", hence the reversed values.
    e.selectable = (f2 & 0x10) ? 0 : 1;
    e.border = (f2 & 0x08) ? 1 : 0;
    e.html = (f2 & 0x02) ? 1 : 0;
    if (m_Bytes.Overrun()) {
        Warn("Text field " + std::to_string(id) + " ends early and was left out");
        return;
    }
    DefineCharacter(id, std::move(character));
}

// Returns the font as it belongs to the given movie, adding it on first use and remembering it per
// movie. Null means that the id names no font.
CShapeFont* CInputScript::BindFont(int id, CZevMovie& movie)
{
    auto found = m_Dictionary.find(id);
    if (found == m_Dictionary.end() || found->second->kind != Character::Font || !found->second->font)
        return nullptr;
    Character& character = *found->second;
    if (auto bound = character.fontInMovie.find(&movie); bound != character.fontInMovie.end())
        return bound->second;
    CShapeFont* font = nullptr;
    if (character.fontInMovie.empty()) {
        // The first movie takes the reader's own font and its outlines.
        font = character.font;
        movie.AddShapeFont(font);
        // The outline definitions pass to the first movie, and the list is cleared so that they
        // are handed over once.
        for (CGlyphParent* definition : character.glyphDefinitions) {
            definition->AssignTopLevel(movie);
            movie.AddCharGlyphParent(definition);
        }
        character.glyphDefinitions.clear();
        if (!font->ComputeLineHeight() || font->GetLineHeight() <= 0)
            font->SetLineHeight(kGlyphReferenceHeight + kGlyphReferenceHeight / 5);
    } else {
        // Later movies get a clone of a font already bound, since the original belongs to the
        // first.
        font = character.fontInMovie.begin()->second->CloneIntoMovie(movie);
    }
    character.fontInMovie[&movie] = font;
    return font;
}

// Puts a text or text field into a key frame with its position and color. True also covers a
// placement without a matching definition, which is left out; false comes only when the frame
// refuses the shape, and the whole import stops then.
bool CInputScript::AddTextRecord(Timeline& timeline, CVKeyFrame& frame, PlacedCharacter& placed)
{
    const Character& character = *m_Dictionary.at(placed.id);
    CZevMovie& movie = *timeline.movie;
    const Placement& m = placed.matrix;
    // The stage origin shifts the main timeline only; other timelines keep their own coordinates.
    const float ox = timeline.root ? static_cast<float>(m_OriginX) * kTwipsToPixels : 0.0f;
    const float oy = timeline.root ? static_cast<float>(m_OriginY) * kTwipsToPixels : 0.0f;
    auto place = [&](float x, float y, float& outX, float& outY) {
        outX = m.a * x + m.c * y + m.tx + ox;
        outY = m.b * x + m.d * y + m.ty + oy;
    };
    uint32_t color = 0;
    int transparency = 0;
    ShapeByFrame* record = nullptr;
    if (character.kind == Character::Text) {
        auto* text = dynamic_cast<CShapeText*>(placed.definition);
        if (!text)
            return true;
        const StaticText& t = character.staticText;
        auto* r = new CTextByFrame;
        r->SetShape(text);
        // The record takes the matrix as it is: m_fCos and m_fSin receive the skew terms b and c,
        // not a cosine and sine.
        r->m_fSx = m.a;
        r->m_fSy = m.d;
        r->m_fCos = m.b;
        r->m_fSin = m.c;
        // The SWF text's origin is its first baseline; the shape's is the
        // top of its first line.
        const float ascent = text->GetFirstLineAscent();
        place(t.matrixX + static_cast<float>(t.xOffset), t.matrixY + static_cast<float>(t.yOffset) - ascent * 0, r->m_X,
              r->m_Y);
        color = t.color;
        transparency = t.transparency;
        record = r;
    } else {
        auto* field = dynamic_cast<CTextField*>(placed.definition);
        if (!field)
            return true;
        const EditText& e = character.editText;
        auto* r = new CTextFieldByFrame;
        r->SetShape(field);
        r->m_Width = e.right - e.left;
        r->m_Height = e.bottom - e.top;
        place(e.left, e.top, r->m_X, r->m_Y);
        color = e.color;
        transparency = e.transparency;
        record = r;
    }
    const SwfColorTransform& ct = placed.color;
    auto channel = [](int value, int mult, int add) {
        // A multiplier of 256 leaves the value unchanged. 200 with a multiplier of 128 and 30
        // added gives 130; results outside 0 to 255 are clamped.
        const int v = value * mult / 256 + add;
        return v < 0 ? 0 : v > 255 ? 255 : v;
    };
    const int r = channel(color & 0xFF, ct.redMult, ct.redAdd);
    const int g = channel((color >> 8) & 0xFF, ct.greenMult, ct.greenAdd);
    const int b = channel((color >> 16) & 0xFF, ct.blueMult, ct.blueAdd);
    // The transform applies to opacity, while the document stores transparency, so the value is
    // turned round before and after.
    const int a = channel(255 - transparency, ct.alphaMult, ct.alphaAdd);
    record->SetBodyColor(static_cast<uint32_t>(r | (g << 8) | (b << 16)));
    record->SetBodyTransparency(255 - a);
    (void)movie;
    if (!frame.AddShape(record)) {
        // A refused record was not taken over by the frame and must be freed here.
        delete record;
        m_Continue = false;
        return false;
    }
    return true;
}

// The definition a text or text field placement draws with.
CShapeParent* CInputScript::MakeTextDefinition(Timeline& timeline, Character& character,
                                               const std::string& instanceName)
{
    CZevMovie& movie = *timeline.movie;
    if (character.kind == Character::Text) {
        const StaticText& t = character.staticText;
        // A text without letters gets no shape at all.
        if (t.text.empty())
            return nullptr;
        auto fontCharacter = m_Dictionary.find(t.fontId);
        std::string spelled = t.text;
        CShapeFont* font = nullptr;
        if (fontCharacter != m_Dictionary.end() && fontCharacter->second->kind == Character::Font &&
            fontCharacter->second->systemFont && fontCharacter->second->font) {
            // Advances wider than the glyphs: the installed face draws it,
            // sized to the character as the movie's text height is.
            const CShapeFont& swf = *fontCharacter->second->font;
            constexpr int kCharacterHeight = 1;
            // A matching font is looked for first, so that texts with the same face share one.
            font = m_Doc.FindShapeFont(swf.GetName(), swf.GetWeight(), 0, 0, swf.IsItalic(), swf.GetCharSet(),
                                       kCharacterHeight);
            if (!font) {
                font = new CShapeFont(swf.GetName(), swf.GetWeight(), swf.IsItalic(), swf.GetCharSet(),
                                      kCharacterHeight);
                movie.AddShapeFont(font);
            }
            spelled = WithoutStandIns(t.text, fontCharacter->second->standInLetters);
            platform::LOGFONT described = DescribeForOutlines(*font);
            BuildGlyphs(described, *font, spelled, 0);
        } else {
            font = BindFont(t.fontId, movie);
        }
        if (!font) {
            Warn("Missing font of a text");
            return nullptr;
        }
        auto* text = new CShapeText(TextShapeName(spelled), spelled, font, t.height, 0);
        text->m_Visible = 1;
        // The lines keep the movie's distance between baselines.
        if (t.lineGap > 0 && t.height > 0 && font->GetLineHeight() > 0)
            text->SetLineSpacing(static_cast<int>(std::lround(100.0 * t.lineGap * 0.05 * kGlyphReferenceHeight /
                                                               (t.height * font->GetLineHeight()))));
        movie.AddShapeParent(text);
        return text;
    }
    const EditText& e = character.editText;
    std::string name = instanceName;
    // A field without an instance name gets a free "txt" name, as shapes of one movie are told
    // apart by name.
    if (name.empty())
        name = FreeNumberedName(movie, "txt", &CZevMovie::MakeUniqueTextName);
    auto* field = new CTextField(name);
    field->m_Visible = 1;
    field->m_VariableName = e.variable;
    if (field->m_VariableName.empty())
        field->SetDefaultVariableName();
    field->SetText(e.text);
    field->m_FontName = e.fontName;
    field->m_FontAlias = e.fontName;
    field->SetFontSize(e.size);
    field->m_FieldItalic = e.italic;
    field->m_FieldWeight = e.weight;
    field->m_FieldCharSet = e.charSet;
    field->m_ReadOnly = e.readOnly;
    field->m_Selectable = e.selectable;
    field->m_Border = e.border;
    field->m_WordWrap = e.wordWrap;
    field->m_MultiLine = e.multiLine;
    field->m_Password = e.password;
    field->m_Html = e.html;
    field->SetTextAlignment(e.alignment);
    movie.AddShapeParent(field);
    return field;
}

}  // namespace swfimport
