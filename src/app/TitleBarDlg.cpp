/*
 * Runs the small caption bars that stand in for the main frame's floating windows. CollapseFrom
 * hides a window and puts the bar at its top right corner, and OnExpand does the reverse with the
 * window returned by the subclass's Collapsed. The base class holds the moving, the tool tip, the
 * key handling and the close box, so a subclass supplies a window and a close command. A bar holds
 * no copy of its window's state: the handle is looked up through the frame, or through a given
 * window, each time it is needed.
 */
#include "app/TitleBarDlg.h"

#include "app/MainFrame.h"
#include "app/SymbolLibrary.h"
#include "editing/dialogs/FillDlg.h"
#include "mainwindows.h"
#include "objectlist/ShapeTreeCtrl.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/Window.h"
#include "timeline/KeyFramesDlg.h"
#include "timeline/MovieOverviewDlg.h"
#include "timeline/ScoreDlg.h"
#include "timeline/ScenesDlg.h"

using namespace platform;

namespace {

constexpr UINT kCloseObjectList = 601;
constexpr UINT kCloseKeyFrames = 548;
constexpr UINT kCloseOverview = 750;
constexpr UINT kCloseScore = 639;
constexpr UINT kCloseProperties = CPropertiesDlg::kCloseCommand;

}  // namespace

CTitleBarDlg::CTitleBarDlg(CMainFrame& frame, UINT closeCommand)
    : CDialog(IDD_TITLE_BAR, &frame), m_Frame(frame), m_nCloseCommand(closeCommand) {}

// The frame owns the bar, and Windows destroys owned windows with their owner, so the handle may
// already be dead here; IsWindow keeps it from being destroyed twice.
CTitleBarDlg::~CTitleBarDlg()
{
    if (m_hWnd && IsWindow(m_hWnd))
        DestroyWindow();
}

bool CTitleBarDlg::Create()
{
    if (!CDialog::Create(IDD_TITLE_BAR, &m_Frame))
        return false;
    ShowWindow(SW_HIDE);
    return true;
}

bool CTitleBarDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The tip is optional: if the control can't be made, the bar still opens, without a tip on its
    // button.
    if (m_ToolTip.Create(this)) {
        m_ToolTip.AddTool(GetDlgItem(IDC_TITLE_EXPAND), LoadString(IDS_EXPAND_TIP));
        m_ToolTip.Activate(true);
    }
    return true;
}

void CTitleBarDlg::CollapseFrom(HWND window)
{
    // Both rectangles are read before anything moves. The right edges are lined up, so a window
    // ending at 800 and a bar 200 wide put the bar's left at 600.
    if (!m_hWnd || !window)
        return;
    RECT full, bar;
    platform::GetWindowRect(window, &full);
    GetWindowRect(&bar);
    const std::string caption = platform::GetWindowText(window);
    platform::ShowWindow(window, SW_HIDE);
    SetWindowText(caption);
    SetWindowPos(nullptr, full.right - bar.Width(), full.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // Shown without activation, so collapsing a window does not hand the focus to its bar.
    ShowWindow(SW_SHOWNOACTIVATE);
}

void CTitleBarDlg::OnExpand()
{
    // With its window gone, the bar stays as it is. Otherwise the window follows wherever the bar
    // was dragged: a bar ending at 900 and a window 300 wide give a left edge of 600.
    const HWND window = Collapsed();
    if (!window || !m_hWnd)
        return;
    RECT bar, full;
    GetWindowRect(&bar);
    platform::GetWindowRect(window, &full);
    ShowWindow(SW_HIDE);
    platform::SetWindowPos(window, nullptr, bar.right - full.Width(), bar.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    platform::ShowWindow(window, SW_SHOW);
}

bool CTitleBarDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_TITLE_EXPAND) {
        OnExpand();
        return true;
    }
    // Escape and Enter leave the bar as it is.
    if (LOWORD(wParam) == ui::IDOK || LOWORD(wParam) == ui::IDCANCEL)
        return true;
    return CDialog::OnCommand(wParam, lParam);
}

