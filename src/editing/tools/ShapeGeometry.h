// The outlines the shape tools build from a drag, in view pixels: start A
// (the snapped press) and release P, or the box of the last rubber band.
#pragma once

#include <vector>

#include "editing/tools/DrawTool.h"

namespace tools {

// The corner of a square-constrained drag from `a` towards the pointer:
// the side is |x - a.x|, in the quadrant nearest the pointer (a tie takes
// the upper choice d2).
IntPoint SquareCorner(IntPoint a, IntPoint pointer);

std::vector<ToolVertex> RectangleVertices(IntPoint a, IntPoint p);
std::vector<ToolVertex> SquareVertices(IntPoint a, IntPoint p);
std::vector<ToolVertex> RoundedRectangleVertices(IntPoint a, IntPoint p);
// 2n straight vertices, inner and outer in turn, clockwise from the inner
// point next to the top.
std::vector<ToolVertex> StarVertices(IntPoint a, IntPoint p, int n);
// n vertices clockwise from the top.
std::vector<ToolVertex> PolygonVertices(IntPoint a, IntPoint p, int n);
// The box from `a` to the last band corner `last`.
std::vector<ToolVertex> EllipseVertices(IntPoint a, IntPoint last);
std::vector<ToolVertex> CircleLineVertices(IntPoint a, IntPoint last);
std::vector<ToolVertex> CircleCurveVertices(IntPoint a, IntPoint last, float zoom);

}  // namespace tools
