// An animated GIF placed as one clip of the picture's size, centred on the
// stage; the exported movie plays the file through the GIF player classes.
#include <cstdint>
#include <fstream>
#include <string>

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "platform/FileSystem.h"

namespace {

// Posted on every way out of the import, whether it is refused, cancelled or completed.
constexpr int kGifSelectMoveCommand = 32882;
constexpr int kGifStageCentreX = 319;
constexpr int kGifStageCentreY = 203;

// The logical screen size of a GIF file; false for a file that is not one.
bool ReadGifSize(const std::string& path, int& width, int& height)
{
    std::ifstream in(platform::MapPath(path), std::ios::binary);
    unsigned char head[10] = {};
    // A file that did not open or holds fewer than ten bytes stops here, before either size is
    // written.
    if (!in.read(reinterpret_cast<char*>(head), sizeof head))
        return false;
    const std::string signature(reinterpret_cast<const char*>(head), 6);
    if (signature != "GIF87a" && signature != "GIF89a")
        return false;
    // Both sizes are stored low byte first: the bytes 0x40 0x01 give 64 + 256 = 320.
    width = head[6] | (head[7] << 8);
    height = head[8] | (head[9] << 8);
    // A picture with a zero side is refused, though its signature is right.
    return width > 0 && height > 0;
}

}  // namespace

int CZevMovie::ImportAnimatedGif(const std::string& path)
{
    CDocumentHost& host = GetDocumentHost();
    CMainFrameState& main = GetMainFrameState();
    int width = 0, height = 0;
    CVKeyFrame* keyFrame = GetKeyFrame(main.m_CurrentFrame);
    // Both tests come before anything is created, so a refusal leaves the movie as it was.
    if (!keyFrame || !ReadGifSize(path, width, height)) {
        main.PostCommand(kGifSelectMoveCommand);
        return 0;
    }
    std::string name;
    MakeUniqueGifSpriteName(name);
    auto* definition = new CShapeGifSprite(name, host.MakeRelativePath(path), CRect{0, 0, width, height});
    definition->InitMovie(host);
    // The clip's own movie gets a key frame only if InitMovie left it with none, so it never ends
    // up with a second one from here.
    if (CZevMovie* own = definition->GetMovie(); own && own->GetKeyFrameCount() == 0)
        own->AppendNewKeyFrame();
    definition->AssignTopLevelInMovie();
    AddShapeParent(definition);
    auto* record = new CGifSpriteByFrame;
    record->SetShape(definition);
    // The record's position is the picture's top left corner, hence the shift by half the size.
    // The half is cut to a whole pixel: a width of 101 gives 319 - 50 = 269, a height of 51 gives
    // 203 - 25 = 178.
    record->m_X = static_cast<float>(kGifStageCentreX - static_cast<int>(width * 0.5));
    record->m_Y = static_cast<float>(kGifStageCentreY - static_cast<int>(height * 0.5));
    if (!AddInstanceToFrames(keyFrame, record)) {
        main.PostCommand(kGifSelectMoveCommand);
        return 0;
    }
    main.RefreshFrameViews();
    keyFrame->SelectOnly(record);
    main.PostCommand(kGifSelectMoveCommand);
    return 1;
}
