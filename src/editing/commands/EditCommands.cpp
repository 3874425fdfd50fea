// Undo and redo, select all, depth order, alignment and spacing, and the map
// of every editing command to its id and enable rule.
#include "editing/commands/EditCommands.h"
#include "editing/commands/FrameRecords.h"
#include "editing/commands/ModelBinding.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "document/ZevDoc.h"
#include "editing/dialogs/ColorDlgs.h"
#include "editing/dialogs/ShapeDialogs.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/movie/ModifiedFrame.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "platform/Messages.h"
#include "ui/Menu.h"
#include "ui/Wnd.h"

namespace editing {

namespace {

// The commands of each host, newest last.
std::vector<std::pair<const CEditingHost*, CEditCommands*>>& Served()
{
    // A function-local static is built on first use, so the list exists before the first
    // constructor adds to it, whatever the order in which hosts and command objects come to life.
    static std::vector<std::pair<const CEditingHost*, CEditCommands*>> served;
    return served;
}

}  // namespace

// Every command object enters the list at birth with its host's address. That address is the key
// Of() looks up, and the destructor takes the entry out again.
CEditCommands::CEditCommands(CEditingHost& host) : m_Host(host) { Served().emplace_back(&host, this); }

CEditCommands::~CEditCommands()
{
    // The entry is matched by this object, not by its host. Two command objects may serve one host
    // at a time, and when the newer goes away Of() must find the older one again. An entry left
    // behind would hand out a dangling pointer.
    auto& served = Served();
    served.erase(std::remove_if(served.begin(), served.end(), [this](const auto& entry) { return entry.second == this; }),
                 served.end());
}

CEditCommands* CEditCommands::Of(const CEditingHost& host)
{
    // Searched from the back, so the latest object made for a host answers for it. A host without
    // commands gives null, which callers have to expect.
    const auto& served = Served();
    for (auto it = served.rbegin(); it != served.rend(); ++it)
        if (it->first == &host)
            return it->second;
    return nullptr;
}

namespace {

using Definitions = std::set<const CShapeParent*>;

// A mask that would fall within the masked range of a mask above it.
bool MaskInsideMask(const std::vector<ShapeByFrame*>& order)
{
    // The list runs from lowest to highest, and a mask reaches down over as many records as its
    // depth says. With masks at indexes 2 and 5, k is 3 when the upper one is tried: a depth of 3
    // or more covers index 2 and gives true, a depth of 2 stops short of it. The records must not
    // be null; a missing definition is tolerated.
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (!order[i]->GetShape() || !order[i]->GetShape()->IsMask())
            continue;
        for (std::size_t k = 1; i + k < order.size(); ++k) {
            const CShapeParent* above = order[i + k]->GetShape();
            if (above && above->IsMask() && above->GetMaskDepth() >= static_cast<int>(k))
                return true;
        }
    }
    return false;
}

// The new order of one frame: the moving records go just above index p
// (raise) or start at index p (lower), the others keep their order.
std::vector<ShapeByFrame*> NewOrder(const std::vector<ShapeByFrame*>& records, const Definitions& moving, int level,
                                    bool raise, bool& applies)
{
    // Example with A, B, C, D at levels 1 to 4. Raising A above level 3 gives p = 2 and the order
    // B C A D. Lowering D below level 2 gives p = 1 and the order A D B C. Here applies stays
    // false until a place is found, which tells the caller whether this frame takes part.
    applies = false;
    int p = -1;
    if (raise) {
        // The test comes before the decrement, so the body sees the last index down to 0.
        // Comparing levels rather than looking for the target's own record finds a place even in a
        // frame that does not show the target.
        for (int i = static_cast<int>(records.size()); i-- > 0;)
            if (records[static_cast<std::size_t>(i)]->GetLevel() <= level) {
                p = i;
                break;
            }
    } else {
        for (int i = 0; i < static_cast<int>(records.size()); ++i)
            if (records[static_cast<std::size_t>(i)]->GetLevel() >= level) {
                p = i;
                break;
            }
    }
    // No record lies on the wanted side of the level: raising, all of them are above it; lowering,
    // all are below. The frame keeps its order and the caller leaves it without a history step.
    if (p < 0)
        return records;
    applies = true;
    std::vector<ShapeByFrame*> below, marked, above;
    for (int i = 0; i < static_cast<int>(records.size()); ++i) {
        ShapeByFrame* record = records[static_cast<std::size_t>(i)];
        // Membership is tested before position, so a moving record that stands at p itself, or
        // past it, still joins the moved block and is not listed twice.
        if (moving.count(record->GetShape()))
            marked.push_back(record);
        else if (raise ? i <= p : i < p)
            below.push_back(record);
        else
            above.push_back(record);
    }
    // The three parts are joined as they were collected, so several moving records keep their
    // depth order among themselves and end up next to one another.
    below.insert(below.end(), marked.begin(), marked.end());
    below.insert(below.end(), above.begin(), above.end());
    return below;
}

// Undo and redo bring back whole records: each member's link to its group
// follows what the key frames show now, as after opening the file.
void RelinkGroupMembers(CZevMovie& movie)
{
    // All links are cleared first. A definition that the restored frames no longer show inside a
    // group would otherwise keep pointing at its old group.
    for (int i = 0; i < movie.GetShapeParentCount(); ++i)
        if (CShapeParent* d = movie.GetShapeParent(i))
            d->m_GroupDefinition = nullptr;
    // The lambda calls itself for groups within groups, which is why it is a named std::function
    // captured by reference. A nested member is linked to the group directly around it, not to the
    // outermost one.
    std::function<void(const ShapeByFrame&)> link = [&link](const ShapeByFrame& record) {
        for (int i = 0; i < record.GetChildCount(); ++i)
            if (ShapeByFrame* child = record.GetChildAt(i)) {
                if (child->GetShape())
                    child->GetShape()->m_GroupDefinition = record.GetShape();
                link(*child);
            }
    };
    for (int k = 0; k < movie.m_KeyFrames.GetSize(); ++k)
        if (const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(k); frame && !frame->IsGroup())
            for (const ShapeByFrame* record : RecordsOf(*frame))
                link(*record);
}

}  // namespace

