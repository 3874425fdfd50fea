#include "timeline/MovieOverviewDlg.h"

#include <algorithm>

#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "platform/Messages.h"
#include "model/movie/ZevMovie.h"
#include "platform/ui/Window.h"
#include "resource.h"
#include "timeline/ScoreRows.h"

using namespace platform;

namespace {

constexpr int kButtonWidth = 48, kButtonHeight = 22, kGap = 4;

}  // namespace

// ---- Find

CAllObjectsFindDlg::CAllObjectsFindDlg(std::string text, int objectNames, int keyFrameLabels, int scriptVariables,
                                       int occurrence, ui::CWnd* parent)
    : CDialog(IDD_OVERVIEW_FIND, parent), m_strText(std::move(text)), m_bObjectNames(objectNames),
      m_bKeyFrameLabels(keyFrameLabels), m_bScriptVariables(scriptVariables), m_nOccurrence(occurrence)
{
}

void CAllObjectsFindDlg::DoDataExchange(ui::CDataExchange* dx)
{
    ui::DDX_Text(dx, IDC_FIND_TEXT, m_strText);
    ui::DDX_Check(dx, IDC_FIND_OBJECT_NAMES, m_bObjectNames);
    ui::DDX_Check(dx, IDC_FIND_KEY_FRAME_LABELS, m_bKeyFrameLabels);
    ui::DDX_Check(dx, IDC_FIND_SCRIPT_VARIABLES, m_bScriptVariables);
}

bool CAllObjectsFindDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    platform::EnableWindow(platform::GetDlgItem(m_hWnd, IDC_FIND_NEXT), m_nOccurrence > 0);
    platform::EnableWindow(platform::GetDlgItem(m_hWnd, IDC_FIND_PREVIOUS), m_nOccurrence > 1);
    return true;
}

bool CAllObjectsFindDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case ui::IDOK:
        m_nOccurrence = 1;
        break;
    case IDC_FIND_NEXT:
        if (m_nOccurrence > 0)
            ++m_nOccurrence;
        OnOK();
        return true;
    case IDC_FIND_PREVIOUS:
        if (m_nOccurrence > 1)
            --m_nOccurrence;
        OnOK();
        return true;
    default:
        break;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// ---- the window

CAllObjectsDlg::~CAllObjectsDlg()
{
    if (m_hWnd && IsWindow(m_hWnd))
        DestroyWindow();
}

bool CAllObjectsDlg::Create(ui::CWnd* owner, const std::string& title)
{
    if (!IsWindowClassRegistered("PellwickOverview"))
        RegisterWindowClass("PellwickOverview", platform::DefWindowProc);
    const RECT work = GetWorkArea();
    const RECT r{std::max<int>(work.left, work.right - 300), work.top + 60, work.right - 20, work.top + 560};
    if (!CreateEx(0, "PellwickOverview", "Movie Overview", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, r,
                  owner, 0))
        return false;
    CreateParams tree;
    tree.className = "SysTreeView32";
    tree.style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT;
    tree.parent = m_hWnd;
    tree.id = kTreeId;
    m_hTree = CreateWindowEx(std::move(tree));
    CreateParams find;
    find.className = "Button";
    find.text = "find";
    find.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    find.parent = m_hWnd;
    find.id = kFindButtonId;
    m_hFind = CreateWindowEx(std::move(find));
    Layout();
    Refresh(title);
    platform::ShowWindow(m_hWnd, SW_SHOWNORMAL);
    return m_hTree != nullptr;
}

void CAllObjectsDlg::Layout()
{
    RECT client;
    GetClientRect(&client);
    if (m_hTree)
        platform::MoveWindow(m_hTree, 2, 2, std::max(1, client.right - kButtonWidth - 2 * kGap - 2), std::max(1, client.bottom - 4));
    if (m_hFind)
        platform::MoveWindow(m_hFind, client.right - kButtonWidth - kGap, kGap, kButtonWidth, kButtonHeight);
}

void CAllObjectsDlg::Refresh(const std::string& title)
{
    CZevDoc* doc = m_Host.GetScoreDocument();
    m_Rows = doc ? BuildMovieOverview(*doc, title) : std::vector<OverviewRow>{};
    if (!m_hTree)
        return;
    m_bFilling = true;
    TreeDeleteAllItems(m_hTree);
    m_Items.assign(m_Rows.size(), 0);
    for (std::size_t i = 0; i < m_Rows.size(); ++i) {
        const OverviewRow& row = m_Rows[i];
        const platform::HTREEITEM parent = row.parent < 0 ? TVI_ROOT : m_Items[static_cast<std::size_t>(row.parent)];
        m_Items[i] = TreeInsertItem(m_hTree, parent, row.label, static_cast<LPARAM>(i));
    }
    // Everything down to the key frames shows; the groups stay closed
    // except the objects of the current key frame.
    const int current = m_Host.GetScoreFrameState().m_CurrentFrame;
    for (std::size_t i = 0; i < m_Rows.size(); ++i) {
        const OverviewKind kind = m_Rows[i].kind;
        if (kind == OverviewKind::Document || kind == OverviewKind::Movie || kind == OverviewKind::Scene ||
            kind == OverviewKind::KeyFrame ||
            (kind == OverviewKind::ObjectsGroup && m_Rows[i].keyFrame == current))
            TreeExpand(m_hTree, m_Items[i], TVE_EXPAND);
    }
    m_bFilling = false;
}

