/*
 * Shows a document's navigation as two pages of one dialog: the links and stop actions of its key
 * frames, and the URL links of its buttons. CNavigationList paints and scrolls the rows, hit-tests
 * clicks and puts one floating picker over a clicked cell; the two derived lists fill it. A choice
 * goes from the picker's OnChoiceMade to the list's CommitChoice, which changes the actions, marks
 * the document modified, calls refreshScore and has the page refresh its rows. Rows and selected
 * index live in the page, so a list shows nothing until m_pPage is set.
 */
#include "timeline/NavigationDlg.h"

#include <algorithm>
#include <cstdint>

#include "actions/ButtonActionDialogs.h"
#include "document/ZevDoc.h"
#include "model/action/ActionKinds.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/ShapeParent.h"
#include "navigation.h"
#include "platform/Resources.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Window.h"
#include "resource.h"
#include "timeline/FrameThumbnail.h"
#include "ui/ButtonGlyphs.h"
#include "ui/Dc.h"
#include "ui/Menu.h"
#include "ui/UiHost.h"
#include "ui/UiTree.h"

using namespace platform;

namespace {

constexpr const char* kListClass = "PellwickNavigationList";
constexpr const char* kThumbnailClass = "PellwickNavigationThumbnail";

// The name is checked first because each list and thumbnail calls this just before it creates its
// window, and the two lists share one class.
void RegisterClassOnce(const char* name)
{
    if (!IsWindowClassRegistered(name))
        RegisterWindowClass(name, platform::DefWindowProc);
}

RECT ToScreen(HWND hwnd, const RECT& r)
{
    const POINT a = ClientToScreen(hwnd, POINT{r.left, r.top});
    const POINT b = ClientToScreen(hwnd, POINT{r.right, r.bottom});
    return RECT{a.x, a.y, b.x, b.y};
}

// The rows a test or the window tree reads: column 0 as the label, the
// other cells after it, tab-separated.
std::vector<ui::UiTreeRow> ListRows(HWND hwnd)
{
    std::vector<ui::UiTreeRow> rows;
    auto* list = dynamic_cast<CNavigationList*>(ui::CWnd::FromHandlePermanent(hwnd));
    if (!list)
        return rows;
    for (int r = 0; r < list->GetRowCount(); ++r) {
        std::string value;
        for (int c = 1; c < list->GetColumnCount(); ++c)
            value += (c > 1 ? "\t" : "") + list->GetCellText(r, c);
        RECT rect = list->GetCellRect(r, 0);
        // The row's rectangle runs from the left of the first cell to the right of the last one.
        // Without columns it keeps the zero width that GetCellRect gives.
        if (list->GetColumnCount() > 0)
            rect.right = list->GetCellRect(r, list->GetColumnCount() - 1).right;
        rect = ToScreen(hwnd, rect);
        rows.push_back({list->GetCellText(r, 0), value, r == list->GetSelectedRow(), rect});
    }
    return rows;
}

// The link picture before a button's name: two rings, 10 by 11 pixels.
void DrawLinkPicture(ui::CDC& dc, int x, int y)
{
    const COLORREF ink = ui::RGB(0, 0, 160);
    // The two frames of 6 by 7 pixels overlap by 2 across and 3 down, which makes the 10 by 11 in
    // total.
    dc.FrameRect(RECT{x, y, x + 6, y + 7}, ink);
    dc.FrameRect(RECT{x + 4, y + 4, x + 10, y + 11}, ink);
}

}  // namespace

// ---- the pickers

void CGoFrameCboDlg::OnChoiceMade()
{
    // The cast finds the list that opened the picker; with another kind of owner, or none, the
    // choice is dropped.
    if (auto* list = dynamic_cast<CGoToFrameListCtrl*>(m_pOwner))
        list->CommitChoice();
}

void CGetUrlCboDlg::OnChoiceMade()
{
    if (auto* list = dynamic_cast<CGoToUrlListCtrl*>(m_pOwner))
        list->CommitChoice();
}

// ---- the lists' common part

bool CNavigationList::Create(const RECT& rect, ui::CWnd& parent, int id)
{
    RegisterClassOnce(kListClass);
    // A static initialiser runs once however many lists are created, so the row reader is
    // registered a single time.
    static const bool rowsRead = [] {
        ui::SetUiTreeRowReader("pellwicknavigationlist", ListRows);
        return true;
    }();
    (void)rowsRead;
    if (!CreateEx(0, kListClass, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, rect, &parent, id))
        return false;
    InitColumns();
    // The headers are painted, not child windows: the window text names them
    // for readers of the window (tab-separated).
    std::string headers;
    for (const std::string& title : ColumnTitles())
        headers += (headers.empty() ? "" : "\t") + title;
    SetWindowText(headers);
    return true;
}

