/*
 * Turns mouse gestures into outlines of ToolVertex in view pixels and hands them on to be placed
 * as shapes. Band tools keep a start and a last corner in the session and build the outline on
 * release; the point tool gathers vertices over several clicks and builds on a double click; the
 * freehand tool records a held stroke and smooths it on release. The shared session carries the
 * drag start, the last point and the feedback, so a handler changes the feedback first and then
 * asks the frame to redraw. Press must come before move and release, since the later handlers test
 * state that the press sets.
 */
#include "editing/tools/ShapeTools.h"

#include <cmath>
#include <cstdlib>

#include "common/geometry/CubicBezier.h"
#include "document/ZevDoc.h"
#include "editing/tools/ShapeGeometry.h"
#include "editing/tools/ToolRegistry.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/vector/ShapeWVByFrame.h"

namespace tools {

// ---- rubber-band tools

void CBandShapeTool::OnLButtonDown(unsigned flags, IntPoint point)
{
    // Shift makes the rest of the gesture, and what follows, the square or
    // circle tool.
    if (m_nShiftTool && (flags & kMkShift) && m_Registry.FindDrawTool(m_nShiftTool)) {
        // The press is passed on with Shift still in flags, so a band tool chosen here switches
        // again if it has a shift tool of its own. Two band tools must therefore not name each
        // other, or the call would recurse without end.
        m_Registry.SetCurrentToolId(m_nShiftTool);
        Frame().ShowToolOnPalette(m_nShiftTool);
        m_Registry.FindDrawTool(m_nShiftTool)->OnLButtonDown(flags, point);
        return;
    }
    PrimitiveShapeTool::OnLButtonDown(flags, point);
}

void CBandShapeTool::OnMouseMove(unsigned flags, IntPoint point)
{
    ToolSession& session = Session();
    if (!session.m_bDragging || !(flags & kMkLButton))
        return;
    const IntPoint corner = m_bSquare ? SquareCorner(session.m_ptDragStart, point) : point;
    session.m_Feedback.kind = m_Band;
    session.m_Feedback.a = session.m_ptDragStart;
    session.m_Feedback.b = corner;
    StoreDrawnBounds(session.m_ptDragStart, corner);
    // The band's corner is stored, not the raw pointer. The release passes it to m_Outline as the
    // third argument, so an outline built from it matches the band last shown, squared or not.
    session.m_ptDragLast = corner;
    Frame().RedrawStage();
}

void CBandShapeTool::OnLButtonUp(unsigned, IntPoint point)
{
    IntPoint release;
    if (!BeginRelease(point, release))
        return;
    const ToolSession& session = Session();
    const std::vector<ToolVertex> vertices = m_Outline(session.m_ptDragStart, release, session.m_ptDragLast);
    if (!vertices.empty())
        CreatePrimitiveShape(vertices);
}

// ---- point by point

void DrawPointsTool::OnLButtonDown(unsigned flags, IntPoint point)
{
    // Snapping comes before the Shift constraint, so the point ends exactly level with or above
    // the previous click even if that one is off the grid. With the last click at (100,100), a
    // Shift press at (130,110) differs by 30 and 10, so y is reset and the point is (130,100).
    SnapToGrid(point);
    ToolSession& session = Session();
    if (!m_Points.empty() && (flags & kMkShift)) {
        const IntPoint s = session.m_ptDragStart;
        if (std::abs(point.x - s.x) < std::abs(point.y - s.y))
            point.x = s.x;
        else
            point.y = s.y;
    }
    // The old start must be saved before the next line overwrites it: CurveControl needs both ends
    // of the segment into this click.
    m_ptPrevious = session.m_ptDragStart;
    session.m_ptDragStart = session.m_ptDragLast = point;
    m_ptClick = m_ptLastDrag = point;
    // A press on the point just clicked adds nothing and bends nothing.
    m_bButtonDown = m_Points.empty() || m_Points.back().x != point.x || m_Points.back().y != point.y;
    m_bCurveDragged = false;
    if (m_bButtonDown) {
        // m_Points and m_Vertices grow together, one entry per accepted click, so the last vertex
        // belongs to the press that set m_bButtonDown.
        m_Points.push_back(point);
        m_Vertices.push_back(ToolVertex{static_cast<float>(point.x), static_cast<float>(point.y), false, 0, 0});
    }
    ShowProgress(nullptr);
}

IntPoint DrawPointsTool::CurveControl(IntPoint q) const
{
    // Equals q plus half the way from the click to the previous point. With q on the click this is
    // the segment's midpoint, so the curve starts out straight and the control then moves as far
    // as the pointer does. Previous (0,0), click (100,0) and q (100,40) give (50,40).
    return IntPoint{(m_ptPrevious.x + 2 * q.x - m_ptClick.x) / 2, (m_ptPrevious.y + 2 * q.y - m_ptClick.y) / 2};
}

void DrawPointsTool::ShowProgress(const IntPoint* rubberEnd)
{
    // Curves are shown as short runs of straight lines.
    Feedback& feedback = Session().m_Feedback;
    feedback.kind = Feedback::kPolyline;
    feedback.points.clear();
    for (std::size_t i = 0; i < m_Vertices.size(); ++i) {
        const ToolVertex& v = m_Vertices[i];
        const IntPoint end{static_cast<int>(v.x), static_cast<int>(v.y)};
        if (v.curve && i > 0) {
            const ToolVertex& a = m_Vertices[i - 1];
            constexpr int kSteps = 12;
            // The start of the curve is already in the list and its end is added below, so just
            // the eleven points between are computed. From (0,0) to (100,0) with control (50,40),
            // k = 6 gives t = 0.5 and the point (50,20).
            for (int k = 1; k < kSteps; ++k) {
                const float t = static_cast<float>(k) / kSteps, u = 1 - t;
                feedback.points.push_back(IntPoint{static_cast<int>(u * u * a.x + 2 * u * t * v.cx + t * t * v.x),
                                                   static_cast<int>(u * u * a.y + 2 * u * t * v.cy + t * t * v.y)});
            }
        }
        feedback.points.push_back(end);
    }
    if (rubberEnd)
        feedback.points.push_back(*rubberEnd);
    feedback.marks = m_Points;
    feedback.handles.clear();
    if (m_bCurveDragged) {
        // The handles mirror each other through the clicked point.
        const IntPoint mirrored{2 * m_ptClick.x - m_ptLastDrag.x, 2 * m_ptClick.y - m_ptLastDrag.y};
        feedback.handles = {m_ptClick, m_ptLastDrag, mirrored};
    }
    Frame().RedrawStage();
}

void DrawPointsTool::OnMouseMove(unsigned flags, IntPoint point)
{
    if (m_Points.empty())
        return;
    ToolSession& session = Session();
    // Dragging from the second click on bends the segment just made; bones
    // stay straight.
    if ((flags & kMkLButton) && m_bButtonDown && m_Points.size() >= 2 && !Frame().IsBonesMode()) {
        // A shaky click must not bend the line: an offset of (1,1) sums to 2 and is ignored, (2,1)
        // bends. Once bent, moving back inside this range leaves the last bend in place.
        if (std::abs(m_ptClick.x - point.x) + std::abs(m_ptClick.y - point.y) < 3)
            return;
        m_bCurveDragged = true;
        m_ptLastDrag = point;
        const IntPoint c = CurveControl(point);
        ToolVertex& last = m_Vertices.back();
        last.curve = true;
        last.cx = static_cast<float>(c.x), last.cy = static_cast<float>(c.y);
        ShowProgress(nullptr);
        return;
    }
    SnapToGrid(point);
    if (flags & kMkShift) {
        const IntPoint s = session.m_ptDragStart;
        if (std::abs(point.x - s.x) < std::abs(point.y - s.y))
            point.x = s.x;
        else
            point.y = s.y;
    }
    // Reached while no segment is being bent. The adjusted point is shown as a loose end of the
    // polyline and is not added to the vertices.
    session.m_ptDragLast = point;
    ShowProgress(&point);
}

void DrawPointsTool::OnLButtonUp(unsigned flags, IntPoint point)
{
    m_bButtonDown = false;
    if (m_bCurveDragged) {
        m_bCurveDragged = false;
        ShowProgress(nullptr);  // the handles go
    }
    CDrawTool::OnLButtonUp(flags, point);
}

// Adds no vertex itself, because the first press of the double click has already gone through
// OnLButtonDown.
void DrawPointsTool::OnLButtonDblClk(unsigned flags, IntPoint point)
{
    m_bButtonDown = false;
    CDrawTool::OnLButtonDblClk(flags, point);
    FinishShape();
}

// Abandons the outline without placing it, where FinishShape would turn the same vertices into a
// shape.
void DrawPointsTool::EndOperation()
{
    m_Points.clear();
    m_Vertices.clear();
    m_bButtonDown = m_bCurveDragged = false;
    Session().m_Feedback = Feedback{};
}

void DrawPointsTool::FinishShape()
{
    std::vector<ToolVertex> vertices;
    // The outline is moved out and the tool emptied before anything is placed or shown, so calls
    // made from there find no shape in progress.
    vertices.swap(m_Vertices);
    m_Points.clear();
    m_bButtonDown = m_bCurveDragged = false;
    Session().m_Feedback = Feedback{};
    Frame().RedrawStage();
    if (!vertices.empty() && CurrentKeyFrame()) {
        if (vertices.size() >= 2) {
            PlaceDrawnShape(Frame().IsBonesMode() ? NewBonesShape(Frame()) : NewDrawnShape(Frame(), m_nClosed, m_nFilled),
                            vertices);
            return;
        }
        // One point is no outline.
        Frame().ShowToolMessage("Requires a minimum of 2 points.");
    }
    // Nothing drawn: the stage goes back to Select/Move as after a shape.
    if (!Session().m_bDrawModeAfter)
        Frame().PostToolCommand(kToolSelectObjects);
}

// ---- freehand

std::vector<ToolVertex> FreehandVertices(const std::vector<IntPoint>& points, IntPoint origin, float zoom)
{
    std::vector<ToolVertex> out;
    if (points.empty())
        return out;
    auto straight = [&out](IntPoint p) {
        out.push_back(ToolVertex{static_cast<float>(p.x), static_cast<float>(p.y), false, 0, 0});
    };
    // The press point starts the outline; the recorded points follow it.
    straight(points.front());
    // Whole runs decide the path: 26 points make 2 runs and stay straight, 27 make 3 and become
    // the press point plus three curves.
    const std::size_t runs = points.size() / kFreehandRun;
    if (runs < kFreehandFitRuns) {
        for (IntPoint p : points)
            straight(p);
        return out;
    }
    // Fitting is done in stage units, and view() undoes what stage() did. With origin (10,10) and
    // zoom 2, (50,30) becomes (20,10) and returns. A zoom near zero counts as 1 to keep the
    // division valid.
    const double z = zoom > 0.0001f ? zoom : 1.0;
    auto stage = [&](IntPoint p) { return BezierPoint{(p.x - origin.x) / z, (p.y - origin.y) / z}; };
    auto view = [&](double sx, double sy, float& x, float& y) {
        x = static_cast<float>(sx * z + origin.x);
        y = static_cast<float>(sy * z + origin.y);
    };
    // Each run of nine points is fitted through six of them and becomes one
    // quadratic curve vertex ending at the run's last point; the points
    // after the last whole run are not part of the smoothed outline.
    static constexpr std::size_t kPicked[] = {0, 1, 3, 5, 7, 8};
    for (std::size_t r = 0; r < runs; ++r) {
        BezierPoint buffer[6];
        for (std::size_t k = 0; k < 6; ++k)
            buffer[k] = stage(points[r * kFreehandRun + kPicked[k]]);
        CCubicBezier fitter;
        fitter.FitCurve(buffer, 6, 4.0);
        const float p0x = static_cast<float>(fitter.m_dStartX), p0y = static_cast<float>(fitter.m_dStartY);
        const float p1x = static_cast<float>(fitter.m_dCtrl1X), p1y = static_cast<float>(fitter.m_dCtrl1Y);
        const float p2x = static_cast<float>(fitter.m_dCtrl2X), p2y = static_cast<float>(fitter.m_dCtrl2Y);
        const float p3x = static_cast<float>(fitter.m_dEndX), p3y = static_cast<float>(fitter.m_dEndY);
        // Reduces the cubic to one quadratic control point, exact when the cubic is a raised
        // quadratic. On one axis, 0, 40, 70, 90 gives 0.75 * 110 - 0.25 * 90 = 60.
        const double qx = 0.75 * (static_cast<double>(p1x) + p2x) - 0.25 * (static_cast<double>(p0x) + p3x);
        const double qy = 0.75 * (static_cast<double>(p1y) + p2y) - 0.25 * (static_cast<double>(p0y) + p3y);
        ToolVertex v;
        v.curve = true;
        // The fitted start is not stored: a vertex holds its end and control, so the curve begins
        // where the previous vertex ended and no gap opens between runs.
        view(p3x, p3y, v.x, v.y);
        view(static_cast<float>(qx), static_cast<float>(qy), v.cx, v.cy);
        out.push_back(v);
    }
    return out;
}

void DrawFreehandTool::OnLButtonDown(unsigned, IntPoint point)
{
    ToolSession& session = Session();
    // The whole stroke's room up front: no allocation while drawing.
    m_Points.clear();
    m_Points.reserve(kMaxPoints);
    m_Points.push_back(point);
    m_nMoveCount = 0;
    session.m_ptDragStart = session.m_ptDragLast = point;
    session.m_bDragging = true;
    CaptureMouse();
}

void DrawFreehandTool::OnMouseMove(unsigned /*flags*/, IntPoint point)
{
    ToolSession& session = Session();
    if (!session.m_bDragging)
        return;
    // The first move after the press only starts the count: a press that
    // barely moves records no stroke.
    if (m_nMoveCount > 0 && static_cast<int>(m_Points.size()) < kMaxPoints) {
        m_Points.push_back(point);
        // Falls through to the increment below, so the count is 1 again at the next move and that
        // one is recorded too. At kMaxPoints further moves are dropped and the stroke keeps what
        // it has.
        m_nMoveCount = 0;
        session.m_ptDragLast = point;
        session.m_Feedback.kind = Feedback::kPolyline;
        session.m_Feedback.points = m_Points;
        Frame().RedrawStage();
    }
    ++m_nMoveCount;
}

void DrawFreehandTool::OnLButtonUp(unsigned flags, IntPoint point)
{
    ToolSession& session = Session();
    if (!session.m_bDragging) {
        CDrawTool::OnLButtonUp(flags, point);
        return;
    }
    session.m_bDragging = false;
    ReleaseMouse();
    std::vector<IntPoint> points;
    points.swap(m_Points);
    m_nMoveCount = 0;
    session.m_Feedback = Feedback{};
    Frame().RedrawStage();
    // Without a key frame the stroke is discarded, after the drag and its feedback have been
    // cleared.
    if (!CurrentKeyFrame())
        return;
    const std::vector<ToolVertex> vertices = FreehandVertices(points, Origin(), Zoom());
    // The press point stands twice at the head of the outline, so fewer
    // than three vertices is a stroke of one point.
    if (vertices.size() < 3) {
        Frame().ShowToolMessage("Requires a minimum of 2 points.");
        return;
    }
    PlaceDrawnShape(NewDrawnShape(Frame(), m_nClosed, m_nFilled), vertices);
}

void DrawFreehandTool::EndOperation()
{
    m_Points.clear();
    Session().m_Feedback = Feedback{};
}

}  // namespace tools
