/*
 * Keeps the current back end, cursor, loop sources and modal hook, and turns raw pointer and key
 * input into window messages. Pointer input goes to the capture window if there is one, otherwise
 * to the window under the point, whose hit-test answer decides what a press means. Moves, sizing
 * and caption button presses are carried from the press to the release in the shared state behind
 * S(), so both halves of a click have to be injected. Client-area input is posted to the queue,
 * while hit tests, WM_SETCURSOR and the sizing itself happen during the call.
 */
#include "platform/ui/Backend.h"
#include "platform/Ascii.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>

#include "platform/CodePage.h"
#include "platform/ui/Maximise.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowInternal.h"

namespace platform {

namespace {
Backend g_headless;
// Read by posts from any thread.
std::atomic<Backend*> g_backend{&g_headless};
ModalHook* g_modalHook = nullptr;

std::map<int, std::uintptr_t> g_cursorIds;  // resource id → handle value
HCURSOR g_cursor = nullptr;
}  // namespace

// The headless back end is reported as null, and null installs it again, so a caller can hand the
// result straight back to restore what was there.
Backend* SetBackend(Backend* backend) {
    Backend* old = g_backend.exchange(backend ? backend : &g_headless);
    return old == &g_headless ? nullptr : old;
}

Backend& CurrentBackend() { return *g_backend.load(); }

bool HasDisplayBackend() { return g_backend.load() != &g_headless; }

namespace {
std::vector<LoopSource*>& Sources() {
    static std::vector<LoopSource*> sources;
    return sources;
}
}  // namespace

void AddLoopSource(LoopSource* source) {
    // Null and repeated sources are ignored, so one removal is enough however often a source was
    // added.
    if (source && std::find(Sources().begin(), Sources().end(), source) == Sources().end())
        Sources().push_back(source);
}

void RemoveLoopSource(LoopSource* source) { std::erase(Sources(), source); }

// A reference to the live list: adding or removing a source while walking it invalidates the walk.
const std::vector<LoopSource*>& LoopSources() { return Sources(); }

// Installs itself and remembers its predecessor, so recorders must be destroyed in reverse order.
// Calls are not passed on to the predecessor.
RecordingBackend::RecordingBackend() : previous_(SetBackend(this)) {}
RecordingBackend::~RecordingBackend() { SetBackend(previous_); }

void RecordingBackend::WindowShown(HWND hwnd, bool shown) {
    RECT r;
    GetWindowRect(hwnd, &r);
    events.push_back({shown ? "shown" : "hidden", hwnd, r, 0});
}

void RecordingBackend::WindowMoved(HWND hwnd, const RECT& screenRect) {
    events.push_back({"moved", hwnd, screenRect, 0});
}

void RecordingBackend::WindowPainted(HWND hwnd, int width, int height, const std::uint32_t* pixels) {
    events.push_back({"painted", hwnd, RECT{0, 0, width, height}, 0});
    // Copied, so the picture outlasts the caller's buffer. Both factors are widened before the
    // multiplication so that a large size does not overflow int.
    lastPixels.assign(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

void RecordingBackend::CursorChanged(HCURSOR cursor) {
    lastCursorId = GetCursorResourceId(cursor);
    events.push_back({"cursor", nullptr, RECT{}, lastCursorId});
}

HCURSOR LoadCursor(int resourceId) {
    // Handles are numbered from 1 in order of first use, which keeps null free to mean no cursor.
    // For a known id emplace changes nothing and yields the existing entry.
    auto [it, added] = g_cursorIds.emplace(resourceId, g_cursorIds.size() + 1);
    return reinterpret_cast<HCURSOR>(it->second);
}

HCURSOR SetCursor(HCURSOR cursor) {
    HCURSOR old = g_cursor;
    // The back end hears of real changes only; setting the same cursor again is silent.
    if (cursor != g_cursor) {
        g_cursor = cursor;
        CurrentBackend().CursorChanged(cursor);
    }
    return old;
}

HCURSOR GetCursor() { return g_cursor; }

int GetCursorResourceId(HCURSOR cursor) {
    // Searches the map backwards, from handle to id. Null and unknown handles give 0.
    for (auto& [id, value] : g_cursorIds)
        if (reinterpret_cast<HCURSOR>(value) == cursor)
            return id;
    return 0;
}

WaitCursor::WaitCursor() : previous_(SetCursor(LoadCursor(IDC_WAIT))) {}
// With no cursor set before, the arrow is put back instead of null.
WaitCursor::~WaitCursor() { SetCursor(previous_ ? previous_ : LoadCursor(IDC_ARROW)); }

ModalHook* SetModalHook(ModalHook* hook) {
    ModalHook* old = g_modalHook;
    g_modalHook = hook;
    return old;
}

ModalHook* CurrentModalHook() { return g_modalHook; }

// --- input

namespace {

using detail::S;

// Finds the window for a pointer event and its hit code. A capture window wins wherever the point
// is and counts as hit in its client area, so a drag that leaves the window goes on reaching it.
// Otherwise the window under the point is asked at once, because the caller needs the answer to
// choose a message.
HWND MouseTarget(POINT screen, int* hit) {
    if (HWND capture = GetCapture()) {
        *hit = HTCLIENT;
        return capture;
    }
    HWND target = WindowFromPoint(screen);
    if (!target) {
        *hit = HTNOWHERE;
        return nullptr;
    }
    *hit = static_cast<int>(SendMessage(target, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)));
    // A disabled control's clicks go nowhere; its top-level window still hit-tests.
    return target;
}

// Under capture the point may lie outside the window, so coordinates can be negative.
LPARAM ClientPoint(HWND hwnd, POINT screen) {
    POINT p = ScreenToClient(hwnd, screen);
    return MAKELPARAM(p.x, p.y);
}

// Moves or resizes the dragged window to fit the pointer. It measures from the rectangle and point
// saved at the press, not from the last step, so a pointer that runs past the minimum size and
// comes back meets the edge where it left it.
void TrackSizing(POINT screen) {
    auto& sizing = S().sizing;
    // The window may have been destroyed during the drag; forgetting it lets later moves be
    // handled normally again.
    if (!IsWindow(sizing.hwnd)) {
        sizing = {};
        return;
    }
    const int dx = screen.x - sizing.start.x, dy = screen.y - sizing.start.y;
    RECT r = sizing.startRect;
    if (sizing.edge == HTCAPTION) {
        r.Offset(dx, dy);
        SetWindowPos(sizing.hwnd, nullptr, r.left, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    MINMAXINFO info{};
    SendMessage(sizing.hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    const RECT in = GetNonClientInsets(sizing.hwnd);
    // The window may ask for a minimum, but the frame plus two caption heights is the floor, even
    // if it leaves the structure at zero.
    const int minX = std::max<int>(info.ptMinTrackSize.x, in.left + in.right + 2 * GetSystemMetrics(SM_CYCAPTION));
    const int minY = std::max<int>(info.ptMinTrackSize.y, in.top + in.bottom);
    const int e = sizing.edge;
    // A corner code appears in one horizontal and one vertical test, so it moves two sides. The
    // opposite side stays put: with left 100, right 300, minX 150 and dx 80, left becomes min(180,
    // 150) = 150.
    if (e == HTLEFT || e == HTTOPLEFT || e == HTBOTTOMLEFT)
        r.left = std::min(r.left + dx, r.right - minX);
    if (e == HTRIGHT || e == HTTOPRIGHT || e == HTBOTTOMRIGHT)
        r.right = std::max(r.right + dx, r.left + minX);
    if (e == HTTOP || e == HTTOPLEFT || e == HTTOPRIGHT)
        r.top = std::min(r.top + dy, r.bottom - minY);
    if (e == HTBOTTOM || e == HTBOTTOMLEFT || e == HTBOTTOMRIGHT)
        r.bottom = std::max(r.bottom + dy, r.top + minY);
    SetWindowPos(sizing.hwnd, nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

// Relies on the edge and corner codes being numbered in a row from HTLEFT to HTBOTTOMRIGHT.
bool IsSizingEdge(int hit) { return hit >= HTLEFT && hit <= HTBOTTOMRIGHT; }

// Shift, Ctrl and Alt as injected (the key state read by handlers follows
// the queue instead).
std::uint8_t g_asyncKeys[256] = {};
bool AsyncDown(unsigned vk) { return vk < 256 && g_asyncKeys[vk]; }

// Callers update g_asyncKeys before they ask, so a press includes its own button and a release
// does not.
WPARAM MouseKeyFlags() {
    WPARAM flags = 0;
    if (AsyncDown(VK_LBUTTON))
        flags |= MK_LBUTTON;
    if (AsyncDown(VK_RBUTTON))
        flags |= MK_RBUTTON;
    if (AsyncDown(VK_MBUTTON))
        flags |= MK_MBUTTON;
    if (AsyncDown(VK_SHIFT))
        flags |= MK_SHIFT;
    if (AsyncDown(VK_CONTROL))
        flags |= MK_CONTROL;
    return flags;
}

// Keyboard input is posted without a window: the focus when it is read takes it.
HWND KeyTarget() { return nullptr; }

}  // namespace

POINT GetCursorPos() { return S().cursorPos; }

// Records the point and tells the back end, but posts no mouse move.
void SetCursorPos(POINT screen) {
    S().cursorPos = screen;
    CurrentBackend().PointerMoved(screen);
}

bool TrackMouseLeave(HWND hwnd) {
    if (!IsWindow(hwnd))
        return false;
    // One window is tracked at a time, and the request is spent once WM_MOUSELEAVE is posted; a
    // window must ask again after that.
    S().mouseTracked = hwnd;
    return true;
}

void InjectMouseMove(POINT screen) {
    auto& s = S();
    s.cursorPos = screen;
    // While a move or resize runs, the pointer drives the window and no mouse messages are posted.
    if (s.sizing.hwnd) {
        TrackSizing(screen);
        return;
    }
    int hit = 0;
    HWND target = MouseTarget(screen, &hit);
    // Runs before the null check below, so moving off all windows also counts as leaving.
    if (s.mouseTracked && s.mouseTracked != target) {
        PostMessage(s.mouseTracked, WM_MOUSELEAVE, 0, 0);
        s.mouseTracked = nullptr;
    }
    if (!target)
        return;
    if (hit == HTCLIENT && IsWindowEnabled(target)) {
        // Sent, not posted, so the cursor is settled before the move is queued.
        SendMessage(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target), MAKELPARAM(hit, WM_MOUSEMOVE));
        PostMessage(target, WM_MOUSEMOVE, MouseKeyFlags(), ClientPoint(target, screen));
    }
}

void InjectMouseButton(POINT screen, MouseButton button, bool down) {
    auto& s = S();
    s.cursorPos = screen;
    const int index = static_cast<int>(button);
    // These tables are indexed by MouseButton and must keep its order: left, middle, right.
    static constexpr unsigned kKeys[] = {VK_LBUTTON, VK_MBUTTON, VK_RBUTTON};
    static constexpr UINT kDown[] = {WM_LBUTTONDOWN, WM_MBUTTONDOWN, WM_RBUTTONDOWN};
    static constexpr UINT kUp[] = {WM_LBUTTONUP, WM_MBUTTONUP, WM_RBUTTONUP};
    static constexpr UINT kDouble[] = {WM_LBUTTONDBLCLK, WM_MBUTTONDBLCLK, WM_RBUTTONDBLCLK};
    // Set ahead of the early returns, so the flags stay right even when the click itself reaches
    // no window.
    g_asyncKeys[kKeys[index]] = down ? 0x80 : 0;
    // The release applies the last position, ends the drag and is used up by it.
    if (!down && button == MouseButton::Left && s.sizing.hwnd) {
        TrackSizing(screen);
        s.sizing = {};
        return;
    }
    int hit = 0;
    HWND target = MouseTarget(screen, &hit);
    // The caption button acts on release, and only if the pointer is still on it in the same
    // window. Sliding off first cancels it, and the release is swallowed either way.
    if (!down && button == MouseButton::Left && s.maxPressed) {
        HWND pressed = s.maxPressed;
        s.maxPressed = nullptr;
        if (hit == HTMAXBUTTON && target == pressed)
            PostMessage(pressed, WM_SYSCOMMAND, IsZoomed(pressed) ? SC_RESTORE : SC_MAXIMIZE,
                        MAKELPARAM(screen.x, screen.y));
        return;
    }
    if (!down && button == MouseButton::Left && s.closePressed) {
        HWND pressed = s.closePressed;
        s.closePressed = nullptr;
        if (hit == HTCLOSE && target == pressed)
            PostMessage(pressed, WM_SYSCOMMAND, SC_CLOSE, MAKELPARAM(screen.x, screen.y));
        return;
    }
    if (!target)
        return;
    // Windows behind a modal dialog (disabled owners) take no clicks.
    HWND top = GetTopLevel(target);
    if (!IsWindowEnabled(top))
        return;
    if (down) {
        // A drop-down list takes no activation from its dialog.
        if (top != GetActiveWindow() && AsciiLower(GetClassName(top)) != "combolbox")
            SetActiveWindow(top);
        // Caption presses are remembered apart from client presses, so one of each does not make a
        // double click.
        if (button == MouseButton::Left && hit == HTCAPTION && (GetStyle(top) & WS_MAXIMIZEBOX)) {
            // A double click on the caption maximises or restores.
            auto& last = s.lastCaptionClick;
            const std::int64_t now = CurrentClock().NowMs();
            if (last.hwnd == top && now - last.time <= GetDoubleClickTime() && std::abs(screen.x - last.at.x) <= 4 &&
                std::abs(screen.y - last.at.y) <= 4) {
                // Cleared so that a third quick press starts a new pair instead of toggling back.
                last = {};
                PostMessage(top, WM_SYSCOMMAND, IsZoomed(top) ? SC_RESTORE : SC_MAXIMIZE, MAKELPARAM(screen.x, screen.y));
                return;
            }
            last = detail::LastClick{top, index, now, screen};
        }
        // A maximised window stays where it is.
        if (button == MouseButton::Left && (hit == HTCAPTION || IsSizingEdge(hit)) && IsZoomed(top))
            return;
        // From here InjectMouseMove hands each move to TrackSizing until the left button is
        // released.
        if (button == MouseButton::Left && (hit == HTCAPTION || IsSizingEdge(hit))) {
            RECT r;
            GetWindowRect(top, &r);
            s.sizing = detail::Sizing{top, hit, screen, r};
            return;
        }
        if (button == MouseButton::Left && hit == HTMAXBUTTON) {
            s.maxPressed = top;
            return;
        }
        if (button == MouseButton::Left && hit == HTCLOSE) {
            s.closePressed = top;
            return;
        }
        if (hit != HTCLIENT || !IsWindowEnabled(target))
            return;
        auto& last = s.lastClick;
        const std::int64_t now = CurrentClock().NowMs();
        // A double click needs the same window and button, the time limit, at most 4 pixels on
        // each axis and a class that asked for it. Presses at x 100 and 104 pair up, 100 and 105
        // do not. Clearing the record makes three quick presses come out as down, double, down.
        const bool twice = last.hwnd == target && last.button == index && now - last.time <= GetDoubleClickTime() &&
                           std::abs(screen.x - last.at.x) <= 4 && std::abs(screen.y - last.at.y) <= 4 &&
                           s.doubleClickClasses.count(AsciiLower(GetClassName(target)));
        if (twice)
            last = {};
        else
            last = detail::LastClick{target, index, now, screen};
        PostMessage(target, twice ? kDouble[index] : kDown[index], MouseKeyFlags(), ClientPoint(target, screen));
        return;
    }
    // Posted even if the press was elsewhere, so a control that needs the pair must remember its
    // own press.
    if ((hit == HTCLIENT || GetCapture() == target) && IsWindowEnabled(target))
        PostMessage(target, kUp[index], MouseKeyFlags(), ClientPoint(target, screen));
}

void InjectMouseDown(POINT screen) { InjectMouseButton(screen, MouseButton::Left, true); }
void InjectMouseUp(POINT screen) { InjectMouseButton(screen, MouseButton::Left, false); }

void InjectMouseWheel(POINT screen, int delta) {
    S().cursorPos = screen;
    int hit = 0;
    HWND target = MouseTarget(screen, &hit);
    if (!target || !IsWindowEnabled(GetTopLevel(target)))
        return;
    // The turn sits in the high word as 16 bits: -120 becomes 0xFF88, and going through the
    // unsigned type keeps the sign from spreading further up. Unlike the button messages, the
    // point stays in screen coordinates.
    const WPARAM wParam = MouseKeyFlags() | static_cast<WPARAM>(static_cast<std::uint16_t>(delta)) << 16;
    PostMessage(target, WM_MOUSEWHEEL, wParam, MAKELPARAM(screen.x, screen.y));
}

void InjectKeyDown(unsigned virtualKey) {
    if (virtualKey > 255)
        return;
    g_asyncKeys[virtualKey] = 0x80;
    HWND target = KeyTarget();
    const bool alt = AsyncDown(VK_MENU);
    const bool ctrl = AsyncDown(VK_CONTROL);
    // Alt together with Ctrl counts as an ordinary key, not a system key.
    PostMessage(target, alt && !ctrl ? WM_SYSKEYDOWN : WM_KEYDOWN, virtualKey, 0);
    // Ctrl+C gives 'C' - 'A' + 1 = 3. Other typed characters get no WM_CHAR here and come through
    // InjectText.
    if (virtualKey == VK_BACK || virtualKey == VK_RETURN)
        PostMessage(target, WM_CHAR, virtualKey == VK_BACK ? '\b' : '\r', 0);
    else if (ctrl && !alt && virtualKey >= 'A' && virtualKey <= 'Z')
        PostMessage(target, WM_CHAR, virtualKey - 'A' + 1, 0);
}

void InjectKeyUp(unsigned virtualKey) {
    if (virtualKey > 255)
        return;
    g_asyncKeys[virtualKey] = 0;
    // Alt's own state was cleared just above, so its release has to be recognised by the key
    // itself to come out as WM_SYSKEYUP.
    const bool alt = AsyncDown(VK_MENU) || virtualKey == VK_MENU;
    PostMessage(KeyTarget(), alt && !AsyncDown(VK_CONTROL) ? WM_SYSKEYUP : WM_KEYUP, virtualKey, 0);
}

void InjectKey(unsigned virtualKey) {
    InjectKeyDown(virtualKey);
    InjectKeyUp(virtualKey);
}

namespace {
HWND g_displayKeyWindow = nullptr;
}  // namespace

void SetDisplayKeyWindow(HWND hwnd) { g_displayKeyWindow = hwnd; }

// The stored window may have been destroyed since, so it is checked at each read.
HWND DisplayKeyWindow() { return IsWindow(g_displayKeyWindow) ? g_displayKeyWindow : nullptr; }

void InjectText(const std::string& text) {
    HWND focus = KeyTarget();
    // The cast keeps bytes above 127 positive: 0xE9 arrives as 233, not as a huge sign-extended
    // value.
    for (char c : text)
        PostMessage(focus, WM_CHAR, static_cast<unsigned char>(c), 0);
}

void InjectTextUtf8(std::string_view utf8) { InjectText(FromUtf8(utf8)); }

}  // namespace platform
