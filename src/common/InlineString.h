// A text kept in the object itself up to kInline bytes, on the heap beyond.
// An opened document holds a name per key frame, hundreds of thousands of
// them, most a word and a number: longer than the 15 bytes a std::string
// keeps in place, so each would be an allocation of its own. The object is
// the size of a std::string.
#pragma once

#include <cstddef>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace common {

// Copied text goes in through assign, which picks the inline bytes, the present heap block or a
// new one; reads go through data() and size(), which look at the tag byte to tell the two forms
// apart. An object is the sole owner of its block: copies duplicate the bytes, moves take the
// block over and leave the source empty. A zero byte follows the text in both forms. Pointers and
// views into the text hold only until it is changed, moved or destroyed.
class InlineString {
public:
    static constexpr std::size_t kInline = 30;

    InlineString() noexcept { SetInlineSize(0); }
    InlineString(std::string_view text) { Init(text.data(), text.size()); }
    InlineString(const std::string& text) { Init(text.data(), text.size()); }
    // Null counts as empty here and in the assignment from a pointer; the comparisons and joins
    // need a non-null pointer.
    InlineString(const char* text) : InlineString(std::string_view(text ? text : "")) {}
    InlineString(const InlineString& other) { Init(other.data(), other.size()); }
    InlineString(InlineString&& other) noexcept
    {
        // Neither form points into the object itself, so a plain byte copy carries over text,
        // block and tag. The source is then reset without Free, or both destructors would delete
        // the same block.
        std::memcpy(static_cast<void*>(this), static_cast<const void*>(&other), sizeof *this);
        other.SetInlineSize(0);
    }
    InlineString& operator=(const InlineString& other)
    {
        if (this != &other)
            assign(other.data(), other.size());
        return *this;
    }
    InlineString& operator=(InlineString&& other) noexcept
    {
        // Without this test a self-move would free its own text and end up empty.
        if (this != &other) {
            Free();
            std::memcpy(static_cast<void*>(this), static_cast<const void*>(&other), sizeof *this);
            other.SetInlineSize(0);
        }
        return *this;
    }
    InlineString& operator=(std::string_view text) { return assign(text.data(), text.size()); }
    InlineString& operator=(const std::string& text) { return assign(text.data(), text.size()); }
    InlineString& operator=(const char* text) { return *this = std::string_view(text ? text : ""); }
    ~InlineString() { Free(); }

    // The text's bytes may lie inside this object's own (a part of itself).
    InlineString& assign(const char* text, std::size_t size)
    {
        if (size <= kInline) {
            // m_Bytes shares its storage with m_Heap, so the pointer is saved before the copy
            // overwrites it. The block is deleted last because the text may lie in it.
            char* old = OnHeap() ? m_Heap.data : nullptr;
            std::memmove(m_Bytes, text, size);
            SetInlineSize(size);
            delete[] old;
        } else if (OnHeap() && size <= m_Heap.capacity) {
            // The capacity stays: after 40 bytes, a text of 35 reuses the block, one of 41 gets a
            // new block, and one of 30 goes inline and gives the block up.
            std::memmove(m_Heap.data, text, size);
            m_Heap.data[size] = 0;
            m_Heap.size = size;
        } else {
            // Allocation and copy come before Free, since the text may be part of the old bytes;
            // if new throws, the former text is still intact.
            char* bytes = new char[size + 1];
            std::memcpy(bytes, text, size);
            bytes[size] = 0;
            Free();
            m_Heap = {bytes, size, size};
            // The tag lies beyond the fields of m_Heap, so the assignment above does not set it.
            m_Bytes[kTag] = kHeapTag;
        }
        return *this;
    }
    void clear() { assign("", 0); }

    const char* data() const { return OnHeap() ? m_Heap.data : m_Bytes; }
    const char* c_str() const { return data(); }
    std::size_t size() const { return OnHeap() ? m_Heap.size : static_cast<unsigned char>(m_Bytes[kTag]); }
    std::size_t length() const { return size(); }
    bool empty() const { return size() == 0; }
    std::string_view view() const { return {data(), size()}; }
    operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }

    friend bool operator==(const InlineString& a, const InlineString& b) { return a.view() == b.view(); }
    friend bool operator==(const InlineString& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const InlineString& a, const std::string& b) { return a.view() == b; }
    friend bool operator==(const InlineString& a, const char* b) { return a.view() == b; }
    friend std::string operator+(const InlineString& a, std::string_view b) { return Joined(a.view(), b); }
    friend std::string operator+(std::string_view a, const InlineString& b) { return Joined(a, b.view()); }
    friend std::string operator+(const InlineString& a, const std::string& b) { return Joined(a.view(), b); }
    friend std::string operator+(const std::string& a, const InlineString& b) { return Joined(a, b.view()); }
    friend std::string operator+(const InlineString& a, const char* b) { return Joined(a.view(), b); }
    friend std::string operator+(const char* a, const InlineString& b) { return Joined(a, b.view()); }
    friend std::ostream& operator<<(std::ostream& out, const InlineString& text) { return out << text.view(); }

private:
    // Index of the last byte: 8 + 16 + 7 = 31. The heap fields end at byte 23, and a full inline
    // text has its zero at byte 30, so neither reaches the tag.
    static constexpr std::size_t kTag = sizeof(char*) + 2 * sizeof(std::size_t) + 7;
    // Cannot be mistaken for an inline size, which is at most 30.
    static constexpr char kHeapTag = static_cast<char>(0xFF);
    static_assert(kTag > kInline && kTag == 31);

    bool OnHeap() const { return m_Bytes[kTag] == kHeapTag; }
    void SetInlineSize(std::size_t size)
    {
        m_Bytes[size] = 0;
        m_Bytes[kTag] = static_cast<char>(size);
    }
    void Init(const char* text, std::size_t size)
    {
        // The storage starts uninitialised; assign reads the tag, and a chance heap tag would make
        // it delete a stray pointer.
        SetInlineSize(0);
        assign(text, size);
    }
    void Free() noexcept
    {
        if (OnHeap()) {
            delete[] m_Heap.data;
            SetInlineSize(0);
        }
    }
    static std::string Joined(std::string_view a, std::string_view b)
    {
        std::string out;
        out.reserve(a.size() + b.size());
        out.append(a).append(b);
        return out;
    }

    struct Heap {
        char* data;
        std::size_t size;
        std::size_t capacity;
    };
    union {
        char m_Bytes[kTag + 1];
        Heap m_Heap;
    };
};

}  // namespace common
