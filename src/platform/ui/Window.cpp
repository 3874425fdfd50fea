/*
 * Runs a window system inside the program: window records in a tree, a message queue, timers,
 * dialog keys and modal loops, with the display, the painter and the clock plugged in from
 * outside. Window state lives in S() and is used without a lock on the interface thread, while the
 * queue behind Q() is locked because other threads post and send too. PeekMessage serves sent
 * messages, then posted ones, then due timers, and DispatchMessage hands the result to the
 * window's procedure through SendMessage. A procedure may destroy windows, so records are looked
 * up again after a message before they are used.
 */
#include "platform/ui/Maximise.h"
#include "platform/ui/Window.h"
#include "platform/Ascii.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <cstdio>

#include "platform/fonts/Fonts.h"
#include "platform/ui/Backend.h"
#include "platform/ui/WindowInternal.h"

namespace platform {

// Takes the larger of the left and top edges and the smaller of the right and bottom ones. The
// result is complete before out is written, so out may be one of the inputs.
bool IntersectRect(RECT* out, const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    const bool hit = !r.IsEmpty();
    if (out)
        *out = hit ? r : RECT{};
    return hit;
}

int MulDiv(int number, int numerator, int denominator) {
    if (denominator == 0)
        return -1;
    // The product of two ints fits in 64 bits, so only the quotient needs a range test.
    long long product = static_cast<long long>(number) * numerator;
    long long d = denominator;
    // Moves the sign to the product, so that the rounding below has a positive divisor.
    if (d < 0) {
        d = -d;
        product = -product;
    }
    // Half the divisor is added to the magnitude and the sign put back: 7 * 1 / 2 gives (7 + 1) /
    // 2 = 4, and -7 * 1 / 2 gives -4.
    long long q = product >= 0 ? (product + d / 2) / d : -((-product + d / 2) / d);
    // -1 is also an ordinary result, as of MulDiv(-1, 1, 1), so it does not prove a failure by
    // itself.
    if (q > INT32_MAX || q < INT32_MIN)
        return -1;
    return static_cast<int>(q);
}

namespace {

// A send from another thread. It lives on the sender's stack, and the queue may hold a pointer to
// it because the sender blocks on the future until the result is set.
struct SentItem {
    MSG msg;
    std::promise<LRESULT> result;
};

// The thread-safe part: posted and cross-thread sent messages, live handles.
struct Queue {
    // Guards the three containers below together. It is not recursive: no window procedure may be
    // called while it is held, since procedures post messages.
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<MSG> posted;
    std::deque<SentItem*> sent;
    // The handles again, for threads that must not read the window map. CreateWindowEx adds to it
    // and DestroyWindow removes.
    std::set<std::uintptr_t> live;
};
Queue& Q() {
    static Queue q;
    return q;
}

// A lock of its own, so that names can be registered from any thread without touching the queue.
std::mutex g_registeredMutex;
std::map<std::string, UINT> g_registered;

// While set, SetTimer answers 0 as if no timer could be had.
std::atomic<bool> g_timerFailure{false};

}  // namespace

namespace detail {

State& S() {
    static State s;
    return s;
}

// The pointer lasts as long as the record does. After a message has been sent it may dangle, so
// callers find the window again or test IsWindow.
Window* Find(HWND hwnd) {
    auto& s = S();
    auto it = s.windows.find(reinterpret_cast<std::uintptr_t>(hwnd));
    return it == s.windows.end() ? nullptr : it->second.get();
}

}  // namespace detail

using detail::Find;
using detail::S;
using detail::Window;
using detail::Timer;

namespace {

bool OnUiThread() { return std::this_thread::get_id() == S().uiThread; }

// The widths of the frame around the client area. With the default metrics a sizing frame and a
// caption give 4 on each side and 4 + 23 = 27 at the top; WS_EX_CLIENTEDGE adds 2 all round.
RECT FrameInsets(std::uint32_t style, std::uint32_t exStyle) {
    RECT in;
    int frame = 0;
    // The order matters: WS_CAPTION contains WS_BORDER, so the plain border is tried last or a
    // captioned window would get a frame of 1.
    if (style & WS_THICKFRAME)
        frame = GetSystemMetrics(SM_CXFRAME);
    else if ((style & WS_CAPTION) == WS_CAPTION || (style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
        frame = GetSystemMetrics(SM_CXDLGFRAME);
    else if (style & WS_BORDER)
        frame = GetSystemMetrics(SM_CXBORDER);
    if (exStyle & WS_EX_CLIENTEDGE)
        frame += GetSystemMetrics(SM_CXEDGE);
    else if (exStyle & WS_EX_STATICEDGE)
        frame += GetSystemMetrics(SM_CXBORDER);
    in.left = in.right = in.top = in.bottom = frame;
    if ((style & WS_CAPTION) == WS_CAPTION)
        in.top += GetSystemMetrics(SM_CYCAPTION);
    return in;
}

// Called as a window is destroyed, so that no timer outlives its window.
void RemoveTimersOf(HWND hwnd) {
    auto& t = S().timers;
    t.erase(std::remove_if(t.begin(), t.end(), [&](const Timer& x) { return x.hwnd == hwnd; }), t.end());
}

// The smallest rectangle around both. An empty one is left out: {0, 0, 0, 0} would otherwise
// stretch the result to the origin.
RECT Union(const RECT& a, const RECT& b) {
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// Where a screen point falls on a window: the client area, or for a top-level
// window its caption, close box and (with a sizing frame) edges and corners.
LRESULT NonClientHit(HWND hwnd, POINT p) {
    RECT r;
    GetWindowRect(hwnd, &r);
    if (!r.Contains(p))
        return HTNOWHERE;
    const Window* w = Find(hwnd);
    // For a child the whole rectangle counts as client area, its border included.
    if (w->parent)
        return HTCLIENT;
    const RECT in = FrameInsets(w->style, w->exStyle);
    // Relative to the window's own corner, as GetCloseBoxRect and GetMaxBoxRect give their boxes.
    const POINT local{p.x - r.left, p.y - r.top};
    if (w->style & WS_THICKFRAME) {
        const int f = std::max<int>(in.left, GetSystemMetrics(SM_CXFRAME));
        // How far a corner reaches along each edge, 4 + 23 = 27 by default, so that it is easier
        // to catch than the 4 pixels of the frame.
        const int corner = f + GetSystemMetrics(SM_CYCAPTION);
        const bool left = local.x < f, right = local.x >= r.Width() - f;
        const bool top = local.y < f, bottom = local.y >= r.Height() - f;
        const bool nearLeft = local.x < corner, nearRight = local.x >= r.Width() - corner;
        const bool nearTop = local.y < corner, nearBottom = local.y >= r.Height() - corner;
        // Corners come before edges: a point in a corner lies on an edge too and would be taken
        // for that.
        if ((top && nearLeft) || (left && nearTop))
            return HTTOPLEFT;
        if ((top && nearRight) || (right && nearTop))
            return HTTOPRIGHT;
        if ((bottom && nearLeft) || (left && nearBottom))
            return HTBOTTOMLEFT;
        if ((bottom && nearRight) || (right && nearBottom))
            return HTBOTTOMRIGHT;
        if (left)
            return HTLEFT;
        if (right)
            return HTRIGHT;
        if (top)
            return HTTOP;
        if (bottom)
            return HTBOTTOM;
    }
    // The caption is the strip between the frame and the client area: with a sizing frame, y from
    // 4 up to but not including 27.
    if ((w->style & WS_CAPTION) == WS_CAPTION && local.y < in.top && local.y >= in.top - GetSystemMetrics(SM_CYCAPTION)) {
        // The boxes lie within the caption, so they are asked before it.
        if (GetCloseBoxRect(hwnd).Contains(local))
            return HTCLOSE;
        if (GetMaxBoxRect(hwnd).Contains(local))
            return HTMAXBUTTON;
        return HTCAPTION;
    }
    if (local.x >= in.left && local.y >= in.top && local.x < r.Width() - in.right && local.y < r.Height() - in.bottom)
        return HTCLIENT;
    // What is left is the frame of a window that cannot be sized, or the edge inside a sizing
    // frame.
    return HTBORDER;
}

}  // namespace

// In window coordinates, empty for a child or a window without caption and system menu. A window
// 300 wide with a sizing frame gives size 19, right 300 - 4 - 2 = 294, top 27 - 23 + 2 = 6, so
// {273, 6, 294, 25}.
RECT GetCloseBoxRect(HWND hwnd) {
    const Window* w = Find(hwnd);
    if (!w || w->parent || (w->style & WS_CAPTION) != WS_CAPTION || !(w->style & WS_SYSMENU))
        return RECT{};
    const RECT in = FrameInsets(w->style, w->exStyle);
    const int caption = GetSystemMetrics(SM_CYCAPTION);
    const int size = caption - 4;
    const int right = w->rect.Width() - in.right - 2;
    const int top = in.top - caption + 2;
    return RECT{right - size - 2, top, right, top + size};
}

RECT GetMaxBoxRect(HWND hwnd) {
    const Window* w = Find(hwnd);
    // A child's WS_TABSTOP is the same bit; the close box below is empty for children and sorts
    // them out.
    if (!w || !(w->style & WS_MAXIMIZEBOX))
        return RECT{};
    RECT r = GetCloseBoxRect(hwnd);
    if (r.IsEmpty())
        return r;
    // One box width and a gap of 2 to the left: {273, 6, 294, 25} becomes {250, 6, 271, 25}.
    r.Offset(-(r.Width() + 2), 0);
    return r;
}

bool IsZoomed(HWND hwnd) {
    const Window* w = Find(hwnd);
    return w && (w->style & WS_MAXIMIZE);
}

// The place a maximised window returns to. For one that is not maximised, or has no place saved,
// it is the present rectangle.
RECT GetRestoreRect(HWND hwnd) {
    const Window* w = Find(hwnd);
    if (!w)
        return RECT{};
    return (w->style & WS_MAXIMIZE) && !w->restoreRect.IsEmpty() ? w->restoreRect : w->rect;
}

std::vector<detail::TimerView> detail::Timers() {
    std::vector<TimerView> out;
    for (const auto& t : S().timers)
        out.push_back({t.hwnd, t.id, t.due});
    return out;
}

// --- classes and windows

void RegisterWindowClass(std::string_view className, WNDPROC proc) { S().classes[AsciiLower(className)] = std::move(proc); }

bool IsWindowClassRegistered(std::string_view className) { return S().classes.count(AsciiLower(className)) != 0; }

// Builds the record, then sends WM_NCCREATE, WM_CREATE, WM_SIZE and WM_MOVE in that order. Null
// means an unknown class, an unknown parent, a refusal by one of the first two messages, or a
// window destroyed by its own handlers on the way.
HWND CreateWindowEx(CreateParams params) {
    auto& s = S();
    auto cls = s.classes.find(AsciiLower(params.className));
    if (cls == s.classes.end())
        return nullptr;
    Window* parent = nullptr;
    if (params.parent) {
        parent = Find(params.parent);
        if (!parent)
            return nullptr;
    }
    auto w = std::make_unique<Window>();
    // Handles count up and are not handed out again, so a stale one does not come to name a newer
    // window.
    const std::uintptr_t value = s.nextHandle++;
    HWND hwnd = reinterpret_cast<HWND>(value);
    w->handle = hwnd;
    w->className = params.className;
    w->text = params.text;
    w->style = params.style;
    w->exStyle = params.exStyle;
    w->id = params.id;
    w->rect = params.rect;
    // Kept apart from proc, so that CallClassProc still reaches the class after a dialog or a
    // subclass has put its own procedure in front.
    w->classProc = cls->second;
    w->proc = params.proc ? params.proc : cls->second;
    // Without WS_CHILD the given parent becomes the owner: the window stays top-level and its
    // rectangle is in screen coordinates.
    if (parent && (params.style & WS_CHILD)) {
        w->parent = params.parent;
        parent->children.push_back(hwnd);
    } else {
        w->owner = params.parent;
    }
    s.windows[value] = std::move(w);
    {
        // The lock ends with this block, because the messages below may post and would need it
        // again.
        std::lock_guard lock(Q().mutex);
        Q().live.insert(value);
    }
    CREATESTRUCT cs;
    cs.lpCreateParams = params.createParam;
    cs.hwndParent = params.parent;
    cs.id = params.id;
    cs.x = params.rect.left;
    cs.y = params.rect.top;
    cs.cx = params.rect.Width();
    cs.cy = params.rect.Height();
    cs.style = params.style;
    cs.exStyle = params.exStyle;
    cs.name = params.text;
    cs.className = params.className;
    // Zero from WM_NCCREATE refuses the window. If the handler has already destroyed it, the test
    // below returns null instead.
    if (!SendMessage(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) && IsWindow(hwnd)) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    // DestroyWindow does nothing for a window that is already gone, so both cases can share it.
    if (!IsWindow(hwnd) || SendMessage(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    if (!IsWindow(hwnd))
        return nullptr;
    RECT client;
    GetClientRect(hwnd, &client);
    // Carries the client size, not the outer one, so that a handler can lay out its contents from
    // lParam.
    SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
    if (!IsWindow(hwnd))
        return nullptr;
    SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(params.rect.left, params.rect.top));
    if (!IsWindow(hwnd))
        return nullptr;
    // The display hears of the window after its creation messages, and not of children, which are
    // part of their top-level window's picture.
    if ((params.style & WS_VISIBLE) && !(params.style & WS_CHILD))
        CurrentBackend().WindowShown(hwnd, true);
    return hwnd;
}

namespace {
// Gives the keyboard to a top-level window: a dialog's first tab stop, else
// the window itself.
void FocusInto(HWND top) {
    HWND first = AsciiLower(GetClassName(top)) == "#32770" ? GetNextDlgTabItem(top, nullptr, false) : nullptr;
    SetFocus(first ? first : top);
}

// The active window going (hidden or destroyed) hands the activation to its
// owner, as a user expects: the keys go on to the window behind it, which
// takes the focus when none is left.
void PassActivation(HWND going) {
    auto& s = S();
    // A window that was not active leaves the activation where it is.
    if (s.active != going)
        return;
    // Cleared first, so that nothing is active when no owner can take over.
    s.active = nullptr;
    HWND owner = GetWindow(going, GW_OWNER);
    // An owner still disabled, say by another modal dialog, must not get the keys.
    if (!owner || !IsWindow(owner) || !IsWindowVisible(owner) || !IsWindowEnabled(owner))
        return;
    s.active = owner;
    if (!s.focus)
        FocusInto(owner);
}
}  // namespace

// Sends WM_DESTROY while the children still exist, destroys them, then sends WM_NCDESTROY as the
// last message and drops the record. False means an unknown window or one already on its way out.
bool DestroyWindow(HWND hwnd) {
    Window* w = Find(hwnd);
    // The flag stops a second call from inside the window's own WM_DESTROY handler.
    if (!w || w->destroying)
        return false;
    w->destroying = true;
    const bool topLevel = !w->parent;
    if (!topLevel && (w->style & WS_VISIBLE)) {
        // A child's rectangle is in its parent's client coordinates, which is what InvalidateRect
        // wants for the parent.
        const RECT area = w->rect;
        InvalidateRect(w->parent, &area, true);
    }
    if (topLevel && (w->style & WS_VISIBLE))
        CurrentBackend().WindowShown(hwnd, false);
    auto& s = S();
    // Owned top-level windows go first.
    std::vector<HWND> owned;
    // Collected first, because DestroyWindow takes entries out of the map this loop walks.
    for (auto& [value, other] : s.windows)
        if (other->owner == hwnd && !other->destroying)
            owned.push_back(other->handle);
    for (HWND o : owned)
        DestroyWindow(o);
    SendMessage(hwnd, WM_DESTROY, 0, 0);
    // The handler may have done away with the window, and w would then dangle.
    w = Find(hwnd);
    if (!w)
        return true;
    // A copy, since each destroyed child removes itself from its parent's list.
    std::vector<HWND> children = w->children;
    for (HWND c : children)
        DestroyWindow(c);
    // Cleared without a WM_KILLFOCUS. This comes before PassActivation, which gives the owner the
    // keyboard only when no window has the focus.
    if (s.focus && (s.focus == hwnd || IsChild(hwnd, s.focus)))
        s.focus = nullptr;
    if (s.capture == hwnd)
        s.capture = nullptr;
    PassActivation(hwnd);
    if (s.mouseTracked == hwnd)
        s.mouseTracked = nullptr;
    if (s.hover == hwnd)
        s.hover = nullptr;
    // After WM_DESTROY and the children, so timers set by those handlers go too.
    RemoveTimersOf(hwnd);
    SendMessage(hwnd, WM_NCDESTROY, 0, 0);
    w = Find(hwnd);
    if (!w)
        return true;
    // The parent's list must lose the handle, or GetChildren would go on returning it.
    if (Window* parent = w->parent ? Find(w->parent) : nullptr) {
        auto& list = parent->children;
        list.erase(std::remove(list.begin(), list.end(), hwnd), list.end());
    }
    if (w->ownedFont)
        DeleteFont(w->ownedFont);
    w->ownedFont = nullptr;
    const auto value = reinterpret_cast<std::uintptr_t>(hwnd);
    {
        // From here on, posts and sends from other threads are turned away; those already queued
        // find no window when they are run.
        std::lock_guard lock(Q().mutex);
        Q().live.erase(value);
    }
    // Another message may still be running on the window's procedure: the
    // record is released when no call is on the stack.
    auto node = s.windows.extract(value);
    // SendMessage further down the stack still uses the record to count its call down, so a busy
    // one is parked until SendMessage finds it idle. An idle one is freed with the node at the
    // end.
    if (node.mapped()->busy > 0)
        s.graveyard.push_back(std::move(node.mapped()));
    return true;
}

// Stays true while the window is being destroyed, until its record leaves the map.
bool IsWindow(HWND hwnd) {
    const Window* w = Find(hwnd);
    return w && !w->gone;
}

LRESULT CallClassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = Find(hwnd);
    if (!w)
        return 0;
    // A copy: the procedure may destroy the window, and the stored function with it.
    WNDPROC proc = w->classProc;
    return proc ? proc(hwnd, message, wParam, lParam) : DefWindowProc(hwnd, message, wParam, lParam);
}

// Returns the procedure replaced, which the new one can pass to CallWindowProc for what it does
// not handle itself.
WNDPROC SetWindowProc(HWND hwnd, WNDPROC proc) {
    Window* w = Find(hwnd);
    if (!w)
        return {};
    WNDPROC old = std::move(w->proc);
    w->proc = std::move(proc);
    return old;
}

LRESULT CallWindowProc(const WNDPROC& proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return proc ? proc(hwnd, message, wParam, lParam) : DefWindowProc(hwnd, message, wParam, lParam);
}

// The answers for what a procedure leaves alone. Messages without a case give 0.
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = Find(hwnd);
    if (!w)
        return 0;
    switch (message) {
    case WM_NCCREATE:
        // Nonzero lets the creation go on.
        return 1;
    case WM_SETTEXT: {
        // The same text again is no change to draw.
        std::string text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        if (text != w->text) {
            w->text = std::move(text);
            InvalidateRect(hwnd, nullptr, true);
        }
        return 1;
    }
    case WM_GETTEXT:
        // lParam is a std::string to fill. Without one, just the length is answered.
        if (lParam)
            *reinterpret_cast<std::string*>(lParam) = w->text;
        return static_cast<LRESULT>(w->text.size());
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(w->text.size());
    case WM_SETFONT:
        w->font = reinterpret_cast<HFONT>(wParam);
        // The low word of lParam says whether to redraw at once.
        if (LOWORD(static_cast<std::uintptr_t>(lParam)))
            InvalidateRect(hwnd, nullptr, true);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(w->font);
    case WM_CANCELMODE:
        if (GetCapture() == hwnd)
            ReleaseCapture();
        return 0;
    case WM_NCHITTEST:
        return NonClientHit(hwnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_MOUSEWHEEL:
        // Unhandled turns go to the parent (a list inside a scrolled pane).
        return w->parent ? SendMessage(w->parent, message, wParam, lParam) : 0;
    case WM_SYSCOMMAND:
        // The low four bits of the command are not part of it and are masked off.
        if ((wParam & 0xFFF0) == SC_CLOSE)
            SendMessage(hwnd, WM_CLOSE, 0, 0);
        else if ((wParam & 0xFFF0) == SC_MAXIMIZE && !w->parent && (w->style & WS_MAXIMIZEBOX))
            ShowWindow(hwnd, SW_SHOWMAXIMIZED);
        else if ((wParam & 0xFFF0) == SC_RESTORE && !w->parent)
            ShowWindow(hwnd, SW_RESTORE);
        return 0;
    case WM_SETCURSOR: {
        // The parent is asked first, all the way up, and a nonzero answer means it has set the
        // cursor itself.
        if (w->parent && SendMessage(w->parent, WM_SETCURSOR, wParam, lParam))
            return 1;
        // The low word is a hit code and is read as signed, since HTTRANSPARENT is -1.
        if (static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(lParam))) == HTCLIENT) {
            SetCursor(LoadCursor(IDC_ARROW));
            return 1;
        }
        return 0;
    }
    case WM_PAINT:
        // Counts the window as painted. Without this, UpdateWindow would send WM_PAINT again on
        // its next call.
        ValidateWindow(hwnd);
        return 0;
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    default:
        return 0;
    }
}

// --- tree and attributes

HWND GetParent(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w)
        return nullptr;
    return w->parent ? w->parent : w->owner;
}

HWND GetWindow(HWND hwnd, UINT relation) {
    Window* w = Find(hwnd);
    if (!w)
        return nullptr;
    if (relation == GW_CHILD)
        return w->children.empty() ? nullptr : w->children.front();
    if (relation == GW_OWNER)
        return w->owner;
    // Siblings are the children of one parent, front to back. Top-level windows have none here and
    // get null.
    if (relation == GW_HWNDNEXT || relation == GW_HWNDPREV) {
        Window* parent = w->parent ? Find(w->parent) : nullptr;
        if (!parent)
            return nullptr;
        auto& list = parent->children;
        auto it = std::find(list.begin(), list.end(), hwnd);
        if (it == list.end())
            return nullptr;
        if (relation == GW_HWNDNEXT)
            return ++it == list.end() ? nullptr : *it;
        return it == list.begin() ? nullptr : *--it;
    }
    return nullptr;
}

// Looks at direct children and takes the first with the id, so of several controls sharing one id
// the frontmost is found.
HWND GetDlgItem(HWND dialog, int id) {
    Window* w = Find(dialog);
    if (!w)
        return nullptr;
    for (HWND c : w->children)
        if (Window* cw = Find(c); cw && cw->id == id)
            return c;
    return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
    Window* w = Find(hwnd);
    return w ? w->id : 0;
}

std::vector<HWND> GetChildren(HWND hwnd) {
    Window* w = Find(hwnd);
    return w ? w->children : std::vector<HWND>{};
}

std::vector<HWND> GetTopLevelWindows() {
    std::vector<HWND> out;
    for (auto& [value, w] : S().windows)
        if (!w->parent && !w->gone)
            out.push_back(w->handle);
    return out;
}

// True at any depth below parent, but not for the window itself, and owned windows do not count.
bool IsChild(HWND parent, HWND hwnd) {
    Window* w = Find(hwnd);
    while (w && w->parent) {
        if (w->parent == parent)
            return true;
        w = Find(w->parent);
    }
    return false;
}

// A top-level window gives itself. The climb ends there and does not go on to the owner.
HWND GetTopLevel(HWND hwnd) {
    Window* w = Find(hwnd);
    while (w && w->parent)
        w = Find(w->parent);
    return w ? w->handle : nullptr;
}

std::string GetClassName(HWND hwnd) {
    Window* w = Find(hwnd);
    return w ? w->className : std::string();
}

std::uint32_t GetStyle(HWND hwnd) {
    Window* w = Find(hwnd);
    return w ? w->style : 0;
}

std::uint32_t GetExStyle(HWND hwnd) {
    Window* w = Find(hwnd);
    return w ? w->exStyle : 0;
}

// Stores the bits and no more: no message, no repaint and no word to the display. ShowWindow and
// EnableWindow do those for their styles.
void SetStyle(HWND hwnd, std::uint32_t style) {
    if (Window* w = Find(hwnd))
        w->style = style;
}

void SetExStyle(HWND hwnd, std::uint32_t exStyle) {
    if (Window* w = Find(hwnd))
        w->exStyle = exStyle;
}

bool ModifyStyle(HWND hwnd, std::uint32_t remove, std::uint32_t add) {
    Window* w = Find(hwnd);
    if (!w)
        return false;
    // Removal comes first, so a bit named in both ends up set.
    const std::uint32_t style = (w->style & ~remove) | add;
    const bool changed = style != w->style;
    w->style = style;
    return changed;
}

bool ModifyStyleEx(HWND hwnd, std::uint32_t remove, std::uint32_t add) {
    Window* w = Find(hwnd);
    if (!w)
        return false;
    const std::uint32_t style = (w->exStyle & ~remove) | add;
    const bool changed = style != w->exStyle;
    w->exStyle = style;
    return changed;
}

std::string GetWindowText(HWND hwnd) {
    if (!IsWindow(hwnd))
        return {};
    std::string text;
    // Asks the procedure rather than the record, so a control that keeps its own text can answer
    // with it.
    SendMessage(hwnd, WM_GETTEXT, 0, reinterpret_cast<LPARAM>(&text));
    return text;
}

bool SetWindowText(HWND hwnd, std::string_view text) {
    if (!IsWindow(hwnd))
        return false;
    // The view need not end in a zero byte, while WM_SETTEXT carries a C string.
    std::string copy(text);
    return SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(copy.c_str())) != 0;
}

