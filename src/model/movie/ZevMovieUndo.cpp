#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/movie/ModifiedFrame.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"

namespace {

// Frames that can step back (forward) at all; the walks stop at either end
// of a history without the key frame's message.
void StepBack(CVKeyFrame& frame, int steps)
{
    const int current = frame.IndexOfCurrentModifiedFrame();
    if (current > 0 && steps > 0)
        frame.Undo(std::min(steps, current));
}

void StepForward(CVKeyFrame& frame, int steps)
{
    if (frame.CanRedo() && steps > 0)
        frame.Redo(steps);
}

// The frames of one step show definitions they share: every state left
// keeps their values before any frame puts back its own.
void StepFrames(const std::vector<CVKeyFrame*>& frames, bool back)
{
    for (CVKeyFrame* f : frames)
        if (back ? f->IndexOfCurrentModifiedFrame() > 0 : f->CanRedo())
            f->KeepValuesForStep();
    for (CVKeyFrame* f : frames)
        back ? StepBack(*f, 1) : StepForward(*f, 1);
}

bool HasContent(const CVKeyFrame& frame)
{
    return frame.GetShapeCount() > 0 || frame.GetActionCount() > 0;
}

}  // namespace

void CZevMovie::UnshareAllSnapshots()
{
    for (int i = 0; i < m_KeyFrames.GetSize(); ++i)
        if (CVKeyFrame* frame = m_KeyFrames.GetAt(i))
            frame->ClearAllFramesMarks();
}

void CZevMovie::LimitSnapshotHistory(int keep)
{
    for (int i = 0; i < m_KeyFrames.GetSize(); ++i)
        if (CVKeyFrame* frame = m_KeyFrames.GetAt(i))
            frame->TrimHistory(keep);
}

void CZevMovie::StepAllBack(int steps)
{
    for (int i = 0; i < m_KeyFrames.GetSize(); ++i)
        if (CVKeyFrame* frame = m_KeyFrames.GetAt(i))
            StepBack(*frame, steps);
}

void CZevMovie::StepAllForward(int steps)
{
    for (int i = 0; i < m_KeyFrames.GetSize(); ++i)
        if (CVKeyFrame* frame = m_KeyFrames.GetAt(i))
            StepForward(*frame, steps);
}

int CZevMovie::BeginStepInEveryFrame(const std::string& label)
{
    DropUnreachableSetAsideFrames();
    const int stamp = NewObjectId();
    for (int i = 0; i < m_KeyFrames.GetSize(); ++i)
        if (CVKeyFrame* frame = m_KeyFrames.GetAt(i))
            frame->BeginModification(1, label, stamp);
    return stamp;
}

void CZevMovie::TakeIntoStep(CVKeyFrame& added, int stamp, const std::string& label)
{
    added.SetAddedByStep(stamp);
    added.BeginModification(1, label, stamp);
}

CVKeyFrame* CZevMovie::NewFrameOfStep(int stamp, const std::string& label, const CVKeyFrame* like, bool records)
{
    CVKeyFrame* added = CVKeyFrame::CreateEmpty();
    if (like) {
        added->SetTweensRaw(like->m_Tweens);
        added->SetTweenUnit(like->GetTweenUnit());
    }
    TakeIntoStep(*added, stamp, label);
    if (const CModifiedFrame* shown = like ? like->GetCurrentModifiedFrame() : nullptr; shown && records) {
        shown->CopyShapesInto(*added->GetCurrentModifiedFrame());
        added->DeselectShapes();
        added->DeselectPoints();
    }
    return added;
}