// ---- history

bool CEditCommands::CanUndo() const
{
    // A frame edit is asked about first, but UndoableFrameEdit() answers 0 while playing or while
    // bones are edited, so in bones mode the question falls through to the key frame's own
    // history.
    if (UndoableFrameEdit() != 0)
        return true;
    const CZevMovie* movie = Movie();
    // Bones being edited step back through their own frame's history.
    if (m_Host.IsPlaying() || !movie)
        return false;
    return CurrentKeyFrame() && movie->CanUndoInKeyFrame(m_Host.EditingState().m_CurrentFrame) != 0;
}

int CEditCommands::UndoableFrameEdit() const
{
    const CZevMovie* movie = Movie();
    // Zero stands for no frame edit to take back, both here and in m_LastFrameEdit, so callers can
    // test the result directly.
    if (Busy() || !movie)
        return 0;
    // The edit counts only while the history mark equals the one kept with it; once the mark
    // differs, the key frame's history has its turn instead. The kinds listed need nothing from
    // the buffer. Any other kind also needs key frames in the movie's buffer, so emptying that
    // buffer ends its undo.
    const bool undoable = m_LastFrameEdit != 0 && HistoryMark() == m_FrameEditMark &&
        (m_LastFrameEdit == kFrameAdded || m_LastFrameEdit == kFramesInserted || m_LastFrameEdit == kMovieResized ||
         m_LastFrameEdit == kSceneAdded ||
         m_LastFrameEdit == kSceneRenamed || m_LastFrameEdit == kScenesReordered ||
         m_LastFrameEdit == kFramesReordered || m_LastFrameEdit == kFramesPasted ||
         m_LastFrameEdit == kSwatchesChanged || m_LastFrameEdit == kLoopSwitched ||
         m_LastFrameEdit == kNameChanged || m_LastFrameEdit == kSettingChanged ||
         movie->GetBufferKeyFrameCount() > 0);
    // An added frame is taken back only while it is the one shown.
    if (!undoable || (m_LastFrameEdit == kFrameAdded && m_Host.EditingState().m_CurrentFrame != m_AddedFrame))
        return 0;
    return m_LastFrameEdit;
}

bool CEditCommands::CanRedo() const
{
    const CZevMovie* movie = Movie();
    if (m_Host.IsPlaying() || !movie)
        return false;
    // A frame edit is offered for redo under its own mark, m_RedoMark, and not while bones are
    // edited. When the marks differ, the key frame's history below decides alone.
    if (m_RedoFrameEdit != 0 && HistoryMark(true) == m_RedoMark && !Busy())
        return true;
    return CurrentKeyFrame() && movie->CanRedoInKeyFrame(m_Host.EditingState().m_CurrentFrame) != 0;
}

void CEditCommands::StepHistory(bool back)
{
    // The enable rule is asked again because what follows relies on it: a movie must exist, as
    // Movie() is dereferenced below without another test.
    if (!(back ? CanUndo() : CanRedo()))
        return;
    m_Host.EndOperation(true, true);
    // No frame edit is taken back while bones are edited: their frame stands
    // last in the list meanwhile.
    if (!Busy() && (back ? UndoFrameEdit() : RedoFrameEdit())) {
        // Inserted frames take their key frame's step along.
        RelinkGroupMembers(*Movie());
        m_Host.EditedDocument()->SetModifiedFlag(1);
        return;
    }
    // Read after EndOperation and after the try at a frame edit, so the index is the one that
    // holds when the key frame's own step is taken.
    const int frame = m_Host.EditingState().m_CurrentFrame;
    // The step this goes across: the current one back, the next one forward.
    const CVKeyFrame* key = CurrentKeyFrame();
    // The step's id has to be fetched before Undo or Redo runs, because either one moves the
    // frame's current position. Going back it is the id of the current state, going forward that
    // of the state after it. Without a key frame or a next state it is 0, which PutLevelsOfStep
    // ignores.
    const CModifiedFrame* next = key && !back ? key->GetModifiedFrameAfterCurrent(0) : nullptr;
    const int step = !key ? 0 : back ? key->GetCurrentStepId() : next ? next->m_StepId : 0;
    if (back)
        Movie()->Undo(frame);
    else
        Movie()->Redo(frame);
    // Levels are stored on the definitions, which all the frames share, so a depth step keeps them
    // apart from the frames' records. They are put back once the records are in place; a step that
    // was no depth change finds no entry and alters nothing.
    PutLevelsOfStep(step, back);
    RelinkGroupMembers(*Movie());
    m_Host.EditedDocument()->SetModifiedFlag(1);
    m_Host.TimelineChanged();
}

// ---- selection