void CNavigationList::InitColumns()
{
    RECT client;
    GetClientRect(&client);
    // A column is as wide as its units times one 240th of the client width, rounded down. A client
    // 500 pixels wide gives a unit of 2, so a column of 60 units gets 120 pixels.
    const int unit = (client.right - client.left) / 240;
    m_Widths.clear();
    for (int units : ColumnUnits())
        m_Widths.push_back(units * unit);
}

RECT CNavigationList::GetCellRect(int row, int column) const
{
    // Works for rows out of view too: with the top index at 3, row 5 starts two row heights below
    // the header and row 2 starts one row height above that point. A column past the last one gets
    // zero width at the right end of the columns.
    const int top = kHeaderHeight + (row - m_nTopIndex) * kRowHeight;
    int left = 0;
    for (int c = 0; c < column && c < GetColumnCount(); ++c)
        left += m_Widths[static_cast<size_t>(c)];
    const int width = column < GetColumnCount() ? m_Widths[static_cast<size_t>(column)] : 0;
    return RECT{left, top, left + width, top + kRowHeight};
}

int CNavigationList::HitTestCell(POINT point, int& column, RECT& cell) const
{
    column = 0;
    RECT client;
    GetClientRect(&client);
    // Counts whole rows only, and at least one even in a tiny window. The extra 1 in the next line
    // takes in the row that is partly visible at the bottom.
    const int perPage = std::max(1, (client.bottom - kHeaderHeight) / kRowHeight);
    const int last = std::min(GetRowCount(), m_nTopIndex + perPage + 1);
    for (int row = m_nTopIndex; row < last; ++row) {
        const RECT whole{0, GetCellRect(row, 0).top, client.right, GetCellRect(row, 0).bottom};
        if (point.y < whole.top || point.y >= whole.bottom || point.x < whole.left || point.x >= whole.right)
            continue;
        int left = whole.left;
        for (int c = 0; c < GetColumnCount(); ++c) {
            const int right = left + m_Widths[static_cast<size_t>(c)];
            // Both edges count as inside, so a point on a shared border goes to the left column,
            // which is tested first. With widths of 100 and 80, x = 100 is column 0 and x = 101 is
            // column 1.
            if (point.x >= left && point.x <= right) {
                column = c;
                cell = RECT{left, whole.top, right, whole.bottom};
                return row;
            }
            left = right;
        }
        // The point is level with a row but right of its last column, which counts as no row at
        // all.
        return -1;
    }
    return -1;
}

void CNavigationList::HidePicker()
{
    if (m_bPickerCreated && m_Picker.m_hWnd)
        m_Picker.ShowWindow(SW_HIDE);
}

bool CNavigationList::PickerShown() const { return m_bPickerCreated && m_Picker.m_hWnd && m_Picker.IsWindowVisible(); }

void CNavigationList::OnClick(POINT point)
{
    int column = 0;
    RECT cell{};
    const int row = HitTestCell(point, column, cell);
    // A click outside the cells clears the selection. A click on a plain cell selects its row and
    // closes the picker; only a cell of a picker column goes on to open it.
    if (row < 0 || row >= GetRowCount()) {
        SetSelectedRow(-1);
        HidePicker();
        Invalidate(false);
        return;
    }
    // The row is selected before the picker opens, because the key-frame list's CommitChoice later
    // takes the row to change from the page's selected index.
    SetSelectedRow(row);
    Invalidate(false);
    if (!IsPickerColumn(column)) {
        HidePicker();
        return;
    }
    cell.right -= 1;
    cell.bottom -= 1;
    const RECT screen = ToScreen(m_hWnd, cell);
    // The picker is created by the first click that needs it and then reused for every cell. If
    // creation fails the flag stays false, and the next click tries again.
    if (!m_bPickerCreated) {
        m_bPickerCreated = m_Picker.CreatePicker(this);
        m_Picker.m_pOwner = this;
        if (!m_bPickerCreated)
            return;
    }
    // The picker keeps its own height and takes only its position and width from the cell.
    RECT own;
    m_Picker.GetWindowRect(&own);
    m_Picker.MoveWindow(RECT{screen.left, screen.top, screen.right, screen.top + own.Height()});
    // Entries of the previous cell go first, as FillPicker only adds. The index it returns marks
    // the entry for the cell's present value, and is kept as the initial selection as well as
    // shown.
    m_Picker.ResetContent();
    const int initial = FillPicker(row, column);
    m_Picker.ShowWindow(SW_SHOW);
    m_Picker.m_cboChoice.SetFocus();
    m_Picker.m_nInitialSel = initial;
    m_Picker.SetCurSelAndRepaint(initial);
}

