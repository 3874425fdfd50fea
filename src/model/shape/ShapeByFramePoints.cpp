// The point tools on one record: hit tests, selecting points by click and
// rectangle, deleting, inserting, converting and bending points, extending
// an open path, and the two pickers of the fill pages. A non-text symbol
// works on its shared drawing, through its terms.
#include <cstdio>

#include "common/Notices.h"
#include "model/MainFrameState.h"
#include "model/ModelStrings.h"
#include "model/bones/SharedJoint.h"
#include "model/bones/Skeleton.h"
#include "model/edit/GlobalChange.h"
#include "model/gradient/Gradient.h"
#include "model/gradient/GradientBand.h"
#include "model/holder/GlyphHolder.h"
#include "model/movie/ZevMovie.h"
#include "model/DocumentHost.h"
#include "model/shape/DialogValues.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/vertex/VertexByFrame.h"
#include "render/surface/DibSurface.h"

namespace {

constexpr int kShiftFlag = 4;

// Read afresh on each call, so a scroll between two calls is taken into account.
IntPoint ViewOrigin()
{
    const CMainFrameState& main = GetMainFrameState();
    return {main.m_ScrollOriginX, main.m_ScrollOriginY};
}

// Where the points of a record are hit-tested and shown: the record whose
// vertices are walked, the origin and offset its hit tests use, and for a
// non-text symbol the instance whose terms place the drawing on screen.
struct PointView {
    // Borrowed, not owned: a view must not outlive the record it was made from. Null means there
    // is nothing to walk, and callers test it before ClickPoints, BoxPoints or OverSelectedPoint,
    // which do not.
    const ShapeByFrame* points = nullptr;
    IntPoint origin{};
    // The record's own position in pixels, already multiplied by the zoom.
    int dx = 0;
    int dy = 0;
    float zoom = 1.0f;
    const ShapeByFrame* symbol = nullptr;

