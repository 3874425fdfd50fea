// The web view control over a recording engine: what reaches the page, what
// the parent hears and when, what the painter gets; and the message in place
// of the page when there is no engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Folders.h"
#include "platform/ui/Backend.h"
#include "platform/ui/WebEngine.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"

using namespace platform;

namespace {

// Shared by the engine and its pages through references. A test declares it before EngineInUse so
// that it is destroyed later: a page still counts itself down in its destructor.
struct Log {
    std::vector<std::string> calls;
    int pages = 0;
};

// Writes the calls it gets from the view as short strings that a test can compare in order, and
// answers queries with fixed values. Client() gives the test the other direction: through it the
// test plays the engine and reports loads, titles and frames.
class RecordingPage : public WebPage {
public:
    RecordingPage(Log& log, WebPageClient& client) : log_(log), client(client) { ++log_.pages; }
    ~RecordingPage() override { --log_.pages; }
    void Resize(int w, int h) override { Say("resize " + std::to_string(w) + "x" + std::to_string(h)); }
    void Load(const std::string& uri) override { Say("load " + uri); }
    void Reload() override { Say("reload"); }
    bool GoBack() override { return false; }
    bool CanGoBack() const override { return false; }
    std::string Uri() const override { return {}; }
    std::string Title() const override { return {}; }
    bool Loading() const override { return false; }
    void ContentSize(int* w, int* h) const override { *w = 640, *h = 480; }
    // A picture of 2 by 2 pixels in one colour. The call is logged so that a test can count how
    // often a picture is really taken.
    bool Snapshot(std::vector<std::uint32_t>& pixels, int* w, int* h) override {
        Say("snapshot");
        pixels.assign(4, 0x123456);
        *w = 2, *h = 2;
        return true;
    }
    // The string holds kind, position, button and wheel delta, as in "mouse 1 30,40 b1 d0". The
    // flags argument is left out of it.
    void Mouse(WebMouse kind, int x, int y, int button, unsigned, int delta) override {
        Say("mouse " + std::to_string(static_cast<int>(kind)) + " " + std::to_string(x) + "," + std::to_string(y) +
            " b" + std::to_string(button) + " d" + std::to_string(delta));
    }
    // A key that carries text is logged as the quoted text, any other by its virtual key number:
    // VK_LEFT gives "down 37", the character a gives "down 'a'".
    void Key(bool down, unsigned vk, const std::string& text, unsigned) override {
        Say(std::string(down ? "down " : "up ") + (text.empty() ? std::to_string(vk) : "'" + text + "'"));
    }
    void Focus(bool in) override { Say(in ? "focus" : "blur"); }
    WebPageClient& Client() { return client; }

private:
    void Say(const std::string& s) const { log_.calls.push_back(s); }
    Log& log_;
    WebPageClient& client;
};

// Adds no descriptors to wait for and has nothing to dispatch, so page events come just from the
// test's own calls through Client().
class NoLoop : public LoopSource {
public:
    int Prepare(std::vector<WaitFd>&) override { return -1; }
    void Dispatch(const std::vector<WaitFd>&) override {}
};

class RecordingEngine : public WebEngine {
public:
    explicit RecordingEngine(Log& log) : log_(log) {}
    std::unique_ptr<WebPage> CreatePage(WebPageClient& client) override {
        auto page = std::make_unique<RecordingPage>(log_, client);
        // The caller owns the page; last merely points at it and dangles once the view has
        // destroyed it. With several views it is the newest page.
        last = page.get();
        return page;
    }
    LoopSource& Loop() override { return loop_; }
    void RunPending() override {}
    int PageCount() const override { return log_.pages; }
    RecordingPage* last = nullptr;

private:
    Log& log_;
    NoLoop loop_;
};

// The engine for one test: its views go before it does.
struct EngineInUse {
    explicit EngineInUse(Log& log) : engine(log) { SetWebEngine(&engine); }
    ~EngineInUse() {
        // Destroying the windows releases their pages while the engine is still registered and
        // alive. The member engine goes after this body, so the registered pointer has to be
        // cleared here. TearDown resets the window layer once more afterwards.
        ResetWindowLayer();
        SetWebEngine(nullptr);
    }
    RecordingEngine engine;
};

class WebViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        CreateParams p;
        p.className = "#32770";
        p.style = WS_POPUP | WS_VISIBLE;
        p.rect = RECT{100, 100, 500, 400};
        // The procedure writes to heard through this, so the window must not outlive the fixture;
        // TearDown sees to that.
        p.proc = [this](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message == WM_NOTIFY) {
                const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
                // The title is asked for when the notification arrives, so the entry shows what a
                // parent would read at that moment.
                heard.push_back(hdr->code == WVN_DOCUMENTCOMPLETE ? "complete"
                                : hdr->code == WVN_TITLECHANGE     ? "title " + WebViewGetTitle(hdr->hwndFrom)
                                                                   : "?");
            }
            return DefWindowProc(hwnd, message, wParam, lParam);
        };
        parent = CreateWindowEx(p);
        ASSERT_TRUE(parent);
    }
    void TearDown() override { ResetWindowLayer(); }
    HWND View(const char* cls = WEBVIEW_CLASS) {
        CreateParams p;
        p.className = cls;
        p.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
        // 300 by 200 in size, which is the first resize the page hears of.
        p.rect = RECT{10, 10, 310, 210};
        p.parent = parent;
        p.id = 1024;
        return CreateWindowEx(p);
    }
    HWND parent = nullptr;
    std::vector<std::string> heard;
};

