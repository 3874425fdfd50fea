/*
 * Moves a key frame through its list of saved states and adds new ones. An edit goes through
 * BeginModification, which inserts a copy of the current drawings after the current state and
 * makes it current; Undo, Redo and the step variants all end in MoveCurrentTo, which swaps the
 * current pointer. Tweens, actions, sounds and shared holder drawings live outside the state's
 * records, so states that change them carry before and after values that MoveCurrentTo applies as
 * it crosses them. DeleteStates is the common end for dropped states, and also removes definitions
 * and sounds left without a use.
 */
#include <algorithm>
#include <set>
#include <sstream>
#include <vector>

#include "common/Notices.h"
#include "format/zev/RecordWriter.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/ModelStrings.h"
#include "model/action/Action.h"
#include "model/holder/GlyphHolder.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/sound/SwfSound.h"

// Position of the current state in the list, negative when there is none. The methods below test
// for that before they index the array, so the sign has to be kept.
int CVKeyFrame::IndexOfCurrentModifiedFrame() const
{
    return m_ModifiedFrames.ReverseFind(m_CurrentModifiedFrame);
}

// Index 0 holds the first state, which has nothing before it: with three states and current at 0
// the answer is false, at 1 or 2 it is true.
bool CVKeyFrame::CanUndo() const
{
    return m_ModifiedFrames.GetSize() > 0 && IndexOfCurrentModifiedFrame() > 0;
}

// Also true for a key frame that has no states yet. Undo itself still returns false on such a
// frame, because its index is negative.
bool CVKeyFrame::CanUndoOrEmpty() const
{
    return m_ModifiedFrames.GetSize() == 0 || CanUndo();
}

// The newest state ends the redo range even when other states follow it in the array, since
// BeginModification inserts after the current state and may leave older ones behind the new one.
bool CVKeyFrame::CanRedo() const
{
    int current = IndexOfCurrentModifiedFrame();
    return current >= 0 && m_CurrentModifiedFrame != m_NewestModifiedFrame &&
           current != m_ModifiedFrames.GetSize() - 1;
}

namespace {

// A holder still listed by the current movie: a step kept in the history
// may outlive a holder the movie dropped.
bool IsListedHolder(const CGlyphHolder* holder)
{
    const CZevMovie* movie = GetDocumentHost().GetCurrentMovie();
    return movie && movie->FindGlyphHolder(holder) >= 0;
}

// Every holder whose drawing the record shows, members of groups included.
void CollectHolders(const ShapeByFrame& record, std::vector<CGlyphHolder*>& holders)
{
    // The linear search keeps each holder once, in the order first met. Without it a symbol placed
    // twice in the frame would get two states for one edit.
    if (CGlyphHolder* holder = record.GetSymbolHolder())
        if (std::find(holders.begin(), holders.end(), holder) == holders.end())
            holders.push_back(holder);
    for (int i = 0; i < record.GetChildCount(); ++i)
        if (const ShapeByFrame* child = record.GetChildAt(i))
            CollectHolders(*child, holders);
}

}  // namespace

// Going back takes the steps in reverse, so three steps are undone as 2, 1, 0 and redone as 0, 1,
// 2. If a holder occurs more than once, it thus ends on its earliest `before` or its latest
// `after`.
void CVKeyFrame::CrossHolderSteps(const CModifiedFrame& state, bool back)
{
    const auto& steps = state.m_HolderSteps;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const CModifiedFrame::HolderStep& step = back ? steps[steps.size() - 1 - k] : steps[k];
        if (IsListedHolder(step.holder))
            step.holder->MakeStateCurrent(back ? step.before : step.after);
    }
}

// Gives every holder shown by the current state a new state of its own and notes the pair on the
// current state, so that crossing it later moves the holder too. It must run after the new state
// has become current and has received its records, because it reads both from
// m_CurrentModifiedFrame.
void CVKeyFrame::RecordNestedUndoSteps(const std::string& label, int stepId)
{
    if (!m_CurrentModifiedFrame)
        return;
    std::vector<CGlyphHolder*> holders;
    for (int i = 0; i < m_CurrentModifiedFrame->m_Shapes.GetSize(); ++i)
        if (const ShapeByFrame* record = m_CurrentModifiedFrame->m_Shapes.GetAt(i))
            CollectHolders(*record, holders);
    for (CGlyphHolder* holder : holders) {
        // Read before AddState, which supplies the `after` half of the pair. A step id of 0 means
        // no shared step, so it never counts as already recorded.
        CModifiedGlyph* before = holder->GetCurrentState();
        // Another frame of the same all-frames step made it already.
        if (!before || (stepId != 0 && before->m_StepId == stepId))
            continue;
        CModifiedGlyph* after = holder->AddState(label);
        after->m_StepId = stepId;
        m_CurrentModifiedFrame->m_HolderSteps.push_back({holder, before, after});
    }
}

