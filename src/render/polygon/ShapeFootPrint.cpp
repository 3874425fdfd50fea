/*
 * Walks the digital line between two cells of the footprint grid and stops at the first change
 * between covered and uncovered. Level, upright and diagonal paths step directly; other slopes use
 * a 16-bit fraction whose overflow moves the minor axis.
 */
#include "render/polygon/ShapeFootPrint.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

int CShapeFootPrint::IsStraightPathUniform(int x0, int y0, int x1, int y1) const
{
    // Saved before the swap, so the cell left out stays the caller's second point even when the
    // walk starts from it.
    const int endX = x1, endY = y1;
    if (y0 > y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    const int dx = x1 - x0;
    const int s = dx >= 0 ? 1 : -1;
    const int a = std::abs(dx);
    const int dy = y1 - y0;
    // Two flags rather than a first state, because the first cell of the walk may be the one left
    // out.
    bool seenCovered = false, seenUncovered = false;
    // False once the path changes state.
    auto examine = [&](int x, int y) {
        if (x == endX && y == endY)
            return true;
        if (GetCell(x, y)) {
            if (seenUncovered)
                return false;
            seenCovered = true;
        } else {
            if (seenCovered)
                return false;
            seenUncovered = true;
        }
        return true;
    };
    if (dy == 0) {
        if (s == 1) {
            for (int k = 0; k < a; ++k)
                if (!examine(x0 + k, y0))
                    return 0;
        } else {
            for (int k = 1; k <= a; ++k)
                if (!examine(x0 - k, y0))
                    return 0;
        }
        return 1;
    }
    if (a == 0) {
        for (int k = 0; k < dy; ++k)
            if (!examine(x0, y0 + k))
                return 0;
        return 1;
    }
    if (a == dy) {
        for (int k = 0; k < dy; ++k)
            if (!examine(x0 + s * k, y0 + k))
                return 0;
        return 1;
    }
    // The 16-bit stepping of the walk; longer paths than 65535 cells do not
    // fit a view-sized grid and are answered as uniform.
    if (a > 65535 || dy > 65535)
        return 1;
    int x = x0, y = y0;
    if (dy > a) {
        // The fraction of a column per row, in 65536ths. Since 0 < a < dy <= 65535, the product
        // fits 32 bits and step lies in 1..65535.
        const auto step = static_cast<std::uint16_t>(static_cast<unsigned>(a) * 65536u / static_cast<unsigned>(dy));
        std::uint16_t acc = 0;
        if (!examine(x, y))
            return 0;
        for (int k = 0; k < dy - 1; ++k) {
            const std::uint16_t previous = acc;
            acc = static_cast<std::uint16_t>(acc + step);
            // A sum no larger than the last one has wrapped, which means a whole column. For a = 2
            // and dy = 3, step is 43690: acc goes 43690, then 21844, so x stays for the second row
            // and moves for the third.
            if (acc <= previous)
                x += s;
            ++y;
            if (!examine(x, y))
                return 0;
        }
        return 1;
    }
    // The same stepping with the axes exchanged: x moves at each step and a wrap moves y. The loop
    // ends one column short of x1.
    const auto step = static_cast<std::uint16_t>(static_cast<unsigned>(dy) * 65536u / static_cast<unsigned>(a));
    std::uint16_t acc = 0;
    for (int k = 0; k < a - 1; ++k) {
        const std::uint16_t previous = acc;
        acc = static_cast<std::uint16_t>(acc + step);
        if (acc <= previous)
            ++y;
        x += s;
        if (!examine(x, y))
            return 0;
    }
    return 1;
}
