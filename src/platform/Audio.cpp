/*
 * Keeps one process-wide sink pointer; while it is null, callers get a recording sink that is
 * created on first use.
 */
#include "platform/Audio.h"

namespace platform {

namespace {

RecordingAudioSink& DefaultSink()
{
    static RecordingAudioSink sink;
    return sink;
}

AudioSink*& Installed()
{
    static AudioSink* sink = nullptr;
    return sink;
}

}  // namespace

AudioSink& CurrentAudioSink() { return Installed() ? *Installed() : DefaultSink(); }

AudioSink* SetAudioSink(AudioSink* sink)
{
    AudioSink* before = Installed();
    Installed() = sink;
    return before;
}

}  // namespace platform
