#include "app/MainFrame.h"
#include "app/dialogs/DropShadowDlg.h"

#include "platform/Ascii.h"
#include "platform/Audio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "app/ClassFileCommands.h"
#include "app/MainFrameTools.h"
#include "app/MainFrameWindows.h"
#include "app/SymbolLibrary.h"
#include "app/bars/ToolBars.h"
#include "app/bars/TrueColorToolBar.h"
#include "app/dialogs/ModHistoryDlg.h"
#include "app/dialogs/SliderDialogs.h"
#include "app/dialogs/SliderNavigation.h"
#include "editing/dialogs/ColorDlgs.h"
#include "editing/tools/BonesCommands.h"
#include "editing/tools/BonesToolsDlg.h"
#include "editing/tools/PointSelectTools.h"
#include "editing/tools/ToolPalette.h"
#include "editing/tools/ToolRegistry.h"
#include "app/MainMenus.h"
#include "app/RecoveryCopy.h"
#include "app/bars/MainBars.h"
#include "app/dialogs/PlayIntervalDlg.h"
#include "app/dialogs/IntroDlg.h"
#include "intro.h"
#include "app/dialogs/TipDlg.h"
#include "app/dialogs/GuideWizard.h"
#include "common/Notices.h"
#include "model/DocumentHost.h"
#include "model/movie/StageFrame.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/ShapeByFrame.h"
#include "app/ZevApp.h"
#include "app/ZevView.h"
#include "editing/commands/FrameRecords.h"
#include "document/ZevDoc.h"
#include "model/movie/ZevMovie.h"
#include "objectlist/TreeCtrlEx.h"
#include "platform/FileSystem.h"
#include "platform/ui/WebView.h"
#include "ui/dialogs/ImportSwfDialogs.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/StoredFolder.h"
#include "platform/ui/Maximise.h"
#include "platform/ui/Window.h"
#include "timeline/InternalPlayer.h"
#include "timeline/MultimediaTimer.h"
#include "timeline/KeyFramesDlg.h"
#include "timeline/MovieOverviewDlg.h"
#include "timeline/SceneDialogs.h"
#include "timeline/ScenesDlg.h"
#include "ui/dialogs/OnionSkinningDlg.h"
#include "timeline/ScoreDlg.h"
#include "timeline/SingleStep.h"
#include "ui/ScreenPrompts.h"
#include "ui/controls/ToolPaletteHost.h"
#include "ui/controls/ColorBtn.h"
#include "ui/dialogs/FileDialog.h"

using namespace platform;

namespace {
// Objects > Properties...: toggles the property window.
constexpr int kPropertiesCommand = 32952;

constexpr const char* kDocumentFilter = "Pellwick Documents (*.zev)|*.zev|All Files (*.*)|*.*||";

constexpr int kViewId = 0xE900;
constexpr int kStatusBarId = 0xE801;
constexpr int kMenuBarId = 0xE802;
constexpr std::uintptr_t kCloseTimer = 1227;
constexpr std::uintptr_t kAutoSaveTimer = 1229;
// The internal player's tick.
constexpr UINT kPlayerTick = WM_APP + 0x120;
constexpr float kZoomSteps[] = {0.0625f, 0.125f, 0.25f, 0.5f, 1.0f, 2.0f, 4.0f, 8.0f, 16.0f, 32.0f};

std::string FileNameOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A document's file name as the title bar and the recent-file list show it:
// in the letters the windows draw.
std::string ShownFileNameOf(const std::string& path)
{
    return platform::PathText(std::filesystem::path(FileNameOf(path)));
}

}  // namespace

CMainFrame::CMainFrame(CZevApp& app) : m_App(app), m_pBars(std::make_unique<CMainBars>(*this))
{
    m_Placement.normalPosition = RECT{0, 0, 1024, 740};
}

platform::HBITMAP CMainFrame::ButtonStrip16(bool disabled)
{
    platform::HBITMAP& strip = disabled ? m_bmpButtonsDisabled16 : m_bmpButtons16;
    if (!strip)
        strip = MakeDialogButtonStrip(disabled);
    return strip;
}

CMainFrame::~CMainFrame()
{
    ui::SetSaveFolderSource(nullptr);
    ui::CPaletteBtn::SetBackgroundSource(nullptr);
    ui::DeleteBitmap(m_bmpButtons16);
    ui::DeleteBitmap(m_bmpButtonsDisabled16);
    if (CGuideWizard* guide = std::exchange(m_pGuide, nullptr))
        guide->DestroyWindow();
    // The list's window calls back into its link while it goes.
    CloseObjectList();
    CloseScenesList();
    ClosePagesList();
    CloseSymbolLibrary();
    CloseSlidesWindow();
    CloseSliderSettings();
    CloseSliderNavigation();
    if (m_pPlayerTimer)
        m_pPlayerTimer->Stop();
    if (GetZevDoc() && &GetDocumentHost() == GetZevDoc())
        SetDocumentHost(nullptr);
    CloseColorDialog();
    editing::ReleaseColorWindowOpener(this);
    ui::SetDrawerBarOpener(nullptr);
    CloseDrawer(m_nOpenDrawer);
    if (m_hWnd && IsWindow(m_hWnd))
        DestroyWindow();
}

bool CMainFrame::Create()
{
    if (!IsWindowClassRegistered("PellwickFrame"))
        RegisterWindowClass("PellwickFrame", platform::DefWindowProc);
    const RECT work = GetWorkArea();
    RECT r = m_Placement.normalPosition;
    r.right = std::min<int>(r.right, r.left + work.Width());
    r.bottom = std::min<int>(r.bottom, r.top + work.Height());
    r = platform::KeepOnWorkArea(r);
    if (!CreateEx(0, "PellwickFrame", "Pellwick",
                  WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX |
                      WS_CLIPCHILDREN,
                  r, nullptr, 0))
        return false;
    m_Placement.normalPosition = r;
    return true;
}

int CMainFrame::OnCreate(platform::CREATESTRUCT* cs)
{
    if (CWnd::OnCreate(cs) == -1)
        return -1;
    // What the model builds while the user edits (text outlines, names)
    // registers with the open document.
    if (CZevDoc* doc = GetZevDoc())
        SetDocumentHost(doc);
    MapCommands();
    InstallRenameHost();
    BuildAccelerators();
    RECT client;
    GetClientRect(&client);
    m_MenuBar.Create(this, kMenuBarId);
    SwitchStyle(0);
    m_pView = std::make_unique<CZevView>(*this);
    if (!m_pView->Create(this, client, kViewId))
        return -1;
    m_pView->SetStageInput(m_pTools.get());
    if (!m_StatusBar.CreateEx(0, "Static", "", WS_CHILD | SS_LEFT | SS_SUNKEN, RECT{0, 0, client.right, 20}, this,
                              kStatusBarId))
        return -1;
    m_bStatusBarOn = m_App.m_Settings.bStatusBarOn != 0;
    if (m_bStatusBarOn)
        m_StatusBar.ShowWindow(SW_SHOW);
    // A window restored at its saved normal size lays its bars out for that width.
    m_pBars->BuildForStart(GetSkillLevel());
    RecalcLayout();
    return 0;
}

void CMainFrame::StartAutoSaveTimer()
{
    KillTimer(kAutoSaveTimer);
    // Only while the user's setting asks for it; its index 0..5 stands for
    // 10..60 minutes.
    if (State().m_bAutoSave) {
        const int index = std::clamp(State().m_nAutoSaveMinutes, 0, 5);
        if (!SetTimer(kAutoSaveTimer, static_cast<unsigned>((index + 1) * 10 * 60 * 1000)))
            MessageBox("Unable to obtain timer", "IDT_TIMER_2", MB_OK);
    }
}

// ---- layout

void CMainFrame::RecalcLayout()
{
    if (!m_pView || !m_pView->m_hWnd)
        return;
    RECT client;
    GetClientRect(&client);
    const int menuHeight = m_MenuBar.GetHeight();
    m_MenuBar.MoveWindow(RECT{0, 0, client.right, menuHeight});
    int bottom = client.bottom;
    if (m_bStatusBarOn) {
        const int statusHeight = menuHeight;
        m_StatusBar.MoveWindow(RECT{0, bottom - statusHeight, client.right, bottom});
        bottom -= statusHeight;
    }
    const RECT stage = m_pBars->Layout(RECT{0, menuHeight, client.right, std::max<int>(menuHeight, bottom)});
    m_pView->MoveWindow(stage);
}

void CMainFrame::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    // Nothing drawn or dragged on the stage outlasts a minimised window.
    if (type == SIZE_MINIMIZED)
        EndCurrentOperation(true, true);
    m_bMaximized = type == SIZE_MAXIMIZED || (m_hWnd && platform::IsZoomed(m_hWnd));
    // Back from another program, which may have changed the pictures.
    if (type != SIZE_MINIMIZED)
        if (CZevDoc* doc = GetZevDoc()) {
            CZevMovie* current = doc->GetCurrentMovie();
            if (current)
                current->ReloadChangedBitmaps();
            if (CZevMovie* main = doc->GetMainMovie(); main && main != current)
                main->ReloadChangedBitmaps();
        }
    RecalcLayout();
}

// ---- the application object's requests