void CZevMovie::CancelStep(int stamp)
{
    CDocumentHost& host = GetDocumentHost();
    const CVKeyFrame* shown = GetCurrentKeyFrame();
    RenumberKeyFrames();
    bool removed = false;
    std::vector<CVKeyFrame*> reached;
    for (int i = m_KeyFrames.GetSize(); i-- > 0;) {
        CVKeyFrame* frame = m_KeyFrames.GetAt(i);
        if (!frame || frame->GetCurrentStepId() != stamp)
            continue;
        if (frame->GetAddedByStep() != stamp) {
            reached.push_back(frame);
            continue;
        }
        if (host.UsesSceneFrames() && host.GetSceneCount() >= 2)
            if (const int scene = host.FindSceneOfFrame(GetFrameNumberOfKeyFrame(i)); scene >= 0)
                host.AddFramesToScene(scene, -1);
        m_KeyFrames.RemoveAt(i);
        if (frame == shown)
            shown = KeptFrameBefore(i);
        delete frame;
        removed = true;
    }
    StepFrames(reached, true);
    for (CVKeyFrame* frame : reached)
        frame->DeleteRedoStates();
    if (removed) {
        RenumberKeyFrames();
        host.ClearCachedFrameIndexes();
        SetFramesChanged();
        AfterFramesOfStep(shown);
    }
}

void CZevMovie::RemoveFramesAddedBy(int stamp)
{
    CDocumentHost& host = GetDocumentHost();
    const bool scenes = host.UsesSceneFrames() && host.GetSceneCount() >= 2;
    // A scene, and the movie, keep at least one frame.
    auto removable = [&](int index) {
        const CVKeyFrame* frame = m_KeyFrames.GetAt(index);
        if (!frame || frame->GetAddedByStep() != stamp || frame->IsGroup() || HasContent(*frame))
            return false;
        if (!scenes)
            return GetKeyFrameCount() > 1;
        const int scene = host.FindSceneOfFrame(GetFrameNumberOfKeyFrame(index));
        return scene < 0 || host.GetSceneFrameCount(scene) > 1;
    };
    const CVKeyFrame* shown = GetCurrentKeyFrame();
    // Go-to actions follow their key frames by the numbers given here.
    RenumberKeyFrames();
    for (int i = m_KeyFrames.GetSize(); i-- > 0;) {
        if (!removable(i))
            continue;
        int scene = -1;
        if (scenes) {
            scene = host.FindSceneOfFrame(GetFrameNumberOfKeyFrame(i));
            if (scene >= 0)
                host.AddFramesToScene(scene, -1);
        }
        CVKeyFrame* frame = m_KeyFrames.GetAt(i);
        m_KeyFrames.RemoveAt(i);
        if (frame == shown)
            shown = KeptFrameBefore(i);
        // Kept, blank as the step found it, for the step's Redo.
        m_SetAsideFrames.push_back({stamp, i, scene, frame});
    }
    if (m_KeyFrames.GetSize() == 0)
        AppendNewKeyFrame();
    RemapGoToTargets();
    host.ClearCachedFrameIndexes();
    SetFramesChanged();
    AfterFramesOfStep(shown);
}

void CZevMovie::PutBackFramesAddedBy(int stamp)
{
    CDocumentHost& host = GetDocumentHost();
    const bool scenes = host.UsesSceneFrames() && host.GetSceneCount() >= 2;
    const CVKeyFrame* shown = GetCurrentKeyFrame();
    RenumberKeyFrames();
    bool any = false;
    // Set aside last first: the first one set aside goes back last.
    for (auto it = m_SetAsideFrames.rbegin(); it != m_SetAsideFrames.rend(); ++it) {
        if (it->stamp != stamp || !it->frame)
            continue;
        InsertKeyFrameBefore(std::clamp(it->index, 0, m_KeyFrames.GetSize()), it->frame);
        it->frame->m_Index = -1;
        if (scenes && it->scene >= 0 && it->scene < host.GetSceneCount())
            host.AddFramesToScene(it->scene, 1);
        it->frame = nullptr;
        any = true;
    }
    std::erase_if(m_SetAsideFrames, [](const SetAsideFrame& kept) { return !kept.frame; });
    if (!any)
        return;
    RemapGoToTargets();
    host.ClearCachedFrameIndexes();
    SetFramesChanged();
    AfterFramesOfStep(shown);
}