std::intptr_t GetWindowLong(HWND hwnd, int index) {
    Window* w = Find(hwnd);
    if (!w)
        return 0;
    // An index that was not set reads as 0.
    auto it = w->longs.find(index);
    return it == w->longs.end() ? 0 : it->second;
}

std::intptr_t SetWindowLong(HWND hwnd, int index, std::intptr_t value) {
    Window* w = Find(hwnd);
    if (!w)
        return 0;
    // Indexing creates a missing entry as 0, so the first call for an index returns 0.
    std::intptr_t old = w->longs[index];
    w->longs[index] = value;
    return old;
}

// --- geometry

RECT GetWindowRectInParent(HWND hwnd) {
    Window* w = Find(hwnd);
    return w ? w->rect : RECT{};
}

RECT GetNonClientInsets(HWND hwnd) {
    Window* w = Find(hwnd);
    return w ? FrameInsets(w->style, w->exStyle) : RECT{};
}

// Climbs to the top-level window, adding each window's position and frame. In a window at (100,
// 50) with insets 4 and 27, a frameless child at (10, 10) has its client origin at (114, 87). For
// an unknown window the point comes back unchanged.
POINT ClientToScreen(HWND hwnd, POINT p) {
    Window* w = Find(hwnd);
    while (w) {
        RECT in = FrameInsets(w->style, w->exStyle);
        p.x += w->rect.left + in.left;
        p.y += w->rect.top + in.top;
        w = w->parent ? Find(w->parent) : nullptr;
    }
    return p;
}