void CEditCommands::SelectAll()
{
    CVKeyFrame* frame = CurrentKeyFrame();
    if (m_Host.IsPlaying() || !frame)
        return;
    m_Host.EndOperation(true, true);
    // This has to come before the scope is set to 0 below. With false as its argument the reset
    // returns early when the scope is already 0, so in the other order a wider scope would never
    // be reported as ended.
    ResetScopeToThisFrame(false);
    CMainFrameState& state = m_Host.EditingState();
    state.m_SelectionScope = 0;
    state.m_SelectionKind = 0;
    state.m_PointEditMode = 0;
    state.m_ShowPoints = 0;
    bool any = false;
    for (ShapeByFrame* record : RecordsOf(*frame)) {
        record->Select();
        any = true;
    }
    // An empty frame leaves the flag at 0, so nothing counts as selected just because the command
    // ran.
    state.m_bShapesSelected = any ? 1 : 0;
    m_Host.StageChanged();
}

void CEditCommands::ResetScopeToThisFrame(bool always)
{
    CMainFrameState& state = m_Host.EditingState();
    // SelectAll passes false and is spared the command when the scope is already this frame. The
    // reset command passes true and goes through regardless.
    if (!always && state.m_SelectionScope == 0)
        return;
    state.PostCommand(static_cast<int>(kCmdScopeThisFrame));
    if (CZevMovie* movie = Movie())
        movie->KeepShapeSelectionInCurrentFrame();
}

// ---- depth order

bool CEditCommands::Reorder(const CShapeParent* target, bool raise)
{
    // The selection is read from the shown frame but turned into definitions. Records differ from
    // frame to frame, while the definition is what the same object has in common everywhere, so
    // the move can be carried out in the other key frames as well.
    const CVKeyFrame* current = CurrentKeyFrame();
    if (!current)
        return false;
    Definitions moving;
    for (ShapeByFrame* record : RecordsOf(*current))
        if (record->IsSelected())
            moving.insert(record->GetShape());
    return ReorderDefinitions(moving, target, raise);
}

bool CEditCommands::ReorderDefinitions(const std::set<const CShapeParent*>& moving, const CShapeParent* target,
                                       bool raise)
{
    CZevMovie* movie = Movie();
    // A null target is a normal case: ExtremeDefinition gives one for a movie without definitions,
    // and a neighbour's record may have no definition.
    if (!movie || !target)
        return false;
    // A depth change ends what the buffer and a frame edit could bring back.
    ResetBufferState();
    // Taken once and used by both passes. The levels themselves are not rewritten until
    // RebuildLevelsFromFrames, so the second pass reaches the same order that the first one
    // checked.
    const int level = target->GetLevel();
    // Checking pass: no frame changes unless every frame may.
    std::vector<std::pair<CVKeyFrame*, std::vector<ShapeByFrame*>>> orders;
    for (int k = 0; k < movie->m_KeyFrames.GetSize(); ++k) {
        CVKeyFrame* frame = movie->m_KeyFrames.GetAt(k);
        if (!frame || frame->IsGroup())
            continue;
        const std::vector<ShapeByFrame*> records = RecordsOf(*frame);
        // One record has nothing to change places with, so such a frame gets no step in its
        // history.
        if (records.size() < 2)
            continue;
        bool applies = false;
        std::vector<ShapeByFrame*> order = NewOrder(records, moving, level, raise, applies);
        if (!applies)
            continue;
        // The mask check covers all the frames, not just the shown one, since the same move can be
        // harmless here and put a mask under another elsewhere. Returning now is early enough that
        // no frame has begun a modification.
        if (MaskInsideMask(order)) {
            platform::AfxMessageBox("Mask would fall within masking depth of another mask so level change is cancelled");
            return false;
        }
        orders.emplace_back(frame, std::move(order));
    }
    // One step in every key frame that changes, so Undo takes the move back.
    const int step = m_Host.EditedDocument()->NewObjectId();
    // The old levels must be noted before RebuildLevelsFromFrames overwrites them; they are what
    // Undo puts back.
    Levels before = LevelsOf(*movie);
    for (auto& entry : orders) {
        CVKeyFrame* frame = entry.first;
        // All the frames changed here share one step id. KeepLevelsOfStep files the levels under
        // the same id, which is how StepHistory finds them.
        frame->BeginModification(1, "Change Depth", step);
        // The step's records are copies: the order is built again of them.
        bool applies = false;
        const std::vector<ShapeByFrame*> order = NewOrder(RecordsOf(*frame), moving, level, raise, applies);
        // The records are held by order while the list is emptied and filled again. Until the
        // levels are rebuilt, the place in this list is the sole trace of the new depth.
        auto& list = frame->Shapes();
        list.RemoveAll();
        for (ShapeByFrame* record : order)
            list.Add(record);
        frame->m_NeedsRedraw = frame->m_NeedsRebuild = 1;
    }
    // No drawing goes out of use by a move; a purge of unused points would
    // drop every frame's history, this step with it.
    movie->RebuildLevelsFromFrames();
    // Called after the rebuild because it reads the movie's present levels as the state that Redo
    // returns to.
    KeepLevelsOfStep(step, std::move(before));
    m_Host.EditedDocument()->SetModifiedFlag(1);
    m_Host.StageChanged();
    return true;
}

CEditCommands::Levels CEditCommands::LevelsOf(const CZevMovie& movie)
{
    // Covers all the movie's definitions, not just the moved ones: moving one object shifts the
    // levels of those it passes.
    Levels out;
    for (int i = 0; i < movie.m_ShapeParents.GetSize(); ++i)
        if (CShapeParent* definition = movie.m_ShapeParents.GetAt(i))
            out.emplace_back(definition, definition->GetLevel());
    return out;
}