void CNavigationList::ScrollTo(int top)
{
    RECT client;
    GetClientRect(&client);
    const int perPage = std::max(1, (client.bottom - kHeaderHeight) / kRowHeight);
    // With 20 rows and 8 to a page the top index stays within 0 to 12. The inner max keeps the
    // upper bound from going below 0 when the rows do not fill a page, since std::clamp needs its
    // bounds in order.
    top = std::clamp(top, 0, std::max(0, GetRowCount() - perPage));
    const int delta = top - m_nTopIndex;
    if (delta == 0)
        return;
    m_nTopIndex = top;
    if (PickerShown()) {
        RECT picker, list;
        m_Picker.GetWindowRect(&picker);
        GetWindowRect(&list);
        // An open picker travels with its row: scrolling down by 2 lifts it by two row heights. It
        // is hidden once it would stick out of the list by more than 3 pixels at the top or
        // bottom.
        picker.top -= delta * kRowHeight;
        picker.bottom -= delta * kRowHeight;
        if (picker.top < list.top - 3 || picker.bottom > list.bottom + 3)
            HidePicker();
        else
            m_Picker.MoveWindow(picker);
    }
    Invalidate(false);
}

void CNavigationList::EnsureVisible(int row)
{
    RECT client;
    GetClientRect(&client);
    const int perPage = std::max(1, (client.bottom - kHeaderHeight) / kRowHeight);
    // Scrolls no further than needed: a row above the view becomes the top one, a row below it the
    // last whole one. With 8 rows to a page and the top index at 0, row 10 moves the top to 3.
    if (row < m_nTopIndex)
        ScrollTo(row);
    else if (row >= m_nTopIndex + perPage)
        ScrollTo(row - perPage + 1);
}

bool CNavigationList::OnPaint(ui::CDC* dc)
{
    if (!dc)
        return false;
    RECT client;
    GetClientRect(&client);
    dc->FillRect(client, ui::GetSysColor(ui::COLOR_WINDOW));
    dc->FillSolidRect(0, 0, client.right, kHeaderHeight, ui::GetSysColor(ui::COLOR_BTNFACE));
    dc->SetBkMode(ui::TRANSPARENT);
    // A list without a font of its own draws with the one already in the dc, and then nothing is
    // put back at the end.
    const HFONT oldFont = GetFont() ? dc->SelectFont(GetFont()) : nullptr;
    const std::vector<std::string> titles = ColumnTitles();
    int left = 0;
    for (int c = 0; c < GetColumnCount(); ++c) {
        RECT title{left + 4, 0, left + m_Widths[static_cast<size_t>(c)], kHeaderHeight};
        if (c < static_cast<int>(titles.size()))
            dc->DrawText(titles[static_cast<size_t>(c)], &title,
                         ui::DT_LEFT | ui::DT_VCENTER | ui::DT_SINGLELINE | ui::DT_NOPREFIX);
        left += m_Widths[static_cast<size_t>(c)];
        dc->FillSolidRect(left - 1, 2, 1, kHeaderHeight - 4, ui::GetSysColor(ui::COLOR_BTNSHADOW));
    }
    dc->SetBkMode(ui::OPAQUE);
    // The test looks at a row's top edge, so a row cut off by the bottom of the window is still
    // drawn.
    for (int row = m_nTopIndex; row < GetRowCount() && GetCellRect(row, 0).top < client.bottom; ++row)
        DrawItem(*dc, row, row == GetSelectedRow());
    if (oldFont)
        dc->SelectFont(oldFont);
    return true;
}

void CNavigationList::DrawItem(ui::CDC& dc, int row, bool selected)
{
    const COLORREF oldText = dc.GetTextColor();
    const COLORREF back = selected ? ui::GetSysColor(ui::COLOR_HIGHLIGHT) : ui::GetSysColor(ui::COLOR_WINDOW);
    // A selected row is filled across all its columns. For other rows the first cell is enough, as
    // OnPaint has already filled the client area with the same window colour.
    if (selected) {
        RECT whole = GetCellRect(row, 0);
        whole.right = GetCellRect(row, GetColumnCount() - 1).right;
        dc.FillRect(whole, back);
        dc.SetTextColor(ui::GetSysColor(ui::COLOR_HIGHLIGHTTEXT));
    } else {
        dc.FillRect(GetCellRect(row, 0), back);
    }
    dc.SetBkColor(back);
    dc.SetBkMode(ui::TRANSPARENT);
    std::vector<RECT> hot;
    const unsigned format = ui::DT_LEFT | ui::DT_VCENTER | ui::DT_SINGLELINE | ui::DT_NOPREFIX;
    for (int c = 0; c < GetColumnCount(); ++c) {
        const RECT cell = GetCellRect(row, c);
        const std::string text = GetCellText(row, c);
        RECT at = cell;
        at.left += 2;
        // The picture covers pixels 3 to 12 of the cell and the name starts at 18. A cell without
        // a button name gets no picture, so an empty cell stays blank.
        if (IsButtonColumn(c) && !text.empty()) {
            DrawLinkPicture(dc, cell.left + 3, cell.top + 4);
            at.left = cell.left + 18;
        }
        dc.DrawText(text, &at, format);
        if (IsPickerColumn(c)) {
            RECT h = cell;
            h.left += 2;
            hot.push_back(h);
        }
    }
    // Each drawn row replaces the cells of the one before it. That is enough for WM_MOUSEMOVE,
    // which looks only at the horizontal span.
    m_HotCells = std::move(hot);
    dc.SetBkMode(ui::OPAQUE);
    dc.SetTextColor(oldText);
    dc.SetBkColor(ui::GetSysColor(ui::COLOR_WINDOW));
}

