/*
 * Adds key frames to a movie, whether empty, duplicated or filled from the current selection, and
 * keeps the scene lengths and action links in step. The insert methods check the index, renumber
 * the frames, build the new one and pass it to InsertNewKeyFrame, which chooses its position.
 * CopySelectionToNextKeyFrame does its work inside an undo step that it cancels when nothing was
 * added. The methods return the index of the frame concerned, or -1 when they could not act.
 */
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"

int CZevMovie::InsertDuplicateKeyFrame(int index, bool atSceneEnd)
{
    // InsertNewKeyFrame uses the frame at this index without checking it, so the null test has to
    // happen here.
    if (index < 0 || index >= GetKeyFrameCount() || !m_KeyFrames.GetAt(index))
        return -1;
    RenumberKeyFrames();
    // The argument is evaluated before the call, so the duplicate is taken while the source frame
    // still has its selection; InsertNewKeyFrame clears that afterwards.
    return InsertNewKeyFrame(index, atSceneEnd, m_KeyFrames.GetAt(index)->Duplicate());
}

int CZevMovie::InsertDuplicateKeyFrameInStep(int index, int stamp, const std::string& label)
{
    if (index < 0 || index >= GetKeyFrameCount() || !m_KeyFrames.GetAt(index))
        return -1;
    RenumberKeyFrames();
    return InsertNewKeyFrame(index, false, NewFrameOfStep(stamp, label, m_KeyFrames.GetAt(index), true));
}

int CZevMovie::InsertEmptyKeyFrame(int index, bool atSceneEnd)
{
    if (index < 0 || index >= GetKeyFrameCount() || !m_KeyFrames.GetAt(index))
        return -1;
    RenumberKeyFrames();
    return InsertNewKeyFrame(index, atSceneEnd, CVKeyFrame::CreateEmpty());
}

int CZevMovie::InsertNewKeyFrame(int index, bool atSceneEnd, CVKeyFrame* frame)
{
    CDocumentHost& host = GetDocumentHost();
    host.ClearCachedFrameIndexes();
    host.SetModifiedFlag();
    m_KeyFrames.GetAt(index)->DeselectShapes();
    m_KeyFrames.GetAt(index)->DeselectPoints();

    const bool scenes = host.UsesSceneFrames() && host.GetSceneCount() > 1;
    const int scene = scenes ? host.FindSceneOfFrame(index) : -1;
    // Left at -1, the position means the end of the whole list, as when a scene end is asked for
    // in a document without several scenes.
    int at = -1;
    if (atSceneEnd) {
        if (scenes && scene >= 0)
            at = host.GetSceneStartFrame(scene) + host.GetSceneFrameCount(scene);
    } else {
        at = index + 1;
    }
    if (at < 0 || at > GetKeyFrameCount()) {
        m_KeyFrames.Add(frame);
        at = GetKeyFrameCount() - 1;
    } else {
        InsertKeyFrameBefore(at, frame);
        if (scenes && scene >= 0)
            host.AddFramesToScene(scene, 1);
    }
    RelinkActions();
    return at;
}

int CZevMovie::CopySelectionToNextKeyFrame()
{
    RenumberKeyFrames();
    CDocumentHost& host = GetDocumentHost();
    host.ClearCachedFrameIndexes();
    const int current = GetMainFrameState().m_CurrentFrame;
    if (current < 0 || current >= GetKeyFrameCount() || !m_KeyFrames.GetAt(current))
        return -1;
    CVKeyFrame* source = m_KeyFrames.GetAt(current);
    // One step over every key frame: Undo in any of them takes the copy
    // back, and a frame made for it with it.
    const int stamp = BeginStepInEveryFrame(kCopyToNextFrameLabel);
    const CVKeyFrame* next = current + 1 < GetKeyFrameCount() ? m_KeyFrames.GetAt(current + 1) : nullptr;
    const int shown = next ? next->GetShapeCount() : -1;
    CVKeyFrame* target = source->CopySelectionToNextFrame(stamp);
    if (!target) {
        CancelStep(stamp);
        return -1;
    }
    // An unchanged shape count in the existing next frame means the copy added nothing, so no undo
    // step is left behind, though the caller still gets that frame's index.
    if (target == next && target->GetShapeCount() == shown) {
        CancelStep(stamp);  // the next frame showed all of it already
        source->DeselectShapes();
        source->DeselectPoints();
        return current + 1;
    }
    host.SetModifiedFlag();
    source->DeselectShapes();
    source->DeselectPoints();
    // A target not yet in the list was made by the copy and must be given a place here.
    if (FindKeyFrame(target) < 0) {
        const bool scenes = host.UsesSceneFrames() && host.GetSceneCount() > 1;
        const int scene = scenes ? host.FindSceneOfFrame(current) : -1;
        // After a scene's last frame the new one must join that scene, not the next: with start 0
        // and 3 frames, current 2 matches and the frame goes in at 3.
        if (scene >= 0 && current == host.GetSceneStartFrame(scene) + host.GetSceneFrameCount(scene) - 1 &&
            current + 1 <= GetKeyFrameCount()) {
            InsertKeyFrameBefore(current + 1, target);
            host.AddFramesToScene(scene, 1);
        } else {
            m_KeyFrames.Add(target);
        }
    }
    RelinkActions();
    return current + 1;
}
