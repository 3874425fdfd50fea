// The scene list's commands: whole scenes move, leave, go to the scene
// clipboard and come back, each with its key frames. Reordering takes every
// key frame out of the movie into its scene's scratch list and puts them
// back scene by scene.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "document/ZevDoc.h"
#include "document/PageEvents.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/scene/Scene.h"

namespace {

// Prefix of the n-th paste of one copy: none after a cut, then "Copy of ",
// "Copy (2) of " and so on.
std::string PastePrefix(int count)
{
    if (count <= 0)
        return {};
    if (count == 1)
        return "Copy of ";
    return "Copy (" + std::to_string(count) + ") of ";
}

}  // namespace

// The clipboard owns both its scenes and the key frames in their scratch lists, so both are
// deleted here. A document scene differs: its scratch list only borrows frames that belong to the
// movie.
void CZevDoc::ClearSceneClipboard()
{
    m_ScenePasteCount = 0;
    for (int i = m_CopiedScenes.GetSize() - 1; i >= 0; --i) {
        CScene* copy = m_CopiedScenes.GetAt(i);
        if (!copy)
            continue;
        for (auto f = copy->m_SceneKeyFrames.rbegin(); f != copy->m_SceneKeyFrames.rend(); ++f)
            delete *f;
        // The list is emptied before its scene goes, so the scene never holds pointers to deleted
        // frames.
        copy->m_SceneKeyFrames.clear();
        delete copy;
    }
    m_CopiedScenes.RemoveAll();
}

// Ownership of the scene passes to the clipboard, which deletes it in ClearSceneClipboard.
void CZevDoc::AddToSceneClipboard(CScene* copy) { m_CopiedScenes.Add(copy); }

// Deletes the scenes only; the movie's key frames and m_CurrentScene are left as they are.
void CZevDoc::DeleteAllScenes()
{
    for (int i = m_Scenes.GetSize() - 1; i >= 0; --i)
        delete m_Scenes.GetAt(i);
    m_Scenes.RemoveAll();
}

void CZevDoc::SetCurrentSceneFrameCount(int count)
{
    if (UsesSceneFrames() && m_CurrentScene >= 0 && m_CurrentScene < m_Scenes.GetSize())
        m_Scenes.GetAt(m_CurrentScene)->SetFrameCount(count);
}

void CZevDoc::ClearModificationLists()
{
    if (!m_CurrentMovie)
        return;
    m_CurrentMovie->m_BufferShapes.DeleteAll();
    m_CurrentMovie->m_BufferKeyFrames.DeleteAll();
}

bool CZevDoc::IsFirstSceneSelected() const
{
    return m_Scenes.GetSize() > 0 && m_Scenes.GetAt(0)->IsSelected();
}

bool CZevDoc::IsLastSceneSelected() const
{
    return m_Scenes.GetSize() > 0 && m_Scenes.GetAt(m_Scenes.GetSize() - 1)->IsSelected();
}

// An empty list gives false. DeleteScenes and CutScenes refuse to run when this is true, so they
// cannot take the last scene out of a document.
bool CZevDoc::AreAllScenesSelected() const
{
    for (int i = 0; i < m_Scenes.GetSize(); ++i)
        if (!m_Scenes.GetAt(i)->IsSelected())
            return false;
    return m_Scenes.GetSize() > 0;
}

