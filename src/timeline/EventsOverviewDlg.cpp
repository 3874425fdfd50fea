/*
 * Shows the event rows as a hand-drawn list beside a preview of the selected key frame, and opens
 * the editors for what is clicked. The dialog owns the rows and the selection; the list and the
 * thumbnail read both through their owner pointer. Painting the list also records a hit area for
 * each icon that can be edited, and the mouse handlers search those areas. After an edit,
 * RebuildEvents replaces the rows and asks both windows to repaint, so references into the old
 * rows must not be used past that call.
 */
#include "timeline/EventsOverviewDlg.h"

#include <algorithm>
#include <cstdint>

#include "document/ZevDoc.h"
#include "eventsoverview.h"
#include "model/MainFrameState.h"
#include "model/action/Action.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "platform/Resources.h"
#include "platform/ui/Window.h"
#include "resource.h"
#include "timeline/FrameDurationDlg.h"
#include "timeline/ButtonEvents.h"
#include "timeline/FrameEvents.h"
#include "timeline/FrameSoundPage.h"
#include "timeline/FrameThumbnail.h"
#include "ui/Dc.h"
#include "ui/Menu.h"
#include "ui/UiHost.h"

using namespace platform;

namespace {

constexpr const char* kListClass = "PellwickEventList";
constexpr const char* kThumbnailClass = "PellwickFrameThumbnail";
// The widths add up to 360, the figure InitColumns divides the client width by; change both
// together.
constexpr int kBaseWidths[CEventListBox::kColumns] = {60, 35, 65, 65, 135};
constexpr const char* kTitles[CEventListBox::kColumns] = {"Key frames", "Sec", "Duration", "Frame events",
                                                          "Button events"};
constexpr UINT kEditEventCommand = 33179, kStartSoundCommand = 1150;

// The dialog can be opened many times while a window class is registered by name, hence the test
// first.
void RegisterClassOnce(const char* name)
{
    if (!IsWindowClassRegistered(name))
        RegisterWindowClass(name, platform::DefWindowProc);
}

// Each icon of the strip: a coloured cell with a letter, by strip offset.
struct EventIcon {
    COLORREF fill;
    char letter;
};
// Works on the offset from EventIconOffset, not on the event code. Offsets without a case of their
// own, such as 304, get the last entry.
EventIcon IconAt(int offset)
{
    switch (offset / CEventListBox::kIconWidth) {
    case 0: return {ui::RGB(0, 102, 204), 'S'};    // a sound starts
    case 1: return {ui::RGB(0, 153, 0), 'P'};      // play movie
    case 2: return {ui::RGB(204, 0, 0), 'S'};      // stop movie
    case 3: return {ui::RGB(102, 0, 153), 'L'};    // load movie
    case 4: return {ui::RGB(102, 0, 153), 'U'};    // unload movie
    case 5: return {ui::RGB(0, 102, 204), 'X'};    // stop sounds
    case 6: return {ui::RGB(204, 102, 0), '<'};    // go to, backward
    case 7: return {ui::RGB(204, 102, 0), '>'};    // go to, forward
    case 8: return {ui::RGB(0, 128, 128), '@'};    // get URL
    case 9: return {ui::RGB(204, 102, 0), 'G'};    // go to
    case 10: return {ui::RGB(96, 96, 96), 'F'};    // FS command
    case 11: return {ui::RGB(153, 153, 0), 'J'};   // JavaScript
    case 12: return {ui::RGB(96, 96, 96), 'P'};    // print
    case 13: return {ui::RGB(0, 128, 128), 'T'};   // set dynamic text
    case 14: return {ui::RGB(0, 128, 128), 'D'};   // load dynamic text
    case 15: return {ui::RGB(0, 128, 128), 'V'};   // send variables
    case 16: return {ui::RGB(153, 153, 0), 'A'};   // script
    default: return {ui::RGB(0, 128, 128), 'E'};   // e-mail
    }
}

// A sound playing on is a small dot halfway down the row, and a code without an icon draws
// nothing. Text colour and background mode are put back afterwards because DrawItem goes on
// drawing with the same dc.
void DrawEventIcon(ui::CDC& dc, int code, int x, int top, int bottom)
{
    if (code == kEventSoundPlaysOn) {
        dc.FillSolidRect(x + 6, (top + bottom) / 2 - 1, 3, 3, ui::RGB(0, 0, 0));
        return;
    }
    const int offset = EventIconOffset(code);
    if (offset < 0)
        return;
    const EventIcon icon = IconAt(offset);
    dc.FillSolidRect(x + 1, top + 1, 14, 14, icon.fill);
    RECT r{x + 1, top + 1, x + 15, top + 15};
    const COLORREF text = dc.SetTextColor(ui::RGB(255, 255, 255));
    const int mode = dc.SetBkMode(ui::TRANSPARENT);
    dc.DrawText(std::string(1, icon.letter), &r, ui::DT_CENTER | ui::DT_VCENTER | ui::DT_SINGLELINE | ui::DT_NOPREFIX);
    dc.SetBkMode(mode);
    dc.SetTextColor(text);
}

// Right and bottom edges are outside, so a point on the border of two neighbouring icons belongs
// to just one.
bool Contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

}  // namespace

