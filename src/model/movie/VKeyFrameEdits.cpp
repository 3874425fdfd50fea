/*
 * Edits the shape records of one key frame: styles, deletions, text conversion, marks, bone
 * bindings and masks, with look-ups and counts beside them. The change to a single record is left
 * to ShapeByFrame; the methods here decide which records are visited, in what order and in how
 * many passes. Style and mark edits run through ApplyToRecords in list order, while deletions and
 * conversions walk Shapes() from the end because they take records out and delete them. A list
 * entry may be null and is then skipped. Some methods go through the lists in m_ModifiedFrames
 * instead of the current one.
 */
#include <utility>

#include "common/Notices.h"
#include "model/MainFrameState.h"
#include "model/ModelStrings.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "render/polygon/ShapeFootPrint.h"

namespace {

// The menu command of the object tool ("Select/Move").
constexpr int kSelectMoveCommand = 32882;

}  // namespace

// ---- Styles: a preparation pass, then the edit, both in list order ----

template <class Edit>
void CVKeyFrame::ApplyToRecords(bool prepare, Edit&& edit)
{
    const auto records = CurrentShapes();
    // An empty frame returns before MarkChanged, so it is not reported as edited.
    if (records.empty())
        return;
    // The marks of all records are cleared before the first edit. Clearing inside the loop would
    // wipe marks set by records already edited in this pass.
    if (prepare)
        ClearHolderStyleMarks();
    for (ShapeByFrame* record : records)
        if (record)
            edit(*record);
    MarkChanged();
}

void CVKeyFrame::ApplyGradientFill(const CGradient* gradient)
{
    ApplyToRecords(true, [&](ShapeByFrame& r) { r.ApplyGradientFill(gradient); });
}

void CVKeyFrame::ApplyShapeBitmap(CShapeBitmap* bitmap, float scaleX, float scaleY, float rotate0, float rotate1,
    float x, float y)
{
    ApplyToRecords(true, [&](ShapeByFrame& r) { r.ApplyFillBitmap(bitmap, scaleX, scaleY, rotate0, rotate1, x, y); });
}

// Filled Shape and Transparent Fill: the selected records become filled or
// unfilled; a shared drawing changes once, after one question.
void CVKeyFrame::ApplyFillColor()
{
    ApplyToRecords(true, [](ShapeByFrame& r) { r.FillOn(); });
}

void CVKeyFrame::ApplyFillTransparency()
{
    ApplyToRecords(true, [](ShapeByFrame& r) { r.FillOff(); });
}

void CVKeyFrame::ApplyBorderColor()
{
    ApplyToRecords(true, [](ShapeByFrame& r) { r.ApplyBorderColor(); });
}

void CVKeyFrame::ApplyBorderThickness()
{
    ApplyToRecords(true, [](ShapeByFrame& r) { r.ApplyBorder(); });
}

void CVKeyFrame::ApplyBorderStyle()
{
    ApplyToRecords(true, [](ShapeByFrame& r) { r.ApplyBorderStyle(); });
}

void CVKeyFrame::ApplyDropShadow(int on, int dx, int dy, uint32_t color, int transparency)
{
    // Only the low byte of `on` is handed over, so 1 stays 1 and 256 becomes 0.
    ApplyToRecords(true, [&](ShapeByFrame& r) { r.SetDropShadow(on & 0xFF, dx, dy, color, transparency); });
}

void CVKeyFrame::ApplyBodyColor()
{
    // Both passes use the same flag, which starts at 0. All records are marked before any is
    // coloured, so the two calls must not be merged into one loop.
    int flag = 0;
    ApplyToRecords(false, [&](ShapeByFrame& r) { r.MarkForBodyColor(flag); });
    ApplyToRecords(false, [&](ShapeByFrame& r) { r.ApplyBodyColor(flag); });
}

void CVKeyFrame::ApplyEasing(int easing)
{
    ApplyToRecords(false, [&](ShapeByFrame& r) { r.SetEasingIfEditable(easing); });
}

// ---- Deletions, last record first ----

template <class Doomed>
void CVKeyFrame::DeleteRecordsIf(Doomed&& doomed)
{
    auto& list = Shapes();
    // Counting down keeps the indices still to come valid: when entry 1 of 3 is removed, old entry
    // 2 moves to place 1 but has already been visited. The test i-- > 0 gives 2, 1, 0 for three
    // records and no round for an empty list.
    for (int i = list.GetSize(); i-- > 0;) {
        ShapeByFrame* record = list.GetAt(i);
        if (record && doomed(*record)) {
            // The record leaves the list before it is deleted, so the list never holds a freed
            // pointer. The key frame owns its records, hence the delete.
            list.RemoveAt(i);
            delete record;
        }
    }
    // Runs even if no record was removed.
    MarkChanged();
}

