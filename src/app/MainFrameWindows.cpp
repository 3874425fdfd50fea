// The main frame's floating windows: the List of Objects, the caption bars
// the lists collapse to, the undo and redo history lists, the palette
// toggle and the commands through which each window asks to be closed.
#include <algorithm>
#include <utility>

#include "app/MainFrame.h"
#include "app/MainFrameTools.h"
#include "app/MainFrameWindows.h"
#include "app/PropertiesDlg.h"
#include "app/TitleBarDlg.h"
#include "app/ZevApp.h"
#include "app/ZevView.h"
#include "app/bars/MainBars.h"
#include "app/bars/ToolBars.h"
#include "app/dialogs/ModHistoryDlg.h"
#include "document/ZevDoc.h"
#include "editing/dialogs/FillDlg.h"
#include "editing/tools/BonesToolsDlg.h"
#include "editing/tools/ToolPalette.h"
#include "editing/tools/ToolRegistry.h"
#include "mainwindows.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/ShapeByFrame.h"
#include "model/movie/ZevMovie.h"
#include "objectlist/ShapeTreeCtrl.h"
#include "properties/PropertyList.h"
#include "platform/Ascii.h"
#include "platform/Messages.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Window.h"
#include "resource.h"
#include "timeline/KeyFramesDlg.h"
#include "timeline/MovieOverviewDlg.h"
#include "timeline/ScoreDlg.h"

using namespace platform;

namespace {

constexpr UINT ID_VIEW_OBJECTS = 4144;
constexpr UINT ID_HIDE_OBJECTS = 168;
constexpr UINT ID_OBJECTS_PLACEHOLDER = 162;
constexpr UINT ID_CLOSE_OBJECTS = 601;
constexpr UINT ID_VIEW_KEY_FRAMES = 4145;
constexpr UINT ID_HIDE_KEY_FRAMES_MENU = 4167;
constexpr UINT ID_VIEW_TOOLS = 32927;
constexpr UINT ID_UNDO_HISTORY = 32918;
constexpr UINT ID_REDO_HISTORY = 32919;
constexpr UINT ID_NO_PAN = 32839;
constexpr UINT ID_CLOSE_NUMERIC = 667;
constexpr UINT ID_EMPTY_ZOOM = 4243;
constexpr int kListOfObjects = 4144;

}  // namespace

// ---- the List of Objects

void CMainFrame::OpenObjectsList()
{
    if (m_pObjectList || !m_hWnd)
        return;
    m_pObjectListLink = std::make_unique<CObjectListLink>(*this);
    auto list = std::make_unique<ui::CShapesDlg>(m_pObjectListLink.get());
    if (!list->Create(IDD_SHAPES, this)) {
        m_pObjectListLink.reset();
        return;
    }
    m_pObjectList = std::move(list);
    // The tree asks for its list by the window's id.
    ui::CTreeCtrlEx::SetTreeListFinder([this](int id) { return FindTreeList(id); });
    m_pObjectListLink->List().SetTree(&m_pObjectList->m_Tree);
    // A renamed instance shows its new name in the score and the overview.
    m_pObjectList->m_Tree.m_bRefreshAfterRename = 1;
    m_pObjectListLink->List().m_OnStageChanged = [this] { InvalidateStage(); };
    m_pObjectListBar = std::make_unique<CShapesTitleDlg>(*this);
    if (!m_pObjectListBar->Create())
        m_pObjectListBar.reset();
    m_App.Settings().bShowShapes = 1;
    RefreshObjectList(false);
    m_pObjectList->ShowWindow(SW_SHOWNOACTIVATE);
}

void CMainFrame::CloseObjectList()
{
    if (!m_pObjectList)
        return;
    ui::CTreeCtrlEx::SetTreeListFinder({});
    m_pObjectListBar.reset();
    m_pObjectList.reset();
    m_pObjectListLink.reset();
    m_App.Settings().bShowShapes = 0;
    FocusStage();
}