// ---- the list

bool CEventListBox::Create(const RECT& rect, CFrameSound& owner, int id)
{
    // Set before the window exists, since messages can arrive during creation and the handlers
    // reach the rows through it.
    m_pOwner = &owner;
    RegisterClassOnce(kListClass);
    // A double click on an icon opens its editor.
    SetClassDoubleClicks(kListClass, true);
    if (!CreateEx(0, kListClass, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, rect, &owner, id))
        return false;
    // Needs the client size, so it can only follow a successful CreateEx.
    InitColumns();
    return true;
}

// Fits the columns to the client width and forgets the last clicked target. A client 540 wide
// gives a scale of 1.5 and widths of 90, 52, 97, 97 and 202; fractions are cut off, so a few
// pixels can stay free at the right.
void CEventListBox::InitColumns()
{
    m_bFrameTarget = false;
    m_pButtonTarget = nullptr;
    RECT client;
    GetClientRect(&client);
    const float scale = static_cast<float>(client.right - client.left) / 360.0f;
    for (int c = 0; c < kColumns; ++c)
        m_Widths[static_cast<size_t>(c)] = static_cast<int>(static_cast<float>(kBaseWidths[c]) * scale);
}

// The result is not clipped: a row above m_nTopRow gets a rectangle that lies higher than the
// first visible line.
RECT CEventListBox::GetCellRect(int row, int column) const
{
    const int top = kHeaderHeight + (row - m_nTopRow) * kRowHeight;
    int left = 0;
    for (int c = 0; c < column; ++c)
        left += m_Widths[static_cast<size_t>(c)];
    return RECT{left, top, left + m_Widths[static_cast<size_t>(column)], top + kRowHeight};
}

// Only the height of the point counts, so a click in any column finds the row. The header and the
// space below the last row give -1, which SetSelectedRow receives as no selection.
int CEventListBox::RowAt(POINT point) const
{
    if (!m_pOwner || point.y < kHeaderHeight)
        return -1;
    const int row = m_nTopRow + (point.y - kHeaderHeight) / kRowHeight;
    return row < static_cast<int>(m_pOwner->Rows().size()) ? row : -1;
}