POINT ScreenToClient(HWND hwnd, POINT p) {
    // Found by mapping the client origin to the screen, so both directions use the same sums.
    POINT origin = ClientToScreen(hwnd, {0, 0});
    return {p.x - origin.x, p.y - origin.y};
}

RECT ScreenToClient(HWND hwnd, RECT r) {
    POINT origin = ClientToScreen(hwnd, {0, 0});
    r.Offset(-origin.x, -origin.y);
    return r;
}

bool GetWindowRect(HWND hwnd, RECT* rect) {
    Window* w = Find(hwnd);
    if (!w || !rect)
        return false;
    RECT r = w->rect;
    // A child's stored rectangle is relative to its parent's client area, a top-level one's is
    // already on the screen.
    if (w->parent) {
        POINT origin = ClientToScreen(w->parent, {0, 0});
        r.Offset(origin.x, origin.y);
    }
    *rect = r;
    return true;
}

bool GetClientRect(HWND hwnd, RECT* rect) {
    Window* w = Find(hwnd);
    if (!w || !rect)
        return false;
    // The client area starts at (0, 0), so right and bottom are its width and height. A window
    // smaller than its frame gets 0, not a negative size.
    RECT in = FrameInsets(w->style, w->exStyle);
    *rect = RECT{0, 0, std::max(0, w->rect.Width() - in.left - in.right),
                 std::max(0, w->rect.Height() - in.top - in.bottom)};
    return true;
}

// Turns a wanted client rectangle into the window rectangle around it, the reverse of
// GetClientRect.
bool AdjustWindowRectEx(RECT* rect, std::uint32_t style, bool menu, std::uint32_t exStyle) {
    if (!rect)
        return false;
    RECT in = FrameInsets(style, exStyle);
    rect->left -= in.left;
    rect->top -= in.top;
    rect->right += in.right;
    rect->bottom += in.bottom;
    // Room for a menu bar, 23 - 3 = 20 with the default caption.
    if (menu)
        rect->top -= GetSystemMetrics(SM_CYCAPTION) - 3;
    return true;
}

