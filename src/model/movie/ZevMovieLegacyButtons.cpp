/*
 * Turns shape definitions flagged as legacy buttons into CShapeButton definitions that have a
 * timeline of their own. Both entry points gather the flagged definitions and pass them to
 * ConvertLegacyButton with the frames to search. That method builds the button, moves the old
 * drawing into its first state frame, swaps the old records for button instances and then fills
 * the other two states through CopyStateIntoFrame. An offset taken from the first instance ties
 * these steps together, so the drawing must be transferred before any instance is placed or any
 * other state copied.
 */
#include <string>
#include <vector>

#include "model/DocumentHost.h"
#include "model/action/Action.h"
#include "model/effect/Effect.h"
#include "model/holder/CurrentMovieGuard.h"
#include "model/holder/GlyphHolder.h"
#include "model/holder/ZevMovieHolder.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/sound/SwfSound.h"

namespace {

// A definition without uses is skipped. Conversion clears the flag, so a converted definition is
// not picked up again.
bool IsLegacy(const CShapeParent* d)
{
    return d && d->m_LegacyButton && d->m_UseCount > 0;
}

// The last record of the frame that shows the definition itself.
ShapeByFrame* LastRecordOf(const CVKeyFrame& frame, const CShapeParent* definition)
{
    ShapeByFrame* found = nullptr;
    for (ShapeByFrame* record : frame.CurrentShapes())
        if (record && record->GetShape() == definition)
            found = record;
    return found;
}

// The caller must add the frame to a timeline, which then keeps it.
CVKeyFrame* BlankStateFrame()
{
    CVKeyFrame* frame = CVKeyFrame::CreateEmpty();
    frame->SetTweensRaw(0);
    return frame;
}

// The old definition's transitions, spins and motion scripts and its actions
// go to the button as copies; its other effects stay behind.
void CopyEffectsAndActions(const CShapeParent& from, CShapeParent& to)
{
    // Effects are copied by kind, so each kind lands in the matching list of the button. A null
    // entry or a clone that comes back null is passed over.
    for (int i = 0; i < from.GetTransitionCount(); ++i)
        if (const CEffect* effect = from.GetTransitionAt(i); CEffect* copy = effect ? effect->Clone() : nullptr)
            to.AddTransition(copy);
    for (int i = 0; i < from.GetSpinRotateEffectCount(); ++i)
        if (const CEffect* effect = from.GetSpinRotateEffectAt(i); CEffect* copy = effect ? effect->Clone() : nullptr)
            to.AddSpinRotateEffect(copy);
    for (int i = 0; i < from.GetMotionScriptEffectCount(); ++i)
        if (const CEffect* effect = from.GetMotionScriptEffectAt(i);
            CEffect* copy = effect ? effect->Clone() : nullptr)
            to.AddMotionScriptEffect(copy);
    // AddAction can refuse a copy, and then nobody else holds it, so it is deleted here.
    for (int i = 0; i < from.GetActionCount(); ++i)
        if (const CAction* action = from.GetActionAt(i); CAction* copy = action ? action->Clone() : nullptr)
            if (!to.AddAction(copy))
                delete copy;
}

}  // namespace

