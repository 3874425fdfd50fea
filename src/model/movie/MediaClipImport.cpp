// A video or a 3D model placed as one clip of the chosen size, centred on the
// stage and selected; the exported movie plays the file itself.
#include <string>

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"

namespace {

constexpr int kClipSelectMoveCommand = 32882;
constexpr float kClipStageCentreX = 319, kClipStageCentreY = 203;

// The new record into the frames the user chooses, selected, with the select
// tool back; 0 when the user cancelled.
int PlaceImported(CZevMovie& movie, CMainFrameState& main, CVKeyFrame* keyFrame, ShapeByFrame* record)
{
    // The record is selected only after this succeeds; a cancel still brings the select tool back.
    if (!movie.AddInstanceToFrames(keyFrame, record)) {
        main.PostCommand(kClipSelectMoveCommand);
        return 0;
    }
    main.RefreshFrameViews();
    keyFrame->SelectOnly(record);
    main.PostCommand(kClipSelectMoveCommand);
    return 1;
}

}  // namespace

// Builds two levels: a clip placed in this movie, and inside the clip's own movie the video
// itself. The clip's origin sits at the stage centre and the video is shifted around that origin,
// so the clip's position is the middle of the picture.
int CZevMovie::ImportFlvAsMovieClip(const std::string& path, int width, int height)
{
    CDocumentHost& host = GetDocumentHost();
    CMainFrameState& main = GetMainFrameState();
    CVKeyFrame* keyFrame = GetKeyFrame(main.m_CurrentFrame);
    // Refuses before anything is created. The path is only tested for being empty; the file is not
    // opened here.
    if (!keyFrame || path.empty() || width <= 0 || height <= 0) {
        main.PostCommand(kClipSelectMoveCommand);
        return 0;
    }
    std::string name;
    MakeUniqueFlvName(name);
    auto* clip = new CShapeFlvSprite(name);
    clip->AssignTopLevel(*this);
    AddShapeParent(clip);
    clip->InitMovie(host);
    // The video goes into key frame 0 of this inner movie, so the movie must be set up and have a
    // frame before the video is made.
    CZevMovie* own = clip->GetMovie();
    if (own && own->GetKeyFrameCount() == 0)
        own->AppendNewKeyFrame();
    auto* record = new CFlvSpriteByFrame;
    record->SetShape(clip);
    // No half size is taken off here, because the video inside is already centred on the clip's
    // origin.
    record->m_X = kClipStageCentreX;
    record->m_Y = kClipStageCentreY;
    if (own && own->GetKeyFrame(0)) {
        auto* video = new CShapeFlv(name, host.MakeRelativePath(path), width, height);
        // The video's definition is registered with the clip's movie, not with the one the user is
        // editing.
        video->AssignTopLevel(*own);
        own->AddShapeParent(video);
        auto* placed = new CFlvByFrame;
        placed->SetShape(video);
        // Half the size is cut to a whole pixel before the sign is changed: a width of 321 gives
        // -160, which puts the left edge at 319 - 160 = 159 on the stage.
        placed->m_X = static_cast<float>(-static_cast<int>(video->GetVideoWidth() * 0.5));
        placed->m_Y = static_cast<float>(-static_cast<int>(video->GetVideoHeight() * 0.5));
        own->GetKeyFrame(0)->AddShape(placed);
    }
    // Placed last, when the clip already has its content.
    return PlaceImported(*this, main, keyFrame, record);
}

// Unlike the video, the model needs no inner record: the definition itself carries the file, the
// size and the texture, and its own movie gets at most an empty key frame.
int CZevMovie::Import3DModel(const std::string& modelFile, int width, int height, const std::string& textureFile)
{
    CDocumentHost& host = GetDocumentHost();
    CMainFrameState& main = GetMainFrameState();
    CVKeyFrame* keyFrame = GetKeyFrame(main.m_CurrentFrame);
    if (!keyFrame || modelFile.empty() || width <= 0 || height <= 0) {
        main.PostCommand(kClipSelectMoveCommand);
        return 0;
    }
    std::string name;
    MakeUnique3DImportName(name);
    auto* definition =
        new CShapeImported3DSprite(name, host.MakeRelativePath(modelFile), CRect{0, 0, width, height});
    // The texture is optional; without one the path stays empty and is not made relative.
    definition->SetTextureFile(textureFile.empty() ? std::string() : host.MakeRelativePath(textureFile));
    definition->InitMovie(host);
    if (CZevMovie* own = definition->GetMovie(); own && own->GetKeyFrameCount() == 0)
        own->AppendNewKeyFrame();
    definition->AssignTopLevelInMovie();
    AddShapeParent(definition);
    auto* record = new CImported3DSpriteByFrame;
    record->SetShape(definition);
    // The size rectangle starts at 0, 0, so the record's position is its top left corner: 300 by
    // 201 gives x = 319 - 150 = 169 and y = 203 - 100 = 103.
    record->m_X = kClipStageCentreX - static_cast<int>(width * 0.5);
    record->m_Y = kClipStageCentreY - static_cast<int>(height * 0.5);
    return PlaceImported(*this, main, keyFrame, record);
}
