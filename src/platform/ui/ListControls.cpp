// List boxes, combo boxes with their drop-down list, and the tree view: the
// item models, selection by mouse and keys, and vertical scrolling.
#include <algorithm>
#include <map>
#include <memory>

#include "platform/Ascii.h"
#include "platform/Clipboard.h"
#include "platform/fonts/Fonts.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ListView.h"
#include "platform/ui/TreeImages.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowInternal.h"

namespace platform {

using detail::Find;

namespace {

// Runs the window procedures of list boxes, combo boxes and the tree, with the query functions
// that painting and dialog code can call. List and combo messages end in one shared item handler,
// ItemsProc. A combo copies its items into a popup list that holds the mouse capture, and closing
// that list brings the choice back. Tree handles map to records with parent links, from which
// TreeVisibleRows rebuilds the flat list of shown rows on each call. The private window slots
// numbered here hold scroll, drag and drop-down state and read as 0 until set, so the code uses 0
// as "unset".
enum : int {
    kTop = -1101,        // first row shown
    kThumbGrab = -1102,  // 1 + where the thumb was grabbed, while dragging it
    kDropHeight = -1103, // a combo's height with its list dropped (the template's)
    kDropList = -1104,   // a combo's open list
    kOwnerCombo = -1105, // a drop list's combo
    kDropArmed = -1106,  // a drop list has seen the mouse inside it
    kItemHeight = -1107, // an owner-drawn list's fixed row height, once its parent said it
    kTextChosen = -1108, // a combo's whole edit text chosen (Ctrl+A): the next key replaces it
    kTextLimit = -1109,  // the most characters a combo's edit field takes typed (0: no limit)
};

// The notice of a box whose edit field's text the user changed.
constexpr UINT kComboEditChange = CBN_EDITCHANGE;

HFONT FontOf(HWND hwnd) {
    const auto* w = Find(hwnd);
    return w && w->font ? w->font : GetDefaultGuiFont();
}

int FontHeight(HWND hwnd) {
    TEXTMETRIC tm;
    GetTextMetrics(FontOf(hwnd), &tm);
    return std::max(1, tm.tmHeight);
}

bool IsCombo(HWND hwnd) { return AsciiLower(GetClassName(hwnd)) == "combobox"; }
bool IsDropList(HWND hwnd) { return AsciiLower(GetClassName(hwnd)) == "combolbox"; }

// --- owner-drawn lists

// The window whose parent measures and draws the rows: a drop list's combo.
HWND ItemSource(HWND hwnd) {
    // Until OpenDropList has stored the owning combo, a drop list counts as its own source; the
    // same holds once that combo is no longer a window.
    if (IsDropList(hwnd))
        if (HWND combo = reinterpret_cast<HWND>(GetWindowLong(hwnd, kOwnerCombo)); IsWindow(combo))
            return combo;
    return hwnd;
}

// The owner-draw bits have separate definitions for combos and list boxes, so the source window's
// class decides which one is tested. For a drop list that is the combo's style, not the popup's.
bool VariableHeights(HWND hwnd) {
    HWND source = ItemSource(hwnd);
    return (GetStyle(source) & (IsCombo(source) ? CBS_OWNERDRAWVARIABLE : LBS_OWNERDRAWVARIABLE)) != 0;
}

// Keeps the per-item records as long as the item list.
void SyncItems(detail::Window& w) {
    const std::size_t n = w.items.size();
    // New entries are 0, which means no data, not measured and not selected. Resizing works at the
    // tail only, so removing an item from the middle must erase its records at that index first,
    // as CB_DELETESTRING does.
    w.itemData.resize(n, 0);
    w.itemHeights.resize(n, 0);
    w.itemSelected.resize(n, 0);
}

// Asks the parent for an item's height; 0 when nobody answered.
int Measure(HWND hwnd, int index) {
    HWND source = ItemSource(hwnd);
    HWND parent = GetParent(source);
    if (!parent)
        return 0;
    // The parent is told about the source window (type, id, data, handle), while the width comes
    // from the window that shows the rows. The answer is capped at 255 pixels: a parent that says
    // 400 gets rows of 255.
    MEASUREITEMSTRUCT mis;
    mis.CtlType = IsCombo(source) ? ODT_COMBOBOX : ODT_LISTBOX;
    mis.CtlID = static_cast<unsigned>(GetDlgCtrlID(source));
    mis.itemID = index;
    mis.itemData = GetListItemData(source, index);
    mis.hwndItem = source;
    RECT client;
    GetClientRect(hwnd, &client);
    mis.itemWidth = static_cast<unsigned>(std::max(0, client.Width()));
    SendMessage(parent, WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
    return static_cast<int>(std::min(mis.itemHeight, 255u));
}

// The height of one row.
int RowHeight(HWND hwnd);
// Variable heights are measured when first needed and kept per item. A stored 0 means not measured
// yet; if the parent gives no height the value stays 0, the font height stands in, and the parent
// is asked again next time. Lists with fixed rows, and indexes out of range, take RowHeight.
int ItemHeight(HWND hwnd, int index) {
    auto* w = Find(hwnd);
    if (!w || !IsOwnerDrawnList(hwnd) || !VariableHeights(hwnd) || index < 0 || index >= static_cast<int>(w->items.size()))
        return RowHeight(hwnd);
    SyncItems(*w);
    int& height = w->itemHeights[static_cast<std::size_t>(index)];
    if (height <= 0)
        height = Measure(hwnd, index);
    return height > 0 ? height : FontHeight(hwnd);
}

// --- scrolling shared by the list and the tree

int RowHeight(HWND hwnd);
int RowCount(HWND hwnd);

// Counts whole rows only: a client 100 pixels high with 16-pixel rows gives 6. The result is at
// least 1, so paging and clamping still work in a window smaller than a row.
int PageRows(HWND hwnd) {
    RECT client;
    GetClientRect(hwnd, &client);
    return std::max(1, client.Height() / RowHeight(hwnd));
}

// Keeps the last page full: 20 rows with 6 showing allow a top row from 0 to 14. Callers pass any
// value, negative ones included. Passing the current top again after rows have gone or grown
// taller brings it back into range.
void SetTop(HWND hwnd, int top) {
    top = std::clamp(top, 0, std::max(0, RowCount(hwnd) - PageRows(hwnd)));
    if (top != GetWindowLong(hwnd, kTop)) {
        SetWindowLong(hwnd, kTop, top);
        InvalidateRect(hwnd, nullptr, true);
    }
}

// Scrolls as little as possible. With top 4 and a page of 6, rows 4 to 9 show; asking for row 12
// sets the top to 7, so that row becomes the last one shown.
void EnsureVisible(HWND hwnd, int row) {
    const int top = static_cast<int>(GetWindowLong(hwnd, kTop));
    if (row < top)
        SetTop(hwnd, row);
    else if (row >= top + PageRows(hwnd))
        SetTop(hwnd, row - PageRows(hwnd) + 1);
}

// Mouse on the scroll bar: true when it was there.
bool ScrollBarMouse(HWND hwnd, UINT message, POINT p) {
    // Callers offer mouse messages here before treating them as row clicks. The order matters: a
    // running drag takes moves and the release wherever the pointer is, and only then is a new
    // press tested against the bar.
    const ScrollBarInfo info = GetVerticalScrollBar(hwnd);
    const auto grab = GetWindowLong(hwnd, kThumbGrab);
    if (message == WM_MOUSEMOVE && grab) {
        const RECT thumb = GetScrollThumbRect(info);
        const int track = info.bar.Height() - 2 * info.bar.Width() - thumb.Height();
        if (track > 0 && info.count > info.page) {
            // Turns the pointer back into a row through the distance the thumb can travel. Take a
            // bar 16 wide and 200 high, 50 rows, 10 shown: the thumb is 34 long and travels 134.
            // Grabbed 5 pixels down (stored as 6), a pointer at 88 gives y = 88 - 5 - 16 = 67, and
            // 67 * 40 / 134 = row 20.
            const int y = p.y - static_cast<int>(grab - 1) - (info.bar.top + info.bar.Width());
            SetTop(hwnd, MulDiv(y, info.count - info.page, track));
        }
        return true;
    }
    if (message == WM_LBUTTONUP && grab) {
        SetWindowLong(hwnd, kThumbGrab, 0);
        if (GetCapture() == hwnd)
            ReleaseCapture();
        return true;
    }
    if ((message != WM_LBUTTONDOWN && message != WM_LBUTTONDBLCLK) || !info.shown || !info.bar.Contains(p))
        return false;
    const int top = info.pos;
    switch (ScrollBarHit(hwnd, p)) {
    case SB_LINEUP: SetTop(hwnd, top - 1); break;
    case SB_LINEDOWN: SetTop(hwnd, top + 1); break;
    case SB_PAGEUP: SetTop(hwnd, top - info.page); break;
    case SB_PAGEDOWN: SetTop(hwnd, top + info.page); break;
    case SB_THUMBTRACK:
        // Stored with 1 added, since a grab on the thumb's very first pixel would otherwise be 0
        // and read as no drag. The capture keeps moves and the release coming when the pointer
        // leaves the window.
        SetWindowLong(hwnd, kThumbGrab, 1 + p.y - GetScrollThumbRect(info).top);
        SetCapture(hwnd);
        break;
    default: break;
    }
    // A press anywhere on the shown bar counts as handled, even when no part was hit, so it never
    // selects the row beside it.
    return true;
}

void Wheel(HWND hwnd, WPARAM wParam) {
    // The high word is signed and must be narrowed before dividing: -120 read unsigned would be
    // 65416, or 545 notches. One notch away from the user (+120) moves the top up 3 rows, and -240
    // moves it down 6.
    const int notches = static_cast<std::int16_t>(HIWORD(wParam)) / WHEEL_DELTA;
    SetTop(hwnd, static_cast<int>(GetWindowLong(hwnd, kTop)) - notches * 3);
}

// --- the item model of list and combo boxes

LRESULT ItemsProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, bool combo) {
    // The CB_ and LB_ messages have different numbers but the same meaning here, so the flag picks
    // the set once and the rest is shared. Messages that match nothing go on to DefWindowProc.
    auto* w = Find(hwnd);
    if (!w)
        return 0;
    SyncItems(*w);
    auto& items = w->items;
    const auto count = static_cast<int>(items.size());
    const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
    const bool valid = index >= 0 && index < count;
    // Use this only after the valid check or an equal range test: a negative index turns into a
    // huge unsigned number.
    const auto at = static_cast<std::size_t>(index);
    const UINT add = combo ? CB_ADDSTRING : LB_ADDSTRING;
    const UINT reset = combo ? CB_RESETCONTENT : LB_RESETCONTENT;
    const UINT setSel = combo ? CB_SETCURSEL : LB_SETCURSEL;
    const UINT getSel = combo ? CB_GETCURSEL : LB_GETCURSEL;
    const UINT getCount = combo ? CB_GETCOUNT : LB_GETCOUNT;
    const UINT getText = combo ? CB_GETLBTEXT : LB_GETTEXT;
    if (message == add) {
        items.emplace_back(lParam ? reinterpret_cast<const char*>(lParam) : "");
        SyncItems(*w);
        InvalidateRect(hwnd, nullptr, true);
        // The count was taken before the item went in, so it is the new item's index: adding to a
        // list of 3 returns 3.
        return count;
    }
    if (message == (combo ? CB_SETITEMDATA : LB_SETITEMDATA)) {
        if (!valid)
            return -1;
        w->itemData[at] = lParam;
        w->itemHeights[at] = 0;  // measured again with its data
        InvalidateRect(hwnd, nullptr, true);
        return 0;
    }
    // An error is reported as -1, which a caller cannot tell from an item whose stored data is -1.
    if (message == (combo ? CB_GETITEMDATA : LB_GETITEMDATA))
        return valid ? w->itemData[at] : -1;
    if (message == (combo ? CB_GETITEMHEIGHT : LB_GETITEMHEIGHT))
        return ItemHeight(hwnd, index);
    if (!combo && message == LB_GETITEMRECT) {
        if (!valid || !lParam)
            return -1;
        *reinterpret_cast<RECT*>(lParam) = GetListItemRect(hwnd, index);
        return 0;
    }
    // These messages exist just for lists with the multiple-selection style; for others they fall
    // through to the default handling. The flags are kept as 0 or 1, which is why counting the
    // ones gives the number selected.
    if (!combo && (GetStyle(hwnd) & LBS_MULTIPLESEL)) {
        if (message == LB_GETSEL)
            return valid ? w->itemSelected[at] : -1;
        if (message == LB_GETSELCOUNT)
            return std::count(w->itemSelected.begin(), w->itemSelected.end(), 1);
        if (message == LB_SETSEL) {
            // The item travels in lParam and the new state in wParam. Item -1 means the whole
            // list, so wParam 0 with item -1 clears the selection; anything below -1 or past the
            // end is refused.
            const int item = static_cast<int>(lParam);
            if (item < -1 || item >= count)
                return -1;
            for (int i = 0; i < count; ++i)
                if (item == -1 || i == item)
                    w->itemSelected[static_cast<std::size_t>(i)] = wParam ? 1 : 0;
            InvalidateRect(hwnd, nullptr, true);
            return 0;
        }
    }
    if (message == reset) {
        // The items go first, so that SyncItems then cuts the records to nothing. Otherwise items
        // added later would take over old data, heights and selection flags.
        items.clear();
        SyncItems(*w);
        w->selection = -1;
        SetWindowLong(hwnd, kTop, 0);
        InvalidateRect(hwnd, nullptr, true);
        return 0;
    }
    if (message == setSel) {
        // Any index out of range, -1 included, clears the selection and returns -1. No notice goes
        // to the parent from here; notices come from the paths a user's action takes. A combo does
        // not scroll, as the box itself shows no rows.
        w->selection = index >= 0 && index < count ? index : -1;
        if (!combo && w->selection >= 0)
            EnsureVisible(hwnd, w->selection);
        InvalidateRect(hwnd, nullptr, true);
        return index >= 0 && index < count ? index : -1;
    }
    if (message == getSel)
        return w->selection;
    if (message == getCount)
        return count;
    // The text is written through lParam into a std::string, not into a character buffer as with
    // the system's own message. A null lParam just asks for the length.
    if (message == getText) {
        if (index < 0 || index >= count)
            return -1;
        if (lParam)
            *reinterpret_cast<std::string*>(lParam) = items[static_cast<std::size_t>(index)];
        return static_cast<LRESULT>(items[static_cast<std::size_t>(index)].size());
    }
    if (combo && message == CB_GETLBTEXTLEN)
        return index >= 0 && index < count ? static_cast<LRESULT>(items[static_cast<std::size_t>(index)].size()) : -1;
    if (combo && message == CB_DELETESTRING) {
        if (index < 0 || index >= count)
            return -1;
        // The item and its three records must leave at the same index, or the later items would be
        // paired with their neighbours' data. The selection follows its item: with 5 selected,
        // deleting 2 makes it 4, and deleting 5 leaves none.
        items.erase(items.begin() + index);
        w->itemData.erase(w->itemData.begin() + index);
        w->itemHeights.erase(w->itemHeights.begin() + index);
        w->itemSelected.erase(w->itemSelected.begin() + index);
        if (w->selection == index)
            w->selection = -1;
        else if (w->selection > index)
            --w->selection;
        InvalidateRect(hwnd, nullptr, true);
        return count - 1;
    }
    if (!combo && message == LB_GETTOPINDEX)
        return GetWindowLong(hwnd, kTop);
    if (!combo && message == LB_SETTOPINDEX) {
        SetTop(hwnd, index);
        return 0;
    }
    // The low two style bits give the kind of combo. One without an edit field has no text of its
    // own, so its window text is the selected item, or empty with no selection. Other kinds use
    // the text kept by the default handling.
    if (combo && message == WM_GETTEXT && (GetStyle(hwnd) & 0x3) == CBS_DROPDOWNLIST) {
        const std::string text = w->selection >= 0 ? items[static_cast<std::size_t>(w->selection)] : std::string();
        if (lParam)
            *reinterpret_cast<std::string*>(lParam) = text;
        return static_cast<LRESULT>(text.size());
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// The item a type-ahead letter picks: the next one starting with it.
int NextStartingWith(const std::vector<std::string>& items, int from, char ch) {
    const int n = static_cast<int>(items.size());
    const char wanted = static_cast<char>(AsciiLower(std::string(1, ch))[0]);
    for (int k = 1; k <= n; ++k) {
        // The search starts after the current item and wraps, trying that item last. From 3 among
        // 5 items the order is 4, 0, 1, 2, 3, so pressing a letter again steps through its
        // matches. With no selection it begins at 0.
        const int i = ((from < 0 ? -1 : from) + k) % n;
        const std::string& text = items[static_cast<std::size_t>(i)];
        if (!text.empty() && AsciiLower(text.substr(0, 1))[0] == wanted)
            return i;
    }
    return -1;
}

// The selection a navigation key gives among `count` rows; -1 for another key.
int NavigateTo(unsigned key, int current, int count, int page) {
    if (count <= 0)
        return -1;
    switch (key) {
    case VK_UP: return std::max(0, current - 1);
    case VK_DOWN: return std::min(count - 1, current + 1);
    case VK_HOME: return 0;
    case VK_END: return count - 1;
    // Paging moves one row less than a page, so a row stays in view as context: from row 12 with a
    // page of 6, Page Up goes to 7 and Page Down to 17, if there are that many rows.
    case VK_PRIOR: return std::max(0, current - page + 1);
    case VK_NEXT: return std::min(count - 1, std::max(0, current) + page - 1);
    default: return -1;
    }
}

// --- combo boxes

void CloseDropList(HWND combo, bool accept);

// The user's route to a new selection, with keys, type-ahead, wheel and list picks ending here. An
// index out of range or equal to the current one does nothing and sends nothing, so callers can
// pass the -1 of NavigateTo or NextStartingWith straight in.
void ComboSelect(HWND combo, int index) {
    auto* w = Find(combo);
    if (!w || index < 0 || index >= static_cast<int>(w->items.size()) || index == w->selection)
        return;
    w->selection = index;
    SetWindowLong(combo, kTextChosen, 0);
    // An open list keeps its own selection, so it has to be told, or its highlight would stay on
    // the old row.
    if (HWND list = GetComboDropList(combo))
        SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    // A box with an edit field takes the entry chosen as its text.
    if ((GetStyle(combo) & 0x3) == CBS_DROPDOWN)
        DefWindowProc(combo, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(w->items[static_cast<std::size_t>(index)].c_str()));
    InvalidateRect(combo, nullptr, true);
    // Sent last, so a parent that asks for the selection or the text while handling the notice
    // gets the new ones.
    NotifyParent(combo, CBN_SELCHANGE);
}

// Typing into a box with an edit field: characters go to the end of its
// text, Backspace takes the last one, Ctrl+V adds the clipboard's first
// line; the parent hears CBN_EDITCHANGE.
bool ComboEditChar(HWND combo, WPARAM ch)
{
    // False tells the caller that this combo has no edit field of this kind and that the character
    // may serve as type-ahead. From here on the answer is true, even for characters that change
    // nothing.
    if ((GetStyle(combo) & 0x3) != CBS_DROPDOWN)
        return false;
    if (ch == 1) {  // Ctrl+A
        SetWindowLong(combo, kTextChosen, 1);
        InvalidateRect(combo, nullptr, true);
        return true;
    }
    const bool chosen = GetWindowLong(combo, kTextChosen) != 0;
    // With the whole text chosen, editing starts from an empty string, so a typed letter or a
    // paste replaces the old text and Backspace clears it at once.
    std::string text = chosen ? std::string() : GetWindowText(combo);
    const auto limit = static_cast<std::size_t>(GetWindowLong(combo, kTextLimit));
    if (ch == VK_BACK) {
        // Backspace on an empty text returns before the notice, as nothing changed.
        if (text.empty() && !chosen)
            return true;
        if (!text.empty())
            text.pop_back();
    } else if (ch == 0x16) {  // Ctrl+V
        const std::string pasted = GetClipboardText();
        // The paste stops at the first line break: "ab\r\ncd" adds "ab". Without a break the
        // search gives npos and the whole clipboard text is taken. The limit then cuts the joined
        // text, whereas a typed character past the limit is dropped.
        text += pasted.substr(0, pasted.find_first_of("\r\n"));
        if (limit > 0 && text.size() > limit)
            text.resize(limit);
    } else if (ch >= ' ' && ch != 0x7F) {
        if (limit > 0 && text.size() >= limit)
            return true;
        text += static_cast<char>(ch);
    } else {
        return true;
    }
    SetWindowLong(combo, kTextChosen, 0);
    DefWindowProc(combo, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    InvalidateRect(combo, nullptr, true);
    NotifyParent(combo, kComboEditChange);
    return true;
}

// Opening an open list or a disabled combo does nothing. CBN_DROPDOWN goes out before the items
// are counted and copied, so a parent may fill the combo while handling it.
void OpenDropList(HWND combo) {
    if (GetComboDropList(combo) || !IsWindowEnabled(combo))
        return;
    auto* w = Find(combo);
    NotifyParent(combo, CBN_DROPDOWN);
    RECT r;
    GetWindowRect(combo, &r);
    const int rows = std::max(1, static_cast<int>(w->items.size()));
    const int rowHeight = RowHeight(combo);
    // The template's height less the box is the room for the list, never under one row, then cut
    // to what the items need; the 2 is the border. With 120 in the template, a box of 24 and rows
    // of 16, 3 items give min(96, 50) = 50 and 10 items give 96. An empty list still shows one
    // blank row.
    int height = std::max(static_cast<int>(GetWindowLong(combo, kDropHeight)) - r.Height(), rowHeight + 2);
    height = std::min(height, rows * rowHeight + 2);
    // Below the box, or above it where the work area ends.
    int top = r.bottom;
    const RECT work = GetWorkArea();
    // The list flips above the box only if it fits there in full; when neither side has room it
    // stays below.
    if (top + height > work.bottom && r.top - height >= work.top)
        top = r.top - height;
    CreateParams p;
    p.className = "ComboLBox";
    p.style = WS_POPUP | WS_BORDER;
    p.rect = RECT{r.left, top, r.right, top + height};
    p.parent = GetTopLevel(combo);
    HWND list = CreateWindowEx(std::move(p));
    if (!list)
        return;
    SendMessage(list, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(combo)), 0);
    // The popup works on copies, so items added to the combo while it is open do not appear in it.
    // Heights already measured come along and need not be asked for again.
    Find(list)->items = w->items;
    Find(list)->itemData = w->itemData;
    Find(list)->itemHeights = w->itemHeights;
    // The link to the combo must be in place before LB_SETCURSEL: scrolling to the selection needs
    // the row height, and for an owner-drawn combo that is found through this link.
    SetWindowLong(list, kOwnerCombo, reinterpret_cast<std::intptr_t>(combo));
    SetWindowLong(combo, kDropList, reinterpret_cast<std::intptr_t>(list));
    SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(w->selection), 0);
    ShowWindow(list, SW_SHOWNORMAL);
    // With the capture, the list also hears presses outside itself, which is how a click elsewhere
    // closes it.
    SetCapture(list);
    InvalidateRect(combo, nullptr, true);
}

void CloseDropList(HWND combo, bool accept) {
    HWND list = GetComboDropList(combo);
    if (!list)
        return;
    // The choice is read while the list still exists. The slot is cleared before the capture is
    // released and the window destroyed, so a nested call triggered by either finds no open list
    // and returns at the top.
    const int chosen = GetListSelection(list);
    SetWindowLong(combo, kDropList, 0);
    if (GetCapture() == list)
        ReleaseCapture();
    DestroyWindow(list);
    InvalidateRect(combo, nullptr, true);
    // A pick from the list ends with SELENDOK even when it leaves the
    // selection as it was; the parent may take that as a choice too.
    if (accept && chosen >= 0) {
        ComboSelect(combo, chosen);
        NotifyParent(combo, CBN_SELENDOK);
    }
    // An accepted new choice is announced as CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP in that
    // order; a cancelled list sends just the last one.
    NotifyParent(combo, CBN_CLOSEUP);
}

int ComboBoxHeightFor(HWND combo) { return FontHeight(combo) + 8; }

// --- trees

struct TreeItem {
    HTREEITEM parent;
    std::string text;
    LPARAM data;
    // Kept apart from the state bits; TreeGetItemState adds TVIS_EXPANDED when asked. It can be
    // set on an item without children too.
    bool expanded = false;
    unsigned state = 0;  // TVIS_SELECTED, TVIS_DROPHILITED
    int image = -1, selectedImage = -1;
    // Places need not be consecutive and may be zero or negative, because inserting at the front
    // takes one less than the lowest sibling.
    long long order = 0;  // place among its siblings, lowest first
};
// The whole state of one tree. Handles are counted up from 1 and not reused, not even after the
// tree is emptied, so an old handle is simply not found, and 0 is free to mean "no item".
struct TreeData {
    std::map<HTREEITEM, TreeItem> items;
    HTREEITEM next = 1;
    long long nextOrder = 1;
    HTREEITEM selection = 0;
    // May still name an item that has been deleted, so TreeGetHotItem looks it up before returning
    // it.
    HTREEITEM hot = 0;
    std::vector<ListViewImage> images;
};

// Copies the places out first so that sorting needs no map lookups. Equal places keep the order
// they came in. The handles must exist, since indexing the map with an unknown one would create an
// empty item.
void SortBySiblingOrder(TreeData& t, std::vector<HTREEITEM>& siblings) {
    std::vector<std::pair<long long, HTREEITEM>> keyed;
    keyed.reserve(siblings.size());
    for (HTREEITEM h : siblings)
        keyed.emplace_back(t.items[h].order, h);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        siblings[i] = keyed[i].second;
}

// Between a row's picture and its label.
constexpr int kImageGap = 2;

TreeData* Tree(HWND hwnd) {
    auto* w = Find(hwnd);
    // The class is tested before the cast because the cast itself checks nothing. The null result
    // for other windows also serves RowHeight and RowCount as their test for a tree. The data is
    // created at first use.
    if (!w || GetClassName(hwnd) != "SysTreeView32")
        return nullptr;
    if (!w->extra)
        w->extra = std::make_shared<TreeData>();
    return static_cast<TreeData*>(w->extra.get());
}

int RowHeight(HWND hwnd) {
    if (Tree(hwnd))
        return TreeGetRowHeight(hwnd);
    if (!IsOwnerDrawnList(hwnd) || VariableHeights(hwnd))
        return FontHeight(hwnd);
    HWND source = ItemSource(hwnd);
    // A fixed height is asked for once, with item 0, and kept on the source window, so a combo and
    // its drop list share it. Without an answer nothing is stored and the font height is used.
    // Variable-height lists get the font height here as a working value; ItemHeight gives the real
    // one.
    int height = static_cast<int>(GetWindowLong(source, kItemHeight));
    if (height <= 0 && (height = Measure(hwnd, 0)) > 0)
        SetWindowLong(source, kItemHeight, height);
    return height > 0 ? height : FontHeight(hwnd);
}

int RowCount(HWND hwnd) {
    if (Tree(hwnd))
        return static_cast<int>(TreeVisibleRows(hwnd).size());
    const auto* w = Find(hwnd);
    return w ? static_cast<int>(w->items.size()) : 0;
}

int RowOf(const std::vector<TreeRow>& rows, HTREEITEM item) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].item == item)
            return static_cast<int>(i);
    return -1;
}

