// Movies written frame by frame through the installed FFmpeg libraries: an
// AVI or MP4 file with one video stream. The file appears under its name
// only when every frame and the trailer were written; until then it is a
// hidden temporary beside the target, removed on failure.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace media {

enum class VideoContainer { Avi, Mp4 };

// An encoder the installed FFmpeg offers for a container: its name as the
// user gives it ("mjpeg", "mpeg4", "libx264") and FFmpeg's description.
struct VideoCodec {
    std::string name;
    std::string description;
};

// Every video encoder of the installed FFmpeg whose stream the container can
// hold, by name.
std::vector<VideoCodec> VideoCodecs(VideoContainer container);
// The encoder used when the user names none: MJPEG in AVI, H.264 in MP4
// (MPEG-4 when no H.264 encoder is installed). Empty when neither exists.
std::string DefaultVideoCodec(VideoContainer container);

class VideoWriter {
public:
    VideoWriter();
    ~VideoWriter();
    VideoWriter(const VideoWriter&) = delete;
    VideoWriter& operator=(const VideoWriter&) = delete;

    // The movie's sound track: 16-bit stereo samples at kSoundRate from the
    // first frame on, cut where the frames end. Given before Open, it makes
    // the file's second stream: AAC in MP4, PCM in AVI.
    static constexpr int kSoundRate = 44100;
    void SetSoundTrack(std::vector<std::int16_t> samples);
    // Starts the file: `width` × `height` pixels at `fps` frames a second.
    // False with Problem() set when the target may not be written, the codec
    // is unknown or cannot take the size.
    bool Open(const std::string& target, VideoContainer container, const std::string& codec, int width, int height,
              int fps);
    // One frame of words with blue in the low byte, then green and red (the
    // stage surface's pixels), `stride` words a row.
    bool WriteFrame(const std::uint32_t* pixels, int stride);
    // Flushes the encoder, writes the trailer and puts the file in place.
    bool Finish();
    // Drops the temporary; the target stays as it was.
    void Abandon();

    int FramesWritten() const;
    const std::string& Problem() const;

private:
    struct State;
    std::unique_ptr<State> m_State;
    std::vector<std::int16_t> m_SoundTrack;
};

}  // namespace media
