/*
 * Turns a key frame's modification records into undo or redo rows and shows them in a modeless
 * list box. BuildHistoryRows fills two parallel vectors, so a list box index is also an index into
 * rows and texts. The dialog takes that result by move, adds the texts in OnInitDialog and reports
 * a click by its row index through m_Choose, with -1 for a cancel. It performs no undo or redo
 * itself.
 */
#include "app/dialogs/ModHistoryDlg.h"

#include <algorithm>

#include "mainwindows.h"
#include "model/movie/ModifiedFrame.h"
#include "model/movie/VKeyFrame.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/Window.h"

using namespace platform;

namespace {

// The list's table holds this many rows, the frame-edit row included.
constexpr int kMaxRows = 4096;
constexpr int kFrameAdded = 5;

}  // namespace

HistoryRows BuildHistoryRows(const CVKeyFrame* frame, bool undo, int frameEdit)
{
    HistoryRows out;
    // This row comes before the null check on the frame, so a pending frame edit is listed even
    // without a key frame.
    if (undo && frameEdit != 0) {
        out.rows.push_back(CHistoryRow{nullptr, 1});
        out.texts.push_back(LoadString(frameEdit == kFrameAdded ? IDS_HISTORY_FRAME_ADDED : IDS_HISTORY_FRAME_EDIT));
    }
    if (!frame)
        return out;
    const int current = frame->IndexOfCurrentModifiedFrame();
    if (current < 0)
        return out;
    // Undo walks back from the current record and stops before index 0: with current = 3 it lists
    // records 3, 2 and 1.
    const int count = undo ? current : frame->GetRedoCount();
    for (int i = 0; i < count && static_cast<int>(out.rows.size()) < kMaxRows; ++i) {
        CModifiedFrame* record =
            undo ? frame->m_ModifiedFrames.GetAt(current - i) : frame->GetModifiedFrameAfterCurrent(i);
        // A missing record ends the list instead of being skipped, so a row number keeps matching
        // the number of steps to it.
        if (!record)
            break;
        std::string text = record->m_Label.str();
        if (record->m_AllFrames)
            text += LoadString(IDS_HISTORY_GLOBAL);
        out.rows.push_back(CHistoryRow{record, 0});
        out.texts.push_back(std::move(text));
    }
    return out;
}

// m_EntryCount is counted from m_Rows, since the parameter has been moved from by then. This
// relies on m_Rows being declared before m_EntryCount in the class.
CModHistoryDlg::CModHistoryDlg(bool undo, HistoryRows rows, std::function<void(int)> choose, ui::CWnd* owner)
    : CDialog(IDD_MOD_HISTORY, owner), m_IsUndo(undo), m_Rows(std::move(rows)), m_Choose(std::move(choose)),
      m_pOwner(owner),
      m_EntryCount(static_cast<int>(std::count_if(m_Rows.rows.begin(), m_Rows.rows.end(),
                                                  [](const CHistoryRow& row) { return !row.m_FrameEdit; })))
{
}

CModHistoryDlg::~CModHistoryDlg()
{
    if (m_hWnd && IsWindow(m_hWnd))
        DestroyWindow();
}

bool CModHistoryDlg::Create(POINT at)
{
    // Stored before the window is created, because OnInitDialog reads it to place the window.
    m_At = at;
    if (!CDialog::Create(IDD_MOD_HISTORY, m_pOwner))
        return false;
    ShowWindow(SW_SHOW);
    return true;
}

HWND CModHistoryDlg::GetList() const { return platform::GetDlgItem(m_hWnd, IDC_MOD_HISTORY_LIST); }

bool CModHistoryDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowPos(nullptr, m_At.x, m_At.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    const HWND list = GetList();
    for (const std::string& text : m_Rows.texts)
        platform::SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    platform::SendMessage(list, LB_SETCURSEL, 0, 0);
    m_SelectedRow = 0;
    return true;
}

bool CModHistoryDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_MOD_HISTORY_LIST && HIWORD(wParam) == LBN_SELCHANGE) {
        const int row = static_cast<int>(platform::SendMessage(GetList(), LB_GETCURSEL, 0, 0));
        if (row < 0 || row >= static_cast<int>(m_Rows.rows.size()))
            return true;
        m_SelectedRow = row;
        // The owner closes this window: nothing of it may be touched after.
        if (m_Choose)
            m_Choose(row);
        return true;
    }
    // Escape closes the list like the close commands do.
    if (LOWORD(wParam) == ui::IDCANCEL && m_Choose) {
        m_Choose(-1);
        return true;
    }
    return CDialog::OnCommand(wParam, lParam);
}
