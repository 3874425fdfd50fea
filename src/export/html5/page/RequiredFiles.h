// What an exported HTML5 page needs on the web server besides itself and
// its own script and style files, as the user copies them there.
#pragma once

#include <string>
#include <vector>

#include "export/html5/page/PageWriter.h"

class CZevDoc;

namespace html5 {

// The runtime files (each with one trailing blank, under `subfolder` and a
// backslash when it is not empty), the typeface fonts of the 3D texts
// beside them, then the project's media as the page names them. The page
// is built in memory only: the document is not changed.
std::vector<std::string> ListRequiredFiles(CZevDoc& doc, const std::string& subfolder, PageStyle style);

}  // namespace html5
