// Copying and pasting whole key frames of the edited timeline, and adding
// one after the current frame.
#include <algorithm>
#include <string>
#include <vector>

#include "document/LibraryItems.h"
#include "document/ZevDoc.h"
#include "editing/commands/EditCommands.h"
#include "model/MainFrameState.h"
#include "model/gradient/Gradient.h"
#include "model/movie/VKeyFrame.h"
#include "model/scene/Scene.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "platform/Messages.h"
#include "timeline/KeyFrameCommands.h"

namespace editing {

namespace {

// The last key frame at or before `index` that is not a frame-group entry.
int RealFrameAtOrBefore(const CZevMovie& movie, int index)
{
    // An index past the end starts at the last entry. A negative index, an empty movie or one
    // holding nothing but group entries gives 0. With a frame, a group entry and a frame, index 1
    // gives 0.
    for (int k = std::min(index, movie.m_KeyFrames.GetSize() - 1); k >= 0; --k)
        if (const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(k); frame && !frame->IsGroup())
            return k;
    return 0;
}

// Takes `frames` out of the movie, last first, into the key-frame buffer in
// their order.
void RemoveIntoBuffer(CZevMovie& movie, const std::vector<CVKeyFrame*>& frames)
{
    // Going from the back keeps the positions of the frames still to be removed unchanged. The
    // index is looked up before the removal because NotifyKeyFrameRemoved needs the place the
    // frame had.
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
        const int index = movie.FindKeyFrame(*it);
        movie.RemoveKeyFrame(*it);
        movie.NotifyKeyFrameRemoved(index);
    }
    // Filled front to back, so that entry i of the buffer belongs to entry i of m_RemovedAt when
    // an undo puts the frames back.
    for (CVKeyFrame* frame : frames)
        movie.AddBufferKeyFrame(frame);
    movie.RenumberKeyFrames();
    movie.SetFramesChanged();
}

}  // namespace

// The range is half open: first belongs to it, end does not. It is the whole timeline unless the
// main timeline is edited and the document has more than one scene.
CEditCommands::FrameRange CEditCommands::EditedFrameRange(int count) const
{
    // Scenes bound the range on the main timeline only.
    CZevDoc* doc = m_Host.EditedDocument();
    FrameRange range{false, 0, count};
    if (!m_Host.EditingState().m_EditedSymbol && doc && doc->UsesSceneFrames() && doc->GetSceneCount() > 1) {
        range.scenes = true;
        // The end is clamped against the first frame already clamped, so the range cannot turn
        // round. With 10 frames and a scene said to run from 4 to 20, it is 4 to 10.
        range.first = std::clamp(doc->GetCurSceneStartFrame(), 0, count);
        range.end = std::clamp(doc->GetCurSceneEndFrame(), range.first, count);
    }
    return range;
}

// Shared ending of cut, delete and their redo. The search for the frame to show starts one before
// target, so target 4 shows frame 3, or an earlier one if 3 is a group entry. The levels are saved
// before the purge changes them, and the edit is marked after it, when the timeline has settled.
void CEditCommands::FramesRemoved(int target)
{
    CZevMovie* movie = Movie();
    m_Host.EditingState().m_CurrentFrame = RealFrameAtOrBefore(*movie, target - 1);
    m_LevelsBeforeRemoval.clear();
    for (int i = 0; i < movie->m_ShapeParents.GetSize(); ++i) {
        CShapeParent* definition = movie->m_ShapeParents.GetAt(i);
        // Empty slots are saved too, so that RestoreLevelsBeforeRemoval can put each definition
        // back at its old position.
        m_LevelsBeforeRemoval.emplace_back(definition, definition ? definition->m_Level : 0);
    }
    movie->PurgeUnusedDefinitions();
    m_Host.EditedDocument()->SetModifiedFlag(1);
    MarkFrameEdit(kFramesRemoved);
    m_Host.TimelineChanged();
}

// A fingerprint of the timeline: the serial of each frame's current history state, in frame order,
// with 0 for a frame without one. Two equal marks mean that no frame was added, removed, moved or
// edited between them. With next, the state after the current one is added, so two frames may give
// 7, 0, 9, 12 in place of 7, 9. Undo compares the short form and Redo the long one.
std::vector<std::uint64_t> CEditCommands::HistoryMark(bool next) const
{
    std::vector<std::uint64_t> mark;
    auto serial = [](const CModifiedFrame* state) { return state ? state->m_Serial : 0; };
    if (const CZevMovie* movie = Movie())
        for (int k = 0; k < movie->m_KeyFrames.GetSize(); ++k)
            if (const CVKeyFrame* frame = movie->m_KeyFrames.GetAt(k)) {
                mark.push_back(serial(frame->GetCurrentModifiedFrame()));
                if (next)
                    mark.push_back(serial(frame->GetModifiedFrameAfterCurrent(0)));
            }
    return mark;
}

// Makes kind the edit that the next Undo takes back, and drops what waited for Redo. Call it once
// the timeline has its final shape, since the mark taken here is what UndoFrameEdit compares.
// Earlier scene edits survive only another scene edit.
void CEditCommands::MarkFrameEdit(int kind)
{
    if (kind != kSceneRenamed && kind != kScenesReordered)
        m_EarlierSceneEdits.clear();
    m_UndoneSceneEdits.clear();
    m_RedoFrameEdit = 0;
    m_LastFrameEdit = kind;
    m_FrameEditMark = HistoryMark();
}

// Puts up to count copies behind the frame at after and records them as one edit. Positions
// outside the timeline and counts below 1 are ignored.
void CEditCommands::InsertFrames(int after, int count)
{
    CZevMovie* movie = Movie();
    if (!movie || count <= 0 || after < 0 || after >= movie->m_KeyFrames.GetSize())
        return;
    CMainFrameState& state = m_Host.EditingState();
    CVKeyFrame* current = CurrentKeyFrame();
    for (int k = 0; k < movie->m_KeyFrames.GetSize(); ++k)
        if (CVKeyFrame* frame = movie->m_KeyFrames.GetAt(k))
            frame->DeleteOtherModifiedFrames();
    // Pairs with SelectMarkedShapes below, which brings the selection of the shown frame back once
    // the copies are in.
    movie->MarkSelectedShapes();
    const CZevDoc* doc = m_Host.EditedDocument();
    // Looked up before copying, while after still names the source frame; -1 stands for no scene
    // and keeps undo and redo from touching scene counts.
    m_InsertedScene = !state.m_EditedSymbol && doc->UsesSceneFrames() && doc->GetSceneCount() > 1
                          ? doc->FindSceneOfFrame(after)
                          : -1;
    const int added = DuplicateFrames(after, count);
    // The frame shown stays the same one when copies went in before it.
    if (current) {
        // Found again by its address, since its position may have moved: with three copies put in
        // after frame 2, the frame shown at 5 is now at 8.
        const int index = movie->m_KeyFrames.Find(current);
        if (index >= 0)
            state.m_CurrentFrame = index;
        current->SelectMarkedShapes();
    }
    // This counts when no copy could be made; otherwise MarkFrameEdit replaces the last edit
    // anyway.
    if (m_LastFrameEdit == kFramesRemoved || m_LastFrameEdit == kFrameAdded)
        m_LastFrameEdit = 0;
    if (added > 0) {
        m_InsertedAfter = after;
        m_InsertedCount = added;
        m_InsertedWith = -1;
        // Rises with each insertion, so that JoinInsertedFrames can tell whether one has happened
        // since its caller read the number.
        ++m_InsertionCount;
        MarkFrameEdit(kFramesInserted);
    }
    m_Host.EditedDocument()->SetModifiedFlag(1);
    m_Host.TimelineChanged();
    state.UpdateSelectionKind();
}