void CZevMovie::DropUnreachableSetAsideFrames()
{
    // A step's Redo stays while some key frame has its state still to come.
    auto reachable = [this](int stamp) {
        for (int i = 0; i < m_KeyFrames.GetSize(); ++i)
            if (const CVKeyFrame* frame = m_KeyFrames.GetAt(i))
                for (int n = 0; n < frame->GetRedoCount(); ++n)
                    if (const CModifiedFrame* state = frame->GetModifiedFrameAfterCurrent(n);
                        state && state->m_StepId == stamp)
                        return true;
        return false;
    };
    std::erase_if(m_SetAsideFrames, [&](SetAsideFrame& kept) {
        if (reachable(kept.stamp))
            return false;
        // A definition only its states to redo showed goes with them, or
        // the document would write it.
        kept.frame->DeleteOtherModifiedFrames();
        delete kept.frame;
        return true;
    });
}

void CZevMovie::DeleteSetAsideFrames()
{
    for (SetAsideFrame& kept : m_SetAsideFrames)
        delete kept.frame;
    m_SetAsideFrames.clear();
}

const CVKeyFrame* CZevMovie::KeptFrameBefore(int number) const
{
    const CVKeyFrame* kept = nullptr;
    for (int i = 0; i < m_KeyFrames.GetSize(); ++i)
        if (const CVKeyFrame* frame = m_KeyFrames.GetAt(i); frame && frame->m_Index < number)
            kept = frame;
    return kept;
}

void CZevMovie::AfterFramesOfStep(const CVKeyFrame* shown)
{
    // Scene bookkeeping: the only scene has the movie's frames; of several,
    // the current one takes what the others leave, when that is any.
    CDocumentHost& host = GetDocumentHost();
    CMainFrameState& main = GetMainFrameState();
    int visible = GetKeyFrameCount();
    if (host.UsesSceneFrames()) {
        const int scenes = host.GetSceneCount();
        if (scenes >= 1) {
            const int current = std::clamp(host.GetCurrentScene(), 0, scenes - 1);
            int others = 0;
            for (int s = 0; s < scenes; ++s)
                if (s != current)
                    others += host.GetSceneFrameCount(s);
            if (const int left = GetKeyFrameCount() - others; left > 0)
                host.AddFramesToScene(current, left - host.GetSceneFrameCount(current));
            visible = host.GetSceneFrameCount(current);
        }
    }
    const int frame = std::max(shown ? FindKeyFrame(shown) : 0, 0);
    main.m_NavMin = 1;
    main.m_NavMax = std::max(visible, 1);
    if (frame != main.m_CurrentFrame)
        main.InvalidateStage();
    main.m_CurrentFrame = frame;
    int position = frame + 1;
    if (host.UsesSceneFrames() && host.GetSceneCount() > 0)
        position = frame - host.GetSceneStartFrame(host.GetCurrentScene()) + 1;
    main.m_NavPos = std::clamp(position, 1, main.m_NavMax);
    main.m_NavLeftEnabled = main.m_NavPos != 1;
    main.m_NavRightEnabled = main.m_NavPos != main.m_NavMax;
    main.RefreshFrameViews();
}

void CZevMovie::Undo(int index)
{
    CDocumentHost& host = GetDocumentHost();
    host.AddAuditAction("Undo");
    CVKeyFrame* frame = GetKeyFrame(index);
    if (!frame)
        return;
    if (!frame->GetCurrentAllFramesMark()) {
        frame->Undo(1);
        return;
    }
    const int stamp = frame->GetCurrentStepId();
    bool appended = false;
    std::vector<CVKeyFrame*> reached;
    for (int i = 0; i < m_KeyFrames.GetSize(); ++i)
        if (CVKeyFrame* f = m_KeyFrames.GetAt(i)) {
            // Frames the step did not reach keep their state.
            if (f->GetCurrentAllFramesMark() && f->GetCurrentStepId() == stamp)
                reached.push_back(f);
            appended = appended || (stamp != 0 && f->GetAddedByStep() == stamp);
        }
    StepFrames(reached, true);
    // The frames the step appended go aside until its Redo.
    if (appended)
        RemoveFramesAddedBy(stamp);
}

