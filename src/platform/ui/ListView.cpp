/*
 * Implements a list view control over per-window data: columns, items, two picture sets, a scroll
 * position and a selection anchor. Window messages enter through detail::ListViewProc, which hands
 * them to the click, key and scroll helpers, while the exported functions let other code read or
 * edit the same data. Selection and focus changes pass through ChangeState, which stores the bits,
 * invalidates the window and tells the parent by WM_NOTIFY. Layout is computed on demand from
 * styles, font, pictures and client size, so hit tests and scrolling work from the same rectangles
 * and row counts. The parent runs inside each notification and may edit or destroy the list, so
 * code that goes on afterwards has to look the data up again.
 */
#include "platform/ui/ListView.h"

#include <algorithm>
#include <memory>

#include "platform/Ascii.h"
#include "platform/fonts/Fonts.h"
#include "platform/ui/Controls.h"
#include "platform/ui/WindowInternal.h"

namespace platform {

namespace {

struct Column {
    std::string text;
    int width = 0;
    int format = LVCFMT_LEFT;
};
struct Item {
    // Holds at least the label, because ListViewInsertItem pushes it and TypeAhead reads texts[0]
    // without a check. It may be shorter than the column list; ListViewGetItemText reads a missing
    // entry as an empty string.
    std::vector<std::string> texts;  // the label, then the sub-items
    int image = -1;
    LPARAM data = 0;
    unsigned state = 0;
};
struct ListViewData {
    std::vector<Column> columns;
    std::vector<Item> items;
    // Indexed by LVSIL_NORMAL and LVSIL_SMALL. The first picture of a set fixes the size used to
    // lay out the whole set.
    std::vector<ListViewImage> images[2];
    // Counts rows, not items. In an icon view with 5 columns, a top of 2 means that item 10 is the
    // first one shown.
    int top = 0;      // first row shown
    // An item index, or -1 for none. Inserting and deleting items moves it so that it stays on the
    // same item.
    int anchor = -1;  // where a Shift selection runs from
    // The added 1 keeps 0 free to mean that no drag is running, even when the thumb is grabbed at
    // its very first pixel (stored as 1).
    int thumbGrab = 0;  // 1 + where the thumb was grabbed, while dragging it
};

constexpr int kIconCellWidth = 76;
constexpr int kIconSize = 32;

// The gate to the control's state. It yields null when the window is not found or is of another
// class, and the class name is compared without regard to ASCII case. The null result also serves
// as the test for whether the window survived a notification.
ListViewData* Data(HWND hwnd) {
    if (!detail::Find(hwnd) || AsciiLower(GetClassName(hwnd)) != "syslistview32")
        return nullptr;
    return detail::ExtraOf<ListViewData>(hwnd);
}

HFONT FontOf(HWND hwnd) {
    const auto* w = detail::Find(hwnd);
    return w && w->font ? w->font : GetDefaultGuiFont();
}

int FontHeight(HWND hwnd) {
    TEXTMETRIC tm;
    GetTextMetrics(FontOf(hwnd), &tm);
    // The floor of 1 keeps row heights above zero, which PageRows needs because it divides by
    // them.
    return std::max(1, tm.tmHeight);
}

// The view type is a value within a masked field, not a flag. LVS_ICON is 0, so it can only be
// recognised by comparing the masked value, not by testing a bit.
std::uint32_t View(HWND hwnd) { return GetStyle(hwnd) & LVS_TYPEMASK; }
bool IconView(HWND hwnd) { return View(hwnd) == LVS_ICON; }
bool HasHeader(HWND hwnd) { return View(hwnd) == LVS_REPORT && !(GetStyle(hwnd) & LVS_NOCOLUMNHEADER); }

int HeaderHeight(HWND hwnd) { return HasHeader(hwnd) ? FontHeight(hwnd) + 6 : 0; }

int ScrollBarWidth() { return GetSystemMetrics(SM_CXVSCROLL); }

// Rows of the view: items in the list views, lines of icons in the icon view.
int RowCount(HWND hwnd, const ListViewData& d) {
    const int n = static_cast<int>(d.items.size());
    if (!IconView(hwnd))
        return n;
    const int columns = ListViewGetIconColumns(hwnd);
    // Rounds up so that a partly filled last line counts as a row: 10 items in 4 columns give (10
    // + 3) / 4 = 3, and 0 items give 0.
    return (n + columns - 1) / columns;
}

int RowStep(HWND hwnd) { return IconView(hwnd) ? ListViewGetIconCell(hwnd).cy : ListViewGetRowHeight(hwnd); }

int PageRows(HWND hwnd) {
    RECT client;
    GetClientRect(hwnd, &client);
    // Counts whole rows only: a client height of 200 with a 20 pixel header and 18 pixel rows
    // gives 10. The result is at least 1, so paging still works in a window too small for one row.
    return std::max(1, (client.Height() - HeaderHeight(hwnd)) / RowStep(hwnd));
}

int RowOfItem(HWND hwnd, int item) { return IconView(hwnd) ? item / ListViewGetIconColumns(hwnd) : item; }

void SetTop(HWND hwnd, ListViewData& d, int top) {
    // The last allowed top leaves a full page in view: 30 rows with a page of 10 stop at 20. When
    // the rows fit on one page the limit is 0. Callers can therefore pass negative or oversized
    // values.
    top = std::clamp(top, 0, std::max(0, RowCount(hwnd, d) - PageRows(hwnd)));
    if (top != d.top) {
        d.top = top;
        InvalidateRect(hwnd, nullptr, true);
    }
}

// Fills in the common header and sends synchronously, so a structure on the caller's stack is
// enough. The parent's code runs before this returns. Without a parent nothing is sent and the
// result is 0.
LRESULT Notify(HWND hwnd, NMLISTVIEW& nm, UINT code) {
    HWND parent = GetParent(hwnd);
    if (!parent)
        return 0;
    nm.hdr.hwndFrom = hwnd;
    nm.hdr.idFrom = static_cast<std::uintptr_t>(GetDlgCtrlID(hwnd));
    nm.hdr.code = code;
    return SendMessage(parent, WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm));
}

void NotifyItem(HWND hwnd, UINT code, int item, POINT at = {}) {
    NMLISTVIEW nm;
    nm.iItem = item;
    nm.ptAction = at;
    Notify(hwnd, nm, code);
}

// Changes one item's state bits and tells the parent when they changed.
void ChangeState(HWND hwnd, int index, unsigned state, unsigned mask) {
    ListViewData* d = Data(hwnd);
    if (!d || index < 0 || index >= static_cast<int>(d->items.size()))
        return;
    Item& item = d->items[static_cast<std::size_t>(index)];
    const unsigned old = item.state;
    // Bits outside the mask keep their old value. With focus (1) set, state 2 and mask 2 give (1 &
    // ~2) | (2 & 2) = 3, so the item becomes selected and keeps the focus.
    unsigned now = (old & ~mask) | (state & mask);
    // Leaving here when nothing changes spares the parent empty notifications, and lets
    // SelectRange run over items that already have the right state.
    if (now == old)
        return;
    // Only one item carries the focus.
    if (now & LVIS_FOCUSED)
        for (std::size_t i = 0; i < d->items.size(); ++i)
            if (static_cast<int>(i) != index && (d->items[i].state & LVIS_FOCUSED))
                ChangeState(hwnd, static_cast<int>(i), 0, LVIS_FOCUSED);
    d = Data(hwnd);  // a parent may have changed the list while told
    if (!d || index >= static_cast<int>(d->items.size()))
        return;
    // The state is stored before the parent is told, so a parent that queries the list from its
    // handler sees the new value. The old focus holder has been cleared and reported by then.
    d->items[static_cast<std::size_t>(index)].state = now;
    InvalidateRect(hwnd, nullptr, true);
    NMLISTVIEW nm;
    nm.iItem = index;
    nm.uOldState = old;
    nm.uNewState = now;
    // Read before the notification goes out, and nothing touches the data after it, since the
    // handler may delete the item.
    nm.lParam = d->items[static_cast<std::size_t>(index)].data;
    Notify(hwnd, nm, LVN_ITEMCHANGED);
}

bool SingleSelect(HWND hwnd) { return (GetStyle(hwnd) & LVS_SINGLESEL) != 0; }

// Selects exactly the items from..to (either order), with the focus on `focus`.
void SelectRange(HWND hwnd, int from, int to, int focus, bool keepOthers) {
    ListViewData* d = Data(hwnd);
    if (!d)
        return;
    // Ordering the ends lets a range run upwards: from 5 to 2 selects items 2 to 5.
    const int lo = std::min(from, to), hi = std::max(from, to);
    const int count = static_cast<int>(d->items.size());
    // The window is looked up again on each pass because ChangeState can run parent code. Indices
    // that have gone out of range meanwhile are ignored by ChangeState itself.
    for (int i = 0; i < count && Data(hwnd); ++i) {
        if (i >= lo && i <= hi)
            ChangeState(hwnd, i, LVIS_SELECTED, LVIS_SELECTED);
        else if (!keepOthers)
            ChangeState(hwnd, i, 0, LVIS_SELECTED);
    }
    // The focus moves last, after the selection has settled, and its item is then scrolled into
    // view.
    ChangeState(hwnd, focus, LVIS_FOCUSED, LVIS_FOCUSED);
    ListViewEnsureVisible(hwnd, focus);
}

// A plain click or key: this item alone is selected and becomes the anchor.
void SelectOnly(HWND hwnd, int item) {
    SelectRange(hwnd, item, item, item, false);
    // Looked up afresh, because the notifications sent by SelectRange may have destroyed the
    // window.
    if (ListViewData* d = Data(hwnd))
        d->anchor = item;
}

// Where a navigation key moves the focus; -1 when it is no navigation key.
int Navigate(HWND hwnd, const ListViewData& d, unsigned key, int current) {
    const int count = static_cast<int>(d.items.size());
    if (count == 0)
        return -1;
    const bool icons = IconView(hwnd);
    const int columns = icons ? ListViewGetIconColumns(hwnd) : 1;
    // A page measured in items: 3 visible rows of 4 icons make 12. In the list views columns is 1,
    // so it equals the row count.
    const int page = PageRows(hwnd) * columns;
    if (current < 0)
        return key == VK_END ? count - 1 : 0;
    switch (key) {
    // A step that would leave the list returns the current item, so in the icon view Up on the
    // first line does not slide sideways to another column.
    case VK_UP: return current - columns >= 0 ? current - columns : current;
    case VK_DOWN: return current + columns < count ? current + columns : current;
    // Outside the icon view Left and Right yield -1, which KeyDown takes as nothing to do.
    case VK_LEFT: return icons ? std::max(0, current - 1) : -1;
    case VK_RIGHT: return icons ? std::min(count - 1, current + 1) : -1;
    case VK_HOME: return 0;
    case VK_END: return count - 1;
    // Paging moves one row less than a page, so that a row of context remains, but by at least one
    // row. The lower bound current % columns keeps the column: from item 6 with 4 columns and a
    // page of 12, max(2, 6 - 8) gives item 2.
    case VK_PRIOR: return std::max(current % columns, current - std::max(columns, page - columns));
    case VK_NEXT: {
        const int to = current + std::max(columns, page - columns);
        // Past the end, the list views go to the last item, while the icon view stays put.
        return to < count ? to : (icons ? current : count - 1);
    }
    default: return -1;
    }
}

int FocusedItem(const ListViewData& d) {
    for (std::size_t i = 0; i < d.items.size(); ++i)
        if (d.items[i].state & LVIS_FOCUSED)
            return static_cast<int>(i);
    return -1;
}

void KeyDown(HWND hwnd, unsigned key) {
    // The parent hears of the key before the list acts on it, so the data is fetched only
    // afterwards, in case the handler destroyed the window.
    if (HWND parent = GetParent(hwnd)) {
        NMLVKEYDOWN nm;
        nm.wVKey = static_cast<unsigned short>(key);
        nm.hdr.hwndFrom = hwnd;
        nm.hdr.idFrom = static_cast<std::uintptr_t>(GetDlgCtrlID(hwnd));
        nm.hdr.code = LVN_KEYDOWN;
        SendMessage(parent, WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm));
    }
    ListViewData* d = Data(hwnd);
    if (!d)
        return;
    const bool shift = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0;
    const int current = FocusedItem(*d);
    if (key == VK_RETURN) {
        // The item is -1 here when nothing has the focus.
        NotifyItem(hwnd, NM_RETURN, current);
        return;
    }
    if (key == VK_SPACE && current >= 0) {
        // Ctrl+Space flips only the selected bit of the focused item; the other items are left as
        // they are.
        if (ctrl && !SingleSelect(hwnd))
            ChangeState(hwnd, current, ListViewGetItemState(hwnd, current, LVIS_SELECTED) ^ LVIS_SELECTED, LVIS_SELECTED);
        else
            SelectRange(hwnd, current, current, current, ctrl);
        return;
    }
    if (ctrl && key == 'A' && !SingleSelect(hwnd)) {
        for (int i = 0; i < static_cast<int>(d->items.size()) && Data(hwnd); ++i)
            ChangeState(hwnd, i, LVIS_SELECTED, LVIS_SELECTED);
        return;
    }
    const int to = Navigate(hwnd, *d, key, current);
    if (to < 0)
        return;
    if (ctrl && !SingleSelect(hwnd)) {  // the focus moves, the selection stays
        ChangeState(hwnd, to, LVIS_FOCUSED, LVIS_FOCUSED);
        ListViewEnsureVisible(hwnd, to);
    } else if (shift && !SingleSelect(hwnd)) {
        // Shift extends from the stored anchor, else from the focused item, else from the target.
        // With the anchor at 3 and the focus moving from 5 to 6, items 3 to 6 end up selected.
        const int anchor = d->anchor >= 0 ? d->anchor : (current >= 0 ? current : to);
        // Kept so that further Shift moves grow or shrink the range from the same end, and written
        // before SelectRange, whose notifications run parent code.
        d->anchor = anchor;
        SelectRange(hwnd, anchor, to, to, false);
    } else {
        SelectOnly(hwnd, to);
    }
}

