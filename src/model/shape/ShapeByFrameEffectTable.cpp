// The effect commands on a record's definition: adding a transition, spin
// or rotation (and lengthening the timeline so that it shows), and retiming
// every effect of a kind. Effects are kept as the records they are written
// as; their fields are set by tag.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/effect/HeldEffect.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"

namespace {

// A value as a record line: whole numbers without a fraction.
std::string RecordNumber(float value)
{
    if (value == std::floor(value) && std::fabs(value) < 1e9f)
        return std::to_string(static_cast<long long>(value));
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

const CHeldEffect* Held(const CEffect* effect)
{
    return dynamic_cast<const CHeldEffect*>(effect);
}

int IntField(const CEffect* effect, const char* tag)
{
    const CHeldEffect* held = Held(effect);
    const std::string* value = held ? held->Record().Find(tag) : nullptr;
    return value ? std::atoi(value->c_str()) : 0;
}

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
    int in = 0, out = 0;
    for (int i = 0; i < d.GetTransitionCount(); ++i)
        if (const CEffect* e = d.GetTransitionAt(i)) {
            if (e->IsFadeIn())
                in = std::max(in, IntField(e, "$nk$"));
            if (e->IsFadeOut())
                out = std::max(out, IntField(e, "$nk$"));
        }
    return in + out;
}

int EffectFramesNeeded(const CShapeParent& d)
{
    int start = 0, end = 0;
    for (int i = 0; i < d.GetTransitionCount(); ++i)
        if (const CEffect* e = d.GetTransitionAt(i)) {
            if (e->IsFadeIn() || e->IsExpand() || e->IsZoomIn())
                start = std::max(start, IntField(e, "$nk$"));
            if (e->IsFadeOut() || e->IsShrink() || e->IsZoomOut())
                end = std::max(end, IntField(e, "$nk$"));
        }
    for (int i = 0; i < d.GetSpinRotateEffectCount(); ++i)
        if (const CEffect* e = d.GetSpinRotateEffectAt(i); e && e->IsRotate()) {
            if (IntField(e, "$bif$"))
                start = std::max(start, IntField(e, "$if$"));
            if (IntField(e, "$bff$"))
                end = std::max(end, IntField(e, "$ff$"));
        }
    return start + end;
}

// Adds frames after the object's last key frame until it shows in
// `frames` + 1 key frames beyond those the other effects need; frames past
// the movie's end only when the effect asks for them.
void Lengthen(const CShapeParent& definition, int frames, int neededBefore, int addFrames)
{
    const CZevMovie* movie = GetDocumentHost().GetCurrentMovie();
    if (!movie)
        return;
    int count = 0, first = -1, last = -1;
    movie->FindShapeFrameRange(&definition, count, first, last, false);
    const int spare = std::max(0, count - neededBefore);
    const int extra = frames + 1 - spare;
    if (extra <= 0)
        return;
    const int beyond = std::max(0, last + extra + 1 - movie->GetKeyFrameCount());
    const int inside = std::max(0, extra - beyond);
    CMainFrameState& main = GetMainFrameState();
    if (inside > 0)
        main.InsertFrames(last, inside);
    if (beyond > 0 && addFrames)
        main.InsertFrames(last + inside, beyond);
}

CHeldEffect* NewEffect(const char* tag)
{
    const HeldKind* kind = FindHeldKind(tag);
    return kind ? new CHeldEffect(*kind) : nullptr;
}

// A transition of `tag` unless the definition has one that `exists`
// accepts: its frame count, zoom factor (zoom kinds) and add-frames flag.
template <class Exists>
int AttachTransition(CShapeParent& d, const char* tag, Exists exists, bool fades, int frames, const float* zoom,
    int addFrames)
{
    if (HasTransition(d, exists))
        return 0;
    const int needed = fades ? FadeFramesNeeded(d) : EffectFramesNeeded(d);
    CHeldEffect* effect = NewEffect(tag);
    if (!effect)
        return 0;
    effect->Record().Assign("$nk$", RecordNumber(static_cast<float>(frames)));
    effect->Record().Assign("$af$", RecordNumber(static_cast<float>(addFrames)));
    if (zoom)
        effect->Record().Assign("$zf$", RecordNumber(*zoom));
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
    CHeldEffect* effect = NewEffect("$se$");
    if (!effect)
        return 0;
    effect->Record().Assign("$di$", RecordNumber(turns));
    effect->Record().Assign("$de$", RecordNumber(degrees));
    d.AddSpinRotateEffect(effect);
    GetDocumentHost().SetModifiedFlag();
    return 1;
}

constexpr const char* kRotateTags[8] = {"$di$", "$de$", "$bif$", "$bff$", "$baf$", "$if$", "$ff$", "$af$"};

int AttachRotate(CShapeParent& d, const CRotateSettings& settings)
{
    for (int i = 0; i < d.GetSpinRotateEffectCount(); ++i)
        if (const CEffect* e = d.GetSpinRotateEffectAt(i); e && e->IsRotate())
            return 0;
    const int needed = EffectFramesNeeded(d);
    CHeldEffect* effect = NewEffect("$re$");
    if (!effect)
        return 0;
    for (size_t i = 0; i < settings.size(); ++i)
        effect->Record().Assign(kRotateTags[i], RecordNumber(settings[i]));
    d.AddSpinRotateEffect(effect);
    GetDocumentHost().SetModifiedFlag();
    const int addFrames = static_cast<int>(settings[7]);
    if (settings[2] != 0.0f)
        Lengthen(d, static_cast<int>(settings[5]), needed, addFrames);
    if (settings[3] != 0.0f)
        Lengthen(d, static_cast<int>(settings[6]), EffectFramesNeeded(d), addFrames);
    return 1;
}

// Sets the fields of every held effect of a list that `is` accepts.
template <class Is>
int Retime(CShapeParent& d, bool spinList, Is is, std::initializer_list<std::pair<const char*, float>> fields)
{
    int visited = 0;
    const int n = spinList ? d.GetSpinRotateEffectCount() : d.GetTransitionCount();
    for (int i = 0; i < n; ++i) {
        auto* held = dynamic_cast<CHeldEffect*>(spinList ? d.GetSpinRotateEffectAt(i) : d.GetTransitionAt(i));
        if (!held || !is(*held))
            continue;
        for (const auto& [tag, value] : fields)
            if (std::string* field = held->Record().Find(tag))
                *field = RecordNumber(value);
        GetDocumentHost().SetModifiedFlag();
        ++visited;
    }
    return visited;
}

float AsFloat(int value)
{
    return static_cast<float>(value);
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

TIMING_COMMAND(SetFadeInTiming, (int frames, int addFrames),
    Retime(d, false, [](const CEffect& e) { return e.IsFadeIn(); },
        {{"$af$", AsFloat(addFrames)}, {"$nk$", AsFloat(frames)}}))
TIMING_COMMAND(SetFadeOutTiming, (int frames, int addFrames),
    Retime(d, false, [](const CEffect& e) { return e.IsFadeOut(); },
        {{"$af$", AsFloat(addFrames)}, {"$nk$", AsFloat(frames)}}))
TIMING_COMMAND(SetExpandTiming, (int frames, int addFrames),
    Retime(d, false, [](const CEffect& e) { return e.IsExpand(); },
        {{"$af$", AsFloat(addFrames)}, {"$nk$", AsFloat(frames)}}))
TIMING_COMMAND(SetShrinkTiming, (int frames, int addFrames),
    Retime(d, false, [](const CEffect& e) { return e.IsShrink(); },
        {{"$af$", AsFloat(addFrames)}, {"$nk$", AsFloat(frames)}}))
TIMING_COMMAND(SetZoomInTiming, (int frames, float factor, int addFrames),
    Retime(d, false, [](const CEffect& e) { return e.IsZoomIn(); },
        {{"$af$", AsFloat(addFrames)}, {"$nk$", AsFloat(frames)}, {"$zf$", factor}}))
TIMING_COMMAND(SetZoomOutTiming, (int frames, float factor, int addFrames),
    Retime(d, false, [](const CEffect& e) { return e.IsZoomOut(); },
        {{"$af$", AsFloat(addFrames)}, {"$nk$", AsFloat(frames)}, {"$zf$", factor}}))
TIMING_COMMAND(SetSpinTiming, (float turns, float degrees),
    Retime(d, true, [](const CEffect& e) { return e.IsSpin(); }, {{"$di$", turns}, {"$de$", degrees}}))
TIMING_COMMAND(SetRotateSettings, (const CRotateSettings& s),
    Retime(d, true, [](const CEffect& e) { return e.IsRotate(); },
        {{kRotateTags[0], s[0]}, {kRotateTags[1], s[1]}, {kRotateTags[2], s[2]}, {kRotateTags[3], s[3]},
            {kRotateTags[4], s[4]}, {kRotateTags[5], s[5]}, {kRotateTags[6], s[6]}, {kRotateTags[7], s[7]}}))
#undef TIMING_COMMAND