bool CNavigationList::OnSetCursor(ui::CWnd*, UINT, UINT)
{
    // The flag comes from the last WM_MOUSEMOVE, where WindowProc compares the pointer with
    // m_HotCells.
    platform::SetCursor(platform::LoadCursor(m_bOverHotCell ? IDC_HAND : IDC_ARROW));
    return true;
}

LRESULT CNavigationList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Unpacked for every message, but used only in the cases for mouse moves and button presses,
    // where lParam holds client coordinates.
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_MOUSEMOVE:
        // Only the span across counts, as the cells of every row line up.
        m_bOverHotCell = std::any_of(m_HotCells.begin(), m_HotCells.end(),
                                     [&](const RECT& r) { return point.x >= r.left && point.x <= r.right; });
        break;
    case WM_LBUTTONDOWN:
        platform::SetFocus(m_hWnd);
        OnClick(point);
        return 0;
    case WM_LBUTTONDBLCLK: {
        int column = 0;
        RECT cell{};
        // The first press has already gone through OnClick. The second one only sets the
        // selection, to -1 outside the cells, and leaves the picker as it is.
        SetSelectedRow(HitTestCell(point, column, cell));
        Invalidate(false);
        return 0;
    }
    case WM_MOUSEWHEEL:
        // The high word is a signed distance, so it has to pass through a signed 16-bit type:
        // 0xFF88 is -120 and scrolls down. Only the sign counts; each message moves one row.
        ScrollTo(m_nTopIndex + (static_cast<std::int16_t>(HIWORD(static_cast<std::uintptr_t>(wParam))) > 0 ? -1 : 1));
        return 0;
    case WM_VSCROLL: {
        RECT client;
        GetClientRect(&client);
        const int perPage = std::max(1, (client.bottom - kHeaderHeight) / kRowHeight);
        switch (LOWORD(wParam)) {
        case SB_LINEUP:
            ScrollTo(m_nTopIndex - 1);
            break;
        case SB_LINEDOWN:
            ScrollTo(m_nTopIndex + 1);
            break;
        case SB_PAGEUP:
            ScrollTo(m_nTopIndex - perPage);
            break;
        case SB_PAGEDOWN:
            ScrollTo(m_nTopIndex + perPage);
            break;
        case SB_TOP:
            ScrollTo(0);
            break;
        case SB_BOTTOM:
            // The row count is beyond the last valid top index; ScrollTo clamps it to the one that
            // shows the last page.
            ScrollTo(GetRowCount());
            break;
        default:
            break;
        }
        return 0;
    }
    case WM_MOVE:
        // The picker is placed in screen coordinates and would stay behind. A child window is told
        // only of moves within its parent, so the pages and the dialog handle WM_MOVE as well.
        HidePicker();
        break;
    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

// ---- the key-frame list

int CGoToFrameListCtrl::GetRowCount() const { return m_pPage ? static_cast<int>(m_pPage->Rows().size()) : 0; }

std::string CGoToFrameListCtrl::GetCellText(int row, int column) const
{
    if (!m_pPage || row < 0 || row >= GetRowCount())
        return {};
    const FrameNavRow& r = m_pPage->Rows()[static_cast<size_t>(row)];
    switch (column) {
    case 0:
        return r.label;
    case 1:
        return r.firstButton;
    case 2:
        return r.secondButton;
    default:
        return r.stopText;
    }
}

std::vector<std::string> CGoToFrameListCtrl::ColumnTitles() const
{
    return {platform::LoadString(IDS_NAV_KEY_FRAMES), platform::LoadString(IDS_NAV_FROM_BUTTON),
            platform::LoadString(IDS_NAV_FROM_BUTTON), platform::LoadString(IDS_NAV_STOP_MOVIE)};
}

int CGoToFrameListCtrl::GetSelectedRow() const { return m_pPage ? m_pPage->m_nSelectedRow : -1; }

void CGoToFrameListCtrl::SetSelectedRow(int row)
{
    if (!m_pPage)
        return;
    // The index is stored unchecked, -1 included, so code that uses it tests the range. The page
    // is told because its thumbnail shows the selected key frame; the URL list has no such picture
    // and only stores the index.
    m_pPage->m_nSelectedRow = row;
    m_pPage->SelectedRowChanged();
}

