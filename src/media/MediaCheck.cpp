#include "media/MediaCheck.h"

#include "media/StreamDecoder.h"

namespace media {

namespace {

// Packets read before a stream without a decodable frame counts as none.
constexpr int kMaxPackets = 2000;

std::string FirstFrameProblem(const std::string& path, AVMediaType type, const char* kind)
{
    StreamDecoder d;
    std::string problem;
    const std::string none = std::string("it holds no ") + kind + " that can be decoded";
    if (!d.Open(path, type, kind, problem))
        return problem == "not a file" ? "it is not a file" : none;
    for (int packets = 0; packets < kMaxPackets; ++packets) {
        const bool read = av_read_frame(d.format, d.packet) >= 0;
        if (read && d.packet->stream_index != d.stream) {
            av_packet_unref(d.packet);
            continue;
        }
        // At the end the decoder gives up what it still holds.
        avcodec_send_packet(d.codec, read ? d.packet : nullptr);
        av_packet_unref(d.packet);
        if (avcodec_receive_frame(d.codec, d.frame) >= 0)
            return {};
        if (!read)
            break;
    }
    return none;
}

}  // namespace

std::string SoundFileProblem(const std::string& path) { return FirstFrameProblem(path, AVMEDIA_TYPE_AUDIO, "sound"); }

std::string VideoFileProblem(const std::string& path) { return FirstFrameProblem(path, AVMEDIA_TYPE_VIDEO, "video"); }

}  // namespace media
