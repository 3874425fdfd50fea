// The Scenes and Pages palettes on the main frame: opening and closing them
// with their caption bars, and the scene list's commands their buttons post.
#include "app/MainFrame.h"
#include "app/bars/MainBars.h"
#include "editing/commands/EditCommands.h"
#include "app/TitleBarDlg.h"
#include "app/ZevApp.h"
#include "app/dialogs/PlayIntervalDlg.h"
#include "document/ZevDoc.h"
#include "mainwindows.h"
#include "model/MainFrameState.h"
#include "model/scene/Scene.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/Window.h"
#include "publish/DocumentCommands.h"
#include "publish/SwfPublishing.h"
#include "scenelists.h"
#include "timeline/SceneDialogs.h"
#include "timeline/ScenesDlg.h"

using namespace platform;

namespace {

// Both palettes reach the frame through one link object, so whichever opens first causes it to be
// made and closing a palette leaves it in place. It holds a plain reference to the frame, which
// owns it through m_pScenesLink, so the link must not be used after the frame is gone.
class CScenesLink : public CScenesHost {
public:
    explicit CScenesLink(CMainFrame& frame) : m_Frame(frame) {}
    CZevDoc* GetScenesDocument() override { return m_Frame.GetZevDoc(); }
    // Posted rather than run on the spot: a command such as kCmdCloseScenesList destroys the
    // palette, and the palette may be the one calling.
    void PostScenesCommand(unsigned command) override { m_Frame.PostCommand(static_cast<int>(command)); }
    void SceneChosen(int scene) override
    {
        CZevDoc* doc = m_Frame.GetZevDoc();
        // A click on the scene already shown does nothing, so the current frame within that scene
        // is kept.
        if (!doc || scene == doc->m_CurrentScene || m_Frame.IsPlaying())
            return;
        // The order matters: the start frame asked for below is that of the new current scene, and
        // it must not come from indexes cached before the switch.
        doc->m_CurrentScene = scene;
        doc->ClearCachedFrameIndexes();
        m_Frame.GoToFrame(doc->GetCurSceneStartFrame());
        m_Frame.RefreshAfterFrameChange();
    }
    bool TranslateScenesKey(MSG* msg) override
    {
        // The frame's own shortcut keys get the first try; the accelerator table is consulted if
        // they leave the key alone.
        return m_Frame.TranslateShortcutKey(msg) || m_Frame.GetAccelerators().Translate(m_Frame.GetSafeHwnd(), *msg);
    }
    POINT ScenesPosition() override { return m_Frame.PalettePlace(); }
    void SaveScenesPosition(POINT at) override { m_Frame.KeepPalettePlace(at); }
    bool ScenesCommandsBlocked() override { return m_Frame.IsPlaying(); }
    bool RenameScene(int index, const std::string& name) override
    {
        CZevDoc* doc = m_Frame.GetZevDoc();
        // With 3 scenes the indexes 0 to 2 pass; -1 and 3 are refused, as is an empty name. The
        // checks come before GetScene, which is then given a valid index.
        if (!doc || m_Frame.IsPlaying() || index < 0 || index >= doc->GetSceneCount() || name.empty())
            return false;
        CScene* scene = doc->GetScene(index);
        std::string old;
        scene->GetName(old);
        // An unchanged name counts as no rename: the document isn't marked modified and no undo
        // step is recorded.
        if (name == old)
            return false;
        scene->SetName(name);
        doc->SetModifiedFlag(1);
        m_Frame.StageChanged();
        // The rename stands even where there are no edit commands; just the undo record is left
        // out then.
        if (m_Frame.HasEditCommands())
            m_Frame.EditCommands().SceneRenamed(index, old, name);
        m_Frame.GetBars().FrameChanged();
        return true;
    }

private:
    CMainFrame& m_Frame;
};

// Makes one of the scene palettes and its caption bar; false when its
// window could not be made.
template <class Palette, class Bar>
bool MakePalette(CMainFrame& frame, CScenesHost& link, std::unique_ptr<CScenesDlg>& palette,
                 std::unique_ptr<CTitleBarDlg>& bar)
{
    auto made = std::make_unique<Palette>(link);
    if (!made->Create(&frame))
        return false;
    // The palette is handed over once its window exists. After a failure the caller's pointers are
    // as they were, so the null test in the Open methods lets the next attempt through.
    palette = std::move(made);
    bar = std::make_unique<Bar>(frame);
    // The caption bar is optional: if its window fails, the palette stays open without one and the
    // result is still true. Code that uses a bar must therefore test it for null.
    if (!bar->Create())
        bar.reset();
    return true;
}

}  // namespace