// Type-ahead: the next item whose label starts with the letter.
void TypeAhead(HWND hwnd, char ch) {
    ListViewData* d = Data(hwnd);
    if (!d || d->items.empty())
        return;
    const int n = static_cast<int>(d->items.size());
    const int from = FocusedItem(*d);
    const char wanted = AsciiLower(std::string(1, ch))[0];
    for (int k = 1; k <= n; ++k) {
        // Starts after the focused item and wraps round, trying that item last: with 5 items and
        // focus on 3 the order is 4, 0, 1, 2, 3. Without focus, from is -1 and the search begins
        // at item 0.
        const int i = ((from < 0 ? -1 : from) + k) % n;
        const std::string& text = d->items[static_cast<std::size_t>(i)].texts[0];
        if (!text.empty() && AsciiLower(text.substr(0, 1))[0] == wanted) {
            SelectOnly(hwnd, i);
            return;
        }
    }
}

void Click(HWND hwnd, UINT message, WPARAM flags, POINT p) {
    ListViewData* d = Data(hwnd);
    if (!d)
        return;
    const bool right = message == WM_RBUTTONDOWN;
    // Right clicks skip the header test, so LVN_COLUMNCLICK is sent for left clicks only.
    const int column = right ? -1 : ListViewHeaderHitTest(hwnd, p);
    if (column >= 0) {
        NMLISTVIEW nm;
        nm.iSubItem = column;
        Notify(hwnd, nm, LVN_COLUMNCLICK);
        return;
    }
    const int item = ListViewHitTest(hwnd, p);
    const bool shift = (flags & MK_SHIFT) != 0, ctrl = (flags & MK_CONTROL) != 0;
    const bool multi = !SingleSelect(hwnd);
    if (item < 0) {
        // A click on the empty area clears the selection.
        if (!(ctrl && multi))
            for (int i = 0; i < static_cast<int>(d->items.size()) && Data(hwnd); ++i)
                ChangeState(hwnd, i, 0, LVIS_SELECTED);
    } else if (right && (d->items[static_cast<std::size_t>(item)].state & LVIS_SELECTED)) {
        ChangeState(hwnd, item, LVIS_FOCUSED, LVIS_FOCUSED);  // a menu for the selection as it is
    } else if (ctrl && multi) {
        // Toggles the selection and takes the focus in one call, so the parent gets a single
        // notification for this item. On a selected item, (2 ^ 2) | 1 leaves just the focus.
        ChangeState(hwnd, item, (ListViewGetItemState(hwnd, item, LVIS_SELECTED) ^ LVIS_SELECTED) | LVIS_FOCUSED,
                    LVIS_SELECTED | LVIS_FOCUSED);
        if (ListViewData* again = Data(hwnd))
            again->anchor = item;
    } else if (shift && multi && d->anchor >= 0) {
        // The anchor is not moved, so successive Shift clicks all measure from the same item.
        SelectRange(hwnd, d->anchor, item, item, false);
    } else {
        SelectOnly(hwnd, item);
    }
    // The notifications above may have led the parent to destroy the list, in which case no click
    // is reported.
    if (!IsWindow(hwnd))
        return;
    const UINT code = right ? NM_RCLICK : (message == WM_LBUTTONDBLCLK ? NM_DBLCLK : NM_CLICK);
    // Sent after the selection has changed, so the handler can read the new selection. The item is
    // -1 for a click on the empty area.
    NotifyItem(hwnd, code, item, p);
}

