#include "script/tree/NodePool.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

#include "common/Sanitizer.h"
#include "platform/LoadedText.h"

namespace script {

namespace {

constexpr bool kPooled = !common::kAddressSanitizer;

constexpr std::size_t kAlign = 16;      // what a plain operator new promises
constexpr std::size_t kLargest = 1024;  // larger nodes come from the heap
// One huge page; blocks are aligned to their size, so a node finds its
// block's header from its own address.
constexpr std::size_t kBlockBytes = platform::kHugePageBytes;
constexpr std::size_t kHeaderBytes = 64;
// Added to a block's count while nodes are still carved from it, so that
// freeing every node made so far does not recycle it under the carver.
constexpr std::int64_t kOpen = std::int64_t(1) << 40;

struct BlockHeader {
    std::atomic<std::int64_t> live;  // nodes not yet freed, plus kOpen while open
};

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

// The block a thread carves its nodes from, and the frees it has not yet
// taken off a block's count: a tree is freed node after node from the same
// few blocks, so the shared count changes once per run instead of per node.
struct Carver {
    BlockHeader* block = nullptr;
    char* next = nullptr;
    char* end = nullptr;
    std::int64_t made = 0;
    BlockHeader* freedBlock = nullptr;
    std::int64_t freed = 0;
    bool gone = false;  // the thread is ending: frees go straight to the count

    void Free(BlockHeader* of)
    {
        if (gone) {
            if (of->live.fetch_sub(1, std::memory_order_acq_rel) == 1)
                Recycle(of);
            return;
        }
        if (of != freedBlock) {
            SettleFrees();
            freedBlock = of;
        }
        ++freed;
    }

    void SettleFrees()
    {
        if (freedBlock && freedBlock->live.fetch_sub(freed, std::memory_order_acq_rel) == freed)
            Recycle(freedBlock);
        freedBlock = nullptr;
        freed = 0;
    }

    // The block takes no more nodes: it is recycled once its count is zero.
    void Close()
    {
        if (!block)
            return;
        const std::int64_t unused = kOpen - made;
        if (block->live.fetch_sub(unused, std::memory_order_acq_rel) == unused)
            Recycle(block);
        block = nullptr;
        next = end = nullptr;
    }

    void* Take(std::size_t bytes)
    {
        if (static_cast<std::size_t>(end - next) < bytes) {
            Close();
            SettleFrees();  // a freed tree's last block can be reused at once
            block = TakeBlock();
            block->live.store(kOpen, std::memory_order_relaxed);
            made = 0;
            next = reinterpret_cast<char*>(block) + kHeaderBytes;
            end = reinterpret_cast<char*>(block) + kBlockBytes;
        }
        void* node = next;
        next += bytes;
        ++made;
        return node;
    }

    ~Carver()
    {
        SettleFrees();
        Close();
        gone = true;
    }
};

thread_local Carver t_carver;

}  // namespace

void* AllocateNode(std::size_t size)
{
    if (!kPooled || size == 0 || size > kLargest)
        return ::operator new(size);
    return t_carver.Take((size + kAlign - 1) & ~(kAlign - 1));
}

void ReleaseNode(void* node, std::size_t size) noexcept
{
    if (!node)
        return;
    if (!kPooled || size == 0 || size > kLargest) {
        ::operator delete(node);
        return;
    }
    t_carver.Free(reinterpret_cast<BlockHeader*>(reinterpret_cast<std::uintptr_t>(node) & ~(kBlockBytes - 1)));
}

}  // namespace script
