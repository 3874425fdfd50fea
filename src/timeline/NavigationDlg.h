// The "Button Actions Overview" dialog: the movie's navigation on two pages.
// "Go to Frame" lists the key frames with the buttons that go to them and
// whether they stop the movie; "Go to URL" the buttons' links. Cells are
// changed in place through a picker laid over them; every change goes into
// the movie at once and closing the dialog undoes nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "timeline/NavigationRows.h"
#include "ui/controls/CboDlg.h"
#include "ui/dialogs/StackedDialog.h"

class CGoToFrameListCtrl;
class CGoToUrlListCtrl;
class CGoToFrameOverView;
class CGoToUrlPage;

// What the pages need of the main window.
struct NavigationContext {
    CZevDoc* doc = nullptr;
    // The score's rows are rebuilt.
    std::function<void()> refreshScore;
};

class CGoFrameCboDlg : public CCboDlgBase {
public:
    using CCboDlgBase::CCboDlgBase;
    void OnChoiceMade() override;
};

class CGetUrlCboDlg : public CCboDlgBase {
public:
    using CCboDlgBase::CCboDlgBase;
    void OnChoiceMade() override;
};

// What both navigation lists share: fixed rows of 19 pixels under a header,
// columns in units of a 240th of the width, a picker over the picker cells.
class CNavigationList : public ui::CWnd {
public:
    static constexpr int kRowHeight = 19;
    static constexpr int kHeaderHeight = 20;

    explicit CNavigationList(CCboDlgBase& picker) : m_Picker(picker) {}
    bool Create(const platform::RECT& rect, ui::CWnd& parent, int id);
    void InitColumns();
    int GetColumnCount() const { return static_cast<int>(m_Widths.size()); }
    int GetColumnWidth(int column) const { return m_Widths[static_cast<size_t>(column)]; }
    // The row and column under a client point; row -1 for none.
    int HitTestCell(platform::POINT point, int& column, platform::RECT& cell) const;
    platform::RECT GetCellRect(int row, int column) const;
    void HidePicker();
    bool PickerShown() const;
    CCboDlgBase& Picker() { return m_Picker; }
    int GetTopIndex() const { return m_nTopIndex; }
    // Scrolls so that the first visible row is `top`; the picker follows or hides.
    void ScrollTo(int top);
    void EnsureVisible(int row);
    const std::vector<platform::RECT>& HotCells() const { return m_HotCells; }

    virtual int GetRowCount() const = 0;
    virtual std::string GetCellText(int row, int column) const = 0;
    virtual bool IsPickerColumn(int column) const = 0;
    virtual bool IsButtonColumn(int column) const = 0;
    virtual int GetSelectedRow() const = 0;
    virtual void SetSelectedRow(int row) = 0;
    // Fills the picker for the cell; the entry to preselect.
    virtual int FillPicker(int row, int column) = 0;
    virtual void CommitChoice() = 0;

protected:
    virtual std::vector<int> ColumnUnits() const = 0;
    virtual std::vector<std::string> ColumnTitles() const = 0;
    bool OnPaint(ui::CDC* dc) override;
    bool OnSetCursor(ui::CWnd* wnd, platform::UINT hitTest, platform::UINT message) override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;
    void OnClick(platform::POINT point);
    void DrawItem(ui::CDC& dc, int row, bool selected);

    CCboDlgBase& m_Picker;
    bool m_bPickerCreated = false;
    int m_nTopIndex = 0;
    std::vector<int> m_Widths;
    std::vector<platform::RECT> m_HotCells;
    bool m_bOverHotCell = false;
};

class CGoToFrameListCtrl : public CNavigationList {
public:
    CGoToFrameListCtrl() : CNavigationList(m_FramePicker) { m_FramePicker.m_pOwner = this; }
    CGoToFrameOverView* m_pPage = nullptr;
    bool m_bButtonEdit = false;
    bool m_bStopEdit = false;
    int m_nEditColumn = 0;

    int GetRowCount() const override;
    std::string GetCellText(int row, int column) const override;
    bool IsPickerColumn(int column) const override { return column >= 1 && column <= 3; }
    bool IsButtonColumn(int column) const override { return column == 1 || column == 2; }
    int GetSelectedRow() const override;
    void SetSelectedRow(int row) override;
    int FillPicker(int row, int column) override;
    void CommitChoice() override;

protected:
    std::vector<int> ColumnUnits() const override { return {60, 60, 60, 60}; }
    std::vector<std::string> ColumnTitles() const override;

private:
    CGoFrameCboDlg m_FramePicker;
};