int CGoToFrameListCtrl::FillPicker(int row, int column)
{
    const FrameNavRow& r = m_pPage->Rows()[static_cast<size_t>(row)];
    // CommitChoice runs later and is not told the column, so what is being edited is remembered
    // here.
    m_nEditColumn = column;
    m_bButtonEdit = column == 1 || column == 2;
    m_bStopEdit = column == 3;
    if (m_bStopEdit) {
        // No must stay at index 0 and Yes at 1: the return value below and the test choice == 1 in
        // CommitChoice both depend on this order.
        Picker().AddItem(platform::LoadString(IDS_NO), nullptr);
        Picker().AddItem(platform::LoadString(IDS_YES), nullptr);
        return r.stopAction ? 1 : 0;
    }
    // The first entry has null data and stands for no button. It is also the initial one unless
    // the loop finds the cell's button.
    Picker().AddItem("", nullptr);
    const CShapeParent* holder = column == 1 ? r.firstHolder : r.secondHolder;
    int initial = 0;
    for (CShapeParent* button : NavigationButtons(*m_pPage->Context().doc)) {
        std::string name;
        button->GetName(name);
        const int index = Picker().AddItem(name, button);
        // The holder alone is not enough: it is preselected only when the action for this column
        // exists too.
        if (button == holder && (column == 1 ? r.firstAction : r.secondAction))
            initial = index;
    }
    return initial;
}

void CGoToFrameListCtrl::CommitChoice()
{
    if (!m_bPickerCreated || !m_pPage)
        return;
    const int row = m_pPage->m_nSelectedRow;
    if (row < 0 || row >= GetRowCount()) {
        HidePicker();
        return;
    }
    FrameNavRow& r = m_pPage->Rows()[static_cast<size_t>(row)];
    bool changed = false;
    if (m_bButtonEdit) {
        // The picker's entries give the button after and before the edit, either of them null for
        // the empty entry. SetFrameNavButton gets both, with the key frame's index, and tells
        // whether anything changed.
        auto* chosen = static_cast<CShapeParent*>(Picker().GetSelectedData());
        auto* before = static_cast<CShapeParent*>(Picker().GetInitialData());
        HidePicker();
        changed = SetFrameNavButton(r.keyFrameIndex, before, chosen);
    } else if (m_bStopEdit) {
        const int choice = Picker().GetCurSel();
        HidePicker();
        // A row without a key frame, or a picker with nothing selected (index below 0), changes
        // nothing.
        changed = r.keyFrame && choice >= 0 && SetFrameNavStop(*r.keyFrame, choice == 1);
    }
    if (!changed)
        return;
    // Picker edits count as changes, so closing the document asks to save them.
    if (CZevDoc* doc = m_pPage->Context().doc)
        doc->SetModifiedFlag(1);
    if (m_pPage->Context().refreshScore)
        m_pPage->Context().refreshScore();
    // Comes last, so that the cells are read from the changed document. It updates the vector that
    // r refers into, so r must not be used after this call.
    m_pPage->RefreshRows();
}

// ---- the URL list

int CGoToUrlListCtrl::GetRowCount() const { return m_pPage ? static_cast<int>(m_pPage->Rows().size()) : 0; }

std::string CGoToUrlListCtrl::GetCellText(int row, int column) const
{
    if (!m_pPage || row < 0 || row >= GetRowCount())
        return {};
    const UrlNavRow& r = m_pPage->Rows()[static_cast<size_t>(row)];
    return column == 0 ? r.text : r.buttonName;
}

std::vector<std::string> CGoToUrlListCtrl::ColumnTitles() const
{
    return {platform::LoadString(IDS_NAV_GO_TO_URL), platform::LoadString(IDS_NAV_FROM_BUTTON)};
}

int CGoToUrlListCtrl::GetSelectedRow() const { return m_pPage ? m_pPage->m_nSelectedRow : -1; }

void CGoToUrlListCtrl::SetSelectedRow(int row)
{
    if (m_pPage)
        m_pPage->m_nSelectedRow = row;
}

int CGoToUrlListCtrl::FillPicker(int row, int)
{
    m_bButtonEdit = true;
    const UrlNavRow& r = m_pPage->Rows()[static_cast<size_t>(row)];
    // There is no empty entry here, since each row is a link that sits on a button. If that button
    // is not among the listed ones, -1 leaves the picker without a selection.
    int initial = -1;
    for (CShapeParent* button : NavigationButtons(*m_pPage->Context().doc)) {
        std::string name;
        button->GetName(name);
        const int index = Picker().AddItem(name, button);
        if (button == r.button)
            initial = index;
    }
    return initial;
}

void CGoToUrlListCtrl::CommitChoice()
{
    if (!m_bPickerCreated || !m_bButtonEdit || !m_pPage)
        return;
    auto* chosen = static_cast<CShapeParent*>(Picker().GetSelectedData());
    auto* before = static_cast<CShapeParent*>(Picker().GetInitialData());
    HidePicker();
    // The call gets the two buttons but not the clicked row, so it works on a button's links and
    // not on that one row. When it reports no change, the document stays unmarked and the rows
    // stay as they are.
    if (!MoveUrlLinks(before, chosen))
        return;
    if (CZevDoc* doc = m_pPage->Context().doc)
        doc->SetModifiedFlag(1);
    if (m_pPage->Context().refreshScore)
        m_pPage->Context().refreshScore();
    m_pPage->RefreshRows();
}

