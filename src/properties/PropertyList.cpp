#include "properties/PropertyList.h"

#include <algorithm>
#include <cstdlib>

#include "platform/fonts/Fonts.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Window.h"
#include "ui/Dc.h"
#include "ui/UiTree.h"

namespace properties {

using namespace platform;

namespace {

constexpr int kEditId = 1;
constexpr int kScrollBarId = 3;
constexpr ui::COLORREF kLabelFill = ui::RGB(247, 242, 242);
constexpr ui::COLORREF kDisabledText = ui::RGB(170, 170, 170);
constexpr ui::COLORREF kSeparator = ui::RGB(48, 55, 48);
constexpr int kSizeWestEastCursor = 32644;
constexpr int kBoundaryReach = 5;

std::vector<ui::UiTreeRow> TreeRows(HWND hwnd)
{
    std::vector<ui::UiTreeRow> rows;
    auto* list = dynamic_cast<CBasePropertyList*>(ui::CWnd::FromHandlePermanent(hwnd));
    if (!list)
        return rows;
    const POINT origin = ClientToScreen(hwnd, POINT{0, 0});
    for (const CBasePropertyList::ShownRow& row : list->ShownRows()) {
        RECT r = row.rect;
        r.left += origin.x, r.right += origin.x, r.top += origin.y, r.bottom += origin.y;
        ui::UiTreeRow shown{row.label, row.value, row.selected, r};
        shown.disabled = !row.enabled;
        rows.push_back(std::move(shown));
    }
    return rows;
}

}  // namespace

LRESULT CPropertyEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pList && message == WM_GETDLGCODE)
        return DLGC_WANTALLKEYS;
    if (m_pList && message == WM_KEYDOWN) {
        switch (wParam) {
        case VK_RETURN:
            m_pList->EndEdit();
            return 0;
        case VK_ESCAPE:
            m_pList->CancelEdit();
            return 0;
        case VK_UP:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_TAB:
            m_pList->HandleKey(static_cast<unsigned>(wParam));
            return 0;
        default:
            break;
        }
    }
    // Enter, Escape and Tab never become characters of the value.
    if (m_pList && message == WM_CHAR && (wParam == '\r' || wParam == 0x1B || wParam == '\t'))
        return 0;
    return ui::CEdit::WindowProc(message, wParam, lParam);
}

void CCboDlg::OnChoiceMade()
{
    if (m_pList)
        m_pList->CommitChoice();
}

void CCboDlg::OnPickEnded(bool changed)
{
    if (m_pList && !changed)
        m_pList->CommitChoice();
}

void CCboDlg::OnCancel()
{
    if (m_pList)
        m_pList->CancelChoice();
}

CBasePropertyList::CBasePropertyList()
{
    m_TextEditor.m_pList = this;
    m_ChoiceEditor.m_pList = this;
    m_ChoiceEditor.m_pOwner = this;
}

CBasePropertyList::~CBasePropertyList() = default;

bool CBasePropertyList::Create(ui::CWnd* parent, const RECT& rect, int id)
{
    if (!IsWindowClassRegistered(kClassName)) {
        RegisterWindowClass(kClassName, platform::DefWindowProc);
        ui::SetUiTreeRowReader(kClassName, TreeRows);
    }
    if (!CreateEx(WS_EX_CLIENTEDGE, kClassName, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL, rect, parent, id))
        return false;
    const HFONT font = parent ? parent->GetFont() : nullptr;
    if (font)
        SetFont(font, false);
    const RECT none{0, 0, 10, 10};
    if (!m_TextEditor.CreateEx(0, "Edit", "", WS_CHILD | ES_AUTOHSCROLL, none, this, kEditId) ||
        !m_BrowseButton.CreateEx(0, "Button", "...", WS_CHILD | BS_OWNERDRAW, none, this, kBrowseButtonId) ||
        !m_VScroll.CreateEx(0, SCROLLBAR_CLASS, "", std::uint32_t{WS_CHILD} | SBS_VERT, none, this, kScrollBarId))
        return false;
    for (ui::CWnd* editor : {static_cast<ui::CWnd*>(&m_TextEditor), static_cast<ui::CWnd*>(&m_BrowseButton)})
        if (font)
            editor->SetFont(font, false);
    // Without a window font the rows are drawn in the interface font; the
    // headings still need its bold form.
    if (platform::LOGFONT log; platform::GetFontInfo(font ? font : platform::GetDefaultGuiFont(), &log)) {
        log.lfWeight = 500;
        m_NormalFont.CreateFontIndirect(log);
        log.lfWeight = 700;
        m_BoldFont.CreateFontIndirect(log);
    }
    UpdateScrollBar();
    return true;
}

