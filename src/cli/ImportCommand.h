#pragma once

#include <string>
#include <vector>

namespace cli {

// pellwick import FILE [--into DOC.zev] -o OUT.zev: adds a drawing (SVG, EPS,
// EMF, WMF) to the current key frame of a new document, whose stage takes
// the drawing's size, or of the given one, where it is centred on the stage.
// 1 (and no output) for a file that does not import; 2 for bad arguments.
int RunImport(const std::vector<std::string>& args);

// Key frame `keyFrame` (from 1) of a document written as one SVG file with
// every shape: export FILE.zev --svg.
int ExportSvgFrame(const std::string& input, const std::string& output, long long keyFrame);

}  // namespace cli