    bool HitsPoint(const CVertexByFrame& v, IntPoint at, int enlarge) const
    {
        return v.HitTest(at, dx, dy, origin, zoom, enlarge);
    }
    // The curve test comes first, so a straight vertex never reports a hit on its control point.
    bool HitsControl(const CVertexByFrame& v, IntPoint at, int enlarge) const
    {
        return v.IsCurve() && v.HitTestControl(at, dx, dy, origin, zoom, enlarge);
    }
    // The window pixel of a point kept at (x, y).
    IntPoint Screen(float x, float y) const
    {
        // Scales, rounds, then adds the whole-pixel offsets. With origin 10, zoom 2, dx 3 and x
        // 5.5 the result is 10 + 11 + 3 = 24.
        if (!symbol)
            return {origin.x + RoundPixel(x * zoom) + dx, origin.y + RoundPixel(y * zoom) + dy};
        // The instance's scale and skew are applied to the drawing's coordinates before the zoom,
        // so a rotated or slanted instance gets its points where they are seen. With scale 2, no
        // skew, x 10, zoom 1.5, view origin 5 and m_X 4, the pixel is 30 + 5 + 6 = 41.
        const float sx = symbol->GetSymbolScaleX() * x + symbol->GetSymbolSkew1() * y;
        const float sy = symbol->GetSymbolSkew0() * x + symbol->GetSymbolScaleY() * y;
        const IntPoint view = ViewOrigin();
        return {RoundPixel(sx * zoom) + view.x + static_cast<int>(symbol->m_X * zoom),
            RoundPixel(sy * zoom) + view.y + static_cast<int>(symbol->m_Y * zoom)};
    }
};

// The offsets are cut towards zero, not rounded: m_X 10.7 at zoom 1.5 is 16.05 and gives 16. Hit
// tests and Screen share these values, so a handle is hit where it is calculated to be.
PointView PlainView(const ShapeByFrame& record)
{
    const float zoom = GetMainFrameState().m_Zoom;
    return {&record, ViewOrigin(), static_cast<int>(record.m_X * zoom), static_cast<int>(record.m_Y * zoom), zoom,
        nullptr};
}

// The view of a record's own points; null points when it has none to show.
PointView ViewOf(const ShapeByFrame& record)
{
    if (!record.IsNonText())
        return PlainView(record);
    // The origin stays at zero here, because callers first bring the click into the drawing's
    // space with ToLocalPoint. Adding the view origin as well would count it twice.
    PointView view;
    const ShapeByFrame* drawing = record.GetSymbolDrawing();
    view.points = drawing;
    view.zoom = GetMainFrameState().m_Zoom;
    view.symbol = &record;
    // The drawing may be missing; points is then null and the offsets stay zero.
    if (drawing) {
        view.dx = static_cast<int>(drawing->m_X * view.zoom);
        view.dy = static_cast<int>(drawing->m_Y * view.zoom);
    }
    return view;
}

// The point tools leave unselected records alone while only the points of
// selected shapes are edited.
bool RefusedWhileUnselected(const ShapeByFrame& record)
{
    return GetMainFrameState().m_EditSelectedPointsOnly && !record.IsSelected();
}

// Another instance of the symbol has its drawing's points in edit.
bool OtherInstanceEdits(const ShapeByFrame& record)
{
    const CGlyphHolder* holder = record.GetSymbolHolder();
    // The mark on the holder is common to all instances, while m_SymbolPointEditing belongs to
    // one. If instance A is being edited, the mark is set and A's own flag is too, so A gets false
    // and instance B, whose flag is 0, gets true.
    return holder && holder->m_PointMark && !record.m_SymbolPointEditing;
}

// The drawing a point edit of a non-text symbol changes, after the instance
// question; with `useMark` only once per command. Null: change nothing.
ShapeWVByFrame* SymbolPointTarget(const ShapeByFrame& record, bool useMark)
{
    // The stored answer is tested first, so after a refusal ConfirmChangeAllInstances is not
    // called again.
    if (!GetMainFrameState().m_ChangeAllAnswer || !ShapeByFrame::ConfirmChangeAllInstances())
        return nullptr;
    CGlyphHolder* holder = record.GetSymbolHolder();
    if (!holder)
        return nullptr;
    // Several instances can show one drawing. The first to arrive sets the mark and gets the
    // drawing; the next finds the mark and gets null, so one command does not change the same
    // drawing twice. The mark has to be cleared before another such command can succeed.
    if (useMark) {
        if (holder->m_PointMark)
            return nullptr;
        holder->m_PointMark = 1;
    }
    return dynamic_cast<ShapeWVByFrame*>(holder->GetCurrentShape());
}

// Selecting goes through a global change on the main state, whereas deselecting, in the handle
// tables below, acts directly on the vertex.
void SelectVertex(CVertexByFrame* vertex)
{
    CGlobalSelectVertex change(GetMainFrameState(), vertex);
    change.Execute();
}

void SelectControl(CVertexByFrame* vertex)
{
    CGlobalSelectControl change(GetMainFrameState(), vertex);
    change.Execute();
}

void SetDragAnchor(IntPoint at)
{
    CMainFrameState& main = GetMainFrameState();
    main.m_DragAnchorX = at.x;
    main.m_DragAnchorY = at.y;
}

// One handle of the click: the point or the control point of `vertex`.
struct HandleOps {
    // A table of function pointers lets ClickHandle and BoxHandle treat points and control points
    // with the same code. This entry is a pointer to a member function and is called as
    // (view.*ops.hits).
    bool (PointView::*hits)(const CVertexByFrame&, IntPoint, int) const;
    bool (*selected)(const CVertexByFrame&);
    void (*deselect)(CVertexByFrame&);
    void (*select)(CVertexByFrame*);
    float (*x)(const CVertexByFrame&);
    float (*y)(const CVertexByFrame&);
};

// The lambdas capture nothing, which is what allows them to convert to plain function pointers.
const HandleOps kPointHandle{
    &PointView::HitsPoint,
    [](const CVertexByFrame& v) { return v.IsSelected(); },
    [](CVertexByFrame& v) { v.Deselect(); },
    SelectVertex,
    [](const CVertexByFrame& v) { return v.GetX(); },
    [](const CVertexByFrame& v) { return v.GetY(); },
};

const HandleOps kControlHandle{
    &PointView::HitsControl,
    [](const CVertexByFrame& v) { return v.IsControlSelected(); },
    [](CVertexByFrame& v) { v.DeselectControl(); },
    SelectControl,
    [](const CVertexByFrame& v) { return v.GetControlX(); },
    [](const CVertexByFrame& v) { return v.GetControlY(); },
};

// Applies one click to one handle. `changed` and `taken` are set to 1 but never reset here, so
// they carry over from handle to handle, and the caller must start them at 0 for a new click.
void ClickHandle(const HandleOps& ops, const PointView& view, CVertexByFrame& v, IntPoint at, bool shift,
    int& changed, int& taken)
{
    CMainFrameState& main = GetMainFrameState();
    if ((view.*ops.hits)(v, at, 0)) {
        if (ops.selected(v)) {
            // Handles can lie on top of each other. If two selected ones are hit without Shift,
            // the first is kept and sets `taken`, and the second is then deselected. With Shift a
            // hit on a selected handle toggles it off.
            if (shift || taken) {
                ops.deselect(v);
                changed = 1;
            } else {
                // The click grabs the selection for a drag.
                taken = 1;
                main.m_KeepSelection = 1;
            }
        } else if (!taken || shift) {
            // Without Shift one click picks up a single unselected handle, the first in walking
            // order; others under the same pixel stay unselected. With Shift each of them is
            // added.
            ops.select(&v);
            taken = 1;
            changed = 1;
            // The anchor is the handle's own pixel and not the clicked one, so a click slightly
            // off centre does not shift the start of the drag.
            SetDragAnchor(view.Screen(ops.x(v), ops.y(v)));
        }
    } else if (!shift) {
        // A plain click replaces the selection, so a handle that was missed loses it.
        if (ops.selected(v)) {
            ops.deselect(v);
            changed = 1;
        }
    } else {
        // With Shift a miss leaves the handle as it was and asks for the selection to be kept.
        main.m_KeepSelection = 1;
    }
}

// The rectangle of the point tool over one handle; true when it lies inside.
bool BoxHandle(const HandleOps& ops, const PointView& view, CVertexByFrame& v, const PixelRect& rect, bool shift,
    int& changed, int& added)
{
    // Unlike a click there is no limit to one handle: each one inside is handled by itself.
    // `changed` and `added` are set and never reset, so they add up over the whole walk.
    CMainFrameState& main = GetMainFrameState();
    const IntPoint at = view.Screen(ops.x(v), ops.y(v));
    // All four edges count as inside. The rectangle must be ordered, left <= right and top <=
    // bottom, or no handle can match: with left 10 and right 20, pixels 10 and 20 are in and 21 is
    // out.
    const bool inside = at.x >= rect.left && at.x <= rect.right && at.y >= rect.top && at.y <= rect.bottom;
    if (inside) {
        if (ops.selected(v)) {
            if (shift) {
                ops.deselect(v);
                changed = 1;
            } else {
                main.m_KeepSelection = 1;
            }
        } else {
            ops.select(&v);
            added = 1;
            changed = 1;
            main.m_KeepSelection = 1;
            // Each added handle overwrites the anchor, so after the walk it lies on the last one
            // added.
            SetDragAnchor(at);
        }
    } else if (!shift) {
        if (ops.selected(v)) {
            ops.deselect(v);
            changed = 1;
        }
    } else {
        main.m_KeepSelection = 1;
    }
    return inside;
}

// Within a vertex the point comes before its control point. When both lie under a plain click and
// neither is selected, the point therefore wins and the control point is left alone.
void ClickPoints(const PointView& view, int flags, IntPoint at, int& changed, int& taken)
{
    const bool shift = (flags & kShiftFlag) != 0;
    for (int i = 0; i < view.points->GetVertexCount(); ++i) {
        CVertexByFrame* v = view.points->GetVertexAt(i);
        if (!v)
            continue;
        ClickHandle(kPointHandle, view, *v, at, shift, changed, taken);
        if (v->IsCurve())
            ClickHandle(kControlHandle, view, *v, at, shift, changed, taken);
    }
}

bool BoxPoints(const PointView& view, int flags, const PixelRect& rect, int& changed, int& added)
{
    const bool shift = (flags & kShiftFlag) != 0;
    bool anyInside = false;
    for (int i = 0; i < view.points->GetVertexCount(); ++i) {
        CVertexByFrame* v = view.points->GetVertexAt(i);
        if (!v)
            continue;
        // BoxHandle stands on the left of || on purpose. The other way round, the first handle
        // inside would stop the calls for the rest, and they would be neither selected nor
        // deselected.
        anyInside = BoxHandle(kPointHandle, view, *v, rect, shift, changed, added) || anyInside;
        if (v->IsCurve())
            anyInside = BoxHandle(kControlHandle, view, *v, rect, shift, changed, added) || anyInside;
    }
    return anyInside;
}

// A selected point or control point of `view` lies under `at`.
bool OverSelectedPoint(const PointView& view, IntPoint at, int enlarge)
{
    for (int i = 0; i < view.points->GetVertexCount(); ++i) {
        const CVertexByFrame* v = view.points->GetVertexAt(i);
        if (!v)
            continue;
        // The cheap selection flag is tested before the hit test; unselected handles do not count
        // even when they lie under the pointer.
        if (v->IsSelected() && view.HitsPoint(*v, at, enlarge))
            return true;
        if (v->IsControlSelected() && view.HitsControl(*v, at, enlarge))
            return true;
    }
    return false;
}

// Calls `visit` with the view of each bone up to the first whose points
// are not edited.
template <class Visit>
void ForEachEditedBone(const ShapeByFrame& record, Visit&& visit)
{
    const CSkeleton* skeleton = record.GetSkeleton();
    if (!skeleton)
        return;
    for (int i = 0; i < skeleton->GetBoneCount(); ++i) {
        const ShapeByFrame* bone = skeleton->GetBoneAt(i);
        if (!bone)
            continue;
        // This ends the walk, where a null bone is just skipped: later bones are not visited even
        // if their points are in edit.
        if (!bone->m_PointEditing)
            return;
        // The view is a temporary, so a visitor may use it during the call but must not keep a
        // reference to it.
        visit(PlainView(*bone));
    }
}

// The drawing whose point under the click (a vertex, or the control point
// with `control`) a point command changes, with the point's index; null
// when the record may not change or nothing lies there.
ShapeWVByFrame* ClickedPointTarget(ShapeByFrame& record, IntPoint point, bool control, int& index)
{
    // The order of the steps matters. The hit test comes before SymbolPointTarget, so a click on
    // empty space neither leads to the instance question nor uses up the holder's once-per-command
    // mark.
    if (RefusedWhileUnselected(record))
        return nullptr;
    const float zoom = GetMainFrameState().m_Zoom;
    index = control ? record.FindControlPointAt(point, ViewOrigin(), zoom) : record.FindVertexAt(point, ViewOrigin(), zoom);
    if (index < 0)
        return nullptr;
    ShapeWVByFrame* target = record.IsNonText() ? SymbolPointTarget(record, true) : dynamic_cast<ShapeWVByFrame*>(&record);
    // For a symbol the index was found through the instance but is used on its drawing, so it is
    // checked against the target before it is handed out.
    return target && target->GetVertexAt(index) ? target : nullptr;
}

}  // namespace

