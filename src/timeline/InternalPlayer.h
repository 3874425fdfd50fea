// Pacing of the internal player: which timeline frame the stage shows at a
// moment of the clock. The frame follows the time elapsed since play began,
// so a late or skipped tick never slows the movie down; the multimedia timer
// only says when to look again.
#pragma once

#include <cstdint>

class CDocumentHost;
class CShapeParent;
class CZevMovie;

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
    // Reads the sounds of the key frames of `movie` ahead, so that the
    // first is on time.
    static void PrepareSounds(const CZevMovie& movie, const CDocumentHost& document);
    // The sound output's timeline clock starts with it.
    void Start(long long first, long long last, unsigned rate, bool once);
    // Silences the sounds it set off.
    void Stop();
    bool IsRunning() const { return m_bRunning; }
    bool IsOnce() const { return m_bOnce; }
    unsigned Rate() const { return m_nRate; }

    // The frame to show now; 0 when play once has passed its end (the
    // player stops then).
    long long FrameNow();
    // Frames begun since play began (the first counts 0), and the frame
    // shown as the one of that count (0 past the end of play once): the
    // sounds of a frame are set off for the moment it is due, not when a
    // tick happens to show it.
    long long PlayedNow() const;
    long long FrameAt(long long played) const;
    // Sets off the sounds of the key frames of `movie` begun by now or in
    // the next moments that have not had theirs yet, each for its frame's
    // moment and as often as its loop count says.
    void StartSounds(const CZevMovie& movie, const CDocumentHost& document);
    // How often the timer should ask: twice a frame, at most 21 ms apart;
    // at the fastest speed as often as it can.
    unsigned TickPeriodMs() const;
    // Fastest speed: every look shows the next frame, whatever the clock
    // says; switched off, the clock goes on from the frame reached.
    void SetFastest(bool on);
    bool IsFastest() const { return m_bFastest; }
    // The pointer over the stage: `button` is the definition of the button
    // under it (null: none). As the published movie's button sounds go,
    // entering a button sets off its over sound, leaving it its up sound and
    // a press on it its down sound, each at once.
    void PointerOver(const CShapeParent* button, bool pressed, const CDocumentHost& document);

private:
    std::int64_t Now() const;

    platform::Clock* m_pClock;
    std::int64_t m_nStartMs = 0;
    long long m_nFirst = 1;
    long long m_nLast = 1;
    unsigned m_nRate = 1;
    bool m_bOnce = false;
    bool m_bRunning = false;
    bool m_bFastest = false;
    long long m_nFastNext = 0;  // at the fastest speed, the frame count the next look shows
    long long m_nSoundsDue = 0;  // the first frame count whose sounds are not set off
    const CShapeParent* m_pPointerButton = nullptr;  // the button the pointer is over
};
