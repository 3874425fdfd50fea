/*
 * Turns percent-encoded addresses into file paths and compares them with a list of folders before
 * handing them out. ServedFolders builds that list from a page's address by way of LocalPagePath;
 * FindServedFile decodes each request path and tests it against the list as written and again with
 * links resolved. Nothing is kept between calls, so the caller carries the list from one to the
 * other.
 */
#include "platform/ui/LocalPages.h"

#include <string_view>
#include <system_error>

#include "platform/Ascii.h"
#include "platform/Folders.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Without a trailing separator, which would count as a last empty name.
fs::path Normal(const fs::path& path)
{
    fs::path normal = path.lexically_normal();
    return normal.has_filename() || normal == normal.root_path() ? normal : normal.parent_path();
}

// Compares whole path components, not characters: "/a/bc" seen from "/a/b" is "../bc" and so
// outside. The folder itself gives "." and counts as inside; a relative path measured against an
// absolute one gives an empty result and is refused.
bool Inside(const fs::path& file, const fs::path& folder)
{
    const fs::path relative = file.lexically_relative(Normal(folder));
    return !relative.empty() && *relative.begin() != "..";
}

bool InsideAny(const fs::path& file, const std::vector<fs::path>& folders, bool real)
{
    for (const fs::path& folder : folders) {
        std::error_code ec;
        // A resolved file must be compared with resolved folders, or a folder reached through a
        // link would never match. A folder that cannot be resolved sets ec and is skipped.
        const fs::path root = real ? fs::canonical(folder, ec) : folder.lexically_normal();
        if (!ec && Inside(file, root))
            return true;
    }
    return false;
}

}  // namespace

bool DecodeUriPath(const std::string& encoded, std::string* decoded)
{
    std::string out;
    out.reserve(encoded.size());
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        char c = encoded[i];
        if (c == '%') {
            // Both digits must exist: "%4" at the end of the text is malformed.
            const int high = i + 2 < encoded.size() ? HexDigit(encoded[i + 1]) : -1;
            const int low = high >= 0 ? HexDigit(encoded[i + 2]) : -1;
            if (low < 0)
                return false;
            // "%2F" gives 2 * 16 + 15 = 47, a slash. The result is not scanned again, so "%252F"
            // ends as the text "%2F".
            c = static_cast<char>(high * 16 + low);
            i += 2;
        }
        if (c == '\0')
            return false;
        out += c;
    }
    *decoded = std::move(out);
    return true;
}

std::string LocalPagePath(const std::string& uriOrPath)
{
    if (!uriOrPath.empty() && uriOrPath[0] == '/')
        return uriOrPath;
    if (!AsciiEqualNoCase(std::string_view(uriOrPath).substr(0, 5), "file:"))
        return {};
    std::string rest = uriOrPath.substr(5);
    // Cut before decoding, so an escaped "%3F" or "%23" stays part of the file name.
    rest = rest.substr(0, rest.find_first_of("?#"));
    if (rest.rfind("//", 0) == 0) {
        // file://host/path: only this machine's files.
        const std::size_t slash = rest.find('/', 2);
        const std::string host = rest.substr(2, slash == std::string::npos ? std::string::npos : slash - 2);
        if (!host.empty() && !AsciiEqualNoCase(host, "localhost"))
            return {};
        rest = slash == std::string::npos ? std::string() : rest.substr(slash);
    }
    std::string path;
    if (rest.empty() || rest[0] != '/' || !DecodeUriPath(rest, &path))
        return {};
    return path;
}

std::vector<fs::path> ServedFolders(const std::string& uriOrPath)
{
    const std::string page = LocalPagePath(uriOrPath);
    if (page.empty())
        return {};
    std::error_code ec;
    return {fs::path(page).lexically_normal().parent_path(), fs::absolute(ProgramFolder(), ec)};
}

fs::path FindServedFile(const std::string& requestPath, const std::vector<fs::path>& folders, std::string* problem)
{
    std::string decoded;
    if (!DecodeUriPath(requestPath, &decoded) || decoded.empty() || decoded[0] != '/') {
        *problem = "The address \"" + requestPath + "\" names no file.";
        return {};
    }
    // Folds "..", so "/a/b/../c" is tested as "/a/c".
    const fs::path asked = fs::path(decoded).lexically_normal();
    std::error_code ec;
    const fs::path real = fs::canonical(asked, ec);
    // Outside is said before missing, so that a page learns nothing of
    // files it may not read.
    if (!InsideAny(asked, folders, false) || (!ec && !InsideAny(real, folders, true))) {
        *problem = "\"" + asked.string() + "\" lies outside the folders this page may read.";
        return {};
    }
    if (ec) {
        *problem = "The page \"" + asked.string() + "\" does not exist.";
        return {};
    }
    if (!fs::is_regular_file(real, ec)) {
        *problem = "\"" + asked.string() + "\" is a folder, not a page.";
        if (!fs::is_directory(real, ec))
            *problem = "\"" + asked.string() + "\" is not a file.";
        return {};
    }
    // The resolved path is returned, the same one that was tested against the folders.
    return real;
}

}  // namespace platform
