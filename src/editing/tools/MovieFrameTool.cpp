/*
 * A drag shifts the movie frame's offset by the pointer's travel since the press, and its end
 * hands over to the default tool.
 */
#include "editing/tools/MovieFrameTool.h"

#include "editing/tools/ToolRegistry.h"

namespace tools {

IntPoint DraggedFrameOffset(IntPoint start, IntPoint point, float zoom, IntPoint startOffset)
{
    // Zero, negative and NaN zooms become 1. With zoom 2, travel (75, -15) and offset (10, 10),
    // the result is (47, 3).
    if (!(zoom > 0.0f))
        zoom = 1.0f;
    return IntPoint{static_cast<int>(static_cast<float>(point.x - start.x) / zoom) + startOffset.x,
                    static_cast<int>(static_cast<float>(point.y - start.y) / zoom) + startOffset.y};
}

void CDragMovieFrameTool::OnLButtonDown(unsigned flags, IntPoint point)
{
    // Kept for the whole drag: moves are measured from the press, so truncation does not add up.
    m_ptStartFrameOffset = Frame().GetMovieFrameOffset();
    CViewDragTool::OnLButtonDown(flags, point);
}

void CDragMovieFrameTool::OnMouseMove(unsigned flags, IntPoint point)
{
    ToolSession& s = Session();
    if (!s.m_bDragging || !(flags & kMkLButton))
        return;
    // The frame and the stage follow the pointer.
    Frame().SetMovieFrameOffset(DraggedFrameOffset(s.m_ptDragStart, point, Zoom(), m_ptStartFrameOffset));
    s.m_ptDragLast = point;
    Frame().RedrawStage();
}

void CDragMovieFrameTool::OnLButtonUp(unsigned flags, IntPoint point)
{
    if (!EndViewDrag(flags, point))
        return;
    m_Registry.HandOverToDefaultTool();
}

}  // namespace tools