// Makes the state at `index` current and brings the values kept outside the records along. The
// index has to be valid already; callers clamp or test it. At most one of the two loops runs: from
// 4 to 2 the first crosses states 4 and 3 with their before values, from 2 to 4 the second crosses
// 3 and 4 with their after values.
void CVKeyFrame::MoveCurrentTo(int index)
{
    // Durations and shared drawings the crossed states set or took back.
    const int from = IndexOfCurrentModifiedFrame();
    // The state moved to is not crossed, as its own change stays in force. Walking downward
    // matters: when states 4 and 3 both changed the tweens, the value before 3 is written last and
    // wins.
    for (int i = from; from >= 0 && i > index; --i) {
        const CModifiedFrame* state = m_ModifiedFrames.GetAt(i);
        if (state->m_ChangesDuration) {
            m_Tweens = state->m_TweensBefore;
            m_TweenUnit = state->m_UnitBefore;
        }
        if (state->m_ChangesActions)
            PutActions(state->m_ActionsBefore);
        if (state->m_ChangesSound)
            PutSoundSlot(state->m_SoundBefore);
        if (state->m_SoundButton)
            CModifiedFrame::PutButtonSounds(*state->m_SoundButton, state->m_ButtonSoundsBefore);
        CrossHolderSteps(*state, true);
    }
    // Starts one past the old position, because that state's after values are already in place,
    // and includes the target, whose change has to be applied.
    for (int i = from + 1; from >= 0 && i <= index; ++i) {
        const CModifiedFrame* state = m_ModifiedFrames.GetAt(i);
        if (state->m_ChangesDuration) {
            m_Tweens = state->m_TweensAfter;
            m_TweenUnit = state->m_UnitAfter;
        }
        if (state->m_ChangesActions)
            PutActions(state->m_ActionsAfter);
        if (state->m_ChangesSound)
            PutSoundSlot(state->m_SoundAfter);
        if (state->m_SoundButton)
            CModifiedFrame::PutButtonSounds(*state->m_SoundButton, state->m_ButtonSoundsAfter);
        CrossHolderSteps(*state, false);
    }
    // The state being left takes its fill images while it is still current. When KeepValuesForStep
    // has already done so, a second take here would replace what was kept then, so it is skipped.
    if (!m_ValuesKept)
        m_CurrentModifiedFrame->TakeFillImages();
    // The flag covers a single move; the next one takes the images itself again.
    m_ValuesKept = false;
    m_CurrentModifiedFrame = m_ModifiedFrames.GetAt(index);
    // This key frame's records come back with the fill placement of their
    // state; only the other key frames' records are placed again.
    if (CZevMovie* movie = GetDocumentHost().GetCurrentMovie())
        m_CurrentModifiedFrame->RestoreFillImages(movie->m_ShapeBitmaps, [movie, this](const CShapeParent* definition) {
            for (int i = 0; i < movie->m_KeyFrames.GetSize(); ++i)
                if (CVKeyFrame* frame = movie->m_KeyFrames.GetAt(i); frame && frame != this)
                    for (ShapeByFrame* record : frame->CurrentShapes())
                        if (record)
                            record->ResetBitmapFillOf(definition);
        });
    MarkChanged();
    GetMainFrameState().RefreshAfterUndo();
}

// Called ahead of a move to take the fill images early. The next MoveCurrentTo then leaves them as
// they were at this call.
void CVKeyFrame::KeepValuesForStep()
{
    if (!m_CurrentModifiedFrame)
        return;
    m_CurrentModifiedFrame->TakeFillImages();
    m_ValuesKept = true;
}

// Steps beyond the first state are cut off: with current at 3, a request for 5 gives max(0, -2)
// and lands on 0. The notice appears only when nothing can be undone; a count below 1 returns
// false silently.
bool CVKeyFrame::Undo(int steps)
{
    int current = IndexOfCurrentModifiedFrame();
    if (current <= 0) {
        common::Tell(ModelString(IDS_UNDO_NOT_ENABLED));
        return false;
    }
    if (steps < 1)
        return false;
    MoveCurrentTo(std::max(0, current - steps));
    return true;
}

