// The movie title a document takes from its file.
#pragma once

#include <filesystem>
#include <string>

// The file's name without folder and extension, then "_zev", without
// blanks; a save also drops "~", "." and "-".
std::string MovieTitleOf(const std::filesystem::path& path, bool saving);
