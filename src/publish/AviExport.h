// The AVI export: the movie captured into numbered pictures in a folder the
// user picks, then built into AVI files through "Building AVI...", once or
// again with another compressor.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "publish/FrameCapture.h"
#include "ui/Wnd.h"

class CZevDoc;

namespace publish {

// The seconds a timed capture spans: the movie's length, or, for a movie of
// one frame, whose effects alone play, what the user times; negative when
// the user cancels.
double CapturedSeconds(int frames, unsigned rate, ui::CWnd* window);

// The pictures of the movie's frames `numbers`, as capture00001.png on in
// `folder`, after the estimate of the wait; `problem` says why when the
// folder cannot number them (nothing written).
CaptureResult TakeTimedCaptures(CZevDoc& doc, const std::string& folder, const std::vector<int>& numbers,
                                int intervalMs, unsigned rate, std::string& problem);

// The capture options, the captures, then up to 31 conversions of the same
// captures: the first into `firstPath`, each further one into the path
// `askPath` gives (empty ends) when the user wants another compression. Ends
// with "Add Audio to AVI" when the user wants no other.
void CaptureForAvi(CZevDoc& doc, const std::string& firstPath, const std::function<std::string()>& askPath,
                   ui::CWnd* window);

}  // namespace publish