void CMainFrame::EndPlayState()
{
    if (m_pPlayerTimer)
        m_pPlayerTimer->Stop();
    // Play once that ran to its end leaves the first key frame current; a
    // stop leaves the key frame being played, not one of its in-between
    // frames.
    const bool passedEnd = m_bPlayOnce && m_pPlayer && !m_pPlayer->IsRunning();
    if (m_pPlayer)
        m_pPlayer->Stop();
    const bool wasPlaying = m_bPlaying;
    m_bPlaying = false;
    m_bPlayOnce = false;
    State().m_PlaybackState = 0;
    if (wasPlaying && m_CursorReadout == PlaybackHint()) {
        m_CursorReadout.clear();
        RefreshStatusBar();
    }
    if (wasPlaying && m_hWnd) {
        m_pBars->PlayerModeChanged(false, {});
        RecalcLayout();
    }
    if (wasPlaying) {
        SetStageViewState(m_ViewBeforePlay);
        GoToFrame(passedEnd ? 0 : State().m_CurrentFrame);
        RestoreWindowsAfterPlay();
    }
    InvalidateStage();
}

void CMainFrame::EndCurrentOperation(bool endOverlay, bool endToolState)
{
    // Any other editing action closes an open history list.
    CloseUndoHistory();
    CloseRedoHistory();
    CloseDrawer(m_nOpenDrawer);
    // The overlay's box would stay behind on a selection that moved or went
    // (an undo, another frame).
    if (m_pTools && endOverlay && State().m_nCurrentOverlay != 0)
        m_pTools->EndOverlay();
    if (m_pTools)
        m_pTools->EndCurrentOperation(endToolState);
    // A row's command leaves the keys where they are: the panel's update
    // decides whether they go back to the stage.
    if (!KeysInPropertyList())
        FocusStage();
}

bool CMainFrame::IsEditingSymbol() const
{
    const CZevDoc* doc = GetZevDoc();
    return doc && doc->CurrentMovie().m_ExportsInline != 0;
}

bool CMainFrame::IsEditingButtonStates() const { return m_pSymbolContexts && m_pSymbolContexts->InButtonStates(); }

bool CMainFrame::IsCurrentMovieTopLevel() const
{
    const CZevDoc* doc = GetZevDoc();
    return !doc || doc->CurrentMovie().m_IsMainMovie != 0;
}

void CMainFrame::RunCommand(int id) { SendMessage(WM_COMMAND, static_cast<WPARAM>(id), 0); }

void CMainFrame::PostCommand(int id) { PostMessage(WM_COMMAND, static_cast<WPARAM>(id), 0); }

void CMainFrame::DeleteMenuCommand(int id)
{
    if (m_pMenu)
        m_pMenu->DeleteMenu(static_cast<UINT>(id), ui::MF_BYCOMMAND);
}

void CMainFrame::SetMenuText(int id, const std::string& text)
{
    if (m_pMenu)
        m_pMenu->SetMenuText(static_cast<UINT>(id), text);
}

void CMainFrame::KillFrameTimers()
{
    if (m_pPlayerTimer)
        m_pPlayerTimer->Stop();
    StopEditEndTimer();
    StopPlayTimer();
    // No auto-save while the window closes.
    KillTimer(kAutoSaveTimer);
}

WindowPlacement CMainFrame::GetPlacement() const
{
    WindowPlacement p = m_Placement;
    p.showCmd = m_bMaximized ? static_cast<uint32_t>(kShowMaximized) : static_cast<uint32_t>(SW_SHOWNORMAL);
    // Maximised, the rectangle a restore would give it.
    if (m_hWnd)
        p.normalPosition = platform::GetRestoreRect(m_hWnd);
    return p;
}

void CMainFrame::SetPlacement(const WindowPlacement& placement)
{
    m_Placement = placement;
    if (!m_hWnd)
        return;
    if (platform::IsZoomed(m_hWnd))
        platform::ShowWindow(m_hWnd, SW_RESTORE);
    RECT r = placement.normalPosition;
    if (!r.IsEmpty()) {
        // Kept on the work area: a placement saved on a larger screen.
        const RECT work = GetWorkArea();
        r.right = std::min<int>(r.right, r.left + work.Width());
        r.bottom = std::min<int>(r.bottom, r.top + work.Height());
        r = platform::KeepOnWorkArea(r);
        platform::MoveWindow(m_hWnd, r.left, r.top, r.Width(), r.Height(), true);
    }
    if (placement.showCmd == kShowMaximized) {
        platform::ShowWindow(m_hWnd, SW_SHOWMAXIMIZED);
        m_bMaximized = true;
    }
}

void CMainFrame::ShowWindow(int command)
{
    if (!m_hWnd)
        return;
    platform::ShowWindow(m_hWnd, command);
    m_bMaximized = platform::IsZoomed(m_hWnd);
    if (command != SW_HIDE)
        SetActiveWindow(m_hWnd);
    UpdateTitle();
}

void CMainFrame::UpdateWindow()
{
    if (m_hWnd)
        platform::UpdateWindow(m_hWnd);
}

void CMainFrame::InvalidateStage()
{
    if (m_pView && m_pView->m_hWnd)
        m_pView->Invalidate(false);
}

void CMainFrame::FocusStage()
{
    if (m_pView && m_pView->m_hWnd && platform::IsWindowVisible(m_pView->m_hWnd))
        platform::SetFocus(m_pView->m_hWnd);
}

void CMainFrame::CloseFrame()
{
    EndPlayState();
    if (m_hWnd && IsWindow(m_hWnd))
        DestroyWindow();
    PostQuitMessage(0);
}

std::string CMainFrame::AskSaveAsPath(const std::string& title)
{
    std::string initial = title.empty() || title == "doc_zev" ? "Untitled.zev" : title;
    if (initial.size() < 4 || initial.compare(initial.size() - 4, 4, ".zev") != 0)
        initial += ".zev";
    ui::CFileDialog dialog(false, "zev", initial, ui::CFileDialog::OFN_OVERWRITEPROMPT, kDocumentFilter, m_hWnd);
    return dialog.DoModal() == IDOK ? dialog.GetPathName() : std::string();
}

void CMainFrame::ShowIntro(const std::string& page, int width, int height, const std::string& caption)
{
    // Without its page, or without a web engine to show it, the window
    // would show a message in place of the page and nothing else.
    std::error_code error;
    const std::filesystem::path file = platform::MapPath(page);
    if (!std::filesystem::is_regular_file(file, error) || !platform::WebEngineUsable())
        return;
    // Owned by nobody: it shows before the main window is in use.
    CIntroWithLinksDlg intro(file.string(), width, height, caption);
    intro.m_bAnimationMissing = m_App.m_bAnimationMissingMsg;
    intro.m_nSkillLevel = m_App.Settings().nSkillLevel;
    intro.m_OpenTutorials = [this] { m_App.OpenUrl(m_App.m_SupportPage); };
    intro.DoModal();
}

void CMainFrame::ShowTipOfTheDay()
{
    // Before the first idle time this is the start-up's offer.
    CTipDlg tip(m_App.m_ProgramFolder + "\\Bin\\Tips.tip", m_App.ProfileKey() + "\\Tip", this,
                static_cast<int>(m_App.Settings().nFontSize));
    if (m_bStartUpDone || tip.m_ShowAtStartup)
        tip.DoModal();
    FocusStage();
}

// ---- accessors

CZevDoc* CMainFrame::GetZevDoc() const { return m_App.GetDocument(); }

void CMainFrame::StepZoom(bool in)
{
    if (m_bPlaying)
        return;
    if (in) {
        for (float z : kZoomSteps)
            if (z > GetZoom() + 1e-4f)
                return SetZoom(z);
    } else {
        for (auto it = std::rbegin(kZoomSteps); it != std::rend(kZoomSteps); ++it)
            if (*it < GetZoom() - 1e-4f)
                return SetZoom(*it);
    }
}

void CMainFrame::SetZoom(float zoom)
{
    const float before = State().m_Zoom;
    // The zoom tools have no upper bound; only the zoomed movie's pixel size
    // must still fit the view's integer geometry.
    const CZevDoc* doc = GetZevDoc();
    const float longest = doc ? static_cast<float>(std::max({doc->m_MovieWidth, doc->m_MovieHeight, 1u})) : 1.0f;
    State().m_Zoom = std::clamp(zoom, kZoomSteps[0], std::max(kZoomSteps[std::size(kZoomSteps) - 1], 1e9f / longest));
    m_pBars->ShowZoomInToolBar(State().m_Zoom);
    // The overlay's handles follow the selection to its zoomed place.
    if (State().m_Zoom != before && m_pTools)
        m_pTools->FitOverlayToSelection();
    InvalidateStage();
}

void CMainFrame::ZoomAboutSelection(float zoom)
{
    CZevView* view = GetZevView();
    if (!view) {
        SetZoom(zoom);
        return;
    }
    // Without a selection the middle of the view stays where it is.
    POINT centre{view->GetClientWidth() / 2, view->GetClientHeight() / 2};
    const CVKeyFrame* frame = GetZevDoc() ? editing::ShownKeyFrame(*this) : nullptr;
    const IntPoint origin = view->StageOrigin();
    float left = 0, top = 0, right = 0, bottom = 0;
    bool found = false;
    if (frame && State().m_bPointsSelected)
        found = frame->GetSelectedPointsBoundsF(left, top, right, bottom, CPoint{origin.x, origin.y}, GetZoom());
    else if (frame && State().m_bShapesSelected)
        found = frame->GetSelectionBoundsF(left, top, right, bottom, CPoint{origin.x, origin.y}, GetZoom());
    // A box without width or height has no centre worth keeping.
    if (found && right > left && bottom > top)
        centre = POINT{static_cast<int>((left + right) / 2), static_cast<int>((top + bottom) / 2)};
    view->ZoomToMiddle(zoom, centre);
}

int CMainFrame::GetSkillLevel() const { return m_App.m_Settings.nSkillLevel; }

bool CMainFrame::Usable() const { return !m_bPlaying && !IsEditingSymbol() && IsCurrentMovieTopLevel(); }

