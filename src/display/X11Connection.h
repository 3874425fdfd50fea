// The few things the display needs of Xlib itself, kept apart so that the
// X headers' names (Window, None, Bool ...) meet no other code.
#pragma once

#include <vector>

struct SDL_Window;
union SDL_Event;

namespace display::x11 {

// Failed requests are reported as problems and counted; the program goes
// on (Xlib's own handler would end it).
void InstallErrorHandler();
int ErrorCount();
// SDL's connection to the X server behind a native window, or null when
// the window is not an X11 one.
void* ConnectionOf(SDL_Window* window);
int ConnectionFd(void* connection);
// Flushes the requests made so far; whether events wait in the client's
// queue or on the connection already.
bool EventsWaiting(void* connection);
// Waits until the server has carried out every request made so far;
// whether events wait in the client's queue afterwards.
bool Sync(void* connection);
// The window holding the clipboard (CLIPBOARD), 0 when none does: a
// question to the server alone, no conversion with the holder.
unsigned long ClipboardOwner(void* connection);
// Shows the window on top without moving the keyboard to it, as SDL's own
// showing does where no window manager runs; false when it is no X window.
bool ShowWithoutFocus(SDL_Window* window);
// Raises the windows to the top of the stacking order without focusing
// them, keeping their order among themselves.
void RaiseKeepingOrder(const std::vector<SDL_Window*>& windows);
// Tells the window manager the window belongs to its owner (kept above it).
void SetOwner(SDL_Window* window, SDL_Window* owner);

// A click or a wheel notch as the X server reports it, in screen
// coordinates. (Motion comes as an input-extension event, which SDL keeps.)
struct PointerEvent {
    enum class Kind { None, Press, Release, Wheel } kind = Kind::None;
    int x = 0, y = 0;
    int button = 0;   // 1 left, 2 middle, 3 right
    int notches = 0;  // wheel: positive away from the user
};
// The click or notch a window-manager event of SDL carries (kind None for
// any other).
PointerEvent PointerOf(const SDL_Event& event);

}  // namespace display::x11