// Mouse on the scroll bar: true when it was there.
bool ScrollMouse(HWND hwnd, ListViewData& d, UINT message, POINT p) {
    const ScrollBarInfo info = GetVerticalScrollBar(hwnd);
    if (message == WM_MOUSEMOVE && d.thumbGrab) {
        const RECT thumb = GetScrollThumbRect(info);
        // The distance the thumb can travel: the bar less an arrow button at each end, taken to be
        // as high as the bar is wide, less the thumb. A bar of 17 by 200 with a thumb of 46 leaves
        // 120.
        const int track = info.bar.Height() - 2 * info.bar.Width() - thumb.Height();
        if (track > 0 && info.count > info.page) {
            // Where the thumb's top edge would be, measured from the end of the upper button.
            // Subtracting the grab offset keeps the thumb from jumping to the pointer. With a
            // track of 120, 50 rows and a page of 10, y = 60 scrolls to 60 * 40 / 120 = 20. SetTop
            // clamps positions beyond the ends.
            const int y = p.y - (d.thumbGrab - 1) - (info.bar.top + info.bar.Width());
            SetTop(hwnd, d, MulDiv(y, info.count - info.page, track));
        }
        return true;
    }
    if (message == WM_LBUTTONUP && d.thumbGrab) {
        d.thumbGrab = 0;
        if (GetCapture() == hwnd)
            ReleaseCapture();
        return true;
    }
    // A double click counts as another press, because Windows sends it in place of the second
    // button-down; otherwise fast clicks on an arrow would lose every other step.
    if ((message != WM_LBUTTONDOWN && message != WM_LBUTTONDBLCLK) || !info.shown || !info.bar.Contains(p))
        return false;
    switch (ScrollBarHit(hwnd, p)) {
    case SB_LINEUP: SetTop(hwnd, d, d.top - 1); break;
    case SB_LINEDOWN: SetTop(hwnd, d, d.top + 1); break;
    case SB_PAGEUP: SetTop(hwnd, d, d.top - info.page); break;
    case SB_PAGEDOWN: SetTop(hwnd, d, d.top + info.page); break;
    case SB_THUMBTRACK:
        d.thumbGrab = 1 + p.y - GetScrollThumbRect(info).top;
        // Capture keeps the mouse messages coming when the pointer leaves the window during the
        // drag, including the button-up that ends it.
        SetCapture(hwnd);
        break;
    default: break;
    }
    return true;
}

}  // namespace

