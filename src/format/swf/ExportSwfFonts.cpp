// Font definitions: DefineFont with its information tag, DefineFont2 with
// layout, and the glyph-less DefineFont2 of a device font.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "common/TextUtils.h"
#include "format/swf/ExportSwf.h"
#include "format/swf/SwfDocument.h"
#include "platform/CodePage.h"

namespace {

// Counts the bits the shape records would take, writing nothing.
class BitCounter : public CExportSwf {
public:
    // Overriding the primitives lets the ordinary shape code run unchanged while just sizes add
    // up. A primitive that shape records begin to use must be counted here too.
    void WriteBits(int32_t /*value*/, int bitCount) override
    {
        if (bitCount > 0)
            m_Bits += bitCount;
    }
    // Rounds up to a whole byte, as padding would: 13 bits become 16, and 16 stay 16.
    void FlushBits() override { m_Bits = (m_Bits + 7) / 8 * 8; }
    void WriteUI8(int /*value*/) override
    {
        FlushBits();
        m_Bits += 8;
    }
    void WriteUI16(int /*value*/) override
    {
        FlushBits();
        m_Bits += 16;
    }
    int64_t m_Bits = 0;
};

// Code tables hold 16-bit entries, so glyphs with codes outside 0 to 0xFFFF are left out of the
// font.
constexpr int kMaxCode = 0xFFFF;

int TwipsOf(float pixels) { return CExportSwf::Twips(pixels); }

// The glyph shape: NumFillBits 1, NumLineBits 1, records, end record.
void WriteGlyphShape(CExportSwf& w, const SwfOutline& outline)
{
    // Every glyph starts on a byte because the offset tables count bytes.
    w.FlushBits();
    // The style change and outline records take their index widths from these fields, which must
    // match the two 4-bit counts written next.
    w.m_FillBits = w.m_LineBits = 1;
    w.WriteBits(1, 4);
    w.WriteBits(1, 4);
    if (!outline.Vertices.empty())
        w.WriteGlyphOutline(outline);
    // A glyph without an outline, such as a blank, is still a valid shape: 8 bits of widths and a
    // 6-bit end record, padded to 2 bytes.
    w.WriteEndRecord();
}

void PumpEvery100(CExportSwf& w, size_t total, size_t n)
{
    // Lets the application handle its messages during long exports. A font of 300 glyphs does so
    // at 0, 100 and 200; one of 250 or fewer skips it.
    if (total > 250 && n % 100 == 0 && w.GetDocument())
        w.GetDocument()->PumpWaitingMessages();
}

}  // namespace

std::string CExportSwf::FontTagName(const std::string& name, int charSet) const
{
    std::string lower = name;
    // The lower-case copy serves the comparison; the written name keeps its spelling. The unsigned
    // char parameter matters, as tolower is undefined for negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string out = name;
    if (lower == "arial" || lower == "times new roman" || lower == "courier new") {
        switch (charSet) {
        case 238: out += " CE"; break;
        case 186: out += " Baltic"; break;
        case 161: out += " Greek"; break;
        case 162: out += " TUR"; break;
        case 204: out += " CYR"; break;
        default: break;
        }
    }
    // FontNameLen is one byte: drop whole characters until the written
    // form fits.
    auto* self = const_cast<CExportSwf*>(this);  // measuring writes nothing
    // Measures the encoded length rather than out.size(), since the two can differ. Each pass
    // removes at least one byte, so the loop ends.
    while (!out.empty() && self->GetStringLength(out) > 255) {
        size_t cut = out.size() - 1;
        if (m_StringVersion >= 6) {
            // UTF-8 continuation bytes have the form 10xxxxxx. For a name ending in E2 82 AC the
            // cut moves back from AC over 82 to E2, and the whole character goes.
            while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80)
                --cut;
        } else if (cut > 0 && platform::IsDoubleByteCodePage(TextCodePage())) {
            // Step back over a lead byte whose trail byte is the last one.
            size_t i = 0, last = 0;
            while (i < out.size()) {
                last = i;
                i += platform::IsLeadByte(static_cast<unsigned char>(out[i]), TextCodePage()) ? 2 : 1;
            }
            cut = last;
        }
        out.erase(cut);
    }
    return out;
}

