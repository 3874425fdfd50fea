// A periodic timer of its own thread, steadier than window timers: every
// period it posts one message to a window. A tick the window has not taken
// yet is not posted again, so a slow receiver skips ticks instead of
// drowning in them.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/ui/WinTypes.h"

class CMultimediaTimer {
public:
    CMultimediaTimer() = default;
    ~CMultimediaTimer();
    CMultimediaTimer(const CMultimediaTimer&) = delete;
    CMultimediaTimer& operator=(const CMultimediaTimer&) = delete;

    // Starts ticking every `periodMs` (at least 1) to `hwnd` with `message`;
    // a running timer is stopped first. False when the thread cannot start.
    bool Start(unsigned periodMs, platform::HWND hwnd, platform::UINT message);
    void Stop();
    bool IsRunning() const { return running_; }
    // The receiver took the tick: the next one may be posted.
    void TickTaken() { pending_ = false; }
    unsigned Period() const { return period_; }

private:
    void Run();

    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    std::atomic<bool> running_{false};
    std::atomic<bool> pending_{false};
    unsigned period_ = 0;
    platform::HWND hwnd_ = nullptr;
    platform::UINT message_ = 0;
};