// --- columns

int ListViewInsertColumn(HWND list, int index, const std::string& text, int width, int format) {
    ListViewData* d = Data(list);
    if (!d)
        return -1;
    index = std::clamp(index, 0, static_cast<int>(d->columns.size()));
    d->columns.insert(d->columns.begin() + index, Column{text, std::max(0, width), format});
    // Later sub-item texts move along with their columns: inserting at 1 moves the old sub-item 1
    // to 2. Items with no text at that position need no change, as missing texts read as empty.
    for (Item& item : d->items)
        if (static_cast<int>(item.texts.size()) > index && index > 0)
            item.texts.insert(item.texts.begin() + index, std::string());
    InvalidateRect(list, nullptr, true);
    return index;
}

int ListViewGetColumnCount(HWND list) {
    const ListViewData* d = Data(list);
    return d ? static_cast<int>(d->columns.size()) : 0;
}

std::string ListViewGetColumnText(HWND list, int column) {
    const ListViewData* d = Data(list);
    if (!d || column < 0 || column >= static_cast<int>(d->columns.size()))
        return {};
    return d->columns[static_cast<std::size_t>(column)].text;
}

int ListViewGetColumnWidth(HWND list, int column) {
    const ListViewData* d = Data(list);
    if (!d || column < 0 || column >= static_cast<int>(d->columns.size()))
        return 0;
    return d->columns[static_cast<std::size_t>(column)].width;
}