// Works out the new rectangle and stacking, stores them, then tells the window and the display.
// Messages go out only for what really changed.
bool SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    Window* w = Find(hwnd);
    if (!w)
        return false;
    RECT old = w->rect;
    RECT r = old;
    if (!(flags & SWP_NOMOVE)) {
        // A move carries the old size along; the size step below then measures from the new
        // corner.
        r.right = x + old.Width();
        r.bottom = y + old.Height();
        r.left = x;
        r.top = y;
    }
    if (!(flags & SWP_NOSIZE)) {
        r.right = r.left + std::max(0, cx);
        r.bottom = r.top + std::max(0, cy);
    }
    // Order is kept among children alone; the front of the parent's list is the topmost.
    if (!(flags & SWP_NOZORDER) && w->parent) {
        if (Window* parent = Find(w->parent)) {
            auto& list = parent->children;
            list.erase(std::remove(list.begin(), list.end(), hwnd), list.end());
            if (insertAfter == HWND_TOP)
                list.insert(list.begin(), hwnd);
            else {
                auto it = std::find(list.begin(), list.end(), insertAfter);
                // Just behind the named sibling, or last when that one is not in the list.
                list.insert(it == list.end() ? list.end() : it + 1, hwnd);
            }
        }
    }
    // Stored before any message, so that handlers asking for the geometry get the new one.
    w->rect = r;
    const bool sized = r.Width() != old.Width() || r.Height() != old.Height();
    const bool moved = r.left != old.left || r.top != old.top;
    if (flags & SWP_SHOWWINDOW)
        ShowWindow(hwnd, SW_SHOW);
    if (flags & SWP_HIDEWINDOW)
        ShowWindow(hwnd, SW_HIDE);
    if (moved)
        SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(r.left, r.top));
    // The handler of WM_MOVE, or a show or hide above, may have destroyed the window.
    if (sized && IsWindow(hwnd)) {
        RECT client;
        GetClientRect(hwnd, &client);
        // Read afresh by handle, as w may no longer be valid after those messages.
        const std::uint32_t style = GetStyle(hwnd);
        SendMessage(hwnd, WM_SIZE,
                    (style & WS_MINIMIZE) ? SIZE_MINIMIZED : (style & WS_MAXIMIZE) ? SIZE_MAXIMIZED : SIZE_RESTORED,
                    MAKELPARAM(client.right, client.bottom));
    }
    if ((moved || sized) && IsWindow(hwnd)) {
        // The whole top-level window, since the place the window has left must be redrawn as well.
        if (!(flags & SWP_NOREDRAW))
            InvalidateRect(GetTopLevel(hwnd), nullptr, true);
        // GetParent also names an owner, so an owned top-level window is recognised by its missing
        // WS_CHILD.
        if (!GetParent(hwnd) || !(GetStyle(hwnd) & WS_CHILD))
            CurrentBackend().WindowMoved(hwnd, r);
    }
    return true;
}

bool MoveWindow(HWND hwnd, int x, int y, int cx, int cy, bool repaint) {
    return SetWindowPos(hwnd, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0u : static_cast<UINT>(SWP_NOREDRAW)));
}

HWND WindowFromPoint(POINT screen) {
    auto& s = S();
    // Top-level windows: the last shown one wins.
    HWND top = nullptr;
    for (auto& [value, w] : s.windows) {
        if (w->parent || !(w->style & WS_VISIBLE) || w->gone)
            continue;
        if (w->rect.Contains(screen))
            top = w->handle;
    }
    if (!top)
        return nullptr;
    HWND found = top;
    for (;;) {
        HWND next = nullptr;
        // Front to back, so the first child under the point is the one the user sees. Disabled
        // windows are found too.
        for (HWND c : GetChildren(found)) {
            RECT r;
            if (!(GetStyle(c) & WS_VISIBLE) || !GetWindowRect(c, &r) || !r.Contains(screen))
                continue;
            if (SendMessage(c, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)) == HTTRANSPARENT)
                continue;
            next = c;
            break;
        }
        // No child takes the point, so the window reached so far does.
        if (!next)
            return found;
        found = next;
    }
}

// --- state

