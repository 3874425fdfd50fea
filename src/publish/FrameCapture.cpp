/*
 * Draws a movie's frames off screen and writes them as numbered pictures, a video or animated
 * GIFs. The writers that draw ask MovieFrames for a size problem first, then call Draw and Surface
 * frame by frame and pass the pixels to an encoder. All frames share one surface, so a picture
 * must be copied or encoded before the next Draw. Output is committed or finished after the last
 * frame, and a result's ok is set as the last step, so an early return leaves its reason in
 * problem. Small helpers work out file names, frame choices and GIF timing.
 */
#include "publish/FrameCapture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "document/ZevDoc.h"
#include "media/AudioOut.h"
#include "model/movie/StageFrame.h"
#include "model/movie/StageView.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/sound/FrameSounds.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/text/TextByFrame.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/tween/TweenShape.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "render/image/AnimatedGif.h"
#include "render/image/Image.h"
#include "render/surface/DibSurface.h"

namespace fs = std::filesystem;

namespace publish {

namespace {

// Tells whether the record's type is one a still frame shows; Draw counts the rest as left out. A
// null record fails every cast and gives false.
bool Drawable(const ShapeByFrame* r)
{
    return dynamic_cast<const ShapeWVByFrame*>(r) || dynamic_cast<const CShapeGroup*>(r) ||
           dynamic_cast<const CTextByFrame*>(r) || dynamic_cast<const CTextFieldByFrame*>(r) ||
           dynamic_cast<const CSpriteByFrame*>(r) || dynamic_cast<const CNonTextByFrame*>(r) ||
           dynamic_cast<const CPlacedMediaByFrame*>(r) || dynamic_cast<const CDivByFrame*>(r);
}

// Shortens a class name for the tally of undrawn records: CSpriteByFrame becomes Sprite and
// CShapeGroup becomes ShapeGroup. The size checks keep a name from being cut down to nothing.
std::string KindName(const ShapeByFrame& record)
{
    std::string kind = record.GetRuntimeClass();
    if (kind.size() > 1 && kind[0] == 'C')
        kind.erase(0, 1);
    if (kind.size() > 7 && kind.compare(kind.size() - 7, 7, "ByFrame") == 0)
        kind.resize(kind.size() - 7);
    return kind;
}

// Copies the surface into an image of its own, so the result outlives the next Draw. Pixels are
// read as one run of width times height, with no gap between rows, and the surface must already be
// created.
render::Image ImageOf(const CDibSurface& surface)
{
    render::Image image;
    image.width = surface.GetWidth();
    image.height = surface.GetHeight();
    image.bitCount = 24;
    const std::size_t count = static_cast<std::size_t>(image.width) * image.height;
    image.pixels.resize(count);
    const std::uint32_t* bits = surface.GetBits();
    // The top byte is forced to 255, whatever drawing left there, so that every pixel is opaque.
    for (std::size_t i = 0; i < count; ++i)
        image.pixels[i] = 0xFF000000u | (bits[i] & 0xFFFFFFu);
    return image;
}

}  // namespace

struct MovieFrames::View {
    View(int w, int h) : stage(w, h) {}
    CHeadlessStageView stage;
};

// Builds the view only for a size that passes SizeProblem; otherwise m_View stays null and Draw
// answers false.
MovieFrames::MovieFrames(CZevDoc& doc) : m_Doc(doc)
{
    // The limit is applied while the value is still unsigned: a huge stored width cast straight to
    // int could come out negative.
    m_Width = static_cast<int>(std::min<std::uint32_t>(doc.m_MovieWidth, 1u << 20));
    m_Height = static_cast<int>(std::min<std::uint32_t>(doc.m_MovieHeight, 1u << 20));
    if (SizeProblem().empty())
        m_View = std::make_unique<View>(m_Width, m_Height);
}

// Defined here because View is a complete type only in this file, and deleting it needs that.
MovieFrames::~MovieFrames() = default;

// Empty when the frames can be drawn. Callers ask before they open or create any output, since
// nothing else tells them that there is no view.
std::string MovieFrames::SizeProblem() const
{
    // The product is taken in double because two sides of 1048576 would overflow an int. The limit
    // is 67108864 pixels, so 8192 x 8192 still passes. The message shows the document's own
    // numbers, not the limited ones.
    if (m_Width < 1 || m_Height < 1 || static_cast<double>(m_Width) * m_Height > static_cast<double>(1 << 26))
        return "a " + std::to_string(m_Doc.m_MovieWidth) + " x " + std::to_string(m_Doc.m_MovieHeight) +
               " picture is not drawn";
    return {};
}

// The timeline's length in frames, counting those between key frames; 0 without a movie. The cap
// of 1 << 30 keeps the cast to int in range.
int MovieFrames::Count() const
{
    const CZevMovie* movie = m_Doc.GetMovie();
    return movie ? static_cast<int>(std::min<long long>(CountTimelineFrames(*movie), 1 << 30)) : 0;
}

bool MovieFrames::Locate(int number, int& keyFrame, int& step) const
{
    const CZevMovie* movie = m_Doc.GetMovie();
    return movie && LocateFrame(*movie, number, keyFrame, step);
}

// Draws one frame, counted from 1, into the shared surface, replacing the one before. False leaves
// the reason in m_DrawProblem, and the surface should then not be used as that frame.
bool MovieFrames::Draw(int number)
{
    CZevMovie* movie = m_Doc.GetMovie();
    int index = -1, step = 0;
    // Set before the first check so that each early return already has a reason; it is cleared
    // only once the frame is known to be good.
    m_DrawProblem = "frame " + std::to_string(number) + " could not be drawn";
    if (!m_View || !movie || !Locate(number, index, step))
        return false;
    CHeadlessStageView& view = m_View->stage;
    CStageDrawSettings& s = view.Settings();
    // The work area takes the background colour too, so whatever shows beside the stage cannot be
    // told from it.
    s.stageColor = s.workAreaColor = m_Doc.GetBackgroundColor();
    s.movieWidth = m_Doc.m_MovieWidth;
    s.movieHeight = m_Doc.m_MovieHeight;
    s.currentFrame = index;
    s.antiAlias = 1;
    const IntPoint stage = view.StageTopLeft();
    // Shifts the drawing back by the view's own stage offset: a stage corner at (20, 10) gives an
    // origin of (-20, -10).
    const IntPoint origin{-stage.x, -stage.y};
    CVKeyFrame* frame = movie->m_KeyFrames.GetAt(index);
    // Step 0 is the key frame itself; a higher step lies on the way to the next one, where the
    // tweens decide what is seen.
    const bool between = step > 0;
    CFrameTweens tweens;
    DrawTimelineFrame(view, *movie, index, step, origin, 1.0f, FrameLook::Movie, {}, &tweens);
    for (const ShapeByFrame* record : frame->CurrentShapes()) {
        if (!record)
            continue;
        // Between key frames a record counts as drawn only if a tween starts from it, even when
        // its type could be drawn on the key frame. The tally grows with each frame drawn, so one
        // such record met on ten frames adds ten.
        const bool drawn = between ? tweens.FindFrom(record) != nullptr : Drawable(record);
        if (!drawn)
            ++m_Undrawable[KindName(*record)];
    }
    // A picture that is there and could not be read would be left out.
    if (std::string problem = m_Doc.PictureReadProblem(); !problem.empty()) {
        m_DrawProblem = std::move(problem);
        return false;
    }
    if (!view.GetDibSurface().IsCreated())
        return false;
    m_DrawProblem.clear();
    return true;
}

// Valid only after a Draw that answered true: without a view this would dereference null.
const CDibSurface& MovieFrames::Surface() const
{
    return m_View->stage.GetDibSurface();
}

// Joins prefix, padded number and extension. With 5 digits, 7 becomes 00007; a number already
// wider than that is written whole.
std::string CaptureFileName(const std::string& prefix, int number, const std::string& extension, int digits)
{
    std::string text = std::to_string(number);
    const int shortfall = digits - static_cast<int>(text.size());
    // Zeros are added only for a shortfall of 1 to 5. The lower bound also keeps a negative
    // shortfall from being turned into a huge unsigned count.
    if (shortfall >= 1 && shortfall <= 5)
        text.insert(0, static_cast<std::size_t>(shortfall), '0');
    return prefix + text + "." + extension;
}

// Splits a typed path into prefix, first number and extension: shots/pic07.png gives shots/pic, 7
// and png. The naming is written only after all checks pass, so a refused path leaves the caller's
// values alone. The number's width is not taken over into the naming's digits.
bool CaptureNamingFromPath(const std::string& path, CaptureNaming& naming, std::string& problem)
{
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a folder, so my.shots/pic has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        problem = "Missing file extension.";
        return false;
    }
    const std::string extension = path.substr(dot + 1);
    // The comparison is exact, so capitals such as PNG are refused.
    if (extension != "bmp" && extension != "jpg" && extension != "png") {
        problem = "File extension is not supported.";
        return false;
    }
    std::size_t digits = dot;
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    // Walks back over the digits before the dot. The lower bound stops the index at the start of
    // the name when it is all digits: 12.png gives an empty prefix and 12.
    while (digits > nameStart && std::isdigit(static_cast<unsigned char>(path[digits - 1])))
        --digits;
    naming.prefix = path.substr(0, digits);
    naming.extension = extension;
    naming.firstNumber = 1;
    if (digits < dot) {
        // More digits than a number holds start from the largest.
        const std::string number = path.substr(digits, dot - digits);
        // Nine digits fit an int, so std::stoi cannot throw here.
        naming.firstNumber = number.size() > 9 ? 999999999 : std::stoi(number);
    }
    return true;
}