bool ListViewSetColumnWidth(HWND list, int column, int width) {
    ListViewData* d = Data(list);
    if (!d || column < 0 || column >= static_cast<int>(d->columns.size()))
        return false;
    d->columns[static_cast<std::size_t>(column)].width = std::max(0, width);
    InvalidateRect(list, nullptr, true);
    return true;
}

int ListViewGetColumnFormat(HWND list, int column) {
    const ListViewData* d = Data(list);
    if (!d || column < 0 || column >= static_cast<int>(d->columns.size()))
        return LVCFMT_LEFT;
    return d->columns[static_cast<std::size_t>(column)].format;
}

// --- items

int ListViewInsertItem(HWND list, int index, const std::string& text, int image, LPARAM data) {
    ListViewData* d = Data(list);
    if (!d)
        return -1;
    // Out-of-range positions are pulled in, so -1 inserts at the front and a large index appends.
    // The return value is the position really used.
    index = std::clamp(index, 0, static_cast<int>(d->items.size()));
    Item item;
    item.texts.push_back(text);
    item.image = image;
    item.data = data;
    d->items.insert(d->items.begin() + index, std::move(item));
    // Keeps the anchor on its item: inserting at 2 moves an anchor at 3 to 4.
    if (d->anchor >= index)
        ++d->anchor;
    InvalidateRect(list, nullptr, true);
    return index;
}

bool ListViewSetItemText(HWND list, int item, int subItem, const std::string& text) {
    ListViewData* d = Data(list);
    if (!d || item < 0 || item >= static_cast<int>(d->items.size()) || subItem < 0)
        return false;
    auto& texts = d->items[static_cast<std::size_t>(item)].texts;
    // The gap is filled with empty strings: setting sub-item 3 on an item with just a label grows
    // the texts to 4. The sub-item is not checked against the column count.
    if (static_cast<int>(texts.size()) <= subItem)
        texts.resize(static_cast<std::size_t>(subItem) + 1);
    texts[static_cast<std::size_t>(subItem)] = text;
    InvalidateRect(list, nullptr, true);
    return true;
}

std::string ListViewGetItemText(HWND list, int item, int subItem) {
    const ListViewData* d = Data(list);
    if (!d || item < 0 || item >= static_cast<int>(d->items.size()) || subItem < 0)
        return {};
    const auto& texts = d->items[static_cast<std::size_t>(item)].texts;
    return subItem < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(subItem)] : std::string();
}

