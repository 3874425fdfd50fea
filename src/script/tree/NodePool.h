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

}  // namespace script
