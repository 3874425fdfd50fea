// A growable array of object pointers. A null entry is a reserved slot that
// is not filled yet; counts include such slots. Entries are kept as root
// objects so that an owner can delete them without knowing their class:
// every element class derives from CObject, and typed access (GetAt, Add,
// Find) needs the element's full class where it is used; code that only
// sees a forward declaration uses the Raw operations.
//
// An opened document holds several lists per key frame and record, most of
// them empty or holding one entry, so a list is one word: null when empty,
// the entry itself when it holds one filled slot, else a tagged pointer to
// a block with the counts and the slots.
#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "model/Object.h"

class CObjectPtrList {
public:
    CObjectPtrList() = default;
    CObjectPtrList(const CObjectPtrList& other) { CopyFrom(other); }
    CObjectPtrList(CObjectPtrList&& other) noexcept : m_Word(std::exchange(other.m_Word, nullptr)) {}
    CObjectPtrList& operator=(const CObjectPtrList& other)
    {
        if (this != &other) {
            Free();
            CopyFrom(other);
        }
        return *this;
    }
    CObjectPtrList& operator=(CObjectPtrList&& other) noexcept
    {
        if (this != &other) {
            Free();
            m_Word = std::exchange(other.m_Word, nullptr);
        }
        return *this;
    }
    ~CObjectPtrList() { Free(); }

    int GetSize() const { return IsBlock() ? static_cast<int>(AsBlock()->size) : (m_Word ? 1 : 0); }
    bool IsEmpty() const { return GetSize() == 0; }
    bool IsValidIndex(int i) const { return i >= 0 && i < GetSize(); }

    // Slot access; an index outside the list is an invalid argument.
    CObject* RawAt(int i) const { return Data()[Checked(i)]; }
    void SetRaw(int i, CObject* item);
    int AddRaw(CObject* item)
    {
        if (!m_Word && item) {
            m_Word = item;
            return 0;
        }
        return Append(item);
    }
    // Fills the first null slot, else appends; answers the index used.
    int AddRawToFirstGap(CObject* item);
    void InsertRawAt(int i, CObject* item);
    void RemoveAt(int i);
    // Closes up the null slots, keeping the order of the rest.
    void RemoveEmptyEntries();
    void RemoveAll() { Free(); }
    // Grows with null slots or cuts to `n` entries.
    void SetSize(int n);
    void Swap(int i, int j);
    int FindRaw(const CObject* item) const
    {
        CObject* const* items = Data();
        const int size = GetSize();
        for (int i = 0; i < size; ++i)
            if (items[i] == item)
                return i;
        return -1;
    }
    int ReverseFindRaw(const CObject* item) const
    {
        CObject* const* items = Data();
        for (int i = GetSize(); i-- > 0;)
            if (items[i] == item)
                return i;
        return -1;
    }
    // Deletes every element from the last to the first, then empties.
    void DeleteAll();
    // Appends every entry of `other` and empties it.
    void TakeAll(CObjectPtrList& other);
    bool operator==(const CObjectPtrList& other) const
    {
        const int size = GetSize();
        return size == other.GetSize() && std::equal(Data(), Data() + size, other.Data());
    }

protected:
    int Checked(int i) const
    {
        if (!IsValidIndex(i))
            throw std::invalid_argument("list index out of range");
        return i;
    }

private:
    struct Block {
        std::uint32_t size;
        std::uint32_t capacity;
        // Every slot below this index is filled, so the search for a gap
        // starts there: filling a long list one slot at a time stays linear.
        std::uint32_t filledBelow;
        std::uint32_t unused;
        CObject** Items() { return reinterpret_cast<CObject**>(this + 1); }
    };

    bool IsBlock() const { return (reinterpret_cast<std::uintptr_t>(m_Word) & 1) != 0; }
    Block* AsBlock() const { return reinterpret_cast<Block*>(reinterpret_cast<std::uintptr_t>(m_Word) & ~std::uintptr_t(1)); }
    CObject* const* Data() const { return IsBlock() ? AsBlock()->Items() : &m_Word; }
    // The list as a block of at least `capacity` slots (its entries kept).
    Block* Spill(std::uint32_t capacity);
    int Append(CObject* item);
    // Slot `i` may have become null.
    void Emptied(std::uint32_t i)
    {
        if (IsBlock())
            AsBlock()->filledBelow = std::min(AsBlock()->filledBelow, i);
    }
    void CopyFrom(const CObjectPtrList& other);
    void Free() noexcept;

    // Null (empty), the one entry, or a Block pointer with its low bit set.
    CObject* m_Word = nullptr;
};

template <class T>
class CTypedPtrArray : public CObjectPtrList {
public:
    T* GetAt(int i) const { return static_cast<T*>(RawAt(i)); }
    T* operator[](int i) const { return GetAt(i); }
    void SetAt(int i, T* item) { SetRaw(i, item); }

    // Appends; answers the new index.
    int Add(T* item) { return AddRaw(item); }
    int AddToFirstGap(T* item) { return AddRawToFirstGap(item); }
    void InsertAt(int i, T* item) { InsertRawAt(i, item); }

    // Index of the first entry identical to `item`, or -1.
    int Find(const T* item) const { return FindRaw(item); }
    int ReverseFind(const T* item) const { return ReverseFindRaw(item); }

    void TakeAll(CTypedPtrArray& other) { CObjectPtrList::TakeAll(other); }
    bool operator==(const CTypedPtrArray& other) const { return CObjectPtrList::operator==(other); }
};