void CMainFrame::RefreshObjectList(bool withScore)
{
    if (m_pObjectList && m_pObjectListLink) {
        CZevDoc* doc = GetZevDoc();
        CVKeyFrame* frame = doc ? doc->CurrentMovie().GetKeyFrame(State().m_CurrentFrame) : nullptr;
        m_pObjectListLink->List().SetKeyFrame(frame);
        m_pObjectListLink->List().Rebuild(1);
    }
    if (withScore)
        RefreshScore();
}

void CMainFrame::ObjectFlagsChanged()
{
    FindHoverShape();
    InvalidateStage();
    UpdatePropertiesPanel();
    RefreshObjectList(false);
    RefreshMovieOverview();
}

CTreeList* CMainFrame::FindTreeList(int id)
{
    return id == kListOfObjects && m_pObjectListLink ? &m_pObjectListLink->List() : nullptr;
}

void CMainFrame::RefreshScore()
{
    if (m_pScore)
        m_pScore->RefreshAll();
}

void CMainFrame::CloseMovieOverview()
{
    m_pOverviewBar.reset();
    m_pOverview.reset();
}

void CMainFrame::CloseNumericTransform()
{
    if (m_pToolLink && m_pToolLink->IsNumericTransformOpen())
        m_pToolLink->ToggleNumericTransform();
}

void CMainFrame::RefreshAfterFrameChange()
{
    // A palette of the wrong kind for the document's scenes is made again.
    if (const CZevDoc* doc = GetZevDoc();
        m_pKeyFrames && doc && m_pKeyFrames->IsScenesVariant() != (CFramesDlg::WantsScenes(*doc) ? 1 : 0)) {
        CloseKeyFrameList();
        PostCommand(ID_VIEW_KEY_FRAMES);
    } else if (m_pKeyFrames) {
        m_pKeyFrames->Refresh();
    }
    RefreshScore();
    // The overview follows in idle time, keeping its tree as the user left it.
}

void CMainFrame::RefreshListsAndPanel()
{
    RefreshObjectList(false);
    RefreshAfterFrameChange();
}

void CMainFrame::CloseKeyFrameList()
{
    if (!m_pKeyFrames)
        return;
    m_pKeyFramesBar.reset();
    m_pKeyFrames.reset();
    m_App.Settings().bShowFrames = 0;
    FocusStage();
}

// ---- palettes

void CMainFrame::HideAllPalettes()
{
    m_bReopenObjects = m_pObjectList != nullptr;
    m_bReopenKeyFrames = m_pKeyFrames != nullptr;
    m_bReopenScore = m_pScore != nullptr;
    m_bReopenScenes = m_pScenes != nullptr;
    m_bReopenPages = m_pPages != nullptr;
    CloseUndoHistory();
    CloseRedoHistory();
    // A hint or a colour window left open would act on a movie that plays.
    CloseFloatingHelp();
    CloseColorAndShadowDialogs();
    CloseMovieOverview();
    CloseKeyFrameList();
    CloseScenesList();
    ClosePagesList();
    CloseSymbolLibrary();
    CloseObjectList();
    HideScore();
    CloseNumericTransform();
}

void CMainFrame::HideWindowsForPlay()
{
    if (std::exchange(m_bHiddenForPlay, true))
        return;
    m_bReopenProperties = m_pPropertiesDlg && m_bPropertiesOpen;
    m_bReopenLibrary = m_pSymbolLibrary != nullptr;
    m_bReopenOverview = m_pOverview != nullptr;
    ClosePropertiesPanel();
    HideAllPalettes();
}

