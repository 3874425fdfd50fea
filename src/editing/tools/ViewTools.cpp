#include "editing/tools/ViewTools.h"

#include <algorithm>
#include <cstdlib>

#include "editing/tools/ToolRegistry.h"

namespace tools {

float ZoomForBand(int viewWidth, int viewHeight, int bandWidth, int bandHeight, float zoom)
{
    const int kx = bandWidth < 60 ? viewWidth / 60 : viewWidth / bandWidth;
    const int ky = bandHeight < 40 ? viewHeight / 40 : viewHeight / bandHeight;
    const float z = static_cast<float>(static_cast<int>(static_cast<float>(std::max(kx, ky)) * zoom));
    return z == 0.0f ? 0.5f : z;
}

void CViewDragTool::OnLButtonDown(unsigned, IntPoint point)
{
    ToolSession& s = Session();
    s.m_ptDragStart = s.m_ptDragLast = point;
    s.m_bDragging = true;
    CaptureMouse();
}

void CViewDragTool::EndOperation()
{
    Session().m_bDragging = false;
}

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
    const IntPoint a = s.m_ptDragStart, b = s.m_ptDragLast;
    const int cx = (a.x + b.x) / 2, cy = (a.y + b.y) / 2;
    const float zoom = Zoom();
    const IntPoint o = Origin();
    // The band's centre in stage units, measured with the old zoom.
    const float sx = static_cast<float>(static_cast<int>(static_cast<float>(cx - o.x) / zoom + 0.5f));
    const float sy = static_cast<float>(static_cast<int>(static_cast<float>(cy - o.y) / zoom + 0.5f));
    const IntPoint view = Frame().GetViewSize();
    Frame().ZoomStageOn(ZoomForBand(view.x, view.y, std::abs(b.x - a.x), std::abs(b.y - a.y), zoom), sx, sy);
    m_Registry.RestoreSavedTool(false);
}

void HandTool::OnMouseMove(unsigned flags, IntPoint point)
{
    ToolSession& s = Session();
    if (!s.m_bDragging || !(flags & kMkLButton))
        return;
    // The stage follows the pointer.
    Frame().PanStage(point.x - s.m_ptDragLast.x, point.y - s.m_ptDragLast.y);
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
