/*
 * Turns the messages of a web view window into calls on a page of the browser engine, and the
 * engine's callbacks into state, repaints and notifications. A View per window sits in a map keyed
 * by handle, from WM_CREATE to WM_DESTROY; one engine slot serves the whole process and is filled
 * by LoadEngine or SetWebEngine. Callbacks record what happened and post a registered message,
 * which WebViewProc later passes to the parent as WM_NOTIFY. The outer functions look the View up
 * first and give a neutral answer for a window that has none. A View may exist without a page, so
 * page calls are guarded.
 */
#include "platform/ui/WebView.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

#include "platform/Ascii.h"
#include "platform/CodePage.h"
#include "platform/Folders.h"
#include "platform/fonts/Fonts.h"
#include "platform/ui/Backend.h"
#include "platform/ui/LocalPages.h"
#include "platform/ui/WebEngine.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowInternal.h"

namespace platform {

namespace {

// The engine is a plain pointer that is not deleted here, neither on replacement nor at exit.
struct EngineSlot {
    WebEngine* engine = nullptr;
    // Set once a load has been attempted, so a failed load is not repeated for each new view.
    bool tried = false;
    // Why there is no engine; GetWebViewPicture puts it into the message shown in place of the
    // page.
    std::string problem;
};
EngineSlot& Engine() {
    static EngineSlot slot;
    return slot;
}

// The module next to the program, else the one of the build tree.
std::filesystem::path ModulePath() {
    // A set, non-empty variable wins over both other places. Whether the file exists is tested by
    // LoadEngine, not here.
    if (const char* asked = std::getenv("PELLWICK_WEB_ENGINE"); asked && *asked)
        return asked;
    std::error_code ec;
    // The link names the running program's file whatever the working directory is.
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const auto beside = self.parent_path() / "pellwick-webkit.so";
        if (std::filesystem::exists(beside, ec))
            return beside;
    }
#ifdef PELLWICK_WEB_ENGINE_MODULE
    return PELLWICK_WEB_ENGINE_MODULE;
#else
    // An empty path makes LoadEngine report a program built without its engine.
    return {};
#endif
}

// Leaves either slot.engine set or slot.problem filled. Calling it again costs nothing after a
// success or a real attempt.
void LoadEngine() {
    auto& slot = Engine();
    if (slot.engine || slot.tried)
        return;
    if (!HasDisplayBackend()) {
        // Nothing to show it on (pictures of dialogs, tests): not tried, so
        // that a display opened later still gets the engine.
        slot.problem = "the program runs without a display";
        return;
    }
    // Set before the first step that can fail, so that each failure below is final until
    // SetWebEngine(nullptr) clears it.
    slot.tried = true;
    const auto path = ModulePath();
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) {
        slot.problem = "this copy of the program was built without its web engine (WebKitGTK, Debian package "
                       "libwebkit2gtk-4.1-dev)";
        return;
    }
    // Kept for the life of the process: GTK cannot be unloaded.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        // dlerror hands out its text once and may give null, so it is read a single time and the
        // path stands in for it.
        const char* why = dlerror();
        slot.problem = std::string("the web engine cannot be loaded: ") + (why ? why : path.string());
        return;
    }
    // dlsym gives null for a module without the entry point; create is then not called and the
    // message below says so.
    auto create = reinterpret_cast<CreateWebEngineFunction>(dlsym(module, kCreateWebEngineSymbol));
    std::string error;
    WebEngine* engine = create ? create(&error) : nullptr;
    if (!engine) {
        slot.problem = "the web engine cannot start: " + (create ? error : std::string("not a web engine module"));
        return;
    }
    ShareFontconfig();
    slot.engine = engine;
    // An earlier call without a display may have left its reason here.
    slot.problem.clear();
    AddLoopSource(&engine->Loop());
}

// Registered on first use and kept; the number is known only at run time, which is why WebViewProc
// tests it after its switch.
UINT EventMessage() {
    static const UINT message = RegisterWindowMessage("PellwickWebViewEvent");
    return message;
}

// GetKeyState is negative while a key is down. Shift and Ctrl together give 1 | 2 = 3, the bits
// WebPage::Mouse and Key take.
unsigned Modifiers() {
    return (GetKeyState(VK_SHIFT) < 0 ? 1u : 0u) | (GetKeyState(VK_CONTROL) < 0 ? 2u : 0u) |
           (GetKeyState(VK_MENU) < 0 ? 4u : 0u);
}

