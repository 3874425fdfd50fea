#include "render/polygon/GradientTables.h"

#include <algorithm>
#include <array>

namespace {

// Filled a root's run at a time: a compiler's limit on the steps of a
// constant evaluation (clang's) is met by the per-entry search.
constexpr std::array<std::uint8_t, 131073> MakeSqrtTable() {
    std::array<std::uint8_t, 131073> t{};
    std::size_t i = 0;
    for (std::size_t root = 0; root < 255; ++root)
        for (const std::size_t end = (root + 1) * (root + 1); i < end; ++i)
            t[i] = static_cast<std::uint8_t>(root);
    for (; i < t.size(); ++i)
        t[i] = 255;
    return t;
}

constexpr std::array<std::uint8_t, 131073> sqrtTable = MakeSqrtTable();

}  // namespace

const std::uint8_t* const GradientTables::kSqrtTable = sqrtTable.data();
