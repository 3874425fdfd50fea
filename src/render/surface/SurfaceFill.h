// Fills of a whole surface that write each pixel once.
#pragma once

#include "render/surface/DibSurface.h"

namespace render {

// What surface.Clear(outside) and then surface.FillRect(x, y, width,
// height, r, g, b) leave, without writing the rectangle twice.
void ClearAroundRect(CDibSurface& surface, COLORREF outside, int x, int y, int width, int height, int r, int g,
                     int b);

}  // namespace render