void CMainFrame::OpenScenesList()
{
    CZevDoc* doc = GetZevDoc();
    // An open palette makes this a no-op. Symbol editing and a timeline without scene frames rule
    // out the scenes list here, while OpenPagesList doesn't test for either.
    if (m_pScenes || !m_hWnd || !doc || m_bPlaying || IsBonesMode() || IsEditingSymbol() || !doc->UsesSceneFrames())
        return;
    // Must exist before MakePalette, which passes it to the palette by reference. It may already
    // be there from OpenPagesList.
    if (!m_pScenesLink)
        m_pScenesLink = std::make_unique<CScenesLink>(*this);
    if (!MakePalette<CScenesDlg, CScenesTitleDlg>(*this, *m_pScenesLink, m_pScenes, m_pScenesBar))
        return;
    // The new palette is filled here, after both pointers are set; the keyboard then goes back to
    // the stage rather than staying with the palette.
    RefreshScenesList(1);
    FocusStage();
}

void CMainFrame::CloseScenesList()
{
    if (!m_pScenes)
        return;
    // The palette goes after its bar, the reverse of the order in which MakePalette stored them.
    // With both null, the next OpenScenesList builds a new pair.
    m_pScenesBar.reset();
    m_pScenes.reset();
    FocusStage();
}

void CMainFrame::OpenPagesList()
{
    CZevDoc* doc = GetZevDoc();
    if (m_pPages || !m_hWnd || !doc || m_bPlaying || IsBonesMode())
        return;
    if (!m_pScenesLink)
        m_pScenesLink = std::make_unique<CScenesLink>(*this);
    if (!MakePalette<CPagesDlg, CPagesTitleDlg>(*this, *m_pScenesLink, m_pPages, m_pPagesBar))
        return;
    RefreshPagesList(1);
    FocusStage();
}

void CMainFrame::ClosePagesList()
{
    if (!m_pPages)
        return;
    m_pPagesBar.reset();
    m_pPages.reset();
    FocusStage();
}

// The mode is ignored. A closed palette makes this a no-op, so callers such as AfterScenesChanged
// needn't ask whether it is open.
void CMainFrame::RefreshScenesList(int /*mode*/)
{
    if (m_pScenes)
        m_pScenes->Refresh();
}

void CMainFrame::RefreshPagesList(int /*mode*/)
{
    if (m_pPages)
        m_pPages->Refresh();
}

// The common ending of the commands that move, delete, cut, paste or add scenes. It must run after
// the document has changed, as it works from the new scene count and order.
void CMainFrame::AfterScenesChanged()
{
    CZevDoc* doc = GetZevDoc();
    if (!doc)
        return;
    // A play portion chosen before counts frames that have moved.
    CPlayPortion& portion = PlayPortionOf(*doc);
    portion.m_PlayPortionStart = portion.m_PlayPortionEnd = -1;
    // Dropped before GetCurSceneStartFrame is asked further down, so that the start frame is
    // worked out from the changed scenes.
    doc->ClearCachedFrameIndexes();
    CMainFrameState& state = State();
    // An index outside the list leaves the navigation range alone, since there is no scene to take
    // a length from. For a current scene of 24 frames the range becomes 1 to 24, with the position
    // back at 1.
    if (doc->m_CurrentScene >= 0 && doc->m_CurrentScene < doc->GetSceneCount()) {
        state.m_NavPos = 1;
        state.m_NavMin = 1;
        state.m_NavMax = doc->GetScene(doc->m_CurrentScene)->GetFrameCount();
    }
    EndCurrentOperation(true, true);
    AfterKeyFramesChanged(doc->GetCurSceneStartFrame());
    RefreshScenesList(1);
    RefreshPagesList(1);
}

