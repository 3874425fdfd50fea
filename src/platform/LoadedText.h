// The text of a document being read, held in one mapping of its own so that
// a reader passing through it once can give the read part back to the system
// as it goes: a large document then never holds its whole text beside the
// model built from it. The mapping grows in place while the text is appended.
// A large plain file can instead be followed a window at a time: the reader
// then sees one reused window of private bytes, never the file's own pages.
#pragma once

#include <cstddef>
#include <ctime>
#include <string>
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
    // A followed file gives nothing back (its window is reused instead).
    std::size_t ReleaseStep() const;

    // Takes `fd`, open on a regular file of `size` bytes, and reads its first
    // `window` bytes; the rest is read as Slide moves on. The descriptor is
    // closed once the file's end is reached, or with the text.
    void Follow(int fd, std::size_t size, std::size_t window);
    // True while part of the followed file is still to be read.
    bool Following() const { return m_File >= 0; }
    // The whole text's size: the followed file's, or the bytes held.
    std::size_t FullSize() const { return m_Window ? m_FileSize : m_Size; }
    // Drops the bytes before `keep`, moves the rest to the front and reads on
    // behind it. The window widens when the rest fills half of it, so a long
    // line is never moved more than a few times.
    void Slide(std::size_t keep);
    // Reads the rest of the followed file behind what is held.
    void ReadRest();
    // Reads on to the file's end, dropping what is read, so that a file that
    // changed is noticed even when its reader stopped early.
    void Finish();
    // Why the followed file was not read to its end as it was when opened (it
    // shrank, grew or was written, or a read failed); empty while it was.
    const std::string& Problem() const { return m_Problem; }

private:
    void Fill(std::size_t upTo);
    void ReachEnd();
    void Stop(std::string problem);

    char* m_Data = nullptr;
    std::size_t m_Size = 0;
    std::size_t m_Capacity = 0;
    std::size_t m_Released = 0;
    bool m_HugePages = false;
    // The followed file: -1 when none is, or once it is read to its end.
    int m_File = -1;
    std::size_t m_FileSize = 0;
    std::size_t m_FileRead = 0;
    std::size_t m_Window = 0;  // non-zero for a followed file
    std::timespec m_FileWritten{};
    std::string m_Problem;
};

}  // namespace platform
