/*
 * Converts a text record into one filled vector outline in twips, and finds the top-left corner of
 * such an outline. TextRecordOutline walks the characters with a pen position in unscaled text
 * units, then scales and shifts each glyph vertex to the record's place. OutlineCorner works on
 * the finished vertices alone.
 */
#include "export/html5/script/TextOutline.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/font/ShapeFont.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextLetters.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/vertex/VertexByFrame.h"

namespace html5 {

namespace {

// 20 twips make a pixel; rounding to the nearest turns 2.53 pixels (50.6) into 51.
int32_t Twips(double pixels) { return static_cast<int32_t>(std::lround(pixels * 20.0)); }

}  // namespace

// On false the outline may already hold some letters, so it is usable only after true. An empty
// text succeeds with no vertices.
bool TextRecordOutline(const ShapeByFrame& record, SwfOutline& out)
{
    out = SwfOutline{};
    const auto* text = dynamic_cast<const CShapeText*>(record.GetShape());
    const CShapeFont* font = text ? text->GetFont() : nullptr;
    if (!font)
        return false;
    const double s = text->GetScale();
    const std::string content = text->GetText();
    const std::vector<CTextLineStart> starts = text->LayOutLines(content);
    const double step = text->GetLineStep();
    const double spacing = text->GetLetterSpacing();
    const double x = record.m_X, y = record.m_Y;
    std::size_t line = 0;
    double u = starts.empty() ? 0 : starts[0].offset, gap = starts.empty() ? 0 : starts[0].gap, lineY = 0;
    for (const int code : GetCharCodes(content)) {
        if (text_letters::IsSkipped(code))
            continue;
        if (code == '\n') {
            ++line;
            lineY += step;
            // A line without a layout entry starts at 0 with no gap.
            u = line < starts.size() ? starts[line].offset : 0;
            gap = line < starts.size() ? starts[line].gap : 0;
            continue;
        }
        const CCharGlyph* glyph = font->FindGlyph(code);
        if (!glyph)
            return false;
        // Only glyphs without vertices, such as blanks, are widened by the line's gap.
        if (glyph->GetVertexCount() == 0)
            u += gap;
        for (int i = 0; i < glyph->GetVertexCount(); ++i) {
            const CVertexByFrame* v = glyph->GetVertexAt(i);
            if (!v)
                return false;
            SwfOutlineVertex o;
            // The pen offset is scaled with the glyph: x 100, scale 0.5, vertex 40 and pen 60 give
            // 150 pixels, or 3000 twips.
            o.X = Twips(x + s * (v->GetX() + u));
            o.Y = Twips(y + s * (v->GetY() + lineY));
            o.Curve = v->IsCurve();
            if (o.Curve) {
                o.ControlX = Twips(x + s * (v->GetControlX() + u));
                o.ControlY = Twips(y + s * (v->GetControlY() + lineY));
            }
            // Each letter starts a contour of its own.
            o.Restart = i == 0 || v->IsRestart();
            out.Vertices.push_back(o);
        }
        u += spacing + glyph->m_fWidth;
    }
    out.Filled = true;
    out.Closed = true;
    return true;
}

bool OutlineCorner(const SwfOutline& outline, float& left, float& top)
{
    if (outline.Vertices.empty())
        return false;
    int32_t x = outline.Vertices.front().X, y = outline.Vertices.front().Y;
    for (const SwfOutlineVertex& v : outline.Vertices) {
        // Control points count too, so the corner may lie outside the drawn curve but never inside
        // it.
        x = std::min(x, v.Curve ? std::min(v.X, v.ControlX) : v.X);
        y = std::min(y, v.Curve ? std::min(v.Y, v.ControlY) : v.Y);
    }
    // Floor rounds negative positions outwards as well: -30 twips is -1.5 pixels and gives -2.
    left = std::floor(static_cast<float>(x) / 20.0f);
    top = std::floor(static_cast<float>(y) / 20.0f);
    return true;
}

}  // namespace html5
