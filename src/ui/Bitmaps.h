// Bitmap handles for pixels the program makes itself (image lists, button
// pictures derived from resources); freed with DeleteBitmap like loaded ones.
#pragma once

#include <memory>

#include "platform/ui/WinTypes.h"
#include "render/surface/DibSurface.h"

namespace ui {

// Null for an empty surface.
platform::HBITMAP CreateBitmapFromSurface(std::unique_ptr<CDibSurface> surface);

}  // namespace ui
