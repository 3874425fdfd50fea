#include "timeline/FrameThumbnail.h"

#include <algorithm>

#include "document/ZevDoc.h"
#include "model/movie/StageFrame.h"
#include "ui/Dc.h"

void DrawKeyFrameThumbnail(ui::CDC& dc, CZevDoc& doc, int index, const platform::RECT& r, float scale)
{
    CHeadlessStageView view(std::max(1, static_cast<int>(r.right - r.left)), std::max(1, static_cast<int>(r.bottom - r.top)));
    CStageDrawSettings& s = view.Settings();
    s.stageColor = s.workAreaColor = doc.GetBackgroundColor();
    s.movieWidth = doc.m_MovieWidth;
    s.movieHeight = doc.m_MovieHeight;
    s.currentFrame = index;
    s.antiAlias = 1;
    const IntPoint stage = view.StageTopLeft();
    const IntPoint origin{static_cast<int>(-stage.x * scale), static_cast<int>(-stage.y * scale)};
    DrawTimelineFrame(view, doc.CurrentMovie(), index, 0, origin, scale);
    if (view.GetDibSurface().IsCreated())
        dc.DrawSurface(view.GetDibSurface(), r.left, r.top);
}