// Writes the captures into a folder, making at most that one level. The format is checked first so
// that a bad one leaves no new folder behind.
CaptureResult WriteFrameCaptures(CZevDoc& doc, const std::string& folder, const std::string& format,
                                 const CaptureProgress& progress)
{
    if (format != "png" && format != "jpg" && format != "bmp") {
        CaptureResult result;
        result.problem = "File extension is not supported.";
        return result;
    }
    // The folder named is made when its own folder exists, as mkdir would,
    // and removed again when the export fails.
    std::error_code ec;
    bool made = false;
    if (!fs::is_directory(folder, ec)) {
        // An empty parent means a bare name, which lies in the current folder and needs no check.
        const fs::path parent = fs::path(folder).parent_path();
        if (!parent.empty() && !fs::is_directory(parent, ec)) {
            CaptureResult result;
            result.problem = "the folder " + parent.string() + " does not exist";
            return result;
        }
        if (!fs::create_directory(folder, ec)) {
            CaptureResult result;
            // create_directory can answer false without setting an error, so that case needs words
            // of its own.
            result.problem = "cannot make the folder " + folder + ": " + (ec ? ec.message() : "it is in the way");
            return result;
        }
        made = true;
    }
    CaptureResult result =
        WriteFrameCaptures(doc, CaptureNaming{(fs::path(folder) / "capture").string(), format, 1, 5}, progress);
    // fs::remove takes away only an empty folder, so one that holds anything stays; passing ec
    // keeps it from throwing and hiding the export's own problem.
    if (!result.ok && made)
        fs::remove(folder, ec);
    return result;
}

