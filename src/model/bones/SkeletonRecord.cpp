// Skeletons in the document and their copies.
#include <map>

#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/bones/SharedJoint.h"
#include "model/bones/Skeleton.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/shape/ShapeByFrame.h"
#include "model/vertex/VertexByFrame.h"
#include "model/vertex/VertexParent.h"

namespace {

// No skeleton reserves more entries than this from one count.
constexpr int kMaxSkeletonEntries = 1 << 16;

int IndexOfVertex(const ShapeByFrame& bone, const CVertexByFrame* vertex)
{
    for (int i = 0; i < bone.GetVertexCount(); ++i)
        if (bone.GetVertexAt(i) == vertex)
            return i;
    return -1;
}

// The copy's vertex of the same vertex definition as `vertex`.
CVertexByFrame* SameVertexOn(const ShapeByFrame& copy, const CVertexByFrame* vertex)
{
    if (!vertex)
        return nullptr;
    for (int i = 0; i < copy.GetVertexCount(); ++i)
        if (CVertexByFrame* v = copy.GetVertexAt(i); v && v->GetParent() == vertex->GetParent())
            return v;
    return nullptr;
}

// The index a bone is written under: entries a read left empty (a bone
// whose definition was missing) are not written, so they take no index.
int WrittenIndexOfBone(const CSkeleton& skeleton, const ShapeByFrame* bone)
{
    int index = 0;
    for (int i = 0; i < skeleton.GetBoneCount(); ++i) {
        const ShapeByFrame* entry = skeleton.GetBoneAt(i);
        if (entry == bone)
            return index;
        index += entry != nullptr;
    }
    return -1;
}

template <class List>
int FilledEntries(const List& list)
{
    int count = 0;
    for (int i = 0; i < list.GetSize(); ++i)
        count += list.GetAt(i) != nullptr;
    return count;
}

}  // namespace

int CBonesPoint::Save(CRecordWriter& writer, const CSkeleton& skeleton) const
{
    if (m_Valid != 1) {
        writer.ReportProblem("bad CBonesPoint pointer");
        return 0;
    }
    writer.Tag("$sbp$");
    const int bone = m_Bone ? WrittenIndexOfBone(skeleton, m_Bone) : -1;
    const int vertex = bone >= 0 ? IndexOfVertex(*m_Bone, m_Vertex) : -1;
    if (bone < 0 || vertex < 0 || !m_Vertex)
        return 0;
    writer.Int("$sh$", bone);
    writer.Int("$ve$", vertex);
    return writer.Ok() ? 1 : 0;
}

int CBonesPoint::Load(CRecordReader& reader, const CSkeleton& skeleton)
{
    reader.SetClass("CBonesPoint");
    int bone = 0, vertex = 0;
    if (!reader.Int(bone, "$sh$") || !reader.Int(vertex, "$ve$"))
        return 0;
    // An index that names nothing fails the read with no message of its
    // own: the reader's parse failure says where.
    if (bone < 0 || bone >= skeleton.GetBoneCount() || !skeleton.GetBoneAt(bone))
        return 0;
    ShapeByFrame* carrier = skeleton.GetBoneAt(bone);
    if (vertex < 0 || vertex >= carrier->GetVertexCount() || !carrier->GetVertexAt(vertex))
        return 0;
    m_Bone = carrier;
    m_Vertex = carrier->GetVertexAt(vertex);
    return 1;
}

int CSharedJoint::Save(CRecordWriter& writer, const CSkeleton& skeleton) const
{
    if (m_Valid != 1) {
        writer.ReportProblem("bad CSharedJoint pointer");
        return 0;
    }
    writer.Tag("$sj$");
    for (int i = 0; i < m_Points.GetSize(); ++i) {
        const CBonesPoint* point = m_Points.GetAt(i);
        if (!point || !point->Save(writer, skeleton))
            return 0;
    }
    return writer.Ok() ? 1 : 0;
}

int CSkeleton::Save(CRecordWriter& writer, int wholeDocument) const
{
    if (m_Valid != 1) {
        writer.ReportProblem("bad CSkeleton pointer");
        return 0;
    }
    writer.Tag("$sk$");
    writer.Int("$nb$", FilledEntries(m_Bones));
    writer.Int("$nj$", FilledEntries(m_Joints));
    for (int i = 0; i < m_Bones.GetSize(); ++i) {
        ShapeByFrame* bone = m_Bones.GetAt(i);
        if (bone && !bone->Save(writer, wholeDocument))
            return 0;
    }
    for (int i = 0; i < m_Joints.GetSize(); ++i) {
        const CSharedJoint* joint = m_Joints.GetAt(i);
        if (joint && !joint->Save(writer, *this))
            return 0;
    }
    return writer.Ok() ? 1 : 0;
}

int CSkeleton::Load(CRecordReader& reader)
{
    reader.SetClass("CSkeleton");
    if (reader.Version() < 35)
        return 1;
    int bones = 0, joints = 0;
    if (!reader.Int(bones, "$nb$"))
        return 0;
    if (bones > kMaxSkeletonEntries)
        return reader.BadValue("$nb$");
    if (bones > 0)
        m_Bones.SetSize(bones);
    if (!reader.Int(joints, "$nj$"))
        return 0;
    if (joints > kMaxSkeletonEntries)
        return reader.BadValue("$nj$");
    if (joints > 0)
        m_Joints.SetSize(joints);
    return 1;
}

