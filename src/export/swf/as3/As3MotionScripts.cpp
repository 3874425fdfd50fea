/*
 * Replaces objects that carry motion scripts with placeholder clips for as long as a
 * CAs3MotionScriptClips object lives. The constructor first gathers the objects from the main
 * movie and the library clips, then swaps them one by one, in the timeline's object list and in
 * each key frame slot that shows them. What goes in is either a clip built by the registered
 * callbacks or an empty clip standing for a movie written earlier. Every finished swap remembers
 * what it displaced, and the destructor uses that to put the document back. The document's lists
 * and frames must therefore not be changed otherwise in between.
 */
#include "export/swf/as3/As3MotionScripts.h"

#include <set>

#include "document/LibraryItems.h"
#include "document/ZevDoc.h"
#include "export/swf/as3/As3DocumentClasses.h"
#include "model/action/ActionKinds.h"
#include "model/effect/Effect.h"
#include "model/movie/MovieTree.h"
#include "model/movie/StageView.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"

namespace {

// The callbacks that read and build motion scripts, shared by the whole process. They must be set
// before the clips are made: without `code` no ActionScript 3 effect is found, and without
// `buildClassic` the classic branch swaps nothing.
As3MotionScriptKind g_Kind;

// Where a record puts its object: a clip's translation, else the middle of
// its bounds, in whole pixels.
void RecordOrigin(const ShapeByFrame& record, float& x, float& y)
{
    // Adds a half and cuts toward zero: 10.4 gives 10, 10.6 gives 11, and -2.7 gives -2.
    auto whole = [](float v) { return static_cast<float>(static_cast<int>(v + 0.5f)); };
    if (record.IsSprite()) {
        x = whole(record.GetXTranslate());
        y = whole(record.GetYTranslate());
        return;
    }
    float left = 0, top = 0, right = 0, bottom = 0;
    record.GetBounds(left, top, right, bottom, CPoint{0, 0}, 1.0f);
    x = whole((left + right) / 2);
    y = whole((top + bottom) / 2);
}

// The first motion-script effect of the object that gives ActionScript 3
// code, with that code.
CEffect* As3MotionScript(const CShapeParent& shape, std::string& code)
{
    for (int i = 0; i < shape.GetMotionScriptEffectCount(); ++i)
        if (CEffect* effect = shape.GetMotionScriptEffectAt(i); effect && g_Kind.code && g_Kind.code(*effect, code))
            return effect;
    return nullptr;
}

// The first letter-by-letter effect of the object.
CEffect* ByCharEffect(const CShapeParent& shape)
{
    for (int i = 0; i < shape.GetMotionScriptEffectCount(); ++i)
        if (CEffect* effect = shape.GetMotionScriptEffectAt(i); effect && effect->IsByCharAS())
            return effect;
    return nullptr;
}

// An empty clip of one key frame, named as the object it stands for.
CShapeSprite* NewPlaceholderClip(CZevDoc& doc, const CShapeParent& shape)
{
    auto* clip = new CShapeSprite(shape.Name());
    clip->InitMovie(doc);
    // The key frame is added only where InitMovie left none. The caller owns the clip.
    if (clip->GetMovie()->GetKeyFrameCount() == 0) {
        CVKeyFrame* frame = CVKeyFrame::CreateEmpty();
        frame->SetTweensRaw(0);
        clip->GetMovie()->AddKeyFrame(frame);
    }
    return clip;
}

}  // namespace

void SetAs3MotionScriptKind(const As3MotionScriptKind& kind) { g_Kind = kind; }

std::string As3MotionScriptFrameCode(const std::string& code)
{
    return "import flash.display.*;\r\nimport flash.events.*;\r\nimport flash.utils.*;\r\n" + code;
}