void CMainFrame::RestoreWindowsAfterPlay()
{
    if (!std::exchange(m_bHiddenForPlay, false))
        return;
    const bool closing = m_App.m_bClosePending != 0;
    auto reopen = [closing](bool& noted) { return std::exchange(noted, false) && !closing; };
    if (reopen(m_bReopenObjects))
        OpenObjectsList();
    if (reopen(m_bReopenKeyFrames))
        ShowKeyFramesPalette();
    if (reopen(m_bReopenProperties))
        OpenPropertiesPanel();
    if (reopen(m_bReopenScore))
        ShowScoreWindow();
    if (reopen(m_bReopenScenes))
        OpenScenesList();
    if (reopen(m_bReopenPages))
        OpenPagesList();
    if (reopen(m_bReopenLibrary))
        OpenSymbolLibrary();
    if (reopen(m_bReopenOverview))
        ShowMovieOverview();
    FocusStage();
}

void CMainFrame::ForgetHiddenWindows()
{
    m_bHiddenForPlay = false;
    for (bool* noted : {&m_bReopenObjects, &m_bReopenKeyFrames, &m_bReopenProperties, &m_bReopenScore,
                        &m_bReopenScenes, &m_bReopenPages, &m_bReopenLibrary, &m_bReopenOverview})
        *noted = false;
}

bool CMainFrame::IsAnyToolPaletteVisible() const
{
    return (m_pToolPalette && m_pToolPalette->m_hWnd && m_pToolPalette->IsWindowVisible()) ||
           (m_pBonesPalette && m_pBonesPalette->m_hWnd && m_pBonesPalette->IsWindowVisible());
}

void CMainFrame::HideToolPalette(bool hide, bool& hidden)
{
    if (!m_pToolPalette || !m_pToolPalette->m_hWnd)
        return;
    if (hide) {
        hidden = m_pToolPalette->IsWindowVisible();
        if (hidden)
            m_pToolPalette->ShowWindow(SW_HIDE);
    } else if (std::exchange(hidden, false)) {
        m_pToolPalette->ShowWindow(SW_SHOWNOACTIVATE);
    }
}

void CMainFrame::ToggleToolPalettes()
{
    if (m_bPlaying)
        return;
    if (IsBonesMode()) {
        const bool shown = m_pBonesPalette && m_pBonesPalette->m_hWnd && m_pBonesPalette->IsWindowVisible();
        ShowBonesPalette(!shown);
        return;
    }
    // Only a palette that exists: the style decides which one that is. The
    // wizards' and the basic style's palette is not one it shows or hides.
    if (!m_pToolPalette || !m_pToolPalette->m_hWnd || m_pToolPalette->Level() == tools::CToolPalette::kLevelWizards ||
        m_pToolPalette->Level() == tools::CToolPalette::kLevelBasic)
        return;
    m_pToolPalette->ShowWindow(m_pToolPalette->IsWindowVisible() ? SW_HIDE : SW_SHOWNOACTIVATE);
}

// ---- the history lists

POINT CMainFrame::GetToolBarButtonPoint(UINT command)
{
    POINT at{0, 0};
    ClientToScreen(&at);
    at.y += m_MenuBar.GetHeight();
    for (CTopToolBar* bar : {m_pBars->GetActiveToolBar(), static_cast<CTopToolBar*>(m_pBars->GetNavBar())}) {
        if (!bar || !bar->m_hWnd)
            continue;
        const HWND button = bar->GetItem(command);
        if (!button || !platform::IsWindowVisible(button))
            continue;
        RECT b, w;
        platform::GetWindowRect(button, &b);
        bar->GetWindowRect(&w);
        return POINT{b.left + 6, w.bottom + 1};
    }
    return at;
}

namespace {

CVKeyFrame* ShownKeyFrame(CZevDoc& doc, int current)
{
    CZevMovie& movie = doc.CurrentMovie();
    const int index = std::min(current, movie.GetKeyFrameCount() - 1);
    return index >= 0 ? movie.GetKeyFrame(index) : nullptr;
}

}  // namespace