// True means the message has been dealt with and must not be dispatched further.
bool CMainFrame::PreTranslateSceneLists(MSG* msg)
{
    // A window that hasn't been made is never a match. IsChild extends the test to the controls
    // inside, which are where most clicks and keys arrive.
    auto within = [msg](HWND window) { return window && (msg->hwnd == window || IsChild(window, msg->hwnd)); };
    // Caption bars come first, the symbols palette's among them, although its list isn't one of
    // those handled below.
    for (CTitleBarDlg* bar : {m_pScenesBar.get(), m_pPagesBar.get(), m_pSymbolsBar.get()})
        if (bar && within(bar->m_hWnd))
            return bar->PreTranslateMessage(msg);
    // Each list is paired with its own bar, so that the collapse button hides the right window.
    // Either pointer may be null.
    const std::pair<CScenesDlg*, CTitleBarDlg*> lists[] = {{m_pScenes.get(), m_pScenesBar.get()},
                                                           {m_pPages.get(), m_pPagesBar.get()}};
    for (const auto& [list, bar] : lists) {
        if (!list || !list->m_hWnd)
            continue;
        // The collapse button: taken before the palette sees the press, as
        // the window hides at once.
        if (bar && msg->message == WM_LBUTTONDOWN && msg->hwnd == platform::GetDlgItem(list->m_hWnd, IDC_SCENES_COLLAPSE)) {
            bar->CollapseFrom(list->m_hWnd);
            return true;
        }
        // The list that holds the target window decides alone: its answer is returned even when
        // false, and the other list isn't asked.
        if (within(list->m_hWnd))
            return list->PreTranslateMessage(msg);
    }
    return false;
}

void CMainFrame::SceneListsIdle()
{
    // A nested timeline has no scenes to list.
    if (m_pScenes && GetZevDoc() && !GetZevDoc()->UsesSceneFrames())
        CloseScenesList();
    // Tested again because the call above may just have destroyed the palette.
    if (m_pScenes)
        m_pScenes->OnIdle();
    if (m_pPages)
        m_pPages->OnIdle();
}

