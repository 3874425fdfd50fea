// Static text as DefineText2: the glyphs of the text's font placed line by
// line with its size, spacing and alignment.
#pragma once

#include "format/swf/ExportSwf.h"

class CShapeText;
class CTweenShape;
struct PixelRect;

// The bounds written, in twips less the offset.
struct SwfTextBounds {
    int left = 0, right = 0, top = 0, bottom = 0;
};

// The body of a DefineText2 the caller opened, its end and EndTag. `box` is
// the text's bounding rectangle in pixels. Answers the bounds written.
SwfTextBounds WriteStaticText(CExportSwf& writer, const CShapeText& text, const PixelRect& box, int id, int fontId,
                              unsigned color, int transparency, float xOffset, float yOffset);
// DefineText2 of a text tween with its start colour; the id goes into the
// record of its first key frame.
SwfTextBounds WriteDefineTweenText(CExportSwf& writer, CTweenShape& tween, int id, int fontId, float xOffset,
                                   float yOffset);
// The same with the colour and transparency the caller put in for the
// shadow.
SwfTextBounds WriteDefineTweenTextShadow(CExportSwf& writer, CTweenShape& tween, int id, int fontId, float xOffset,
                                         float yOffset);
