#include "display/SdlDisplay.h"

#include <SDL.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/Clipboard.h"
#include "platform/CodePage.h"
#include "display/X11Connection.h"
#include "platform/ui/WebEngine.h"
#include "platform/ui/Window.h"
#include "ui/UiTree.h"

namespace display {

using namespace platform;

namespace {

// The virtual key of a native key, 0 for keys the program does not use.
unsigned VirtualKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<unsigned>('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<unsigned>('0' + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return VK_F1 + static_cast<unsigned>(key - SDLK_F1);
    switch (key) {
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT: return VK_MENU;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_PAGEDOWN: return VK_NEXT;
    case SDLK_END: return VK_END;
    case SDLK_HOME: return VK_HOME;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_UP: return VK_UP;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_INSERT: return VK_INSERT;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_APPLICATION:
    case SDLK_MENU: return 0x5D;  // the menu key (VK_APPS)
    case SDLK_KP_PLUS: return VK_ADD;
    case SDLK_KP_MINUS: return VK_SUBTRACT;
    case SDLK_PLUS:
    case SDLK_EQUALS: return VK_OEM_PLUS;
    case SDLK_MINUS: return VK_OEM_MINUS;
    default: return 0;
    }
}

SDL_SystemCursor SystemCursor(int id) {
    switch (id) {
    case IDC_IBEAM: return SDL_SYSTEM_CURSOR_IBEAM;
    case IDC_WAIT: return SDL_SYSTEM_CURSOR_WAIT;
    case IDC_HAND: return SDL_SYSTEM_CURSOR_HAND;
    default: return SDL_SYSTEM_CURSOR_ARROW;
    }
}

}  // namespace

namespace {

// Drop-down lists and menus: above everything, and the keyboard stays with
// the window they drop from (the layer hands them its keys).
bool IsDropDown(HWND hwnd)
{
    const std::string cls = GetClassName(hwnd);
    return cls == "ComboLBox" || cls == "PellwickMenu";
}

// A tip comes and goes under a resting pointer while the user types: taking
// the keyboard, or handing it back, would let go of a held Ctrl between it
// and the key typed with it.
bool IsTip(HWND hwnd)
{
    return GetClassName(hwnd) == TOOLTIPS_CLASS;
}

}  // namespace

SdlDisplay::SdlDisplay() = default;

std::unique_ptr<SdlDisplay> SdlDisplay::Open(std::string* error) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The first click into a window is a click, not only its activation.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_PING, "0");
    // The layer paints whole windows by the CPU: a window's first paint
    // would otherwise make SDL swap the native window for an OpenGL one,
    // and a click or key that reached the first one in between was lost.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        if (error)
            *error = std::string("no display can be opened: ") + SDL_GetError();
        return nullptr;
    }
    // With no display SDL falls back to drawing off screen, where nobody
    // could ever answer the dialog: refuse unless that was asked for.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (error)
            *error = "no display can be opened (DISPLAY and WAYLAND_DISPLAY name none)";
        return nullptr;
    }
    std::unique_ptr<SdlDisplay> display(new SdlDisplay);
    display->wakeEvent_ = SDL_RegisterEvents(1);
    if (driver == "x11") {
        // SDL's own wake-up sends an X event to a window of its choice from
        // the posting thread, which may be a window being destroyed.
        display->wakeFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        x11::InstallErrorHandler();
        // Clicks and the wheel come from the server's events: SDL drops a
        // release that reaches a window it has just destroyed (its pointer
        // grab follows the keyboard focus, which a closing menu may hold),
        // then drops the next press as a button already down.
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
        display->x11Pointer_ = true;
    }
    display->previous_ = SetBackend(display.get());
    display->ReadScreenFacts();
    display->previousClipboard_ = platform::SetSystemClipboard(
        {[] {
             char* text = SDL_GetClipboardText();
             std::string out = text ? text : "";
             SDL_free(text);
             return out;
         },
         [d = display.get()](const std::string& text) {
             const bool set = SDL_SetClipboardText(text.c_str()) == 0;
             if (set && d->xDisplay_)
                 d->ownClipboard_ = x11::ClipboardOwner(d->xDisplay_);
             return set;
         },
         // Paste is asked after at every wake-up of a dialog's loop: fetching
         // another program's text is a conversion whose events come back and
         // wake the loop again, so that it never rests. Someone else holding
         // the clipboard is enough.
         [d = display.get()] {
             if (d->xDisplay_) {
                 const unsigned long owner = x11::ClipboardOwner(d->xDisplay_);
                 if (owner && owner != d->ownClipboard_)
                     return true;
             }
             return SDL_HasClipboardText() == SDL_TRUE;
         }});
    SDL_StartTextInput();
    ui::StartUiTreeFromEnvironment();
    return display;
}

