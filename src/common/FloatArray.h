// A fixed-size array of floats, sized as a whole. The accessors do not check
// the index: callers stay below GetSize().
#pragma once

#include <cstddef>

class CFloatArray {
public:
    CFloatArray() = default;
    virtual ~CFloatArray() { delete[] m_pData; }
    CFloatArray(const CFloatArray&) = delete;
    CFloatArray& operator=(const CFloatArray&) = delete;

    // Drops the old contents; n floats (not initialised) after. False, with
    // an empty array, when the memory cannot be had (2^30 elements or more
    // never can).
    bool SetSize(int n);
    int GetSize() const { return m_nSize; }
    void SetAt(int index, float value) { m_pData[index] = value; }
    float GetAt(int index) const { return m_pData[index]; }
    float* GetData(int index = 0) { return m_pData + index; }

private:
    float* m_pData = nullptr;
    int m_nSize = 0;
};
