// Scenes cut the main movie's one key-frame list into consecutive ranges;
// frame numbers here are positions in that list.
#include <algorithm>

#include "document/ZevDoc.h"
#include "document/PageEvents.h"
#include "model/MainFrameState.h"
#include "model/action/Action.h"
#include "model/shape/ShapeParent.h"
#include "model/holder/ZevMovieHolder.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/scene/Scene.h"
#include "model/scene/SceneFrames.h"

// Translates between scenes and positions in the key-frame list, and adds or deletes scenes
// together with their key frames. Boundaries come from summing the frame counts of the earlier
// scenes: with counts 3 and 4, the second scene covers frames 3 to 6. This holds when the main
// movie is current and no state timeline is being edited; otherwise the start is 0 and the end is
// the movie's key-frame count. Adding and deleting must keep the key-frame list, the scene counts
// and the main frame state in step. The page functions pass index changes on to the actions stored
// in the main movie's definitions.
bool CZevDoc::UsesSceneFrames() const
{
    if (!m_CurrentMovie || !m_CurrentMovie->m_IsMainMovie)
        return false;
    return !(m_CurrentHolder && m_CurrentHolder->m_IsStateTimeline);
}

void CZevDoc::AddScene(CScene* scene)
{
    m_Scenes.Add(scene);
}

void CZevDoc::InsertScene(int index, CScene* scene)
{
    // An index of -1 means append; another value is the position the new scene takes.
    if (index == -1)
        m_Scenes.Add(scene);
    else
        m_Scenes.InsertAt(index, scene);
}

int CZevDoc::GetSceneStartFrame(int scene) const
{
    return UsesSceneFrames() ? SceneStartFrame(m_Scenes, scene) : 0;
}

int CZevDoc::GetSceneEndFrame(int scene) const
{
    // The end is exclusive, one past the last frame, so a timeline without scenes ends at its
    // key-frame count.
    if (!UsesSceneFrames())
        return m_CurrentMovie ? m_CurrentMovie->GetKeyFrameCount() : 0;
    return SceneEndFrame(m_Scenes, scene);
}

int CZevDoc::GetCurSceneStartFrame() const
{
    return GetSceneStartFrame(m_CurrentScene);
}

int CZevDoc::GetCurSceneEndFrame()
{
    const int frames = m_CurrentMovie ? m_CurrentMovie->GetKeyFrameCount() : 0;
    if (!UsesSceneFrames())
        return frames;
    return CurrentSceneEndFrame(m_Scenes, m_CurrentScene, frames);
}

int CZevDoc::GetFrameInCurScene() const
{
    // The result counts from 0 within the scene: frame 7 in a scene that starts at 5 gives 2.
    return GetMainFrameState().m_CurrentFrame - GetCurSceneStartFrame();
}

int CZevDoc::FindSceneOfFrame(int frame) const
{
    return UsesSceneFrames() ? ::FindSceneOfFrame(m_Scenes, frame) : 0;
}

int CZevDoc::IsSceneStartFrame(int frame) const
{
    if (frame == 0)
        return 1;
    if (m_Scenes.GetSize() <= 1)
        return 0;
    int sum = 0;
    for (int i = 0; i < m_Scenes.GetSize(); ++i) {
        // After adding scene i, the sum is the position where the next scene starts. Counts 3 and
        // 4 make frame 3 match in the first round.
        sum += m_Scenes.GetAt(i)->GetFrameCount();
        if (sum == frame)
            return 1;
    }
    return 0;
}

int CZevDoc::IsSceneEndFrame(int frame) const
{
    if (frame == 0 || m_Scenes.GetSize() == 0)
        return 0;
    int sum = 0;
    for (int i = 0; i < m_Scenes.GetSize(); ++i) {
        sum += m_Scenes.GetAt(i)->GetFrameCount();
        // The sum is one past the scene's last frame, hence the + 1. Counts 3 and 4 give sums 3
        // and 7, so frames 2 and 6 match.
        if (sum == frame + 1)
            return 1;
    }
    return 0;
}

int CZevDoc::IsFirstFrameOfScene(const CVKeyFrame* frame, const CScene* scene) const
{
    if (m_PlayInterval)
        return 1;
    if (!scene)
        return 0;
    const int index = m_CurrentMovie ? m_CurrentMovie->FindKeyFrame(frame) : -1;
    int start = 0;
    for (int i = 0; i < m_Scenes.GetSize(); ++i) {
        // Without a current movie the index is -1, which cannot match a sum that starts at 0 and
        // adds frame counts.
        if (m_Scenes.GetAt(i) == scene && start == index)
            return 1;
        start += m_Scenes.GetAt(i)->GetFrameCount();
    }
    return 0;
}

int CZevDoc::SceneContainsObject(const CShapeParent* definition, const CScene* scene) const
{
    if (m_PlayInterval)
        return 1;
    if (!scene || !m_CurrentMovie || m_CurrentMovie->GetKeyFrameCount() == 0)
        return 0;
    int start = 0;
    for (int i = 0; i < m_Scenes.GetSize(); ++i) {
        const CScene* s = m_Scenes.GetAt(i);
        if (s == scene) {
            for (int f = start; f < start + s->GetFrameCount(); ++f)
                if (const CVKeyFrame* frame = m_CurrentMovie->GetKeyFrame(f); frame && frame->UsesDefinition(definition))
                    return 1;
            return 0;
        }
        start += s->GetFrameCount();
    }
    return 0;
}