SdlDisplay::~SdlDisplay() {
    SetBackend(previous_);
    platform::SetSystemClipboard(std::move(previousClipboard_));
    for (auto& [hwnd, window] : windows_)
        SDL_DestroyWindow(window);
    windows_.clear();
    if (wakeFd_ >= 0)
        close(wakeFd_);
    // SDL stays initialised: quitting would unload the X libraries it opened,
    // and a later Open finds it ready.
}

void SdlDisplay::ReadScreenFacts() {
    SDL_Rect bounds, usable;
    if (SDL_GetDisplayBounds(0, &bounds) == 0) {
        SetSystemMetric(SM_CXSCREEN, bounds.w);
        SetSystemMetric(SM_CYSCREEN, bounds.h);
    }
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        const RECT work{usable.x, usable.y, usable.x + usable.w, usable.y + usable.h};
        SetWorkArea(&work);
    }
    float dpi = 0;
    if (SDL_GetDisplayDPI(0, nullptr, nullptr, &dpi) == 0 && dpi >= 48 && dpi <= 480)
        SetScreenDpi(static_cast<int>(std::lround(dpi)));
}

SDL_Window* SdlDisplay::NativeWindow(HWND hwnd) const {
    auto it = windows_.find(hwnd);
    return it == windows_.end() ? nullptr : it->second;
}

void SdlDisplay::WindowShown(HWND hwnd, bool shown) {
    SDL_Window* window = NativeWindow(hwnd);
    if (!shown) {
        if (window) {
            // The keyboard goes back to the active window, not to the screen's
            // root; when the window going was the active one, to its owner.
            // It moves before the window goes: a key typed in between would
            // find no window to go to and be lost.
            HWND next = GetActiveWindow();
            if (!next || next == hwnd)
                next = GetParent(hwnd);
            // A pop-up made with a page for its parent hands the keyboard to
            // the page's window: the page itself has no window on the screen.
            if (next && next != hwnd)
                next = GetTopLevel(next);
            SDL_Window* active = next != hwnd && !IsTip(hwnd) ? NativeWindow(next) : nullptr;
            if (active)
                SDL_SetWindowInputFocus(active);
            SDL_DestroyWindow(window);
            windows_.erase(hwnd);
            askedSizes_.erase(hwnd);
            askedPlaces_.erase(hwnd);
            if (active)
                SDL_SetWindowInputFocus(active);
        }
        return;
    }
    RECT r;
    GetWindowRect(hwnd, &r);
    if (!window) {
        const bool popup = IsDropDown(hwnd);
        const Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN |
                             (popup ? SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_ALWAYS_ON_TOP : 0u) |
                             (IsTip(hwnd) ? Uint32{SDL_WINDOW_TOOLTIP} : 0u);
        // A drop-down list or menu is named after its class (nothing shows
        // the name; tools looking for it find it).
        const std::string title = popup ? GetClassName(hwnd) : ToUtf8(GetWindowText(hwnd));
        window = SDL_CreateWindow(title.c_str(), r.left, r.top, std::max(1, r.Width()),
                                  std::max(1, r.Height()), flags);
        if (!window) {
            ReportProblem(std::string("a window cannot be shown: ") + SDL_GetError());
            return;
        }
        windows_[hwnd] = window;
        if (wakeFd_ >= 0 && !xDisplay_)
            xDisplay_ = x11::ConnectionOf(window);
        if (!popup)
            if (SDL_Window* owner = NativeWindow(GetWindow(hwnd, GW_OWNER)))
                x11::SetOwner(window, owner);
    }
    PlaceNative(hwnd, window, r.left, r.top);
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w != std::max(1, r.Width()) || h != std::max(1, r.Height())) {
        askedSizes_[hwnd].emplace_back(std::max(1, r.Width()), std::max(1, r.Height()));
        SDL_SetWindowSize(window, std::max(1, r.Width()), std::max(1, r.Height()));
    }
    // A tip, a menu or a drop-down list is mapped by the X server alone:
    // where no window manager runs, SDL's showing hands the new window the
    // keyboard, and SDL lets go of the keys held in the window that loses it
    // and presses the held modifiers again in the new one. Alt still held
    // after Alt+F came to the menu it opened as a second Alt, which closes it.
    // A submenu opened from a shown menu is shown by SDL as before: shown
    // without the keyboard, one the pointer's rest had opened closed at a
    // quick click on its entry.
    const bool first = IsDropDown(hwnd) && std::none_of(windows_.begin(), windows_.end(), [hwnd](const auto& w) {
        return w.first != hwnd && IsDropDown(w.first) && IsWindowVisible(w.first);
    });
    if (!(IsTip(hwnd) || first) || !x11::ShowWithoutFocus(window)) {
        SDL_ShowWindow(window);
        SDL_RaiseWindow(window);
        RaiseOwned(hwnd);
        if (!IsDropDown(hwnd) && !IsTip(hwnd))
            SDL_SetWindowInputFocus(window);
    }
    InvalidateRect(hwnd, nullptr, true);
}

