// One undo state of a key frame: a complete list of the frame's per-frame
// records as they stood after one editing step, with the step's label, its
// all-frames mark and the id shared by the states of one all-frames step.
#pragma once

#include <string>

#include "model/Object.h"
#include "model/TypedPtrArray.h"

class ShapeByFrame;

class CModifiedFrame : public CObject {
public:
    PELLWICK_RUNTIME_CLASS(CModifiedFrame)
    CModifiedFrame(int allFrames, std::string label, int stepId)
        : m_AllFrames(allFrames), m_StepId(stepId), m_Label(std::move(label))
    {
    }
    ~CModifiedFrame() override;
    CModifiedFrame(const CModifiedFrame&) = delete;
    CModifiedFrame& operator=(const CModifiedFrame&) = delete;

    virtual int GetJointCount() const { return 0; }
    virtual void RemoveJointAt(int /*index*/) {}
    virtual void RebindJoints(ShapeByFrame* /*oldRecord*/, ShapeByFrame* /*newRecord*/) {}
    // Puts a clone of every record into `target`, at the same indexes.
    virtual void CopyShapesInto(CModifiedFrame& target) const;
    // Clones every selected, editable record whose definition `target` does
    // not show yet, inserted before the first record of a higher level.
    virtual void MergeSelectedInto(CModifiedFrame& target) const;

    int m_OwnsShapes = 1;
    CTypedPtrArray<ShapeByFrame> m_Shapes;
    int m_AllFrames;
    int m_StepId;
    std::string m_Label;
};