void CEditCommands::KeepLevelsOfStep(int step, Levels before)
{
    CZevMovie* movie = Movie();
    if (!movie)
        return;
    // Both sides of the step are stored, so the same entry serves Undo and Redo and is not used up
    // by either.
    m_DepthSteps.push_back(DepthStep{step, std::move(before), LevelsOf(*movie)});
    // As many as the history keeps of steps over every frame.
    const std::size_t kept = static_cast<std::size_t>(std::max(1, m_Host.EditedDocument()->m_AllFramesUndoDepth));
    // The oldest entries go first. With a limit of 20 and 21 entries, one is erased from the
    // front. The limit is at least 1, so the step just added survives even when the document's
    // setting is 0.
    if (m_DepthSteps.size() > kept)
        m_DepthSteps.erase(m_DepthSteps.begin(), m_DepthSteps.end() - static_cast<std::ptrdiff_t>(kept));
}

void CEditCommands::PutLevelsOfStep(int step, bool before)
{
    CZevMovie* movie = Movie();
    if (step == 0 || !movie)
        return;
    // If step 41 raised a definition from level 2 to 5, undoing 41 writes 2 and redoing it writes
    // 5. The stored pointer is looked up in the movie's list before it is used, since the
    // definition may be gone by now.
    for (const DepthStep& each : m_DepthSteps)
        if (each.step == step)
            for (const auto& [definition, value] : before ? each.before : each.after)
                // A definition the movie dropped since is no longer anyone's.
                if (movie->m_ShapeParents.Find(definition) >= 0)
                    definition->SetLevel(value);
}

bool CEditCommands::RaiseSelectionAbove(const CShapeParent* target) { return Reorder(target, true); }
bool CEditCommands::LowerSelectionBelow(const CShapeParent* target) { return Reorder(target, false); }

namespace {

// The enable rule shared by the depth commands; `top` asks whether the
// topmost record is free (raising), else the lowest.
bool DepthMovable(const CVKeyFrame* frame, bool top)
{
    // The null test matters to the callers too: CanBringForward and CanSendBackward dereference
    // the frame right after this function has said yes.
    if (!frame)
        return false;
    const std::vector<ShapeByFrame*> records = RecordsOf(*frame);
    if (records.size() < 2)
        return false;
    // A member picked inside a group counts, so the command can say it
    // does not handle group items.
    auto holds = [](const ShapeByFrame* record) { return record->IsSelected() || record->IsSelectedInGroup(); };
    // Something must be selected, and the record at the end being moved towards must not be. With
    // A, B, C from low to high and C selected, raising is off and lowering is on; with A and C
    // selected, both are off.
    return std::any_of(records.begin(), records.end(), holds) && !holds(top ? records.back() : records.front());
}

bool MaskRuleAllows(const CVKeyFrame& frame, bool raise)
{
    const std::vector<ShapeByFrame*> r = RecordsOf(frame);
    const int n = static_cast<int>(r.size());
    // mask and masked answer false outside the list, so a neighbour at -1 or n needs no test of
    // its own. depth has no such check and may be asked only about an index that mask has already
    // accepted.
    auto mask = [&](int i) { return i >= 0 && i < n && r[static_cast<std::size_t>(i)]->IsMask(); };
    auto masked = [&](int i) { return i >= 0 && i < n && r[static_cast<std::size_t>(i)]->IsMasked(); };
    auto depth = [&](int i) {
        const CShapeParent* d = r[static_cast<std::size_t>(i)]->GetShape();
        return d ? d->GetMaskDepth() : -1;
    };
    // This rule looks at a move of one place in the shown frame, to enable the command.
    // ReorderDefinitions still checks the full order of all the frames when the move is made.
    for (int i = 0; i < n; ++i) {
        if (!r[static_cast<std::size_t>(i)]->IsSelected())
            continue;
        if (raise) {
            // The mask would rise past a record that another mask covers, and so enter that mask's
            // range.
            if (mask(i) && masked(i + 1))
                return false;
            // A covered record rising past its mask pushes the mask down one place, and its range
            // with it. With the mask at 4, a depth of 3 and the record at 3, the mask lands on 3
            // and covers 2, 1 and 0, so a mask at index 0 (i - c) forbids the move.
            if (masked(i) && mask(i + 1)) {
                const int c = depth(i + 1);
                if (c >= 0 && i - c >= 0 && mask(i - c))
                    return false;
            }
        } else {
            // The record is covered and the neighbour below is a mask. Changing places would lift
            // that mask into the covered range.
            if (masked(i) && mask(i - 1))
                return false;
            // A mask going down takes its range along. From index 4 with a depth of 2 it lands on
            // 3 and covers 2 and 1, so a mask at index 1 (i - b - 1) forbids the move. Requiring b
            // < i keeps that index from going below 0.
            if (mask(i)) {
                const int b = depth(i);
                if (b >= 0 && b < i && mask(i - b - 1))
                    return false;
            }
        }
    }
    return true;
}

}  // namespace

bool CEditCommands::CanBringForward() const
{
    const CVKeyFrame* frame = CurrentKeyFrame();
    // The order of the tests counts: DepthMovable turns down a null frame before MaskRuleAllows
    // dereferences it.
    return !Busy() && DepthMovable(frame, true) && MaskRuleAllows(*frame, true);
}

bool CEditCommands::CanSendBackward() const
{
    const CVKeyFrame* frame = CurrentKeyFrame();
    return !Busy() && DepthMovable(frame, false) && MaskRuleAllows(*frame, false);
}

namespace {

// The definition at the top (or bottom) of the movie's levels, after the
// levels are made consistent with the frames.
const CShapeParent* ExtremeDefinition(CZevMovie& movie, bool top)
{
    // Without the rebuild the comparison could run on levels that no longer match the order in the
    // frames.
    movie.RebuildLevelsFromFrames();
    const CShapeParent* best = nullptr;
    // The whole movie is searched, so the result may be a definition the shown frame does not
    // hold; NewOrder goes by its level and copes with that. On equal levels the first one found
    // stays, and a movie without definitions gives null.
    for (int i = 0; i < movie.GetShapeParentCount(); ++i) {
        const CShapeParent* d = movie.GetShapeParent(i);
        if (d && (!best || (top ? d->GetLevel() > best->GetLevel() : d->GetLevel() < best->GetLevel())))
            best = d;
    }
    return best;
}

}  // namespace