// Each copy becomes the source of the next, so at moves on with them. The run ends early at an
// empty slot, a group entry or a failed copy, and the result is the number really made, which may
// be below count.
int CEditCommands::DuplicateFrames(int after, int count)
{
    CZevMovie* movie = Movie();
    int at = after, added = 0;
    for (int i = 0; i < count; ++i) {
        const CVKeyFrame* source = movie->m_KeyFrames.GetAt(at);
        if (!source || source->IsGroup())
            break;
        const int copy = movie->InsertDuplicateKeyFrame(at, false);
        if (copy < 0)
            break;
        at = copy;
        ++added;
    }
    movie->RenumberKeyFrames();
    movie->SetFramesChanged();
    return added;
}

// Ties a step in the current frame's own history to the insertion, so that one Undo takes both
// back. It does nothing when no insertion happened since the given count. The mark is renewed
// because that step changed the frame's serial, which would otherwise make UndoFrameEdit drop the
// insertion.
void CEditCommands::JoinInsertedFrames(int since)
{
    if (m_LastFrameEdit != kFramesInserted || m_InsertionCount == since)
        return;
    m_InsertedWith = m_Host.EditingState().m_CurrentFrame;
    m_FrameEditMark = HistoryMark();
}

bool CEditCommands::UndoInsertedFrames()
{
    CZevMovie* movie = Movie();
    CMainFrameState& state = m_Host.EditingState();
    // The copies stand right after their source, unchanged while the mark
    // holds.
    if (m_InsertedAfter < 0 || m_InsertedAfter + m_InsertedCount >= movie->m_KeyFrames.GetSize())
        return false;
    for (int i = 0; i < m_InsertedCount; ++i) {
        // The position stays the same through the loop, because each removal moves the next copy
        // into it. A removed frame belongs to this code and is deleted here.
        CVKeyFrame* copy = movie->m_KeyFrames.GetAt(m_InsertedAfter + 1);
        movie->RemoveKeyFrame(copy);
        movie->NotifyKeyFrameRemoved(m_InsertedAfter + 1);
        delete copy;
    }
    CZevDoc* doc = m_Host.EditedDocument();
    if (m_InsertedScene >= 0)
        doc->AddFramesToScene(m_InsertedScene, -m_InsertedCount);
    movie->RenumberKeyFrames();
    movie->SetFramesChanged();
    // With three copies after frame 2, a shown frame 6 goes back to 3, while a shown copy (3 to 5)
    // gives way to its source, frame 2.
    if (state.m_CurrentFrame > m_InsertedAfter + m_InsertedCount)
        state.m_CurrentFrame -= m_InsertedCount;
    else if (state.m_CurrentFrame > m_InsertedAfter)
        state.m_CurrentFrame = m_InsertedAfter;
    // Brought to the numbering without the copies before it is used, since Undo below works on the
    // shortened timeline.
    if (m_InsertedWith > m_InsertedAfter + m_InsertedCount)
        m_InsertedWith -= m_InsertedCount;
    if (m_InsertedWith >= 0 && m_InsertedWith < movie->m_KeyFrames.GetSize())
        movie->Undo(m_InsertedWith);
    m_RedoFrameEdit = kFramesInserted;
    // Taken after the joined step is undone, so that the mark includes the state Redo will find.
    m_RedoMark = HistoryMark(true);
    m_Host.TimelineChanged();
    return true;
}

// Works in the opposite order to the undo: the joined step is redone first, while m_InsertedWith
// still counts without the copies, and then the copies are made again.
bool CEditCommands::RedoInsertedFrames()
{
    CZevMovie* movie = Movie();
    if (m_InsertedAfter < 0 || m_InsertedAfter >= movie->m_KeyFrames.GetSize())
        return false;
    const int with = m_InsertedWith;
    if (with >= 0 && with < movie->m_KeyFrames.GetSize())
        movie->Redo(with);
    CVKeyFrame* current = CurrentKeyFrame();
    movie->MarkSelectedShapes();
    const int added = DuplicateFrames(m_InsertedAfter, m_InsertedCount);
    if (m_InsertedScene >= 0)
        m_Host.EditedDocument()->AddFramesToScene(m_InsertedScene, added);
    if (current) {
        const int index = movie->m_KeyFrames.Find(current);
        if (index >= 0)
            m_Host.EditingState().m_CurrentFrame = index;
        current->SelectMarkedShapes();
    }
    // Fewer copies than before may have been made, and a later undo must remove just as many.
    m_InsertedCount = added;
    MarkFrameEdit(kFramesInserted);
    // Back to the numbering with the copies: with after at 2 and three copies, a joined frame 3
    // becomes 6.
    m_InsertedWith = with > m_InsertedAfter ? with + added : with;
    m_Host.TimelineChanged();
    return true;
}

// Undoing a removal takes its frames from this buffer, so that edit is forgotten before the buffer
// is emptied.
void CEditCommands::ClearFrameBuffer()
{
    if (m_LastFrameEdit == kFramesRemoved || m_LastFrameEdit == kFrameAdded)
        m_LastFrameEdit = 0;
    if (CZevMovie* movie = Movie(); movie && movie->GetBufferKeyFrameCount() > 0)
        movie->DeleteBufferKeyFrames();
}

bool CEditCommands::CanCopyFrames() const
{
    const CZevMovie* movie = Movie();
    return movie && !Blocked() && !HasGroupedSelectedKeyFrame(*movie) && AnyKeyFrameMarked();
}

// Looks inside the current scene alone when scenes bound the range. Without a movie the range is
// empty and the loop does not run.
bool CEditCommands::AnyKeyFrameMarked() const
{
    const CZevMovie* movie = Movie();
    const auto [scenes, first, end] = EditedFrameRange(movie ? movie->m_KeyFrames.GetSize() : 0);
    for (int k = first; movie && k < end; ++k)
        if (const CVKeyFrame* frame = movie->m_KeyFrames.GetAt(k); frame && frame->IsSelected())
            return true;
    return false;
}

bool CEditCommands::CanPasteFrames() const
{
    const CZevMovie* movie = Movie();
    return movie && !Blocked() && movie->GetBufferKeyFrameCount() > 0;
}

bool CEditCommands::CopyFrames()
{
    CZevMovie* movie = Movie();
    if (m_Host.IsPlaying() || !movie)
        return false;
    m_Host.EndOperation(true, true);
    ResetBufferState();
    bool actions = false;
    for (int k = 0; k < movie->m_KeyFrames.GetSize(); ++k)
        if (const CVKeyFrame* frame = movie->m_KeyFrames.GetAt(k); frame && frame->IsSelected())
            actions = actions || frame->GetActionCount() > 0;
    // The question appears only if a marked frame has actions, since the second operand is not
    // evaluated otherwise. Anything but Yes copies the frames without them.
    const bool withActions = actions && platform::AfxMessageBox("Do you want frame actions also copied?",
                                                                platform::MB_YESNO | platform::MB_ICONQUESTION) ==
                                            platform::IDYES;
    bool first = true;
    for (int k = 0; k < movie->m_KeyFrames.GetSize(); ++k) {
        const CVKeyFrame* frame = movie->m_KeyFrames.GetAt(k);
        if (!frame || !frame->IsSelected())
            continue;
        // The place of the first marked frame, which PasteFrames falls back on when no frame is
        // marked.
        if (first)
            m_FramePastePosition = k;
        first = false;
        // The buffer gets copies and the timeline keeps its frames; CutFrames moves the frames
        // themselves.
        if (CVKeyFrame* copy = frame->Clone(withActions))
            movie->AddBufferKeyFrame(copy);
    }
    return movie->GetBufferKeyFrameCount() > 0;
}

