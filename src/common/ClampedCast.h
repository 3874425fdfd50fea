// Floating-point values to integers without undefined behaviour: a value
// past the integer's range gives the nearest end of it, NaN gives 0, and
// every other value is truncated toward zero as a cast does.
#pragma once

#include <concepts>
#include <limits>

namespace common {

template <std::integral Int, std::floating_point Float>
constexpr Int ClampedCast(Float value)
{
    if (value != value)  // NaN
        return 0;
    // Both ends are powers of two (or one less), which the float holds or
    // rounds up: the comparisons are exact at the edge.
    constexpr Float low = static_cast<Float>(std::numeric_limits<Int>::min());
    constexpr Float high = static_cast<Float>(std::numeric_limits<Int>::max());
    if (value <= low)
        return std::numeric_limits<Int>::min();
    if (value >= high)
        return std::numeric_limits<Int>::max();
    return static_cast<Int>(value);
}

}  // namespace common