void CEditCommands::MoveDepth(bool raise, bool extreme)
{
    CVKeyFrame* frame = CurrentKeyFrame();
    if (m_Host.IsPlaying() || !frame)
        return;
    m_Host.EndOperation(true, !raise && !extreme);
    // Members picked inside a group keep the command enabled, so the refusal has to be spoken
    // here, before any order is touched.
    if (AnySelectedGroupMember(*frame)) {
        platform::AfxMessageBox("Not yet working for group items.");
        return;
    }
    if (extreme) {
        const CShapeParent* target = ExtremeDefinition(*Movie(), raise);
        raise ? RaiseSelectionAbove(target) : LowerSelectionBelow(target);
        return;
    }
    // The neighbour above the topmost selected record (below the lowest).
    const std::vector<ShapeByFrame*> records = RecordsOf(*frame);
    const int n = static_cast<int>(records.size());
    // The scan starts at the end being moved towards and stops at the first selected record. With
    // five records and 1 and 2 selected, raising finds 2, takes 3 as the target and gives 0 3 1 2
    // 4: the selection passes one neighbour as a block. Records selected apart from each other are
    // brought together by the same move.
    for (int k = 0; k < n; ++k) {
        const int i = raise ? n - 1 - k : k;
        if (!records[static_cast<std::size_t>(i)]->IsSelected())
            continue;
        const int j = raise ? i + 1 : i - 1;
        // A selected record at the very end has no neighbour to pass, so nothing happens and no
        // step is made.
        if (j >= 0 && j < n)
            raise ? RaiseSelectionAbove(records[static_cast<std::size_t>(j)]->GetShape())
                  : LowerSelectionBelow(records[static_cast<std::size_t>(j)]->GetShape());
        return;
    }
}

void CEditCommands::MoveDepthToChosen(bool raise)
{
    CVKeyFrame* frame = CurrentKeyFrame();
    if (m_Host.IsPlaying() || !frame)
        return;
    m_Host.EndOperation(true, !raise);
    if (AnySelectedGroupMember(*frame)) {
        platform::AfxMessageBox("Not yet working for group items.");
        return;
    }
    CShapeParent* chosen = nullptr;
    // When m_AskDepthTarget is set it replaces the dialog and writes its answer into chosen.
    // Otherwise the lambda is called on the spot. Both ways have to report success and also name a
    // definition before anything moves.
    const bool ok = m_AskDepthTarget ? m_AskDepthTarget(raise, chosen) : [&] {
        const int index = m_Host.EditingState().m_CurrentFrame;
        // One pointer type holds either dialog, so CSendBackward has to stay derived from
        // CBringForward.
        std::unique_ptr<CBringForward> dialog =
            raise ? std::make_unique<CBringForward>(m_Host.EditedDocument(), index, m_pWindow)
                  : std::make_unique<CSendBackward>(m_Host.EditedDocument(), index, m_pWindow);
        if (dialog->DoModal() != ui::IDOK)
            return false;
        // Fetched while the dialog is still alive; it is destroyed when the lambda returns.
        chosen = dialog->GetChosen();
        return true;
    }();
    if (ok && chosen)
        raise ? RaiseSelectionAbove(chosen) : LowerSelectionBelow(chosen);
}

// ---- alignment and spacing

void CEditCommands::Align(unsigned command)
{
    CVKeyFrame* frame = CurrentKeyFrame();
    if (m_Host.IsPlaying() || !frame)
        return;
    m_Host.EndOperation(true, true);
    // Alignment works on whole objects, so it does nothing while points are being edited, nor in
    // an empty frame. Leaving here keeps the document unmarked.
    if (m_Host.EditingState().m_PointEditMode || frame->GetShapeCount() == 0)
        return;
    ChangeOverScope(m_Host, "Align", [command](CVKeyFrame& each) {
        switch (command) {
        case kCmdAlignLeft: each.AlignLeft(); break;
        case kCmdAlignRight: each.AlignRight(); break;
        case kCmdAlignTop: each.AlignTop(); break;
        case kCmdAlignBottom: each.AlignBottom(); break;
        case kCmdAlignHorizCenter: each.AlignHorizCenter(); break;
        case kCmdAlignVertCenter: each.AlignVertCenter(); break;
        case kCmdSpaceHorizontally: each.SpaceHorizontally(); break;
        case kCmdSpaceVertically: each.SpaceVertically(); break;
        // Map sends one id here that has no case of its own, kCmdSpaceBoth. An id newly mapped to
        // Align without a case would also space in both directions.
        default: each.SpaceBoth(); break;
        }
        each.SyncJoints(0);
    });
    m_Host.EditedDocument()->SetModifiedFlag(1);
    m_Host.StageChanged();
}

// ---- groups

bool CEditCommands::CanGroup() const
{
    const CZevMovie* movie = Movie();
    // At least two editable objects are needed, and a button's timeline takes no groups.
    return !Busy() && movie && !movie->m_ExportsInline && SelectedCount() >= 2;
}

