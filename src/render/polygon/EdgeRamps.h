// The columns of the blended ramps that shallow edges get between two drawn
// pixel rows. A ramp runs from the edge's position on the previous drawn row
// to its position now; g (0..512) is the fill's share at each column.
#pragma once

#include <algorithm>

namespace render {

// put(column, background row, destination row, g)
template <class Put>
void WalkLeftRamp(int start, int end, int y, int direction, int shift, Put put) {
    if (end < 0)
        return;
    const int n = 1 << shift;
    const int f = ((end >> shift) - (start >> shift)) * n;
    if (f <= 0)
        return;
    const int first = (start >> shift) * n;
    const int k = 512 / f;
    const int row = y >> shift;
    const int destination = direction == -1 ? row - 1 : row;
    for (int i = first; i <= end; i += n)
        put(i >> shift, row + direction, destination, std::clamp((i - first) * k, 0, 512));
}

template <class Put>
void WalkRightRamp(int start, int end, int y, int direction, int shift, Put put) {
    if (start < 0)
        return;
    const int n = 1 << shift;
    const int f = ((end >> shift) - (start >> shift)) * n;
    if (f <= 0)
        return;
    const int first = (start >> shift) * n;
    const int k = 512 / f;
    const int row = y >> shift;
    const int destination = direction == 1 ? row - 1 : row;
    for (int i = first; i < end; i += n)
        put(i >> shift, row - direction, destination, std::clamp((i - first) * k, 0, 512));
}

}  // namespace render