void CMainFrame::OpenHistoryList(bool undo)
{
    CZevDoc* doc = GetZevDoc();
    if (m_bPlaying || !doc)
        return;
    EndCurrentOperation(true, false);
    CloseUndoHistory();
    CloseRedoHistory();
    // A pending frame edit is what Undo takes back before the frame's own steps.
    const int frameEdit = undo ? m_pEditCommands->UndoableFrameEdit() : 0;
    HistoryRows rows = BuildHistoryRows(ShownKeyFrame(*doc, State().m_CurrentFrame), undo, frameEdit);
    // Posted: the list may not be destroyed inside its own notification.
    auto choose = [this, undo](int row) { PostMessage(kHistoryRowMessage, undo ? 1 : 0, static_cast<LPARAM>(row)); };
    if (undo)
        m_pHistory = std::make_unique<CUndoHistoryDlg>(std::move(rows), choose, this);
    else
        m_pHistory = std::make_unique<CRedoHistoryDlg>(std::move(rows), choose, this);
    if (!m_pHistory->Create(GetToolBarButtonPoint(undo ? ID_EDIT_UNDO : ID_EDIT_REDO)))
        m_pHistory.reset();
}

void CMainFrame::CloseUndoHistory()
{
    if (m_pHistory && m_pHistory->IsUndo())
        m_pHistory.reset();
}

void CMainFrame::CloseRedoHistory()
{
    if (m_pHistory && !m_pHistory->IsUndo())
        m_pHistory.reset();
}

void CMainFrame::PerformHistoryRow(bool undo, int row)
{
    if (!m_pHistory || m_pHistory->IsUndo() != undo || row < 0) {
        CloseUndoHistory();
        CloseRedoHistory();
        FocusStage();
        return;
    }
    HistoryRows rows = m_pHistory->Rows();
    m_pHistory.reset();
    CZevDoc* doc = GetZevDoc();
    if (!doc || row >= static_cast<int>(rows.rows.size()))
        return;
    // The frame-edit row is Undo's own first step; the rows after it are
    // the key frame's.
    if (!rows.rows.empty() && rows.rows.front().m_FrameEdit) {
        m_pEditCommands->Undo();
        // The frame edit may have moved or replaced frames: the steps after
        // it are read again from the frame now shown.
        rows = BuildHistoryRows(ShownKeyFrame(*doc, State().m_CurrentFrame), true, 0);
        row = std::min(row - 1, static_cast<int>(rows.rows.size()) - 1);
    }
    if (row >= 0) {
        std::vector<CHistoryRow>& target = undo ? State().m_UndoRows : State().m_RedoRows;
        target = rows.rows;
        (undo ? State().m_UndoRowSelected : State().m_RedoRowSelected) = row;
        if (undo)
            doc->CurrentMovie().UndoToHistoryRow();
        else
            doc->CurrentMovie().RedoToHistoryRow();
        target.clear();
    }
    doc->SetModifiedFlag(1);
    TimelineChanged();
    RefreshListsAndPanel();
    FocusStage();
}

// ---- keys and idle time of the floating windows

bool CMainFrame::TranslateShortcutKey(MSG* msg)
{
    if (!m_hWnd || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN && msg->message != WM_KEYUP &&
                    msg->message != WM_SYSKEYUP))
        return false;
    // Typing in a field of the window, or choosing in a drop-down, is its own.
    if (const HWND focus = GetFocus(); focus) {
        const std::string kind = platform::AsciiLower(GetClassName(focus));
        if (kind == "edit" || kind == "combobox")
            return false;
    }
    // The display posts the system messages only for keys typed with Alt.
    const bool alt = (msg->lParam & 0x20000000) != 0 || msg->message == WM_SYSKEYDOWN ||
                     msg->message == WM_SYSKEYUP || (GetKeyState(VK_MENU) & 0x8000) != 0;
    const bool up = msg->message == WM_KEYUP || msg->message == WM_SYSKEYUP;
    UINT command = 0;
    if (up && msg->wParam == VK_UP)
        command = 602;  // Bring Forward
    else if (up && msg->wParam == VK_DOWN)
        command = 603;  // Send Backward
    else if (!up && msg->wParam == VK_RETURN)
        command = alt ? 4241u : static_cast<UINT>(ID_PLAY_INTERNAL);
    else if (up && alt && msg->wParam == 'R')
        command = 4148;  // Rotate
    else if (up && alt && msg->wParam == 'S')
        command = 4147;  // Scale/Resize
    else if (up && alt && msg->wParam == 'T')
        command = 146;  // Slant
    if (!command)
        return false;
    PostCommand(static_cast<int>(command));
    return true;
}