void TreeSelectAndShow(HWND tree, HTREEITEM item) {
    if (!item || item == TreeGetSelection(tree))
        return;
    // Selecting comes first because it opens the item's ancestors; the rows are rebuilt
    // afterwards, when the item has a row to scroll to.
    TreeSelectItem(tree, item);
    const int row = RowOf(TreeVisibleRows(tree), item);
    if (row >= 0)
        EnsureVisible(tree, row);
}

void TreeKey(HWND tree, unsigned key) {
    const auto rows = TreeVisibleRows(tree);
    if (rows.empty())
        return;
    const HTREEITEM selected = TreeGetSelection(tree);
    const int row = RowOf(rows, selected);
    // Keys that move by rows are settled first, and they work without a selection. The branch keys
    // below need a selected item that is shown.
    if (const int to = NavigateTo(key, row, static_cast<int>(rows.size()), PageRows(tree)); to >= 0) {
        TreeSelectAndShow(tree, rows[static_cast<std::size_t>(to)].item);
        return;
    }
    if (row < 0)
        return;
    const TreeRow& current = rows[static_cast<std::size_t>(row)];
    switch (key) {
    case VK_RIGHT:
        // The first press of Right opens the item, the next goes to its first child. Taking the
        // front of the child list is sound because hasChildren was just tested.
        if (!current.expanded)
            TreeExpand(tree, current.item, TVE_EXPAND);
        else if (current.hasChildren)
            TreeSelectAndShow(tree, TreeGetChildren(tree, current.item).front());
        break;
    case VK_LEFT:
        // A leaf can be marked expanded, as Right does that too, so children are required here;
        // otherwise Left on such a leaf would close nothing and not reach the parent.
        if (current.expanded && current.hasChildren)
            TreeExpand(tree, current.item, TVE_COLLAPSE);
        else if (HTREEITEM parent = TreeGetParent(tree, current.item))
            TreeSelectAndShow(tree, parent);
        break;
    case VK_ADD:
        TreeExpand(tree, current.item, TVE_EXPAND);
        break;
    case VK_SUBTRACT:
        TreeExpand(tree, current.item, TVE_COLLAPSE);
        break;
    default:
        break;
    }
}

}  // namespace