namespace {

// Every scene's scratch list takes its key frames in order. Counts that do
// not add up to the movie's frames are mended first: frames no scene
// covers go to the last scene, so a reorder never drops one.
void FillScratchLists(CTypedPtrArray<CScene>& scenes, CZevMovie& movie)
{
    const int total = movie.GetKeyFrameCount();
    int start = 0;
    for (int i = 0; i < scenes.GetSize(); ++i) {
        CScene* scene = scenes.GetAt(i);
        scene->m_SceneKeyFrames.clear();
        // Each scene takes the half-open range from start to end, cut off at the movie's length; a
        // negative count takes nothing. With 10 frames and counts 4, 3 and 2 the ranges are 0-3,
        // 4-6 and 7-8, and frame 9 joins the last scene below.
        const int end = std::min(total, start + std::max(0, scene->GetFrameCount()));
        for (int f = start; f < end; ++f)
            scene->m_SceneKeyFrames.push_back(movie.m_KeyFrames.GetAt(f));
        start = std::max(start, end);
    }
    if (scenes.GetSize() > 0)
        for (int f = start; f < total; ++f)
            scenes.GetAt(scenes.GetSize() - 1)->m_SceneKeyFrames.push_back(movie.m_KeyFrames.GetAt(f));
    // The counts are rewritten from the lists, so in the example the last scene now says 3 and the
    // counts add up to the movie's frames again.
    for (int i = 0; i < scenes.GetSize(); ++i)
        scenes.GetAt(i)->SetFrameCount(static_cast<int>(scenes.GetAt(i)->m_SceneKeyFrames.size()));
}

// The movie's key frames become the scenes' scratch lists in scene order.
void RefillMovie(CTypedPtrArray<CScene>& scenes, CZevMovie& movie)
{
    // This empties the array without deleting the frames, which at this point are reachable only
    // through the scratch lists. FillScratchLists must therefore have run first, or the frames
    // would be lost.
    movie.m_KeyFrames.RemoveAll();
    for (int i = 0; i < scenes.GetSize(); ++i) {
        CScene* scene = scenes.GetAt(i);
        for (CVKeyFrame* frame : scene->m_SceneKeyFrames)
            movie.AddKeyFrame(frame);
        scene->m_SceneKeyFrames.clear();
    }
}

// The selected scenes gather, in their order, just before the scene in front
// of the first of them (up) or just after the scene behind the last (down).
void MoveSelectedScenes(CZevDoc& doc, bool up)
{
    CTypedPtrArray<CScene>& scenes = doc.m_Scenes;
    const int n = scenes.GetSize();
    if (!doc.m_CurrentMovie || n < 2 || (up ? doc.IsFirstSceneSelected() : doc.IsLastSceneSelected()) ||
        !doc.UsesSceneFrames())
        return;
    doc.ClearModificationLists();
    doc.ClearSceneClipboard();
    doc.ClearCachedFrameIndexes();
    // The current scene is remembered by pointer, because its index may change in the reordering.
    const CScene* current =
        doc.m_CurrentScene >= 0 && doc.m_CurrentScene < n ? scenes.GetAt(doc.m_CurrentScene) : nullptr;
    FillScratchLists(scenes, *doc.m_CurrentMovie);
    int first = -1, last = -1, selected = 0;
    for (int i = 0; i < n; ++i)
        if (scenes.GetAt(i)->IsSelected()) {
            if (first < 0)
                first = i;
            last = i;
            ++selected;
        }
    // With nothing selected the movie has not been touched yet, so dropping the borrowed pointers
    // is enough.
    if (first < 0) {
        for (int i = 0; i < n; ++i)
            scenes.GetAt(i)->m_SceneKeyFrames.clear();
        return;
    }
    // The highest slot used in either direction is n - 1 + selected, so the table has room for
    // every scene. Unused slots stay null and are skipped when the list is rebuilt.
    std::vector<CScene*> table(static_cast<size_t>(n + selected + 2), nullptr);
    int met = 0;
    for (int i = 0; i < n; ++i) {
        CScene* scene = scenes.GetAt(i);
        int at = 0;
        // Each scene gets a slot of its own, and the slots give the new order. Of A B C D E with C
        // and E selected, moving up puts A at 0, C at 1, E at 2, B at 3 and D at 5: A C E B D.
        // With A and C selected, moving down gives B D A C E.
        if (up)
            at = scene->IsSelected() ? first - 1 + met++ : (i < first - 1 ? i : i + selected);
        else
            at = scene->IsSelected() ? last + 1 + ++met : (i <= last + 1 ? i : i + selected);
        table[static_cast<size_t>(at)] = scene;
    }
    scenes.RemoveAll();
    for (CScene* scene : table)
        if (scene)
            scenes.Add(scene);
    RefillMovie(scenes, *doc.m_CurrentMovie);
    doc.m_CurrentScene = std::max(0, scenes.Find(current));
    doc.SetModifiedFlag(1);
}

}  // namespace

void CZevDoc::MoveScenesUp() { MoveSelectedScenes(*this, true); }

void CZevDoc::MoveScenesDown() { MoveSelectedScenes(*this, false); }

namespace {

// The selected scenes leave with their key frames, last first.
void RemoveSelectedScenes(CTypedPtrArray<CScene>& scenes, CZevMovie& movie, int& current)
{
    int end = movie.GetKeyFrameCount();
    // The starts are worked out before anything is removed. Removal then runs from the back, so
    // the starts and indexes of earlier scenes stay valid.
    std::vector<int> starts(static_cast<size_t>(scenes.GetSize()), 0);
    for (int i = 0, start = 0; i < scenes.GetSize(); ++i) {
        starts[static_cast<size_t>(i)] = start;
        start += scenes.GetAt(i)->GetFrameCount();
    }
    for (int i = scenes.GetSize() - 1; i >= 0; --i) {
        CScene* scene = scenes.GetAt(i);
        const int start = starts[static_cast<size_t>(i)];
        if (scene->IsSelected()) {
            for (int f = std::min(end, start + scene->GetFrameCount()) - 1; f >= start; --f) {
                CVKeyFrame* frame = movie.m_KeyFrames.GetAt(f);
                // The movie is told while f still names the frame; after RemoveAt the same index
                // would mean the next one.
                movie.NotifyKeyFrameRemoved(f);
                movie.m_KeyFrames.RemoveAt(f);
                delete frame;
            }
            delete scene;
            scenes.RemoveAt(i);
            current = std::max(0, current - 1);
        }
        end = start;
    }
    current = std::min(current, std::max(0, scenes.GetSize() - 1));
}

}  // namespace

