// Reads a PNG into surface pixel words (blue in the low byte), for comparing
// pictures in tests.
#pragma once

#include <png.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace rendertest {

// Decodes in two libpng stages, header then pixels, into width times height words, top row first
// without padding.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

inline bool ReadPng(const std::string& path, Picture& picture, std::string& error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error = image.message;
        return false;
    }
    // Chosen between the stages, so libpng converts whatever the file holds to four bytes a pixel.
    image.format = PNG_FORMAT_BGRA;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    // Widened before multiplying: 65536 by 65536 wraps to 0 in 32 bits.
    picture.pixels.assign(static_cast<std::size_t>(image.width) * image.height, 0);
    if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    // Clears alpha, so 0xFF2040C0 becomes 0x002040C0.
    for (auto& p : picture.pixels)
        p &= 0x00FFFFFF;
    return true;
}

}  // namespace rendertest