void SdlDisplay::WindowMoved(HWND hwnd, const RECT& r) {
    SDL_Window* window = NativeWindow(hwnd);
    if (!window)
        return;
    PlaceNative(hwnd, window, r.left, r.top);
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w != r.Width() || h != r.Height()) {
        auto& asked = askedSizes_[hwnd];
        // Only the last few can still be on their way.
        if (asked.size() >= 16)
            asked.erase(asked.begin());
        asked.emplace_back(std::max(1, r.Width()), std::max(1, r.Height()));
        SDL_SetWindowSize(window, std::max(1, r.Width()), std::max(1, r.Height()));
        // SDL raises a window it resizes (one the user cannot size): what it
        // owns goes back on top.
        RaiseOwned(hwnd);
    }
    // A display that places windows itself (no absolute positions) has the
    // last word: the layer keeps the position the window really has.
    int x = r.left, y = r.top;
    SDL_GetWindowPosition(window, &x, &y);
    if ((x != r.left || y != r.top) && (SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN)) {
        RECT now;
        GetWindowRect(hwnd, &now);
        if (now.left == r.left && now.top == r.top && std::string(SDL_GetCurrentVideoDriver()) == "wayland")
            SetWindowPos(hwnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void SdlDisplay::WindowPainted(HWND hwnd, int width, int height, const std::uint32_t* pixels) {
    SDL_Window* window = NativeWindow(hwnd);
    if (!window)
        return;
    // A caption the window changed since it showed (a document's name).
    if (!IsDropDown(hwnd)) {
        const std::string title = ToUtf8(GetWindowText(hwnd));
        if (title != SDL_GetWindowTitle(window))
            SDL_SetWindowTitle(window, title.c_str());
    }
    SDL_Surface* target = SDL_GetWindowSurface(window);
    if (!target)
        return;
    const int w = std::min(width, target->w), h = std::min(height, target->h);
    if (w <= 0 || h <= 0)
        return;
    // The layer's pixels are 0x00RRGGBB words.
    SDL_LockSurface(target);
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGB888, pixels, width * 4, target->format->format, target->pixels,
                      target->pitch);
    SDL_UnlockSurface(target);
    SDL_UpdateWindowSurface(window);
}

void SdlDisplay::CursorChanged(HCURSOR cursor) {
    static std::map<SDL_SystemCursor, SDL_Cursor*> cursors;
    const SDL_SystemCursor id = SystemCursor(GetCursorResourceId(cursor));
    SDL_Cursor*& c = cursors[id];
    if (!c)
        c = SDL_CreateSystemCursor(id);
    if (c)
        SDL_SetCursor(c);
}

void SdlDisplay::PointerMoved(const POINT& screen) { SDL_WarpMouseGlobal(screen.x, screen.y); }

int SdlDisplay::XErrorCount() { return x11::ErrorCount(); }

bool SdlDisplay::Sync() {
    // Input already taken from the server but not yet handled (a drain stops
    // after a click) counts as what the server brought back.
    if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
        return true;
    return xDisplay_ && x11::Sync(xDisplay_);
}

void SdlDisplay::Wake() {
    if (wakeFd_ >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(wakeFd_, &one, sizeof one);
        return;
    }
    if (wakePending_.exchange(true))
        return;
    SDL_Event event{};
    event.type = wakeEvent_;
    if (SDL_PushEvent(&event) != 1)
        wakePending_ = false;
}

HWND SdlDisplay::WindowOf(unsigned windowId) const {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    for (auto& [hwnd, native] : windows_)
        if (native == window)
            return hwnd;
    return nullptr;
}

POINT SdlDisplay::ScreenPoint(unsigned windowId, int x, int y) const {
    int wx = 0, wy = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId))
        SDL_GetWindowPosition(window, &wx, &wy);
    return POINT{wx + x, wy + y};
}