bool ShowWindow(HWND hwnd, int command) {
    // The answer is whether the window was visible before the call, not whether it worked.
    Window* w = Find(hwnd);
    if (!w)
        return false;
    const bool was = (w->style & WS_VISIBLE) != 0;
    const bool show = command != SW_HIDE;
    if (!w->parent && command == SW_SHOWMAXIMIZED) {
        // Maximised: the work area, the frame's own caption on top of it.
        if (!(w->style & WS_MAXIMIZE)) {
            // Saved on the way into the maximised state alone; a second request would otherwise
            // store the maximised rectangle as the place to return to.
            w->restoreRect = w->rect;
            w->style |= WS_MAXIMIZE;
        }
        const RECT work = GetWorkArea();
        SetWindowPos(hwnd, nullptr, work.left, work.top, work.Width(), work.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        // SetWindowPos has sent messages, and their handlers may have destroyed the window.
        if (!(w = Find(hwnd)))
            return false;
    } else if (!w->parent && (command == SW_RESTORE || command == SW_SHOWNORMAL) && (w->style & WS_MAXIMIZE)) {
        // Cleared before the resize, so that WM_SIZE reports SIZE_RESTORED.
        w->style &= ~WS_MAXIMIZE;
        const RECT r = w->restoreRect;
        if (!r.IsEmpty())
            SetWindowPos(hwnd, nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        if (!(w = Find(hwnd)))
            return false;
    }
    if (command == SW_MINIMIZE)
        w->style |= WS_MINIMIZE;
    else if (command == SW_RESTORE || command == SW_SHOWNORMAL)
        w->style &= ~WS_MINIMIZE;
    // No change of visibility: no message and no word to the display.
    if (show == was)
        return was;
    if (show)
        w->style |= WS_VISIBLE;
    else
        w->style &= ~WS_VISIBLE;
    SendMessage(hwnd, WM_SHOWWINDOW, show, 0);
    if (IsWindow(hwnd)) {
        if (!(GetStyle(hwnd) & WS_CHILD))
            CurrentBackend().WindowShown(hwnd, show);
        InvalidateRect(GetTopLevel(hwnd), nullptr, true);
        // Hidden windows do not keep the keyboard. It is dropped without a WM_KILLFOCUS, before
        // the activation is passed on, so that the owner can take it.
        if (!show && S().focus && (S().focus == hwnd || IsChild(hwnd, S().focus)))
            S().focus = nullptr;
        if (!show)
            PassActivation(hwnd);
        // A dialog shown gets the activation and its first tab stop the focus
        // (its controls could not take it while it was hidden).
        if (show && !(GetStyle(hwnd) & WS_CHILD) && AsciiLower(GetClassName(hwnd)) == "#32770") {
            SetActiveWindow(hwnd);
            HWND focus = S().focus;
            // A focus the dialog has already set on one of its visible controls is left alone.
            if (!focus || (focus != hwnd && !IsChild(hwnd, focus)) || !IsWindowVisible(focus))
                if (HWND first = GetNextDlgTabItem(hwnd, nullptr, false))
                    SetFocus(first);
        }
    }
    return was;
}

// The window and each of its parents must have WS_VISIBLE. A hidden owner does not hide what it
// owns.
bool IsWindowVisible(HWND hwnd) {
    Window* w = Find(hwnd);
    while (w) {
        if (!(w->style & WS_VISIBLE))
            return false;
        w = w->parent ? Find(w->parent) : nullptr;
    }
    return Find(hwnd) != nullptr;
}

// Returns whether the window was disabled before, not whether the call succeeded.
bool EnableWindow(HWND hwnd, bool enable) {
    Window* w = Find(hwnd);
    if (!w)
        return false;
    const bool wasDisabled = (w->style & WS_DISABLED) != 0;
    if (wasDisabled == !enable)
        return wasDisabled;
    if (enable)
        w->style &= ~WS_DISABLED;
    else
        w->style |= WS_DISABLED;
    // Applies to the window itself. A child that keeps the focus in a disabled window is dealt
    // with by KeyboardTarget when keys are read.
    if (!enable && S().focus == hwnd)
        SetFocus(nullptr);
    // A window that holds the mouse while it is disabled (a button whose
    // press opened a modal dialog) would never see the release, which is
    // dropped there, and would keep taking every click after: it lets go.
    if (HWND capture = S().capture; !enable && capture && (capture == hwnd || IsChild(hwnd, capture))) {
        // Gives the holder the chance to undo its pressed look; if it ignores the message, the
        // capture is taken away below.
        SendMessage(capture, WM_CANCELMODE, 0, 0);
        if (S().capture == capture)
            S().capture = nullptr;
    }
    SendMessage(hwnd, WM_ENABLE, enable, 0);
    InvalidateRect(hwnd, nullptr, true);
    return wasDisabled;
}

// Looks at the window's own bit. A control in a disabled dialog still counts as enabled, hence the
// GetTopLevel in the focus code.
bool IsWindowEnabled(HWND hwnd) {
    Window* w = Find(hwnd);
    return w && !(w->style & WS_DISABLED);
}

// Null takes the focus away altogether. The answer is the old holder, and null also when the
// request is refused.
HWND SetFocus(HWND hwnd) {
    auto& s = S();
    if (hwnd && !IsWindow(hwnd))
        return nullptr;
    // A window behind a modal dialog (its top-level disabled) cannot take
    // the keyboard: a late request from it would leave the dialog deaf.
    if (hwnd && !IsWindowEnabled(GetTopLevel(hwnd)))
        return nullptr;
    HWND old = s.focus;
    if (old == hwnd)
        return old;
    // Set before the messages, so that GetFocus inside WM_KILLFOCUS already names the new window.
    s.focus = hwnd;
    if (old && IsWindow(old))
        SendMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    // The window that lost the focus may have moved it elsewhere in its handler; this one must not
    // then be told that it has it.
    if (hwnd && IsWindow(hwnd) && s.focus == hwnd)
        SendMessage(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    return old;
}

HWND GetFocus() { return S().focus; }
HWND GetActiveWindow() { return IsWindow(S().active) ? S().active : nullptr; }
void SetActiveWindow(HWND hwnd) { S().active = hwnd; }

// Marks the window and adds the area to its top-level window's dirty rectangle, which is kept
// relative to that window's outer corner. Nothing is painted here: UpdateWindow or
// PaintPendingWindows does that.
void InvalidateRect(HWND hwnd, const RECT* rect, bool) {
    Window* w = Find(hwnd);
    if (!w)
        return;
    w->invalid = true;
    Window* top = Find(GetTopLevel(hwnd));
    RECT area;
    if (rect) {
        const POINT origin = ClientToScreen(hwnd, {0, 0});
        area = *rect;
        area.Offset(origin.x, origin.y);
    } else {
        // No rectangle means the whole window, frame included.
        GetWindowRect(hwnd, &area);
    }
    RECT topOnScreen;
    GetWindowRect(top->handle, &topOnScreen);
    area.Offset(-topOnScreen.left, -topOnScreen.top);
    RECT clipped;
    // Parts outside the top-level window are cut off, and an area wholly outside adds nothing.
    if (IntersectRect(&clipped, area, RECT{0, 0, topOnScreen.Width(), topOnScreen.Height()}))
        top->dirty = Union(top->dirty, clipped);
}

bool UpdateWindow(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w)
        return false;
    // With a painter the whole top-level window's dirty area is painted at once. Without one the
    // window itself gets WM_PAINT, if it is invalid.
    if (Painter* painter = S().painter) {
        Window* top = Find(GetTopLevel(hwnd));
        if (!top->dirty.IsEmpty() && IsWindowVisible(top->handle)) {
            const RECT dirty = top->dirty;
            // Cleared before painting, so that an area invalidated while painting stays for the
            // next round.
            top->dirty = RECT{};
            painter->Paint(top->handle, dirty);
        }
        return true;
    }
    if (w->invalid)
        SendMessage(hwnd, WM_PAINT, 0, 0);
    return true;
}

Painter* SetPainter(Painter* painter) {
    Painter* old = S().painter;
    S().painter = painter;
    return old;
}

RECT GetDirtyRect(HWND topLevel) {
    const Window* w = Find(topLevel);
    return w && !w->parent ? w->dirty : RECT{};
}

void PaintPendingWindows() {
    auto& s = S();
    if (!s.painter)
        return;
    // Listed first, because painting may create or destroy windows; each is looked up again before
    // its turn.
    std::vector<HWND> due;
    for (auto& [value, w] : s.windows)
        if (!w->parent && (w->style & WS_VISIBLE) && !w->dirty.IsEmpty() && !w->gone)
            due.push_back(w->handle);
    for (HWND h : due)
        if (Window* w = Find(h); w && s.painter && !w->dirty.IsEmpty()) {
            const RECT dirty = w->dirty;
            w->dirty = RECT{};
            s.painter->Paint(h, dirty);
        }
}

short GetKeyState(int virtualKey) {
    if (virtualKey < 0 || virtualKey > 255)
        return 0;
    // Just the pressed state, as the sign bit: callers test for a value below 0.
    return (S().keys[virtualKey] & 0x80) ? static_cast<short>(0x8000) : 0;
}

// ReadInput calls this as key messages are taken from the queue, so GetKeyState matches the
// message in hand and not the keyboard of this instant.
void SetKeyState(unsigned virtualKey, bool down) {
    if (virtualKey < 256)
        S().keys[virtualKey] = down ? 0x80 : 0;
}

unsigned GetDoubleClickTime() { return S().doubleClickMs; }
// 0 goes back to 500 milliseconds.
void SetDoubleClickTime(unsigned ms) { S().doubleClickMs = ms ? ms : 500; }

void SetClassDoubleClicks(std::string_view className, bool on) {
    if (on)
        S().doubleClickClasses.insert(AsciiLower(className));
    else
        S().doubleClickClasses.erase(AsciiLower(className));
}

namespace {
std::mutex g_problemMutex;
ProblemSink g_problemSink;
}  // namespace

ProblemSink SetProblemSink(ProblemSink sink) {
    std::lock_guard lock(g_problemMutex);
    ProblemSink old = std::move(g_problemSink);
    g_problemSink = std::move(sink);
    return old;
}

void ReportProblem(const std::string& text) {
    ProblemSink sink;
    {
        std::lock_guard lock(g_problemMutex);
        // Copied under the lock and called outside it, so that a sink may report a problem or
        // replace itself without a deadlock.
        sink = g_problemSink;
    }
    if (sink)
        sink(text);
    else
        std::fprintf(stderr, "pellwick: %s\n", text.c_str());
}

bool IsInvalidated(HWND hwnd) {
    Window* w = Find(hwnd);
    return w && w->invalid;
}

void ValidateWindow(HWND hwnd) {
    if (Window* w = Find(hwnd))
        w->invalid = false;
}

HWND GetCapture() { return S().capture; }
// The window that held the capture is not told. The answer is the old holder.
HWND SetCapture(HWND hwnd) {
    HWND old = S().capture;
    S().capture = hwnd;
    return old;
}
void ReleaseCapture() { S().capture = nullptr; }

// --- dialogs

namespace {

// What Tab may stop at, or look inside of, must be both visible and enabled.
bool Navigable(HWND hwnd) { return IsWindowVisible(hwnd) && IsWindowEnabled(hwnd); }

// A dialog's controls in tree order, those of WS_EX_CONTROLPARENT children included.
std::vector<HWND> AllControls(HWND dialog) {
    std::vector<HWND> all;
    std::function<void(HWND)> walk = [&](HWND p) {
        for (HWND c : GetChildren(p)) {
            // The container is listed before its contents, which keeps the order that
            // GetNextDlgTabItem searches by.
            all.push_back(c);
            if (GetExStyle(c) & WS_EX_CONTROLPARENT)
                walk(c);
        }
    };
    walk(dialog);
    return all;
}

void CollectTabItems(HWND parent, std::vector<HWND>& out) {
    for (HWND c : GetChildren(parent)) {
        // A hidden or disabled container drops out with everything in it.
        if (!Navigable(c))
            continue;
        // A container is entered and is not a stop itself, even with WS_TABSTOP set.
        if (GetExStyle(c) & WS_EX_CONTROLPARENT)
            CollectTabItems(c, out);
        else if (GetStyle(c) & WS_TABSTOP)
            out.push_back(c);
    }
}

}  // namespace

// Goes round the ends; with a single item it returns that one. Null as control gives the first
// item, or the last when going back.
HWND GetNextDlgTabItem(HWND dialog, HWND control, bool previous) {
    std::vector<HWND> items;
    CollectTabItems(dialog, items);
    if (items.empty())
        return nullptr;
    auto it = std::find(items.begin(), items.end(), control);
    if (it == items.end()) {
        // A control that is no tab stop: the next one after it in the tree.
        const std::vector<HWND> all = AllControls(dialog);
        auto pos = std::find(all.begin(), all.end(), control);
        if (pos != all.end()) {
            if (!previous) {
                for (auto p = pos + 1; p != all.end(); ++p)
                    if (auto f = std::find(items.begin(), items.end(), *p); f != items.end())
                        return *f;
                // Nothing follows, so the search starts again at the front.
                return items.front();
            }
            for (auto p = pos; p != all.begin();) {
                --p;
                if (auto f = std::find(items.begin(), items.end(), *p); f != items.end())
                    return *f;
            }
            return items.back();
        }
        return previous ? items.back() : items.front();
    }
    const std::size_t i = static_cast<std::size_t>(it - items.begin());
    const std::size_t n = items.size();
    // Adding n before subtracting keeps the unsigned sum from going below zero: from the first of
    // three, back is (0 + 3 - 1) % 3 = 2.
    return items[previous ? (i + n - 1) % n : (i + 1) % n];
}

namespace {

// The control a mnemonic letter (Alt+letter, or the letter alone where the
// focus takes no characters) names: "&Name" on a button or a label.
bool Mnemonic(HWND dialog, unsigned key) {
    const char wanted = static_cast<char>(key >= 'a' && key <= 'z' ? key - 32 : key);
    // Letters and digits alone can be mnemonics, so other keys are turned away before the controls
    // are searched.
    if (!((wanted >= 'A' && wanted <= 'Z') || (wanted >= '0' && wanted <= '9')))
        return false;
    const std::vector<HWND> all = AllControls(dialog);
    for (HWND c : all) {
        if (!IsWindowVisible(c) || !IsWindowEnabled(c))
            continue;
        const std::string cls = AsciiLower(GetClassName(c));
        if (cls != "button" && cls != "static")
            continue;
        const std::string text = GetWindowText(c);
        for (std::size_t i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != '&')
                continue;
            // A doubled ampersand is a literal one: "Save && E&xit" answers to X.
            if (text[i + 1] == '&') {
                ++i;
                continue;
            }
            char ch = text[i + 1];
            if (ch >= 'a' && ch <= 'z')
                ch = static_cast<char>(ch - 32);
            // The first mnemonic in a text is the one that counts.
            if (ch != wanted)
                break;
            if (cls == "static") {
                // A label takes no focus; it hands it to the next tab stop, normally the box it
                // describes.
                if (HWND next = GetNextDlgTabItem(dialog, c, false))
                    SetFocus(next);
            } else {
                SetFocus(c);
                const auto type = GetStyle(c) & BS_TYPEMASK;
                // A group box is not clicked.
                if (type != BS_GROUPBOX)
                    SendMessage(c, BM_CLICK, 0, 0);
            }
            return true;
        }
    }
    return false;
}

}  // namespace

namespace {

bool IsRadioButton(HWND hwnd) {
    // The class is tested along with the type, because the same low bits mean other things in
    // other classes.
    const auto type = GetStyle(hwnd) & BS_TYPEMASK;
    return GetClassName(hwnd) == "Button" && (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON);
}

// The radio button before or after `radio` in its group (the siblings from
// one WS_GROUP to the next), round the ends; null when it stands alone.
HWND NextRadioInGroup(HWND radio, bool forward) {
    const std::vector<HWND> siblings = GetChildren(GetParent(radio));
    const auto at = std::find(siblings.begin(), siblings.end(), radio);
    if (at == siblings.end())
        return nullptr;
    // Back to the sibling with WS_GROUP, which belongs to the group it opens, or to the first
    // sibling.
    auto first = at;
    while (first != siblings.begin() && !(GetStyle(*first) & WS_GROUP))
        --first;
    // Starts one further on, since a WS_GROUP on the radio button itself opens its group and does
    // not end it.
    auto last = at + 1;
    while (last != siblings.end() && !(GetStyle(*last) & WS_GROUP))
        ++last;
    std::vector<HWND> group;
    for (auto it = first; it != last; ++it)
        if (IsRadioButton(*it) && IsWindowVisible(*it) && IsWindowEnabled(*it))
            group.push_back(*it);
    // A radio button that is hidden or disabled is not in the list and has no neighbour.
    const auto me = std::find(group.begin(), group.end(), radio);
    if (group.size() < 2 || me == group.end())
        return nullptr;
    const std::size_t i = static_cast<std::size_t>(me - group.begin()), n = group.size();
    return group[forward ? (i + 1) % n : (i + n - 1) % n];
}

}  // namespace

// A box of several lines takes Enter as a line break when it asks for it;
// one that leaves Enter to the dialog still takes Ctrl+Enter.
static bool WantsReturn(HWND focus) {
    return focus && (GetStyle(focus) & ES_MULTILINE) && GetClassName(focus) == "Edit" &&
           ((GetStyle(focus) & ES_WANTRETURN) || GetKeyState(VK_CONTROL) < 0);
}

// True means that the message has been dealt with and must not be dispatched. On false, the caller
// passes it on as usual.
bool IsDialogMessage(HWND dialog, const MSG& msg) {
    if (!IsWindow(dialog))
        return false;
    // Alt and a letter. The focused control is not asked whether it wants the key.
    if (msg.message == WM_SYSKEYDOWN) {
        HWND focus = GetFocus();
        if (focus && focus != dialog && !IsChild(dialog, focus))
            return false;
        return Mnemonic(dialog, static_cast<unsigned>(msg.wParam));
    }
    if (msg.message == WM_CHAR) {
        HWND focus = GetFocus();
        if (!focus || !IsChild(dialog, focus))
            return false;
        const auto ch = static_cast<unsigned>(msg.wParam);
        const LRESULT code = SendMessage(focus, WM_GETDLGCODE, msg.wParam, 0);
        // The Enter that pressed the default button gives no line break as well.
        if (ch == '\r' && !(code & DLGC_WANTALLKEYS) && GetClassName(focus) == "Edit" && !WantsReturn(focus))
            return true;
        // A control that takes characters gets the letter typed; only elsewhere can a bare letter
        // act as a mnemonic.
        if (code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS))
            return false;
        // Space and control characters are left out, as IsDialogMessage handles those as keys.
        return ch > ' ' && Mnemonic(dialog, ch);
    }
    if (msg.message != WM_KEYDOWN)
        return false;
    HWND focus = GetFocus();
    if (focus && focus != dialog && !IsChild(dialog, focus))
        return false;
    // The dialog that answers is the nearest dialog around the focus: a page
    // inside a host takes its own Enter and Escape.
    // The dialog itself holding the focus answers for itself: its parent is
    // the window it belongs to.
    HWND owner = dialog;
    // Climbs from the focused control and takes the first dialog it meets below the outer one,
    // otherwise the outer one stays.
    for (HWND p = focus && focus != dialog ? GetParent(focus) : nullptr; p && p != dialog; p = GetParent(p))
        if (GetClassName(p) == "#32770") {
            owner = p;
            break;
        }
    // The control says which keys it wants for itself; with the focus on the dialog or nowhere
    // there is nobody to ask.
    const LRESULT code = focus && focus != dialog ? SendMessage(focus, WM_GETDLGCODE, msg.wParam, 0) : 0;
    if (code & DLGC_WANTALLKEYS)
        return false;
    switch (msg.wParam) {
    case VK_TAB: {
        if (code & DLGC_WANTTAB)
            return false;
        const bool back = GetKeyState(VK_SHIFT) < 0;
        if (HWND next = GetNextDlgTabItem(dialog, focus, back))
            SetFocus(next);
        return true;
    }
    case VK_RETURN: {
        if (WantsReturn(focus))
            return false;
        // Id 1 is the customary OK button, used when the dialog names no default of its own.
        int id = 1;
        const LRESULT def = SendMessage(owner, DM_GETDEFID, 0, 0);
        // An answer with this high word carries the default id in its low word; any other is no
        // id.
        if (HIWORD(static_cast<std::uintptr_t>(def)) == 0x534B)
            id = static_cast<int>(LOWORD(static_cast<std::uintptr_t>(def)));
        // A push button with the focus is the one Enter presses.
        if (focus && GetClassName(focus) == "Button" && GetParent(focus) == owner) {
            const auto type = GetStyle(focus) & BS_TYPEMASK;
            if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON)
                id = GetDlgCtrlID(focus);
        }
        HWND button = GetDlgItem(owner, id);
        // Enter is swallowed: a disabled default button must not act, nor may the key reach the
        // control.
        if (button && !IsWindowEnabled(button))
            return true;
        // Sent even when no button has the id, with a null lParam, so a dialog without an OK
        // button still hears Enter.
        SendMessage(owner, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
        return true;
    }
    case VK_ESCAPE:
        // Id 2 is the customary Cancel. The command goes out whether or not such a button exists.
        SendMessage(owner, WM_COMMAND, MAKEWPARAM(2, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(owner, 2)));
        return true;
    case VK_SPACE:
        if (focus && GetClassName(focus) == "Button") {
            SendMessage(focus, BM_CLICK, 0, 0);
            return true;
        }
        return false;
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT: {
        // The arrows walk a group of radio buttons, choosing as they go.
        if (!focus || (code & DLGC_WANTARROWS) || !IsRadioButton(focus))
            return false;
        // Down and Right go forward, Up and Left back.
        if (HWND next = NextRadioInGroup(focus, msg.wParam == VK_DOWN || msg.wParam == VK_RIGHT)) {
            SetFocus(next);
            // Choosing is done by the click. A plain radio button gets the focus alone.
            if ((GetStyle(next) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
                SendMessage(next, BM_CLICK, 0, 0);
        }
        return true;
    }
    default:
        return false;
    }
}

// Leaves a mark and destroys nothing: RunModalLoop sees it when the present message is done, and
// the window with its controls can still be read.
bool EndDialog(HWND dialog, int result) {
    Window* w = Find(dialog);
    if (!w)
        return false;
    w->ended = true;
    w->endResult = result;
    return true;
}

// The result is written only when the dialog has ended; the pointer may be null.
bool IsDialogEnded(HWND dialog, int* result) {
    Window* w = Find(dialog);
    if (!w || !w->ended)
        return false;
    if (result)
        *result = w->endResult;
    return true;
}

int GetDialogTemplateId(HWND dialog) { return static_cast<int>(GetWindowLong(dialog, GWLP_TEMPLATEID)); }

// --- messages

bool PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto& q = Q();
    {
        std::lock_guard lock(q.mutex);
        // Tested under the lock that guards the insertion. A null window is allowed: that is how
        // keyboard input without a target and WM_QUIT travel.
        if (hwnd && !q.live.count(reinterpret_cast<std::uintptr_t>(hwnd)))
            return false;
        q.posted.push_back(MSG{hwnd, message, wParam, lParam});
    }
    // Two kinds of waiting need waking: WaitOnQueue sleeps on the condition, a display in its own
    // wait.
    q.wake.notify_all();
    CurrentBackend().Wake();
    return true;
}

void PostQuitMessage(int exitCode) { PostMessage(nullptr, WM_QUIT, static_cast<WPARAM>(exitCode), 0); }

namespace {
WaitHook g_waitHook;
// Negative means no limit.
int g_longestWait = -1;
std::uint64_t g_messageCount = 0;
// Inside a modal loop's idle kick: the dialog asks after its controls'
// states, which it does anew at every wake-up of the loop.
int g_inIdleKick = 0;
}  // namespace

// On the interface thread this is a plain nested call of the procedure. From another thread it
// queues the message and waits for the answer.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!OnUiThread()) {
        SentItem item{MSG{hwnd, message, wParam, lParam}, {}};
        auto future = item.result.get_future();
        {
            std::lock_guard lock(Q().mutex);
            // For a window that is gone the answer is 0 at once; nobody would ever fulfil the
            // promise.
            if (!Q().live.count(reinterpret_cast<std::uintptr_t>(hwnd)))
                return 0;
            Q().sent.push_back(&item);
        }
        Q().wake.notify_all();
        CurrentBackend().Wake();
        // Blocks until RunSent has run on the interface thread. That thread must not be waiting
        // for this one meanwhile, or neither goes on.
        return future.get();
    }
    Window* w = Find(hwnd);
    if (!w || w->gone)
        return 0;
    WNDPROC proc = w->proc;  // the procedure may replace itself while it runs
    // Neither a modal loop's idle kick nor a timer's beat is a change:
    // waiters on a quiet program would never see it quiet while a control
    // polls the pointer. What a timer does shows in the messages it sends,
    // and a short timer still to fire is pending work of its own. What the
    // kick asks of the controls (a list's count for the Down button) is no
    // change either; what it changes shows in the paints and posts after it.
    if (message != WM_KICKIDLE && message != WM_TIMER && g_inIdleKick == 0)
        ++g_messageCount;
    // Counts how deep the idle kicks are nested, and counts back when the scope is left, also by
    // an exception.
    struct Kick {
        bool on;
        explicit Kick(bool kick) : on(kick) { g_inIdleKick += on; }
        ~Kick() { g_inIdleKick -= on; }
    } kick(message == WM_KICKIDLE);
    // Keeps the record, though not the window, alive while the procedure runs, so that w can still
    // be used after the call.
    ++w->busy;
    LRESULT result = proc ? proc(hwnd, message, wParam, lParam) : DefWindowProc(hwnd, message, wParam, lParam);
    --w->busy;
    auto& s = S();
    // The outermost call to a window has ended. Destroyed records without a running call are freed
    // here, possibly w itself, which is therefore not used again.
    if (w->busy == 0 && !s.graveyard.empty()) {
        auto& g = s.graveyard;
        g.erase(std::remove_if(g.begin(), g.end(), [](const std::unique_ptr<Window>& x) { return x->busy == 0; }),
                g.end());
    }
    return result;
}

