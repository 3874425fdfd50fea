/*
 * Index checking, lookup by address, and the step that turns an owning list into a borrowed view.
 */
#include "model/movie/FrameSoundList.h"

#include <stdexcept>

#include "model/sound/SwfSound.h"

int CFrameSoundList::Checked(int i) const
{
    if (!IsValidIndex(i))
        throw std::invalid_argument("list index out of range");
    return i;
}

CSwfSound* CFrameSoundList::GetAt(int i) const { return static_cast<CSwfSound*>(RawAt(i)); }

int CFrameSoundList::FindRaw(const CObject* item) const
{
    for (int i = 0; i < GetSize(); ++i)
        if (m_Entries[static_cast<size_t>(i)].object == item)
            return i;
    return -1;
}

int CFrameSoundList::Find(const CSwfSound* sound) const { return FindRaw(sound); }

void CFrameSoundList::Lend()
{
    // Each entry drops its release function, so clearing or replacing it later gives nothing back;
    // the flag then keeps newly added sounds uncounted too.
    for (Entry& entry : m_Entries)
        entry.Forget();
    m_Borrowed = true;
}