int CExportSwf::FontLanguageCode(int charSet) const
{
    // The language code has a meaning from version 6 on; below that, and for charsets not listed,
    // the result is 0.
    if (m_Version < 6)
        return 0;
    switch (charSet) {
    case 0: return 1;
    case 128: return 2;
    case 129: return 3;
    case 134: return 4;
    case 136: return 5;
    default: return 0;
    }
}

// Returns glyph indexes, not codes. Glyphs with equal characters all stay, in their original order
// thanks to the stable sort. DefineFont and the older information tag both use this order, as they
// match glyphs to codes by position.
std::vector<int> CExportSwf::FontCodeOrder(const SwfFont& font)
{
    std::vector<int> order;
    for (int i = 0; i < static_cast<int>(font.Glyphs.size()); ++i)
        if (font.Glyphs[i].Code >= 0 && font.Glyphs[i].Code <= kMaxCode)
            order.push_back(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return font.Glyphs[a].Character < font.Glyphs[b].Character; });
    return order;
}

std::vector<int> CExportSwf::FontDistinctGlyphs(const SwfFont& font)
{
    // The map sorts by code and emplace keeps the first glyph of each. Codes 66, 65, 66 at indexes
    // 0, 1, 2 yield the indexes 1, 0.
    std::map<int, int> first;
    for (int i = 0; i < static_cast<int>(font.Glyphs.size()); ++i) {
        const int code = font.Glyphs[i].Code;
        if (code >= 0 && code <= kMaxCode)
            first.emplace(code, i);
    }
    std::vector<int> out;
    for (const auto& [code, index] : first)
        out.push_back(index);
    return out;
}

void CExportSwf::WriteGlyphOutline(const SwfOutline& outline)
{
    if (outline.Vertices.empty())
        return;
    // Works on a copy, as the two settings below are needed for this walk and must not reach the
    // caller's outline.
    SwfOutline closed = outline;
    closed.StoredOrder = true;
    closed.Closed = true;
    const SwfOutlineVertex& first = closed.Vertices.front();
    // Fill index 1 paints the glyph and line index 0 keeps it without a stroke; both fit the
    // one-bit widths set by WriteGlyphShape.
    WriteStyleChange(kStyleLineStyle | kStyleFillStyle1 | kStyleMoveTo, first.X, first.Y, 0, 1, 0);
    WriteOutlineWalk(closed, false, false, Contours::EachClosed);
}

int CExportSwf::GlyphShapeSize(const SwfOutline& outline)
{
    // Runs the very function that later writes the shape, so the offsets computed from this size
    // match the bytes that follow.
    BitCounter counter;
    WriteGlyphShape(counter, outline);
    counter.FlushBits();
    return static_cast<int>(counter.m_Bits / 8);
}

namespace {

// Whether the offsets of these glyphs (after a table of `entries` offsets of
// `width` bytes and `extra` more bytes) stay within 16 bits.
bool FitsShortOffsets(const SwfFont& font, const std::vector<int>& glyphs, int extra)
{
    // Offsets count from the start of the table, so the first one is the table's own size: 100
    // glyphs with extra 2 start at 202.
    int64_t offset = static_cast<int64_t>(glyphs.size()) * 2 + extra;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        if (offset > 0xFFFF)
            return false;
        offset += CExportSwf::GlyphShapeSize(font.Glyphs[glyphs[i]].Outline);
    }
    // The code table offset of DefineFont2 points past the last shape.
    return extra == 0 || offset <= 0xFFFF;
}

void WriteFontName(CExportSwf& w, const std::string& name)
{
    // The name has a length byte in front, which must describe the encoded form. FontTagName has
    // already cut that to 255 or less.
    w.WriteUI8(w.GetStringLength(name));
    w.WriteString(name, 0);
}

