#include "common/SmallObjectPool.h"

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
constexpr std::size_t kBlockBytes = platform::kHugePageBytes;

struct FreeSlot {
    FreeSlot* next;
};

// A block aligned to its size, asked to be backed by a huge page; null when
// the system has no memory to map.
void* MapBlock()
{
    return platform::MapHugePageAligned(kBlockBytes);
}

// Blocks stay reachable from here for the program's life.
std::mutex g_blocksMutex;
std::vector<void*>* g_blocks = nullptr;

void* NewBlock()
{
    void* block = MapBlock();
    if (!block)
        throw std::bad_alloc();
    std::lock_guard<std::mutex> lock(g_blocksMutex);
    if (!g_blocks)
        g_blocks = new std::vector<void*>;
    g_blocks->push_back(block);
    return block;
}

// Free lists of one thread, by size in grains. A slot freed on another
// thread joins that thread's list, which is harmless: slots are plain memory.
struct Pool {
    FreeSlot* free[kLargest / kGrain + 1] = {};
    char* carve = nullptr;  // unused rest of the newest block
    std::size_t left = 0;

    void* Take(std::size_t grains)
    {
        if (FreeSlot* slot = free[grains]) {
            // Freed slots lie scattered over the blocks: fetch the next one
            // now, so the next object of this size does not wait for it.
            free[grains] = slot->next;
            __builtin_prefetch(slot->next, 1);
            return slot;
        }
        const std::size_t bytes = grains * kGrain;
        if (left < bytes) {
            carve = static_cast<char*>(NewBlock());
            left = kBlockBytes;
        }
        void* slot = carve;
        carve += bytes;
        left -= bytes;
        return slot;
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
    auto* slot = static_cast<FreeSlot*>(object);
    slot->next = t_pool.free[Grains(size)];
    t_pool.free[Grains(size)] = slot;
}

}  // namespace common
