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

// --- list contents
std::vector<std::string> GetListItems(HWND control);
int GetListSelection(HWND control);

// --- tree control ("SysTreeView32")
using HTREEITEM = std::intptr_t;
inline constexpr HTREEITEM TVI_ROOT = -0x10000;
enum : UINT { TVN_SELCHANGED = static_cast<UINT>(-402) };
struct NMTREEVIEW {
    NMHDR hdr;
    HTREEITEM itemOld = 0;
    HTREEITEM itemNew = 0;
    LPARAM newData = 0;
};
HTREEITEM TreeInsertItem(HWND tree, HTREEITEM parent, const std::string& text, LPARAM data);
void TreeDeleteAllItems(HWND tree);
// Selects the item and tells the parent (WM_NOTIFY, TVN_SELCHANGED).
bool TreeSelectItem(HWND tree, HTREEITEM item);
HTREEITEM TreeGetSelection(HWND tree);
HTREEITEM TreeGetParent(HWND tree, HTREEITEM item);
std::vector<HTREEITEM> TreeGetChildren(HWND tree, HTREEITEM parent);
std::string TreeGetItemText(HWND tree, HTREEITEM item);
LPARAM TreeGetItemData(HWND tree, HTREEITEM item);

}  // namespace platform
