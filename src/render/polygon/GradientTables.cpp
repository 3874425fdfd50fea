#include "render/polygon/GradientTables.h"

#include <array>

namespace {

// Entry i is ⌊√i⌋ capped at 255: one look-up per pixel instead of a root.
const std::array<std::uint8_t, 65537>& SqrtTable() {
    static const auto table = [] {
        std::array<std::uint8_t, 65537> t{};
        int root = 0;
        for (int i = 0; i <= 65536; ++i) {
            while ((root + 1) * (root + 1) <= i)
                ++root;
            t[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(std::min(root, 255));
        }
        return t;
    }();
    return table;
}

}  // namespace

int GradientTables::SqrtIndex(long long squared) {
    return SqrtTable()[static_cast<std::size_t>(std::clamp<long long>(squared, 0, 65536))];
}