void CBasePropertyList::AddItem(CPropertyItem* row)
{
    m_Items.emplace_back(row);
    if (m_hWnd) {
        UpdateScrollBar();
        Invalidate();
    }
}

CPropertyItem* CBasePropertyList::FindItemById(int id) const
{
    for (const auto& row : m_Items)
        if (row->m_nId == id)
            return row.get();
    return nullptr;
}

CPropertyItem* CBasePropertyList::FindItemByKey(const std::string& key) const
{
    for (const auto& row : m_Items)
        if (row->m_strKey == key)
            return row.get();
    return nullptr;
}

void CBasePropertyList::DeleteAllItems()
{
    HideEditors();
    while (!m_Items.empty())
        m_Items.pop_back();
    m_nCurRow = m_nPrevRow = -1;
    // Rows filled in again start at the top, as an emptied list box does.
    m_nTopIndex = 0;
    if (m_hWnd) {
        UpdateScrollBar();
        Invalidate();
    }
}

int CBasePropertyList::GetItemValue(int id) const
{
    const CPropertyItem* row = FindItemById(id);
    return row ? row->GetValue() : 0;
}

void CBasePropertyList::SelectRow(int row)
{
    HideEditors();
    SetFocus();
    m_nPrevRow = m_nCurRow;
    m_nCurRow = row;
    Invalidate();
}

void CBasePropertyList::HideEditors()
{
    if (m_BrowseButton.m_hWnd)
        m_BrowseButton.ShowWindow(SW_HIDE);
    HideChoice();
    if (m_TextEditor.m_hWnd)
        m_TextEditor.ShowWindow(SW_HIDE);
    m_bEditActive = false;
}

void CBasePropertyList::HideChoice()
{
    if (!m_bChoiceCreated || !m_ChoiceEditor.m_hWnd || !m_ChoiceEditor.IsWindowVisible())
        return;
    // The keys come back to the list, not to the window behind the drop-down.
    const HWND focus = GetFocus();
    const bool hadFocus = focus && (focus == m_ChoiceEditor.m_hWnd || platform::IsChild(m_ChoiceEditor.m_hWnd, focus));
    // A choice made by the keys while the list is down hides the picker
    // under its open list: the list goes with it.
    m_ChoiceEditor.m_cboChoice.SendMessage(CB_SHOWDROPDOWN, 0);
    m_ChoiceEditor.ShowWindow(SW_HIDE);
    if (hadFocus && m_hWnd && IsWindowVisible())
        SetFocus();
}

void CBasePropertyList::HideEditorsAndRedraw()
{
    if (m_TextEditor.m_hWnd)
        m_TextEditor.ShowWindow(SW_HIDE);
    if (m_hWnd)
        Invalidate();
}

void CBasePropertyList::RestoreTopIndex()
{
    m_nTopIndex = std::clamp(m_nTopIndex, 0, std::max(0, GetItemCount() - 1));
    if (m_hWnd) {
        UpdateScrollBar();
        Invalidate();
    }
}

int CBasePropertyList::VisibleRows() const
{
    RECT client{};
    if (m_hWnd)
        GetClientRect(&client);
    return std::max(1, static_cast<int>(client.bottom / kRowHeight));
}

