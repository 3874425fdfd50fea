// Small SWF files for the header tests: a frame of the given size in twips,
// a background tag when asked, one frame and the end tag.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

inline std::string SwfBytes(int version, int widthTwips, int heightTwips, uint32_t background, bool withBackground)
{
    // The frame rectangle: 5 bits of field size, then xmin, xmax, ymin, ymax.
    const int bits = 16;
    std::vector<bool> stream;
    auto put = [&](uint32_t value, int count) {
        for (int i = count; i-- > 0;)
            stream.push_back((value >> i) & 1u);
    };
    put(bits, 5);
    put(0, bits);
    put(static_cast<uint32_t>(widthTwips), bits);
    put(0, bits);
    put(static_cast<uint32_t>(heightTwips), bits);
    std::string body;
    for (size_t i = 0; i < stream.size(); i += 8) {
        unsigned char byte = 0;
        for (size_t b = 0; b < 8; ++b)
            byte = static_cast<unsigned char>((byte << 1) | (i + b < stream.size() && stream[i + b] ? 1 : 0));
        body += static_cast<char>(byte);
    }
    body += std::string("\x00\x0C\x01\x00", 4);  // 12 frames a second, one frame
    if (withBackground) {
        body += std::string("\x43\x02", 2);
        body += static_cast<char>(background & 0xFF);
        body += static_cast<char>((background >> 8) & 0xFF);
        body += static_cast<char>((background >> 16) & 0xFF);
    }
    body += std::string("\x40\x00\x00\x00", 4);  // a shown frame, the end
    const uint32_t length = static_cast<uint32_t>(body.size() + 8);
    std::string file = "FWS";
    file += static_cast<char>(version);
    for (int i = 0; i < 4; ++i)
        file += static_cast<char>((length >> (8 * i)) & 0xFF);
    return file + body;
}

inline std::string Compressed(const std::string& plain)
{
    uLongf size = compressBound(static_cast<uLong>(plain.size() - 8));
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(plain.data() + 8),
        static_cast<uLong>(plain.size() - 8));
    packed.resize(size);
    return "CWS" + plain.substr(3, 5) + packed;
}
