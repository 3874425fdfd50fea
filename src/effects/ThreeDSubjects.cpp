// What a 3D effect draws of an object on the stage: a text's letters laid
// out as the text lays them out, the object's own outline, or for a
// non-text symbol the drawing its definition holds, placed where the object
// stands.
#include <memory>
#include <string>
#include <vector>

#include "effects/ThreeDEffects.h"
#include "format/swf/ExportSwf.h"
#include "model/holder/GlyphHolder.h"
#include "model/shape/ShapeByFrame.h"
#include "model/font/ShapeFont.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextLetters.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/vertex/VertexByFrame.h"

namespace {

// The vertices of `drawing`, with the translation `record` stands at.
C3dOutline OutlineOf(const ShapeByFrame& drawing, const ShapeByFrame& record)
{
    C3dOutline outline;
    for (int i = 0; i < drawing.GetVertexCount(); ++i) {
        const CVertexByFrame* v = drawing.GetVertexAt(i);
        if (!v)
            continue;
        C3dOutlineVertex out;
        out.x = v->GetX();
        out.y = v->GetY();
        out.curve = v->IsCurve();
        if (out.curve) {
            out.controlX = v->GetControlX();
            out.controlY = v->GetControlY();
        }
        out.restart = v->IsRestart();
        outline.vertices.push_back(out);
    }
    outline.xTranslate = record.GetXTranslate();
    outline.yTranslate = record.GetYTranslate();
    return outline;
}

// A text's drawn letters in text order: each glyph of its font with
// vertices, where the pen stands for it (outline units) and its centre.
void TextLetters(const ShapeByFrame& record, const CShapeText& text, double separation, C3dSubject& subject,
                 std::vector<C3dOutline>& outlines)
{
    CShapeFont* font = text.GetFont();
    if (!font)
        return;
    const std::string content = text.GetText();
    const std::vector<text_letters::TextChar> chars = text_letters::SplitChars(content);
    const float L = static_cast<float>(text.GetFontSize()) / 51.0f;
    const float W = static_cast<float>(text.GetBoxWidth());
    const int A = font->GetLineHeight() * text.GetLineSpacing() / 100;
    const int align = text.GetTextAlignment();
    const float sp = static_cast<float>(text.GetLetterSpacing());
    subject.isText = true;
    subject.scale = L;
    subject.boxWidth = W;
    subject.boxHeight = static_cast<float>(text.GetBoxHeight());
    outlines.reserve(chars.size());

    // A line's start under the alignment; `measured` is false for a first
    // line of a text without a line feed, which starts at the left.
    float px = 0, pb = 0;
    int py = 0;
    auto startLine = [&](size_t from, bool measured, bool last) {
        std::string line;
        int blanks = 0;
        for (size_t i = from; i < chars.size() && chars[i].code != '\n'; ++i) {
            line += chars[i].bytes;
            blanks += chars[i].code == ' ' || chars[i].code == 0x8140 ? 1 : 0;
        }
        const float O = measured ? static_cast<float>(text.GetTextWidth(line)) : 0.0f;
        px = 0;
        pb = 0;
        if (align == 2 && (O > 0 || from > 0))
            px = (W - O) / L;
        else if (align == 1 && (O > 0 || from > 0))
            px = (W - O) / 2 / L;
        else if (align == 3 && !last && blanks > 0)
            pb = static_cast<float>(static_cast<int>((W - O) / static_cast<float>(blanks) / L));
    };
    const bool hasLineFeed = content.find('\n') != std::string::npos;
    auto lastLine = [&](size_t from) {
        for (size_t i = from; i < chars.size(); ++i)
            if (chars[i].code == '\n')
                return false;
        return true;
    };
    startLine(0, hasLineFeed, lastLine(0));
    for (size_t i = 0; i < chars.size(); ++i) {
        const int code = chars[i].code;
        if (code == '\n') {
            py += A;
            startLine(i + 1, true, lastLine(i + 1));
            continue;
        }
        if (text_letters::IsSkipped(code))
            continue;
        CCharGlyph* glyph = font->FindGlyph(code);
        if (!glyph)
            continue;
        if (glyph->GetVertexCount() == 0) {
            px += pb;
        } else {
            glyph->ComputeHalfExtents();
            C3dLetter letter;
            outlines.push_back(OutlineOf(*glyph, record));
            BuildWorkingOutline(outlines.back(), separation);
            letter.outline = &outlines.back();
            glyph->GetHalfExtents(letter.gx, letter.gy);
            letter.penX = px;
            letter.penY = static_cast<float>(py);
            subject.letters.push_back(letter);
        }
        px += sp + glyph->m_fWidth;
    }
}

}  // namespace

bool C3dEffect::Write3dSprite(CExportSwf& writer, const ShapeByFrame& record, const ScriptDocument* scripts,
                              int movieWidth, int movieHeight, int& counter, int& placeX, int& placeY)
{
    const ShapeByFrame* drawing = &record;
    if (record.IsSymbol()) {
        const CShapeParent* definition = record.GetShape();
        const CGlyphHolder* holder = definition ? definition->GetGlyphHolder() : nullptr;
        drawing = holder ? holder->GetCurrentShape() : nullptr;
    }
    std::vector<C3dOutline> outlines;
    C3dOutline outline;
    C3dSubject subject;
    if (const auto* text = record.IsText() ? dynamic_cast<const CShapeText*>(record.GetShape()) : nullptr) {
        TextLetters(record, *text, m_nMinSeparation, subject, outlines);
    } else if (drawing && drawing->GetVertexCount() > 0) {
        outline = OutlineOf(*drawing, record);
        BuildWorkingOutline(outline, m_nMinSeparation);
        subject.letters.push_back({&outline});
    }
    CRect box;
    record.GetBoundingRect(box, CPoint{0, 0}, 1.0f);
    subject.left = box.left;
    subject.top = box.top;
    subject.right = box.right;
    subject.bottom = box.bottom;
    subject.bodyColour = record.GetBodyColor();
    subject.movieWidth = movieWidth;
    subject.movieHeight = movieHeight;
    if (const CShapeParent* definition = record.GetShape())
        definition->GetName(subject.name);
    if (!BuildSprite(writer, subject, scripts, counter))
        return false;
    // The frames are drawn about the projection plane's centre, (150, 150),
    // which stands for the object's centre.
    placeX = (box.left + box.right) / 2 - 150;
    placeY = (box.top + box.bottom) / 2 - 150;
    return true;
}