void NotifyParent(HWND control, unsigned code) {
    HWND parent = GetParent(control);
    // GetParent may name an owner, which gets no control notifications; WS_CHILD tells the two
    // apart.
    if (parent && (GetStyle(control) & WS_CHILD))
        SendMessage(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code), reinterpret_cast<LPARAM>(control));
}

// The same name, in any case, gives the same number. An empty name gives 0.
UINT RegisterWindowMessage(std::string_view name) {
    if (name.empty())
        return 0;
    std::lock_guard lock(g_registeredMutex);
    auto [it, added] = g_registered.emplace(AsciiLower(name), 0);
    // The new entry is already counted, hence the - 1: the first name gets 0xC000, the second
    // 0xC001, above the WM_APP numbers that start at 0x8000.
    if (added)
        it->second = static_cast<UINT>(0xC000 + g_registered.size() - 1);
    return it->second;
}

namespace {

// A due timer's message; only when nothing is posted.
bool TakeDueTimer(MSG* msg, bool remove) {
    auto& s = S();
    if (s.timers.empty())
        return false;
    const std::int64_t now = CurrentClock().NowMs();
    Timer* best = nullptr;
    // The one due longest comes first; on a tie the one set earlier, by its sequence number.
    for (auto& t : s.timers)
        if (t.due <= now && (!best || t.due < best->due || (t.due == best->due && t.seq < best->seq)))
            best = &t;
    if (!best)
        return false;
    *msg = MSG{best->hwnd, WM_TIMER, best->id, 0};
    if (remove) {
        // Counted from now and not from the missed time, so a timer delayed by slow work fires
        // once and does not catch up in a burst. VirtualClock::Advance counts from the due time
        // instead.
        best->due = now + best->interval;
        best->fired = true;
    }
    return true;
}

void RunSent() {
    for (;;) {
        SentItem* item = nullptr;
        {
            std::lock_guard lock(Q().mutex);
            if (Q().sent.empty())
                return;
            item = Q().sent.front();
            Q().sent.pop_front();
        }
        // Run outside the lock, as the procedure may post. Setting the result releases the sender
        // and with it the item, so the item is not touched afterwards.
        item->result.set_value(SendMessage(item->msg.hwnd, item->msg.message, item->msg.wParam, item->msg.lParam));
    }
}

}  // namespace

