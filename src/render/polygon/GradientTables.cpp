#include "render/polygon/GradientTables.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<std::uint8_t, 131073> MakeSqrtTable() {
    std::array<std::uint8_t, 131073> t{};
    int root = 0;
    for (int i = 0; i <= 131072; ++i) {
        while ((root + 1) * (root + 1) <= i)
            ++root;
        t[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(std::min(root, 255));
    }
    return t;
}

constexpr std::array<std::uint8_t, 131073> sqrtTable = MakeSqrtTable();

}  // namespace

const std::uint8_t* const GradientTables::kSqrtTable = sqrtTable.data();