POINT CEventListBox::CellCentre(int row, int column) const
{
    const RECT r = GetCellRect(row, column);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void CEventListBox::ClearHitAreas()
{
    // m_pHovered points into an element of m_HitAreas, so it has to be dropped together with them.
    m_pHovered = nullptr;
    m_HitAreas.clear();
}

// The areas are those of the last paint. The returned pointer lives until ClearHitAreas, so
// callers copy what they need from it before anything can repaint the list.
const CEventHitArea* CEventListBox::HitAreaAt(POINT point) const
{
    for (const auto& area : m_HitAreas)
        if (Contains(area->m_Rect, point))
            return area.get();
    return nullptr;
}

// Puts the "..." button at the right end of the selected row's duration cell. It is created on
// first use and then moved from row to row. In a cell from 102 to 165 it covers 148 to 164: the
// last 16 pixels, shifted left by one. A cell of 25 pixels or less is covered whole.
void CEventListBox::ShowDurationButton(RECT r)
{
    if (r.right - r.left > 25)
        r.left = r.right - 16;
    r.left -= 1;
    r.right -= 1;
    if (!m_hDuration) {
        CreateParams button;
        button.className = "Button";
        button.text = "...";
        button.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
        button.rect = r;
        button.parent = m_hWnd;
        button.id = kDurationButtonId;
        m_hDuration = CreateWindowEx(std::move(button));
        if (!m_hDuration)
            return;
    } else if (GetWindowRectInParent(m_hDuration) != r) {
        // This runs on each paint of the selected row, so the button is moved only when its place
        // really differs.
        platform::MoveWindow(m_hDuration, r.left, r.top, r.right - r.left, r.bottom - r.top, true);
    }
    // Focus is taken only when a hidden button comes back; a repaint with the button already
    // visible leaves the focus where it is.
    if (!platform::IsWindowVisible(m_hDuration)) {
        platform::ShowWindow(m_hDuration, SW_SHOW);
        platform::SetFocus(m_hDuration);
    }
}

void CEventListBox::HideDurationButton()
{
    if (m_hDuration)
        platform::ShowWindow(m_hDuration, SW_HIDE);
}

bool CEventListBox::DurationButtonShown() const { return m_hDuration && platform::IsWindowVisible(m_hDuration); }

// Draws the header and then the rows from m_nTopRow down to the first that would start below the
// client area, so a partly visible last row is drawn too.
bool CEventListBox::OnPaint(ui::CDC* dc)
{
    if (!dc)
        return false;
    RECT client;
    GetClientRect(&client);
    dc->FillRect(client, ui::RGB(255, 255, 255));
    dc->FillSolidRect(0, 0, client.right, kHeaderHeight, ui::GetSysColor(ui::COLOR_BTNFACE));
    dc->SetBkMode(ui::TRANSPARENT);
    dc->SetTextColor(ui::RGB(0, 0, 0));
    int left = 0;
    for (int c = 0; c < kColumns; ++c) {
        RECT title{left + 4, 0, left + m_Widths[static_cast<size_t>(c)], kHeaderHeight};
        dc->DrawText(kTitles[c], &title, ui::DT_LEFT | ui::DT_VCENTER | ui::DT_SINGLELINE | ui::DT_NOPREFIX);
        left += m_Widths[static_cast<size_t>(c)];
        dc->FillSolidRect(left - 1, 2, 1, kHeaderHeight - 4, ui::GetSysColor(ui::COLOR_BTNSHADOW));
    }
    dc->SetBkMode(ui::OPAQUE);
    // What is drawn now is what a click finds.
    ClearHitAreas();
    bool selectedShown = false;
    if (m_pOwner) {
        const int count = static_cast<int>(m_pOwner->Rows().size());
        for (int row = m_nTopRow; row < count && GetCellRect(row, 0).top < client.bottom; ++row) {
            const bool selected = row == m_pOwner->GetSelectedRow();
            DrawItem(*dc, row, selected);
            selectedShown = selectedShown || selected;
        }
    }
    // With the selected row scrolled out of view, or none selected, no DrawItem call has placed
    // the button, and it would stay over some other row.
    if (!selectedShown)
        HideDurationButton();
    return true;
}

// Draws one row and records its hit areas. `item` must be a valid row index and the owner must be
// set, which OnPaint sees to.
void CEventListBox::DrawItem(ui::CDC& dc, int item, bool selected)
{
    const EventRow& row = m_pOwner->Rows()[static_cast<size_t>(item)];
    CZevDoc* doc = m_pOwner->Context().doc;
    RECT cells[kColumns];
    for (int c = 0; c < kColumns; ++c)
        cells[c] = GetCellRect(item, c);
    const COLORREF oldText = dc.GetTextColor();
    // Only the label cell is highlighted; the text colour is restored right after it so that the
    // other cells keep theirs.
    if (selected) {
        dc.FillRect(cells[0], ui::GetSysColor(ui::COLOR_HIGHLIGHT));
        dc.SetTextColor(ui::GetSysColor(ui::COLOR_HIGHLIGHTTEXT));
        dc.SetBkColor(ui::GetSysColor(ui::COLOR_HIGHLIGHT));
    } else {
        dc.FillRect(cells[0], ui::RGB(255, 255, 255));
    }
    // DT_NOPREFIX keeps an ampersand in a key frame's name as a plain character rather than an
    // underline mark.
    const unsigned format = ui::DT_LEFT | ui::DT_VCENTER | ui::DT_SINGLELINE | ui::DT_NOPREFIX;
    RECT text = cells[0];
    text.left += 2;
    dc.DrawText(row.label, &text, format);
    dc.SetTextColor(oldText);
    dc.SetBkMode(ui::TRANSPARENT);
    text = cells[1];
    text.left += 2;
    dc.DrawText(row.start, &text, format);
    RECT duration = cells[2];
    duration.left += 2;
    if (row.keyFrame && doc)
        dc.DrawText(EventDurationText(*row.keyFrame, doc->m_FrameRate), &duration, format);
    const RECT& frameColumn = cells[3];
    for (int b = 0; b < EventRow::kFrameCells; ++b) {
        const int x = frameColumn.left + 2 + kIconWidth * b;
        const int code = row.frameEvents[static_cast<size_t>(b)];
        // Empty cells and the dots of a sound playing on get no hit area: a double click there
        // only selects the row. The sound is edited at the row where it starts.
        if (code != 0 && code != kEventSoundPlaysOn && row.keyFrame)
            AddHitArea(std::make_unique<CEventHitArea>(RECT{x, frameColumn.top, x + kIconWidth, frameColumn.bottom},
                                                       row.keyFrame));
        DrawEventIcon(dc, code, x, frameColumn.top, frameColumn.bottom);
    }
    const RECT& buttonColumn = cells[4];
    for (int a = 0; a < EventRow::kButtonCells; ++a) {
        const int x = buttonColumn.left + 2 + kIconWidth * a;
        const int code = row.buttonEvents[static_cast<size_t>(a)];
        // These areas carry the button rather than the key frame, and that decides which editor a
        // click opens.
        if (code != 0 && code != kEventSoundPlaysOn && row.buttons[static_cast<size_t>(a)])
            AddHitArea(std::make_unique<CEventHitArea>(RECT{x, buttonColumn.top, x + kIconWidth, buttonColumn.bottom},
                                                       row.buttons[static_cast<size_t>(a)]));
        DrawEventIcon(dc, code, x, buttonColumn.top, buttonColumn.bottom);
    }
    dc.SetBkMode(ui::OPAQUE);
    dc.SetBkColor(ui::RGB(255, 255, 255));
    // Done last, with the rectangle already indented by 2, so the button lies over the finished
    // duration text.
    if (selected)
        ShowDurationButton(duration);
}

// Moves the first visible row, keeping the last page full: with 30 rows and 10 shown, the top row
// stops at 20. At least one row counts as shown, however low the window is.
void CEventListBox::Scroll(int rows)
{
    if (!m_pOwner)
        return;
    RECT client;
    GetClientRect(&client);
    const int shown = std::max(1, (client.bottom - kHeaderHeight) / kRowHeight);
    const int count = static_cast<int>(m_pOwner->Rows().size());
    const int top = std::clamp(m_nTopRow + rows, 0, std::max(0, count - shown));
    // The button still stands at the selected row's old position; the next paint shows it again if
    // that row is in view.
    HideDurationButton();
    if (top != m_nTopRow) {
        m_nTopRow = top;
        Invalidate(false);
    }
}

// Opens the frame events dialog for one row and records its changes as a single step. A row
// outside the list, such as -1 from RowAt, does nothing.
void CEventListBox::EditFrameEvents(int row, bool markStale)
{
    const std::vector<EventRow>& rows = m_pOwner->Rows();
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return;
    EventsOverviewContext& owner = m_pOwner->Context();
    FrameEventsContext context;
    context.doc = owner.doc;
    context.keyFrame = rows[static_cast<size_t>(row)].keyFrame;
    context.keyFrameIndex = rows[static_cast<size_t>(row)].keyFrameIndex;
    context.style = owner.style;
    context.refreshScore = owner.refreshScore;
    // The row's key frame is the current one while its dialog is open.
    const int saved = owner.frame ? owner.frame->m_CurrentFrame : 0;
    // Copied out now because `context` is moved into the dialog below.
    CVKeyFrame* key = context.keyFrame;
    const int index = context.keyFrameIndex;
    CFrameEvents dialog(std::move(context), m_pOwner);
    // The current frame is put back inside the same function, so by the time the step is complete
    // the main frame again shows the frame it had before.
    const auto edit = [&] {
        if (owner.frame)
            owner.frame->m_CurrentFrame = index;
        dialog.DoModal();
        if (owner.frame)
            owner.frame->m_CurrentFrame = saved;
    };
    // The step is given the key frame that was current before the edit. Without a key frame or a
    // document there is nothing to record it on, and the dialog simply runs.
    if (key && owner.doc)
        key->ChangeActionsAsStepFrom(owner.frame ? owner.doc->CurrentMovie().GetKeyFrame(saved) : key,
                                     "Frame actions", edit, owner.doc->NewObjectId());
    else
        edit();
    if (!dialog.Changed())
        return;
    (void)markStale;  // the score's rows are rebuilt at once either way
    m_pOwner->SetChanged();
    if (owner.refreshScore)
        owner.refreshScore();
    // Comes last, as it replaces the list that `rows` refers to.
    m_pOwner->RebuildEvents();
}

// Works like EditFrameEvents but hands the dialog a button in place of a key frame; the current
// frame stays as it is and no step is opened here.
void CEventListBox::EditButtonEvents(CShapeParent& button)
{
    EventsOverviewContext& owner = m_pOwner->Context();
    FrameEventsContext context;
    context.doc = owner.doc;
    context.button = &button;
    context.style = owner.style;
    context.refreshScore = owner.refreshScore;
    CButtonEvents dialog(std::move(context), m_pOwner);
    dialog.DoModal();
    if (!dialog.Changed())
        return;
    m_pOwner->SetChanged();
    if (owner.refreshScore)
        owner.refreshScore();
    m_pOwner->RebuildEvents();
}

void CEventListBox::OnDoubleClick(POINT point)
{
    // A double click below the last row sets -1 and so clears the selection.
    m_pOwner->SetSelectedRow(RowAt(point));
    m_bFrameTarget = false;
    m_pButtonTarget = nullptr;
    // The target is copied into members here, because the area itself goes with the next paint.
    // Its button is looked at first; the key frame counts only when there is none.
    if (const CEventHitArea* area = HitAreaAt(point)) {
        if (area->m_pButton)
            m_pButtonTarget = area->m_pButton;
        else if (area->m_pKeyFrame)
            m_bFrameTarget = true;
    }
    // The selection is shown before the modal dialog opens, so the highlight and the preview match
    // what is being edited.
    m_pOwner->SelectedRowChanged();
    if (m_bFrameTarget)
        EditFrameEvents(RowAt(point), true);
    else if (m_pButtonTarget)
        EditButtonEvents(*m_pButtonTarget);
}

// Offers the edit menu, but only over an icon; elsewhere a right click leaves even the selection
// alone.
void CEventListBox::OnRightClick(POINT point)
{
    const CEventHitArea* area = HitAreaAt(point);
    if (!area)
        return;
    // Target and centre are taken from the area before the menu opens, since a repaint meanwhile
    // would free it.
    m_bFrameTarget = area->m_pKeyFrame != nullptr && area->m_pButton == nullptr;
    m_pButtonTarget = area->m_pButton;
    const POINT centre{(area->m_Rect.left + area->m_Rect.right) / 2, (area->m_Rect.top + area->m_Rect.bottom) / 2};
    m_pOwner->SetSelectedRow(RowAt(centre));
    m_pOwner->SelectedRowChanged();
    ui::CMenu menu;
    menu.AppendMenu(ui::MF_ENABLED, kEditEventCommand, "Actions and Sounds...");
    const POINT screen = platform::ClientToScreen(m_hWnd, POINT{centre.x, centre.y + 10});
    // TPM_RETURNCMD makes the call return the chosen command instead of posting it; closing the
    // menu without a choice gives 0 and nothing is edited.
    if (ui::TrackPopupMenu(menu, ui::TPM_RETURNCMD, screen, m_hWnd) == static_cast<int>(kEditEventCommand))
        EditHitTarget();
}

// Relies on OnRightClick having set the target and the selected row just before.
void CEventListBox::EditHitTarget()
{
    if (m_bFrameTarget) {
        if (m_pOwner->GetSelectedRow() >= 0)
            EditFrameEvents(m_pOwner->GetSelectedRow(), false);
    } else if (m_pButtonTarget) {
        EditButtonEvents(*m_pButtonTarget);
    }
}

void CEventListBox::OnEditDuration()
{
    const int selected = m_pOwner->GetSelectedRow();
    const std::vector<EventRow>& rows = m_pOwner->Rows();
    CZevDoc* doc = m_pOwner->Context().doc;
    if (!doc || selected < 0 || selected >= static_cast<int>(rows.size()))
        return;
    CVKeyFrame* key = rows[static_cast<size_t>(selected)].keyFrame;
    // The defaults come from an optional callback; when it is empty, a default-built set is used.
    const auto& defaults = m_pOwner->Context().durationDefaults;
    CFrameDurationDlg dialog(key->GetTweens(), key->GetTweenUnit(), doc->m_FrameRate, m_pOwner,
                             defaults ? defaults() : FrameDurationDefaults{});
    if (dialog.DoModal() != ui::IDOK)
        return;
    // The document is marked as modified only if the step reports a change, so OK with the old
    // values leaves it unmarked.
    if (SetFrameDurationAsStep(*key, dialog.m_nTweens, dialog.m_nUnit, doc->NewObjectId())) {
        doc->SetModifiedFlag(1);
        m_pOwner->SetChanged();
    }
    // The starts of the rows after it move too.
    m_pOwner->RebuildEvents();
}

// The duration button is a child of the list, so its click arrives here and not at the dialog.
bool CEventListBox::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kDurationButtonId && HIWORD(wParam) == BN_CLICKED) {
        OnEditDuration();
        return true;
    }
    return CWnd::OnCommand(wParam, lParam);
}

