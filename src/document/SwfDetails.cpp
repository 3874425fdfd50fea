/*
 * Reads the stage size, player version and background colour from the start of an SWF movie.
 * ReadSwfDetails loads no more than a prefix of the file and hands it to ReadSwfDetailsFromBytes,
 * which checks the signature, inflates a compressed body, reads the bit-packed frame rectangle
 * through BitReader and then walks the tags with Le. A bad header gives 0 after a message. A tag
 * list that ends early still counts as success and leaves the background as the caller set it.
 */
#include "document/SwfDetails.h"

#include <zlib.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/Notices.h"
#include "document/DocumentMessages.h"
#include "platform/FileSystem.h"

namespace {

// The background tag comes first in any file a player shows, so a short
// prefix of the movie is enough.
constexpr size_t kPrefixLimit = size_t{1} << 20;
constexpr int kTagEnd = 0;
constexpr int kTagSetBackgroundColor = 9;

int NotASwf()
{
    common::Tell("Illegal Header - not a Shockwave Flash File");
    return 0;
}

// Up to `limit` bytes of the movie after the eight-byte file header.
bool Inflate(std::string_view packed, size_t limit, std::string& out)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return false;
    // The full limit is allotted at once, so a single inflate call fills what it can; total_out
    // then gives the real length.
    out.assign(limit, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    z.avail_in = static_cast<uInt>(packed.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&z, Z_NO_FLUSH);
    out.resize(z.total_out);
    inflateEnd(&z);
    // A movie cut short still has the header this needs.
    return result == Z_OK || result == Z_STREAM_END || result == Z_BUF_ERROR;
}

// Takes bits from the highest of each byte downwards, across byte borders. It only views the
// bytes, so their storage must outlive it.
class BitReader {
public:
    explicit BitReader(std::string_view bytes) : m_Bytes(bytes) {}
    bool Bits(int count, uint32_t& value)
    {
        value = 0;
        for (int i = 0; i < count; ++i) {
            if (m_Bit / 8 >= m_Bytes.size())
                return false;
            const auto byte = static_cast<unsigned char>(m_Bytes[m_Bit / 8]);
            value = (value << 1) | ((byte >> (7 - m_Bit % 8)) & 1u);
            ++m_Bit;
        }
        return true;
    }
    bool Signed(int count, int32_t& value)
    {
        uint32_t raw = 0;
        if (!Bits(count, raw))
            return false;
        // Extends the sign: with count 5, raw 22 (10110) has its top bit set and becomes -10.
        // Counts 0 and 32 are kept out because the shifts would be undefined.
        if (count > 0 && count < 32 && (raw & (1u << (count - 1))))
            raw |= ~((1u << count) - 1);
        value = static_cast<int32_t>(raw);
        return true;
    }
    // Rounds up to the next whole byte: 65 bits read give position 9.
    size_t BytePosition() const { return (m_Bit + 7) / 8; }

private:
    std::string_view m_Bytes;
    size_t m_Bit = 0;
};

// Lowest byte first. There is no bounds check here, so the caller must know that `count` bytes
// follow `at`.
uint32_t Le(std::string_view bytes, size_t at, int count)
{
    uint32_t value = 0;
    for (int i = count; i-- > 0;)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

}  // namespace

int ReadSwfDetailsFromBytes(std::string_view bytes, CSwfDetails& details)
{
    if (bytes.size() < 8) {
        common::Tell("Can't read the header of file");
        return 0;
    }
    const std::string_view signature = bytes.substr(0, 3);
    if (signature != "FWS" && signature != "CWS")
        return NotASwf();
    details.version = static_cast<unsigned char>(bytes[3]);
    // Declared outside the branch because `body` becomes a view of it and is read to the end of
    // the function.
    std::string inflated;
    std::string_view body = bytes.substr(8);
    if (signature == "CWS") {
        if (!Inflate(body, kPrefixLimit, inflated))
            return NotASwf();
        body = inflated;
    }

    BitReader bits(body);
    uint32_t size = 0;
    int32_t box[4] = {};
    if (!bits.Bits(5, size))
        return NotASwf();
    for (int32_t& edge : box)
        if (!bits.Signed(static_cast<int>(size), edge))
            return NotASwf();
    // The frame is kept in twips.
    details.width = (box[1] - box[0]) / 20;
    details.height = (box[3] - box[2]) / 20;
    size_t at = bits.BytePosition() + 4;  // frame rate and frame count
    while (at + 2 <= body.size()) {
        const uint32_t code = Le(body, at, 2);
        at += 2;
        // The low six bits hold the length, the rest the type: 0x0243 is type 9 with 3 bytes. A
        // length of 63 announces a four-byte length instead.
        const int type = static_cast<int>(code >> 6);
        size_t length = code & 0x3F;
        if (length == 0x3F) {
            if (at + 4 > body.size())
                break;
            length = Le(body, at, 4);
            at += 4;
        }
        // `at` never passes the end here, so the subtraction cannot wrap, while adding a huge
        // length to `at` might.
        if (type == kTagEnd || length > body.size() - at)
            break;
        if (type == kTagSetBackgroundColor && length >= 3) {
            details.background = Le(body, at, 3);
            break;
        }
        at += length;
    }
    return 1;
}

int ReadSwfDetails(const std::filesystem::path& path, CSwfDetails& details)
{
    std::string bytes, problem;
    std::FILE* in = platform::OpenRegularFile(path, SIZE_MAX, problem);
    if (in) {
        bytes.resize(kPrefixLimit);
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), in));
        if (std::ferror(in))
            problem = std::strerror(errno);
        std::fclose(in);
    }
    if (!problem.empty()) {
        common::Tell("Can't read the header of file " + path.string() + ": " + problem);
        return 0;
    }
    return ReadSwfDetailsFromBytes(bytes, details);
}
