// Pacing of the internal player: which timeline frame the stage shows at a
// moment of the clock. The frame follows the time elapsed since play began,
// so a late or skipped tick never slows the movie down; the multimedia timer
// only says when to look again.
#pragma once

#include <cstdint>

namespace platform {
class Clock;
}

class CInternalPlayer {
public:
    // The clock is the window layer's current one unless a test gives its own.
    explicit CInternalPlayer(platform::Clock* clock = nullptr) : m_pClock(clock) {}

    // Plays timeline frames from `first` to `last` (both from 1; the last is
    // the last key frame, whose in-between frames are not shown) at `rate`
    // frames per second (0 plays at 1). Once: ends after the last frame's
    // period; else goes on from frame 1.
    void Start(long long first, long long last, unsigned rate, bool once);
    void Stop() { m_bRunning = false; }
    bool IsRunning() const { return m_bRunning; }
    bool IsOnce() const { return m_bOnce; }
    unsigned Rate() const { return m_nRate; }

    // The frame to show now; 0 when play once has passed its end (the
    // player stops then).
    long long FrameNow();
    // How often the timer should ask: twice a frame, at most 21 ms apart.
    unsigned TickPeriodMs() const;

private:
    std::int64_t Now() const;

    platform::Clock* m_pClock;
    std::int64_t m_nStartMs = 0;
    long long m_nFirst = 1;
    long long m_nLast = 1;
    unsigned m_nRate = 1;
    bool m_bOnce = false;
    bool m_bRunning = false;
};
