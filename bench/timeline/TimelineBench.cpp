// The internal player on the real clock: the multimedia timer ticks a
// window, each tick asks the player for its frame, and the table gives the
// frames shown in one second of play at each rate (the goal: the rate,
// plus or minus one) and how late the frame changes came after their time.
//
//   timeline_bench [seconds]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "../common/Rounds.h"
#include "platform/ui/Window.h"
#include "timeline/InternalPlayer.h"
#include "timeline/MultimediaTimer.h"

namespace {

constexpr platform::UINT kTick = platform::WM_APP + 1;

struct Result {
    long long frames = 0;
    double worstLateMs = 0;
};

Result PlayFor(unsigned rate, double seconds)
{
    platform::RegisterWindowClass("TimelineBench", platform::DefWindowProc);
    platform::CreateParams params;
    params.className = "TimelineBench";
    const platform::HWND window = platform::CreateWindowEx(params);
    CInternalPlayer player;
    CMultimediaTimer timer;
    Result result;
    player.Start(1, 1000000, rate, true);
    const auto start = std::chrono::steady_clock::now();
    long long shown = player.FrameNow();
    result.frames = 1;
    timer.Start(player.TickPeriodMs(), window, kTick);
    const auto end = start + std::chrono::duration<double>(seconds);
    platform::MSG msg{};
    while (std::chrono::steady_clock::now() < end) {
        if (!platform::PeekMessage(&msg)) {
            platform::WaitForWork(nullptr);
            continue;
        }
        if (msg.message != kTick)
            continue;
        timer.TickTaken();
        const auto now = std::chrono::steady_clock::now();
        if (now >= end)
            break;
        const long long frame = player.FrameNow();
        if (frame != shown) {
            result.frames += frame - shown;
            const double due = static_cast<double>(frame - 1) * 1000.0 / rate;
            const double at = std::chrono::duration<double, std::milli>(now - start).count();
            result.worstLateMs = std::max(result.worstLateMs, at - due);
            shown = frame;
        }
    }
    timer.Stop();
    platform::DestroyWindow(window);
    return result;
}

}  // namespace

int main(int argc, char** argv)
{
    const double seconds = argc > 1 ? std::max(0.2, std::atof(argv[1])) : 1.0;
    std::printf("%-6s %-10s %-10s %-14s\n", "rate", "expected", "shown", "worst late ms");
    int bad = 0;
    for (unsigned rate : {1u, 12u, 16u, 24u, 30u, 60u}) {
        const Result r = PlayFor(rate, seconds);
        const long long expected = static_cast<long long>(rate * seconds + 0.999);
        std::printf("%-6u %-10lld %-10lld %-14.1f\n", rate, expected, r.frames, r.worstLateMs);
        if (r.frames < expected - 1 || r.frames > expected + 1)
            ++bad;
    }
    return bad && !bench::Smoke() ? 1 : 0;
}
