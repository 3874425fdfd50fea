/*
 * Sorts a mouse gesture on the stage into a click, a rubber band, a move of the selection or a
 * drag of the movie frame's edge. The press records the start point, the time and any edge under
 * it; the mouse moves then decide what the gesture is, and the release carries out the selection
 * or closes the move or edge drag. The gesture's state is split between m_nEdge and m_bMoving in
 * the tool and the drag flags and feedback rectangle in the shared ToolSession. Every way out of a
 * drag has to clear both sides, or the next press or release would act on what is left. An edge
 * drag writes the movie size straight into the document, while a move of shapes relies on an undo
 * step.
 */
#include "editing/tools/SelectTool.h"

#include <algorithm>
#include <cstdlib>

#include "document/ZevDoc.h"
#include "editing/tools/ToolRegistry.h"
#include "editing/tools/Transforms.h"
#include "model/Geometry.h"
#include "model/edit/GlobalChange.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/ShapeByFrame.h"

namespace tools {

namespace {

constexpr int kPropertiesCommand = 32952;

// Tests the bounds of the whole selection, so a press in a gap between two selected shapes counts
// as inside. Left and top belong to the rectangle, right and bottom do not. With nothing to bound,
// the answer is false.
bool InsideSelection(const CVKeyFrame& frame, IntPoint p, IntPoint origin, float zoom)
{
    CRect r;
    if (!frame.GetSelectionBounds(r, CPoint{origin.x, origin.y}, zoom))
        return false;
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// Not hit and no Shift: the object, or a selected part of it, lets go.
bool DropSelection(ShapeByFrame& shape)
{
    if (shape.IsSelected()) {
        shape.Deselect();
        return true;
    }
    return false;
}

}  // namespace

// The steady clock never runs backwards, so a change of the system time cannot upset the delay.
bool SelectShapesTool::ClickDelayElapsed() const
{
    return std::chrono::steady_clock::now() - m_Pressed >= kClickDelay;
}

void SelectShapesTool::OnLButtonDown(unsigned, IntPoint point)
{
    ToolSession& session = Session();
    // Only the release that closed the group chooser is passed over: a press
    // on the stage begins a click of its own, released here in full.
    session.m_bGroupSelectActive = false;
    m_Pressed = std::chrono::steady_clock::now();
    // Two start points are kept. The snapped one anchors the rubber band; the raw one serves the
    // edge drag and the test for a press inside the selection, where snapping could shift the
    // point across a border.
    IntPoint s = point;
    SnapToGrid(s);
    session.m_ptDragStart = session.m_ptDragLast = s;
    m_ptDragStartRaw = point;
    m_bMoving = false;
    session.m_bMoveUndoRecorded = false;
    CaptureMouse();
    session.m_bDragging = true;
    m_nEdgeDeltaTop = m_nEdgeDeltaBottom = m_nEdgeDeltaLeft = m_nEdgeDeltaRight = 0;
    m_nEdge = EdgeAt(point);
    // The size at the press is what DragEdge adds its offsets to and what CancelDrag restores, so
    // it must be taken before the first move.
    if (m_nEdge != 0)
        if (const CZevDoc* doc = Frame().GetToolDocument()) {
            m_nStartMovieWidth = static_cast<int>(doc->m_MovieWidth);
            m_nStartMovieHeight = static_cast<int>(doc->m_MovieHeight);
        }
}

// A pressed edge takes precedence over a hovered one, so the sizing cursor holds while the pointer
// strays from the edge during the drag.
int SelectShapesTool::GetCursorId() const
{
    const int edge = m_nEdge ? m_nEdge : m_nHoverEdge;
    if (edge == 0)
        return kCursorArrow;
    return edge <= 2 ? kCursorSizeNS : kCursorSizeWE;
}

// Gives 0 unless the main movie is shown and its frame may be resized just now. A non-zero result
// also implies that there is a document.
int SelectShapesTool::EdgeAt(IntPoint point) const
{
    CToolFrame& frame = const_cast<SelectShapesTool*>(this)->Frame();
    const CMainFrameState& state = frame.ToolState();
    if (state.m_PlaybackState != 0 || state.m_EditingButtonState || frame.IsBonesMode() || !frame.ShowsMainMovie() ||
        !frame.DragResizesMovieFrame() || !frame.GetToolDocument())
        return 0;
    // Bands 2 pixels either side of each edge, left and top inclusive.
    const PixelRect r = frame.GetMovieFrameRect();
    // The bands run along the edge but not past its ends, and the first match wins where they
    // overlap. For a frame with left 100 and top 50, the top band covers y 48 to 51: point (101,
    // 51) lies in both the top and left bands and gives 1, while (99, 49) lies in neither.
    auto in = [&point](int l, int t, int rr, int b) { return point.x >= l && point.x < rr && point.y >= t && point.y < b; };
    if (in(r.left, r.top - 2, r.right, r.top + 2))
        return 1;
    if (in(r.left, r.bottom - 2, r.right, r.bottom + 2))
        return 2;
    if (in(r.left - 2, r.top, r.left + 2, r.bottom))
        return 3;
    if (in(r.right - 2, r.top, r.right + 2, r.bottom))
        return 4;
    return 0;
}

// Expects m_nEdge to be non-zero, since the default case stands for the right edge. Each offset is
// measured from the press and replaces the one before, so rounding errors do not build up over a
// long drag.
void SelectShapesTool::DragEdge(IntPoint point)
{
    ToolSession& session = Session();
    const IntPoint start = m_ptDragStartRaw;
    switch (m_nEdge) {
    case 1: m_nEdgeDeltaTop = point.y - start.y; break;
    case 2: m_nEdgeDeltaBottom = point.y - start.y; break;
    case 3: m_nEdgeDeltaLeft = point.x - start.x; break;
    default: m_nEdgeDeltaRight = point.x - start.x; break;
    }
    // Both edges of the axis move: the frame stays centred.
    const double zoom = Zoom();
    // The offset is doubled because the opposite edge moves too, and divided by the zoom to turn
    // view pixels into movie units. Dragging the right edge out by 30 pixels at zoom 2 from a
    // width of 550 gives 30 * 2 / 2 + 550 = 580. The left edge counts negatively, so pulling it
    // outwards also widens the movie. The cast drops fractions, and the clamp keeps the width
    // within 10 to 5000.
    const int width = std::clamp(
        static_cast<int>((m_nEdgeDeltaRight - m_nEdgeDeltaLeft) * 2.0 / zoom) + m_nStartMovieWidth, 10, 5000);
    const int height = std::clamp(
        static_cast<int>((m_nEdgeDeltaBottom - m_nEdgeDeltaTop) * 2.0 / zoom) + m_nStartMovieHeight, 10, 2000);
    if (CZevDoc* doc = Frame().GetToolDocument()) {
        doc->m_MovieWidth = static_cast<unsigned>(width);
        doc->m_MovieHeight = static_cast<unsigned>(height);
    }
    // Sent on every move of the drag; MovieResizeEnded follows once, at the release, with the size
    // from before.
    Frame().MovieResized(width, height);
    session.m_ptDragLast = point;
    Frame().RedrawStage();
}

void SelectShapesTool::FindHover(IntPoint point)
{
    // Shown shapes lying over an edge stay selectable: no sizing cursor
    // there. A hidden one takes no click, so it keeps the edge free.
    m_nHoverEdge = EdgeAt(point);
    const CVKeyFrame* frame = CurrentKeyFrame();
    // The edge is part of the loop condition, so no shapes are measured when none is hovered, and
    // the search ends at the first shape that covers it.
    for (int i = 0; m_nHoverEdge && frame && i < frame->GetShapeCount(); ++i) {
        const ShapeByFrame* shape = frame->GetShapeAt(i);
        if (!shape || !shape->IsShown())
            continue;
        CRect r;
        shape->GetBoundingRect(r, CPoint{Origin().x, Origin().y}, Zoom());
        if (point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom)
            m_nHoverEdge = 0;
    }
}

// The order of the tests matters: a move or an edge drag that has begun keeps the pointer until it
// ends. The edge drag is handled ahead of the click delay, so it follows the pointer from the
// first move, while a band or a move of shapes has to wait the delay out.
void SelectShapesTool::OnMouseMove(unsigned flags, IntPoint point)
{
    ToolSession& session = Session();
    if (m_bMoving) {
        DragMoveSelection(flags, point);
        return;
    }
    if (m_nEdge != 0 && session.m_bDragging && (flags & kMkLButton)) {
        DragEdge(point);
        return;
    }
    if (!session.m_bDragging)
        FindHover(point);
    if (!session.m_bDragging || !(flags & kMkLButton) || !ClickDelayElapsed())
        return;
    CVKeyFrame* frame = CurrentKeyFrame();
    if (!frame || frame->GetShapeCount() == 0)
        return;
    // Decided by where the press was, not by where the pointer is now. Once m_bMoving is set,
    // later moves skip this test and go straight to DragMoveSelection.
    if (HasSelectedShapes(*frame) && InsideSelection(*frame, m_ptDragStartRaw, Origin(), Zoom())) {
        m_bMoving = true;
        DragMoveSelection(flags, point);
        return;
    }
    session.m_Feedback.kind = Feedback::kRect;
    session.m_Feedback.a = session.m_ptDragStart;
    session.m_Feedback.b = point;
    session.m_ptDragLast = point;
    Frame().RedrawStage();
}

// The cases are tried in a fixed order: a release belonging to the group chooser, one belonging to
// a double click, an edge drag, a move of shapes, and last a click or band. An edge drag falls
// through to the click after its state is cleared.
void SelectShapesTool::OnLButtonUp(unsigned flags, IntPoint point)
{
    ToolSession& session = Session();
    if (session.GroupSelectActive()) {
        session.m_bDragging = false;
        session.m_Feedback = Feedback{};
        ReleaseMouse();
        return;
    }
    if (m_bDblClkPending) {
        m_bMoving = false;
        m_bDblClkPending = false;
        return;
    }
    const bool wasDragging = session.m_bDragging;
    session.m_bDragging = false;
    ReleaseMouse();
    // The end of an edge drag counts as a click where it ends.
    if (m_nEdge != 0) {
        m_nEdge = 0;
        m_nEdgeDeltaTop = m_nEdgeDeltaBottom = m_nEdgeDeltaLeft = m_nEdgeDeltaRight = 0;
        const CZevDoc* doc = Frame().GetToolDocument();
        // An edge that was pressed but not moved, or was brought back to its start, leaves the
        // size equal and the document unedited.
        if (doc && (static_cast<int>(doc->m_MovieWidth) != m_nStartMovieWidth ||
                    static_cast<int>(doc->m_MovieHeight) != m_nStartMovieHeight)) {
            Frame().MovieResizeEnded(m_nStartMovieWidth, m_nStartMovieHeight);
            Frame().DocumentEdited();
        }
    }
    IntPoint s = point;
    SnapToGrid(s);
    if (m_bMoving) {
        m_bMoving = false;
        // Without a recorded step the shapes have not been moved, so there is no move to finish.
        if (session.m_bMoveUndoRecorded)
            EndDragMove(point);
        session.m_bMoveUndoRecorded = false;
        session.m_bDragMoving = false;
        Frame().DocumentEdited();
        Frame().RedrawStage();
        return;
    }
    // CancelDrag clears m_bDragging, so the release that follows a cancelled drag leaves the
    // selection alone.
    if (!wasDragging)
        return;
    // Copied before the session's feedback is cleared. The band ends at the last mouse move that
    // drew it. If none did, for instance in a drag shorter than the click delay, its end falls
    // back to its start and it encloses nothing.
    const Feedback band = session.m_Feedback;
    session.m_Feedback = Feedback{};
    bool changed = false;
    CVKeyFrame* frame = CurrentKeyFrame();
    // Has to run before the unselect and the selection passes below, which alter the very
    // selection it stores.
    RememberSelection(frame);
    CGlobalUnselectShapes(Frame()).Execute();
    if (frame && frame->GetShapeCount() > 0) {
        const IntPoint a = session.m_ptDragStart;
        // Less than 3 pixels along either axis makes it a click, so a long but flat drag is one
        // too: from (100, 100) to (140, 102) the height is 2, and SelectAt runs at the release
        // point.
        if (std::abs(a.x - s.x) < 3 || std::abs(a.y - s.y) < 3)
            changed = SelectAt(flags, point);
        else
            changed = SelectInBand(flags, a, band.kind == Feedback::kRect ? band.b : a);
    }
    session.m_ptDragStart = session.m_ptDragLast = s;
    int count = 0;
    if (frame)
        frame->CountSelectedShapes(count);
    State().m_bShapesSelected = count > 0 ? 1 : 0;
    if (changed)
        State().UpdateSelectionKind();
    Frame().RedrawStage();
}

void SelectShapesTool::RememberSelection(const CVKeyFrame* frame)
{
    // Kept in the this-frame scope only, as Last Selection gives it back.
    Session().RememberSelection(frame, State(), Frame().GetToolDocument());
}

// Undoes whichever kind of drag is under way and clears all of its state. Without a drag it
// returns at once and changes nothing.
void SelectShapesTool::CancelDrag()
{
    ToolSession& session = Session();
    if (!session.m_bDragging)
        return;
    CVKeyFrame* frame = CurrentKeyFrame();
    // The undo may run only if this drag recorded a step; otherwise it would take back an earlier
    // edit of the user.
    if (m_bMoving && session.m_bMoveUndoRecorded && frame) {
        // The move's own step goes, and with it the move: nothing to redo.
        frame->Undo(1);
        frame->DeleteRedoStates();
    }
    // The edge drag wrote the size directly into the document and began no undo step, so the old
    // size is written back by hand.
    if (m_nEdge != 0)
        if (CZevDoc* doc = Frame().GetToolDocument()) {
            doc->m_MovieWidth = static_cast<unsigned>(m_nStartMovieWidth);
            doc->m_MovieHeight = static_cast<unsigned>(m_nStartMovieHeight);
            Frame().MovieResized(m_nStartMovieWidth, m_nStartMovieHeight);
        }
    m_bMoving = false;
    m_nEdge = 0;
    m_nEdgeDeltaTop = m_nEdgeDeltaBottom = m_nEdgeDeltaLeft = m_nEdgeDeltaRight = 0;
    session.m_bMoveUndoRecorded = false;
    session.m_bDragMoving = false;
    session.m_bDragging = false;
    session.m_Feedback = Feedback{};
    ReleaseMouse();
    Frame().RedrawStage();
}

// Runs from the topmost shape down, with found telling whether a shape has taken the click.
// Without Shift, the first hit is selected or stays selected, and every other selected shape is
// passed to DropSelection. With Shift, selected shapes under the pointer are dropped until an
// unselected one is met, which is selected and ends the pass. The caller must have checked that
// there is a key frame.
bool SelectShapesTool::SelectAt(unsigned flags, IntPoint point)
{
    CVKeyFrame* frame = CurrentKeyFrame();
    const bool shift = (flags & kMkShift) != 0;
    const IntPoint origin = Origin();
    const float zoom = Zoom();
    bool found = false, changed = false;
    for (int i = frame->GetShapeCount() - 1; i >= 0; --i) {
        ShapeByFrame* shape = frame->GetShapeAt(i);
        if (!shape)
            continue;
        if (!shape->IsShown()) {
            shape->Deselect();
            continue;
        }
        const bool hit = shape->ContainsPoint(point, origin, zoom);
        if (hit && !found)
            State().m_LastClickedShape = shape;
        if (hit && !shape->IsSelected()) {
            if (!found || shift) {
                CGlobalSelectShape(State(), shape).Execute();
                State().m_ShapeSelectedByTool = 1;
                found = changed = true;
                if (shift)
                    break;
            }
        } else if (hit) {
            if (!found && !shift)
                found = true;
            else
                changed = DropSelection(*shape) || changed;
        } else if (!shift) {
            // DropSelection stands on the left of the || so that it runs for every shape; the
            // other way round, it would be skipped once changed is true.
            changed = DropSelection(*shape) || changed;
        }
    }
    return changed;
}

// Needs a key frame, as SelectAt does. The two corners may come in any order, because they are
// sorted first, so the band can be drawn in any direction.
bool SelectShapesTool::SelectInBand(unsigned flags, IntPoint a, IntPoint b)
{
    CVKeyFrame* frame = CurrentKeyFrame();
    const bool shift = (flags & kMkShift) != 0;
    const int left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    const int top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
    const IntPoint origin = Origin();
    bool changed = false;
    for (int i = frame->GetShapeCount() - 1; i >= 0; --i) {
        ShapeByFrame* shape = frame->GetShapeAt(i);
        if (!shape)
            continue;
        if (!shape->IsShown()) {
            shape->Deselect();
            continue;
        }
        float l = 0, t = 0, r = 0, bt = 0;
        shape->GetBounds(l, t, r, bt, CPoint{origin.x, origin.y}, Zoom());
        // The shape must lie wholly inside, and touching the border is not enough: a band from x
        // 10 to 100 leaves out a shape that begins at exactly 10.
        const bool inside = left < l && r < right && top < t && bt < bottom;
        if (inside && !shape->IsSelected()) {
            CGlobalSelectShape(State(), shape).Execute();
            State().m_ShapeSelectedByTool = 1;
            changed = true;
        } else if (inside) {
            if (shift)
                changed = DropSelection(*shape) || changed;
        } else if (!shift) {
            // With Shift held, shapes outside the band keep their selection, which lets several
            // bands add up.
            changed = DropSelection(*shape) || changed;
        }
    }
    return changed;
}

void SelectShapesTool::OnLButtonDblClk(unsigned, IntPoint point)
{
    CVKeyFrame* frame = CurrentKeyFrame();
    if (!frame)
        return;
    // The topmost shape that is editable, selected and under the pointer posts the command, and
    // the return keeps a stack of shapes from posting it more than once.
    for (int i = frame->GetShapeCount() - 1; i >= 0; --i) {
        ShapeByFrame* shape = frame->GetShapeAt(i);
        if (shape && shape->IsEditable() && shape->IsSelected() && shape->ContainsPoint(point, Origin(), Zoom())) {
            Frame().PostToolCommand(kPropertiesCommand);
            return;
        }
    }
}

}  // namespace tools
