// A joint shared by several bones: bone points glued together, each naming
// the bone record that carries it and its vertex on that bone. The joint
// owns its points; a point owns nothing.
#pragma once

#include "model/Object.h"
#include "model/TypedPtrArray.h"

class CRecordReader;
class CRecordWriter;
class CSkeleton;
class CVertexByFrame;
class ShapeByFrame;

class CBonesPoint : public CObject {
public:
    PELLWICK_RUNTIME_CLASS(CBonesPoint)
    CBonesPoint() = default;
    CBonesPoint(ShapeByFrame* bone, CVertexByFrame* vertex) : m_Bone(bone), m_Vertex(vertex) {}
    CBonesPoint* Clone() const { return new CBonesPoint(m_Bone, m_Vertex); }
    // "$sbp$" and the indexes of the bone in the skeleton and of the vertex
    // on the bone; fails when either is not there.
    int Save(CRecordWriter& writer, const CSkeleton& skeleton) const;
    int Load(CRecordReader& reader, const CSkeleton& skeleton);

    int m_Valid = 1;
    ShapeByFrame* m_Bone = nullptr;
    CVertexByFrame* m_Vertex = nullptr;
};

class CSharedJoint : public CObject {
public:
    PELLWICK_RUNTIME_CLASS(CSharedJoint)
    CSharedJoint() = default;
    ~CSharedJoint() override { m_Points.DeleteAll(); }
    CSharedJoint(const CSharedJoint&) = delete;
    CSharedJoint& operator=(const CSharedJoint&) = delete;

    int GetPointCount() const { return m_Points.GetSize(); }
    CBonesPoint* GetPointAt(int index) const { return m_Points.GetAt(index); }
    // Fills the first empty entry, else appends; the joint owns the point.
    int AddPoint(CBonesPoint* point) { return m_Points.AddToFirstGap(point); }
    void RemovePointAt(int index);
    // A new joint with a copy of each point, in order.
    CSharedJoint* Clone() const;
    // Puts the joint's points on one stage position: each on the first
    // point's; with `selectedOnly` the selected points stay and the others
    // go to the last selected point's.
    void AlignPoints(bool selectedOnly);
    // Whether a point of the joint has the vertex.
    bool HoldsVertex(const CVertexByFrame* vertex) const;
    // "$sj$" and the points.
    int Save(CRecordWriter& writer, const CSkeleton& skeleton) const;

    CTypedPtrArray<CBonesPoint> m_Points;
    int m_Valid = 1;
};
