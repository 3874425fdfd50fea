// The last step of a 64-bit hash: every bit of the input reaches every bit
// of the result, the low ones a table is indexed by among them.
#pragma once

#include <cstdint>

inline std::uint64_t FinishHash(std::uint64_t h)
{
    h ^= h >> 30;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 27;
    h *= 0x94D049BB133111EBull;
    return h ^ (h >> 31);
}