void CVKeyFrame::DeleteSelectedShapes()
{
    // A group drops its selected children and goes once it is empty.
    DeleteRecordsIf([](ShapeByFrame& r) { return r.RemoveSelectedChildren() != 0; });
}

void CVKeyFrame::DeleteShapesOfDefinition(const CShapeParent* definition)
{
    DeleteRecordsIf([definition](ShapeByFrame& r) { return r.RemoveChildrenOfDefinition(definition) != 0; });
}

void CVKeyFrame::DeleteSelectedPoints(int& warned)
{
    // Stays 1 unless a record reports points it could not delete; one value gathers the result of
    // both passes.
    int ok = 1;
    ApplyToRecords(true, [&](ShapeByFrame& r) { r.DeleteSelectedPoints(ok); });
    // A second pass, so that control points are handled only after the ordinary points of all
    // records. It clears the holder marks again, since the first pass may have set them.
    ApplyToRecords(true, [&](ShapeByFrame& r) { r.DeleteSelectedControlPoints(ok); });
    // The caller keeps `warned` across calls. With 0 passed in and a failure, the message appears
    // and `warned` becomes 1, so later calls that get the same variable stay silent.
    if (!ok && !warned) {
        common::Tell(ModelString(IDS_POINTS_NOT_DELETED));
        warned = 1;
    }
    GetMainFrameState().UpdateSelectionKind();
}

void CVKeyFrame::RemoveShapesOwnedBy(const CShapeParent* owner)
{
    // Owned records go first, then the survivors drop their owned children. CurrentShapes() is
    // asked for again after the deletion, so the second loop meets no deleted record.
    DeleteRecordsIf([owner](const ShapeByFrame& r) { return r.IsOwnedBy(owner); });
    for (ShapeByFrame* record : CurrentShapes())
        if (record)
            record->RemoveChildrenOwnedBy(owner);
}

// ---- Text conversion ----

template <class Convert>
void CVKeyFrame::ConvertRecords(int label, Convert&& convert)
{
    // Converts records from last to first and replaces those for which `convert` returns true; the
    // others stay as they are. The converter receives this key frame through its caller's lambda,
    // and may add records to it while the loop runs.
    if (GetShapeCount() < 1)
        return;
    // The modification is opened before the first record changes, and the list is fetched only
    // afterwards.
    BeginModification(0, ModelString(label), 0);
    auto& list = Shapes();
    // The loop only goes down, so records that a conversion appends at the end are not converted
    // in turn.
    for (int i = list.GetSize(); i-- > 0;) {
        ShapeByFrame* record = list.GetAt(i);
        if (!record || !convert(*record))
            continue;
        // Bindings to the old record must go while its pointer is still valid, before the removal
        // and the delete below.
        UnbindBone(record);
        // The conversion may have added records; find the old one again.
        const int at = list.Find(record);
        // If the record stood at 2 and two new ones were put before it, Find gives 4, and removing
        // at i would take out a wrong record. A negative result means it is no longer in the list;
        // it is still deleted.
        if (at >= 0)
            list.RemoveAt(at);
        delete record;
    }
    MarkChanged();
    // Posted once after the loop, also when no record was converted.
    GetMainFrameState().PostCommand(kSelectMoveCommand);
}

void CVKeyFrame::BreakIntoCharacters()
{
    ConvertRecords(IDS_BREAK_INTO_CHARACTERS, [this](ShapeByFrame& r) { return r.BreakTextIntoLetters(*this) != 0; });
}

void CVKeyFrame::ConvertTextToShapes()
{
    ConvertRecords(IDS_CONVERT_TEXT_TO_SHAPES, [this](ShapeByFrame& r) { return r.ConvertTextToOutline(*this) != 0; });
}

// ---- Points, marks and bones bindings ----

void CVKeyFrame::SetSelectedPointPosition(float x, float y)
{
    // Stops at the first record that accepts the move, so at most one record is changed by a call.
    for (ShapeByFrame* record : CurrentShapes())
        if (record && record->MoveSelectedPointTo(x, y))
            break;
    MarkChanged();
}

