/*
 * Turns a movie playing in the web view into an AVI, MP4 or animated GIF by way of numbered PNG
 * pictures in a folder. CaptureForAvi and CaptureForGif share the first half: an options dialog,
 * then CaptureIntoFolder, which settles the file names and lets RunBrowserCapture fill the picture
 * list. The AVI path then mixes the sound once and loops over output files, while the GIF path
 * starts an external converter inside the capture folder. TakeTimedCaptures takes another route
 * and has the program's own renderer draw the frames. An early return leaves the pictures already
 * taken in their folder.
 */
#include "publish/AviExport.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "capture.h"
#include "document/ZevDoc.h"
#include "media/AudioOut.h"
#include "model/sound/FrameSounds.h"
#include "platform/Messages.h"
#include "publish/AviProgress.h"
#include "publish/FrameCapture.h"
#include "publish/MovieSettings.h"
#include "platform/process/Process.h"
#include "media/VideoWriter.h"
#include "ui/UiHost.h"
#include "ui/dialogs/CaptureDialogs.h"

namespace fs = std::filesystem;

namespace publish {

namespace {

// Counts rounds of the path question, so a round whose conversion failed or was cancelled uses one
// up too.
constexpr int kMostConversions = 31;

// The key frames' sounds over the movie's frames, each from its frame's
// moment; empty when there are none or one cannot be read.
std::vector<std::int16_t> MovieSoundTrack(CZevDoc& doc, int frames, int rate)
{
    // Frame numbers start at 1, so frame n begins at (n - 1) / rate seconds: at 12 frames a
    // second, frame 25 starts its sounds at 2.0 s.
    std::vector<media::TrackSound> sounds;
    if (const CZevMovie* movie = doc.GetMovie())
        for (int n = 1; n <= frames; ++n)
            for (const SoundStart& start : FrameSoundStarts(*movie, n, doc))
                sounds.push_back({start.path, start.plays, static_cast<double>(n - 1) / rate});
    if (sounds.empty())
        return {};
    std::string problem;
    // The frame count is widened to 64 bits before the multiplication, so a long movie can't
    // overflow an int. Dividing last rounds only once. The caller keeps the rate at 1 or more.
    std::vector<std::int16_t> track = media::MixSoundTrack(
        sounds, static_cast<std::int64_t>(frames) * media::VideoWriter::kSoundRate / rate,
        media::VideoWriter::kSoundRate, problem);
    // A failed mix costs only the sound: the empty track is returned and the video is still built.
    if (track.empty())
        platform::AfxMessageBox("The video is built without sound: " + problem, platform::MB_OK);
    return track;
}

}  // namespace

double CapturedSeconds(int frames, unsigned rate, ui::CWnd* window)
{
    // A rate of 0 counts as 1 to keep the division defined. 48 frames at 12 a second give 4
    // seconds.
    const double seconds = static_cast<double>(frames) / std::max(1u, rate);
    if (frames != 1)
        return seconds;
    CMovieTime time(seconds, window);
    return time.DoModal() == platform::IDOK ? time.m_Seconds : -1.0;
}

// The interval and the rate feed only the estimate shown to the user; which pictures are made
// depends on `numbers` alone.
CaptureResult TakeTimedCaptures(CZevDoc& doc, const std::string& folder, const std::vector<int>& numbers,
                                int intervalMs, unsigned rate, std::string& problem)
{
    CaptureNaming naming;
    if (!CaptureNamingFromPath((fs::path(folder) / "capture1.png").string(), naming, problem))
        return {};
    // Set after the name is parsed, so that numbering has five places whatever width "capture1"
    // suggests.
    naming.digits = 5;
    platform::AfxMessageBox("Screen captures will be taken while the animation plays at a slower than normal speed. "
                            "Please be patient.\r\n\r\nIt should take about " +
                                std::to_string(Html5CaptureSeconds(intervalMs, rate, static_cast<int>(numbers.size()))) +
                                " seconds.",
                            platform::MB_OK);
    // The program's renderer draws what the preview would show at each
    // moment: photographing a browser control is not done here.
    return WriteFrameCaptures(doc, naming, numbers);
}

// The + 0.5 rounds to the nearest second before the fixed 4 are added. 12 pictures 200 ms apart at
// a slow-down of 3 take 7.2 s, which becomes 7 and is told as 11.
int BrowserCaptureSeconds(int intervalMs, float slowDown, int count)
{
    return static_cast<int>(static_cast<float>(intervalMs) * 0.001f * slowDown * static_cast<float>(count) + 0.5f) +
           4;
}

// A movie of 12 frames a second has a slow-down of 3, so pictures wanted 100 ms apart in the movie
// are taken every 300 ms of real time.
std::vector<std::string> RunBrowserCapture(const BrowserCapture& run, CaptureSeries& series, int intervalMs,
                                           int count, ui::CWnd* window)
{
    platform::AfxMessageBox("Screen captures will be taken while the animation plays at a slower than normal speed. "
                            "Please be patient.\r\n\r\nIt should take about " +
                                std::to_string(BrowserCaptureSeconds(intervalMs, run.slowDown, count)) + " seconds.",
                            platform::MB_OK);
    std::error_code made;
    fs::create_directories(fs::path(series.prefix).parent_path(), made);
    // The movie plays slowed down: the pictures are as much further apart,
    // so that they are the chosen movie time apart.
    CSwfCapture capture(series, run.page, run.width, run.height,
                        static_cast<int>(static_cast<float>(intervalMs) * run.slowDown), count, window);
    // The dialog's result isn't looked at: the list in `series` alone tells the caller how far the
    // run got.
    capture.DoModal();
    return series.captures;
}

namespace {

// The options' captures into "capture00001.png" on in their folder; false
// (after the message) when the folder cannot name them or none was taken.
bool CaptureIntoFolder(const BrowserCapture& run, const std::string& folder, int intervalMs, int count,
                       ui::CWnd* window, std::vector<std::string>& pictures)
{
    // "capture1.png" is no file to be read; it is a sample path from which the prefix, the
    // extension and the first number are taken.
    CaptureNaming naming;
    std::string problem;
    if (!CaptureNamingFromPath((fs::path(folder) / "capture1.png").string(), naming, problem)) {
        platform::AfxMessageBox(problem, platform::MB_OK);
        return false;
    }
    CaptureSeries series;
    series.prefix = naming.prefix;
    series.extension = naming.extension;
    series.firstNumber = naming.firstNumber;
    series.digits = 5;
    // A run that took no picture has said why.
    pictures = RunBrowserCapture(run, series, intervalMs, count, window);
    // One picture is enough to go on, so a run that stopped early is still converted with what it
    // has.
    return !pictures.empty();
}

}  // namespace

void CaptureForAvi(CZevDoc& doc, const BrowserCapture& run, const std::function<std::string()>& askPath,
                   ui::CWnd* window)
{
    CExportAVI settings(IDD_EXPORT_AVI_CAPTURE, run.duration, window);
    if (settings.DoModal() != platform::IDOK)
        return;
    const int interval = settings.IntervalMs();
    // At least two pictures are taken, whatever the dialog holds.
    const int count = std::max(2, settings.m_nCaptureCount);
    const int fps = CAVIProgress::FrameRateFor(interval, static_cast<float>(settings.Correction()));
    std::vector<std::string> pictures;
    if (!CaptureIntoFolder(run, settings.m_strCaptureFolder, interval, count, window, pictures))
        return;
    platform::AfxMessageBox("Finished captures.", platform::MB_OK);
    platform::AfxMessageBox("After selecting an AVI file path, you will be asked to choose a compression scheme."
                            "\r\n\r\nExcept for Uncompressed, IYUV probably has the best quality but doesn't "
                            "compress as much as Cinepak 100% which is also good.",
                            platform::MB_OK);
    // The track is mixed once, ahead of the loop, because each conversion uses the same sound. The
    // clamp also keeps the rate from being 0 where MovieSoundTrack divides by it.
    const int frames = MovieFrames(doc).Count();
    const int moviesRate = static_cast<int>(std::clamp(doc.m_FrameRate, 1u, 120u));
    const std::vector<std::int16_t> track = MovieSoundTrack(doc, frames, moviesRate);
    // Inside the loop `run` is the counter and hides the parameter of the same name.
    for (int run = 0; run < kMostConversions; ++run) {
        const std::string path = askPath();
        // Giving no path ends the export at once, without the offer to add audio.
        if (path.empty())
            return;
        const std::string extension = fs::path(path).extension().string();
        // The extension includes its dot, so ".mp4" has four characters. "film.MP4" matches,
        // "film.mpeg" doesn't and goes to the AVI branch.
        if (extension.size() == 4 && std::tolower(static_cast<unsigned char>(extension[1])) == 'm' &&
            std::tolower(static_cast<unsigned char>(extension[2])) == 'p' && extension[3] == '4') {
            // The same pictures in the other container, with its encoder.
            const std::string codec = media::DefaultVideoCodec(media::VideoContainer::Mp4);
            const CaptureResult written =
                codec.empty() ? CaptureResult{} : WriteVideoOfPictures(pictures, path, media::VideoContainer::Mp4, codec, fps);
            // A failure is only reported; the question below still lets the user try another file.
            if (!written.ok)
                platform::AfxMessageBox("Could not write " + path + ":\n" +
                                            (codec.empty() ? "the installed FFmpeg has no MP4 video encoder"
                                                           : written.problem),
                                        platform::MB_OK | platform::MB_ICONEXCLAMATION);
        } else {
            // The dialog keeps a pointer to `pictures`, which must outlive it. The track is passed
            // by value, so it is still whole for the next round.
            CAVIProgress progress(pictures, path, fps, window);
            progress.SetSoundTrack(track);
            progress.DoModal();
        }
        // After a yes in the last round the loop just ends, and the audio dialog isn't shown.
        if (platform::AfxMessageBox("Do you want to try a different compression?",
                                    platform::MB_YESNO | platform::MB_ICONQUESTION) != platform::IDYES) {
            CAddAudioToAVI where(window);
            where.DoModal();
            return;
        }
    }
}

void CaptureForGif(const BrowserCapture& run, ui::CWnd* window)
{
    CExportAVI settings(IDD_EXPORT_GIF_CAPTURE, run.duration, window);
    if (settings.DoModal() != platform::IDOK)
        return;
    const int interval = settings.IntervalMs();
    const int count = std::max(2, settings.m_nCaptureCount);
    const std::string folder = settings.m_strCaptureFolder;
    std::vector<std::string> pictures;
    if (!CaptureIntoFolder(run, folder, interval, count, window, pictures))
        return;
    // The duration is spread over the gaps between pictures, one fewer than the pictures: 4 s and
    // 11 pictures give 4000 / 10 = 400 ms. The minimum of two pictures keeps the divisor from
    // being 0.
    const int delay = static_cast<int>(run.duration * 1000) / (count - 1);
    CGifExportOptions options(static_cast<unsigned>(std::max(0, delay)), window);
    if (options.DoModal() != platform::IDOK)
        return;
    if (ui::UiHost().OutsideProgramRunning())
        return;
    std::error_code error;
    // Checked again because dialogs were open since the captures, and the folder is about to
    // become the converter's working directory.
    if (!fs::is_directory(folder, error)) {
        platform::AfxMessageBox("Unable to locate the directory: " + folder, platform::MB_OK);
        return;
    }
    const std::string converter = options.m_strConvertFolder.empty()
                                      ? std::string(CGifExportOptions::kConverterName)
                                      : (fs::path(options.m_strConvertFolder) / CGifExportOptions::kConverterName).string();
    GifOptions gif;
    gif.delayMs = static_cast<int>(options.m_nDelay);
    gif.loops = options.m_nLoopsIndex;
    // One after the other, each to its end, in the captures' folder: the
    // converter takes every PNG picture there itself.
    const std::pair<GifLayers, const char*> runs[] = {{GifLayers::Optimize, kGifOptimizeName},
                                                      {GifLayers::OptimizePlus, kGifOptimizePlusName},
                                                      {GifLayers::BestQuality, kGifBestQualityName}};
    // The three runs differ only in their layer mode and output name. The names have no folder, so
    // the files land beside the pictures.
    for (const auto& [layers, name] : runs) {
        gif.layers = layers;
        std::vector<std::string> argv{converter};
        // The order of the arguments counts: settings for reading, the input pattern, settings
        // applied to the loaded pictures, and last the output name.
        for (std::vector<std::string> part : {GifArgumentsBefore(gif, 1), std::vector<std::string>{"*.png"},
                                              GifArgumentsAfter(gif), std::vector<std::string>{name}})
            argv.insert(argv.end(), part.begin(), part.end());
        std::string why;
        const pid_t child = platform::SpawnProcessIn(argv, folder, &why);
        // When the converter can't be started the remaining runs are dropped, as they would start
        // the same program.
        if (child < 0) {
            platform::AfxMessageBox(why, platform::MB_OK);
            return;
        }
        platform::WaitForProcess(child);
    }
}

}  // namespace publish
