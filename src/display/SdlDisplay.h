// The program on a real screen: one borderless native window per shown
// top-level window of the window layer (the layer draws frames and captions
// itself), the painted pixels copied in, native mouse, keyboard and text
// input turned into the layer's input calls, and a wait that a post from any
// thread ends at once. While it lives it is the layer's back end and painter.
//
// On X11 a post from another thread never talks to the X server: it wakes
// the wait through a file of its own, so no request can name a native
// window the interface thread is destroying at that moment. A failed X
// request is reported and the program goes on.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Clipboard.h"
#include "platform/ui/Backend.h"
#include "ui/Paint.h"

struct SDL_Window;
union SDL_Event;

namespace display {

class SdlDisplay : public platform::Backend {
public:
    // Opens the display named by the environment and installs itself; null
    // with a message in `error` when there is none.
    static std::unique_ptr<SdlDisplay> Open(std::string* error);
    ~SdlDisplay() override;
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    void WindowShown(platform::HWND hwnd, bool shown) override;
    void WindowMoved(platform::HWND hwnd, const platform::RECT& screenRect) override;
    void WindowPainted(platform::HWND hwnd, int width, int height, const std::uint32_t* pixels) override;
    void CursorChanged(platform::HCURSOR cursor) override;
    void PointerMoved(const platform::POINT& screen) override;
    bool WaitForInput(platform::HWND modal, int ms) override;
    void Wake() override;
    bool Sync() override;

    // The native window of a top-level window (tests), or null.
    SDL_Window* NativeWindow(platform::HWND hwnd) const;
    // X requests that failed since the display opened (tests).
    static int XErrorCount();

private:
    SdlDisplay();
    void ReadScreenFacts();
    // True when the event was a click (a button pressed or released).
    bool Handle(const SDL_Event& event);
    bool HandleX11Pointer(const SDL_Event& event);
    platform::HWND WindowOf(unsigned windowId) const;
    platform::POINT ScreenPoint(unsigned windowId, int x, int y) const;
    // The X11 wait: SDL's events, then the X connection and the wake file.
    void WaitOnX11(int ms);
    void DrainEvents();
    // Owned windows back above their owner (a raise of the owner covered them).
    void RaiseOwned(platform::HWND owner);
    // A size the window manager gave a window, not one asked for here: the
    // window takes it.
    void ResizedOutside(platform::HWND hwnd, int width, int height);
    // A place the window manager (or the user through it) moved a window
    // to: the window's rectangle follows, as after a move of the program's.
    void MovedOutside(platform::HWND hwnd, int x, int y);
    // Moves the native window, noting the place until its notice comes.
    void PlaceNative(platform::HWND hwnd, SDL_Window* window, int x, int y);

    std::map<platform::HWND, SDL_Window*> windows_;
    // The sizes asked of each native window whose notices have not come yet.
    std::map<platform::HWND, std::vector<std::pair<int, int>>> askedSizes_;
    std::map<platform::HWND, std::vector<std::pair<int, int>>> askedPlaces_;
    ui::CWindowPainter painter_;
    platform::Backend* previous_ = nullptr;
    // The desktop clipboard replaces the in-process one while the display is open.
    platform::SystemClipboard previousClipboard_;
    // The clipboard's holder after this program last set it (X11 only).
    unsigned long ownClipboard_ = 0;
    std::uint32_t wakeEvent_ = 0;
    std::atomic<bool> wakePending_{false};
    // X11 only: the wake file (an eventfd) and SDL's connection, known once
    // a native window exists.
    int wakeFd_ = -1;
    void* xDisplay_ = nullptr;
    // On X11 the pointer is read from the server's own events.
    bool x11Pointer_ = false;
};

}  // namespace display
