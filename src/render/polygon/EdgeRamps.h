// The columns of the blended ramps that shallow edges get between two drawn
// pixel rows. A ramp runs from the edge's position on the previous drawn row
// to its position now; g (0..512) is the fill's share at each column.
#pragma once

#include <algorithm>

namespace render {

// The columns from the edge's previous pixel column to its current one, in
// sub-pixels, with g rising by 512 / (their span) per column; false when the
// ramp is empty.
struct RampSteps {
    int first = 0;
    int k = 0;

    bool Set(int start, int end, int shift) {
        const int f = ((end >> shift) - (start >> shift)) << shift;
        if (f <= 0)
            return false;
        first = (start >> shift) << shift;
        k = 512 / f;
        return true;
    }
    int Weight(int i) const { return std::clamp((i - first) * k, 0, 512); }
};

// put(column, background row, destination row, g)
template <class Put>
void WalkLeftRamp(int start, int end, int y, int direction, int shift, Put put) {
    RampSteps steps;
    if (end < 0 || !steps.Set(start, end, shift))
        return;
    const int row = y >> shift;
    const int destination = direction == -1 ? row - 1 : row;
    for (int i = steps.first; i <= end; i += 1 << shift)
        put(i >> shift, row + direction, destination, steps.Weight(i));
}

template <class Put>
void WalkRightRamp(int start, int end, int y, int direction, int shift, Put put) {
    RampSteps steps;
    if (start < 0 || !steps.Set(start, end, shift))
        return;
    const int row = y >> shift;
    const int destination = direction == 1 ? row - 1 : row;
    for (int i = steps.first; i < end; i += 1 << shift)
        put(i >> shift, row - direction, destination, steps.Weight(i));
}

}  // namespace render
