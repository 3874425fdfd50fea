#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/process/Process.h"
#include "platform/ui/Window.h"

using namespace platform;

namespace {

TEST(Process, ChildEndIsPostedOnceWithItsStatus) {
    std::vector<MSG> got;
    CreateParams p;
    p.className = "Static";
    p.style = WS_POPUP;
    p.proc = [&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (m == WM_APP + 1)
            got.push_back(MSG{h, m, w, l});
        return DefWindowProc(h, m, w, l);
    };
    HWND hwnd = CreateWindowEx(p);
    // The sleep keeps the child running while both attempts to watch it are made below.
    const pid_t pid = SpawnProcess({"sh", "-c", "sleep 0.1; exit 3"});
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(PostWhenProcessEnds(pid, hwnd, WM_APP + 1));
    EXPECT_FALSE(WatchProcess(pid, {})) << "one watcher per child";
    // The end arrives in two steps: the watcher posts the message, then pumping hands it to the
    // window procedure. Pumping without the wait could find the queue still empty.
    WaitForWatchers();
    PumpPostedMessages();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].lParam, pid);
    // The exit code itself, not the raw wait status, which would be 3 << 8 = 768.
    EXPECT_EQ(got[0].wParam, 3u);
    PumpPostedMessages();
    EXPECT_EQ(got.size(), 1u);
    DestroyWindow(hwnd);
}

TEST(Process, ArgumentsArriveUnchanged) {
    const auto out = std::filesystem::temp_directory_path() / ("pellwick-args-" + std::to_string(getpid()));
    const std::vector<std::string> args{"a b", "\"quoted\"", "$(x)", "`y`", "semi;colon", ""};
    // sh takes the first word after the script as $0, here the output path, so "$@" holds just the
    // arguments under test. Each is printed with its own line end, so the empty one comes back as
    // an empty line.
    std::vector<std::string> argv{"sh", "-c", "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0\"",
                                  out.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    const pid_t pid = SpawnProcess(argv);
    ASSERT_GT(pid, 0);
    // Starts at -1 so that a callback that never ran cannot pass for status 0.
    int status = -1;
    WatchProcess(pid, [&](pid_t, int s) { status = s; });
    WaitForWatchers();
    EXPECT_EQ(status, 0);
    std::ifstream in(out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    std::filesystem::remove(out);
    EXPECT_EQ(lines, args);
}

TEST(Process, UnknownProgramFailsWithAMessage) {
    std::string error;
    EXPECT_EQ(SpawnProcess({"pellwick-no-such-program"}, &error), -1);
    EXPECT_NE(error.find("pellwick-no-such-program"), std::string::npos);
    EXPECT_EQ(SpawnProcess({}, &error), -1);
}

TEST(Process, ShellOpensOnlyWebAddressesMailAndExistingFiles) {
    ShellOpenRecorder recorder;
    EXPECT_TRUE(ShellOpen("https://example.org/a b?c=$(x)"));
    ASSERT_EQ(recorder.opened.size(), 1u);
    // The address stays one argument with its blank and $(x) as they were.
    EXPECT_EQ(recorder.opened[0], (std::vector<std::string>{"xdg-open", "https://example.org/a b?c=$(x)"}));
    EXPECT_TRUE(ShellOpen("mailto:someone@example.org"));
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "smb://host/share", "",
                                "C:\\no\\such\\file.txt", "-n"})
        EXPECT_FALSE(ShellOpen(refused)) << refused;
    const auto file = std::filesystem::temp_directory_path() / ("pellwick-open-" + std::to_string(getpid()) + ".txt");
    std::ofstream(file) << "x";
    EXPECT_TRUE(ShellOpen(file.string()));
    EXPECT_EQ(recorder.opened.back()[1], file.string());
    std::filesystem::remove(file);
    // Web address, mail and file make three; the refused ones left no record.
    EXPECT_EQ(recorder.opened.size(), 3u);
}

TEST(Process, ARelativeFileNameStartingWithADashReachesTheOpenerAsAPath) {
    ShellOpenRecorder recorder;
    const auto folder = std::filesystem::temp_directory_path() / ("pellwick-dash-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    std::ofstream("-n.txt") << "x";
    EXPECT_TRUE(ShellOpen("-n.txt"));
    // Restored before the assertion, which would leave the test early on failure.
    std::filesystem::current_path(previous);
    ASSERT_EQ(recorder.opened.size(), 1u);
    // The full path begins with the folder, so the opener cannot take the name for an option.
    EXPECT_EQ(recorder.opened[0][1], (folder / "-n.txt").string());
    std::filesystem::remove_all(folder);
}

// A stand-in opener on PATH: one that answers at once, one that stays (as an
// opener running a browser in the foreground does).
TEST(Process, ShellOpenTakesTheOpenersVerdictButNeverWaitsForTheProgramItRuns) {
    const auto folder = std::filesystem::temp_directory_path() / ("pellwick-opener-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The folder goes first, so its xdg-open is found before an installed one.
    setenv("PATH", (folder.string() + ":" + oldPath).c_str(), 1);
    auto opener = [&](const char* body) {
        const auto script = folder / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\n" << body << "\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    };
    opener("exit 3");
    EXPECT_EQ(ShellOpenAndWait("https://example.org/"), 3);
    // exec turns the script's shell into the sleep, so the opener itself stays for four seconds;
    // the call has to report 0 before that.
    opener("exec sleep 4");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ShellOpenAndWait("https://example.org/"), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    setenv("PATH", oldPath.c_str(), 1);
    std::filesystem::remove_all(folder);
}

}  // namespace
