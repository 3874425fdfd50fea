// The seam between the web view control and the browser engine behind it.
// The engine lives in a module of its own, loaded the first time a web view
// is made, so that a program that shows none never pays for it. Everything
// here is header-only: the module shares no code with the program.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// What a page tells the control that shows it; called on the interface thread
// from inside the engine's loop.
class WebPageClient {
public:
    virtual ~WebPageClient() = default;
    // New pixels are ready (Snapshot gives them).
    virtual void FrameChanged() = 0;
    // A load began: the engine took up the last address asked for.
    virtual void LoadStarted() {}
    // A load ended (failed loads too).
    virtual void LoadFinished(const std::string& uri) = 0;
    virtual void TitleChanged(const std::string& title) = 0;
    // The file a request of the page's own scheme names (its path as the
    // address has it), or empty with the reason: the control decides what
    // the page may read.
    virtual std::string LocalFile(const std::string& requestPath, std::string* problem) = 0;
};

enum class WebMouse { Move, Down, Up, DoubleClick, Wheel, Leave };

// One page in one off-screen view.
class WebPage {
public:
    virtual ~WebPage() = default;
    virtual void Resize(int width, int height) = 0;
    // An address, or a file path (made into a file address).
    virtual void Load(const std::string& uriOrPath) = 0;
    virtual void Reload() = 0;
    virtual bool GoBack() = 0;
    virtual bool CanGoBack() const = 0;
    virtual std::string Uri() const = 0;
    virtual std::string Title() const = 0;
    virtual bool Loading() const = 0;
    // The page's own size (its document's scroll size) once known, else 0 x 0.
    virtual void ContentSize(int* width, int* height) const = 0;
    // The picture as 0x00RRGGBB words, rows top-down; false when none yet.
    virtual bool Snapshot(std::vector<std::uint32_t>& pixels, int* width, int* height) = 0;
    // Pointer input at a point of the view; button 1 left, 2 middle, 3 right;
    // `modifiers` bit 0 Shift, bit 1 Ctrl, bit 2 Alt; `delta` for the wheel
    // in notches, positive away from the user.
    virtual void Mouse(WebMouse kind, int x, int y, int button, unsigned modifiers, int delta) = 0;
    // A key by its virtual key code (the layer's VK_ numbers), or a typed
    // character (UTF-8) when `text` is not empty.
    virtual void Key(bool down, unsigned virtualKey, const std::string& text, unsigned modifiers) = 0;
    virtual void Focus(bool in) = 0;
};

// A file descriptor to watch and what came, as poll(2) has them.
struct WaitFd {
    int fd = -1;
    short events = 0;
    short revents = 0;
};

// Another library's event loop run from the program's own waits: Prepare
// gives the descriptors it watches and how long it may be left waiting
// (-1: until a descriptor is ready); Dispatch follows every Prepare, with
// what poll found.
class LoopSource {
public:
    virtual ~LoopSource() = default;
    virtual int Prepare(std::vector<WaitFd>& fds) = 0;
    virtual void Dispatch(const std::vector<WaitFd>& fds) = 0;
};

class WebEngine {
public:
    virtual ~WebEngine() = default;
    virtual std::unique_ptr<WebPage> CreatePage(WebPageClient& client) = 0;
    // The engine's loop, for the display's wait.
    virtual LoopSource& Loop() = 0;
    // Runs what the engine has ready without waiting.
    virtual void RunPending() = 0;
    // Pages and helper processes alive (tests of open and close).
    virtual int PageCount() const = 0;
};

// The module's one entry point: the engine, or null with the reason.
using CreateWebEngineFunction = WebEngine* (*)(std::string* error);
inline constexpr const char* kCreateWebEngineSymbol = "pellwick_create_web_engine";

}  // namespace platform
