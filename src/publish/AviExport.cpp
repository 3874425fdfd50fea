#include "publish/AviExport.h"

#include <algorithm>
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
#include "ui/dialogs/CaptureDialogs.h"

namespace fs = std::filesystem;

namespace publish {

namespace {

constexpr int kMostConversions = 31;

// The key frames' sounds over the movie's frames, each from its frame's
// moment; empty when there are none or one cannot be read.
std::vector<std::int16_t> MovieSoundTrack(CZevDoc& doc, int frames, int rate)
{
    std::vector<media::TrackSound> sounds;
    if (const CZevMovie* movie = doc.GetMovie())
        for (int n = 1; n <= frames; ++n)
            for (const SoundStart& start : FrameSoundStarts(*movie, n, doc))
                sounds.push_back({start.path, start.plays, static_cast<double>(n - 1) / rate});
    if (sounds.empty())
        return {};
    std::string problem;
    std::vector<std::int16_t> track = media::MixSoundTrack(
        sounds, static_cast<std::int64_t>(frames) * media::VideoWriter::kSoundRate / rate,
        media::VideoWriter::kSoundRate, problem);
    if (track.empty())
        platform::AfxMessageBox("The video is built without sound: " + problem, platform::MB_OK);
    return track;
}

}  // namespace

double CapturedSeconds(int frames, unsigned rate, ui::CWnd* window)
{
    const double seconds = static_cast<double>(frames) / std::max(1u, rate);
    if (frames != 1)
        return seconds;
    CMovieTime time(seconds, window);
    return time.DoModal() == platform::IDOK ? time.m_Seconds : -1.0;
}

CaptureResult TakeTimedCaptures(CZevDoc& doc, const std::string& folder, const std::vector<int>& numbers,
                                int intervalMs, unsigned rate, std::string& problem)
{
    CaptureNaming naming;
    if (!CaptureNamingFromPath((fs::path(folder) / "capture1.png").string(), naming, problem))
        return {};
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

void CaptureForAvi(CZevDoc& doc, const std::string& firstPath, const std::function<std::string()>& askPath,
                   ui::CWnd* window)
{
    const int frames = MovieFrames(doc).Count();
    const unsigned rate = std::max(1u, doc.m_FrameRate);
    double duration = 0;
    if (doc.GetKeyFrameCount() == 1)
        platform::AfxMessageBox("It appears that most or all of the animation is occurring within effects. The "
                                "duration of the movie is required for the next step. It is suggested that you play "
                                "the animation using Play > Play in Web Browser and note the time it takes for the "
                                "animation to complete. Make a note of this.",
                                platform::MB_OK);
    if (duration = CapturedSeconds(frames, rate, window); duration < 0)
        return;
    CExportAVI settings(IDD_EXPORT_AVI_CAPTURE, static_cast<float>(duration), window);
    if (settings.DoModal() != platform::IDOK)
        return;
    const int interval = settings.IntervalMs();
    const int count = std::max(2, settings.m_nCaptureCount);
    const int fps = CAVIProgress::FrameRateFor(interval, static_cast<float>(settings.Correction()));
    std::string problem;
    const CaptureResult captured = TakeTimedCaptures(doc, settings.m_strCaptureFolder,
                                                     TimedFrameNumbers(frames, rate, interval, count), interval, rate,
                                                     problem);
    if (!problem.empty()) {
        platform::AfxMessageBox(problem, platform::MB_OK);
        return;
    }
    if (!captured.ok) {
        platform::AfxMessageBox("Could not write " + settings.m_strCaptureFolder + ":\n" + captured.problem,
                                platform::MB_OK | platform::MB_ICONEXCLAMATION);
        return;
    }
    platform::AfxMessageBox("Finished captures.", platform::MB_OK);
    platform::AfxMessageBox("After selecting an AVI file path, you will be asked to choose a compression scheme."
                            "\r\n\r\nExcept for Uncompressed, IYUV probably has the best quality but doesn't "
                            "compress as much as Cinepak 100% which is also good.",
                            platform::MB_OK);
    const int moviesRate = static_cast<int>(std::clamp(rate, 1u, 120u));
    const std::vector<std::int16_t> track = MovieSoundTrack(doc, frames, moviesRate);
    std::string path = firstPath;
    for (int run = 0; run < kMostConversions && !path.empty(); ++run) {
        CAVIProgress progress(captured.files, path, fps, window);
        progress.SetSoundTrack(track);
        progress.DoModal();
        if (platform::AfxMessageBox("Do you want to try a different compression?",
                                    platform::MB_YESNO | platform::MB_ICONQUESTION) != platform::IDYES) {
            CAddAudioToAVI where(window);
            where.DoModal();
            return;
        }
        path = run + 1 < kMostConversions ? askPath() : std::string();
    }
}

}  // namespace publish
