// The document's SWF export entry and its ActionScript 1/2 driver: the
// checks and settings around the movie writer (template mode, the frame
// limit, where the finished file goes) and the preview files built on it.
#pragma once

#include <string>

#include "export/swf/SwfMovieExport.h"

class CZevDoc;
class CZevMovie;

namespace publish {

// The most frames (key frames plus tweens) a SWF movie may have.
inline constexpr int kMaxSwfFrames = 16000;

// The main timeline's frame count as the header gives it: 1 plus, for every
// key frame but the last in play order, its tween count (the document's
// default when it has none) plus 1. Frame groups count nothing.
int MainFrameCount(const CZevMovie& movie);

// Before a final export and after the edit buffer is emptied: every timeline of the movie's tree (clips of
// definitions and symbol glyphs, each once) drops the definitions and media
// nothing uses any more. Started at the main movie, the library clips only
// scripts reach (by linkage name, or by exported class in an ActionScript 3
// document) are tidied first. False when a use count is damaged (the message
// has been shown; that timeline is left as it was from there on).
bool PurgeMovieTree(CZevDoc& doc, CZevMovie& movie);

// The finished file of an export not written to a user path.
std::string MeasuringExportPath();

// Exports the whole document. finalExport: with the user's settings (1) or
// as a test movie (0); writeToPath 0 leaves the destination alone and writes
// MeasuringExportPath() instead. A path ending ".swt" asks for a generator
// template. The movie writer chooses ActionScript 1/2 or 3 by the player
// setting; the checks and passes before it are the same for both.
SwfExportResult ExportSwf(CZevDoc& doc, const std::string& path, int finalExport, int writeToPath,
                          const SwfExportOptions& options = {});
// "Save as Generator Template": the current timeline tidied (unused
// definitions gone, duplicate media merged), every font given the outlines
// of character codes 32 to 255 so a template's texts can change, then a
// test export to the ".swt" path, whose name turns on the template marker.
SwfExportResult SaveGeneratorTemplate(CZevDoc& doc, const std::string& path, const SwfExportOptions& options = {});

SwfExportResult ExportSwfAS2(CZevDoc& doc, const std::string& path, int finalExport, int writeToPath,
                             const SwfExportOptions& options = {});

// The problem of a failed export still to be shown: none once ExportSwf has
// shown it with the notice that no SWF file was made.
inline std::string UntoldProblem(const SwfExportResult& result)
{
    return result.problemTold ? std::string() : result.problem;
}

// Shows what an export told (ExportSwf does after its export): each message in a box, and, once per
// document, where the missing GIF player classes come from.
void ShowSwfExportMessages(CZevDoc& doc, const SwfExportResult& result);

// Whether the GIF player classes an exported animated GIF clip needs are
// installed in the program's class folder.
bool GifPlayerClassesInstalled();

}  // namespace publish
