// Drawing a vector shape into the stage surface or the mask.
#include "model/shape/vector/ShapeWVByFrame.h"

void ShapeWVByFrame::Draw(const ShapeDrawRequest&) {}

void ShapeWVByFrame::DrawHandles(CDibSurface&, int, int, uint32_t, uint32_t, IntPoint, float) const {}