// ---- Queries ----

void ShapeByFrame::PropagatePointSelection()
{
    // Runs the global selection again for what is already selected here, so that its effect
    // reaches beyond this record's own flags.
    if (!IsEditable())
        return;
    for (int i = 0; i < GetVertexCount(); ++i) {
        CVertexByFrame* v = GetVertexAt(i);
        if (!v)
            continue;
        if (v->IsSelected())
            SelectVertex(v);
        if (v->IsControlSelected())
            SelectControl(v);
    }
}

// Looks for a single selected handle over one or more records. `found` carries over between calls
// and must start at 0. False means a second handle turned up, with x and y still those of the
// first. True also covers finding none, so the caller has to read `found` before using x and y.
bool ShapeByFrame::GetSelectedPointPosition(int& found, float& x, float& y) const
{
    const bool editable = IsEditable();
    for (int i = 0; i < GetVertexCount(); ++i) {
        const CVertexByFrame* v = GetVertexAt(i);
        if (!v)
            continue;
        if (v->IsSelected() && editable) {
            if (found)
                return false;
            // Vertex coordinates are relative to the record, so its position is added: x 12 in a
            // record at m_X 100 gives 112.
            x = v->GetX() + m_X;
            y = v->GetY() + m_Y;
            found = 1;
        }
        if (v->IsControlSelected()) {
            if (found)
                return false;
            x = v->GetControlX() + m_X;
            y = v->GetControlY() + m_Y;
            found = 1;
        }
    }
    return true;
}

