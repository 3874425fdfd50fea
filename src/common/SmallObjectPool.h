// Memory for many small objects made and freed together: syntax-tree nodes,
// the key frames of an opened document. They come from per-size free lists
// carved out of large blocks that ask the system for huge pages, so that
// touching the memory of a large document or script costs a few page faults
// instead of one per 4 KB. Blocks are kept for the next use and never given
// back. Sanitizer builds use the ordinary heap so that an object used after
// its release is still caught.
#pragma once

#include <cstddef>
#include <new>

namespace common {

void* AllocateSmall(std::size_t size);
void ReleaseSmall(void* object, std::size_t size) noexcept;

// Gives a class (and everything derived from it) the pool.
struct PooledObject {
    static void* operator new(std::size_t size) { return AllocateSmall(size); }
    static void operator delete(void* object, std::size_t size) noexcept { ReleaseSmall(object, size); }
};

}  // namespace common