// Moves the marked frames of the range into the buffer, remembers where each stood, and leaves the
// rest to FramesRemoved. The positions in m_RemovedAt count in the timeline as it was before the
// first removal.
bool CEditCommands::CutFrames()
{
    CZevMovie* movie = Movie();
    CZevDoc* doc = m_Host.EditedDocument();
    if (m_Host.IsPlaying() || !movie)
        return false;
    m_Host.EndOperation(true, true);
    movie->RenumberKeyFrames();
    ResetBufferState();
    const int count = movie->m_KeyFrames.GetSize();
    if (count == 0)
        return false;
    const auto [scenes, first, end] = EditedFrameRange(count);
    // At least one unmarked frame must remain in the range. Group entries do not count, because
    // they cannot be shown as the current frame.
    bool keeps = false;
    for (int k = first; k < end; ++k)
        if (const CVKeyFrame* frame = movie->m_KeyFrames.GetAt(k); frame && !frame->IsSelected() && !frame->IsGroup())
            keeps = true;
    if (!keeps) {
        platform::AfxMessageBox("Not allowed to cut all the frames.");
        return false;
    }
    std::vector<CVKeyFrame*> cut;
    m_RemovedAt.clear();
    bool firstCut = true;
    for (int k = first; k < end; ++k) {
        CVKeyFrame* frame = movie->m_KeyFrames.GetAt(k);
        if (!frame || !frame->IsSelected())
            continue;
        frame->DeleteOtherModifiedFrames();
        if (firstCut)
            m_FramePastePosition = k;
        firstCut = false;
        cut.push_back(frame);
        m_RemovedAt.push_back(k);
    }
    if (cut.empty())
        return false;
    RemoveIntoBuffer(*movie, cut);
    // The scene's frame count has to shrink with the timeline, or the scenes behind it would begin
    // at the wrong frames.
    if (scenes)
        doc->AddFramesToScene(doc->m_CurrentScene, -static_cast<int>(cut.size()));
    m_FirstDeletedFrame = m_FramePastePosition;
    m_RemovedScene = scenes ? doc->m_CurrentScene : -1;
    // Stays near the frame shown. With 10 frames, frame 5 shown and three cut, the target is the
    // smaller of 6 and 7, so the search starts at frame 5 of the shortened timeline.
    FramesRemoved(std::min(m_Host.EditingState().m_CurrentFrame + 1, std::min(end, movie->m_KeyFrames.GetSize())));
    return true;
}

// Takes the marked frames out after a confirmation. They go into the buffer as cut frames do, and
// UndoFrameEdit brings them back from there.
bool CEditCommands::DeleteFrames()
{
    CZevMovie* movie = Movie();
    CZevDoc* doc = m_Host.EditedDocument();
    if (Busy() || !movie)
        return false;
    m_Host.EndOperation(true, true);
    movie->RenumberKeyFrames();
    const int count = movie->m_KeyFrames.GetSize();
    if (count == 0)
        return false;
    const auto [scenes, first, end] = EditedFrameRange(count);
    // With nothing marked (the navigation bar's delete) the current frame goes.
    bool marked = false;
    for (int k = first; k < end; ++k)
        if (const CVKeyFrame* frame = movie->m_KeyFrames.GetAt(k); frame && frame->IsSelected())
            marked = true;
    const int current = m_Host.EditingState().m_CurrentFrame;
    // The frame marked here is unmarked again when nothing is deleted: a
    // refusal or a No leaves the frame lists as they were.
    CVKeyFrame* markedHere = nullptr;
    if (!marked && current >= first && current < end) {
        markedHere = movie->m_KeyFrames.GetAt(current);
        markedHere->m_Selected = 1;
    }
    // Shared way out of both refusals; it touches just the mark set here, not one the user made.
    const auto keepAll = [markedHere] {
        if (markedHere)
            markedHere->m_Selected = 0;
        return false;
    };
    bool keeps = false;
    for (int k = first; k < end; ++k)
        if (const CVKeyFrame* frame = movie->m_KeyFrames.GetAt(k); frame && !frame->IsSelected() && !frame->IsGroup())
            keeps = true;
    if (!keeps) {
        platform::AfxMessageBox("Not allowed to delete all the frames.");
        return keepAll();
    }
    if (platform::AfxMessageBox("Are you sure you want to delete frame(s)?",
                                platform::MB_YESNO | platform::MB_ICONQUESTION) != platform::IDYES)
        return keepAll();
    // Left until after the answer, so that a No keeps the buffer and the last frame edit as they
    // were.
    ResetBufferState();
    m_LastFrameEdit = 0;
    std::vector<CVKeyFrame*> deleted;
    m_RemovedAt.clear();
    int highest = -1, counted = 0;
    for (int k = first; k < end; ++k) {
        CVKeyFrame* frame = movie->m_KeyFrames.GetAt(k);
        if (!frame || !frame->IsSelected())
            continue;
        frame->DeleteOtherModifiedFrames();
        if (deleted.empty())
            m_FirstDeletedFrame = k;
        if (!frame->IsGroup())
            ++counted;
        highest = k;
        deleted.push_back(frame);
        m_RemovedAt.push_back(k);
    }
    if (deleted.empty())
        return false;
    RemoveIntoBuffer(*movie, deleted);
    if (scenes)
        doc->AddFramesToScene(doc->m_CurrentScene, -static_cast<int>(deleted.size()));
    m_RemovedScene = scenes ? doc->m_CurrentScene : -1;
    // Shows the frame before the gap. Deleting 4, 5 and 6 gives 6 - 3 + 1 = 4, and FramesRemoved
    // starts at 3. Deleting 0 and 1 gives 0, which the clamp lifts to 1, so the search starts at
    // frame 0.
    FramesRemoved(std::clamp(highest - counted + 1, 1, std::max(1, movie->m_KeyFrames.GetSize())));
    return true;
}

std::vector<CVKeyFrame*> CEditCommands::FrameOrder() const
{
    std::vector<CVKeyFrame*> order;
    if (const CZevMovie* movie = Movie())
        for (int k = 0; k < movie->m_KeyFrames.GetSize(); ++k)
            order.push_back(movie->m_KeyFrames.GetAt(k));
    return order;
}

// Takes the order from before a reorder that has already been done, and records nothing if the
// order is the same. The lists hold addresses without owning the frames.
void CEditCommands::FramesReordered(std::vector<CVKeyFrame*> before)
{
    std::vector<CVKeyFrame*> after = FrameOrder();
    if (after == before)
        return;
    m_FrameOrderBefore = std::move(before);
    m_FrameOrderAfter = std::move(after);
    MarkFrameEdit(kFramesReordered);
}

// Puts the same frames into another order, for both undo and redo. An order that lacks a present
// frame or names a missing one is refused, so that no frame is lost or listed twice. The sizes are
// compared first because is_permutation reads as many entries from order as now has.
bool CEditCommands::SetFrameOrder(const std::vector<CVKeyFrame*>& order)
{
    CZevMovie* movie = Movie();
    const std::vector<CVKeyFrame*> now = FrameOrder();
    if (!movie || now.size() != order.size() || !std::is_permutation(now.begin(), now.end(), order.begin()))
        return false;
    CMainFrameState& state = m_Host.EditingState();
    const CVKeyFrame* current = movie->m_KeyFrames.GetAt(state.m_CurrentFrame);
    for (std::size_t i = 0; i < order.size(); ++i)
        movie->m_KeyFrames.SetAt(static_cast<int>(i), order[i]);
    movie->RenumberKeyFrames();
    movie->SetFramesChanged();
    movie->RemapGoToTargets();
    // The frame shown stays the one shown.
    if (const int index = current ? movie->m_KeyFrames.Find(current) : -1; index >= 0)
        state.m_CurrentFrame = index;
    m_Host.EditedDocument()->SetModifiedFlag(1);
    m_Host.TimelineChanged();
    return true;
}

