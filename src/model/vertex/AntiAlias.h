// Common base of per-frame and tween vertices: the flattening of a quadratic
// curve segment into a short polyline by recursive halving.
#pragma once

#include "model/Object.h"

// A flattened point; both coordinates are kept at float precision.
struct SubdividedPoint {
    double x = 0.0;
    double y = 0.0;
};

class CAntiAlias : public CObject {
public:
    PELLWICK_RUNTIME_CLASS(CAntiAlias)

    // Appends the points of the curve from (x0, y0) through (cx, cy) to
    // (x1, y1), the start excluded and the end last. A segment whose box
    // (width plus height) is below factor × u is not split further, u being
    // trunc(4 × scale) above scale 1, else 8 for factor 1 and 4 otherwise.
    // At most 2^depth points are appended; the caller provides the room.
    static void Subdivide(float scale, int depth, int factor, double x0, double y0, double cx, double cy, double x1,
                          double y1, SubdividedPoint* points, int& count);
    // As Subdivide, except that the first split is made once the box reaches
    // factor × 1.
    static void SubdivideFine(float scale, int depth, int factor, double x0, double y0, double cx, double cy,
                              double x1, double y1, SubdividedPoint* points, int& count);
};