int CMainFrame::CurrentFrameHasObjects() const
{
    const CZevDoc* doc = GetZevDoc();
    const CVKeyFrame* frame = doc ? doc->CurrentMovie().GetKeyFrame(m_FrameState.m_CurrentFrame) : nullptr;
    return frame && frame->GetShapeCount() > 0 ? 1 : 0;
}

// ---- frames

long long CMainFrame::GetTimelineFrameCount() const
{
    const CZevDoc* doc = GetZevDoc();
    return doc ? CountTimelineFrames(doc->CurrentMovie()) : 0;
}

long long CMainFrame::GetLastSteppableFrame() const
{
    // The timeline's count already leaves out the last key frame's own
    // in-between frames, as play does.
    return std::max(1LL, GetTimelineFrameCount());
}

void CMainFrame::GoToTimelineFrame(long long number, bool carrySelection)
{
    const CZevDoc* doc = GetZevDoc();
    if (!doc)
        return;
    m_bFrameChanged = 1;
    const long long count = GetTimelineFrameCount();
    m_nTimelineFrame = std::clamp<long long>(number, 1, std::max<long long>(1, count));
    int key = 0, step = 0;
    if (LocateFrame(doc->CurrentMovie(), m_nTimelineFrame, key, step) && key != State().m_CurrentFrame) {
        // A transform's box belongs to the selection of the frame left.
        if (m_pTools && State().m_nCurrentOverlay != 0)
            m_pTools->EndOverlay();
        // The selection is remembered by definition, for Last Selection and
        // for the retained selection; the other frames then give theirs up.
        m_bRememberedSelection = 0;
        const bool retain = carrySelection && m_App.m_Settings.bRetainSelection && State().m_SelectionScope == 0;
        if (carrySelection && m_pTools) {
            State().UpdateSelectionKind();
            m_bRememberedSelection = m_pTools->RememberSelection() ? 1 : 0;
            if (retain)
                m_pTools->ClearSelectionInEveryFrame();
        }
        // Another frame: the next change reaching beyond it asks again.
        State().m_ShapeSelectedByTool = 1;
        State().m_CurrentFrame = key;
        State().UpdateSelectionKind();
        // A button's states leave the list of objects alone.
        if (retain && m_bRememberedSelection && !IsEditingSymbol())
            RefreshFrameSelection(false);
    }
    const bool sceneChanged = FollowSceneOfFrame(State().m_CurrentFrame);
    State().m_NavMin = 1;
    State().m_NavMax = static_cast<int>(std::max<long long>(1, count));
    State().m_NavPos = static_cast<int>(m_nTimelineFrame);
    m_pBars->FrameChanged();
    if (sceneChanged) {
        RefreshScenesList(1);
        RefreshPagesList(1);
    }
    InvalidateStage();
}

bool CMainFrame::FollowSceneOfFrame(int key)
{
    CZevDoc* doc = GetZevDoc();
    if (!doc || !doc->UsesSceneFrames() || doc->GetSceneCount() < 2)
        return false;
    const int current = doc->m_CurrentScene;
    // A frame inside the current scene keeps it (an empty scene holds none).
    if (key >= doc->GetSceneStartFrame(current) && key < doc->GetSceneEndFrame(current))
        return false;
    const int scene = doc->FindSceneOfFrame(key);
    if (scene == current || key < doc->GetSceneStartFrame(scene) || key >= doc->GetSceneEndFrame(scene))
        return false;
    doc->m_CurrentScene = scene;
    doc->ClearCachedFrameIndexes();
    return true;
}

void CMainFrame::GoToFrame(int index, bool carrySelection)
{
    const CZevDoc* doc = GetZevDoc();
    if (!doc)
        return;
    const CZevMovie& movie = doc->CurrentMovie();
    const int n = movie.GetKeyFrameCount();
    index = std::max(0, std::min(index, n - 1));
    // The timeline position of that key frame.
    for (long long f = 1, count = CountTimelineFrames(movie); f <= count; ++f) {
        int key = 0, step = 0;
        if (LocateFrame(movie, f, key, step) && step == 0 && key >= index) {
            GoToTimelineFrame(f, carrySelection);
            return;
        }
    }
    GoToTimelineFrame(1, carrySelection);
}

void CMainFrame::RememberSelection()
{
    if (!m_pTools)
        return;
    State().UpdateSelectionKind();
    m_pTools->RememberSelection();
}

void CMainFrame::RefreshFrameSelection(bool clearAllFrames)
{
    if (State().m_SelectionScope == 1 || !m_pTools)
        return;
    m_pTools->RestoreLastSelection(clearAllFrames);
    InvalidateStage();
    // The score's rows with the list; the overview follows at idle time.
    RefreshObjectList(true);
}

void CMainFrame::StepForward()
{
    if (m_nTimelineFrame < GetLastSteppableFrame())
        GoToTimelineFrame(m_nTimelineFrame + 1, true);
}

void CMainFrame::StepBackward()
{
    if (m_nTimelineFrame > 1)
        GoToTimelineFrame(m_nTimelineFrame - 1, true);
}

void CMainFrame::StartPlaying(bool once)
{
    // Play once starts from the first frame, the loop from the one shown.
    PlayRange(once ? 1 : m_nTimelineFrame, GetLastSteppableFrame(), once);
}

void CMainFrame::PlayRange(long long first, long long last, bool once)
{
    const CZevDoc* doc = GetZevDoc();
    if (!doc || m_bPlaying)
        return;
    if (!m_pPlayerTimer)
        m_pPlayerTimer = std::make_unique<CMultimediaTimer>();
    if (!m_pPlayer)
        m_pPlayer = std::make_unique<CInternalPlayer>();
    CInternalPlayer::PrepareSounds(doc->CurrentMovie(), *doc);
    m_pPlayer->SetFastest(m_bFastestSpeed);
    m_pPlayer->Start(first, std::min(last, GetLastSteppableFrame()), doc->m_FrameRate, once);
    m_pPlayer->StartSounds(doc->CurrentMovie(), *doc);
    if (!m_pPlayerTimer->Start(m_pPlayer->TickPeriodMs(), m_hWnd, kPlayerTick)) {
        m_pPlayer->Stop();
        MessageBox("Unable to obtain timer", "IDT_TIMER_2", MB_OK);
        return;
    }
    HideWindowsForPlay();
    m_bPlaying = true;
    m_bPlayOnce = once;
    SetSingleStep(false);
    m_ViewBeforePlay = GetStageViewState();
    ShowStageForPlay();
    State().m_PlaybackState = 1;
    m_pBars->PlayerModeChanged(true, LoadString(once ? 2896 : 2894));
    RecalcLayout();
    PlayerTick();
}

void CMainFrame::PlayerTick()
{
    if (m_pPlayerTimer)
        m_pPlayerTimer->TickTaken();
    if (!m_bPlaying || !m_pPlayer)
        return;
    const long long frame = m_pPlayer->FrameNow();
    if (frame == 0) {
        EndPlayState();  // played once to the end
        return;
    }
    if (CZevDoc* doc = GetZevDoc())
        m_pPlayer->StartSounds(doc->CurrentMovie(), *doc);
    if (frame == m_nTimelineFrame)
        return;
    GoToTimelineFrame(frame);
    // The new frame shows at once, not only when the queue runs dry.
    if (m_pView)
        m_pView->UpdateWindow();
}

namespace {

// The top button of the shown frame under the view pixel; a shape over it
// takes no pointer, as in the published movie.
const CShapeParent* ButtonAt(const CVKeyFrame& frame, IntPoint point, IntPoint origin, float zoom)
{
    for (int i = frame.GetShapeCount() - 1; i >= 0; --i) {
        const ShapeByFrame* record = frame.GetShapeAt(i);
        const CShapeParent* definition = record ? record->GetShape() : nullptr;
        if (!definition || !record->IsShown())
            continue;
        const bool button = record->IsButton() || definition->GetUpSound() || definition->GetOverSound() ||
                            definition->GetDownSound();
        if (button && record->ContainsPoint(point, origin, zoom))
            return definition;
    }
    return nullptr;
}

}  // namespace

void CMainFrame::PlayerPointer(IntPoint point, bool pressed)
{
    CZevDoc* doc = GetZevDoc();
    if (!m_bPlaying || !m_pPlayer || !doc || !m_pView)
        return;
    const CZevMovie& movie = doc->CurrentMovie();
    int key = 0, step = 0;
    const CVKeyFrame* frame = LocateFrame(movie, m_nTimelineFrame, key, step) ? movie.GetKeyFrame(key) : nullptr;
    const float zoom = GetZoom() > 0.0001f ? GetZoom() : 1.0f;
    m_pPlayer->PointerOver(frame ? ButtonAt(*frame, point, m_pView->StageOrigin(), zoom) : nullptr, pressed, *doc);
}

// ---- interface styles

