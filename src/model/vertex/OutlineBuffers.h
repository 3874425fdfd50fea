// The point buffers the outline renderers share. Each holds
// kOutlineBufferSize records and is filled and read within one draw call;
// every drawing thread has its own.
#pragma once

#include "model/vertex/OutlinePoint.h"
#include "render/polygon/Polygon.h"

struct ShapeDrawRequest;

OutlinePointF* SharedFloatOutline();
OutlinePoint* SharedOutline();
PolygonPoint* SharedPolygon();

// Tells the user an outline has more points than the buffers hold. A drawing
// shared out in bands tells it from the calling thread's band only, once.
void TellTooManyPoints();
// The same from a paint, once for each drawing: told there, it would come
// back with the repaint its OK brings.
void TellTooManyPointsOnce(const void* drawing);
// A drawing deleted: one made later at its address is told again.
void ForgetTooManyPoints(const void* drawing);

// Widens the request's extent by `count` float points in sub-pixels of
// `factor` and rounds them into the shared polygon buffer. Null when they
// lie wholly off the request's surface; a mask pass then still counts the
// mask as used.
PolygonPoint* PlaceOutline(const OutlinePointF* points, int count, int factor, const ShapeDrawRequest& request);
