// A web view on the real display for the compiled window tests: the layer's
// loop run until a condition holds, and a view in a window of its own.
#pragma once

#include <chrono>
#include <functional>

#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"

// Runs the window layer's loop until `done` or `ms` milliseconds; whether done.
inline bool RunUntil(const std::function<bool()>& done, int ms)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        platform::WaitForWork(nullptr);
        platform::MSG msg;
        while (platform::PeekMessage(&msg, true))
            platform::DispatchMessage(msg);
    }
    return done();
}

// A shown pop-up holding a 400 x 260 web view (control 1024); the view.
inline platform::HWND OpenWebView(platform::HWND* window)
{
    using namespace platform;
    CreateParams p;
    p.className = "#32770";
    p.text = "Web view";
    p.style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
    p.rect = RECT{50, 50, 450, 350};
    *window = CreateWindowEx(p);
    CreateParams v;
    v.className = WEBVIEW_CLASS;
    v.style = WS_CHILD | WS_VISIBLE;
    v.rect = RECT{0, 0, 400, 260};
    v.parent = *window;
    v.id = 1024;
    return CreateWindowEx(v);
}
