/*
 * Saves a modified document under an "AutoSave_" name beside its own file and leaves it marked as
 * modified.
 */
#include <filesystem>

#include "document/ZevDoc.h"

void CZevDoc::AutoSave()
{
    if (m_DocumentFolder.empty() || m_SavePath.empty() || !IsModified())
        return;
    const std::filesystem::path own(m_SavePath);
    const int modified = IsModified();
    SaveDocumentFile(own.parent_path() / ("AutoSave_" + own.filename().string()), 1);
    if (modified)
        SetModifiedFlag(1);
}