void CBasePropertyList::ScrollTo(int top)
{
    top = std::clamp(top, 0, std::max(0, GetItemCount() - VisibleRows()));
    if (top == m_nTopIndex)
        return;
    m_nTopIndex = top;
    // The editors would stand over other rows: closed, the typing dropped.
    HideEditors();
    UpdateScrollBar();
    Invalidate();
}

void CBasePropertyList::UpdateScrollBar()
{
    if (!m_VScroll.m_hWnd)
        return;
    const bool needed = GetItemCount() > VisibleRows();
    if (needed) {
        RECT client;
        GetClientRect(&client);
        const int w = GetSystemMetrics(SM_CXVSCROLL);
        m_VScroll.MoveWindow(RECT{std::max(0, static_cast<int>(client.right) - w), 0, client.right, client.bottom});
        SCROLLINFO info;
        info.fMask = SIF_ALL;
        info.nMin = 0;
        info.nMax = GetItemCount() - 1;
        info.nPage = static_cast<unsigned>(VisibleRows());
        info.nPos = m_nTopIndex;
        SetScrollInfo(m_VScroll.m_hWnd, info);
    }
    if (m_VScroll.IsWindowVisible() != needed)
        m_VScroll.ShowWindow(needed ? SW_SHOWNOACTIVATE : SW_HIDE);
}

int CBasePropertyList::RowsRight() const
{
    RECT client;
    GetClientRect(&client);
    if (m_VScroll.m_hWnd && m_VScroll.IsWindowVisible())
        return std::max(0, static_cast<int>(client.right) - GetSystemMetrics(SM_CXVSCROLL));
    return static_cast<int>(client.right);
}

void CBasePropertyList::OnSize(UINT type, int cx, int cy)
{
    ui::CWnd::OnSize(type, cx, cy);
    ScrollTo(m_nTopIndex);
    UpdateScrollBar();
}

namespace {
// Orders the commits of every list.
int g_nCommitClock = 0;
}  // namespace

void CBasePropertyList::NoteCommit()
{
    ++m_nCommits;
    m_nCommitOrder = ++g_nCommitClock;
}

void CBasePropertyList::CommitEditIfActive(int row)
{
    if (m_bEditActive && row >= 0)
        CommitEdit(row);
}

void CBasePropertyList::CommitEdit(int row)
{
    if (!m_TextEditor.m_hWnd || row < 0 || row >= GetItemCount() || !GetItem(row)->m_bTextEditor)
        return;
    CPropertyItem* item = GetItem(row);
    std::string text = m_TextEditor.GetWindowText();
    item->SetValueText(text);
    // A rejected text comes back corrected: that is what is committed.
    if (!item->Validate(text))
        m_TextEditor.SetWindowText(text);
    m_nLastRow = row;
    m_nLastId = m_nLastCommitId = item->m_nId;
    m_strLastText = item->m_strValue;
    NoteCommit();
    item->Activate();
}

void CBasePropertyList::CommitChoice()
{
    if (!m_bChoiceCreated || m_bFilling || m_nCurRow < 0 || m_nCurRow >= GetItemCount())
        return;
    CPropertyItem* item = GetItem(m_nCurRow);
    item->SetCurSel(m_ChoiceEditor.GetCurSel());
    HideChoice();
    m_nLastId = item->m_nId;
    m_nLastRow = m_nCurRow;
    NoteCommit();
    item->Activate();
    Invalidate();
}

bool CBasePropertyList::IsEditorOpen() const
{
    return m_bEditActive || (m_bChoiceCreated && m_ChoiceEditor.m_hWnd && platform::IsWindowVisible(m_ChoiceEditor.m_hWnd));
}

void CBasePropertyList::CancelChoice()
{
    HideChoice();
    if (m_hWnd)
        SetFocus();
}

