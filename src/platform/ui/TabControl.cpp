/*
 * Holds a tab row's state in a TabData attached to the window and answers the control's messages
 * from it. Tab rectangles are not stored: they are worked out from the font, the texts and the
 * client size whenever needed, so painting, hit testing and scrolling share one layout. A press
 * tries the scroll arrows first, then the tabs, then asks the parent, and only after that may a
 * drag begin. The parent can rebuild or destroy the tabs while it is being told, so the state has
 * to be checked or fetched again after such a call.
 */
#include "platform/ui/TabControl.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/fonts/Fonts.h"
#include "platform/ui/WindowInternal.h"

namespace platform {

namespace {

// `selection`, `first` and `drag` are indices into `items`, so code that inserts, removes or moves
// a tab has to think of them too. `selection` is -1 while there are no tabs.
struct TabData {
    std::vector<TCITEM> items;
    int selection = -1;
    int minWidth = 0;
    std::uint32_t exStyle = 0;
    int first = 0;   // the first tab shown when they scroll
    int drag = -1;   // the tab being dragged
};

constexpr int kPadding = 6;  // each side of a tab's text
constexpr int kRaise = 2;    // the selected tab stands this much higher and wider

TabData* Data(HWND hwnd) { return detail::ExtraOf<TabData>(hwnd); }

HFONT FontOf(HWND hwnd) {
    const auto* w = detail::Find(hwnd);
    return w && w->font ? w->font : GetDefaultGuiFont();
}

int TabHeight(HWND hwnd) {
    TEXTMETRIC tm;
    GetTextMetrics(FontOf(hwnd), &tm);
    // The font's height plus 6 pixels: 13 gives a tab of 19. The lower bound keeps the row from
    // collapsing when the font reports no height.
    return std::max(1, tm.tmHeight) + 6;
}

int ClientWidth(HWND hwnd) {
    RECT client;
    GetClientRect(hwnd, &client);
    return client.Width();
}

// Where the row of tabs starts from the top of the control.
int RowTop(HWND hwnd) {
    if (!(GetStyle(hwnd) & TCS_BOTTOM))
        return kRaise;
    RECT client;
    GetClientRect(hwnd, &client);
    return client.bottom - kRaise - TabHeight(hwnd);
}

// The text's width plus padding on both sides, or minWidth if that is more: a text of 40 gives 52,
// or 80 with a minimum of 80. The index is not checked here, so callers pass only valid ones.
int ItemWidth(HWND hwnd, const TabData& d, int i) {
    return std::max(d.minWidth,
                    GetTextExtent(FontOf(hwnd), d.items[static_cast<std::size_t>(i)].text).cx + 2 * kPadding);
}

// The tabs' widths before `index`.
int WidthBefore(HWND hwnd, const TabData& d, int index) {
    // With `index` equal to the number of tabs this is the width of the whole row, as ArrowsShown
    // uses it. Every call measures the texts again.
    int x = 0;
    for (int i = 0; i < index; ++i)
        x += ItemWidth(hwnd, d, i);
    return x;
}

// `d.first` can be past the end after tabs were deleted, so readers go through this clamp. The
// inner max keeps the bounds in order for an empty row, and without TCS_EX_SCROLL the row starts
// at tab 0 whatever `first` holds.
int FirstShown(const TabData& d) {
    return (d.exStyle & TCS_EX_SCROLL) ? std::clamp(d.first, 0, std::max(0, static_cast<int>(d.items.size()) - 1))
                                       : 0;
}

bool ArrowsShown(HWND hwnd, const TabData& d) {
    const int count = static_cast<int>(d.items.size());
    // Measures the row from tab 0, not from the first tab shown; otherwise the arrows would vanish
    // once the user had scrolled far enough. Three tabs of 100 need 304 pixels with the raise at
    // both ends, so arrows show at a client width of 303 but not at 304.
    return (d.exStyle & TCS_EX_SCROLL) && count > 0 && 2 * kRaise + WidthBefore(hwnd, d, count) > ClientWidth(hwnd);
}

// The two arrows side by side at the right end of the row, each as wide as a tab is high.
RECT ArrowBox(HWND hwnd) {
    const int side = TabHeight(hwnd);
    const int right = ClientWidth(hwnd);
    const int top = RowTop(hwnd);
    // With tabs 19 high in a client 200 wide, the box runs from 162 to 200.
    return RECT{right - 2 * side, top, right, top + side};
}

// Tabs show up to here: the arrows cover the rest.
int RowLimit(HWND hwnd, const TabData& d) { return ArrowsShown(hwnd, d) ? ArrowBox(hwnd).left : ClientWidth(hwnd); }

RECT ItemRect(HWND hwnd, const TabData& d, int index) {
    // Tabs before the first one shown get a negative x. With widths 50, 60, 70 and tab 1 first,
    // the tabs start at -48, 2 and 62.
    const int x = kRaise + WidthBefore(hwnd, d, index) - WidthBefore(hwnd, d, FirstShown(d));
    const int top = RowTop(hwnd);
    return RECT{x, top, x + ItemWidth(hwnd, d, index), top + TabHeight(hwnd)};
}

bool CanScrollOn(HWND hwnd, const TabData& d) {
    const int count = static_cast<int>(d.items.size());
    // Stops once the last tab's right edge is clear of the arrows, or when the last tab is itself
    // the first shown, which matters if that tab is wider than the row.
    return ArrowsShown(hwnd, d) && FirstShown(d) < count - 1 && ItemRect(hwnd, d, count - 1).right > RowLimit(hwnd, d);
}

// Scrolls the row so that the tab is wholly shown, where it can be.
void ShowTab(HWND hwnd, TabData& d, int index) {
    if (!(d.exStyle & TCS_EX_SCROLL) || index < 0 || index >= static_cast<int>(d.items.size()))
        return;
    // Replaces a stale value by the one really in use before it is compared and stepped.
    d.first = FirstShown(d);
    if (index < d.first)
        d.first = index;
    // Each step shifts the rectangles left, so the tab is measured anew each time. The loop ends
    // at the tab itself at the latest: one too wide for the row is then shown from its left end.
    while (d.first < index && ItemRect(hwnd, d, index).right > RowLimit(hwnd, d))
        ++d.first;
    InvalidateRect(hwnd, nullptr, true);
}

// Moves a tab to another place; the selection stays with the tab it was on.
void MoveItem(TabData& d, int from, int to) {
    // The copy must be taken before the erase. `to` is the tab's final index, counted with the tab
    // already taken out.
    TCITEM item = d.items[static_cast<std::size_t>(from)];
    d.items.erase(d.items.begin() + from);
    d.items.insert(d.items.begin() + to, item);
    // With A B C D, moving 0 to 2 gives B C A D, and a selection on B goes from 1 to 0. Moving 3
    // to 1 gives A D B C, and a selection on B goes from 1 to 2.
    if (d.selection == from)
        d.selection = to;
    else if (from < d.selection && d.selection <= to)
        --d.selection;
    else if (to <= d.selection && d.selection < from)
        ++d.selection;
}

// A drag over another tab takes the dragged one there, once the pointer
// would lie on it in its new place (so a narrow tab does not swing back).
void DragTo(HWND hwnd, TabData& d, int x) {
    for (int i = 0; i < static_cast<int>(d.items.size()); ++i) {
        const RECT r = ItemRect(hwnd, d, i);
        if (i == d.drag || x < r.left || x >= r.right || x >= RowLimit(hwnd, d))
            continue;
        const int from = d.drag;
        MoveItem(d, from, i);
        // The move is made first and measured after. Take A 40 wide at 2..42 and B 100 wide at
        // 42..142, with A dragged: after the swap A lies at 102..142, so a pointer at 50 undoes
        // the move and one at 110 keeps it.
        const RECT moved = ItemRect(hwnd, d, i);
        if (x < moved.left || x >= moved.right) {
            // The opposite move restores both the order and the selection.
            MoveItem(d, i, from);
            return;
        }
        d.drag = i;
        InvalidateRect(hwnd, nullptr, true);
        return;
    }
}

void EndDrag(HWND hwnd, TabData& d) {
    d.drag = -1;
    // Releases the capture only if this window still holds it, so that another window's capture is
    // left alone.
    if (GetCapture() == hwnd)
        ReleaseCapture();
}

// Tells the parent; the answer of TCN_SELCHANGING decides.
LRESULT NotifyParentOf(HWND hwnd, UINT code) {
    HWND parent = GetParent(hwnd);
    // Without a parent the answer is 0, which UserSelect takes as consent.
    if (!parent)
        return 0;
    NMHDR hdr;
    hdr.hwndFrom = hwnd;
    hdr.idFrom = static_cast<std::uintptr_t>(GetDlgCtrlID(hwnd));
    hdr.code = code;
    return SendMessage(parent, WM_NOTIFY, hdr.idFrom, reinterpret_cast<LPARAM>(&hdr));
}

// The user's choice: asks, selects, tells.
void UserSelect(HWND hwnd, TabData& d, int index) {
    // This check is also the end stop for the arrow keys: Left on tab 0 asks for -1 and nothing
    // happens. Choosing the current tab again sends no notification.
    if (index < 0 || index >= static_cast<int>(d.items.size()) || index == d.selection)
        return;
    if (NotifyParentOf(hwnd, TCN_SELCHANGING) != 0)
        return;
    // The parent may have destroyed the control while answering, and `d` must not be touched then.
    if (!IsWindow(hwnd))
        return;
    d.selection = index;
    ShowTab(hwnd, d, index);
    InvalidateRect(hwnd, nullptr, true);
    // Comes last because the parent may change the tabs in answer; nothing after it uses `d`.
    NotifyParentOf(hwnd, TCN_SELCHANGE);
}

// A press on an arrow scrolls a tab's width; true when it was on one.
bool PressArrow(HWND hwnd, TabData& d, POINT p) {
    RECT left, right;
    if (!TabGetScrollArrows(hwnd, &left, &right))
        return false;
    // An arrow that can scroll no further still counts as hit, so the press does not fall through
    // to a tab lying beneath it.
    if (left.Contains(p) && FirstShown(d) > 0)
        d.first = FirstShown(d) - 1;
    else if (right.Contains(p) && CanScrollOn(hwnd, d))
        d.first = FirstShown(d) + 1;
    else if (!left.Contains(p) && !right.Contains(p))
        return false;
    InvalidateRect(hwnd, nullptr, true);
    return true;
}

}  // namespace

// The item lives on this stack frame; that is enough because the handler copies it into its list
// before the call returns.
int TabInsertItem(HWND tab, int index, const std::string& text, LPARAM data) {
    TCITEM item;
    item.text = text;
    item.lParam = data;
    return static_cast<int>(SendMessage(tab, TCM_INSERTITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)));
}

