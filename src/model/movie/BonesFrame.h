// The key frame in which a skeleton's bones are edited as ordinary records.
// Its undo states also hold the shared joints where bones meet, so undo
// brings joints back with the bones, and it keeps joined points together
// after every edit. Bones are not bound to bones: the footprint and binding
// operations do nothing here.
#pragma once

#include "model/movie/VKeyFrame.h"

class CBonesFrame : public CVKeyFrame {
public:
    PELLWICK_RUNTIME_CLASS(CBonesFrame)
    CBonesFrame() = default;

    // The first state keeps joints too.
    void Init() override;

    int GetJointCount() const override;
    CSharedJoint* GetJointAt(int index) const override;
    void AddJoint(CSharedJoint* joint) override;
    void RemoveJointAt(int index) override;
    // Every point of a joint goes to the stage position of its first point.
    void SyncJoints(int onlySelected) override;
    // Drops joint points whose bone or point is gone, then joints of fewer
    // than two points.
    void RemoveStaleJoints() override;
    // Moves the points of each joint holding a selected point apart
    // diagonally and deletes the joint.
    void SplitSelectedJoints() override;
    void SelectJoinedPoints() override;

    void BuildFootprints(CShapeFootPrint&, int, int, CPoint) override {}
    void MarkBoundBones() override {}
    void ClearBoundBoneMarks() override {}
    void UnbindBone(const ShapeByFrame*) override {}
    void UnbindPoint(const CVertexByFrame*) override {}
    void ReplaceMappedVertex(const CVertexByFrame*, CVertexByFrame*) override {}
    void BindSelectedPoints(int, int) override {}
};
