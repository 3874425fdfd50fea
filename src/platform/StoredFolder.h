// Documents and settings keep paths as Windows-style texts in the process
// code page; the user, the choosers and the file operations see the file
// system's own paths. MapPath (platform/FileSystem.h) goes from the stored
// form to the file system; the functions here go back, and give a stored
// path as the user reads it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The stored form of a path of this file system: absolute, every "/" turned
// into "\", converted from UTF-8 to the process code page, without a trailing
// "\" ("/home/u/a.png" gives "\home\u\a.png", "/" gives "\"). MapPath of the
// result finds the path again. An empty path gives an empty text.
std::string StoredPathOf(const std::filesystem::path& path);

// The same for a folder, with one trailing "\" ("/home/u/Work" gives
// "\home\u\Work\").
std::string StoredFolderOf(const std::filesystem::path& folder);

// A path or a name of this file system as the program's texts hold it, for
// a list, a folder box or a message: its own separators, its letters in the
// process code page, which the windows show; a name with letters the code
// page lacks keeps the file system's bytes, so that nothing of it is lost.
// MapPath finds the path again from either.
std::string PathText(const std::filesystem::path& path);
// The way back: a text shown or typed in the program's windows as a path of
// this file system (separators and letters as given, nothing looked up).
std::filesystem::path PathFromText(std::string_view text);

// A stored path as the user reads it, for a chooser's start, a folder box or
// a message: the PathText of MapPath's result, without a trailing "/" unless
// it is the root ("\home\u\Work\" gives "/home/u/Work"). Empty stays empty.
std::string ShownPathOf(std::string_view storedPath);

}  // namespace platform
