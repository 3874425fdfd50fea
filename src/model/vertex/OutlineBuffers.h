// The point buffers the outline renderers share. Each holds
// kOutlineBufferSize records and is filled and read within one draw call,
// on the main thread.
#pragma once

#include "model/vertex/OutlinePoint.h"
#include "render/polygon/Polygon.h"

OutlinePointF* SharedFloatOutline();
OutlinePoint* SharedOutline();
PolygonPoint* SharedPolygon();
