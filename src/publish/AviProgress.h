// "Building AVI...": the numbered pictures of a capture run read back in
// order and written as the frames of one AVI video, through the installed
// FFmpeg, with a compressor the user picks from those FFmpeg has for AVI.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "media/VideoWriter.h"
#include "ui/Wnd.h"
#include "ui/controls/ProgressCtrlExx.h"

namespace publish {

// "Video Compression": the encoders the installed FFmpeg can put in an AVI
// file; the default one chosen at first.
class CAviCompression : public ui::CDialog {
public:
    explicit CAviCompression(ui::CWnd* parent = nullptr);
    std::vector<media::VideoCodec> m_Codecs;
    // The chosen encoder's name after OK.
    std::string m_strCodec;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
};

// Shown modally once the captures exist: on its first timer tick it asks
// for the compressor and converts every file of the capture list, one
// picture in memory at a time, then closes itself. The first picture's size
// is the video's; a later picture of another size is placed at the top left
// (cut or filled with black). Cancel takes effect after the current picture;
// the frames written by then stay in the file. An empty list closes at once
// and writes nothing.
class CAVIProgress : public ui::CDialog {
public:
    static constexpr std::uintptr_t kTimerId = 1223;
    static constexpr unsigned kStartMs = 50;

    CAVIProgress(const std::vector<std::string>& captures, std::string aviPath, int frameRate,
                 ui::CWnd* parent = nullptr);

    // The movie's sound track for the video's second stream (see
    // media::VideoWriter::SetSoundTrack); none by default.
    void SetSoundTrack(std::vector<std::int16_t> samples) { m_SoundTrack = std::move(samples); }

    int m_bCancelled = 0;
    std::uintptr_t m_nTimerId = 0;
    int m_nFrameRate;
    std::string m_strAviPath;
    const std::vector<std::string>* m_pCaptures;
    ui::CProgressCtrlExx m_Progress;

    // Frames in the file once the run ended; 0 when no file was written.
    int m_nFramesWritten = 0;

    // "File %d of %d (%d %%)".
    static std::string StatusText(int index, int count);
    // Frames a second of a capture run: trunc((1 + correction) / interval in
    // seconds), at least 1.
    static int FrameRateFor(int intervalMs, float correction);

protected:
    bool OnInitDialog() override;
    void OnTimer(std::uintptr_t id) override;
    void OnCancel() override;

private:
    void Convert();
    // Cancel and the window's repaints get in between pictures.
    void PumpWaitingMessages();

    std::vector<std::int16_t> m_SoundTrack;
};

}  // namespace publish
