#include "export/swf/TextTags.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "export/swf/FontTags.h"
#include "format/swf/SwfDocument.h"
#include "model/Geometry.h"
#include "model/font/ShapeFont.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/text/ShapeText.h"
#include "model/tween/TweenShape.h"
#include "platform/CodePage.h"

namespace {

constexpr int kMaxGlyphsPerRecord = 255;

// One character of the text: its code (a lead and a trail byte make one)
// and where it starts.
struct Char {
    int code = 0;
    size_t at = 0, size = 1;
};

std::vector<Char> SplitChars(const std::string& text, int codePage)
{
    std::vector<Char> out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        Char c;
        c.at = i;
        if (i + 1 < text.size() && platform::IsLeadByte(lead, codePage)) {
            c.code = (lead << 8) | static_cast<unsigned char>(text[i + 1]);
            c.size = 2;
        } else {
            c.code = lead;
        }
        out.push_back(c);
        i += c.size;
    }
    return out;
}

bool Skipped(int code) { return code == '\r' || code == '\n' || code == 7 || code == 8 || code == 9 || code == 11 || code == 12; }

// The double-byte blank of the East Asian code pages counts as a blank.
bool IsBlank(int code) { return code == ' ' || code == 0x8140 || code == 0xA1A1; }

struct Entry {
    int index = 0, advance = 0;
};

// Writes a run of glyph entries, continuing in further records when it is
// longer than a record holds. A continuing record names no offsets: the pen
// carries on where the last one left it, which a 16-bit x may not reach.
void WriteRun(CExportSwf& w, const std::vector<Entry>& run, int glyphBits, int advanceBits)
{
    for (size_t first = 0; first < run.size() || first == 0; first += kMaxGlyphsPerRecord) {
        if (first > 0)
            w.WriteUI8(0x80);
        const size_t n = std::min<size_t>(kMaxGlyphsPerRecord, run.size() - first);
        w.WriteUI8(static_cast<int>(n));
        for (size_t i = first; i < first + n; ++i) {
            w.WriteBits(run[i].index, glyphBits);
            w.WriteBits(run[i].advance, advanceBits);
        }
        w.FlushBits();
        if (run.empty())
            break;
    }
}

}  // namespace