// --- scroll bars

ScrollBarInfo GetVerticalScrollBar(HWND control) {
    ScrollBarInfo info;
    if (!IsWindow(control))
        return info;
    RECT client;
    GetClientRect(control, &client);
    const int width = GetSystemMetrics(SM_CXVSCROLL);
    // The bar's rectangle is filled in even when the bar does not show, so readers must look at
    // the shown flag as well.
    info.bar = RECT{std::max(0, client.right - width), 0, client.right, client.bottom};
    const std::string cls = AsciiLower(GetClassName(control));
    if (cls == "edit") {
        if (!(GetStyle(control) & ES_MULTILINE) || !(GetStyle(control) & WS_VSCROLL))
            return info;
        const EditView view = GetEditView(control);
        // An edit's bar follows its style and shows even when the text fits, while lists and trees
        // show theirs only with more rows than a page.
        info.shown = true;
        info.pos = view.firstLine;
        info.count = static_cast<int>(GetEditLines(control).size());
        info.page = std::max(1, view.format.Height() / view.lineHeight);
        // Above the horizontal bar.
        if (GetStyle(control) & WS_HSCROLL)
            info.bar.bottom = std::max(info.bar.top, info.bar.bottom - GetSystemMetrics(SM_CYHSCROLL));
        return info;
    }
    if (cls == "syslistview32") {
        ListViewScrollInfo(control, info.pos, info.count, info.page, info.bar);
        info.shown = info.count > info.page && client.Width() > width;
        return info;
    }
    if (cls != "listbox" && cls != "combolbox" && cls != "systreeview32")
        return info;
    info.page = std::max(1, client.Height() / RowHeight(control));
    info.count = RowCount(control);
    info.pos = static_cast<int>(GetWindowLong(control, kTop));
    info.shown = info.count > info.page && client.Width() > width;
    return info;
}