int CZevDoc::GetSceneFrameCount(int scene) const
{
    return m_Scenes.GetAt(scene)->GetFrameCount();
}

void CZevDoc::AddFramesToScene(int scene, int count)
{
    // The count is added to the present one, so a negative value shortens the scene. A scene index
    // out of range is ignored.
    if (scene >= 0 && scene < m_Scenes.GetSize())
        m_Scenes.GetAt(scene)->SetFrameCount(m_Scenes.GetAt(scene)->GetFrameCount() + count);
}

void CZevDoc::DeleteCurrentScene(bool keepBuffers)
{
    ClearCachedFrameIndexes();
    if (m_CurrentMovie && !keepBuffers) {
        m_CurrentMovie->m_BufferShapes.DeleteAll();
        m_CurrentMovie->m_BufferKeyFrames.DeleteAll();
    }
    if (!keepBuffers)
        ClearSceneClipboard();
    if (m_CurrentScene >= 0 && m_CurrentScene < m_Scenes.GetSize() && m_MainMovie) {
        const int start = GetCurSceneStartFrame();
        const int end = GetCurSceneEndFrame();
        // Going from the last frame down keeps the positions still to be visited valid after each
        // removal.
        for (int f = end - 1; f >= start; --f) {
            if (f >= m_MainMovie->GetKeyFrameCount())
                continue;
            // The pointer is fetched first because RemoveAt drops the slot. The movie is notified
            // while the frame is still in the list, and the frame is deleted last.
            CVKeyFrame* frame = m_MainMovie->m_KeyFrames.GetAt(f);
            m_MainMovie->NotifyKeyFrameRemoved(f);
            m_MainMovie->m_KeyFrames.RemoveAt(f);
            delete frame;
        }
        // Actions are told the index before the scene leaves the list and before m_CurrentScene
        // moves.
        OnPageDeleted(m_MainMovie, m_CurrentScene);
        delete m_Scenes.GetAt(m_CurrentScene);
        m_Scenes.RemoveAt(m_CurrentScene);
        // The previous scene becomes current: deleting scene 2 selects scene 1. Deleting scene 0
        // stays at 0, which is then the scene that followed it, if there is one.
        m_CurrentScene = std::max(0, m_CurrentScene - 1);
    }
    CMainFrameState& frame = GetMainFrameState();
    frame.m_NavMax = m_CurrentScene < m_Scenes.GetSize() ? m_Scenes.GetAt(m_CurrentScene)->GetFrameCount() : 0;
    frame.m_CurrentFrame = GetCurSceneStartFrame();
    SetModifiedFlag(1);
}

void OnPageDeleted(CZevMovie* mainMovie, int index)
{
    for (int i = 0; mainMovie && i < mainMovie->GetShapeParentCount(); ++i)
        if (CShapeParent* d = mainMovie->GetShapeParent(i))
            for (int a = 0; a < d->GetActionCount(); ++a)
                if (CAction* action = d->GetActionAt(a))
                    action->OnPageRemoved(index);
}

void OnPageInserted(CZevMovie* mainMovie, int index, int pageCount)
{
    for (int i = 0; mainMovie && i < mainMovie->GetShapeParentCount(); ++i)
        if (CShapeParent* d = mainMovie->GetShapeParent(i))
            for (int a = 0; a < d->GetActionCount(); ++a)
                if (CAction* action = d->GetActionAt(a))
                    action->OnPageInserted(index, pageCount);
}

void OnSelectedPagesDeleted(CZevMovie* mainMovie, const CTypedPtrArray<CScene>& scenes)
{
    // Going from the highest index down keeps each reported index right after the earlier notices.
    // With 1 and 3 selected, 3 is reported first; the other way round, scene 3 would already have
    // become 2.
    for (int i = scenes.GetSize() - 1; i >= 0; --i)
        if (scenes.GetAt(i)->IsSelected())
            OnPageDeleted(mainMovie, i);
}

CScene* CZevDoc::AddNewScene(const std::string& name)
{
    ClearCachedFrameIndexes();
    // A sole scene takes its count from the movie before a second one is added, because the new
    // scene's start is summed from it. With 12 key frames the new scene starts at 12.
    if (m_Scenes.GetSize() == 1 && m_CurrentMovie)
        m_Scenes.GetAt(0)->SetFrameCount(m_CurrentMovie->GetKeyFrameCount());
    auto* scene = new CScene(name);
    AddScene(scene);
    SetModifiedFlag(1);
    auto* frame = new CVKeyFrame;
    frame->Init();
    m_CurrentScene = m_Scenes.GetSize() - 1;
    const int start = GetSceneStartFrame(m_CurrentScene);
    InsertKeyFrame(start, frame);
    // Set outright rather than added to, so the new scene holds one frame whatever the insertion
    // did to its count.
    scene->SetFrameCount(1);
    CMainFrameState& state = GetMainFrameState();
    state.m_NavMax = 1;
    state.m_NavPos = 1;
    state.m_CurrentFrame = start;
    std::string label;
    frame->GetNumberLabel(label, start, true);
    frame->SetLabel(label);
    return scene;
}