void CBasePropertyList::BeginEdit()
{
    if (m_nCurRow < 0 || m_nCurRow >= GetItemCount())
        return;
    CPropertyItem* item = GetItem(m_nCurRow);
    m_nLastId = item->m_nId;
    OnRowSelected(item);
    m_BrowseButton.ShowWindow(SW_HIDE);
    HideChoice();
    // Moving to another row commits what was typed into the last one.
    CommitEditIfActive(m_nPrevRow);
    m_bEditActive = false;
    m_TextEditor.ShowWindow(SW_HIDE);
    RECT area = RowRect(m_nCurRow);
    area.left = LabelWidth();
    // The editors end where a shown scroll bar begins.
    area.right = std::min(static_cast<int>(area.right), RowsRight());
    area.bottom -= 1;
    area.top -= 1;
    // A list with a third column ends the editors where it begins.
    if (RECT spread = area; (GetSpreadRect(spread), spread.left > area.left && spread.left < area.right))
        area.right = spread.left;
    switch (item->GetEditor()) {
    case CPropertyItem::Editor::None:
        SetFocus();
        break;
    case CPropertyItem::Editor::Choice: {
        // A pop-up of its own, made once, owned like a dialog by the list's window.
        if (!m_bChoiceCreated) {
            HWND top = platform::GetTopLevel(m_hWnd);
            ui::CWnd* owner = top ? ui::CWnd::FromHandle(top) : this;
            m_bChoiceCreated = m_ChoiceEditor.CreatePicker(owner);
            if (!m_bChoiceCreated)
                break;
            if (const HFONT font = GetFont())
                m_ChoiceEditor.m_cboChoice.SetFont(font, false);
        }
        const POINT corner = platform::ClientToScreen(m_hWnd, POINT{area.left, area.top});
        RECT own;
        m_ChoiceEditor.GetWindowRect(&own);
        m_ChoiceEditor.MoveWindow(
            RECT{corner.x, corner.y, corner.x + (area.right - area.left), corner.y + (own.bottom - own.top)});
        m_bFilling = true;
        m_ChoiceEditor.ResetContent();
        for (int i = 0; i < item->GetChoiceCount(); ++i) {
            std::string text;
            item->GetChoiceText(i, text);
            m_ChoiceEditor.AddString(text);
        }
        int current = -1;
        item->GetCurSel(current);
        m_ChoiceEditor.m_nInitialSel = current;
        m_ChoiceEditor.SetCurSelAndRepaint(current);
        m_bFilling = false;
        m_ChoiceEditor.ShowWindow(SW_SHOW);
        m_ChoiceEditor.m_cboChoice.SetFocus();
        break;
    }
    case CPropertyItem::Editor::Text:
        m_bEditActive = true;
        m_TextEditor.MoveWindow(area);
        m_TextEditor.SetWindowText(item->m_strValue);
        m_TextEditor.SendMessage(EM_SETSEL, 0, -1);
        m_TextEditor.ShowWindow(SW_SHOW);
        m_TextEditor.SetFocus();
        break;
    case CPropertyItem::Editor::Browse:
        ShowBrowseButton(area);
        break;
    }
    m_nPrevRow = m_nCurRow;
    Invalidate();
}

void CBasePropertyList::ShowBrowseButton(RECT rect)
{
    m_nPrevRow = m_nCurRow;
    if (rect.right - rect.left > 25)
        rect.left = rect.right - 16;
    m_BrowseButton.MoveWindow(rect);
    m_BrowseButton.ShowWindow(SW_SHOW);
    // The list keeps the keys: Enter presses the button, the arrows move on.
    SetFocus();
}

void CBasePropertyList::OnRowSelected(CPropertyItem* row) { m_strShownHelp = row ? row->m_strHelp : std::string(); }

void CBasePropertyList::EndEdit()
{
    HideChoice();
    if (m_TextEditor.m_hWnd) {
        const bool hadFocus = GetFocus() == m_TextEditor.m_hWnd;
        const bool active = m_bEditActive;
        m_bEditActive = false;
        m_TextEditor.ShowWindow(SW_HIDE);
        if (active && m_nCurRow >= 0) {
            m_bEditActive = true;
            CommitEditIfActive(m_nCurRow);
            m_bEditActive = false;
        }
        if (hadFocus && m_hWnd)
            SetFocus();
    }
    Invalidate();
}

