// The message loop and painting on a real X server (the fixture's Xvfb):
// posts from other threads wake the wait, and what a control shows on screen
// follows its changes with no call but the loop's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "display/SdlDisplay.h"
#include "platform/Clipboard.h"
#include "platform/CodePage.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"

using namespace platform;

namespace {

class RealDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        std::ifstream file(PELLWICK_XVFB_DIR "/display");
        std::string name;
        if (!(file >> name))
            GTEST_SKIP() << "no X server for the window tests (Debian package xvfb)";
        setenv("DISPLAY", name.c_str(), 1);
        std::string error;
        screen_ = display::SdlDisplay::Open(&error);
        ASSERT_TRUE(screen_) << error;
    }
    void TearDown() override {
        ResetWindowLayer();
        screen_.reset();
    }

    // Lets the loop run its waits (and so its painting) for a moment.
    void Settle(HWND anyWindow) {
        SetTimer(anyWindow, 77, 20);
        for (int i = 0; i < 4; ++i) {
            WaitForWork(nullptr);
            MSG msg;
            while (PeekMessage(&msg, true))
                DispatchMessage(msg);
        }
        KillTimer(anyWindow, 77);
    }

    std::unique_ptr<display::SdlDisplay> screen_;
};

// The screen's pixels of a rectangle, read back by ImageMagick.
std::string Grab(const RECT& r) {
    const std::string command = "import -window root -crop " + std::to_string(r.Width()) + "x" +
                                std::to_string(r.Height()) + "+" + std::to_string(r.left) + "+" +
                                std::to_string(r.top) + " -depth 8 rgb:- 2>/dev/null";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

HWND MakeDialog() {
    CreateParams p;
    p.className = "#32770";
    p.text = "Loop";
    p.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    p.rect = RECT{100, 100, 420, 260};
    return CreateWindowEx(std::move(p));
}

HWND MakeChild(HWND parent, const char* cls, const char* text, std::uint32_t style, RECT r, int id) {
    CreateParams p;
    p.className = cls;
    p.text = text;
    p.style = WS_CHILD | WS_VISIBLE | style;
    p.rect = r;
    p.parent = parent;
    p.id = id;
    return CreateWindowEx(std::move(p));
}

TEST_F(RealDisplay, PostFromAnotherThreadIsHandledAtOnceWhileTheLoopWaits) {
    using Clock = std::chrono::steady_clock;
    std::atomic<Clock::rep> sentAt{0};
    std::vector<double> latencies;
    RegisterWindowClass("LoopReceiver", [&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (m == WM_APP) {
            latencies.push_back(std::chrono::duration<double, std::milli>(
                                    Clock::now() - Clock::time_point(Clock::duration(sentAt.load())))
                                    .count());
            PostQuitMessage(0);
            return 0;
        }
        return DefWindowProc(h, m, w, l);
    });
    CreateParams p;
    p.className = "LoopReceiver";
    p.style = WS_POPUP | WS_VISIBLE;
    p.rect = RECT{10, 10, 60, 60};
    HWND receiver = CreateWindowEx(std::move(p));
    ASSERT_TRUE(receiver);
    for (int round = 0; round < 5; ++round) {
        // The loop has no timer: only the post can end its wait.
        std::thread poster([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            sentAt = Clock::now().time_since_epoch().count();
            PostMessage(receiver, WM_APP, 0, 0);
        });
        MessageLoop loop;
        EXPECT_EQ(loop.Run(), 0);
        poster.join();
    }
    ASSERT_EQ(latencies.size(), 5u);
    std::sort(latencies.begin(), latencies.end());
    EXPECT_LT(latencies[2], 50.0) << "median wake-up time of a post from another thread";
}

// A post from another thread wakes the loop while pop-ups (menus, drop-down
// lists) come and go: no wake-up may aim an X request at a native window the
// loop has just destroyed (Xlib would end the program), and no X request fails.
TEST_F(RealDisplay, PopupsComeAndGoWhileAnotherThreadPostsWithoutAnXError) {
    RegisterWindowClass("LoopSink", [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        return m == WM_APP ? 0 : DefWindowProc(h, m, w, l);
    });
    auto make = [](RECT r) {
        CreateParams p;
        p.className = "LoopSink";
        p.style = WS_POPUP | WS_VISIBLE;
        p.rect = r;
        return CreateWindowEx(std::move(p));
    };
    HWND sink = make(RECT{10, 10, 60, 60});
    ASSERT_TRUE(sink);
    const int errorsBefore = display::SdlDisplay::XErrorCount();
    std::atomic<bool> stop{false};
    std::thread poster([&] {
        while (!stop) {
            PostMessage(sink, WM_APP, 0, 0);
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    });
    for (int round = 0; round < 400; ++round) {
        HWND popup = make(RECT{100 + round % 40, 100, 220, 180});
        ASSERT_TRUE(popup);
        // The loop waits (woken by the posts), and the pop-up goes at once after.
        for (int wait = 0; wait < 3; ++wait) {
            WaitForWork(nullptr);
            MSG msg;
            while (PeekMessage(&msg, true))
                DispatchMessage(msg);
        }
        DestroyWindow(popup);
    }
    stop = true;
    poster.join();
    Settle(sink);
    EXPECT_EQ(display::SdlDisplay::XErrorCount(), errorsBefore);
}

TEST_F(RealDisplay, TheScreenShowsChangedTextEnableStateAndCheckWithoutFurtherCalls) {
    HWND dialog = MakeDialog();
    HWND label = MakeChild(dialog, "Static", "Before", 0, RECT{10, 10, 200, 30}, 10);
    HWND check = MakeChild(dialog, "Button", "Tick", BS_AUTOCHECKBOX, RECT{10, 40, 200, 60}, 11);
    HWND button = MakeChild(dialog, "Button", "Press", BS_PUSHBUTTON, RECT{10, 70, 120, 95}, 12);
    ShowWindow(dialog, SW_SHOW);
    Settle(dialog);
    struct Change {
        const char* what;
        HWND control;
        std::function<void()> make;
    } changes[] = {
        {"text", label, [&] { SetWindowText(label, "After, longer"); }},
        {"check", check, [&] { SendMessage(check, BM_SETCHECK, BST_CHECKED, 0); }},
        {"disable", button, [&] { EnableWindow(button, false); }},
        {"enable", button, [&] { EnableWindow(button, true); }},
    };
    for (auto& change : changes) {
        SCOPED_TRACE(change.what);
        RECT r;
        GetWindowRect(change.control, &r);
        const std::string before = Grab(r);
        ASSERT_EQ(before.size(), static_cast<std::size_t>(r.Width() * r.Height() * 3));
        change.make();
        Settle(dialog);
        EXPECT_NE(Grab(r), before);
    }
}

TEST_F(RealDisplay, TheDialogKeepsItsFocusedEditAndClicksReachTheWindowUnderThePointer) {
    HWND dialog = MakeDialog();
    HWND first = MakeChild(dialog, "Edit", "", WS_TABSTOP, RECT{10, 10, 200, 32}, 20);
    HWND second = MakeChild(dialog, "Edit", "", WS_TABSTOP, RECT{10, 40, 200, 62}, 21);
    ShowWindow(dialog, SW_SHOW);
    EXPECT_EQ(GetFocus(), first) << "a dialog shown gives its first tab stop the focus";
    Settle(dialog);
    const POINT inside = ClientToScreen(second, {20, 10});
    InjectMouseDown(inside);
    InjectMouseUp(inside);
    InjectTextUtf8("Zoë");
    Settle(dialog);
    EXPECT_EQ(GetFocus(), second);
    EXPECT_EQ(GetWindowText(second), FromUtf8("Zoë"));
}

// A drag that leaves its window while the program is busy: the press, the
// moves and the release all wait at the server when the loop comes to them.
// The press takes the capture, so every move after it reaches the window
// that took it, outside it too.
TEST_F(RealDisplay, TheMovesAfterAPressReachTheWindowItsPressCapturedThoughTheyCameAtOnce) {
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xdotool is missing (Debian package xdotool)";
    HWND dialog = MakeDialog();
    HWND pad = MakeChild(dialog, "Static", "", SS_NOTIFY, RECT{20, 20, 120, 80}, 30);
    std::vector<POINT> moves;
    bool captured = false;
    SetWindowProc(pad, [&](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_LBUTTONDOWN) {
            SetCapture(hwnd);
            captured = true;
            return 0;
        }
        if (message == WM_LBUTTONUP) {
            ReleaseCapture();
            return 0;
        }
        if (message == WM_MOUSEMOVE && captured)
            moves.push_back({static_cast<short>(lParam & 0xFFFF), static_cast<short>((lParam >> 16) & 0xFFFF)});
        return CallClassProc(hwnd, message, wParam, lParam);
    });
    ShowWindow(dialog, SW_SHOW);
    Settle(dialog);
    const POINT press = ClientToScreen(pad, {50, 30});
    // Well above the dialog: no window of the program is there.
    const POINT away{press.x + 40, press.y - 150};
    const std::string drag = "xdotool mousemove " + std::to_string(press.x) + " " + std::to_string(press.y) +
                             " mousedown 1 mousemove " + std::to_string(away.x) + " " + std::to_string(away.y) +
                             " mouseup 1 >/dev/null 2>&1";
    ASSERT_EQ(std::system(drag.c_str()), 0);
    Settle(dialog);
    ASSERT_TRUE(captured) << "the press reached the pad";
    const POINT expected = ScreenToClient(pad, away);
    EXPECT_TRUE(std::any_of(moves.begin(), moves.end(),
                            [&](POINT p) { return p.x == expected.x && p.y == expected.y; }))
        << "the move outside reached the pad that took the capture (" << moves.size() << " moves)";
}

// Another program holds the clipboard: a dialog asks at every wake-up of its
// loop whether Paste is on. Fetching the text for that is a conversion whose
// events come back after it, so the loop would wake itself again and again
// and never rest; asking leaves nothing waiting.
TEST_F(RealDisplay, AskingWhetherTextCanBePastedLeavesNothingToComeBack) {
    if (std::system("command -v xclip >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no xclip (Debian package xclip)";
    // xclip serves the text in the background until the clipboard is taken
    // back, or for a minute at most: whatever fails below, it does not
    // outlive the test holding its output open.
    ASSERT_EQ(std::system("printf pasted | timeout 60 xclip -quiet -selection clipboard >/dev/null 2>&1 &"), 0);
    struct TakeBack {
        ~TakeBack() { SetSystemClipboardText(""); }
    } takeBack;
    bool served = false;
    // It starts beside the test: on a loaded machine that takes a while.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!(served = GetSystemClipboardText() == "pasted") && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(served) << "xclip holds the clipboard";
    HWND dialog = MakeDialog();
    ShowWindow(dialog, SW_SHOW);
    Settle(dialog);
    CurrentBackend().Sync();
    Settle(dialog);
    ASSERT_FALSE(CurrentBackend().Sync()) << "the server has nothing left to send";
    for (int kick = 0; kick < 3; ++kick) {
        EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT)) << "text from another program can be pasted";
        EXPECT_FALSE(CurrentBackend().Sync()) << "asking left events to come back, kick " << kick;
    }
    DestroyWindow(dialog);
}

}  // namespace
