// The tab control ("SysTabControl32"): a row of tabs over a page area. A click
// on a tab or Left/Right with the focus selects it; the parent hears
// TCN_SELCHANGING first (a non-zero answer keeps the old tab), then
// TCN_SELCHANGE, both as WM_NOTIFY. The pages themselves are the parent's
// windows, laid over the area TCM_ADJUSTRECT gives.
#pragma once

#include <string>

#include "platform/ui/WinTypes.h"

namespace platform {

inline constexpr const char* WC_TABCONTROL = "SysTabControl32";

enum : UINT {
    TCM_GETITEMCOUNT = 0x1304,
    TCM_INSERTITEM = 0x1307,  // wParam index, lParam const TCITEM*
    TCM_DELETEITEM = 0x1308,
    TCM_DELETEALLITEMS = 0x1309,
    TCM_GETITEMRECT = 0x130A,  // lParam RECT*
    TCM_GETCURSEL = 0x130B,
    TCM_SETCURSEL = 0x130C,    // no notification, as a program's own choice
    TCM_GETITEM = 0x1305,      // lParam TCITEM*
    TCM_ADJUSTRECT = 0x1328,   // wParam 0: window rect to page area; 1: the reverse
    TCM_SETMINTABWIDTH = 0x1331,  // lParam the narrowest a tab may be, in pixels; answers the last one
};
enum : UINT { TCN_SELCHANGE = static_cast<UINT>(-551), TCN_SELCHANGING = static_cast<UINT>(-552) };

struct TCITEM {
    std::string text;
    LPARAM lParam = 0;
};

// Adds a tab at `index` (clamped); its index, or -1.
int TabInsertItem(HWND tab, int index, const std::string& text, LPARAM data = 0);
int TabGetItemCount(HWND tab);
int TabGetCurSel(HWND tab);
// The tab's rectangle in the control's client area; empty for a bad index.
RECT TabGetItemRect(HWND tab, int index);
// The tab under a client point, or -1.
int TabHitTest(HWND tab, POINT client);
std::string TabGetItemText(HWND tab, int index);

namespace detail {
LRESULT TabControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
}

}  // namespace platform