TEST_F(WebViewTest, PageGetsTheAddressTheSizeTheMouseAndTheKeys) {
    Log log;
    EngineInUse use(log);
    RecordingEngine& engine = use.engine;
    // Templates name the control by its class id.
    HWND view = View(WEBVIEW_CLASS_ID);
    ASSERT_TRUE(IsWebView(view));
    // Navigating comes before the resize below, so the log shows the page being given its first
    // size ahead of the address.
    EXPECT_TRUE(WebViewNavigate(view, "/tmp/page.html"));
    SendMessage(view, WM_SIZE, 0, MAKELPARAM(200, 100));
    SendMessage(view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 40));
    SendMessage(view, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(31, 41));
    SendMessage(view, WM_LBUTTONUP, 0, MAKELPARAM(31, 41));
    SendMessage(view, WM_KEYDOWN, VK_LEFT, 0);
    SendMessage(view, WM_KEYDOWN, 'A', 0);  // comes as its character
    SendMessage(view, WM_CHAR, 'a', 0);
    SendMessage(view, WM_CHAR, VK_BACK, 0);  // sent as the key instead
    // The press gives the page the focus before the mouse event itself. Kinds 1, 0 and 2 are
    // press, move and release, and the move carries button 1 because MK_LBUTTON was set.
    // WM_KEYDOWN for A and WM_CHAR for Backspace leave no entry, while the character a yields both
    // a down and an up.
    const std::vector<std::string> expected{
        "resize 300x200", "load /tmp/page.html", "resize 200x100", "focus", "mouse 1 30,40 b1 d0",
        "mouse 0 31,41 b1 d0", "mouse 2 31,41 b1 d0", "down 37", "down 'a'", "up 'a'"};
    EXPECT_EQ(log.calls, expected);
    // The release of the button has to give back the mouse, or later clicks elsewhere would still
    // come to the view.
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(GetFocus(), view);
    // Tab, Enter and Escape stay with the dialog.
    EXPECT_FALSE(SendMessage(view, WM_GETDLGCODE) & DLGC_WANTALLKEYS);
    EXPECT_EQ(WebViewGetUrl(view), "/tmp/page.html");
    EXPECT_TRUE(WebViewIsLoading(view));
    EXPECT_EQ(WebViewGetContentSize(view), (SIZE{640, 480}));
    DestroyWindow(view);
    // Destroying the window destroys its page, whose destructor brings the count back to zero.
    EXPECT_EQ(engine.PageCount(), 0);
}

TEST_F(WebViewTest, ParentHearsOfLoadAndTitleFromTheQueueNotFromTheEngine) {
    Log log;
    EngineInUse use(log);
    RecordingEngine& engine = use.engine;
    HWND view = View();
    WebViewNavigate(view, "file:///a.html");
    engine.last->Client().LoadStarted();
    engine.last->Client().TitleChanged("First");
    engine.last->Client().LoadFinished("file:///a.html");
    // Inside the engine's callback nothing is sent: the parent might destroy the view.
    EXPECT_TRUE(heard.empty());
    PumpPostedMessages();
    // The start of the load sends the parent nothing; the title and the end arrive in the order in
    // which the engine reported them.
    EXPECT_EQ(heard, (std::vector<std::string>{"title First", "complete"}));
    EXPECT_FALSE(WebViewIsLoading(view));
    WebViewReload(view);
    // Reload counts as loading at once, before the engine has reported a start.
    EXPECT_TRUE(WebViewIsLoading(view));
}

