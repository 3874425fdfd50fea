// The clip tree an ActionScript 3 motion script runs on in an export.
#include "effects/LibrarySets.h"

#include <string>
#include <vector>

#include "effects/bychar/ByCharAS.h"
#include "model/font/ShapeFont.h"
#include "model/DocumentHost.h"
#include "model/holder/ZevMovieHolder.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "model/shape/text/TextLetters.h"
#include "platform/Messages.h"

namespace {

// A clip with a timeline of one key frame.
CShapeSprite* NewClip(CDocumentHost& document, const std::string& name)
{
    auto* clip = new CShapeSprite(name);
    clip->InitMovie(document);
    if (clip->GetMovie()->GetKeyFrameCount() == 0) {
        CVKeyFrame* frame = CVKeyFrame::CreateEmpty();
        frame->SetTweensRaw(0);
        clip->GetMovie()->AddKeyFrame(frame);
    }
    return clip;
}

// Puts `inner` in the first key frame of `outer`'s timeline at its origin.
void NestClip(CShapeSprite& outer, CShapeSprite* inner)
{
    CZevMovie& movie = *outer.GetMovie();
    inner->GetMovieHolder()->SetParentHolder(outer.GetMovieHolder());
    movie.AddShapeParent(inner);
    auto* record = new CSpriteByFrame;
    record->SetShape(inner);
    record->m_X = 0;
    record->m_Y = 0;
    movie.GetKeyFrame(0)->AddShape(record);
}

// The clip of the tree's k-th character, 1 for the first.
std::string CharacterClipName(int tree, int k)
{
    return "sub__" + std::to_string(tree) + "_" + std::to_string(k);
}

// Whole pixels, halves away from the origin's left.
float WholePixel(float v) { return static_cast<float>(static_cast<int>(v + 0.5f)); }

int Truncate(double v) { return static_cast<int>(v); }

// A text's letters, each in a character clip named by the tree's number and
// the letter's (blanks not counted) inside `main`, with the clip's origin at
// the letter's middle and the main clip's origin at the middle of the text
// block: the script sees one child a letter.
void AddLetterClips(CDocumentHost& document, CShapeSprite& main, const CShapeText& text, const ShapeByFrame& record,
                    int tree)
{
    const std::string content = text.GetText();
    PixelRect rect;
    text.GetTextBounds(rect);
    const int size = text.GetFontSize();
    CShapeFont* font = text.GetFont();
    const int lineHeight = Truncate((font ? font->GetLineHeight() : 0) * static_cast<double>(size) / 51.0);
    const float middleX = static_cast<float>((rect.right + rect.left) * 0.5);
    const float middleY = static_cast<float>((rect.bottom + rect.top) * 0.5);
    const int textWidth = rect.right - rect.left;
    const std::vector<text_letters::TextChar> chars = text_letters::SplitChars(content);
    float x = 0;
    int y = 0, extra = 0, number = 0;
    effects::FirstLineStart(text, content, textWidth, x, extra);
    size_t at = 0;
    for (size_t i = 0; i < chars.size(); at += chars[i].bytes.size(), ++i) {
        const auto& c = chars[i];
        if (text_letters::IsSkipped(c.code))
            continue;
        if (c.code == '\n') {
            y += lineHeight;
            if (!effects::NextLineStart(text, content, at, textWidth, x, extra))
                break;
            continue;
        }
        // The double-byte blank is a blank too.
        const bool blank = c.bytes == " " || c.code == 0x8140;
        if (blank) {
            x += static_cast<float>(extra);
        } else {
            ++number;
            int cx = 0, cy = 0;
            CTextByFrame* letterRecord = effects::CentredLetter(text, c.bytes, record.GetBodyColor(), cx, cy);
            letterRecord->m_BodyTransparency = record.GetBodyTransparency();
            CShapeSprite* clip = NewClip(document, CharacterClipName(tree, number));
            clip->SetLevel(main.GetMovie()->GetShapeParentCount());
            clip->GetMovie()->AddShapeParent(letterRecord->GetShape());
            clip->GetMovie()->GetKeyFrame(0)->AddShape(letterRecord);
            NestClip(main, clip);
            ShapeByFrame* placedRecord = main.GetMovie()->GetKeyFrame(0)->CurrentShapes().back();
            placedRecord->SetXTranslate(x + static_cast<float>(cx) - middleX);
            placedRecord->SetYTranslate(static_cast<float>(y + cy) - middleY);
        }
        const CCharGlyph* glyph = font ? font->FindGlyph(c.code) : nullptr;
        const auto advance = static_cast<float>((text.GetLetterSpacing() + (glyph ? glyph->m_fWidth : 0.0f)) *
                                                static_cast<double>(size) / 51.0);
        // Blanks before the first letter move it as the layout does; the
        // letters are placed from the middle of the text's ink, where the
        // outer clip stands.
        x += advance;
    }
}

}  // namespace

CShapeSprite* CMotionScriptAS3Parameters::Build(CDocumentHost& document, CShapeParent& shape, int number,
                                                ShapeByFrame& record, float& x, float& y)
{
    if (GetMotionScriptEngine() == 0) {
        platform::AfxMessageBox("Effect uses undefined motion script engine");
        return nullptr;
    }
    // Building the temporary tree changes nothing the user made.
    const int modified = document.m_Modified;
    CShapeSprite* outer = NewClip(document, "mc" + std::to_string(number));
    CShapeSprite* main = NewClip(document, "main__" + std::to_string(number));
    NestClip(*outer, main);
    if (const auto* text = dynamic_cast<const CShapeText*>(&shape); text && shape.IsText()) {
        // The object stays where it is: the letters are copies around the
        // text's middle, where the outer clip goes.
        AddLetterClips(document, *main, *text, record, number);
        // A script may count on one character clip; an empty text still
        // gets it, holding nothing.
        if (text->GetStoredText().empty())
            NestClip(*main, NewClip(document, CharacterClipName(number, 1)));
        x = y = 0;
        document.m_Modified = modified;
        return outer;
    }
    CShapeSprite* character = NewClip(document, CharacterClipName(number, 1));
    NestClip(*main, character);
    if (record.IsSprite()) {
        x = WholePixel(record.GetXTranslate());
        y = WholePixel(record.GetYTranslate());
    } else {
        float left = 0, top = 0, right = 0, bottom = 0;
        record.GetBounds(left, top, right, bottom, CPoint(0, 0), 1.0f);
        x = WholePixel((left + right) / 2);
        y = WholePixel((top + bottom) / 2);
    }
    record.MoveBy(-x, -y);
    CZevMovie& movie = *character->GetMovie();
    movie.AddShapeParent(&shape);
    movie.GetKeyFrame(0)->Shapes().Add(&record);
    // The object stays the document's when the tree is deleted.
    movie.DetachContents();
    movie.GetKeyFrame(0)->DetachContents();
    document.m_Modified = modified;
    return outer;
}

