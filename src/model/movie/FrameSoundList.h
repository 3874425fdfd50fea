// The sounds a key frame starts. A frame that owns its contents holds one
// counted use of each sound: taken when it is added, moved when a slot is
// replaced, given back when it is removed or the list goes; the movie's
// sound list owns the sounds themselves. A frame that lends its contents to
// another (`Lend`) keeps the entries as a borrowed view and gives nothing
// back: its uses went with the contents.
#pragma once

#include <vector>

#include "model/Object.h"

class CSwfSound;

class CFrameSoundList {
public:
    CFrameSoundList() = default;
    CFrameSoundList(const CFrameSoundList&) = delete;
    CFrameSoundList& operator=(const CFrameSoundList&) = delete;

    int GetSize() const { return static_cast<int>(m_Entries.size()); }
    bool IsEmpty() const { return m_Entries.empty(); }
    bool IsValidIndex(int i) const { return i >= 0 && i < GetSize(); }
    // An index outside the list is an invalid argument.
    CObject* RawAt(int i) const { return m_Entries[Checked(i)].object; }
    CSwfSound* GetAt(int i) const;
    int FindRaw(const CObject* item) const;
    int Find(const CSwfSound* sound) const;

    // `S` is the sound's class (anything with AddRef and Release).
    template <class S>
    void Add(S* sound)
    {
        m_Entries.emplace_back();
        m_Entries.back().Reset(sound, !m_Borrowed);
    }
    template <class S>
    void SetAt(int i, S* sound)
    {
        m_Entries[Checked(i)].Reset(sound, !m_Borrowed);
    }
    void RemoveAt(int i) { m_Entries.erase(m_Entries.begin() + static_cast<std::ptrdiff_t>(Checked(i))); }
    void RemoveAll() { m_Entries.clear(); }

    // From now on a borrowed view: the entries stay, their uses are no
    // longer this list's to give back.
    void Lend();
    bool IsBorrowed() const { return m_Borrowed; }

private:
    // One slot: the sound and, while the list owns it, its use, given
    // back through the sound's own class.
    class Entry {
    public:
        Entry() = default;
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
        Entry(Entry&& other) noexcept : object(other.object), m_Give(other.m_Give) { other.m_Give = nullptr; }
        Entry& operator=(Entry&& other) noexcept
        {
            if (this != &other) {
                GiveBack();
                object = other.object;
                m_Give = other.m_Give;
                other.m_Give = nullptr;
            }
            return *this;
        }
        ~Entry() { GiveBack(); }

        // The same sound again keeps its one use.
        template <class S>
        void Reset(S* sound, bool counted)
        {
            if (sound == object && (m_Give != nullptr) == (counted && sound))
                return;
            if (counted && sound)
                sound->AddRef();
            GiveBack();
            object = sound;
            m_Give = nullptr;
            if (counted && sound)
                m_Give = [](CObject* o) { static_cast<S*>(o)->Release(); };
        }
        // Keeps the sound, no longer counting its use.
        void Forget() { m_Give = nullptr; }

        CObject* object = nullptr;

    private:
        void GiveBack()
        {
            if (m_Give)
                m_Give(object);
            m_Give = nullptr;
        }
        void (*m_Give)(CObject*) = nullptr;
    };

    int Checked(int i) const;

    std::vector<Entry> m_Entries;
    bool m_Borrowed = false;
};
