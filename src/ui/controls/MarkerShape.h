// Filled triangles and the edges of the marker-shaped thumbs and swatches:
// a box over a downward point, drawn with the system's 3-D colours.
#pragma once

#include "ui/Dc.h"

namespace ui {

// The triangle a-b-c filled with one colour, no outline (pixel centres inside or on an edge).
void FillTriangle(CDC& dc, POINT a, POINT b, POINT c, COLORREF color);
// The box's left, top and right edges, raised or sunken, its middle in the face colour.
void DrawBoxEdgeOpenBottom(CDC& dc, const RECT& r, bool sunken);
// A right triangle filling half of `r` below the box: `pointLeft` keeps the
// half with the diagonal from the bottom-right to the top-left corner (the
// left half of the point), else the half from the bottom-left to the top-right.
void DrawPointHalf(CDC& dc, const RECT& r, bool pointLeft, bool sunken);

}  // namespace ui