void CVKeyFrame::MarkSelectedShapes(int all)
{
    ApplyToRecords(false, [all](ShapeByFrame& r) { r.SetMarkFromSelection(all); });
}

void CVKeyFrame::MarkSelectedBones(int all)
{
    ApplyToRecords(false, [all](ShapeByFrame& r) { r.SetBoneMarks(all); });
}

void CVKeyFrame::SelectMarkedShapes()
{
    ApplyToRecords(false, [](ShapeByFrame& r) { r.SelectIfDefinitionMarked(); });
}

void CVKeyFrame::SelectMarkedPoints()
{
    ApplyToRecords(false, [](ShapeByFrame& r) { r.SelectMarkedPoints(); });
}

void CVKeyFrame::NotifyMarkedPoints()
{
    ApplyToRecords(false, [](ShapeByFrame& r) { r.NotifyMarkedPoints(); });
}

void CVKeyFrame::MarkBoundBones()
{
    ApplyToRecords(false, [](ShapeByFrame& r) { r.MarkOwnBoundBonePoints(); });
}

void CVKeyFrame::ClearBoundBoneMarks()
{
    ApplyToRecords(false, [](ShapeByFrame& r) { r.ClearOwnBonePointMarks(); });
}

void CVKeyFrame::UnbindBone(const ShapeByFrame* bone)
{
    // The bone is only a key to match bindings against. Each record is asked, since any of them
    // may hold one; ConvertRecords relies on this before it deletes a record.
    ApplyToRecords(false, [bone](ShapeByFrame& r) { r.RemoveOwnBindingsOf(bone); });
}

void CVKeyFrame::UnbindPoint(const CVertexByFrame* point)
{
    ApplyToRecords(false, [point](ShapeByFrame& r) { r.RemoveOwnBindingsOfPoint(point); });
}

void CVKeyFrame::ReplaceMappedVertex(const CVertexByFrame* old, CVertexByFrame* replacement)
{
    // Works outside ApplyToRecords and therefore does not call MarkChanged.
    for (ShapeByFrame* record : CurrentShapes())
        if (record)
            record->ReplaceOwnBoundPoint(old, replacement);
}

void CVKeyFrame::BindSelectedPoints(int a, int b)
{
    // Without a footprint every bone point counts as reachable.
    const CShapeFootPrint none;
    ApplyToRecords(false, [&](ShapeByFrame& r) { r.BindPointsToOwnSkeleton(none, a, b); });
}

void CVKeyFrame::BuildFootprints(CShapeFootPrint& grid, int width, int height, CPoint origin)
{
    // The size is settled first, then the grid is emptied, so that nothing from an earlier build
    // remains.
    grid.EnsureSize(width, height);
    grid.Clear();
    for (ShapeByFrame* record : CurrentShapes())
        if (record)
            record->DrawFootprint(grid, origin);
    // Skeletons get a pass of their own: that of the first record is drawn after the shape of the
    // last one.
    for (ShapeByFrame* record : CurrentShapes())
        if (record)
            record->DrawSkeletonFootprint(grid, origin);
}

// ---- Masks ----

void CVKeyFrame::ResolveMasks(int skip)
{
    // Most frames of a long timeline hold nothing to link.
    if (skip || std::as_const(*this).Shapes().GetSize() == 0)
        return;
    const auto records = CurrentShapes();
    // Links that come out the same are not written again.
    const CMaskLinkBatch links;
    // All old links are cleared before the first new one is assigned. In a single loop,
    // AssignMaskToLayers could still meet links left from the previous order of the records. The
    // batch object above must live through both loops.
    for (auto it = records.rbegin(); it != records.rend(); ++it)
        if (*it)
            (*it)->ClearMask();
    for (auto it = records.rbegin(); it != records.rend(); ++it)
        if (*it)
            (*it)->AssignMaskToLayers(*this);
}

// ---- Look-ups and counts ----

void CVKeyFrame::ReplaceShapeDefinition(const CShapeParent* old, CShapeParent* replacement)
{
    // Every list in m_ModifiedFrames is walked, so that no stored state keeps a pointer to the old
    // definition.
    for (int s = 0; s < m_ModifiedFrames.GetSize(); ++s) {
        const auto& list = m_ModifiedFrames.GetAt(s)->m_Shapes;
        for (int i = 0; i < list.GetSize(); ++i)
            if (ShapeByFrame* record = list.GetAt(i))
                record->ReplaceDefinition(old, replacement);
    }
    MarkChanged();
}