// Reverses the marked frames among their own places and leaves the others where they are. With 1,
// 3 and 4 marked, 1 and 4 change places and 3 stays.
bool CEditCommands::ReverseFrames()
{
    CZevMovie* movie = Movie();
    if (m_Host.IsPlaying() || !movie)
        return false;
    std::vector<CVKeyFrame*> before = FrameOrder();
    std::vector<int> positions;
    for (int k = 0; k < movie->m_KeyFrames.GetSize(); ++k)
        if (const CVKeyFrame* frame = movie->m_KeyFrames.GetAt(k); frame && frame->IsSelected() && !frame->IsGroup())
            positions.push_back(k);
    const int count = movie->m_KeyFrames.GetSize();
    // Keeps the shown position, limited to the last frame, and steps back from a group entry to a
    // real frame.
    auto showNear = [&] {
        m_Host.EditingState().m_CurrentFrame =
            RealFrameAtOrBefore(*movie, std::min(m_Host.EditingState().m_CurrentFrame + 1, count) - 1);
        m_Host.EditedDocument()->SetModifiedFlag(1);
    };
    // One key frame or none reversed stays where it is; the command still
    // counts as an edit, as any other reverse does.
    if (positions.size() < 2) {
        if (count > 0) {
            showNear();
            m_Host.TimelineChanged();
        }
        return false;
    }
    // The frames are collected before any slot is written, since the loop below overwrites slots
    // it would still have to read.
    std::vector<CVKeyFrame*> frames;
    for (int k : positions)
        frames.push_back(movie->m_KeyFrames.GetAt(k));
    for (std::size_t i = 0; i < positions.size(); ++i)
        movie->m_KeyFrames.SetAt(positions[i], frames[frames.size() - 1 - i]);
    movie->RenumberKeyFrames();
    movie->SetFramesChanged();
    movie->RemapGoToTargets();
    showNear();
    FramesReordered(std::move(before));
    m_Host.TimelineChanged();
    return true;
}

// Takes back the last frame edit and tells whether it did. The branches clear m_LastFrameEdit
// before they try, so an edit that cannot be undone is not tried again. Inserted, pasted and added
// frames and an added scene set up their own redo; the others do it through awaitRedo or at the
// end of their branch.
bool CEditCommands::UndoFrameEdit()
{
    CZevMovie* movie = Movie();
    if (!movie)
        return false;
    // Each Undo passes here first, so the trail shows every attempt.
    if (CZevDoc* doc = m_Host.EditedDocument())
        doc->AddAuditAction("Undo frame edit");
    CMainFrameState& state = m_Host.EditingState();
    // Another mark means that a key frame changed after the edit, so the stored positions no
    // longer fit and the edit is given up.
    if (m_LastFrameEdit != 0 && HistoryMark() != m_FrameEditMark) {
        if (m_LastFrameEdit == kFramesRemoved)
            ResetBufferState();
        m_LastFrameEdit = 0;
    }
    if (m_LastFrameEdit == kFrameAdded) {
        m_LastFrameEdit = 0;
        // Only while the added frame is still the one shown.
        if (state.m_CurrentFrame != m_AddedFrame || m_AddedFrame >= movie->m_KeyFrames.GetSize())
            return false;
        CVKeyFrame* added = movie->m_KeyFrames.GetAt(m_AddedFrame);
        movie->RemoveKeyFrame(added);
        movie->NotifyKeyFrameRemoved(m_AddedFrame);
        delete added;
        CZevDoc* doc = m_Host.EditedDocument();
        // The scene that took the frame, which need not be current now.
        const int scene = m_AddedFrameScene >= 0 && m_AddedFrameScene < doc->GetSceneCount() ? m_AddedFrameScene
                                                                                              : doc->m_CurrentScene;
        if (!state.m_EditedSymbol && doc->UsesSceneFrames() && doc->GetSceneCount() > 0)
            doc->AddFramesToScene(scene, -1);
        movie->RenumberKeyFrames();
        movie->SetFramesChanged();
        // The frame that took the added one's place, or the last one.
        state.m_CurrentFrame =
            RealFrameAtOrBefore(*movie, std::min(m_AddedFrame + 1, movie->m_KeyFrames.GetSize()) - 1);
        m_Host.TimelineChanged();
        // The mark is taken after the frame is gone and the numbering is settled, as this is the
        // state RedoFrameEdit must find again.
        if (m_RedoAddedFrame) {
            m_RedoFrameEdit = kFrameAdded;
            m_RedoMark = HistoryMark(true);
        }
        return true;
    }
    if (m_LastFrameEdit == kFramesInserted) {
        m_LastFrameEdit = 0;
        return UndoInsertedFrames();
    }
    if (m_LastFrameEdit == kFramesPasted) {
        m_LastFrameEdit = 0;
        return UndoPastedFrames();
    }
    // An edit taken back waits for Redo while nothing else comes between.
    const auto awaitRedo = [this](int kind, bool undone) {
        if (undone) {
            m_RedoFrameEdit = kind;
            m_RedoMark = HistoryMark(true);
        }
        return undone;
    };
    if (m_LastFrameEdit == kFramesReordered) {
        m_LastFrameEdit = 0;
        return awaitRedo(kFramesReordered, SetFrameOrder(m_FrameOrderBefore));
    }
    if (m_LastFrameEdit == kMovieResized) {
        m_LastFrameEdit = 0;
        // The objects go back by the negated shift: a resize that moved them by 25 is undone with
        // -25.
        SetMovieSize(m_ResizedFromWidth, m_ResizedFromHeight, -m_ResizeShiftX, -m_ResizeShiftY);
        return awaitRedo(kMovieResized, true);
    }
    if (m_LastFrameEdit == kSceneAdded) {
        m_LastFrameEdit = 0;
        return UndoSceneAdded();
    }
    if (m_LastFrameEdit == kNameChanged) {
        m_LastFrameEdit = 0;
        return awaitRedo(kNameChanged, PutName(m_NameBefore));
    }
    if (m_LastFrameEdit == kSettingChanged) {
        m_LastFrameEdit = 0;
        return awaitRedo(kSettingChanged, PutSetting(false));
    }
    if (m_LastFrameEdit == kSwatchesChanged) {
        m_LastFrameEdit = 0;
        return awaitRedo(kSwatchesChanged, PutSwatches(m_SwatchesBefore));
    }
    if (m_LastFrameEdit == kLoopSwitched) {
        m_LastFrameEdit = 0;
        // Switching is its own inverse, so undo and redo make the same call.
        return awaitRedo(kLoopSwitched, SwitchLoop());
    }
    if (m_LastFrameEdit == kSceneRenamed || m_LastFrameEdit == kScenesReordered) {
        const int kind = m_LastFrameEdit;
        m_LastFrameEdit = 0;
        // Scene edits undone just before this one stay to be made again.
        const bool undoneWait =
            (m_RedoFrameEdit == kSceneRenamed || m_RedoFrameEdit == kScenesReordered) && HistoryMark(true) == m_RedoMark;
        if (!(kind == kSceneRenamed ? NameScene(m_SceneNameAfter, m_SceneNameBefore)
                                    : SetSceneOrder(m_SceneOrderBefore))) {
            m_EarlierSceneEdits.clear();
            return false;
        }
        if (!undoneWait)
            m_UndoneSceneEdits.clear();
        // The edit is put on the redo list before LoadSceneEdit below overwrites the members it is
        // built from.
        m_UndoneSceneEdits.push_back(CurrentSceneEdit(kind, SceneOrder()));
        m_RedoFrameEdit = kind;
        m_RedoMark = HistoryMark(true);
        // The scene edit before it is next.
        if (!m_EarlierSceneEdits.empty()) {
            // After three renames the members hold the third and the list the first two. Undoing
            // the third loads the second, so the next Undo finds it ready.
            LoadSceneEdit(m_EarlierSceneEdits.back());
            m_LastFrameEdit = m_EarlierSceneEdits.back().kind;
            m_EarlierSceneEdits.pop_back();
            m_FrameEditMark = HistoryMark();
        }
        return true;
    }
    if (m_LastFrameEdit != kFramesRemoved || movie->GetBufferKeyFrameCount() == 0)
        return false;
    m_LastFrameEdit = 0;
    // Each frame goes back where it stood; rising positions keep the
    // earlier ones right.
    const int buffered = movie->GetBufferKeyFrameCount();
    // Used where m_RemovedAt has no entry for a buffered frame; such a frame goes in right behind
    // the one before it.
    int at = std::min(m_FirstDeletedFrame, movie->m_KeyFrames.GetSize());
    for (int i = 0; i < buffered; ++i) {
        if (i < static_cast<int>(m_RemovedAt.size()))
            at = m_RemovedAt[static_cast<std::size_t>(i)];
        at = std::clamp(at, 0, movie->m_KeyFrames.GetSize());
        // Frames taken from 2 and 5 go back in that order: the first one moves the rest up, and
        // then position 5 is right again.
        if (CVKeyFrame* frame = movie->GetBufferKeyFrame(i))
            movie->InsertKeyFrameBefore(at++, frame);
    }
    // The movie owns them again; Redo may take the same frames out again.
    m_RestoredFrames.clear();
    // Read out before the buffer is emptied, since RedoRemovedFrames needs these addresses to find
    // the frames.
    for (int i = 0; i < buffered; ++i)
        m_RestoredFrames.push_back(movie->GetBufferKeyFrame(i));
    movie->ClearBufferKeyFrames();
    if (m_RemovedScene >= 0)
        m_Host.EditedDocument()->AddFramesToScene(m_RemovedScene, buffered);
    RestoreLevelsBeforeRemoval(*movie);
    movie->RenumberKeyFrames();
    movie->SetFramesChanged();
    m_RedoFrameEdit = kFramesRemoved;
    m_RedoMark = HistoryMark(true);
    m_Host.TimelineChanged();
    return true;
}

