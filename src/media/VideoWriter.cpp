/*
 * Encodes pictures and an optional sound track into a temporary file that takes the target's name
 * only at the very end. Open picks the encoder and pixel format, creates the temporary and writes
 * the header; WriteFrame encodes one picture, then sound up to the same moment; Finish flushes the
 * encoders, writes the trailer, syncs and renames. All share one State, whose first recorded
 * problem stops further frames and makes Finish give up. A failed Open leaves what it made until
 * Abandon runs, which the destructor, the next Open and a failing Finish call.
 */
#include "media/VideoWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/Leftovers.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace fs = std::filesystem;

namespace media {

namespace {

const char* FormatName(VideoContainer container)
{
    return container == VideoContainer::Avi ? "avi" : "mp4";
}

std::string ErrorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// The query answers 1 for yes, 0 for no and a negative code when the muxer cannot tell; only a
// plain yes counts.
bool ContainerHolds(const AVOutputFormat* format, const AVCodec* codec)
{
    return avformat_query_codec(format, codec->id, FF_COMPLIANCE_NORMAL) == 1;
}

// Whether the pixel format keeps a chroma sample per pixel, so an odd width
// or height needs no padding.
bool FullChroma(AVPixelFormat format)
{
    const AVPixFmtDescriptor* d = av_pix_fmt_desc_get(format);
    return d && d->log2_chroma_w == 0 && d->log2_chroma_h == 0;
}

// The encoder's input format nearest to the stage's colours; for an odd
// size only one without chroma subsampling.
AVPixelFormat ChoosePixelFormat(const AVCodec* codec, bool oddSize)
{
    const AVPixelFormat* list = codec->pix_fmts;
    // An encoder may publish no list of formats; it is then given plain 4:2:0, whatever the size.
    if (!list)
        return AV_PIX_FMT_YUV420P;
    std::vector<AVPixelFormat> usable;
    for (const AVPixelFormat* p = list; *p != AV_PIX_FMT_NONE; ++p)
        if (!oddSize || FullChroma(*p))
            usable.push_back(*p);
    // An odd size can leave nothing, and Open turns this answer into the message about even sizes.
    if (usable.empty())
        return AV_PIX_FMT_NONE;
    // Players read 4:2:0 best; take it when the size allows (JPEG frames
    // in its full-range form).
    const AVPixelFormat preferred = codec->id == AV_CODEC_ID_MJPEG ? AV_PIX_FMT_YUVJ420P : AV_PIX_FMT_YUV420P;
    if (std::find(usable.begin(), usable.end(), preferred) != usable.end())
        return preferred;
    // The search needs the end marker that the loop above left out. BGR0 is the layout of the
    // words given to WriteFrame, and the 0 after it says there is no alpha to keep.
    usable.push_back(AV_PIX_FMT_NONE);
    return avcodec_find_best_pix_fmt_of_list(usable.data(), AV_PIX_FMT_BGR0, 0, nullptr);
}

int WritePacket(void* opaque, std::uint8_t* data, int size)
{
    const int fd = *static_cast<int*>(opaque);
    int done = 0;
    // One write may take only part of the data: of 65536 bytes it may accept 40000, and the next
    // round goes on from there. An interrupted call is simply repeated.
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, static_cast<size_t>(size - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return AVERROR(errno);
        }
        done += static_cast<int>(n);
    }
    return size;
}

std::int64_t SeekFile(void* opaque, std::int64_t offset, int whence)
{
    const int fd = *static_cast<int*>(opaque);
    // With this flag FFmpeg asks for the file's size and expects the position to stay where it is.
    if (whence == AVSEEK_SIZE) {
        struct stat st {};
        return ::fstat(fd, &st) == 0 ? st.st_size : AVERROR(errno);
    }
    // AVSEEK_FORCE is FFmpeg's own bit, unknown to lseek, so it is masked out of the origin.
    const off_t at = ::lseek(fd, offset, whence & ~AVSEEK_FORCE);
    return at < 0 ? AVERROR(errno) : at;
}

}  // namespace

