// The moves that gather a selection into one run of levels, and Add to
// Group, which moves selected objects into a selected group.
#include "editing/commands/EditCommands.h"
#include "editing/commands/FrameRecords.h"

#include <algorithm>
#include <set>
#include <vector>

#include "document/ZevDoc.h"
#include "editing/dialogs/ShapeDialogs.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/group/ShapeGroup.h"
#include "platform/Messages.h"
#include "ui/Wnd.h"

namespace editing {

using Definitions = std::set<const CShapeParent*>;

// Both bounds are exclusive, and a definition without a record in the current key frame counts as
// unselected. With low 2 and high 6, levels 3, 4 and 5 are looked at; if the object at 4 is
// selected, the result holds those at 3 and 5.
Definitions CEditCommands::UnselectedBetween(int low, int high) const
{
    Definitions out;
    const CZevMovie* movie = Movie();
    const CVKeyFrame* current = CurrentKeyFrame();
    if (!movie || !current)
        return out;
    const std::vector<ShapeByFrame*> records = RecordsOf(*current);
    for (int i = 0; i < movie->GetShapeParentCount(); ++i) {
        const CShapeParent* d = movie->GetShapeParent(i);
        if (!d || d->GetLevel() <= low || d->GetLevel() >= high)
            continue;
        const bool selected = std::any_of(records.begin(), records.end(), [d](const ShapeByFrame* r) {
            return r->GetShape() == d && r->IsSelected();
        });
        if (!selected)
            out.insert(d);
    }
    return out;
}

// The unselected objects between the two are handed to ReorderDefinitions with the bottom one as
// the anchor. Nothing in between counts as success, so false means a missing end or a refused
// move.
bool CEditCommands::GatherBelowSelection(const CShapeParent* top, const CShapeParent* bottom)
{
    if (!top || !bottom)
        return false;
    ResetBufferState();
    const Definitions between = UnselectedBetween(bottom->GetLevel(), top->GetLevel());
    return between.empty() || ReorderDefinitions(between, bottom, false);
}

// The counterpart of GatherBelowSelection: the same objects are found, but the top one is the
// anchor.
bool CEditCommands::GatherAboveSelection(const CShapeParent* top, const CShapeParent* bottom)
{
    if (!top || !bottom)
        return false;
    ResetBufferState();
    const Definitions between = UnselectedBetween(bottom->GetLevel(), top->GetLevel());
    return between.empty() || ReorderDefinitions(between, top, true);
}

bool CEditCommands::CanAddToGroup() const
{
    const CMainFrameState& state = m_Host.EditingState();
    // Two selected records are the least that can work, one group and one object to join it.
    // Whether a group is among them is left to AddToGroup, which tells the user if not.
    return !Busy() && !state.m_EditedSymbol && !state.m_EditingButtonState && SelectedCount() >= 2;
}

namespace {

// The IsGroup test has to come before the cast, as the static_cast checks nothing itself. Null
// means the group has no record in this frame.
CShapeGroup* GroupRecordOf(const CVKeyFrame& frame, const CShapeParent* group)
{
    for (ShapeByFrame* record : RecordsOf(frame))
        if (record->IsGroup() && record->GetShape() == group)
            return static_cast<CShapeGroup*>(record);
    return nullptr;
}

// The records of `moving`, topmost first, leave the frame for the group,
// each at `position` so that they keep their order.
void MoveIntoGroup(CVKeyFrame& frame, CShapeGroup& group, const Definitions& moving, int position)
{
    // RecordsOf returns a list of its own, so taking records out of the frame does not disturb the
    // loop. With A, B, C from the bottom and position 0, C goes in first, then B before it, then
    // A, and the group holds A, B, C.
    const std::vector<ShapeByFrame*> records = RecordsOf(frame);
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        ShapeByFrame* record = *it;
        if (record == &group || !moving.count(record->GetShape()))
            continue;
        record->Deselect();
        frame.RemoveShape(record);
        group.InsertChildAt(record, position);
        record->SetGroupParent(group.GetShape());
    }
}

}  // namespace

