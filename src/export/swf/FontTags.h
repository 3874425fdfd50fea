// The document's font records as font tags, and the device font of a text
// field that embeds no outlines.
#pragma once

#include <vector>

#include "format/swf/ExportSwf.h"

class CShapeFont;
class CTweenShape;

// The font as the font writers take it: glyphs in stored order, codes in
// Unicode from player version 6 (code points as captured, else the stored
// character through the document's code page).
SwfFont MakeSwfFont(const CShapeFont& font, int version, int codePage);

// The font record's own form ("$f2$": DefineFont2, else DefineFont and its
// information tag). Answers the form written: 1 DefineFont2, 0 DefineFont.
int WriteFontTags(CExportSwf& writer, const CShapeFont& font, int id);
// The form WriteFontTags writes: 1 DefineFont2 (asked for, or a DefineFont
// whose glyphs pass 16-bit offsets), 0 DefineFont.
int FontTagForm(const SwfFont& font, bool defineFont2);
// The place of each stored glyph in the tag written in `form`; -1 for the
// glyphs the tag leaves out.
std::vector<int> FontTagGlyphIndexes(const SwfFont& font, int form);

// DefineFont2 without glyphs, named as the field asks the player.
void WriteDeviceFont(CExportSwf& writer, const CTweenShape& tween, int id);