// ---- the thumbnail

bool CFrameThumbnailBtn2::Create(const RECT& rect, CGoToFrameOverView& page, int id)
{
    // Set before the window is created, as painting needs the page to draw the selected key frame.
    m_pPage = &page;
    RegisterClassOnce(kThumbnailClass);
    return CreateEx(0, kThumbnailClass, "", WS_CHILD | WS_VISIBLE | WS_BORDER, rect, &page, id);
}

bool CFrameThumbnailBtn2::OnPaint(ui::CDC* dc)
{
    if (!dc)
        return false;
    RECT client;
    GetClientRect(&client);
    if (m_pPage)
        m_pPage->DrawSelectedThumbnail(*dc, client);
    return true;
}

// ---- the pages

namespace {

// The list and the thumbnail take the places the template keeps for them.
RECT TakePlace(HWND page, int id)
{
    // The new control takes over the placeholder's id, so the placeholder is destroyed and only
    // its rectangle is kept. If the template has none, the control gets a single pixel.
    const HWND placeholder = platform::GetDlgItem(page, id);
    RECT r{0, 0, 1, 1};
    if (placeholder) {
        r = GetWindowRectInParent(placeholder);
        platform::DestroyWindow(placeholder);
    }
    return r;
}

// The page's help button shows the help picture and tells what it is when
// the pointer rests on it (named apart from the help calls: it carries no
// help id).
void AddNavButtonTip(ui::CToolTipCtrl& tip, ui::CWnd& page)
{
    ui::PutGlyphOnButton(platform::GetDlgItem(page.m_hWnd, IDC_NAV_HELP), ui::Glyph::Help);
    if (!tip.Create(&page))
        return;
    tip.AddTool(page.GetDlgItem(IDC_NAV_HELP), platform::LoadString(IDS_IMPORT_SWF_HELP));
    tip.Activate(true);
}

// The links page's add, edit and delete buttons: their pictures and tips.
void AddLinkButtonTips(ui::CToolTipCtrl& tip, ui::CWnd& page)
{
    constexpr unsigned kAddTip = 4250, kEditTip = 4251, kDeleteTip = 4252;
    const std::pair<int, std::pair<ui::Glyph, unsigned>> buttons[] = {
        {IDC_URL_NAV_ADD, {ui::Glyph::Add, kAddTip}},
        {IDC_URL_NAV_EDIT, {ui::Glyph::Edit, kEditTip}},
        {IDC_URL_NAV_DELETE, {ui::Glyph::Delete, kDeleteTip}}};
    for (const auto& [id, look] : buttons) {
        ui::PutGlyphOnButton(platform::GetDlgItem(page.m_hWnd, id), look.first);
        tip.AddTool(page.GetDlgItem(id), platform::LoadString(look.second));
    }
}

}  // namespace

CGoToFrameOverView::CGoToFrameOverView(NavigationContext& context, ui::CWnd* parent)
    : TStackedPage(IDD_GO_TO_FRAME_OVERVIEW, parent),
      m_Context(context)
{}

bool CGoToFrameOverView::OnInitDialog()
{
    TStackedPage::OnInitDialog();
    // The list reads its rows and selection through this pointer, so it is set before the list's
    // window is created.
    m_List.m_pPage = this;
    AddNavButtonTip(m_ToolTip, *this);
    m_List.Create(TakePlace(m_hWnd, IDC_FRAME_NAV_LIST), *this, IDC_FRAME_NAV_LIST);
    if (ui::CreateListFont(m_ListFont))
        m_List.SetFont(m_ListFont);
    m_Thumbnail.Create(TakePlace(m_hWnd, IDC_FRAME_NAV_THUMBNAIL), *this, IDC_FRAME_NAV_THUMBNAIL);
    int selected = -1;
    m_Rows = m_Context.doc ? BuildFrameNavRows(*m_Context.doc, selected) : std::vector<FrameNavRow>{};
    // When the build names no row to select, the index the page already holds stays, provided it
    // still fits the new rows.
    if (selected >= 0)
        m_nSelectedRow = selected;
    if (m_nSelectedRow >= static_cast<int>(m_Rows.size()))
        m_nSelectedRow = -1;
    // Needs both the list window and the filled rows, because ScrollTo takes its limits from the
    // client height and the row count.
    if (m_nSelectedRow >= 0)
        m_List.EnsureVisible(m_nSelectedRow);
    RefreshRows();
    return true;
}

void CGoToFrameOverView::RefreshRows()
{
    // The existing rows are updated in place, and the selected index and scroll position stay.
    // CGoToUrlPage::RefreshRows differs: it builds new rows and goes back to the first.
    if (m_Context.doc)
        RefreshFrameNavRows(*m_Context.doc, m_Rows);
    m_List.Invalidate(false);
    m_Thumbnail.Invalidate(false);
}

