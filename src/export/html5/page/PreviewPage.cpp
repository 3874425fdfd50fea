#include "export/html5/page/PreviewPage.h"

#include <filesystem>
#include <utility>

#include "document/ZevDoc.h"
#include "model/movie/ZevMovie.h"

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

// A movie that plays its output frames (a picker's or the object library's
// preview) has them stand in its key frames' place while the page is
// written, which plays key frames; its own come back on every way out.
class OutputFramesPlayed {
public:
    explicit OutputFramesPlayed(CZevMovie* movie)
        : m_Movie(movie && movie->GetOutputFrameCount() > 0 && (movie->m_OutputMode || movie->m_OutputOverlay)
                      ? movie
                      : nullptr)
    {
        if (!m_Movie)
            return;
        m_Mode = std::exchange(m_Movie->m_OutputMode, 0);
        m_Overlay = std::exchange(m_Movie->m_OutputOverlay, 0);
        std::swap(m_Movie->m_KeyFrames, m_Movie->m_OutputFrames);
    }
    OutputFramesPlayed(const OutputFramesPlayed&) = delete;
    OutputFramesPlayed& operator=(const OutputFramesPlayed&) = delete;
    ~OutputFramesPlayed()
    {
        if (!m_Movie)
            return;
        std::swap(m_Movie->m_KeyFrames, m_Movie->m_OutputFrames);
        m_Movie->m_OutputMode = m_Mode;
        m_Movie->m_OutputOverlay = m_Overlay;
    }

private:
    CZevMovie* m_Movie;
    int m_Mode = 0, m_Overlay = 0;
};

}  // namespace

FolderExportResult WriteHtml5AnimationPage(CZevDoc& doc, const std::string& folder, PageStyle style)
{
    OutputFramesPlayed played(doc.GetMovie());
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
    return ExportHtml5ToFolder(doc, (std::filesystem::path(folder) / "~test.html").string(), style, true);
}

}  // namespace html5