void CZevMovie::Redo(int index)
{
    GetDocumentHost().AddAuditAction("Redo");
    CVKeyFrame* frame = GetKeyFrame(index);
    if (!frame)
        return;
    if (frame->GetNextAllFramesMark()) {
        const int stamp = frame->GetCurrentStepId();
        const CModifiedFrame* next = frame->GetModifiedFrameAfterCurrent(0);
        const int target = next ? next->m_StepId : stamp;
        if (target != 0)
            PutBackFramesAddedBy(target);
        std::vector<CVKeyFrame*> reached;
        for (int i = 0; i < m_KeyFrames.GetSize(); ++i)
            if (CVKeyFrame* f = m_KeyFrames.GetAt(i)) {
                const CModifiedFrame* after = f->GetModifiedFrameAfterCurrent(0);
                if (after && after->m_StepId == target)
                    reached.push_back(f);
            }
        StepFrames(reached, false);
        return;
    }
    frame->Redo(1);
}

void CZevMovie::UndoToHistoryRow()
{
    CMainFrameState& main = GetMainFrameState();
    const int rows = static_cast<int>(main.m_UndoRows.size());
    const int selected = std::min(main.m_UndoRowSelected, rows - 1);
    CVKeyFrame* current = GetCurrentKeyFrame();
    // The current frame ends `selected + 1` states back from where it stood,
    // the others before a shared step met on the way; never past a start.
    const int target = current ? current->IndexOfCurrentModifiedFrame() - (selected + 1) : 0;
    bool single = true;
    for (int r = selected; r >= 0; --r) {
        const CHistoryRow& row = main.m_UndoRows[static_cast<size_t>(r)];
        if (!row.m_Snapshot) {
            single = false;
            if (row.m_FrameEdit)
                main.UndoFrameEdit();
            continue;
        }
        if (!row.m_Snapshot->m_AllFrames)
            continue;
        if (r == selected)
            single = false;
        StepAllBack(r + 1);
        break;
    }
    if (single && selected >= 0 && current)
        StepBack(*current, current->IndexOfCurrentModifiedFrame() - std::max(target, 0));
    // A frame back before the step that added it goes aside, as Ctrl+Z has it.
    std::set<int> stamps;
    for (int i = 0; i < m_KeyFrames.GetSize(); ++i)
        if (const CVKeyFrame* f = m_KeyFrames.GetAt(i); f && f->GetAddedByStep() != 0)
            if (f->IndexOfCurrentModifiedFrame() == 0)
                stamps.insert(f->GetAddedByStep());
    for (int stamp : stamps)
        RemoveFramesAddedBy(stamp);
    main.CloseHistoryWindow(true);
    main.InvalidateStage();
    main.RefreshFrameViews();
}

void CZevMovie::RedoToHistoryRow()
{
    CMainFrameState& main = GetMainFrameState();
    const int rows = static_cast<int>(main.m_RedoRows.size());
    const int selected = std::min(main.m_RedoRowSelected, rows - 1);
    CVKeyFrame* current = GetCurrentKeyFrame();
    const int target = current ? current->IndexOfCurrentModifiedFrame() + selected + 1 : 0;
    bool single = true;
    for (int r = selected; r >= 0; --r) {
        const CHistoryRow& row = main.m_RedoRows[static_cast<size_t>(r)];
        if (!row.m_Snapshot || !row.m_Snapshot->m_AllFrames)
            continue;
        if (r == selected)
            single = false;
        // The frames those steps added come back first, to step with them.
        for (int k = 0; k <= r; ++k)
            if (const CModifiedFrame* redone = main.m_RedoRows[static_cast<size_t>(k)].m_Snapshot;
                redone && redone->m_AllFrames && redone->m_StepId != 0)
                PutBackFramesAddedBy(redone->m_StepId);
        StepAllForward(r + 1);
        break;
    }
    if (single && selected >= 0 && current)
        StepForward(*current, target - current->IndexOfCurrentModifiedFrame());
    main.CloseHistoryWindow(false);
    main.InvalidateStage();
    main.RefreshFrameViews();
}
