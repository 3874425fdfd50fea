/*
 * Drives the platform layer's windows, message queue, timers, modal loops and controls, and checks
 * which messages arrive and in what order. Most tests build a Probe, post or inject something, let
 * the queue run, then compare what the probe recorded or its callback stored. Tests of timer
 * periods hold a VirtualClock, so timers fall due when the test moves the time. The fixture resets
 * the layer after each test body, by which time the body's probes have destroyed their windows.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <chrono>
#include <map>
#include <thread>
#include <vector>

#include "platform/ui/Backend.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"

using namespace platform;

namespace {

// A window whose procedure records what it receives and can run a test's code.
struct Probe {
    std::vector<std::pair<UINT, WPARAM>> seen;
    std::function<void(UINT, WPARAM, LPARAM)> onMessage;
    HWND hwnd = nullptr;

    explicit Probe(HWND parent = nullptr, int id = 0, std::uint32_t style = WS_POPUP | WS_VISIBLE) {
        CreateParams p;
        p.className = "Static";
        p.style = style;
        p.rect = {10, 10, 110, 60};
        p.parent = parent;
        p.id = id;
        p.proc = [this](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
            // Other kinds are left out so that tests can compare the list exactly. The entry is
            // added before the callback runs, so anything the callback dispatches itself lands
            // after it.
            if (m == WM_TIMER || m == WM_USER || m == WM_APP || m == WM_COMMAND || m == WM_MOUSELEAVE)
                seen.emplace_back(m, w);
            if (onMessage)
                onMessage(m, w, l);
            return CallClassProc(h, m, w, l);
        };
        hwnd = CreateWindowEx(p);
    }
    ~Probe() { DestroyWindow(hwnd); }
    // The window procedure holds this object's address, so a copied or moved probe would leave it
    // pointing at the old one.
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;
};

class WindowLayer : public ::testing::Test {
protected:
    void TearDown() override { ResetWindowLayer(); }
};

TEST_F(WindowLayer, PostsMadeByAHandlerRunAfterItInOrder) {
    Probe probe;
    std::vector<int> order;
    probe.onMessage = [&](UINT m, WPARAM w, LPARAM) {
        if (m != WM_USER)
            return;
        order.push_back(static_cast<int>(w));
        if (w == 0) {
            // Both posts only join the queue. If they were dispatched on the spot, the order would
            // be 0, 2, 3, 1.
            PostMessage(probe.hwnd, WM_USER, 2, 0);
            PostMessage(probe.hwnd, WM_USER, 3, 0);
            order.push_back(1);  // still inside the first handler
        }
    };
    PostMessage(probe.hwnd, WM_USER, 0, 0);
    PumpPostedMessages();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(WindowLayer, PostsToADestroyedWindowAreDropped) {
    Probe probe;
    HWND stale = probe.hwnd;
    // The window still exists here, so the post is accepted; its fate is decided when the queue is
    // pumped.
    EXPECT_TRUE(PostMessage(stale, WM_USER, 1, 0));
    DestroyWindow(stale);
    EXPECT_FALSE(IsWindow(stale));
    EXPECT_FALSE(PostMessage(stale, WM_USER, 2, 0));
    PumpPostedMessages();  // the first post finds no window and is dropped
    Probe other;
    EXPECT_NE(other.hwnd, stale) << "handles are never reused";
    EXPECT_TRUE(other.seen.empty());
}

TEST_F(WindowLayer, TimerFiresOnItsPeriodNotBeforeAndStopsWhenKilled) {
    VirtualClock clock;
    Probe probe;
    ASSERT_NE(SetTimer(probe.hwnd, 7, 250), 0u);
    clock.Advance(249);
    EXPECT_TRUE(probe.seen.empty());
    clock.Advance(1);
    EXPECT_EQ(probe.seen.size(), 1u);
    // Ticks fall at 250, 500, 750 and 1000 ms, so this step from 250 to 1000 adds three.
    clock.Advance(750);
    EXPECT_EQ(probe.seen.size(), 4u) << "four ticks in 1000 ms";
    EXPECT_TRUE(KillTimer(probe.hwnd, 7));
    clock.Advance(5000);
    EXPECT_EQ(probe.seen.size(), 4u);
}

TEST_F(WindowLayer, TimersComeInDueOrderAndOnlyAfterPostedMessages) {
    VirtualClock clock;
    Probe probe;
    SetTimer(probe.hwnd, 1, 300);
    SetTimer(probe.hwnd, 2, 100);
    probe.onMessage = [&](UINT m, WPARAM w, LPARAM) {
        if (m == WM_TIMER && w == 2)
            PostMessage(probe.hwnd, WM_USER, 99, 0);
    };
    // Advance delivers messages as time passes; nothing here pumps. Timer 2 ticks at 100, 200 and
    // 300, and each post it causes arrives before the next timer message.
    clock.Advance(300);
    std::vector<std::pair<UINT, WPARAM>> expected{{WM_TIMER, 2}, {WM_USER, 99}, {WM_TIMER, 2}, {WM_USER, 99},
                                                  {WM_TIMER, 1}, {WM_TIMER, 2}, {WM_USER, 99}};
    // At 300 both are due: the older timer first.
    EXPECT_EQ(probe.seen, expected);
}

TEST_F(WindowLayer, TimerMessageOnlyOnAnEmptyQueue) {
    VirtualClock clock;
    Probe probe;
    SetTimer(probe.hwnd, 1, 10);
    // Skip moves the time without delivering anything, unlike Advance. Five periods of 10 ms go
    // by, yet a single timer message results.
    clock.Skip(50);
    PostMessage(probe.hwnd, WM_USER, 5, 0);
    // The timer is overdue, yet the post comes first.
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, true));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER));
    ASSERT_TRUE(PeekMessage(&msg, true));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
    EXPECT_FALSE(PeekMessage(&msg, true)) << "one message for an overdue timer";
}

// A stream of posts (a player behind its frames) must not starve the input:
// the display is read now and then even while posts keep coming.
TEST_F(WindowLayer, InputIsReadWhilePostsKeepComing) {
    // Acts as the backend for its own lifetime and puts the earlier one back afterwards. It is
    // declared before the probe, so the probe's window is destroyed while it is still installed.
    struct Display : Backend {
        Display() : previous(SetBackend(this)) {}
        ~Display() override { SetBackend(previous); }
        // The first read with a target posts one WM_APP, as if input had arrived, and clears the
        // target so later reads only count.
        bool WaitForInput(HWND, int) override {
            ++reads;
            if (target)
                PostMessage(target, WM_APP, 7, 0);
            target = nullptr;
            return true;
        }
        Backend* previous;
        HWND target = nullptr;
        int reads = 0;
    } display;
    Probe probe;
    // Each frame posts the next, so the queue does not run dry. A loop that read input only on an
    // empty queue would not get to WM_APP.
    probe.onMessage = [&](UINT m, WPARAM, LPARAM) {
        if (m == WM_USER)
            PostMessage(probe.hwnd, WM_USER, 0, 0);  // the next frame is due at once
    };
    display.target = probe.hwnd;
    PostMessage(probe.hwnd, WM_USER, 0, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    bool arrived = false;
    MSG msg;
    while (!arrived && std::chrono::steady_clock::now() < deadline && GetMessage(&msg)) {
        DispatchMessage(msg);
        arrived = msg.message == WM_APP;
    }
    EXPECT_TRUE(arrived) << "input read " << display.reads << " times";
}

TEST_F(WindowLayer, SetTimerFailureCanBeInjected) {
    Probe probe;
    SetTimerFailure(true);
    EXPECT_EQ(SetTimer(probe.hwnd, 1, 100), 0u);
    SetTimerFailure(false);
    EXPECT_NE(SetTimer(probe.hwnd, 1, 100), 0u);
    // With the injected failure off, this 0 comes from the null window.
    EXPECT_EQ(SetTimer(nullptr, 1, 100), 0u);
}

TEST_F(WindowLayer, PostsFromEightThreadsArriveOnceEach) {
    Probe probe;
    std::map<WPARAM, int> count;
    probe.onMessage = [&](UINT m, WPARAM w, LPARAM) {
        if (m == WM_APP)
            ++count[w];
    };
    // Values are t * 500 + i, so thread 2 at i = 3 posts 1003 and all 4000 differ. A lost post
    // shortens the map; a doubled one gives a count of 2.
    constexpr int threads = 8, each = 500;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            for (int i = 0; i < each; ++i)
                PostMessage(probe.hwnd, WM_APP, static_cast<WPARAM>(t * each + i), 0);
        });
    for (auto& w : workers)
        w.join();
    // The handler runs here, on this thread and after the joins, so the map needs no lock.
    PumpPostedMessages();
    ASSERT_EQ(count.size(), static_cast<std::size_t>(threads * each));
    for (auto& [value, n] : count)
        EXPECT_EQ(n, 1) << value;
}

TEST_F(WindowLayer, SendFromAnotherThreadRunsOnTheInterfaceThread) {
    Probe probe;
    std::thread::id ranOn;
    probe.onMessage = [&](UINT m, WPARAM, LPARAM) {
        if (m == WM_USER)
            ranOn = std::this_thread::get_id();
    };
    std::atomic<bool> done{false};
    std::thread worker([&] {
        SendMessage(probe.hwnd, WM_USER, 1, 0);
        done = true;
    });
    MSG msg;
    // SendMessage blocks the worker until this thread has run the handler, so joining first would
    // deadlock. Peeking without removal is enough to serve the waiting send.
    while (!done)
        PeekMessage(&msg, false);
    worker.join();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(WindowLayer, RegisteredMessagesAreUniquePerNameFrom0xC000) {
    const UINT a = RegisterWindowMessage("Pellwick-Test-A");
    const UINT b = RegisterWindowMessage("Pellwick-Test-B");
    EXPECT_GE(a, 0xC000u);
    EXPECT_NE(a, b);
    EXPECT_EQ(RegisterWindowMessage("pellwick-test-a"), a);
    EXPECT_EQ(RegisterWindowMessage(""), 0u);
}

TEST_F(WindowLayer, NestedModalLoopsAndQuitReachTheOuterLoop) {
    Probe outer, inner;
    int innerResult = 0;
    outer.onMessage = [&](UINT m, WPARAM, LPARAM) {
        if (m == WM_USER) {
            // Must be posted before the inner loop starts, since RunModalLoop returns only after
            // that loop has ended.
            PostMessage(inner.hwnd, WM_USER, 1, 0);
            innerResult = RunModalLoop(inner.hwnd);
            // Runs once the inner loop has returned 22, still inside the handler the outer loop
            // dispatched; the outer loop then ends with 11.
            EndDialog(outer.hwnd, 11);
        }
    };
    inner.onMessage = [&](UINT m, WPARAM, LPARAM) {
        if (m == WM_USER) {
            EXPECT_EQ(ModalDepth(), 2);
            EndDialog(inner.hwnd, 22);
        }
    };
    PostMessage(outer.hwnd, WM_USER, 0, 0);
    EXPECT_EQ(RunModalLoop(outer.hwnd), 11);
    EXPECT_EQ(innerResult, 22);

    // WM_QUIT ends the modal loop and is posted again for the outer loop.
    Probe third;
    PostQuitMessage(3);
    EXPECT_EQ(RunModalLoop(third.hwnd), -1);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, true));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(WindowLayer, IdleHandlerCountsUntilItHasNothingLeft) {
    Probe probe;
    std::vector<long> counts;
    // Returning true asks for another call with the next count: 0 and 1 continue, 2 stops, so
    // there are three calls.
    SetIdleHandler([&](long n) {
        counts.push_back(n);
        return n < 2;
    });
    EXPECT_EQ(RunModalLoop(probe.hwnd), -1) << "a headless loop with nothing to do ends";
    // The handler refers to the local counts and must not outlive it.
    SetIdleHandler({});
    EXPECT_EQ(counts, (std::vector<long>{0, 1, 2}));
}

// In child order the dialog holds a, the disabled 2, the page with 3 inside, the hidden 4 and d,
// so the walk may stop only at a, inPage and d.
TEST_F(WindowLayer, TabWalkSkipsDisabledAndHiddenAndEntersControlParents) {
    Probe dialog;
    auto make = [&](HWND parent, int id, std::uint32_t style, std::uint32_t ex = 0) {
        CreateParams p;
        p.className = "Button";
        p.style = WS_CHILD | WS_VISIBLE | style;
        p.exStyle = ex;
        p.parent = parent;
        p.id = id;
        return CreateWindowEx(p);
    };
    HWND a = make(dialog.hwnd, 1, WS_TABSTOP);
    make(dialog.hwnd, 2, WS_TABSTOP | WS_DISABLED);
    CreateParams pp;
    pp.className = "#32770";
    pp.style = WS_CHILD | WS_VISIBLE;
    pp.exStyle = WS_EX_CONTROLPARENT;
    pp.parent = dialog.hwnd;
    HWND page = CreateWindowEx(pp);
    HWND inPage = make(page, 3, WS_TABSTOP);
    HWND hidden = make(dialog.hwnd, 4, WS_TABSTOP);
    // Created visible, then hidden, so the walk must go by the current state.
    ShowWindow(hidden, SW_HIDE);
    HWND d = make(dialog.hwnd, 5, WS_TABSTOP);
    EXPECT_EQ(GetNextDlgTabItem(dialog.hwnd, a, false), inPage);
    EXPECT_EQ(GetNextDlgTabItem(dialog.hwnd, inPage, false), d);
    EXPECT_EQ(GetNextDlgTabItem(dialog.hwnd, d, false), a) << "wraps";
    EXPECT_EQ(GetNextDlgTabItem(dialog.hwnd, a, true), d);
}

TEST_F(WindowLayer, NotificationsReachTheParentAndAutoCheckBoxesToggle) {
    Probe dialog;
    CreateParams p;
    p.className = "Button";
    p.style = WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX;
    p.parent = dialog.hwnd;
    p.id = 1518;
    HWND check = CreateWindowEx(p);
    ClickButton(check);
    EXPECT_EQ(SendMessage(check, BM_GETCHECK), BST_CHECKED);
    ClickButton(check);
    EXPECT_EQ(SendMessage(check, BM_GETCHECK), BST_UNCHECKED);
    // No pump is needed: the notifications have reached the parent by the time ClickButton
    // returns.
    ASSERT_EQ(dialog.seen.size(), 2u);
    EXPECT_EQ(dialog.seen[0], (std::pair<UINT, WPARAM>{WM_COMMAND, MAKEWPARAM(1518, BN_CLICKED)}));
    EnableWindow(check, false);
    ClickButton(check);
    EXPECT_EQ(dialog.seen.size(), 2u) << "a disabled button ignores clicks";
}

TEST_F(WindowLayer, MouseLeaveIsPostedWhenTheMouseGoesElsewhere) {
    Probe probe;
    ASSERT_TRUE(TrackMouseLeave(probe.hwnd));
    InjectMouseMove({20, 20});
    PumpPostedMessages();
    EXPECT_TRUE(probe.seen.empty());
    InjectMouseMove({500, 500});
    PumpPostedMessages();
    ASSERT_EQ(probe.seen.size(), 1u);
    EXPECT_EQ(probe.seen[0].first, static_cast<UINT>(WM_MOUSELEAVE));
}

TEST_F(WindowLayer, MulDivRoundsHalfAwayFromZero) {
    // 264 * 7 / 4 is exactly 462; 57 * 15 / 8 is 106.875 and rounds to 107. One half goes to 1 and
    // minus one half to -1. The last -1 is the error value for a zero divisor.
    EXPECT_EQ(MulDiv(264, 7, 4), 462);
    EXPECT_EQ(MulDiv(57, 15, 8), 107);
    EXPECT_EQ(MulDiv(1, 1, 2), 1);
    EXPECT_EQ(MulDiv(-1, 1, 2), -1);
    EXPECT_EQ(MulDiv(5, 3, 0), -1);
}

}  // namespace
