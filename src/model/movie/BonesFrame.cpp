/*
 * Keeps the shared joints of a skeleton in step with the bone records of the same key frame. The
 * joints belong to the current undo state, so reading, adding and removing all go through
 * m_CurrentModifiedFrame, and the longer operations are built on those accessors. Joints refer to
 * bones and vertices by address, which is why stale ones have to be found by searching the frame's
 * current records. Positions are changed on the vertices themselves.
 */
#include "model/movie/BonesFrame.h"

#include "model/ModelStrings.h"
#include "model/bones/SharedJoint.h"
#include "model/movie/ModifiedFrame.h"
#include "model/shape/ShapeByFrame.h"
#include "model/vertex/VertexByFrame.h"

// Starts over with a single state. Current and newest must both move to it, because the list that
// held the earlier states has just been emptied.
void CBonesFrame::Init()
{
    m_ModifiedFrames.DeleteAll();
    auto* state = new CModifiedBonesFrame(0, CModifiedFrame::InitialLabel(), 0);
    m_ModifiedFrames.Add(state);
    m_CurrentModifiedFrame = m_NewestModifiedFrame = state;
}

// Without a state the answer is 0, so the loops below simply do nothing.
int CBonesFrame::GetJointCount() const
{
    return m_CurrentModifiedFrame ? m_CurrentModifiedFrame->GetJointCount() : 0;
}

CSharedJoint* CBonesFrame::GetJointAt(int index) const
{
    return m_CurrentModifiedFrame ? m_CurrentModifiedFrame->GetJointAt(index) : nullptr;
}

void CBonesFrame::AddJoint(CSharedJoint* joint)
{
    // Adding a joint creates the first state when there is none; removing one does not.
    if (!m_CurrentModifiedFrame)
        Init();
    m_CurrentModifiedFrame->AddJoint(joint);
}

void CBonesFrame::RemoveJointAt(int index)
{
    if (m_CurrentModifiedFrame)
        m_CurrentModifiedFrame->RemoveJointAt(index);
}

void CBonesFrame::SyncJoints(int onlySelected)
{
    for (int j = 0; j < GetJointCount(); ++j)
        if (CSharedJoint* joint = GetJointAt(j))
            joint->AlignPoints(onlySelected != 0);
}

namespace {

// Compares addresses, so another vertex at the same coordinates does not count.
bool HoldsPoint(const ShapeByFrame& record, const CVertexByFrame* vertex)
{
    for (int i = 0; i < record.GetVertexCount(); ++i)
        if (record.GetVertexAt(i) == vertex)
            return true;
    return false;
}

bool IsSelectedPoint(const CBonesPoint* point)
{
    return point && point->m_Vertex && point->m_Vertex->IsSelected();
}

bool HasSelectedPoint(const CSharedJoint& joint)
{
    for (int p = 0; p < joint.GetPointCount(); ++p)
        if (IsSelectedPoint(joint.GetPointAt(p)))
            return true;
    return false;
}

}  // namespace

// Works in two passes: points are dropped first, so that the second pass judges each joint by what
// is left of it.
void CBonesFrame::RemoveStaleJoints()
{
    const auto records = CurrentShapes();
    for (int j = 0; j < GetJointCount(); ++j) {
        CSharedJoint* joint = GetJointAt(j);
        if (!joint)
            continue;
        // Runs from the last point down, so a removal does not shift the points still to be
        // visited.
        for (int p = joint->GetPointCount(); p-- > 0;) {
            const CBonesPoint* point = joint->GetPointAt(p);
            bool boneThere = false;
            bool pointThere = false;
            for (const ShapeByFrame* record : records) {
                // A null point leaves both flags false and is therefore removed as well.
                if (!record || !point)
                    continue;
                boneThere = boneThere || record == point->m_Bone;
                pointThere = pointThere || HoldsPoint(*record, point->m_Vertex);
            }
            if (!boneThere || !pointThere)
                joint->RemovePointAt(p);
        }
    }
    for (int j = GetJointCount(); j-- > 0;) {
        const CSharedJoint* joint = GetJointAt(j);
        // A joint needs two points to hold anything together: one of three points that loses two
        // is left with one and goes.
        if (!joint || joint->GetPointCount() < 2)
            RemoveJointAt(j);
    }
}

void CBonesFrame::SplitSelectedJoints()
{
    // Counts down because the joint is deleted inside the loop.
    for (int j = GetJointCount(); j-- > 0;) {
        const CSharedJoint* joint = GetJointAt(j);
        if (!joint || !HasSelectedPoint(*joint))
            continue;
        // The last point stays; each one before it moves 3 further.
        float offset = 0.0f;
        // With three points, point 2 stays, point 1 moves by 3 and point 0 by 6, in both x and y.
        // Selected or not, all points of the joint take part.
        for (int p = joint->GetPointCount(); p-- > 0;) {
            if (const CBonesPoint* point = joint->GetPointAt(p); point && point->m_Vertex) {
                point->m_Vertex->SetX(point->m_Vertex->GetX() + offset);
                point->m_Vertex->SetY(point->m_Vertex->GetY() + offset);
            }
            offset += 3.0f;
        }
        // The joint has to go once its points are apart, or the next SyncJoints would bring them
        // together again.
        RemoveJointAt(j);
    }
}

void CBonesFrame::SelectJoinedPoints()
{
    for (int j = 0; j < GetJointCount(); ++j) {
        const CSharedJoint* joint = GetJointAt(j);
        // One selected point is enough to select the rest of its joint; joints without one are
        // left alone.
        if (!joint || !HasSelectedPoint(*joint))
            continue;
        for (int p = 0; p < joint->GetPointCount(); ++p)
            if (const CBonesPoint* point = joint->GetPointAt(p); point && point->m_Vertex)
                point->m_Vertex->Select();
    }
}
