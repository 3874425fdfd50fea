// Drawing an object with the bitmap filters of its definition that the
// stage knows how to draw.
#pragma once

#include <functional>

class CDibSurface;
class CShapeParent;

// Draws the object through `draw` (which draws it alone into the surface it
// is given) with the definition's filters, at key frame `keyIndex` of the
// key frames that show it, over `target`. False, with nothing drawn, when
// the definition has no filter to show.
bool DrawWithFilters(const CShapeParent* definition, int keyIndex, CDibSurface& target, float zoom,
                     const std::function<void(CDibSurface&)>& draw);
