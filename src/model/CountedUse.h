// Use counts of shared definitions and the handle a record holds one use
// with. Two threads drawing different frames of one document clone records
// that take and give back uses of the same definitions, so the count is
// atomic; every counted class keeps its count in a `CUseCount`.
#pragma once

#include <atomic>

class CUseCount {
public:
    CUseCount() = default;
    explicit CUseCount(int count) : m_Count(count) {}
    // Copies the number (a converted definition keeps its uses).
    CUseCount(const CUseCount& other) : m_Count(other.Get()) {}
    CUseCount& operator=(const CUseCount& other)
    {
        Set(other.Get());
        return *this;
    }

    // Taking a use orders nothing; the holder already reaches the object.
    void Take() { m_Count.fetch_add(1, std::memory_order_relaxed); }
    // The thread that gives back the last use sees every write made under
    // the others, so an owner that deletes at zero deletes a settled object.
    void Give() { m_Count.fetch_sub(1, std::memory_order_acq_rel); }
    int Get() const { return m_Count.load(std::memory_order_acquire); }
    void Set(int count) { m_Count.store(count, std::memory_order_release); }
    operator int() const { return Get(); }

private:
    std::atomic<int> m_Count{0};
};

// One counted use of a shared `T` (anything with AddRef and Release): taken
// when a definition is set, given back when it is replaced or the handle
// goes. The handle never deletes; the list that owns the definition does.
template <class T>
class TCountedUse {
public:
    TCountedUse() = default;
    explicit TCountedUse(T* object) : m_Object(object)
    {
        if (m_Object)
            m_Object->AddRef();
    }
    TCountedUse(const TCountedUse& other) : TCountedUse(other.m_Object) {}
    TCountedUse& operator=(const TCountedUse& other)
    {
        Reset(other.m_Object);
        return *this;
    }
    TCountedUse& operator=(T* object)
    {
        Reset(object);
        return *this;
    }
    ~TCountedUse() { Reset(nullptr); }

    // The same object again keeps its one use.
    void Reset(T* object)
    {
        if (object == m_Object)
            return;
        if (object)
            object->AddRef();
        T* previous = m_Object;
        m_Object = object;
        if (previous)
            previous->Release();
    }
    // Forgets the object without giving its use back: for a definition that
    // is already gone or whose use was handed over.
    void Forget() { m_Object = nullptr; }

    T* Get() const { return m_Object; }
    operator T*() const { return m_Object; }
    T* operator->() const { return m_Object; }
    // `static_cast<CShapeWV*>(m_Shape)` reads as it did on the plain pointer.
    template <class D>
    explicit operator D*() const
    {
        return static_cast<D*>(m_Object);
    }

private:
    T* m_Object = nullptr;
};

// A use that owns together with the object's other uses: the handle that
// gives back the last one deletes the object (a clip's timeline holder, the
// document's main timeline holder). Not copied: a second owner takes its
// own use through `Reset`.
template <class T>
class TSharedUse {
public:
    TSharedUse() = default;
    TSharedUse(const TSharedUse&) = delete;
    TSharedUse& operator=(const TSharedUse&) = delete;
    ~TSharedUse() { Reset(nullptr); }

    // Takes a use of `object` and gives the old one back, deleting the old
    // object when that was its last use; the same object again changes
    // nothing.
    void Reset(T* object)
    {
        if (object == m_Object)
            return;
        if (object)
            object->AddRef();
        T* previous = m_Object;
        m_Object = object;
        if (previous) {
            previous->Release();
            if (previous->GetUseCount() <= 0)
                delete previous;
        }
    }

    T* Get() const { return m_Object; }
    operator T*() const { return m_Object; }
    T* operator->() const { return m_Object; }

private:
    T* m_Object = nullptr;
};
