// Holding an exported movie at one frame, for the tests that compare the
// player's picture of that frame with our own drawing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// A copy of an uncompressed movie whose first frame goes to frame `index`
// (from 0) and stops there.
inline bool HoldAtFrame(const std::filesystem::path& from, const std::filesystem::path& to, int index)
{
    std::ifstream in(from, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 21 || bytes[0] != 'F')
        return false;
    const int bits = bytes[8] >> 3;
    const size_t first = 8 + (5 + 4 * bits + 7) / 8 + 4;
    // DoAction: GotoFrame index, Stop, End.
    const std::vector<uint8_t> action = {0x07, 0x03, 0x81, 0x02, 0x00, static_cast<uint8_t>(index & 0xFF),
                                         static_cast<uint8_t>(index >> 8), 0x07, 0x00};
    // After FileAttributes and SetBackgroundColor, before anything else.
    size_t pos = first;
    while (pos + 2 <= bytes.size()) {
        const int header = bytes[pos] | bytes[pos + 1] << 8;
        const int code = header >> 6;
        size_t length = header & 0x3F, head = 2;
        if (length == 0x3F) {
            length = bytes[pos + 2] | bytes[pos + 3] << 8 | bytes[pos + 4] << 16 | size_t(bytes[pos + 5]) << 24;
            head = 6;
        }
        if (code != 69 && code != 9 && code != 77)
            break;
        pos += head + length;
    }
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(pos), action.begin(), action.end());
    const uint32_t size = static_cast<uint32_t>(bytes.size());
    for (int i = 0; i < 4; ++i)
        bytes[4 + i] = static_cast<uint8_t>(size >> (8 * i));
    std::ofstream out(to, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