int Font2Flags(const CExportSwf& w, bool italic, int weight, int charSet, bool wideCodes, bool wideOffsets)
{
    // The layout bit obliges the caller to write ascent, descent, leading, widths, bounds and
    // kerning after the code table. A bold italic font with wide codes in version 8 gives 0x80 |
    // 0x04 | 0x02 | 0x01 = 0x87.
    int flags = 0x80;  // layout
    if (w.m_Version < 6)
        flags |= charSet == 128 ? 0x40 : 0x10;
    if (wideOffsets)
        flags |= 0x08;
    if (wideCodes)
        flags |= 0x04;
    if (italic)
        flags |= 0x02;
    if (weight > 500)
        flags |= 0x01;
    return flags;
}

void WriteFont2(CExportSwf& w, const SwfFont& font, int id, bool forceWide)
{
    const std::vector<int> glyphs = CExportSwf::FontDistinctGlyphs(font);
    // Wide offsets come on request or when some offset would pass 0xFFFF; the extra 2 stands for
    // the code table offset.
    const bool wide = forceWide || !FitsShortOffsets(font, glyphs, 2);
    w.BeginTag(kSwfTagDefineFont2);
    w.WriteUI16(id);
    w.WriteUI8(Font2Flags(w, font.Italic, font.Weight, font.CharSet, true, wide));
    w.WriteUI8(w.FontLanguageCode(font.CharSet));
    WriteFontName(w, w.FontTagName(font.Name, font.CharSet));
    w.WriteUI16(static_cast<int>(glyphs.size()));
    // Offsets are known ahead from the glyph sizes: no patching back.
    const int entry = wide ? 4 : 2;
    // The table has one entry per glyph and one for the code table: 10 glyphs with wide offsets
    // start at 11 * 4 = 44.
    int64_t offset = static_cast<int64_t>(glyphs.size() + 1) * entry;
    auto put = [&](int64_t v) {
        if (wide)
            w.WriteUI32(static_cast<uint32_t>(v));
        else
            w.WriteUI16(static_cast<int>(v));
    };
    for (int g : glyphs) {
        put(offset);
        offset += CExportSwf::GlyphShapeSize(font.Glyphs[g].Outline);
    }
    put(offset);  // code table
    for (size_t n = 0; n < glyphs.size(); ++n) {
        PumpEvery100(w, font.Glyphs.size(), n);
        WriteGlyphShape(w, font.Glyphs[glyphs[n]].Outline);
    }
    if (w.GetDocument())
        w.GetDocument()->PumpWaitingMessages();
    // The last shape may end inside a byte, while the code table offset points to a whole one.
    w.FlushBits();
    // Codes, widths and bounds all run in the order of the offsets, since a reader joins them by
    // position. Codes are 16 bits wide, as the flags above promise.
    for (int g : glyphs)
        w.WriteUI16(font.Glyphs[g].Code);
    int ascent = 0, descent = 0;
    bool outlined = false;
    for (int g : glyphs) {
        const SwfGlyph& glyph = font.Glyphs[g];
        if (glyph.Outline.Vertices.empty())
            continue;
        // The font's ascent and descent are the largest found among glyphs with an outline; blanks
        // don't count.
        ascent = std::max(ascent, std::abs(TwipsOf(glyph.Upper)));
        descent = std::max(descent, std::abs(TwipsOf(glyph.Lower)));
        outlined = true;
    }
    if (!outlined)
        ascent = descent = 0;
    w.WriteUI16(ascent);
    w.WriteUI16(descent);
    w.WriteUI16(0);
    for (int g : glyphs)
        w.WriteUI16(TwipsOf(font.Glyphs[g].Width));
    for (int g : glyphs) {
        const SwfGlyph& glyph = font.Glyphs[g];
        w.FlushBits();
        if (glyph.Outline.Vertices.empty())
            w.WriteRect(0, 0, 0, 0);
        else
            w.WriteRect(0, -TwipsOf(glyph.Upper), TwipsOf(glyph.Width), -TwipsOf(glyph.Lower));
    }
    w.FlushBits();
    w.WriteUI16(0);  // no kerning
    w.EndTag();
}

}  // namespace