namespace {

// The slide-show style shows only its slides: objects on the canvas go
// first, when the user agrees. False when the user kept them.
bool ClearObjectsForSlideShow(CZevDoc& doc)
{
    CZevMovie& movie = doc.CurrentMovie();
    bool any = false;
    for (int i = 0; i < movie.GetKeyFrameCount() && !any; ++i)
        any = movie.GetKeyFrame(i) && movie.GetKeyFrame(i)->GetShapeCount() > 0;
    if (!any)
        return true;
    if (AfxMessageBox("There are non-slideshow (Jssor slider) objects on the canvas. If you want to switch to the "
                      "Html5 slideshow view, they need to be deleted. Do you want them deleted?",
                      MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return false;
    // Every key frame's deletion is one step, so that one undo brings all back.
    const int step = doc.NewObjectId();
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i) {
        CVKeyFrame* frame = movie.GetKeyFrame(i);
        if (!frame || frame->IsGroup())
            continue;
        frame->BeginModification(1, "Delete", step);
        for (int k = 0; k < frame->GetShapeCount(); ++k)
            if (ShapeByFrame* record = frame->GetShapeAt(k))
                record->Select();
        frame->DeleteSelectedShapes();
    }
    doc.SetModifiedFlag(1);
    return true;
}

}  // namespace


void CMainFrame::SwitchStyle(int command)
{
    if (command == ID_STYLE_BASIC || command == ID_STYLE_ADVANCED || command == ID_STYLE_BONES)
        return;
    int style = GetSkillLevel();
    const int before = style;
    if (command) {
        if (m_bPlaying)
            return;
        style = command == ID_STYLE_SLIDESHOW ? 6268 : command;
        if (command == ID_STYLE_SLIDESHOW && GetZevDoc()) {
            EndCurrentOperation(true, true);
            if (!ClearObjectsForSlideShow(*GetZevDoc()))
                return;
            State().UpdateSelectionKind();
            RefreshObjectList(true);
            InvalidateStage();
        }
        // The style in force again: only the floating windows close, and
        // the active bar is told the style; menus and bars stay.
        if (style == before && m_hWnd) {
            CloseAllWindows();
            if (CTopToolBar* bar = m_pBars->GetActiveToolBar())
                bar->ShowInterfaceLevel(style);
            FocusStage();
            return;
        }
        if (m_hWnd)
            HideWindowsForPlay();
        // Switching into the wizard, HTML5 or slide-show style turns the
        // drawing of shapes as symbols on.
        if (style != GetSkillLevel() && (style == 779 || style == 6196 || style == 6213 || style == 6268))
            m_App.m_bDrawSymbols = 1;
        // The wizards and HTML5 styles number no frames by scene on the bar.
        if (style != GetSkillLevel() && (style == 779 || style == 6196))
            m_App.m_bShowScenesIcons = 0;
        // The keyframe style edits one instance at a time.
        if (style != GetSkillLevel() && style == 6196)
            m_App.m_Settings.bChangeAllInstances = 0;
        m_App.m_Settings.nSkillLevel = style;
        State().m_SkillLevel = style;
    }
    const int resource = MenuResourceOfStyle(style);
    auto it = m_Menus.find(resource);
    if (it == m_Menus.end()) {
        auto menu = BuildMainMenu(resource);
        if (!menu) {
            AfxMessageBox(MenuLoadFailureOfStyle(style));
            return;
        }
        it = m_Menus.emplace(resource, std::move(menu)).first;
        ui::CMenu& m = *it->second;
        m.DeleteMenu(33117, ui::MF_BYCOMMAND);
        if (IsHtml5Style(style) || style == 6268)
            m.DeleteMenu(33300, ui::MF_BYCOMMAND);
    }
    m_pMenu = it->second.get();
    m_pMenu->SetMenuText(ID_APP_ABOUT, "About Pellwick...");
    m_pMenu->SetMenuText(32922, style == 779 ? "Tarviston Website..." : "Pellwick Website...");
    RefreshRecentFileMenu();
    m_MenuBar.SetMenu(m_pMenu);
    if (command && m_hWnd) {
        m_pBars->BuildForLevel(style);
        // The jQuery style keeps the icon as it was.
        if (style != 6213)
            RefreshScenesIcon();
        RecalcLayout();
        // The slide show hid the palette without changing it: it shows again.
        if (m_pToolPalette && (m_pToolPalette->Level() != style || before == 6268))
            ShowToolPalette(style);
    }
    if (command && style != before) {
        // The skins are read again for the new style, as at start-up.
        if (!IsHtml5Style(style))
            LoadPlayerCatalogues();
        // The new style starts from no tool and no overlay; every style but
        // the slide show then takes the object select tool.
        EndCurrentOperation(true, true);
        if (m_pTools)
            m_pTools->EndOverlay();
        State().m_nCurrentTool = 0;
        State().m_nCurrentOverlay = 0;
        State().UpdateSelectionKind();
        if (style != 6268)
            PostCommand(ID_SELECT_OBJECTS);
        else
            CloseToolPalettes();
        InvalidateStage();
        if (style != 6268)
            RestoreWindowsAfterPlay();
        else
            ForgetHiddenWindows();
    }
    FocusStage();
}

bool CMainFrame::ShowsScenesIcon() const
{
    const CZevDoc* doc = GetZevDoc();
    return doc && doc->UsesSceneFrames() && m_App.m_bShowScenesIcons != 0;
}

void CMainFrame::RefreshScenesIcon()
{
    if (m_pBars)
        if (CNavBar* nav = m_pBars->GetNavBar())
            nav->ShowSceneControls(ShowsScenesIcon() ? 1 : 0);
}

// ---- documents

std::string CMainFrame::TitleText() const
{
    const CZevDoc* doc = GetZevDoc();
    std::string name = doc && !doc->m_SavePath.empty() ? ShownFileNameOf(doc->m_SavePath) : "Untitled";
    return name + " - Pellwick";
}

void CMainFrame::UpdateTitle()
{
    if (m_hWnd && GetWindowText() != TitleText())
        SetWindowText(TitleText());
}

void CMainFrame::ResetStageScrollSizes()
{
    if (m_pView && m_pView->m_hWnd)
        m_pView->ResetScrollSizes();
}

void CMainFrame::SetSingleStep(bool on)
{
    if (m_bSingleStep == on)
        return;
    m_bSingleStep = on;
    if (on) {
        // Stepping starts from the movie as it stands: its undo states go,
        // and the point definitions only they used.
        if (CZevDoc* doc = GetZevDoc())
            doc->CurrentMovie().PurgeUnusedVertexParents();
        m_ViewBeforeStepping = GetStageViewState();
        HideWindowsForPlay();
    } else if (!m_bPlaying) {
        RestoreWindowsAfterPlay();
    }
    // Stepping shows the stage without scroll bars.
    if (m_pView && m_pView->m_hWnd)
        m_pView->ResetScrollSizes();
    if (on)
        ShowStageForPlay();
    // Back to editing where the user left the view.
    if (!on)
        SetStageViewState(m_ViewBeforeStepping);
    // The surround shows playback while stepping, the timeline's context after.
    if (m_pBars) {
        const CZevDoc* doc = GetZevDoc();
        SetContextColor(on ? 3 : !doc || doc->CurrentMovie().m_IsMainMovie ? 0 : 1);
    }
}

void CMainFrame::AfterDocumentChanged()
{
    // The slides window shows the slider of the document now open.
    if (m_pThumbnailDlg && m_pThumbnailDlg->m_hWnd)
        m_pThumbnailDlg->Reload();
    // The settings window's copies are the document's that went.
    CloseSliderSettings();
    CloseSliderNavigation();
    EndPlayState();
    if (const CZevDoc* doc = GetZevDoc())
        ForgetPlayPortion(*doc);
    m_bSingleStep = false;
    State().m_Zoom = 1.0f;
    // The zoom box says what the stage and the status bar show.
    if (m_pBars)
        m_pBars->ShowZoomInToolBar(State().m_Zoom);
    State().m_CurrentFrame = 0;
    State().m_ShapeSelectedByTool = 1;
    // The handles' size chosen under Points > Selection Area lasts one document.
    State().m_PointSelectionArea = 3;
    if (m_pView && m_pView->m_hWnd)
        m_pView->ResetScrollSizes();
    GoToTimelineFrame(1);
    UpdateTitle();
}

void CMainFrame::NewDocument()
{
    CZevDoc* doc = GetZevDoc();
    if (!doc)
        return;
    doc->OnNewDocument();
    doc->StartUp();
    AfterDocumentChanged();
}

bool CMainFrame::OpenDocumentFile(const std::string& path)
{
    CZevDoc* doc = GetZevDoc();
    if (!doc)
        return false;
    // A file refused before the document was emptied (a wrong name, a file
    // that cannot be read) leaves the open one as it was: it is kept as
    // text and read back.
    std::string kept;
    const bool canKeep = doc->WriteRecoveryText(kept) != 0;
    const std::string keptPath = doc->m_SavePath, keptTitle = doc->m_MovieTitle;
    const bool keptModified = doc->IsModified() != 0;
    const int keptFrame = State().m_CurrentFrame;
    const bool opened = doc->OnOpenDocument(MapPath(path)) != 0;
    if (opened) {
        doc->StartUp();
        AddRecentFile(doc->m_SavePath.empty() ? path : doc->m_SavePath);
        AfterDocumentChanged();
        return true;
    }
    // A file whose read failed has emptied the document to one key frame,
    // which stays: it is not half of the file nor the document before it.
    if (doc->m_OpenEmptied && doc->GetKeyFrameCount() > 0) {
        AfterDocumentChanged();
        return false;
    }
    // The kept copy's own notices (name twins, values brought into range)
    // were told when it was first opened; only a failure to read it back is news.
    bool restored = false;
    if (canKeep && !doc->m_OpenEmptied) {
        common::NoticeCollector again;
        restored = doc->OpenRecoveredText(std::move(kept), keptPath.empty() ? MapPath(path) : MapPath(keptPath),
                                          keptPath) != 0;
        if (!restored)
            again.PassOn();
    }
    if (restored) {
        doc->SetModifiedFlag(keptModified ? 1 : 0);
        doc->m_MovieTitle = keptTitle;
        doc->StartUp();
        AfterDocumentChanged();
        GoToTimelineFrame(keptFrame + 1);
        return false;
    }
    // Nothing could be kept: an empty document rather than a half-read one.
    doc->OnNewDocument();
    doc->StartUp();
    AfterDocumentChanged();
    return false;
}

bool CMainFrame::SaveDocument(bool askPath)
{
    CZevDoc* doc = GetZevDoc();
    if (!doc)
        return false;
    std::string path = doc->m_SavePath;
    if (askPath || path.empty()) {
        path = AskSaveAsPath(path.empty() ? doc->m_MovieTitle : FileNameOf(path));
        if (path.empty())
            return false;
    }
    // A save that left records out keeps the recovery copy and the mark.
    if (!doc->OnSaveDocument(path) || doc->m_SaveProblem) {
        UpdateTitle();
        return false;
    }
    if (m_pRecovery)
        m_pRecovery->Remove();
    AddRecentFile(doc->m_SavePath.empty() ? path : doc->m_SavePath);
    UpdateTitle();
    return true;
}

void CMainFrame::AddRecentFile(const std::string& path)
{
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(path, error);
    const std::string entry = error ? path : full.lexically_normal().string();
    auto& list = m_App.m_RecentFiles;
    list.erase(std::remove(list.begin(), list.end(), entry), list.end());
    list.insert(list.begin(), entry);
    if (list.size() > static_cast<std::size_t>(CZevApp::kRecentFileCount))
        list.resize(CZevApp::kRecentFileCount);
    m_App.SaveRecentFileList();
    RefreshRecentFileMenu();
}

void CMainFrame::RefreshRecentFileMenu()
{
    if (!m_pMenu)
        return;
    ui::CMenu* file = m_pMenu->GetSubMenu(0);
    if (!file)
        return;
    // The entries between the separators around the first recent file.
    int first = -1;
    for (int k = 0; k < file->GetMenuItemCount(); ++k) {
        const UINT id = file->GetItem(k).id;
        if (id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + CZevApp::kRecentFileCount) {
            first = k;
            break;
        }
    }
    if (first < 0)
        return;
    while (first < file->GetMenuItemCount()) {
        const UINT id = file->GetItem(first).id;
        if (id < ID_FILE_MRU_FILE1 || id >= ID_FILE_MRU_FILE1 + CZevApp::kRecentFileCount)
            break;
        file->DeleteMenu(static_cast<UINT>(first), ui::MF_BYPOSITION);
    }
    // Rebuilt in place: the items after the list move down.
    ui::CMenu rebuilt;
    auto carry = [&](int from, int to) {
        for (int k = from; k < to; ++k) {
            const auto& item = file->GetItem(k);
            if (item.popup)
                rebuilt.AppendPopup(item.text, item.flags & ~ui::MF_POPUP) = std::move(*file->GetSubMenu(k));
            else
                rebuilt.AppendMenu(item.flags, item.id, item.text);
        }
    };
    carry(0, first);
    const auto& files = m_App.m_RecentFiles;
    if (files.empty())
        rebuilt.AppendMenu(ui::MF_GRAYED, ID_FILE_MRU_FILE1, "Recent File");
    for (std::size_t i = 0; i < files.size(); ++i)
        rebuilt.AppendMenu(0, ID_FILE_MRU_FILE1 + static_cast<UINT>(i),
                           "&" + std::to_string(i + 1) + " " + ShownFileNameOf(files[i]));
    carry(first, file->GetMenuItemCount());
    *file = std::move(rebuilt);
}

// ---- commands

void CMainFrame::TimelineChanged()
{
    FollowButtonStates();
    GoToFrame(State().m_CurrentFrame);
}

void CMainFrame::FollowButtonStates()
{
    const bool inStates = m_pSymbolContexts && m_pSymbolContexts->InButtonStates();
    if (inStates == m_bInButtonStates)
        return;
    m_bInButtonStates = inStates;
    if (inStates) {
        m_ReopenAfterButton = {m_pKeyFrames != nullptr, m_pScore != nullptr, m_pScenes != nullptr,
                               m_pPages != nullptr};
        // Closed for the states, not by the user: the start-up setting stays.
        const int showFrames = GetApp().Settings().bShowFrames;
        CloseKeyFrameList();
        GetApp().Settings().bShowFrames = showFrames;
        HideScore();
        CloseScenesList();
        ClosePagesList();
        return;
    }
    const auto reopen = std::exchange(m_ReopenAfterButton, {});
    if (reopen.keyFrames && !m_pKeyFrames)
        ShowKeyFramesPalette();
    if (reopen.score && !m_pScore)
        ShowScoreWindow();
    if (reopen.scenes)
        OpenScenesList();
    if (reopen.pages)
        OpenPagesList();
}

CStageViewState CMainFrame::GetStageViewState() const
{
    CStageViewState view;
    view.zoom = GetZoom();
    if (m_pView) {
        const POINT scroll = m_pView->GetScroll();
        const IntPoint offset = m_pView->GetMovieFrameOffset();
        view.scrollX = scroll.x;
        view.scrollY = scroll.y;
        view.offsetX = offset.x;
        view.offsetY = offset.y;
    }
    return view;
}

void CMainFrame::CenterCanvas()
{
    if (!m_pView)
        return;
    m_pView->SetMovieFrameOffset(IntPoint{0, 0});
    m_pView->ResetScroll();
}

void CMainFrame::ShowStageForPlay()
{
    SetZoom(1.0f);
    CenterCanvas();
}

void CMainFrame::SetStageViewState(const CStageViewState& view)
{
    // The zoom first: the scroll is clamped to the canvas it makes.
    SetZoom(view.zoom);
    if (!m_pView)
        return;
    CenterCanvas();
    m_pView->SetMovieFrameOffset(IntPoint{view.offsetX, view.offsetY});
    m_pView->ScrollBy(view.scrollX, view.scrollY);
}

std::string CMainFrame::OutputFolder() const
{
    const CZevDoc* doc = GetZevDoc();
    if (doc && !doc->m_SavePath.empty() && !doc->m_DocumentLocation.empty())
        return doc->m_DocumentLocation;
    const std::string start = m_App.m_WorkingFolder;
    if (!start.empty() && start != m_App.m_TempFolder && start != m_App.m_ProgramFolder)
        return MapPath(start).string();
    const char* home = std::getenv("HOME");
    return home && *home ? std::string(home) : std::string();
}

void CMainFrame::MapCommands()
{
    ui::SetSaveFolderSource([this] { return OutputFolder(); });
    // Palette swatches show transparency against the movie's own background.
    ui::CPaletteBtn::SetBackgroundSource([this]() -> ui::COLORREF {
        const CZevDoc* doc = GetZevDoc();
        return doc ? doc->GetBackgroundColor() : ui::RGB(255, 255, 255);
    });
    MapScoreCommands();
    MapHintCommands();
    m_pEditCommands = std::make_unique<editing::CEditCommands>(*this);
    m_pEditCommands->Map(*this);
    m_pSymbolContexts = std::make_unique<editing::CSymbolContexts>(*this);
    m_pSymbolContexts->Map(*this);
    m_pPropertyCommands = std::make_unique<editing::CPropertyCommands>(*this);
    m_pPropertyCommands->Map(*this);
    m_pSelectionCommands = std::make_unique<editing::CSelectionCommands>(*this);
    m_pSelectionCommands->Map(*this);
    m_pMovieEdits = std::make_unique<editing::CMovieEdits>(*this);
    m_pMovieEdits->Map(*this);
    m_pDocumentCommands = std::make_unique<publish::CDocumentCommands>(
        *this, [this](const std::string& title, const std::string& initial) {
            return ui::AskFilePath(m_hWnd, title, initial);
        });
    m_pDocumentCommands->SetAskFile(
        [this](const std::string& title, const std::string& initial, const std::string& filter) {
            return ui::AskFilePath(m_hWnd, title, initial, filter);
        });
    m_pDocumentCommands->SetAskSceneName([this](const std::string&, const std::string& initial) {
        CRenameScene dialog(initial, this);
        return dialog.DoModal() == ui::IDOK ? dialog.m_strName : std::string();
    });
    m_pDocumentCommands->SetSceneRenamed([this](int index, const std::string& oldName, const std::string& newName) {
        m_pEditCommands->SceneRenamed(index, oldName, newName);
        // The navigation bar names the current scene.
        m_pBars->FrameChanged();
    });
    m_pDocumentCommands->SetAskPlayFolder(
        [this](const std::string& current, const std::string& caption) { return AskPlayFolder(current, caption); });
    // "nBrowser" 1 sends played pages to the user's browser.
    m_pDocumentCommands->SetPlayWindow([this] { return m_App.Settings().nBrowser != 1; },
                                       [this](CZevDoc& doc, const std::string& page) {
                                           std::string caption = LoadString(IDS_PLAY_CAPTION);
                                           if (m_App.Settings().nSkillLevel == 6213)
                                               caption += " -- For accurate widget rendering, select default "
                                                          "browser in Preferences > Play";
                                           CIntroDlg play(IDD_INTRO, page, static_cast<int>(doc.m_MovieWidth),
                                                          static_cast<int>(doc.m_MovieHeight), caption, this);
                                           play.DoModal();
                                       });
    m_pDocumentCommands->SetAskOnionSkinning(
        [this](int& on, int& before, int& after) { return AskOnionSkinning(on, before, after, this); });
    m_pDocumentCommands->SetClassSearch([this] { return m_App.ClassSearch(); });
    m_pDocumentCommands->SetStoreMovieDefaults([this](int width, int height, int rate) {
        // New documents start from them; they are written with the settings on exit.
        if (width > 0)
            m_App.m_Settings.nMovieWidth = m_App.m_DefaultMovieWidth = width;
        if (height > 0)
            m_App.m_Settings.nMovieHeight = m_App.m_DefaultMovieHeight = height;
        if (rate > 0)
            m_App.m_Settings.nFrameRate = m_App.m_DefaultFrameRate = rate;
    });
    m_pDocumentCommands->Map(*this);
    MapClassFileCommands(*this);
    MapObjectLibraryCommands();
    MapSliderCommands();
    MapGalleryCommands();
    constexpr platform::UINT kConfigure = 33213;
    OnCommandId(kConfigure, [this] { OnConfigure(); });
    OnUpdateId(kConfigure, [this](ui::CCmdUI* ui) { ui->Enable(!m_bPlaying && !State().m_EditingButtonState); });
    constexpr platform::UINT kPreferences = 32908;
    OnCommandId(kPreferences, [this] { OnPreferences(); });
    OnUpdateId(kPreferences, [this](ui::CCmdUI* ui) {
        ui->Enable(!m_bPlaying && !IsEditingSymbol() && !IsBonesMode() && GetZevDoc());
    });
    auto usable = [this](ui::CCmdUI* ui) { ui->Enable(Usable()); };
    OnCommandId(ID_FILE_NEW, [this] {
        if (!Usable())
            return;
        EndCurrentOperation(true, true);
        if (m_App.OnFrameSaveModified())
            NewDocument();
    });
    OnUpdateId(ID_FILE_NEW, usable);
    OnCommandId(ID_FILE_OPEN, [this] {
        if (!Usable())
            return;
        EndCurrentOperation(true, true);
        if (!m_App.OnFrameSaveModified())
            return;
        ui::CFileDialog dialog(true, "zev", "", ui::CFileDialog::OFN_FILEMUSTEXIST, kDocumentFilter, m_hWnd);
        if (dialog.DoModal() == IDOK)
            OpenDocumentFile(dialog.GetPathName());
    });
    OnUpdateId(ID_FILE_OPEN, usable);
    OnCommandId(ID_FILE_SAVE, [this] {
        if (Usable())
            SaveDocument(false);
    });
    OnUpdateId(ID_FILE_SAVE, usable);
    OnCommandId(ID_FILE_SAVE_AS, [this] {
        if (Usable())
            SaveDocument(true);
    });
    OnUpdateId(ID_FILE_SAVE_AS, usable);
    for (int i = 0; i < CZevApp::kRecentFileCount; ++i) {
        const UINT id = ID_FILE_MRU_FILE1 + static_cast<UINT>(i);
        OnCommandId(id, [this, i] {
            if (!Usable() || static_cast<std::size_t>(i) >= m_App.m_RecentFiles.size())
                return;
            const std::string path = m_App.m_RecentFiles[static_cast<std::size_t>(i)];
            if (m_App.OnFrameSaveModified())
                OpenDocumentFile(path);
        });
        OnUpdateId(id, [this, i](ui::CCmdUI* ui) {
            ui->Enable(Usable() && static_cast<std::size_t>(i) < m_App.m_RecentFiles.size());
        });
    }
    OnCommandId(ID_APP_EXIT, [this] { PostMessage(WM_CLOSE); });
    OnUpdateId(ID_APP_EXIT, [](ui::CCmdUI* ui) { ui->Enable(true); });

    // Frames and playing.
    // Next and Previous Frame stay inside the current scene.
    auto sceneRange = [this](int& first, int& last) {
        CZevDoc* doc = GetZevDoc();
        first = 0;
        last = doc ? doc->CurrentMovie().GetKeyFrameCount() - 1 : -1;
        if (doc && doc->UsesSceneFrames() && doc->m_CurrentScene >= 0 && doc->m_CurrentScene < doc->GetSceneCount()) {
            first = doc->GetCurSceneStartFrame();
            last = doc->GetCurSceneEndFrame() - 1;
        }
    };
    auto stepUsable = [this] { return GetZevDoc() && !m_bPlaying && !IsEditingSymbol() && !IsBonesMode(); };
    OnCommandId(ID_FRAME_NEXT, [this] {
        if (m_bPlaying || !GetZevDoc())
            return;
        EndCurrentOperation(true, true);
        GoToFrame(State().m_CurrentFrame + 1, true);
    });
    OnUpdateId(ID_FRAME_NEXT, [this, sceneRange, stepUsable](ui::CCmdUI* ui) {
        int first = 0, last = 0;
        sceneRange(first, last);
        ui->Enable(stepUsable() && State().m_CurrentFrame < last);
    });
    OnCommandId(ID_FRAME_PREVIOUS, [this] {
        if (m_bPlaying)
            return;
        EndCurrentOperation(true, true);
        // A step inside an in-between goes back to its own key frame first;
        // on a key frame itself, to the one before.
        int key = 0, step = 0;
        const CZevDoc* doc = GetZevDoc();
        const bool between = IsSingleStep() && doc && LocateFrame(doc->CurrentMovie(), m_nTimelineFrame, key, step) &&
                             step > 0;
        GoToFrame(State().m_CurrentFrame - (between ? 0 : 1), true);
    });
    OnUpdateId(ID_FRAME_PREVIOUS, [this, sceneRange, stepUsable](ui::CCmdUI* ui) {
        int first = 0, last = 0;
        sceneRange(first, last);
        ui->Enable(stepUsable() && State().m_CurrentFrame > first);
    });
    MapPlayCommands();
    OnCommandId(ID_CONVERT_TO_KEY, [this] {
        CZevDoc* doc = GetZevDoc();
        int key = 0, step = 0;
        if (!doc || m_bPlaying || !LocateFrame(doc->CurrentMovie(), m_nTimelineFrame, key, step))
            return;
        EndCurrentOperation(true, true);
        if (ConvertTweenToKeyFrame(doc->CurrentMovie(), key, step)) {
            doc->SetModifiedFlag(1);
            GoToTimelineFrame(m_nTimelineFrame);
        }
    });
    OnUpdateId(ID_CONVERT_TO_KEY, [this](ui::CCmdUI* ui) {
        const CZevDoc* doc = GetZevDoc();
        int key = 0, step = 0;
        ui->Enable(doc && m_bSingleStep && !m_bPlaying && doc->CurrentMovie().m_ExportsInline == 0 &&
                   LocateFrame(doc->CurrentMovie(), m_nTimelineFrame, key, step) && step != 0);
    });
    // Esc stops the player, ends single stepping, or ends the transform in
    // progress by going back to Select/Move.
    OnCommandId(ID_PLAY_ESC_STOP, [this] {
        if (m_bPlaying) {
            EndPlayState();
        } else if (m_bSingleStep) {
            RunCommand(ID_PLAY_SINGLE_STEP);
        } else {
            // Wherever the key came from, a shape drawn point by point is
            // completed rather than left half made.
            if (m_pTools)
                m_pTools->FinishPointByPointShape();
            if (State().m_nCurrentOverlay != 0)
                PostCommand(ID_SELECT_OBJECTS);
        }
    });
    OnUpdateId(ID_PLAY_ESC_STOP, [](ui::CCmdUI* ui) { ui->Enable(true); });

    MapViewCommands();
    MapToolCommands();

    // Selection scope.
    const UINT scopes[] = {ID_SCOPE_THIS_FRAME, ID_SCOPE_ALL_FRAMES, ID_SCOPE_TO_FIRST, ID_SCOPE_TO_LAST};
    for (int scope = 0; scope < 4; ++scope) {
        OnCommandId(scopes[scope], [this, scope, scopes] {
            if (m_bPlaying)
                return;
            EndCurrentOperation(true, false);
            if (m_pToolPalette && m_pToolPalette->m_hWnd)
                m_pToolPalette->SetSelectionMode(static_cast<int>(scopes[scope]));
            // A select tool is chosen again in the new scope: its command
            // sets the scope with everything that goes with it.
            const int tool = m_pTools ? tools::ScopeToolOfFamily(m_pTools->GetCurrentToolId(), scope) : 0;
            if (tool)
                PostCommand(tool);
            else
                State().m_SelectionScope = scope;
        });
        OnUpdateId(scopes[scope], [this, scope](ui::CCmdUI* ui) {
            ui->Enable(!m_bPlaying);
            ui->SetCheck(State().m_SelectionScope == scope ? 1 : 0);
        });
    }
    MapBarCommands(*this);
    MapPlayPortionCommands(*this);
    // After the bars: the bones commands take over their bar's buttons.
    MapBonesCommands();
    MapShapeDialogCommands();
    MapPropertiesCommands();
    MapComponentRowCommands();
    MapWidgetGroupCommands();
    MapMenuContentsCommands();
    MapComponentSkinCommands();
    MapSimpleTaskCommands();
    MapWindowCommands();
    MapGuideCommands();
    MapImportCommands();
    MapColourCommands();
    MapEffectDialogCommands();
    MapOverlayCommands();
    MapSceneListCommands();
    MapLibraryCommands();
    MapActionCommands();
}

// Play, loop, single step, the fastest speed and the stage's steps.
void CMainFrame::MapPlayCommands()
{
    // The loop command toggles: a second Ctrl+Enter stops the loop.
    // A movie of one key frame has nothing to loop over.
    OnCommandId(ID_PLAY_INTERNAL, [this] {
        const CZevDoc* doc = GetZevDoc();
        if (m_bPlaying && !m_bPlayOnce)
            EndPlayState();
        else if (doc && doc->CurrentMovie().GetKeyFrameCount() != 1)
            StartPlaying(false);
    });
    OnCommandId(ID_PLAY_ONCE, [this] { StartPlaying(true); });
    auto playable = [this] { return IsCurrentMovieTopLevel() && !IsEditingSymbol() && !IsBonesMode(); };
    OnUpdateId(ID_PLAY_INTERNAL, [this, playable](ui::CCmdUI* ui) {
        ui->Enable(playable() && !m_bSingleStep && !m_bPlayOnce);
        ui->SetCheck(m_bPlaying && !m_bPlayOnce ? 1 : 0);
    });
    OnUpdateId(ID_PLAY_ONCE, [this, playable](ui::CCmdUI* ui) {
        const CZevDoc* doc = GetZevDoc();
        ui->Enable(playable() && !m_bSingleStep && (!m_bPlaying || m_bPlayOnce) && doc &&
                   doc->CurrentMovie().GetKeyFrameCount() >= 2);
        ui->SetCheck(m_bPlayOnce ? 1 : 0);
    });
    OnCommandId(ID_PLAY_SINGLE_STEP, [this] {
        if (m_bPlaying)
            return;
        SetSingleStep(!m_bSingleStep);
        InvalidateStage();
    });
    OnUpdateId(ID_PLAY_SINGLE_STEP, [this, playable](ui::CCmdUI* ui) {
        ui->Enable(!m_bPlaying && playable());
        ui->SetCheck(m_bSingleStep ? 1 : 0);
    });
    // Fastest Speed: the player takes every tick it can; antialiasing goes
    // off with it and stays off.
    OnCommandId(ID_PLAY_FASTEST, [this] {
        m_bFastestSpeed = !m_bFastestSpeed;
        if (m_bFastestSpeed)
            m_bAntiAlias = 0;
        if (m_pPlayer) {
            m_pPlayer->SetFastest(m_bFastestSpeed);
            if (m_bPlaying && m_pPlayerTimer)
                m_pPlayerTimer->Start(m_pPlayer->TickPeriodMs(), m_hWnd, kPlayerTick);
        }
        InvalidateStage();
    });
    OnUpdateId(ID_PLAY_FASTEST, [this](ui::CCmdUI* ui) {
        ui->Enable(true);
        ui->SetCheck(m_bFastestSpeed ? 1 : 0);
    });
    // Stepping is single stepping's own: outside it ">" and "<" do nothing.
    OnCommandId(ID_PLAY_STEP_FORWARD, [this] {
        if (m_bSingleStep && !m_bPlaying)
            StepForward();
    });
    OnUpdateId(ID_PLAY_STEP_FORWARD, [this](ui::CCmdUI* ui) {
        ui->Enable(m_bSingleStep && !m_bPlaying && m_nTimelineFrame < GetLastSteppableFrame());
    });
    OnCommandId(ID_PLAY_STEP_BACKWARD, [this] {
        if (m_bSingleStep && !m_bPlaying)
            StepBackward();
    });
    OnUpdateId(ID_PLAY_STEP_BACKWARD, [this](ui::CCmdUI* ui) {
        ui->Enable(m_bSingleStep && !m_bPlaying && m_nTimelineFrame > 1);
    });
}

// Zoom, the view's toggles and the interface styles.
void CMainFrame::MapViewCommands()
{
    OnCommandId(ID_NO_ZOOM, [this] { m_pToolLink->CenterStage(1.0f); });
    OnUpdateId(ID_NO_ZOOM, [this](ui::CCmdUI* ui) {
        ui->Enable(!m_bPlaying);
        ui->SetCheck(GetZoom() == 1.0f);
    });
    OnCommandId(ID_VIEW_STATUS_BAR, [this] {
        m_bStatusBarOn = !m_bStatusBarOn;
        m_App.m_Settings.bStatusBarOn = m_bStatusBarOn ? 1 : 0;
        m_StatusBar.ShowWindow(m_bStatusBarOn ? SW_SHOW : SW_HIDE);
        RecalcLayout();
    });
    OnUpdateId(ID_VIEW_STATUS_BAR, [this](ui::CCmdUI* ui) {
        ui->Enable(true);
        ui->SetCheck(m_bStatusBarOn ? 1 : 0);
    });
    OnCommandId(ID_ANTIALIAS, [this] {
        m_bAntiAlias = !m_bAntiAlias;
        InvalidateStage();
    });
    OnUpdateId(ID_ANTIALIAS, [this](ui::CCmdUI* ui) {
        ui->Enable(!m_bPlaying);
        ui->SetCheck(m_bAntiAlias);
    });

    // Interface styles.
    for (UINT id : {ID_STYLE_WIZARDS, ID_STYLE_HTML5, ID_STYLE_JQUERY, ID_STYLE_SLIDESHOW, ID_STYLE_BASIC,
                    ID_STYLE_ADVANCED, ID_STYLE_BONES}) {
        OnCommandId(id, [this, id] { SwitchStyle(static_cast<int>(id)); });
        OnUpdateId(id, [this, id](ui::CCmdUI* ui) {
            ui->Enable(!m_bPlaying && !IsEditingSymbol() && !IsBonesMode() && IsCurrentMovieTopLevel());
            const int value = id == ID_STYLE_SLIDESHOW ? 6268 : static_cast<int>(id);
            ui->SetCheck(GetSkillLevel() == value ? 1 : 0);
        });
    }
}

ui::CCmdUI CMainFrame::QueryCommand(UINT id)
{
    ui::CCmdUI state;
    state.m_nID = id;
    // While the reader asks a question the document has no frames yet:
    // nothing can be chosen, and no command's state may look into it.
    if (const CZevDoc* doc = GetZevDoc(); doc && doc->IsReading()) {
        state.Enable(false);
        return state;
    }
    if (OnCmdMsg(id, ui::CN_UPDATE_COMMAND_UI, &state))
        return state;
    // The application's own commands, then: no handler, no entry to choose.
    bool enabled = false;
    if (m_App.OnUpdateCommand(static_cast<int>(id), enabled)) {
        state.Enable(enabled);
        return state;
    }
    state.Enable(HasCommandHandler(id));
    return state;
}

bool CMainFrame::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) <= 1 && lParam == 0) {
        // A disabled entry is never run, whether from a key or a post.
        if (!QueryCommand(id).m_bEnabled)
            return true;
        if (OnCmdMsg(id, ui::CN_COMMAND, nullptr)) {
            PostHintAfter(id);
            return true;
        }
        if (m_App.OnCommand(static_cast<int>(id)))
            return true;
    }
    return CWnd::OnCommand(wParam, lParam);
}