class CGoToUrlListCtrl : public CNavigationList {
public:
    CGoToUrlListCtrl() : CNavigationList(m_UrlPicker) { m_UrlPicker.m_pOwner = this; }
    CGoToUrlPage* m_pPage = nullptr;
    bool m_bButtonEdit = false;

    int GetRowCount() const override;
    std::string GetCellText(int row, int column) const override;
    bool IsPickerColumn(int column) const override { return column == 1; }
    bool IsButtonColumn(int column) const override { return column == 1; }
    int GetSelectedRow() const override;
    void SetSelectedRow(int row) override;
    int FillPicker(int row, int column) override;
    void CommitChoice() override;

protected:
    std::vector<int> ColumnUnits() const override { return {180, 60}; }
    std::vector<std::string> ColumnTitles() const override;

private:
    CGetUrlCboDlg m_UrlPicker;
};

// The selected row's key frame, drawn small.
class CFrameThumbnailBtn2 : public ui::CWnd {
public:
    bool Create(const platform::RECT& rect, CGoToFrameOverView& page, int id);

protected:
    bool OnPaint(ui::CDC* dc) override;

private:
    CGoToFrameOverView* m_pPage = nullptr;
};

class CGoToFrameOverView : public TStackedPage {
public:
    explicit CGoToFrameOverView(NavigationContext& context, ui::CWnd* parent = nullptr);
    void RefreshRows();
    void DrawSelectedThumbnail(ui::CDC& dc, const platform::RECT& area);
    void SelectedRowChanged();
    void OnKillActive() override { m_List.HidePicker(); }

    std::vector<FrameNavRow>& Rows() { return m_Rows; }
    int m_nSelectedRow = 0;
    NavigationContext& Context() { return m_Context; }
    CGoToFrameListCtrl& GetList() { return m_List; }

protected:
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;
    bool PreTranslateMessage(platform::MSG* msg) override;

private:
    NavigationContext& m_Context;
    ui::CToolTipCtrl m_ToolTip;
    std::vector<FrameNavRow> m_Rows;
    // Made before the list so that it outlives it.
    ui::CFont m_ListFont;
    CGoToFrameListCtrl m_List;
    CFrameThumbnailBtn2 m_Thumbnail;
};

class CGoToUrlPage : public TStackedPage {
public:
    explicit CGoToUrlPage(NavigationContext& context, ui::CWnd* parent = nullptr);
    void RefreshRows();
    // A new link on a button chosen by the user; `action` is taken either way.
    void AddGoToUrl(CAction* action);
    void OnAdd();
    void OnEdit();
    void OnDelete();
    bool OnUpdateAddGoToUrl() const;
    void OnKillActive() override { m_List.HidePicker(); }

    std::vector<UrlNavRow>& Rows() { return m_Rows; }
    int m_nSelectedRow = -1;
    NavigationContext& Context() { return m_Context; }
    CGoToUrlListCtrl& GetList() { return m_List; }

protected:
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;
    bool PreTranslateMessage(platform::MSG* msg) override;

private:
    // After an add, edit or delete: rows again, the document modified, the score rebuilt.
    void AfterChange();
    int SelectedForCommand();
    NavigationContext& m_Context;
    ui::CToolTipCtrl m_ToolTip;
    std::vector<UrlNavRow> m_Rows;
    // Made before the list so that it outlives it.
    ui::CFont m_ListFont;
    CGoToUrlListCtrl m_List;
};

class CNavigationDlg : public TStackedDialog {
public:
    explicit CNavigationDlg(NavigationContext context, ui::CWnd* parent = nullptr);
    CGoToFrameOverView* m_pFramePage = nullptr;
    CGoToUrlPage* m_pUrlPage = nullptr;
    std::vector<platform::UINT> m_pageIds;
    int m_nCurPage = 0;
    // Shows the page of the list's row.
    void ShowRow(int row);

protected:
    bool OnInitDialog() override;
    TStackedPage* CreatePage(platform::UINT pageId) override;
    void OnPageChanged(platform::UINT, bool) override {}
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    NavigationContext m_Context;
};