std::vector<VideoCodec> VideoCodecs(VideoContainer container)
{
    std::vector<VideoCodec> codecs;
    const AVOutputFormat* format = av_guess_format(FormatName(container), nullptr, nullptr);
    if (!format)
        return codecs;
    // The iterator keeps its place in this pointer; it must start as null, and a null codec ends
    // the walk.
    void* it = nullptr;
    while (const AVCodec* codec = av_codec_iterate(&it)) {
        if (!av_codec_is_encoder(codec) || codec->type != AVMEDIA_TYPE_VIDEO || !ContainerHolds(format, codec))
            continue;
        // Experimental encoders and hardware ones that need a device are not offered.
        if (codec->capabilities & (AV_CODEC_CAP_EXPERIMENTAL | AV_CODEC_CAP_HARDWARE))
            continue;
        codecs.push_back({codec->name, codec->long_name ? codec->long_name : codec->name});
    }
    std::sort(codecs.begin(), codecs.end(), [](const VideoCodec& a, const VideoCodec& b) { return a.name < b.name; });
    return codecs;
}

// Tries the container's own choice, then mpeg4, against the list VideoCodecs gives, so a name it
// returns is one that list offers.
std::string DefaultVideoCodec(VideoContainer container)
{
    const std::vector<VideoCodec> codecs = VideoCodecs(container);
    auto has = [&](const char* name) {
        return std::any_of(codecs.begin(), codecs.end(), [&](const VideoCodec& c) { return c.name == name; });
    };
    const char* choices[] = {container == VideoContainer::Avi ? "mjpeg" : "libx264", "mpeg4"};
    for (const char* name : choices)
        if (has(name))
            return name;
    return {};
}

// The object stays at one address for the writer's life, because Open resets its contents in
// place; the file callbacks rely on that, as they hold the address of `fd`. The raw FFmpeg
// pointers are not freed on assignment or destruction, so Release has to run before either.
struct VideoWriter::State {
    std::string problem;
    fs::path target, temp;
    std::unique_ptr<platform::RemovedOnSignal> guard;
    int fd = -1;
    AVFormatContext* format = nullptr;
    AVIOContext* io = nullptr;
    AVCodecContext* encoder = nullptr;
    // Both streams belong to `format` and go with it, so Release does not free them.
    AVStream* stream = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    int width = 0, height = 0;
    int fps = 1;
    int frames = 0;
    bool open = false;
    // The sound track's stream, when there is one.
    const std::vector<std::int16_t>* track = nullptr;
    AVCodecContext* soundEncoder = nullptr;
    AVStream* soundStream = nullptr;
    SwrContext* resample = nullptr;
    AVFrame* soundFrame = nullptr;
    std::int64_t soundWritten = 0;  // sample frames handed to the encoder

