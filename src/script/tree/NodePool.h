// Memory for syntax-tree nodes. A parse makes and frees hundreds of thousands
// of small nodes; taking them from per-size free lists instead of the general
// heap keeps that out of the heap's way. Blocks are kept for the next parse
// and never given back. Sanitizer builds use the ordinary heap so that a
// node used after its release is still caught.
#pragma once

#include <cstddef>
#include <new>

namespace script {

void* AllocateNode(std::size_t size);
void ReleaseNode(void* node, std::size_t size) noexcept;

// Gives a class (and everything derived from it) the pool.
struct PooledNode {
    static void* operator new(std::size_t size) { return AllocateNode(size); }
    static void operator delete(void* node, std::size_t size) noexcept { ReleaseNode(node, size); }
};

}  // namespace script
