// Turning a text into drawn outlines, or into one text per letter. Font
// outlines are kept at the reference size 51: a text of size n scales them
// by n / 51.
#include <string>
#include <vector>

#include "common/TextUtils.h"
#include "model/DocumentHost.h"
#include "model/font/ShapeFont.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "model/shape/text/TextLetters.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/vertex/VertexByFrame.h"
#include "model/vertex/VertexParent.h"

using namespace text_letters;

namespace {

// Both conversions below divide the font size by this, so a text of size 102 is drawn at twice its
// stored outlines and one of size 17 at a third. The live text takes its scale from
// kGlyphReferenceHeight instead; the two constants have to agree, or a converted text changes
// size.
constexpr float kReferenceSize = 51.0f;

// The name of a shape made from a text: its first twelve characters on one
// line.
std::string OutlineName(const std::string& text)
{
    // Carriage returns go after the cut, so the name can end up shorter than twelve:
    // "Hello\r\nWorld and more" is cut to "Hello\r\nWorld" and becomes "Hello World", eleven
    // characters.
    std::string head, name;
    MidChars(text, head, 0, 12);
    for (const char c : head) {
        if (c == '\r')
            continue;
        name += c == '\n' ? ' ' : c;
    }
    return name;
}

// The gate both conversions share: a record that fails it makes them return 0 before anything is
// created.
bool QualifiesForConversion(const CTextByFrame& record)
{
    return record.IsEditable() && record.IsSelected() && record.IsText();
}

}  // namespace

// Adds one shape holding the outlines of the whole text to the key frame and leaves this record
// where it is. Returns 0, with nothing made, when the record does not qualify or there is no font
// or current movie.
int CTextByFrame::ConvertTextToOutline(CVKeyFrame& keyFrame)
{
    const auto* text = dynamic_cast<const CShapeText*>(m_Shape.Get());
    CZevMovie* movie = GetDocumentHost().GetCurrentMovie();
    if (!QualifiesForConversion(*this) || !text || !text->GetFont() || !movie)
        return 0;
    const CShapeFont& font = *text->GetFont();
    const std::string& content = text->GetStoredText();
    const std::vector<TextChar> chars = SplitChars(content);
    // A lone character without an outline, such as a blank, would give a shape with no vertices,
    // so the method stops before making one and still returns 1.
    if (chars.size() == 1) {
        const CCharGlyph* glyph = font.FindGlyph(chars[0].code);
        if (!glyph || glyph->GetVertexCount() == 0)
            return 1;
    }

    // The definition is handed to the movie and the per-frame record to the key frame as raw
    // pointers; this method frees neither of them.
    auto* definition = new NSidedShape(OutlineName(content), 1);
    definition->AssignTopLevel(*movie);
    movie->AddShapeParent(definition);
    auto* shape = new NSidedByFrame(definition, m_BodyColor, 0, m_BodyColor, 1);
    shape->m_BodyTransparency = m_BodyTransparency;
    // The vertices added below are relative to the text's own place, because place() leaves m_X
    // and m_Y out. The position is carried by the record alone.
    shape->m_Y = m_Y;
    shape->m_X = m_X;
    shape->Select();
    keyFrame.AddShape(shape);

    const float s = static_cast<float>(text->GetFontSize()) / kReferenceSize;
    const float sx = GetSymbolScaleX(), sy = GetSymbolScaleY(), skew0 = GetSymbolSkew0(), skew1 = GetSymbolSkew1();
    // The line step carries the y scale here and again through the terms
    // below; the letters of a broken text carry it once.
    const int lineStep = static_cast<int>(static_cast<float>(font.GetLineHeight()) * sy);
    float penX = 0.0f, penY = 0.0f;
    // Maps a glyph point to the shape: the pen is added in glyph units, then the size is applied,
    // then the scale and skew terms. With s = 2, a pen at 10, x = 5, sx = 1 and no skew, the point
    // lands at 30. Adding the pen after the scaling would set the letters at the wrong distance
    // for any size but the reference one.
    auto place = [&](float x, float y, float& outX, float& outY) {
        const float u = (x + penX) * s, v = (y + penY) * s;
        outX = sx * u + skew1 * v;
        outY = skew0 * u + sy * v;
    };
    for (const TextChar& c : chars) {
        if (IsSkipped(c.code))
            continue;
        if (c.code == '\n') {
            penX = 0.0f;
            penY += static_cast<float>(lineStep);
            continue;
        }
        // A letter the font has no outline for draws nothing and takes no
        // room.
        const CCharGlyph* glyph = font.FindGlyph(c.code);
        if (!glyph)
            continue;
        float firstX = 0.0f, firstY = 0.0f, lastX = 0.0f, lastY = 0.0f;
        bool severalContours = false;
        const int count = glyph->GetVertexCount();
        for (int i = 0; i < count; ++i) {
            const CVertexByFrame* v = glyph->GetVertexAt(i);
            if (!v)
                continue;
            if (i > 0 && v->IsRestart())
                severalContours = true;
            // The first vertex of a glyph starts a new contour whatever its own flag says;
            // otherwise it would be joined to the letter before it.
            const int restart = i == 0 ? 1 : (v->IsRestart() ? 1 : 0);
            place(v->GetX(), v->GetY(), lastX, lastY);
            if (v->IsCurve()) {
                float cx = 0.0f, cy = 0.0f;
                // The control point goes through the same mapping as the end point, which keeps
                // the curve's form under scale and skew.
                place(v->GetControlX(), v->GetControlY(), cx, cy);
                shape->AddCurveVertex(lastX, lastY, cx, cy, restart);
            } else {
                shape->AddLineVertex(lastX, lastY, restart);
            }
            if (i == 0) {
                firstX = lastX;
                firstY = lastY;
            }
        }
        // Closes a glyph of one contour that does not come back to its first point. Equal source
        // points give equal results here, since the pen does not move within a glyph, so the exact
        // comparison holds. With several contours firstX and firstY belong to the first one, and a
        // closing line from the last would cut across the letter.
        if (count > 0 && !severalContours && (lastX != firstX || lastY != firstY))
            shape->AddLineVertex(firstX, firstY, 0);
        // Still in glyph units: with spacing 2, width 30 and s = 2 the next letter starts 64
        // further right.
        penX += static_cast<float>(text->GetLetterSpacing()) + glyph->m_fWidth;
    }
    return 1;
}

