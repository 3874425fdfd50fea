// Memory for many small objects made and freed together: syntax-tree nodes,
// the key frames of an opened document. They come from per-size free lists
// carved out of large blocks. A thread's first blocks take small pages, made
// ready a little at a time as they are carved, so that a small document or
// script holds only what it uses; the blocks after them ask the system for
// huge pages, so that touching the memory of a large document or script costs a
// few page faults instead of one per 4 KB. Blocks are kept for the next use
// and never given back. A thread that frees many more of a size than it takes
// (objects made on another thread) passes them on in runs to the threads
// that take them, so memory is not carved afresh for what another thread
// already let go. Sanitizer builds use the ordinary heap so that an
// object used after its release is still caught.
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

// The blocks one thread's pool carves its objects out of. A class of its own
// so that tests reach it in the builds where the pool gives way to the heap.
class SmallBlocks {
public:
    // Each block's size; the first kSmallPageBlocks blocks take small pages,
    // made ready kReadyStep bytes at a time.
    static constexpr std::size_t kBlockBytes = 2 * 1024 * 1024;
    static constexpr std::size_t kSmallPageBlocks = 2;
    static constexpr std::size_t kReadyStep = 64 * 1024;

    // `bytes` of fresh memory, a multiple of 16 up to kReadyStep, aligned to
    // 16; throws std::bad_alloc when the system has no room.
    void* Carve(std::size_t bytes)
    {
        if (m_Left < bytes)
            Refill(bytes);
        void* slot = m_Carve;
        m_Carve += bytes;
        m_Left -= bytes;
        return slot;
    }

    // Blocks taken so far by this instance.
    std::size_t Blocks() const { return m_Blocks; }

private:
    void Refill(std::size_t bytes);

    char* m_Carve = nullptr;      // next free byte of the newest block
    std::size_t m_Left = 0;       // ready bytes from m_Carve on
    char* m_BlockEnd = nullptr;   // end of the newest block
    std::size_t m_Blocks = 0;
};

}  // namespace common
