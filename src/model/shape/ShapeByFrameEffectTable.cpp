// The effect commands on a record's definition: adding a transition, spin
// or rotation (and lengthening the timeline so that it shows), and retiming
// every effect of a kind, through the effects' own setters.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/effect/SimpleTransforms.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"

namespace {

// Null entries are skipped, so `test` gets a real effect each time. The first match ends the
// search, and an empty list gives false.
template <class Test>
bool HasTransition(const CShapeParent& definition, Test test)
{
    for (int i = 0; i < definition.GetTransitionCount(); ++i)
        if (const CEffect* e = definition.GetTransitionAt(i); e && test(*e))
            return true;
    return false;
}

// The frames the definition's effects take at the start and at the end.
int FadeFramesNeeded(const CShapeParent& d)
{
    // Fades at the same end are counted as sharing frames, so each end takes its longest fade and
    // not a sum. Fade-ins of 5 and 8 frames with a fade-out of 4 give 8 + 4 = 12; with no fades
    // the result is 0.
    int in = 0, out = 0;
    for (int i = 0; i < d.GetTransitionCount(); ++i)
        if (const CEffect* e = d.GetTransitionAt(i)) {
            if (e->IsFadeIn())
                in = std::max(in, e->GetKeyFrameCount());
            if (e->IsFadeOut())
                out = std::max(out, e->GetKeyFrameCount());
        }
    return in + out;
}

// Wider than FadeFramesNeeded: expands, zooms and rotations count too, again with one maximum for
// each end. An expand of 6 frames and a rotation with 10 initial frames give 10, not 16.
// AttachTransition takes this figure for the kinds that are not fades; a new fade is measured
// against other fades alone and so may share its frames with a zoom.
int EffectFramesNeeded(const CShapeParent& d)
{
    int start = 0, end = 0;
    for (int i = 0; i < d.GetTransitionCount(); ++i)
        if (const CEffect* e = d.GetTransitionAt(i)) {
            if (e->IsFadeIn() || e->IsExpand() || e->IsZoomIn())
                start = std::max(start, e->GetKeyFrameCount());
            if (e->IsFadeOut() || e->IsShrink() || e->IsZoomOut())
                end = std::max(end, e->GetKeyFrameCount());
        }
    for (int i = 0; i < d.GetSpinRotateEffectCount(); ++i)
        if (const CEffect* e = d.GetSpinRotateEffectAt(i); e && e->IsRotate()) {
            // A rotation can claim frames at both ends, but a count matters only while its flag is
            // set. A number left behind a cleared flag must not lengthen the timeline. Spins are
            // passed over and claim nothing.
            if (e->GetInitialFramesFlag())
                start = std::max(start, e->GetInitialFrameCount());
            if (e->GetFinalFramesFlag())
                end = std::max(end, e->GetFinalFrameCount());
        }
    return start + end;
}

// Adds frames after the object's last key frame until it shows in
// `frames` + 1 key frames beyond those the other effects need; frames past
// the movie's end only when the effect asks for them.
void Lengthen(const CShapeParent& definition, int frames, int neededBefore, int addFrames)
{
    // Without a current movie there is no timeline to lengthen; the effect just added stays on the
    // definition.
    const CZevMovie* movie = GetDocumentHost().GetCurrentMovie();
    if (!movie)
        return;
    int count = 0, first = -1, last = -1;
    movie->FindShapeFrameRange(&definition, count, first, last, false);
    // Key frames that already show the object and that no other effect claims are spare, and
    // reduce what has to be added. With 3 key frames, none claimed, and an effect of 5 frames,
    // extra is 5 + 1 - 3 = 3. When the other effects need more than there is, spare stops at 0, as
    // a negative value would inflate extra.
    const int spare = std::max(0, count - neededBefore);
    const int extra = frames + 1 - spare;
    if (extra <= 0)
        return;
    // `last` is a zero-based index, so last + extra + 1 is the number of key frames the movie
    // would need. With last 9, extra 3 and 11 key frames, 13 - 11 = 2 lie beyond the end and 1
    // lies inside: key frame 10 takes a copy, and InsertFrames gets position 10 and count 2.
    const int beyond = std::max(0, last + extra + 1 - movie->GetKeyFrameCount());
    // A key frame that already holds a record of this definition is left alone, so the loop never
    // gives it a second one. A copy passes to the key frame when AddShape succeeds; when it fails,
    // the copy still belongs to this function and is deleted.
    const int inside = std::max(0, extra - beyond);
    // The key frames that follow take the object; new ones go in only past
    // the movie's end, so the frames after the object keep their places.
    if (inside > 0)
        if (const CVKeyFrame* from = movie->GetKeyFrame(last))
            if (const ShapeByFrame* record = from->FindShapeByDefinition(&definition))
                for (int k = last + 1; k <= last + inside; ++k)
                    if (CVKeyFrame* to = movie->GetKeyFrame(k); to && !to->FindShapeByDefinition(&definition))
                        if (ShapeByFrame* copy = record->Clone(); copy && !to->AddShape(copy))
                            delete copy;
    // With addFrames zero the movie does not grow, though the key frames inside it have still been
    // filled. The object may then show for fewer frames than the effect takes.
    if (beyond > 0 && addFrames)
        GetMainFrameState().InsertFrames(last + inside, beyond);
}

// The result can be null. Callers test it before they touch the definition, so a failed creation
// changes nothing and the command returns 0.
CEffect* NewEffect(const char* tag)
{
    return CreateBuiltInEffect(tag);
}

// A transition of `tag` unless the definition has one that `exists`
// accepts: its frame count, zoom factor (zoom kinds) and add-frames flag.
template <class Exists>
int AttachTransition(CShapeParent& d, const char* tag, Exists exists, bool fades, int frames, const float* zoom,
    int addFrames)
{
    if (HasTransition(d, exists))
        return 0;
    // The need is measured before the new effect joins the list. Measured later, it would include
    // the effect's own frames, leave less spare and make Lengthen add too many.
    const int needed = fades ? FadeFramesNeeded(d) : EffectFramesNeeded(d);
    CEffect* effect = NewEffect(tag);
    if (!effect)
        return 0;
    // The effect is set up in full before the definition receives it. The zoom value is rounded to
    // a whole percent but not scaled, so 149.6 becomes 150.
    effect->SetKeyFrameCount(frames);
    effect->SetAddFramesIfNeeded(addFrames);
    if (zoom)
        effect->SetZoomPercent(static_cast<int>(std::lround(*zoom)));
    d.AddTransition(effect);
    GetDocumentHost().SetModifiedFlag();
    Lengthen(d, frames, needed, addFrames);
    return 1;
}

int AttachSpin(CShapeParent& d, float turns, float degrees)
{
    for (int i = 0; i < d.GetSpinRotateEffectCount(); ++i)
        if (const CEffect* e = d.GetSpinRotateEffectAt(i); e && e->IsSpin())
            return 0;
    CEffect* effect = NewEffect("$se$");
    if (!effect)
        return 0;
    effect->SetDirection(static_cast<int>(std::lround(turns)));
    effect->SetDegrees(static_cast<int>(std::lround(degrees)));
    d.AddSpinRotateEffect(effect);
    GetDocumentHost().SetModifiedFlag();
    return 1;
}

// The rotation settings in the order CRotateSettings holds them.
constexpr void (CEffect::*kRotateSetters[8])(int) = {&CEffect::SetDirection, &CEffect::SetDegrees,
    &CEffect::SetInitialFramesFlag, &CEffect::SetFinalFramesFlag, &CEffect::SetAllFramesFlag,
    &CEffect::SetInitialFrameCount, &CEffect::SetFinalFrameCount, &CEffect::SetAddFramesIfNeeded};

// The position in `settings` picks the setter at the same position in kRotateSetters, so the two
// orders must change together. Flags and counts arrive as floats too and are rounded like the
// angles.
void ApplyRotateSettings(CEffect& effect, const CRotateSettings& settings)
{
    for (size_t i = 0; i < settings.size() && i < 8; ++i)
        (effect.*kRotateSetters[i])(static_cast<int>(std::lround(settings[i])));
}

int AttachRotate(CShapeParent& d, const CRotateSettings& settings)
{
    for (int i = 0; i < d.GetSpinRotateEffectCount(); ++i)
        if (const CEffect* e = d.GetSpinRotateEffectAt(i); e && e->IsRotate())
            return 0;
    // Taken before the rotation is added, for the same reason as in AttachTransition.
    const int needed = EffectFramesNeeded(d);
    CEffect* effect = NewEffect("$re$");
    if (!effect)
        return 0;
    ApplyRotateSettings(*effect, settings);
    d.AddSpinRotateEffect(effect);
    GetDocumentHost().SetModifiedFlag();
    const int addFrames = static_cast<int>(settings[7]);
    // Settings 2 and 3 are the flags for the start and the end, and 5 and 6 the frame counts that
    // go with them. With both flags zero the rotation is still added, but the timeline keeps its
    // length.
    if (settings[2] != 0.0f)
        Lengthen(d, static_cast<int>(settings[5]), needed, addFrames);
    if (settings[3] != 0.0f)
        Lengthen(d, static_cast<int>(settings[6]), EffectFramesNeeded(d), addFrames);
    return 1;
}

// Changes every effect of a list that `is` accepts through `change`.
template <class Is, class Change>
int Retime(CShapeParent& d, bool spinList, Is is, Change change)
{
    int visited = 0;
    // The size is read once, so `change` must not add or remove effects in the list.
    const int n = spinList ? d.GetSpinRotateEffectCount() : d.GetTransitionCount();
    for (int i = 0; i < n; ++i) {
        CEffect* effect = spinList ? d.GetSpinRotateEffectAt(i) : d.GetTransitionAt(i);
        if (!effect || !is(*effect))
            continue;
        change(*effect);
        // Set only for a match: a command that finds no effect of its kind returns 0 and does not
        // mark the document. The timeline is not lengthened here, even when the new frame count is
        // larger.
        GetDocumentHost().SetModifiedFlag();
        ++visited;
    }
    return visited;
}

// Sets the frame count and add-frames flag (and the zoom of the zoom kinds).
auto Timing(int frames, int addFrames, const float* zoom = nullptr)
{
    // The returned closure outlives this call, so the percentage is worked out now and the pointer
    // is reduced to a yes or no. Keeping the pointer would tie the closure to the caller's
    // variable.
    const int percent = zoom ? static_cast<int>(std::lround(*zoom)) : 0;
    return [frames, addFrames, percent, zoom = zoom != nullptr](CEffect& e) {
        e.SetAddFramesIfNeeded(addFrames);
        e.SetKeyFrameCount(frames);
        if (zoom)
            e.SetZoomPercent(percent);
    };
}

}  // namespace