void CGoToFrameOverView::SelectedRowChanged() { m_Thumbnail.Invalidate(false); }

void CGoToFrameOverView::DrawSelectedThumbnail(ui::CDC& dc, const RECT& area)
{
    CZevDoc* doc = m_Context.doc;
    // The background is filled in every case, so without a valid selected row the area shows just
    // the document's colour, or white when there is no document.
    const COLORREF background = doc ? doc->GetBackgroundColor() : ui::RGB(255, 255, 255);
    dc.FillSolidRect(area.left, area.top, area.right - area.left, area.bottom - area.top, background);
    if (doc && m_nSelectedRow >= 0 && m_nSelectedRow < static_cast<int>(m_Rows.size()))
        DrawKeyFrameStagePreview(dc, *doc, m_Rows[static_cast<size_t>(m_nSelectedRow)].keyFrameIndex, area);
}

bool CGoToFrameOverView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_NAV_HELP) {
        ui::UiHost().ShowContextHelp(IDS_FRAME_NAV_HELP_PAGE);
        return true;
    }
    return TStackedPage::OnCommand(wParam, lParam);
}

bool CGoToFrameOverView::PreTranslateMessage(MSG* msg)
{
    // The tooltip control learns of mouse messages only through this relay; without it no tip
    // would appear.
    m_ToolTip.RelayEvent(msg);
    return TStackedPage::PreTranslateMessage(msg);
}

LRESULT CGoToFrameOverView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_MOVE)
        m_List.HidePicker();
    return TStackedPage::WindowProc(message, wParam, lParam);
}

bool CGoToUrlPage::PreTranslateMessage(MSG* msg)
{
    m_ToolTip.RelayEvent(msg);
    return TStackedPage::PreTranslateMessage(msg);
}

CGoToUrlPage::CGoToUrlPage(NavigationContext& context, ui::CWnd* parent)
    : TStackedPage(IDD_GO_TO_URL_OVERVIEW, parent),
      m_Context(context)
{}

bool CGoToUrlPage::OnInitDialog()
{
    TStackedPage::OnInitDialog();
    m_List.m_pPage = this;
    AddNavButtonTip(m_ToolTip, *this);
    // Adds its tools to the tooltip control that AddNavButtonTip creates, so it has to come
    // second.
    AddLinkButtonTips(m_ToolTip, *this);
    m_List.Create(TakePlace(m_hWnd, IDC_URL_NAV_LIST), *this, IDC_URL_NAV_LIST);
    if (ui::CreateListFont(m_ListFont))
        m_List.SetFont(m_ListFont);
    RefreshRows();
    return true;
}

void CGoToUrlPage::RefreshRows()
{
    m_Rows = m_Context.doc ? BuildUrlNavRows(*m_Context.doc) : std::vector<UrlNavRow>{};
    // The rows are new: the first one is selected and shown, as on opening.
    m_nSelectedRow = m_Rows.empty() ? -1 : 0;
    // ScrollTo returns early when the top index is 0 already, which is why the list is also
    // invalidated on its own.
    m_List.ScrollTo(0);
    m_List.Invalidate(false);
}

bool CGoToUrlPage::OnUpdateAddGoToUrl() const { return m_Context.doc && CanAddGoToUrl(*m_Context.doc); }

void CGoToUrlPage::OnAdd()
{
    RECT r;
    platform::GetWindowRect(platform::GetDlgItem(m_hWnd, IDC_URL_NAV_ADD), &r);
    ui::CMenu menu;
    menu.AppendMenu(OnUpdateAddGoToUrl() ? ui::MF_ENABLED : ui::MF_GRAYED, ID_ADD_GO_TO_URL, "Go To URL (URL Link)...");
    // TPM_RETURNCMD makes the call return the chosen id instead of sending a command, and 0 when
    // the menu is dismissed. The condition is asked again before an action is created.
    if (ui::TrackPopupMenu(menu, ui::TPM_RETURNCMD, POINT{r.left, r.bottom}, m_hWnd) == ID_ADD_GO_TO_URL &&
        OnUpdateAddGoToUrl())
        AddGoToUrl(new CBtnGetURL);
}

// Takes over the action: it is deleted when either dialog is cancelled or the button refuses it.
// After a successful AddAction it is left to the button and must not be deleted here.
void CGoToUrlPage::AddGoToUrl(CAction* action)
{
    actions::CAddGetUrlBtn chooser(this);
    if (chooser.DoModal() != ui::IDOK || !chooser.m_pChosenButton) {
        delete action;
        return;
    }
    // The parameters are edited before the action is attached, so cancelling leaves the chosen
    // button untouched.
    if (!action->EditParameters(true) || !chooser.m_pChosenButton->AddAction(action)) {
        delete action;
        return;
    }
    AfterChange();
}

int CGoToUrlPage::SelectedForCommand()
{
    return m_nSelectedRow >= 0 && m_nSelectedRow < static_cast<int>(m_Rows.size()) ? m_nSelectedRow : -1;
}

