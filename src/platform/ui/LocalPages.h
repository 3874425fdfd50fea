// The one loader of local pages in the web view. A page of the program's own
// files is given folders when it is opened (its own folder and the program
// folder); every file it then asks for comes as its address has it,
// percent-encoded, is decoded once and is served only when the file it names,
// links followed, lies under one of those folders.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// "%XX" escapes decoded once. False for a malformed escape or a NUL byte.
bool DecodeUriPath(const std::string& encoded, std::string* decoded);

// The path of a local page: a full file path as it is, a file address's path
// decoded; empty for any other address.
std::string LocalPagePath(const std::string& uriOrPath);

// The folders a page may read from: the page's own folder and the program
// folder (the previews' player and the pages' runtime live there); none for
// a page that is no local file.
std::vector<std::filesystem::path> ServedFolders(const std::string& uriOrPath);

// The file a request's path names, or an empty path with the reason, which
// names the file as the file system has it.
std::filesystem::path FindServedFile(const std::string& requestPath, const std::vector<std::filesystem::path>& folders,
                                     std::string* problem);

}  // namespace platform
