// The AVI export: the movie captured into numbered pictures in a folder the
// user picks, then built into AVI files through "Building AVI...", once or
// again with another compressor.
#pragma once

#include <functional>
#include <string>

#include "ui/Wnd.h"

class CZevDoc;

namespace publish {

// The capture options, the captures, then up to 31 conversions of the same
// captures: the first into `firstPath`, each further one into the path
// `askPath` gives (empty ends) when the user wants another compression. Ends
// with "Add Audio to AVI" when the user wants no other.
void CaptureForAvi(CZevDoc& doc, const std::string& firstPath, const std::function<std::string()>& askPath,
                   ui::CWnd* window);

}  // namespace publish