bool CMainFrame::TranslatePaletteShortcut(MSG* msg)
{
    if (!m_hWnd || !msg->hwnd || !platform::IsWindowEnabled(m_hWnd))
        return false;
    auto within = [msg](HWND window) { return window && (msg->hwnd == window || IsChild(window, msg->hwnd)); };
    const HWND windows[] = {m_pToolPalette ? m_pToolPalette->m_hWnd : nullptr,
                            m_pBonesPalette ? m_pBonesPalette->m_hWnd : nullptr,
                            m_pPropertiesDlg ? m_pPropertiesDlg->m_hWnd : nullptr,
                            m_pColorDialog ? m_pColorDialog->m_hWnd : nullptr};
    if (std::none_of(std::begin(windows), std::end(windows), within))
        return false;
    if ((within(windows[0]) || within(windows[1])) && ClosePaletteByKey(*msg))
        return true;
    // The property grid keeps Enter (its row's editor) and the arrows (its
    // rows); a button of the fill window keeps Enter (it presses it) and the
    // arrows (they walk its group).
    const bool ownKey = msg->wParam == VK_RETURN || msg->wParam == VK_UP || msg->wParam == VK_DOWN;
    if (ownKey && GetClassName(msg->hwnd) == properties::CBasePropertyList::kClassName)
        return false;
    if (ownKey && m_pColorDialog && within(m_pColorDialog->m_hWnd) &&
        platform::AsciiLower(GetClassName(msg->hwnd)) == "button")
        return false;
    // The main window's keys work in the fill window (F, which opened it,
    // closes it), but for typing in a field and the keys its controls walk
    // and press with.
    if (m_pColorDialog && within(m_pColorDialog->m_hWnd) &&
        (msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN)) {
        const std::string kind = platform::AsciiLower(GetClassName(msg->hwnd));
        const bool controlKey = msg->wParam == VK_RETURN || msg->wParam == VK_SPACE || msg->wParam == VK_TAB ||
                                msg->wParam == VK_ESCAPE || (msg->wParam >= VK_LEFT && msg->wParam <= VK_DOWN);
        if (kind != "edit" && kind != "combobox" && !controlKey && m_Accelerators.Translate(m_hWnd, *msg))
            return true;
    }
    if (TranslateShortcutKey(msg))
        return true;
    // A click on a tool palette's button only chooses a tool: the keys the
    // stage takes (frame keys, ">", F10, the tools' letters) go on to it,
    // as they would have before the click. The palette keeps the keys that
    // walk and press its buttons.
    const bool palette = within(windows[0]) || within(windows[1]);
    const bool key = msg->message == WM_KEYDOWN || msg->message == WM_KEYUP || msg->message == WM_CHAR ||
                     msg->message == WM_SYSKEYDOWN || msg->message == WM_SYSKEYUP;
    // (Tab, blank and Enter have the same codes as characters.)
    const bool paletteKey = msg->wParam == VK_TAB || msg->wParam == VK_SPACE || msg->wParam == VK_RETURN ||
                            (msg->message != WM_CHAR && msg->wParam >= VK_LEFT && msg->wParam <= VK_DOWN);
    const std::string kind = platform::AsciiLower(GetClassName(msg->hwnd));
    const bool field = kind == "edit" || kind == "combobox" || kind == "listbox";
    if (palette && key && !paletteKey && !field && m_pView && m_pView->m_hWnd)
        msg->hwnd = m_pView->m_hWnd;
    return false;
}

