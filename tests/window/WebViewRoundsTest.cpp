// A web view opened and closed twenty times on a real X server: the page
// loads each time, and neither threads, helper processes nor memory keep
// growing. Before the first view the engine is not loaded at all.
#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "display/SdlDisplay.h"
#include "platform/ui/Backend.h"
#include "platform/ui/WebEngine.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "WebViewWindow.h"

using namespace platform;

namespace {

long StatusField(const std::string& name) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(name + ":", 0) == 0)
            return std::atol(line.c_str() + name.size() + 1);
    return -1;
}

// Processes whose parent is this one (the engine's helpers).
int ChildProcesses() {
    int count = 0;
    const std::string self = std::to_string(getpid());
    if (DIR* dir = opendir("/proc")) {
        while (dirent* entry = readdir(dir)) {
            std::ifstream stat(std::string("/proc/") + entry->d_name + "/stat");
            std::string text;
            if (!std::getline(stat, text))
                continue;
            // pid (name) state ppid ...
            std::istringstream rest(text.substr(text.rfind(')') + 1));
            std::string state, ppid;
            rest >> state >> ppid;
            count += ppid == self;
        }
        closedir(dir);
    }
    return count;
}

TEST(WebViewRounds, OpenedAndClosedTwentyTimesLeavesNothingGrowing) {
    std::ifstream file(PELLWICK_XVFB_DIR "/display");
    std::string name;
    ASSERT_TRUE(file >> name) << "no X server for the window tests (Debian package xvfb)";
    setenv("DISPLAY", name.c_str(), 1);
    std::string error;
    auto screen = display::SdlDisplay::Open(&error);
    ASSERT_TRUE(screen) << error;
    EXPECT_EQ(CurrentWebEngine(), nullptr) << "the engine is loaded before any web view";

    const std::string page = PELLWICK_SOURCE_DIR "/tests/data/window/webview/still.html";
    long threads5 = 0, rss5 = 0;
    int children5 = 0;
    for (int round = 1; round <= 20; ++round) {
        HWND dialog = nullptr;
        HWND view = OpenWebView(&dialog);
        ASSERT_TRUE(WebViewHasPage(view)) << WebEngineProblem();
        WebViewNavigate(view, page);
        ASSERT_TRUE(RunUntil([&] { return !WebViewIsLoading(view); }, 30000)) << "round " << round;
        // The title is an event of its own, and may come after the load.
        RunUntil([&] { return !WebViewGetTitle(view).empty(); }, 10000);
        EXPECT_EQ(WebViewGetTitle(view), "Still") << "round " << round;
        DestroyWindow(dialog);
        // The helpers go a moment after their page.
        RunUntil([&] { return CurrentWebEngine()->PageCount() == 0; }, 5000);
        if (round == 5) {
            RunUntil([] { return false; }, 500);
            threads5 = StatusField("Threads"), rss5 = StatusField("VmRSS"), children5 = ChildProcesses();
        }
    }
    EXPECT_EQ(CurrentWebEngine()->PageCount(), 0);
    // The helper of the last page may still be ending.
    RunUntil([&] { return ChildProcesses() <= children5; }, 10000);
    EXPECT_LE(ChildProcesses(), children5);
    // The engine's worker pools grow under load and keep idle threads a
    // while (on a busy machine, several more than at round 5, for many
    // seconds); a thread kept per page would be fifteen more.
    RunUntil([&] { return StatusField("Threads") <= threads5 + 5; }, 30000);
    EXPECT_LE(StatusField("Threads"), threads5 + 10);
    // Fifteen more pages may not take more than a few megabytes in all.
    EXPECT_LE(StatusField("VmRSS") - rss5, 48 * 1024) << "kB grown from round 5 to 20";
    ResetWindowLayer();
}

}  // namespace
