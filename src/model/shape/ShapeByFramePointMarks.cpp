// The point-selection walks of one record: deselecting, marking the vertex
// definitions of what is selected and selecting the points of marked (or
// selected) definitions again, over the record's own points, its skeleton's
// bones, or the drawing a glyph symbol shows.
#include "model/bones/SharedJoint.h"
#include "model/bones/Skeleton.h"
#include "model/holder/GlyphHolder.h"
#include "model/shape/ShapeByFrame.h"
#include "model/vertex/VertexByFrame.h"
#include "model/vertex/VertexParent.h"

namespace {

// Visits points in index order and reads the count again on each step. Empty slots are skipped, so
// a visitor gets a reference and needs no null test. The record is const, yet its vertices come
// out mutable, which is what lets a visitor change their selection.
template <class Visit>
void ForEachPoint(const ShapeByFrame& record, Visit&& visit)
{
    for (int i = 0; i < record.GetVertexCount(); ++i)
        if (CVertexByFrame* v = record.GetVertexAt(i))
            visit(*v);
}

template <class Visit>
void ForEachBonePoint(const CSkeleton* skeleton, Visit&& visit)
{
    // A missing skeleton counts as one without bones, so the callers below pass GetSkeleton() on
    // untested.
    if (!skeleton)
        return;
    for (int b = 0; b < skeleton->GetBoneCount(); ++b)
        if (const ShapeByFrame* bone = skeleton->GetBoneAt(b))
            ForEachPoint(*bone, visit);
}

// The mark is put on the parent, not on the vertex, so vertices of other records that have the
// same parent can find it. It is set here and not cleared: marks left from an earlier pass would
// be picked up again.
void Mark(CVertexByFrame& v)
{
    if (CVertexParent* parent = v.GetParent())
        parent->m_bMarked = 1;
}

bool ParentMarked(const CVertexByFrame& v)
{
    return v.GetParent() && v.GetParent()->m_bMarked;
}

bool ParentSelected(const CVertexByFrame& v)
{
    return v.GetParent() && v.GetParent()->m_bSelectedInAllFrames;
}

}  // namespace

void ShapeByFrame::DeselectAllPoints()
{
    ForEachPoint(*this, [](CVertexByFrame& v) {
        v.Deselect();
        v.DeselectControl();
    });
}

void ShapeByFrame::DeselectPoints()
{
    ForEachPoint(*this, [](CVertexByFrame& v) { v.Deselect(); });
}

void ShapeByFrame::DeselectControlPoints()
{
    ForEachPoint(*this, [](CVertexByFrame& v) { v.DeselectControl(); });
}

void ShapeByFrame::SelectPointsOfSelectedParents()
{
    ForEachPoint(*this, [](CVertexByFrame& v) {
        if (ParentSelected(v))
            v.Select();
    });
}

void ShapeByFrame::SelectControlPointsOfSelectedParents()
{
    ForEachPoint(*this, [](CVertexByFrame& v) {
        if (v.IsCurve() && ParentSelected(v))
            v.SelectControl();
    });
}

void ShapeByFrame::DeselectDrawingPoints()
{
    if (!IsNonText()) {
        DeselectAllPoints();
        return;
    }
    // The holder of the points being edited keeps them.
    const CGlyphHolder* holder = GetSymbolHolder();
    if (!holder || holder->m_EditMark)
        return;
    // A symbol without a current drawing has nothing to deselect.
    if (ShapeByFrame* drawing = holder->GetCurrentShape())
        drawing->DeselectAllPoints();
}

void ShapeByFrame::DeselectSkeletonPoints()
{
    ForEachBonePoint(GetSkeleton(), [](CVertexByFrame& v) {
        v.Deselect();
        v.DeselectControl();
    });
}

// Selects control points, the counterpart of SelectMarkedPoints for curve handles. Straight points
// are passed over even when their parent is marked.
void ShapeByFrame::NotifyMarkedPoints()
{
    ForEachPoint(*this, [](CVertexByFrame& v) {
        if (v.IsCurve() && ParentMarked(v))
            v.SelectControl();
    });
}

// First step of a pair: finish marking over the records concerned before SelectMarkedPoints runs,
// or points visited early miss marks that are set later.
void ShapeByFrame::MarkSelectedPointParents()
{
    ForEachPoint(*this, [](CVertexByFrame& v) {
        if (v.IsSelected())
            Mark(v);
    });
}

void ShapeByFrame::MarkSelectedControlParents()
{
    ForEachPoint(*this, [](CVertexByFrame& v) {
        if (v.IsControlSelected())
            Mark(v);
    });
}

void ShapeByFrame::MarkSelectedBonePointParents()
{
    ForEachBonePoint(GetSkeleton(), [](CVertexByFrame& v) {
        if (v.IsSelected())
            Mark(v);
    });
}

void ShapeByFrame::SelectMarkedPoints()
{
    ForEachPoint(*this, [](CVertexByFrame& v) {
        if (ParentMarked(v))
            v.Select();
    });
}

// Selects the bones' points and leaves their control points as they are.
void ShapeByFrame::UpdateMarkedBonePoints()
{
    ForEachBonePoint(GetSkeleton(), [](CVertexByFrame& v) {
        if (ParentMarked(v))
            v.Select();
    });
}

void ShapeByFrame::SnapJointsOf(CSkeleton* skeleton, bool selectedOnly)
{
    if (skeleton)
        skeleton->AlignJoints(selectedOnly);
}
