/*
 * Replaces the array's memory as a whole; a refused or failed size leaves the array empty but
 * usable.
 */
#include "common/FloatArray.h"

#include <new>

bool CFloatArray::SetSize(int n) {
    delete[] m_pData;
    m_pData = nullptr;
    m_nSize = 0;
    if (n <= 0)
        return true;
    if (n >= (1 << 30))
        return false;
    m_pData = new (std::nothrow) float[static_cast<std::size_t>(n)];
    if (!m_pData)
        return false;
    m_nSize = n;
    return true;
}
