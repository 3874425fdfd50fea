// The navigation bar's scene button: its drop-down of scene commands and
// Change Scene, which picks a scene from a list beside the button.
#include "app/MainFrame.h"
#include "app/bars/MainBars.h"
#include "app/bars/ToolBars.h"
#include "document/ZevDoc.h"
#include "model/movie/ZevMovie.h"
#include "platform/ui/Window.h"
#include "publish/ScenePick.h"
#include "ui/Menu.h"

namespace {

constexpr platform::UINT kChangeScene = 33207;

struct SceneEntry {
    platform::UINT id;
    const char* text;
};
constexpr SceneEntry kSceneMenu[] = {
    {kChangeScene, "Change Scene..."},
    {33200, "Add Scene..."},
    {33202, "Rename Scene..."},
    {33208, "Scenes..."},
};

// Not playing, no symbol or bones edited, the main movie shown.
bool SceneCommandsUsable(CMainFrame& frame)
{
    const CZevDoc* doc = frame.GetZevDoc();
    if (!doc || frame.IsPlayerRunning() || frame.IsEditingSymbol() || frame.IsBonesMode())
        return false;
    const CZevMovie& movie = doc->CurrentMovie();
    return movie.m_ExportsInline == 0 && movie.m_IsMainMovie != 0;
}

// The scene button on the screen; false without a navigation bar.
bool SceneButtonRect(CMainFrame& frame, platform::RECT& r)
{
    CNavBar* nav = frame.GetBars().GetNavBar();
    const platform::HWND button = nav ? nav->GetItem(ID_NAV_SCENE) : nullptr;
    return button && platform::GetWindowRect(button, &r);
}

void DropSceneMenu(CMainFrame& frame)
{
    if (!SceneCommandsUsable(frame))
        return;
    // The stage's operation ends before the menu; overlay and tool stay.
    frame.EndCurrentOperation(false, false);
    platform::RECT r;
    if (!SceneButtonRect(frame, r))
        return;
    ui::CMenu menu;
    for (const SceneEntry& e : kSceneMenu)
        menu.AppendMenu(frame.QueryCommand(e.id).m_bEnabled ? ui::MF_ENABLED : ui::MF_GRAYED, e.id, e.text);
    ui::TrackPopupMenu(menu, ui::TPM_RIGHTALIGN, platform::POINT{r.right, r.top}, frame.GetSafeHwnd());
}

void ChangeScene(CMainFrame& frame)
{
    CZevDoc* doc = frame.GetZevDoc();
    platform::RECT r;
    if (!doc || frame.IsPlayerRunning() || !SceneButtonRect(frame, r))
        return;
    frame.EndCurrentOperation(true, true);
    CScenePick pick(*doc, doc->m_CurrentScene, r.right, r.top, &frame);
    pick.DoModal();
    // Closed without a click it goes back to the start of the current scene.
    if (pick.m_nPicked < 0 || pick.m_nPicked >= doc->GetSceneCount())
        return;
    doc->m_CurrentScene = pick.m_nPicked;
    frame.AfterScenesChanged();
}

}  // namespace

void MapSceneButtonCommands(CMainFrame& frame)
{
    frame.OnCommandId(ID_NAV_SCENE, [&frame] { DropSceneMenu(frame); });
    frame.OnCommandId(kChangeScene, [&frame] { ChangeScene(frame); });
    for (platform::UINT id : {static_cast<platform::UINT>(ID_NAV_SCENE), kChangeScene})
        frame.OnUpdateId(id, [&frame](ui::CCmdUI* ui) { ui->Enable(SceneCommandsUsable(frame)); });
}
