#include "platform/LoadedText.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

namespace platform {

namespace {

// The text is mapped and given back in huge pages: a page fault costs far
// more on a virtual machine than clearing the page does, and a 4 KB page a
// fault would mean thousands of faults for a large document.
constexpr std::size_t kPage = kHugePageBytes;
constexpr std::size_t kSmallPage = 4096;
// Small pages go back a quarter of a megabyte at a time: often enough that a
// text of a megabyte or so never sits whole beside its model, seldom enough
// that the calls cost nothing.
constexpr std::size_t kSmallReleaseStep = 256 * 1024;

std::size_t RoundUpToPage(std::size_t bytes)
{
    return (bytes + kPage - 1) / kPage * kPage;
}

}  // namespace

void* MapHugePageAligned(std::size_t capacity)
{
    // Room for the alignment, then the unaligned ends given back.
    void* mapped = mmap(nullptr, capacity + kPage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kPage - 1) & ~(kPage - 1);
    if (aligned > start)
        munmap(mapped, aligned - start);
    if (start + kPage > aligned)
        munmap(reinterpret_cast<void*>(aligned + capacity), start + kPage - aligned);
    madvise(reinterpret_cast<void*>(aligned), capacity, MADV_HUGEPAGE);  // a hint; plain pages do as well
    return reinterpret_cast<void*>(aligned);
}

LoadedText::~LoadedText()
{
    Clear();
}

LoadedText::LoadedText(LoadedText&& other) noexcept
    : m_Data(std::exchange(other.m_Data, nullptr)), m_Size(std::exchange(other.m_Size, 0)),
      m_Capacity(std::exchange(other.m_Capacity, 0)), m_Released(std::exchange(other.m_Released, 0)),
      m_HugePages(std::exchange(other.m_HugePages, false))
{
}

LoadedText& LoadedText::operator=(LoadedText&& other) noexcept
{
    if (this != &other) {
        Clear();
        m_Data = std::exchange(other.m_Data, nullptr);
        m_Size = std::exchange(other.m_Size, 0);
        m_Capacity = std::exchange(other.m_Capacity, 0);
        m_Released = std::exchange(other.m_Released, 0);
        m_HugePages = std::exchange(other.m_HugePages, false);
    }
    return *this;
}

void LoadedText::Clear()
{
    if (m_Data)
        munmap(m_Data, m_Capacity);
    m_Data = nullptr;
    m_Size = m_Capacity = m_Released = 0;
    m_HugePages = false;
}

void LoadedText::Reserve(std::size_t bytes)
{
    if (bytes <= m_Capacity)
        return;
    // A text smaller than a huge page takes small pages: a huge one would
    // be cleared and held whole for a part of it.
    const bool small = !m_Data && bytes < kPage;
    const std::size_t capacity = small ? (bytes + kSmallPage - 1) / kSmallPage * kSmallPage : RoundUpToPage(bytes);
    // Pages not yet written cost nothing, and growing moves no bytes: the
    // system maps the same pages at the new place.
    void* data = m_Data ? mremap(m_Data, m_Capacity, capacity, MREMAP_MAYMOVE)
        : small ? mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
                : MapHugePageAligned(capacity);
    if (data == MAP_FAILED || data == nullptr)
        throw std::bad_alloc();
    if (!m_Data)
        m_HugePages = !small;
    m_Data = static_cast<char*>(data);
    m_Capacity = capacity;
}

void LoadedText::Resize(std::size_t bytes)
{
    Reserve(bytes);
    m_Size = bytes;
}

void LoadedText::Append(std::string_view bytes)
{
    if (bytes.empty())
        return;
    if (bytes.size() > m_Capacity - m_Size) {
        if (bytes.size() > SIZE_MAX / 2 - m_Size)
            throw std::bad_alloc();
        Reserve(std::max(m_Size + bytes.size(), m_Capacity * 2));
    }
    std::memcpy(m_Data + m_Size, bytes.data(), bytes.size());
    m_Size += bytes.size();
}

std::size_t LoadedText::ReleaseStep() const
{
    return m_HugePages ? kPage : kSmallReleaseStep;
}

void LoadedText::Release(std::size_t offset)
{
    const std::size_t step = ReleaseStep();
    const std::size_t end = std::min(offset, m_Size) / step * step;
    if (end <= m_Released)
        return;
    madvise(m_Data + m_Released, end - m_Released, MADV_DONTNEED);
    m_Released = end;
}

}  // namespace platform