void CEditCommands::RestoreLevelsBeforeRemoval(CZevMovie& movie)
{
    // Only while the list holds the same definitions (the buffered frames
    // kept theirs alive); otherwise the purge's numbers stand.
    int held = 0;
    // A definition that has gone is noticed by its address before any level is written through the
    // pointer. If each saved one is found and the counts agree, both lists hold the same set.
    for (const auto& [definition, level] : m_LevelsBeforeRemoval)
        if (definition) {
            if (movie.m_ShapeParents.Find(definition) < 0)
                return;
            ++held;
        }
    int now = 0;
    for (int i = 0; i < movie.m_ShapeParents.GetSize(); ++i)
        now += movie.m_ShapeParents.GetAt(i) ? 1 : 0;
    if (held != now)
        return;
    movie.m_ShapeParents.RemoveAll();
    // Sized to the saved list and filled by index, so the empty slots come back in their places
    // too.
    movie.m_ShapeParents.SetSize(static_cast<int>(m_LevelsBeforeRemoval.size()));
    for (std::size_t i = 0; i < m_LevelsBeforeRemoval.size(); ++i) {
        auto [definition, level] = m_LevelsBeforeRemoval[i];
        movie.m_ShapeParents.SetAt(static_cast<int>(i), definition);
        if (definition)
            definition->m_Level = level;
    }
}

bool CEditCommands::RedoRemovedFrames()
{
    CZevMovie* movie = Movie();
    std::vector<CVKeyFrame*> frames;
    for (CVKeyFrame* frame : m_RestoredFrames)
        if (frame && movie->FindKeyFrame(frame) >= 0)
            frames.push_back(frame);
    // One frame missing from the timeline stops the redo, because part of the removal would not
    // match the stored positions.
    if (frames.empty() || frames.size() != m_RestoredFrames.size())
        return false;
    ResetBufferState();
    RemoveIntoBuffer(*movie, frames);
    if (m_RemovedScene >= 0)
        m_Host.EditedDocument()->AddFramesToScene(m_RemovedScene, -static_cast<int>(frames.size()));
    const int first = m_RemovedAt.empty() ? m_FirstDeletedFrame : m_RemovedAt.front();
    // The target is the first place removed, so the frame before it is shown; the lower limit of 1
    // covers a removal from the very start.
    FramesRemoved(std::clamp(first, 1, std::max(1, movie->m_KeyFrames.GetSize())));
    return true;
}

bool CEditCommands::SwitchLoop()
{
    CZevDoc* doc = m_Host.EditedDocument();
    if (!doc)
        return false;
    doc->m_Loop = doc->m_Loop ? 0 : 1;
    doc->SetModifiedFlag(1);
    return true;
}

// Call it after the document has its new size: the old one comes in as arguments, the new one is
// read from the document.
void CEditCommands::MovieResized(int oldWidth, int oldHeight, int shiftX, int shiftY)
{
    const CZevDoc* doc = m_Host.EditedDocument();
    if (!doc)
        return;
    m_ResizedFromWidth = oldWidth;
    m_ResizedFromHeight = oldHeight;
    m_ResizedToWidth = static_cast<int>(doc->m_MovieWidth);
    m_ResizedToHeight = static_cast<int>(doc->m_MovieHeight);
    m_ResizeShiftX = shiftX;
    m_ResizeShiftY = shiftY;
    MarkFrameEdit(kMovieResized);
}

void CEditCommands::SetMovieSize(int width, int height, int shiftX, int shiftY)
{
    CZevDoc* doc = m_Host.EditedDocument();
    doc->m_MovieWidth = static_cast<uint32_t>(width);
    doc->m_MovieHeight = static_cast<uint32_t>(height);
    // The size applies to the main movie, whose key frames took the shift.
    CZevMovie* movie = doc->GetMainMovie();
    // Without a shift the frames are left alone. The scale of 1 makes this a plain move by the
    // shift.
    for (int k = 0; movie && (shiftX != 0 || shiftY != 0) && k < movie->GetKeyFrameCount(); ++k)
        if (CVKeyFrame* frame = movie->GetKeyFrame(k))
            frame->ScaleAndMove(1, 1.0f, 0, 0, static_cast<float>(shiftX), static_cast<float>(shiftY));
    m_Host.StageChanged();
}