int ShapeByFrame::IsPointAt(IntPoint point) const
{
    if (RefusedWhileUnselected(*this))
        return 0;
    const CMainFrameState& main = GetMainFrameState();
    const IntPoint origin = ViewOrigin();
    // Both searches return a negative index for a miss, so index 0 is a valid hit and the
    // comparison must be >= 0.
    return FindVertexAt(point, origin, main.m_Zoom) >= 0 || FindControlPointAt(point, origin, main.m_Zoom) >= 0;
}

int ShapeByFrame::IsSegmentAt(IntPoint point) const
{
    if (RefusedWhileUnselected(*this))
        return 0;
    return FindSegmentAt(point, ViewOrigin(), GetMainFrameState().m_Zoom) >= 0;
}

int ShapeByFrame::IsStraightSegmentAt(IntPoint point) const
{
    if (RefusedWhileUnselected(*this))
        return 0;
    const int s = FindSegmentAt(point, ViewOrigin(), GetMainFrameState().m_Zoom);
    // A segment and the vertex that holds its kind have the same index, so the vertex tells
    // whether the segment is curved.
    const CVertexByFrame* v = s >= 0 ? GetVertexAt(s) : nullptr;
    return v && !v->IsCurve();
}

int ShapeByFrame::IsOverPoint() const
{
    if (!m_PointEditing)
        return 0;
    const PointView view = ViewOf(*this);
    if (!view.points)
        return 0;
    // The tool point is in window pixels. It needs converting for a symbol, whose view works in
    // the drawing's own space; a plain record compares it directly.
    IntPoint at = GetMainFrameState().m_ToolPoint;
    if (IsNonText())
        at = ToLocalPoint(at, ViewOrigin(), view.zoom);
    // The hit area is enlarged by 1 here, whereas the bones in IsOverSkeletonPoint are tested with
    // 0.
    return OverSelectedPoint(view, at, 1);
}

