// The tools that draw new shapes: rubber-band boxes, ellipses and circles,
// point-by-point outlines and freehand strokes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "editing/tools/DrawTool.h"

namespace tools {

// A rubber-band tool: the band is a box or an ellipse, optionally square;
// the release builds the vertices from (start, release, last band corner).
class CBandShapeTool : public PrimitiveShapeTool {
public:
    using Outline = std::function<std::vector<ToolVertex>(IntPoint start, IntPoint release, IntPoint last)>;
    // `shiftTool`: the tool a Shift-press switches to for the rest (0 none).
    CBandShapeTool(int id, CToolRegistry& registry, Feedback::Kind band, bool square, int shiftTool, Outline outline)
        : PrimitiveShapeTool(id, registry), m_Band(band), m_bSquare(square), m_nShiftTool(shiftTool),
          m_Outline(std::move(outline))
    {
    }
    void OnLButtonDown(unsigned flags, IntPoint point) override;
    void OnMouseMove(unsigned flags, IntPoint point) override;
    void OnLButtonUp(unsigned flags, IntPoint point) override;

private:
    Feedback::Kind m_Band;
    bool m_bSquare;
    int m_nShiftTool;
    Outline m_Outline;
};

// One vertex per click, a double click ends the shape.
class DrawPointsTool : public CDrawTool {
public:
    DrawPointsTool(int id, CToolRegistry& registry, int closed, int filled)
        : CDrawTool(id, registry), m_nClosed(closed), m_nFilled(filled)
    {
    }
    void OnLButtonDown(unsigned flags, IntPoint point) override;
    void OnMouseMove(unsigned flags, IntPoint point) override;
    void OnLButtonUp(unsigned flags, IntPoint point) override;
    void OnLButtonDblClk(unsigned flags, IntPoint point) override;
    int GetCursorId() const override { return m_bCurveDragged ? kCursorCurveDrag : kCursorDraw; }
    void EndOperation() override;
    // Ends the shape in progress and places it (double click, Esc).
    void FinishShape();

    static constexpr int kCursorCurveDrag = 4618;

private:
    // The control point that bends the segment into the last click towards
    // the pointer at q (view pixels).
    IntPoint CurveControl(IntPoint q) const;
    void ShowProgress(const IntPoint* rubberEnd);

    int m_nClosed, m_nFilled;
    // The clicked points, each straight or the end of a curve (controls in
    // view pixels).
    std::vector<IntPoint> m_Points;
    std::vector<ToolVertex> m_Vertices;
    // A press on the last point: dragging it bends the segment it ends.
    bool m_bButtonDown = false;
    bool m_bCurveDragged = false;
    IntPoint m_ptPrevious{}, m_ptClick{}, m_ptLastDrag{};
};

// A stroke recorded while the button is held, smoothed into curves.
class DrawFreehandTool : public CDrawTool {
public:
    static constexpr int kMaxPoints = 5000;
    DrawFreehandTool(int id, CToolRegistry& registry, int closed, int filled)
        : CDrawTool(id, registry), m_nClosed(closed), m_nFilled(filled)
    {
    }
    void OnLButtonDown(unsigned flags, IntPoint point) override;
    void OnMouseMove(unsigned flags, IntPoint point) override;
    void OnLButtonUp(unsigned flags, IntPoint point) override;
    void EndOperation() override;

private:
    int m_nClosed, m_nFilled;
    // Moves since the last recorded point; the first after the press is
    // not recorded.
    int m_nMoveCount = 0;
    std::vector<IntPoint> m_Points;
};

// Freehand Shape: the stroke closed and filled.
class FreehandFilledTool : public DrawFreehandTool {
public:
    FreehandFilledTool(int id, CToolRegistry& registry) : DrawFreehandTool(id, registry, 1, 1) {}
};

// Freehand Line: the stroke open and unfilled.
class FreehandLineTool : public DrawFreehandTool {
public:
    FreehandLineTool(int id, CToolRegistry& registry) : DrawFreehandTool(id, registry, 0, 0) {}
};

// A stroke of fewer than this many runs of points is kept straight.
inline constexpr std::size_t kFreehandRun = 9;
inline constexpr std::size_t kFreehandFitRuns = 3;

// The vertices of a freehand stroke (view pixels, the press point first):
// the press point, then every point of a short stroke straight; a longer
// one smoothed to one curve vertex per whole run of nine points.
std::vector<ToolVertex> FreehandVertices(const std::vector<IntPoint>& points, IntPoint origin, float zoom);

}  // namespace tools
