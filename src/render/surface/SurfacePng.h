// A surface as a PNG picture.
#pragma once

#include <filesystem>
#include <string>

class CDibSurface;

namespace render {

// False (with the reason in `error`) for a surface that was never created or
// a file that cannot be written; an existing file is then left as it was.
bool WriteSurfacePng(const CDibSurface& surface, const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace render
