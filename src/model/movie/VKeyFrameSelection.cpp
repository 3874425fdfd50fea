/*
 * Applies selection, point and measuring operations to the records of a key frame's current state.
 * Most methods loop over CurrentShapes, skip empty slots and leave the work to ShapeByFrame. The
 * measuring methods start from an inverted box, widen it and report whether anything was found;
 * the move-to methods use those bounds to work out an offset and pass it on to a move-by method.
 * ConvertVertexInAllStates is the exception that reaches the whole undo history.
 */
#include <algorithm>
#include <climits>
#include <vector>

#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"

void CVKeyFrame::DeselectPoints()
{
    for (ShapeByFrame* record : CurrentShapes())
        if (record)
            record->DeselectAllPoints();
}

void CVKeyFrame::DeselectBonePoints()
{
    for (ShapeByFrame* record : CurrentShapes())
        if (record)
            record->DeselectSkeletonPoints();
}

void CVKeyFrame::DeselectOutlinePoints()
{
    for (ShapeByFrame* record : CurrentShapes())
        if (record)
            record->DeselectDrawingPoints();
}

// Keeping a point selection in one frame clears the vertices here and the
// control points in NotifyPoints, each after its marks were taken.
void CVKeyFrame::DeselectPointsAgain()
{
    for (ShapeByFrame* record : CurrentShapes())
        if (record)
            record->DeselectPoints();
}

// Second half of keeping a point selection in one frame; the vertices are cleared separately by
// DeselectPointsAgain.
void CVKeyFrame::NotifyPoints()
{
    for (ShapeByFrame* record : CurrentShapes())
        if (record)
            record->NotifyPoints();
}

