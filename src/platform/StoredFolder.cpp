#include "platform/StoredFolder.h"

#include <algorithm>
#include <system_error>

#include "platform/CodePage.h"

namespace platform {

std::string StoredFolderOf(const std::filesystem::path& folder)
{
    if (folder.empty())
        return {};
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
    if (ec)
        absolute = folder;
    std::string text = FromUtf8(absolute.lexically_normal().string());
    std::replace(text.begin(), text.end(), '/', '\\');
    if (text.empty() || text.back() != '\\')
        text += '\\';
    return text;
}

}  // namespace platform