// The gate of the plain forms is the selection, of the IfMarked forms the
// definition's change mark.
#define EFFECT_COMMAND(Name, Params, ...)                                                              \
    int ShapeByFrame::Name Params                                                                      \
    {                                                                                                  \
        const bool open = gate == EffectGate::Selection ? IsSelectedAndEditable() != 0                 \
                                                        : m_Shape && m_Shape->m_ChangeMark;            \
        if (!open || !m_Shape)                                                                         \
            return 0;                                                                                  \
        CShapeParent& d = *m_Shape;                                                                    \
        return __VA_ARGS__;                                                                            \
    }

// Each expansion needs a parameter called `gate` and an expression that uses `d`. The result is 0
// when the gate is closed, an effect of the kind exists or none could be created, and 1 otherwise.
// The zoom tests also accept an expand or a shrink, so a definition with an expand gets no
// zoom-in.
EFFECT_COMMAND(AddFadeIn, (int frames, int addFrames, EffectGate gate),
    AttachTransition(d, "$fai$", [](const CEffect& e) { return e.IsFadeIn(); }, true, frames, nullptr, addFrames))
EFFECT_COMMAND(AddFadeOut, (int frames, int addFrames, EffectGate gate),
    AttachTransition(d, "$fao$", [](const CEffect& e) { return e.IsFadeOut(); }, true, frames, nullptr, addFrames))
