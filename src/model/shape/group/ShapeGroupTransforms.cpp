// The drag transforms of a group: each child follows the source group's
// child of the same index; a group selected as a whole then takes its own
// bones along, each bone point computed from the source bone's.
#include <functional>

#include "model/bones/SharedJoint.h"
#include "model/bones/Skeleton.h"
#include "model/DocumentHost.h"
#include "model/effect/Effect.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"
#include "model/tween/TweenBuild.h"
#include "model/tween/TweenShape.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/vertex/VertexByFrame.h"

namespace {

// The bones of a group selected as a whole follow a transform of it.
void MapBones(const CShapeGroup& group, const ShapeByFrame& source,
    const std::function<void(float X, float Y, float& x, float& y)>& map)
{
    // The map gets a source bone point as X, Y and writes the group's point to x, y. Starting from
    // the source and not from the group's present bones keeps the steps of one drag from adding
    // up. Without a skeleton on both sides there is nothing to map.
    CSkeleton* mine = group.GetSkeleton();
    const CSkeleton* theirs = source.GetSkeleton();
    if (group.IsSelectedAsWhole() && mine && theirs)
        mine->MapBonesFrom(*theirs, map);
}

// A stretch of the box A1..A4 by the drag's four factors.
void Stretch(const CDragValues& a, float X, float Y, float& x, float& y)
{
    // The factors are changes, so 0 leaves the axis alone. a[5] moves a point by its distance from
    // a[0], a[4] by its distance from a[1]. With a[0] = 0, a[1] = 100, a[5] = 0.5 and a[4] = 0, X
    // = 0 stays, 50 goes to 75 and 100 goes to 150: the side at a[0] is the fixed one. The y line
    // works the same way with a[2], a[3], a[7] and a[6].
    x = X + (X - a[0]) * a[5] + (a[1] - X) * a[4];
    y = Y + (Y - a[2]) * a[7] + (a[3] - Y) * a[6];
}

}  // namespace

void CShapeGroup::ScaleAboutPoint(const ShapeByFrame& twin, const CDragValues& drag)
{
    // The comma turns a call without an answer into the int that PairWithSource stores; the result
    // is dropped here.
    PairWithSource(*this, twin, [&](ShapeByFrame& c, const ShapeByFrame& s) { return c.ScaleAboutPoint(s, drag), 0; });
    MapBones(*this, twin, [&](float X, float Y, float& x, float& y) { Stretch(drag, X, Y, x, y); });
}

void CShapeGroup::Slant(const ShapeByFrame& twin, const CDragValues& a)
{
    PairWithSource(*this, twin, [&](ShapeByFrame& c, const ShapeByFrame& s) { return c.Slant(s, a), 0; });
    MapBones(*this, twin, [&](float X, float Y, float& x, float& y) {
        // A slant shifts x by the point's height in the box and y by its position across it. With
        // a[2] = 0, a[7] = 0.2 and the other factors 0, the point (30, 50) moves to x = 40 while
        // points at Y = 0 stay. Both lines read the source's X and Y; using the new x in the
        // second would mix the two slants.
        x = X + (Y - a[2]) * a[7] + (a[3] - Y) * a[6];
        y = Y + (X - a[0]) * a[5] + (a[1] - X) * a[4];
    });
}

void CShapeGroup::RotateVertices(const ShapeByFrame& twin, float left, float right, float top, float bottom,
    double sine, double cosine, float relX, float relY)
{
    PairWithSource(*this, twin, [&](ShapeByFrame& c, const ShapeByFrame& s) {
        return c.RotateVertices(s, left, right, top, bottom, sine, cosine, relX, relY), 0;
    });
    // relX and relY are fractions of the box, not coordinates: left 0, right 200 and relX 0.5 put
    // the centre at x = 100. Values outside 0 to 1 would place it outside the box.
    const float cx = left + (right - left) * relX, cy = top + (bottom - top) * relY;
    const auto sn = static_cast<float>(sine), cs = static_cast<float>(cosine);
    MapBones(*this, twin, [&](float X, float Y, float& x, float& y) {
        // dy is taken as cy - Y, which turns the downward y axis upwards for the rotation, and the
        // y line turns it back. With the centre at (0, 0), sine 1 and cosine 0, the point (10, 0)
        // goes to (0, -10), a quarter turn anticlockwise on the screen.
        const float dx = X - cx, dy = cy - Y;
        x = cx + dx * cs - dy * sn;
        y = cy - (dx * sn + dy * cs);
    });
}

