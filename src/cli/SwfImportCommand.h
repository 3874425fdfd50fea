#pragma once

#include <string>

namespace cli {

// pellwick import FILE.swf [--into DOC.zev] -o OUT.zev: reads a SWF movie
// into a new document (or into DOC.zev from its first key frame on), saves
// it and prints the import report; 1 when the movie cannot be read or the
// document cannot be saved. The paths are absolute and the output checked.
int RunSwfImport(const std::string& input, const std::string& into, const std::string& output);

}  // namespace cli
