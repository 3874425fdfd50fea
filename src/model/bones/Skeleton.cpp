#include "model/bones/Skeleton.h"

#include <cstdlib>

#include "model/bones/SharedJoint.h"
#include "model/shape/ShapeByFrame.h"
#include "model/vertex/VertexByFrame.h"

CBonesMapping* CBonesMapping::CopyTo(CBonesMapping& other) const
{
    other.m_Point = m_Point;
    other.m_FirstAnchor = m_FirstAnchor;
    other.m_SecondAnchor = m_SecondAnchor;
    other.m_Shape = m_Shape;
    other.m_FirstBone = m_FirstBone;
    other.m_SecondBone = m_SecondBone;
    return &other;
}

ShapeByFrame* CSkeleton::FindBoneByShape(const CShapeParent* definition) const
{
    for (int i = 0; i < m_Bones.GetSize(); ++i)
        if (ShapeByFrame* bone = m_Bones.GetAt(i); bone && bone->GetShape() == definition)
            return bone;
    return nullptr;
}

int CSkeleton::RemoveMapping(const CBonesMapping* mapping)
{
    const int index = m_Mappings.Find(mapping);
    if (index < 0)
        return 0;
    m_Mappings.RemoveAt(index);
    return 1;
}

int CSkeleton::ReplaceMapping(const CBonesMapping* old, CBonesMapping* replacement)
{
    const int index = m_Mappings.Find(old);
    if (index < 0)
        return 0;
    m_Mappings.SetAt(index, replacement);
    return 1;
}

namespace {

template <class T>
void DeleteLastFirst(CTypedPtrArray<T>& list)
{
    for (int i = list.GetSize(); i-- > 0;)
        delete list.GetAt(i);
    list.RemoveAll();
}

// The vertex's index on the bone, -1 when the bone does not hold it.
int IndexOn(const ShapeByFrame& bone, const CVertexByFrame* vertex)
{
    for (int i = 0; i < bone.GetVertexCount(); ++i)
        if (bone.GetVertexAt(i) == vertex)
            return i;
    return -1;
}

bool FarApart(int a, int b)
{
    return std::abs(a - b) > 1;
}

}  // namespace

void CSkeleton::DeleteAll()
{
    DeleteLastFirst(m_Bones);
    DeleteLastFirst(m_Joints);
    DeleteLastFirst(m_Mappings);
}

bool CSkeleton::IsJoinedWith(const CVertexByFrame* v, const CVertexByFrame* w) const
{
    if (!w)
        return false;
    for (int j = 0; j < m_Joints.GetSize(); ++j)
        if (const CSharedJoint* joint = m_Joints.GetAt(j); joint && joint->HoldsVertex(w) && joint->HoldsVertex(v))
            return true;
    return false;
}

bool CSkeleton::AreApart(const CVertexByFrame* va, const ShapeByFrame* ba, const CVertexByFrame* vb,
    const ShapeByFrame* bb) const
{
    if (!va || !ba || !vb || !bb)
        return false;
    if (ba == bb)
        return FarApart(IndexOn(*ba, va), IndexOn(*ba, vb));
    // A joint holding one point and a point of the other bone decides.
    auto decide = [&](const CVertexByFrame* v, const ShapeByFrame* b, const CVertexByFrame* other,
                      const ShapeByFrame* otherBone, bool& apart) {
        for (int j = 0; j < m_Joints.GetSize(); ++j) {
            const CSharedJoint* joint = m_Joints.GetAt(j);
            if (!joint)
                continue;
            bool holds = false;
            const CBonesPoint* onOther = nullptr;
            for (int p = 0; p < joint->GetPointCount(); ++p) {
                const CBonesPoint* point = joint->GetPointAt(p);
                if (!point)
                    continue;
                holds = holds || (point->m_Vertex == v && point->m_Bone == b);
                if (!onOther && point->m_Bone == otherBone)
                    onOther = point;
            }
            if (holds && onOther) {
                apart = FarApart(IndexOn(*otherBone, onOther->m_Vertex), IndexOn(*otherBone, other));
                return true;
            }
        }
        return false;
    };
    bool apart = true;
    if (decide(va, ba, vb, bb, apart) || decide(vb, bb, va, ba, apart))
        return apart;
    return true;
}

void CSkeleton::DrawBoneHandles(CDibSurface& surface, int skip, int showUnselected, uint32_t color,
                                uint32_t pointColor, IntPoint origin, float zoom) const
{
    for (int i = 0; i < m_Bones.GetSize(); ++i)
        if (const ShapeByFrame* bone = m_Bones.GetAt(i))
            bone->DrawHandles(surface, skip, showUnselected, color, pointColor, origin, zoom);
}

void CSkeleton::DrawBindingMarkers(CDibSurface& surface, IntPoint origin, float zoom) const
{
    for (int i = 0; i < m_Bones.GetSize(); ++i)
        if (const ShapeByFrame* bone = m_Bones.GetAt(i))
            bone->DrawBindingMarkers(surface, origin, zoom);
}

void CSkeleton::PlaceBonesLike(const CSkeleton& source, float dx, float dy)
{
    for (int b = 0; b < GetBoneCount() && b < source.GetBoneCount(); ++b)
        if (ShapeByFrame* bone = GetBoneAt(b); bone && source.GetBoneAt(b)) {
            bone->m_X = source.GetBoneAt(b)->m_X + dx;
            bone->m_Y = source.GetBoneAt(b)->m_Y + dy;
        }
}

void CSkeleton::MapBonesFrom(const CSkeleton& source,
                             const std::function<void(float X, float Y, float& x, float& y)>& map)
{
    for (int b = 0; b < GetBoneCount() && b < source.GetBoneCount(); ++b) {
        ShapeByFrame* bone = GetBoneAt(b);
        const ShapeByFrame* from = source.GetBoneAt(b);
        if (!bone || !from)
            continue;
        for (int k = 0; k < bone->GetVertexCount(); ++k) {
            CVertexByFrame* v = bone->GetVertexAt(k);
            const CVertexByFrame* s = from->GetVertexAt(k);
            if (!v || !s)
                continue;
            float x = 0, y = 0;
            map(s->GetX() + from->m_X, s->GetY() + from->m_Y, x, y);
            v->SetX(x - bone->m_X);
            v->SetY(y - bone->m_Y);
        }
    }
}

void CSkeleton::MirrorBones(float n, bool horizontally)
{
    for (int b = 0; b < GetBoneCount(); ++b) {
        const ShapeByFrame* bone = GetBoneAt(b);
        for (int k = 0; bone && k < bone->GetVertexCount(); ++k)
            if (CVertexByFrame* v = bone->GetVertexAt(k)) {
                if (horizontally)
                    v->SetX(2 * n - (v->GetX() + bone->m_X) - bone->m_X);
                else
                    v->SetY(2 * n - (v->GetY() + bone->m_Y) - bone->m_Y);
            }
    }
}

void CSkeleton::AlignJoints(bool selectedOnly)
{
    for (int j = 0; j < m_Joints.GetSize(); ++j)
        if (CSharedJoint* joint = m_Joints.GetAt(j))
            joint->AlignPoints(selectedOnly);
}