// Works in two steps: a drawing that is not yet a sprite glyph is first wrapped into one, then the
// glyph's own movie copies its frame into the target at the given key-frame index. An absent state
// or target leaves that button frame blank.
void CZevMovie::CopyStateIntoFrame(CZevMovieHolder* holder, CGlyphHolder* state, int keyFrame, float dx, float dy,
    CZevMovieHolder* target)
{
    if (!state || !target)
        return;
    ShapeByFrame* drawing = state->GetCurrentShape();
    if (drawing && !drawing->IsSpriteGlyph()) {
        if (CShapeParent* definition = drawing->GetShape())
            definition->m_LegacyButton = 0;
        // The glyph is made with the holder as the current movie; the guard brings the previous
        // one back afterwards.
        CCurrentMovieGuard guard(GetDocumentHost());
        guard.SwitchTo(holder);
        if (ShapeByFrame* glyph = MakeSpriteGlyph(drawing, holder))
            state->SetCurrentShape(glyph);
        guard.Restore();
    }
    // Read again because the wrap may have replaced the shape. If no glyph could be made, the old
    // drawing fails this test and nothing is copied.
    drawing = state->GetCurrentShape();
    if (!drawing || !drawing->IsSpriteGlyph() || !drawing->GetShape())
        return;
    CZevMovieHolder* glyphHolder = drawing->GetShape()->GetMovieHolder();
    if (CZevMovie* glyphMovie = glyphHolder ? glyphHolder->GetMovie() : nullptr)
        glyphMovie->CopyFrameIntoHolder(glyphHolder, -dx, -dy, keyFrame, target);
}

// Returns false only when the drawing could not be transferred. After a full conversion the legacy
// pointer must not be used again, since the purge at the end removes its definition.
bool CZevMovie::ConvertLegacyButton(CZevMovieHolder* holder, CShapeParent* legacy,
    const std::vector<CVKeyFrame*>& frames)
{
    CDocumentHost& document = GetDocumentHost();
    // Cleared before the work starts and set again if the transfer fails.
    legacy->m_LegacyButton = 0;
    std::string name;
    legacy->GetName(name);

    auto* button = new CShapeButton;
    // The button takes over the old level, so it keeps its place in the stacking order.
    button->m_Level = legacy->m_Level;
    AddShapeParent(button);
    button->SetIsMask(legacy->m_IsMask);
    button->SetMaskDepth(legacy->m_MaskDepth);
    CopyEffectsAndActions(*legacy, *button);
    // Only the over and down sounds carry over; the up sound goes with the
    // old definition.
    if (const CSwfSound* over = legacy->GetOverSound())
        button->SetOverSound(over->CloneInto(*this));
    if (const CSwfSound* down = legacy->GetDownSound())
        button->SetDownSound(down->CloneInto(*this));
    button->SetOverSoundLoops(legacy->GetOverSoundLoops());
    button->SetDownSoundLoops(legacy->GetDownSoundLoops());
    button->SetHitAreaValue(legacy->GetHitAreaValue());
    {
        CCurrentMovieGuard guard(document);
        guard.SwitchTo(holder);
        button->InitMovie(document);
        guard.Restore();
    }
    button->SetName(name);

    CZevMovieHolder* states = button->GetMovieHolder();
    CZevMovie* timeline = states ? states->GetMovie() : nullptr;
    if (!timeline)
        return true;
    states->m_IsStateTimeline = 1;
    // Up, over and down.
    timeline->AppendNewKeyFrame()->SetTweensRaw(0);
    // These have indexes 1 and 2, the key-frame numbers passed to CopyStateIntoFrame below.
    timeline->AddKeyFrame(BlankStateFrame());
    timeline->AddKeyFrame(BlankStateFrame());

    bool first = true;
    float dx = 0.0f, dy = 0.0f;
    for (CVKeyFrame* frame : frames) {
        // The first frame that shows the definition supplies the drawing; later ones only get an
        // instance. Frames without it are left alone.
        ShapeByFrame* old = frame ? LastRecordOf(*frame, legacy) : nullptr;
        if (!old)
            continue;
        if (first) {
            // The drawing goes into the up state, centred on the button's
            // origin; the instances make up the difference.
            CRect box;
            old->GetBoundingRect(box, CPoint{}, 1.0f);
            const float cx = static_cast<float>((box.left + box.right) / 2);
            const float cy = static_cast<float>((box.top + box.bottom) / 2);
            if (!TransferShapeToTimeline(holder, old, cx, cy, states)) {
                // Told already; the definition stays as it was.
                legacy->m_LegacyButton = 1;
                // No frame has been changed yet, because this can only happen at the first
                // instance. Taking the new button out again is therefore enough to undo the
                // attempt.
                if (RemoveShapeParent(button))
                    delete button;
                return false;
            }
            // With the old record at 120 and its box centred on 100, dx is 20 and this instance
            // goes to 120 - 20 = 100. One at 150 in a later frame goes to 130, so the distance
            // between them is kept.
            dx = old->GetXTranslate() - cx;
            dy = old->GetYTranslate() - cy;
            first = false;
        }
        // Read before the replacement, as the old record leaves the frame there and is deleted at
        // the end of the round.
        const float x = old->GetXTranslate();
        const float y = old->GetYTranslate();
        auto* instance = new CButtonByFrame;
        instance->SetShape(button);
        frame->ReplaceShapeOfDefinition(legacy, instance);
        instance->SetXTranslate(x - dx);
        instance->SetYTranslate(y - dy);
        // The instance starts with neutral scale and skew rather than the old record's values.
        instance->SetSymbolScaleX(1.0f);
        instance->SetSymbolScaleY(1.0f);
        instance->SetSymbolSkew0(0.0f);
        instance->SetSymbolSkew1(0.0f);
        delete old;
    }
    // The rollover and pressed drawings become the over and down frames.
    CopyStateIntoFrame(holder, legacy->GetOverStateHolder(), 1, dx, dy, states);
    CopyStateIntoFrame(holder, legacy->GetDownStateHolder(), 2, dx, dy, states);
    // The old definition has lost its instances: the purge deletes it.
    TidyObjectLists();
    return true;
}