void CMainFrame::OnTimer(std::uintptr_t id)
{
    if (m_nEditEndTimer != 0 && id == m_nEditEndTimer) {
        KillTimer(m_nEditEndTimer);
        m_nEditEndTimer = 0;
        if (m_pTools)
            m_pTools->Session().m_bGroupSelectActive = false;
        return;
    }
    if (m_nPlayTimer != 0 && id == m_nPlayTimer) {
        StopPlayTimer();
        ClosePropertiesPanel();
        PostCommand(kPropertiesCommand);
        return;
    }
    if (id == kCloseTimer) {
        KillTimer(kCloseTimer);
        CloseFrame();
        return;
    }
    if (id == kRecoveryTimerId) {
        KeepRecoveryCopy();
        return;
    }
    if (id == kAutoSaveTimer) {
        CZevDoc* doc = GetZevDoc();
        if (doc && State().m_bAutoSave && State().m_bAutoSaveAllowed && !m_bPlaying)
            doc->AutoSave();
        return;
    }
    CWnd::OnTimer(id);
}

void CMainFrame::OnClose()
{
    if (m_App.m_CloseTimer)
        return;  // the close already runs
    m_App.OnFrameClose();
}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        OnClose();
        return 0;
    case ui::WM_INITMENUPOPUP: {
        auto* menu = reinterpret_cast<ui::CMenu*>(wParam);
        for (int k = 0; menu && k < menu->GetMenuItemCount(); ++k) {
            const ui::CMenu::Item& item = menu->GetItem(k);
            if (item.popup || (item.flags & ui::MF_SEPARATOR) || item.id == 0)
                continue;
            const ui::CCmdUI state = QueryCommand(item.id);
            menu->EnableMenuItem(static_cast<UINT>(k),
                                 ui::MF_BYPOSITION | (state.m_bEnabled ? ui::MF_ENABLED : ui::MF_GRAYED));
            if (state.m_nCheck >= 0)
                menu->CheckMenuItem(static_cast<UINT>(k),
                                    ui::MF_BYPOSITION | (state.m_nCheck ? UINT{ui::MF_CHECKED} : UINT{0}));
        }
        return 0;
    }
    case ui::WM_MENUSELECT:
        OnMenuSelect(wParam, lParam);
        return 0;
    case kPlayerTick:
        PlayerTick();
        return 0;
    case kHistoryRowMessage:
        PerformHistoryRow(wParam != 0, static_cast<int>(lParam));
        return 0;
    case WM_SETFOCUS:
        FocusStage();
        return 0;
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}