void CBasePropertyList::CancelEdit()
{
    m_bEditActive = false;
    m_TextEditor.ShowWindow(SW_HIDE);
    SetFocus();
    Invalidate();
}

void CBasePropertyList::GetEditText(std::string& out) const
{
    out = m_TextEditor.m_hWnd ? m_TextEditor.GetWindowText() : std::string();
}

void CBasePropertyList::MoveTo(int row)
{
    if (m_Items.empty())
        return;
    row = std::clamp(row, 0, GetItemCount() - 1);
    m_nPrevRow = m_nCurRow;
    m_nCurRow = row;
    RECT client;
    GetClientRect(&client);
    const int visible = std::max(1, static_cast<int>(client.bottom / kRowHeight));
    if (row < m_nTopIndex)
        m_nTopIndex = row;
    else if (row >= m_nTopIndex + visible)
        m_nTopIndex = row - visible + 1;
    UpdateScrollBar();
    BeginEdit();
}

bool CBasePropertyList::HandleKey(unsigned key)
{
    RECT client;
    GetClientRect(&client);
    const int page = std::max(1, static_cast<int>(client.bottom / kRowHeight) - 1);
    const int cur = m_nCurRow;
    switch (key) {
    case VK_UP:
        MoveTo(cur < 0 ? 0 : cur - 1);
        return true;
    case VK_DOWN:
    case VK_TAB:
        MoveTo(cur + 1);
        return true;
    case VK_PRIOR:
        MoveTo(cur - page);
        return true;
    case VK_NEXT:
        MoveTo(cur + page);
        return true;
    case VK_HOME:
        MoveTo(0);
        return true;
    case VK_END:
        MoveTo(GetItemCount() - 1);
        return true;
    case VK_RETURN:
        if (cur >= 0 && cur < GetItemCount()) {
            CPropertyItem* item = GetItem(cur);
            if (item->GetEditor() == CPropertyItem::Editor::Browse) {
                m_nLastId = item->m_nId;
                m_nLastRow = cur;
                NoteCommit();
                item->Activate();
            } else if (item->GetEditor() != CPropertyItem::Editor::None) {
                BeginEdit();
            }
        }
        return true;
    case VK_ESCAPE:
        CancelEdit();
        return true;
    default:
        return false;
    }
}

std::vector<CBasePropertyList::ShownRow> CBasePropertyList::ShownRows() const
{
    std::vector<ShownRow> rows;
    for (int i = 0; i < GetItemCount(); ++i) {
        const CPropertyItem* item = GetItem(i);
        ShownRow row;
        row.label = item->m_strLabel;
        if (item->m_bEnabled) {
            if (auto* colour = dynamic_cast<const CColorPropertyItem*>(item); colour && !colour->ShownText().empty())
                row.value = colour->ShownText();
            else
                item->GetDisplayText(row.value);
        }
        row.selected = i == m_nCurRow;
        row.enabled = item->m_bEnabled;
        row.rect = RowRect(i);
        rows.push_back(std::move(row));
    }
    return rows;
}

RECT CBasePropertyList::RowRect(int row) const
{
    RECT client;
    GetClientRect(&client);
    const int top = (row - m_nTopIndex) * kRowHeight;
    return RECT{0, top, client.right, top + kRowHeight};
}

RECT CBasePropertyList::ValueRect(int row) const
{
    RECT r = RowRect(row);
    GetValueRect(r);
    return r;
}

void CBasePropertyList::GetValueRect(RECT& rect) const
{
    rect.left = LabelWidth() + 3;
    rect.bottom -= 1;
}

void CBasePropertyList::GetDefaultLabelWidth(int width, int* out) const { (void)width, (void)out; }