// Makes the last undone edit again. The kind is cleared first, so a redo that fails is not offered
// twice, and a changed mark refuses it. A successful redo marks the edit again, which lets Undo
// take it back once more.
bool CEditCommands::RedoFrameEdit()
{
    const int kind = m_RedoFrameEdit;
    m_RedoFrameEdit = 0;
    if (kind == 0 || HistoryMark(true) != m_RedoMark)
        return false;
    if (kind == kFramesInserted)
        return RedoInsertedFrames();
    if (kind == kFramesRemoved)
        return RedoRemovedFrames();
    if (kind == kFramesPasted)
        return RedoPastedFrames();
    if (kind == kFramesReordered) {
        if (!SetFrameOrder(m_FrameOrderAfter))
            return false;
        MarkFrameEdit(kFramesReordered);
        return true;
    }
    if (kind == kMovieResized) {
        SetMovieSize(m_ResizedToWidth, m_ResizedToHeight, m_ResizeShiftX, m_ResizeShiftY);
        MarkFrameEdit(kMovieResized);
        return true;
    }
    if (kind == kFrameAdded) {
        // Called through a copy, because the redo runs AddKeyFrame, which assigns a new function
        // to m_RedoAddedFrame. Running the member itself would destroy the function while it is
        // still executing.
        const std::function<bool()> redo = m_RedoAddedFrame;
        return redo && redo();
    }
    if (kind == kNameChanged) {
        if (!PutName(m_NameAfter))
            return false;
        MarkFrameEdit(kNameChanged);
        return true;
    }
    if (kind == kSettingChanged) {
        if (!PutSetting(true))
            return false;
        MarkFrameEdit(kSettingChanged);
        return true;
    }
    if (kind == kSwatchesChanged) {
        if (!PutSwatches(m_SwatchesAfter))
            return false;
        MarkFrameEdit(kSwatchesChanged);
        return true;
    }
    if (kind == kLoopSwitched) {
        if (!SwitchLoop())
            return false;
        MarkFrameEdit(kLoopSwitched);
        return true;
    }
    if (kind == kSceneRenamed || kind == kScenesReordered) {
        if (m_UndoneSceneEdits.empty())
            return false;
        // Moved aside because MarkFrameEdit empties the member; what is left of the list is put
        // back after that call.
        std::vector<SceneEdit> undone = std::move(m_UndoneSceneEdits);
        m_UndoneSceneEdits.clear();
        // Saves the scene edit now in the members as an earlier one before LoadSceneEdit writes
        // over them.
        KeepSceneEdit(SceneOrder());
        LoadSceneEdit(undone.back());
        undone.pop_back();
        if (!(kind == kSceneRenamed ? NameScene(m_SceneNameBefore, m_SceneNameAfter)
                                    : SetSceneOrder(m_SceneOrderAfter)))
            return false;
        MarkFrameEdit(kind);
        // The next undone scene edit may be made again.
        m_UndoneSceneEdits = std::move(undone);
        if (!m_UndoneSceneEdits.empty()) {
            m_RedoFrameEdit = m_UndoneSceneEdits.back().kind;
            m_RedoMark = HistoryMark(true);
        }
        return true;
    }
    CZevDoc* doc = m_Host.EditedDocument();
    // The scene is added again only if it would get the index it had: with m_AddedScene 2, the
    // document must hold two scenes now.
    if (kind != kSceneAdded || !doc || m_AddedScene != doc->GetSceneCount())
        return false;
    m_Host.EndOperation(true, true);
    doc->AddNewScene(m_AddedSceneName);
    m_Host.TimelineChanged();
    SceneAdded();
    return true;
}

struct CEditCommands::Swatches {
    std::vector<std::pair<std::uint32_t, int>> solids;  // colour, transparency
    std::vector<std::shared_ptr<const CGradient>> gradients;
};

// Copies colours by value and clones gradients, so later changes in the document do not reach the
// snapshot. Empty samples and samples without a gradient are left out.
std::shared_ptr<const CEditCommands::Swatches> CEditCommands::TakeSwatches(const CZevDoc& doc)
{
    auto swatches = std::make_shared<Swatches>();
    for (int i = 0; i < doc.GetSolidSampleCount(); ++i)
        if (const CSolidSample* sample = doc.GetSolidSample(i))
            swatches->solids.emplace_back(sample->m_Color, sample->m_Transparency);
    for (int i = 0; i < doc.GetGradientSampleCount(); ++i)
        if (const CGradientSample* sample = doc.GetGradientSample(i); sample && sample->m_Gradient)
            swatches->gradients.emplace_back(sample->m_Gradient->Clone());
    return swatches;
}

// Expects the snapshot from before the change and must be called after it, since the new state is
// read from the document here.
void CEditCommands::SwatchesChanged(std::shared_ptr<const Swatches> before)
{
    const CZevDoc* doc = m_Host.EditedDocument();
    if (!doc || !before)
        return;
    m_SwatchesBefore = std::move(before);
    m_SwatchesAfter = TakeSwatches(*doc);
    MarkFrameEdit(kSwatchesChanged);
}

void CEditCommands::PutSwatchesInto(CZevDoc& doc, const Swatches& swatches)
{
    doc.DeleteSamples();
    for (const auto& [color, transparency] : swatches.solids) {
        auto* sample = new CSolidSample;
        sample->m_Color = color;
        sample->m_Transparency = transparency;
        doc.AddSolidSample(sample, -1);
    }
    for (const auto& gradient : swatches.gradients) {
        auto* sample = new CGradientSample;
        // Another clone, so that the snapshot stays untouched and can be put back again by a later
        // undo or redo.
        sample->SetGradient(gradient->Clone());
        doc.AddGradientSample(sample, -1);
    }
}

bool CEditCommands::PutSwatches(const std::shared_ptr<const Swatches>& swatches)
{
    CZevDoc* doc = m_Host.EditedDocument();
    if (!doc || !swatches)
        return false;
    PutSwatchesInto(*doc, *swatches);
    m_Host.SwatchesReplaced();
    return true;
}

// Reads the current scene, so the new scene must be current when this is called. Its name is kept
// because redo creates the scene afresh.
void CEditCommands::SceneAdded()
{
    const CZevDoc* doc = m_Host.EditedDocument();
    if (!doc)
        return;
    m_AddedScene = doc->m_CurrentScene;
    m_AddedSceneName.clear();
    if (m_AddedScene >= 0 && m_AddedScene < doc->GetSceneCount())
        doc->GetScene(m_AddedScene)->GetName(m_AddedSceneName);
    MarkFrameEdit(kSceneAdded);
}

bool CEditCommands::UndoSceneAdded()
{
    CZevDoc* doc = m_Host.EditedDocument();
    // Only while the added scene is the last, the current one and still
    // holds its single key frame (the history mark saw nothing drawn).
    if (!doc || m_AddedScene < 1 || m_AddedScene != doc->GetSceneCount() - 1 ||
        doc->m_CurrentScene != m_AddedScene || doc->GetSceneFrameCount(m_AddedScene) != 1 ||
        m_Host.EditingState().m_EditedSymbol)
        return false;
    doc->DeleteCurrentScene(true);
    m_RedoFrameEdit = kSceneAdded;
    m_RedoMark = HistoryMark(true);
    m_Host.TimelineChanged();
    return true;
}

// Stores the renamed scene by address, since its index holds only for the order given. If the
// scene at 2 later moves to the front, LoadSceneEdit finds it at 0.
CEditCommands::SceneEdit CEditCommands::CurrentSceneEdit(int kind, const std::vector<CScene*>& order) const
{
    CScene* renamed = m_RenamedScene >= 0 && m_RenamedScene < static_cast<int>(order.size())
                          ? order[static_cast<std::size_t>(m_RenamedScene)]
                          : nullptr;
    return SceneEdit{kind, renamed, m_SceneNameBefore, m_SceneNameAfter, m_SceneOrderBefore, m_SceneOrderAfter};
}