// The page holds its View as client, so the object must not move: the map stores it through a
// unique_ptr.
struct View : WebPageClient {
    HWND hwnd = nullptr;
    std::unique_ptr<WebPage> page;
    std::string asked;  // the last address asked for
    std::vector<std::filesystem::path> served;  // the folders its page may read
    std::string title;
    // A navigation asked for that the engine has not begun: one asked for
    // next replaces it, and may leave it with neither a start nor an end.
    bool waiting = false;
    // A count, since a new load may begin before the one before it has ended.
    int running = 0;    // loads begun and not yet ended
    int finished = 0;   // loads finished since the view was made
    std::vector<std::uint32_t> pixels;
    int width = 0, height = 0;
    // Starts as 0 x 0, so a first resize to 0 x 0 is not passed on.
    SIZE pageSize;  // the size the page was last given
    // True from the start, so the first request for a picture takes a snapshot.
    bool stale = true;
    bool tracking = false;

    // Fetches no pixels. Several frames between two paints therefore cost one Snapshot, taken when
    // the painter asks.
    void FrameChanged() override {
        stale = true;
        InvalidateRect(hwnd, nullptr, false);
    }
    // The parent hears of it from the layer's own loop, never from inside
    // the engine's: it may destroy the view.
    void LoadStarted() override {
        waiting = false;
        ++running;
    }
    void LoadFinished(const std::string&) override {
        // An end without a counted start must not drive the count below zero.
        if (running > 0)
            --running;
        ++finished;
        PostMessage(hwnd, EventMessage(), WVN_DOCUMENTCOMPLETE, 0);
    }
    void TitleChanged(const std::string& text) override {
        // Stored before the post, so a parent that reacts to the notification reads the new title.
        title = text;
        PostMessage(hwnd, EventMessage(), WVN_TITLECHANGE, 0);
    }
    // The folders are those of the last WebViewNavigate; a reload leaves them as they were.
    std::string LocalFile(const std::string& requestPath, std::string* problem) override {
        return FindServedFile(requestPath, served, problem).string();
    }
};

// Both MakePage and WM_SIZE come here; an unchanged size does not bother the engine.
void ResizePage(View& v, int width, int height) {
    if (!v.page || v.pageSize == SIZE{width, height})
        return;
    v.pageSize = SIZE{width, height};
    v.page->Resize(width, height);
}

std::map<HWND, std::unique_ptr<View>>& Views() {
    static std::map<HWND, std::unique_ptr<View>> views;
    return views;
}

// Null before WM_CREATE and after WM_DESTROY as well as for foreign windows. The pointer dies with
// the window, so it is looked up again after calls that may destroy it.
View* Of(HWND hwnd) {
    auto it = Views().find(hwnd);
    return it == Views().end() ? nullptr : it->second.get();
}

// Called at creation and again at each navigation, so a view made before there was a display can
// still get its page. The page may be null afterwards.
void MakePage(View& v) {
    if (v.page)
        return;
    LoadEngine();
    if (WebEngine* engine = Engine().engine) {
        v.page = engine->CreatePage(v);
        RECT client;
        GetClientRect(v.hwnd, &client);
        ResizePage(v, client.right, client.bottom);
    }
}

void ForwardMouse(View& v, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!v.page)
        return;
    // Signed, because with the capture held the pointer can be left of or above the view: a low
    // word of 0xFFFB is x = -5.
    POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    // One button is reported for a move: left before middle before right, 0 for none.
    const int held = (wParam & MK_LBUTTON) ? 1 : (wParam & MK_MBUTTON) ? 2 : (wParam & MK_RBUTTON) ? 3 : 0;
    switch (message) {
    case WM_MOUSEMOVE:
        v.page->Mouse(WebMouse::Move, p.x, p.y, held, Modifiers(), 0);
        break;
    case WM_LBUTTONDOWN: v.page->Mouse(WebMouse::Down, p.x, p.y, 1, Modifiers(), 0); break;
    case WM_MBUTTONDOWN: v.page->Mouse(WebMouse::Down, p.x, p.y, 2, Modifiers(), 0); break;
    case WM_RBUTTONDOWN: v.page->Mouse(WebMouse::Down, p.x, p.y, 3, Modifiers(), 0); break;
    case WM_LBUTTONDBLCLK: v.page->Mouse(WebMouse::DoubleClick, p.x, p.y, 1, Modifiers(), 0); break;
    case WM_LBUTTONUP: v.page->Mouse(WebMouse::Up, p.x, p.y, 1, Modifiers(), 0); break;
    case WM_MBUTTONUP: v.page->Mouse(WebMouse::Up, p.x, p.y, 2, Modifiers(), 0); break;
    case WM_RBUTTONUP: v.page->Mouse(WebMouse::Up, p.x, p.y, 3, Modifiers(), 0); break;
    case WM_MOUSEWHEEL: {
        // The wheel message carries screen coordinates, the other mouse messages client ones.
        p = ScreenToClient(v.hwnd, p);
        // The turn is signed: 0xFF88 is -120 and gives -1 notch. A turn of 60 gives 0 and is not
        // sent.
        const int notches = static_cast<std::int16_t>(HIWORD(wParam)) / WHEEL_DELTA;
        if (notches)
            v.page->Mouse(WebMouse::Wheel, p.x, p.y, 0, Modifiers(), notches);
        break;
    }
    default:
        break;
    }
}

