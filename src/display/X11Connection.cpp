/*
 * Makes Xlib calls on the connection SDL opened, for what SdlDisplay needs beyond SDL: mapping and
 * stacking windows, the clipboard's holder, waiting events and button events. Functions given an
 * SDL window look up its native handle first and do nothing, or return null or false, when it is
 * not on X11. Those that work on the connection itself take the pointer ConnectionOf returned,
 * which stays SDL's and is not closed here. Failed requests reach one process-wide handler, which
 * counts them and returns.
 */
#include "display/X11Connection.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>

#include "platform/ui/Window.h"

namespace display::x11 {

namespace {

std::atomic<int> g_errors{0};

// Called by Xlib with its connection locked: no request may be made here.
int OnError(Display* display, XErrorEvent* error)
{
    ++g_errors;
    char text[160] = "";
    XGetErrorText(display, error->error_code, text, sizeof text);
    platform::ReportProblem("an X request failed and was ignored: " + std::string(text) + " (request " +
                            std::to_string(error->request_code) + "." + std::to_string(error->minor_code) +
                            ", resource 0x" + [&] {
                                char id[24];
                                std::snprintf(id, sizeof id, "%lx", error->resourceid);
                                return std::string(id);
                            }() + ")");
    // Xlib ignores this value; what matters is returning at all, since its default handler ends
    // the process.
    return 0;
}

}  // namespace

void InstallErrorHandler() { XSetErrorHandler(OnError); }

int ErrorCount() { return g_errors.load(); }

void* ConnectionOf(SDL_Window* window)
{
    SDL_SysWMinfo info;
    // SDL reads the version to learn which layout of the struct the caller was built with, so it
    // must be set before the query.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return nullptr;
    return info.info.x11.display;
}

namespace {

bool NativeOf(SDL_Window* window, SDL_SysWMinfo& info)
{
    SDL_VERSION(&info.version);
    return window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11;
}

}  // namespace

bool ShowWithoutFocus(SDL_Window* window)
{
    SDL_SysWMinfo info;
    if (!NativeOf(window, info))
        return false;
    XMapRaised(info.info.x11.display, info.info.x11.window);
    // Xlib buffers requests: without the flush the window could stay unmapped until some later
    // call sends them.
    XFlush(info.info.x11.display);
    return true;
}

void RaiseKeepingOrder(const std::vector<SDL_Window*>& windows)
{
    std::vector<::Window> ids;
    Display* display = nullptr;
    for (SDL_Window* window : windows) {
        SDL_SysWMinfo info;
        if (!NativeOf(window, info))
            continue;
        display = info.info.x11.display;
        ids.push_back(info.info.x11.window);
    }
    if (!display || ids.empty())
        return;
    // The screen's windows bottom to top: the lowest is raised first.
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    std::vector<::Window> order;
    // If the query fails, `order` stays empty, every place is 0 and the stable sort keeps the
    // caller's order.
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) && children) {
        order.assign(children, children + count);
        XFree(children);
    }
    const auto place = [&](::Window w) {
        const auto it = std::find(order.begin(), order.end(), w);
        return it - order.begin();
    };
    // With the screen at A, B, C from the bottom and C, A given, the places are 2 and 0: A is
    // raised first, then C, which ends on top. A window that is not a direct child of the root
    // sorts last.
    std::stable_sort(ids.begin(), ids.end(), [&](::Window a, ::Window b) { return place(a) < place(b); });
    for (::Window w : ids)
        XRaiseWindow(display, w);
    XFlush(display);
}

void SetOwner(SDL_Window* window, SDL_Window* owner)
{
    SDL_SysWMinfo info, ownerInfo;
    if (!NativeOf(window, info) || !NativeOf(owner, ownerInfo))
        return;
    XSetTransientForHint(info.info.x11.display, info.info.x11.window, ownerInfo.info.x11.window);
}

int ConnectionFd(void* connection) { return ConnectionNumber(static_cast<Display*>(connection)); }

bool EventsWaiting(void* connection)
{
    // Sends buffered requests and reads what the socket holds without blocking. It also counts
    // events already in Xlib's queue, which a poll of the descriptor would not report.
    return XEventsQueued(static_cast<Display*>(connection), QueuedAfterFlush) > 0;
}

unsigned long ClipboardOwner(void* connection)
{
    Display* display = static_cast<Display*>(connection);
    return XGetSelectionOwner(display, XInternAtom(display, "CLIPBOARD", False));
}

bool Sync(void* connection)
{
    // False keeps the queued events; True would discard them, input included. The round trip has
    // read what the server sent before its reply, so the count below needs no further read.
    XSync(static_cast<Display*>(connection), False);
    return XEventsQueued(static_cast<Display*>(connection), QueuedAlready) > 0;
}

PointerEvent PointerOf(const SDL_Event& event)
{
    PointerEvent out;
    if (event.type != SDL_SYSWMEVENT || !event.syswm.msg || event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return out;
    const XEvent& x = event.syswm.msg->msg.x11.event;
    using Kind = PointerEvent::Kind;
    if (x.type == ButtonPress || x.type == ButtonRelease) {
        const unsigned b = x.xbutton.button;
        const bool press = x.type == ButtonPress;
        // Button numbers stay within 1 to 3 here because HandleX11Pointer indexes its table with
        // the number less one. Root coordinates are screen positions, so they need no lookup of
        // the window.
        if (b >= Button1 && b <= Button3)
            out = {press ? Kind::Press : Kind::Release, x.xbutton.x_root, x.xbutton.y_root, static_cast<int>(b)};
        // Each notch of the wheel is a press and a release of button 4 or 5.
        else if (press && (b == Button4 || b == Button5))
            out = {Kind::Wheel, x.xbutton.x_root, x.xbutton.y_root, 0, b == Button4 ? 1 : -1};
    }
    return out;
}

}  // namespace display::x11