namespace {

// An inverted box: any real bounds replace it.
CRect EmptyBox()
{
    return CRect{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
}

// Float counterpart of the inverted box, 2 to the power 31: left and top start at plus this value,
// right and bottom at minus, so the first measured bound replaces each of them.
constexpr float kFloatExtreme = 2147483648.0f;

}  // namespace

// Each record widens rect directly and raises `found`. On false, rect is still the inverted box,
// so its values must not be used.
bool CVKeyFrame::GetSelectionBounds(CRect& rect, CPoint origin, float zoom) const
{
    rect = EmptyBox();
    int found = 0;
    for (ShapeByFrame* record : CurrentShapes())
        if (record) {
            CRect one;
            record->ExtendSelectedBounds(one, origin, zoom, rect.right, rect.left, rect.bottom, rect.top, found);
        }
    return found != 0;
}

bool CVKeyFrame::GetSelectionBoundsF(float& left, float& top, float& right, float& bottom, CPoint origin,
    float zoom) const
{
    left = top = kFloatExtreme;
    right = bottom = -kFloatExtreme;
    int found = 0;
    for (ShapeByFrame* record : CurrentShapes())
        if (record)
            record->ExtendBoundsF(origin, zoom, right, left, bottom, top, found);
    return found != 0;
}

namespace {

// Joining an inverted box with a real one gives the real one: the empty box and 10, 20, 30, 40
// yield exactly 10, 20, 30, 40.
void Widen(CRect& box, const CRect& r)
{
    box.left = std::min(box.left, r.left);
    box.top = std::min(box.top, r.top);
    box.right = std::max(box.right, r.right);
    box.bottom = std::max(box.bottom, r.bottom);
}

}  // namespace

namespace {

// Widens `rect` by every selected, editable record that `counts`, measured
// by `measure`.
template <class Counts>
bool SelectedBox(const std::vector<ShapeByFrame*>& records, CRect& rect, CPoint origin, float zoom,
    void (ShapeByFrame::*measure)(CRect&, CPoint, float) const, Counts&& counts)
{
    // The box is reset even when no record qualifies, so a false result leaves it inverted
    // whatever the caller passed in.
    rect = EmptyBox();
    bool found = false;
    for (ShapeByFrame* record : records)
        if (record && record->IsSelected() && record->IsEditable() && counts(*record)) {
            CRect one;
            (record->*measure)(one, origin, zoom);
            Widen(rect, one);
            found = true;
        }
    return found;
}

}  // namespace

bool CVKeyFrame::GetSelectedShapesRect(CRect& rect, CPoint origin, float zoom) const
{
    return SelectedBox(CurrentShapes(), rect, origin, zoom, &ShapeByFrame::GetPointBoundingRect,
        [](const ShapeByFrame&) { return true; });
}

// Limited to records whose definition has m_RotationCenterFound set. It measures with
// GetBoundingRect, while GetSelectedShapesRect uses GetPointBoundingRect, so the two boxes can
// differ for the same selection.
bool CVKeyFrame::GetRotateCenterRect(CRect& rect, CPoint origin, float zoom) const
{
    return SelectedBox(CurrentShapes(), rect, origin, zoom, &ShapeByFrame::GetBoundingRect,
        [](const ShapeByFrame& r) { return r.GetShape() && r.GetShape()->m_RotationCenterFound; });
}

bool CVKeyFrame::GetSelectedPointsRect(CRect& rect, CPoint origin, float zoom) const
{
    rect = EmptyBox();
    int found = 0;
    for (ShapeByFrame* record : CurrentShapes())
        if (record)
            record->ExtendSelectedPointBounds(origin, zoom, rect.right, rect.left, rect.bottom, rect.top, found);
    return found != 0;
}

// Float form of GetSelectedPointsRect, still in whole units because it converts the integer box.
// With no selected points it sets the float extremes itself instead of converting the inverted
// integer box.
bool CVKeyFrame::GetSelectedPointsBoundsF(float& left, float& top, float& right, float& bottom, CPoint origin,
    float zoom) const
{
    CRect rect;
    if (!GetSelectedPointsRect(rect, origin, zoom)) {
        left = top = kFloatExtreme;
        right = bottom = -kFloatExtreme;
        return false;
    }
    left = static_cast<float>(rect.left);
    top = static_cast<float>(rect.top);
    right = static_cast<float>(rect.right);
    bottom = static_cast<float>(rect.bottom);
    return true;
}

// Shifts the selection so that its bounds fit the requested place. The bounds are measured at the
// view's zoom, so their distance to left and top is divided by zoom before x and y are added: x
// 10, left 100, l 60 and zoom 2 give 10 + 40 / 2 = 30. Nothing moves without a selection.
void CVKeyFrame::MoveSelectionTo(float x, float y, float left, float top)
{
    const CMainFrameState& view = GetMainFrameState();
    const float zoom = view.m_Zoom;
    float l = 0, t = 0, r = 0, b = 0;
    if (!GetSelectionBoundsF(l, t, r, b, CPoint{view.m_ScrollOriginX, view.m_ScrollOriginY}, zoom))
        return;
    MoveSelectionBy(x + (left - l) / zoom, y + (top - t) / zoom);
}

// RecordGlyphHolderStates takes a set mark as a sign that a holder's points changed, so marks from
// an earlier move are cleared before this one starts. Components are passed over.
void CVKeyFrame::MovePointsBy(float dx, float dy)
{
    for (ShapeByFrame* record : CurrentShapes())
        if (record)
            record->ClearHolderPointMark();
    ForEachTwin([&](ShapeByFrame& record, const ShapeByFrame& twin) {
        if (!record.IsComponent())
            record.MoveSelectedPoints(twin, dx, dy);
    });
}

void CVKeyFrame::MovePointsByScaled(float dx, float dy, float zoom)
{
    MovePointsBy(dx / zoom, dy / zoom);
}

void CVKeyFrame::MovePointsTo(float x, float y, float left, float top)
{
    const CMainFrameState& view = GetMainFrameState();
    const float zoom = view.m_Zoom;
    float l = 0, t = 0, r = 0, b = 0;
    if (!GetSelectedPointsBoundsF(l, t, r, b, CPoint{view.m_ScrollOriginX, view.m_ScrollOriginY}, zoom)) {
        // No move follows, but old marks are cleared all the same; otherwise a later
        // RecordGlyphHolderStates would record a change that this call did not make.
        for (ShapeByFrame* record : CurrentShapes())
            if (record)
                record->ClearHolderPointMark();
        return;
    }
    MovePointsBy(x + (left - l) / zoom, y + (top - t) / zoom);
}

// Joints are snapped in a second pass, once all the selected points have reached their new places.
// Snapping during the first pass could align to a point that has yet to move.
void CVKeyFrame::MoveBonePointsByScaled(float dx, float dy, float zoom)
{
    ForEachTwin([&](ShapeByFrame& record, const ShapeByFrame& twin) {
        record.MoveSelectedBonePoints(twin, dx / zoom, dy / zoom);
    });
    // Joined points end on the dragged ones.
    for (ShapeByFrame* record : CurrentShapes())
        if (record)
            record->SnapOwnJoints(true);
}

void CVKeyFrame::SetSelectedPosition(float x, float y)
{
    for (ShapeByFrame* record : CurrentShapes())
        if (record)
            record->SetReferencePoint(x, y);
}

void CVKeyFrame::UpdateSelectionInfo(CMainFrameState& mainFrame)
{
    for (ShapeByFrame* record : CurrentShapes())
        if (record)
            record->AddToSelectionInfo(mainFrame);
}

// Records that are not editable keep the point selection they have.
void CVKeyFrame::PropagatePointSelection()
{
    for (ShapeByFrame* record : CurrentShapes())
        if (record && record->IsEditable())
            record->PropagatePointSelection();
}

void CVKeyFrame::PrepareForDraw()
{
    for (ShapeByFrame* record : CurrentShapes())
        if (record)
            record->PrepareForDraw(*this);
}

// Replaces the vertex in every state, not only the current one, so that an undo or redo does not
// bring back records still referring to the old vertexParent.
void CVKeyFrame::ConvertVertexInAllStates(const CShapeParent* definition, CVertexParent* vertexParent,
    CVertexParent* newParent)
{
    for (int s = 0; s < m_ModifiedFrames.GetSize(); ++s) {
        CModifiedFrame* state = m_ModifiedFrames.GetAt(s);
        if (!state)
            continue;
        for (int i = 0; i < state->m_Shapes.GetSize(); ++i)
            if (ShapeByFrame* record = state->m_Shapes.GetAt(i))
                record->ReplaceVertexOfParent(definition, vertexParent, newParent);
    }
    MarkChanged();
}

// ClearHolderPointMark both reports and clears the mark, so the first loop runs to the end instead
// of stopping at the first hit; stopping would leave marks for the next call. If any mark was set,
// all records are then asked to record their holder's state under the label.
void CVKeyFrame::RecordGlyphHolderStates(const std::string& label)
{
    const std::vector<ShapeByFrame*> records = CurrentShapes();
    bool any = false;
    for (ShapeByFrame* record : records)
        if (record && record->ClearHolderPointMark())
            any = true;
    if (!any)
        return;
    for (ShapeByFrame* record : records)
        if (record)
            record->RecordHolderState(label);
}

namespace {

// Children take the value given to the outer record, whatever their own selection is, so a group
// switches as a whole.
void SetPointEditingOf(ShapeByFrame& record, int on)
{
    record.m_PointEditing = on;
    for (int i = 0; i < record.GetChildCount(); ++i)
        if (ShapeByFrame* child = record.GetChildAt(i))
            SetPointEditingOf(*child, on);
}

}  // namespace

// With `all` every record goes into point editing. Otherwise only the selected, editable ones do,
// and the rest are explicitly switched off.
void CVKeyFrame::SetPointEditing(bool all)
{
    for (ShapeByFrame* record : CurrentShapes())
        if (record)
            SetPointEditingOf(*record, all || record->IsSelectedAndEditable() ? 1 : 0);
    MarkChanged();
}