void CEditCommands::Group()
{
    CVKeyFrame* current = CurrentKeyFrame();
    CZevMovie* movie = Movie();
    CZevDoc* doc = m_Host.EditedDocument();
    if (!CanGroup() || !current)
        return;
    m_Host.EndOperation(true, true);
    // Records are listed from low to high, so the first and last selected ones bound the group's
    // depth. Their definitions are kept rather than the records, because the gathering below may
    // replace the frame's records with copies.
    const CShapeParent* first = nullptr;
    const CShapeParent* last = nullptr;
    for (ShapeByFrame* record : RecordsOf(*current))
        if (record->IsSelectedAndEditable()) {
            if (!first)
                first = record->GetShape();
            last = record->GetShape();
        }
    if (!first || !last)
        return;
    doc->AddAuditAction("Group Objects");
    movie->TrimGlyphHolderHistories();
    // A refusal (masks) leaves the levels, and the group takes the objects
    // between.
    GatherBelowSelection(last, first);
    // Frame and levels are read again after the gathering, which may have changed both.
    current = CurrentKeyFrame();
    const int low = first->GetLevel();
    const int high = last->GetLevel();
    // Whatever lies between the two bounds joins the selection. If the gathering was refused with
    // objects at levels 2 and 5 selected, those at 3 and 4 become part of the group too, so the
    // group takes up one unbroken stretch of depth.
    for (ShapeByFrame* record : RecordsOf(*current)) {
        if (record->GetLevel() >= low && record->GetLevel() <= high)
            record->Select();
        else
            record->Deselect();
    }
    // Collected as definitions so that the same objects can be recognised in the other key frames,
    // whose records are different ones.
    Definitions members;
    for (ShapeByFrame* record : RecordsOf(*current))
        if (record->IsSelectedAndEditable())
            members.insert(record->GetShape());

    // Opens a gap for the group. With high at 5, levels 6 and 8 become 7 and 9, and the group gets
    // 6. This runs before the group is added to the movie, so the group's own level is not shifted
    // along.
    for (int i = 0; i < movie->GetShapeParentCount(); ++i)
        if (CShapeParent* d = movie->GetShapeParent(i); d && d->GetLevel() > high)
            d->SetLevel(d->GetLevel() + 1);
    std::string name;
    doc->MakeUniqueGroupName(name);
    auto* group = new CShapeGroupParent(name);
    movie->AddShapeParent(group);
    group->SetLevel(high + 1);

    // One step in every key frame, so Undo takes the group back.
    const int step = doc->NewObjectId();
    for (int k = 0; k < movie->m_KeyFrames.GetSize(); ++k) {
        CVKeyFrame* frame = movie->m_KeyFrames.GetAt(k);
        if (!frame || frame->IsGroup())
            continue;
        // The first search just finds out whether the frame shows a member at all. Frames without
        // one are left alone and get no history step.
        std::vector<ShapeByFrame*> taken;
        for (ShapeByFrame* record : RecordsOf(*frame))
            if (members.count(record->GetShape()))
                taken.push_back(record);
        if (taken.empty())
            continue;
        frame->BeginModification(1, "Group Objects", step);
        // BeginModification gives the frame copies of its records, so the pointers found before it
        // belong to the state kept for Undo. The members are collected again from the new state;
        // moving the old ones would spoil that history.
        taken.clear();
        for (ShapeByFrame* record : RecordsOf(*frame))
            if (members.count(record->GetShape()))
                taken.push_back(record);
        // Each frame that shows members gets a group record of its own, and all of these share the
        // one definition made above. A frame showing just some of the members gets a group of
        // those.
        auto* record = new CShapeGroup(group);
        for (ShapeByFrame* member : taken) {
            // The member leaves the frame's list before it becomes a child, so it is never held in
            // both places. As taken runs from low to high, the children keep their depth order.
            frame->RemoveShape(member);
            member->Deselect();
            record->AddChild(member);
        }
        frame->InsertShapeByLevel(record);
        // The new group becomes the selection in the shown frame alone.
        if (frame == current)
            record->Select();
    }
    doc->SetModifiedFlag(1);
    m_Host.StageChanged();
}

void CEditCommands::Ungroup()
{
    CVKeyFrame* frame = CurrentKeyFrame();
    CZevMovie* movie = Movie();
    if (Busy() || !frame || !movie)
        return;
    m_Host.EndOperation(true, true);
    // The groups are noted down before any is taken apart, because ungrouping changes the records
    // being walked here.
    std::vector<const CShapeParent*> groups;
    for (ShapeByFrame* record : RecordsOf(*frame))
        if (record->IsSelectedAndEditable() && record->IsGroup())
            groups.push_back(record->GetShape());
    for (const CShapeParent* group : groups)
        movie->Ungroup(group);
    // With no group among the selected objects the document is not marked as changed.
    if (groups.empty())
        return;
    m_Host.EditedDocument()->SetModifiedFlag(1);
    m_Host.StageChanged();
}

bool CEditCommands::CanUngroup() const
{
    const CVKeyFrame* frame = CurrentKeyFrame();
    const CZevMovie* movie = Movie();
    // Ungrouping is not offered in a button's timeline, the same limit that CanGroup sets.
    if (Busy() || !frame || !movie || movie->m_ExportsInline)
        return false;
    for (ShapeByFrame* record : RecordsOf(*frame))
        if (record->IsSelectedAndEditable() && record->IsGroup())
            return true;
    return false;
}

// ---- the map