namespace {
constexpr int kEventCursor = 4366;
}  // namespace

LRESULT CEventListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Holds client coordinates for the mouse move and button messages only; the other cases do not
    // use it.
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_MOUSEMOVE:
        // Remembered for WM_SETCURSOR, which carries no position. A repaint resets it to null
        // until the mouse moves again.
        m_pHovered = HitAreaAt(point);
        platform::SetCursor(platform::LoadCursor(m_pHovered ? kEventCursor : platform::IDC_ARROW));
        break;
    case WM_SETCURSOR:
        // Over an icon a double click opens, the event cursor.
        if (m_pHovered && LOWORD(lParam) == HTCLIENT) {
            platform::SetCursor(platform::LoadCursor(kEventCursor));
            // A nonzero result tells Windows the cursor is settled, so the class cursor does not
            // replace it.
            return 1;
        }
        break;
    case WM_LBUTTONDOWN:
        if (m_pOwner) {
            // Windows sends this for the first press of a double click as well, so the row is
            // already selected when OnDoubleClick runs.
            m_pOwner->SetSelectedRow(RowAt(point));
            m_pOwner->SelectedRowChanged();
        }
        platform::SetFocus(m_hWnd);
        return 0;
    case WM_LBUTTONDBLCLK:
        if (m_pOwner)
            OnDoubleClick(point);
        return 0;
    case WM_RBUTTONDOWN:
        if (m_pOwner)
            OnRightClick(point);
        return 0;
    case WM_MOUSEWHEEL:
        // The wheel distance is the signed high word: 0xFF88 reads as -120 and scrolls one row
        // down. Each message moves a single row, whatever the distance.
        Scroll(static_cast<std::int16_t>(HIWORD(static_cast<std::uintptr_t>(wParam))) > 0 ? -1 : 1);
        return 0;
    case WM_KEYDOWN:
        if (m_pOwner && (wParam == VK_UP || wParam == VK_DOWN)) {
            const int count = static_cast<int>(m_pOwner->Rows().size());
            // The arrow keys stop at the first and last row; with nothing selected, either key
            // goes to row 0.
            const int row = std::clamp(m_pOwner->GetSelectedRow() + (wParam == VK_UP ? -1 : 1), 0, count - 1);
            m_pOwner->SetSelectedRow(row);
            m_pOwner->SelectedRowChanged();
            return 0;
        }
        break;
    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

