// A shared object that its users count. Users take and give back uses; the
// one list that owns the object deletes it once nobody uses it.
#pragma once

#include "model/CountedUse.h"
#include "model/Object.h"

class CUseCounted : public CObject {
public:
    PELLWICK_RUNTIME_CLASS(CUseCounted)
    void AddRef() { m_UseCount.Take(); }
    void Release() { m_UseCount.Give(); }
    int GetUseCount() const { return m_UseCount; }

    CUseCount m_UseCount;
};
