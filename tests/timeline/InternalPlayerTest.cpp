// The internal player's pacing on the virtual clock: the frames a second
// of play shows, the end of play once, the loop back to frame 1, and a
// receiver that looks late.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Window.h"
#include "timeline/InternalPlayer.h"

namespace {

// Frames shown while the clock runs `ms` in steps of the player's tick.
std::vector<long long> Play(CInternalPlayer& player, platform::VirtualClock& clock, int ms)
{
    std::vector<long long> shown;
    const int step = static_cast<int>(player.TickPeriodMs());
    for (int t = 0; t < ms && player.IsRunning(); t += step) {
        const long long frame = player.FrameNow();
        if (frame && (shown.empty() || shown.back() != frame))
            shown.push_back(frame);
        clock.Advance(step);
    }
    return shown;
}

TEST(InternalPlayer, ShowsTheMovieRateInOneSecond)
{
    struct Case {
        unsigned rate;
        std::size_t frames;
    };
    for (const Case c : {Case{12, 12}, Case{16, 16}, Case{1, 1}, Case{30, 30}, Case{0, 1}}) {
        platform::VirtualClock clock;
        CInternalPlayer player;
        player.Start(1, 1000, c.rate, true);
        const auto shown = Play(player, clock, 1000);
        EXPECT_EQ(shown.size(), c.frames) << "rate " << c.rate;
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(shown[i], static_cast<long long>(i + 1)) << "rate " << c.rate;
    }
}

TEST(InternalPlayer, OnceEndsAfterTheLastFramesPeriodAndTheLoopGoesBackToOne)
{
    platform::VirtualClock clock;
    CInternalPlayer once;
    once.Start(2, 4, 10, true);
    EXPECT_EQ(Play(once, clock, 2000), (std::vector<long long>{2, 3, 4}));
    EXPECT_FALSE(once.IsRunning());
    EXPECT_EQ(once.FrameNow(), 0);

    CInternalPlayer loop;
    loop.Start(3, 4, 10, false);
    EXPECT_EQ(Play(loop, clock, 700), (std::vector<long long>{3, 4, 1, 2, 3, 4, 1}));
    EXPECT_TRUE(loop.IsRunning());
    loop.Stop();
    EXPECT_EQ(loop.FrameNow(), 0);
}

TEST(InternalPlayer, ALateLookSkipsToTheFrameOfTheTimeInsteadOfFallingBehind)
{
    platform::VirtualClock clock;
    CInternalPlayer player;
    player.Start(1, 100, 12, false);
    EXPECT_EQ(player.FrameNow(), 1);
    clock.Advance(2500);  // the window was busy for 2.5 s
    EXPECT_EQ(player.FrameNow(), 31);
    // A start beyond the end begins at the last frame.
    player.Start(50, 5, 12, true);
    EXPECT_EQ(player.FrameNow(), 5);
}

}  // namespace