TEST_F(WebViewTest, ANavigationReplacedBeforeItStartedLeavesTheViewLoadingOnlyUntilTheLastEnds) {
    Log log;
    EngineInUse use(log);
    RecordingEngine& engine = use.engine;
    HWND view = View();
    // The engine starts only the second: the first never gets a start or an end.
    WebViewNavigate(view, "file:///blank.html");
    WebViewNavigate(view, "file:///page.html");
    engine.last->Client().LoadStarted();
    EXPECT_TRUE(WebViewIsLoading(view));
    engine.last->Client().LoadFinished("file:///page.html");
    PumpPostedMessages();
    EXPECT_FALSE(WebViewIsLoading(view));
    // Two navigations, one start and one end. A view that counted navigations up and ends down
    // would be left at one and go on loading.
    EXPECT_EQ(WebViewLoadsFinished(view), 1);
}

TEST_F(WebViewTest, APageReadsFromItsOwnFolderAndTheProgramFolderOnly) {
    Log log;
    EngineInUse use(log);
    // The blank in the folder's name makes the request differ from the path on disk: the page asks
    // for "a%20b", and LocalFile has to decode it before it looks.
    const std::filesystem::path folder = TempFolder() / "a b";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "page.html") << "<title>Page</title>";
    std::ofstream(TempFolder() / "beside.txt") << "not for the page";
    HWND view = View();
    WebViewNavigate(view, (folder / "page.html").string());
    WebPageClient& client = use.engine.last->Client();
    std::string problem;
    EXPECT_EQ(client.LocalFile(TempFolder().string() + "/a%20b/page.html", &problem),
              std::filesystem::canonical(folder / "page.html").string());
    // The file exists but lies one level above the page's folder, so the empty answer is a refusal
    // and not a missing file.
    EXPECT_EQ(client.LocalFile(TempFolder().string() + "/beside.txt", &problem), "");
    EXPECT_NE(problem.find("outside"), std::string::npos) << problem;
    EXPECT_EQ(client.LocalFile((ProgramFolder() / "pellwick.res").string(), &problem),
              std::filesystem::canonical(ProgramFolder() / "pellwick.res").string());
    // A page from the network reads no file at all.
    WebViewNavigate(view, "https://example.com/");
    // The same request was granted above while the page came from disk, so the refusal depends on
    // the address now shown.
    EXPECT_EQ(client.LocalFile(TempFolder().string() + "/a%20b/page.html", &problem), "");
}

TEST_F(WebViewTest, NewFrameMarksTheViewAndThePainterGetsThePicture) {
    Log log;
    EngineInUse use(log);
    RecordingEngine& engine = use.engine;
    HWND view = View();
    // A new window starts out marked for painting. Clearing that first means the mark found below
    // comes from FrameChanged.
    ValidateWindow(view);
    engine.last->Client().FrameChanged();
    EXPECT_TRUE(IsInvalidated(view));
    WebViewPicture picture = GetWebViewPicture(view);
    ASSERT_TRUE(picture.pixels);
    EXPECT_EQ(picture.width, 2);
    // Index 3 is the last of the 2 by 2 pixels, so the whole picture has arrived.
    EXPECT_EQ((*picture.pixels)[3], 0x123456u);
    // Taken once per new frame.
    GetWebViewPicture(view);
    // The second request had no new frame before it and must be served from the picture already
    // held.
    EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "snapshot"), 1);
}

TEST_F(WebViewTest, WithoutAnEngineTheViewSaysWhyAndHowToOpenThePage) {
    // No display here: the engine is not even looked for.
    HWND view = View();
    ASSERT_TRUE(IsWebView(view));
    EXPECT_FALSE(WebViewHasPage(view));
    WebViewNavigate(view, "/tmp/it's here.html");
    const WebViewPicture picture = GetWebViewPicture(view);
    EXPECT_EQ(picture.pixels, nullptr);
    EXPECT_NE(picture.message.find("without a display"), std::string::npos) << picture.message;
    // Quoted for a shell, quote and blank included.
    EXPECT_NE(picture.message.find("xdg-open '/tmp/it'\\''s here.html'"), std::string::npos) << picture.message;
    // The address is kept although nothing was loaded, since the message needs it for the command
    // it suggests.
    EXPECT_EQ(WebViewGetUrl(view), "/tmp/it's here.html");
}

}  // namespace