ShapeByFrame* CVKeyFrame::FindShapeOfDefinition(const CShapeParent* definition, int hint) const
{
    const auto& list = Shapes();
    if (list.IsEmpty())
        return nullptr;
    // The hint is an index where the record is expected. A negative, outdated or too large hint
    // only costs the full search below; if several records share the definition, the hinted one
    // wins.
    if (hint >= 0 && hint < list.GetSize()) {
        ShapeByFrame* record = list.GetAt(hint);
        if (record && record->GetShape() == definition)
            return record;
    }
    return FindShapeByDefinition(definition);
}

ShapeByFrame* CVKeyFrame::FindTopSelectedShape() const
{
    // Searches from the end of the list and returns what FindSelected yields, which need not be
    // the record itself.
    const auto records = CurrentShapes();
    for (auto it = records.rbegin(); it != records.rend(); ++it)
        if (*it)
            if (ShapeByFrame* found = (*it)->FindSelected())
                return found;
    return nullptr;
}

ShapeByFrame* CVKeyFrame::GetTopSelectedShape() const
{
    // Unlike FindTopSelectedShape, this tests the records themselves only, and they must be
    // editable too.
    const auto records = CurrentShapes();
    for (auto it = records.rbegin(); it != records.rend(); ++it)
        if (*it && (*it)->IsSelected() && (*it)->IsEditable())
            return *it;
    return nullptr;
}

ShapeByFrame* CVKeyFrame::GetSingleSelectedSymbol() const
{
    // Null means either no match or more than one; the search ends at the second match.
    ShapeByFrame* single = nullptr;
    for (ShapeByFrame* record : CurrentShapes())
        if (record && record->IsSelected() && record->IsSymbol() && record->IsEditable()) {
            if (single)
                return nullptr;
            single = record;
        }
    return single;
}

void CVKeyFrame::GetSingleSymbolTransform(CSymbolTransformInfo& info) const
{
    // Reset first, so without a single symbol the caller sees default values and not those of an
    // earlier call.
    info = CSymbolTransformInfo{};
    if (const ShapeByFrame* symbol = GetSingleSelectedSymbol()) {
        info.m_HasSymbol = 1;
        info.m_ScaleX = symbol->GetScaleX();
        info.m_ScaleY = symbol->GetScaleY();
        info.m_Skew0 = symbol->GetSkew0();
        info.m_Skew1 = symbol->GetSkew1();
    }
}

CVertexParent* CVKeyFrame::GetSingleSelectedVertexParent() const
{
    if (!GetMainFrameState().m_bPointsSelected)
        return nullptr;
    CVertexParent* single = nullptr;
    for (ShapeByFrame* record : CurrentShapes())
        if (record)
            if (CVertexParent* parent = record->GetSingleSelectedPointParent()) {
                // A second record with a result ends the search, even if it names the same parent
                // as the first.
                if (single)
                    return nullptr;
                single = parent;
            }
    return single;
}

void CVKeyFrame::CountDefinitionUses(const CShapeParent* definition, int& count) const
{
    // The count is not set to zero here; the caller initialises it and can add up several key
    // frames.
    for (ShapeByFrame* record : CurrentShapes())
        if (record)
            record->CountDefinitionUses(definition, count);
}

void CVKeyFrame::CountDefinitionUsesInAllStates(const CShapeParent* definition, int& count) const
{
    // Covers each stored list, so an object present in three of them can be counted three times.
    for (int s = 0; s < m_ModifiedFrames.GetSize(); ++s) {
        const auto& list = m_ModifiedFrames.GetAt(s)->m_Shapes;
        for (int i = 0; i < list.GetSize(); ++i)
            if (const ShapeByFrame* record = list.GetAt(i))
                record->CountDefinitionUses(definition, count);
    }
}

void CVKeyFrame::CountVertexParentUsesInAllStates(const CVertexParent* vertexParent, int& count) const
{
    // Goes through the stored lists like the definition count above, again adding to the caller's
    // value.
    for (int s = 0; s < m_ModifiedFrames.GetSize(); ++s) {
        const auto& list = m_ModifiedFrames.GetAt(s)->m_Shapes;
        for (int i = 0; i < list.GetSize(); ++i)
            if (const ShapeByFrame* record = list.GetAt(i))
                record->CountVertexParentUses(vertexParent, count);
    }
}