// Lists the frame numbers, from 1, that the scope covers. Without a movie the list is empty, which
// the writers report as a movie with no frames.
std::vector<int> CaptureFrameNumbers(CZevDoc& doc, CaptureScope scope)
{
    std::vector<int> numbers;
    const CZevMovie* movie = doc.GetMovie();
    if (!movie)
        return numbers;
    const int current = movie->FindKeyFrame(movie->GetCurrentKeyFrame());
    const int count = MovieFrames(doc).Count();
    for (int n = 1; n <= count; ++n) {
        int index = -1, step = 0;
        // For scopes other than AllFrames just the frames at step 0 pass, which are the key frames
        // themselves. With key frames at frames 1 and 8, frames 2 to 7 are skipped.
        if (scope != CaptureScope::AllFrames && (!LocateFrame(*movie, n, index, step) || step != 0))
            continue;
        if (scope == CaptureScope::CurrentFrame && index != current)
            continue;
        numbers.push_back(n);
        if (scope == CaptureScope::CurrentFrame)
            break;
    }
    return numbers;
}

CaptureResult WriteFrameCaptures(CZevDoc& doc, const CaptureNaming& naming, const CaptureProgress& progress,
                                 CaptureScope scope)
{
    return WriteFrameCaptures(doc, naming, CaptureFrameNumbers(doc, scope), progress);
}

