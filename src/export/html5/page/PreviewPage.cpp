#include "export/html5/page/PreviewPage.h"

#include <filesystem>

#include "document/ZevDoc.h"

namespace html5 {

namespace {

// The document's settings are lent to the preview and given back on every
// way out.
class LentSettings {
public:
    explicit LentSettings(CDocumentSettings& settings) : m_Settings(settings), m_Saved(settings) {}
    LentSettings(const LentSettings&) = delete;
    LentSettings& operator=(const LentSettings&) = delete;
    ~LentSettings() { m_Settings = m_Saved; }

private:
    CDocumentSettings& m_Settings;
    CDocumentSettings m_Saved;
};

}  // namespace

FolderExportResult WriteHtml5AnimationPage(CZevDoc& doc, const std::string& folder, PageStyle style)
{
    LentSettings lent(doc.m_Settings);
    CDocumentSettings& s = doc.m_Settings;
    s.m_bLoadJavascript = 0;
    s.m_nHtml5UseSubdir = 0;
    // A centred canvas that starts with the page's body.
    s.m_bCenterDiv = 1;
    s.m_bCanvasAbsolute = 1;
    s.m_bCanvasResponsive = 0;
    s.m_bCanvasInTable = 0;
    s.m_nHtml5Onload = 0;
    return ExportHtml5ToFolder(doc, (std::filesystem::path(folder) / "~test.html").string(), style);
}

}  // namespace html5
