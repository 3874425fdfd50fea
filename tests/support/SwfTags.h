// Reads back the tags of an uncompressed SWF file the tests wrote.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace swf_read {

// Splits an uncompressed SWF into its tags so that a test can look at codes and bodies. ReadMovie
// checks the signature, steps over the header's variable-length rectangle and hands the rest to
// ReadTags; SpriteTags runs the same parser over a sprite's body, and Count tallies the tags of
// one code.
struct Tag {
    int code = 0;
    std::vector<uint8_t> body;
    // The length was written in the four-byte form.
    bool longHeader = false;
    // Little endian; -1 when the two bytes do not both lie inside the body.
    int UI16(size_t at) const { return at + 1 < body.size() ? body[at] | body[at + 1] << 8 : -1; }
};

struct Movie {
    bool ok = false;
    int version = 0;
    int frameCount = 0;
    std::vector<Tag> tags;
};

inline std::vector<Tag> ReadTags(const std::vector<uint8_t>& bytes, size_t pos, size_t end)
{
    std::vector<Tag> tags;
    // Stops before a cut-off tag or after the End tag, code 0, which is kept in the result. Header
    // 0x0043 is code 1 with 3 body bytes.
    while (pos + 2 <= end) {
        const int header = bytes[pos] | bytes[pos + 1] << 8;
        pos += 2;
        size_t length = header & 0x3F;
        const bool longHeader = length == 0x3F;
        if (longHeader) {
            if (pos + 4 > end)
                break;
            length = bytes[pos] | bytes[pos + 1] << 8 | bytes[pos + 2] << 16 | size_t(bytes[pos + 3]) << 24;
            pos += 4;
        }
        if (pos + length > end)
            break;
        Tag tag;
        tag.code = header >> 6;
        tag.longHeader = longHeader;
        tag.body.assign(bytes.begin() + pos, bytes.begin() + pos + length);
        pos += length;
        tags.push_back(std::move(tag));
        if (tags.back().code == 0)
            break;
    }
    return tags;
}

inline Movie ReadMovie(const std::filesystem::path& path)
{
    Movie movie;
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 21 || bytes[0] != 'F' || bytes[1] != 'W' || bytes[2] != 'S')
        return movie;
    movie.version = bytes[3];
    const int bits = bytes[8] >> 3;
    // A 5-bit width, then four fields of that width, rounded up to bytes: a width of 15 makes 65
    // bits, so 9 bytes, and past the 2-byte frame rate the frame count stands at 19.
    const size_t rectBytes = (5 + 4 * bits + 7) / 8;
    size_t pos = 8 + rectBytes + 2;
    movie.frameCount = bytes[pos] | bytes[pos + 1] << 8;
    movie.tags = ReadTags(bytes, pos + 2, bytes.size());
    // A tag list cut short does not end in the End tag and leaves ok false.
    movie.ok = !movie.tags.empty() && movie.tags.back().code == 0;
    return movie;
}

// The tags inside a DefineSprite, after its id and frame count.
inline std::vector<Tag> SpriteTags(const Tag& sprite)
{
    return ReadTags(sprite.body, 4, sprite.body.size());
}

inline int Count(const std::vector<Tag>& tags, int code)
{
    int n = 0;
    for (const Tag& t : tags)
        n += t.code == code;
    return n;
}

}  // namespace swf_read
