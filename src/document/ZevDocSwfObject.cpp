// Placing a SWF file or an animated GIF as one object, and the HTML5
// runtime choice.
#include <cctype>

#include "document/LibraryItems.h"
#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/sprite/ShapeSprite.h"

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
namespace {

// The file's title (its name without folder or extension, either slash)
// after "__", anything a class name cannot hold made "_".
std::string TextureClassName(const std::string& textureFile)
{
    std::string title = textureFile.substr(textureFile.find_last_of("/\\") + 1);
    title = title.substr(0, title.rfind('.'));
    for (char& c : title)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '$')
            c = '_';
    return "__" + title;
}

}  // namespace

int CZevDoc::Import3DModel(const std::string& modelFile, int width, int height, const std::string& textureFile)
{
    CZevMovie& movie = CurrentMovie();
    if (!movie.Import3DModel(modelFile, width, height, textureFile))
        return 0;
    if (textureFile.empty())
        return 1;
    // The model's script draws its material from a library bitmap class.
    CShapeImported3DSprite* model = nullptr;
    for (int i = movie.GetShapeParentCount() - 1; i >= 0 && !model; --i)
        model = dynamic_cast<CShapeImported3DSprite*>(movie.GetShapeParent(i));
    if (!model)
        return 1;
    auto* bitmap = new CDavBitmap(MakeRelativePath(textureFile));
    auto* entry = new CLibBitmap(bitmap);
    entry->OwnItem();
    if (!AddLibBitmap(entry)) {
        delete entry;
        return 1;
    }
    bitmap->m_strClass = TextureClassName(textureFile);
    bitmap->m_strBaseClass = "flash.display.BitmapData";
    bitmap->m_bExport = 1;
    model->SetTextureClass(bitmap->m_strClass);
    return 1;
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