CAs3MotionScriptClips::CAs3MotionScriptClips(CZevDoc& doc, bool as3, std::vector<As3CarriedSwf>* carried)
{
    std::vector<CZevMovie*> roots{doc.GetMovie()};
    for (int i = 0; i < doc.GetLibMovieClipCount(); ++i)
        if (CLibMovieClip* clip = doc.GetLibMovieClip(i); clip && clip->GetMovie())
            roots.push_back(clip->GetMovie());
    std::set<const CZevMovie*> seen;
    // Gathered completely before the first swap, because swapping changes the very lists this walk
    // goes through.
    std::vector<std::pair<CZevMovie*, CShapeParent*>> objects;
    for (CZevMovie* root : roots) {
        if (!root)
            continue;
        movie_tree::ForEachMovie(*root, [&](CZevMovie& movie) {
            if (!seen.insert(&movie).second)
                return;
            for (int i = 0; i < movie.GetShapeParentCount(); ++i)
                if (CShapeParent* shape = movie.GetShapeParent(i); shape && shape->GetMotionScriptEffectCount() > 0)
                    objects.emplace_back(&movie, shape);
        }, false);
    }
    int motionScripts = 0;
    for (auto [movie, shape] : objects) {
        std::string code;
        // An ActionScript 3 effect with code comes first. Failing that, the object can still be
        // swapped if a written movie is carried for it.
        CEffect* effect = as3 ? As3MotionScript(*shape, code) : ByCharEffect(*shape);
        As3CarriedSwf* written = nullptr;
        // A record whose `placed` is already set belongs to an earlier swap and is passed over.
        for (size_t i = 0; as3 && !effect && carried && i < carried->size(); ++i)
            if ((*carried)[i].object == shape && !(*carried)[i].placed)
                written = &(*carried)[i];
        if (written)
            effect = ByCharEffect(*shape);
        // Counts the used objects whose letters will not move: they have the effect, but neither
        // ActionScript 3 code nor a written movie.
        if (as3 && !effect && ByCharEffect(*shape) && movie->IsShapeReferenced(shape))
            ++m_PlainByChar;
        if (!effect || (!as3 && !g_Kind.buildClassic))
            continue;
        Swap swap;
        swap.movie = movie;
        swap.shape = shape;
        // Remembered so that the clip, and later the object itself, goes into the same place in
        // the list.
        swap.shapeIndex = movie->FindShapeParent(shape);
        for (int k = 0; k < movie->GetKeyFrameCount(); ++k) {
            CVKeyFrame* frame = movie->GetKeyFrame(k);
            for (int slot = 0; frame && slot < frame->GetShapeCount(); ++slot)
                if (ShapeByFrame* record = frame->GetShapeAt(slot); record && record->GetShape() == shape)
                    swap.frames.emplace_back(frame, slot, record, nullptr);
        }
        // An object that no key frame shows, or that is not in the list, stays untouched; nothing
        // has been changed for it yet.
        if (swap.frames.empty() || swap.shapeIndex < 0)
            continue;
        // The origins first: the tree moves the first record.
        std::vector<std::pair<float, float>> origins;
        for (const auto& entry : swap.frames) {
            float x = 0, y = 0;
            RecordOrigin(*std::get<2>(entry), x, y);
            origins.emplace_back(x, y);
        }
        movie->RemoveShapeParent(shape);
        float offsetX = 0, offsetY = 0;
        if (written) {
            // The written movie shows the letters where the first record put
            // them on its stage, which is the document's: the clip goes where
            // a stage's top left lands, moved as the object moves.
            swap.outer = NewPlaceholderClip(doc, *shape);
            const IntPoint stage = StageTopLeftOf(doc.m_MovieWidth, doc.m_MovieHeight);
            // The first record lands exactly on the stage's corner and later ones keep their
            // distance from it. With the corner at x 100 and origins at 130 and 150 the offset is
            // -30, so the clip stands at 100 and then at 120.
            offsetX = static_cast<float>(stage.x) - origins.front().first;
            offsetY = static_cast<float>(stage.y) - origins.front().second;
            // The destructor deletes this clip, so the record's PlacedObject() may be used only
            // while the swaps are in place.
            written->placed = swap.outer;
        } else {
            // The build takes this record into its clip and may move it; `dx` and `dy` come back
            // as the distance that the destructor passes to MoveBy to undo that.
            swap.moved = std::get<2>(swap.frames.front());
            swap.movedFrom = std::get<0>(swap.frames.front());
            swap.outer = as3 ? g_Kind.build(*effect, doc, *shape, motionScripts, *swap.moved, swap.dx, swap.dy)
                             : g_Kind.buildClassic(*effect, *shape, *swap.moved, swap.dx, swap.dy, offsetX, offsetY);
        }
        if (!swap.outer) {
            // The object returns to its old place. In the ActionScript 3 case the loop goes on
            // with the next one; otherwise it stops, and the swaps already stored are still undone
            // by the destructor.
            movie->m_ShapeParents.InsertAt(swap.shapeIndex, shape);
            if (as3)
                continue;
            // The effect has told what it missed; this names where to look.
            m_Status = SwfStatus::Failure("There is a problem with the motion scripts. One or more of them is "
                                          "probably missing from the Motion Scripts folder.");
            return;
        }
        // The pointers are copied before detaching, since the shape no longer lists them
        // afterwards and the destructor has to give them back in this order.
        for (int i = 0; i < shape->GetMotionScriptEffectCount(); ++i)
            swap.effects.push_back(shape->GetMotionScriptEffectAt(i));
        shape->DetachMotionScriptEffects();
        if (as3 && !written) {
            // Relies on the built clip holding a sprite as its first object, with at least one key
            // frame to take the script.
            CShapeSprite* main = static_cast<CShapeSprite*>(swap.outer->GetMovie()->GetShapeParent(0));
            main->GetMovie()->GetKeyFrame(0)->AddAction(new CActionScripting(As3MotionScriptFrameCode(code)));
            // The clip is placed as the object, under its name, and is an
            // instance of the export's next motion-script class.
            swap.outer->SetName(shape->Name());
            // The number goes up only after a successful build, so an object that was left out
            // uses none.
            swap.outer->GetMovie()->m_ClassName = "zq.instances.__MotionScript" + std::to_string(motionScripts++);
        }
        swap.outer->SetLevel(shape->GetLevel());
        movie->m_ShapeParents.InsertAt(swap.shapeIndex, swap.outer);
        for (size_t i = 0; i < swap.frames.size(); ++i) {
            auto& [frame, slot, record, placed] = swap.frames[i];
            auto* outerRecord = new CSpriteByFrame;
            outerRecord->SetShape(swap.outer);
            outerRecord->m_X = origins[i].first + offsetX;
            outerRecord->m_Y = origins[i].second + offsetY;
            placed = outerRecord;
            // Replacing in place shifts no other slot, so the slot numbers stored for the way back
            // stay right.
            frame->Shapes().SetAt(slot, outerRecord);
        }
        // Stored only when complete, so the destructor does not meet a half-made swap.
        m_Swaps.push_back(std::move(swap));
    }
}

CAs3MotionScriptClips::~CAs3MotionScriptClips()
{
    // Undone last to first, so each stored index and slot meets the lists as they were when it was
    // taken.
    for (auto it = m_Swaps.rbegin(); it != m_Swaps.rend(); ++it) {
        Swap& swap = *it;
        for (auto& [frame, slot, record, placed] : swap.frames) {
            frame->Shapes().SetAt(slot, record);
            delete placed;
        }
        // Null for a written movie's clip, whose object was not built into a tree and so was not
        // moved.
        if (swap.moved)
            swap.moved->MoveBy(swap.dx, swap.dy);
        for (CEffect* effect : swap.effects)
            swap.shape->AddMotionScriptEffect(effect);
        swap.movie->RemoveShapeParent(swap.outer);
        swap.movie->m_ShapeParents.InsertAt(swap.shapeIndex, swap.shape);
        // The object's clip owns nothing of it: deleting the tree leaves
        // the object's shape and record alone.
        delete swap.outer;
    }
}