namespace {
bool IsKeyboardMessage(UINT message) {
    return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_CHAR || message == WM_SYSKEYDOWN ||
           message == WM_SYSKEYUP || message == WM_SYSCHAR;
}

// The focus, unless a modal dialog came up over it since: then the dialog
// (the active window) takes the focus and the keys.
HWND KeyboardTarget() {
    HWND focus = GetFocus();
    // A focus inside a disabled top-level window lies behind a modal dialog and gets no keys.
    if (focus && IsWindowEnabled(GetTopLevel(focus)))
        return focus;
    HWND active = GetActiveWindow();
    // There is no better target, so the old focus stays, or null when there is none.
    if (!active || !IsWindowEnabled(active))
        return focus ? focus : active;
    FocusInto(active);
    // FocusInto may find nobody willing to take the focus; the active window then gets the keys
    // itself.
    return GetFocus() ? GetFocus() : active;
}

// A message taken from the queue. Keyboard input goes to the window that has
// the focus when it is read (keys typed after a click reach what the click
// focused), and the key state becomes that of the message being read.
void ReadInput(MSG* msg) {
    // Input posted to a definite window keeps that window.
    if (!msg->hwnd && IsKeyboardMessage(msg->message))
        msg->hwnd = KeyboardTarget();
    if (msg->wParam < 256) {
        if (msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN)
            SetKeyState(static_cast<unsigned>(msg->wParam), true);
        else if (msg->message == WM_KEYUP || msg->message == WM_SYSKEYUP)
            SetKeyState(static_cast<unsigned>(msg->wParam), false);
    }
}
}  // namespace

// With remove false the message stays queued, and neither the focus nor the key state changes; a
// missing keyboard target is merely filled in for the caller to see.
bool PeekMessage(MSG* msg, bool remove) {
    // Senders on other threads are blocked, so they are served before anything else, even on a
    // mere look.
    RunSent();
    {
        std::lock_guard lock(Q().mutex);
        if (!Q().posted.empty()) {
            *msg = Q().posted.front();
            if (remove)
                Q().posted.pop_front();
        } else {
            // Timers have a window and are no input, so ReadInput is not needed for them.
            return TakeDueTimer(msg, remove);
        }
    }
    if (remove)
        ReadInput(msg);
    else if (!msg->hwnd && IsKeyboardMessage(msg->message))
        msg->hwnd = GetFocus() ? GetFocus() : GetActiveWindow();
    return true;
}

namespace {

// Milliseconds to the next timer, -1 with none.
int NextTimerWait() {
    int wait = -1;
    const std::int64_t now = CurrentClock().NowMs();
    for (const auto& t : S().timers) {
        // An overdue timer gives 0, and a very distant one is held to what an int can carry.
        const auto left = static_cast<int>(std::clamp<std::int64_t>(t.due - now, 0, INT32_MAX));
        if (wait < 0 || left < wait)
            wait = left;
    }
    return wait;
}

// Waits on the queue itself (no display): a post, a send or the next timer.
void WaitOnQueue() {
    std::unique_lock lock(Q().mutex);
    // Looked at under the lock that posting takes, so a message arriving just before the wait is
    // not slept through.
    if (!Q().posted.empty() || !Q().sent.empty())
        return;
    const int wait = NextTimerWait();
    // With no timer, or a clock that does not run by itself, only a post or a send can end the
    // wait. Callers loop, so waking without cause does no harm.
    if (wait >= 0 && CurrentClock().CanWait())
        Q().wake.wait_for(lock, std::chrono::milliseconds(wait));
    else
        Q().wake.wait(lock);
}

}  // namespace

WaitHook SetWaitHook(WaitHook hook) {
    // The swap leaves the old hook in the parameter, which is then returned.
    std::swap(g_waitHook, hook);
    return hook;
}

std::uint64_t GetMessageCount() { return g_messageCount; }

bool ShortTimerPending() {
    constexpr unsigned kShortMs = 250;
    const auto& timers = S().timers;
    // Counts timers that have yet to fire for the first time; a steady beat does not hold up those
    // who wait for quiet.
    return std::any_of(timers.begin(), timers.end(), [](const Timer& t) { return !t.fired && t.interval <= kShortMs; });
}

// True sends the caller back to its queue. False means that no waiting was possible, and the
// caller decides whether to sleep on the queue or give up.
bool WaitForWork(HWND modal) {
    PaintPendingWindows();
    if (g_waitHook)
        g_waitHook();
    {
        // Painting and the hook may have posted something, and a wait now would delay it.
        std::lock_guard lock(Q().mutex);
        if (!Q().posted.empty() || !Q().sent.empty())
            return true;
    }
    // Under a clock that cannot wait, time moves when the program moves it, and sleeping would not
    // bring the next timer.
    if (!CurrentClock().CanWait())
        return false;
    return CurrentBackend().WaitForInput(modal, NextWait());
}

void LimitWaits(int ms) { g_longestWait = ms; }

int NextWait() {
    const int wait = NextTimerWait();
    // The shorter of the two. With a limit of 100, no timer gives 100, one in 30 gives 30 and one
    // in 500 gives 100.
    return g_longestWait >= 0 && (wait < 0 || wait > g_longestWait) ? g_longestWait : wait;
}

namespace {

// Input is read from the display only when nothing is posted. A steady
// stream of posts (a player whose frames take longer to draw than they
// last) would starve the keyboard and the mouse: every so often the
// display is read anyway, without waiting. The wait hook, which also runs
// only before a wait, is called now and then for the same reason.
void ReadInputWhenBusy(HWND modal) {
    constexpr std::int64_t kEveryMs = 50;
    // Shared by the nested loops, so a modal loop inside another does not read the display more
    // often.
    static std::int64_t last = 0;
    if (!CurrentClock().CanWait())
        return;
    {
        std::lock_guard lock(Q().mutex);
        if (Q().posted.empty())
            return;  // the loop's own wait reads it
        // A click still waiting may take the capture the input after it needs.
        if (std::any_of(Q().posted.begin(), Q().posted.end(),
                        [](const MSG& m) { return m.message >= WM_LBUTTONDOWN && m.message <= WM_MBUTTONDBLCLK; }))
            return;
    }
    const std::int64_t now = CurrentClock().NowMs();
    if (now - last < kEveryMs)
        return;
    last = now;
    // A wait of 0 takes what is there and returns.
    CurrentBackend().WaitForInput(modal, 0);
}

}  // namespace

// False for WM_QUIT, which ends the caller's loop; the exit code is in msg->wParam.
bool GetMessage(MSG* msg) {
    for (;;) {
        ReadInputWhenBusy(nullptr);
        if (PeekMessage(msg, true))
            return msg->message != WM_QUIT;
        // Without a display to wait on, the queue itself is slept on. Either way the loop then
        // looks again.
        if (!WaitForWork(nullptr))
            WaitOnQueue();
    }
}

bool MessageLoop::PreTranslateMessage(MSG&) { return false; }
bool MessageLoop::OnIdle(long) { return false; }

// Returns the exit code of WM_QUIT, or -1 when nothing is left that could bring another message.
int MessageLoop::Run() {
    long idleCount = 0;
    bool idle = true;
    for (;;) {
        MSG msg;
        // The message is just looked at, so it is still there for the removal below. OnIdle is
        // called with a rising count until it returns false or a message arrives.
        while (idle && !PeekMessage(&msg, false)) {
            if (!OnIdle(idleCount++))
                idle = false;
        }
        ReadInputWhenBusy(nullptr);
        if (!PeekMessage(&msg, true)) {
            if (!WaitForWork(nullptr)) {
                // With a clock that cannot wait, or with neither timers nor windows, sleeping
                // might not end.
                if (!CurrentClock().CanWait() || (S().timers.empty() && S().windows.empty()))
                    return -1;
                WaitOnQueue();
            }
            continue;
        }
        if (msg.message == WM_QUIT)
            return static_cast<int>(msg.wParam);
        if (!PreTranslateMessage(msg)) {
            // Tab, Enter and Escape of a modeless dialog.
            HWND top = msg.hwnd ? GetTopLevel(msg.hwnd) : nullptr;
            if (!(top && AsciiLower(GetClassName(top)) == "#32770" && IsDialogMessage(top, msg)))
                DispatchMessage(msg);
        }
        // Idle processing starts again after a message, as long as it is not
        // one that comes by itself all the time.
        if (msg.message != WM_TIMER && msg.message != WM_MOUSEMOVE) {
            idle = true;
            idleCount = 0;
        }
    }
}

