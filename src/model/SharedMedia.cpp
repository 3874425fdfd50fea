/*
 * Picks the script export name of shared media by document type, and finds media files whose
 * stored path may no longer hold. LocateStoredFile tries the resolved path, the alternate folder
 * and then the user, and rewrites the stored path only in the last two cases.
 */
#include "model/SharedMedia.h"

#include <system_error>

#include "model/DocumentHost.h"
#include "platform/FileSystem.h"
#include "platform/StoredFolder.h"

int CSharedMedia::IsExportedForScript(const CDocumentHost& document) const
{
    if (document.IsAS3())
        return !m_strClass.empty() && m_bExport != 0;
    return !m_strLinkage.empty();
}

std::string CSharedMedia::GetExportName(const CDocumentHost& document) const
{
    return document.IsAS3() ? m_strClass : m_strLinkage;
}

void CSharedMedia::SetExportName(const CDocumentHost& document, const std::string& name)
{
    (document.IsAS3() ? m_strClass : m_strLinkage) = name;
}

bool StoredFileExists(const std::string& path)
{
    if (path.empty())
        return false;
    // With the error code overload a file system error counts as "does not exist" instead of
    // throwing.
    std::error_code ec;
    return std::filesystem::exists(platform::MapPath(path), ec);
}

int LocateStoredFile(CDocumentHost& document, std::string& storedPath, const std::string& message,
                     CDocumentHost::MissingFileKind kind)
{
    std::string resolved = document.ResolvePath(storedPath);
    if (StoredFileExists(resolved))
        return 1;
    std::string found;
    if (document.FindInAlternateFolder(storedPath, found)) {
        storedPath = found;
        return 1;
    }
    std::string chosen;
    // The user reads the path as the file system has it.
    if (document.AskForMissingFile(message + platform::ShownPathOf(resolved), resolved, chosen, kind) && !chosen.empty() &&
        chosen != resolved) {
        // Reached only with a non-empty path that differs from `resolved`, which was just found
        // missing; the same path again counts as no answer.
        storedPath = chosen;
        return 1;
    }
    return 0;
}