RECT GetScrollThumbRect(const ScrollBarInfo& info) {
    // The arrows are square: as deep as the bar is thin.
    const int arrow = info.across ? info.bar.Height() : info.bar.Width();
    const int start = info.across ? info.bar.left : info.bar.top;
    const int track = (info.across ? info.bar.Width() : info.bar.Height()) - 2 * arrow;
    // No thumb without more rows than a page, which also keeps the division below away from zero,
    // nor when the track has no room for the smallest thumb of 8.
    if (!info.shown || info.count <= info.page || track <= 8)
        return RECT{};
    // The length is the visible share of the track. A bar 16 wide and 200 high has a track of 168;
    // with 10 of 50 rows shown the thumb is 34. At position 20 it starts at 16 + 67 = 83, and at
    // the last position, 40, it ends at 184, right at the lower arrow.
    const int length = std::max(8, MulDiv(track, info.page, info.count));
    const int from = start + arrow + MulDiv(track - length, info.pos, info.count - info.page);
    return info.across ? RECT{from, info.bar.top, from + length, info.bar.bottom}
                       : RECT{info.bar.left, from, info.bar.right, from + length};
}

// Checks run from the ends inward: arrows, then before the thumb, after it, and the thumb itself.
// The vertical codes are returned for a horizontal bar too, so SB_LINEUP means left there. With no
// thumb, the space between the arrows gives -1.
int ScrollBarPartAt(const ScrollBarInfo& info, POINT p) {
    if (!info.shown || !info.bar.Contains(p))
        return -1;
    const int arrow = info.across ? info.bar.Height() : info.bar.Width();
    const int at = info.across ? p.x : p.y;
    if (at < (info.across ? info.bar.left : info.bar.top) + arrow)
        return SB_LINEUP;
    if (at >= (info.across ? info.bar.right : info.bar.bottom) - arrow)
        return SB_LINEDOWN;
    const RECT thumb = GetScrollThumbRect(info);
    if (thumb.IsEmpty())
        return -1;
    if (at < (info.across ? thumb.left : thumb.top))
        return SB_PAGEUP;
    if (at >= (info.across ? thumb.right : thumb.bottom))
        return SB_PAGEDOWN;
    return SB_THUMBTRACK;
}

int ScrollBarHit(HWND control, POINT p) { return ScrollBarPartAt(GetVerticalScrollBar(control), p); }

// --- list boxes and drop lists

