/*
 * Works out how a definition's effects move, scale and turn a record at its current effect frame,
 * and draws outlines and skeleton marks. Values set in the draw request replace what the effects
 * would give; the rest is gathered from the transitions and then from the spins and rotations. The
 * gathered factors are then applied about a centre, taken from the request or from the middle of
 * the bounding box. The skeleton methods pass their work on to the skeleton, and only for an
 * editable record.
 */
#include <algorithm>

#include "model/bones/SharedJoint.h"
#include "model/bones/Skeleton.h"
#include "model/effect/Effect.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "render/surface/DibSurface.h"

namespace {

// The cast gives null for an empty entry or one of another type, so callers test the result before
// using it.
const CEffect* EffectAt(const CTypedPtrArray<CEffect>& list, int index)
{
    return dynamic_cast<const CEffect*>(list.RawAt(index));
}

}  // namespace

EffectTransform ShapeByFrame::ApplyEffectTransform(const ShapeDrawRequest& request) const
{
    constexpr float unset = ShapeDrawRequest::kUnsetFloat;
    EffectTransform e;
    e.tx = request.look ? request.look->x : m_X;
    e.ty = request.look ? request.look->y : m_Y;
    e.offsetX = request.vertexOffsetX;
    e.offsetY = request.vertexOffsetY;
    // A symbol's outline is drawn through its instance, which applies the
    // symbol's effects: the copies its own definition keeps (for a
    // conversion back to a shape) would apply them twice.
    const CShapeParent* definition = IsNonTextGlyph() ? nullptr : static_cast<const CShapeParent*>(m_Shape);
    // Without a definition the counts are 0 and the effect loops do nothing, while values set in
    // the request still apply.
    const int transitions = definition ? definition->m_Transitions.GetSize() : 0;
    const int spinRotate = definition ? definition->m_SpinRotateEffects.GetSize() : 0;
    const int intervals = definition ? definition->m_AppearanceCount : 0;

    if (request.effectScale != unset) {
        e.scale = request.effectScale;
    } else {
        for (int i = 0; i < transitions; ++i)
            if (const CEffect* effect = EffectAt(definition->m_Transitions, i))
                effect->ApplyZoom(0, m_EffectFrame, intervals, 0, e.scale);
    }
    // The spin products also scale the angle terms.
    float spinX = 1.0f, spinY = 1.0f, rotateX = 1.0f, rotateY = 1.0f;
    // Spin and rotation factors are kept apart because only the spin factor multiplies the angle
    // terms below. With spinX 0.5 and rotateX 2, scaleX is 1 but rotation1 is halved.
    for (int i = 0; i < spinRotate; ++i) {
        const CEffect* effect = EffectAt(definition->m_SpinRotateEffects, i);
        if (!effect)
            continue;
        effect->ApplyScaleX(0, m_EffectFrame, intervals, 0, effect->IsSpin() ? spinX : rotateX);
        effect->ApplyScaleY(0, m_EffectFrame, intervals, 0, effect->IsSpin() ? spinY : rotateY);
    }
    e.scaleX = request.effectScaleX != unset ? request.effectScaleX : spinX * rotateX;
    e.scaleY = request.effectScaleY != unset ? request.effectScaleY : spinY * rotateY;
    bool rotating = false;
    if (request.effectRotation1 != unset) {
        e.rotation1 = request.effectRotation1;
        rotating = true;
    } else {
        // The call stands to the left of || so that it runs for each effect. The other way round,
        // the first turning effect would stop later ones from contributing to rotation1.
        for (int i = 0; i < spinRotate; ++i)
            if (const CEffect* effect = EffectAt(definition->m_SpinRotateEffects, i))
                rotating = effect->GetRotationSine(m_EffectFrame, 0, intervals, 0, e.rotation1) || rotating;
    }
    e.rotation1 *= spinX;
    if (request.effectRotation2 != unset) {
        e.rotation2 = request.effectRotation2;
        rotating = true;
    } else {
        for (int i = 0; i < spinRotate; ++i)
            if (const CEffect* effect = EffectAt(definition->m_SpinRotateEffects, i))
                rotating = effect->GetRotationNegSine(m_EffectFrame, 0, intervals, 0, e.rotation2) || rotating;
    }
    e.rotation2 *= spinY;

    // With nothing to apply, the position stays as it is and the bounding box need not be
    // computed. A rotation that stands at zero at this frame still goes on, because `rotating` is
    // set.
    if (!rotating && e.scale == 1.0f && e.scaleX == 1.0f && e.scaleY == 1.0f && e.rotation1 == 0.0f &&
        e.rotation2 == 0.0f)
        return e;

    float cx = 0.0f, cy = 0.0f;
    // Both coordinates must be set; one alone is ignored and the box is used.
    if (request.effectCenterX != ShapeDrawRequest::kUnsetInt && request.effectCenterY != ShapeDrawRequest::kUnsetInt) {
        cx = static_cast<float>(request.effectCenterX);
        cy = static_cast<float>(request.effectCenterY);
    } else {
        CRect rect;
        GetDrawnBoundingRect(rect, request);
        cx = static_cast<float>(rect.left + rect.right) / 2.0f;
        cy = static_cast<float>(rect.top + rect.bottom) / 2.0f;
    }
    // The offset needs the old position, so it is taken before the centre overwrites it. With tx
    // 100 and cx 130, offsetX becomes -30 and tx 130.
    if (rotating) {
        // The caller turns about the centre and adds the offset back.
        e.offsetX = e.tx - cx;
        e.offsetY = e.ty - cy;
        e.tx = cx;
        e.ty = cy;
    } else {
        // Keeps the centre in place while the size changes. With tx 100, cx 150 and a scale of
        // 0.5, tx becomes 50 + 75 = 125, and the centre, 50 from the origin, lands at 125 + 25 =
        // 150 again.
        e.tx = e.tx * (e.scale * e.scaleX) + cx * (1.0f - e.scale * e.scaleX);
        e.ty = e.ty * (e.scale * e.scaleY) + cy * (1.0f - e.scale * e.scaleY);
    }
    // The floor keeps the divisions below from meeting zero. Dividing makes up for a scale applied
    // later to the whole position: 125 / 0.5 = 250, which scales back to 125.
    e.scale = std::max(e.scale, 0.01f);
    e.tx /= e.scale;
    e.ty /= e.scale;
    return e;
}

