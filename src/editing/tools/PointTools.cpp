/*
 * Turns mouse presses, drags and releases into edits of the points of the shapes in the current
 * key frame. What a press grabs is kept partly in the tool (the hit indexes and a copy of the
 * shape) and partly in the shared ToolSession, whose m_bDragging and m_bMoveUndoRecorded flags
 * tell the move and release handlers how far a drag has come. An edit that needs an undo step
 * begins it before touching a shape, and shapes are then fetched from the frame again by index.
 * Successful edits end with DocumentEdited and a redraw. Inserting a point hands the same press on
 * to the move code, so that the new point can be dragged at once.
 */
#include "editing/tools/PointTools.h"

#include "editing/tools/ToolRegistry.h"
#include "editing/tools/Transforms.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/ShapeByFrame.h"
#include "model/vertex/VertexByFrame.h"
#include "model/vertex/VertexParent.h"

namespace tools {

namespace {

constexpr const char* kLabelMovePoint = "Move point";
constexpr const char* kLabelAddPoint = "Add point";

// Drops the step just begun when the edit it was for did not happen.
void WithdrawStep(CVKeyFrame& frame)
{
    // Undo puts the frame back as it was before the step but would leave the step available to
    // redo, so the redo states are deleted after it.
    frame.Undo(1);
    frame.DeleteRedoStates();
}

// A drawn symbol's drawing changes at most once per pass: the pass starts
// with every instance's mark cleared.
void ClearPointMarks(CVKeyFrame& frame)
{
    for (int i = 0; i < frame.GetShapeCount(); ++i)
        if (ShapeByFrame* shape = frame.GetShapeAt(i))
            shape->ClearHolderPointMark();
}

}  // namespace

// The test is passed as a pointer to a const member, so hovering can share one loop for points and
// segments without changing a shape. A null frame gives false through the loop condition.
bool AnyShapeAt(const CVKeyFrame* frame, IntPoint point, int (ShapeByFrame::*test)(IntPoint) const)
{
    for (int i = 0; frame && i < frame->GetShapeCount(); ++i)
        if (const ShapeByFrame* shape = frame->GetShapeAt(i); shape && (shape->*test)(point))
            return true;
    return false;
}

MovePointTool::~MovePointTool() = default;

// Dropping the copy also stops a drag: with m_pStart empty, OnMouseMove returns before it changes
// anything.
void MovePointTool::EndOperation()
{
    m_pStart.reset();
    m_nHitShape = -1;
    m_nHitKind = 0;
}

// Everything an earlier press left is cleared before the search, so a press that hits no point
// leaves no drag for the move and release handlers to carry on.
void MovePointTool::OnLButtonDown(unsigned, IntPoint point)
{
    ToolSession& session = Session();
    session.m_ptDragStart = session.m_ptDragLast = point;
    session.m_bMoveUndoRecorded = false;
    session.m_bDragging = false;
    ReleaseMouse();
    m_pHitPoint = nullptr;
    m_nHitIndex = -1;
    m_nHitKind = 0;
    m_nHitShape = -1;
    m_pStart.reset();
    CVKeyFrame* frame = CurrentKeyFrame();
    if (!frame)
        return;
    // Searching from the last index down gives the topmost shape the press when points of several
    // shapes coincide.
    for (int i = frame->GetShapeCount() - 1; i >= 0; --i) {
        ShapeByFrame* shape = frame->GetShapeAt(i);
        int index = -1, kind = 0;
        if (shape && shape->HitTestPoint(point, index, kind, 1, 2)) {
            m_pHitPoint = shape;
            m_nHitIndex = index;
            m_nHitKind = kind;
            m_nHitShape = i;
            // The tool owns this copy. If Clone yields null, m_bDragging stays false and the press
            // starts nothing.
            m_pStart.reset(shape->Clone());
            session.m_bDragging = m_pStart != nullptr;
            if (session.m_bDragging)
                CaptureMouse();
            return;
        }
    }
}

void MovePointTool::OnMouseMove(unsigned flags, IntPoint point)
{
    ToolSession& session = Session();
    CVKeyFrame* frame = CurrentKeyFrame();
    // A move without the left button held changes no point, even if the session still says a drag
    // is on; it just refreshes the cursor.
    if (!session.m_bDragging || !(flags & kMkLButton)) {
        m_nHoverCursor = HoverCursor(point);
        return;
    }
    if (!frame || !m_pStart)
        return;
    // The offset is the whole way from the press and is applied to the copy in m_pStart, so moves
    // do not add up. After a press at x 100, moves to 103 and then 110 give dx 3 and then 10, and
    // the point ends 10 away, not 13.
    const int dx = point.x - session.m_ptDragStart.x, dy = point.y - session.m_ptDragStart.y;
    // The step is begun at the first move of the drag and once per drag, so a click that never
    // moves adds nothing to the undo history.
    if (!session.m_bMoveUndoRecorded) {
        frame->BeginModification(0, kLabelMovePoint, 0);
        session.m_bMoveUndoRecorded = true;
    }
    // The step copied the records: the live one sits at the same index.
    ShapeByFrame* live = frame->GetShapeAt(m_nHitShape);
    if (!live)
        return;
    // The pointer taken at the press may refer to the record held before the step began, so it is
    // replaced by the live one.
    m_pHitPoint = live;
    if (m_nHitKind == 2)
        live->MoveControlPointBy(*m_pStart, m_nHitIndex, static_cast<float>(dx), static_cast<float>(dy), Zoom());
    else
        live->MovePointBy(*m_pStart, m_nHitIndex, static_cast<float>(dx), static_cast<float>(dy), Zoom());
    session.m_ptDragLast = point;
    Frame().RedrawStage();
}

void MovePointTool::OnLButtonUp(unsigned flags, IntPoint point)
{
    // The release that belongs to a double click is passed over; clearing the flag lets the next
    // release through.
    if (m_bDblClkPending) {
        m_bDblClkPending = false;
        return;
    }
    ToolSession& session = Session();
    if (!session.m_bDragging)
        return;
    session.m_bDragging = false;
    ReleaseMouse();
    // Read before the flag is cleared: a recorded step is the sign that the drag changed something
    // and the document counts as edited.
    const bool moved = session.m_bMoveUndoRecorded;
    session.m_bMoveUndoRecorded = false;
    m_pStart.reset();
    if (moved)
        Frame().DocumentEdited();
    Frame().RedrawStage();
    (void)flags;
    (void)point;
}

// The inherited press handler clears m_bMoveUndoRecorded, so dragging the new point begins a "Move
// point" step of its own after the "Add point" step.
void AddPointTool::OnLButtonDown(unsigned flags, IntPoint point)
{
    if (!InsertPoint(point))
        return;
    // The new point lies under the pointer: the press goes on as its drag.
    MovePointTool::OnLButtonDown(flags, point);
}

bool AddPointTool::InsertPoint(IntPoint point)
{
    Session().m_bDragging = false;
    ReleaseMouse();
    CVKeyFrame* frame = CurrentKeyFrame();
    if (!frame)
        return false;
    State().m_InsertedDefinition = nullptr;
    State().m_InsertedVertexParent = nullptr;
    // This first pass only finds out whether a segment lies under the press, so that a miss
    // returns before any undo step is begun.
    int over = -1;
    for (int i = frame->GetShapeCount() - 1; i >= 0 && over < 0; --i)
        if (ShapeByFrame* shape = frame->GetShapeAt(i); shape && shape->IsSegmentAt(point))
            over = i;
    if (over < 0)
        return false;
    frame->BeginModification(0, kLabelAddPoint, 0);
    bool inserted = false;
    // The shapes are fetched anew after the step began. A shape may refuse the point by returning
    // 0, and the search then goes on to the next one below.
    for (int i = frame->GetShapeCount() - 1; i >= 0 && !inserted; --i)
        if (ShapeByFrame* shape = frame->GetShapeAt(i))
            inserted = shape->InsertPointAt(point, Origin(), Zoom()) != 0;
    if (!inserted) {
        WithdrawStep(*frame);
        return false;
    }
    Frame().DocumentEdited();
    Frame().RedrawStage();
    return true;
}

void AddPointTool::OnLButtonUp(unsigned flags, IntPoint point)
{
    MovePointTool::OnLButtonUp(flags, point);
}

void DeletePointTool::OnLButtonUp(unsigned, IntPoint point)
{
    if (m_bDblClkPending) {
        m_bDblClkPending = false;
        return;
    }
    ToolSession& session = Session();
    session.m_bDragging = false;
    ReleaseMouse();
    CVKeyFrame* frame = CurrentKeyFrame();
    if (!frame)
        return;
    // Gates the deletion pass below: without a point under the press, DeletePointAt is not called
    // for any shape.
    int over = -1;
    for (int i = frame->GetShapeCount() - 1; i >= 0 && over < 0; --i)
        if (ShapeByFrame* shape = frame->GetShapeAt(i); shape && shape->IsPointAt(point))
            over = i;
    // The shape selects the point under the press by the selection scope
    // (or refuses); then every selected point goes, over the scope.
    ClearPointMarks(*frame);
    bool deleted = false;
    for (int i = frame->GetShapeCount() - 1; i >= 0 && over >= 0 && !deleted; --i)
        if (ShapeByFrame* shape = frame->GetShapeAt(i))
            deleted = shape->DeletePointAt(point) != 0;
    if (deleted) {
        CGlobalDeletePoint change(Frame());
        change.Execute();
    }
    // A control point under the press straightens its curve (in every
    // frame, so the history goes with it).
    ClearPointMarks(*frame);
    bool straightened = false;
    for (int i = frame->GetShapeCount() - 1; i >= 0 && !straightened; --i)
        if (ShapeByFrame* shape = frame->GetShapeAt(i))
            straightened = shape->ConvertPointAt(point) != 0;
    // Left set, the mark would keep the next click (and the point tools)
    // away from the drawing.
    ClearPointMarks(*frame);
    // Neither pass changed a shape, so the document is not reported as edited.
    if (!deleted && !straightened)
        return;
    Frame().DocumentEdited();
    Frame().RedrawStage();
}

// Returns false before touching any state when no points are selected, which leaves the caller
// free to act otherwise. The running operation is ended before the points go, and the default tool
// takes over after that.
bool DeleteSelectedPoints(CToolRegistry& registry)
{
    CToolFrame& frame = registry.Frame();
    CMainFrameState& state = frame.ToolState();
    if (!state.m_bPointsSelected)
        return false;
    registry.EndCurrentOperation(true);
    // A drawn symbol's question is asked afresh for this command.
    state.m_ChangeAllAsked = 0;
    state.m_ChangeAllAnswer = 1;
    CGlobalDeletePoint change(frame);
    change.Execute();
    registry.HandOverToDefaultTool();
    return true;
}

// Unlike the other point tools, this one does not stop at the first hit: overlapping shapes under
// the click are all handled.
void SelectBoneTool::OnLButtonDown(unsigned, IntPoint point)
{
    Session().m_bDragging = false;
    ReleaseMouse();
    CVKeyFrame* frame = CurrentKeyFrame();
    if (!frame)
        return;
    bool hit = false;
    for (int i = 0; i < frame->GetShapeCount(); ++i) {
        ShapeByFrame* shape = frame->GetShapeAt(i);
        if (!shape)
            continue;
        shape->DeselectAllPoints();
        const int segment = shape->FindSegmentAt(point, Origin(), Zoom());
        const int count = shape->GetVertexCount();
        if (segment < 0 || count == 0)
            continue;
        // Segment i ends at vertex i, so it starts at vertex i - 1, and segment 0 closes the
        // outline from the last vertex. With 4 vertices, segment 2 starts at vertex 1 and segment
        // 0 at vertex 3. The count of 0 was ruled out above, so the index is not negative.
        CVertexByFrame* start = shape->GetVertexAt(segment == 0 ? count - 1 : segment - 1);
        if (!start)
            continue;
        start->Select();
        // Only straight points keep the mark; a curve point ignores it.
        if (CVertexParent* definition = start->GetParent())
            definition->SetReverseNormal(definition->GetReverseNormal() ? 0 : 1);
        hit = true;
    }
    if (!hit)
        return;
    Frame().DocumentEdited();
    Frame().RedrawStage();
}

int MovePointTool::HoverCursor(IntPoint point) const
{
    return AnyShapeAt(CurrentKeyFrame(), point, &ShapeByFrame::IsPointAt) ? kCursorMoveOver : kCursorMoveElsewhere;
}

// OnMouseMove is inherited from MovePointTool and calls this override, which tests for segments
// instead of points.
int AddPointTool::HoverCursor(IntPoint point) const
{
    return AnyShapeAt(CurrentKeyFrame(), point, &ShapeByFrame::IsSegmentAt) ? kCursorInsert : kCursorInsertElsewhere;
}

// This tool has no drag, so the cursor is worked out on every move, whether or not a button is
// down.
void DeletePointTool::OnMouseMove(unsigned, IntPoint point)
{
    m_nHoverCursor =
        AnyShapeAt(CurrentKeyFrame(), point, &ShapeByFrame::IsPointAt) ? kCursorDeleteOver : kCursorDeleteElsewhere;
}

void SelectBoneTool::OnMouseMove(unsigned, IntPoint point)
{
    m_bOverSegment = AnyShapeAt(CurrentKeyFrame(), point, &ShapeByFrame::IsStraightSegmentAt);
}

}  // namespace tools
