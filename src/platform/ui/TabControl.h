// The tab control ("SysTabControl32"): a row of tabs over a page area. A click
// on a tab or Left/Right with the focus selects it; the parent hears
// TCN_SELCHANGING first (a non-zero answer keeps the old tab), then
// TCN_SELCHANGE, both as WM_NOTIFY. The pages themselves are the parent's
// windows, laid over the area TCM_ADJUSTRECT gives.
//
// TCS_BOTTOM puts the tabs under the page area. Two extended styles of the
// kit: TCS_EX_SCROLL keeps each tab's width and, when the tabs do not fit,
// shows two arrows at the right end that scroll them a tab at a time;
// TCS_EX_DRAGTABS lets the user drag a tab to another place in the row.
#pragma once

#include <cstdint>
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
    TCM_SETEXTENDEDSTYLE = 0x1334,  // wParam the bits to change (0: all), lParam their values; answers the last
    TCM_GETEXTENDEDSTYLE = 0x1335,
};
enum : std::uint32_t { TCS_BOTTOM = 0x0002 };
enum : std::uint32_t { TCS_EX_SCROLL = 0x0100, TCS_EX_DRAGTABS = 0x0200 };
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
// The tab under a client point, or -1 (none under the scroll arrows).
int TabHitTest(HWND tab, POINT client);
// The scroll arrows' rectangles in the client area, when they show.
bool TabGetScrollArrows(HWND tab, RECT* left, RECT* right);
std::string TabGetItemText(HWND tab, int index);

namespace detail {
LRESULT TabControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
}

}  // namespace platform
