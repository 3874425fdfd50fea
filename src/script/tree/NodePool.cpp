#include "script/tree/NodePool.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

#include "common/Sanitizer.h"
#include "platform/LoadedText.h"

namespace script {

namespace pool {

thread_local constinit Cursor t_cursor;

static_assert(kBlockBytes == platform::kHugePageBytes);

}  // namespace pool

namespace {

using namespace pool;

constexpr std::size_t kHeaderBytes = 64;
// Added to a block's count while nodes are still carved from it, so that
// freeing every node made so far does not recycle it under the carver.
constexpr std::int64_t kOpen = std::int64_t(1) << 40;

}  // namespace

struct pool::BlockHeader {
    std::atomic<std::int64_t> live;  // nodes not yet freed, plus kOpen while open
};

namespace {

// Blocks whose nodes are all gone; their pages are already touched.
std::mutex g_spareMutex;
std::vector<BlockHeader*>* g_spare = nullptr;

BlockHeader* TakeBlock()
{
    {
        std::lock_guard<std::mutex> lock(g_spareMutex);
        if (g_spare && !g_spare->empty()) {
            BlockHeader* block = g_spare->back();
            g_spare->pop_back();
            return block;
        }
    }
    void* memory = platform::MapHugePageAligned(kBlockBytes);
    if (!memory)
        throw std::bad_alloc();
    return new (memory) BlockHeader{};
}

void Recycle(BlockHeader* block)
{
    std::lock_guard<std::mutex> lock(g_spareMutex);
    if (!g_spare)
        g_spare = new std::vector<BlockHeader*>;
    g_spare->push_back(block);
}

// The block a thread carves its nodes from; its cursor (`t_cursor`) holds the
// carving place and the frees not yet taken off a block's count: a tree is
// freed node after node from the same few blocks, so the shared count
// changes once per run instead of per node.
struct Carver {
    BlockHeader* block = nullptr;

    void Free(BlockHeader* of)
    {
        Cursor& cursor = t_cursor;
        if (cursor.gone) {
            if (of->live.fetch_sub(1, std::memory_order_acq_rel) == 1)
                Recycle(of);
            return;
        }
        if (of != cursor.freedBlock) {
            SettleFrees();
            cursor.freedBlock = of;
        }
        ++cursor.freed;
    }

    static void SettleFrees()
    {
        Cursor& cursor = t_cursor;
        if (cursor.freedBlock && cursor.freedBlock->live.fetch_sub(cursor.freed, std::memory_order_acq_rel) == cursor.freed)
            Recycle(cursor.freedBlock);
        cursor.freedBlock = nullptr;
        cursor.freed = 0;
    }

    // The block takes no more nodes: it is recycled once its count is zero.
    void Close()
    {
        if (!block)
            return;
        Cursor& cursor = t_cursor;
        const std::int64_t unused = kOpen - cursor.made;
        if (block->live.fetch_sub(unused, std::memory_order_acq_rel) == unused)
            Recycle(block);
        block = nullptr;
        cursor.next = cursor.end = nullptr;
    }

    void* Take(std::size_t bytes)
    {
        Cursor& cursor = t_cursor;
        if (static_cast<std::size_t>(cursor.end - cursor.next) < bytes) {
            Close();
            SettleFrees();  // a freed tree's last block can be reused at once
            block = TakeBlock();
            block->live.store(kOpen, std::memory_order_relaxed);
            cursor.made = 0;
            cursor.next = reinterpret_cast<char*>(block) + kHeaderBytes;
            cursor.end = reinterpret_cast<char*>(block) + kBlockBytes;
        }
        void* node = cursor.next;
        cursor.next += bytes;
        ++cursor.made;
        return node;
    }

    ~Carver()
    {
        SettleFrees();
        Close();
        t_cursor.gone = true;
    }
};

thread_local Carver t_carver;

}  // namespace

void* pool::AllocateSlow(std::size_t size)
{
    if (!kPooled || size == 0 || size > kLargest)
        return ::operator new(size);
    // Touching the carver registers its end with the thread.
    return t_carver.Take((size + kAlign - 1) & ~(kAlign - 1));
}

void pool::ReleaseSlow(void* node, std::size_t size) noexcept
{
    if (!node)
        return;
    if (!kPooled || size == 0 || size > kLargest) {
        ::operator delete(node);
        return;
    }
    // Through the carver, so that its end is registered with the thread.
    t_carver.Free(reinterpret_cast<BlockHeader*>(reinterpret_cast<std::uintptr_t>(node) & ~(kBlockBytes - 1)));
}

}  // namespace script
