// A picture file placed as one rectangle filled with the picture, the
// picture's own size in pixels, centred on the stage.
#include <string>

#include "model/movie/ImageImport.h"

#include "model/MainFrameState.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"

namespace {

// Objects > Select/Move: the select tool after an import.
constexpr int kSelectMoveCommand = 32882;
constexpr int kStageCentreX = 319;
constexpr int kStageCentreY = 203;

}  // namespace

int ImportImageIntoMovie(CZevMovie& movie, const std::string& path)
{
    CMainFrameState& main = GetMainFrameState();
    const bool known = movie.FindBitmapByFile(path) != nullptr;
    // The loader reports a file it cannot read.
    CShapeBitmap* bitmap = movie.GetBitmapForFile(path);
    CVKeyFrame* keyFrame = bitmap ? movie.GetKeyFrame(main.m_CurrentFrame) : nullptr;
    if (!keyFrame || bitmap->GetWidth() <= 0 || bitmap->GetHeight() <= 0) {
        main.PostCommand(kSelectMoveCommand);
        return 0;
    }
    const int w = bitmap->GetWidth();
    const int h = bitmap->GetHeight();
    std::string name;
    movie.ProposeShapeName(name);
    auto* definition = new NSidedShape(name, 1);
    definition->AssignTopLevelInMovie();
    movie.AddShapeParent(definition);
    definition->SetFillBitmap(bitmap);
    auto* record = new NSidedByFrame(definition, 0xFFFFFF, 0, 0, 1);
    const int left = static_cast<int>(w * 0.5), right = w - left;
    const int top = static_cast<int>(h * 0.5), bottom = h - top;
    const float x0 = static_cast<float>(kStageCentreX - left), x1 = static_cast<float>(kStageCentreX + right);
    const float y0 = static_cast<float>(kStageCentreY - top), y1 = static_cast<float>(kStageCentreY + bottom);
    record->AddLineVertex(x0, y0, 0);
    record->AddLineVertex(x1, y0, 0);
    record->AddLineVertex(x1, y1, 0);
    record->AddLineVertex(x0, y1, 0);
    if (!movie.AddInstanceToFrames(keyFrame, record)) {
        // Cancelled: a picture loaded only for this object goes with it.
        if (const int slot = movie.FindShapeBitmap(bitmap); !known && slot >= 0) {
            movie.m_ShapeBitmaps.SetAt(slot, nullptr);
            delete bitmap;
        }
        main.PostCommand(kSelectMoveCommand);
        return 0;
    }
    // The picture lies unscaled at the rectangle's corner in every frame.
    movie.PropagateDefinitionChange(definition);
    main.RefreshFrameViews();
    keyFrame->SelectOnly(record);
    main.PostCommand(kSelectMoveCommand);
    return 1;
}
