// Writing 32-bit pictures as PNG files, so a person can look at what the
// renderer drew.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

// Writes width × height pixels, rows top-down and `stride` words apart, each a
// word of blue (low byte), green and red (the top byte is ignored), as an
// 8-bit RGB PNG, through a ReplacingFile (so under its output rule). On
// failure returns false and says why in `error`.
bool WritePngFile(const std::filesystem::path& path, int width, int height, const std::uint32_t* pixels,
                  int stride, std::string* error = nullptr);

}  // namespace platform