void CAllObjectsDlg::OnSelectRow(int index)
{
    if (index < 0 || index >= static_cast<int>(m_Rows.size()))
        return;
    const OverviewRow& row = m_Rows[static_cast<std::size_t>(index)];
    CZevDoc* doc = m_Host.GetScoreDocument();
    if (!doc || row.keyFrame < 0)
        return;
    if (row.kind == OverviewKind::Object) {
        SelectObjectInKeyFrame(doc->CurrentMovie(), m_Host.GetScoreFrameState(), row.keyFrame, row.record, false);
        m_Host.ScoreGoToFrame(row.keyFrame);
        m_Host.ScoreSelectionChanged();
        return;
    }
    if (row.kind != OverviewKind::Action && row.kind != OverviewKind::Sound &&
        m_Host.GetScoreFrameState().m_CurrentFrame != row.keyFrame)
        m_Host.ScoreGoToFrame(row.keyFrame);
}

void CAllObjectsDlg::OnFrameIdle(const std::string& title)
{
    if (!m_hWnd || !platform::IsWindowVisible(m_hWnd))
        return;
    CZevDoc* doc = m_Host.GetScoreDocument();
    const std::vector<OverviewRow> rows = doc ? BuildMovieOverview(*doc, title) : std::vector<OverviewRow>{};
    const bool same = rows.size() == m_Rows.size() &&
                      std::equal(rows.begin(), rows.end(), m_Rows.begin(), [](const OverviewRow& a, const OverviewRow& b) {
                          return a.kind == b.kind && a.label == b.label && a.parent == b.parent && a.record == b.record;
                      });
    if (!same)
        Refresh(title);
}

bool CAllObjectsDlg::Find(const std::string& text, int occurrence)
{
    const int row = FindOverviewMatch(m_Rows, text, m_bObjectNames != 0, m_bKeyFrameLabels != 0, occurrence);
    if (row < 0 || !m_hTree)
        return false;
    // Its groups open so that the row shows; selecting it moves the stage.
    for (int p = m_Rows[static_cast<std::size_t>(row)].parent; p >= 0; p = m_Rows[static_cast<std::size_t>(p)].parent)
        TreeExpand(m_hTree, m_Items[static_cast<std::size_t>(p)], TVE_EXPAND);
    TreeSelectItem(m_hTree, m_Items[static_cast<std::size_t>(row)]);
    return true;
}

void CAllObjectsDlg::OnFind()
{
    CAllObjectsFindDlg dialog(m_strFindText, m_bObjectNames, m_bKeyFrameLabels, m_bScriptVariables, m_nOccurrence,
                              this);
    if (dialog.DoModal() != ui::IDOK || dialog.m_strText.empty())
        return;
    m_nOccurrence = dialog.m_nOccurrence;
    m_bObjectNames = dialog.m_bObjectNames;
    m_bKeyFrameLabels = dialog.m_bKeyFrameLabels;
    m_bScriptVariables = dialog.m_bScriptVariables;
    m_strFindText = dialog.m_strText;
    if (!m_bObjectNames && !m_bKeyFrameLabels && !m_bScriptVariables)
        return;
    if (!Find(m_strFindText, m_nOccurrence))
        MessageBox("\"" + m_strFindText + "\" was not found.", "Find", MB_OK);
}

bool CAllObjectsDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kFindButtonId) {
        OnFind();
        return true;
    }
    return CWnd::OnCommand(wParam, lParam);
}

bool CAllObjectsDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->hwndFrom == m_hTree && header->code == TVN_SELCHANGED) {
        const auto* change = reinterpret_cast<const NMTREEVIEW*>(lParam);
        if (!m_bFilling && change->itemNew)
            OnSelectRow(static_cast<int>(TreeGetItemData(m_hTree, change->itemNew)));
        *result = 0;
        return true;
    }
    return CWnd::OnNotify(wParam, lParam, result);
}

bool CAllObjectsDlg::PreTranslateMessage(MSG* msg)
{
    return m_Host.TranslateScoreKey(msg) || CWnd::PreTranslateMessage(msg);
}

LRESULT CAllObjectsDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        m_Host.OverviewClosed();
        return 0;
    case WM_SIZE:
        Layout();
        break;
    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
