/*
 * Draws key frames into an off-screen stage view and copies the finished picture to a device
 * context. ShowDocumentIn comes first, because it gives the view the movie's size and background
 * and creates the surface that is drawn on and copied. The current frame and the appearance
 * numbers are then set for each key frame just before it draws itself. The story board reuses one
 * view for its whole page, while a single preview fills a view of its own.
 */
#include "timeline/FrameThumbnail.h"

#include <algorithm>

#include "document/ZevDoc.h"
#include "model/movie/StageFrame.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "timeline/StoryBoard.h"
#include "ui/Dc.h"
#include "ui/UiHost.h"

void TakePreviewLook(CStageDrawSettings& s)
{
    const ui::CUiHost::StageLook look = ui::UiHost().PreviewLook();
    s.antiAlias = look.antiAlias;
    s.wireframe = look.wireFrame;
    s.bonesColor = look.bonesColor;
}

// Only the settings and the surface are prepared here. The current frame stays as it was, so
// callers set it before they draw.
bool ShowDocumentIn(CHeadlessStageView& view, const CZevDoc& doc)
{
    CStageDrawSettings& s = view.Settings();
    s.stageColor = s.workAreaColor = doc.GetBackgroundColor();
    s.movieWidth = doc.m_MovieWidth;
    s.movieHeight = doc.m_MovieHeight;
    CDibSurface& surface = view.GetDibSurface();
    surface.EnsureSize(view.GetClientWidth(), view.GetClientHeight());
    return surface.IsCreated();
}

bool DrawKeyFrameStagePreview(CHeadlessStageView& view, CZevDoc& doc, int index)
{
    CZevMovie& movie = doc.CurrentMovie();
    CVKeyFrame* frame = index >= 0 && index < movie.GetKeyFrameCount() ? movie.m_KeyFrames.GetAt(index) : nullptr;
    // A negative index, one past the end, an empty slot and a group entry all end here, before the
    // view is touched.
    if (!frame || frame->IsGroup())
        return false;
    ShowDocumentIn(view, doc);
    CStageDrawSettings& s = view.Settings();
    s.currentFrame = index;
    TakePreviewLook(s);
    // Transitions act by the record's place among the key frames that show it.
    movie.NumberAppearances(index, 0);
    frame->DrawStagePreview(view);
    return view.GetDibSurface().IsCreated();
}

void DrawKeyFrameStagePreview(ui::CDC& dc, CZevDoc& doc, int index, const platform::RECT& area)
{
    // An empty or inverted area still gives a view of one pixel by one pixel, so the surface never
    // gets a zero or negative size.
    CHeadlessStageView view(std::max(1, static_cast<int>(area.right - area.left)),
                            std::max(1, static_cast<int>(area.bottom - area.top)));
    if (DrawKeyFrameStagePreview(view, doc, index))
        dc.DrawSurface(view.GetDibSurface(), area.left, area.top);
}

void DrawStoryBoardCells(ui::CDC& dc, CZevDoc& doc, const StoryBoardLayout& layout, const platform::RECT& area)
{
    CHeadlessStageView view(std::max(1, static_cast<int>(area.right - area.left)),
                            std::max(1, static_cast<int>(area.bottom - area.top)));
    if (!ShowDocumentIn(view, doc))
        return;
    CStageDrawSettings& s = view.Settings();
    CDibSurface& surface = view.GetDibSurface();
    // The page is white; each cell shows the movie's background.
    surface.Clear(render::MakeColorRef(255, 255, 255));
    // The stage in view pixels with no canvas offset: each cell's frame is
    // the stage's top-left corner.
    const IntPoint stage = view.StageTopLeft();
    const CRect stageRect{stage.x, stage.y, stage.x + static_cast<int>(doc.m_MovieWidth),
                          stage.y + static_cast<int>(doc.m_MovieHeight)};
    CZevMovie& movie = doc.CurrentMovie();
    const int columns = std::max(1, layout.columns);
    for (int cell = 0; cell < layout.shown; ++cell) {
        // Cells are counted from the first key frame on the page: with first 12, cell 3 shows key
        // frame 15. A skipped entry still uses up its cell, so the ones after it keep their
        // places.
        CVKeyFrame* frame = movie.m_KeyFrames.GetAt(layout.first + cell);
        if (!frame || frame->IsGroup())
            continue;
        s.currentFrame = layout.first + cell;
        movie.NumberAppearances(layout.first + cell, 0);
        // Cells run left to right, then down: with 4 columns, cell 6 goes to column 2 of row 1,
        // both counted from 0.
        frame->DrawThumbnailCell(view, columns, cell % columns, cell / columns, StoryBoardLayout::kGap,
                                 layout.captionBand, layout.scale, stageRect, IntPoint{0, 0});
    }
    dc.DrawSurface(surface, area.left, area.top);
}