SwfTextBounds WriteStaticText(CExportSwf& w, const CShapeText& text, const PixelRect& box, int id, int fontId,
                              unsigned color, int transparency, float xOffset, float yOffset)
{
    SwfTextBounds bounds;
    w.WriteUI16(id);
    const int S = text.m_FontSize * 20;
    const double k = S / 51.0;
    const int ox = static_cast<int>(xOffset * k), oy = static_cast<int>(yOffset * k);
    const CShapeFont* font = text.m_pFont;
    if (font && font->m_MergedInto) {
        font = font->m_MergedInto;
        fontId = font->m_SwfId;
    }
    const int codePage = w.GetDocument() ? w.GetDocument()->GetCodePage() : platform::GetCodePage();
    std::vector<int> tagIndex;
    int tagGlyphs = 0;
    if (font) {
        const SwfFont swf = MakeSwfFont(*font, w.m_Version, codePage);
        tagIndex = FontTagGlyphIndexes(swf, FontTagForm(swf, font->GetDefineFont2() != 0));
        tagGlyphs = static_cast<int>(std::count_if(tagIndex.begin(), tagIndex.end(), [](int i) { return i >= 0; }));
    }
    const int glyphBits = CExportSwf::UnsignedBitCount(static_cast<uint32_t>(std::max(tagGlyphs - 1, 0)));
    const int L = font ? static_cast<int>(text.m_LineSpacing / 100.0 * k * font->GetLineHeight()) : 0;

    std::string content;
    text.GetText(content);
    const std::vector<Char> chars = SplitChars(content, codePage);
    // Measuring pass: one entry per character with a glyph.
    std::vector<Entry> entries(chars.size());
    std::vector<bool> hasEntry(chars.size(), false);
    int advanceBits = 0, y = 0, top = INT_MAX, bottom = -INT_MAX;
    for (size_t i = 0; i < chars.size(); ++i) {
        const int code = chars[i].code;
        if (code == '\n')
            y += L;
        if (Skipped(code) || !font)
            continue;
        const CCharGlyph* g = font->FindGlyph(code);
        if (!g)
            continue;
        int stored = -1;
        for (int n = 0; n < font->GetGlyphCount(); ++n)
            if (font->GetGlyphAt(n) == g)
                stored = n;
        Entry& e = entries[i];
        e.advance = static_cast<int>((text.m_LetterSpacing + g->m_fWidth) * k + 0.5);
        e.index = stored >= 0 && stored < static_cast<int>(tagIndex.size()) ? std::max(tagIndex[stored], 0) : 0;
        hasEntry[i] = true;
        advanceBits = std::max(advanceBits, CExportSwf::SignedBitCount(e.advance));
        top = std::min(top, y - static_cast<int>(g->m_fMaxY * k + 0.5));
        bottom = std::max(bottom, y - static_cast<int>(g->m_fMinY * k + 0.5));
    }
    // The lines: [begin, end) character ranges, with their y.
    struct Line {
        size_t begin, end;
        int y;
    };
    std::vector<Line> lines;
    {
        size_t begin = 0;
        int ly = 0;
        for (size_t i = 0; i < chars.size(); ++i) {
            if (chars[i].code != '\r' && chars[i].code != '\n')
                continue;
            lines.push_back({begin, i, ly});
            if (chars[i].code == '\r' && i + 1 < chars.size() && chars[i + 1].code == '\n')
                ++i;
            ly += L;
            begin = i + 1;
        }
        lines.push_back({begin, chars.size(), ly});
    }
    auto lineText = [&](const Line& line) {
        if (line.begin >= line.end)
            return std::string();
        const size_t from = chars[line.begin].at;
        const size_t to = chars[line.end - 1].at + chars[line.end - 1].size;
        return content.substr(from, to - from);
    };
    int widest = 0;
    for (const Line& line : lines)
        widest = std::max(widest, text.GetTextWidth(lineText(line)));
    const bool multiLine = y > 0;
    if (top == INT_MAX) {
        // Nothing drawn: the text's box stands for its bounds.
        top = 0;
        bottom = (box.bottom - box.top) * 20;
    }
    // The glyph records run from the text's own origin, and so do its
    // bounds: x from the left end of its widest line, as y from the first
    // baseline.
    const int X0 = 0, X1 = std::max(box.right - box.left, widest) * 20;
    const int M = multiLine ? 80 : 40;
    bounds = {X0 - ox, X1 - ox, top - oy, bottom - oy};
    const bool single = lines.size() <= 1;
    const int alignment = text.GetTextAlignment();
    // Lines align within the text's box, as the stage draws them: a glyph's
    // bearing can make it wider than the widest line.
    const int boxWidth = single ? 0 : text.GetBoxWidth();
    // Alignment offset and extra space per blank of a line, twips.
    auto layout = [&](size_t n, int& offset, int& extra) {
        const int width = single ? 0 : text.GetTextWidth(lineText(lines[n]));
        offset = alignment == 2 ? (boxWidth - width) * 20 : alignment == 1 ? (boxWidth - width) * 20 / 2 : 0;
        extra = 0;
        if (single)
            offset = 0;
        if (alignment == 3 && n + 1 < lines.size()) {
            int blanks = 0;
            for (size_t i = lines[n].begin; i < lines[n].end; ++i)
                blanks += IsBlank(chars[i].code) ? 1 : 0;
            // As the stage spreads it: whole pixels per blank, then whole
            // glyph units.
            if (blanks > 0 && k > 0)
                extra = static_cast<int>(static_cast<int>((boxWidth - width) / blanks / (k / 20)) * k);
        }
    };
    auto entriesOf = [&](size_t begin, size_t end) {
        std::vector<Entry> run;
        for (size_t i = begin; i < end; ++i)
            if (hasEntry[i])
                run.push_back(entries[i]);
        return run;
    };

    // The words of a justified line, [begin, end) each, a blank ending the
    // word before it.
    auto wordsOf = [&](const Line& line) {
        std::vector<std::pair<size_t, size_t>> words;
        for (size_t begin = line.begin; begin < line.end;) {
            size_t end = begin;
            while (end < line.end && !IsBlank(chars[end].code))
                ++end;
            if (end < line.end)
                ++end;
            words.emplace_back(begin, end);
            begin = end;
        }
        return words;
    };
    auto runWidth = [&](size_t begin, size_t end) {
        int width = 0;
        for (size_t i = begin; i < end; ++i)
            width += hasEntry[i] ? entries[i].advance : 0;
        return width;
    };
    // The lines start where a 16-bit x reaches: when one would not, the
    // text's matrix moves them all by the middle of their spread.
    int shift = 0;
    {
        int least = INT_MAX, most = INT_MIN;
        for (size_t n = 0; n < lines.size(); ++n) {
            if (lines[n].begin == lines[n].end && n + 1 < lines.size())
                continue;
            int offset = 0, extra = 0;
            layout(n, offset, extra);
            least = std::min(least, offset - ox);
            most = std::max(most, offset - ox);
        }
        if (least < INT16_MIN || most > INT16_MAX)
            shift = static_cast<int>((static_cast<int64_t>(least) + most) / 2);
    }
    // A justified line whose words would start past what a 16-bit x holds
    // is written whole, its slack added to the advance of each blank.
    std::vector<bool> slackInBlanks(lines.size(), false);
    for (size_t n = 0; n + 1 < lines.size(); ++n) {
        int offset = 0, extra = 0;
        layout(n, offset, extra);
        if (extra <= 0)
            continue;
        int x = offset;
        for (const auto& [begin, end] : wordsOf(lines[n])) {
            if (x - ox - shift > INT16_MAX || x - ox - shift < INT16_MIN)
                slackInBlanks[n] = true;
            x += runWidth(begin, end) + extra;
        }
        if (!slackInBlanks[n])
            continue;
        for (size_t i = lines[n].begin; i < lines[n].end; ++i)
            if (hasEntry[i] && IsBlank(chars[i].code)) {
                entries[i].advance += extra;
                advanceBits = std::max(advanceBits, CExportSwf::SignedBitCount(entries[i].advance));
            }
    }
    w.WriteRect(X0 - M - ox, top - M - oy, X1 + M - ox, bottom + M - oy);
    w.WriteMatrix(SwfMatrix::Translation(shift, 0));
    w.WriteUI8(glyphBits);
    w.WriteUI8(advanceBits);

    bool first = true;
    for (size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        if (line.begin == line.end && n + 1 < lines.size())
            continue;  // an empty line writes nothing; the next keeps its place
        int offset = 0, extra = 0;
        layout(n, offset, extra);
        if (first) {
            w.WriteUI8(0x8F);
            w.WriteUI16(fontId);
            w.WriteRGBA(color, transparency);
            w.WriteSI16(offset - ox - shift);
            w.WriteSI16(line.y - oy);
            w.WriteUI16(S);
            first = false;
        } else {
            w.WriteUI8(0x83);
            w.WriteSI16(offset - ox - shift);
            w.WriteSI16(line.y - oy);
        }
        if (extra <= 0 || n + 1 == lines.size() || slackInBlanks[n]) {
            WriteRun(w, entriesOf(line.begin, line.end), glyphBits, advanceBits);
            continue;
        }
        // Justified: word by word, each word after the first at its own x:
        // where the pen stands after the word before and its blank, plus the
        // slack, so the line ends where the stage ends it.
        int x = offset;
        bool firstWord = true;
        for (const auto& [begin, end] : wordsOf(line)) {
            if (!firstWord) {
                w.WriteUI8(0x83);
                w.WriteSI16(x - ox - shift);
                w.WriteSI16(line.y - oy);
            }
            WriteRun(w, entriesOf(begin, end), glyphBits, advanceBits);
            x += runWidth(begin, end) + extra;
            firstWord = false;
        }
    }
    w.WriteUI8(0);
    w.EndTag();
    return bounds;
}