// Adds a text definition and a record for each drawn letter and leaves this record in place.
// Returns 0 for a text of one character, which has nothing to break. A missing font is accepted:
// the letters are made all the same, but the pen then moves by the spacing alone.
int CTextByFrame::BreakTextIntoLetters(CVKeyFrame& keyFrame)
{
    const auto* text = dynamic_cast<const CShapeText*>(m_Shape.Get());
    CZevMovie* movie = GetDocumentHost().GetCurrentMovie();
    if (!QualifiesForConversion(*this) || !text || !movie)
        return 0;
    const std::vector<TextChar> chars = SplitChars(text->GetStoredText());
    if (chars.size() == 1)
        return 0;
    CShapeFont* font = text->GetFont();
    const float size = static_cast<float>(text->GetFontSize());
    // The pen is kept in stage units here, unlike in the outline conversion, because each letter
    // gets a position of its own. Scale and size are therefore already in this factor.
    const float fx = GetSymbolScaleX() * size / kReferenceSize;
    const int lineHeight = font ? font->GetLineHeight() : 0;
    // Cut to whole units: a line height of 55 at size 17 and scale 1 gives 18.33, so lines lie 18
    // apart.
    const int lineStep = static_cast<int>(static_cast<float>(lineHeight) * GetSymbolScaleY() * size / kReferenceSize);
    float penX = m_X;
    int offsetY = 0;
    for (const TextChar& c : chars) {
        if (IsSkipped(c.code))
            continue;
        if (c.code == '\n') {
            penX = m_X;
            offsetY += lineStep;
            continue;
        }
        const std::string name = LetterName(c.bytes);
        // A blank gets no record, yet the pen still moves past it below, which keeps the gap
        // between words.
        if (name != "space") {
            auto* letter = new CShapeText(name, c.bytes, font, text->GetFontSize(), text->GetLetterSpacing());
            letter->AssignTopLevel(*movie);
            movie->AddShapeParent(letter);
            auto* record = new CTextByFrame(letter, m_BodyColor, 0, 0, 1);
            record->SetSymbolScaleX(GetSymbolScaleX());
            record->SetSymbolScaleY(GetSymbolScaleY());
            record->m_BodyTransparency = m_BodyTransparency;
            record->m_Y = m_Y + static_cast<float>(offsetY);
            record->m_X = penX;
            record->Select();
            keyFrame.AddShape(record);
        }
        // A letter the font lacks still moves the pen by the letter spacing; in the outline
        // conversion it does not move it at all.
        const CCharGlyph* glyph = font ? font->FindGlyph(c.code) : nullptr;
        const float advance = glyph ? glyph->m_fWidth : 0.0f;
        penX += (static_cast<float>(text->GetLetterSpacing()) + advance) * fx;
    }
    return 1;
}