// Keys with a character come as WM_CHAR; the others go as keys.
bool IsCharacterKey(unsigned vk) {
    // Keys named here reach the page through WM_CHAR alone; sent from WM_KEYDOWN too, a letter
    // would arrive twice.
    return (vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z') || vk == VK_SPACE || vk == VK_OEM_PLUS ||
           vk == VK_OEM_MINUS || vk == VK_ADD || vk == VK_SUBTRACT;
}

LRESULT WebViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    View* v = Of(hwnd);
    switch (message) {
    case WM_CREATE: {
        auto made = std::make_unique<View>();
        made->hwnd = hwnd;
        // In the map before the page is made, so that Of already finds the view while the engine
        // works.
        Views()[hwnd] = std::move(made);
        MakePage(*Views()[hwnd]);
        return 0;
    }
    case WM_DESTROY:
        // Destroys the page with the View. Events still queued for the handle are dropped by
        // DispatchMessage.
        Views().erase(hwnd);
        return 0;
    case WM_SIZE:
        if (v)
            ResizePage(*v, static_cast<int>(LOWORD(static_cast<std::uintptr_t>(lParam))),
                       static_cast<int>(HIWORD(static_cast<std::uintptr_t>(lParam))));
        return 0;
    case WM_GETDLGCODE:
        // Tab, Enter and Escape stay with the dialog.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        if (v && v->page)
            v->page->Focus(message == WM_SETFOCUS);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (GetFocus() != hwnd)
            SetFocus(hwnd);
        // Keeps a drag and its release coming to the page when the pointer leaves the view.
        SetCapture(hwnd);
        // SetFocus sends messages to both windows at once, and a handler may have destroyed this
        // view.
        if ((v = Of(hwnd)))
            ForwardMouse(*v, message, wParam, lParam);
        return 0;
    case WM_LBUTTONUP:
    case WM_MBUTTONUP:
    case WM_RBUTTONUP:
        if (GetCapture() == hwnd)
            ReleaseCapture();
        if (v)
            ForwardMouse(*v, message, wParam, lParam);
        return 0;
    case WM_MOUSEMOVE:
        // Asked for once per visit; WM_MOUSELEAVE clears the flag, so the next move asks again.
        if (v && !v->tracking)
            v->tracking = TrackMouseLeave(hwnd);
        if (v)
            ForwardMouse(*v, message, wParam, lParam);
        return 0;
    case WM_MOUSEWHEEL:
        if (v)
            ForwardMouse(*v, message, wParam, lParam);
        return 0;
    case WM_MOUSELEAVE:
        if (v) {
            v->tracking = false;
            if (v->page)
                v->page->Mouse(WebMouse::Leave, -1, -1, 0, Modifiers(), 0);
        }
        return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
        if (v && v->page && !IsCharacterKey(static_cast<unsigned>(wParam)))
            v->page->Key(message == WM_KEYDOWN, static_cast<unsigned>(wParam), {}, Modifiers());
        return 0;
    case WM_CHAR:
        // Control characters stop here: Enter, Tab and Backspace have already gone as keys from
        // WM_KEYDOWN.
        if (v && v->page && static_cast<unsigned>(wParam) >= 0x20) {
            const std::string utf8 = ToUtf8(std::string(1, static_cast<char>(wParam)));
            // WM_CHAR has no release of its own, so the page gets the press and the release
            // together, with key code 0 because the text says what was typed.
            v->page->Key(true, 0, utf8, Modifiers());
            v->page->Key(false, 0, utf8, Modifiers());
        }
        return 0;
    default:
        break;
    }
    if (message == EventMessage() && message != 0) {
        // Lives on the stack, which is enough because SendMessage returns after the parent has
        // handled it. The view is not touched afterwards, as the parent may destroy it.
        NMHDR nm{hwnd, static_cast<std::uintptr_t>(GetDlgCtrlID(hwnd)), static_cast<UINT>(wParam)};
        if (HWND parent = GetParent(hwnd))
            SendMessage(parent, WM_NOTIFY, nm.idFrom, reinterpret_cast<LPARAM>(&nm));
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// Inside single quotes the shell takes everything as it stands except the quote itself, so that
// one is closed, escaped and reopened: it's becomes 'it'\''s'.
std::string ShellQuoted(const std::string& text) {
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace

void detail::RegisterWebViewClasses(State& state) {
    // Keys are in lower case because CreateWindowEx looks classes up that way.
    state.classes[AsciiLower(WEBVIEW_CLASS)] = WebViewProc;
    state.classes[AsciiLower(WEBVIEW_CLASS_ID)] = WebViewProc;
}

bool IsWebView(HWND hwnd) { return Of(hwnd) != nullptr; }

bool WebViewNavigate(HWND view, const std::string& uriOrPath) {
    View* v = Of(view);
    if (!v)
        return false;
    // Address and folders are set before Load, which may already ask for local files, and also
    // without a page, where the message names the address.
    v->asked = uriOrPath;
    v->served = ServedFolders(uriOrPath);
    MakePage(*v);
    if (v->page) {
        // Set before the call, so that a LoadStarted arriving from inside Load clears it.
        v->waiting = true;
        v->page->Load(uriOrPath);
    }
    InvalidateRect(view, nullptr, false);
    return true;
}

// True means that the window is a web view, even when it has no page to reload.
bool WebViewReload(HWND view) {
    View* v = Of(view);
    if (!v)
        return false;
    if (v->page) {
        v->waiting = true;
        v->page->Reload();
    }
    return true;
}

bool WebViewGoBack(HWND view) {
    View* v = Of(view);
    if (!v || !v->page || !v->page->GoBack())
        return false;
    v->waiting = true;
    return true;
}

std::string WebViewGetUrl(HWND view) {
    View* v = Of(view);
    if (!v)
        return {};
    const std::string now = v->page ? v->page->Uri() : std::string();
    return now.empty() ? v->asked : now;
}

std::string WebViewGetTitle(HWND view) {
    View* v = Of(view);
    return v ? v->title : std::string();
}

bool WebViewIsLoading(HWND view) {
    View* v = Of(view);
    // Waiting covers the gap between the request and the engine's start, when no load is counted
    // as running yet.
    return v && (v->waiting || v->running > 0);
}

int WebViewLoadsFinished(HWND view) {
    View* v = Of(view);
    return v ? v->finished : 0;
}

SIZE WebViewGetContentSize(HWND view) {
    View* v = Of(view);
    SIZE size;
    if (v && v->page)
        v->page->ContentSize(&size.cx, &size.cy);
    return size;
}

// The pixels are lent, not copied: the pointer refers to the View's own buffer, which the next
// snapshot rewrites and WM_DESTROY frees.
WebViewPicture GetWebViewPicture(HWND view) {
    WebViewPicture picture;
    View* v = Of(view);
    if (!v)
        return picture;
    if (!v->page) {
        picture.message = "The page cannot be shown here: " + Engine().problem + ".";
        if (!v->asked.empty())
            picture.message += "\r\nTo open it in your web browser: xdg-open " + ShellQuoted(v->asked);
        return picture;
    }
    // A failed snapshot leaves the view stale, so the next request tries again.
    if (v->stale && v->page->Snapshot(v->pixels, &v->width, &v->height))
        v->stale = false;
    if (!v->pixels.empty()) {
        picture.pixels = &v->pixels;
        picture.width = v->width;
        picture.height = v->height;
    }
    return picture;
}

bool WebViewHasPage(HWND view) {
    View* v = Of(view);
    return v && v->page;
}

// Does not make pages for existing views or take theirs away; a view without one tries at its next
// navigation.
void SetWebEngine(WebEngine* engine) {
    auto& slot = Engine();
    // The old loop leaves the display's wait while its engine is still known.
    if (slot.engine)
        RemoveLoopSource(&slot.engine->Loop());
    slot.engine = engine;
    // Null clears the flag, which lets LoadEngine look for the module again.
    slot.tried = engine != nullptr;
    slot.problem.clear();
    if (engine)
        AddLoopSource(&engine->Loop());
}

WebEngine* CurrentWebEngine() { return Engine().engine; }

std::string WebEngineProblem() { return Engine().problem; }

// May load the module, unlike CurrentWebEngine, which just reads the slot.
bool WebEngineUsable() {
    LoadEngine();
    return Engine().engine != nullptr;
}

void EndProcessWithWebEngine(int code) {
    // _exit does not flush the C streams, so buffered output would be lost without this.
    std::fflush(nullptr);
    // _exit runs no static destructor: the one that removes the temporary folder neither.
    RemoveTempFolderNow();
    _exit(code);
}

int WebViewCount() { return static_cast<int>(Views().size()); }

}  // namespace platform
