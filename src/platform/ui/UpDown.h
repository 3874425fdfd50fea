// The spin control ("msctls_updown32"): an upper and a lower arrow that step
// a position within a range, one a click. Each step reaches the parent as
// WM_VSCROLL with UD_THUMBPOSITION and the new position in the high word.
#pragma once

#include <cstdint>

#include "platform/ui/WinTypes.h"

namespace platform {

inline constexpr const char* UPDOWN_CLASS = "msctls_updown32";

enum : UINT {
    UDM_SETBUDDY = WM_USER + 105,
    UDM_GETBUDDY = WM_USER + 106,
    UDM_SETRANGE32 = WM_USER + 111,
    UDM_GETRANGE32 = WM_USER + 112,
    UDM_SETPOS32 = WM_USER + 113,
    UDM_GETPOS32 = WM_USER + 114,
};
enum : unsigned { UD_THUMBPOSITION = 4 };
enum : std::uint32_t { UDS_ALIGNRIGHT = 0x0004, UDS_ARROWKEYS = 0x0020 };

// Which arrow the mouse holds down: 0 none, 1 the upper, 2 the lower.
int GetUpDownPressed(HWND spin);

// Up or Down in an edit box steps the spin control beside it that has it as
// buddy and takes arrow keys; false when there is none.
bool StepBuddyArrows(HWND buddy, int by);

namespace detail {
LRESULT UpDownProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
}

}  // namespace platform
