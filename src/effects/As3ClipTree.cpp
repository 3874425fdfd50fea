// The clip tree an ActionScript 3 motion script runs on in an export.
#include "effects/LibrarySets.h"
#include "model/DocumentHost.h"
#include "model/holder/ZevMovieHolder.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"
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

// Whole pixels, halves away from the origin's left.
float WholePixel(float v) { return static_cast<float>(static_cast<int>(v + 0.5f)); }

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
    CShapeSprite* character = NewClip(document, "_1");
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

