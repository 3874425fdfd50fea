/*
 * Decodes whole sound files into interleaved 16-bit stereo and adds them up, either into one
 * finished track or live as SDL asks for samples. A live sound goes from Play through the cache to
 * a Voice, and SDL's audio thread pulls it out through Fill and Mix. Voice times count in sample
 * frames on m_Clock, which Mix advances. m_Mutex guards the voices, the clock, the origin and the
 * problem texts; the cache and the device fields are used outside it, so Play, Prepare and
 * StartTimeline belong on one thread. Call StartTimeline before playing sounds at times relative
 * to it.
 */
#include "media/AudioOut.h"

#include "media/StreamDecoder.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

namespace media {

namespace {

// Longer sounds are played as far as this: a mix buffer of a few hundred
// megabytes is all a file may make the program hold.
constexpr std::size_t kMaxSeconds = 20 * 60;

struct Decoder : StreamDecoder {
    SwrContext* resample = nullptr;
    ~Decoder() { swr_free(&resample); }
};

// Converts what `d.frame` holds (or, with none, what the resampler still
// keeps) to the end of `out`.
bool Convert(Decoder& d, const AVFrame* frame, int rate, std::vector<int16_t>& out)
{
    // With no frame the input count is zero, which makes swr_convert flush its delayed samples.
    const int in = frame ? frame->nb_samples : 0;
    // An upper bound that includes what the resampler has buffered, so `out` first grows to it and
    // is cut back to `made` afterwards.
    const int room = swr_get_out_samples(d.resample, in);
    if (room <= 0)
        return room == 0;
    const std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(room) * 2);
    // Taken after the resize, which may move the storage.
    auto* target = reinterpret_cast<std::uint8_t*>(out.data() + at);
    const int made = swr_convert(d.resample, &target, room,
                                 frame ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr, in);
    if (made < 0)
        return false;
    out.resize(at + static_cast<std::size_t>(made) * 2);
    // At a rate of 44100 the cap is 1200 * 44100 * 2 = 105,840,000 values, about 212 MB.
    out.resize(std::min(out.size(), kMaxSeconds * static_cast<std::size_t>(rate) * 2));
    return true;
}

// Empties the decoder after each packet, so that it can accept the next one. EAGAIN (more input
// needed) and EOF (fully flushed) both end the loop as success.
bool Drain(Decoder& d, int rate, std::vector<int16_t>& out, std::string& problem)
{
    for (;;) {
        const int r = avcodec_receive_frame(d.codec, d.frame);
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
            return true;
        if (r < 0) {
            problem = AvText(r);
            return false;
        }
        const bool ok = Convert(d, d.frame, rate, out);
        av_frame_unref(d.frame);
        if (!ok) {
            problem = "the samples cannot be converted";
            return false;
        }
    }
}

}  // namespace

std::vector<int16_t> DecodeAudioFile(const std::string& path, int rate, std::string& problem)
{
    std::vector<int16_t> out;
    Decoder d;
    if (!d.Open(path, AVMEDIA_TYPE_AUDIO, "sound", problem))
        return {};
    const int stream = d.stream;
    // Some streams give just a channel count; the resampler needs a real layout to mix down to
    // stereo.
    if (d.codec->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&d.codec->ch_layout, d.codec->ch_layout.nb_channels);
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    if (swr_alloc_set_opts2(&d.resample, &stereo, AV_SAMPLE_FMT_S16, rate, &d.codec->ch_layout, d.codec->sample_fmt,
                            d.codec->sample_rate, 0, nullptr) < 0 ||
        swr_init(d.resample) < 0) {
        problem = "its samples cannot be converted";
        return {};
    }
    while (av_read_frame(d.format, d.packet) >= 0) {
        if (d.packet->stream_index == stream) {
            // A packet the decoder refuses is skipped, so a damaged stretch does not lose the rest
            // of the file.
            if (avcodec_send_packet(d.codec, d.packet) >= 0 && !Drain(d, rate, out, problem)) {
                av_packet_unref(d.packet);
                return {};
            }
        }
        av_packet_unref(d.packet);
        if (out.size() >= kMaxSeconds * static_cast<std::size_t>(rate) * 2)
            break;
    }
    // The null packet makes the decoder release its delayed frames. They must pass through the
    // resampler before its own tail is flushed, or the end would come out of order.
    avcodec_send_packet(d.codec, nullptr);
    if (!Drain(d, rate, out, problem) || !Convert(d, nullptr, rate, out))
        return {};
    if (out.empty())
        problem = "no sound in the file";
    return out;
}