bool CVKeyFrame::Redo(int steps)
{
    if (!CanRedo()) {
        common::Tell(ModelString(IDS_REDO_NOT_ENABLED));
        return false;
    }
    if (steps < 1)
        return false;
    int current = IndexOfCurrentModifiedFrame();
    int newest = m_ModifiedFrames.ReverseFind(m_NewestModifiedFrame);
    // Normally the newest state is the limit. If it is not found behind the current one, the end
    // of the array serves instead. With current 1 and newest 4, a request for 10 steps is cut to 3
    // and lands on 4.
    int last = newest > current ? newest : m_ModifiedFrames.GetSize() - 1;
    MoveCurrentTo(current + std::min(steps, last - current));
    return true;
}

namespace {

// Lowest index carrying the step id, or -1. One step can have several states in the same frame,
// and the first marks where the step began.
int FirstStateOfStep(const CTypedPtrArray<CModifiedFrame>& states, int stepId)
{
    for (int i = 0; i < states.GetSize(); ++i)
        if (states.GetAt(i)->m_StepId == stepId)
            return i;
    return -1;
}

}  // namespace

// Lands just before the first state of the step, so the whole step is taken back: if it begins at
// index 3, state 2 becomes current. A step beginning at index 0 has no earlier state, and an
// unknown id gives -1; both leave the frame alone.
void CVKeyFrame::UndoToStep(int stepId)
{
    int i = FirstStateOfStep(m_ModifiedFrames, stepId);
    if (i > 0)
        MoveCurrentTo(i - 1);
}

// Lands on the state right after the first one with this id, so an id found at index 3 makes state
// 4 current. Nothing happens when the id is absent or its state is the last in the array.
void CVKeyFrame::RedoToStep(int stepId)
{
    int i = FirstStateOfStep(m_ModifiedFrames, stepId);
    if (i >= 0 && i < m_ModifiedFrames.GetSize() - 1)
        MoveCurrentTo(i + 1);
}

int CVKeyFrame::GetCurrentAllFramesMark() const
{
    return m_CurrentModifiedFrame ? m_CurrentModifiedFrame->m_AllFrames : 0;
}

void CVKeyFrame::SetCurrentAllFramesMark(int value)
{
    if (m_CurrentModifiedFrame)
        m_CurrentModifiedFrame->m_AllFrames = value;
}

// Mark of the state a single redo would reach. The refusals match CanRedo, so 0 stands both for an
// unmarked state and for no redo at all.
int CVKeyFrame::GetNextAllFramesMark() const
{
    int current = IndexOfCurrentModifiedFrame();
    if (current < 0 || m_CurrentModifiedFrame == m_NewestModifiedFrame || current == m_ModifiedFrames.GetSize() - 1)
        return 0;
    return m_ModifiedFrames.GetAt(current + 1)->m_AllFrames;
}

int CVKeyFrame::GetCurrentStepId() const
{
    return m_CurrentModifiedFrame ? m_CurrentModifiedFrame->m_StepId : 0;
}

// Renames the step after the fact, for the state and for the holder states it made.
// RecordNestedUndoSteps compares ids to see whether a holder already belongs to a step, so both
// have to agree. A holder that has since moved to another state is left out.
void CVKeyFrame::SetCurrentStepId(int value)
{
    if (!m_CurrentModifiedFrame)
        return;
    m_CurrentModifiedFrame->m_StepId = value;
    // The drawings' states follow, so that the other frames of the step
    // find them theirs.
    for (const CModifiedFrame::HolderStep& step : m_CurrentModifiedFrame->m_HolderSteps)
        if (IsListedHolder(step.holder) && step.holder->GetCurrentState() == step.after)
            step.after->m_StepId = value;
}

// With current at 2 and newest at 5 this gives 3. A frame without any state gives 0, as both
// lookups then yield the same negative index.
int CVKeyFrame::GetRedoCount() const
{
    return m_ModifiedFrames.ReverseFind(m_NewestModifiedFrame) - IndexOfCurrentModifiedFrame();
}

