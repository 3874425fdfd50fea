// The point tools: drag a point or control point, insert a point into a
// segment (and drag it on), delete a point.
#pragma once

#include <memory>

#include "editing/tools/DrawTool.h"
#include "model/shape/ShapeByFrame.h"

class CVKeyFrame;

namespace tools {

// Whether some shape of the key frame passes `test` at the point.
bool AnyShapeAt(const CVKeyFrame* frame, IntPoint point, int (ShapeByFrame::*test)(IntPoint) const);

// The point tools' cursors: over what a tool works on, and elsewhere.
enum : int {
    kCursorInsert = 170,
    kCursorDeleteOver = 171,
    kCursorMoveOver = 172,
    kCursorInsertElsewhere = 193,
    kCursorDeleteElsewhere = 194,
    kCursorMoveElsewhere = 195
};

class MovePointTool : public CDrawTool {
public:
    using CDrawTool::CDrawTool;
    ~MovePointTool() override;
    int GetCursorId() const override { return m_nHoverCursor; }
    void OnLButtonDown(unsigned flags, IntPoint point) override;
    void OnMouseMove(unsigned flags, IntPoint point) override;
    void OnLButtonUp(unsigned flags, IntPoint point) override;
    void EndOperation() override;

protected:
    // The cursor over `point` while no drag is under way: over a point, or
    // elsewhere.
    virtual int HoverCursor(IntPoint point) const;
    int m_nHoverCursor = kCursorPoints;
    // What the press grabbed: the record's index in the key frame, the
    // point's index and kind (1 vertex, 2 control point).
    int m_nHitShape = -1;
    int m_nHitKind = 0;
    // The record as it was at the press: every move sets the point from it.
    std::unique_ptr<ShapeByFrame> m_pStart;
};

class AddPointTool : public MovePointTool {
public:
    using MovePointTool::MovePointTool;
    void OnLButtonDown(unsigned flags, IntPoint point) override;
    void OnLButtonUp(unsigned flags, IntPoint point) override;

protected:
    int HoverCursor(IntPoint point) const override;
    // Inserts a point into the topmost segment under the press with one
    // undo step; false when none took it.
    bool InsertPoint(IntPoint point);
};

class DeletePointTool : public CDrawTool {
public:
    using CDrawTool::CDrawTool;
    int GetCursorId() const override { return m_nHoverCursor; }
    void OnMouseMove(unsigned flags, IntPoint point) override;
    void OnLButtonUp(unsigned flags, IntPoint point) override;

private:
    int m_nHoverCursor = kCursorPoints;
};

class CToolRegistry;

// The Delete Point command while points are selected: they go over the
// selection scope and Select/Move takes the stage back. False when no point
// is selected; the command then makes the delete-point tool current.
bool DeleteSelectedPoints(CToolRegistry& registry);

// The bones' rotation joints: a click on a segment turns over the joint mark
// of the point the segment starts from, in every shape under the click.
class SelectBoneTool : public CDrawTool {
public:
    using CDrawTool::CDrawTool;
    static constexpr int kCursorOverSegment = 4690;
    static constexpr int kCursorElsewhere = 4691;
    int GetCursorId() const override { return m_bOverSegment ? kCursorOverSegment : kCursorElsewhere; }
    void OnLButtonDown(unsigned flags, IntPoint point) override;
    void OnMouseMove(unsigned flags, IntPoint point) override;

private:
    bool m_bOverSegment = false;
};

}  // namespace tools