// The other overloads end here. The pictures are numbered by their place in the list, not by
// frame: frames 1, 8 and 15 with a first number of 1 become 1, 2 and 3.
CaptureResult WriteFrameCaptures(CZevDoc& doc, const CaptureNaming& naming, const std::vector<int>& numbers,
                                 const CaptureProgress& progress)
{
    CaptureResult result;
    MovieFrames frames(doc);
    if (std::string problem = frames.SizeProblem(); !problem.empty()) {
        result.problem = problem;
        return result;
    }
    std::error_code ec;
    const fs::path folder = fs::path(naming.prefix).parent_path();
    if (!folder.empty() && !fs::is_directory(folder, ec) && !fs::create_directories(folder, ec)) {
        result.problem = "cannot make the folder " + folder.string() + ": " + ec.message();
        return result;
    }
    const int count = static_cast<int>(numbers.size());
    if (count == 0) {
        result.problem = "the movie has no frames";
        return result;
    }
    // The new pictures are written aside and moved in together once all
    // are there: an export that fails or is ended by a signal leaves the
    // folder as it was, earlier pictures of the same names included.
    platform::StagedFiles staged(folder.empty() ? fs::current_path(ec) : folder);
    if (!staged.Ok()) {
        result.problem = staged.Problem();
        return result;
    }
    // Without a given width, the number of pictures sets it: 120 pictures give 3 digits, from 001
    // on.
    const int digits = naming.digits > 0 ? naming.digits : static_cast<int>(std::to_string(count).size());
    std::vector<std::string> files;
    for (int i = 1; i <= count; ++i) {
        const int n = numbers[static_cast<std::size_t>(i - 1)];
        // The single name is used only for a lone picture; several pictures would all land on the
        // same file.
        const std::string file = count == 1 && !naming.single.empty()
                                     ? naming.single
                                     : CaptureFileName(naming.prefix, naming.firstNumber + i - 1, naming.extension, digits);
        // The names are the program's: a link of one is replaced, not followed.
        if (std::string problem = platform::SideFileProblem(file); !problem.empty()) {
            result.problem = "cannot write " + file + ": " + problem;
            return result;
        }
        if (!frames.Draw(n)) {
            result.problem = frames.DrawProblem();
            return result;
        }
        // The name is this file system's, as given: no stored-path mapping.
        const int code =
            render::WriteImagePath(file, ImageOf(frames.Surface()), platform::ReplacingFile::LinkRule::ReplaceLink);
        if (code != render::kImageOk) {
            result.problem = render::ImageResultMessage(code, file);
            if (result.problem.empty())
                result.problem = "cannot write " + file;
            return result;
        }
        files.push_back(file);
        if (progress)
            progress(i, count);
    }
    {
        // A signal while they move waits until all are in.
        platform::SignalsHeld held;
        if (!staged.Commit()) {
            result.problem = staged.Problem();
            return result;
        }
    }
    // The names are handed over only after the commit, so a failed export lists no files.
    result.files = std::move(files);
    result.frames = count;
    result.ok = true;
    return result;
}

