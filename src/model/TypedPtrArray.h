// A growable array of object pointers. A null entry is a reserved slot that
// is not filled yet; counts include such slots. Entries are kept as root
// objects so that an owner can delete them without knowing their class:
// every element class derives from CObject, and typed access (GetAt, Add,
// Find) needs the element's full class where it is used; code that only
// sees a forward declaration uses the Raw operations.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "model/Object.h"

template <class T>
class CTypedPtrArray {
public:
    int GetSize() const { return static_cast<int>(m_Items.size()); }
    bool IsEmpty() const { return m_Items.empty(); }
    bool IsValidIndex(int i) const { return i >= 0 && i < GetSize(); }

    // An index outside the list is an invalid argument.
    T* GetAt(int i) const { return static_cast<T*>(m_Items.at(Checked(i))); }
    T* operator[](int i) const { return GetAt(i); }
    void SetAt(int i, T* item) { SetRaw(i, item); }

    // Appends; answers the new index.
    int Add(T* item)
    {
        m_Items.push_back(item);
        return GetSize() - 1;
    }
    // Fills the first null slot, else appends; answers the index used.
    int AddToFirstGap(T* item) { return AddRawToFirstGap(item); }
    int AddRawToFirstGap(CObject* item)
    {
        for (size_t i = m_FilledBelow; i < m_Items.size(); ++i) {
            if (!m_Items[i]) {
                m_Items[i] = item;
                m_FilledBelow = item ? i + 1 : i;
                return static_cast<int>(i);
            }
        }
        m_FilledBelow = m_Items.size();
        return AddRaw(item);
    }
    void InsertAt(int i, T* item)
    {
        if (i < 0 || i > GetSize())
            throw std::invalid_argument("list index out of range");
        m_Items.insert(m_Items.begin() + i, item);
        if (!item)
            Emptied(static_cast<size_t>(i));
    }
    void RemoveAt(int i)
    {
        m_Items.erase(m_Items.begin() + Checked(i));
        Emptied(static_cast<size_t>(i));
    }
    void RemoveAll()
    {
        m_Items.clear();
        m_FilledBelow = 0;
    }
    // Grows with null slots or cuts to `n` entries.
    void SetSize(int n)
    {
        m_Items.resize(n < 0 ? 0 : static_cast<size_t>(n), nullptr);
        Emptied(m_Items.size());
    }
    void Swap(int i, int j)
    {
        std::swap(m_Items.at(Checked(i)), m_Items.at(Checked(j)));
        Emptied(static_cast<size_t>(std::min(i, j)));
    }

    // Index of the first entry identical to `item`, or -1.
    int Find(const T* item) const
    {
        const CObject* key = item;
        for (size_t i = 0; i < m_Items.size(); ++i)
            if (m_Items[i] == key)
                return static_cast<int>(i);
        return -1;
    }
    int ReverseFind(const T* item) const
    {
        const CObject* key = item;
        for (size_t i = m_Items.size(); i-- > 0;)
            if (m_Items[i] == key)
                return static_cast<int>(i);
        return -1;
    }

    // Deletes every element from the last to the first, then empties.
    void DeleteAll()
    {
        m_FilledBelow = 0;
        for (size_t i = m_Items.size(); i-- > 0;) {
            CObject* item = m_Items[i];
            m_Items[i] = nullptr;
            delete item;
        }
        m_Items.clear();
        m_FilledBelow = 0;
    }

    // Appends every entry of `other` and empties it.
    void TakeAll(CTypedPtrArray& other)
    {
        m_Items.insert(m_Items.end(), other.m_Items.begin(), other.m_Items.end());
        other.m_Items.clear();
        other.m_FilledBelow = 0;
    }

    bool operator==(const CTypedPtrArray& other) const { return m_Items == other.m_Items; }

    // Untyped access for owners that do not see the element's class.
    CObject* RawAt(int i) const { return m_Items.at(Checked(i)); }
    void SetRaw(int i, CObject* item)
    {
        m_Items.at(Checked(i)) = item;
        if (!item)
            Emptied(static_cast<size_t>(i));
    }
    int AddRaw(CObject* item)
    {
        m_Items.push_back(item);
        return GetSize() - 1;
    }
    int FindRaw(const CObject* item) const
    {
        for (size_t i = 0; i < m_Items.size(); ++i)
            if (m_Items[i] == item)
                return static_cast<int>(i);
        return -1;
    }

private:
    int Checked(int i) const
    {
        if (!IsValidIndex(i))
            throw std::invalid_argument("list index out of range");
        return i;
    }

    // Slot `i` may have become null.
    void Emptied(size_t i) { m_FilledBelow = std::min(m_FilledBelow, i); }

    std::vector<CObject*> m_Items;
    // Every slot below this index is filled, so the search for a gap starts
    // there: filling a long list one slot at a time stays linear.
    size_t m_FilledBelow = 0;
};