int ListViewGetItemImage(HWND list, int item) {
    const ListViewData* d = Data(list);
    if (!d || item < 0 || item >= static_cast<int>(d->items.size()))
        return -1;
    return d->items[static_cast<std::size_t>(item)].image;
}

LPARAM ListViewGetItemData(HWND list, int item) {
    const ListViewData* d = Data(list);
    if (!d || item < 0 || item >= static_cast<int>(d->items.size()))
        return 0;
    return d->items[static_cast<std::size_t>(item)].data;
}

bool ListViewDeleteItem(HWND list, int item) {
    ListViewData* d = Data(list);
    if (!d || item < 0 || item >= static_cast<int>(d->items.size()))
        return false;
    d->items.erase(d->items.begin() + item);
    if (d->anchor == item)
        d->anchor = -1;
    else if (d->anchor > item)
        --d->anchor;
    // Passing the unchanged top clamps it again, since the list is now shorter: with 30 rows, a
    // page of 10 and top 20, deleting one row moves top to 19.
    SetTop(list, *d, d->top);
    InvalidateRect(list, nullptr, true);
    return true;
}

bool ListViewDeleteAllItems(HWND list) {
    ListViewData* d = Data(list);
    if (!d)
        return false;
    d->items.clear();
    d->anchor = -1;
    d->top = 0;
    InvalidateRect(list, nullptr, true);
    return true;
}

int ListViewGetItemCount(HWND list) {
    const ListViewData* d = Data(list);
    return d ? static_cast<int>(d->items.size()) : 0;
}

// --- states

unsigned ListViewGetItemState(HWND list, int item, unsigned mask) {
    const ListViewData* d = Data(list);
    if (!d || item < 0 || item >= static_cast<int>(d->items.size()))
        return 0;
    return d->items[static_cast<std::size_t>(item)].state & mask;
}

bool ListViewSetItemState(HWND list, int item, unsigned state, unsigned mask) {
    ListViewData* d = Data(list);
    if (!d || item >= static_cast<int>(d->items.size()))
        return false;
    // A negative item addresses the whole list, in the loop below.
    if (item >= 0) {
        ChangeState(list, item, state, mask);
        return true;
    }
    // The count is read again on each pass because the parent may change the list while being
    // told. The focus bit is masked out, as one item at most can carry it.
    for (int i = 0; Data(list) && i < ListViewGetItemCount(list); ++i)
        ChangeState(list, i, state, mask & ~LVIS_FOCUSED);
    return true;
}

int ListViewGetNextItem(HWND list, int start, unsigned flags) {
    const ListViewData* d = Data(list);
    if (!d)
        return -1;
    // The search begins after start, so passing -1 covers the list from item 0 and passing the
    // last result continues it. An item must have all the requested bits; flags of 0 match the
    // next item whatever its state.
    for (int i = std::max(0, start + 1); i < static_cast<int>(d->items.size()); ++i)
        if ((d->items[static_cast<std::size_t>(i)].state & flags) == flags)
            return i;
    return -1;
}

int ListViewGetSelectedCount(HWND list) {
    const ListViewData* d = Data(list);
    if (!d)
        return 0;
    return static_cast<int>(std::count_if(d->items.begin(), d->items.end(), [](const Item& i) { return i.state & LVIS_SELECTED; }));
}

int ListViewGetSelectionMark(HWND list) {
    const ListViewData* d = Data(list);
    return d ? d->anchor : -1;
}

// --- pictures

void ListViewSetImages(HWND list, int which, std::vector<ListViewImage> images) {
    ListViewData* d = Data(list);
    if (!d || which < 0 || which > 1)
        return;
    d->images[which] = std::move(images);
    InvalidateRect(list, nullptr, true);
}

const ListViewImage* ListViewGetImage(HWND list, int which, int index) {
    const ListViewData* d = Data(list);
    if (!d || which < 0 || which > 1 || index < 0 || index >= static_cast<int>(d->images[which].size()))
        return nullptr;
    // Points into the stored vector, so it is valid only until ListViewSetImages replaces that set
    // or the window's data goes away.
    return &d->images[which][static_cast<std::size_t>(index)];
}

// --- layout

int ListViewGetRowHeight(HWND list) {
    const ListViewData* d = Data(list);
    const int image = d && !d->images[LVSIL_SMALL].empty() ? d->images[LVSIL_SMALL].front().height : 0;
    // The taller of text and picture, plus 2: a 13 pixel font with 16 pixel pictures gives 18.
    return std::max(FontHeight(list) + 2, image + 2);
}

