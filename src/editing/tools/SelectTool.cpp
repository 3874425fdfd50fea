#include "editing/tools/SelectTool.h"

#include <algorithm>
#include <cstdlib>

#include "document/ZevDoc.h"
#include "editing/tools/ToolRegistry.h"
#include "model/Geometry.h"
#include "model/edit/GlobalChange.h"
#include "model/movie/VKeyFrame.h"

namespace tools {

namespace {

constexpr int kPropertiesCommand = 32952;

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

bool SelectShapesTool::ClickDelayElapsed() const
{
    return std::chrono::steady_clock::now() - m_Pressed >= kClickDelay;
}

void SelectShapesTool::OnLButtonDown(unsigned, IntPoint point)
{
    ToolSession& session = Session();
    m_Pressed = std::chrono::steady_clock::now();
    IntPoint s = point;
    SnapToGrid(s);
    session.m_ptDragStart = session.m_ptDragLast = s;
    m_ptDragStartRaw = point;
    m_bMoving = false;
    session.m_bMoveUndoRecorded = false;
    CaptureMouse();
    session.m_bDragging = true;
}

void SelectShapesTool::OnMouseMove(unsigned flags, IntPoint point)
{
    ToolSession& session = Session();
    if (m_bMoving) {
        DragMoveSelection(flags, point);
        return;
    }
    if (!session.m_bDragging || !(flags & kMkLButton) || !ClickDelayElapsed())
        return;
    CVKeyFrame* frame = CurrentKeyFrame();
    if (!frame || frame->GetShapeCount() == 0)
        return;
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

void SelectShapesTool::OnLButtonUp(unsigned flags, IntPoint point)
{
    ToolSession& session = Session();
    if (m_bDblClkPending) {
        m_bMoving = false;
        m_bDblClkPending = false;
        return;
    }
    const bool wasDragging = session.m_bDragging;
    session.m_bDragging = false;
    ReleaseMouse();
    IntPoint s = point;
    SnapToGrid(s);
    if (m_bMoving) {
        m_bMoving = false;
        session.m_bMoveUndoRecorded = false;
        session.m_bDragMoving = false;
        Frame().DocumentEdited();
        Frame().RedrawStage();
        return;
    }
    if (!wasDragging)
        return;
    const Feedback band = session.m_Feedback;
    session.m_Feedback = Feedback{};
    bool changed = false;
    CVKeyFrame* frame = CurrentKeyFrame();
    RememberSelection(frame);
    if (frame && frame->GetShapeCount() > 0) {
        const IntPoint a = session.m_ptDragStart;
        if (std::abs(a.x - s.x) < 3 || std::abs(a.y - s.y) < 3)
            changed = SelectAt(flags, point);
        else
            changed = SelectInBand(flags, a, band.kind == Feedback::kRect ? band.b : a);
    }
    session.m_ptDragStart = session.m_ptDragLast = s;
    int count = 0;
    if (frame)
        frame->CountSelectedShapes(count);
    State().m_ShapesSelected = count > 0 ? 1 : 0;
    if (changed)
        State().UpdateSelectionKind();
    Frame().RedrawStage();
}

void SelectShapesTool::RememberSelection(const CVKeyFrame* frame)
{
    // Kept in the this-frame scope only, as Last Selection gives it back.
    ToolSession& session = Session();
    if (!frame || State().m_SelectionScope != 0)
        return;
    session.m_LastSelection.clear();
    for (int i = 0; i < frame->GetShapeCount(); ++i)
        if (const ShapeByFrame* record = frame->GetShapeAt(i); record && record->IsSelected() && record->GetShape())
            session.m_LastSelection.push_back(record->GetShape());
    session.m_pLastSelectionDocument = Frame().GetToolDocument();
}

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
        if (hit && !shape->IsSelected()) {
            if (!found || shift) {
                CGlobalSelectShape(State(), shape).Execute();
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
            changed = DropSelection(*shape) || changed;
        }
    }
    return changed;
}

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
        const bool inside = left < l && r < right && top < t && bt < bottom;
        if (inside && !shape->IsSelected()) {
            CGlobalSelectShape(State(), shape).Execute();
            changed = true;
        } else if (inside) {
            if (shift)
                changed = DropSelection(*shape) || changed;
        } else if (!shift) {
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
    for (int i = frame->GetShapeCount() - 1; i >= 0; --i) {
        ShapeByFrame* shape = frame->GetShapeAt(i);
        if (shape && shape->IsEditable() && shape->IsSelected() && shape->ContainsPoint(point, Origin(), Zoom())) {
            Frame().PostToolCommand(kPropertiesCommand);
            return;
        }
    }
}

}  // namespace tools
