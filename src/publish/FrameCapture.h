// Frame captures, videos and animated GIFs of the main movie. Every picture
// is drawn by the program's own renderer, frame by frame, at the movie's
// size, exactly as `pellwick render --movie --frame N` draws frame N (the
// movie as the player shows it: masks applied, no editor marks): no browser
// and no screen are photographed, so what only a playing movie shows (scripts,
// effects run by the player, clips' own timelines running on) is not in the
// pictures. A video carries the key frames' sounds as its sound track.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "media/VideoWriter.h"

class CZevDoc;
class CDibSurface;

namespace publish {

// Frame f of n done.
using CaptureProgress = std::function<void(int, int)>;

// The main movie's frames (key frames and their in-between frames, from 1)
// drawn one at a time into one surface.
class MovieFrames {
public:
    explicit MovieFrames(CZevDoc& doc);
    ~MovieFrames();
    int Count() const;
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    // Why the movie cannot be drawn at all (size); empty when it can.
    std::string SizeProblem() const;
    // Draws frame `number`; false when there is no such frame or no memory,
    // or a picture of it is there but cannot be read (DrawProblem says).
    bool Draw(int number);
    const std::string& DrawProblem() const { return m_DrawProblem; }
    const CDibSurface& Surface() const;
    // Records no kind draws yet, by kind, over every frame drawn.
    const std::map<std::string, int>& Undrawable() const { return m_Undrawable; }

private:
    bool Locate(int number, int& keyFrame, int& step) const;

