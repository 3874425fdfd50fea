// The records' rows in the objects pane and the group selection dialog, and
// the selection kept in step between the pane and the stage.
#include <string>

#include "common/Notices.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/ModelStrings.h"
#include "model/edit/GlobalChange.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/tree/TreeCtrlEx.h"

namespace {

void ReportMissingRow()
{
    common::Tell("hItem is NULL(1) -- write this down");
}

// The row's data must be the record that remembers the row; anything else
// means the pane was not rebuilt after an edit, and selecting through it
// would pick a stale object.
bool CheckRowData(const CTreeCtrlEx& tree, const CTreeItem& record)
{
    if (tree.GetItemData(record.GetTreeHandle()) == &record)
        return true;
    common::Tell("Bad shape pointer -- what operation occurred before select?");
    GetDocumentHost().WriteBugReport("Bad shape pointer");
    common::Tell(ModelString(IDS_CHANGES_NOT_SAVED));
    return false;
}

// The row (of the record or of the group above it) says whether the record
// is selected on the stage.
void TakeRowSelection(ShapeByFrame& record, HTREEITEM row, CMainFrameState& mainFrame, const CTreeCtrlEx& tree,
    CVKeyFrame* keyFrame)
{
    if (tree.IsSelected(row)) {
        // Selecting runs the command and raises m_SelectionChanged. The deselecting path below
        // clears the fields itself and leaves that flag as it was.
        CGlobalSelectShape(mainFrame, &record).Execute();
        mainFrame.m_SelectionChanged = 1;
        return;
    }
    // The all-frames mark sits on the shared definition and cannot stay set once the record of one
    // frame is no longer selected.
    record.m_Selected = 0;
    if (CShapeParent* definition = record.GetShape())
        definition->m_SelectedInAllFrames = 0;
    // Only an unselected group gets here, and a null keyFrame skips the step.
    if (keyFrame && record.IsGroup())
        record.DeselectEnclosingGroups(*keyFrame);
}

// Counts down because the last child is the topmost. The test comes before the decrement, so three
// children are visited as 2, 1, 0 and an empty group visits nothing.
template <class Visit>
void EachChildTopmostFirst(CShapeGroup& group, Visit&& visit)
{
    for (int i = group.GetChildCount(); i-- > 0;)
        if (ShapeByFrame* child = group.GetChildAt(i))
            visit(*child);
}

}  // namespace

// ---- Plain records ----

void ShapeByFrame::AddToShapeTree(CTreeCtrlEx& tree, HTREEITEM parent)
{
    std::string name;
    GetName(name);
    SetLabel(name);
    int image = 0, selected = 0;
    GetShapeTreeImages(image, selected);
    // The row carries this record's address as its data, which CheckRowData compares later. The
    // stored handle is what the selection methods below work through.
    SetTreeHandle(tree.InsertItem(name, image, selected, parent, this));
}

void ShapeByFrame::AddToGroupTree(CTreeCtrlEx& tree, HTREEITEM parent, int /*expand*/)
{
    std::string name;
    GetName(name);
    int image = 0, selected = 0;
    GetGroupTreeImages(image, selected);
    // The new row's handle is not stored, so m_TreeHandle still names the row in the objects pane
    // while the dialog has its own rows.
    tree.InsertItem(name, image, selected, parent, this);
}

int ShapeByFrame::SelectTreeItem(CTreeCtrlEx& tree)
{
    if (!IsSelected())
        return 0;
    if (!m_TreeHandle) {
        ReportMissingRow();
        return 0;
    }
    // The answer 1 tells an enclosing group that it must expand. A selected record without a row
    // answers 0.
    tree.SelectItem(m_TreeHandle, true);
    return 1;
}

void ShapeByFrame::ClearTreeItemSelection(CTreeCtrlEx& tree)
{
    if (m_TreeHandle)
        tree.ClearSelected(m_TreeHandle);
}

void ShapeByFrame::SelectTreeItemFirst(CTreeCtrlEx& tree, int& first)
{
    if (!IsSelected())
        return;
    // One `first` runs through the whole walk. With two selected records that have rows, the first
    // passes false to SelectItem and sets it, and the second passes true.
    if (m_TreeHandle)
        tree.SelectItem(m_TreeHandle, first != 0);
    first = 1;
}

void ShapeByFrame::ApplyTreeSelection(CMainFrameState& mainFrame, CTreeCtrlEx& tree, CVKeyFrame* keyFrame)
{
    // Without a row, or with a row that holds another record, the selection on the stage stays as
    // it is.
    if (!m_TreeHandle || !CheckRowData(tree, *this))
        return;
    TakeRowSelection(*this, m_TreeHandle, mainFrame, tree, keyFrame);
}

