/*
 * Turns a stored font record into the SWF writer's font structure and writes it as DefineFont2, or
 * as DefineFont with its information tag. MakeSwfFont builds the structure; WriteFontTags hands it
 * to the writer and answers the form that went out. FontTagForm and FontTagGlyphIndexes work on
 * the same structure without writing: one works out the form, the other takes a form and maps
 * stored glyph positions to positions in the tag. Stored glyph order ties them together, so it
 * must stay the same throughout.
 */
#include "export/swf/FontTags.h"

#include "format/swf/SwfDocument.h"
#include "model/font/ShapeFont.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/tween/TweenShape.h"
#include "model/vertex/VertexByFrame.h"
#include "platform/CodePage.h"

namespace {

// A stored character as Unicode: one byte, or a lead and a trail byte.
int ToUnicode(int character, int codePage)
{
    if (character < 0x80)
        return character;
    std::string bytes;
    // Lead byte first: 0x82A0 becomes the bytes 82 A0, which code page 932 reads as the one
    // character U+3042. A value from 0x80 to 0xFF goes through as a single byte.
    if (character > 0xFF)
        bytes.push_back(static_cast<char>((character >> 8) & 0xFF));
    bytes.push_back(static_cast<char>(character & 0xFF));
    const std::u16string text = platform::ToUtf16(bytes, codePage);
    // -1 means no usable code: the conversion gave nothing, or more than one UTF-16 unit, which a
    // single code cannot hold.
    return text.size() == 1 ? text[0] : -1;
}

SwfOutline GlyphOutline(const CCharGlyph& glyph)
{
    SwfOutline o;
    for (int i = 0; i < glyph.GetVertexCount(); ++i) {
        const CVertexByFrame* v = glyph.GetVertexAt(i);
        if (!v)
            continue;
        SwfOutlineVertex out;
        out.X = CExportSwf::Twips(v->GetX());
        out.Y = CExportSwf::Twips(v->GetY());
        out.Curve = v->IsCurve();
        if (out.Curve) {
            out.ControlX = CExportSwf::Twips(v->GetControlX());
            out.ControlY = CExportSwf::Twips(v->GetControlY());
        }
        out.Restart = v->IsRestart();
        o.Vertices.push_back(out);
    }
    return o;
}

}  // namespace

SwfFont MakeSwfFont(const CShapeFont& font, int version, int codePage)
{
    SwfFont out;
    out.Name = font.GetName();
    out.Weight = font.GetWeight();
    out.Italic = font.IsItalic() != 0;
    out.CharSet = font.GetCharSet();
    out.SmallText = font.GetSmallText() != 0;
    for (int i = 0; i < font.GetGlyphCount(); ++i) {
        const CCharGlyph* glyph = font.GetGlyphAt(i);
        SwfGlyph g;
        if (!glyph) {
            // Kept as an empty slot so that glyph positions stay the stored ones.
            g.Code = -1;
            out.Glyphs.push_back(std::move(g));
            continue;
        }
        g.Character = glyph->m_nLetter;
        // A captured code point is used whatever the version; -1 marks a glyph without one. Below
        // version 6 the stored character then goes out unconverted.
        if (glyph->m_nCodePoint != -1)
            g.Code = glyph->m_nCodePoint;
        else
            g.Code = version >= 6 ? ToUnicode(glyph->m_nLetter, codePage) : glyph->m_nLetter;
        g.Outline = GlyphOutline(*glyph);
        g.Width = glyph->m_fWidth;
        g.Lower = glyph->m_fMinY;
        g.Upper = glyph->m_fMaxY;
        out.Glyphs.push_back(std::move(g));
    }
    return out;
}

int WriteFontTags(CExportSwf& writer, const CShapeFont& font, int id)
{
    const int codePage = writer.GetDocument() ? writer.GetDocument()->GetCodePage() : platform::GetCodePage();
    const SwfFont swf = MakeSwfFont(font, writer.m_Version, codePage);
    if (font.GetDefineFont2()) {
        writer.WriteDefineFont2(swf, id);
        return 1;
    }
    // A false answer is reported as form 1, and no information tag follows, since that tag only
    // belongs to a DefineFont.
    if (!writer.WriteDefineFont(swf, id))
        return 1;
    writer.WriteDefineFontInfo(swf, id);
    return 0;
}

int FontTagForm(const SwfFont& font, bool defineFont2)
{
    if (defineFont2)
        return 1;
    const std::vector<int> order = CExportSwf::FontCodeOrder(font);
    // Offsets count from the start of the offset table, which takes two bytes a glyph: with 3
    // glyphs the first shape lies at 6. The test below comes before a shape's size is added, so
    // the start of each shape must fit 16 bits, while the last one may end beyond 0xFFFF.
    int64_t offset = static_cast<int64_t>(order.size()) * 2;
    for (int g : order) {
        if (offset > 0xFFFF)
            return 1;
        offset += CExportSwf::GlyphShapeSize(font.Glyphs[g].Outline);
    }
    return 0;
}

std::vector<int> FontTagGlyphIndexes(const SwfFont& font, int form)
{
    std::vector<int> index(font.Glyphs.size(), -1);
    const std::vector<int> order = form ? CExportSwf::FontDistinctGlyphs(font) : CExportSwf::FontCodeOrder(font);
    for (size_t n = 0; n < order.size(); ++n)
        index[order[n]] = static_cast<int>(n);
    // With codes 65, 66, 65 and a kept order of 0, 1, the table is 0, 1, -1 at this point, and the
    // third glyph then takes 0. In form 0 the left-out glyphs keep -1.
    if (form) {
        // A glyph left out as a repeated code draws as the one kept.
        for (size_t i = 0; i < font.Glyphs.size(); ++i)
            if (index[i] < 0)
                for (size_t j = 0; j < font.Glyphs.size(); ++j)
                    if (index[j] >= 0 && font.Glyphs[j].Code == font.Glyphs[i].Code) {
                        index[i] = index[j];
                        break;
                    }
    }
    return index;
}

void WriteDeviceFont(CExportSwf& writer, const CTweenShape& tween, int id)
{
    const auto* field = dynamic_cast<const CTextField*>(tween.GetDefinition());
    if (!field)
        return;
    writer.WriteDeviceFont(field->m_FontAlias, field->m_FieldItalic != 0, field->m_FieldWeight, field->m_FieldCharSet,
                           id);
}
