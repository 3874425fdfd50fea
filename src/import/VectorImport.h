// File > Import of vector drawings: the importer chosen by the file's
// extension, run on the current key frame as one step that either adds the
// whole drawing or, when the file is bad, nothing at all.
#pragma once

#include <string>
#include <vector>

class CZevDoc;

namespace vector_import {

struct ImportOptions {
    // Where pictures a drawing holds are written (metafile bitmaps).
    std::string imageFolder;
    // Point reduction of metafile polygons: 0 none, 1 "2 to 1", 2 "4 to 1", 3 "9 to 1".
    int reductionLevel = 1;
    // An SVG drawing keeps what it gave before the element that failed; the
    // command line writes nothing then.
    bool keepSvgShapesBeforeAFailure = false;
};

struct ImportOutcome {
    bool ok = false;
    // The importer's log (errors and warnings), lines separated by "\r\n".
    std::string log;
    // The drawing's own frame in stage units, when the file gives one.
    bool hasCanvas = false;
    float canvas[4] = {0, 0, 0, 0};
    // Pictures written beside the document; a failed import removes them.
    std::vector<std::string> mediaFiles{};
    // Not ok, but the shapes read before the failure stay in the key frame.
    bool kept = false;
};

using Importer = ImportOutcome (*)(CZevDoc& doc, const std::string& path, const ImportOptions& options);

// The importer for an extension (lower case, without its dot); null when
// the format is not known.
Importer FindImporter(const std::string& extension);

// Imports the file into the document's current key frame. The imported
// shapes are the only selected ones afterwards; a failed import leaves the
// document as it was.
ImportOutcome ImportFile(CZevDoc& doc, const std::string& path, const ImportOptions& options);

// The width and height an SVG file's root element gives (its width and
// height, else its view box); false when it gives none.
bool ReadSvgCanvasSize(const std::string& path, float& width, float& height);
// The same of SVG text; with `viewBoxFirst` the view box wins over width and
// height (the user units percentages of the file refer to).
bool SvgRootSize(const std::string& text, float& width, float& height, bool viewBoxFirst);
// The root svg element's start tag, without its closing ">"; empty when the
// text has none.
std::string SvgRootTag(const std::string& text);

}  // namespace vector_import
