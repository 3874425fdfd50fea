// A 40 x 30 picture for picture fills: red and green ramps along x and y and
// a blue checkerboard that shows half a pixel of drift at once.
#pragma once

#include <cstdint>
#include <filesystem>

#include "render/image/Image.h"

// With `alpha` the file keeps an (opaque) alpha channel, which an export
// keeps lossless.
inline bool WriteFillPicture(const std::filesystem::path& png, bool alpha = false)
{
    render::Image picture;
    if (!render::AllocateImage(picture, 40, 30, false))
        return false;
    picture.hasAlpha = alpha;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            picture.pixels[static_cast<std::size_t>(y) * 40 + x] =
                0xFF000000u | static_cast<std::uint32_t>(x * 6) << 16 | static_cast<std::uint32_t>(y * 8) << 8 |
                (((x ^ y) & 1) ? 0xC0u : 0x40u);
    return render::WriteImageFile(png.string(), picture) == render::kImageOk;
}
