// The quick effect commands: one effect added to, or changed on, every
// selected object at once.
#include "model/effect/Effect.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"

namespace {

using Kind = ShapeByFrame::QuickEffect::Kind;

// Spin and rotate effects sit in a list of their own on the definition, apart from the
// transitions, so this test decides which list and which settings apply.
bool IsSpinRotateKind(Kind kind) { return kind == Kind::Spin || kind == Kind::Rotate; }

// Growing and zooming in both set the size over the first key frames, so a
// definition holds one of them at most; the same for shrink and zoom out.
bool Excludes(const CEffect& effect, Kind kind)
{
    // Only the opposite member of each pair is tested; CanTakeQuickEffect checks for the same kind
    // itself. A definition that already grows refuses ZoomIn here but can still take ZoomOut.
    switch (kind) {
    case Kind::Grow: return effect.IsZoomIn();
    case Kind::ZoomIn: return effect.IsExpand();
    case Kind::Shrink: return effect.IsZoomOut();
    case Kind::ZoomOut: return effect.IsShrink();
    default: return false;
    }
}

void Apply(CEffect& target, const ShapeByFrame::QuickEffect& values)
{
    // Transitions take the frame settings and leave direction and degrees untouched. The
    // percentage is written only for the two zooms, so changing a fade or a grow ignores
    // values.percent.
    if (!IsSpinRotateKind(values.kind)) {
        target.SetKeyFrameCount(values.frames);
        target.SetAddFramesIfNeeded(values.addFrames);
        if (values.kind == Kind::ZoomIn || values.kind == Kind::ZoomOut)
            target.SetZoomPercent(values.percent);
        return;
    }
    target.SetDirection(values.direction);
    target.SetDegrees(values.degrees);
    // A spin has only direction and degrees to set; the initial, final and all-frames settings
    // after this point are for rotate.
    if (values.kind == Kind::Spin)
        return;
    target.SetInitialFramesFlag(values.initial);
    target.SetFinalFramesFlag(values.final);
    target.SetAllFramesFlag(values.all);
    target.SetInitialFrameCount(values.initialCount);
    target.SetFinalFrameCount(values.finalCount);
    target.SetAddFramesIfNeeded(values.addFrames);
}

}  // namespace

bool ShapeByFrame::IsOfQuickKind(const CEffect& effect, QuickEffect::Kind kind)
{
    switch (kind) {
    case Kind::FadeIn: return effect.IsFadeIn();
    case Kind::FadeOut: return effect.IsFadeOut();
    case Kind::Grow: return effect.IsExpand();
    case Kind::Shrink: return effect.IsShrink();
    case Kind::ZoomIn: return effect.IsZoomIn();
    case Kind::ZoomOut: return effect.IsZoomOut();
    case Kind::Spin: return effect.IsSpin();
    case Kind::Rotate: return effect.IsRotate();
    }
    // Reached only by a value outside the listed kinds, which then matches no effect.
    return false;
}

bool ShapeByFrame::CanTakeQuickEffect(QuickEffect::Kind kind) const
{
    if (!IsSelectedAndEditable() || !m_Shape)
        return false;
    // Spin and rotate skip the search, so a definition that already has one can be given another.
    // For the other kinds a single transition of the same or the excluded kind is enough to
    // refuse, and null entries are passed over.
    if (!IsSpinRotateKind(kind))
        for (int i = 0; i < m_Shape->GetTransitionCount(); ++i)
            if (const CEffect* t = m_Shape->GetTransitionAt(i); t && (IsOfQuickKind(*t, kind) || Excludes(*t, kind)))
                return false;
    return true;
}

int ShapeByFrame::AddQuickEffect(const QuickEffect& effect)
{
    // The check comes before any add, so a refused record returns 0 and its definition stays as it
    // was.
    if (!CanTakeQuickEffect(effect.kind))
        return 0;
    // The effect commands add the effect and lengthen the timeline to show it.
    const EffectGate gate = EffectGate::Selection;
    const auto percent = static_cast<float>(effect.percent);
    switch (effect.kind) {
    case Kind::FadeIn: return ShapeByFrame::AddFadeIn(effect.frames, effect.addFrames, gate);
    case Kind::FadeOut: return ShapeByFrame::AddFadeOut(effect.frames, effect.addFrames, gate);
    case Kind::Grow: return ShapeByFrame::AddExpand(effect.frames, effect.addFrames, gate);
    case Kind::Shrink: return ShapeByFrame::AddShrink(effect.frames, effect.addFrames, gate);
    case Kind::ZoomIn: return ShapeByFrame::AddZoomIn(effect.frames, percent, effect.addFrames, gate);
    case Kind::ZoomOut: return ShapeByFrame::AddZoomOut(effect.frames, percent, effect.addFrames, gate);
    case Kind::Spin:
        return ShapeByFrame::AddSpin(static_cast<float>(effect.direction), static_cast<float>(effect.degrees), gate);
    case Kind::Rotate: {
        // The settings are filled by position, so the order here has to follow the members of
        // CRotateSettings. All of them are floats, and a swapped pair would still compile.
        const CRotateSettings settings{static_cast<float>(effect.direction), static_cast<float>(effect.degrees),
            static_cast<float>(effect.initial), static_cast<float>(effect.final), static_cast<float>(effect.all),
            static_cast<float>(effect.initialCount), static_cast<float>(effect.finalCount),
            static_cast<float>(effect.addFrames)};
        return ShapeByFrame::AddRotate(settings, gate);
    }
    }
    return 0;
}

// Changes effects that are already there and never adds one. The exclusion rule needs no check,
// because an effect keeps its kind and only its settings are written.
int ShapeByFrame::ModifyQuickEffect(const QuickEffect& effect)
{
    if (!IsSelectedAndEditable() || !m_Shape)
        return 0;
    CShapeParent& definition = *m_Shape;
    const bool spins = IsSpinRotateKind(effect.kind);
    // Count and lookup both depend on spins and have to pick the same list, or the index would run
    // over the wrong one.
    const int count = spins ? definition.GetSpinRotateEffectCount() : definition.GetTransitionCount();
    int changed = 0;
    for (int i = 0; i < count; ++i) {
        CEffect* target = spins ? definition.GetSpinRotateEffectAt(i) : definition.GetTransitionAt(i);
        if (target && IsOfQuickKind(*target, effect.kind)) {
            Apply(*target, effect);
            // Reports whether anything changed, not how many: two matching rotate effects are both
            // updated and the result is still 1.
            changed = 1;
        }
    }
    return changed;
}
