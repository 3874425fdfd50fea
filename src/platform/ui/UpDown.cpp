/*
 * Holds a spin button's range, position and buddy window in a SpinData attached to the window. A
 * press on either half and a step asked for through StepBuddyArrows both end in Step, which clamps
 * the position, stores it and tells the parent. The buddy's text is not changed here, and
 * positions set by message are not announced.
 */
#include "platform/ui/UpDown.h"

#include <algorithm>

#include "platform/Ascii.h"
#include "platform/ui/WindowInternal.h"

namespace platform {

namespace {

struct SpinData {
    int min = 0;
    int max = 100;
    int pos = 0;
    HWND buddy = nullptr;
    // 0 for none, 1 for the upper half, 2 for the lower.
    int pressed = 0;
};

SpinData* SpinOf(HWND hwnd) { return detail::ExtraOf<SpinData>(hwnd); }

void Step(HWND hwnd, SpinData& d, int by) {
    // The range may be given backwards, so its ends are sorted first: with min 10 and max 0,
    // stepping up from 10 stays at 10.
    const int pos = std::clamp(d.pos + by, std::min(d.min, d.max), std::max(d.min, d.max));
    // At the end of the range the parent hears nothing.
    if (pos == d.pos)
        return;
    d.pos = pos;
    if (HWND parent = GetParent(hwnd))
        SendMessage(parent, WM_VSCROLL, static_cast<WPARAM>(UD_THUMBPOSITION | (static_cast<unsigned>(pos) & 0xFFFF) << 16),
                    reinterpret_cast<LPARAM>(hwnd));
}

}  // namespace

int GetUpDownPressed(HWND spin) {
    SpinData* d = SpinOf(spin);
    return d ? d->pressed : 0;
}

bool StepBuddyArrows(HWND buddy, int by) {
    const HWND parent = GetParent(buddy);
    if (!parent)
        return false;
    for (HWND spin : GetChildren(parent)) {
        // The class is checked before the extra data is read, because another control keeps a
        // different type there. The name is lower-cased, so UPDOWN_CLASS has to be lower case to
        // match.
        SpinData* d = AsciiLower(GetClassName(spin)) == UPDOWN_CLASS ? SpinOf(spin) : nullptr;
        if (d && d->buddy == buddy && (GetStyle(spin) & UDS_ARROWKEYS) && IsWindowEnabled(spin)) {
            Step(spin, *d, by);
            // True even when the step changed nothing at the end of the range: it means a spin was
            // found, not that it moved.
            return true;
        }
    }
    return false;
}

LRESULT detail::UpDownProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    SpinData* d = SpinOf(hwnd);
    if (!d)
        return 0;
    switch (message) {
    case UDM_SETRANGE32:
        d->min = static_cast<int>(wParam);
        d->max = static_cast<int>(lParam);
        // Pulls the position into the new range without telling the parent.
        d->pos = std::clamp(d->pos, std::min(d->min, d->max), std::max(d->min, d->max));
        return 0;
    case UDM_GETRANGE32:
        if (auto* low = reinterpret_cast<int*>(wParam))
            *low = d->min;
        if (auto* high = reinterpret_cast<int*>(lParam))
            *high = d->max;
        return 0;
    case UDM_SETPOS32: {
        const int old = d->pos;
        d->pos = std::clamp(static_cast<int>(lParam), std::min(d->min, d->max), std::max(d->min, d->max));
        return old;
    }
    case UDM_GETPOS32:
        return d->pos;
    case UDM_SETBUDDY: {
        HWND old = d->buddy;
        d->buddy = reinterpret_cast<HWND>(wParam);
        return reinterpret_cast<LRESULT>(old);
    }
    case UDM_GETBUDDY:
        return reinterpret_cast<LRESULT>(d->buddy);
    case WM_LBUTTONDOWN: {
        RECT c;
        GetClientRect(hwnd, &c);
        // The upper half counts up.
        d->pressed = GET_Y_LPARAM(lParam) < c.Height() / 2 ? 1 : 2;
        // With the capture the release arrives here even if the pointer has left the control, so
        // the pressed look does not stick.
        SetCapture(hwnd);
        InvalidateRect(hwnd, nullptr, true);
        Step(hwnd, *d, d->pressed == 1 ? 1 : -1);
        return 0;
    }
    case WM_LBUTTONUP:
        if (d->pressed) {
            d->pressed = 0;
            ReleaseCapture();
            InvalidateRect(hwnd, nullptr, true);
        }
        return 0;
    case WM_ENABLE:
        InvalidateRect(hwnd, nullptr, true);
        return 0;
    default:
        break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace platform
