// An immutable text in one word: null when empty, else a shared, counted
// block. Many model objects carry a label that is empty or the same for
// thousands of them ("the first state of every key frame"); a copy shares
// the block instead of holding its own 32-byte string.
#pragma once

#include <atomic>
#include <ostream>
#include <string>
#include <utility>

#include "common/SmallObjectPool.h"

namespace common {

// A non-null block always holds a non-empty text, which is why empty() needs just the pointer.
// Blocks are shared by copying; two objects made separately from equal texts hold separate blocks.
class CompactString {
public:
    CompactString() = default;
    CompactString(const std::string& text) : m_Block(Make(std::string(text))) {}
    CompactString(std::string&& text) : m_Block(Make(std::move(text))) {}
    // A null pointer counts as empty text.
    CompactString(const char* text) : m_Block(Make(std::string(text ? text : ""))) {}
    CompactString(const CompactString& other) : m_Block(other.m_Block)
    {
        // Relaxed order is enough here: the other object holds a reference, so the block cannot
        // vanish during the increment.
        if (m_Block)
            m_Block->refs.fetch_add(1, std::memory_order_relaxed);
    }
    CompactString(CompactString&& other) noexcept : m_Block(std::exchange(other.m_Block, nullptr)) {}
    // The parameter is already a copy or a moved value. After the swap it holds the old block and
    // drops it on return, which also makes self-assignment work.
    CompactString& operator=(CompactString other) noexcept
    {
        std::swap(m_Block, other.m_Block);
        return *this;
    }
    CompactString& operator=(const std::string& text) { return *this = CompactString(text); }
    CompactString& operator=(std::string&& text) { return *this = CompactString(std::move(text)); }
    // Without this overload a literal could convert to a CompactString or a std::string, and the
    // call would be ambiguous.
    CompactString& operator=(const char* text) { return *this = CompactString(text); }
    ~CompactString() { Drop(); }

    // The reference stays valid only while some CompactString still holds the block.
    const std::string& str() const { return m_Block ? m_Block->text : Empty(); }
    operator const std::string&() const { return str(); }
    bool empty() const { return m_Block == nullptr; }
    std::size_t size() const { return str().size(); }
    const char* c_str() const { return str().c_str(); }
    std::string::const_iterator begin() const { return str().begin(); }
    std::string::const_iterator end() const { return str().end(); }

    // Compares the characters, so equal texts in different blocks are equal.
    friend bool operator==(const CompactString& a, const CompactString& b) { return a.str() == b.str(); }
    friend bool operator==(const CompactString& a, const std::string& b) { return a.str() == b; }
    friend bool operator==(const CompactString& a, const char* b) { return a.str() == b; }
    friend std::string operator+(const std::string& a, const CompactString& b) { return a + b.str(); }
    friend std::string operator+(const CompactString& a, const std::string& b) { return a.str() + b; }
    friend std::ostream& operator<<(std::ostream& out, const CompactString& text) { return out << text.str(); }

private:
    // The count starts at 1 for the object that makes the block.
    struct Block : PooledObject {
        explicit Block(std::string&& value) : text(std::move(value)) {}
        std::atomic<int> refs{1};
        std::string text;
    };

    static Block* Make(std::string&& text) { return text.empty() ? nullptr : new Block(std::move(text)); }
    static const std::string& Empty()
    {
        static const std::string empty;
        return empty;
    }
    void Drop() noexcept
    {
        // fetch_sub returns the count before the subtraction: of two holders, the first gets 2 and
        // the second gets 1 and deletes. The acquire and release order makes the other holders'
        // use finish before the delete.
        if (m_Block && m_Block->refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete m_Block;
        m_Block = nullptr;
    }

    Block* m_Block = nullptr;
};

}  // namespace common
