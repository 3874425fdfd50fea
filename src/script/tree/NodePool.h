// Memory for syntax-tree nodes. A parse makes hundreds of thousands of small
// nodes and frees them together with the tree, so they are laid out one after
// the other in large blocks, in the order the parser makes them (the order
// the generators walk them), and a block is reused as a whole once its last
// node is gone. A node that outlives its tree only keeps its own block.
// Sanitizer builds use the ordinary heap so that a node used after its
// release is still caught.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/Sanitizer.h"

namespace script {

namespace pool {

inline constexpr bool kPooled = !common::kAddressSanitizer;
inline constexpr std::size_t kAlign = 16;      // what a plain operator new promises
inline constexpr std::size_t kLargest = 1024;  // larger nodes come from the heap
// One huge page; blocks are aligned to their size, so a node finds its
// block's header from its own address.
inline constexpr std::size_t kBlockBytes = std::size_t(2) << 20;

struct BlockHeader;

// A thread's place in the block it carves from and the frees it has not yet
// taken off a block's count. Plain data, so that every node made and freed
// is counted inline; the rest is in NodePool.cpp.
struct Cursor {
    char* next = nullptr;
    char* end = nullptr;
    std::int64_t made = 0;
    BlockHeader* freedBlock = nullptr;
    std::int64_t freed = 0;
    bool gone = false;  // the thread is ending: frees go straight to the count
};
extern thread_local constinit Cursor t_cursor;

void* AllocateSlow(std::size_t size);
void ReleaseSlow(void* node, std::size_t size) noexcept;

}  // namespace pool

inline void* AllocateNode(std::size_t size) {
    if (pool::kPooled && size != 0 && size <= pool::kLargest) {
        const std::size_t bytes = (size + pool::kAlign - 1) & ~(pool::kAlign - 1);
        pool::Cursor& cursor = pool::t_cursor;
        if (static_cast<std::size_t>(cursor.end - cursor.next) >= bytes) {
            void* node = cursor.next;
            cursor.next += bytes;
            ++cursor.made;
            return node;
        }
    }
    return pool::AllocateSlow(size);
}

inline void ReleaseNode(void* node, std::size_t size) noexcept {
    if (pool::kPooled && node && size != 0 && size <= pool::kLargest) {
        pool::Cursor& cursor = pool::t_cursor;
        const auto block = reinterpret_cast<pool::BlockHeader*>(reinterpret_cast<std::uintptr_t>(node) &
                                                                ~(pool::kBlockBytes - 1));
        if (block == cursor.freedBlock && !cursor.gone) {
            ++cursor.freed;
            return;
        }
    }
    pool::ReleaseSlow(node, size);
}

// Gives a class (and everything derived from it) the node blocks.
struct PooledNode {
    static void* operator new(std::size_t size) { return AllocateNode(size); }
    static void operator delete(void* node, std::size_t size) noexcept { ReleaseNode(node, size); }
};

// Keeps a tree's lists (std::vector storage) in the node blocks, next to the
// nodes they list.
template <class T>
struct NodeAllocator {
    using value_type = T;
    NodeAllocator() = default;
    template <class U>
    NodeAllocator(const NodeAllocator<U>&) noexcept {}
    T* allocate(std::size_t count) { return static_cast<T*>(AllocateNode(count * sizeof(T))); }
    void deallocate(T* items, std::size_t count) noexcept { ReleaseNode(items, count * sizeof(T)); }
    template <class U>
    bool operator==(const NodeAllocator<U>&) const noexcept { return true; }
};

}  // namespace script