bool CMainFrame::ClosePaletteByKey(const MSG& msg)
{
    if (msg.message != WM_SYSKEYDOWN || msg.wParam != VK_F1 + 3 || (GetKeyState(VK_CONTROL) & 0x8000))
        return false;
    // Alt+F4 asks the palette itself to close, which it never does. Where
    // the display has the keyboard on another of our windows (clicks do not
    // move it without a window manager), the key is that window's.
    const HWND palette = platform::GetTopLevel(msg.hwnd);
    const HWND shown = platform::DisplayKeyWindow();
    if (shown && shown != palette)
        return false;
    platform::SendMessage(palette, WM_SYSCOMMAND, SC_CLOSE, 0);
    return true;
}

bool CMainFrame::PreTranslateFloating(MSG* msg)
{
    auto within = [msg](HWND window) { return window && (msg->hwnd == window || IsChild(window, msg->hwnd)); };
    for (CTitleBarDlg* bar : {m_pObjectListBar.get(), m_pKeyFramesBar.get(), m_pOverviewBar.get(), m_pScoreBar.get()})
        if (bar && within(bar->m_hWnd))
            return bar->PreTranslateMessage(msg);
    // A collapse button: taken before its window sees the press, as the
    // window hides at once.
    const std::pair<ui::CWnd*, CTitleBarDlg*> collapsible[] = {{m_pKeyFrames.get(), m_pKeyFramesBar.get()},
                                                               {m_pOverview.get(), m_pOverviewBar.get()},
                                                               {m_pScore.get(), m_pScoreBar.get()}};
    for (const auto& [window, bar] : collapsible)
        if (window && window->m_hWnd && bar && msg->message == WM_LBUTTONDOWN &&
            msg->hwnd == platform::GetDlgItem(window->m_hWnd, IDC_TITLE_EXPAND)) {
            bar->CollapseFrom(window->m_hWnd);
            return true;
        }
    // The main window's shortcuts (F9, Ctrl+K) reach it from these windows
    // too, so the key that opened one closes it again.
    if (m_pKeyFrames && within(m_pKeyFrames->m_hWnd))
        return m_pKeyFrames->PreTranslateMessage(msg) || TranslateFloatingAccelerator(msg);
    if (m_pObjectList && within(m_pObjectList->m_hWnd)) {
        // While a row is renamed its editor takes every key, Enter included.
        if (m_pObjectList->m_Tree.IsEditingLabel() && msg->hwnd == m_pObjectList->m_Tree.GetEditControl())
            return false;
        return TranslateShortcutKey(msg) || m_pObjectList->PreTranslateMessage(msg) || TranslateFloatingAccelerator(msg);
    }
    return false;
}

void CMainFrame::FloatingWindowsIdle()
{
    // The list follows the frame shown and the selection on the stage.
    if (m_pObjectList && m_pObjectListLink) {
        CZevDoc* doc = GetZevDoc();
        CVKeyFrame* frame = doc ? doc->CurrentMovie().GetKeyFrame(State().m_CurrentFrame) : nullptr;
        const int count = frame ? frame->GetShapeCount() : 0;
        std::vector<const ShapeByFrame*> records;
        records.reserve(static_cast<std::size_t>(count));
        int selected = 0;
        for (int i = 0; i < count; ++i) {
            const ShapeByFrame* record = frame->GetShapeAt(i);
            records.push_back(record);
            if (record && record->IsSelected())
                ++selected;
        }
        if (frame != m_pObjectListLink->List().GetKeyFrame() || records != m_ObjectListRecords)
            RefreshObjectList(false);
        else if (selected != m_nObjectListSelected)
            m_pObjectListLink->List().ShowModelSelection();
        m_ObjectListRecords = std::move(records);
        m_nObjectListSelected = selected;
        // Its buttons follow the selection and the edit buffer; the list is
        // owned, not a child, so the frame's own kick does not reach it.
        if (platform::IsWindowVisible(m_pObjectList->m_hWnd))
            m_pObjectList->OnKickIdle();
    }
}

// ---- commands

