/*
 * Measures a text in twips and writes it out as a single tag. The tween and per-frame entry points
 * just choose colour and transparency; both end in WriteTextDescription, which measures the
 * content first because the bounds lead the tag, then writes the settings and last the character
 * runs. GetTextCentreOffset writes nothing and shares only the glyph scale with the rest.
 */
#include "export/swf/TextDescription.h"

#include <algorithm>
#include <climits>
#include <string>

#include "format/swf/ExportSwf.h"
#include "model/font/ShapeFont.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/tween/TweenShape.h"
#include "platform/CodePage.h"

namespace {

// Glyph units to twips: (size x 20) / 51.
double GlyphScale(const CShapeParent& text) { return text.GetFontSize() * 20 / 51.0; }

// Extents with y growing downwards from the first baseline at 0. The extreme start values mean
// that no character was measured; the caller must turn them into 0 before writing.
struct Measure {
    int top = INT_MAX, bottom = -INT_MAX, widest = 0;
};

// Works byte by byte: a line feed closes the width of its line and moves the baseline down by
// `advance`. At font size 51 the scale is 20, so a glyph 30 units wide without letter spacing adds
// 600 twips.
Measure MeasureText(const CShapeParent& text, const std::string& content)
{
    Measure m;
    const CShapeFont* font = text.GetFont();
    const double k = GlyphScale(text);
    const int advance =
        font ? static_cast<int>(text.GetLineSpacing() / 100.0 * k * font->GetLineHeight()) : 0;
    int width = 0, lineTop = 0;
    for (unsigned char c : content) {
        if (c == 13 || c == 7 || c == 8 || c == 12 || c == 9 || c == 11)
            continue;
        if (c == 10) {
            m.widest = std::max(m.widest, width);
            width = 0;
            lineTop += advance;
            continue;
        }
        // A character the font lacks has no metrics: no width, no extent.
        const CCharGlyph* g = font ? font->FindGlyph(c) : nullptr;
        const double glyphAdvance = g ? g->m_fWidth : 0.0, high = g ? g->m_fMaxY : 0.0, low = g ? g->m_fMinY : 0.0;
        width += static_cast<int>((text.GetLetterSpacing() + glyphAdvance) * k + 0.5);
        // Glyph y grows upwards, hence the subtraction: at scale 20 a glyph reaching 40 units up
        // on the first line gives a top of -800. A missing glyph still brings its baseline into
        // the bounds.
        m.top = std::min(m.top, lineTop - static_cast<int>(high * k + 0.5));
        m.bottom = std::max(m.bottom, lineTop - static_cast<int>(low * k + 0.5));
    }
    m.widest = std::max(m.widest, width);
    return m;
}

// The character list: runs of at most 127 codes, each line closed by 13.
// A text ending in a line break ends after that line's 13; the first run's
// count, taken over the text, then names one more code than follows, which
// the end byte closes.
void WriteCharacters(CExportSwf& w, const std::string& content)
{
    // Line feeds stay in the count, each standing for the 13 its break writes; the 1 added below
    // is the closing 13. "ab\r\ncd" counts 5 and announces 6 codes: a, b, 13, c, d, 13.
    const int n = static_cast<int>(std::count_if(content.begin(), content.end(), [](char c) { return c != '\r'; }));
    w.WriteUI8(n <= 127 ? n + 1 : 127);
    int sinceHeader = 0, remaining = n;
    auto put = [&](int code) {
        w.WriteUI16(code);
        if (++sinceHeader == 127) {
            sinceHeader = 0;
            remaining -= 127;
            // For 200 characters without breaks the first run announces 127 and this header 74:
            // the 73 left and the closing 13.
            w.WriteUI8(remaining > 127 ? 127 : remaining + 1);
        }
    };
    auto putLine = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            if (content[i] != '\r' && content[i] != '\n')
                put(static_cast<unsigned char>(content[i]));
    };
    std::size_t at = 0;
    bool closed = false;
    while (at < content.size()) {
        const std::size_t cr = content.find('\r', at);
        if (cr == std::string::npos)
            break;
        // The break runs through the next line feed, or the two bytes after
        // the carriage return when none follows.
        const std::size_t lf = content.find('\n', cr);
        const std::size_t next = lf != std::string::npos ? lf + 1 : std::min(content.size(), cr + 3);
        if (cr == at) {
            at = next;
            continue;
        }
        putLine(at, cr);
        at = next;
        if (at >= content.size()) {
            w.WriteUI16(13);
            closed = true;
            break;
        }
        put(13);
    }
    if (!closed) {
        putLine(at, content.size());
        // Goes past `put`, so the closing code cannot open another run header.
        w.WriteUI16(13);
    }
}

}  // namespace

