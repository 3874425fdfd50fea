#pragma once

#include <string>
#include <vector>

#include "script/as3/ClassPaths.h"

class CZevDoc;

namespace cli {

// pellwick export FILE.zev --swf -o OUT.swf [--trace-prelude]: writes the
// document as a SWF movie, printing the player version and its reason.
// Progress goes to stderr ("frame F of N"), first after a second, then at
// most once a second (PELLWICK_PROGRESS_MS sets another interval). 1 on
// failure, OUT then as it was; 2 for bad arguments.
int RunExport(const std::vector<std::string>& args);

// The class paths the user set for the program ("Root Paths for Classes")
// with its own class folder, as the settings hold them; the document's
// folder is the export's to add.
CClassPathSearch SettingsClassSearch();

// The user's settings that start-up gives the document (the HTML5 export's
// subfolder, script file, precision, canvas layout and the rest), read into
// doc as the window's start-up reads them.
void ReadStartUpDocumentSettings(CZevDoc& doc);

}  // namespace cli
