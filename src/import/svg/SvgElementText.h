// Helpers the SVG element readers share.
#pragma once

#include <cstdint>
#include <string>

class NSidedByFrame;

namespace svg_import {

// The element's text after its name.
std::string AttributeText(const std::string& text, int start, int end);

// Fill, border and transparencies after an element's attributes were read.
// A polyline keeps its width when its stroke is "none".
void ApplyFillAndBorder(NSidedByFrame& record, int fillKind, uint32_t fillColor, uint32_t strokeColor, int strokeKind,
                        int strokeWidth, float fillOpacity, float strokeOpacity, bool keepWidthWithoutStroke);

}  // namespace svg_import