void AddEditAccelerators(ui::CAcceleratorTable& table)
{
    using A = ui::Accelerator;
    // The modifiers are bits joined into one value, and a letter may serve several commands by
    // them: V pastes with Ctrl, aligns with Ctrl+Shift and flips with Ctrl+Alt. Check all the
    // combinations of a key before adding another.
    const unsigned char ctrlShift = A::FCONTROL | A::FSHIFT;
    table.Add(A::FCONTROL, 'V', kCmdPasteObjects);
    table.Add(A::FCONTROL, 'A', kCmdSelectAll);
    table.Add(A::FCONTROL, 'G', kCmdGroup);
    table.Add(ctrlShift, 'G', kCmdUngroup);
    table.Add(A::FCONTROL, platform::VK_UP, kCmdBringForward);
    table.Add(A::FCONTROL, platform::VK_DOWN, kCmdSendBackward);
    table.Add(ctrlShift, platform::VK_UP, kCmdBringToFront);
    table.Add(ctrlShift, platform::VK_DOWN, kCmdSendToBack);
    table.Add(A::FALT, platform::VK_UP, kCmdBringForwardChosen);
    table.Add(A::FALT, platform::VK_DOWN, kCmdSendBackwardChosen);
    table.Add(ctrlShift, 'L', kCmdAlignLeft);
    table.Add(ctrlShift, 'R', kCmdAlignRight);
    table.Add(ctrlShift, 'T', kCmdAlignTop);
    table.Add(ctrlShift, 'B', kCmdAlignBottom);
    table.Add(ctrlShift, 'H', kCmdAlignHorizCenter);
    table.Add(ctrlShift, 'V', kCmdAlignVertCenter);
    const unsigned char ctrlAlt = A::FCONTROL | A::FALT;
    table.Add(ctrlAlt, 'H', kCmdFlipHorizontally);
    table.Add(ctrlAlt, 'V', kCmdFlipVertically);
    table.Add(ctrlAlt, 'C', kCmdCenter);
    table.Add(ctrlAlt, 'G', kCmdAddToGroup);
    // A modifier value of 0 means the bare key, here and for K below.
    table.Add(0, platform::VK_DELETE, kCmdDeleteKey);
    table.Add(ctrlShift, 'A', kCmdUnselectAll);
    table.Add(0, 'K', kCmdAddCopyOfFrame);
    table.Add(A::FCONTROL, platform::VK_END, kCmdAddCopyOfFrameToEnd);
    table.Add(A::FCONTROL, 'B', kCmdAddBlankFrame);
}

