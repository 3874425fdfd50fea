// The page "Play in Web Browser" shows under the HTML5 styles: "~test.html"
// in the play folder, with everything it loads beside it.
#pragma once

#include <string>

#include "export/html5/page/FolderExport.h"

class CZevDoc;

namespace html5 {

// Writes the preview page into `folder`: its script in the page, the
// runtime files beside it and the canvas centred, whatever the document's
// export settings say; those settings are as they were afterwards. A main
// movie in output mode plays its output frames alone.
FolderExportResult WriteHtml5AnimationPage(CZevDoc& doc, const std::string& folder, PageStyle style);

}  // namespace html5