LRESULT detail::ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* w = Find(hwnd);
    if (!w)
        return 0;
    const bool drop = IsDropList(hwnd);
    const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    auto rowAt = [&](POINT at) {
        if (at.y < 0)
            return -1;
        const int count = static_cast<int>(w->items.size());
        // Walks down row by row from the top one because heights may differ. A point above the
        // client or below the last row gives -1, which select and toggle ignore; the horizontal
        // position is not looked at.
        for (int row = std::max(0, static_cast<int>(GetWindowLong(hwnd, kTop))); row < count; ++row) {
            const RECT r = GetListItemRect(hwnd, row);
            if (at.y < r.bottom)
                return row;
        }
        return -1;
    };
    const bool multiple = !drop && (GetStyle(hwnd) & LBS_MULTIPLESEL);
    // A multiple-selection list: a click or Space turns the item over.
    auto toggle = [&](int row) {
        if (row < 0)
            return;
        SyncItems(*w);
        w->itemSelected[static_cast<std::size_t>(row)] ^= 1;
        // In a multiple-selection list this number is just the caret; what is selected is in
        // itemSelected.
        w->selection = row;
        InvalidateRect(hwnd, nullptr, true);
        NotifyParent(hwnd, LBN_SELCHANGE);
    };
    auto select = [&](int row) {
        // Reselecting the current row stops here without a notice. That keeps mouse moves within
        // one row of a drop list from repainting it.
        if (row < 0 || row == w->selection)
            return;
        if (multiple) {  // the keys move the caret only
            w->selection = row;
            EnsureVisible(hwnd, row);
            InvalidateRect(hwnd, nullptr, true);
            return;
        }
        w->selection = row;
        EnsureVisible(hwnd, row);
        InvalidateRect(hwnd, nullptr, true);
        // A drop list stays silent, since its pick is provisional until CloseDropList hands it to
        // the combo, which then sends the notices.
        if (!drop)
            NotifyParent(hwnd, LBN_SELCHANGE);
    };
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(hwnd, nullptr, true);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        if (drop) {
            RECT client;
            GetClientRect(hwnd, &client);
            HWND combo = reinterpret_cast<HWND>(GetWindowLong(hwnd, kOwnerCombo));
            if (!client.Contains(p)) {  // a click elsewhere closes the list
                CloseDropList(combo, false);
                return 0;
            }
            if (ScrollBarMouse(hwnd, message, p))
                return 0;
            // Marks that the mouse has been used inside the list. Without the mark, the button
            // release belonging to the click that opened the list could already close it.
            SetWindowLong(hwnd, kDropArmed, 1);
            select(rowAt(p));
            return 0;
        }
        // Only a plain list box takes the focus. A drop list leaves it with the combo, whose
        // WM_KILLFOCUS handling would close the list.
        if (GetFocus() != hwnd)
            SetFocus(hwnd);
        if (ScrollBarMouse(hwnd, message, p))
            return 0;
        // The second press of a double click arrives as WM_LBUTTONDBLCLK and goes to select, so a
        // double click turns the item over once, not twice.
        if (multiple && message == WM_LBUTTONDOWN) {
            toggle(rowAt(p));
        } else if (message == WM_LBUTTONDOWN && rowAt(p) >= 0 && rowAt(p) == w->selection) {
            // A click on the chosen row tells the owner as any click does:
            // lists that act on a click (the undo history) act on that row too.
            NotifyParent(hwnd, LBN_SELCHANGE);
        } else {
            select(rowAt(p));
        }
        if (message == WM_LBUTTONDBLCLK && rowAt(p) >= 0)
            NotifyParent(hwnd, LBN_DBLCLK);
        return 0;
    }
    case WM_MOUSEMOVE:
        if (ScrollBarMouse(hwnd, message, p))
            return 0;
        if (drop) {
            RECT client;
            GetClientRect(hwnd, &client);
            if (client.Contains(p) && !GetVerticalScrollBar(hwnd).bar.Contains(p)) {
                // Passing over a row picks it in the list without a button held; the combo keeps
                // its own selection until the list is closed with a pick.
                SetWindowLong(hwnd, kDropArmed, 1);
                select(rowAt(p));
            }
        }
        return 0;
    case WM_LBUTTONUP:
        if (ScrollBarMouse(hwnd, message, p))
            return 0;
        if (drop) {
            RECT client;
            GetClientRect(hwnd, &client);
            // The release of the click that opened the list lands on the box.
            if (client.Contains(p) && GetWindowLong(hwnd, kDropArmed) && !GetVerticalScrollBar(hwnd).bar.Contains(p))
                CloseDropList(reinterpret_cast<HWND>(GetWindowLong(hwnd, kOwnerCombo)), true);
        }
        return 0;
    case WM_MOUSEWHEEL:
        Wheel(hwnd, wParam);
        return 0;
    case WM_KEYDOWN:
        // Keys that do not navigate give -1, which select ignores.
        select(NavigateTo(static_cast<unsigned>(wParam), w->selection, static_cast<int>(w->items.size()), PageRows(hwnd)));
        return 0;
    case WM_CHAR:
        if (multiple && wParam == ' ')
            toggle(w->selection);
        else if (wParam > ' ')
            select(NextStartingWith(w->items, w->selection, static_cast<char>(wParam)));
        return 0;
    default:
        return ItemsProc(hwnd, message, wParam, lParam, false);
    }
}

// --- combo boxes

LRESULT detail::ComboProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* w = Find(hwnd);
    if (!w)
        return 0;
    switch (message) {
    case WM_CREATE:
        // The template's height is that of the box with its list dropped; the
        // window itself is the box, so it hides nothing below it.
        SetWindowLong(hwnd, kDropHeight, w->rect.Height());
        // Takes the smaller of the two heights: a template of 120 with a 16-pixel font leaves a
        // box of 24, while a template of 20 stays 20. The full height was stored just before, as
        // OpenDropList needs it.
        w->rect.bottom = w->rect.top + std::min(w->rect.Height(), ComboBoxHeightFor(hwnd));
        return 0;
    case WM_SETFONT: {
        // The font is passed on before the height is worked out, because ComboBoxHeightFor
        // measures the font the window has at that moment. The drop height stays as it was, so a
        // later, larger font can still make the box grow.
        DefWindowProc(hwnd, message, wParam, lParam);
        const int height = std::min(static_cast<int>(GetWindowLong(hwnd, kDropHeight)), ComboBoxHeightFor(hwnd));
        if (height > 0 && height != w->rect.Height())
            SetWindowPos(hwnd, nullptr, 0, 0, w->rect.Width(), height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_GETDLGCODE:
        // With its list open the combo asks for all keys, so that Enter and Escape reach it
        // instead of working the dialog's buttons.
        return GetComboDropList(hwnd) ? DLGC_WANTALLKEYS : (DLGC_WANTARROWS | DLGC_WANTCHARS);
    case WM_SETFOCUS:
        InvalidateRect(hwnd, nullptr, true);
        return 0;
    case WM_KILLFOCUS:
        CloseDropList(hwnd, false);
        InvalidateRect(hwnd, nullptr, true);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        if (GetFocus() != hwnd)
            SetFocus(hwnd);
        // A box with an edit field drops its list only from its arrow: a
        // click on the text is for typing.
        RECT client;
        GetClientRect(hwnd, &client);
        // The text ends where the arrow begins: the client's right edge less a 2-pixel frame and
        // the arrow's width. An open list closes on a click anywhere in the box; this test matters
        // only for opening it.
        const bool onText = (GetStyle(hwnd) & 0x3) == CBS_DROPDOWN &&
                            GET_X_LPARAM(lParam) < client.right - 2 - GetSystemMetrics(SM_CXVSCROLL);
        if (GetComboDropList(hwnd))
            CloseDropList(hwnd, false);
        else if (!onText)
            OpenDropList(hwnd);
        return 0;
    }
    case WM_KEYDOWN: {
        const auto key = static_cast<unsigned>(wParam);
        const bool dropped = GetComboDropList(hwnd) != nullptr;
        // F4 and Alt with an arrow open the list, or close it taking the row picked. A negative
        // key state means Alt is held. WM_SYSKEYDOWN below does the same for an Alt combination
        // that arrives as a system key.
        if (key == 0x73 /* F4 */ || ((key == VK_DOWN || key == VK_UP) && GetKeyState(VK_MENU) < 0)) {
            dropped ? CloseDropList(hwnd, true) : OpenDropList(hwnd);
            return 0;
        }
        if (dropped && (key == VK_RETURN || key == VK_ESCAPE)) {
            CloseDropList(hwnd, key == VK_RETURN);
            return 0;
        }
        // With a page of 1, Page Up and Page Down work out to the current row and so leave an
        // existing selection alone.
        ComboSelect(hwnd, NavigateTo(key, w->selection, static_cast<int>(w->items.size()), 1));
        return 0;
    }
    case WM_SYSKEYDOWN:
        if (wParam == VK_DOWN || wParam == VK_UP) {
            GetComboDropList(hwnd) ? CloseDropList(hwnd, true) : OpenDropList(hwnd);
            return 0;
        }
        break;
    case WM_CHAR:
        if (ComboEditChar(hwnd, wParam))
            return 0;
        if (wParam > ' ')
            ComboSelect(hwnd, NextStartingWith(w->items, w->selection, static_cast<char>(wParam)));
        return 0;
    case WM_MOUSEWHEEL:
        if (!GetComboDropList(hwnd)) {
            const int notches = static_cast<std::int16_t>(HIWORD(wParam)) / WHEEL_DELTA;
            ComboSelect(hwnd, std::clamp(w->selection - notches, 0, static_cast<int>(w->items.size()) - 1));
        }
        return 0;
    case WM_ENABLE:
        if (!wParam)
            CloseDropList(hwnd, false);
        return 0;
    case WM_DESTROY:
        // The popup belongs to the top-level window, not to the combo, so it is destroyed here.
        // This skips CloseDropList, so no notices go out for a combo that is going away.
        if (HWND list = GetComboDropList(hwnd)) {
            SetWindowLong(hwnd, kDropList, 0);
            DestroyWindow(list);
        }
        return 0;
    case CB_SHOWDROPDOWN:
        wParam ? OpenDropList(hwnd) : CloseDropList(hwnd, false);
        return 1;
    case CB_GETDROPPEDSTATE:
        return GetComboDropList(hwnd) ? 1 : 0;
    case CB_LIMITTEXT:
        // The limit applies to typing and pasting. An entry chosen from the list becomes the text
        // at its full length.
        SetWindowLong(hwnd, kTextLimit, static_cast<std::intptr_t>(wParam));
        return 1;
    default:
        break;
    }
    return ItemsProc(hwnd, message, wParam, lParam, true);
}

