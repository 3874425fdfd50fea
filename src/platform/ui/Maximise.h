// A top-level window's maximised state: the maximise box on its caption,
// the commands that maximise and restore it, and where a restore puts it.
#pragma once

#include "platform/ui/WinTypes.h"

namespace platform {

enum : int { HTMAXBUTTON = 9 };
enum : int { SW_SHOWMAXIMIZED = 3 };
enum : unsigned { SC_MAXIMIZE = 0xF030, SC_RESTORE = 0xF120 };

// The maximise box left of the close box of a window with WS_MAXIMIZEBOX,
// in its window coordinates; empty without one.
RECT GetMaxBoxRect(HWND hwnd);
bool IsZoomed(HWND hwnd);
// The rectangle a restore gives a maximised window (its own rectangle when
// it is not maximised).
RECT GetRestoreRect(HWND hwnd);

}  // namespace platform