// Draws each frame into a video at the movie's rate, with the key frames' sounds mixed in. The
// whole sound track is made and given to the writer before Open, ahead of the first picture.
CaptureResult WriteVideo(CZevDoc& doc, const std::string& path, media::VideoContainer container,
                         const std::string& codec, const CaptureProgress& progress)
{
    CaptureResult result;
    MovieFrames frames(doc);
    if (std::string problem = frames.SizeProblem(); !problem.empty()) {
        result.problem = problem;
        return result;
    }
    const int count = frames.Count();
    if (count == 0) {
        // No frames, no file.
        result.problem = "the movie has no frames";
        return result;
    }
    // A stored rate of 0 becomes 1, which the divisions by it below rely on.
    const int rate = static_cast<int>(std::clamp<std::uint32_t>(doc.m_FrameRate, 1, 120));
    media::VideoWriter writer;
    // The key frames' sounds, each from its frame's moment.
    std::vector<media::TrackSound> sounds;
    for (int n = 1; n <= count; ++n) {
        // Frame n starts (n - 1) / rate seconds in: at 12 frames a second, frame 25 is at 2.0
        // seconds.
        if (const CZevMovie* movie = doc.GetMovie())
            for (const SoundStart& start : FrameSoundStarts(*movie, n, doc))
                sounds.push_back({start.path, start.plays, static_cast<double>(n - 1) / rate});
    }
    // The track is as long as the pictures: 24 frames at 12 a second need 2 * kSoundRate samples
    // of time. The product is taken in 64 bits because it can pass an int's range. An empty track
    // means the mixing failed, with its reason already in result.problem.
    if (!sounds.empty()) {
        std::vector<std::int16_t> track = media::MixSoundTrack(
            sounds, static_cast<std::int64_t>(count) * media::VideoWriter::kSoundRate / rate,
            media::VideoWriter::kSoundRate, result.problem);
        if (track.empty())
            return result;
        writer.SetSoundTrack(std::move(track));
    }
    if (!writer.Open(path, container, codec, frames.Width(), frames.Height(), rate)) {
        result.problem = writer.Problem();
        return result;
    }
    for (int n = 1; n <= count; ++n) {
        if (!frames.Draw(n)) {
            writer.Abandon();
            result.problem = frames.DrawProblem();
            return result;
        }
        // The problem is read before Abandon, while the writer still holds the reason for this
        // failure.
        if (!writer.WriteFrame(frames.Surface().GetBits(), frames.Surface().GetWidth())) {
            result.problem = writer.Problem();
            writer.Abandon();
            return result;
        }
        if (progress)
            progress(n, count);
    }
    if (!writer.Finish()) {
        result.problem = writer.Problem();
        return result;
    }
    result.frames = count;
    result.ok = true;
    return result;
}

// Makes a video of picture files already on disk, without a document or sound. The first picture
// fixes the size, and each later one must match it, as the video has one frame size throughout.
CaptureResult WriteVideoOfPictures(const std::vector<std::string>& pictures, const std::string& path,
                                   media::VideoContainer container, const std::string& codec, int fps)
{
    CaptureResult result;
    if (pictures.empty()) {
        result.problem = "there are no captures to make the video of";
        return result;
    }
    media::VideoWriter writer;
    int width = 0, height = 0;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        render::Image picture;
        if (render::ReadImageFile(pictures[i], picture) != render::kImageOk || picture.pixels.empty()) {
            writer.Abandon();
            result.problem = pictures[i] + " could not be read";
            return result;
        }
        // Open has to wait for the first picture, since the size is not known before it is read.
        if (i == 0) {
            width = picture.width;
            height = picture.height;
            if (!writer.Open(path, container, codec, width, height, fps)) {
                result.problem = writer.Problem();
                return result;
            }
        } else if (picture.width != width || picture.height != height) {
            writer.Abandon();
            result.problem = pictures[i] + " is not the size of the first picture";
            return result;
        }
        if (!writer.WriteFrame(picture.pixels.data(), picture.width)) {
            result.problem = writer.Problem();
            writer.Abandon();
            return result;
        }
    }
    if (!writer.Finish()) {
        result.problem = writer.Problem();
        return result;
    }
    result.frames = static_cast<int>(pictures.size());
    result.files = {path};
    result.ok = true;
    return result;
}

// The time per frame in hundredths of a second, the GIF unit, rounded down twice: 12 a second
// gives 83 ms and then 8. A rate of 0 counts as 1 and gives 100; very high rates are held at 1,
// not 0.
int GifDelay(unsigned frameRate)
{
    const unsigned ms = 1000 / std::max(1u, frameRate);
    return std::max(1u, ms / 10);
}

