// The bones laid over a group or a shape of one key frame: the bones (open
// outlines whose vertices are the bone points), the shared joints gluing
// points of different bones, and the mappings that bind each point of the
// owner's shapes to two bone points it follows. The skeleton owns all three.
#pragma once

#include <cstdint>
#include <functional>

#include "model/Object.h"
#include "model/TypedPtrArray.h"
#include "model/vertex/OutlinePoint.h"

class CDibSurface;
class CRecordReader;
class CRecordWriter;
class CSharedJoint;
class CShapeParent;
class CVertexByFrame;
class CZevMovie;
class ShapeByFrame;

// One shape point bound to two anchor bone points. Nothing is owned.
class CBonesMapping : public CObject {
public:
    PELLWICK_RUNTIME_CLASS(CBonesMapping)
    // A spline mapping moves the point's curve handle, a line mapping the
    // point itself.
    virtual bool IsSpline() const { return false; }
    virtual CBonesMapping* Clone() const { return nullptr; }
    CBonesMapping* CopyTo(CBonesMapping& other) const;

    int m_Valid = 1;
    CVertexByFrame* m_Point = nullptr;
    CVertexByFrame* m_FirstAnchor = nullptr;
    CVertexByFrame* m_SecondAnchor = nullptr;
    ShapeByFrame* m_Shape = nullptr;
    ShapeByFrame* m_FirstBone = nullptr;
    ShapeByFrame* m_SecondBone = nullptr;
};

class CLineBonesMapping : public CBonesMapping {
public:
    PELLWICK_RUNTIME_CLASS(CLineBonesMapping)
    CBonesMapping* Clone() const override { return CopyTo(*new CLineBonesMapping); }
};

class CSplineBonesMapping : public CBonesMapping {
public:
    PELLWICK_RUNTIME_CLASS(CSplineBonesMapping)
    bool IsSpline() const override { return true; }
    CBonesMapping* Clone() const override { return CopyTo(*new CSplineBonesMapping); }
};

class CSkeleton : public CObject {
public:
    PELLWICK_RUNTIME_CLASS(CSkeleton)
    CSkeleton() = default;
    ~CSkeleton() override { DeleteAll(); }
    CSkeleton(const CSkeleton&) = delete;
    CSkeleton& operator=(const CSkeleton&) = delete;

    int GetBoneCount() const { return m_Bones.GetSize(); }
    int GetJointCount() const { return m_Joints.GetSize(); }
    int GetMappingCount() const { return m_Mappings.GetSize(); }
    ShapeByFrame* GetBoneAt(int index) const { return m_Bones.GetAt(index); }
    CSharedJoint* GetJointAt(int index) const { return m_Joints.GetAt(index); }
    CBonesMapping* GetMappingAt(int index) const { return m_Mappings.GetAt(index); }
    int IndexOfBone(const ShapeByFrame* bone) const { return m_Bones.Find(bone); }
    // The first bone showing the bones definition.
    ShapeByFrame* FindBoneByShape(const CShapeParent* definition) const;
    // Fill the first empty entry, else append; the skeleton owns the object.
    int AddBone(ShapeByFrame* bone) { return m_Bones.AddToFirstGap(bone); }
    int AddJoint(CSharedJoint* joint) { return m_Joints.AddToFirstGap(joint); }
    int AddMapping(CBonesMapping* mapping) { return m_Mappings.AddToFirstGap(mapping); }
    // Take the mapping out of (put `replacement` into) its entry; the old
    // mapping is not deleted. 0 when absent.
    int RemoveMapping(const CBonesMapping* mapping);
    int ReplaceMapping(const CBonesMapping* old, CBonesMapping* replacement);
    void ForgetMappings() { m_Mappings.RemoveAll(); }
    // Deletes the bones, then the joints, then the mappings, last first.
    void DeleteAll();
    // Whether one joint glues the two bone points.
    bool IsJoinedWith(const CVertexByFrame* v, const CVertexByFrame* w) const;
    // Whether two bone points are not neighbours along the bones: neither
    // the same point nor consecutive points of one bone, counted across a
    // shared joint.
    bool AreApart(const CVertexByFrame* va, const ShapeByFrame* ba, const CVertexByFrame* vb,
        const ShapeByFrame* bb) const;
    // Every joint's points on one stage position (see CSharedJoint).
    void AlignJoints(bool selectedOnly);
    // Each bone stands where the same bone of `source` (a copy) stands,
    // moved by (dx, dy).
    void PlaceBonesLike(const CSkeleton& source, float dx, float dy);
    // Every bone point set from the same point of `source` (a copy) at its
    // stage position (X, Y); `map` answers the new stage position.
    void MapBonesFrom(const CSkeleton& source, const std::function<void(float X, float Y, float& x, float& y)>& map);
    // Every bone point mirrored about x = n (horizontally) or y = n.
    void MirrorBones(float n, bool horizontally);
    // Each bone draws its point handles (binding markers).
    void DrawBoneHandles(CDibSurface& surface, int skip, int showUnselected, uint32_t color, uint32_t pointColor,
                         IntPoint origin, float zoom) const;
    void DrawBindingMarkers(CDibSurface& surface, IntPoint origin, float zoom) const;

    // A copy for a copy of the owner: new bones, and joints and mappings
    // naming them instead of the source's bones.
    CSkeleton* CloneForGroup() const;
    // The same for `owner`, a copy of `source`: mappings of the source's
    // shapes (itself or a child) move to the copy's at the same place.
    CSkeleton* CloneForGroup(ShapeByFrame& owner, const ShapeByFrame& source) const;
    // A copy whose bones show new bones definitions, added to the current
    // movie; joints and mappings follow by index.
    CSkeleton* CloneWithNewDefinitions(ShapeByFrame& owner, const ShapeByFrame& source) const;
    // The record: "$sk$", the two counts, the bones, the joints (the
    // mappings are bound again after reading). 0 on failure.
    int Save(CRecordWriter& writer, int wholeDocument) const;
    // After "$sk$": the two counts of newer documents, which reserve entries
    // the following records fill.
    int Load(CRecordReader& reader);

    CTypedPtrArray<ShapeByFrame> m_Bones;
    CTypedPtrArray<CSharedJoint> m_Joints;
    CTypedPtrArray<CBonesMapping> m_Mappings;
    int m_Valid = 1;
};

// An owner's skeleton slot: a new skeleton replaces (and deletes) the old
// one; Create and Delete answer 0 when there was nothing to do.
inline void ReplaceSkeleton(CSkeleton*& slot, CSkeleton* skeleton)
{
    if (skeleton == slot)
        return;
    delete slot;
    slot = skeleton;
}
inline int CreateSkeletonIn(CSkeleton*& slot)
{
    if (slot)
        return 0;
    slot = new CSkeleton;
    return 1;
}
inline int DeleteSkeletonIn(CSkeleton*& slot)
{
    if (!slot)
        return 0;
    ReplaceSkeleton(slot, nullptr);
    return 1;
}
