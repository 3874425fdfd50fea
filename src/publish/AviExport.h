// The AVI export: the movie captured into numbered pictures in a folder the
// user picks, then built into AVI files through "Building AVI...", once or
// again with another compressor.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "publish/FrameCapture.h"
#include "ui/dialogs/CaptureDialogs.h"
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

// A movie playing in the web view, to be photographed: its page and what
// the captures are timed by.
struct BrowserCapture {
    std::string page;
    int width = 0, height = 0;  // the test movie's frame
    float duration = 0;         // seconds at the movie's own rate
    float slowDown = 1;         // the movie's rate over the 4 a second it plays at
};

// The seconds the estimate tells: trunc(interval x slow-down x count + 0.5) + 4.
int BrowserCaptureSeconds(int intervalMs, float slowDown, int count);

// The estimate, then the capture window photographing the page every
// interval, stretched by the slow-down, into `series`: the pictures written.
std::vector<std::string> RunBrowserCapture(const BrowserCapture& run, CaptureSeries& series, int intervalMs,
                                           int count, ui::CWnd* window);

// The AVI capture options, the captures into the folder chosen, then up to
// 31 conversions of them, each into the path `askPath` gives (empty ends),
// as long as the user wants another compression. Ends with "Add Audio to
// AVI" when the user wants no other. A path ending in ".mp4" gets an MP4
// file of the same pictures.
void CaptureForAvi(CZevDoc& doc, const BrowserCapture& run, const std::function<std::string()>& askPath,
                   ui::CWnd* window);

// The animated GIF capture options, the captures, the GIF options, then
// the converter run three times in the captures' folder (optimised,
// optimised further, best quality), each to its end.
void CaptureForGif(const BrowserCapture& run, ui::CWnd* window);

}  // namespace publish