// ---- the thumbnail

bool CFrameThumbnailBtn::Create(const RECT& rect, CFrameSound& owner, int id)
{
    m_pOwner = &owner;
    RegisterClassOnce(kThumbnailClass);
    return CreateEx(0, kThumbnailClass, "", WS_CHILD | WS_VISIBLE | WS_BORDER, rect, &owner, id);
}

// Holds no picture of its own: the owner draws the selected key frame afresh at each paint.
bool CFrameThumbnailBtn::OnPaint(ui::CDC* dc)
{
    if (!dc)
        return false;
    RECT client;
    GetClientRect(&client);
    if (m_pOwner)
        m_pOwner->DrawSelectedThumbnail(*dc, client);
    return true;
}

// ---- the dialog

CFrameSound::CFrameSound(EventsOverviewContext context, ui::CWnd* parent)
    : CDialog(IDD_EVENTS_OVERVIEW, parent), m_Context(std::move(context))
{
}

bool CFrameSound::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The list and the thumbnail take the places the template keeps for them.
    const auto place = [this](int id) {
        const HWND placeholder = platform::GetDlgItem(m_hWnd, id);
        RECT r{0, 0, 1, 1};
        if (placeholder) {
            r = GetWindowRectInParent(placeholder);
            // The placeholder is removed so that the new window can take over its id as well as
            // its place. If the template has none, a 1 by 1 rectangle stands in.
            platform::DestroyWindow(placeholder);
        }
        return r;
    };
    m_List.Create(place(IDC_EVENTS_LIST), *this, IDC_EVENTS_LIST);
    m_Thumbnail.Create(place(IDC_EVENTS_THUMBNAIL), *this, IDC_EVENTS_THUMBNAIL);
    if (m_ToolTip.Create(this)) {
        m_ToolTip.AddTool(GetDlgItem(IDC_EVENTS_ADD), platform::LoadString(IDS_EVENTS_ADD_TIP));
        m_ToolTip.AddTool(GetDlgItem(IDC_EVENTS_HELP), platform::LoadString(IDS_IMPORT_SWF_HELP));
        m_ToolTip.Activate(true);
    }
    // No valid row yet, which makes FillRows choose the document's current key frame.
    m_nSelectedRow = -1;
    FillRows();
    RebuildEvents();
    return true;
}