int GetComboBoxHeight(HWND combo) { return IsCombo(combo) ? GetWindowRectInParent(combo).Height() : 0; }

HWND GetComboDropList(HWND combo) {
    // The stored handle is checked on each use, so a list destroyed by other means counts as
    // closed.
    HWND list = reinterpret_cast<HWND>(GetWindowLong(combo, kDropList));
    return IsWindow(list) ? list : nullptr;
}

std::vector<std::string> GetListItems(HWND control) {
    auto* w = Find(control);
    return w ? w->items : std::vector<std::string>{};
}

// For a multiple-selection list this is the caret row, which need not be selected;
// GetListItemSelected tells about single rows.
int GetListSelection(HWND control) {
    auto* w = Find(control);
    return w ? w->selection : -1;
}

int GetListTopIndex(HWND control) { return static_cast<int>(GetWindowLong(control, kTop)); }
int GetListRowHeight(HWND control) { return RowHeight(control); }

HWND GetDropListCombo(HWND list) {
    if (!IsDropList(list))
        return nullptr;
    HWND combo = reinterpret_cast<HWND>(GetWindowLong(list, kOwnerCombo));
    return IsWindow(combo) ? combo : nullptr;
}

bool IsOwnerDrawnList(HWND control) {
    // A drop list has no owner-draw style of its own here; the answer comes from its combo.
    HWND source = ItemSource(control);
    const std::uint32_t style = GetStyle(source);
    if (IsCombo(source))
        return (style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0;
    return AsciiLower(GetClassName(source)) == "listbox" && (style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
}

RECT GetListItemRect(HWND control, int index) {
    auto* w = Find(control);
    if (!w || index < 0 || index >= static_cast<int>(w->items.size()))
        return RECT{};
    RECT client;
    GetClientRect(control, &client);
    // Rows stop at the scroll bar when it shows, so drawing and hit tests leave the bar alone.
    const ScrollBarInfo bar = GetVerticalScrollBar(control);
    const int right = bar.shown ? bar.bar.left : client.right;
    const int top = static_cast<int>(GetWindowLong(control, kTop));
    int y = 0;
    // The offset is the sum of the heights between the top row and this one. With top 4 and
    // heights of 16 and 20 for rows 4 and 5, row 6 starts at 36. A row above the top gets a
    // negative offset from the second loop, and a row below the client is not cut off.
    for (int i = top; i < index; ++i)
        y += ItemHeight(control, i);
    for (int i = index; i < top; ++i)
        y -= ItemHeight(control, i);
    return RECT{0, y, right, y + ItemHeight(control, index)};
}

LPARAM GetListItemData(HWND control, int index) {
    auto* w = Find(control);
    if (!w || index < 0 || index >= static_cast<int>(w->items.size()))
        return 0;
    // Items can be placed without their records, so the records are brought to length before
    // indexing.
    SyncItems(*w);
    return w->itemData[static_cast<std::size_t>(index)];
}

bool GetListItemSelected(HWND control, int index) {
    auto* w = Find(control);
    if (!w || index < 0 || index >= static_cast<int>(w->items.size()))
        return false;
    if (!(GetStyle(control) & LBS_MULTIPLESEL) || IsDropList(control))
        return index == w->selection;
    SyncItems(*w);
    return w->itemSelected[static_cast<std::size_t>(index)] != 0;
}

// --- the tree view

namespace {

void SetHot(HWND tree, HTREEITEM item) {
    TreeData* t = Tree(tree);
    if (!t || t->hot == item)
        return;
    t->hot = item;
    InvalidateRect(tree, nullptr, true);
}

// The row whose picture or label is under the pointer turns hot until the
// pointer leaves it or the tree.
void TrackHot(HWND tree, POINT p) {
    if (!(GetStyle(tree) & TVS_TRACKSELECT))
        return;
    unsigned where = 0;
    const HTREEITEM item = TreeHitTest(tree, p, &where);
    SetHot(tree, (where & TVHT_ONITEM) ? item : 0);
    // Asks for WM_MOUSELEAVE, on which TreeProc clears the hot row; without it the row would stay
    // hot after the pointer left the tree.
    TrackMouseLeave(tree);
}

}  // namespace

LRESULT detail::TreeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(hwnd, nullptr, true);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        if (GetFocus() != hwnd)
            SetFocus(hwnd);
        if (ScrollBarMouse(hwnd, message, p))
            return 0;
        const auto rows = TreeVisibleRows(hwnd);
        const int row = TreeGetTopRow(hwnd) + p.y / TreeGetRowHeight(hwnd);
        // The sign of y needs its own test: -5 / 16 is 0 in integer division, so a point just
        // above the client would count as the top row.
        if (p.y < 0 || row >= static_cast<int>(rows.size()))
            return 0;
        const TreeRow& r = rows[static_cast<std::size_t>(row)];
        const int indent = r.depth * 16;
        // The expand button opens or closes the branch and selects nothing.
        const bool onButton = p.x >= indent && p.x < indent + 16 && r.hasChildren;
        // A double click on the label opens or closes the branch; its first press has already
        // selected the item. On the button each press toggles.
        if (message == WM_LBUTTONDBLCLK || onButton)
            TreeExpand(hwnd, r.item, TVE_TOGGLE);
        if (message == WM_LBUTTONDOWN && !onButton)
            TreeSelectAndShow(hwnd, r.item);
        return 0;
    }
    case WM_MOUSEMOVE:
        TrackHot(hwnd, p);
        ScrollBarMouse(hwnd, message, p);
        return 0;
    case WM_MOUSELEAVE:
        SetHot(hwnd, 0);
        return 0;
    case WM_LBUTTONUP:
        ScrollBarMouse(hwnd, message, p);
        return 0;
    case WM_MOUSEWHEEL:
        Wheel(hwnd, wParam);
        return 0;
    case WM_KEYDOWN: {
        unsigned key = static_cast<unsigned>(wParam);
        if (key == VK_OEM_PLUS && GetKeyState(VK_SHIFT) >= 0)
            key = 0;  // "=": the "+" comes as a character with Shift
        else if (key == VK_OEM_PLUS)
            key = VK_ADD;
        else if (key == VK_OEM_MINUS)
            key = VK_SUBTRACT;
        TreeKey(hwnd, key);
        return 0;
    }
    case WM_CHAR:
        // The key press may have done the same through WM_KEYDOWN already. The second request does
        // no harm, because TreeExpand returns early when the item is in the wanted state.
        if (wParam == '+' || wParam == '-') {
            const HTREEITEM item = TreeGetSelection(hwnd);
            if (item)
                TreeExpand(hwnd, item, wParam == '+' ? TVE_EXPAND : TVE_COLLAPSE);
        }
        return 0;
    default:
        break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

HTREEITEM TreeInsertItem(HWND tree, HTREEITEM parent, const std::string& text, LPARAM data) {
    return TreeInsertItemAfter(tree, parent, TVI_LAST, text, data);
}

HTREEITEM TreeInsertItemAfter(HWND tree, HTREEITEM parent, HTREEITEM after, const std::string& text, LPARAM data) {
    TreeData* t = Tree(tree);
    // An unknown parent gives 0 and inserts nothing. Both 0 and TVI_ROOT are taken as the top
    // level, but TVI_ROOT is what gets stored, so later comparisons need one value.
    if (!t || (parent != TVI_ROOT && parent != 0 && !t->items.count(parent)))
        return 0;
    if (parent == 0)
        parent = TVI_ROOT;
    long long order = t->nextOrder++;
    if (after == TVI_FIRST) {
        // Goes one below the lowest sibling: with places 1 and 2 the new item gets 0, and the next
        // one at the front gets -1. Without siblings it keeps the number just drawn.
        for (const auto& [h, item] : t->items)
            if (item.parent == parent)
                order = std::min(order, item.order - 1);
    } else if (after != TVI_LAST && t->items.count(after) && t->items[after].parent == parent) {
        // The later siblings move up one place to make room.
        order = t->items[after].order + 1;
        // With A, B, C at 1, 2, 3, inserting after A takes place 2 and moves B to 3 and C to 4.
        // The counter is kept above any moved place, so that a later TVI_LAST still lands at the
        // end.
        for (auto& [h, item] : t->items)
            if (item.parent == parent && item.order >= order) {
                ++item.order;
                t->nextOrder = std::max(t->nextOrder, item.order + 1);
            }
    }
    const HTREEITEM item = t->next++;
    t->items[item] = TreeItem{parent, text, data};
    t->items[item].order = order;
    InvalidateRect(tree, nullptr, true);
    return item;
}

void TreeDeleteAllItems(HWND tree) {
    if (TreeData* t = Tree(tree)) {
        // The handle counter and the pictures stay. The selection is dropped without a
        // TVN_SELCHANGED.
        t->items.clear();
        t->selection = 0;
        SetWindowLong(tree, kTop, 0);
        InvalidateRect(tree, nullptr, true);
    }
}

// Item 0 clears the selection. Selecting the current item again still sends the notice;
// TreeSelectAndShow filters that case for mouse and keys.
bool TreeSelectItem(HWND tree, HTREEITEM item) {
    TreeData* t = Tree(tree);
    if (!t || (item != 0 && !t->items.count(item)))
        return false;
    // The new selection's ancestors open so that it can be seen.
    for (HTREEITEM up = item ? t->items[item].parent : TVI_ROOT; up != TVI_ROOT && t->items.count(up);
         up = t->items[up].parent)
        t->items[up].expanded = true;
    NMTREEVIEW nm;
    nm.hdr = NMHDR{tree, static_cast<std::uintptr_t>(GetDlgCtrlID(tree)), TVN_SELCHANGED};
    // The old selection is recorded before it is overwritten below.
    nm.itemOld = t->selection;
    nm.itemNew = item;
    nm.newData = item ? t->items[item].data : 0;
    if (t->selection && t->items.count(t->selection))
        t->items[t->selection].state &= ~static_cast<unsigned>(TVIS_SELECTED);
    t->selection = item;
    if (item)
        t->items[item].state |= TVIS_SELECTED;
    InvalidateRect(tree, nullptr, true);
    // Sent when the new state is complete, so a handler that asks for the selection gets the new
    // item.
    if (HWND parent = GetParent(tree))
        SendMessage(parent, WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID(tree)), reinterpret_cast<LPARAM>(&nm));
    return true;
}