int CShapeGroup::Perspective(const ShapeByFrame& twin, const CPerspectiveValues& a)
{
    // The answer comes from the children alone; mapping the bones does not change it.
    const int answer = PairWithSource(*this, twin, [&](ShapeByFrame& c, const ShapeByFrame& s) {
        return c.Perspective(s, a);
    });
    const float width = a[1] - a[0], height = a[3] - a[2];
    MapBones(*this, twin, [&](float X, float Y, float& x, float& y) {
        // Both outputs are set first because the branches below may write only one of them.
        x = X;
        y = Y;
        // A flat box leaves that axis as it is.
        if (a[4] != 0.0f || a[5] != 0.0f) {
            // The line x = c stays put, a[8] giving its place as a fraction of the width. If a[4]
            // or a[5] is set, a[6] and a[7] are not looked at, so one call distorts along one
            // direction.
            const float c = a[0] + width * a[8];
            x = X + (X - c) * a[5] + (c - X) * a[4];
            if (width != 0.0f) {
                // m is the distance from the box's middle height, so points above and below it
                // move apart or together. Take a box from 0 to 100 both ways, a[8] = 0 and a[5] =
                // 0.5. The corner (100, 100) goes to (150, 125) and (100, 0) to (150, -25): the
                // right side moves out and grows from 100 to 150, while the left side keeps its
                // place.
                const float m = Y - (a[2] + a[3]) / 2;
                y = Y + m * a[5] * (X - c) / width - m * a[4] * (c - X) / width;
            }
        } else {
            // The same with the axes exchanged. In that box with a[9] = 1 and a[6] = 0.5, c is
            // 100, so (0, 0) goes to (25, 50) and (100, 0) to (75, 50): the top side comes down
            // and narrows towards the middle.
            const float c = a[2] + height * a[9];
            y = Y + (Y - c) * a[7] + (c - Y) * a[6];
            if (height != 0.0f) {
                const float m = X - (a[0] + a[1]) / 2;
                x = X + m * a[7] * (Y - c) / height - m * a[6] * (c - Y) / height;
            }
        }
    });
    return answer;
}

int CShapeGroup::MoveRelativeTo(CVKeyFrame* keyFrame, const ShapeByFrame& reference, float dx, float dy)
{
    const int answer = PairWithSource(*this, reference, [&](ShapeByFrame& c, const ShapeByFrame& s) {
        return c.MoveRelativeTo(keyFrame, s, dx, dy);
    });
    // The bones take their places from the reference's skeleton and the offset, as the children do
    // from their partners. keyFrame goes to the children only.
    CSkeleton* mine = GetSkeleton();
    const CSkeleton* theirs = reference.GetSkeleton();
    if (IsSelectedAsWhole() && mine && theirs)
        mine->PlaceBonesLike(*theirs, dx, dy);
    return answer;
}

int CShapeGroup::MoveByIfEditable(float dx, float dy)
{
    // There is no source group here: the children and bones are moved from where they are now, so
    // the offset must be the step since the last call and not the distance from the start of a
    // drag.
    int answer = 0;
    for (int k = 0; k < GetChildCount(); ++k)
        if (ShapeByFrame* child = GetChildAt(k))
            answer = child->MoveByIfEditable(dx, dy);
    // The bones move whatever the children answered, and they leave the returned answer as it was.
    if (const CSkeleton* skeleton = GetSkeleton(); skeleton && IsSelectedAsWhole())
        for (int b = 0; b < skeleton->GetBoneCount(); ++b)
            if (ShapeByFrame* bone = skeleton->GetBoneAt(b))
                bone->MoveBy(dx, dy);
    return answer;
}

namespace {

// Mirrors every bone point of a group selected as a whole about x = n
// (horizontally) or y = n.
void MirrorBones(const CShapeGroup& group, float n, bool horizontally)
{
    // A flip also works on the present bones, without a source skeleton, so it belongs to a single
    // command and not to the repeated steps of a drag.
    if (CSkeleton* skeleton = group.GetSkeleton(); skeleton && group.IsSelectedAsWhole())
        skeleton->MirrorBones(n, horizontally);
}

}  // namespace

void CShapeGroup::FlipHorizontal(float x)
{
    // The children share the caller's axis. With an axis of its own each child would turn over in
    // place and the arrangement of the group would not be mirrored.
    for (int k = 0; k < GetChildCount(); ++k)
        if (ShapeByFrame* child = GetChildAt(k))
            child->FlipHorizontal(x);
    MirrorBones(*this, x, true);
}

void CShapeGroup::FlipVertical(float y)
{
    for (int k = 0; k < GetChildCount(); ++k)
        if (ShapeByFrame* child = GetChildAt(k))
            child->FlipVertical(y);
    MirrorBones(*this, y, false);
}

// Fill transforms and point drags only pair the children.

void CShapeGroup::ScaleGradient(const ShapeByFrame& twin, const CDragValues& drag)
{
    PairWithSource(*this, twin, [&](ShapeByFrame& c, const ShapeByFrame& s) { return c.ScaleGradient(s, drag), 0; });
}

