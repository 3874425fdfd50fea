// The stand-alone scroll bar ("ScrollBar", SBS_HORZ or SBS_VERT): arrows at
// both ends, a page area and a thumb sized by the page. Clicks and drags reach
// the parent as WM_HSCROLL or WM_VSCROLL (request in the low word, the thumb's
// position in the high word while dragging, the bar in lParam); the bar does
// not move its own position, the parent sets it in answer. A held arrow or
// page area repeats.
#pragma once

#include "platform/ui/WinTypes.h"

namespace platform {

inline constexpr const char* SCROLLBAR_CLASS = "ScrollBar";

enum : std::uint32_t { SBS_HORZ = 0x0, SBS_VERT = 0x1 };
enum : UINT {
    SBM_SETPOS = 0x00E0,
    SBM_GETPOS = 0x00E1,
    SBM_SETRANGE = 0x00E2,
    SBM_GETRANGE = 0x00E3,
    SBM_ENABLE_ARROWS = 0x00E4,
    SBM_SETSCROLLINFO = 0x00E9,
    SBM_GETSCROLLINFO = 0x00EA,
};
// Requests beyond those of WinTypes.h; SB_LINELEFT and so on are the same codes.
enum : unsigned { SB_LINELEFT = 0, SB_LINERIGHT = 1, SB_PAGELEFT = 2, SB_PAGERIGHT = 3, SB_THUMBPOSITION = 4, SB_ENDSCROLL = 8 };
enum : unsigned { SIF_RANGE = 0x1, SIF_PAGE = 0x2, SIF_POS = 0x4, SIF_DISABLENOSCROLL = 0x8, SIF_TRACKPOS = 0x10, SIF_ALL = 0x17 };
// Arrows to disable (EnableScrollBar): 1 the left or top one, 2 the right or bottom one.
enum : unsigned { ESB_ENABLE_BOTH = 0, ESB_DISABLE_LTUP = 1, ESB_DISABLE_RTDN = 2, ESB_DISABLE_BOTH = 3 };

struct SCROLLINFO {
    unsigned fMask = 0;
    int nMin = 0;
    int nMax = 0;
    unsigned nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;
};

// Sets the fields named by fMask; the position is kept within
// nMin .. nMax - max(nPage - 1, 0). Returns the position.
int SetScrollInfo(HWND bar, const SCROLLINFO& info, bool redraw = true);
bool GetScrollInfo(HWND bar, SCROLLINFO* info);
int SetScrollPos(HWND bar, int pos, bool redraw = true);
int GetScrollPos(HWND bar);
bool SetScrollRange(HWND bar, int min, int max, bool redraw = true);
bool EnableScrollBar(HWND bar, unsigned arrows);
unsigned GetScrollBarDisabledArrows(HWND bar);

// The parts of a bar in client coordinates, for the painter and tests. The
// thumb is empty when the bar cannot scroll (disabled, or the page holds the range).
struct ScrollBarParts {
    RECT lineUp;    // left or top arrow
    RECT pageUp;
    RECT thumb;
    RECT pageDown;
    RECT lineDown;  // right or bottom arrow
    bool vertical = false;
    bool dragging = false;
    int pressed = -1;  // the request of the part held down, or -1
};
ScrollBarParts GetScrollBarParts(HWND bar);

namespace detail {
LRESULT ScrollBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
}

}  // namespace platform
