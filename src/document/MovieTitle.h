// The movie title a document takes from its file.
#pragma once

#include <filesystem>
#include <string>

// The file's name without folder and extension, then "_zev", without
// blanks, "~", "." or "-": the same when the file is opened and saved.
std::string MovieTitleOf(const std::filesystem::path& path);
