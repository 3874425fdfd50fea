// What sounds and bitmaps share: their users count them, scripts reach them
// by an export name, the dependency listing marks them, and their files are
// looked for the same way.
#pragma once

#include <string>

#include "model/DocumentHost.h"
#include "model/UseCounted.h"

class CSharedMedia : public CUseCounted {
public:
    PELLWICK_RUNTIME_CLASS(CSharedMedia)
    // ActionScript 3 documents export under the class name (with the export
    // flag), earlier ones under the linkage name.
    int IsExportedForScript(const CDocumentHost& document) const;
    std::string GetExportName(const CDocumentHost& document) const;
    void SetExportName(const CDocumentHost& document, const std::string& name);
    // Whether an ActionScript 3 document's movie carries the item's class.
    int GetExportFlag() const { return m_bExport; }
    void SetExportFlag(int exported) { m_bExport = exported ? 1 : 0; }

    int m_bExport = 1;
    std::string m_strName;
    std::string m_strLinkage;
    std::string m_strClass;
    std::string m_strBaseClass;
    // Set by the dependency listing while something uses the object.
    int m_UsedMark = 0;
};

// Whether a stored path names an existing file (through MapPath).
bool StoredFileExists(const std::string& path);
// Looks for a media file: the stored path resolved, then the document's
// alternate media folder, then the user's choice in the missing-file dialog
// (`message` followed by the path). 1 when found, `storedPath` then updated;
// 0 when the user gave no new path.
int LocateStoredFile(CDocumentHost& document, std::string& storedPath, const std::string& message,
                     CDocumentHost::MissingFileKind kind);