int ShapeByFrame::IsOverSkeletonPoint() const
{
    const IntPoint at = GetMainFrameState().m_ToolPoint;
    bool over = false;
    // The walk cannot be stopped from inside, but once `over` is true the || skips the hit tests
    // of the remaining bones.
    ForEachEditedBone(*this, [&](const PointView& view) { over = over || OverSelectedPoint(view, at, 0); });
    return over;
}

int ShapeByFrame::CanExtendPath() const
{
    if (RefusedWhileUnselected(*this) || IsClosed())
        return 0;
    const int n = GetVertexCount();
    // With the whole shape selected no end point has to be: ExtendPath then picks the end nearer
    // to the click.
    if (IsSelected())
        return 1;
    const CVertexByFrame* first = n > 0 ? GetVertexAt(0) : nullptr;
    const CVertexByFrame* last = n > 0 ? GetVertexAt(n - 1) : nullptr;
    // A selected inner point is not enough, because a path grows at its ends. With a single vertex
    // both pointers name the same one.
    return (first && first->IsSelected()) || (last && last->IsSelected());
}

// ---- Point edits ----

int ShapeByFrame::DeletePointAt(IntPoint point)
{
    // Checks that the clicked point may go and then selects it. The vertex is not removed in this
    // method: 1 tells the caller that the point to delete is now selected, and 0 that nothing is
    // to be deleted.
    int index = -1;
    ShapeWVByFrame* target = ClickedPointTarget(*this, point, false, index);
    if (!target)
        return 0;
    // Asked before selecting, so a refusal shows the notice and leaves the selection unchanged.
    if (!ShapeWVByFrame::CanLosePoint(target->GetVertexCount(), target->IsClosed())) {
        common::Tell(ModelString(IDS_POINT_NOT_DELETED));
        return 0;
    }
    SelectVertex(target->GetVertexAt(index));
    return 1;
}

// Searches control points, not vertices, so the click has to land on the handle of a curve. The
// conversion is given the vertex's parent, and without one nothing is changed.
int ShapeByFrame::ConvertPointAt(IntPoint point)
{
    int index = -1;
    ShapeWVByFrame* target = ClickedPointTarget(*this, point, true, index);
    const CVertexByFrame* v = target ? target->GetVertexAt(index) : nullptr;
    if (!v || !v->GetParent())
        return 0;
    target->ConvertVertexKind(v->GetParent());
    return 1;
}

