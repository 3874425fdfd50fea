// Shape definitions of the objects a movie shows: a vector shape in one key
// frame, a shape tween at one of its frames, and their drop shadows, as
// DefineShape3 tags through the writer's shape records. Each call writes one
// object; the movie body writers choose the calls and hand out the ids.
#pragma once

#include "format/swf/ExportSwf.h"

class CGradient;
class CTweenShape;
class CVertexByFrame;
class ShapeByFrame;

// A per-frame 2-by-2 matrix and pixel offset applied to the shape's points.
struct SwfShapeTransform {
    float ox = 0.0f, oy = 0.0f;
    float xx = 1.0f, yy = 1.0f, yx = 0.0f, xy = 0.0f;
};

// The outline of a vector shape (x' = xx·x + xy·y, y' = yx·x + yy·y after the
// offset), in twips less the origin, walked from its topmost vertex.
SwfOutline FrameShapeOutline(const ShapeByFrame& shape, int x0, int y0, const SwfShapeTransform& t);
// The same with `vertices` standing for the shape's own points.
SwfOutline VertexListOutline(const ShapeByFrame& shape, const std::vector<const CVertexByFrame*>& vertices, int x0,
                             int y0, const SwfShapeTransform& t);
// Whether a shape is drawn as the band of a tapered open line in place of its
// outline and border (an open, unfilled drawn shape with a line style).
bool DrawnAsTaperedBand(const ShapeByFrame& shape);
// That band as a closed, filled outline without a line.
SwfOutline TaperedBandOutline(const ShapeByFrame& shape, int x0, int y0, const SwfShapeTransform& t);
// The outline a key frame draws of the shape: its band when it is drawn as
// one, else its own outline.
SwfOutline DrawnFrameOutline(const ShapeByFrame& shape, int x0, int y0, const SwfShapeTransform& t);
// The outline of a shape tween at a frame; empty for tweens without vertices.
SwfOutline TweenShapeOutline(CTweenShape& tween, int frame, int x0, int y0);

// The gradient square laid over bounds of the given pixel size at (left,
// top), in twips less the origin.
SwfMatrix GradientFillMatrix(const CGradient& gradient, float left, float top, float width, float height, int x0,
                             int y0);

void WriteShapeOutline(CExportSwf& writer, const ShapeByFrame& shape, int x0, int y0, const SwfShapeTransform& t);
void WriteTweenOutline(CExportSwf& writer, CTweenShape& tween, int frame, int x0, int y0);

// DefineShape3 of a per-frame shape with its fill and line; the id goes into
// the per-frame record.
void WriteDefineFrameShape(CExportSwf& writer, ShapeByFrame& shape, int id, const SwfShapeTransform& t);
void WriteShapeBody(CExportSwf& writer, ShapeByFrame& shape, const SwfShapeTransform& t);
// DefineShape3 with the body and outline colours only (drop shadows).
void WriteDefineSolidShape(CExportSwf& writer, ShapeByFrame& shape, int id, const SwfShapeTransform& t);
void WriteSolidShapeBody(CExportSwf& writer, ShapeByFrame& shape, const SwfShapeTransform& t);

// DefineShape3 of a tween at a frame; the id goes into the record of its
// first key frame.
void WriteDefineTweenShape(CExportSwf& writer, CTweenShape& tween, int id, int frame, int x0, int y0);
// Styles, index widths and outline of one tween: one part of a grouped shape.
void WriteTweenShapeBody(CExportSwf& writer, CTweenShape& tween, int frame, int x0, int y0);
void WriteDefineTweenShadow(CExportSwf& writer, CTweenShape& tween, int id, int frame, int x0, int y0);
void WriteTweenShadowBody(CExportSwf& writer, CTweenShape& tween, int frame, int x0, int y0);