CModifiedFrame* CVKeyFrame::GetPreviousModifiedFrame() const
{
    int current = IndexOfCurrentModifiedFrame();
    return current > 0 ? m_ModifiedFrames.GetAt(current - 1) : nullptr;
}

// Counts from the state after the current one: n = 0 is the next state and n = -1 the current one
// itself. Returns null outside the list.
CModifiedFrame* CVKeyFrame::GetModifiedFrameAfterCurrent(int n) const
{
    int current = IndexOfCurrentModifiedFrame();
    if (current < 0)
        return nullptr;
    // Added in 64 bits so that a very large n falls out of range instead of overflowing int.
    long long i = static_cast<long long>(current) + n + 1;
    return i >= 0 && i < m_ModifiedFrames.GetSize() ? m_ModifiedFrames.GetAt(static_cast<int>(i)) : nullptr;
}

CModifiedFrame* CVKeyFrame::GetModifiedFrameAfterIndex(int index) const
{
    long long i = static_cast<long long>(index) + 1;
    return i >= 0 && i < m_ModifiedFrames.GetSize() ? m_ModifiedFrames.GetAt(static_cast<int>(i)) : nullptr;
}

namespace {

// Gathers definitions from a record and its children. The set holds each one once, which
// DeleteStates relies on to delete it no more than once.
void CollectDefinitions(const ShapeByFrame* record, std::set<CShapeParent*>& out)
{
    if (!record)
        return;
    if (CShapeParent* definition = record->GetShape())
        out.insert(definition);
    for (int i = 0; i < record->GetChildCount(); ++i)
        CollectDefinitions(record->GetChildAt(i), out);
}

}  // namespace

// Removes the given states from the list and deletes them. Callers pass a separate vector, since
// the array shrinks during the loop, and they set m_NewestModifiedFrame themselves where it may
// have pointed at a deleted state.
void CVKeyFrame::DeleteStates(const std::vector<CModifiedFrame*>& states)
{
    // Definitions and sounds are gathered while the states still exist, but their use counts are
    // read only after all the states are gone, when the uses those states held no longer count.
    std::set<CShapeParent*> shown;
    std::set<CSwfSound*> sounds;
    for (CModifiedFrame* state : states) {
        for (int i = 0; i < state->m_Shapes.GetSize(); ++i)
            CollectDefinitions(state->m_Shapes.GetAt(i), shown);
        for (const auto* slot : state->HeldSoundSlots())
            sounds.insert(slot->sounds.begin(), slot->sounds.end());
        m_ModifiedFrames.RemoveAt(m_ModifiedFrames.Find(state));
        delete state;
    }
    // A definition only these states showed (an object a conversion or a
    // deletion replaced) can come back by no step: it leaves the movie,
    // which would otherwise write it with the document.
    CZevMovie* movie = GetDocumentHost().GetCurrentMovie();
    // The definition is deleted only once the movie has given it up; if RemoveShapeParent refuses,
    // it stays alive. Without a current movie nothing is deleted here.
    for (CShapeParent* definition : shown)
        if (movie && definition->GetUseCount() <= 0 && movie->RemoveShapeParent(definition))
            delete definition;
    // So does a sound only they kept.
    for (CSwfSound* sound : sounds)
        if (const int listed = movie && sound && sound->GetUseCount() <= 0 ? movie->m_Sounds.Find(sound) : -1;
            listed >= 0) {
            movie->m_Sounds.RemoveAt(listed);
            delete sound;
        }
}

// Keeps the current state as the whole history, so neither undo nor redo is possible afterwards.
void CVKeyFrame::DeleteOtherModifiedFrames()
{
    std::vector<CModifiedFrame*> states;
    for (int i = 0; i < m_ModifiedFrames.GetSize(); ++i)
        if (CModifiedFrame* state = m_ModifiedFrames.GetAt(i); state != m_CurrentModifiedFrame)
            states.push_back(state);
    DeleteStates(states);
    m_NewestModifiedFrame = m_CurrentModifiedFrame;
}

// Drops everything behind the current state, including states beyond the newest one, and makes the
// current state the newest. Without a current state there is no point to cut from, so nothing is
// removed.
void CVKeyFrame::DeleteRedoStates()
{
    const int current = IndexOfCurrentModifiedFrame();
    if (current < 0)
        return;
    std::vector<CModifiedFrame*> states;
    for (int i = current + 1; i < m_ModifiedFrames.GetSize(); ++i)
        states.push_back(m_ModifiedFrames.GetAt(i));
    DeleteStates(states);
    m_NewestModifiedFrame = m_CurrentModifiedFrame;
}

