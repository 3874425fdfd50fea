#include "common/SmallObjectPool.h"

#include <sys/mman.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "common/Sanitizer.h"
#include "platform/LoadedText.h"

namespace common {

namespace {

constexpr bool kPooled = !common::kAddressSanitizer;

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 1024;  // larger objects come from the heap
// One huge page: the system backs an aligned block of this size with a single
// page where it can.
static_assert(SmallBlocks::kBlockBytes == platform::kHugePageBytes);
static_assert(SmallBlocks::kBlockBytes % SmallBlocks::kReadyStep == 0 && kLargest <= SmallBlocks::kReadyStep);

struct FreeSlot {
    FreeSlot* next;
};

// Blocks stay reachable from here for the program's life.
std::mutex g_blocksMutex;
std::vector<void*>* g_blocks = nullptr;

void Keep(void* block)
{
    std::lock_guard<std::mutex> lock(g_blocksMutex);
    if (!g_blocks)
        g_blocks = new std::vector<void*>;
    g_blocks->push_back(block);
}

// A block of small pages, none of them made yet; null when the system has no
// room to map it.
void* MapSmallPageBlock()
{
    void* block = mmap(nullptr, SmallBlocks::kBlockBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        return nullptr;
    // Where the system gives huge pages unasked, this block still holds only
    // what is carved from it.
    madvise(block, SmallBlocks::kBlockBytes, MADV_NOHUGEPAGE);
    return block;
}

// Makes the pages of [at, at + bytes) at once: one call instead of a fault
// per page. Where the system cannot, they are made as they are touched.
void MakeReady(char* at, std::size_t bytes)
{
    madvise(at, bytes, MADV_POPULATE_WRITE);
}

}  // namespace

void SmallBlocks::Refill(std::size_t bytes)
{
    if (bytes > kReadyStep)
        throw std::bad_alloc();
    char* const ready = m_Carve + m_Left;
    if (ready < m_BlockEnd) {
        // A block of small pages: its next pages, contiguous with the ready
        // rest.
        MakeReady(ready, kReadyStep);
        m_Left += kReadyStep;
        return;
    }
    // A small document or script holds no more of the first blocks than it
    // uses; the huge pages come once it has shown itself large, where a block
    // partly used is a small share of the whole.
    const bool small = m_Blocks < kSmallPageBlocks;
    void* block = small ? MapSmallPageBlock() : platform::MapHugePageAligned(kBlockBytes);
    if (!block)
        throw std::bad_alloc();
    Keep(block);
    ++m_Blocks;
    m_Carve = static_cast<char*>(block);
    m_BlockEnd = m_Carve + kBlockBytes;
    m_Left = kBlockBytes;
    if (small) {
        MakeReady(m_Carve, kReadyStep);
        m_Left = kReadyStep;
    }
}

namespace {

constexpr std::size_t kSizes = kLargest / kGrain + 1;
// A thread keeps up to kKept free slots of a size for itself; past that, what
// it frees goes to the exchange in runs of kRun.
constexpr std::size_t kKept = 4096;
constexpr std::size_t kRun = 256;

// Runs of slots freed on a thread that holds more than it takes: objects
// made on one thread and let go on another (a step's tweens are built by
// the drawing threads and freed by the caller) would otherwise pile up in
// the freeing thread's lists while the making thread carves fresh memory
// for every step. A thread out of slots of a size takes a run from here
// before carving. A run's first slot links the runs.
struct RunSlot {
    FreeSlot slot;
    RunSlot* nextRun;
};
static_assert(sizeof(RunSlot) <= kGrain);

struct Exchange {
    std::mutex lock;
    RunSlot* runs[kSizes] = {};
    std::atomic<int> held[kSizes] = {};

    void Give(FreeSlot* run, std::size_t grains)
    {
        auto* first = reinterpret_cast<RunSlot*>(run);
        std::lock_guard<std::mutex> guard(lock);
        first->nextRun = runs[grains];
        runs[grains] = first;
        held[grains].fetch_add(1, std::memory_order_relaxed);
    }

    FreeSlot* Take(std::size_t grains)
    {
        if (held[grains].load(std::memory_order_relaxed) == 0)
            return nullptr;
        std::lock_guard<std::mutex> guard(lock);
        RunSlot* first = runs[grains];
        if (!first)
            return nullptr;
        runs[grains] = first->nextRun;
        held[grains].fetch_sub(1, std::memory_order_relaxed);
        return &first->slot;
    }
};

Exchange& TheExchange()
{
    // Never destroyed: threads may free slots while the process ends.
    static Exchange* exchange = new Exchange;
    return *exchange;
}

// Free lists of one thread, by size in grains, and the run being gathered
// for the exchange.
struct Pool {
    FreeSlot* free[kSizes] = {};
    std::size_t kept[kSizes] = {};
    FreeSlot* run[kSizes] = {};
    std::size_t inRun[kSizes] = {};
    SmallBlocks blocks;

    void* Take(std::size_t grains)
    {
        if (FreeSlot* slot = free[grains]) {
            // Freed slots lie scattered over the blocks: fetch the next one
            // now, so the next object of this size does not wait for it.
            free[grains] = slot->next;
            --kept[grains];
            __builtin_prefetch(slot->next, 1);
            return slot;
        }
        if (FreeSlot* slot = run[grains]) {
            run[grains] = slot->next;
            --inRun[grains];
            return slot;
        }
        if (FreeSlot* taken = TheExchange().Take(grains)) {
            free[grains] = taken->next;
            kept[grains] = kRun - 1;
            return taken;
        }
        return blocks.Carve(grains * kGrain);
    }

    void Give(FreeSlot* slot, std::size_t grains)
    {
        if (kept[grains] < kKept) {
            slot->next = free[grains];
            free[grains] = slot;
            ++kept[grains];
            return;
        }
        slot->next = run[grains];
        run[grains] = slot;
        if (++inRun[grains] == kRun) {
            TheExchange().Give(run[grains], grains);
            run[grains] = nullptr;
            inRun[grains] = 0;
        }
    }
};

thread_local Pool t_pool;

std::size_t Grains(std::size_t size) { return (size + kGrain - 1) / kGrain; }

}  // namespace

void* AllocateSmall(std::size_t size)
{
    if (!kPooled || size == 0 || size > kLargest)
        return ::operator new(size);
    return t_pool.Take(Grains(size));
}

void ReleaseSmall(void* object, std::size_t size) noexcept
{
    if (!object)
        return;
    if (!kPooled || size == 0 || size > kLargest) {
        ::operator delete(object);
        return;
    }
    t_pool.Give(static_cast<FreeSlot*>(object), Grains(size));
}

}  // namespace common
