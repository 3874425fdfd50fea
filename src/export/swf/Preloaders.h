// The preloader frames an ActionScript 1/2 movie starts with: they show the
// loading progress and hold the playhead until enough of the file has
// arrived, then the movie plays.
#pragma once

#include <string>
#include <vector>

#include "format/swf/SwfStatus.h"

class CEffect;
class CExportSwf;
class CSwfActionWriter;
class CZevDoc;
struct As3PreloaderFrames;
struct TextPreloaderValues;
struct ZevFilePreloaderValues;

enum class DownloadSimulation { None, Dialup, Dsl };

// Appends the getBytesLoaded replacement that simulates a download at the
// given line speed (four times as fast for a compressed movie), or nothing.
void AppendDownloadSimulation(std::string& script, DownloadSimulation speed, bool compressed);

// The gradient bar: the preloader's variables, the simulation and the
// program's "Bin/preloader.as" compiled into frame 1, a stop until "perc"
// reaches 1 in frame 2. A failure, told, when the script file is missing;
// nothing is written then.
SwfStatus WriteScriptPreloader(CExportSwf& writer, CSwfActionWriter& scripts, const CEffect& preloader,
                               const std::string& simulation);

// The script of a text or movie-file preloader's first frame: the
// simulation, then a jump to `target` (1-based) once `fraction` of the file
// has arrived, the fraction written as "%#6.3f" does.
std::string PreloaderCheckScript(const std::string& simulation, double fraction, int target);

// The text message: its font (kept in the document under "_" and the face
// name), the centred message and, when asked, the progress bar "barmc" below
// it, in two frames; frame 1 jumps to frame 3 once the share is loaded,
// frame 2 scales the bar and goes back to frame 1. Ids come from `nextId`.
// The removals that clear the stage open the movie's first frame. A
// failure when a script does not compile.
SwfStatus WriteTextPreloader(CExportSwf& writer, CSwfActionWriter& scripts, CZevDoc& doc,
                             const TextPreloaderValues& values, const std::string& simulation, int stageWidth,
                             int stageHeight, int& nextId);

// The ActionScript 3 output's two preloader frame scripts: the kind's first
// frame (its dial-up or DSL form when a download is simulated) and second
// frame; a script that cannot be read leaves its frame without one.
void As3PreloaderScripts(const CEffect& preloader, DownloadSimulation speed, As3PreloaderFrames& frames);

// The movie-file preloader's first frame actions (no ShowFrame): the check
// that jumps past the last preloader frame (1-based) and, with a bar, its
// start.
SwfStatus WritePreloaderCheckFrame(CExportSwf& writer, CSwfActionWriter& scripts, const std::string& simulation,
                                   double fraction, bool hasBar, int lastPreloaderFrame);
// The frame after the preloader movie's: the bar follows the loaded share,
// the playhead goes back to frame 1; then the stage is cleared of the
// preloader's `depths` and, with a bar, the bar's two.
SwfStatus WritePreloaderLoopFrame(CExportSwf& writer, CSwfActionWriter& scripts, int depths, bool hasBar);

// Why a movie-file preloader naming another kind of file is refused.
inline constexpr const char* kNotZevPreloader = "Preloader file is not a .zev file.";

// The movie-file preloader: the named document's frames (found beside the
// document when relative), the first with the check script that jumps past
// them, and a frame after them that scales the bar and goes back to the
// first; its removals open the movie. `frames` gets the frames written.
// A failure with the reason when the file is no readable document or a
// script or clip cannot be written; what the user is to be told at the
// end is added to `told`.
SwfStatus WriteFilePreloader(CExportSwf& writer, CSwfActionWriter& scripts, CZevDoc& doc,
                             const ZevFilePreloaderValues& values, const std::string& simulation, int& nextId,
                             int& frames, std::vector<std::string>& told);
