// How well a player's picture lines up with ours inside a box: the PSNR of
// the two with ours as it stands and moved by a pixel each way. A picture
// one pixel off matches better moved than in place.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "render/image/Image.h"

namespace clients {

struct Box {
    int left, top, right, bottom;
};

// The PSNR of `theirs` against `ours` moved by (dx, dy) pixels over the box
// (1000 for equal pixels), 0 when the box leaves either picture.
inline double BoxPsnr(const render::Image& theirs, const render::Image& ours, const Box& box, int dx, int dy)
{
    double sum = 0;
    long long count = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            const int ox = x + dx, oy = y + dy;
            if (x < 0 || y < 0 || x >= theirs.width || y >= theirs.height || ox < 0 || oy < 0 || ox >= ours.width ||
                oy >= ours.height)
                return 0;
            const std::uint32_t a = theirs.pixels[static_cast<std::size_t>(y) * theirs.width + x];
            const std::uint32_t b = ours.pixels[static_cast<std::size_t>(oy) * ours.width + ox];
            for (int shift : {0, 8, 16}) {
                const double d = static_cast<double>((a >> shift) & 0xFF) - static_cast<double>((b >> shift) & 0xFF);
                sum += d * d;
                ++count;
            }
        }
    if (count == 0)
        return 0;
    const double mse = sum / static_cast<double>(count);
    return mse == 0 ? 1000 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

// The nine figures, [dy + 1][dx + 1], and a line that lists them.
struct Alignment {
    double psnr[3][3] = {};
    std::string report;
    double InPlace() const { return psnr[1][1]; }
    // The best figure of ours moved by a pixel.
    double BestMoved() const
    {
        double best = 0;
        for (int dy = 0; dy < 3; ++dy)
            for (int dx = 0; dx < 3; ++dx)
                if (dx != 1 || dy != 1)
                    best = std::max(best, psnr[dy][dx]);
        return best;
    }
};

inline Alignment Align(const render::Image& theirs, const render::Image& ours, const Box& box)
{
    Alignment a;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            a.psnr[dy + 1][dx + 1] = BoxPsnr(theirs, ours, box, dx, dy);
            a.report += " (" + std::to_string(dx) + "," + std::to_string(dy) + ") " +
                        std::to_string(a.psnr[dy + 1][dx + 1]);
        }
    return a;
}

}  // namespace clients
