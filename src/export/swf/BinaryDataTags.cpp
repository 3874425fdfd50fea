#include "export/swf/BinaryDataTags.h"

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "format/swf/ExportSwf.h"
#include "format/swf/SwfMessages.h"
#include "model/DocumentHost.h"
#include "model/binary/SwfBinary.h"
#include "platform/FileSystem.h"

std::vector<SwfBinaryClass> WriteLibraryBinaryData(CExportSwf& writer, const CDocumentHost& document,
                                                   const std::vector<CSwfBinary*>& items, int& lastId)
{
    std::vector<SwfBinaryClass> written;
    for (CSwfBinary* item : items)
        if (item)
            item->m_ExportId = -1;
    for (CSwfBinary* item : items) {
        if (!item || !item->IsExportedForScript(document))
            continue;
        const std::string path = platform::MapPath(document.ResolvePath(item->GetFileName())).string();
        // A folder or a pipe would never give up its bytes.
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error)) {
            const int cause = !std::filesystem::exists(path, error)        ? ENOENT
                              : std::filesystem::is_directory(path, error) ? EISDIR
                                                                           : EINVAL;
            swf_messages::Tell(swf_messages::Text(IDS_COULD_NOT_OPEN_FILE) + " " + path +
                               "\r\nError number = " + std::to_string(cause));
            continue;
        }
        if (!writer.WriteDefineBinaryData(lastId + 1, path))
            continue;
        item->m_ExportId = ++lastId;
        written.push_back({lastId, item->GetLinkageOrClassName(document)});
    }
    return written;
}
