// The quick effect commands: one effect added to, or changed on, every
// selected object at once.
#include <memory>

#include "model/effect/SimpleTransforms.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"

namespace {

using Kind = ShapeByFrame::QuickEffect::Kind;

bool IsSpinRotateKind(Kind kind) { return kind == Kind::Spin || kind == Kind::Rotate; }

// Growing and zooming in both set the size over the first key frames, so a
// definition holds one of them at most; the same for shrink and zoom out.
bool Excludes(const CEffect& effect, Kind kind)
{
    switch (kind) {
    case Kind::Grow: return effect.IsZoomIn();
    case Kind::ZoomIn: return effect.IsExpand();
    case Kind::Shrink: return effect.IsZoomOut();
    case Kind::ZoomOut: return effect.IsShrink();
    default: return false;
    }
}

std::unique_ptr<CEffect> Make(Kind kind)
{
    switch (kind) {
    case Kind::FadeIn: return std::make_unique<CFadeIn>();
    case Kind::FadeOut: return std::make_unique<CFadeOut>();
    case Kind::Grow: return std::make_unique<CExpand>();
    case Kind::Shrink: return std::make_unique<CShrink>();
    case Kind::ZoomIn: return std::make_unique<CZoomIn>();
    case Kind::ZoomOut: return std::make_unique<CZoomOut>();
    case Kind::Spin: return std::make_unique<CSpinEffect>();
    case Kind::Rotate: return std::make_unique<CRotateEffect>();
    }
    return nullptr;
}

void Apply(CEffect& target, const ShapeByFrame::QuickEffect& values)
{
    if (!IsSpinRotateKind(values.kind)) {
        target.SetKeyFrameCount(values.frames);
        target.SetAddFramesIfNeeded(values.addFrames);
        if (values.kind == Kind::ZoomIn || values.kind == Kind::ZoomOut)
            target.SetZoomPercent(values.percent);
        return;
    }
    target.SetDirection(values.direction);
    target.SetDegrees(values.degrees);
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
    return false;
}

bool ShapeByFrame::CanTakeQuickEffect(QuickEffect::Kind kind) const
{
    if (!IsSelectedAndEditable() || !m_Shape)
        return false;
    if (!IsSpinRotateKind(kind))
        for (int i = 0; i < m_Shape->GetTransitionCount(); ++i)
            if (const CEffect* t = m_Shape->GetTransitionAt(i); t && (IsOfQuickKind(*t, kind) || Excludes(*t, kind)))
                return false;
    return true;
}

int ShapeByFrame::AddQuickEffect(const QuickEffect& effect)
{
    if (!CanTakeQuickEffect(effect.kind))
        return 0;
    CShapeParent& definition = *m_Shape;
    std::unique_ptr<CEffect> added = Make(effect.kind);
    Apply(*added, effect);
    if (IsSpinRotateKind(effect.kind))
        definition.AddSpinRotateEffect(added.release());
    else
        definition.AddTransition(added.release());
    return 1;
}

int ShapeByFrame::ModifyQuickEffect(const QuickEffect& effect)
{
    if (!IsSelectedAndEditable() || !m_Shape)
        return 0;
    CShapeParent& definition = *m_Shape;
    const bool spins = IsSpinRotateKind(effect.kind);
    const int count = spins ? definition.GetSpinRotateEffectCount() : definition.GetTransitionCount();
    int changed = 0;
    for (int i = 0; i < count; ++i) {
        CEffect* target = spins ? definition.GetSpinRotateEffectAt(i) : definition.GetTransitionAt(i);
        if (target && IsOfQuickKind(*target, effect.kind)) {
            Apply(*target, effect);
            changed = 1;
        }
    }
    return changed;
}