void CEditCommands::LoadSceneEdit(const SceneEdit& edit)
{
    const std::vector<CScene*> order = SceneOrder();
    const auto at = std::find(order.begin(), order.end(), edit.renamed);
    // A scene that is no longer in the document gives -1, which makes NameScene refuse.
    m_RenamedScene = edit.renamed && at != order.end() ? static_cast<int>(at - order.begin()) : -1;
    m_SceneNameBefore = edit.before;
    m_SceneNameAfter = edit.after;
    m_SceneOrderBefore = edit.orderBefore;
    m_SceneOrderAfter = edit.orderAfter;
}

// Call it before the members get the next scene edit. It moves the present one to the list of
// earlier edits, or empties that list when something else came between. The order passed must be
// the one m_RenamedScene was counted in.
void CEditCommands::KeepSceneEdit(const std::vector<CScene*>& order)
{
    // A reorder moves the key frames with their scenes (a reordered one is
    // told before it is recorded): the same states in another order are no
    // other edit between.
    std::vector<std::uint64_t> now = HistoryMark(), then = m_FrameEditMark;
    std::sort(now.begin(), now.end());
    std::sort(then.begin(), then.end());
    if ((m_LastFrameEdit == kSceneRenamed || m_LastFrameEdit == kScenesReordered) && now == then)
        m_EarlierSceneEdits.push_back(CurrentSceneEdit(m_LastFrameEdit, order));
    else
        m_EarlierSceneEdits.clear();
}

// The function given stores a name and tells whether it could; undo calls it with the old name and
// redo with the new one. It is kept beyond this call, so whatever it captures must stay valid.
void CEditCommands::NameChanged(std::function<bool(const std::string&)> put, const std::string& before,
                                const std::string& after)
{
    if (before == after || !put)
        return;
    m_PutName = std::move(put);
    m_NameBefore = before;
    m_NameAfter = after;
    MarkFrameEdit(kNameChanged);
}

void CEditCommands::SettingChanged(std::function<bool(bool after)> put)
{
    if (!put)
        return;
    m_PutSetting = std::move(put);
    MarkFrameEdit(kSettingChanged);
}

// The function gets false to bring back the old setting and true for the new one. Nothing is
// refreshed if it reports failure.
bool CEditCommands::PutSetting(bool after)
{
    if (!m_PutSetting || !m_PutSetting(after))
        return false;
    m_Host.EditedDocument()->SetModifiedFlag(1);
    m_Host.TimelineChanged();
    return true;
}

bool CEditCommands::PutName(const std::string& name)
{
    if (!m_PutName || !m_PutName(name))
        return false;
    m_Host.EditedDocument()->SetModifiedFlag(1);
    m_Host.TimelineChanged();
    return true;
}

void CEditCommands::SceneRenamed(int index, const std::string& oldName, const std::string& newName)
{
    if (oldName == newName)
        return;
    KeepSceneEdit(SceneOrder());
    m_RenamedScene = index;
    m_SceneNameBefore = oldName;
    m_SceneNameAfter = newName;
    MarkFrameEdit(kSceneRenamed);
}

// Renames only while the scene still bears the expected name, so a name given by other means is
// not overwritten.
bool CEditCommands::NameScene(const std::string& from, const std::string& to)
{
    CZevDoc* doc = m_Host.EditedDocument();
    if (!doc || m_RenamedScene < 0 || m_RenamedScene >= doc->GetSceneCount())
        return false;
    CScene* scene = doc->GetScene(m_RenamedScene);
    std::string name;
    scene->GetName(name);
    if (name != from)
        return false;
    scene->SetName(to);
    m_Host.TimelineChanged();
    return true;
}

std::vector<CScene*> CEditCommands::SceneOrder() const
{
    std::vector<CScene*> order;
    if (const CZevDoc* doc = m_Host.EditedDocument())
        for (int i = 0; i < doc->GetSceneCount(); ++i)
            order.push_back(doc->GetScene(i));
    return order;
}

// Takes the order from before the move. KeepSceneEdit gets that one as well, because an earlier
// rename's index was counted in it.
void CEditCommands::ScenesReordered(const std::vector<CScene*>& before)
{
    const std::vector<CScene*> after = SceneOrder();
    if (after == before)
        return;
    KeepSceneEdit(before);
    m_SceneOrderBefore = before;
    m_SceneOrderAfter = after;
    MarkFrameEdit(kScenesReordered);
}

// Rebuilds scenes and key frames in the given order. The checks that can refuse come before the
// first list is emptied, so a refusal leaves the document as it was.
bool CEditCommands::SetSceneOrder(const std::vector<CScene*>& order)
{
    CZevDoc* doc = m_Host.EditedDocument();
    std::vector<CScene*> now = SceneOrder();
    if (!doc || !doc->UsesSceneFrames() || m_Host.EditingState().m_EditedSymbol || now.size() != order.size() ||
        !std::is_permutation(now.begin(), now.end(), order.begin()))
        return false;
    CZevMovie* movie = Movie();
    // Each scene's run of key frames goes along with it; counts that do not
    // cover the movie exactly leave it alone.
    std::vector<std::vector<CVKeyFrame*>> runs(now.size());
    int at = 0;
    // Deals the key frames out by the scenes' frame counts. Scenes of 3 and 2 frames get 0 to 2
    // and 3 to 4; swapped, the timeline reads 3, 4, 0, 1, 2.
    for (std::size_t i = 0; i < now.size(); ++i)
        for (int f = 0; f < now[i]->GetFrameCount(); ++f, ++at) {
            if (at >= movie->m_KeyFrames.GetSize())
                return false;
            runs[i].push_back(movie->m_KeyFrames.GetAt(at));
        }
    if (at != movie->m_KeyFrames.GetSize())
        return false;
    // Kept by address, because its index changes with the order; it is looked up again after the
    // rebuild.
    const CScene* current =
        doc->m_CurrentScene >= 0 && doc->m_CurrentScene < doc->GetSceneCount() ? doc->GetScene(doc->m_CurrentScene)
                                                                                : nullptr;
    movie->m_KeyFrames.RemoveAll();
    doc->m_Scenes.RemoveAll();
    for (CScene* scene : order) {
        const auto i = static_cast<std::size_t>(std::find(now.begin(), now.end(), scene) - now.begin());
        for (CVKeyFrame* frame : runs[i])
            movie->AddKeyFrame(frame);
        doc->m_Scenes.Add(scene);
    }
    doc->m_CurrentScene = std::max(0, doc->IndexOfScene(current));
    doc->ClearCachedFrameIndexes();
    movie->RenumberKeyFrames();
    movie->SetFramesChanged();
    m_Host.EditingState().m_CurrentFrame = doc->GetCurSceneStartFrame();
    m_Host.TimelineChanged();
    return true;
}

// Pastes in front of the last marked frame that is no group entry, or at the place of the last
// copy or cut when none is marked.
bool CEditCommands::PasteFrames()
{
    CZevMovie* movie = Movie();
    if (m_Host.IsPlaying() || !movie || movie->GetBufferKeyFrameCount() == 0)
        return false;
    m_Host.EndOperation(true, true);
    movie->RenumberKeyFrames();
    const int count = movie->m_KeyFrames.GetSize();
    int at = m_FramePastePosition;
    // The test lowers k before the body runs, so the loop goes from the last frame down to 0 and
    // is skipped for an empty timeline.
    for (int k = count; k-- > 0;)
        if (const CVKeyFrame* frame = movie->m_KeyFrames.GetAt(k); frame && frame->IsSelected() && !frame->IsGroup()) {
            at = k;
            break;
        }
    at = std::clamp(at, 0, count);
    // Frames go outside a group: past its members, in front of what follows.
    while (at < count && movie->m_KeyFrames.GetAt(at) && movie->m_KeyFrames.GetAt(at)->GetGroup())
        ++at;
    const int pasted = PasteBufferAt(*movie, at);
    if (pasted == 0)
        return false;
    m_PastedAt = at;
    m_PastedCount = pasted;
    MarkFrameEdit(kFramesPasted);
    return true;
}

