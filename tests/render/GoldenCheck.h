// Compares a drawing with its checked-in picture under tests/data/render.
// PELLWICK_UPDATE_GOLDEN=1 rewrites the picture instead; a drawing that
// differs is kept in the build folder for a look.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "PngRead.h"
#include "render/surface/DibSurface.h"
#include "render/surface/SurfacePng.h"

namespace rendertest {

// Has to return void, because the ASSERT macros and GTEST_SKIP leave by a plain return. They end
// only this function, so a caller's later statements would still run.
inline void ExpectGoldenPicture(const CDibSurface& surface, const std::string& name) {
    const std::filesystem::path golden = std::filesystem::path(PELLWICK_TEST_DATA) / "render" / (name + ".png");
    const char* update = std::getenv("PELLWICK_UPDATE_GOLDEN");
    // An unset variable gives null, and only the first character is looked at. In this mode
    // nothing is compared.
    if (update && *update == '1') {
        std::string error;
        ASSERT_TRUE(render::WriteSurfacePng(surface, golden, &error)) << error;
        GTEST_SKIP() << "rewrote " << golden;
    }

    Picture expected;
    std::string error;
    ASSERT_TRUE(ReadPng(golden.string(), expected, error)) << golden << ": " << error;
    // Both sizes must match before the loop, which indexes the surface's bits by the picture's
    // width and height.
    ASSERT_EQ(expected.width, surface.GetWidth());
    ASSERT_EQ(expected.height, surface.GetHeight());
    int differing = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x)
            if (expected.pixels[static_cast<std::size_t>(y) * expected.width + x] !=
                surface.GetBits()[static_cast<std::size_t>(y) * surface.GetWidth() + x]) {
                // The scan goes row by row, so the position kept is the topmost difference, and
                // the leftmost within that row.
                if (differing++ == 0)
                    firstX = x, firstY = y;
            }
    if (differing) {
        const auto folder = std::filesystem::path(PELLWICK_BUILD_DIR) / "render-pictures";
        std::filesystem::create_directories(folder);
        const auto drawn = folder / (name + ".png");
        render::WriteSurfacePng(surface, drawn);
        ADD_FAILURE() << differing << " pixels differ from " << golden << ", first at (" << firstX << ", "
                      << firstY << "); the drawing is in " << drawn;
    }
}

}  // namespace rendertest