namespace {

std::vector<std::shared_ptr<const CAction>> CopiesOf(const CTypedPtrArray<CAction>& actions)
{
    return CModifiedFrame::CopyActions(actions.GetSize(), [&](int i) -> const CAction* { return actions.GetAt(i); });
}

// What the actions save: a change is told by it, not by the objects.
std::string SavedText(const CTypedPtrArray<CAction>& actions)
{
    std::ostringstream text;
    CWritingState writing;
    CRecordWriter writer(text, writing);
    for (int i = 0; i < actions.GetSize(); ++i)
        if (const CAction* action = actions.GetAt(i))
            action->Save(writer);
    writer.Flush();
    return text.str();
}

}  // namespace

// Replaces the frame's actions with clones. The kept actions stay with the history state, which
// may be crossed again, so the frame must not receive the originals. A clone that AddAction
// refuses has no owner and is deleted here. Groups are left untouched.
void CVKeyFrame::PutActions(const std::vector<std::shared_ptr<const CAction>>& actions)
{
    if (IsGroup())
        return;
    while (GetActionList().GetSize() > 0)
        RemoveActionAt(GetActionList().GetSize() - 1);
    for (const auto& action : actions)
        if (CAction* copy = action->Clone(); copy && !AddAction(copy))
            delete copy;
}

// Snapshot of the sound list with loops and stream setting, in a form PutSoundSlot can restore and
// ChangeActionsAsStep can compare.
CModifiedFrame::SoundSlot CVKeyFrame::TakeSoundSlot() const
{
    CModifiedFrame::SoundSlot slot;
    for (int i = 0; i < GetSoundList().GetSize(); ++i)
        slot.Add(GetSoundList().GetAt(i));
    slot.loops = GetSoundLoops();
    slot.stream = GetSoundStream();
    return slot;
}

void CVKeyFrame::PutSoundSlot(const CModifiedFrame::SoundSlot& slot)
{
    if (IsGroup())
        return;
    // The slot holds a use of each sound: none is left unused here.
    while (GetSoundList().GetSize() > 0)
        Sounds().RemoveAt(GetSoundList().GetSize() - 1);
    // showControls runs parallel to sounds, so a null sound is skipped together with its entry.
    // The flag is written to the sound object itself, not to the frame's list.
    for (std::size_t i = 0; i < slot.sounds.size(); ++i)
        if (CSwfSound* sound = slot.sounds[i]) {
            AddSound(sound);
            sound->m_bShowControls = slot.showControls[i];
        }
    SetSoundLoops(slot.loops);
    SetSoundStream(slot.stream);
    MarkChanged();
}

// Runs `change` and records a state only if the saved text of the actions or the sound slot
// differs afterwards, so a dialog closed without effect leaves no empty undo step. The before
// values have to be taken first, as the state is opened only after the change. Returns whether
// anything was recorded as changed; for a group the change runs but the result is false.
bool CVKeyFrame::ChangeActionsAsStep(const std::string& label, const std::function<void()>& change, int stepId,
                                     int allFrames)
{
    if (IsGroup()) {
        change();
        return false;
    }
    const std::string before = SavedText(GetActionList());
    auto kept = CopiesOf(GetActionList());
    CModifiedFrame::SoundSlot soundBefore = TakeSoundSlot();
    change();
    const bool actions = SavedText(GetActionList()) != before;
    CModifiedFrame::SoundSlot soundAfter = TakeSoundSlot();
    const bool sound = !(soundAfter == soundBefore);
    if (!actions && !sound)
        return false;
    // Only the half that changed is stored. A state that altered just the sounds then leaves the
    // actions alone when it is crossed.
    if (CModifiedFrame* state = BeginModification(allFrames, label, stepId)) {
        if (actions) {
            state->m_ChangesActions = true;
            state->m_ActionsBefore = std::move(kept);
            state->m_ActionsAfter = CopiesOf(GetActionList());
        }
        if (sound) {
            state->m_ChangesSound = true;
            state->m_SoundBefore = std::move(soundBefore);
            state->m_SoundAfter = std::move(soundAfter);
        }
    }
    return true;
}