void CGoToUrlPage::OnEdit()
{
    const int row = SelectedForCommand();
    if (row < 0)
        return;
    // The action is edited in place; when the edit returns false, nothing is marked as modified or
    // rebuilt.
    if (m_Rows[static_cast<size_t>(row)].action->EditParameters(false))
        AfterChange();
}

void CGoToUrlPage::OnDelete()
{
    const int row = SelectedForCommand();
    if (row < 0)
        return;
    const UrlNavRow& r = m_Rows[static_cast<size_t>(row)];
    // RemoveActionAt wants an index, so the action is looked up by its pointer. The loop stops
    // right after the removal, and r.action is not used again before AfterChange rebuilds the
    // rows.
    for (int a = 0; a < r.button->GetActionCount(); ++a)
        if (r.button->GetActionAt(a) == r.action) {
            r.button->RemoveActionAt(a);
            break;
        }
    AfterChange();
}

void CGoToUrlPage::AfterChange()
{
    // The picker goes first, as it belongs to a cell of the rows that RefreshRows replaces.
    // Afterwards the first row is selected, whichever one was edited.
    m_List.HidePicker();
    RefreshRows();
    if (m_Context.doc)
        m_Context.doc->SetModifiedFlag(1);
    if (m_Context.refreshScore)
        m_Context.refreshScore();
}

bool CGoToUrlPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case IDC_NAV_HELP:
        ui::UiHost().ShowContextHelp(IDS_URL_NAV_HELP_PAGE);
        return true;
    case IDC_URL_NAV_ADD:
        OnAdd();
        return true;
    case IDC_URL_NAV_EDIT:
        OnEdit();
        return true;
    case IDC_URL_NAV_DELETE:
        OnDelete();
        return true;
    default:
        break;
    }
    return TStackedPage::OnCommand(wParam, lParam);
}

LRESULT CGoToUrlPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_MOVE)
        m_List.HidePicker();
    return TStackedPage::WindowProc(message, wParam, lParam);
}

// ---- the dialog

CNavigationDlg::CNavigationDlg(NavigationContext context, ui::CWnd* parent)
    : TStackedDialog(IDC_NAVIGATION_PLACE, IDD_NAVIGATION, parent),
      m_Context(std::move(context))
{}

bool CNavigationDlg::OnInitDialog()
{
    TStackedDialog::OnInitDialog();
    const HWND pages = platform::GetDlgItem(m_hWnd, IDC_NAVIGATION_PAGES);
    const std::pair<UINT, const char*> rows[] = {{IDD_GO_TO_FRAME_OVERVIEW, "Go to Frame"},
                                                 {IDD_GO_TO_URL_OVERVIEW, "Go to URL"}};
    // The ids are stored in the same order as the names in the list box, and ShowRow uses the row
    // number as an index into both.
    for (const auto& [id, name] : rows) {
        AddPage(id);
        m_pageIds.push_back(id);
        platform::SendMessage(pages, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    }
    ShowRow(0);
    return true;
}

void CNavigationDlg::ShowRow(int row)
{
    // Also catches the -1 that LB_GETCURSEL gives when no row is selected; the page shown then
    // stays.
    if (row < 0 || row >= static_cast<int>(m_pageIds.size()))
        return;
    m_nCurPage = row;
    platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_NAVIGATION_PAGES), LB_SETCURSEL, static_cast<WPARAM>(row));
    SetPage(m_pageIds[static_cast<size_t>(row)]);
}

TStackedPage* CNavigationDlg::CreatePage(UINT pageId)
{
    // The typed pointers are kept beside the returned one so that WindowProc can reach each page's
    // list and hide its picker. An unknown id gives null.
    if (pageId == IDD_GO_TO_FRAME_OVERVIEW)
        return m_pFramePage = new CGoToFrameOverView(m_Context, this);
    if (pageId == IDD_GO_TO_URL_OVERVIEW)
        return m_pUrlPage = new CGoToUrlPage(m_Context, this);
    return nullptr;
}

bool CNavigationDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_NAVIGATION_PAGES && HIWORD(wParam) == LBN_SELCHANGE) {
        ShowRow(
            static_cast<int>(platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_NAVIGATION_PAGES), LB_GETCURSEL)));
        return true;
    }
    // Enter closes the dialog as Escape does: the changes are in already.
    if (LOWORD(wParam) == ui::IDOK)
        return TStackedDialog::OnCommand(ui::IDCANCEL, lParam);
    return TStackedDialog::OnCommand(wParam, lParam);
}

LRESULT CNavigationDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = TStackedDialog::WindowProc(message, wParam, lParam);
    // No picker stays behind at its old place on the screen.
    if (message == WM_MOVE) {
        if (m_pFramePage && m_pFramePage->m_hWnd)
            m_pFramePage->GetList().HidePicker();
        if (m_pUrlPage && m_pUrlPage->m_hWnd)
            m_pUrlPage->GetList().HidePicker();
    }
    return result;
}
