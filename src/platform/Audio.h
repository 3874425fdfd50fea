// The program's sound output. The program installs the real device's sink
// when it starts its window; until then, and in unit tests, a recording sink
// keeps what it was asked to play and plays nothing.
#pragma once

#include <string>
#include <vector>

namespace platform {

class AudioSink {
public:
    virtual ~AudioSink() = default;
    // Plays the sound file `plays` times back to back (at least once). With
    // `at` below 0 it starts now; otherwise `at` seconds after the last
    // StartTimeline, or now when that moment has passed. False when the file
    // cannot be decoded; a sink without a device still answers true.
    virtual bool Play(const std::string& path, int plays, double at = -1.0) = 0;
    // Reads the file ahead of its Play, so that the play is on time.
    virtual void Prepare(const std::string& /*path*/) {}
    // The moment the timeline's sounds count from: now.
    virtual void StartTimeline() = 0;
    // Silences every sound, playing or still to come.
    virtual void StopAll() = 0;
    // What kept sounds from being heard (no device), once: empty after the
    // first call and when nothing did.
    virtual std::string TakeProblem() { return {}; }
};

// What a recording sink was asked, in order.
struct AudioRequest {
    enum class Kind { Play, StartTimeline, StopAll } kind;
    std::string path;
    int plays = 0;
    double at = -1.0;
};

class RecordingAudioSink : public AudioSink {
public:
    bool Play(const std::string& path, int plays, double at = -1.0) override
    {
        requests.push_back({AudioRequest::Kind::Play, path, plays, at});
        return true;
    }
    void StartTimeline() override { requests.push_back({AudioRequest::Kind::StartTimeline, {}, 0, -1.0}); }
    void StopAll() override { requests.push_back({AudioRequest::Kind::StopAll, {}, 0, -1.0}); }
    std::vector<AudioRequest> requests;
};

AudioSink& CurrentAudioSink();
// Installs `sink` (null: the process's recording sink); the one before.
AudioSink* SetAudioSink(AudioSink* sink);

}  // namespace platform