int ShapeByFrame::BeginSymbolPointEdit(IntPoint point)
{
    if (!IsNonText() || !m_PointEditing)
        return 0;
    const IntPoint origin = ViewOrigin();
    const float zoom = GetMainFrameState().m_Zoom;
    CGlyphHolder* holder = GetSymbolHolder();
    // Both searches have to fail for the click to count as a miss; a hit on either a point or a
    // control point starts the edit.
    if (!holder || (FindVertexAt(point, origin, zoom) < 0 && FindControlPointAt(point, origin, zoom) < 0))
        return 0;
    // These two flags form a pair: the holder's says that some instance is in edit, the record's
    // says which. OtherInstanceEdits relies on both being set together.
    holder->m_PointMark = 1;
    m_SymbolPointEditing = 1;
    return 1;
}

int ShapeByFrame::AddVertexIfDefinition(const CShapeParent* definition, CVertexParent* vertexParent)
{
    auto* vector = dynamic_cast<ShapeWVByFrame*>(this);
    // Symbols are turned away because their points belong to the shared drawing; among the rest,
    // just the records of the given definition take the vertex.
    if (IsNonText() || m_Shape != definition || !vector)
        return 0;
    vector->AddVertexForParent(vertexParent);
    return 1;
}

int ShapeByFrame::InsertPointAt(IntPoint point, IntPoint origin, float zoom)
{
    if (RefusedWhileUnselected(*this))
        return 0;
    CMainFrameState& main = GetMainFrameState();
    // The segment is searched with the current view, while the `origin` and `zoom` arguments serve
    // the insertion below.
    const int s = FindSegmentAt(point, ViewOrigin(), main.m_Zoom);
    if (s < 0)
        return 0;
    ShapeWVByFrame* target = nullptr;
    if (IsNonText()) {
        // The mark is not used here, so an insertion goes ahead even if it is already set, and
        // leaves it as it is.
        target = SymbolPointTarget(*this, false);
        if (!target)
            return 0;
        // ToLocalPoint has already taken the view origin out, hence the zero origin. The
        // instance's position goes along as an extra argument.
        target->InsertPointOnSegment(s, ToLocalPoint(point, ViewOrigin(), main.m_Zoom), IntPoint{}, zoom, m_X, m_Y);
    } else {
        target = dynamic_cast<ShapeWVByFrame*>(this);
        if (!target)
            return 0;
        target->InsertPointOnSegment(s, point, origin, zoom);
    }
    // The vertex is read back at the segment's index. Its parent and the target's definition are
    // noted in the main state, the same pair that AddVertexIfDefinition takes.
    const CVertexByFrame* inserted = target->GetVertexAt(s);
    main.m_InsertedDefinition = target->GetShape();
    main.m_InsertedVertexParent = inserted ? inserted->GetParent() : nullptr;
    return 1;
}

int ShapeByFrame::BendSegmentAt(IntPoint point)
{
    // Runs on each call, even if nothing gets bent, and stands before the search so that no vertex
    // or parent pointer taken below is held across the purge.
    if (CZevMovie* movie = GetDocumentHost().GetCurrentMovie())
        movie->PurgeUnusedVertexParents();
    if (RefusedWhileUnselected(*this))
        return 0;
    const CMainFrameState& main = GetMainFrameState();
    const IntPoint origin = ViewOrigin();
    const float zoom = main.m_Zoom;
    const int s = FindSegmentAt(point, origin, zoom);
    if (s < 0)
        return 0;
    ShapeWVByFrame* target = nullptr;
    float px = 0.0f, py = 0.0f;
    if (IsNonText()) {
        // Leaves before the conversion work when the instance question has already been answered
        // with no.
        if (!main.m_ChangeAllAnswer)
            return 0;
        const IntPoint local = ToLocalPoint(point, origin, zoom);
        target = SymbolPointTarget(*this, true);
        if (!target)
            return 0;
        // From pixels back to drawing units, then relative to the drawing: local x 150 at zoom 2
        // with m_X 25 gives 75 - 25 = 50.
        px = static_cast<float>(local.x) / zoom - target->m_X;
        py = static_cast<float>(local.y) / zoom - target->m_Y;
    } else {
        target = dynamic_cast<ShapeWVByFrame*>(this);
        if (!target)
            return 0;
        // Here the view origin is still in the point and has to come off first: x 210, origin 10,
        // zoom 2 and m_X 30 give 100 - 30 = 70.
        px = static_cast<float>(point.x - origin.x) / zoom - m_X;
        py = static_cast<float>(point.y - origin.y) / zoom - m_Y;
    }
    const CVertexByFrame* v = target->GetVertexAt(s);
    // Just straight segments are bent; without this test a curve would be converted as well and
    // have its control point moved.
    if (!v || v->IsCurve() || !v->GetParent())
        return 0;
    target->ConvertVertexKind(v->GetParent());
    // Fetched again after the conversion, so the pointer from before it is not relied on.
    CVertexByFrame* bent = target->GetVertexAt(s);
    if (!bent)
        return 0;
    bent->SetControlX(px);
    bent->SetControlY(py);
    return 1;
}

