// The undo and redo history lists: a caption-less list that opens under the
// Undo or Redo button and lists the steps of the current key frame (undo:
// newest first; redo: next first). One click performs every step down to
// the clicked row.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/MainFrameState.h"
#include "ui/Wnd.h"

class CVKeyFrame;

// The rows of a history list and their texts. `frameEdit` is 0 when no
// frame edit is pending, else 4 (frames deleted) or 5 (a frame added): the
// undo list then starts with that row.
struct HistoryRows {
    std::vector<CHistoryRow> rows;
    std::vector<std::string> texts;
};
HistoryRows BuildHistoryRows(const CVKeyFrame* frame, bool undo, int frameEdit);

class CModHistoryDlg : public ui::CDialog {
public:
    // `choose` runs when a row is clicked, with the row.
    CModHistoryDlg(bool undo, HistoryRows rows, std::function<void(int)> choose, ui::CWnd* owner);
    ~CModHistoryDlg() override;

    // Modeless, at `at` (screen), shown.
    bool Create(platform::POINT at);
    bool IsUndo() const { return m_IsUndo; }
    const HistoryRows& Rows() const { return m_Rows; }
    int SelectedRow() const { return m_SelectedRow; }
    // The steps listed, the frame-edit row not counted.
    int EntryCount() const { return m_EntryCount; }
    platform::HWND GetList() const;

protected:
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    bool m_IsUndo;
    HistoryRows m_Rows;
    std::function<void(int)> m_Choose;
    ui::CWnd* m_pOwner;
    platform::POINT m_At{0, 0};
    int m_SelectedRow = 0;
    int m_EntryCount = 0;
};

// The list under the Undo button.
class CUndoHistoryDlg : public CModHistoryDlg {
public:
    CUndoHistoryDlg(HistoryRows rows, std::function<void(int)> choose, ui::CWnd* owner)
        : CModHistoryDlg(true, std::move(rows), std::move(choose), owner) {}
};

// The list under the Redo button.
class CRedoHistoryDlg : public CModHistoryDlg {
public:
    CRedoHistoryDlg(HistoryRows rows, std::function<void(int)> choose, ui::CWnd* owner)
        : CModHistoryDlg(false, std::move(rows), std::move(choose), owner) {}
};