int TabGetItemCount(HWND tab) {
    const TabData* d = Data(tab);
    return d ? static_cast<int>(d->items.size()) : 0;
}

int TabGetCurSel(HWND tab) {
    const TabData* d = Data(tab);
    return d ? d->selection : -1;
}

std::string TabGetItemText(HWND tab, int index) {
    const TabData* d = Data(tab);
    if (!d || index < 0 || index >= static_cast<int>(d->items.size()))
        return {};
    return d->items[static_cast<std::size_t>(index)].text;
}

// The rectangle is not clipped: a tab scrolled out or covered by the arrows still gets its full
// one. TabHitTest therefore checks the row's limit itself.
RECT TabGetItemRect(HWND tab, int index) {
    const TabData* d = Data(tab);
    if (!d || index < 0 || index >= static_cast<int>(d->items.size()))
        return RECT{};
    return ItemRect(tab, *d, index);
}

bool TabGetScrollArrows(HWND tab, RECT* left, RECT* right) {
    const TabData* d = Data(tab);
    if (!d || !ArrowsShown(tab, *d))
        return false;
    const RECT box = ArrowBox(tab);
    // A box of 162..200 is split at 181. Either output pointer may be null.
    const int middle = box.left + box.Width() / 2;
    if (left)
        *left = RECT{box.left, box.top, middle, box.bottom};
    if (right)
        *right = RECT{middle, box.top, box.right, box.bottom};
    return true;
}