std::vector<int16_t> MixSoundTrack(const std::vector<TrackSound>& sounds, std::int64_t frames, int rate,
                                   std::string& problem)
{
    // Summed as int so overlapping sounds do not wrap: two samples of 30000 make 60000, which is
    // clamped to 32767 at the end.
    std::vector<int> sum(static_cast<std::size_t>(std::max<std::int64_t>(0, frames)) * 2, 0);
    std::map<std::string, std::vector<int16_t>> decoded;
    for (const TrackSound& sound : sounds) {
        auto found = decoded.find(sound.path);
        if (found == decoded.end()) {
            std::string why;
            found = decoded.emplace(sound.path, DecodeAudioFile(sound.path, rate, why)).first;
            if (found->second.empty()) {
                problem = sound.path + " cannot be read: " + why;
                return {};
            }
        }
        const std::vector<int16_t>& samples = found->second;
        const std::size_t size = samples.size() / 2;
        const auto start = static_cast<std::int64_t>(std::max(0.0, sound.at) * rate + 0.5);
        // Cut off at the track's end; a sound starting later adds nothing. With size 1000, three
        // plays and start 500, end is 3500, and t = 1600 reads frame 1100 % 1000 = 100.
        const std::int64_t end = std::min<std::int64_t>(
            frames, start + static_cast<std::int64_t>(size) * std::max(1, sound.plays));
        for (std::int64_t t = start; t < end; ++t) {
            const std::size_t at = static_cast<std::size_t>(t - start) % size;
            sum[static_cast<std::size_t>(t) * 2] += samples[at * 2];
            sum[static_cast<std::size_t>(t) * 2 + 1] += samples[at * 2 + 1];
        }
    }
    std::vector<int16_t> mix(sum.size());
    std::transform(sum.begin(), sum.end(), mix.begin(),
                   [](int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); });
    return mix;
}

AudioOut::~AudioOut()
{
    // Closing the device ends the callbacks, which use this object's members, before those are
    // destroyed.
    if (m_Device)
        SDL_CloseAudioDevice(m_Device);
    if (m_bSdlAudio)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Takes m_Mutex itself, so OpenDevice must not be called with it held.
void AudioOut::NoDevice(const std::string& reason)
{
    std::fprintf(stderr, "pellwick: no audio device (%s): sounds play silently\n", reason.c_str());
    // The window says it too, once a sound would have played.
    std::lock_guard lock(m_Mutex);
    m_NoDevice = "No audio device can be opened (" + reason + "), so sounds play silently.";
}

std::string AudioOut::TakeProblem()
{
    std::lock_guard lock(m_Mutex);
    return std::exchange(m_Problem, std::string());
}

bool AudioOut::OpenDevice()
{
    // One attempt decides for the object's lifetime: a failed open is not repeated.
    if (m_bTried)
        return m_Device != 0;
    m_bTried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        NoDevice(SDL_GetError());
        return false;
    }
    m_bSdlAudio = true;
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &AudioOut::Fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    // SDL converts to whatever the device takes.
    m_Device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!m_Device) {
        NoDevice(SDL_GetError());
        return false;
    }
    // SDL opens devices paused; callbacks begin here.
    SDL_PauseAudioDevice(m_Device, 0);
    return true;
}

void AudioOut::Fill(void* self, std::uint8_t* stream, int bytes)
{
    // A stereo frame of 16-bit samples is 4 bytes, so 4096 bytes are 1024 frames.
    static_cast<AudioOut*>(self)->Mix(reinterpret_cast<int16_t*>(stream), static_cast<std::uint64_t>(bytes) / 4);
}

