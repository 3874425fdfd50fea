// The property list: a column of rows (label left, value right) with one
// in-place editor at a time over the selected row's value: a drop-down list
// for choice rows, an edit box for text rows, a "..." button for the rest.
// Enter commits the edit box, Escape drops it, the arrows, Page Up/Down,
// Home/End and Tab move to another row (committing a pending edit first).
// The boundary between the columns can be dragged.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "properties/PropertyItem.h"
#include "ui/Wnd.h"
#include "ui/controls/CboDlg.h"
#include "ui/controls/ColorBtn.h"

namespace properties {

class CBasePropertyList;

// The edit box over a text row; hands its navigation keys to the list.
class CPropertyEdit : public ui::CEdit {
public:
    CBasePropertyList* m_pList = nullptr;

protected:
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;
};

// The pop-up drop-down laid over a choice row: a pick goes straight back to
// the list, Escape closes it without one.
class CCboDlg : public CCboDlgBase {
public:
    CBasePropertyList* m_pList = nullptr;
    void OnChoiceMade() override;
    // The selected choice picked again is committed as well.
    void OnPickEnded(bool changed) override;

protected:
    void OnCancel() override;
};

class CBasePropertyList : public ui::CWnd {
public:
    static constexpr int kRowHeight = 19;
    static constexpr int kBrowseButtonId = 502;
    static constexpr const char* kClassName = "PellwickPropertyList";

    CBasePropertyList();
    ~CBasePropertyList() override;

    bool Create(ui::CWnd* parent, const platform::RECT& rect, int id);

    // Rows: the list owns them from AddItem on.
    void AddItem(CPropertyItem* row);
    int GetItemCount() const { return static_cast<int>(m_Items.size()); }
    CPropertyItem* GetItem(int i) const { return m_Items[static_cast<std::size_t>(i)].get(); }
    CPropertyItem* FindItemById(int id) const;
    CPropertyItem* FindItemByKey(const std::string& key) const;
    void DeleteAllItems();
    virtual int GetItemValue(int id) const;

    // Editing.
    void SelectRow(int row);  // selects without opening an editor
    void HideEditors();       // closes every editor without committing
    void HideEditorsAndRedraw();
    // No edit timer is ever started: kept for owners that clear one before a rebuild.
    bool KillEditTimer() { return false; }
    void RestoreTopIndex();
    // Another top row (the scroll bar, the wheel): the editors close and a
    // text typed but not committed is dropped.
    void ScrollTo(int top);
    // Whole rows the list shows at once.
    int VisibleRows() const;
    ui::CEdit* GetEditDialog() { return m_TextEditor.m_hWnd ? &m_TextEditor : nullptr; }
    void CommitEditIfActive(int row);
    void CommitEdit(int row);
    void CommitChoice();
    // Escape in the drop-down: closed, nothing chosen, the keys back to the list.
    void CancelChoice();
    // The drop-down over the selected choice row, null while none was opened.
    CCboDlg* GetChoiceEditor() { return m_bChoiceCreated ? &m_ChoiceEditor : nullptr; }
    virtual void BeginEdit();
    virtual void EndEdit();  // commits and closes the open editor
    virtual void GetValueRect(platform::RECT& rect) const;  // a row rectangle to its value area
    virtual void GetSpreadRect(platform::RECT& rect) const { (void)rect; }
    virtual void RebuildRows() {}
    // Where the label column ends before the user drags it (0 = not yet).
    virtual void GetDefaultLabelWidth(int width, int* out) const;
    void GetEditText(std::string& out) const;
    // The list's own keys (also those the edit box passes on); true when used.
    bool HandleKey(unsigned key);
    void CancelEdit();

    // What a test or the window tree reads.
    struct ShownRow {
        std::string label, value;
        bool selected = false;
        bool enabled = true;
        platform::RECT rect{};  // client coordinates
    };
    std::vector<ShownRow> ShownRows() const;
    int GetCurRow() const { return m_nCurRow; }
    int GetTopIndex() const { return m_nTopIndex; }
    bool IsEditActive() const { return m_bEditActive; }
    // A row's edit box or drop-down is open: the user is at work in the list.
    bool IsEditorOpen() const;
    bool IsDragging() const { return m_bDragging; }
    // The help text of the row last selected, for the owner's help box.
    std::string m_strShownHelp;

    int m_nLastId = 0;
    int m_nLastRow = -1;
    // The row of the last text commit: a command it posts is handled after
    // the next row's editor has opened and taken m_nLastId.
    int m_nLastCommitId = 0;
    int m_nCommits = 0;  // counts every commit and activation, for owners that refresh after one
    // When this list committed last, counted over every list: a row's command
    // is handled after a change of tab has made another list the active one.
    int m_nCommitOrder = 0;
    std::string m_strLastText;
    int m_nLabelWidth = 0;

protected:
    void NoteCommit();
    int RowsRight() const;  // where the rows end: left of a shown scroll bar
    bool OnPaint(ui::CDC* dc) override;
    void OnLButtonDown(platform::UINT flags, platform::POINT point) override;
    void OnLButtonUp(platform::UINT flags, platform::POINT point) override;
    void OnMouseMove(platform::UINT flags, platform::POINT point) override;
    void OnSize(platform::UINT type, int cx, int cy) override;
    virtual void OnRowSelected(CPropertyItem* row);
    void ShowBrowseButton(platform::RECT rect);
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    virtual void DrawRow(ui::CDC& dc, int row, const platform::RECT& rect);
    platform::RECT RowRect(int row) const;
    platform::RECT ValueRect(int row) const;
    int LabelWidth() const;
    void MoveTo(int row);  // commits a pending edit, selects and opens the row's editor

    int m_nPrevRow = -1;
    bool m_bEditActive = false;
    CPropertyEdit m_TextEditor;

private:
    std::vector<std::unique_ptr<CPropertyItem>> m_Items;
    int m_nCurRow = -1;
    int m_nTopIndex = 0;
    bool m_bDragging = false;
    int m_nDragX = 0;
    void HideChoice();
    CCboDlg m_ChoiceEditor;
    bool m_bChoiceCreated = false;
    ui::CFlatEllipsisBtn m_BrowseButton;
    // Shown at the right while the rows do not all fit.
    ui::CWnd m_VScroll;
    void UpdateScrollBar();
    bool m_bFilling = false;  // the choice editor is being filled
    // Labels and values at weight 500, group headings at 700, from the owner's font.
    ui::CFont m_NormalFont;
    ui::CFont m_BoldFont;
};

// The kind on the object property pages.
class CPropertyList : public CBasePropertyList {
public:
    // Posted to the owner when another row is selected: its help is shown.
    static constexpr unsigned kRowSelectedCommand = 1250;
    // The window whose width sets the first label width; the list's parent when null.
    ui::CWnd* m_pOwner = nullptr;
    void GetDefaultLabelWidth(int width, int* out) const override;

protected:
    void OnRowSelected(CPropertyItem* row) override;
};

// Puts `grid` where the owner's placeholder control `id` is, under that id.
bool CreateGridOverPlaceholder(ui::CWnd& owner, CBasePropertyList& grid, int id);

}  // namespace properties