void CPropertyList::OnRowSelected(CPropertyItem* row)
{
    CBasePropertyList::OnRowSelected(row);
    if (m_pOwner && m_pOwner->m_hWnd)
        m_pOwner->PostMessage(platform::WM_COMMAND, kRowSelectedCommand, 0);
}

void CPropertyList::GetDefaultLabelWidth(int width, int* out) const
{
    (void)width;
    const ui::CWnd* owner = m_pOwner ? m_pOwner : GetParent();
    RECT r{};
    if (owner && owner->m_hWnd)
        owner->GetWindowRect(&r);
    *out = (static_cast<int>(r.right - r.left) - 42) / 2 + 8;
}

int CBasePropertyList::LabelWidth() const
{
    if (m_nLabelWidth > 0)
        return m_nLabelWidth;
    RECT client;
    GetClientRect(&client);
    int width = 100;
    GetDefaultLabelWidth(static_cast<int>(client.right), &width);
    return std::max(20, width);
}

bool CBasePropertyList::OnPaint(ui::CDC* dc)
{
    if (!dc)
        return false;
    RECT client;
    GetClientRect(&client);
    dc->FillRect(client, ui::RGB(255, 255, 255));
    if (const HFONT font = GetFont())
        dc->SelectFont(font);
    for (int i = m_nTopIndex; i < GetItemCount(); ++i) {
        const RECT r = RowRect(i);
        if (r.top >= client.bottom)
            break;
        DrawRow(*dc, i, r);
    }
    return true;
}

void CBasePropertyList::DrawRow(ui::CDC& dc, int row, const RECT& rect)
{
    const CPropertyItem* item = GetItem(row);
    for (int x = 0; x < rect.right; x += 2)
        dc.SetPixel(x, rect.bottom - 1, kSeparator);
    RECT label{rect.left, rect.top, LabelWidth(), rect.bottom - 1};
    const ui::COLORREF before = dc.GetTextColor();
    if (!item->m_bEnabled)
        dc.SetTextColor(kDisabledText);
    if (row == m_nCurRow) {
        dc.FillRect(label, ui::GetSysColor(ui::COLOR_HIGHLIGHT));
        dc.SetTextColor(ui::GetSysColor(ui::COLOR_HIGHLIGHTTEXT));
    } else {
        dc.FillRect(label, kLabelFill);
    }
    dc.SetBkMode(ui::TRANSPARENT);
    RECT text{label.left + 3, label.top, label.right - 3, label.bottom};
    // Fonts the list could not make leave the list's own font selected.
    const HFONT labelFont = item->m_bGroup ? m_BoldFont.GetSafeHandle() : m_NormalFont.GetSafeHandle();
    if (labelFont)
        dc.SelectFont(labelFont);
    dc.DrawText(item->m_strLabel, &text, ui::DT_SINGLELINE | ui::DT_VCENTER | ui::DT_NOPREFIX);
    dc.SetTextColor(before);
    if (m_NormalFont.GetSafeHandle())
        dc.SelectFont(m_NormalFont);
    item->DrawValue(dc, ValueRect(row));
}

void CBasePropertyList::OnLButtonDown(UINT flags, POINT point)
{
    (void)flags;
    // A press on the column boundary drags it instead of picking a row.
    if (std::abs(point.x - LabelWidth()) <= kBoundaryReach) {
        m_nLabelWidth = LabelWidth();
        SetCursor(LoadCursor(kSizeWestEastCursor));
        m_bEditActive = false;
        HideChoice();
        m_TextEditor.ShowWindow(SW_HIDE);
        m_BrowseButton.ShowWindow(SW_HIDE);
        m_bDragging = true;
        m_nDragX = point.x;
        SetCapture(m_hWnd);
        return;
    }
    m_bDragging = false;
    const int row = m_nTopIndex + point.y / kRowHeight;
    if (point.y < 0 || row >= GetItemCount()) {
        m_nPrevRow = m_nCurRow;
        m_nCurRow = -1;
        CommitEditIfActive(m_nPrevRow);
        HideEditors();
        SetFocus();
        Invalidate();
        return;
    }
    SetFocus();
    MoveTo(row);
}

