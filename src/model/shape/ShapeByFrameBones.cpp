// Dragging the bone points of a shape's skeleton.
#include <algorithm>
#include <cmath>

#include "model/bones/SharedJoint.h"
#include "model/bones/Skeleton.h"
#include "model/shape/ShapeByFrame.h"
#include "model/vertex/VertexByFrame.h"

namespace {

// Drags selected bone points by computing their positions from a reference copy of the shape, then
// lets joined bones and bound points follow. MoveSelectedBonePoints walks the bones of both
// skeletons by matching index and hands each selected point to DragBonePoint, which passes the
// resulting steps to MoveJointPartners. Only after the bones are placed does it reposition the
// mapped points, because their new places depend on how far their anchors ended up from the
// reference.
struct Move {
    double x = 0, y = 0;
};

Move Between(const CVertexByFrame& from, const CVertexByFrame& to)
{
    return {static_cast<double>(to.GetX()) - from.GetX(), static_cast<double>(to.GetY()) - from.GetY()};
}

// The new position is built from the reference point, not from where v is now, so calling it again
// with the same move gives the same result instead of adding up.
void Shift(CVertexByFrame& v, const CVertexByFrame& from, Move move)
{
    v.SetX(static_cast<float>(from.GetX() + move.x));
    v.SetY(static_cast<float>(from.GetY() + move.y));
}

// Bone point `k` of `bone` dragged from the reference bone's point by
// (dx, dy), keeping its distance to the anchor point; the points beyond it
// (or before it) move along with a middle point. Each moved point's change
// goes to the bones joined at it.
bool DragBonePoint(CSkeleton* skeleton, ShapeByFrame& bone, const ShapeByFrame& reference, int k, float dx, float dy)
{
    const int n = std::min(bone.GetVertexCount(), reference.GetVertexCount());
    const CVertexByFrame* from = reference.GetVertexAt(k);
    CVertexByFrame* point = bone.GetVertexAt(k);
    if (!from || !point || n < 2)
        return false;
    // The first point pivots around the second; any other point pivots around the one before it.
    const int anchorIndex = k == 0 ? 1 : k - 1;
    const CVertexByFrame* anchor = reference.GetVertexAt(anchorIndex);
    if (!anchor)
        return false;
    const double tx = static_cast<double>(from->GetX()) + dx, ty = static_cast<double>(from->GetY()) + dy;
    const double ax = anchor->GetX(), ay = anchor->GetY();
    const double length = std::hypot(from->GetX() - ax, from->GetY() - ay);
    const double reach = std::hypot(tx - ax, ty - ay);
    // A target exactly on the anchor gives no direction and would divide by zero below; the
    // negated test also rejects NaN.
    if (!(reach > 0))
        return false;
    const float oldX = point->GetX(), oldY = point->GetY();
    // The target is pulled back along the line from the anchor until the reference length is
    // restored. With the anchor at (0, 0), a point at (10, 0) and a drag of (0, 10), the target
    // (10, 10) becomes about (7.07, 7.07), still 10 away.
    point->SetX(static_cast<float>(ax + (tx - ax) * length / reach));
    point->SetY(static_cast<float>(ay + (ty - ay) * length / reach));
    const Move change = Between(*from, *point);
    // Partners are moved by increments, so they get the step from the point's current position,
    // while change is measured from the reference. For a point at 10 in the reference, now at 15
    // and dragged to 18, change is 8 but the partners move by 3.
    ShapeByFrame::MoveJointPartners(skeleton, point, point->GetX() - oldX, point->GetY() - oldY);
    // A middle point carries the rest of its bone with it.
    if (k > 0 && k + 1 < n)
        for (int j = k + 1; j < n; ++j)
            if (CVertexByFrame* rest = bone.GetVertexAt(j); rest && reference.GetVertexAt(j)) {
                const float wasX = rest->GetX(), wasY = rest->GetY();
                Shift(*rest, *reference.GetVertexAt(j), change);
                ShapeByFrame::MoveJointPartners(skeleton, rest, rest->GetX() - wasX, rest->GetY() - wasY);
            }
    return true;
}

// A null on either side counts as not moved; otherwise a difference of 0.0001 on one axis is
// enough.
bool Moved(const CVertexByFrame* a, const CVertexByFrame* b)
{
    return a && b && (std::fabs(a->GetX() - b->GetX()) >= 0.0001f || std::fabs(a->GetY() - b->GetY()) >= 0.0001f);
}

}  // namespace