EFFECT_COMMAND(AddExpand, (int frames, int addFrames, EffectGate gate),
    AttachTransition(d, "$exp$", [](const CEffect& e) { return e.IsExpand(); }, false, frames, nullptr, addFrames))
EFFECT_COMMAND(AddShrink, (int frames, int addFrames, EffectGate gate),
    AttachTransition(d, "$shr$", [](const CEffect& e) { return e.IsShrink(); }, false, frames, nullptr, addFrames))
EFFECT_COMMAND(AddZoomIn, (int frames, float factor, int addFrames, EffectGate gate),
    AttachTransition(
        d, "$zi$", [](const CEffect& e) { return e.IsExpand() || e.IsZoomIn(); }, false, frames, &factor, addFrames))
EFFECT_COMMAND(AddZoomOut, (int frames, float factor, int addFrames, EffectGate gate),
    AttachTransition(
        d, "$zo$", [](const CEffect& e) { return e.IsShrink() || e.IsZoomOut(); }, false, frames, &factor, addFrames))
EFFECT_COMMAND(AddSpin, (float turns, float degrees, EffectGate gate), AttachSpin(d, turns, degrees))
EFFECT_COMMAND(AddRotate, (const CRotateSettings& settings, EffectGate gate), AttachRotate(d, settings))
EFFECT_COMMAND(AddNoEffect, (EffectGate gate), (static_cast<void>(d), 1))
#undef EFFECT_COMMAND

