// "Building AVI..." converting a capture list as the user answers it: the
// compressor chosen, Cancel, pictures that cannot be read, a folder that
// does not exist. ffprobe reads the videos.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../../support/ClientMissing.h"
#include "../../support/RunProgram.h"
#include "capture.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "publish/AviProgress.h"
#include "render/image/Image.h"

namespace fs = std::filesystem;

namespace {

// A picture of one colour.
std::string Picture(const fs::path& path, int width, int height, std::uint32_t colour)
{
    render::Image image;
    EXPECT_TRUE(render::AllocateImage(image, width, height, false));
    std::fill(image.pixels.begin(), image.pixels.end(), colour);
    EXPECT_EQ(render::WriteImageFile(path.string(), image), render::kImageOk) << path;
    return path.string();
}

// frames,width,height,rate of the video stream.
std::string Probe(const fs::path& video)
{
    const ProgramRun run =
        RunProgram("/usr/bin/ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                                        "stream=nb_read_frames,width,height,r_frame_rate", "-of", "csv=p=0",
                                        video.string()});
    return run.out;
}

TEST(AviProgressText, StatusAndFrameRate)
{
    EXPECT_EQ(publish::CAVIProgress::StatusText(0, 4), "File 0 of 4 (0 %)");
    EXPECT_EQ(publish::CAVIProgress::StatusText(3, 4), "File 3 of 4 (75 %)");
    // 100 ms with "0%" and "+50%", 50 ms, and a rate that would be 0.
    EXPECT_EQ(publish::CAVIProgress::FrameRateFor(100, 0.0f), 10);
    EXPECT_EQ(publish::CAVIProgress::FrameRateFor(100, 0.5f), 15);
    EXPECT_EQ(publish::CAVIProgress::FrameRateFor(50, 0.0f), 20);
    EXPECT_EQ(publish::CAVIProgress::FrameRateFor(5000, -0.5f), 1);
    // "-10%" at 100 ms: 0.9 / 0.1 falls just short of 9; and 500 ms at "-50%".
    EXPECT_EQ(publish::CAVIProgress::FrameRateFor(100, -0.1f), 8);
    EXPECT_EQ(publish::CAVIProgress::FrameRateFor(500, -0.5f), 1);
}

// Each case: the capture list, what the user does in the compressor chooser
// (and whether Cancel reaches the progress window meanwhile), the message
// shown, and what ffprobe reads (empty: no file).
TEST(AviProgress, ConvertsTheCaptureListAsAnswered)
{
    if (!fs::exists("/usr/bin/ffprobe"))
        PELLWICK_CLIENT_MISSING("ffprobe is not installed");
    platform::SetScreenDpi(96);
    const fs::path folder = fs::temp_directory_path() / "pellwick-avi-progress";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string red = Picture(folder / "capture00001.png", 40, 30, 0xFFFF0000u);
    const std::string green = Picture(folder / "capture00002.png", 40, 30, 0xFF00FF00u);
    const std::string wide = Picture(folder / "capture00003.png", 64, 20, 0xFF0000FFu);
    const std::string missing = (folder / "capture00009.png").string();
    enum class Chooser { None, Ok, OkAfterCancel, Cancel };
    struct Case {
        const char* name;
        std::vector<std::string> captures;
        Chooser chooser;
        const char* message;
        std::string probe;
        const char* target = "out.avi";
    } cases[] = {
        // The first picture's size is the video's; the wider one is written too.
        {"three pictures", {red, green, wide, red}, Chooser::Ok, nullptr, "40,30,12/1,4\n"},
        {"Cancel while the compressor is chosen", {red, green, wide}, Chooser::OkAfterCancel, nullptr,
         "40,30,12/1,1\n"},
        {"compressor cancelled", {red, green}, Chooser::Cancel, "Error: AVISaveOptions", ""},
        {"a picture missing", {red, missing, green}, Chooser::Ok, "Error opening the file", "40,30,12/1,1\n"},
        {"the first picture missing", {missing, red}, Chooser::None, "Error opening the file", ""},
        {"empty list", {}, Chooser::None, nullptr, ""},
        {"no such folder", {red}, Chooser::Ok, "Error: AVIFileOpen, error 2", "", "none/out.avi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path video = folder / c.target;
        fs::remove(video);
        platform::DialogDriver driver;
        platform::HWND progress = nullptr;
        // The timer's tick, sent at once.
        driver.ExpectDialog(IDD_AVI_PROGRESS, [&progress](platform::HWND d) {
            progress = d;
            platform::SendMessage(d, platform::WM_TIMER, publish::CAVIProgress::kTimerId, 0);
        });
        if (c.chooser != Chooser::None)
            driver.ExpectDialog(IDD_AVI_COMPRESSION, [&progress, &c](platform::HWND d) {
                if (c.chooser == Chooser::OkAfterCancel)
                    platform::SendMessage(progress, platform::WM_COMMAND, platform::IDCANCEL, 0);
                platform::ClickButton(
                    platform::GetDlgItem(d, c.chooser == Chooser::Cancel ? platform::IDCANCEL : platform::IDOK));
            });
        if (c.message)
            driver.ExpectMessage(c.message, platform::IDOK);
        publish::CAVIProgress dialog(c.captures, video.string(), 12);
        dialog.DoModal();
        EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
        EXPECT_EQ(fs::exists(video), !c.probe.empty());
        if (!c.probe.empty()) {
            EXPECT_EQ(Probe(video), c.probe);
        }
        platform::ResetWindowLayer();
    }
    // The movie's sound track goes along as the video's second stream.
    {
        platform::DialogDriver driver;
        driver.ExpectDialog(IDD_AVI_PROGRESS, [](platform::HWND d) {
            platform::SendMessage(d, platform::WM_TIMER, publish::CAVIProgress::kTimerId, 0);
        });
        driver.ExpectDialog(IDD_AVI_COMPRESSION,
                            [](platform::HWND d) { platform::ClickButton(platform::GetDlgItem(d, platform::IDOK)); });
        const std::vector<std::string> captures = {red, green};
        const fs::path video = folder / "sound.avi";
        publish::CAVIProgress dialog(captures, video.string(), 2);
        dialog.SetSoundTrack(std::vector<std::int16_t>(2 * media::VideoWriter::kSoundRate, 1000));
        dialog.DoModal();
        EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
        const ProgramRun run = RunProgram("/usr/bin/ffprobe", {"-v", "error", "-select_streams", "a", "-show_entries",
                                                               "stream=sample_rate,channels", "-of", "csv=p=0",
                                                               video.string()});
        EXPECT_EQ(run.out, "44100,2\n") << run.err;
        platform::ResetWindowLayer();
    }
    fs::remove_all(folder);
}

}  // namespace