    // Keeps the first problem, so a later failure that follows from it cannot hide the cause. The
    // false result lets callers report and return in one statement.
    bool Fail(std::string text)
    {
        if (problem.empty())
            problem = std::move(text);
        return false;
    }
    // Hands every packet the encoder has ready to the file.
    bool Drain(AVCodecContext* from, AVStream* to)
    {
        for (;;) {
            int r = avcodec_receive_packet(from, packet);
            // EAGAIN means the encoder wants more input first, EOF that it has been flushed and is
            // empty; neither is a failure.
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
                return true;
            if (r < 0)
                return Fail("the encoder failed: " + ErrorText(r));
            // The muxer may pick its own time base when the header is written, so times are
            // converted here. At 25 frames a second, time 3 in a stream counting 1/12800 s becomes
            // 3 * 12800 / 25 = 1536.
            av_packet_rescale_ts(packet, from->time_base, to->time_base);
            packet->stream_index = to->index;
            // The muxer takes over the packet's data and leaves the packet blank, so one packet
            // serves both streams in turn.
            r = av_interleaved_write_frame(format, packet);
            if (r < 0)
                return Fail(ErrorText(r));
        }
    }
    bool Drain() { return Drain(encoder, stream); }
    bool OpenSound(VideoContainer container);
    // Encodes the track up to sample frame `end` (silence past its end); a
    // short last piece only when `last`.
    bool WriteSound(std::int64_t end, bool last);
    // Frees everything but the temporary file itself, and leaves the pointers null and `fd` at -1,
    // so a second call does nothing.
    void Release()
    {
        av_frame_free(&soundFrame);
        swr_free(&resample);
        avcodec_free_context(&soundEncoder);
        av_frame_free(&frame);
        av_packet_free(&packet);
        sws_freeContext(scaler);
        scaler = nullptr;
        avcodec_free_context(&encoder);
        if (format)
            avformat_free_context(format);
        format = nullptr;
        // Freeing the format leaves a caller's own I/O context alone. Its buffer is taken from the
        // context because FFmpeg may have replaced the one allocated in Open.
        if (io) {
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
};

// Adds the second stream and starts its encoder. Open calls it before writing the header, since
// the muxer must know every stream by then.
bool VideoWriter::State::OpenSound(VideoContainer container)
{
    const AVCodec* codec = avcodec_find_encoder_by_name(container == VideoContainer::Avi ? "pcm_s16le" : "aac");
    if (!codec || !ContainerHolds(format->oformat, codec))
        return Fail("FFmpeg has no sound encoder for the movie's sound track");
    soundStream = avformat_new_stream(format, nullptr);
    soundEncoder = avcodec_alloc_context3(codec);
    if (!soundStream || !soundEncoder)
        return Fail("FFmpeg has no memory for the sound stream");
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    av_channel_layout_copy(&soundEncoder->ch_layout, &stereo);
    soundEncoder->sample_rate = VideoWriter::kSoundRate;
    soundEncoder->sample_fmt = codec->sample_fmts ? codec->sample_fmts[0] : AV_SAMPLE_FMT_S16;
    soundEncoder->time_base = AVRational{1, VideoWriter::kSoundRate};
    soundEncoder->bit_rate = 192000;
    if (format->oformat->flags & AVFMT_GLOBALHEADER)
        soundEncoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    int r = avcodec_open2(soundEncoder, codec, nullptr);
    if (r < 0)
        return Fail("the sound encoder does not start: " + ErrorText(r));
    // Opening the encoder can fill in header data and the frame size, so the stream copies the
    // parameters only afterwards.
    r = avcodec_parameters_from_context(soundStream->codecpar, soundEncoder);
    if (r < 0)
        return Fail(ErrorText(r));
    soundStream->time_base = soundEncoder->time_base;
    // Rate and channels are the same on both sides; only the sample format changes, from
    // interleaved 16-bit to the one the encoder takes.
    if (swr_alloc_set_opts2(&resample, &soundEncoder->ch_layout, soundEncoder->sample_fmt, VideoWriter::kSoundRate,
                            &stereo, AV_SAMPLE_FMT_S16, VideoWriter::kSoundRate, 0, nullptr) < 0 ||
        swr_init(resample) < 0)
        return Fail("FFmpeg cannot convert the sound track");
    soundFrame = av_frame_alloc();
    if (!soundFrame)
        return Fail("FFmpeg has no memory for the sound stream");
    return true;
}

// Sends whole pieces while they fit below `end`. With pieces of 1024 and 25 pictures a second, the
// first picture ends at 1764 and one piece goes out; the second ends at 3528 and two more follow,
// reaching 3072. If the movie stops there, the call with `last` sends the remaining 456.
bool VideoWriter::State::WriteSound(std::int64_t end, bool last)
{
    if (!soundEncoder)
        return true;
    // PCM takes any length; the others a fixed one.
    const int size = soundEncoder->frame_size > 0 ? soundEncoder->frame_size : 1024;
    std::vector<std::int16_t> piece;
    while (soundWritten < end && (last || soundWritten + size <= end)) {
        const int count = static_cast<int>(std::min<std::int64_t>(size, end - soundWritten));
        // Two values make one sample frame, left and right. The piece starts as silence, so a
        // track that ends inside it needs no special case: with 1500 sample frames, the second
        // piece of 1024 gets 476 from the track and zeros after them.
        piece.assign(static_cast<std::size_t>(count) * 2, 0);
        const auto from = static_cast<std::size_t>(soundWritten) * 2;
        if (from < track->size())
            std::copy_n(track->begin() + static_cast<std::ptrdiff_t>(from),
                        std::min(piece.size(), track->size() - from), piece.begin());
        // The encoder may still hold the previous buffer, so each piece gets a new one. Unref also
        // clears the fields, which is why they are all set again.
        av_frame_unref(soundFrame);
        soundFrame->format = soundEncoder->sample_fmt;
        soundFrame->nb_samples = count;
        soundFrame->sample_rate = VideoWriter::kSoundRate;
        if (av_channel_layout_copy(&soundFrame->ch_layout, &soundEncoder->ch_layout) < 0 ||
            av_frame_get_buffer(soundFrame, 0) < 0)
            return Fail("FFmpeg has no memory for the sound track");
        const auto* source = reinterpret_cast<const std::uint8_t*>(piece.data());
        // With equal rates nothing should be held back, so any other number of converted samples
        // counts as a failure.
        if (swr_convert(resample, soundFrame->data, count, &source, count) != count)
            return Fail("FFmpeg cannot convert the sound track");
        soundFrame->pts = soundWritten;
        const int r = avcodec_send_frame(soundEncoder, soundFrame);
        if (r < 0)
            return Fail("the sound encoder failed: " + ErrorText(r));
        soundWritten += count;
        if (!Drain(soundEncoder, soundStream))
            return false;
    }
    // A null frame tells the encoder that no more input comes; Drain then collects what it still
    // held.
    if (last)
        return avcodec_send_frame(soundEncoder, nullptr) >= 0 && Drain(soundEncoder, soundStream);
    return true;
}

void VideoWriter::SetSoundTrack(std::vector<std::int16_t> samples)
{
    m_SoundTrack = std::move(samples);
}

VideoWriter::VideoWriter() : m_State(std::make_unique<State>())
{
    // The libraries' own chatter would bury the command's messages; their
    // failures come back as results.
    av_log_set_level(AV_LOG_QUIET);
}

VideoWriter::~VideoWriter()
{
    Abandon();
}

int VideoWriter::FramesWritten() const
{
    return m_State->frames;
}

const std::string& VideoWriter::Problem() const
{
    return m_State->problem;
}

bool VideoWriter::Open(const std::string& target, VideoContainer container, const std::string& codecName, int width,
                       int height, int fps)
{
    // The old handles and temporary must go before the State that names them is overwritten. The
    // sound track lives in the writer itself, so it survives and serves the next movie too.
    Abandon();
    State& s = *m_State;
    s = State{};
    if (width < 1 || height < 1 || fps < 1)
        return s.Fail("a movie needs a size and a frame rate");
    if (const std::string problem = platform::OutputProblem(target); !problem.empty())
        return s.Fail(problem);
    const AVCodec* codec = avcodec_find_encoder_by_name(codecName.c_str());
    const AVOutputFormat* outFormat = av_guess_format(FormatName(container), nullptr, nullptr);
    if (!outFormat)
        return s.Fail(std::string("FFmpeg cannot write ") + FormatName(container) + " files");
    if (!codec || codec->type != AVMEDIA_TYPE_VIDEO || !ContainerHolds(outFormat, codec))
        return s.Fail("no video encoder \"" + codecName + "\" for " + FormatName(container) + " files");
    // The OR is odd when either side is: 641 | 480 = 993.
    const AVPixelFormat pixels = ChoosePixelFormat(codec, (width | height) & 1);
    if (pixels == AV_PIX_FMT_NONE)
        return s.Fail("the " + codecName + " encoder needs an even width and height; the movie is " +
                      std::to_string(width) + " x " + std::to_string(height));

    // The hidden temporary beside the target, its name made exclusively.
    s.target = target;
    std::error_code ec;
    // A rename onto a link would replace the link, so the file it points to becomes the target.
    if (fs::is_symlink(s.target, ec))
        s.target = fs::canonical(s.target, ec);
    const fs::path folder = s.target.has_parent_path() ? s.target.parent_path() : fs::path(".");
    platform::RemoveStaleTemporaries(folder);
    // O_EXCL makes the open fail when the name is taken, and only that failure leads to another
    // name. The temporary shares the target's folder so that the final rename stays within one
    // file system.
    for (int attempt = 0; attempt < 100 && s.fd < 0; ++attempt) {
        s.temp = folder / platform::HiddenTemporaryName(s.target.filename().string());
        s.fd = ::open(s.temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (s.fd < 0 && errno != EEXIST)
            break;
    }
    if (s.fd < 0) {
        s.temp.clear();
        return s.Fail(std::strerror(errno));
    }
    s.guard = std::make_unique<platform::RemovedOnSignal>(s.temp);
    // The mask can only be read by setting it, so it is put back at once. The file was created
    // private and now gets the usual rights: a mask of 022 gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(s.fd, 0666 & ~mask);

    if (avformat_alloc_output_context2(&s.format, outFormat, nullptr, nullptr) < 0 || !s.format)
        return s.Fail("FFmpeg has no memory for the file");
    constexpr int kBufferSize = 1 << 16;
    auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
    s.io = buffer ? avio_alloc_context(buffer, kBufferSize, 1, &s.fd, nullptr, WritePacket, SeekFile) : nullptr;
    // When the context could not be made, the buffer still belongs to this function.
    if (!s.io) {
        av_free(buffer);
        return s.Fail("FFmpeg has no memory for the file");
    }
    s.format->pb = s.io;
    s.format->flags |= AVFMT_FLAG_CUSTOM_IO;

    s.stream = avformat_new_stream(s.format, nullptr);
    s.encoder = avcodec_alloc_context3(codec);
    if (!s.stream || !s.encoder)
        return s.Fail("FFmpeg has no memory for the stream");
    s.encoder->width = width;
    s.encoder->height = height;
    // One tick is one picture, so a picture's number is also its time.
    s.encoder->time_base = AVRational{1, fps};
    s.encoder->framerate = AVRational{fps, 1};
    s.encoder->pix_fmt = pixels;
    s.encoder->gop_size = 12;
    if (codec->id == AV_CODEC_ID_H264) {
        av_opt_set(s.encoder->priv_data, "preset", "medium", 0);
        av_opt_set(s.encoder->priv_data, "crf", "20", 0);
    } else {
        // A fixed fine quantiser: drawings have hard edges that a bit-rate
        // target smears.
        s.encoder->flags |= AV_CODEC_FLAG_QSCALE;
        s.encoder->global_quality = FF_QP2LAMBDA * 2;
    }
    // Such containers keep the codec's headers once for the whole file; the flag has to be set
    // before the encoder opens.
    if (s.format->oformat->flags & AVFMT_GLOBALHEADER)
        s.encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    int r = avcodec_open2(s.encoder, codec, nullptr);
    if (r < 0)
        return s.Fail("the " + codecName + " encoder does not start: " + ErrorText(r));
    r = avcodec_parameters_from_context(s.stream->codecpar, s.encoder);
    if (r < 0)
        return s.Fail(ErrorText(r));
    s.stream->time_base = s.encoder->time_base;
    s.stream->avg_frame_rate = s.encoder->framerate;
    s.fps = fps;
    // The samples are used in place, not copied. An empty track leaves the file with its video
    // stream alone.
    if (!m_SoundTrack.empty()) {
        s.track = &m_SoundTrack;
        if (!s.OpenSound(container))
            return false;
    }
    r = avformat_write_header(s.format, nullptr);
    if (r < 0)
        return s.Fail(ErrorText(r));

    // The size stays the same; the scaler only converts the colours to the encoder's format.
    s.scaler = sws_getContext(width, height, AV_PIX_FMT_BGR0, width, height, pixels, SWS_BICUBIC | SWS_ACCURATE_RND |
                              SWS_FULL_CHR_H_INT, nullptr, nullptr, nullptr);
    s.frame = av_frame_alloc();
    s.packet = av_packet_alloc();
    if (!s.scaler || !s.frame || !s.packet)
        return s.Fail("FFmpeg has no memory for the frames");
    s.frame->format = pixels;
    s.frame->width = width;
    s.frame->height = height;
    if (av_frame_get_buffer(s.frame, 0) < 0)
        return s.Fail("FFmpeg has no memory for the frames");
    s.width = width;
    s.height = height;
    s.open = true;
    return true;
}

bool VideoWriter::WriteFrame(const std::uint32_t* pixels, int stride)
{
    State& s = *m_State;
    if (!s.open || !s.problem.empty())
        return false;
    // The encoder may still refer to the last picture's buffer; this gives the frame a fresh one
    // in that case, so drawing over it cannot alter a picture waiting to be encoded.
    if (av_frame_make_writable(s.frame) < 0)
        return s.Fail("FFmpeg has no memory for the frames");
    const std::uint8_t* source[1] = {reinterpret_cast<const std::uint8_t*>(pixels)};
    // FFmpeg counts rows in bytes, and a pixel word has four.
    const int sourceStride[1] = {stride * 4};
    sws_scale(s.scaler, source, sourceStride, 0, s.height, s.frame->data, s.frame->linesize);
    s.frame->pts = s.frames;
    const int r = avcodec_send_frame(s.encoder, s.frame);
    if (r < 0)
        return s.Fail("the encoder failed: " + ErrorText(r));
    ++s.frames;
    // The sound's end comes from the total number of pictures, so rounding does not add up: at 24
    // a second it is 1837 after one picture and 3675 after two.
    return s.Drain() && s.WriteSound(static_cast<std::int64_t>(s.frames) * kSoundRate / s.fps, false);
}

bool VideoWriter::Finish()
{
    State& s = *m_State;
    if (!s.open || !s.problem.empty()) {
        Abandon();
        return false;
    }
    // Both encoders must be emptied before the trailer, which closes the file's index. The sound
    // ends where the pictures do, so a longer track is cut and a shorter one padded with silence.
    bool ok = avcodec_send_frame(s.encoder, nullptr) >= 0 && s.Drain() &&
              s.WriteSound(static_cast<std::int64_t>(s.frames) * kSoundRate / s.fps, true);
    if (ok) {
        const int r = av_write_trailer(s.format);
        if (r < 0)
            ok = s.Fail(ErrorText(r));
    }
    if (ok) {
        // The last bytes may still sit in the I/O buffer. A failed write is remembered in the
        // context, so it is checked after the flush.
        avio_flush(s.io);
        if (s.io->error < 0)
            ok = s.Fail(ErrorText(s.io->error));
    }
    // The data must be on disk before the rename, or a crash could leave the target's name on an
    // incomplete file.
    if (ok && ::fsync(s.fd) != 0)
        ok = s.Fail(std::strerror(errno));
    if (ok) {
        // The descriptor is given up before closing, so that Release cannot close the same number
        // again. Closing can also report a late write error, which still keeps the target
        // untouched.
        const int fd = s.fd;
        s.fd = -1;
        if (::close(fd) != 0)
            ok = s.Fail(std::strerror(errno));
    }
    if (ok) {
        std::error_code ec;
        // The rename replaces an existing target in one step. Clearing `temp` afterwards keeps a
        // later Abandon from removing anything.
        fs::rename(s.temp, s.target, ec);
        if (ec)
            ok = s.Fail(ec.message());
        else
            s.temp.clear();
        s.guard.reset();
    }
    if (!ok) {
        Abandon();
        return false;
    }
    s.Release();
    s.open = false;
    return true;
}

// Can be called at any time and repeatedly, also after a successful Finish, when no temporary is
// left to remove. The problem text and frame count stay readable until the next Open.
void VideoWriter::Abandon()
{
    State& s = *m_State;
    s.Release();
    if (!s.temp.empty()) {
        std::error_code ec;
        fs::remove(s.temp, ec);
        s.temp.clear();
    }
    s.guard.reset();
    s.open = false;
}

}  // namespace media
