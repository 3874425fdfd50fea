// Pictures read from files and compared: the peak signal-to-noise ratio
// over red, green and blue, and exact equality.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "render/image/Image.h"

inline render::Image Read(const std::filesystem::path& png)
{
    render::Image image;
    EXPECT_EQ(render::ReadImageFile(png.string(), image), render::kImageOk) << png;
    return image;
}

// 0 for pictures of different sizes, 99 for equal ones.
inline double Psnr(const render::Image& a, const render::Image& b)
{
    if (a.width != b.width || a.height != b.height || a.pixels.empty())
        return 0;
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        for (int shift : {0, 8, 16}) {
            const double d = static_cast<double>((a.pixels[i] >> shift) & 0xFF) - ((b.pixels[i] >> shift) & 0xFF);
            sum += d * d;
        }
    const double mse = sum / (a.pixels.size() * 3.0);
    return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

inline bool SamePixels(const render::Image& a, const render::Image& b)
{
    if (a.width != b.width || a.height != b.height)
        return false;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        if ((a.pixels[i] & 0xFFFFFF) != (b.pixels[i] & 0xFFFFFF))
            return false;
    return true;
}
