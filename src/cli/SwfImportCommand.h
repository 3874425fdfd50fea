#pragma once

#include <string>
#include <vector>

namespace cli {

// pellwick import-swf FILE.swf [--into DOC.zev] -o OUT.zev: reads a SWF movie
// into a new document (or into DOC.zev from its first key frame on), saves
// it and prints the import report; 1 when the movie cannot be read or the
// document cannot be saved.
int RunSwfImport(const std::vector<std::string>& args);

}  // namespace cli