void CShapeGroup::ScaleBitmapFill(const ShapeByFrame& twin, const CDragValues& drag)
{
    PairWithSource(*this, twin, [&](ShapeByFrame& c, const ShapeByFrame& s) { return c.ScaleBitmapFill(s, drag), 0; });
}

void CShapeGroup::ReshapeGradient(const ShapeByFrame& twin, float left, float right, float top, float bottom,
    double sine, double cosine, float relX, float relY)
{
    PairWithSource(*this, twin, [&](ShapeByFrame& c, const ShapeByFrame& s) {
        return c.ReshapeGradient(s, left, right, top, bottom, sine, cosine, relX, relY), 0;
    });
}

void CShapeGroup::RotateBitmapFill(const ShapeByFrame& twin, float left, float right, float top, float bottom,
    double sine, double cosine, float relX, float relY)
{
    PairWithSource(*this, twin, [&](ShapeByFrame& c, const ShapeByFrame& s) {
        return c.RotateBitmapFill(s, left, right, top, bottom, sine, cosine, relX, relY), 0;
    });
}

void CShapeGroup::ShiftBitmapFill(const ShapeByFrame& twin, float dx, float dy)
{
    PairWithSource(*this, twin, [&](ShapeByFrame& c, const ShapeByFrame& s) { return c.ShiftBitmapFill(s, dx, dy), 0; });
}

int CShapeGroup::MoveSelectedPoints(const ShapeByFrame& reference, float dx, float dy)
{
    // The result is the last pair's answer, not a sum or a combination over the children.
    return PairWithSource(*this, reference, [&](ShapeByFrame& c, const ShapeByFrame& s) {
        return c.MoveSelectedPoints(s, dx, dy);
    });
}

int CShapeGroup::MoveSelectedBonePoints(const ShapeByFrame& reference, float dx, float dy)
{
    // The children's answers are dropped; the group's own answer from the base class is the one
    // returned.
    PairWithSource(*this, reference, [&](ShapeByFrame& c, const ShapeByFrame& s) {
        return c.MoveSelectedBonePoints(s, dx, dy);
    });
    // The class name in front is needed: a plain call would come back to this override and never
    // end.
    return ShapeByFrame::MoveSelectedBonePoints(reference, dx, dy);
}

int CShapeGroup::MatchPlacement(const ShapeByFrame& other, float dx, float dy)
{
    return PairWithSource(*this, other, [&](ShapeByFrame& c, const ShapeByFrame& s) {
        return c.MatchPlacement(s, dx, dy);
    });
}

// ---- Tweens ----

bool CShapeGroup::IsButtonGroup() const
{
    // A group without a shape counts as a plain one. CountTweenShapes and BuildTweens both branch
    // on this test, so a change here affects the count and the tweens built together.
    return m_Shape && (m_Shape->IsButton() || m_Shape->m_LegacyButton);
}

void CShapeGroup::CountTweenShapes(int& counter) const
{
    // A button group counts as one and its children are not visited, matching the single
    // CTweenGroupBtn that BuildTweens makes for it. The counter is added to and not reset, so
    // nested groups can share it: a plain group holding two button groups adds 2.
    if (IsButtonGroup()) {
        ++counter;
        return;
    }
    for (int k = 0; k < GetChildCount(); ++k)
        if (const ShapeByFrame* child = GetChildAt(k))
            child->CountTweenShapes(counter);
}