void CEditCommands::AddToGroup()
{
    CZevMovie* movie = Movie();
    CZevDoc* doc = m_Host.EditedDocument();
    CVKeyFrame* current = CurrentKeyFrame();
    if (!CanAddToGroup() || !current || !movie)
        return;
    m_Host.EndOperation(true, true);
    std::vector<ShapeByFrame*> records = RecordsOf(*current);
    std::vector<CShapeParent*> groups;
    for (ShapeByFrame* record : records)
        if (record->IsSelectedAndEditable() && record->IsGroup())
            groups.push_back(record->GetShape());
    if (groups.empty()) {
        platform::AfxMessageBox(
            "No group was selected. Select the group to be added to and all objects to add to the group.");
        return;
    }
    // A single selected group is used without asking.
    CShapeParent* group = groups.front();
    if (groups.size() > 1) {
        // Cleared so that an answer that picks nothing is caught by the null test below. A set
        // m_AskGroup replaces the dialog and has to deliver its choice through this variable.
        group = nullptr;
        const bool ok = m_AskGroup ? m_AskGroup(group) : [&] {
            CAddToGroupSelect dialog(doc, m_Host.EditingState().m_CurrentFrame, m_pWindow);
            if (dialog.DoModal() != ui::IDOK)
                return false;
            group = dialog.GetChosen();
            return true;
        }();
        if (!ok || !group)
            return;
    }
    const CShapeGroup* target = GroupRecordOf(*current, group);
    if (!target)
        return;

    // The selected objects on either side of the group's record.
    const CShapeParent* lowest = nullptr;
    const CShapeParent* topmost = nullptr;
    // Records run from the bottom, so this flips once the group's own record is passed. For A, B,
    // group, C, D with A and D selected, lowest becomes A and topmost becomes D; either stays null
    // if its side has no selected, editable object.
    bool above = false;
    for (ShapeByFrame* record : records) {
        if (record == target) {
            above = true;
            continue;
        }
        if (!record->IsSelectedAndEditable())
            continue;
        if (!above && !lowest)
            lowest = record->GetShape();
        if (above)
            topmost = record->GetShape();
    }
    if (!lowest && !topmost)
        return;

    // The objects between go out of the way first, which drops every key
    // frame's history; the move below is then one undo step. A mask that
    // would land inside another mask's range stops the command.
    movie->RebuildLevelsFromFrames();
    // Each part gets its own audit entry and has the glyph holder histories trimmed before its
    // move. A part that fails ends the command, so the second never starts after a failed first.
    auto gather = [&](const char* part, auto move) {
        doc->AddAuditAction(part);
        movie->TrimGlyphHolderHistories();
        return move();
    };
    if (lowest && !gather("Add to Group - part1", [&] { return GatherBelowSelection(group, lowest); }))
        return;
    if (topmost && !gather("Add to Group - part2", [&] { return GatherAboveSelection(topmost, group); }))
        return;

    // What moves: the current key frame's selected objects in the level runs
    // now next to the group.
    current = CurrentKeyFrame();
    // Membership is decided by level after the gathering. With lowest at 3, the group at 6 and
    // topmost at 8, selected objects at 3 to 5 go below and those at 7 and 8 go over; the group's
    // own level belongs to neither.
    Definitions below, over;
    for (ShapeByFrame* record : RecordsOf(*current)) {
        if (!record->IsSelectedAndEditable() || record->GetShape() == group)
            continue;
        const int level = record->GetLevel();
        if (lowest && level >= lowest->GetLevel() && level < group->GetLevel())
            below.insert(record->GetShape());
        else if (topmost && level > group->GetLevel() && level <= topmost->GetLevel())
            over.insert(record->GetShape());
    }
    if (below.empty() && over.empty())
        return;

    // The group's record in the current key frame serves as the pattern for frames that have none.
    const CShapeGroup* model = GroupRecordOf(*current, group);
    // One id for all the key frames ties their changes into a single undo step.
    const int step = doc->NewObjectId();
    for (int k = 0; k < movie->m_KeyFrames.GetSize(); ++k) {
        CVKeyFrame* frame = movie->m_KeyFrames.GetAt(k);
        if (!frame || frame->IsGroup())
            continue;
        const std::vector<ShapeByFrame*> shown = RecordsOf(*frame);
        const bool touched = std::any_of(shown.begin(), shown.end(), [&](const ShapeByFrame* r) {
            return below.count(r->GetShape()) || over.count(r->GetShape());
        });
        // A frame that shows none of the moving objects gets no history entry and no group record.
        if (!touched)
            continue;
        // This has to precede every change to the frame, including the insertion of a missing
        // group record, so that Undo returns to the state before.
        frame->BeginModification(1, "Add to Group", step);
        CShapeGroup* record = GroupRecordOf(*frame, group);
        if (!record) {
            // An object the group never met in this frame: the group comes
            // along, empty until the objects join it.
            CShapeGroup* copy = model ? model->CloneForShape(group) : nullptr;
            // Without a pattern, or if cloning yields nothing, a plain new group record is used.
            record = copy ? copy : new CShapeGroup(group);
            record->Deselect();
            frame->InsertShapeByLevel(record);
        }
        // Objects from below go in under the present children, those from above at the end. The
        // child count is read after the first move: a group of two children that gains one from
        // below takes the others in at index 3.
        MoveIntoGroup(*frame, *record, below, 0);
        MoveIntoGroup(*frame, *record, over, record->GetChildCount());
        frame->m_NeedsRedraw = frame->m_NeedsRebuild = 1;
    }
    current = CurrentKeyFrame();
    // In the current key frame the selection ends as the group alone, now holding the moved
    // objects.
    for (ShapeByFrame* record : RecordsOf(*current))
        record->Deselect();
    if (CShapeGroup* record = GroupRecordOf(*current, group))
        record->Select();
    // Records have left the frames for the group, so the levels are built again from what the
    // frames now hold.
    movie->RebuildLevelsFromFrames();
    doc->SetModifiedFlag(1);
    m_Host.StageChanged();
}

}  // namespace editing
