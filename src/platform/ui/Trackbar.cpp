/*
 * Holds a slider's range, position and step sizes in a TrackData attached to the window and turns
 * mouse and keys into moves. CentreOf maps a position to a pixel and PosAt maps a pixel back, both
 * over the length from Travel, so the thumb drawn and the thumb dragged agree. A user's move
 * stores the position before telling the parent, which can therefore read it with TBM_GETPOS
 * during the notification. Positions set by message are clamped the same way but not announced.
 */
#include "platform/ui/Trackbar.h"

#include <algorithm>
#include <memory>

#include "platform/ui/WindowInternal.h"

namespace platform {

namespace {

struct TrackData {
    int min = 0;
    int max = 100;
    int pos = 0;
    int page = 0;  // 0: a fifth of the range
    int line = 1;
    bool dragging = false;
    int grab = 0;  // pointer offset from the thumb's centre while dragging
};

constexpr int kThumbHalf = 5;
constexpr int kMargin = 8;

TrackData* Data(HWND hwnd) { return detail::ExtraOf<TrackData>(hwnd); }

bool Vertical(HWND hwnd) { return (GetStyle(hwnd) & TBS_VERT) != 0; }

// The length of the channel along which the thumb's centre travels.
int Travel(HWND hwnd) {
    RECT c;
    GetClientRect(hwnd, &c);
    // A client 200 wide leaves 184. The lower bound of 1 keeps PosAt from dividing by zero in a
    // tiny window.
    return std::max(1, (Vertical(hwnd) ? c.Height() : c.Width()) - 2 * kMargin);
}

int CentreOf(HWND hwnd, const TrackData& d) {
    // The bound of 1 avoids a division by zero for an empty range, and the product is taken in 64
    // bits so a wide range does not overflow. Position 25 of 0..100 over 184 pixels lies at 8 + 46
    // = 54.
    const int span = std::max(1, d.max - d.min);
    return kMargin + static_cast<int>(static_cast<long long>(d.pos - d.min) * Travel(hwnd) / span);
}

int PosAt(HWND hwnd, const TrackData& d, int along) {
    const int span = d.max - d.min;
    const int t = std::clamp(along - kMargin, 0, Travel(hwnd));
    // Adding half the divisor rounds to the nearest position instead of down. Pixel 55 is 47 into
    // a travel of 184: (47 * 100 * 2 + 184) / 368 gives 26, where plain division would give 25.
    return d.min + static_cast<int>((static_cast<long long>(t) * span * 2 + Travel(hwnd)) / (2 * Travel(hwnd)));
}

void SetPos(HWND hwnd, TrackData& d, int pos) {
    // If max is below min, the upper bound becomes min, so the clamp stays valid and the position
    // settles on min.
    pos = std::clamp(pos, d.min, std::max(d.min, d.max));
    if (pos != d.pos) {
        d.pos = pos;
        InvalidateRect(hwnd, nullptr, true);
    }
}

// Only the low 16 bits of the position fit: code 5 with position 300 gives 0x012C0005, and -1
// arrives as 0xFFFF. For a wider range the parent has to ask with TBM_GETPOS.
void Notify(HWND hwnd, unsigned code, int pos) {
    if (HWND parent = GetParent(hwnd))
        SendMessage(parent, Vertical(hwnd) ? WM_VSCROLL : WM_HSCROLL,
                    static_cast<WPARAM>(code | (static_cast<unsigned>(pos) & 0xFFFF) << 16), reinterpret_cast<LPARAM>(hwnd));
}

// A range of 0..100 pages by 20; 0..3 would give 0 and is raised to 1.
int PageSize(const TrackData& d) { return d.page > 0 ? d.page : std::max(1, (d.max - d.min) / 5); }

}  // namespace

RECT GetTrackbarChannelRect(HWND slider) {
    RECT c;
    GetClientRect(slider, &c);
    if (Vertical(slider))
        return RECT{c.Width() / 2 - 2, kMargin, c.Width() / 2 + 2, c.bottom - kMargin};
    return RECT{kMargin, c.Height() / 2 - 2, c.right - kMargin, c.Height() / 2 + 2};
}

RECT GetTrackbarThumbRect(HWND slider) {
    TrackData* d = Data(slider);
    if (!d)
        return RECT{};
    RECT c;
    GetClientRect(slider, &c);
    const int at = CentreOf(slider, *d);
    // The far edge is exclusive, so the thumb covers 11 pixels with its centre in the middle:
    // centre 54 gives 49..60.
    if (Vertical(slider))
        return RECT{2, at - kThumbHalf, c.right - 2, at + kThumbHalf + 1};
    return RECT{at - kThumbHalf, 2, at + kThumbHalf + 1, c.bottom - 2};
}

LRESULT detail::TrackbarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    TrackData* d = Data(hwnd);
    if (!d)
        return 0;
    const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    const int along = Vertical(hwnd) ? p.y : p.x;
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case TBM_GETPOS:
        return d->pos;
    case TBM_GETRANGEMIN:
        return d->min;
    case TBM_GETRANGEMAX:
        return d->max;
    case TBM_SETPOS:
        SetPos(hwnd, *d, static_cast<int>(lParam));
        return 0;
    case TBM_SETRANGE:
        // The halves are read as signed 16-bit numbers, so 0xFFF6 means -10.
        d->min = static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(lParam)));
        d->max = static_cast<std::int16_t>(HIWORD(static_cast<std::uintptr_t>(lParam)));
        SetPos(hwnd, *d, d->pos);
        // SetPos repaints only when the position changes, yet a new range moves the thumb even if
        // the position stays.
        InvalidateRect(hwnd, nullptr, true);
        return 0;
    case TBM_SETRANGEMIN:
        d->min = static_cast<int>(lParam);
        SetPos(hwnd, *d, d->pos);
        return 0;
    case TBM_SETRANGEMAX:
        d->max = static_cast<int>(lParam);
        SetPos(hwnd, *d, d->pos);
        return 0;
    case TBM_SETPAGESIZE: {
        // Answers the size in effect, the default included. Setting 0 or less brings the default
        // back.
        const int old = PageSize(*d);
        d->page = static_cast<int>(lParam);
        return old;
    }
    case TBM_GETPAGESIZE:
        return PageSize(*d);
    case TBM_SETLINESIZE: {
        const int old = d->line;
        d->line = std::max(1, static_cast<int>(lParam));
        return old;
    }
    case TBM_GETTHUMBRECT:
    case TBM_GETCHANNELRECT:
        if (auto* r = reinterpret_cast<RECT*>(lParam))
            *r = message == TBM_GETTHUMBRECT ? GetTrackbarThumbRect(hwnd) : GetTrackbarChannelRect(hwnd);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
        InvalidateRect(hwnd, nullptr, true);
        return 0;
    case WM_LBUTTONDOWN: {
        if (GetFocus() != hwnd)
            SetFocus(hwnd);
        const RECT thumb = GetTrackbarThumbRect(hwnd);
        if (thumb.Contains(p)) {
            d->dragging = true;
            // Grabbing at 57 with the centre at 54 stores 3; taking it off again in each move
            // keeps the thumb from jumping to the pointer.
            d->grab = along - CentreOf(hwnd, *d);
            SetCapture(hwnd);
            InvalidateRect(hwnd, nullptr, true);
            return 0;
        }
        // A click beside the thumb moves it a page toward the click.
        const bool before = along < CentreOf(hwnd, *d);
        SetPos(hwnd, *d, d->pos + (before ? -PageSize(*d) : PageSize(*d)));
        Notify(hwnd, before ? TB_PAGEUP : TB_PAGEDOWN, 0);
        Notify(hwnd, TB_ENDTRACK, 0);
        return 0;
    }
    case WM_MOUSEMOVE:
        if (d->dragging) {
            const int pos = PosAt(hwnd, *d, along - d->grab);
            // Several pixels can map to one position, so the parent hears only of real changes.
            if (pos != d->pos) {
                SetPos(hwnd, *d, pos);
                Notify(hwnd, TB_THUMBTRACK, d->pos);
            }
        }
        return 0;
    case WM_LBUTTONUP:
        if (d->dragging) {
            d->dragging = false;
            ReleaseCapture();
            InvalidateRect(hwnd, nullptr, true);
            Notify(hwnd, TB_THUMBPOSITION, d->pos);
            Notify(hwnd, TB_ENDTRACK, 0);
        }
        return 0;
    case WM_KEYDOWN: {
        unsigned code;
        int to;
        switch (wParam) {
        case VK_LEFT:
        case VK_UP:
            code = TB_LINEUP, to = d->pos - d->line;
            break;
        case VK_RIGHT:
        case VK_DOWN:
            code = TB_LINEDOWN, to = d->pos + d->line;
            break;
        case VK_PRIOR:
            code = TB_PAGEUP, to = d->pos - PageSize(*d);
            break;
        case VK_NEXT:
            code = TB_PAGEDOWN, to = d->pos + PageSize(*d);
            break;
        case VK_HOME:
            code = TB_TOP, to = d->min;
            break;
        case VK_END:
            code = TB_BOTTOM, to = d->max;
            break;
        default:
            // Leaves before `code` and `to` are used, since they have no value for other keys.
            return DefWindowProc(hwnd, message, wParam, lParam);
        }
        SetPos(hwnd, *d, to);
        // Sent even when the position was already at its end and did not change.
        Notify(hwnd, code, 0);
        Notify(hwnd, TB_ENDTRACK, 0);
        return 0;
    }
    default:
        break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace platform
