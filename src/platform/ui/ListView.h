// The list view control ("SysListView32"): rows of items with sub-item texts
// under column headers (report view), or a grid of large pictures with their
// labels (icon view). Selection by click, Ctrl+click (toggle), Shift+click
// (range from the anchor), the arrows, Home, End, Page Up/Down (with Shift to
// extend, Ctrl to move only the focus), Space, Ctrl+A and type-ahead. The
// parent hears every change as WM_NOTIFY: LVN_ITEMCHANGED per item whose
// state changed, NM_CLICK, NM_DBLCLK, NM_RCLICK, NM_RETURN, LVN_KEYDOWN for
// each key before the control acts on it, LVN_COLUMNCLICK for a header click.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/WinTypes.h"

namespace platform {

inline constexpr const char* WC_LISTVIEW = "SysListView32";

enum : std::uint32_t {
    LVS_ICON = 0x0,
    LVS_REPORT = 0x1,
    LVS_SMALLICON = 0x2,
    LVS_LIST = 0x3,
    LVS_TYPEMASK = 0x3,
    LVS_SINGLESEL = 0x4,
    LVS_SHOWSELALWAYS = 0x8,
    LVS_NOCOLUMNHEADER = 0x4000,
};
enum : unsigned { LVIS_FOCUSED = 0x1, LVIS_SELECTED = 0x2 };
enum : unsigned { LVNI_ALL = 0x0, LVNI_FOCUSED = 0x1, LVNI_SELECTED = 0x2 };
enum : int { LVSIL_NORMAL = 0, LVSIL_SMALL = 1 };
enum : int { LVCFMT_LEFT = 0, LVCFMT_RIGHT = 1 };
enum : unsigned { LVHT_NOWHERE = 0x1, LVHT_ONITEMICON = 0x2, LVHT_ONITEMLABEL = 0x4, LVHT_ONITEM = 0x6, LVHT_ONHEADER = 0x8 };
enum : UINT {
    NM_CLICK = static_cast<UINT>(-2),
    NM_DBLCLK = static_cast<UINT>(-3),
    NM_RETURN = static_cast<UINT>(-4),
    NM_RCLICK = static_cast<UINT>(-5),
    LVN_ITEMCHANGED = static_cast<UINT>(-101),
    LVN_COLUMNCLICK = static_cast<UINT>(-108),
    LVN_KEYDOWN = static_cast<UINT>(-155),
};

struct NMLISTVIEW {
    NMHDR hdr;
    int iItem = -1;
    int iSubItem = 0;
    unsigned uNewState = 0;
    unsigned uOldState = 0;
    POINT ptAction;
    LPARAM lParam = 0;
};
struct NMLVKEYDOWN {
    NMHDR hdr;
    unsigned short wVKey = 0;
};

// A picture of the control's image lists: 0xAARRGGBB, top row first.
struct ListViewImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// --- columns (report view)
int ListViewInsertColumn(HWND list, int index, const std::string& text, int width, int format = LVCFMT_LEFT);
int ListViewGetColumnCount(HWND list);
std::string ListViewGetColumnText(HWND list, int column);
int ListViewGetColumnWidth(HWND list, int column);
bool ListViewSetColumnWidth(HWND list, int column, int width);
int ListViewGetColumnFormat(HWND list, int column);

// --- items
int ListViewInsertItem(HWND list, int index, const std::string& text, int image = -1, LPARAM data = 0);
bool ListViewSetItemText(HWND list, int item, int subItem, const std::string& text);
std::string ListViewGetItemText(HWND list, int item, int subItem = 0);
int ListViewGetItemImage(HWND list, int item);
LPARAM ListViewGetItemData(HWND list, int item);
bool ListViewDeleteItem(HWND list, int item);
bool ListViewDeleteAllItems(HWND list);
int ListViewGetItemCount(HWND list);

// --- states; item -1 sets every item. The parent hears LVN_ITEMCHANGED.
unsigned ListViewGetItemState(HWND list, int item, unsigned mask);
bool ListViewSetItemState(HWND list, int item, unsigned state, unsigned mask);
// The next item after `start` (-1: from the first) carrying the flags.
int ListViewGetNextItem(HWND list, int start, unsigned flags);
int ListViewGetSelectedCount(HWND list);
// The selection anchor of Shift+click and Shift+arrows.
int ListViewGetSelectionMark(HWND list);

// --- pictures
void ListViewSetImages(HWND list, int which, std::vector<ListViewImage> images);
const ListViewImage* ListViewGetImage(HWND list, int which, int index);

// --- layout, as the painter and tests see it (client coordinates)
enum : int { LVIR_BOUNDS = 0, LVIR_ICON = 1, LVIR_LABEL = 2 };
RECT ListViewGetItemRect(HWND list, int item, int code = LVIR_BOUNDS);
// The header row of the report view; empty in the other views or without headers.
RECT ListViewGetHeaderRect(HWND list);
int ListViewHitTest(HWND list, POINT client, unsigned* flags = nullptr);
// The column whose header holds the point, or -1.
int ListViewHeaderHitTest(HWND list, POINT client);
int ListViewGetTopIndex(HWND list);
bool ListViewEnsureVisible(HWND list, int item);
int ListViewGetRowHeight(HWND list);
// The icon view's cell size and columns.
SIZE ListViewGetIconCell(HWND list);
int ListViewGetIconColumns(HWND list);
// The vertical scroll bar (counted in rows of the view).
void ListViewScrollInfo(HWND list, int& pos, int& count, int& page, RECT& area);

namespace detail {
LRESULT ListViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
}

}  // namespace platform
