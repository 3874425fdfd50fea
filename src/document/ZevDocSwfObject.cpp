// Placing a SWF file or an animated GIF as one object, and the HTML5
// runtime choice.
#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "model/movie/ZevMovie.h"

void CZevDoc::ClearLabelFrames() { m_LabelFrames.DeleteAll(); }

int CZevDoc::ImportSwfAsObject(const std::string& path)
{
    // The labels only serve this import's key frames.
    ClearLabelFrames();
    const int imported = CurrentMovie().ImportSwfAsObject(path);
    ClearLabelFrames();
    return imported;
}

int CZevDoc::ImportAnimatedGif(const std::string& path) { return CurrentMovie().ImportAnimatedGif(path); }
int CZevDoc::ImportMediaAsSymbol(const std::string& path, int width, int height)
{
    return CurrentMovie().ImportFlvAsMovieClip(path, width, height);
}
int CZevDoc::Import3DModel(const std::string& modelFile, int width, int height, const std::string& textureFile)
{
    return CurrentMovie().Import3DModel(modelFile, width, height, textureFile);
}

bool CZevDoc::SwitchToActionScript3()
{
    if (GetExportFlashVersion() < 9)
        m_SwfVersion = 9;
    return true;
}

bool CZevDoc::UsesOwnHtml5Runtime() const
{
    return m_Html5Export == 1 && GetMainFrameState().m_SkillLevel != kStyleHtml5Pages;
}
