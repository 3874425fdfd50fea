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

// The sub-pixel positions of a ramp's columns from `first` up to `last`
// inclusive that lie on the `columns` columns of the picture: a ramp of a
// far-off edge costs no walk outside it.
template <class Visit>
void ForPictureColumns(int first, long long last, int shift, int columns, Visit visit) {
    const long long step = 1LL << shift;
    long long i = first;
    if (i < 0)
        i += (-i + step - 1) / step * step;
    last = std::min(last, static_cast<long long>(columns) * step - 1);
    for (; i <= last; i += step)
        visit(static_cast<int>(i));
}

// put(column, background row, destination row, g)
template <class Put>
void WalkLeftRamp(int start, int end, int y, int direction, int shift, int columns, Put put) {
    RampSteps steps;
    if (end < 0 || !steps.Set(start, end, shift))
        return;
    const int row = y >> shift;
    const int destination = direction == -1 ? row - 1 : row;
    ForPictureColumns(steps.first, end, shift, columns,
                      [&](int i) { put(i >> shift, row + direction, destination, steps.Weight(i)); });
}

template <class Put>
void WalkRightRamp(int start, int end, int y, int direction, int shift, int columns, Put put) {
    RampSteps steps;
    if (start < 0 || !steps.Set(start, end, shift))
        return;
    const int row = y >> shift;
    const int destination = direction == 1 ? row - 1 : row;
    ForPictureColumns(steps.first, static_cast<long long>(end) - 1, shift, columns,
                      [&](int i) { put(i >> shift, row - direction, destination, steps.Weight(i)); });
}

}  // namespace render
