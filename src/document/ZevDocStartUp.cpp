// Brings a new or freshly read document into working order and makes sure the
// object library's database exists.
#include "document/DocumentMessages.h"
#include "document/ObjectLibraryStore.h"
#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "model/easing/EasingEqn.h"
#include "model/movie/ZevMovie.h"
#include "model/scene/Scene.h"
#include "platform/Folders.h"

namespace fs = std::filesystem;

namespace {

// Gives a document its easing objects, a usable scene and a frame position at the start, and
// creates the object library's database when the defaults ask for it. StartUp drives this and
// calls MakeEasingObjects first. That method fills the list of names from this table and the list
// of equation objects by id, each only if still empty. Until the objects exist, FindEasingEqn
// answers from the host's standard set.
constexpr const char* kEasingEquations[] = {
    "CLinearTween", "CEaseInQuad", "CEaseOutQuad", "CEaseInOutQuad", "CEaseInCubic", "CEaseOutCubic",
    "CEaseInOutCubic", "CEaseInQuart", "CEaseOutQuart", "CEaseInOutQuart", "CEaseInQuint", "CEaseOutQuint",
    "CEaseInOutQuint", "CEaseInSine", "CEaseOutSine", "CEaseInOutSine", "CEaseInExpo", "CEaseOutExpo",
    "CEaseInOutExpo", "CEaseInCirc", "CEaseOutCirc", "CEaseInOutCirc", "CEaseInElastic", "CEaseOutElastic",
    "CEaseInOutElastic", "CEaseInBack", "CEaseOutBack", "CEaseInOutBack", "CEaseInBounce", "CEaseOutBounce",
    "CEaseInOutBounce",
};

}  // namespace

const CEasingEqn* CZevDoc::FindEasingEqn(int id) const
{
    // Before the document has made its own, the program's standard set.
    if (m_EasingEqns.GetSize() == 0)
        return CDocumentHost::FindEasingEqn(id);
    // Matched by stored id rather than by position, so the list's order does not matter. An
    // unknown id gives null.
    for (int i = 0; i < m_EasingEqns.GetSize(); ++i)
        if (const CEasingEqn* eqn = m_EasingEqns.GetAt(i); eqn && eqn->m_Id == id)
            return eqn;
    return nullptr;
}

void CZevDoc::MakeEasingObjects()
{
    if (m_EasingEquations.empty())
        m_EasingEquations.assign(std::begin(kEasingEquations), std::end(kEasingEquations));
    if (m_EasingEqns.GetSize() == 0)
        for (int id = 0; id < CEasingEqn::kCount; ++id)
            m_EasingEqns.Add(CEasingEqn::Create(id).release());
}

fs::path CZevDoc::LibraryDatabasePath()
{
    const fs::path folder = platform::AppDataFolder();
    // Without this check an empty folder would yield the relative path database/library.db, which
    // depends on the current directory.
    if (folder.empty())
        return {};
    return folder / "database" / "library.db";
}

void CZevDoc::StartUp()
{
    m_ExportersMade = 1;
    MakeEasingObjects();

    CMainFrameState& frame = GetMainFrameState();
    if (m_CurrentMovie)
        m_CurrentMovie->m_FramesChanged = m_CurrentMovie->m_FrameListChanged = 1;

    const int frames = m_CurrentMovie ? m_CurrentMovie->GetKeyFrameCount() : 0;
    int end = frames;
    if (UsesSceneFrames()) {
        // A timeline cut into scenes needs at least one, so the first scene takes all key frames:
        // 20 frames give a count of 20 and a navigation maximum of 20.
        if (m_Scenes.GetSize() == 0) {
            auto* scene = new CScene(FirstSceneName());
            scene->SetFrameCount(frames);
            AddScene(scene);
        }
        // Checked after the first scene is added, so index 0 exists when the frame count is read
        // below.
        if (m_CurrentScene < 0 || m_CurrentScene >= m_Scenes.GetSize())
            m_CurrentScene = 0;
        end = m_Scenes.GetAt(m_CurrentScene)->GetFrameCount();
    }
    frame.m_NavMin = 1;
    frame.m_NavMax = end;
    m_FirstLoad = 0;
    // Frame positions count from 0 and navigation positions from 1, so 0 here and 1 below both
    // mean the first frame.
    frame.m_CurrentFrame = 0;
    frame.m_NavPos = 1;

    // An existing database is not opened here: its faults are told when
    // the library is used.
    if (m_Defaults.m_ObjectLibrary)
        CObjectLibraryStore::ForUser().Create();
}
