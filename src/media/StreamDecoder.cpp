/*
 * Takes a file to the point where one stream of the wanted kind has a running decoder. Open stops
 * at its first failure and leaves whatever it has made so far to the destructor, which frees it
 * all.
 */
#include "media/StreamDecoder.h"

#include <filesystem>
#include <system_error>

namespace media {

std::string AvText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// Each of these calls accepts a null member, so an object whose Open failed early, or never ran,
// is freed the same way.
StreamDecoder::~StreamDecoder()
{
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
}

bool StreamDecoder::Open(const std::string& path, AVMediaType type, const char* kind, std::string& problem)
{
    // Damaged frames are skipped, as players do, without the library's chatter.
    av_log_set_level(AV_LOG_QUIET);
    if (!packet || !frame) {
        problem = "out of memory";
        return false;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        problem = "not a file";
        return false;
    }
    int r = avformat_open_input(&format, path.c_str(), nullptr, nullptr);
    if (r < 0 || (r = avformat_find_stream_info(format, nullptr)) < 0) {
        problem = AvText(r);
        return false;
    }
    const AVCodec* found = nullptr;
    // The search also picks the decoder, so the context below is made for the codec of that very
    // stream.
    stream = av_find_best_stream(format, type, -1, -1, &found, 0);
    if (stream < 0 || !found) {
        problem = std::string("no ") + kind + " in the file";
        return false;
    }
    codec = avcodec_alloc_context3(found);
    if (!codec || avcodec_parameters_to_context(codec, format->streams[stream]->codecpar) < 0 ||
        avcodec_open2(codec, found, nullptr) < 0) {
        problem = std::string("its ") + kind + " cannot be decoded";
        return false;
    }
    return true;
}

}  // namespace media