namespace {

SwfTextBounds WriteTweenText(CExportSwf& w, CTweenShape& tween, int id, int fontId, float xOffset, float yOffset)
{
    auto* text = dynamic_cast<CShapeText*>(tween.GetDefinition());
    ShapeByFrame* record = tween.GetStartState();
    if (!text || !record)
        return {};
    record->m_ExportId = id;
    w.FlushBits();
    w.FlushBuffer(0);
    CRect r;
    record->GetBoundingRect(r, CPoint{0, 0}, 1.0f);
    const PixelRect box{r.left, r.top, r.right, r.bottom};
    w.BeginTag(kSwfTagDefineText2);
    const SwfTextBounds bounds = WriteStaticText(w, *text, box, id, fontId, tween.m_BodyColor[0],
                                                 tween.GetStartBodyTransparency(), xOffset, yOffset);
    text->m_ExportLeft = bounds.left;
    text->m_ExportRight = bounds.right;
    text->m_ExportTop = bounds.top;
    text->m_ExportBottom = bounds.bottom;
    return bounds;
}

}  // namespace

SwfTextBounds WriteDefineTweenText(CExportSwf& w, CTweenShape& tween, int id, int fontId, float xOffset, float yOffset)
{
    return WriteTweenText(w, tween, id, fontId, xOffset, yOffset);
}

SwfTextBounds WriteDefineTweenTextShadow(CExportSwf& w, CTweenShape& tween, int id, int fontId, float xOffset,
                                         float yOffset)
{
    return WriteTweenText(w, tween, id, fontId, xOffset, yOffset);
}
