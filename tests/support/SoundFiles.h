// Small sound files for the export tests: PCM WAV and silent MP3 frames.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace sound_files {

using Bytes = std::vector<uint8_t>;

inline void Put16(Bytes& b, int v)
{
    b.push_back(static_cast<uint8_t>(v & 0xFF));
    b.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

inline void Put32(Bytes& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A WAV file; `data` is the sample bytes as they stand in the file.
inline Bytes Wav(int channels, int rate, int bits, const Bytes& data, int formatTag = 1)
{
    Bytes b = {'R', 'I', 'F', 'F'};
    Put32(b, static_cast<uint32_t>(36 + data.size()));
    for (char c : std::string("WAVEfmt "))
        b.push_back(static_cast<uint8_t>(c));
    Put32(b, 16);
    Put16(b, formatTag);
    Put16(b, channels);
    Put32(b, static_cast<uint32_t>(rate));
    Put32(b, static_cast<uint32_t>(rate * channels * bits / 8));
    Put16(b, channels * bits / 8);
    Put16(b, bits);
    for (char c : std::string("data"))
        b.push_back(static_cast<uint8_t>(c));
    Put32(b, static_cast<uint32_t>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

// Silent Layer III frames: MPEG-1 44100 Hz joint stereo at 128 kbit/s
// (417 bytes), or MPEG-2 22050 Hz mono at 64 kbit/s (208 bytes).
inline Bytes Mp3Frames(int count, bool mpeg2 = false)
{
    Bytes b;
    for (int i = 0; i < count; ++i) {
        const Bytes header = mpeg2 ? Bytes{0xFF, 0xF3, 0x80, 0xC4} : Bytes{0xFF, 0xFB, 0x90, 0x44};
        b.insert(b.end(), header.begin(), header.end());
        b.resize(b.size() + (mpeg2 ? 208 : 417) - 4, 0);
    }
    return b;
}

inline void Write(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace sound_files