bool TreeExpand(HWND tree, HTREEITEM item, unsigned action) {
    TreeData* t = Tree(tree);
    if (!t || !t->items.count(item))
        return false;
    // Any action other than toggle and expand collapses. An item already in the wanted state
    // returns true without asking the parent.
    const bool expand = action == TVE_TOGGLE ? !t->items[item].expanded : action == TVE_EXPAND;
    if (expand == t->items[item].expanded)
        return true;
    NMTREEVIEW nm;
    nm.hdr = NMHDR{tree, static_cast<std::uintptr_t>(GetDlgCtrlID(tree)), TVN_ITEMEXPANDING};
    nm.itemOld = item;
    nm.itemNew = item;
    // Tells the parent which way the branch is about to go; the notice is sent before the change,
    // and a nonzero answer stops it.
    nm.newData = expand ? TVE_EXPAND : TVE_COLLAPSE;
    if (HWND parent = GetParent(tree))
        if (SendMessage(parent, WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID(tree)), reinterpret_cast<LPARAM>(&nm)))
            return false;  // the parent refused
    // The handler may have changed the tree, even deleted this item, so tree and item are looked
    // up again.
    t = Tree(tree);
    if (!t || !t->items.count(item))
        return false;
    t->items[item].expanded = expand;
    // A collapsed branch gives its selection to the item itself.
    if (!expand && t->selection && t->selection != item) {
        // Climbs from the selection to see whether it lies inside the closing branch. With A over
        // B over C and C selected, closing A passes B, meets A and selects it. TreeSelectItem
        // opens ancestors but not the item itself, so the branch stays closed.
        for (HTREEITEM up = t->items[t->selection].parent; up != TVI_ROOT && t->items.count(up); up = t->items[up].parent)
            if (up == item) {
                TreeSelectItem(tree, item);
                break;
            }
    }
    // Closing a branch leaves fewer rows; setting the same top again pulls it back if it now lies
    // too far down.
    SetTop(tree, static_cast<int>(GetWindowLong(tree, kTop)));
    InvalidateRect(tree, nullptr, true);
    return true;
}

bool TreeIsExpanded(HWND tree, HTREEITEM item) {
    TreeData* t = Tree(tree);
    return t && t->items.count(item) && t->items[item].expanded;
}

// Lists the items whose ancestors are all expanded, top to bottom; a position in the result is the
// row number used for scrolling and hit tests. It is rebuilt on each call, so hold on to the
// result within one operation and fetch it anew after a change.
std::vector<TreeRow> TreeVisibleRows(HWND tree) {
    std::vector<TreeRow> rows;
    TreeData* t = Tree(tree);
    if (!t)
        return rows;
    std::map<HTREEITEM, std::vector<HTREEITEM>> children;
    for (auto& [h, item] : t->items)
        children[item.parent].push_back(h);
    for (auto& [parent, list] : children)
        SortBySiblingOrder(*t, list);
    // Depth-first without recursion: a stack of (item, depth), children pushed in reverse.
    std::vector<std::pair<HTREEITEM, int>> stack;
    // Indexing rather than finding gives an empty list for a tree without items, so the loops
    // below simply do nothing.
    const auto& roots = children[TVI_ROOT];
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        stack.emplace_back(*it, 0);
    while (!stack.empty()) {
        const auto [h, depth] = stack.back();
        stack.pop_back();
        const TreeItem& item = t->items[h];
        auto found = children.find(h);
        const bool has = found != children.end() && !found->second.empty();
        rows.push_back({h, depth, has, item.expanded});
        // With children X and Y, Y is pushed first and X is popped first. X's own branch is then
        // finished before Y is reached, which gives the order on screen.
        if (has && item.expanded)
            for (auto it = found->second.rbegin(); it != found->second.rend(); ++it)
                stack.emplace_back(*it, depth + 1);
    }
    return rows;
}

int TreeGetTopRow(HWND tree) { return static_cast<int>(GetWindowLong(tree, kTop)); }
int TreeGetRowHeight(HWND tree) {
    // A row is tall enough for its picture too.
    const TreeData* t = Tree(tree);
    // The first picture stands for all, since TreeSetImageList makes them one size. A 16-pixel
    // font alone gives rows of 18; a picture 20 high raises them to 21.
    const int image = t && !t->images.empty() ? t->images.front().height + 1 : 0;
    return std::max(FontHeight(tree) + 2, image);
}

namespace {

// Opens the item's closed ancestors; its row among the rows shown, -1 when it is no item.
int OpenToRow(HWND tree, HTREEITEM item) {
    std::vector<HTREEITEM> up;
    for (HTREEITEM at = TreeGetParent(tree, item); at; at = TreeGetParent(tree, at))
        up.push_back(at);
    // Opens from the outermost ancestor inward and through TreeExpand, so the parent window is
    // asked each time. If it refuses one, the item has no row and the result is -1.
    for (auto it = up.rbegin(); it != up.rend(); ++it)
        if (!TreeIsExpanded(tree, *it))
            TreeExpand(tree, *it, TVE_EXPAND);
    const auto rows = TreeVisibleRows(tree);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].item == item)
            return static_cast<int>(i);
    return -1;
}

}  // namespace

bool TreeEnsureVisible(HWND tree, HTREEITEM item) {
    const int row = OpenToRow(tree, item);
    if (row >= 0)
        EnsureVisible(tree, row);
    return row >= 0;
}

bool TreeSetFirstVisible(HWND tree, HTREEITEM item) {
    const int row = OpenToRow(tree, item);
    // SetTop keeps the last page full, so an item near the end of the tree may show further down
    // than the first row.
    if (row >= 0)
        SetTop(tree, row);
    return row >= 0;
}

HTREEITEM TreeGetSelection(HWND tree) {
    TreeData* t = Tree(tree);
    return t ? t->selection : 0;
}

// Gives 0 both for a top-level item and for an unknown one, which ends a climb up the tree in
// either case.
HTREEITEM TreeGetParent(HWND tree, HTREEITEM item) {
    TreeData* t = Tree(tree);
    if (!t || !t->items.count(item))
        return 0;
    const HTREEITEM parent = t->items[item].parent;
    return parent == TVI_ROOT ? 0 : parent;
}

