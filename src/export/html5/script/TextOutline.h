// A text drawn by its font's outlines: the same letters on every machine,
// whatever fonts the browser has.
#pragma once

#include "format/swf/SwfRecords.h"

class ShapeByFrame;

namespace html5 {

// The letters of a text record as one outline in stage twips, each letter
// laid out as the stage draws it (line steps, alignment, letter spacing),
// its contours starting anew. False when a letter has no outline in the
// text's font: the page then writes the text as text.
bool TextRecordOutline(const ShapeByFrame& record, SwfOutline& out);
// The whole-pixel corner of an outline's points (stage pixels). A text's
// place and its outline counted from it agree at every key frame, where
// the record's box, rounded toward zero, would move the letters by a pixel
// or two off the stage's left or top. False for an empty outline.
bool OutlineCorner(const SwfOutline& outline, float& left, float& top);

}  // namespace html5