void CBasePropertyList::OnMouseMove(UINT flags, POINT point)
{
    if (m_bDragging) {
        m_nDragX = point.x;
        return;
    }
    if (std::abs(point.x - LabelWidth()) <= kBoundaryReach) {
        SetCursor(LoadCursor(kSizeWestEastCursor));
        return;
    }
    ui::CWnd::OnMouseMove(flags, point);
}

void CBasePropertyList::OnLButtonUp(UINT flags, POINT point)
{
    if (!m_bDragging) {
        ui::CWnd::OnLButtonUp(flags, point);
        return;
    }
    m_bDragging = false;
    if (GetCapture() == m_hWnd)
        ReleaseCapture();
    RECT client;
    GetClientRect(&client);
    // The pointer stays 10 pixels inside either edge while it drags.
    m_nLabelWidth = std::clamp(static_cast<int>(point.x), 10, std::max(10, static_cast<int>(client.right) - 10));
    SetCursor(LoadCursor(IDC_ARROW));
    Invalidate();
}

LRESULT CBasePropertyList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // As a list box does, the list leaves Escape to its dialog when no editor is open.
    if (message == WM_GETDLGCODE && wParam == VK_ESCAPE && !IsEditorOpen())
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    if (message == WM_GETDLGCODE)
        return DLGC_WANTALLKEYS;
    if (message == WM_KEYDOWN && HandleKey(static_cast<unsigned>(wParam)))
        return 0;
    // The drop-down is a window of its own: it goes when the list does.
    if (message == WM_SHOWWINDOW && !wParam)
        HideChoice();
    if (message == WM_MOUSEWHEEL) {
        ScrollTo(m_nTopIndex - static_cast<std::int16_t>(HIWORD(wParam)) / WHEEL_DELTA * 3);
        return 0;
    }
    if (message == WM_VSCROLL && reinterpret_cast<HWND>(lParam) == m_VScroll.m_hWnd) {
        const int page = std::max(1, VisibleRows() - 1);
        switch (LOWORD(wParam)) {
        case SB_LINEUP: ScrollTo(m_nTopIndex - 1); break;
        case SB_LINEDOWN: ScrollTo(m_nTopIndex + 1); break;
        case SB_PAGEUP: ScrollTo(m_nTopIndex - page); break;
        case SB_PAGEDOWN: ScrollTo(m_nTopIndex + page); break;
        case SB_TOP: ScrollTo(0); break;
        case SB_BOTTOM: ScrollTo(GetItemCount()); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: ScrollTo(static_cast<int>(HIWORD(wParam))); break;
        default: break;
        }
        return 0;
    }
    return ui::CWnd::WindowProc(message, wParam, lParam);
}

bool CBasePropertyList::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), code = HIWORD(wParam);
    if (id == kBrowseButtonId && code == BN_CLICKED) {
        if (m_nCurRow >= 0 && m_nCurRow < GetItemCount() && GetItem(m_nCurRow)->IsEnabled()) {
            m_BrowseButton.ShowWindow(SW_HIDE);
            m_nLastId = GetItem(m_nCurRow)->m_nId;
            m_nLastRow = m_nCurRow;
            NoteCommit();
            GetItem(m_nCurRow)->Activate();
        }
        return true;
    }
    return ui::CWnd::OnCommand(wParam, lParam);
}

bool CreateGridOverPlaceholder(ui::CWnd& owner, CBasePropertyList& grid, int id)
{
    const platform::HWND placeholder = platform::GetDlgItem(owner.m_hWnd, id);
    if (!placeholder)
        return false;
    platform::RECT rect{};
    platform::GetWindowRect(placeholder, &rect);
    owner.ScreenToClient(&rect);
    platform::DestroyWindow(placeholder);
    return grid.Create(&owner, rect, id);
}

}  // namespace properties
