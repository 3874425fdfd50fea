// Texts the slide show's and the media player's set-up scripts share: saved
// numbers and colours as script values, strings and paths inside script
// literals, and the overlays' values.
#pragma once

#include <string>

class CTextOverlayItem;

namespace component_script {

// A saved number; text that is no number reads as 0.
int Number(const std::string& text);
// A saved COLORREF, in decimal, as the scripts write colours ("0x" red first).
std::string ColorOf(const std::string& value);
// Inside a quoted script string: backslashes and quotes escaped, line breaks
// written as escapes, which a string literal cannot hold as they are.
std::string Quoted(const std::string& text);
// A path, link or target of a play list: a leading ".\" dropped, forward
// slashes, apostrophes escaped.
std::string PlayListText(std::string text);
// Inside an attribute of a script's XML literal the markup characters are
// entities, so that no text ends the attribute or the literal.
std::string XmlSafe(const std::string& text);
// An overlay's saved value by its tag; empty when it has none.
std::string OverlayValue(const CTextOverlayItem& overlay, const char* tag);
// The overlay's text as typed: its record keeps a block's lines each ended
// by a line feed; the text has CR LF between them.
std::string OverlayText(const CTextOverlayItem& overlay);
// One overlay of a play list's item in a player `width` by `height`, with
// its link already written for the script (none when empty).
std::string OverlayElement(const CTextOverlayItem& overlay, int width, int height, const std::string& link);

}  // namespace component_script
