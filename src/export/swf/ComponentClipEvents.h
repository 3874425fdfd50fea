// The clip events an ActionScript 2 component clip is placed with: its
// set-up script for the size it has in the frame.
#pragma once

#include "format/swf/SwfStatus.h"

class CSwfActionWriter;
class CShapeParent;
class ShapeByFrame;

// Compiles the definition's clip-event script for the record's size (whole
// pixels) into clip event records. A definition without a script writes
// none.
SwfStatus WriteComponentClipEvents(CSwfActionWriter& scripts, const CShapeParent& definition, const ShapeByFrame* state);