void CZevMovie::ConvertLegacyButtons(CZevMovieHolder* holder)
{
    // Collected first: the purge after each conversion reorders the list.
    std::vector<CShapeParent*> legacy;
    for (int i = 0; i < m_ShapeParents.GetSize(); ++i)
        if (CShapeParent* d = m_ShapeParents.GetAt(i); IsLegacy(d))
            legacy.push_back(d);
    // Every open walks every timeline: one without old buttons is left as
    // it is, its selection included.
    if (legacy.empty())
        return;
    for (int i = 0; i < m_KeyFrames.GetSize(); ++i)
        if (CVKeyFrame* frame = m_KeyFrames.GetAt(i))
            frame->DeselectAll(0);
    // Instances staged for an insert are converted there, not in the frames.
    const auto& source = m_OutputFrames.GetSize() > 0 ? m_OutputFrames : m_KeyFrames;
    // A copy of the pointers, so the conversion works on a fixed set of frames whichever list they
    // came from.
    std::vector<CVKeyFrame*> frames;
    for (int i = 0; i < source.GetSize(); ++i)
        frames.push_back(source.GetAt(i));
    // The result is not checked: one definition that fails does not stop the others. The purge
    // after the loop also covers a failed attempt, which returns before its own.
    for (CShapeParent* d : legacy)
        ConvertLegacyButton(holder, d, frames);
    TidyObjectLists();
}

// Converts just the definitions this key frame uses and replaces their instances in this frame
// alone. The selection is cleared in all key frames first, even if nothing turns out to need
// converting.
void CZevMovie::ConvertLegacyButtonsInFrame(CZevMovieHolder* holder, CVKeyFrame* keyFrame)
{
    if (!keyFrame)
        return;
    for (int i = 0; i < m_KeyFrames.GetSize(); ++i)
        if (CVKeyFrame* frame = m_KeyFrames.GetAt(i))
            frame->DeselectAll(0);
    std::vector<CShapeParent*> legacy;
    for (int i = 0; i < m_ShapeParents.GetSize(); ++i)
        if (CShapeParent* d = m_ShapeParents.GetAt(i); IsLegacy(d) && keyFrame->UsesDefinition(d))
            legacy.push_back(d);
    for (CShapeParent* d : legacy)
        ConvertLegacyButton(holder, d, {keyFrame});
    if (!legacy.empty())
        TidyObjectLists();
}
