/*
 * Paints a surface in one pass, row by row within its band, with one colour inside a rectangle and
 * another around it.
 */
#include "render/surface/SurfaceFill.h"

#include <algorithm>

namespace render {

void ClearAroundRect(CDibSurface& surface, COLORREF outside, int x, int y, int width, int height, int r, int g,
                     int b)
{
    std::uint32_t* bits = surface.GetBits();
    if (!bits)
        return;
    if (!surface.ClipRect(x, y, width, height)) {
        surface.Clear(outside);
        return;
    }
    const int w = surface.GetWidth(), h = surface.GetHeight();
    const std::uint32_t back = PixelFromColorRef(outside), inside = MakePixel(r, g, b);
    // A band's other rows are left as they are.
    const int first = std::clamp(surface.GetBandTop(), 0, h), last = std::clamp(surface.GetBandBottom(), first, h);
    for (int row = first; row < last; ++row) {
        std::uint32_t* p = bits + static_cast<std::size_t>(row) * static_cast<std::size_t>(w);
        if (row < y || row >= y + height) {
            CDibSurface::FillDwords(p, back, w);
            continue;
        }
        // The three spans add up to the whole row: with w 10, x 3 and width 4 they are 3, 4 and 3
        // pixels. This needs the rectangle clipped to the surface, as above.
        CDibSurface::FillDwords(p, back, x);
        CDibSurface::FillDwords(p + x, inside, width);
        CDibSurface::FillDwords(p + x + width, back, w - x - width);
    }
}

}  // namespace render
