// The FFmpeg objects that decode one stream of a file, opened in one step
// and freed together.
#pragma once

#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace media {

struct StreamDecoder {
    StreamDecoder() = default;
    ~StreamDecoder();
    StreamDecoder(const StreamDecoder&) = delete;
    StreamDecoder& operator=(const StreamDecoder&) = delete;

    // Opens the regular file `path`, finds its best stream of `type` and
    // opens that stream's decoder. False with `problem` set: "not a file",
    // FFmpeg's words for a file it cannot read, "no <kind> in the file" or
    // "its <kind> cannot be decoded".
    bool Open(const std::string& path, AVMediaType type, const char* kind, std::string& problem);

    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    int stream = -1;
};

// FFmpeg's words for an error code.
std::string AvText(int code);

}  // namespace media
