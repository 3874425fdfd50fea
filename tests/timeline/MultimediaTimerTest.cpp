// The player's pacing timer against the real window layer: a tick the
// receiver has not taken is not posted again, a restart replaces the running
// period, and nothing arrives after a stop.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/ui/Backend.h"
#include "platform/ui/Window.h"
#include "timeline/MultimediaTimer.h"

using namespace platform;

namespace {

constexpr UINT kTick = WM_APP + 7;

class MultimediaTimerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreateParams p;
        p.className = "Static";
        p.style = WS_POPUP;
        p.rect = {0, 0, 10, 10};
        p.proc = [this](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
            if (m == kTick)
                ++ticks;
            return CallClassProc(h, m, w, l);
        };
        hwnd = CreateWindowEx(p);
    }
    void TearDown() override
    {
        DestroyWindow(hwnd);
        ResetWindowLayer();
    }
    // Waits (at most five seconds) until a tick is queued.
    bool WaitForTick()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (PendingMessageCount() == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        return PendingMessageCount() > 0;
    }
    // Runs what is queued: the ticks it held.
    int Take()
    {
        ticks = 0;
        PumpPostedMessages();
        return ticks;
    }
    static void LetPeriodsPass(unsigned periodMs, int n)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(periodMs * n));
    }

    HWND hwnd = nullptr;
    int ticks = 0;
};

TEST_F(MultimediaTimerTest, AnUntakenTickIsNotPostedAgainAndTakingItLetsTheNextCome)
{
    CMultimediaTimer timer;
    ASSERT_TRUE(timer.Start(2, hwnd, kTick));
    ASSERT_TRUE(WaitForTick());
    LetPeriodsPass(2, 15);
    EXPECT_EQ(Take(), 1) << "a slow receiver is sent one tick, not a backlog";
    LetPeriodsPass(2, 5);
    EXPECT_EQ(Take(), 0) << "the tick was not marked taken";
    timer.TickTaken();
    ASSERT_TRUE(WaitForTick());
    EXPECT_EQ(Take(), 1);
}

TEST_F(MultimediaTimerTest, ARestartReplacesTheRunningPeriodAndAStopEndsTheTicks)
{
    CMultimediaTimer timer;
    timer.Stop();  // idle: nothing to stop
    EXPECT_FALSE(timer.IsRunning());
    ASSERT_TRUE(timer.Start(60000, hwnd, kTick));
    ASSERT_TRUE(timer.Start(0, hwnd, kTick));  // the minute-long period is gone
    EXPECT_EQ(timer.Period(), 1u);
    EXPECT_TRUE(timer.IsRunning());
    ASSERT_TRUE(WaitForTick());
    timer.TickTaken();
    timer.Stop();
    EXPECT_FALSE(timer.IsRunning());
    Take();
    timer.TickTaken();
    LetPeriodsPass(1, 20);
    EXPECT_EQ(Take(), 0) << "a tick arrived after the stop";
}

TEST_F(MultimediaTimerTest, DestroyingARunningTimerEndsItsThread)
{
    {
        CMultimediaTimer timer;
        ASSERT_TRUE(timer.Start(1, hwnd, kTick));
        ASSERT_TRUE(WaitForTick());
        timer.TickTaken();
    }
    Take();
    LetPeriodsPass(1, 20);
    EXPECT_EQ(Take(), 0);
}

}  // namespace