int TabHitTest(HWND tab, POINT client) {
    const TabData* d = Data(tab);
    if (!d || client.x >= RowLimit(tab, *d))
        return -1;
    const int count = TabGetItemCount(tab);
    const int selected = TabGetCurSel(tab);
    // The selected tab is drawn raised over its neighbours: it wins where they overlap.
    if (selected >= 0) {
        RECT r = TabGetItemRect(tab, selected);
        // Grows the tab sideways and away from the page area, upward for a row on top and downward
        // for one at the bottom. A tab at 50..100 reaches from 48 to 102.
        r = (GetStyle(tab) & TCS_BOTTOM) ? RECT{r.left - kRaise, r.top, r.right + kRaise, r.bottom + kRaise}
                                         : RECT{r.left - kRaise, r.top - kRaise, r.right + kRaise, r.bottom};
        if (r.Contains(client))
            return selected;
    }
    for (int i = 0; i < count; ++i)
        if (TabGetItemRect(tab, i).Contains(client))
            return i;
    return -1;
}

LRESULT detail::TabControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    TabData* d = Data(hwnd);
    if (!d)
        return 0;
    switch (message) {
    case TCM_GETITEMCOUNT:
        return static_cast<LRESULT>(d->items.size());
    case TCM_SETMINTABWIDTH: {
        const int before = d->minWidth;
        d->minWidth = std::max(0, static_cast<int>(lParam));
        InvalidateRect(hwnd, nullptr, true);
        return before;
    }
    case TCM_SETEXTENDEDSTYLE: {
        const std::uint32_t before = d->exStyle;
        // Only bits in the mask change: 0x100 with mask and value 0x200 becomes 0x300, while mask
        // 0 with value 0x200 replaces everything and leaves 0x200.
        const auto mask = wParam ? static_cast<std::uint32_t>(wParam) : ~std::uint32_t{0};
        d->exStyle = (d->exStyle & ~mask) | (static_cast<std::uint32_t>(lParam) & mask);
        InvalidateRect(hwnd, nullptr, true);
        return before;
    }
    case TCM_GETEXTENDEDSTYLE:
        return d->exStyle;
    case TCM_INSERTITEM: {
        const auto* item = reinterpret_cast<const TCITEM*>(lParam);
        if (!item)
            return -1;
        const int at = std::clamp(static_cast<int>(wParam), 0, static_cast<int>(d->items.size()));
        d->items.insert(d->items.begin() + at, *item);
        // A tab put at or before the selected one pushes it along by one. The first tab of an
        // empty row becomes selected, without a notification.
        if (d->selection >= at)
            ++d->selection;
        else if (d->selection < 0)
            d->selection = 0;
        InvalidateRect(hwnd, nullptr, true);
        return at;
    }
    case TCM_GETITEM: {
        auto* item = reinterpret_cast<TCITEM*>(lParam);
        const int i = static_cast<int>(wParam);
        if (!item || i < 0 || i >= static_cast<int>(d->items.size()))
            return 0;
        *item = d->items[static_cast<std::size_t>(i)];
        return 1;
    }
    case TCM_DELETEITEM: {
        const int i = static_cast<int>(wParam);
        if (i < 0 || i >= static_cast<int>(d->items.size()))
            return 0;
        d->items.erase(d->items.begin() + i);
        // Deleting the selected tab leaves the index alone, so the next tab takes over; if it was
        // the last, the one before does, and deleting the only tab gives -1. The parent is not
        // notified.
        if (d->selection > i || d->selection >= static_cast<int>(d->items.size()))
            --d->selection;
        d->drag = -1;
        InvalidateRect(hwnd, nullptr, true);
        return 1;
    }
    case TCM_DELETEALLITEMS:
        d->items.clear();
        d->selection = -1;
        d->first = 0;
        d->drag = -1;
        InvalidateRect(hwnd, nullptr, true);
        return 1;
    case TCM_GETITEMRECT:
        if (auto* r = reinterpret_cast<RECT*>(lParam)) {
            *r = TabGetItemRect(hwnd, static_cast<int>(wParam));
            return !r->IsEmpty();
        }
        return 0;
    case TCM_GETCURSEL:
        return d->selection;
    case TCM_SETCURSEL: {
        const int old = d->selection;
        const int i = static_cast<int>(wParam);
        // The -1 for a bad index is also what a caller gets when nothing was selected before.
        if (i < 0 || i >= static_cast<int>(d->items.size()))
            return -1;
        d->selection = i;
        ShowTab(hwnd, *d, i);
        InvalidateRect(hwnd, nullptr, true);
        return old;
    }
    case TCM_ADJUSTRECT:
        if (auto* r = reinterpret_cast<RECT*>(lParam)) {
            // With tabs 19 high the row takes 21 pixels. A rectangle 0,0,200,100 becomes
            // 2,23,198,98 with tabs on top and 2,2,198,77 with tabs at the bottom; the reverse
            // adds the same amounts back.
            const int row = kRaise + TabHeight(hwnd);
            const int top = (GetStyle(hwnd) & TCS_BOTTOM) ? 0 : row, bottom = row - top;
            if (wParam)
                *r = RECT{r->left - 2, r->top - top - 2, r->right + 2, r->bottom + bottom + 2};
            else
                *r = RECT{r->left + 2, r->top + top + 2, r->right - 2, r->bottom - bottom - 2};
        }
        return 0;
    case WM_GETDLGCODE:
        // Without this a dialog would use the arrow keys to move between controls, and Left and
        // Right would not get here.
        return DLGC_WANTARROWS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
        InvalidateRect(hwnd, nullptr, true);
        return 0;
    case WM_LBUTTONDOWN: {
        const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (PressArrow(hwnd, *d, p))
            return 0;
        const int hit = TabHitTest(hwnd, p);
        if (hit >= 0) {
            if ((GetStyle(hwnd) & WS_TABSTOP) && GetFocus() != hwnd)
                SetFocus(hwnd);
            UserSelect(hwnd, *d, hit);
            // The parent may have rebuilt its bar on the choice.
            d = Data(hwnd);
            // If the parent refused the change, the selection is not the tab that was hit and no
            // drag starts. A press on the tab already selected can start one.
            if (d && (d->exStyle & TCS_EX_DRAGTABS) && d->selection == hit) {
                d->drag = hit;
                SetCapture(hwnd);
            }
        }
        return 0;
    }
    case WM_MOUSEMOVE:
        if (d->drag >= 0) {
            // Someone else has taken the capture, so the drag is over and the tab stays where it
            // is.
            if (GetCapture() != hwnd)
                d->drag = -1;
            else
                DragTo(hwnd, *d, GET_X_LPARAM(lParam));
        }
        return 0;
    case WM_LBUTTONUP:
    case WM_CANCELMODE:
        if (d->drag >= 0)
            EndDrag(hwnd, *d);
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_LEFT || wParam == VK_RIGHT) {
            UserSelect(hwnd, *d, d->selection + (wParam == VK_LEFT ? -1 : 1));
            return 0;
        }
        break;
    default:
        break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace platform
