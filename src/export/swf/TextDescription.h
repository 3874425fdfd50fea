// Tag 42, written on request after a text's definition: the same text told
// a second way, as its bounds, its font, style, size, colour and alignment,
// then its characters as plain codes in counted runs.
#pragma once

class CExportSwf;
class CShapeParent;
class CTweenShape;
class ShapeByFrame;

inline constexpr int kTagTextDescription = 42;

// The tag for `text` in `colour` (0x00BBGGRR) and `transparency` (0 opaque,
// 255 invisible); the font's linked record, when it has one, gives the id.
void WriteTextDescription(CExportSwf& writer, const CShapeParent& text, int fontId, unsigned colour, int transparency);
// The tag for a text tween at its start colour.
void WriteTweenTextDescription(CExportSwf& writer, CTweenShape& tween, int fontId);
// The tag for a per-frame text record.
void WriteFrameTextDescription(CExportSwf& writer, const ShapeByFrame& record, int fontId);
// Minus half the tallest glyph extent of the record's text, in twips.
int GetTextCentreOffset(const ShapeByFrame& record);
