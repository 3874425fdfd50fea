#include "render/surface/BandWorkers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <sched.h>
#include <thread>
#include <vector>

#include "platform/Folders.h"

namespace render {

namespace {

constexpr int kMostThreads = 4;
// Every band works out every outline of the frame: a band shorter than this
// costs more in that than its share of the rows saves.
constexpr int kLeastBandRows = 240;

std::atomic<int> g_Threads{0};
std::atomic<long> g_Shared{0};
std::atomic<bool> g_PoolEnded{false};
thread_local bool t_SideBand = false;
thread_local bool t_FirstBand = false;

int MachineThreads()
{
    // The cores this process may run on: a process held to two of them
    // shares a drawing out in two bands, not in as many as the machine has.
    int hardware = static_cast<int>(std::thread::hardware_concurrency());
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0)
        hardware = CPU_COUNT(&allowed);
    return std::clamp(hardware, 1, kMostThreads);
}

// The kept threads. Made on the first shared drawing; they end with the
// process, joined, so what each keeps of its own is let go as theirs, not
// left behind by threads that never ended.
class CPool {
public:
    static CPool& Get()
    {
        static CPool pool;
        return pool;
    }

    ~CPool()
    {
        // A drawing under way on another thread finishes first.
        std::lock_guard<std::mutex> turn(m_Turn);
        {
            std::lock_guard<std::mutex> lock(m_Lock);
            m_Ending = true;
        }
        m_Wake.notify_all();
        for (std::thread& thread : m_Threads)
            thread.join();
        g_PoolEnded.store(true);
    }

    void Run(int bands, const std::function<void(int)>& job)
    {
        // One shared drawing at a time: a second caller waits for the first.
        std::lock_guard<std::mutex> turn(m_Turn);
        {
            std::unique_lock<std::mutex> lock(m_Lock);
            // The kept threads take no ending signal: it comes to the thread
            // that may hold it off while it finishes a step.
            const platform::SignalsHeld held;
            while (static_cast<int>(m_Threads.size()) < bands - 1)
                m_Threads.emplace_back([this] { Serve(); });
            m_Job = &job;
            m_Bands = bands;
            m_Next = 1;
            m_Left = bands - 1;
            ++m_Generation;
        }
        m_Wake.notify_all();
        t_FirstBand = true;
        job(0);
        // The bands no kept thread has taken yet are drawn here: on a busy
        // machine the kept threads may wake late, and the drawing then takes
        // about as long as on this thread alone, not longer.
        std::unique_lock<std::mutex> lock(m_Lock);
        TakeBands(lock, m_Generation);
        t_FirstBand = false;
        m_Done.wait(lock, [this] { return m_Left == 0; });
        m_Job = nullptr;
    }

private:
    // Draws the bands of drawing `generation` that are left, one at a time,
    // until none is; called and returns with `lock` held.
    void TakeBands(std::unique_lock<std::mutex>& lock, unsigned long long generation)
    {
        while (m_Generation == generation && m_Next < m_Bands) {
            const int band = m_Next++;
            const std::function<void(int)>* job = m_Job;
            lock.unlock();
            const bool side = t_SideBand;
            t_SideBand = true;
            (*job)(band);
            t_SideBand = side;
            lock.lock();
            if (--m_Left == 0)
                m_Done.notify_one();
        }
    }

    void Serve()
    {
        unsigned long long seen = 0;
        std::unique_lock<std::mutex> lock(m_Lock);
        for (;;) {
            m_Wake.wait(lock, [&] { return m_Ending || m_Generation != seen; });
            if (m_Ending)
                return;
            seen = m_Generation;
            TakeBands(lock, seen);
        }
    }

    std::mutex m_Turn;
    std::mutex m_Lock;
    std::condition_variable m_Wake;
    std::condition_variable m_Done;
    std::vector<std::thread> m_Threads;
    const std::function<void(int)>* m_Job = nullptr;
    int m_Bands = 0;
    int m_Next = 0;
    int m_Left = 0;
    unsigned long long m_Generation = 0;
    bool m_Ending = false;
};

// A drawing made while the process ends, after the kept threads have: every
// band on this thread, each as a kept thread would draw it.
void RunBandsHere(int bands, const std::function<void(int)>& job)
{
    t_FirstBand = true;
    job(0);
    t_FirstBand = false;
    const bool side = t_SideBand;
    t_SideBand = true;
    for (int band = 1; band < bands; ++band)
        job(band);
    t_SideBand = side;
}

}  // namespace

int BandThreads()
{
    const int set = g_Threads.load(std::memory_order_relaxed);
    return set > 0 ? std::min(set, kMostThreads) : MachineThreads();
}

void SetBandThreads(int count)
{
    g_Threads.store(std::max(count, 0), std::memory_order_relaxed);
}

bool DrawsSideBand()
{
    return t_SideBand;
}

int BandsFor(int height)
{
    // A drawing inside a band's (the kept threads are busy with the outer
    // one, and this thread's band surface is in use) is not shared out.
    if (t_SideBand || t_FirstBand)
        return 1;
    return std::clamp(height / kLeastBandRows, 1, BandThreads());
}

void BandRows(int band, int bands, int height, int& top, int& bottom)
{
    top = static_cast<int>(static_cast<long long>(height) * band / bands);
    bottom = static_cast<int>(static_cast<long long>(height) * (band + 1) / bands);
}

void RunBands(int bands, const std::function<void(int)>& job)
{
    if (bands <= 1) {
        job(0);
        return;
    }
    g_Shared.fetch_add(1, std::memory_order_relaxed);
    if (g_PoolEnded.load())
        RunBandsHere(bands, job);
    else
        CPool::Get().Run(bands, job);
}

long SharedDrawings()
{
    return g_Shared.load(std::memory_order_relaxed);
}

}  // namespace render