void AudioOut::Mix(int16_t* out, std::uint64_t frames)
{
    std::vector<int> sum(frames * 2, 0);
    std::lock_guard lock(m_Mutex);
    const std::uint64_t begin = m_Clock, end = begin + frames;
    for (const Voice& v : m_Voices) {
        // The part of the voice inside this buffer. For a buffer from 1000 to 2024 and a voice at
        // 1500 lasting 300, t runs from 1500 to 1799 and lands from frame 500 of the buffer on.
        const std::uint64_t from = std::max(begin, v.start), to = std::min(end, v.start + v.length);
        const std::uint64_t size = v.samples->size() / 2;
        for (std::uint64_t t = from; t < to; ++t) {
            const std::uint64_t at = (t - v.start) % size;
            sum[(t - begin) * 2] += (*v.samples)[at * 2];
            sum[(t - begin) * 2 + 1] += (*v.samples)[at * 2 + 1];
        }
    }
    for (std::size_t i = 0; i < sum.size(); ++i)
        out[i] = static_cast<int16_t>(std::clamp(sum[i], -32768, 32767));
    // Advances through silence too, so start times stay in step with the device.
    m_Clock = end;
    std::erase_if(m_Voices, [end](const Voice& v) { return v.start + v.length <= end; });
}

std::shared_ptr<const std::vector<int16_t>> AudioOut::Decoded(const std::string& path)
{
    std::error_code ec;
    const auto stamp = std::filesystem::last_write_time(path, ec);
    // The write time in the key makes a changed file decode again.
    const std::string key = path + '\n' + std::to_string(stamp.time_since_epoch().count());
    if (auto found = m_Cache.find(key); found != m_Cache.end())
        return found->second;
    std::string problem;
    std::vector<int16_t> samples = DecodeAudioFile(path, kRate, problem);
    if (samples.empty()) {
        std::fprintf(stderr, "pellwick: %s cannot be played: %s\n", path.c_str(), problem.c_str());
        return nullptr;
    }
    auto shared = std::make_shared<const std::vector<int16_t>>(std::move(samples));
    // Drops entries for older versions of the file; voices still playing them share ownership of
    // the samples. The newline keeps "a.wav" from matching "a.wav2".
    std::erase_if(m_Cache, [&path](const auto& entry) { return entry.first.starts_with(path + '\n'); });
    m_Cache.emplace(key, shared);
    return shared;
}

// False means the file gave no samples; without a device the result is true, and the file is not
// looked at.
bool AudioOut::Play(const std::string& path, int plays, double at)
{
    if (!OpenDevice()) {
        std::lock_guard lock(m_Mutex);
        if (!m_NoDevice.empty())
            m_Problem = std::exchange(m_NoDevice, std::string());
        return true;
    }
    // Decoded before locking, so the audio callback does not wait for it.
    auto samples = Decoded(path);
    if (!samples)
        return false;
    std::lock_guard lock(m_Mutex);
    Voice voice;
    voice.samples = std::move(samples);
    voice.length = voice.samples->size() / 2 * static_cast<std::uint64_t>(std::max(1, plays));
    const auto due = m_Origin + static_cast<std::uint64_t>(std::max(0.0, at) * kRate + 0.5);
    // A negative `at` means now. A sound already overdue starts at its beginning: with origin 2048
    // and `at` 0.5 it is due at 24098, but at clock 30000 it starts at 30000.
    voice.start = at < 0 ? m_Clock : std::max(m_Clock, due);
    m_Voices.push_back(std::move(voice));
    return true;
}

void AudioOut::Prepare(const std::string& path)
{
    // Decoding needs no device: it opens when the timeline starts, so that
    // what it plays does not begin with the time the files took.
    if (!m_bTried || m_Device)
        Decoded(path);
}

void AudioOut::StartTimeline()
{
    if (!OpenDevice())
        return;
    std::lock_guard lock(m_Mutex);
    // The timeline's first sounds are asked for just after this: counted
    // from a little ahead, the device cannot pass their moment before.
    m_Origin = m_Clock + kStartLead;
}

void AudioOut::StopAll()
{
    // The clock, the origin and the cache stay as they are.
    std::lock_guard lock(m_Mutex);
    m_Voices.clear();
}

}  // namespace media