std::vector<HTREEITEM> TreeGetChildren(HWND tree, HTREEITEM parent) {
    std::vector<HTREEITEM> out;
    if (TreeData* t = Tree(tree))
        for (auto& [h, item] : t->items)
            if (item.parent == (parent == 0 ? TVI_ROOT : parent))
                out.push_back(h);
    if (TreeData* t = Tree(tree))
        SortBySiblingOrder(*t, out);
    return out;
}

std::string TreeGetItemText(HWND tree, HTREEITEM item) {
    TreeData* t = Tree(tree);
    return t && t->items.count(item) ? t->items[item].text : std::string();
}

LPARAM TreeGetItemData(HWND tree, HTREEITEM item) {
    TreeData* t = Tree(tree);
    return t && t->items.count(item) ? t->items[item].data : 0;
}

unsigned TreeGetItemState(HWND tree, HTREEITEM item) {
    TreeData* t = Tree(tree);
    if (!t || !t->items.count(item))
        return 0;
    const TreeItem& i = t->items[item];
    return i.state | (i.expanded ? static_cast<unsigned>(TVIS_EXPANDED) : 0u);
}

bool TreeSetItemState(HWND tree, HTREEITEM item, unsigned state, unsigned mask) {
    TreeData* t = Tree(tree);
    if (!t || !t->items.count(item))
        return false;
    // Only these two bits can be set from here; a request for the expanded state is dropped
    // without an error, as that takes TreeExpand. Setting the selected bit changes the item's look
    // but not the tree's selection, and sends no notice.
    mask &= TVIS_SELECTED | TVIS_DROPHILITED;
    unsigned& bits = t->items[item].state;
    const unsigned now = (bits & ~mask) | (state & mask);
    if (now != bits) {
        bits = now;
        InvalidateRect(tree, nullptr, true);
    }
    return true;
}

bool TreeSetItemText(HWND tree, HTREEITEM item, const std::string& text) {
    TreeData* t = Tree(tree);
    if (!t || !t->items.count(item))
        return false;
    t->items[item].text = text;
    InvalidateRect(tree, nullptr, true);
    return true;
}

bool TreeDeleteItem(HWND tree, HTREEITEM item) {
    TreeData* t = Tree(tree);
    if (!t || !t->items.count(item))
        return false;
    // The item and everything below it.
    std::vector<HTREEITEM> gone{item};
    // The list grows while it is walked, so children found are searched for their own children in
    // turn. An index is used because adding elements may move the vector's storage. Erasing waits
    // until the whole branch is known, since the search goes by parent links.
    for (std::size_t i = 0; i < gone.size(); ++i)
        for (auto& [h, it] : t->items)
            if (it.parent == gone[i])
                gone.push_back(h);
    for (HTREEITEM h : gone) {
        t->items.erase(h);
        // A deleted selection becomes none; no other item is chosen and no notice is sent.
        if (t->selection == h)
            t->selection = 0;
    }
    SetTop(tree, static_cast<int>(GetWindowLong(tree, kTop)));
    InvalidateRect(tree, nullptr, true);
    return true;
}

RECT TreeGetItemRect(HWND tree, HTREEITEM item, bool textOnly) {
    const auto rows = TreeVisibleRows(tree);
    const int row = RowOf(rows, item);
    if (row < 0)
        return RECT{};
    const int height = TreeGetRowHeight(tree);
    // Counted from the top row, so items scrolled off above get a negative y. An item inside a
    // closed branch has no row and gives an empty rectangle.
    const int y = (row - TreeGetTopRow(tree)) * height;
    RECT client;
    GetClientRect(tree, &client);
    if (!textOnly)
        return RECT{0, y, client.right, y + height};
    // The label follows the indent, the button and the picture: at depth 1 with pictures 16 wide
    // it starts at 16 + 16 + 18 = 50. The picture's room is left free even for an item without
    // one, so labels line up.
    const int x = rows[static_cast<std::size_t>(row)].depth * 16 + 16 + TreeGetImageWidth(tree);
    return RECT{x, y, x + GetTextExtent(FontOf(tree), TreeGetItemText(tree, item)).cx + 4, y + height};
}

HTREEITEM TreeGetHotItem(HWND tree) {
    TreeData* t = Tree(tree);
    return t && t->items.count(t->hot) ? t->hot : 0;
}

HTREEITEM TreeHitTest(HWND tree, POINT p, unsigned* flags) {
    unsigned where = TVHT_NOWHERE;
    HTREEITEM hit = 0;
    const auto rows = TreeVisibleRows(tree);
    const int height = TreeGetRowHeight(tree);
    const int row = p.y < 0 ? -1 : TreeGetTopRow(tree) + p.y / height;
    // The item is returned for a point anywhere across its row, even in the indent or right of the
    // label. A caller that cares where the pointer is must look at the flags, as TrackHot does.
    // Below the last row the result is 0 and TVHT_NOWHERE.
    if (row >= 0 && row < static_cast<int>(rows.size())) {
        const TreeRow& r = rows[static_cast<std::size_t>(row)];
        const RECT label = TreeGetItemRect(tree, r.item, true);
        const int indent = r.depth * 16;
        // The zones are tested from left to right, so each test relies on the ones before it
        // having failed.
        if (p.x < indent)
            where = TVHT_ONITEMINDENT;
        else if (p.x < indent + 16)
            where = r.hasChildren ? TVHT_ONITEMBUTTON : TVHT_ONITEMINDENT;
        else if (p.x < label.left)
            where = TreeGetImageWidth(tree) > 0 ? TVHT_ONITEMICON : TVHT_ONITEMLABEL;
        else if (p.x < label.right)
            where = TVHT_ONITEMLABEL;
        else
            where = TVHT_ONITEMRIGHT;
        hit = r.item;
    }
    if (flags)
        *flags = where;
    return hit;
}

// --- the tree's pictures

void TreeSetImageList(HWND tree, std::vector<ListViewImage> images) {
    TreeData* t = Tree(tree);
    if (!t)
        return;
    // Every picture takes the first one's size: rows keep one layout.
    if (!images.empty()) {
        const int width = images.front().width, height = images.front().height;
        // A first picture without a size empties the list, and the tree then lays out its rows as
        // if it had none.
        if (width <= 0 || height <= 0)
            images.clear();
        for (ListViewImage& image : images)
            if (image.width != width || image.height != height ||
                image.pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
                image = ListViewImage{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, 0)};
    }
    t->images = std::move(images);
    // The row height may have changed, and with it how many rows fit, so the top row is checked
    // again.
    SetTop(tree, static_cast<int>(GetWindowLong(tree, kTop)));
    InvalidateRect(tree, nullptr, true);
}

const ListViewImage* TreeGetImage(HWND tree, int index) {
    const TreeData* t = Tree(tree);
    if (!t || index < 0 || index >= static_cast<int>(t->images.size()))
        return nullptr;
    // Points into the tree's own list and is good only until the pictures are set again.
    return &t->images[static_cast<std::size_t>(index)];
}

int TreeGetImageWidth(HWND tree) {
    const TreeData* t = Tree(tree);
    // Includes the gap to the label; 0 without pictures, so labels then begin right after the
    // button.
    return t && !t->images.empty() ? t->images.front().width + kImageGap : 0;
}

bool TreeSetItemImage(HWND tree, HTREEITEM item, int image, int selectedImage) {
    TreeData* t = Tree(tree);
    if (!t || !t->items.count(item))
        return false;
    TreeItem& i = t->items[item];
    // The numbers are stored unchecked, so pictures may be set after the items; TreeGetImage gives
    // null for a number that has no picture.
    if (i.image != image || i.selectedImage != selectedImage) {
        i.image = image;
        i.selectedImage = selectedImage;
        InvalidateRect(tree, nullptr, true);
    }
    return true;
}

int TreeGetItemImage(HWND tree, HTREEITEM item, bool selected) {
    TreeData* t = Tree(tree);
    if (!t || !t->items.count(item))
        return -1;
    const TreeItem& i = t->items[item];
    return selected ? i.selectedImage : i.image;
}

RECT TreeGetItemIconRect(HWND tree, HTREEITEM item) {
    const ListViewImage* first = TreeGetImage(tree, 0);
    const RECT label = TreeGetItemRect(tree, item, true);
    if (!first || label.IsEmpty())
        return RECT{};
    // Measured back from the label and centred in the row: with a label at 50, a picture 16 by 16
    // and rows of 18, it covers x 32 to 48 and starts 1 pixel below the row's top.
    const int left = label.left - first->width - kImageGap;
    const int top = label.top + (label.Height() - first->height) / 2;
    return RECT{left, top, left + first->width, top + first->height};
}

}  // namespace platform
