// Documents keep folders as Windows-style texts in the process code page.
// StoredFolderOf is the way back from this file system to such a text.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

// The stored form of a folder of this file system: absolute, every "/" turned
// into "\", converted from UTF-8 to the process code page, with one trailing
// "\" ("/home/u/Work" gives "\home\u\Work\"). MapPath of the result finds the
// folder again. An empty path gives an empty text.
std::string StoredFolderOf(const std::filesystem::path& folder);

}  // namespace platform
