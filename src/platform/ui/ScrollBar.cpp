/*
 * A scroll bar control that keeps a range, page and position per window and works out its arrows,
 * track and thumb afresh whenever they are needed. Mouse and keyboard input does not move the
 * position; it sends requests to the parent, which answers with SetScrollInfo or SetScrollPos. A
 * press or drag starts at button down, takes the mouse capture and ends in EndPress, which closes
 * the exchange with SB_ENDSCROLL.
 */
#include "platform/ui/ScrollBar.h"

#include <algorithm>
#include <memory>

#include "platform/ui/Backend.h"
#include "platform/ui/WindowInternal.h"

namespace platform {

namespace {

struct BarData {
    int min = 0;
    int max = 100;
    // At 0 the thumb's length is the bar's thickness instead of a share of the track.
    unsigned page = 0;
    int pos = 0;
    unsigned disabledArrows = 0;
    // It is -1 when nothing is held, and stays -1 during a thumb drag, which `dragging` marks
    // instead.
    int pressed = -1;     // request of the arrow or page area held down
    bool dragging = false;
    int trackPos = 0;     // the thumb's position while dragging
    int grab = 0;         // pointer offset into the thumb while dragging
};

constexpr std::uintptr_t kRepeatTimer = 1;
constexpr unsigned kFirstRepeatMs = 400;
constexpr unsigned kRepeatMs = 60;
constexpr int kMinThumb = 8;

BarData* Data(HWND hwnd) { return detail::ExtraOf<BarData>(hwnd); }

bool Vertical(HWND hwnd) { return (GetStyle(hwnd) & SBS_VERT) != 0; }

// The last position that still shows a full page: range 0 to 100 with page 10 gives 100 - 9 = 91.
// Pages of 0 and 1 both allow the full range, and the result never falls below min, which Clamp
// relies on.
int MaxPos(const BarData& d) { return std::max(d.min, d.max - std::max(static_cast<int>(d.page) - 1, 0)); }

void Clamp(BarData& d) { d.pos = std::clamp(d.pos, d.min, MaxPos(d)); }

struct Geometry {
    int length = 0;     // along the bar
    int arrow = 0;      // each arrow's length
    int track = 0;      // between the arrows
    int thumbLen = 0;   // 0: no thumb
    int thumbStart = 0; // from the bar's start
};

// The position is a parameter so that a drag can show the thumb at trackPos while d.pos stays as
// the parent set it. The early returns leave thumbLen at 0 but keep the arrows and track filled
// in.
Geometry Measure(HWND hwnd, const BarData& d, int pos) {
    RECT c;
    GetClientRect(hwnd, &c);
    Geometry g;
    const bool vertical = Vertical(hwnd);
    g.length = vertical ? c.Height() : c.Width();
    const int thickness = vertical ? c.Width() : c.Height();
    // On a short bar the arrows share the length: 20 long and 16 thick gives two arrows of 10 and
    // no track.
    g.arrow = std::min(thickness, g.length / 2);
    g.track = g.length - 2 * g.arrow;
    // Widened because the span of a large int range does not fit an int.
    const long long span = static_cast<long long>(d.max) - d.min + 1;
    const bool canScroll = IsWindowEnabled(hwnd) && span > 0 && MaxPos(d) > d.min;
    if (!canScroll || g.track <= 0)
        return g;
    // A bar 200 long and 16 thick has a track of 168; with range 0 to 100 and page 10 the thumb is
    // 168 * 10 / 101 = 16 long.
    int len = d.page > 0 ? static_cast<int>(g.track * static_cast<long long>(d.page) / span) : thickness;
    len = std::max(len, std::min(kMinThumb, g.track));
    if (len >= g.track)
        return g;
    g.thumbLen = len;
    const int travel = g.track - len;
    const int range = MaxPos(d) - d.min;
    // The range is not zero here, since canScroll demanded MaxPos above min. In the same example
    // position 91 starts the thumb at 16 + 152 = 168, so it ends at 184, exactly where the second
    // arrow begins.
    g.thumbStart = g.arrow + static_cast<int>(static_cast<long long>(pos - d.min) * travel / range);
    return g;
}

RECT Span(bool vertical, const RECT& c, int from, int to) {
    return vertical ? RECT{0, from, c.right, to} : RECT{from, 0, to, c.bottom};
}

// The position travels in the upper half of wParam and is cut to 16 bits. During a drag the parent
// can read the whole value through GetScrollInfo with SIF_TRACKPOS.
void Notify(HWND hwnd, unsigned code, int pos) {
    if (HWND parent = GetParent(hwnd))
        SendMessage(parent, Vertical(hwnd) ? WM_VSCROLL : WM_HSCROLL,
                    static_cast<WPARAM>(code | (static_cast<unsigned>(pos) & 0xFFFF) << 16), reinterpret_cast<LPARAM>(hwnd));
}

// The request of a point on the bar, or -1 (a disabled arrow, or outside).
int HitPart(HWND hwnd, POINT p) {
    const ScrollBarParts parts = GetScrollBarParts(hwnd);
    if (parts.lineUp.Contains(p))
        return static_cast<int>(SB_LINEUP);
    if (parts.lineDown.Contains(p))
        return static_cast<int>(SB_LINEDOWN);
    if (parts.thumb.Contains(p))
        return static_cast<int>(SB_THUMBTRACK);
    if (parts.pageUp.Contains(p))
        return static_cast<int>(SB_PAGEUP);
    if (parts.pageDown.Contains(p))
        return static_cast<int>(SB_PAGEDOWN);
    return -1;
}

// HitPart only says where a point lies; this decides whether the request may be sent. Page, thumb
// and end requests are not affected by disabled arrows.
bool ArrowDisabled(const BarData& d, int request) {
    return (request == static_cast<int>(SB_LINEUP) && (d.disabledArrows & ESB_DISABLE_LTUP)) ||
           (request == static_cast<int>(SB_LINEDOWN) && (d.disabledArrows & ESB_DISABLE_RTDN));
}

void EndPress(HWND hwnd, BarData& d) {
    // Remembered before the state is cleared, so that a button release without a press sends no
    // SB_ENDSCROLL.
    const bool was = d.pressed >= 0 || d.dragging;
    KillTimer(hwnd, kRepeatTimer);
    if (d.dragging) {
        // Cleared before the parent is told, so a position it sets in reply is already what
        // GetScrollBarParts shows.
        d.dragging = false;
        Notify(hwnd, SB_THUMBPOSITION, d.trackPos);
    }
    d.pressed = -1;
    if (GetCapture() == hwnd)
        ReleaseCapture();
    if (was) {
        Notify(hwnd, SB_ENDSCROLL, 0);
        InvalidateRect(hwnd, nullptr, true);
    }
}

}  // namespace

ScrollBarParts GetScrollBarParts(HWND bar) {
    ScrollBarParts parts;
    BarData* d = Data(bar);
    if (!d)
        return parts;
    RECT c;
    GetClientRect(bar, &c);
    const bool v = Vertical(bar);
    // The thumb follows the pointer during a drag even if the parent does not update the position
    // until the end.
    const Geometry g = Measure(bar, *d, d->dragging ? d->trackPos : d->pos);
    parts.vertical = v;
    parts.dragging = d->dragging;
    parts.pressed = d->pressed;
    parts.lineUp = Span(v, c, 0, g.arrow);
    parts.lineDown = Span(v, c, g.length - g.arrow, g.length);
    if (g.thumbLen > 0) {
        parts.pageUp = Span(v, c, g.arrow, g.thumbStart);
        parts.thumb = Span(v, c, g.thumbStart, g.thumbStart + g.thumbLen);
        parts.pageDown = Span(v, c, g.thumbStart + g.thumbLen, g.length - g.arrow);
    }
    return parts;
}

// The order matters: the page is limited by the new range, and the position is clamped last
// against both. With range 0 to 100 and page 10, a requested 95 becomes 91, and that clamped value
// is returned.
int SetScrollInfo(HWND bar, const SCROLLINFO& info, bool redraw) {
    BarData* d = Data(bar);
    if (!d)
        return 0;
    if (info.fMask & SIF_RANGE) {
        d->min = info.nMin;
        // A reversed range shrinks to the single value nMin.
        d->max = std::max(info.nMin, info.nMax);
    }
    if (info.fMask & SIF_PAGE)
        d->page = std::min<unsigned>(info.nPage, static_cast<unsigned>(d->max - d->min + 1));
    if (info.fMask & SIF_POS)
        d->pos = info.nPos;
    // Runs even without SIF_POS, because a new range or page can push the old position out of
    // bounds.
    Clamp(*d);
    if (redraw)
        InvalidateRect(bar, nullptr, true);
    return d->pos;
}

bool GetScrollInfo(HWND bar, SCROLLINFO* info) {
    BarData* d = Data(bar);
    if (!d || !info)
        return false;
    if (info->fMask & SIF_RANGE) {
        info->nMin = d->min;
        info->nMax = d->max;
    }
    if (info->fMask & SIF_PAGE)
        info->nPage = d->page;
    if (info->fMask & SIF_POS)
        info->nPos = d->pos;
    if (info->fMask & SIF_TRACKPOS)
        info->nTrackPos = d->dragging ? d->trackPos : d->pos;
    return true;
}

int SetScrollPos(HWND bar, int pos, bool redraw) {
    // Read first, because this function returns the previous position, whereas SetScrollInfo
    // returns the new one.
    const int old = GetScrollPos(bar);
    SCROLLINFO info;
    info.fMask = SIF_POS;
    info.nPos = pos;
    SetScrollInfo(bar, info, redraw);
    return old;
}

int GetScrollPos(HWND bar) {
    const BarData* d = Data(bar);
    return d ? d->pos : 0;
}

bool SetScrollRange(HWND bar, int min, int max, bool redraw) {
    SCROLLINFO info;
    info.fMask = SIF_RANGE;
    info.nMin = min;
    info.nMax = max;
    SetScrollInfo(bar, info, redraw);
    return IsWindow(bar);
}

bool EnableScrollBar(HWND bar, unsigned arrows) {
    BarData* d = Data(bar);
    if (!d)
        return false;
    if (d->disabledArrows != (arrows & ESB_DISABLE_BOTH)) {
        d->disabledArrows = arrows & ESB_DISABLE_BOTH;
        InvalidateRect(bar, nullptr, true);
    }
    return true;
}

unsigned GetScrollBarDisabledArrows(HWND bar) {
    const BarData* d = Data(bar);
    return d ? d->disabledArrows : 0;
}

LRESULT detail::ScrollBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    BarData* d = Data(hwnd);
    if (!d)
        return 0;
    // Meaningful only for the mouse messages; the others carry something else in lParam.
    const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case SBM_SETPOS:
        return SetScrollPos(hwnd, static_cast<int>(wParam), lParam != 0);
    case SBM_GETPOS:
        return d->pos;
    case SBM_SETRANGE:
        SetScrollRange(hwnd, static_cast<int>(wParam), static_cast<int>(lParam), false);
        return d->pos;
    case SBM_GETRANGE:
        if (auto* lo = reinterpret_cast<int*>(wParam))
            *lo = d->min;
        if (auto* hi = reinterpret_cast<int*>(lParam))
            *hi = d->max;
        return 0;
    case SBM_ENABLE_ARROWS:
        return EnableScrollBar(hwnd, static_cast<unsigned>(wParam));
    case SBM_SETSCROLLINFO:
        return lParam ? SetScrollInfo(hwnd, *reinterpret_cast<const SCROLLINFO*>(lParam), wParam != 0) : d->pos;
    case SBM_GETSCROLLINFO:
        return GetScrollInfo(hwnd, reinterpret_cast<SCROLLINFO*>(lParam));
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case WM_ENABLE:
        // Disabling the bar in mid-press stops the repeat timer, gives up the capture and still
        // sends the parent its SB_ENDSCROLL.
        if (!wParam)
            EndPress(hwnd, *d);
        InvalidateRect(hwnd, nullptr, true);
        return 0;
    case WM_LBUTTONDOWN:
    // The second press of a double click counts as a press, so that quick clicking loses no steps.
    case WM_LBUTTONDBLCLK: {
        if ((GetStyle(hwnd) & WS_TABSTOP) && GetFocus() != hwnd)
            SetFocus(hwnd);
        const int hit = HitPart(hwnd, p);
        if (hit < 0 || ArrowDisabled(*d, hit))
            return 0;
        SetCapture(hwnd);
        if (hit == static_cast<int>(SB_THUMBTRACK)) {
            const ScrollBarParts parts = GetScrollBarParts(hwnd);
            d->dragging = true;
            d->trackPos = d->pos;
            // Keeps the thumb from jumping to the pointer: pressing at 60 on a thumb that starts
            // at 50 stores 10, which each move subtracts again.
            d->grab = Vertical(hwnd) ? p.y - parts.thumb.top : p.x - parts.thumb.left;
            InvalidateRect(hwnd, nullptr, true);
            return 0;
        }
        d->pressed = hit;
        InvalidateRect(hwnd, nullptr, true);
        // The first step is sent at once; the timer adds the next after 400 ms and then one every
        // 60 ms.
        Notify(hwnd, static_cast<unsigned>(hit), 0);
        SetTimer(hwnd, kRepeatTimer, kFirstRepeatMs);
        return 0;
    }
    case WM_TIMER:
        if (wParam == kRepeatTimer && d->pressed >= 0) {
            // Replaces the longer first delay. The timer keeps running while the pointer is
            // elsewhere, so the steps resume when it comes back to the pressed part.
            SetTimer(hwnd, kRepeatTimer, kRepeatMs);
            // A page area repeats only while the pointer is still beside the thumb.
            if (HitPart(hwnd, ScreenToClient(hwnd, GetCursorPos())) == d->pressed)
                Notify(hwnd, static_cast<unsigned>(d->pressed), 0);
            return 0;
        }
        break;
    case WM_MOUSEMOVE:
        if (d->dragging) {
            const Geometry g = Measure(hwnd, *d, d->pos);
            const int travel = g.track - g.thumbLen;
            // Without room to travel the division below would be by zero.
            if (travel <= 0)
                return 0;
            const int along = (Vertical(hwnd) ? p.y : p.x) - d->grab - g.arrow;
            const int range = MaxPos(*d) - d->min;
            // The inverse of the thumb placement in Measure, rounded to the nearest position. With
            // travel 152 and range 91, a thumb offset of 100 gives (100 * 91 * 2 + 152) / 304 =
            // 60, where plain division would give 59. Clamping holds the thumb at an end when the
            // pointer runs past it.
            const int pos = d->min + static_cast<int>((static_cast<long long>(std::clamp(along, 0, travel)) * range * 2 + travel) /
                                                      (2LL * travel));
            // Moves that stay within one position send nothing to the parent.
            if (pos != d->trackPos) {
                d->trackPos = pos;
                InvalidateRect(hwnd, nullptr, true);
                Notify(hwnd, SB_THUMBTRACK, pos);
            }
        }
        return 0;
    case WM_LBUTTONUP:
        EndPress(hwnd, *d);
        return 0;
    case WM_KEYDOWN: {
        unsigned code;
        // Both arrow pairs work whatever the bar's direction; keys not listed go on to
        // DefWindowProc.
        switch (wParam) {
        case VK_LEFT:
        case VK_UP:
            code = SB_LINEUP;
            break;
        case VK_RIGHT:
        case VK_DOWN:
            code = SB_LINEDOWN;
            break;
        case VK_PRIOR:
            code = SB_PAGEUP;
            break;
        case VK_NEXT:
            code = SB_PAGEDOWN;
            break;
        case VK_HOME:
            code = SB_TOP;
            break;
        case VK_END:
            code = SB_BOTTOM;
            break;
        default:
            return DefWindowProc(hwnd, message, wParam, lParam);
        }
        // One key message is a complete scroll: the request and its SB_ENDSCROLL go out together,
        // with no timer or capture, so a held key repeats through further key messages.
        if (!ArrowDisabled(*d, static_cast<int>(code))) {
            Notify(hwnd, code, 0);
            Notify(hwnd, SB_ENDSCROLL, 0);
        }
        return 0;
    }
    default:
        break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace platform