void CEditCommands::Map(ui::CWnd& window)
{
    // Kept as the parent for dialogs and as the way to send on a command. The handlers registered
    // below hold this object's pointer, so it has to live as long as the window can still call
    // them.
    m_pWindow = &window;
    auto on = [this, &window](unsigned id, std::function<void()> run, std::function<bool()> enabled) {
        // The binding is made before the command runs and lasts until it has returned. Commands
        // added through this helper get it without doing anything themselves; the enable rules run
        // without it.
        window.OnCommandId(id, [this, run = std::move(run)] {
            CModelBinding binding(m_Host);
            run();
        });
        window.OnUpdateId(id, [enabled = std::move(enabled)](ui::CCmdUI* cmd) { cmd->Enable(enabled()); });
    };
    auto selection = [this] { return SelectedCount() > 0; };
    // With nothing selected the two stay enabled: they say what to do first.
    on(kCmdCopyObjects, [this] { CopyObjects(); }, [this] { return !Busy(); });
    // Cut is off in bones mode, as CutObjects itself refuses there, but an empty selection does
    // not disable it.
    on(kCmdCutObjects, [this] { CutObjects(); }, [this] { return !m_Host.IsPlaying() && !m_Host.IsBonesMode(); });
    on(kCmdPasteObjects, [this] { PasteObjects(false); }, [this] { return CanPaste(); });
    on(kCmdSaveShapesToFile, [this] { SaveShapesToFile(); }, [this] { return CanSaveShapesToFile(); });
    on(kCmdPasteCompleteCopy, [this] { PasteObjects(true); }, [this] { return CanPaste(); });
    // Adds to CanPaste the condition under which PasteObjectsToFrames returns at once: a button's
    // timeline takes no paste over a range of frames.
    auto rangePaste = [this] {
        const CZevMovie* movie = Movie();
        return CanPaste() && movie && movie->m_ExportsInline == 0;
    };
    // The range includes the shown frame at one end, here and in the paste to the beginning. With
    // frame 3 shown out of 10, this one fills indexes 3 to 9 and the other 0 to 3.
    on(kCmdPasteToEnd,
       [this] {
           if (const CZevMovie* movie = Movie())
               PasteObjectsToFrames(m_Host.EditingState().m_CurrentFrame, movie->m_KeyFrames.GetSize() - 1);
       },
       rangePaste);
    on(kCmdPasteToBeginning, [this] { PasteObjectsToFrames(0, m_Host.EditingState().m_CurrentFrame); }, rangePaste);
    on(kCmdUndo, [this] { Undo(); }, [this] { return CanUndo(); });
    on(kCmdRedo, [this] { Redo(); }, [this] { return CanRedo(); });
    on(kCmdSelectAll, [this] { SelectAll(); }, [this] {
        const CVKeyFrame* frame = CurrentKeyFrame();
        return !m_Host.IsPlaying() && frame && !RecordsOf(*frame).empty();
    });
    on(kCmdResetScope, [this] { ResetScopeToThisFrame(true); }, [] { return true; });
    on(kCmdBringForward, [this] { BringForward(); }, [this] { return CanBringForward(); });
    on(kCmdSendBackward, [this] { SendBackward(); }, [this] { return CanSendBackward(); });
    // The commands for front, back and a chosen depth leave out MaskRuleAllows, which judges a
    // move of a single place. For longer moves the mask check in ReorderDefinitions decides, with
    // a message if it refuses.
    on(kCmdBringToFront, [this] { BringToFront(); }, [this] { return !Busy() && DepthMovable(CurrentKeyFrame(), true); });
    on(kCmdSendToBack, [this] { SendToBack(); }, [this] { return !Busy() && DepthMovable(CurrentKeyFrame(), false); });
    on(kCmdBringForwardChosen, [this] { MoveDepthToChosen(true); },
       [this] { return !Busy() && DepthMovable(CurrentKeyFrame(), true); });
    on(kCmdSendBackwardChosen, [this] { MoveDepthToChosen(false); },
       [this] { return !Busy() && DepthMovable(CurrentKeyFrame(), false); });
    // The count must exceed the number given: aligning passes 1 and so needs two objects, spacing
    // passes 2 and needs three, as two objects have a single gap between them.
    auto alignable = [this](int more) {
        const CZevMovie* movie = Movie();
        return !m_Host.IsPlaying() && movie && !movie->m_ExportsInline && SelectedCount() > more;
    };
    // The id is captured by value, because the handler runs long after the loop variable is gone.
    for (unsigned id : {kCmdAlignLeft, kCmdAlignRight, kCmdAlignTop, kCmdAlignBottom, kCmdAlignHorizCenter,
                        kCmdAlignVertCenter})
        on(id, [this, id] { Align(id); }, [alignable] { return alignable(1); });
    for (unsigned id : {kCmdSpaceHorizontally, kCmdSpaceVertically, kCmdSpaceBoth})
        on(id, [this, id] { Align(id); }, [alignable] { return alignable(2); });
    for (unsigned id : {kCmdFlipHorizontally, kCmdFlipVertically, kCmdRotateLeft90, kCmdRotateRight90, kCmdCenter})
        on(id, [this, id] { Transform(id); }, [this, selection] {
            const CZevMovie* movie = Movie();
            return !m_Host.IsPlaying() && movie && selection();
        });
    for (unsigned id : {kCmdBreakIntoCharacters, kCmdConvertTextToShapes})
        on(id, [this, id] { BreakApartText(id); }, [this] {
            return !m_Host.IsPlaying() && !m_Host.IsBonesMode() && !m_Host.EditingState().m_EditingButtonState &&
                   OnlyTextsSelected();
        });
    on(kCmdDeleteObjects, [this] { DeleteObjects(); }, [] { return true; });
    // A member chosen inside a group counts as a selected object.
    auto objects = [this] {
        const CVKeyFrame* frame = CurrentKeyFrame();
        return SelectedCount() > 0 || (frame && AnySelectedGroupMember(*frame));
    };
    on(kCmdDeleteKey,
       [this, objects] {
           // Objects take precedence over points. Points are deleted by another command, sent on
           // through the window, so the key does nothing for them while no window is set.
           if (objects())
               DeleteObjects();
           else if (m_Host.EditingState().m_bPointsSelected && m_pWindow)
               m_pWindow->OnCmdMsg(kCmdDeletePoints, ui::CN_COMMAND, nullptr);
       },
       [this, objects] {
           return !m_Host.IsPlaying() && (objects() || m_Host.EditingState().m_bPointsSelected);
       });
    on(kCmdUnselectAll, [this] { UnselectAll(); }, [this, selection] { return !m_Host.IsPlaying() && selection(); });
    auto addable = [this] {
        const CZevMovie* movie = Movie();
        return !Busy() && movie && !movie->m_ExportsInline && CurrentKeyFrame();
    };
    // For the four AddKeyFrame entries, the first argument chooses a copy over a blank frame and
    // the second puts the new frame at the end.
    on(kCmdAddCopyOfFrame, [this] { AddKeyFrame(true, false); }, addable);
    on(kCmdCopyToNextFrame, [this] { CopySelectionToNextFrame(); }, addable);
    on(kCmdAddCopyOfFrameToEnd, [this] { AddKeyFrame(true, true); }, addable);
    on(kCmdAddBlankFrame, [this] { AddKeyFrame(false, false); }, addable);
    on(kCmdAddBlankFrameToEnd, [this] { AddKeyFrame(false, true); }, addable);
    // Posted by the frame lists.
    on(kCmdCopyFrames, [this] { CopyFrames(); }, [this] { return CanCopyFrames(); });
    on(kCmdPasteFrames, [this] { PasteFrames(); }, [this] { return CanPasteFrames(); });
    on(kCmdCutFrames, [this] { CutFrames(); }, [this] { return !Blocked() && AnyKeyFrameMarked(); });
    on(kCmdReverseFrames, [this] { ReverseFrames(); }, [] { return true; });
    on(kCmdDeleteFrames, [this] { DeleteFrames(); }, [this] {
        const CZevMovie* movie = Movie();
        // The frames the navigation bar steps through: the current scene's
        // when frames are counted by scene.
        const auto [scenes, first, end] = EditedFrameRange(movie ? movie->m_KeyFrames.GetSize() : 0);
        // Frames that are groups do not count. A range of three entries with one of them a group
        // has two frames and may lose one; with a single real frame left the command is off.
        // Without a movie the count stays 0.
        int frames = 0;
        for (int k = first; movie && k < end; ++k)
            if (const CVKeyFrame* frame = movie->m_KeyFrames.GetAt(k); frame && !frame->IsGroup())
                ++frames;
        // A button's states are its three frames: none of them goes.
        return !Blocked() && frames >= 2 && !m_Host.EditingState().m_EditedSymbol;
    });
    on(kCmdGroup, [this] { Group(); }, [this] { return CanGroup(); });
    on(kCmdUngroup, [this] { Ungroup(); }, [this] { return CanUngroup(); });
    on(kCmdAddToGroup, [this] { AddToGroup(); }, [this] { return CanAddToGroup(); });
}

}  // namespace editing