// For a change to a key frame other than the current one. Both frames get a state with the same
// step id and the all-frames mark 1. When this frame is the current one, or none is given, it
// becomes an ordinary step and stepId is not used.
bool CVKeyFrame::ChangeActionsAsStepFrom(CVKeyFrame* current, const std::string& label,
                                         const std::function<void()>& change, int stepId)
{
    if (!current || current == this)
        return ChangeActionsAsStep(label, change);
    if (!ChangeActionsAsStep(label, change, stepId, 1))
        return false;
    // The current key frame takes part in the step, so that its Ctrl+Z
    // reaches this one.
    current->BeginModification(1, label, stepId);
    return true;
}

// Opens a new undo state and returns it, already current and filled with a copy of the drawings,
// for the caller to change. The previous state stays as the undo target, so edits have to be made
// after this call, not before it. The returned state survives the trimming at the end, which
// removes only states in front of the current one.
CModifiedFrame* CVKeyFrame::BeginModification(int allFrames, const std::string& label, int stepId)
{
    if (!m_CurrentModifiedFrame)
        Init();
    CDocumentHost& host = GetDocumentHost();
    host.AddAuditAction(label);
    GetMainFrameState().DropFrameBuffer();
    CZevMovie* movie = host.GetCurrentMovie();

    // Once a single-frame step follows a multi-frame one, the earlier
    // multi-frame steps can no longer be undone together.
    if (!allFrames && m_CurrentModifiedFrame->m_AllFrames) {
        if (movie)
            movie->UnshareAllSnapshots();
        ClearAllFramesMarks();
    }

    // Done before the switch, while the state being left still has its own fill images to take.
    m_CurrentModifiedFrame->TakeFillImages();
    CModifiedFrame* state = m_CurrentModifiedFrame->NewStep(allFrames, label, stepId);
    int current = IndexOfCurrentModifiedFrame();
    // Counts states up to the one being left; the new state is not yet in the list. All-frames and
    // single-frame states have separate depth limits.
    int allFramesStates = 0;
    int singleFrameStates = 0;
    for (int i = 0; i <= current; ++i) {
        if (m_ModifiedFrames.GetAt(i)->m_AllFrames)
            ++allFramesStates;
        else
            ++singleFrameStates;
    }
    m_ModifiedFrames.InsertAt(current + 1, state);
    m_CurrentModifiedFrame->CopyShapesInto(*state);
    m_CurrentModifiedFrame = m_NewestModifiedFrame = state;
    // Needs the new state to be current and to hold its copied records already, since the holders
    // are found through them.
    RecordNestedUndoSteps(label, stepId);
    MarkChanged();
    host.SetModifiedFlag();

    // Example with a single-frame depth of 20: when 21 such states precede the new one, the new
    // one sits at index 21 and TrimHistory(20) removes state 0, leaving 20 undo steps. An
    // all-frames overflow trims every key frame of the movie, so their histories shorten together.
    if (host.GetAllFramesUndoDepth() < allFramesStates) {
        bool trimmedThis = false;
        if (movie) {
            for (int i = 0; i < movie->m_KeyFrames.GetSize(); ++i)
                if (CVKeyFrame* frame = movie->m_KeyFrames.GetAt(i)) {
                    frame->TrimHistory(host.GetAllFramesUndoDepth());
                    trimmedThis = trimmedThis || frame == this;
                }
        }
        // This frame may not be listed in the movie, for instance when it was just created, and
        // then the loop has not reached it.
        if (!trimmedThis)
            TrimHistory(host.GetAllFramesUndoDepth());
    } else if (host.GetSingleFrameUndoDepth() < singleFrameStates) {
        TrimHistory(host.GetSingleFrameUndoDepth());
    }
    return state;
}

CModifiedFrame* CVKeyFrame::BeginModificationCopy(int allFrames, const char* label, int stepId)
{
    return BeginModification(allFrames, std::string(label ? label : ""), stepId);
}

void CVKeyFrame::ClearAllFramesMarks()
{
    for (int i = 0; i < m_ModifiedFrames.GetSize(); ++i)
        m_ModifiedFrames.GetAt(i)->m_AllFrames = 0;
}

