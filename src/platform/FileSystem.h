// Paths stored in documents and settings are Windows-style texts in the
// process code page ("C:\Movies\Intro.zev", "images\a.png"). MapPath is the one
// place where such a text becomes a path of this file system; every file the
// program opens goes through it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Maps a stored Windows path to the file system:
// - The text is converted from the process code page to UTF-8, then every
//   "\" becomes "/".
// - A drive letter ("C:", "d:") maps to the file system root: "C:\tmp\a.txt"
//   is "/tmp/a.txt", whatever the letter, and "C:a.txt" is "/a.txt". A network
//   path "\\server\share\x" is "/server/share/x"; a rooted path without drive
//   ("\usr\x") starts at the root too. A relative path stays relative to the
//   current folder.
// - When the path does not exist as written, each component is looked up
//   without regard to case, from the first one on; the first component
//   that matches nothing, and everything after it, is kept as written, so the
//   result also names a file still to be created.
// - When nothing is found through the code page, and the raw text is itself
//   valid UTF-8 (a path that came from this file system), the raw text is
//   mapped the same way.
std::filesystem::path MapPath(std::string_view windowsPath);

// Reads a whole file. Returns false, with `error` set to an errno value, when
// the file cannot be opened or read.
bool ReadWholeFile(const std::filesystem::path& file, std::string& bytes, int* error = nullptr);

// Reads a whole regular file of at most `limit` bytes. A folder, a device or
// a FIFO is refused without waiting on it. On failure `problem` says why in
// words that can follow the file's name ("No such file or directory", "it is
// a folder, not a file", "it is larger than 16 MB").
bool ReadRegularFile(const std::filesystem::path& file, std::string& bytes, size_t limit, std::string& problem);
// A size for messages: "16 MB", "64 KB", "100 bytes".
std::string SizeText(size_t bytes);

// What failed in WriteWholeFile.
enum class WriteFailure { None, Create, Write };

// Writes `bytes` as the whole new content of `file`. The bytes go to a new file
// in the same folder that then replaces the target, so a failed write leaves an
// existing target intact. A file that may not be written is not replaced. A
// symbolic link is written through to its target.
// A new file gets the usual permissions (0666 less the umask); an existing one
// keeps its own.
WriteFailure WriteWholeFile(const std::filesystem::path& file, std::string_view bytes, int* error = nullptr);

}  // namespace platform