bool SdlDisplay::Handle(const SDL_Event& e) {
    if (e.type == wakeEvent_) {
        wakePending_ = false;
        return false;
    }
    switch (e.type) {
    case SDL_SYSWMEVENT:
        return x11Pointer_ && HandleX11Pointer(e);
    case SDL_MOUSEMOTION:
        InjectMouseMove(ScreenPoint(e.motion.windowID, e.motion.x, e.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (x11Pointer_)
            break;
        MouseButton button = MouseButton::Left;
        if (e.button.button == SDL_BUTTON_MIDDLE)
            button = MouseButton::Middle;
        else if (e.button.button == SDL_BUTTON_RIGHT)
            button = MouseButton::Right;
        else if (e.button.button != SDL_BUTTON_LEFT)
            break;
        InjectMouseButton(ScreenPoint(e.button.windowID, e.button.x, e.button.y), button,
                          e.type == SDL_MOUSEBUTTONDOWN);
        return true;
    }
    case SDL_MOUSEWHEEL: {
        if (x11Pointer_)
            break;
        int x = 0, y = 0;
        SDL_GetGlobalMouseState(&x, &y);
        const int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        if (notches)
            InjectMouseWheel(POINT{x, y}, notches * WHEEL_DELTA);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const unsigned vk = VirtualKey(e.key.keysym.sym)) {
            SetDisplayKeyWindow(WindowOf(e.key.windowID));
            e.type == SDL_KEYDOWN ? InjectKeyDown(vk) : InjectKeyUp(vk);
        }
        break;
    case SDL_TEXTINPUT:
        InjectTextUtf8(e.text.text);
        break;
    case SDL_WINDOWEVENT:
        if (HWND hwnd = WindowOf(e.window.windowID)) {
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                InvalidateRect(hwnd, nullptr, true);
                RaiseOwned(hwnd);
            } else if (e.window.event == SDL_WINDOWEVENT_RESIZED)
                ResizedOutside(hwnd, e.window.data1, e.window.data2);
            else if (e.window.event == SDL_WINDOWEVENT_MOVED)
                MovedOutside(hwnd, e.window.data1, e.window.data2);
            else if (e.window.event == SDL_WINDOWEVENT_CLOSE)
                PostMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        }
        break;
    default:
        break;
    }
    return false;
}

bool SdlDisplay::HandleX11Pointer(const SDL_Event& e) {
    using Kind = x11::PointerEvent::Kind;
    const x11::PointerEvent p = x11::PointerOf(e);
    const POINT at{p.x, p.y};
    static constexpr MouseButton kButtons[] = {MouseButton::Left, MouseButton::Middle, MouseButton::Right};
    switch (p.kind) {
    case Kind::Press:
    case Kind::Release:
        InjectMouseButton(at, kButtons[p.button - 1], p.kind == Kind::Press);
        return true;
    case Kind::Wheel:
        InjectMouseWheel(at, p.notches * WHEEL_DELTA);
        break;
    case Kind::None:
        break;
    }
    return false;
}

void SdlDisplay::RaiseOwned(HWND owner) {
    // Every window owned, directly or through another, in the order they
    // stand now.
    std::vector<SDL_Window*> owned;
    std::vector<HWND> owners{owner};
    for (std::size_t k = 0; k < owners.size() && k < 64; ++k)
        for (auto& [hwnd, window] : windows_)
            if (GetWindow(hwnd, GW_OWNER) == owners[k] && IsWindowVisible(hwnd) && !IsDropDown(hwnd)) {
                owned.push_back(window);
                owners.push_back(hwnd);
            }
    x11::RaiseKeepingOrder(owned);
}

// Whether the window manager's notice answers one of the program's own asks:
// that ask and every older one are then done with.
static bool AnswersOwnAsk(std::vector<std::pair<int, int>>& asked, std::pair<int, int> noticed) {
    const auto mine = std::find(asked.begin(), asked.end(), noticed);
    if (mine == asked.end())
        return false;
    asked.erase(asked.begin(), mine + 1);
    return true;
}

