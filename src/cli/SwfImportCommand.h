#pragma once

#include <string>

namespace cli {

// pellwick import FILE.swf [--into DOC.zev] -o OUT.zev: reads a SWF movie
// into a new document (or into DOC.zev from its first key frame on), saves
// it and prints the import report; 1 when the movie cannot be read or the
// document cannot be saved. The paths are absolute and the output checked.
int RunSwfImport(const std::string& input, const std::string& into, const std::string& output);

// pellwick import FILE.swf --as-object [--into DOC.zev] -o OUT.zev: places
// the movie whole, as one object that plays it, in the first key frame of a
// new document (which takes the movie's stage size) or of DOC.zev. A file
// whose name does not end in ".swf" is refused with "Not a swf file.", one
// that cannot be read with the reader's message; both exit 1. A movie for
// player 9 or later makes the document ActionScript 3, and says so.
int RunSwfObjectImport(const std::string& input, const std::string& into, const std::string& output);

}  // namespace cli