bool CMainFrame::PreTranslateMessage(MSG* msg)
{
    // First: the caption bars and the collapse buttons of the floating windows.
    if (PreTranslateFloating(msg) || PreTranslateSceneLists(msg))
        return true;
    if (m_pScore && m_pScore->m_hWnd && msg->hwnd == m_pScore->m_hWnd)
        return m_pScore->PreTranslateMessage(msg) || TranslateFloatingAccelerator(msg);
    if (m_pScore && m_pScore->m_hWnd && IsChild(m_pScore->m_hWnd, msg->hwnd) && m_pScore->TranslateMenuKey(msg))
        return true;
    if (m_pOverview && m_pOverview->m_hWnd &&
        (msg->hwnd == m_pOverview->m_hWnd || IsChild(m_pOverview->m_hWnd, msg->hwnd)))
        return m_pOverview->PreTranslateMessage(msg) || TranslateFloatingAccelerator(msg);
    if (m_pToolPalette && m_pToolPalette->m_hWnd && IsChild(m_pToolPalette->m_hWnd, msg->hwnd))
        m_pToolPalette->RelayTipEvent(msg);
    if (m_pBonesPalette && m_pBonesPalette->m_hWnd && IsChild(m_pBonesPalette->m_hWnd, msg->hwnd))
        m_pBonesPalette->RelayTipEvent(msg);
    if (TranslatePaletteShortcut(msg))
        return true;
    if (!m_hWnd || (msg->hwnd != m_hWnd && !IsChild(m_hWnd, msg->hwnd)))
        return TranslateFloatingAccelerator(msg);
    m_pBars->RelayEvent(msg);
    if (msg->message == WM_MOUSEMOVE)
        RefreshStatusBar();
    if (!platform::IsWindowEnabled(m_hWnd))
        return false;
    if (OpenMenuByKey(*msg))
        return true;
    return m_Accelerators.Translate(m_hWnd, *msg);
}

