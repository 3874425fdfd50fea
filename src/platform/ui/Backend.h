// The seam between the window layer and whatever shows it. A back end is
// told which top-level windows are shown, where they are, what they look like
// and which cursor is up, and feeds input through the Inject functions. The
// default back end is headless: it shows nothing and no input ever comes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/WinTypes.h"

namespace platform {

class Backend {
public:
    virtual ~Backend() = default;
    virtual void WindowShown(HWND /*hwnd*/, bool /*shown*/) {}
    virtual void WindowMoved(HWND /*hwnd*/, const RECT& /*screenRect*/) {}
    // Pixels of a painted top-level window: words of blue, green, red, rows top-down.
    virtual void WindowPainted(HWND /*hwnd*/, int /*width*/, int /*height*/, const std::uint32_t* /*pixels*/) {}
    virtual void CursorChanged(HCURSOR /*cursor*/) {}
    // The program put the pointer at a screen point.
    virtual void PointerMoved(const POINT& /*screen*/) {}
    // A modal loop has nothing to do: wait up to `ms` (-1: no limit) for
    // input. False when no input will come (the loop then ends).
    virtual bool WaitForInput(HWND /*modal*/, int /*ms*/) { return false; }
    // A message was posted, maybe from another thread: a running wait ends
    // at once. Must be safe to call from any thread.
    virtual void Wake() {}
    // Waits until the display has carried out every request made so far
    // (drawn, mapped, focused); whether events came back meanwhile.
    virtual bool Sync() { return false; }
};
// Event loops of libraries that run on the interface thread (the web
// engine's): the display's wait watches them beside its own input.
class LoopSource;
void AddLoopSource(LoopSource* source);
void RemoveLoopSource(LoopSource* source);
const std::vector<LoopSource*>& LoopSources();

// Installs a back end and returns the previous one; null restores the headless one.
Backend* SetBackend(Backend* backend);
Backend& CurrentBackend();
// True while a back end other than the headless one is installed.
bool HasDisplayBackend();

// Keeps what the back end is told (tests).
class RecordingBackend : public Backend {
public:
    RecordingBackend();
    ~RecordingBackend() override;
    RecordingBackend(const RecordingBackend&) = delete;
    RecordingBackend& operator=(const RecordingBackend&) = delete;
    void WindowShown(HWND hwnd, bool shown) override;
    void WindowMoved(HWND hwnd, const RECT& screenRect) override;
    void WindowPainted(HWND hwnd, int width, int height, const std::uint32_t* pixels) override;
    void CursorChanged(HCURSOR cursor) override;

    struct Event {
        std::string kind;  // "shown", "hidden", "moved", "painted", "cursor"
        HWND hwnd = nullptr;
        RECT rect;
        int cursorId = 0;
    };
    std::vector<Event> events;
    int lastCursorId = 0;
    std::vector<std::uint32_t> lastPixels;

private:
    Backend* previous_;
};

// --- cursors
enum : int { IDC_ARROW = 32512, IDC_IBEAM = 32513, IDC_WAIT = 32514, IDC_HAND = 32649 };
// The cursor of a resource id (the program's cursor resources or a standard
// id); the same handle for the same id.
HCURSOR LoadCursor(int resourceId);
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
int GetCursorResourceId(HCURSOR cursor);
// The wait cursor for the life of the object; the previous cursor afterwards.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    HCURSOR previous_;
};

// --- input, in screen coordinates; each is delivered through the queue.
void InjectMouseMove(POINT screen);
enum class MouseButton { Left, Middle, Right };
// A press or release; a second press within the double-click time and
// distance is a double click.
void InjectMouseButton(POINT screen, MouseButton button, bool down);
void InjectMouseDown(POINT screen);  // left button
void InjectMouseUp(POINT screen);
// Wheel turns (WHEEL_DELTA per notch, positive away from the user) to the
// window under the point.
void InjectMouseWheel(POINT screen, int delta);
// Asks for WM_MOUSELEAVE when the mouse leaves the window.
bool TrackMouseLeave(HWND hwnd);
// A key goes down or up (WM_KEYDOWN / WM_KEYUP, WM_SYSKEY... with Alt) to the
// focus window; Shift, Ctrl and Alt update the key state. Backspace, Enter
// and Ctrl+letter also give their WM_CHAR.
void InjectKeyDown(unsigned virtualKey);
void InjectKeyUp(unsigned virtualKey);
// Down and up.
void InjectKey(unsigned virtualKey);
// The top-level window the display gave its last key to, null where it
// does not say. With no window manager a click does not move the
// display's keyboard, so it can part from the focus the keys go to.
void SetDisplayKeyWindow(HWND hwnd);
HWND DisplayKeyWindow();
// Characters in the code page, one WM_CHAR each, to the focus window.
void InjectText(const std::string& text);
// Typed text as the display gives it (UTF-8), in the code page.
void InjectTextUtf8(std::string_view utf8);
POINT GetCursorPos();
// Puts the pointer at a screen point (a drag held at a limit).
void SetCursorPos(POINT screen);

// --- modal hook: lets a test driver answer modal dialogs.
class ModalHook {
public:
    virtual ~ModalHook() = default;
    // A modal loop starts on the window.
    virtual void ModalStarted(HWND dialog) = 0;
    // The loop has nothing to do; true when the hook gave it something.
    virtual bool ModalIdle(HWND dialog) = 0;
    // The loop ends with the window still there.
    virtual void ModalEnded(HWND /*dialog*/, int /*result*/) {}
};
ModalHook* SetModalHook(ModalHook* hook);
ModalHook* CurrentModalHook();

}  // namespace platform