void SdlDisplay::ResizedOutside(HWND hwnd, int width, int height) {
    auto& asked = askedSizes_[hwnd];
    if (AnswersOwnAsk(asked, {width, height}))
        return;
    RECT r;
    GetWindowRect(hwnd, &r);
    if (r.Width() == width && r.Height() == height)
        return;
    asked.clear();
    SetWindowPos(hwnd, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SdlDisplay::PlaceNative(HWND hwnd, SDL_Window* window, int x, int y) {
    int nowX = x, nowY = y;
    SDL_GetWindowPosition(window, &nowX, &nowY);
    if (nowX != x || nowY != y) {
        auto& asked = askedPlaces_[hwnd];
        if (asked.size() >= 16)
            asked.erase(asked.begin());
        asked.emplace_back(x, y);
    }
    SDL_SetWindowPosition(window, x, y);
}

void SdlDisplay::MovedOutside(HWND hwnd, int x, int y) {
    auto& asked = askedPlaces_[hwnd];
    if (AnswersOwnAsk(asked, {x, y}))
        return;
    RECT r;
    GetWindowRect(hwnd, &r);
    if (r.left == x && r.top == y)
        return;
    asked.clear();
    SetWindowPos(hwnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

namespace {

// Runs the libraries' loops (the web engine's) around a poll of `fds` as
// well: the wait ends at the first of theirs, their own descriptors or ours.
int PollWithLoopSources(std::vector<WaitFd>& fds, int ms) {
    const auto sources = LoopSources();
    for (LoopSource* source : sources) {
        const int theirs = source->Prepare(fds);
        if (theirs >= 0 && (ms < 0 || theirs < ms))
            ms = theirs;
    }
    std::vector<pollfd> polled;
    polled.reserve(fds.size());
    for (const WaitFd& f : fds)
        polled.push_back(pollfd{f.fd, f.events, 0});
    const int got = polled.empty() ? 0 : poll(polled.data(), polled.size(), ms);
    for (std::size_t k = 0; k < fds.size(); ++k)
        fds[k].revents = got > 0 ? polled[k].revents : 0;
    for (LoopSource* source : sources)
        source->Dispatch(fds);
    return got;
}

void RunLoopSources() {
    if (LoopSources().empty())
        return;
    std::vector<WaitFd> none;
    PollWithLoopSources(none, 0);
}

}  // namespace

bool SdlDisplay::WaitForInput(HWND, int ms) {
    // Waits in short slices: a key that reached the X connection while a
    // window was being made can sit in the client's buffer, unseen by a
    // long wait on the socket, until some later event arrives.
    constexpr int kSliceMs = 50;
    const int slice = ms < 0 ? kSliceMs : std::min(ms, kSliceMs);
    if (wakeFd_ >= 0) {
        WaitOnX11(slice);
        return true;
    }
    SDL_Event event;
    // The libraries' loops have no descriptor SDL's wait watches here: they
    // are looked at every few milliseconds while there are any.
    const int got = SDL_WaitEventTimeout(&event, LoopSources().empty() ? slice : std::min(slice, 8));
    if (got && !Handle(event))
        DrainEvents();
    RunLoopSources();
    return true;
}

void SdlDisplay::DrainEvents() {
    // Input is routed as it is taken from the server, the window under the
    // pointer or the one holding the capture. A click stops the drain: the
    // press may take the capture (a drag's start), so the moves after it
    // wait until its message has been handled, however busy the program.
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (Handle(event))
            return;
}

void SdlDisplay::WaitOnX11(int ms) {
    // Only polls of SDL's queue here: a wait inside SDL would arm its own
    // wake-up, the X event another thread's post could aim at a window
    // that is going.
    SDL_Event event;
    if (SDL_PollEvent(&event)) {
        if (!Handle(event))
            DrainEvents();
        RunLoopSources();
        return;
    }
    if (xDisplay_ && x11::EventsWaiting(xDisplay_)) {
        DrainEvents();
        RunLoopSources();
        return;
    }
    std::vector<WaitFd> fds{{wakeFd_, POLLIN, 0}};
    if (xDisplay_)
        fds.push_back({x11::ConnectionFd(xDisplay_), POLLIN, 0});
    if (PollWithLoopSources(fds, ms) > 0 && (fds[0].revents & POLLIN)) {
        std::uint64_t count = 0;
        [[maybe_unused]] const ssize_t read = ::read(wakeFd_, &count, sizeof count);
    }
    DrainEvents();
}

}  // namespace display
