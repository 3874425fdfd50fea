// Surfaces as device bitmaps: reading and writing their bits, capturing a
// region of a device context and copying a surface out to one.
#include <algorithm>

#include "render/surface/DibSurface.h"

namespace {

// Copies the overlap of `source` from (sx, sy) to `target` at (0, 0).
void CopyRegion(CDibSurface& target, const CDibSurface& source, int sx, int sy)
{
    if (!target.GetBits() || !source.GetBits())
        return;
    const int width = std::min(target.GetWidth(), source.GetWidth() - sx);
    for (int y = 0; y < target.GetHeight(); ++y) {
        const int from = sy + y;
        if (from < 0 || from >= source.GetHeight())
            continue;
        for (int x = std::max(0, -sx); x < width; ++x)
            target.SetPixel(x, y, source.GetBits()[static_cast<std::size_t>(from) * source.GetWidth() + sx + x]);
    }
}

}  // namespace

int CDibSurface::ReadBitmapBits(MemDC* /*dc*/, const CDibSurface& bitmap)
{
    if (!m_pBits || !bitmap.m_pBits)
        return 0;
    CopyRegion(*this, bitmap, 0, 0);
    return 1;
}

int CDibSurface::WriteBitmapBits(MemDC* /*dc*/, CDibSurface& bitmap) const
{
    if (!m_pBits || !bitmap.m_pBits)
        return 0;
    CopyRegion(bitmap, *this, 0, 0);
    return 1;
}

int CDibSurface::CaptureFromDC(MemDC* dc, int x, int y, int width, int height)
{
    if (!Create(width, height))
        return 0;
    if (dc && dc->surface)
        CopyRegion(*this, *dc->surface, x, y);
    return 1;
}

int CDibSurface::BltTo(MemDC* dc, int sourceX, int sourceY) const
{
    if (!dc || !dc->surface || !m_pBits)
        return 0;
    CopyRegion(*dc->surface, *this, sourceX, sourceY);
    return 1;
}