CSkeleton* CSkeleton::CloneForGroup() const
{
    auto* copy = new CSkeleton;
    std::map<const ShapeByFrame*, ShapeByFrame*> bones;
    for (int i = 0; i < m_Bones.GetSize(); ++i) {
        const ShapeByFrame* bone = m_Bones.GetAt(i);
        ShapeByFrame* twin = bone ? bone->Clone() : nullptr;
        if (twin)
            bones[bone] = twin;
        copy->m_Bones.Add(twin);
    }
    auto repoint = [&](ShapeByFrame*& bone, CVertexByFrame*& vertex) {
        const auto found = bones.find(bone);
        if (found == bones.end())
            return;
        vertex = SameVertexOn(*found->second, vertex);
        bone = found->second;
    };
    for (int i = 0; i < m_Joints.GetSize(); ++i) {
        CSharedJoint* joint = m_Joints.GetAt(i) ? m_Joints.GetAt(i)->Clone() : nullptr;
        if (joint)
            for (int j = 0; j < joint->GetPointCount(); ++j)
                if (CBonesPoint* point = joint->GetPointAt(j))
                    repoint(point->m_Bone, point->m_Vertex);
        copy->m_Joints.Add(joint);
    }
    for (int i = 0; i < m_Mappings.GetSize(); ++i) {
        CBonesMapping* mapping = m_Mappings.GetAt(i) ? m_Mappings.GetAt(i)->Clone() : nullptr;
        if (mapping) {
            repoint(mapping->m_FirstBone, mapping->m_FirstAnchor);
            repoint(mapping->m_SecondBone, mapping->m_SecondAnchor);
        }
        copy->m_Mappings.Add(mapping);
    }
    return copy;
}

namespace {

// The shape at the same place under `owner` as `shape` is under `source`:
// the owner itself or its child at the same index; null when `shape` is
// neither.
ShapeByFrame* SamePlace(ShapeByFrame& owner, const ShapeByFrame& source, const ShapeByFrame* shape)
{
    if (shape == &source)
        return &owner;
    for (int i = 0; i < source.GetChildCount(); ++i)
        if (source.GetChildAt(i) == shape)
            return owner.GetChildAt(i);
    return nullptr;
}

// Each mapping of the source's shapes moves to the same shape and point of
// the owner's copies.
void RetargetMappings(CSkeleton& skeleton, ShapeByFrame& owner, const ShapeByFrame& source)
{
    for (int i = 0; i < skeleton.GetMappingCount(); ++i) {
        CBonesMapping* mapping = skeleton.GetMappingAt(i);
        ShapeByFrame* shape = mapping ? SamePlace(owner, source, mapping->m_Shape) : nullptr;
        if (!shape)
            continue;
        const int at = IndexOfVertex(*mapping->m_Shape, mapping->m_Point);
        mapping->m_Shape = shape;
        mapping->m_Point = at >= 0 && at < shape->GetVertexCount() ? shape->GetVertexAt(at) : nullptr;
    }
}

}  // namespace

CSkeleton* CSkeleton::CloneForGroup(ShapeByFrame& owner, const ShapeByFrame& source) const
{
    CSkeleton* copy = CloneForGroup();
    RetargetMappings(*copy, owner, source);
    return copy;
}

CSkeleton* CSkeleton::CloneWithNewDefinitions(ShapeByFrame& owner, const ShapeByFrame& source) const
{
    auto* copy = new CSkeleton;
    for (int i = 0; i < m_Bones.GetSize(); ++i) {
        const ShapeByFrame* bone = m_Bones.GetAt(i);
        copy->m_Bones.Add(bone ? bone->DuplicateWithNewDefinition() : nullptr);
    }
    // Joint points and anchors name the bone and vertex at the same index.
    auto same = [&](ShapeByFrame*& bone, CVertexByFrame*& vertex) {
        const int b = bone ? IndexOfBone(bone) : -1;
        const int v = b >= 0 ? IndexOfVertex(*bone, vertex) : -1;
        ShapeByFrame* twin = b >= 0 ? copy->m_Bones.GetAt(b) : nullptr;
        bone = twin;
        vertex = twin && v >= 0 && v < twin->GetVertexCount() ? twin->GetVertexAt(v) : nullptr;
    };
    for (int i = 0; i < m_Joints.GetSize(); ++i) {
        CSharedJoint* joint = m_Joints.GetAt(i) ? m_Joints.GetAt(i)->Clone() : nullptr;
        if (joint)
            for (int j = 0; j < joint->GetPointCount(); ++j)
                if (CBonesPoint* point = joint->GetPointAt(j))
                    same(point->m_Bone, point->m_Vertex);
        copy->m_Joints.Add(joint);
    }
    for (int i = 0; i < m_Mappings.GetSize(); ++i) {
        CBonesMapping* mapping = m_Mappings.GetAt(i) ? m_Mappings.GetAt(i)->Clone() : nullptr;
        if (mapping) {
            same(mapping->m_FirstBone, mapping->m_FirstAnchor);
            same(mapping->m_SecondBone, mapping->m_SecondAnchor);
        }
        copy->m_Mappings.Add(mapping);
    }
    RetargetMappings(*copy, owner, source);
    return copy;
}