// Inserts clones, so the buffer can be pasted again. Three frames pasted at 4 land on 4, 5 and 6;
// a buffer entry that gives no copy is skipped without leaving a gap. The result is the number
// inserted.
int CEditCommands::PasteBufferAt(CZevMovie& movie, int at)
{
    int pasted = 0;
    for (int i = 0; i < movie.GetBufferKeyFrameCount(); ++i) {
        const CVKeyFrame* buffered = movie.GetBufferKeyFrame(i);
        CVKeyFrame* copy = buffered ? buffered->Clone(true) : nullptr;
        if (!copy)
            continue;
        // The copies come in unmarked and with nothing selected, so the next paste does not take
        // one of them for its target.
        copy->DeselectAll(0);
        copy->m_Selected = 0;
        movie.InsertKeyFrameBefore(at + pasted++, copy);
    }
    movie.RenumberKeyFrames();
    movie.SetFramesChanged();
    if (pasted > 0)
        m_Host.EditedDocument()->SetModifiedFlag(1);
    m_Host.TimelineChanged();
    return pasted;
}

bool CEditCommands::UndoPastedFrames()
{
    CZevMovie* movie = Movie();
    // Pasted frames begin at m_PastedAt itself, so their end may equal the size of the timeline.
    if (!movie || m_PastedAt < 0 || m_PastedAt + m_PastedCount > movie->m_KeyFrames.GetSize())
        return false;
    for (int i = 0; i < m_PastedCount; ++i) {
        CVKeyFrame* copy = movie->m_KeyFrames.GetAt(m_PastedAt);
        movie->RemoveKeyFrame(copy);
        movie->NotifyKeyFrameRemoved(m_PastedAt);
        delete copy;
    }
    movie->RenumberKeyFrames();
    movie->SetFramesChanged();
    CMainFrameState& state = m_Host.EditingState();
    // With three frames pasted at 4, a shown frame 8 goes back to 5, while a shown pasted frame (4
    // to 6) gives way to frame 3.
    if (state.m_CurrentFrame >= m_PastedAt + m_PastedCount)
        state.m_CurrentFrame -= m_PastedCount;
    else if (state.m_CurrentFrame >= m_PastedAt)
        state.m_CurrentFrame = std::max(0, m_PastedAt - 1);
    state.m_CurrentFrame = std::clamp(state.m_CurrentFrame, 0, std::max(0, movie->m_KeyFrames.GetSize() - 1));
    m_Host.EditedDocument()->SetModifiedFlag(1);
    m_RedoFrameEdit = kFramesPasted;
    m_RedoMark = HistoryMark(true);
    m_Host.TimelineChanged();
    return true;
}

bool CEditCommands::RedoPastedFrames()
{
    CZevMovie* movie = Movie();
    // The same frames again, only while the buffer still holds what was pasted.
    if (!movie || movie->GetBufferKeyFrameCount() != m_PastedCount || m_PastedAt > movie->m_KeyFrames.GetSize())
        return false;
    CMainFrameState& state = m_Host.EditingState();
    const int current = state.m_CurrentFrame;
    if (PasteBufferAt(*movie, m_PastedAt) != m_PastedCount)
        return false;
    // Keeps the same frame shown: with three frames back at 4, the one at 5 is now at 8.
    if (current >= m_PastedAt)
        state.m_CurrentFrame = current + m_PastedCount;
    MarkFrameEdit(kFramesPasted);
    return true;
}

// Adds an empty key frame or a copy of the shown one, behind it or at the end, and returns its
// index, or -1 if nothing was added.
int CEditCommands::AddKeyFrame(bool copy, bool atEnd)
{
    CZevMovie* movie = Movie();
    CVKeyFrame* current = CurrentKeyFrame();
    CZevDoc* doc = m_Host.EditedDocument();
    if (Busy() || !movie || !current || movie->m_ExportsInline)
        return -1;
    // A copy goes on with the transform that was active, about its centre.
    if (copy)
        m_Host.RememberActiveOverlay();
    // For a copy the tool's state is kept, so that the pending command posted by ShowKeyFrameAt
    // can carry on in the new frame.
    m_Host.EndOperation(true, !copy);
    movie->RenumberKeyFrames();
    CVKeyFrame* added = copy ? current->Clone(true) : CVKeyFrame::CreateEmpty();
    if (!added)
        return -1;
    added->m_Selected = 0;
    current->DeselectAll(0);
    const int index = m_Host.EditingState().m_CurrentFrame;
    int at = index + 1;
    const bool scenes = doc->UsesSceneFrames() && doc->GetSceneCount() > 0;
    const int scene = scenes ? std::clamp(doc->GetCurrentScene(), 0, doc->GetSceneCount() - 1) : 0;
    // With several scenes the end is that of the current scene: a start of 4 and 3 frames give
    // position 7. Otherwise it is the end of the timeline.
    if (atEnd)
        at = scenes && doc->GetSceneCount() > 1 ? doc->GetSceneStartFrame(scene) + doc->GetSceneFrameCount(scene)
                                                 : movie->m_KeyFrames.GetSize();
    at = std::clamp(at, 0, movie->m_KeyFrames.GetSize());
    movie->InsertKeyFrameBefore(at, added);
    if (scenes)
        doc->AddFramesToScene(scene, 1);
    // Go-to actions keep their key frame, which may have moved on.
    movie->RemapGoToTargets();
    ShowKeyFrameAt(*movie, at, true);
    m_AddedFrameScene = scenes ? scene : -1;
    // Redo adds it the same way from the same key frame.
    m_RedoAddedFrame = [this, current, copy, atEnd] {
        CZevMovie* now = Movie();
        const int index = now ? now->m_KeyFrames.Find(current) : -1;
        if (index < 0)
            return false;
        m_Host.EditingState().m_CurrentFrame = index;
        return AddKeyFrame(copy, atEnd) >= 0;
    };
    return at;
}

// Common ending for a new key frame and for a selection copied into the next one. The current
// frame is set before the host refreshes, and the pending command is posted last, when the frame
// it applies to is shown.
void CEditCommands::ShowKeyFrameAt(CZevMovie& movie, int at, bool added)
{
    movie.RenumberKeyFrames();
    movie.SetFramesChanged();
    m_Host.EditedDocument()->SetModifiedFlag(1);
    m_Host.EditingState().m_CurrentFrame = at;
    // Undo takes back only a key frame that was added, never one that was there.
    if (added) {
        m_PasteCount = 0;
        m_AddedFrame = at;
        MarkFrameEdit(kFrameAdded);
    }
    m_Host.TimelineChanged();
    m_Host.EditingState().PostPendingCommand();
}

// Copies the selected objects into the following key frame and shows it. The result is that
// frame's index, or -1 if nothing was selected or copied.
int CEditCommands::CopySelectionToNextFrame()
{
    CZevMovie* movie = Movie();
    if (Busy() || !movie || !CurrentKeyFrame() || movie->m_ExportsInline)
        return -1;
    m_Host.RememberActiveOverlay();
    m_Host.EndOperation(true, false);
    if (SelectedCount() == 0) {
        platform::AfxMessageBox("First select a shape.");
        return -1;
    }
    // The copy, and a key frame made for it, are one step of the key
    // frames' histories: no frame edit of its own.
    const int at = movie->CopySelectionToNextKeyFrame();
    if (at < 0)
        return -1;
    ShowKeyFrameAt(*movie, at, false);
    return at;
}

}  // namespace editing
