// A script printed as plain text in Arial, wrapped at words to the page
// width, as many pages as it needs. The printer is a PDF or PostScript file.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace actions {

// The width of a piece of text in the print font, in device units.
using PrintMeasure = std::function<int(std::string_view)>;

// The next printed line from `position` on, without its line break; the
// position moves past it. A word that does not fit begins the next line; a
// line with no blank breaks at the last character that fits, and every line
// takes at least one character.
std::string NextPrintLine(const std::string& text, std::size_t& position, int width, const PrintMeasure& measure);
int CountPrintLines(const std::string& text, int width, const PrintMeasure& measure);
// The number of pages for `lines` printed lines (an empty text has none).
int PrintPageCount(int lines, int linesPerPage);

// Prints `text` at `points` into `path` (".ps" makes PostScript, anything
// else PDF) on A4 pages; false when the file cannot be written.
bool PrintScriptToFile(const std::string& text, int points, const std::string& path);

}  // namespace actions