void ShapeByFrame::ApplyParentTreeSelection(CMainFrameState& mainFrame, CTreeCtrlEx& tree, CVKeyFrame* keyFrame)
{
    const CTreeItem* owner = GetOwnerItem();
    if (!owner || !owner->GetTreeHandle())
        return;
    // The row belongs to the owner, so its data is not this record and CheckRowData would reject
    // it.
    TakeRowSelection(*this, owner->GetTreeHandle(), mainFrame, tree, keyFrame);
}

ShapeByFrame* ShapeByFrame::HitTestPoint(IntPoint point, int& index, int& kind, int vertexKind, int controlKind)
{
    CMainFrameState& mainFrame = GetMainFrameState();
    const IntPoint origin{mainFrame.m_ScrollOriginX, mainFrame.m_ScrollOriginY};
    int hit = FindVertexAt(point, origin, mainFrame.m_Zoom);
    if (hit >= 0) {
        kind = vertexKind;
    } else {
        // Control points are tried only when no vertex is hit, so a vertex wins where both lie
        // under the point. On a miss `index` and `kind` keep their old values.
        hit = FindControlPointAt(point, origin, mainFrame.m_Zoom);
        if (hit < 0)
            return nullptr;
        kind = controlKind;
    }
    index = hit;
    mainFrame.m_PointHit = 1;
    return this;
}

// ---- Groups: a row with the members below it, the topmost first ----

void CShapeGroup::AddToShapeTree(CTreeCtrlEx& tree, HTREEITEM parent)
{
    std::string name;
    GetName(name);
    SetLabel(name);
    SetTreeHandle(tree.InsertItem(name, kGroupTreeImage, kGroupTreeImage, parent, this));
    // The group's row must exist first, since the children are inserted below its handle. The
    // owner set here is what ApplyParentTreeSelection reads later.
    EachChildTopmostFirst(*this, [&](ShapeByFrame& c) {
        c.SetOwnerItem(this);
        c.AddToShapeTree(tree, m_TreeHandle);
    });
}

void CShapeGroup::AddToGroupTree(CTreeCtrlEx& tree, HTREEITEM parent, int expand)
{
    std::string name;
    GetName(name);
    HTREEITEM row = tree.InsertItem(name, kGroupTreeImage, kGroupTreeImage, parent, this);
    // The children go below the local row, and `expand` is handed on so that nested groups open
    // too.
    EachChildTopmostFirst(*this, [&](ShapeByFrame& c) { c.AddToGroupTree(tree, row, expand); });
    if (expand)
        tree.Expand(row);
}

int CShapeGroup::SelectTreeItem(CTreeCtrlEx& tree)
{
    if (!m_TreeHandle)
        ReportMissingRow();
    int selected = 0;
    if (IsSelected() && m_TreeHandle) {
        tree.SelectItem(m_TreeHandle, true);
        selected = 1;
    }
    int childSelected = 0;
    // The call stands on the right of |=, so it runs for every child even after one has answered
    // 1. A selected record two groups deep makes both groups expand.
    EachChildTopmostFirst(*this, [&](ShapeByFrame& c) { childSelected |= c.SelectTreeItem(tree); });
    if (childSelected && m_TreeHandle)
        tree.Expand(m_TreeHandle);
    return selected | childSelected;
}

void CShapeGroup::ClearTreeItemSelection(CTreeCtrlEx& tree)
{
    ShapeByFrame::ClearTreeItemSelection(tree);
    EachChildTopmostFirst(*this, [&](ShapeByFrame& c) { c.ClearTreeItemSelection(tree); });
}

void CShapeGroup::SelectTreeItemFirst(CTreeCtrlEx& tree, int& first)
{
    // The group takes its turn before its members, so a selected group uses up the `first` state
    // ahead of them.
    ShapeByFrame::SelectTreeItemFirst(tree, first);
    EachChildTopmostFirst(*this, [&](ShapeByFrame& c) { c.SelectTreeItemFirst(tree, first); });
}

void CShapeGroup::ApplyTreeSelection(CMainFrameState& mainFrame, CTreeCtrlEx& tree, CVKeyFrame* keyFrame)
{
    // Members go first, so the group's own row has the last word: an unselected nested group calls
    // DeselectEnclosingGroups before this group reads its row.
    EachChildTopmostFirst(*this, [&](ShapeByFrame& c) { c.ApplyTreeSelection(mainFrame, tree, keyFrame); });
    ShapeByFrame::ApplyTreeSelection(mainFrame, tree, keyFrame);
}

void CShapeGroup::ApplyParentTreeSelection(CMainFrameState& mainFrame, CTreeCtrlEx& tree, CVKeyFrame* keyFrame)
{
    EachChildTopmostFirst(*this, [&](ShapeByFrame& c) { c.ApplyParentTreeSelection(mainFrame, tree, keyFrame); });
    // A nested group reads its own row here, while a plain member reads the row of its owner.
    if (m_TreeHandle)
        TakeRowSelection(*this, m_TreeHandle, mainFrame, tree, keyFrame);
}
