// Sounds heard through the machine's audio device: files decoded through
// FFmpeg's libraries (WAV, MP3, Ogg and whatever else they read) into one
// 16-bit stereo mix that SDL plays. The device opens at the first sound;
// without one the program goes on silently and says so once.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace media {

// A sound file as 16-bit interleaved stereo at `rate` samples a second;
// empty with `problem` set when it cannot be read.
std::vector<int16_t> DecodeAudioFile(const std::string& path, int rate, std::string& problem);

// A sound of a mixed track: the file, how often it plays back to back and
// when it starts, in seconds.
struct TrackSound {
    std::string path;
    int plays = 1;
    double at = 0.0;
};
// The sounds mixed into `frames` sample frames of 16-bit stereo at `rate`;
// empty with `problem` naming the file when one cannot be read.
std::vector<int16_t> MixSoundTrack(const std::vector<TrackSound>& sounds, std::int64_t frames, int rate,
                                   std::string& problem);

class AudioOut : public platform::AudioSink {
public:
    static constexpr int kRate = 44100;
    // How far ahead of the device a timeline starts: two of its mix
    // buffers, about 46 ms.
    static constexpr std::uint64_t kStartLead = 2048;

    AudioOut() = default;
    ~AudioOut() override;
    AudioOut(const AudioOut&) = delete;
    AudioOut& operator=(const AudioOut&) = delete;

    bool Play(const std::string& path, int plays, double at = -1.0) override;
    void Prepare(const std::string& path) override;
    void StartTimeline() override;
    void StopAll() override;
    std::string TakeProblem() override;

private:
    struct Voice {
        std::shared_ptr<const std::vector<int16_t>> samples;
        std::uint64_t start = 0;  // on the device's clock, in sample frames
        std::uint64_t length = 0;  // every play together
    };

    // False when there is no device (said once).
    bool OpenDevice();
    void NoDevice(const std::string& reason);
    static void Fill(void* self, std::uint8_t* stream, int bytes);
    void Mix(int16_t* out, std::uint64_t frames);
    std::shared_ptr<const std::vector<int16_t>> Decoded(const std::string& path);

    std::uint32_t m_Device = 0;
    bool m_bTried = false;
    bool m_bSdlAudio = false;
    // Why there is no device, until a sound asks for it; then the problem
    // the window is told.
    std::string m_NoDevice;
    std::string m_Problem;
    std::mutex m_Mutex;
    std::uint64_t m_Clock = 0;  // sample frames handed to the device so far
    std::uint64_t m_Origin = 0;
    std::vector<Voice> m_Voices;
    std::map<std::string, std::shared_ptr<const std::vector<int16_t>>> m_Cache;
};

}  // namespace media