// Joints are matched by the vertex's address, so point must be the skeleton's own vertex, not a
// copy or its reference counterpart.
void ShapeByFrame::MoveJointPartners(CSkeleton* skeleton, const CVertexByFrame* point, float dx, float dy)
{
    for (int j = 0; skeleton && j < skeleton->GetJointCount(); ++j) {
        const CSharedJoint* joint = skeleton->GetJointAt(j);
        const CBonesPoint* listed = nullptr;
        for (int p = 0; joint && p < joint->GetPointCount() && !listed; ++p)
            if (const CBonesPoint* bp = joint->GetPointAt(p); bp && bp->m_Vertex == point)
                listed = bp;
        if (!listed)
            continue;
        // The dragged bone is skipped because its points are placed by the caller; a joined bone
        // is shifted whole, which keeps its shape.
        for (int p = 0; p < joint->GetPointCount(); ++p)
            if (const CBonesPoint* other = joint->GetPointAt(p); other && other->m_Bone && other->m_Bone != listed->m_Bone)
                other->m_Bone->MoveBy(dx, dy);
    }
}

// The result is a flag, 1 if at least one point was dragged, not a count.
int ShapeByFrame::MoveSelectedBonePoints(const ShapeByFrame& reference, float dx, float dy)
{
    if (IsSwf() || IsFlvSprite() || IsGifSprite() || IsImported3DSprite() || IsSprite() || IsComponent())
        return 0;
    CSkeleton* skeleton = GetSkeleton();
    const CSkeleton* before = reference.GetSkeleton();
    if (!skeleton || !before || !IsEditable())
        return 0;
    int moved = 0;
    for (int b = 0; b < skeleton->GetBoneCount() && b < before->GetBoneCount(); ++b) {
        ShapeByFrame* bone = skeleton->GetBoneAt(b);
        const ShapeByFrame* was = before->GetBoneAt(b);
        if (!bone || !was)
            continue;
        if (!bone->IsEditable())
            break;
        for (int k = 0; k < bone->GetVertexCount(); ++k)
            if (const CVertexByFrame* v = bone->GetVertexAt(k); v && v->IsSelected() &&
                DragBonePoint(skeleton, *bone, *was, k, dx, dy)) {
                moved = 1;
                // The rest of the bone moved with a middle point.
                if (k > 0 && k + 1 < bone->GetVertexCount())
                    break;
            }
    }
    // The bound points lie between their anchors as they did.
    for (int m = 0; m < skeleton->GetMappingCount() && m < before->GetMappingCount(); ++m) {
        CBonesMapping* mapping = skeleton->GetMappingAt(m);
        const CBonesMapping* old = before->GetMappingAt(m);
        if (!mapping || !old || !mapping->m_Point || !old->m_Point)
            continue;
        // Mappings whose anchors both stayed put keep their point exactly as it is.
        if (!Moved(mapping->m_FirstAnchor, old->m_FirstAnchor) && !Moved(mapping->m_SecondAnchor, old->m_SecondAnchor))
            continue;
        if (!mapping->m_FirstAnchor || !mapping->m_SecondAnchor || !old->m_FirstAnchor || !old->m_SecondAnchor)
            continue;
        // For a spline mapping the bound position is the vertex's control point, so that pair is
        // both read and written.
        const bool control = mapping->IsSpline();
        const float px = control ? old->m_Point->GetControlX() : old->m_Point->GetX();
        const float py = control ? old->m_Point->GetControlY() : old->m_Point->GetY();
        // Distances use coordinates truncated to whole numbers, so 10.9 counts as 10.
        auto squared = [&](const CVertexByFrame& a) {
            const double x = static_cast<int>(px) - static_cast<int>(a.GetX());
            const double y = static_cast<int>(py) - static_cast<int>(a.GetY());
            return x * x + y * y;
        };
        const double d1 = squared(*old->m_FirstAnchor), d2 = squared(*old->m_SecondAnchor);
        // The nearer anchor gets the larger weight. At distances 10 and 30, d1 is 100 and d2 is
        // 900, so w is 0.9; if only the first anchor moves by 20, the point moves by 18. When both
        // distances are zero, the anchors share equally.
        const float w = d1 + d2 > 0 ? static_cast<float>(d2 / (d1 + d2)) : 0.5f;
        const Move first = Between(*old->m_FirstAnchor, *mapping->m_FirstAnchor);
        const Move second = Between(*old->m_SecondAnchor, *mapping->m_SecondAnchor);
        // The two weights add up to 1, so anchors moving by the same amount carry the point by
        // that amount too.
        const float x = static_cast<float>(px + first.x * w + second.x * (1 - w));
        const float y = static_cast<float>(py + first.y * w + second.y * (1 - w));
        if (control) {
            mapping->m_Point->SetControlX(x);
            mapping->m_Point->SetControlY(y);
        } else {
            mapping->m_Point->SetX(x);
            mapping->m_Point->SetY(y);
        }
    }
    return moved;
}