int ShapeByFrame::ExtendPath(IntPoint point)
{
    if (RefusedWhileUnselected(*this) || IsClosed())
        return 0;
    auto* vector = dynamic_cast<ShapeWVByFrame*>(this);
    // This is the last index, not the count: -1 for an empty path, which leaves both ends null and
    // is refused below. With one vertex first and last are the same.
    const int n = GetVertexCount() - 1;
    const CVertexByFrame* first = n >= 0 ? GetVertexAt(0) : nullptr;
    const CVertexByFrame* last = n >= 0 ? GetVertexAt(n) : nullptr;
    if (!vector || !first || !last)
        return 0;
    const PointView view = PlainView(*this);
    int atEnd = 0;
    if (IsSelected()) {
        auto distance = [&](const CVertexByFrame& v) {
            const IntPoint at = view.Screen(v.GetX(), v.GetY());
            // The squares need 64 bits: a distance of 50,000 pixels squares to 2,500,000,000,
            // beyond a 32-bit int. Comparing squares also saves the root.
            const long long dx = at.x - point.x, dy = at.y - point.y;
            return dx * dx + dy * dy;
        };
        // A tie keeps the first point.
        atEnd = distance(*first) > distance(*last) ? 1 : 0;
    } else if (first->IsSelected()) {
        // When both end points are selected the first one wins, because it is tested first.
        atEnd = 0;
    } else if (last->IsSelected()) {
        atEnd = 1;
    } else {
        return 0;
    }
    vector->AddEndCurveVertex(atEnd, point, ViewOrigin(), GetMainFrameState().m_Zoom);
    return 1;
}

// ---- Selecting points ----

void ShapeByFrame::SelectPointAt(int flags, IntPoint point, int& changed, int& taken)
{
    // While another instance of the same symbol is in edit this one ignores clicks, so the shared
    // drawing's points are worked on through one instance at a time.
    if (!m_PointEditing || (IsNonText() && OtherInstanceEdits(*this)))
        return;
    const PointView view = ViewOf(*this);
    if (!view.points)
        return;
    // Only the hit test uses the converted point; the drag anchor is still calculated in window
    // pixels by Screen.
    const IntPoint at = IsNonText() ? ToLocalPoint(point, ViewOrigin(), view.zoom) : point;
    ClickPoints(view, flags, at, changed, taken);
}

void ShapeByFrame::SelectPointsInRect(int flags, const PixelRect& rect, int& changed, int& added)
{
    if (!m_PointEditing || (IsNonText() && OtherInstanceEdits(*this)))
        return;
    const PointView view = ViewOf(*this);
    if (!view.points)
        return;
    // BoxPoints must stand first, since it does the selecting: with the operands swapped, plain
    // records would not be selected at all. The rectangle stays in window pixels, because
    // BoxHandle compares it with Screen positions.
    if (BoxPoints(view, flags, rect, changed, added) && IsNonText()) {
        // The following edits go to this instance's drawing.
        if (CGlyphHolder* holder = GetSymbolHolder())
            holder->m_PointMark = 1;
        m_SymbolPointEditing = 1;
    }
}