// Empty when the options can be used. A delay of 0 passes because it stands for the movie's own
// rate.
std::string GifOptionsProblem(const GifOptions& options)
{
    if (options.delayMs != 0 && (options.delayMs < kGifMinDelayMs || options.delayMs > kGifMaxDelayMs))
        return "the delay between images must be " + std::to_string(kGifMinDelayMs) + " to " +
               std::to_string(kGifMaxDelayMs) + " milliseconds";
    if (options.loops < 0 || options.loops > kGifMaxLoops)
        return "the loops must be 0 (for ever) to " + std::to_string(kGifMaxLoops);
    return {};
}

// Builds the ImageMagick arguments for layers and delay. BestQuality adds no -layers argument.
std::vector<std::string> GifArgumentsBefore(const GifOptions& options, unsigned frameRate)
{
    std::vector<std::string> args;
    if (options.layers == GifLayers::Optimize)
        args = {"-layers", "Optimize"};
    else if (options.layers == GifLayers::OptimizePlus)
        args = {"-layers", "OptimizePlus"};
    // Milliseconds become hundredths, rounded down: 125 gives 12, written as 12x100, or 12 ticks
    // of a hundredth of a second. WriteGifs works out its delay the same way, so the two should
    // change together.
    const int delay = options.delayMs > 0 ? options.delayMs / 10 : GifDelay(frameRate);
    args.insert(args.end(), {"-delay", std::to_string(delay) + "x100"});
    return args;
}

// A negative loop count is held at 0, which repeats for ever.
std::vector<std::string> GifArgumentsAfter(const GifOptions& options)
{
    return {"-loop", std::to_string(std::max(0, options.loops))};
}

namespace {

render::GifFrameStorage StorageOf(GifLayers layers)
{
    switch (layers) {
    case GifLayers::Optimize: return render::GifFrameStorage::ChangedArea;
    case GifLayers::OptimizePlus: return render::GifFrameStorage::ChangedPixels;
    case GifLayers::BestQuality: break;
    }
    // Reached by BestQuality and by any value outside the enumeration.
    return render::GifFrameStorage::Whole;
}

// The targets written side by side from one drawing of each frame, by the
// program's own GIF writer: each appears under its name only once complete.
CaptureResult WriteGifs(CZevDoc& doc, const std::vector<std::pair<std::string, GifOptions>>& targets,
                        const CaptureProgress& progress, const std::vector<int>* chosen = nullptr)
{
    CaptureResult result;
    // All targets are checked before any is opened, so a bad last one does not cost the drawing of
    // the movie.
    for (const auto& [path, options] : targets) {
        if (std::string problem = GifOptionsProblem(options); !problem.empty()) {
            result.problem = problem;
            return result;
        }
        if (std::string problem = platform::OutputProblem(path); !problem.empty()) {
            result.problem = problem;
            return result;
        }
    }
    MovieFrames frames(doc);
    if (std::string problem = frames.SizeProblem(); !problem.empty()) {
        result.problem = problem;
        return result;
    }
    std::vector<int> numbers;
    if (chosen)
        numbers = *chosen;
    else
        for (int n = 1; n <= frames.Count(); ++n)
            numbers.push_back(n);
    const int count = static_cast<int>(numbers.size());
    if (count == 0) {
        result.problem = "the movie has no frames";
        return result;
    }
    // Names the file in a problem only when there are several targets to tell apart.
    auto named = [&targets](std::size_t i, const std::string& problem) {
        return targets.size() > 1 ? targets[i].first + ": " + problem : problem;
    };
    // Kept in step with targets: writers[i] writes targets[i], which the loops below rely on.
    std::vector<std::unique_ptr<render::AnimatedGifWriter>> writers;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const GifOptions& options = targets[i].second;
        writers.push_back(std::make_unique<render::AnimatedGifWriter>());
        if (!writers.back()->Open(targets[i].first, frames.Width(), frames.Height(), options.loops,
                                  StorageOf(options.layers))) {
            result.problem = named(i, writers.back()->Problem());
            return result;
        }
    }
    for (int i = 1; i <= count; ++i) {
        const int n = numbers[static_cast<std::size_t>(i - 1)];
        if (!frames.Draw(n)) {
            result.problem = frames.DrawProblem();
            return result;
        }
        const render::Image image = ImageOf(frames.Surface());
        // This i counts targets and hides the outer one, which counts pictures; progress, after
        // this loop, reports the outer one.
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const GifOptions& options = targets[i].second;
            const int delay = options.delayMs > 0 ? options.delayMs / 10 : GifDelay(doc.m_FrameRate);
            if (!writers[i]->AddFrame(image, delay)) {
                result.problem = named(i, writers[i]->Problem());
                return result;
            }
        }
        if (progress)
            progress(i, count);
    }
    // Targets are finished in turn, so if one fails, those before it are already complete and
    // listed in result.files while ok stays unset.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (!writers[i]->Finish()) {
            result.problem = named(i, writers[i]->Problem());
            return result;
        }
        result.files.push_back(targets[i].first);
    }
    result.frames = count;
    result.ok = true;
    return result;
}

}  // namespace

