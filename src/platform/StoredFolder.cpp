/*
 * Converts between the file system's paths, the backslash form kept in documents and the texts
 * shown in windows. Each direction changes both the separators and the encoding where its form
 * needs it.
 */
#include "platform/StoredFolder.h"

#include <algorithm>
#include <system_error>

#include "platform/CodePage.h"
#include "platform/FileSystem.h"

namespace platform {

std::string StoredPathOf(const std::filesystem::path& path)
{
    if (path.empty())
        return {};
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    if (ec)
        absolute = path;
    std::string text = FromUtf8(absolute.lexically_normal().string());
    std::replace(text.begin(), text.end(), '/', '\\');
    // Stops at one character so that the root stays "\".
    while (text.size() > 1 && text.back() == '\\')
        text.pop_back();
    return text;
}

std::string StoredFolderOf(const std::filesystem::path& folder)
{
    std::string text = StoredPathOf(folder);
    // The root already ends in "\" and gets no second one.
    if (!text.empty() && text.back() != '\\')
        text += '\\';
    return text;
}

std::string PathText(const std::filesystem::path& path)
{
    const std::string bytes = path.string();
    std::string text = FromUtf8(bytes);
    // Converting back shows whether the code page lost a letter; if so, the original bytes are
    // returned.
    return ToUtf8(text) == bytes ? text : bytes;
}

std::filesystem::path PathFromText(std::string_view text)
{
    return std::filesystem::path(IsValidUtf8(text) ? std::string(text) : ToUtf8(text));
}

std::string ShownPathOf(std::string_view storedPath)
{
    std::string text = PathText(MapPath(storedPath));
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

}  // namespace platform
