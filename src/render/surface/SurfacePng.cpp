/*
 * Passes a surface's size and pixel words unconverted to the PNG writer and returns its result,
 * with failures reported through `error`.
 */
#include "render/surface/SurfacePng.h"

#include "platform/PngFile.h"
#include "render/surface/DibSurface.h"

namespace render {

bool WriteSurfacePng(const CDibSurface& surface, const std::filesystem::path& path, std::string* error) {
    return platform::WritePngFile(path, surface.GetWidth(), surface.GetHeight(), surface.GetBits(),
                                  surface.GetWidth(), error);
}

}  // namespace render