LRESULT DispatchMessage(const MSG& msg) {
    // The window may have been destroyed since the message was posted; such messages are dropped
    // here.
    if (!msg.hwnd || !IsWindow(msg.hwnd))
        return 0;
    return SendMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

// Posted messages alone: sends from other threads and due timers are not counted.
std::size_t PendingMessageCount() {
    std::lock_guard lock(Q().mutex);
    return Q().posted.size();
}

void ReadWaitingInput(HWND modal) {
    if (CurrentClock().CanWait())
        CurrentBackend().WaitForInput(modal, 0);
}

// Runs what is queued, including what its handlers post, until the queue is empty. Timers and
// dialog keys are not handled here.
void PumpPostedMessages() {
    for (;;) {
        RunSent();
        MSG msg;
        {
            std::lock_guard lock(Q().mutex);
            // WM_QUIT stays in the queue for the loop that is meant to end by it.
            if (Q().posted.empty() || Q().posted.front().message == WM_QUIT)
                return;
            msg = Q().posted.front();
            Q().posted.pop_front();
        }
        ReadInput(&msg);
        DispatchMessage(msg);
    }
}

IdleHandler SetIdleHandler(IdleHandler handler) {
    IdleHandler old = std::move(S().idle);
    S().idle = std::move(handler);
    return old;
}

ModalHold::ModalHold()
{
    for (HWND top : GetTopLevelWindows())
        if (IsWindowVisible(top) && IsWindowEnabled(top)) {
            EnableWindow(top, false);
            m_Held.push_back(top);
        }
}

ModalHold::~ModalHold()
{
    for (HWND top : m_Held)
        if (IsWindow(top))
            EnableWindow(top, true);
}

// Pumps messages until the window is gone or EndDialog has marked it, and returns that result or
// -1. Disabling the other windows is not done here but by ModalHold.
int RunModalLoop(HWND window, const PreTranslateHook& preTranslate) {
    auto& s = S();
    // The depth is counted back below on the one way out of the loop, by its condition as well as
    // by break.
    ++s.modalDepth;
    // A dialog a kick opened is one the user works in: its messages count.
    const int outerKick = std::exchange(g_inIdleKick, 0);
    if (ModalHook* hook = CurrentModalHook())
        hook->ModalStarted(window);
    long idleCount = 0;
    int result = -1;
    while (IsWindow(window) && !IsDialogEnded(window, &result)) {
        MSG msg;
        ReadInputWhenBusy(window);
        if (PeekMessage(&msg, true)) {
            if (msg.message == WM_QUIT) {
                // The outer loop must see it too.
                PostQuitMessage(static_cast<int>(msg.wParam));
                break;
            }
            idleCount = 0;
            // The caller's hook comes first, then the dialog keys; what neither takes goes to its
            // window.
            if (preTranslate && preTranslate(msg))
                continue;
            if (IsDialogMessage(window, msg))
                continue;
            DispatchMessage(msg);
            continue;
        }
        // True means more idle work, so the loop looks at the queue and comes back with a higher
        // count.
        if (s.idle && s.idle(idleCount++))
            continue;
        // Lets the dialog refresh its controls before the wait. Its handler may end or destroy the
        // dialog, which is tested next.
        SendMessage(window, WM_KICKIDLE, 0, idleCount);
        if (!IsWindow(window) || IsDialogEnded(window))
            continue;
        if (ModalHook* hook = CurrentModalHook(); hook && hook->ModalIdle(window))
            continue;
        if (WaitForWork(window))
            continue;
        break;  // nobody can answer
    }
    --s.modalDepth;
    g_inIdleKick = outerKick;
    int ended = -1;
    // Asked again, because the loop can also end by WM_QUIT, by a destroyed window or for want of
    // input; those give -1.
    const bool done = IsDialogEnded(window, &ended);
    if (ModalHook* hook = CurrentModalHook(); hook && IsWindow(window))
        hook->ModalEnded(window, done ? ended : -1);
    return done ? ended : -1;
}

int ModalDepth() { return S().modalDepth; }

// --- timers

std::int64_t SteadyClock::NowMs() {
    using namespace std::chrono;
    // The steady clock does not jump when the system time is set, so timers keep their distance.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

namespace {
SteadyClock g_steady;
Clock* g_clock = &g_steady;
}  // namespace

Clock& CurrentClock() { return *g_clock; }

// Installs itself as the current clock and remembers the one before. Nested clocks must therefore
// end in reverse order, as scoped objects do.
VirtualClock::VirtualClock() : previous_(g_clock) { g_clock = this; }
VirtualClock::~VirtualClock() { g_clock = previous_; }

// Fires the timers due up to the target in order, setting the time to each one's moment. A timer
// of 100 started at 0 fires at 100 and 200 during Advance(250), and the clock ends at 250.
void VirtualClock::Advance(std::int64_t ms) {
    const std::int64_t target = now_ + std::max<std::int64_t>(0, ms);
    auto& s = S();
    for (;;) {
        // Run before each choice, since posted work may set or kill timers.
        PumpPostedMessages();
        Timer* best = nullptr;
        for (auto& t : s.timers)
            if (t.due <= target && (!best || t.due < best->due || (t.due == best->due && t.seq < best->seq)))
                best = &t;
        if (!best)
            break;
        // A timer already overdue must not turn the clock back.
        now_ = std::max(now_, best->due);
        best->due += best->interval;
        best->fired = true;
        // Copied out because the handler may change the timer list, after which best would dangle.
        const HWND hwnd = best->hwnd;
        const std::uintptr_t id = best->id;
        DispatchMessage(MSG{hwnd, WM_TIMER, id, 0});
    }
    now_ = target;
    PumpPostedMessages();
}

std::uintptr_t SetTimer(HWND hwnd, std::uintptr_t id, unsigned ms) {
    // 0 reports a failure, so success must be nonzero.
    if (!IsWindow(hwnd) || g_timerFailure.load())
        return 0;
    auto& s = S();
    // At least 1: with an interval of 0 the due time would not move on and VirtualClock::Advance
    // would not end.
    const unsigned interval = std::max(1u, ms);
    const std::int64_t due = CurrentClock().NowMs() + interval;
    // Window and id together name a timer; setting it again restarts it and adds no second one.
    for (auto& t : s.timers)
        if (t.hwnd == hwnd && t.id == id) {
            // Set again: a timer that re-arms itself as it fires is a
            // steady beat, not a step still to come, so it keeps `fired`.
            t.interval = interval;
            t.due = due;
            return id ? id : 1;
        }
    // The sequence number decides between timers due at the same moment.
    s.timers.push_back(Timer{hwnd, id, interval, due, s.timerSeq++});
    return id ? id : 1;
}

// A timer's message is made when it is read and does not sit in the queue, so none arrives after
// this.
bool KillTimer(HWND hwnd, std::uintptr_t id) {
    auto& t = S().timers;
    const auto before = t.size();
    t.erase(std::remove_if(t.begin(), t.end(), [&](const Timer& x) { return x.hwnd == hwnd && x.id == id; }),
            t.end());
    return t.size() != before;
}

void SetTimerFailure(bool fail) { g_timerFailure = fail; }

// --- system values

namespace {
int DefaultMetric(int index) {
    switch (index) {
    case SM_CXSCREEN:
        return 1920;
    case SM_CYSCREEN:
        return 1080;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
        return 17;
    case SM_CYCAPTION:
        return 23;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return 3;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return 4;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return 2;
    case SM_CXDRAG:
    case SM_CYDRAG:
        return 4;
    case SM_CXFULLSCREEN:
        return GetSystemMetrics(SM_CXSCREEN);
    case SM_CYFULLSCREEN:
        // Reads the other values through GetSystemMetrics, so that overrides count: by default
        // 1080 - 40 - 23 = 1017.
        return GetSystemMetrics(SM_CYSCREEN) - 40 - GetSystemMetrics(SM_CYCAPTION);
    default:
        return 0;
    }
}
}  // namespace

// A value set by SetSystemMetric wins over the default; an index known to neither gives 0.
int GetSystemMetrics(int index) {
    auto& o = S().metrics;
    auto it = o.find(index);
    return it == o.end() ? DefaultMetric(index) : it->second;
}

void SetSystemMetric(int index, int value) { S().metrics[index] = value; }
void ResetSystemMetrics()
{
    S().metrics.clear();
    S().workArea.reset();
}
int GetScreenDpi() { return S().dpi; }
void SetScreenDpi(int dpi) { S().dpi = dpi > 0 ? dpi : 96; }
RECT GetWorkArea()
{
    // Without an area of its own, the whole screen counts, with any override of its size.
    if (S().workArea) return *S().workArea;
    return RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

// Moves the rectangle and keeps its size. On a screen 1920 wide, one from 1800 to 2100 is moved to
// start at 1920 - 300 = 1620.
RECT KeepOnWorkArea(const RECT& r)
{
    const RECT work = GetWorkArea();
    // If the rectangle is wider than the work area, the upper limit is raised to the lower one, as
    // std::clamp requires; its left edge then shows and the right one hangs over.
    const int x = std::clamp(static_cast<int>(r.left), static_cast<int>(work.left),
                             std::max(static_cast<int>(work.left), static_cast<int>(work.right - r.Width())));
    const int y = std::clamp(static_cast<int>(r.top), static_cast<int>(work.top),
                             std::max(static_cast<int>(work.top), static_cast<int>(work.bottom - r.Height())));
    RECT kept = r;
    kept.Offset(x - r.left, y - r.top);
    return kept;
}

void SetWorkArea(const RECT* area)
{
    if (area)
        S().workArea = *area;
    else
        S().workArea.reset();
}

// Brings windows, queue, timers and input state back to the start. Registered classes, metrics and
// the handle counter stay as they are.
void ResetWindowLayer() {
    auto& s = S();
    // Collected first, since destroying changes the map. An owned window that has already gone
    // with its owner is simply not found again.
    std::vector<HWND> tops;
    for (auto& [value, w] : s.windows)
        if (!w->parent)
            tops.push_back(w->handle);
    for (HWND h : tops)
        DestroyWindow(h);
    {
        std::lock_guard lock(Q().mutex);
        // Cleared after the windows, whose handlers may still have posted during their
        // destruction.
        Q().posted.clear();
    }
    s.timers.clear();
    s.focus = s.capture = s.active = s.mouseTracked = s.hover = nullptr;
    s.sizing = {};
    s.lastClick = {};
    s.closePressed = nullptr;
    std::fill(std::begin(s.keys), std::end(s.keys), std::uint8_t{0});
    g_timerFailure = false;
}

// Records parked in the graveyard are no longer in the map and do not count.
std::size_t WindowCount() { return S().windows.size(); }

}  // namespace platform
