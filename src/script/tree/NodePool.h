// Memory for syntax-tree nodes. A parse makes hundreds of thousands of small
// nodes and frees them together with the tree, so they are laid out one after
// the other in large blocks, in the order the parser makes them (the order
// the generators walk them), and a block is reused as a whole once its last
// node is gone. A node that outlives its tree only keeps its own block.
// Sanitizer builds use the ordinary heap so that a node used after its
// release is still caught.
#pragma once

#include <cstddef>

namespace script {

void* AllocateNode(std::size_t size);
void ReleaseNode(void* node, std::size_t size) noexcept;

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