bool CMainFrame::OpenMenuByKey(const MSG& msg)
{
    if (msg.message == WM_SYSKEYDOWN && msg.wParam >= 'A' && msg.wParam <= 'Z' &&
        !(GetKeyState(VK_CONTROL) & 0x8000)) {
        if (m_MenuBar.OpenByMnemonic(static_cast<char>(msg.wParam)))
            return true;
    }
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_F1 + 9 && !(GetKeyState(VK_SHIFT) & 0x8000)) {
        m_MenuBar.OpenEntry(0, true);  // F10
        return true;
    }
    return false;
}

bool CMainFrame::TranslateFloatingAccelerator(MSG* msg)
{
    // Ctrl, Alt and function-key shortcuts typed while a palette of this
    // window has the keyboard are the main window's; plain keys stay with
    // the palette's own controls, and an edit box keeps every key.
    if (!m_hWnd || !msg->hwnd || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN) ||
        !platform::IsWindowEnabled(m_hWnd))
        return false;
    const bool function = msg->wParam >= VK_F1 && msg->wParam <= VK_F1 + 11;
    if (!function && !(GetKeyState(VK_CONTROL) & 0x8000) && !(GetKeyState(VK_MENU) & 0x8000))
        return false;
    HWND top = platform::GetTopLevel(msg->hwnd);
    bool owned = false;
    for (HWND owner = top ? platform::GetWindow(top, GW_OWNER) : nullptr; owner && !owned;
         owner = platform::GetWindow(owner, GW_OWNER))
        owned = owner == m_hWnd;
    if (!owned || !platform::IsWindowEnabled(top))
        return false;
    const std::string focus = platform::AsciiLower(platform::GetClassName(msg->hwnd));
    if (focus == "edit")
        return false;
    // A drop-down list keeps only the keys that open it (F4, Alt+Up or
    // Down); Ctrl+S, Ctrl+Z and Alt+F4 are ours.
    const bool alt = (GetKeyState(VK_MENU) & 0x8000) != 0;
    if (focus == "combobox" && ((msg->wParam == VK_F1 + 3 && !alt) ||
                                (alt && (msg->wParam == VK_UP || msg->wParam == VK_DOWN))))
        return false;
    // F10 and Alt with a menu's letter open the main window's menu bar, as there.
    if (OpenMenuByKey(*msg))
        return true;
    return m_Accelerators.Translate(m_hWnd, *msg);
}