int CExportSwf::WriteDefineFont(const SwfFont& font, int id)
{
    const std::vector<int> order = FontCodeOrder(font);
    // DefineFont knows just 16-bit offsets. A font too large for them is written as DefineFont2,
    // and the result 0 tells the caller so; 1 means a plain DefineFont.
    if (!FitsShortOffsets(font, order, 0)) {
        WriteFont2(*this, font, id, true);
        return 0;
    }
    BeginTag(kSwfTagDefineFont);
    WriteUI16(id);
    // The first offset equals the table size, from which a reader gets the glyph count: 3 glyphs
    // give 6, and 6 / 2 is 3.
    int offset = static_cast<int>(order.size()) * 2;
    for (int g : order) {
        WriteUI16(offset);
        offset += GlyphShapeSize(font.Glyphs[g].Outline);
    }
    for (int g : order)
        WriteGlyphShape(*this, font.Glyphs[g].Outline);
    EndTag();
    return 1;
}

void CExportSwf::WriteDefineFontInfo(const SwfFont& font, int id)
{
    if (m_Version >= 6) {
        WriteDefineFontInfo2(font, id);
        return;
    }
    BeginTag(kSwfTagDefineFontInfo);
    WriteUI16(id);
    WriteFontName(*this, FontTagName(font.Name, font.CharSet));
    const std::vector<int> order = FontCodeOrder(font);
    bool wide = false;
    for (const SwfGlyph& g : font.Glyphs)
        if (static_cast<unsigned>(g.Character) > 255)
            wide = true;
    int flags = 0;
    if (font.Italic)
        flags |= 0x04;
    if (font.Weight > 400)
        flags |= 0x02;
    if (wide)
        flags |= 0x01;
    if (font.CharSet == 128)
        flags |= 0x10;
    WriteUI8(flags);
    for (int g : order) {
        // Keeps the code within the size of its entry: 300 in a table of single bytes becomes 255.
        const int code = std::clamp(font.Glyphs[g].Code, 0, wide ? kMaxCode : 0xFF);
        if (wide)
            WriteUI16(code);
        else
            WriteUI8(code);
    }
    EndTag();
}

void CExportSwf::WriteDefineFontInfo2(const SwfFont& font, int id)
{
    BeginTag(kSwfTagDefineFontInfo2);
    WriteUI16(id);
    WriteFontName(*this, FontTagName(font.Name, font.CharSet));
    // This tag requires 16-bit codes, so the wide bit is set without looking at the font.
    int flags = 0x01;
    if (font.SmallText)
        flags |= 0x20;
    if (font.Italic)
        flags |= 0x04;
    if (font.Weight > 400)
        flags |= 0x02;
    WriteUI8(flags);
    WriteUI8(FontLanguageCode(font.CharSet));
    for (int g : FontDistinctGlyphs(font))
        WriteUI16(font.Glyphs[g].Code);
    EndTag();
}

void CExportSwf::WriteDefineFont2(const SwfFont& font, int id) { WriteFont2(*this, font, id, false); }

void CExportSwf::WriteDeviceFont(const std::string& name, bool italic, int weight, int charSet, int id)
{
    BeginTag(kSwfTagDefineFont2);
    WriteUI16(id);
    WriteUI8(Font2Flags(*this, italic, weight, charSet, false, false));
    WriteUI8(FontLanguageCode(charSet));
    WriteFontName(*this, FontTagName(name, charSet));
    WriteUI16(0);  // no glyphs
    // With no glyphs the table is this single two-byte entry, so the code table offset is 2.
    WriteUI16(2);  // the code table follows the offset itself
    // Ascent, descent and leading. Font2Flags sets the layout bit here as well, so these fields
    // must be present even when they are zero.
    WriteUI16(0);
    WriteUI16(0);
    WriteUI16(0);
    WriteUI16(0);  // no kerning
    EndTag();
}
