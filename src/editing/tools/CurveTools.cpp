/*
 * Changes an outline on a mouse press, then hands the same press to MovePointTool so that the
 * point can be dragged without a second click. The handlers look through the records of a key
 * frame until one accepts the edit, and where an undo step is recorded, it is begun before the
 * outline changes. When the first check finds nothing to change, the press ends there and the base
 * handler is not reached.
 */
#include "editing/tools/CurveTools.h"

#include "document/ZevDoc.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"

namespace tools {

namespace {

constexpr const char* kLabelAddCurvePoint = "Add point";
constexpr const char* kLabelAppendPoint = "Append point";

}  // namespace

void AddPointAllFrTool::OnLButtonDown(unsigned flags, IntPoint point)
{
    CZevDoc* doc = Frame().GetToolDocument();
    CVKeyFrame* current = CurrentKeyFrame();
    // The document test comes first, so without a document no point is inserted. The loop below
    // reads the inserted definition and vertex from the shared state, so it has to run after
    // InsertPoint.
    if (!doc || !InsertPoint(point))
        return;
    CMainFrameState& state = State();
    CZevMovie& movie = doc->CurrentMovie();
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k) {
        CVKeyFrame* frame = movie.GetKeyFrame(k);
        if (!frame || frame == current || frame->IsGroup())
            continue;
        // Only a frame that shows the shape records a step.
        int showing = -1;
        for (int i = 0; i < frame->GetShapeCount() && showing < 0; ++i)
            if (ShapeByFrame* shape = frame->GetShapeAt(i); shape && shape->GetShape() == state.m_InsertedDefinition)
                showing = i;
        if (showing < 0)
            continue;
        frame->BeginModification(0, kLabelAddCurvePoint, 0);
        // The first record that takes the vertex ends the search, even if the frame holds several
        // records of the same definition.
        for (int i = 0; i < frame->GetShapeCount(); ++i)
            if (ShapeByFrame* shape = frame->GetShapeAt(i);
                shape && shape->AddVertexIfDefinition(state.m_InsertedDefinition, state.m_InsertedVertexParent))
                break;
    }
    // Goes past the direct base, AddPointTool, because the insertion is already done and what
    // remains is the drag.
    MovePointTool::OnLButtonDown(flags, point);
}

void AddCurveTool::OnLButtonDown(unsigned flags, IntPoint point)
{
    // A drag left over is ended before the checks, so a press that bends nothing leaves neither
    // the flag nor the capture behind.
    Session().m_bDragging = false;
    ReleaseMouse();
    CVKeyFrame* frame = CurrentKeyFrame();
    if (!frame)
        return;
    for (int i = 0; i < frame->GetShapeCount(); ++i)
        if (ShapeByFrame* shape = frame->GetShapeAt(i))
            shape->ClearHolderStyleMark();
    bool bent = false;
    // Runs from the last record down and stops at the first one that bends, so overlapping shapes
    // are not bent together.
    for (int i = frame->GetShapeCount() - 1; i >= 0 && !bent; --i)
        if (ShapeByFrame* shape = frame->GetShapeAt(i))
            bent = shape->BendSegmentAt(point) != 0;
    if (!bent)
        return;
    Frame().DocumentEdited();
    Frame().RedrawStage();
    // The control point lies under the pointer: the press drags it.
    MovePointTool::OnLButtonDown(flags, point);
}

int AddCurveTool::HoverCursor(IntPoint point) const
{
    return AnyShapeAt(CurrentKeyFrame(), point, &ShapeByFrame::IsStraightSegmentAt) ? kCursorMoveOver
                                                                                     : kCursorMoveElsewhere;
}

void AddCurveTool::OnLButtonUp(unsigned flags, IntPoint point)
{
    if (m_bDblClkPending) {
        m_bDblClkPending = false;
        return;
    }
    MovePointTool::OnLButtonUp(flags, point);
    // The states before the bend share vertex definitions the bend replaced.
    CZevDoc* doc = Frame().GetToolDocument();
    if (CVKeyFrame* frame = CurrentKeyFrame(); frame && doc) {
        frame->DeleteOtherModifiedFrames();
        doc->CurrentMovie().TrimGlyphHolderHistories();
    }
}

void ExtendCurveTool::OnLButtonDown(unsigned flags, IntPoint point)
{
    Session().m_bDragging = false;
    ReleaseMouse();
    CVKeyFrame* frame = CurrentKeyFrame();
    if (!frame)
        return;
    // This pass changes nothing: the step must begin before the path is extended, and asking first
    // avoids recording one when no shape can be extended.
    bool extendable = false;
    for (int i = frame->GetShapeCount() - 1; i >= 0 && !extendable; --i)
        if (ShapeByFrame* shape = frame->GetShapeAt(i))
            extendable = shape->CanExtendPath() != 0;
    if (!extendable)
        return;
    frame->BeginModification(0, kLabelAppendPoint, 0);
    bool extended = false;
    for (int i = frame->GetShapeCount() - 1; i >= 0 && !extended; --i)
        if (ShapeByFrame* shape = frame->GetShapeAt(i))
            extended = shape->ExtendPath(point) != 0;
    if (extended) {
        // The selection kind switches from shapes to points before the base handler sees the
        // press.
        State().m_bShapesSelected = 0;
        State().m_bPointsSelected = 1;
        Frame().DocumentEdited();
        Frame().RedrawStage();
    }
    MovePointTool::OnLButtonDown(flags, point);
}

}  // namespace tools
