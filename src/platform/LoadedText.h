// The text of a document being read, held in one mapping of its own so that
// a reader passing through it once can give the read part back to the system
// as it goes: a large document then never holds its whole text beside the
// model built from it. The mapping grows in place while the text is appended.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// The size of a huge page, and a fresh anonymous mapping of `capacity` bytes
// aligned to it and asked to be backed by huge pages; null when the system
// has no room. Released with munmap.
inline constexpr std::size_t kHugePageBytes = 2 * 1024 * 1024;
void* MapHugePageAligned(std::size_t capacity);

class LoadedText {
public:
    LoadedText() = default;
    ~LoadedText();
    LoadedText(const LoadedText&) = delete;
    LoadedText& operator=(const LoadedText&) = delete;
    LoadedText(LoadedText&& other) noexcept;
    LoadedText& operator=(LoadedText&& other) noexcept;

    // Adds bytes at the end; throws std::bad_alloc when the system has no
    // room for them.
    void Append(std::string_view bytes);
    // Room for `bytes` in all, made ahead of appends whose total is known.
    void Reserve(std::size_t bytes);
    // Sets the size, with room made as Reserve does; bytes added are those
    // the room held (zero unless written through Data()).
    void Resize(std::size_t bytes);
    char* Data() { return m_Data; }
    void Clear();

    std::string_view View() const { return {m_Data, m_Size}; }
    std::size_t Size() const { return m_Size; }
    bool Empty() const { return m_Size == 0; }

    // Gives back the whole steps of ReleaseStep() bytes before `offset`.
    // Their text is gone: it reads as zero bytes from then on, so only a
    // reader that never goes back calls this.
    void Release(std::size_t offset);
    // How far Release has given the text back.
    std::size_t Released() const { return m_Released; }
    // The unit Release gives back: a huge page where the text has them, less
    // where it has small pages, so that a small text goes back as it is read.
    std::size_t ReleaseStep() const;

private:
    char* m_Data = nullptr;
    std::size_t m_Size = 0;
    std::size_t m_Capacity = 0;
    std::size_t m_Released = 0;
    bool m_HugePages = false;
};

}  // namespace platform
