// The slider control ("msctls_trackbar32"): a thumb on a channel between a
// range's ends, moved by the mouse or the keys; every move reaches the parent
// as WM_HSCROLL (WM_VSCROLL for TBS_VERT) with a request code and, while
// dragging, the position in the high word.
#pragma once

#include "platform/ui/WinTypes.h"

namespace platform {

inline constexpr const char* TRACKBAR_CLASS = "msctls_trackbar32";

enum : UINT {
    TBM_GETPOS = WM_USER,
    TBM_GETRANGEMIN = WM_USER + 1,
    TBM_GETRANGEMAX = WM_USER + 2,
    TBM_SETPOS = WM_USER + 5,
    TBM_SETRANGE = WM_USER + 6,
    TBM_SETRANGEMIN = WM_USER + 7,
    TBM_SETRANGEMAX = WM_USER + 8,
    TBM_SETPAGESIZE = WM_USER + 21,
    TBM_GETPAGESIZE = WM_USER + 22,
    TBM_SETLINESIZE = WM_USER + 23,
    TBM_GETTHUMBRECT = WM_USER + 25,
    TBM_GETCHANNELRECT = WM_USER + 26,
};
// Request codes of the scroll message.
enum : unsigned {
    TB_LINEUP = 0,
    TB_LINEDOWN = 1,
    TB_PAGEUP = 2,
    TB_PAGEDOWN = 3,
    TB_THUMBPOSITION = 4,
    TB_THUMBTRACK = 5,
    TB_TOP = 6,
    TB_BOTTOM = 7,
    TB_ENDTRACK = 8,
};
enum : std::uint32_t { TBS_VERT = 0x2, TBS_BOTH = 0x8, TBS_NOTICKS = 0x10 };

// Where the channel and the thumb are (client coordinates), for the painter and tests.
RECT GetTrackbarChannelRect(HWND slider);
RECT GetTrackbarThumbRect(HWND slider);

namespace detail {
LRESULT TrackbarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
}

}  // namespace platform