namespace {

// The icon view's picture box: an icon's, or the normal pictures' when they
// are larger (thumbnails).
SIZE IconBox(HWND list) {
    const ListViewData* d = Data(list);
    const bool pictures = d && !d->images[LVSIL_NORMAL].empty();
    return SIZE{std::max(kIconSize, pictures ? d->images[LVSIL_NORMAL].front().width : 0),
                std::max(kIconSize, pictures ? d->images[LVSIL_NORMAL].front().height : 0)};
}

}  // namespace

SIZE ListViewGetIconCell(HWND list) {
    const SIZE box = IconBox(list);
    // The height stacks the box, a gap, the text line and its margin: a 32 pixel box and a 13
    // pixel font give 32 + 8 + 13 + 4 = 57. Pictures wider than the minimum cell widen it.
    return SIZE{std::max(kIconCellWidth, static_cast<int>(box.cx)), box.cy + 8 + FontHeight(list) + 4};
}

int ListViewGetIconColumns(HWND list) {
    RECT client;
    GetClientRect(list, &client);
    // The scroll bar's width is set aside whether or not the bar is shown, so its appearance
    // cannot change the column count and reflow the icons. A client width of 400 with a 17 pixel
    // bar and 76 pixel cells gives 383 / 76 = 5 columns.
    return std::max(1, (client.Width() - ScrollBarWidth()) / static_cast<int>(ListViewGetIconCell(list).cx));
}

RECT ListViewGetHeaderRect(HWND list) {
    if (!Data(list) || !HasHeader(list))
        return RECT{};
    RECT client;
    GetClientRect(list, &client);
    return RECT{0, 0, client.right, HeaderHeight(list)};
}

RECT ListViewGetItemRect(HWND list, int item, int code) {
    const ListViewData* d = Data(list);
    if (!d || item < 0 || item >= static_cast<int>(d->items.size()))
        return RECT{};
    // Relative to the first row shown, so items scrolled off the top get rectangles with negative
    // offsets.
    const int row = RowOfItem(list, item) - d->top;
    if (IconView(list)) {
        const SIZE cell = ListViewGetIconCell(list);
        const SIZE box = IconBox(list);
        // With 5 columns, cells of 76 by 57 and top 0, item 7 falls in column 2 of row 1, at x =
        // 152 and y = 57. Its 32 pixel icon box is centred from 174 to 206.
        const int x = (item % ListViewGetIconColumns(list)) * cell.cx;
        const int y = row * cell.cy;
        if (code == LVIR_ICON)
            return RECT{x + (cell.cx - box.cx) / 2, y + 2, x + (cell.cx + box.cx) / 2, y + 2 + box.cy};
        if (code == LVIR_LABEL)
            return RECT{x + 1, y + box.cy + 6, x + cell.cx - 1, y + cell.cy - 2};
        return RECT{x, y, x + cell.cx, y + cell.cy};
    }
    const int h = ListViewGetRowHeight(list);
    const int y = HeaderHeight(list) + row * h;
    int width = 0;
    for (const Column& c : d->columns)
        width += c.width;
    // Column widths count in the report view only; the other list views, and a report without
    // columns, use the full client width.
    if (d->columns.empty() || View(list) != LVS_REPORT) {
        RECT client;
        GetClientRect(list, &client);
        width = client.right;
    }
    const bool hasImage = !d->images[LVSIL_SMALL].empty();
    // Includes a gap of 4 after the picture: a width of 16 puts the icon at 2 to 18 and the label
    // at 22.
    const int imageWidth = hasImage ? d->images[LVSIL_SMALL].front().width + 4 : 0;
    const int first = d->columns.empty() || View(list) != LVS_REPORT ? width : d->columns.front().width;
    if (code == LVIR_ICON)
        return RECT{2, y + 1, 2 + imageWidth - 4, y + h - 1};
    // The right edge never falls left of the left one, even when the first column is narrower than
    // the picture.
    if (code == LVIR_LABEL)
        return RECT{2 + imageWidth, y, std::max(2 + imageWidth, first), y + h};
    return RECT{0, y, width, y + h};
}

int ListViewHitTest(HWND list, POINT p, unsigned* flags) {
    if (flags)
        *flags = LVHT_NOWHERE;
    const ListViewData* d = Data(list);
    if (!d)
        return -1;
    if (!ListViewGetHeaderRect(list).IsEmpty() && ListViewGetHeaderRect(list).Contains(p)) {
        if (flags)
            *flags = LVHT_ONHEADER;
        return -1;
    }
    const ScrollBarInfo bar = GetVerticalScrollBar(list);
    // The bar lies within the client area, so it has to be ruled out before the rows beneath it
    // are tested.
    if (bar.shown && bar.bar.Contains(p))
        return -1;
    const int first = ListViewGetTopIndex(list);
    // One row more than a page, because PageRows counts whole rows and a partly visible last row
    // can be clicked too.
    const int pageItems = (PageRows(list) + 1) * (IconView(list) ? ListViewGetIconColumns(list) : 1);
    for (int i = first; i < static_cast<int>(d->items.size()) && i < first + pageItems; ++i) {
        if (IconView(list)) {
            // Only the picture and label boxes count as the item here; the rest of the cell is
            // empty area, where a click can clear the selection.
            if (ListViewGetItemRect(list, i, LVIR_ICON).Contains(p) || ListViewGetItemRect(list, i, LVIR_LABEL).Contains(p)) {
                if (flags)
                    *flags = ListViewGetItemRect(list, i, LVIR_ICON).Contains(p) ? LVHT_ONITEMICON : LVHT_ONITEMLABEL;
                return i;
            }
        } else if (ListViewGetItemRect(list, i, LVIR_BOUNDS).Contains(p)) {
            if (flags)
                *flags = ListViewGetItemRect(list, i, LVIR_ICON).Contains(p) ? LVHT_ONITEMICON : LVHT_ONITEMLABEL;
            return i;
        }
    }
    return -1;
}