bool CZevDoc::DeleteScenes()
{
    if (!m_CurrentMovie || !UsesSceneFrames() || AreAllScenesSelected())
        return false;
    ClearModificationLists();
    ClearSceneClipboard();
    ClearCachedFrameIndexes();
    // RemoveSelectedScenes finds frames by adding up scene counts, so the last scene's count is
    // first fitted to the movie's length where that leaves it above zero.
    FitScenesToMainMovie();
    // Called while the selected scenes are still in the list, since the removal below deletes
    // them.
    OnSelectedPagesDeleted(m_MainMovie, m_Scenes);
    RemoveSelectedScenes(m_Scenes, *m_CurrentMovie, m_CurrentScene);
    SetModifiedFlag(1);
    return true;
}

void CZevDoc::CopyScenes()
{
    if (!m_CurrentMovie || !UsesSceneFrames())
        return;
    ClearModificationLists();
    ClearSceneClipboard();
    // The scenes must hold their frames when they are cloned. The lists are emptied again
    // afterwards without deleting anything, because the movie still owns those frames.
    FillScratchLists(m_Scenes, *m_CurrentMovie);
    for (int i = 0; i < m_Scenes.GetSize(); ++i) {
        CScene* scene = m_Scenes.GetAt(i);
        if (scene->IsSelected())
            AddToSceneClipboard(scene->Clone().release());
    }
    for (int i = 0; i < m_Scenes.GetSize(); ++i)
        m_Scenes.GetAt(i)->m_SceneKeyFrames.clear();
    m_ScenePasteCount = 1;
}

bool CZevDoc::CutScenes()
{
    if (!m_CurrentMovie || !UsesSceneFrames() || AreAllScenesSelected())
        return false;
    // Copying also mends the scene counts through FillScratchLists, which the removal below relies
    // on.
    CopyScenes();
    ClearCachedFrameIndexes();
    OnSelectedPagesDeleted(m_MainMovie, m_Scenes);
    RemoveSelectedScenes(m_Scenes, *m_CurrentMovie, m_CurrentScene);
    // Set after CopyScenes, which leaves 1. The first paste after a cut thus keeps the names, and
    // the second adds "Copy of ".
    m_ScenePasteCount = 0;
    // The scenes are gone from the document until a paste: closing must ask.
    SetModifiedFlag(1);
    return true;
}

void CZevDoc::PasteScenes()
{
    if (!m_CurrentMovie || !UsesSceneFrames() || m_CopiedScenes.GetSize() == 0)
        return;
    ClearCachedFrameIndexes();
    const CScene* current =
        m_CurrentScene >= 0 && m_CurrentScene < m_Scenes.GetSize() ? m_Scenes.GetAt(m_CurrentScene) : nullptr;
    // Must come before the new scenes are inserted: this call clears every list and shares out
    // frames by count, so it would drop the clones' frames and give them the movie's.
    FillScratchLists(m_Scenes, *m_CurrentMovie);
    int at = -1;
    for (int i = 0; i < m_Scenes.GetSize(); ++i)
        if (m_Scenes.GetAt(i)->IsSelected())
            at = i;
    const std::string prefix = PastePrefix(m_ScenePasteCount);
    for (int i = 0; i < m_CopiedScenes.GetSize(); ++i) {
        const CScene* copied = m_CopiedScenes.GetAt(i);
        // A fresh clone is pasted each time and the clipboard keeps its own, so the same scenes
        // can be pasted again.
        std::unique_ptr<CScene> copy = copied->Clone();
        copy->SetName(prefix + copied->m_Name);
        InsertScene(at, copy.release());
        OnPageInserted(m_MainMovie, at == -1 ? m_Scenes.GetSize() - 1 : at, m_Scenes.GetSize());
        // Moving on with each insertion keeps the pasted scenes in clipboard order. Without a
        // selection the value stays -1, and the page reported as inserted is the last one.
        if (at != -1)
            ++at;
    }
    ++m_ScenePasteCount;
    // Old and pasted frames enter the movie together here, which makes the movie the owner of the
    // clones' frames.
    RefillMovie(m_Scenes, *m_CurrentMovie);
    if (current)
        m_CurrentScene = std::max(0, m_Scenes.Find(current));
    SetModifiedFlag(1);
}

// Excludes every key frame first and then lets the selected scenes' frames back in, so marks from
// an earlier call do not linger. With no scene selected, all frames stay excluded.
void CZevDoc::MarkSelectedScenesForPlay()
{
    if (!m_CurrentMovie)
        return;
    CZevMovie& movie = *m_CurrentMovie;
    for (int f = 0; f < movie.GetKeyFrameCount(); ++f)
        if (CVKeyFrame* frame = movie.m_KeyFrames.GetAt(f))
            frame->m_ExcludedFromPlay = 1;
    if (!UsesSceneFrames())
        return;
    for (int i = m_Scenes.GetSize() - 1; i >= 0; --i) {
        if (!m_Scenes.GetAt(i)->IsSelected())
            continue;
        // The end is exclusive and capped, as the scene counts may reach past the movie's last
        // frame.
        const int end = std::min(GetSceneEndFrame(i), movie.GetKeyFrameCount());
        for (int f = GetSceneStartFrame(i); f < end; ++f)
            if (CVKeyFrame* frame = movie.m_KeyFrames.GetAt(f))
                frame->m_ExcludedFromPlay = 0;
    }
}
