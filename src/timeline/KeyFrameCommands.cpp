/*
 * Answers which frame commands the present selection allows, changes that selection or a key
 * frame's name, and writes the copied frames to a file. Selection is a flag on the key frames
 * themselves, so the functions walk the movie's list each time and keep no state of their own. The
 * enabling rules mix two ranges: the selection is counted over the whole movie, but the move
 * limits look at the ends of the current scene.
 */
#include "timeline/KeyFrameCommands.h"

#include <algorithm>
#include <vector>

#include "common/Notices.h"
#include "document/ZevDoc.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "platform/Messages.h"
#include "ui/dialogs/FileDialog.h"

namespace {

// Null is accepted and counts as not ordinary, so the loops need no separate test for an empty
// slot.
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

bool HasGroupedSelectedKeyFrame(const CZevMovie& movie)
{
    // With no key frames there is nothing to cut or copy, so the answer is the refusing one.
    if (movie.GetKeyFrameCount() == 0)
        return true;
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i)
        if (const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(i);
            Ordinary(frame) && frame->IsSelected() && frame->GetGroup())
            return true;
    return false;
}

void SelectOnlyKeyFrame(CZevMovie& movie, int index)
{
    // Group entries lose their selection too. An index that matches no key frame leaves nothing
    // selected.
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i)
        if (CVKeyFrame* frame = movie.m_KeyFrames.GetAt(i))
            frame->m_Selected = i == index ? 1 : 0;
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
    // An empty movie leaves every command off. The clamps below also need at least one key frame,
    // since their upper limit is count - 1.
    if (count == 0)
        return state;
    const int start = std::clamp(doc.GetCurSceneStartFrame(), 0, count - 1);
    // The scene's end is one past its last key frame: a scene from 4 to 9 has 8 as its last.
    const int last = std::clamp(doc.GetCurSceneEndFrame() - 1, 0, count - 1);
    const int selected = CountSelectedKeyFrames(movie);
    // Unlike the count above, this also takes a selected group entry at the edge of the scene,
    // which then blocks the move.
    auto isSelected = [&](int i) {
        const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(i);
        return frame && frame->IsSelected();
    };
    state.anySelected = selected > 0;
    state.canMoveUp = selected > 0 && !isSelected(start);
    state.canMoveDown = selected > 0 && !isSelected(last);
    const bool grouped = HasGroupedSelectedKeyFrame(movie);
    state.canCut = count >= 2 && !grouped;
    state.canCopy = !grouped;
    state.canDelete = count >= 2;
    state.canPaste = movie.GetBufferKeyFrameCount() > 0;
    // Reversing one key frame would change nothing, so two are asked for.
    state.canReverse = selected >= 2 && !grouped;
    state.canPasteToFile = movie.CanPasteFramesToFile() != 0;
    return state;
}

bool PasteFramesToFile(CZevMovie& movie, platform::HWND owner)
{
    ui::CFileDialog dialog(false, "zev", "", ui::CFileDialog::OFN_OVERWRITEPROMPT, "*.zev|*.zev||", owner);
    if (dialog.DoModal() != platform::IDOK)
        return false;
    const std::string path = dialog.GetPathName();
    common::NoticeCollector told;
    const bool written = movie.WriteSelectionDocument(path, 1) != 0;
    // Whether the writer said anything is noted before its notices are passed on, so the test
    // below does not depend on what the collector holds afterwards.
    const bool said = !told.Notices().empty();
    told.PassOn();
    // The writer names the file it could not make; a write that failed
    // without a word still gets one rather than pass for done.
    if (!written && !said)
        platform::AfxMessageBox("Can't write " + path, platform::MB_OK);
    return written;
}