void CMainFrame::BuildAccelerators()
{
    using A = ui::Accelerator;
    m_Accelerators.Add(A::FCONTROL, 'N', ID_FILE_NEW);
    m_Accelerators.Add(A::FCONTROL, 'O', ID_FILE_OPEN);
    m_Accelerators.Add(A::FCONTROL, 'S', ID_FILE_SAVE);
    m_Accelerators.Add(A::FALT, VK_F1 + 3, ID_APP_EXIT);  // Alt+F4
    m_Accelerators.Add(A::FCONTROL, 'Z', ID_EDIT_UNDO);
    m_Accelerators.Add(A::FCONTROL, 'Y', ID_EDIT_REDO);
    m_Accelerators.Add(A::FCONTROL, 'X', ID_EDIT_CUT);
    m_Accelerators.Add(A::FCONTROL, 'C', ID_EDIT_COPY);
    m_Accelerators.Add(A::FCONTROL, 'W', 33241);
    m_Accelerators.Add(A::FCONTROL, 'Q', 33219);
    m_Accelerators.Add(A::FCONTROL, 'E', 32907);
    m_Accelerators.Add(A::FCONTROL, 'K', 4145);
    m_Accelerators.Add(A::FCONTROL, 'D', 33070);
    m_Accelerators.Add(A::FCONTROL, 'F', 33192);
    m_Accelerators.Add(0, VK_F1, 57670);     // F1: Help Topics
    m_Accelerators.Add(0, VK_F1 + 8, 4144);  // F9
    m_Accelerators.Add(A::FSHIFT, VK_F1 + 2, 638);  // Shift+F3
    m_Accelerators.Add(A::FSHIFT, VK_F1 + 1, kCmdListOfScenes);  // Shift+F2
    m_Accelerators.Add(A::FALT, VK_F1 + 2, 33150);  // Alt+F3
    m_Accelerators.Add(0, VK_F1 + 7, 752);  // F8
    m_Accelerators.Add(0, VK_F1 + 3, ID_NO_ZOOM);  // F4
    m_Accelerators.Add(A::FCONTROL, VK_RETURN, ID_PLAY_INTERNAL);
    m_Accelerators.Add(0, VK_NEXT, ID_FRAME_NEXT);
    m_Accelerators.Add(0, VK_PRIOR, ID_FRAME_PREVIOUS);
    m_Accelerators.Add(A::FCONTROL, VK_SPACE, publish::kCmdPlayInBrowserKey);
    m_Accelerators.Add(A::FCONTROL | A::FALT, VK_RETURN, publish::kCmdPlayStandAlone);
    AddToolAccelerators(m_Accelerators);
    editing::AddEditAccelerators(m_Accelerators);
    editing::AddPropertyAccelerators(m_Accelerators);
    editing::AddSelectionAccelerators(m_Accelerators);
}

// ---- idle

std::string CMainFrame::StatusText() const
{
    char zoom[32];
    std::snprintf(zoom, sizeof zoom, "%g%%", static_cast<double>(GetZoom()) * 100.0);
    std::string text = "  Frame " + std::to_string(m_nTimelineFrame) + " of " + std::to_string(GetTimelineFrameCount());
    const CZevDoc* doc = GetZevDoc();
    int key = 0, step = 0;
    if (doc && LocateFrame(doc->CurrentMovie(), m_nTimelineFrame, key, step))
        text += step ? "   Key frame " + std::to_string(key + 1) + ", step " + std::to_string(step)
                     : "   Key frame " + std::to_string(key + 1);
    text += "   Zoom " + std::string(zoom);
    if (m_bPlaying)
        text += "   Playing";
    else if (m_bSingleStep)
        text += "   " + LoadString(2895) + " (Esc ends it)";
    return text;
}

void CMainFrame::RefreshStatusBar()
{
    if (!m_pBars || !m_StatusBar.m_hWnd)
        return;
    // The prompt of the menu entry or the tool under the pointer stands in for the readout.
    const std::string prompt = !m_MenuPrompt.empty() ? m_MenuPrompt : m_pBars->ToolPrompt();
    const std::string status =
        !prompt.empty() ? prompt : m_CursorReadout.empty() ? StatusText() : m_CursorReadout + "   " + StatusText();
    if (status != m_LastStatus) {
        m_LastStatus = status;
        m_StatusBar.SetWindowText(status);
        m_StatusBar.Invalidate();
    }
}

void CMainFrame::OnMenuSelect(WPARAM wParam, LPARAM lParam)
{
    const UINT flags = HIWORD(wParam);
    m_MenuPrompt.clear();
    // A command's prompt is its string before the "\n" of its tip; entries
    // without one leave the readout.
    if (lParam && !(flags & (ui::MF_POPUP | ui::MF_SEPARATOR)))
        if (const UINT id = LOWORD(wParam)) {
            const std::string text = LoadString(id);
            m_MenuPrompt = text.substr(0, text.find('\n'));
        }
    RefreshStatusBar();
}

void CMainFrame::RefreshLibraryDialogs()
{
    for (long count = 0; OnIdle(count); ++count) {
    }
    // Each slider window keeps its own fields of the slider, so all may be open at once.
    if (m_pThumbnailDlg && m_pThumbnailDlg->m_hWnd)
        m_pThumbnailDlg->SaveCurrentItem();
    if (m_pJssorNavigation && m_pJssorNavigation->m_hWnd)
        m_pJssorNavigation->SaveToDocument();
    if (m_pJssorSettings && m_pJssorSettings->m_hWnd)
        m_pJssorSettings->SaveToDocument();
}

void CMainFrame::RunIdleUpdatesNow()
{
    RefreshLibraryDialogs();
    for (long count = 0; OnIdle(count); ++count) {
    }
}

bool CMainFrame::OnIdle(long count)
{
    if (count > 0 || !m_hWnd)
        return false;
    m_bStartUpDone = true;
    m_App.ApplyScriptVersion();  // a dialect the script editor chose
    UpdateTitle();
    m_pBars->UpdateCommandUI();
    RefreshStatusBar();
    TimelineWindowsIdle();
    FloatingWindowsIdle();
    SymbolLibraryIdle();
    SliderIdle();
    if (m_pRecovery && m_nRecoveryFrame != State().m_CurrentFrame)
        KeepRecoveryCopy();
    SceneListsIdle();
    UpdatePropertiesPanel();
    if (m_pBonesPalette)
        m_pBonesPalette->UpdateControls();
    if (m_pToolPalette && m_pToolPalette->m_hWnd)
        m_pToolPalette->UpdateControls();
    // Sounds that could not be heard are told once, when play is over.
    if (!m_bPlaying)
        if (const std::string problem = platform::CurrentAudioSink().TakeProblem(); !problem.empty())
            platform::AfxMessageBox(problem, platform::MB_OK | platform::MB_ICONINFORMATION);
    // The modeless windows update their own controls.
    for (HWND child : GetChildren(m_hWnd))
        if (platform::IsWindowVisible(child) && GetClassName(child) == "#32770")
            platform::SendMessage(child, WM_KICKIDLE, 0, 0);
    return false;
}