void ShapeByFrame::SelectSkeletonPointAt(int flags, IntPoint point, int& changed, int& taken)
{
    // Bones use plain views, so the click goes in as it came, without conversion.
    ForEachEditedBone(*this, [&](const PointView& view) { ClickPoints(view, flags, point, changed, taken); });
}

void ShapeByFrame::SelectSkeletonPointsInRect(int flags, const PixelRect& rect, int& changed, int& added)
{
    ForEachEditedBone(*this, [&](const PointView& view) { BoxPoints(view, flags, rect, changed, added); });
}

// ---- Pickers ----

int ShapeByFrame::PickColor(IntPoint point, CColorPickPage& page) const
{
    // The result says whether the record was hit, not whether a colour was read: 0 lets the caller
    // try another record, 1 ends the search.
    const CMainFrameState& main = GetMainFrameState();
    if (!IsEditable() || !ContainsPoint(point, ViewOrigin(), main.m_Zoom))
        return 0;
    if (m_Shape && m_Shape->GetFillBitmap()) {
        // A bitmap fill has no one colour: the pixel on screen counts.
        const CDibSurface* surface = main.m_PresentedSurface;
        // The record was hit but there is no pixel to read, so the page keeps its colour and its
        // redraw count.
        if (!surface || !surface->Contains(point.x, point.y))
            return 1;
        page.m_Color = surface->GetPixel(point.x, point.y);
        // The pixel read is already a blended, visible colour, so no transparency goes with it.
        page.m_Transparency = 0;
    } else {
        page.m_Color = m_BodyColor;
        page.m_Transparency = m_BodyTransparency;
    }
    ++page.m_SampleRedraws;
    return 1;
}

int ShapeByFrame::PickGradient(IntPoint point, CGradientPickPage& page) const
{
    if (!IsEditable() || !ContainsPoint(point, ViewOrigin(), GetMainFrameState().m_Zoom))
        return 0;
    const CGradient* gradient = GetGradient();
    // A hit on a record without a gradient still returns 1 and leaves the page untouched.
    if (!gradient)
        return 1;
    page.m_Focused = 1;
    page.m_Radial = gradient->m_Linear == 0 ? 1 : 0;
    page.m_Matrix = {gradient->m_CenterX, gradient->m_CenterY, gradient->m_ScaleX, gradient->m_ScaleY,
        gradient->m_RotateSkew0, gradient->m_RotateSkew1};
    // Old markers are dropped first; otherwise the bands of an earlier pick would remain in front
    // of the new ones.
    page.m_Markers.clear();
    for (int i = 0; i < gradient->GetBandCount(); ++i) {
        const CGradientBand* band = gradient->GetBand(i);
        page.m_Markers.push_back({band->m_Position, band->m_Color, band->m_Transparency});
    }
    ++page.m_BarRedraws;
    // Without bands there is no first marker to show, and front() on an empty list would be
    // undefined.
    if (page.m_Markers.empty())
        return 1;
    const CFillDialogMarker& first = page.m_Markers.front();
    page.m_CurrentMarker = 0;
    page.m_SampleColor = first.m_Color;
    page.m_SampleAlpha = first.m_Transparency;
    // Turns 0..255 into a whole percentage; the added 127 rounds to the nearest: 128 gives 12927 /
    // 255 = 50, 255 gives 100 and 0 gives 0.
    const int percent = (first.m_Transparency * 100 + 127) / 255;
    // Red is in the low byte: 0x00336699 splits into red 153, green 102 and blue 51. The fourth
    // field is the percentage.
    const int values[4] = {static_cast<int>(first.m_Color & 0xFF), static_cast<int>((first.m_Color >> 8) & 0xFF),
        static_cast<int>((first.m_Color >> 16) & 0xFF), percent};
    for (int i = 0; i < 4; ++i)
        page.m_Fields[static_cast<size_t>(i)] = std::to_string(values[i]);
    return 1;
}

bool ShapeByFrame::IsUnderCursor() const
{
    const CMainFrameState& main = GetMainFrameState();
    // The selection flag is tested first, so unselected records skip the geometric test.
    return IsSelected() && ContainsPoint(IntPoint{main.m_LastMouseX, main.m_LastMouseY}, ViewOrigin(), main.m_Zoom);
}