int ListViewHeaderHitTest(HWND list, POINT p) {
    const ListViewData* d = Data(list);
    const RECT header = ListViewGetHeaderRect(list);
    if (!d || header.IsEmpty() || !header.Contains(p))
        return -1;
    int x = 0;
    for (std::size_t i = 0; i < d->columns.size(); ++i) {
        // The right edge belongs to the next column: with widths of 100 and 50, x = 100 hits
        // column 1 and x = 150 hits none. A column of width 0 cannot be hit.
        if (p.x >= x && p.x < x + d->columns[i].width)
            return static_cast<int>(i);
        x += d->columns[i].width;
    }
    return -1;
}

int ListViewGetTopIndex(HWND list) {
    const ListViewData* d = Data(list);
    if (!d)
        return 0;
    return IconView(list) ? d->top * ListViewGetIconColumns(list) : d->top;
}

bool ListViewEnsureVisible(HWND list, int item) {
    ListViewData* d = Data(list);
    if (!d || item < 0 || item >= static_cast<int>(d->items.size()))
        return false;
    const int row = RowOfItem(list, item);
    // Scrolls no further than needed: a row above the view becomes the top row and one below
    // becomes the last full row. With top 0 and a page of 10, row 25 sets top to 16.
    if (row < d->top)
        SetTop(list, *d, row);
    else if (row >= d->top + PageRows(list))
        SetTop(list, *d, row - PageRows(list) + 1);
    return true;
}

void ListViewScrollInfo(HWND list, int& pos, int& count, int& page, RECT& area) {
    const ListViewData* d = Data(list);
    RECT client;
    GetClientRect(list, &client);
    const int width = ScrollBarWidth();
    // The bar begins below the header and takes the right edge of the client area. Position, count
    // and page are all in rows, so in the icon view they refer to lines of icons.
    area = RECT{std::max(0, client.right - width), HeaderHeight(list), client.right, client.bottom};
    pos = d ? d->top : 0;
    count = d ? RowCount(list, *d) : 0;
    page = PageRows(list);
}

LRESULT detail::ListViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    ListViewData* d = Data(hwnd);
    if (!d)
        return 0;
    const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_GETDLGCODE:
        // Asks the dialog manager to leave arrow keys and characters to the list, which needs them
        // for navigation and type-ahead.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(hwnd, nullptr, true);
        return 0;
    case WM_SIZE:
        // A new size changes the page, and in the icon view the column count as well, so the old
        // top may now lie past the limit.
        SetTop(hwnd, *d, d->top);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
        if (GetFocus() != hwnd)
            SetFocus(hwnd);
        // The scroll bar gets the press first; once it has taken it, the click must not reach the
        // selection code.
        if (message != WM_RBUTTONDOWN && ScrollMouse(hwnd, *d, message, p))
            return 0;
        Click(hwnd, message, wParam, p);
        return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
        ScrollMouse(hwnd, *d, message, p);
        return 0;
    case WM_MOUSEWHEEL: {
        // The high word is unsigned, so the cast restores the sign: turning one notch towards the
        // user arrives as 65416 and becomes -120, or -1 notch, which raises top by 3 rows, or by 1
        // in the icon view.
        const int notches = static_cast<std::int16_t>(HIWORD(wParam)) / WHEEL_DELTA;
        SetTop(hwnd, *d, d->top - notches * (IconView(hwnd) ? 1 : 3));
        return 0;
    }
    case WM_KEYDOWN:
        KeyDown(hwnd, static_cast<unsigned>(wParam));
        return 0;
    case WM_CHAR:
        // Control codes and the space are left out, the space because KeyDown already uses it for
        // selecting. The Ctrl test keeps shortcuts from starting a search.
        if (wParam > ' ' && GetKeyState(VK_CONTROL) >= 0)
            TypeAhead(hwnd, static_cast<char>(wParam));
        return 0;
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace platform