void ShapeByFrame::GetDrawnBoundingRect(CRect& rect, const ShapeDrawRequest&) const
{
    GetBoundingRect(rect, CPoint{}, 1.0f);
}

// A positive margin widens the box on all four sides: 10 to 50 with margin 3 is drawn from 7 to
// 53. The line style is set to 0 at the end, but the pen keeps `color`.
void ShapeByFrame::DrawRectOutline(CDibSurface& surface, const CRect& rect, int margin, uint32_t color)
{
    const int left = rect.left - margin, top = rect.top - margin;
    const int right = rect.right + margin, bottom = rect.bottom + margin;
    surface.SetLineStyle(2);
    surface.SetPenColor(color);
    surface.MoveTo(left, top);
    surface.LineTo(right, top);
    surface.LineTo(right, bottom);
    surface.LineTo(left, bottom);
    surface.LineTo(left, top);
    surface.SetLineStyle(0);
}

void ShapeByFrame::DrawSkeletonHandles(CDibSurface& surface, int skip, int showUnselected, uint32_t color,
                                       uint32_t pointColor, IntPoint origin, float zoom) const
{
    if (const CSkeleton* skeleton = GetSkeleton(); skeleton && IsEditable())
        skeleton->DrawBoneHandles(surface, skip, showUnselected, color, pointColor, origin, zoom);
}

void ShapeByFrame::DrawSkeletonBindingMarkers(CDibSurface& surface, IntPoint origin, float zoom) const
{
    if (const CSkeleton* skeleton = GetSkeleton(); skeleton && IsEditable())
        skeleton->DrawBindingMarkers(surface, origin, zoom);
}