    CZevDoc& m_Doc;
    int m_Width = 0, m_Height = 0;
    struct View;
    std::unique_ptr<View> m_View;
    std::map<std::string, int> m_Undrawable;
    std::string m_DrawProblem;
};

struct CaptureResult {
    bool ok = false;
    std::string problem;
    int frames = 0;
    std::vector<std::string> files;
};

// The naming of numbered captures: prefix, the number with zeros in front
// when it is 1 to 5 characters shorter than `digits`, ".", extension
// ("capture", 1 and five digits give "capture00001.png").
std::string CaptureFileName(const std::string& prefix, int number, const std::string& extension, int digits = 5);

// How numbered captures are named: the chosen first file's path without its
// extension and its closing digits, the number those digits gave (1 when
// none), the extension.
struct CaptureNaming {
    std::string prefix;
    std::string extension;
    int firstNumber = 1;
    // The width numbers are filled to; 0 for the width of the count of
    // pictures written.
    int digits = 0;
    // A single picture goes to this file, as named, when it is set.
    std::string single;
};
// "shots/frame12.jpg" gives shots/frame12.jpg, shots/frame13.jpg and on
// (two digits for 10 to 99 pictures); "shots/frame.jpg" starts at frame1.jpg. False with the message for
// a name without extension or one other than bmp, jpg or png (lower case).
bool CaptureNamingFromPath(const std::string& path, CaptureNaming& naming, std::string& problem);

// Which frames are captured: the current key frame, every key frame, or
// every frame (key frames and the frames between them).
enum class CaptureScope { CurrentFrame, KeyFrames, AllFrames };
// The frame numbers (from 1) a scope takes, in order.
std::vector<int> CaptureFrameNumbers(CZevDoc& doc, CaptureScope scope);

// One picture per frame of `scope` named by `naming` (its folder made when
// missing, as the capture dialog's choice may name one), numbered on from
// the first number. On failure the pictures of this run are removed again.
CaptureResult WriteFrameCaptures(CZevDoc& doc, const CaptureNaming& naming, const CaptureProgress& progress = {},
                                 CaptureScope scope = CaptureScope::AllFrames);
// The frames `numbers` (from 1), in that order, one picture each.
CaptureResult WriteFrameCaptures(CZevDoc& doc, const CaptureNaming& naming, const std::vector<int>& numbers,
                                 const CaptureProgress& progress = {});
// The same as capture00001.png and on in `folder`; `format` png, jpg or bmp.
// A missing `folder` is made when its own folder exists.
CaptureResult WriteFrameCaptures(CZevDoc& doc, const std::string& folder, const std::string& format,
                                 const CaptureProgress& progress = {});

// The movie as a video file at the document's frame rate.
CaptureResult WriteVideo(CZevDoc& doc, const std::string& path, media::VideoContainer container,
                         const std::string& codec, const CaptureProgress& progress = {});

// A video of pictures already on disk (the captures of the playing movie),
// one frame each at `fps`, at the size of the first; a picture that cannot
// be read or has another size stops it.
CaptureResult WriteVideoOfPictures(const std::vector<std::string>& pictures, const std::string& path,
                                   media::VideoContainer container, const std::string& codec, int fps);

// The GIF delay between frames in hundredths of a second for a rate: the
// whole milliseconds of one frame, truncated to hundredths (at least 1).
int GifDelay(unsigned frameRate);

// How an animated GIF stores its frames, named after ImageMagick's layer
// options: only the rectangle that changed (smallest file), that rectangle
// with its unchanged pixels transparent, or every frame whole (best quality).
enum class GifLayers { BestQuality, Optimize, OptimizePlus };

// The choices of the GIF options: the delay between images in
// milliseconds (5 to 10000; 0 takes the movie's frame rate) and the loops
// (0 for ever, 1 to 10).
struct GifOptions {
    int delayMs = 0;
    int loops = 0;
    GifLayers layers = GifLayers::BestQuality;
};
inline constexpr int kGifMinDelayMs = 5, kGifMaxDelayMs = 10000, kGifMaxLoops = 10;
// Empty when the options are in range, else what is wrong with them.
std::string GifOptionsProblem(const GifOptions& options);
// The same options as ImageMagick's converter arguments, between its name
// and the pictures, and after them: "-layers Optimize" or "OptimizePlus" when
// asked, "-delay D x100" (D the delay in hundredths, truncated), then
// "-loop L". The program's own writer follows them: the delay in hundredths,
// and L plays (0 for ever).
std::vector<std::string> GifArgumentsBefore(const GifOptions& options, unsigned frameRate);
std::vector<std::string> GifArgumentsAfter(const GifOptions& options);

// The file names of the three variants a folder receives.
inline constexpr const char* kGifOptimizeName = "animate_using_optimize.gif";
inline constexpr const char* kGifOptimizePlusName = "animate_using_optimizeplus.gif";
inline constexpr const char* kGifBestQualityName = "animate_bestquality.gif";

// The movie as an animated GIF written by the program itself, frame by
// frame as each is drawn. The GIF appears under `path` (through a link of
// that name) only once complete; till then it is a hidden file beside it,
// removed on failure and on SIGTERM, SIGINT or SIGHUP.
CaptureResult WriteAnimatedGif(CZevDoc& doc, const std::string& path, const GifOptions& options = {},
                               const CaptureProgress& progress = {});
// The frames `numbers` (from 1), in that order, as one animated GIF.
CaptureResult WriteAnimatedGif(CZevDoc& doc, const std::string& path, const GifOptions& options,
                               const std::vector<int>& numbers, const CaptureProgress& progress = {});

// A playing movie photographed every `intervalMs` of its own time, `count`
// times from its start: the frame shown at each moment, the last one held
// once the movie has ended.
std::vector<int> TimedFrameNumbers(int frameCount, unsigned frameRate, int intervalMs, int count);
// The seconds such a capture is said to take: the preview plays at 4 frames
// a second, so each interval stretches by a quarter of the frame rate; 4
// more for the page to start.
int Html5CaptureSeconds(int intervalMs, unsigned frameRate, int count);
// The delay between the captures' pictures that plays them in the movie's
// own time (milliseconds, truncated).
int Html5CaptureDelayMs(double durationSeconds, int count);

// The three variants from one drawing of the frames into `folder`, under
// their fixed names (optimised, optimised further, best quality). A variant
// that cannot be completed stops the ones after it; those already in place
// stay.
CaptureResult WriteAnimatedGifVariants(CZevDoc& doc, const std::string& folder, const GifOptions& options = {},
                                       const CaptureProgress& progress = {});

}  // namespace publish
