#include "platform/LoadedText.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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
{
    *this = std::move(other);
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
        m_File = std::exchange(other.m_File, -1);
        m_FileSize = std::exchange(other.m_FileSize, 0);
        m_FileRead = std::exchange(other.m_FileRead, 0);
        m_Window = std::exchange(other.m_Window, 0);
        m_FileWritten = std::exchange(other.m_FileWritten, {});
        m_Problem = std::exchange(other.m_Problem, {});
    }
    return *this;
}

void LoadedText::Clear()
{
    if (m_Data)
        munmap(m_Data, m_Capacity);
    if (m_File >= 0)
        ::close(m_File);
    m_Data = nullptr;
    m_Size = m_Capacity = m_Released = 0;
    m_HugePages = false;
    m_File = -1;
    m_FileSize = m_FileRead = m_Window = 0;
    m_FileWritten = {};
    m_Problem.clear();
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
    if (m_Window)
        return SIZE_MAX / 4;
    return m_HugePages ? kPage : kSmallReleaseStep;
}

void LoadedText::Release(std::size_t offset)
{
    if (m_Window)
        return;
    const std::size_t step = ReleaseStep();
    const std::size_t end = std::min(offset, m_Size) / step * step;
    if (end <= m_Released)
        return;
    madvise(m_Data + m_Released, end - m_Released, MADV_DONTNEED);
    m_Released = end;
}

void LoadedText::Follow(int fd, std::size_t size, std::size_t window)
{
    Clear();
    m_File = fd;
    m_FileSize = size;
    m_Window = std::max<std::size_t>(1, std::min(window, size));
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        Stop(std::strerror(errno));
        return;
    }
    m_FileWritten = info.st_mtim;
    Reserve(m_Window);
    Fill(m_Window);
}

void LoadedText::Stop(std::string problem)
{
    if (m_Problem.empty())
        m_Problem = std::move(problem);
    if (m_File >= 0)
        ::close(m_File);
    m_File = -1;
}

// At the size the file had when opened: it must end there, with the time of
// its last write unchanged, or its bytes are not those of one version.
void LoadedText::ReachEnd()
{
    char extra;
    ssize_t n;
    do
        n = ::read(m_File, &extra, 1);
    while (n < 0 && errno == EINTR);
    struct stat info {};
    if (n < 0)
        Stop(std::strerror(errno));
    else if (n > 0 || ::fstat(m_File, &info) != 0 || static_cast<std::size_t>(info.st_size) != m_FileSize ||
             info.st_mtim.tv_sec != m_FileWritten.tv_sec || info.st_mtim.tv_nsec != m_FileWritten.tv_nsec)
        Stop("it changed while it was read");
    else
        Stop({});
}

void LoadedText::Fill(std::size_t upTo)
{
    while (m_File >= 0 && m_Size < upTo && m_FileRead < m_FileSize) {
        const std::size_t want = std::min(upTo - m_Size, m_FileSize - m_FileRead);
        const ssize_t n = ::read(m_File, m_Data + m_Size, want);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            Stop(std::strerror(errno));
            return;
        }
        if (n == 0) {
            Stop("it changed while it was read");  // it shrank
            return;
        }
        m_Size += static_cast<std::size_t>(n);
        m_FileRead += static_cast<std::size_t>(n);
    }
    if (m_File >= 0 && m_FileRead == m_FileSize)
        ReachEnd();
}

void LoadedText::Slide(std::size_t keep)
{
    keep = std::min(keep, m_Size);
    const std::size_t rest = m_Size - keep;
    if (keep)
        std::memmove(m_Data, m_Data + keep, rest);
    m_Size = rest;
    if (m_File < 0)
        return;
    if (rest > m_Window / 2) {
        try {
            Reserve(std::min(m_Window * 2, m_FileSize));
            m_Window = std::min(m_Window * 2, m_FileSize);
        } catch (const std::bad_alloc&) {
            Stop("not enough memory to read it");
            return;
        }
    }
    Fill(m_Window);
}

void LoadedText::ReadRest()
{
    if (m_File < 0)
        return;
    try {
        Reserve(m_Size + (m_FileSize - m_FileRead));
    } catch (const std::bad_alloc&) {
        Stop("not enough memory to read it");
        return;
    }
    Fill(m_Size + (m_FileSize - m_FileRead));
}

void LoadedText::Finish()
{
    while (m_File >= 0)
        Slide(m_Size);
}

}  // namespace platform
