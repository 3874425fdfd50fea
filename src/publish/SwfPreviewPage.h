// A SWF movie shown inside the program's own web view: a page beside the
// movie that plays it through the Ruffle web build of the program folder.
#pragma once

#include <string>

namespace publish {

// Writes `page` (a full path) that plays `movie` (a full path) at its size
// in pixels. False with the reason in `problem`; the Ruffle folder of the
// program folder must be there.
bool WriteSwfPreviewPage(const std::string& page, const std::string& movie, int width, int height,
                         std::string* problem);

}  // namespace publish
