// Select/Move Points and Select/Move Joints: a click selects the point under
// the pointer (Shift adds or toggles), a band selects the points it
// encloses, a drag that starts on a selected point moves every selected
// point, the arrow keys nudge them. The joint tools do the same for the
// bone points of the shapes' skeletons. The join tool glues one point of
// each bone a band encloses into a shared joint of the bones frame.
#pragma once

#include <memory>

#include "editing/tools/DrawTool.h"

class CSharedJoint;

namespace tools {

// Tool ids of the point, joint and join tools.
enum : int {
    kToolSelectPointsAll = 32895,
    kToolSelectPointsToFirst = 32915,
    kToolSelectPointsToLast = 32914,
    kToolSelectJoints = 625,
    kToolSelectJointsAll = 626,
    kToolSelectJointsToFirst = 627,
    kToolSelectJointsToLast = 628,
    kToolJoinPoints = 553,
};

class SelectPointsTool : public CDrawTool {
public:
    using CDrawTool::CDrawTool;
    int GetCursorId() const override { return m_nHoverCursor; }
    void OnLButtonDown(unsigned flags, IntPoint point) override;
    void OnMouseMove(unsigned flags, IntPoint point) override;
    void OnLButtonUp(unsigned flags, IntPoint point) override;
    void OnLButtonDblClk(unsigned flags, IntPoint point) override;
    void FindHover(IntPoint point) override;
    bool OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    bool MoveOnKey(int dx, int dy, bool stepEachPress) override;
    void EndOperation() override { m_bMoving = false; }

    // Moves the selected points by the drag from the press so far.
    virtual void DragMovePoints(unsigned flags, IntPoint point);
    enum class MoveStep { kDrag, kRelease, kKey };

protected:
    // What differs between points and joints.
    virtual bool AnySelected() const;
    virtual bool HitSelectedAtDragStart(const ShapeByFrame& shape) const;
    // The selected points moved by (dx, dy) view pixels from the press: a
    // drag's total so far, the release that carries it to the other frames
    // of the scope, or an arrow-key run's total.
    virtual void MoveBy(int dx, int dy, MoveStep step);
    virtual void SelectAt(CVKeyFrame& frame, unsigned flags, IntPoint point, int& changed);
    virtual void SelectInRect(CVKeyFrame& frame, unsigned flags, const PixelRect& band, int& changed);
    virtual bool ShowsHover() const { return true; }

    bool m_bMoving = false;
    int m_nHoverCursor = kCursorPoints;
};

class SelectPointsAllFrTool : public SelectPointsTool {
public:
    using SelectPointsTool::SelectPointsTool;
};
class SelectPointsToStart : public SelectPointsTool {
public:
    using SelectPointsTool::SelectPointsTool;
};
class SelectPointsToEnd : public SelectPointsTool {
public:
    using SelectPointsTool::SelectPointsTool;
};

class SelectJointsTool : public SelectPointsTool {
public:
    using SelectPointsTool::SelectPointsTool;
    int GetCursorId() const override { return kCursorPoints; }

protected:
    bool AnySelected() const override;
    bool HitSelectedAtDragStart(const ShapeByFrame& shape) const override;
    void MoveBy(int dx, int dy, MoveStep step) override;
    void SelectAt(CVKeyFrame& frame, unsigned flags, IntPoint point, int& changed) override;
    void SelectInRect(CVKeyFrame& frame, unsigned flags, const PixelRect& band, int& changed) override;
    bool ShowsHover() const override { return false; }
};

class SelectJointsAllFrTool : public SelectJointsTool {
public:
    using SelectJointsTool::SelectJointsTool;
};
class SelectJointsToStart : public SelectJointsTool {
public:
    using SelectJointsTool::SelectJointsTool;
};
class SelectJointsToEnd : public SelectJointsTool {
public:
    using SelectJointsTool::SelectJointsTool;
};

class JoinPointsTool : public CDrawTool {
public:
    JoinPointsTool(int commandId, CToolRegistry& registry);
    ~JoinPointsTool() override;
    int GetCursorId() const override { return kCursorJoint; }
    void OnLButtonDown(unsigned flags, IntPoint point) override;
    void OnMouseMove(unsigned flags, IntPoint point) override;
    void OnLButtonUp(unsigned flags, IntPoint point) override;
    void EndOperation() override;

    // The joint cursor of the bones tools.
    static constexpr int kCursorJoint = 170;

private:
    std::unique_ptr<CSharedJoint> m_pJoint;
};

// The tool of a selection kind (1 points, 2 joints) and scope (0 this
// frame, 1 all frames, 2 to the first, 3 to the last); 0 for another scope.
int PointToolForScope(int kind, int scope);

// The tool of `tool`'s select family (objects, points or joints) for another
// scope; 0 when `tool` belongs to none.
int ScopeToolOfFamily(int tool, int scope);

}  // namespace tools
