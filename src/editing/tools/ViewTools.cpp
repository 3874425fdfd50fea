/*
 * Turns presses and drags into calls on the frame that zoom or pan the stage. The click tools act
 * on the press itself, while the drag tools share one press handler and one end, EndViewDrag, and
 * differ in their moves and in what follows the release. Between messages the drag lives in the
 * ToolSession: its start, its last point and the m_bDragging flag that moves and releases check
 * first.
 */
#include "editing/tools/ViewTools.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "editing/tools/ToolRegistry.h"

namespace tools {

// Both ratios are whole-number divisions made before the zoom is applied. A 300 x 40 band in an
// 800 x 600 view gives 2 and 15; at zoom 0.5 that is 7.5, cut to 7. The minimum band size also
// keeps a zero-width or zero-height band from dividing by zero.
float ZoomForBand(int viewWidth, int viewHeight, int bandWidth, int bandHeight, float zoom)
{
    const int kx = bandWidth < 60 ? viewWidth / 60 : viewWidth / bandWidth;
    const int ky = bandHeight < 40 ? viewHeight / 40 : viewHeight / bandHeight;
    const float z = static_cast<float>(static_cast<int>(static_cast<float>(std::max(kx, ky)) * zoom));
    // A band larger than the view in both directions has ratios of 0, so the zoom falls to 0.5.
    return z == 0.0f ? 0.5f : z;
}

// From 0.5 the step goes to 1, not 1.5, so later steps stay on whole zooms.
float ZoomInStep(float zoom) { return zoom >= 0.6f ? zoom + 1.0f : 1.0f; }

float ZoomOutStep(float zoom) { return std::max(zoom - 1.0f, 0.5f); }

namespace {

// A view point in stage units, rounded, measured with the zoom before the
// change.
std::pair<float, float> StagePointAt(IntPoint point, IntPoint origin, float zoom)
{
    // Adding 0.5 before the cut rounds a positive value: 7 pixels from the origin at zoom 2 is
    // 3.5, which becomes 4.
    return {static_cast<float>(static_cast<int>(static_cast<float>(point.x - origin.x) / zoom + 0.5f)),
            static_cast<float>(static_cast<int>(static_cast<float>(point.y - origin.y) / zoom + 0.5f))};
}

}  // namespace

void ZoomTool::ZoomAbout(IntPoint point, float zoom)
{
    ToolSession& s = Session();
    s.m_ptDragStart = s.m_ptDragLast = point;
    // Taken before the frame is told to zoom, since the click was made on the stage as shown at
    // the old zoom and origin.
    const auto [sx, sy] = StagePointAt(point, Origin(), Zoom());
    if (zoom == 1.0f)
        Frame().CenterStage(zoom);
    else
        Frame().ZoomStageOn(zoom, sx, sy);
    Frame().RedrawStage();
}

void ZoomInTool::OnLButtonDown(unsigned, IntPoint point) { ZoomAbout(point, ZoomInStep(Zoom())); }

void ZoomOutTool::OnLButtonDown(unsigned, IntPoint point) { ZoomAbout(point, ZoomOutStep(Zoom())); }

void CViewDragTool::OnLButtonDown(unsigned, IntPoint point)
{
    ToolSession& s = Session();
    s.m_ptDragStart = s.m_ptDragLast = point;
    s.m_bDragging = true;
    CaptureMouse();
}

// Drops the drag without zooming, panning or giving back the saved tool; later moves are then
// ignored.
void CViewDragTool::EndOperation()
{
    Session().m_bDragging = false;
}

// A release with no drag under way goes to the base class, and the false result tells the caller
// to leave the view and the current tool alone.
bool CViewDragTool::EndViewDrag(unsigned flags, IntPoint point)
{
    ToolSession& s = Session();
    if (!s.m_bDragging) {
        CDrawTool::OnLButtonUp(flags, point);
        return false;
    }
    s.m_bDragging = false;
    ReleaseMouse();
    return true;
}

void ZoomInToFitTool::OnMouseMove(unsigned flags, IntPoint point)
{
    ToolSession& s = Session();
    if (!s.m_bDragging || !(flags & kMkLButton))
        return;
    s.m_Feedback.kind = Feedback::kRect;
    s.m_Feedback.a = s.m_ptDragStart;
    s.m_Feedback.b = point;
    s.m_ptDragLast = point;
    Frame().RedrawStage();
}

void ZoomInToFitTool::OnLButtonUp(unsigned flags, IntPoint point)
{
    if (!EndViewDrag(flags, point))
        return;
    ToolSession& s = Session();
    s.m_Feedback = Feedback{};
    // The band ends at the last move, not at the release point. A click without a move leaves both
    // points equal, and ZoomForBand then uses its minimum band.
    const IntPoint a = s.m_ptDragStart, b = s.m_ptDragLast;
    const int cx = (a.x + b.x) / 2, cy = (a.y + b.y) / 2;
    const float zoom = Zoom();
    const auto [sx, sy] = StagePointAt(IntPoint{cx, cy}, Origin(), zoom);
    const IntPoint view = Frame().GetViewSize();
    const float to = ZoomForBand(view.x, view.y, std::abs(b.x - a.x), std::abs(b.y - a.y), zoom);
    if (to == 1.0f)
        Frame().CenterStage(to);
    else
        Frame().ZoomStageOn(to, sx, sy);
    m_Registry.RestoreSavedTool(false);
}

void HandTool::OnMouseMove(unsigned flags, IntPoint point)
{
    ToolSession& s = Session();
    if (!s.m_bDragging || !(flags & kMkLButton))
        return;
    // The stage follows the pointer.
    Frame().PanStage(point.x - s.m_ptDragLast.x, point.y - s.m_ptDragLast.y);
    // PanStage gets the distance since the previous move, so the last point must advance after
    // each pan or the same distance would be added again.
    s.m_ptDragLast = point;
    Frame().RedrawStage();
}

void HandTool::OnLButtonUp(unsigned flags, IntPoint point)
{
    if (!EndViewDrag(flags, point))
        return;
    m_Registry.RestoreSavedTool(true);
}

}  // namespace tools