void WriteTextDescription(CExportSwf& w, const CShapeParent& text, int fontId, unsigned colour, int transparency)
{
    const CShapeFont* font = text.GetFont();
    if (font && font->m_MergedInto)
        fontId = font->m_MergedInto->m_SwfId;
    std::string content;
    text.GetText(content);
    const Measure m = MeasureText(text, content);

    w.FlushBits();
    w.FlushBuffer(0);
    w.BeginTag(kTagTextDescription);
    // A text with nothing measured, such as an empty one, gets 0 for top and bottom.
    w.WriteRect(0, m.top == INT_MAX ? 0 : m.top, m.widest, m.bottom == -INT_MAX ? 0 : m.bottom);
    w.WriteUI8(0x81);
    w.WriteUI16(fontId & 0xFFFF);
    const int bold = font && font->GetWeight() > 400 ? 1 : 0, italic = font && font->IsItalic() ? 2 : 0;
    w.WriteUI8(0x80);
    w.WriteUI8(bold | italic);
    w.WriteUI8(0x82);
    w.WriteUI16((text.GetFontSize() * 20) & 0xFFFF);
    w.WriteUI8(0x83);
    w.WriteUI8(static_cast<int>(colour & 0xFF));
    w.WriteUI8(static_cast<int>((colour >> 8) & 0xFF));
    w.WriteUI8(static_cast<int>((colour >> 16) & 0xFF));
    // The tag holds opacity, so the scale is reversed: transparency 0 gives 255, and anything from
    // 255 up gives 0.
    w.WriteUI8(255 - std::clamp(transparency, 0, 255));
    w.WriteUI8(0x84);
    w.WriteUI8(0);
    w.WriteUI8(0x85);
    w.WriteUI16(0);
    // This numbering has right as 1 and centre as 2; a text that matches no case counts as left.
    const int alignment = text.IsAlignedLeft()     ? 0
                          : text.IsAlignedRight()  ? 1
                          : text.IsAlignedCenter() ? 2
                          : text.IsJustified()     ? 3
                                                   : 0;
    w.WriteUI8(0x88);
    w.WriteUI8(alignment);
    for (int record : {0x89, 0x8A, 0x8B, 0x8C}) {
        w.WriteUI8(record);
        w.WriteUI16(0);
    }
    WriteCharacters(w, content);
    w.WriteUI8(0);
    w.EndTag(0);
}

void WriteTweenTextDescription(CExportSwf& w, CTweenShape& tween, int fontId)
{
    if (const CShapeParent* text = tween.GetDefinition())
        WriteTextDescription(w, *text, fontId, tween.m_BodyColor[0], tween.GetStartBodyTransparency());
}

void WriteFrameTextDescription(CExportSwf& w, const ShapeByFrame& record, int fontId)
{
    if (const CShapeParent* text = record.GetShape())
        WriteTextDescription(w, *text, fontId, record.GetBodyColor(), record.GetBodyTransparency());
}

// Pairs lead and trail bytes into one code, unlike MeasureText, and returns 0 without a font or
// characters.
int GetTextCentreOffset(const ShapeByFrame& record)
{
    const CShapeParent* text = record.GetShape();
    const CShapeFont* font = text ? text->GetFont() : nullptr;
    if (!font)
        return 0;
    const double k = GlyphScale(*text);
    std::string content;
    text->GetText(content);
    const int codePage = platform::GetCodePage();
    int tallest = -INT_MAX;
    for (std::size_t i = 0; i < content.size(); ++i) {
        int code = static_cast<unsigned char>(content[i]);
        if (i + 1 < content.size() && platform::IsLeadByte(static_cast<unsigned char>(code), codePage))
            code = (code << 8) | static_cast<unsigned char>(content[++i]);
        const CCharGlyph* g = font->FindGlyph(code);
        const int a = static_cast<int>((g ? g->m_fMinY : 0.0) * k + 0.5);
        // The sum of lowest and highest y is twice the height of the glyph's middle above the
        // baseline, so the final halving gives that middle. At scale 20, with y from -10 to 40, a
        // is -199, b is 601 and the result -300.
        const int b = static_cast<int>((g ? g->m_fMaxY : 0.0) * k + 0.5) + a;
        tallest = std::max(tallest, b);
    }
    return tallest == -INT_MAX ? 0 : -tallest / 2;
}