CaptureResult WriteAnimatedGif(CZevDoc& doc, const std::string& path, const GifOptions& options,
                               const CaptureProgress& progress)
{
    return WriteGifs(doc, {{path, options}}, progress);
}

// Writes only the listed frames, in the list's order; repeated numbers are drawn and added again.
CaptureResult WriteAnimatedGif(CZevDoc& doc, const std::string& path, const GifOptions& options,
                               const std::vector<int>& numbers, const CaptureProgress& progress)
{
    return WriteGifs(doc, {{path, options}}, progress, &numbers);
}

// Picks the frames showing at regular moments. Past the end the last frame repeats, so a movie
// with frames always gives count entries when count is positive.
std::vector<int> TimedFrameNumbers(int frameCount, unsigned frameRate, int intervalMs, int count)
{
    std::vector<int> numbers;
    if (frameCount <= 0)
        return numbers;
    const long long rate = std::max(1u, frameRate);
    for (int j = 0; j < count; ++j) {
        // With 250 ms at 12 frames a second the steps give 1, 4, 7, 10; in a movie of 8 frames the
        // last of these is held to 8.
        const long long frame = static_cast<long long>(j) * std::max(0, intervalMs) * rate / 1000 + 1;
        numbers.push_back(static_cast<int>(std::min<long long>(frame, frameCount)));
    }
    return numbers;
}

// The capture time in whole seconds, rounded, plus 4 more. For 200 ms, 12 frames a second and 10
// captures: 12 / 4 is 3, 0.2 * 3 * 10 is 6, and the answer is 10.
int Html5CaptureSeconds(int intervalMs, unsigned frameRate, int count)
{
    const double slowdown = frameRate / 4.0;
    return static_cast<int>(intervalMs * 0.001 * slowdown * count + 0.5) + 4;
}

// A number of captures has one gap fewer between them: 4 over 6 seconds are 2000 ms apart. The
// lower bound of 1 avoids a division by zero for a single capture.
int Html5CaptureDelayMs(double durationSeconds, int count)
{
    return static_cast<int>(durationSeconds * 1000) / std::max(1, count - 1);
}

// Writes the three layer methods in one pass, so each frame is drawn once for all of them. Delay
// and loops are the caller's; the layers in the options are replaced for each target.
CaptureResult WriteAnimatedGifVariants(CZevDoc& doc, const std::string& folder, const GifOptions& options,
                                       const CaptureProgress& progress)
{
    std::vector<std::pair<std::string, GifOptions>> targets;
    for (auto [name, layers] : {std::pair{kGifOptimizeName, GifLayers::Optimize},
                                std::pair{kGifOptimizePlusName, GifLayers::OptimizePlus},
                                std::pair{kGifBestQualityName, GifLayers::BestQuality}}) {
        GifOptions variant = options;
        variant.layers = layers;
        targets.emplace_back((fs::path(folder) / name).string(), variant);
    }
    return WriteGifs(doc, targets, progress);
}

}  // namespace publish
