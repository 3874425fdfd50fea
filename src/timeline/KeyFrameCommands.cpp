#include "timeline/KeyFrameCommands.h"

#include <algorithm>
#include <vector>

#include "document/ZevDoc.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "platform/Messages.h"

namespace {

bool Ordinary(const CVKeyFrame* frame) { return frame && !frame->IsGroup(); }

}  // namespace

int CountSelectedKeyFrames(const CZevMovie& movie)
{
    int count = 0;
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i)
        if (const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(i); Ordinary(frame) && frame->IsSelected())
            ++count;
    return count;
}

void SelectOnlyKeyFrame(CZevMovie& movie, int index)
{
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i)
        if (CVKeyFrame* frame = movie.m_KeyFrames.GetAt(i))
            frame->m_Selected = i == index ? 1 : 0;
}

bool DeleteSelectedKeyFrames(CZevDoc& doc)
{
    CZevMovie& movie = doc.CurrentMovie();
    const int start = doc.GetCurSceneStartFrame();
    const int end = std::min(doc.GetCurSceneEndFrame(), movie.GetKeyFrameCount());
    std::vector<int> chosen;
    bool keepsOne = false;
    for (int i = start; i < end; ++i) {
        const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(i);
        if (frame && frame->IsSelected())
            chosen.push_back(i);
        else if (Ordinary(frame))
            keepsOne = true;
    }
    if (chosen.empty())
        return false;
    if (!keepsOne) {
        platform::AfxMessageBox("Not allowed to delete all the frames.");
        return false;
    }
    // Frames in the undo states and the frame clipboard may point at them.
    movie.m_BufferKeyFrames.DeleteAll();
    const bool scenes = doc.UsesSceneFrames();
    const int scene = doc.m_CurrentScene;
    for (auto it = chosen.rbegin(); it != chosen.rend(); ++it) {
        CVKeyFrame* frame = movie.m_KeyFrames.GetAt(*it);
        movie.NotifyKeyFrameRemoved(*it);
        movie.RemoveKeyFrame(frame);
        delete frame;
    }
    if (scenes)
        doc.AddFramesToScene(scene, -static_cast<int>(chosen.size()));
    movie.RenumberKeyFrames();
    movie.SetFramesChanged();
    doc.ClearCachedFrameIndexes();
    doc.PurgeUnusedShapeParents();
    doc.SetModifiedFlag(1);
    return true;
}

bool ReverseSelectedKeyFrames(CZevMovie& movie)
{
    std::vector<int> chosen;
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i)
        if (const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(i); Ordinary(frame) && frame->IsSelected())
            chosen.push_back(i);
    if (chosen.size() < 2)
        return false;
    movie.RenumberKeyFrames();
    for (std::size_t a = 0, b = chosen.size() - 1; a < b; ++a, --b) {
        CVKeyFrame* first = movie.m_KeyFrames.GetAt(chosen[a]);
        movie.m_KeyFrames.SetAt(chosen[a], movie.m_KeyFrames.GetAt(chosen[b]));
        movie.m_KeyFrames.SetAt(chosen[b], first);
    }
    movie.SetFramesChanged();
    movie.RemapGoToTargets();
    return true;
}

bool RenameKeyFrame(CVKeyFrame& frame, const std::string& name)
{
    std::string old;
    frame.GetName(old);
    if (old == name)
        return false;
    frame.SetName(name);
    return true;
}

KeyFrameCommandState GetKeyFrameCommandState(CZevDoc& doc)
{
    KeyFrameCommandState state;
    const CZevMovie& movie = doc.CurrentMovie();
    const int count = movie.GetKeyFrameCount();
    if (count == 0)
        return state;
    const int start = std::clamp(doc.GetCurSceneStartFrame(), 0, count - 1);
    const int last = std::clamp(doc.GetCurSceneEndFrame() - 1, 0, count - 1);
    const int selected = CountSelectedKeyFrames(movie);
    auto isSelected = [&](int i) {
        const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(i);
        return frame && frame->IsSelected();
    };
    state.anySelected = selected > 0;
    state.canMoveUp = selected > 0 && !isSelected(start);
    state.canMoveDown = selected > 0 && !isSelected(last);
    state.canCut = count >= 2;
    state.canDelete = count >= 2;
    state.canPaste = movie.GetBufferKeyFrameCount() > 0;
    state.canReverse = selected >= 2;
    return state;
}
