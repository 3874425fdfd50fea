// The standard controls as state models: what they hold and which
// notifications they send their parent. Painting is done elsewhere.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/WinTypes.h"

namespace platform {

// --- what a user does to a control (tests and back ends)
// A click on a button: an automatic check box toggles, a radio button is
// checked; the parent gets BN_CLICKED. Disabled buttons ignore it.
void ClickButton(HWND button);
// The user picks an item of a combo box or list box: selection, then
// CBN_SELCHANGE / LBN_SELCHANGE to the parent.
void SelectListItem(HWND control, int index);
// The user types into an edit control (replacing its text): EN_CHANGE follows.
void TypeIntoEdit(HWND edit, const std::string& text);

// --- edit controls, as the painter and tests see them
// The rectangle the text is laid out in (client coordinates).
RECT GetEditFormatRect(HWND edit);
// Byte ranges of the lines shown: hard breaks ("\r\n", not included), and in
// a multi-line edit that does not scroll sideways, word wrap at the width.
struct EditLine {
    std::size_t start = 0;
    std::size_t end = 0;
};
std::vector<EditLine> GetEditLines(HWND edit);
struct EditView {
    std::size_t caret = 0;
    std::size_t anchor = 0;  // the selection runs between anchor and caret
    int scrollX = 0;         // pixels scrolled sideways
    int firstLine = 0;       // first line shown
    int lineHeight = 1;
    RECT format;
    bool caretShown = true;  // the blink phase of a focused edit
};
EditView GetEditView(HWND edit);
// The caret of a focused edit blinks at this interval (ms) while a display
// back end is installed; a key or click shows it again at once.
inline constexpr unsigned kCaretBlinkMs = 530;

// --- scroll bars of the list, tree and multi-line edit controls
struct ScrollBarInfo {
    bool shown = false;
    bool across = false;  // a horizontal bar: pos, count and page run left to right
    RECT bar;       // client coordinates
    int pos = 0;    // first row shown
    int count = 0;  // rows in all
    int page = 1;   // rows that fit
};
ScrollBarInfo GetVerticalScrollBar(HWND control);
// The thumb inside the bar, on either axis; empty when everything fits.
RECT GetScrollThumbRect(const ScrollBarInfo& info);
// SB_LINEUP (the up or left arrow), SB_LINEDOWN, SB_PAGEUP, SB_PAGEDOWN,
// SB_THUMBTRACK (the thumb), or -1.
int ScrollBarPartAt(const ScrollBarInfo& info, POINT client);
// The same for the control's vertical bar.
int ScrollBarHit(HWND control, POINT client);

// --- list contents
std::vector<std::string> GetListItems(HWND control);
int GetListSelection(HWND control);
// The first item shown and the height of a row (list boxes and drop lists).
int GetListTopIndex(HWND control);
int GetListRowHeight(HWND control);
// List and combo box styles and messages beyond the basic ones.
enum : std::uint32_t {
    CBS_OWNERDRAWFIXED = 0x10,
    CBS_OWNERDRAWVARIABLE = 0x20,
    CBS_HASSTRINGS = 0x200,
    LBS_NOTIFY = 0x1,
    LBS_MULTIPLESEL = 0x8,
    LBS_OWNERDRAWFIXED = 0x10,
    LBS_OWNERDRAWVARIABLE = 0x20,
    LBS_HASSTRINGS = 0x40,
};
enum : UINT {
    WM_SYSCOLORCHANGE = 0x0015,
    WM_MEASUREITEM = 0x002C,
    LB_SETSEL = 0x0185,       // wParam on/off, lParam item (-1 every item); multiple-selection lists
    LB_GETSEL = 0x0187,
    LB_GETSELCOUNT = 0x0190,
    LB_GETITEMDATA = 0x0199,
    LB_SETITEMDATA = 0x019A,
    LB_GETITEMRECT = 0x0198,  // lParam RECT*
    LB_GETITEMHEIGHT = 0x01A1,
    CB_GETITEMDATA = 0x0150,
    CB_SETITEMDATA = 0x0151,
    CB_GETITEMHEIGHT = 0x0154,
};

// Owner-drawn list boxes and combo boxes (LBS_OWNERDRAW*, CBS_OWNERDRAW*):
// the parent is asked each item's height (WM_MEASUREITEM: once for a fixed
// height, per item for variable heights) and draws each row (WM_DRAWITEM,
// with the painter's device context in hDC). A combo box's own box is drawn
// as its selected item with ODS_COMBOBOXEDIT; its dropped list's rows come
// from the combo box.
enum : unsigned { ODT_LISTBOX = 2, ODT_COMBOBOX = 3 };
enum : unsigned { ODS_COMBOBOXEDIT = 0x1000 };
struct DRAWITEMSTRUCT {
    unsigned CtlType = 0;
    unsigned CtlID = 0;
    int itemID = -1;
    unsigned itemAction = 0;  // 1 draw entire, 2 selection, 4 focus
    unsigned itemState = 0;   // 1 selected, 4 disabled, 0x10 focus
    HWND hwndItem = nullptr;
    void* hDC = nullptr;
    RECT rcItem;
    LPARAM itemData = 0;
};
struct MEASUREITEMSTRUCT {
    unsigned CtlType = 0;
    unsigned CtlID = 0;
    int itemID = -1;
    unsigned itemWidth = 0;
    unsigned itemHeight = 0;
    LPARAM itemData = 0;
    HWND hwndItem = nullptr;
};
bool IsOwnerDrawnList(HWND control);
// A row's rectangle in the list's client area (rows above the first shown
// have negative tops); empty for a bad index.
RECT GetListItemRect(HWND control, int index);
LPARAM GetListItemData(HWND control, int index);
// Multiple-selection list boxes: each item's own selected state.
bool GetListItemSelected(HWND control, int index);

// The height of a combo box's own box, and its drop-down list while it is open.
int GetComboBoxHeight(HWND combo);
HWND GetComboDropList(HWND combo);
// The combo box a dropped list belongs to.
HWND GetDropListCombo(HWND list);

// The tool tip window's class: a top-level popup that shows its text.
inline constexpr const char* TOOLTIPS_CLASS = "tooltips_class32";
// The progress bar's class; it has no behaviour of its own here.
inline constexpr const char* PROGRESS_CLASS = "msctls_progress32";

// --- tree control ("SysTreeView32")
using HTREEITEM = std::intptr_t;
inline constexpr HTREEITEM TVI_ROOT = -0x10000;
inline constexpr HTREEITEM TVI_FIRST = -0x0FFFF;
inline constexpr HTREEITEM TVI_LAST = -0x0FFFE;
enum : UINT { TVN_SELCHANGED = static_cast<UINT>(-402), TVN_ITEMEXPANDING = static_cast<UINT>(-405) };
enum : unsigned { TVE_COLLAPSE = 1, TVE_EXPAND = 2, TVE_TOGGLE = 3 };
enum : std::uint32_t {
    TVS_HASBUTTONS = 0x1,
    TVS_HASLINES = 0x2,
    TVS_LINESATROOT = 0x4,
    TVS_EDITLABELS = 0x8,
    // The row whose label or picture is under the pointer is drawn hot.
    TVS_TRACKSELECT = 0x200,
};
struct NMTREEVIEW {
    NMHDR hdr;
    HTREEITEM itemOld = 0;
    HTREEITEM itemNew = 0;
    LPARAM newData = 0;
};
HTREEITEM TreeInsertItem(HWND tree, HTREEITEM parent, const std::string& text, LPARAM data);
// Under `parent`, first (TVI_FIRST), last (TVI_LAST) or right after the sibling `after`.
HTREEITEM TreeInsertItemAfter(HWND tree, HTREEITEM parent, HTREEITEM after, const std::string& text, LPARAM data);
void TreeDeleteAllItems(HWND tree);
// Selects the item and tells the parent (WM_NOTIFY, TVN_SELCHANGED).
bool TreeSelectItem(HWND tree, HTREEITEM item);
HTREEITEM TreeGetSelection(HWND tree);
HTREEITEM TreeGetParent(HWND tree, HTREEITEM item);
std::vector<HTREEITEM> TreeGetChildren(HWND tree, HTREEITEM parent);
std::string TreeGetItemText(HWND tree, HTREEITEM item);
LPARAM TreeGetItemData(HWND tree, HTREEITEM item);
// Shows or hides an item's children; TVN_ITEMEXPANDING (action in
// NMTREEVIEW::newData) first lets the parent fill them in.
bool TreeExpand(HWND tree, HTREEITEM item, unsigned action);
bool TreeIsExpanded(HWND tree, HTREEITEM item);
// The rows shown, top to bottom from the first row (scrolled ones included), with their depth.
struct TreeRow {
    HTREEITEM item = 0;
    int depth = 0;
    bool hasChildren = false;
    bool expanded = false;
};
std::vector<TreeRow> TreeVisibleRows(HWND tree);
int TreeGetTopRow(HWND tree);
int TreeGetRowHeight(HWND tree);
// Open the item's ancestors, then scroll it into view, or to the first row shown.
bool TreeEnsureVisible(HWND tree, HTREEITEM item);
bool TreeSetFirstVisible(HWND tree, HTREEITEM item);
// Item states: several items may carry TVIS_SELECTED (the caret always does
// after TreeSelectItem); TVIS_EXPANDED is read only.
enum : unsigned { TVIS_SELECTED = 0x2, TVIS_DROPHILITED = 0x8, TVIS_EXPANDED = 0x20 };
unsigned TreeGetItemState(HWND tree, HTREEITEM item);
bool TreeSetItemState(HWND tree, HTREEITEM item, unsigned state, unsigned mask);
bool TreeSetItemText(HWND tree, HTREEITEM item, const std::string& text);
// The item and its descendants.
bool TreeDeleteItem(HWND tree, HTREEITEM item);
// The row of an item shown, or its label only (client coordinates); empty when not shown.
RECT TreeGetItemRect(HWND tree, HTREEITEM item, bool textOnly);
enum : unsigned {
    TVHT_NOWHERE = 0x1,
    TVHT_ONITEMICON = 0x2,
    TVHT_ONITEMLABEL = 0x4,
    TVHT_ONITEMINDENT = 0x8,
    TVHT_ONITEMBUTTON = 0x10,
    TVHT_ONITEMRIGHT = 0x20,
    TVHT_ONITEM = TVHT_ONITEMICON | TVHT_ONITEMLABEL,
};
HTREEITEM TreeHitTest(HWND tree, POINT client, unsigned* flags);
// The row drawn hot under the pointer (TVS_TRACKSELECT), or 0.
HTREEITEM TreeGetHotItem(HWND tree);
enum : UINT { TVN_KEYDOWN = static_cast<UINT>(-412), NM_SETFOCUS = static_cast<UINT>(-7), NM_KILLFOCUS = static_cast<UINT>(-8) };
struct NMTVKEYDOWN {
    NMHDR hdr;
    unsigned short wVKey = 0;
    unsigned flags = 0;
};

}  // namespace platform
