// Windows bitmap files as device bitmaps: a 32-bit surface and, for files of
// 256 colours or fewer, their colour table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "render/surface/DibSurface.h"

namespace render {

// 1 with `bitmap` holding the picture; 0 on failure. A file that cannot be
// opened says so; with `reject16` a file of 16 colours is refused with a
// message; any other failure is silent (the caller reports it).
int LoadBmpFile(const std::string& path, CDibSurface& bitmap, std::vector<COLORREF>* palette, int reject16);
// Copies the bitmap to (0, 0) of the target at its own size.
void DrawBmpToDC(CDibSurface::MemDC& target, const CDibSurface& bitmap, const std::vector<COLORREF>* palette);
// The colour count a bitmap file's header declares (colours used, or 2 to
// its bit count); 0 for a file that is not a sound bitmap file.
int ColourCountOfBmp(const std::uint8_t* data, std::size_t size);

}  // namespace render