bool CFrameSound::PreTranslateMessage(platform::MSG* msg)
{
    // The tooltip control sees mouse messages only if they are passed on to it before normal
    // handling.
    m_ToolTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

// Builds the rows anew but keeps the selected index while it is still in range. Otherwise the
// current key frame is taken, then row 0, and -1 for an empty list.
void CFrameSound::FillRows()
{
    int current = -1;
    m_Rows = m_Context.doc ? BuildEventRows(*m_Context.doc, current) : std::vector<EventRow>{};
    if (m_nSelectedRow < 0 || m_nSelectedRow >= static_cast<int>(m_Rows.size()))
        m_nSelectedRow = current >= 0 ? current : (m_Rows.empty() ? -1 : 0);
}

// The one way to bring the window up to date after an edit. It replaces m_Rows, so any EventRow
// reference taken earlier is dead afterwards.
void CFrameSound::RebuildEvents()
{
    if (!m_Context.doc)
        return;
    // Labels and starts follow changed durations and names as well.
    FillRows();
    RebuildEventCodes(*m_Context.doc, m_Rows);
    // The old areas belong to the old rows; without this, a click arriving before the next paint
    // could still find them.
    m_List.ClearHitAreas();
    m_List.Invalidate(false);
    m_Thumbnail.Invalidate(false);
}

// Repaints only: the rows stay as they are, since a new selection changes nothing in the model.
void CFrameSound::SelectedRowChanged()
{
    m_List.Invalidate(false);
    m_Thumbnail.Invalidate(false);
}

void CFrameSound::DrawSelectedThumbnail(ui::CDC& dc, const RECT& area)
{
    CZevDoc* doc = m_Context.doc;
    const COLORREF background = doc ? doc->GetBackgroundColor() : ui::RGB(255, 255, 255);
    dc.FillSolidRect(area.left, area.top, area.right - area.left, area.bottom - area.top, background);
    // The preview is asked for by the index in the movie's key-frame list, which differs from the
    // row number as soon as a group comes earlier.
    if (doc && m_nSelectedRow >= 0 && m_nSelectedRow < static_cast<int>(m_Rows.size()))
        DrawKeyFrameStagePreview(dc, *doc, m_Rows[static_cast<size_t>(m_nSelectedRow)].keyFrameIndex, area);
}

void CFrameSound::OnAddEvent()
{
    RECT r;
    // Screen coordinates, as the popup menu needs them; it opens at the button's lower left
    // corner.
    platform::GetWindowRect(platform::GetDlgItem(m_hWnd, IDC_EVENTS_ADD), &r);
    const bool as3 = m_Context.doc && m_Context.doc->IsAS3();
    ui::CMenu menu;
    menu.AppendMenu(ui::MF_ENABLED, kStartSoundCommand, "Start Sound...");
    menu.AppendMenu(ui::MF_SEPARATOR);
    for (const FrameActionMenuEntry& e : FrameActionMenu(m_Context.style, as3)) {
        // An id of 0 marks a separator in the table. That also keeps 0 free to mean that nothing
        // was chosen.
        if (e.id == 0) {
            menu.AppendMenu(ui::MF_SEPARATOR);
            continue;
        }
        menu.AppendMenu(OffersFrameAction(e.id, m_Context.style, m_Context.doc) ? ui::MF_ENABLED : ui::MF_GRAYED, e.id,
                        e.text);
    }
    const int chosen = ui::TrackPopupMenu(menu, ui::TPM_RETURNCMD, POINT{r.left, r.bottom}, m_hWnd);
    if (chosen == static_cast<int>(kStartSoundCommand))
        OnStartSound();
    else if (chosen > 0)
        AddEvent(static_cast<unsigned>(chosen));
}

// Creates the action, asks for its parameters and adds it to the selected key frame as one step.
// An unknown, unoffered or cancelled command changes nothing.
void CFrameSound::AddEvent(unsigned command)
{
    if (!m_Context.doc || m_nSelectedRow < 0 || m_nSelectedRow >= static_cast<int>(m_Rows.size()))
        return;
    CAction* action = OffersFrameAction(command, m_Context.style, m_Context.doc)
                           ? CreateFrameAction(command, m_Context.style)
                           : nullptr;
    if (!action)
        return;
    const EventRow& row = m_Rows[static_cast<size_t>(m_nSelectedRow)];
    // The new action asks for its parameters; Cancel leaves it out.
    bool added = false;
    // The parameters are asked for before the step begins, so Cancel leaves no step behind.
    if (action->EditParameters(true))
        row.keyFrame->ChangeActionsAsStepFrom(CurrentKeyFrame(), "Add action",
                                              [&] { added = row.keyFrame->AddAction(action); },
                                              m_Context.doc->NewObjectId());
    // The key frame owns the action only once AddAction has accepted it; after a Cancel or a
    // refusal it is still ours to delete.
    if (!added) {
        delete action;
        return;
    }
    // Filled before RebuildEvents, which destroys the row that `row` refers to; the warning below
    // needs these values afterwards.
    FrameEventsContext context;
    context.doc = m_Context.doc;
    context.keyFrame = row.keyFrame;
    context.keyFrameIndex = row.keyFrameIndex;
    context.style = m_Context.style;
    RebuildEvents();
    m_Context.doc->SetModifiedFlag(1);
    SetChanged();
    WarnOfEarlyStop(context, *action);
    if (m_Context.refreshScore)
        m_Context.refreshScore();
}

void CFrameSound::OnStartSound()
{
    if (!m_Context.doc || m_nSelectedRow < 0 || m_nSelectedRow >= static_cast<int>(m_Rows.size()))
        return;
    const EventRow& row = m_Rows[static_cast<size_t>(m_nSelectedRow)];
    FrameEventsContext context;
    context.doc = m_Context.doc;
    context.keyFrame = row.keyFrame;
    context.keyFrameIndex = row.keyFrameIndex;
    context.style = m_Context.style;
    context.refreshScore = m_Context.refreshScore;
    // Fetched while m_CurrentFrame still names the old frame, because the step below switches it
    // to the selected row for as long as the dialog is open.
    CVKeyFrame* current = CurrentKeyFrame();
    const int saved = m_Context.frame ? m_Context.frame->m_CurrentFrame : 0;
    CFrameSoundDlg dialog(context, this);
    row.keyFrame->ChangeActionsAsStepFrom(current, "Start sound", [&] {
        if (m_Context.frame)
            m_Context.frame->m_CurrentFrame = row.keyFrameIndex;
        dialog.DoModal();
        if (m_Context.frame)
            m_Context.frame->m_CurrentFrame = saved;
    }, m_Context.doc->NewObjectId());
    if (!dialog.Changed())
        return;
    RebuildEvents();
    m_Context.doc->SetModifiedFlag(1);
    SetChanged();
    if (m_Context.refreshScore)
        m_Context.refreshScore();
}

// The key frame the main frame stands on, which need not be the selected row; null without a
// document or a main frame.
CVKeyFrame* CFrameSound::CurrentKeyFrame() const
{
    if (!m_Context.doc || !m_Context.frame)
        return nullptr;
    return m_Context.doc->CurrentMovie().GetKeyFrame(m_Context.frame->m_CurrentFrame);
}

bool CFrameSound::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case IDC_EVENTS_ADD:
        OnAddEvent();
        return true;
    case IDC_EVENTS_HELP:
        ui::UiHost().ShowContextHelp(IDS_EVENTS_HELP_PAGE);
        return true;
    default:
        break;
    }
    return CDialog::OnCommand(wParam, lParam);
}