// Keeps at most `keep` states before the current one: current 25 and keep 20 give n = 5, so states
// 4 to 0 go. A negative keep counts as 0. The current state and everything after it stay. Of the
// holder steps only the `before` is deleted, because the `after` may be the starting point of a
// step that is kept.
void CVKeyFrame::TrimHistory(int keep)
{
    int current = IndexOfCurrentModifiedFrame();
    if (current < 0)
        return;
    int n = current - std::max(keep, 0);
    std::vector<CModifiedFrame*> states;
    for (int i = n - 1; i >= 0; --i) {
        CModifiedFrame* state = m_ModifiedFrames.GetAt(i);
        // No undo goes back across it any more: the shared drawings' states
        // it would have gone back to go too.
        for (const CModifiedFrame::HolderStep& step : state->m_HolderSteps)
            if (IsListedHolder(step.holder))
                step.holder->DeleteState(step.before);
        states.push_back(state);
    }
    DeleteStates(states);
}

// The copy gets the drawings of the current state and the tween values, but none of the earlier
// states. Init comes first because it provides the state the shapes are copied into.
CVKeyFrame* CVKeyFrame::Duplicate() const
{
    auto* copy = new CVKeyFrame;
    copy->Init();
    if (m_CurrentModifiedFrame)
        m_CurrentModifiedFrame->CopyShapesInto(*copy->m_CurrentModifiedFrame);
    copy->MarkChanged();
    copy->m_Tweens = m_Tweens;
    copy->m_TweenUnit = m_TweenUnit;
    return copy;
}

// Merges the selected drawings into the next key frame, or into a new one when there is no next
// frame in reach. The result may therefore be a frame already in the movie or one that nothing
// here has added to it. The stamp is applied only to a new frame.
CVKeyFrame* CVKeyFrame::CopySelectionToNextFrame(int stamp)
{
    CDocumentHost& host = GetDocumentHost();
    CZevMovie* movie = host.GetCurrentMovie();
    int current = GetMainFrameState().m_CurrentFrame;
    int next = current + 1;
    int count = movie ? movie->GetKeyFrameCount() : 0;

    CVKeyFrame* target = nullptr;
    if (next < count) {
        if (!host.UsesSceneFrames() || host.GetSceneCount() < 2) {
            target = movie->m_KeyFrames.GetAt(next);
        } else {
            int scene = host.FindSceneOfFrame(current);
            // The next frame counts only inside the same scene. A scene starting at 4 with 3
            // frames covers 4 to 6, so from frame 6 the test 7 < 7 fails and a new frame is made.
            if (next < host.GetSceneStartFrame(scene) + host.GetSceneFrameCount(scene))
                target = movie->m_KeyFrames.GetAt(next);
        }
    }
    if (!target) {
        target = new CVKeyFrame;
        target->Init();
        target->m_Tweens = m_Tweens;
        target->m_TweenUnit = m_TweenUnit;
        if (stamp != 0)
            CZevMovie::TakeIntoStep(*target, stamp, CZevMovie::kCopyToNextFrameLabel);
    }
    if (!target->m_CurrentModifiedFrame)
        target->Init();
    if (m_CurrentModifiedFrame)
        m_CurrentModifiedFrame->MergeSelectedInto(*target->m_CurrentModifiedFrame);
    target->MarkChanged();
    return target;
}

CVKeyFrame* CVKeyFrame::CreateEmpty()
{
    auto* frame = new CVKeyFrame;
    frame->Init();
    frame->MarkChanged();
    return frame;
}

namespace {

// Key frame shown at a zero-based frame position, or null without a movie or a key frame there.
CVKeyFrame* KeyFrameAtPosition(int position)
{
    CZevMovie* movie = GetDocumentHost().GetCurrentMovie();
    if (!movie)
        return nullptr;
    int index = movie->GetKeyFrameOfFrameNumber(position);
    return index >= 0 ? movie->m_KeyFrames.GetAt(index) : nullptr;
}

}  // namespace

// m_NavPos counts from 1 while positions count from 0. At m_NavPos 5 the frame shown is position
// 4, so the previous one is 3, reached by subtracting 2, and the next one is 5, which is m_NavPos
// unchanged.
CVKeyFrame* CVKeyFrame::GetPreviousKeyFrame()
{
    const CMainFrameState& main = GetMainFrameState();
    return main.m_NavPos <= 1 ? nullptr : KeyFrameAtPosition(main.m_NavPos - 2);
}

CVKeyFrame* CVKeyFrame::GetNextKeyFrame()
{
    const CMainFrameState& main = GetMainFrameState();
    return main.m_NavPos >= main.m_NavMax ? nullptr : KeyFrameAtPosition(main.m_NavPos);
}