void CMainFrame::MapWindowCommands()
{
    auto listUsable = [this] { return !m_bPlaying && !IsBonesMode(); };
    auto toggleObjects = [this, listUsable] {
        if (!listUsable())
            return;
        EndCurrentOperation(false, false);
        if (m_pObjectList)
            CloseObjectList();
        else
            OpenObjectsList();
    };
    OnCommandId(ID_VIEW_OBJECTS, toggleObjects);
    OnUpdateId(ID_VIEW_OBJECTS, [this, listUsable](ui::CCmdUI* ui) {
        ui->Enable(listUsable() && GetZevDoc() != nullptr);
        ui->SetCheck(m_pObjectList ? 1 : 0);
    });
    OnCommandId(ID_HIDE_OBJECTS, toggleObjects);
    auto whileObjectsOpen = [this, listUsable](ui::CCmdUI* ui) {
        ui->Enable(listUsable() && m_pObjectList && !IsEditingSymbol());
    };
    OnUpdateId(ID_HIDE_OBJECTS, whileObjectsOpen);
    OnCommandId(ID_OBJECTS_PLACEHOLDER, [] {});
    OnUpdateId(ID_OBJECTS_PLACEHOLDER, whileObjectsOpen);
    OnCommandId(ID_CLOSE_OBJECTS, [this] { CloseObjectList(); });
    OnUpdateId(ID_CLOSE_OBJECTS, [](ui::CCmdUI* ui) { ui->Enable(true); });

    // Hide Key Frames acts as the list's own toggle while the list is open.
    OnCommandId(ID_HIDE_KEY_FRAMES_MENU, [this] { RunCommand(ID_VIEW_KEY_FRAMES); });
    OnUpdateId(ID_HIDE_KEY_FRAMES_MENU, [this, listUsable](ui::CCmdUI* ui) {
        ui->Enable(listUsable() && m_pKeyFrames && !IsEditingSymbol());
    });

    OnCommandId(ID_VIEW_TOOLS, [this] { ToggleToolPalettes(); });
    OnUpdateId(ID_VIEW_TOOLS, [this](ui::CCmdUI* ui) {
        ui->Enable(!m_bPlaying);
        ui->SetCheck(IsAnyToolPaletteVisible() ? 1 : 0);
    });

    OnCommandId(ID_UNDO_HISTORY, [this] { OpenHistoryList(true); });
    OnUpdateId(ID_UNDO_HISTORY, [this](ui::CCmdUI* ui) { ui->Enable(!m_bPlaying && m_pEditCommands->CanUndo()); });
    OnCommandId(ID_REDO_HISTORY, [this] { OpenHistoryList(false); });
    OnUpdateId(ID_REDO_HISTORY, [this](ui::CCmdUI* ui) { ui->Enable(!m_bPlaying && m_pEditCommands->CanRedo()); });

    // No Pan: back to the default tool with the movie centred.
    OnCommandId(ID_NO_PAN, [this] {
        if (m_bPlaying)
            return;
        State().m_nCurrentTool = 0;
        if (m_pTools)
            m_pTools->SelectDefaultTool();
        if (m_pView)
            m_pView->ResetScroll();
        InvalidateStage();
    });
    OnUpdateId(ID_NO_PAN, [this](ui::CCmdUI* ui) {
        ui->Enable(!m_bPlaying);
        const POINT scroll = m_pView ? m_pView->GetScroll() : POINT{0, 0};
        ui->SetCheck(scroll.x == 0 && scroll.y == 0 ? 1 : 0);
    });
    OnCommandId(ID_CLOSE_NUMERIC, [this] { CloseNumericTransform(); });
    OnUpdateId(ID_CLOSE_NUMERIC, [](ui::CCmdUI* ui) { ui->Enable(true); });
    if (!HasCommandHandler(ID_EMPTY_ZOOM)) {
        OnCommandId(ID_EMPTY_ZOOM, [] {});
        OnUpdateId(ID_EMPTY_ZOOM, [](ui::CCmdUI* ui) { ui->Enable(true); });
    }
}