void CShapeGroup::AddEffectFactors(TweenBuildContext& c) const
{
    const CShapeParent* d = m_Shape;
    if (!d)
        return;
    // A slot that still holds the unset value is free. An enclosing group fills its slots before
    // its children build, so what it has set is kept and an inner group only adds what is missing.
    constexpr float unsetFloat = TweenBuildContext::kUnsetFloat;
    constexpr int unsetInt = TweenBuildContext::kUnsetInt;
    // Index 0 is the state now and index 1 the next, in the local pairs below as well: an
    // m_EffectFrame of 4 evaluates the effects at 4 and 5.
    const int frames[2] = {m_EffectFrame, m_EffectFrame + 1};
    const int intervals = d->m_AppearanceCount;
    // The cast passes over null entries and entries that are not a CEffect, so the visitors can
    // take a reference.
    const auto each = [](const CTypedPtrArray<CEffect>& list, auto&& visit) {
        for (int i = 0; i < list.GetSize(); ++i)
            if (const auto* effect = dynamic_cast<const CEffect*>(list.RawAt(i)))
                visit(*effect);
    };
    float* f = c.floatBounds;
    int* n = c.intBounds;
    bool replaced = false;
    // f[0] stands for f[0] and f[1], which are written together. The 1.0 below is the neutral size
    // the zooms start from.
    if (f[0] == unsetFloat) {
        float size[2] = {1.0f, 1.0f};
        bool sizing = false;
        each(d->m_Transitions, [&](const CEffect& e) {
            for (int k = 0; k < 2; ++k)
                e.ApplyZoom(0, frames[k], intervals, 0, size[k]);
            // Without an expanding or shrinking effect the computed sizes are discarded and the
            // slots stay unset, open to a group further in.
            sizing = sizing || e.IsExpand() || e.IsShrink();
        });
        if (sizing) {
            f[0] = size[0], f[1] = size[1];
            replaced = true;
        }
    }
    // f[2] likewise stands for f[2] to f[5]: the x scale now and next, then the y scale now and
    // next.
    if (f[2] == unsetFloat) {
        float x[2] = {1.0f, 1.0f}, y[2] = {1.0f, 1.0f};
        bool turning = false;
        each(d->m_SpinRotateEffects, [&](const CEffect& e) {
            for (int k = 0; k < 2; ++k) {
                e.ApplyScaleX(0, frames[k], intervals, 0, x[k]);
                e.ApplyScaleY(0, frames[k], intervals, 0, y[k]);
            }
            turning = turning || e.IsSpin() || e.IsRotate();
        });
        if (turning) {
            f[2] = x[0], f[3] = x[1], f[4] = y[0], f[5] = y[1];
            // The members' tweens turn with the group's own effects.
            c.spinningGroup = m_Shape;
            replaced = true;
        }
    }
    // Body and border are written together, so both must be free; otherwise a value already set
    // for one of them would be overwritten.
    if (n[0] == unsetInt && n[2] == unsetInt) {
        int body[2] = {0, 0}, border[2] = {0, 0};
        bool fading = false;
        each(d->m_Transitions, [&](const CEffect& e) {
            for (int k = 0; k < 2; ++k)
                e.ApplyTransparency(0, frames[k], intervals, 0, body[k], border[k]);
            fading = fading || e.IsFadeIn() || e.IsFadeOut();
        });
        if (fading) {
            n[0] = body[0], n[1] = body[1], n[2] = border[0], n[3] = border[1];
            replaced = true;
        }
    }
    // The box goes with a factor, so it is taken only if this group supplied one and no enclosing
    // group has set its box. Say the outer group expands and the inner one spins: the inner group
    // adds f[2] to f[5] but leaves n[4] to n[11] as the outer group's box.
    if (!replaced || n[4] != unsetInt)
        return;
    // The members scale and turn about the group's box, moving towards the
    // box of its next state.
    CRect box;
    GetBoundingRect(box, CPoint{}, 1.0f);
    // Starts as a copy, so a group not found in the next frame keeps its place and size.
    CRect next = box;
    if (const ShapeByFrame* later = FindInNextFrame(c, m_Shape))
        later->GetBoundingRect(next, CPoint{}, 1.0f);
    // Centres first, then sizes, each as now and next. A box from 10 to 50 across, followed by one
    // from 30 to 90, gives n[4] = 30, n[5] = 60, n[8] = 40 and n[9] = 60.
    n[4] = (box.left + box.right) / 2, n[5] = (next.left + next.right) / 2;
    n[6] = (box.top + box.bottom) / 2, n[7] = (next.top + next.bottom) / 2;
    n[8] = box.right - box.left, n[9] = next.right - next.left;
    n[10] = box.bottom - box.top, n[11] = next.bottom - next.top;
    c.ranges[0] = box;
    c.ranges[1] = next;
}

int CShapeGroup::BuildTweens(const TweenBuildContext& context)
{
    // A copy, because the factors are meant for this group and what lies inside it; the caller
    // goes on with its own context for the groups that follow.
    TweenBuildContext c = context;
    AddEffectFactors(c);
    if (!IsButtonGroup()) {
        int answer = 0;
        for (int k = 0; k < GetChildCount(); ++k)
            if (ShapeByFrame* child = GetChildAt(k))
                answer = child->BuildTweens(c);
        return answer;
    }
    // Only the button path asks for a movie here; a plain group has already passed the context on
    // to its children.
    if (!context.movie)
        return 0;
    // Without a later state the tween runs from this group to itself, and AddBuiltTween is told so
    // by its last argument.
    ShapeByFrame* end = FindInNextFrame(context, m_Shape);
    const uint32_t background = context.document ? context.document->GetBackgroundColor() : 0xFFFFFF;
    auto* tween = new CTweenGroupBtn(context.document, context.smoothing, background, this, context.count,
        end ? end : this, context.tweenOption);
    // A mask over the button goes into the table before the button.
    BuildMaskTweenOf(c, *this);
    AddBuiltTween(c, tween, end == nullptr);
    return 1;
}
