#include "platform/ui/Backend.h"

#include <map>
#include <mutex>

#include "platform/ui/Window.h"
#include "platform/ui/WindowInternal.h"

namespace platform {

namespace {
Backend g_headless;
Backend* g_backend = &g_headless;
ModalHook* g_modalHook = nullptr;

std::map<int, std::uintptr_t> g_cursorIds;  // resource id → handle value
HCURSOR g_cursor = nullptr;
}  // namespace

Backend* SetBackend(Backend* backend) {
    Backend* old = g_backend == &g_headless ? nullptr : g_backend;
    g_backend = backend ? backend : &g_headless;
    return old;
}

Backend& CurrentBackend() { return *g_backend; }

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
    lastPixels.assign(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

void RecordingBackend::CursorChanged(HCURSOR cursor) {
    lastCursorId = GetCursorResourceId(cursor);
    events.push_back({"cursor", nullptr, RECT{}, lastCursorId});
}

HCURSOR LoadCursor(int resourceId) {
    auto [it, added] = g_cursorIds.emplace(resourceId, g_cursorIds.size() + 1);
    return reinterpret_cast<HCURSOR>(it->second);
}

HCURSOR SetCursor(HCURSOR cursor) {
    HCURSOR old = g_cursor;
    if (cursor != g_cursor) {
        g_cursor = cursor;
        g_backend->CursorChanged(cursor);
    }
    return old;
}

HCURSOR GetCursor() { return g_cursor; }

int GetCursorResourceId(HCURSOR cursor) {
    for (auto& [id, value] : g_cursorIds)
        if (reinterpret_cast<HCURSOR>(value) == cursor)
            return id;
    return 0;
}

WaitCursor::WaitCursor() : previous_(SetCursor(LoadCursor(IDC_WAIT))) {}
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

LPARAM ClientPoint(HWND hwnd, POINT screen) {
    POINT p = ScreenToClient(hwnd, screen);
    return MAKELPARAM(p.x, p.y);
}

void TrackSizing(POINT screen) {
    auto& sizing = S().sizing;
    if (!IsWindow(sizing.hwnd)) {
        sizing = {};
        return;
    }
    MINMAXINFO info{};
    SendMessage(sizing.hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    int cx = sizing.startRect.Width() + screen.x - sizing.start.x;
    int cy = sizing.startRect.Height() + screen.y - sizing.start.y;
    cx = std::max(cx, info.ptMinTrackSize.x);
    cy = std::max(cy, info.ptMinTrackSize.y);
    SetWindowPos(sizing.hwnd, nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

POINT GetCursorPos() { return S().cursorPos; }

bool TrackMouseLeave(HWND hwnd) {
    if (!IsWindow(hwnd))
        return false;
    S().mouseTracked = hwnd;
    return true;
}

void InjectMouseMove(POINT screen) {
    auto& s = S();
    s.cursorPos = screen;
    if (s.sizing.hwnd) {
        TrackSizing(screen);
        return;
    }
    int hit = 0;
    HWND target = MouseTarget(screen, &hit);
    if (s.mouseTracked && s.mouseTracked != target) {
        PostMessage(s.mouseTracked, WM_MOUSELEAVE, 0, 0);
        s.mouseTracked = nullptr;
    }
    if (!target)
        return;
    if (hit == HTCLIENT && IsWindowEnabled(target)) {
        SendMessage(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target), MAKELPARAM(hit, WM_MOUSEMOVE));
        PostMessage(target, WM_MOUSEMOVE, 0, ClientPoint(target, screen));
    }
}

void InjectMouseDown(POINT screen) {
    auto& s = S();
    s.cursorPos = screen;
    int hit = 0;
    HWND target = MouseTarget(screen, &hit);
    if (!target)
        return;
    if (hit == HTBOTTOMRIGHT) {
        HWND top = GetTopLevel(target);
        RECT r;
        GetWindowRect(top, &r);
        s.sizing = detail::Sizing{top, screen, r};
        return;
    }
    if (hit == HTCLIENT && IsWindowEnabled(target))
        PostMessage(target, WM_LBUTTONDOWN, 1, ClientPoint(target, screen));
}

void InjectMouseUp(POINT screen) {
    auto& s = S();
    s.cursorPos = screen;
    if (s.sizing.hwnd) {
        TrackSizing(screen);
        s.sizing = {};
        return;
    }
    int hit = 0;
    HWND target = MouseTarget(screen, &hit);
    if (target && (hit == HTCLIENT || GetCapture() == target) && IsWindowEnabled(target))
        PostMessage(target, WM_LBUTTONUP, 0, ClientPoint(target, screen));
}

void InjectKey(unsigned virtualKey) {
    HWND focus = GetFocus();
    HWND target = focus ? focus : GetActiveWindow();
    PostMessage(target, WM_KEYDOWN, virtualKey, 0);
    if (virtualKey == VK_BACK || virtualKey == VK_RETURN)
        PostMessage(target, WM_CHAR, virtualKey == VK_BACK ? '\b' : '\r', 0);
}

void InjectText(const std::string& text) {
    HWND focus = GetFocus();
    for (char c : text)
        PostMessage(focus, WM_CHAR, static_cast<unsigned char>(c), 0);
}

}  // namespace platform