#define TIMING_COMMAND(Name, Params, ...)                             \
    int ShapeByFrame::Name Params                                     \
    {                                                                 \
        if (!IsSelectedAndEditable() || !m_Shape)                     \
            return 0;                                                 \
        CShapeParent& d = *m_Shape;                                   \
        return __VA_ARGS__;                                           \
    }

#define OF_KIND(Test) [](const CEffect& e) { return e.Test(); }
TIMING_COMMAND(SetFadeInTiming, (int frames, int addFrames), Retime(d, false, OF_KIND(IsFadeIn), Timing(frames, addFrames)))
TIMING_COMMAND(SetFadeOutTiming, (int frames, int addFrames), Retime(d, false, OF_KIND(IsFadeOut), Timing(frames, addFrames)))
TIMING_COMMAND(SetExpandTiming, (int frames, int addFrames), Retime(d, false, OF_KIND(IsExpand), Timing(frames, addFrames)))
TIMING_COMMAND(SetShrinkTiming, (int frames, int addFrames), Retime(d, false, OF_KIND(IsShrink), Timing(frames, addFrames)))
TIMING_COMMAND(SetZoomInTiming, (int frames, float factor, int addFrames),
    Retime(d, false, OF_KIND(IsZoomIn), Timing(frames, addFrames, &factor)))
TIMING_COMMAND(SetZoomOutTiming, (int frames, float factor, int addFrames),
    Retime(d, false, OF_KIND(IsZoomOut), Timing(frames, addFrames, &factor)))
TIMING_COMMAND(SetSpinTiming, (float turns, float degrees),
    Retime(d, true, OF_KIND(IsSpin), [&](CEffect& e) {
        // Rounded as in AttachSpin, so equal input gives the same spin whether it is added or
        // changed. Capturing by reference works because Retime finishes with the closure before
        // the command returns.
        e.SetDirection(static_cast<int>(std::lround(turns)));
        e.SetDegrees(static_cast<int>(std::lround(degrees)));
    }))
TIMING_COMMAND(SetRotateSettings, (const CRotateSettings& s),
    Retime(d, true, OF_KIND(IsRotate), [&](CEffect& e) { ApplyRotateSettings(e, s); }))
#undef OF_KIND
#undef TIMING_COMMAND