LRESULT CTitleBarDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Returning 0 keeps the message from the default handling. The command is posted, so this
    // handler has returned before the frame acts on it.
    if (message == WM_CLOSE) {
        // The frame closes the window and its bar together.
        m_Frame.PostCommand(static_cast<int>(m_nCloseCommand));
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

bool CTitleBarDlg::PreTranslateMessage(MSG* msg)
{
    // The tip must see the message first, since the chain below stops at the first handler that
    // takes it.
    m_ToolTip.RelayEvent(msg);
    // Then the main window's own keys, for its commands.
    return m_Frame.TranslateShortcutKey(msg) || m_Frame.GetAccelerators().Translate(m_Frame.GetSafeHwnd(), *msg) ||
           CDialog::PreTranslateMessage(msg);
}

CShapesTitleDlg::CShapesTitleDlg(CMainFrame& frame) : CTitleBarDlg(frame, kCloseObjectList) {}

HWND CShapesTitleDlg::Collapsed() const
{
    const ui::CShapesDlg* list = m_Frame.GetObjectList();
    return list ? list->m_hWnd : nullptr;
}

CFramesTitleDlg::CFramesTitleDlg(CMainFrame& frame) : CTitleBarDlg(frame, kCloseKeyFrames) {}

HWND CFramesTitleDlg::Collapsed() const
{
    const CFramesDlg* list = m_Frame.GetKeyFramesPalette();
    return list ? list->m_hWnd : nullptr;
}

CExplorerTitleDlg::CExplorerTitleDlg(CMainFrame& frame) : CTitleBarDlg(frame, kCloseOverview) {}

HWND CExplorerTitleDlg::Collapsed() const
{
    const CAllObjectsDlg* overview = m_Frame.GetMovieOverview();
    return overview ? overview->m_hWnd : nullptr;
}

CScoreTitleDlg::CScoreTitleDlg(CMainFrame& frame) : CTitleBarDlg(frame, kCloseScore) {}

HWND CScoreTitleDlg::Collapsed() const
{
    const CScoreDlg* score = m_Frame.GetScoreWindow();
    return score ? score->m_hWnd : nullptr;
}

CScenesTitleDlg::CScenesTitleDlg(CMainFrame& frame) : CTitleBarDlg(frame, kCmdCloseScenesList) {}

HWND CScenesTitleDlg::Collapsed() const
{
    const CScenesDlg* list = m_Frame.GetScenesPalette();
    return list ? list->m_hWnd : nullptr;
}

CPagesTitleDlg::CPagesTitleDlg(CMainFrame& frame) : CTitleBarDlg(frame, kCmdClosePagesList) {}

HWND CPagesTitleDlg::Collapsed() const
{
    const CScenesDlg* list = m_Frame.GetPagesPalette();
    return list ? list->m_hWnd : nullptr;
}

CFillTitleDlg::CFillTitleDlg(CMainFrame& frame) : CTitleBarDlg(frame, editing::kCmdCloseColorDialog) {}

HWND CFillTitleDlg::Collapsed() const
{
    const editing::CFillDlg* dialog = m_Frame.GetColorDialog();
    return dialog ? dialog->m_hWnd : nullptr;
}

LRESULT CFillTitleDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The window gets WM_CLOSE directly instead of a command through the frame. It is sent, not
    // posted, so the window has handled it before this returns; the bar is hidden first.
    if (message == WM_CLOSE) {
        if (const HWND dialog = Collapsed()) {
            ShowWindow(SW_HIDE);
            platform::SendMessage(dialog, WM_CLOSE, 0, 0);
        }
        return 0;
    }
    return CTitleBarDlg::WindowProc(message, wParam, lParam);
}

CSymbolsTitleDlg::CSymbolsTitleDlg(CMainFrame& frame) : CTitleBarDlg(frame, CSymbolLibrary::kCloseCommand) {}

HWND CSymbolsTitleDlg::Collapsed() const
{
    const CSymbolLibrary* library = m_Frame.GetSymbolLibrary();
    return library ? library->m_hWnd : nullptr;
}

CPropertiesTitleDlg::CPropertiesTitleDlg(CMainFrame& frame, const ui::CWnd* window)
    : CTitleBarDlg(frame, kCloseProperties),
      m_pWindow(window)
{}

HWND CPropertiesTitleDlg::Collapsed() const
{
    // A given window is borrowed and must outlive the bar, because its handle is read afresh on
    // each call.
    if (m_pWindow)
        return m_pWindow->m_hWnd;
    const CPropertiesDlg* panel = m_Frame.GetPropertiesPanel();
    return panel ? panel->m_hWnd : nullptr;
}