void CMainFrame::MapSceneListCommands()
{
    // Inside a symbol there are no scenes to list, but the pages stay the document's.
    auto listUsable = [this] { return !m_bPlaying && !IsBonesMode() && GetZevDoc(); };
    // A toggle: the same command opens the list and closes it. The state is tested again here
    // because a command can arrive without its menu item having been updated first.
    OnCommandId(kCmdListOfScenes, [this, listUsable] {
        if (!listUsable() || IsEditingSymbol())
            return;
        EndCurrentOperation(false, false);
        if (m_pScenes)
            CloseScenesList();
        else
            OpenScenesList();
    });
    OnUpdateId(kCmdListOfScenes, [this, listUsable](ui::CCmdUI* ui) {
        // listUsable comes first, as it makes sure of the document that the last test
        // dereferences.
        ui->Enable(listUsable() && !IsEditingSymbol() && GetZevDoc()->UsesSceneFrames());
        ui->SetCheck(m_pScenes ? 1 : 0);
    });
    OnCommandId(kCmdListOfPages, [this, listUsable] {
        if (!listUsable())
            return;
        EndCurrentOperation(false, false);
        if (m_pPages)
            ClosePagesList();
        else
            OpenPagesList();
    });
    OnUpdateId(kCmdListOfPages, [this, listUsable](ui::CCmdUI* ui) {
        ui->Enable(listUsable());
        ui->SetCheck(m_pPages ? 1 : 0);
    });
    // Closing has no state test, so a palette opened earlier can still be closed during play or in
    // bones mode.
    OnCommandId(kCmdCloseScenesList, [this] { CloseScenesList(); });
    OnCommandId(kCmdClosePagesList, [this] { ClosePagesList(); });
    auto always = [](ui::CCmdUI* ui) { ui->Enable(true); };
    OnUpdateId(kCmdCloseScenesList, always);
    OnUpdateId(kCmdClosePagesList, always);

    // The palette's buttons: nothing while playing; the document works on
    // the selected scenes.
    auto sceneDoc = [this]() -> CZevDoc* {
        // Null tells the button handlers to do nothing, which covers a missing document, play and
        // a timeline without scene frames in one test.
        CZevDoc* doc = GetZevDoc();
        return doc && !m_bPlaying && doc->UsesSceneFrames() ? doc : nullptr;
    };
    // The palette's questions stand over the main window, not over the
    // palette at the screen's edge.
    auto overMainWindow = [this] { platform::SetActiveWindow(m_hWnd); };
    // True means the user has been told and the caller must stop. It keeps the document from
    // losing its last scene through Delete or Cut.
    auto refuseAll = [overMainWindow](CZevDoc& doc) {
        if (!doc.AreAllScenesSelected())
            return false;
        overMainWindow();
        platform::AfxMessageBox(LoadString(IDS_CANNOT_DELETE_ALL_SCENES), MB_OK);
        return true;
    };
    // The direction is captured by value, so each of the two handlers keeps its own.
    for (const bool up : {true, false})
        OnCommandId(up ? kCmdScenesUp : kCmdScenesDown, [this, sceneDoc, up] {
            CZevDoc* doc = sceneDoc();
            if (!doc)
                return;
            // The old order has to be copied before the move, because the document holds just the
            // new one afterwards. For scenes A, B, C the list stays A, B, C whatever the move
            // does, and the undo record is made from it.
            std::vector<CScene*> before;
            for (int i = 0; i < doc->GetSceneCount(); ++i)
                before.push_back(doc->GetScene(i));
            if (up)
                doc->MoveScenesUp();
            else
                doc->MoveScenesDown();
            AfterScenesChanged();
            EditCommands().ScenesReordered(before);
        });
    OnCommandId(kCmdScenesDelete, [this, sceneDoc, refuseAll, overMainWindow] {
        CZevDoc* doc = sceneDoc();
        if (!doc || refuseAll(*doc))
            return;
        overMainWindow();
        if (platform::AfxMessageBox(LoadString(IDS_CONFIRM_DELETE_SCENES), MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        EndCurrentOperation(true, true);
        // A deletion that reports false skips the refresh, as the scene list is taken to be
        // unchanged.
        if (doc->DeleteScenes())
            AfterScenesChanged();
    });
    OnCommandId(kCmdScenesCut, [this, sceneDoc, refuseAll] {
        CZevDoc* doc = sceneDoc();
        if (!doc)
            return;
        EndCurrentOperation(true, true);
        // Cut asks no confirmation, unlike Delete. The refusal is tested first, so CutScenes never
        // runs with all scenes selected.
        if (!refuseAll(*doc) && doc->CutScenes())
            AfterScenesChanged();
    });
    OnCommandId(kCmdScenesCopy, [this, sceneDoc] {
        if (CZevDoc* doc = sceneDoc()) {
            EndCurrentOperation(true, true);
            // Copying leaves the scenes as they are, so AfterScenesChanged isn't needed.
            doc->CopyScenes();
        }
    });
    OnCommandId(kCmdScenesPaste, [this, sceneDoc] {
        if (CZevDoc* doc = sceneDoc()) {
            EndCurrentOperation(true, true);
            doc->PasteScenes();
            AfterScenesChanged();
        }
    });
    OnCommandId(kCmdScenesPlay, [this, sceneDoc] {
        CZevDoc* doc = sceneDoc();
        if (!doc)
            return;
        doc->AddAuditAction("Play Interval");
        // The marks and the request for a SWF export must be in place before the play command is
        // posted, as that command works from them.
        doc->MarkSelectedScenesForPlay();
        // The export that plays leaves the marked key frames out and clears
        // the marks; the preloader would wait for the frames left out.
        publish::PlayNextAsSwf(*doc);
        PostCommand(static_cast<int>(kCmdPlayWithoutPreloader));
    });
    OnCommandId(kCmdPageProperties, [this] {
        CZevDoc* doc = GetZevDoc();
        if (!doc || m_bPlaying)
            return;
        EndCurrentOperation(true, true);
        CScene* page = nullptr;
        // Stops at the first selected page: with pages 1 and 3 selected, the dialog shows and
        // changes page 1.
        for (int i = 0; i < doc->GetSceneCount() && !page; ++i)
            if (doc->GetScene(i)->IsSelected())
                page = doc->GetScene(i);
        if (!page) {
            platform::AfxMessageBox("No page has been selected", MB_OK);
            return;
        }
        CPageOptions dialog(page->GetTheme(), page->IsDialog(), this);
        if (dialog.DoModal() != ui::IDOK)
            return;
        // The page's look and theme as one value, so that one undo step
        // takes both back.
        auto options = [](const CScene& of) { return std::string(of.IsDialog() ? "1" : "0") + of.GetTheme(); };
        // Taken before the fields are overwritten. The first character is the dialog flag and the
        // rest the theme: a dialog page with the theme "b" gives "1b", an ordinary one "0b".
        const std::string before = options(*page);
        page->m_Theme = dialog.m_Theme;
        page->m_IsDialog = dialog.m_IsDialog;
        doc->SetModifiedFlag(1);
        // The undo step keeps a bare pointer that may outlive the page, so it is compared with the
        // document's scenes before it is followed. False reports that nothing was put back.
        auto put = [this, page](const std::string& value) {
            CZevDoc* now = GetZevDoc();
            if (!now || value.size() < 2)
                return false;
            // Only while the page is still one of the document's.
            for (int i = 0; i < now->GetSceneCount(); ++i)
                if (now->GetScene(i) == page) {
                    page->m_IsDialog = value[0] == '1' ? 1 : 0;
                    page->m_Theme = value.substr(1);
                    return true;
                }
            return false;
        };
        EditCommands().NameChanged(put, before, options(*page));
    });
    for (unsigned id : {kCmdScenesUp, kCmdScenesDown, kCmdScenesDelete, kCmdScenesCut, kCmdScenesCopy,
                        kCmdScenesPaste, kCmdScenesPlay, kCmdPageProperties})
        OnUpdateId(id, [this](ui::CCmdUI* ui) { ui->Enable(!m_bPlaying && GetZevDoc()); });

    // Add Page: a new page after the last, named in the page-mode dialog.
    if (!HasCommandHandler(kCmdAddPage)) {
        // Mapped here just when the command has no handler yet, so one registered earlier is kept.
        OnCommandId(kCmdAddPage, [this] {
            CZevDoc* doc = GetZevDoc();
            if (!Usable() || !doc || !doc->UsesSceneFrames())
                return;
            CAddScene dialog(*doc, 1, this);
            // Cancel and an empty name both leave the document untouched.
            if (dialog.DoModal() != ui::IDOK || dialog.m_strName.empty())
                return;
            doc->AddNewScene(dialog.m_strName);
            AfterScenesChanged();
            EditCommands().SceneAdded();
        });
        OnUpdateId(kCmdAddPage, [this](ui::CCmdUI* ui) { ui->Enable(Usable() && GetZevDoc()); });
    }
}
