/*
 * Runs the tick loop on a worker thread: Start resets the shared flags and launches Run, which
 * sleeps on a condition variable until the next deadline, and Stop wakes that wait, then joins the
 * thread.
 */
#include "timeline/MultimediaTimer.h"

#include <algorithm>
#include <chrono>

#include "platform/ui/Window.h"

CMultimediaTimer::~CMultimediaTimer() { Stop(); }

bool CMultimediaTimer::Start(unsigned periodMs, platform::HWND hwnd, platform::UINT message)
{
    Stop();
    period_ = std::max(1u, periodMs);
    hwnd_ = hwnd;
    message_ = message;
    stopping_ = false;
    pending_ = false;
    try {
        thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        return false;
    }
    running_ = true;
    return true;
}

void CMultimediaTimer::Stop()
{
    if (!thread_.joinable())
        return;
    {
        // The flag changes under the mutex, so Run cannot test it and then miss the notify before
        // it begins to wait.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    stop_.notify_all();
    thread_.join();
    running_ = false;
    pending_ = false;
}

void CMultimediaTimer::Run()
{
    // Deadlines on a fixed grid: a late tick does not shift the ones after it.
    auto next = std::chrono::steady_clock::now();
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        next += std::chrono::milliseconds(period_);
        if (stop_.wait_until(lock, next, [this] { return stopping_; }))
            break;
        const auto now = std::chrono::steady_clock::now();
        // With a period of 10 ms, a tick 30 ms late is caught up one by one; at 41 ms the grid
        // restarts from now.
        if (now - next > std::chrono::milliseconds(period_ * 4))
            next = now;  // fell far behind (the process slept): start afresh
        if (!pending_.exchange(true))
            platform::PostMessage(hwnd_, message_, 0, 0);
    }
}
