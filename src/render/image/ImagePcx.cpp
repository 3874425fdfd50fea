// PC Paintbrush files: 1 bit black and white, 16 colours (one 4-bit plane or
// four 1-bit planes, the header's palette), 256 colours (the palette at the
// end of the file), and 24 or 32 bits as three or four 8-bit planes.
#include <algorithm>

#include "render/image/Image.h"

namespace render {

// Checks the 128-byte header and works out the pixel layout, then unpacks the file one scan line
// at a time, all planes of a row together, into a line buffer. Each line is turned at once into
// ARGB words or palette indices. The palette is added after the rows, from the header or the
// file's end, and ExpandPalette finishes indexed pictures. Data that runs out midway empties the
// image and returns kImageReadError.
int DecodePcx(const std::uint8_t* data, std::size_t size, Image& image)
{
    image = Image{};
    if (size < 128 || data[0] != 0x0A)
        return size < 128 ? kImageReadError : kImageBadFormat;
    // Low byte first: 0x3F, 0x01 gives 0x013F, or 319.
    auto u16 = [&](std::size_t at) { return static_cast<int>(data[at] | data[at + 1] << 8); };
    const int encoding = data[2], bits = data[3], planes = data[65];
    // The corners are inclusive, hence the + 1: 0 to 319 is 320 pixels.
    const int width = u16(8) - u16(4) + 1, height = u16(10) - u16(6) + 1;
    const int bytesPerLine = u16(66);
    if (encoding > 1 || width <= 0 || height <= 0)
        return kImageDamaged;
    const bool mono = bits == 1 && planes == 1;
    const bool sixteen = (bits == 1 && planes == 4) || (bits == 4 && planes == 1) || (bits == 2 && planes == 1);
    const bool indexed8 = bits == 8 && planes == 1;
    const bool truecolour = bits == 8 && (planes == 3 || planes == 4);
    if (!mono && !sixteen && !indexed8 && !truecolour)
        return kImageUnsupported;
    // Keeps the pixel loops inside `line`. Ten 1-bit pixels need 2 bytes a plane; 1 byte has only
    // 8 bits and is refused. The product is taken in 64 bits.
    if (bytesPerLine <= 0 || static_cast<long long>(bytesPerLine) * 8 < static_cast<long long>(width) * bits)
        return kImageDamaged;
    if (!ImageSizeAllowed(width, height))
        return kImageNoMemory;
    std::size_t end = size;
    if (indexed8) {
        // 769 is a marker byte and 256 entries of 3 bytes; the header must fit before them.
        if (size < 128 + 769 || data[size - 769] != 0x0C)
            return kImageDamaged;
        // Pixel data must stop before the palette, or its bytes would be decoded as runs.
        end = size - 769;
    }
    if (!AllocateImage(image, width, height, !truecolour))
        return kImageNoMemory;

    const std::size_t lineBytes = static_cast<std::size_t>(bytesPerLine) * planes;
    std::vector<std::uint8_t> line(lineBytes);
    std::size_t at = 128;
    // Kept outside the row loop, so a run may go on from one plane or row into the next.
    int runLeft = 0;
    std::uint8_t runValue = 0;
    for (int y = 0; y < height; ++y) {
        for (std::size_t i = 0; i < lineBytes; ++i) {
            if (encoding == 0) {
                if (at >= end) {
                    image = Image{};
                    return kImageReadError;
                }
                line[i] = data[at++];
                continue;
            }
            if (runLeft == 0) {
                if (at >= end) {
                    image = Image{};
                    return kImageReadError;
                }
                const std::uint8_t c = data[at++];
                // Two high bits set mean a run: 0xC5, 0x07 writes five bytes of 7. Any lower byte
                // stands for itself once.
                if ((c & 0xC0) == 0xC0) {
                    if (at >= end) {
                        image = Image{};
                        return kImageReadError;
                    }
                    runLeft = c & 0x3F;
                    runValue = data[at++];
                    if (runLeft == 0) {
                        // At i = 0 this wraps around, and the loop's ++i brings it back to 0, so
                        // the same position is filled by the next code.
                        --i;  // an empty run writes nothing
                        continue;
                    }
                } else {
                    runLeft = 1;
                    runValue = c;
                }
            }
            line[i] = runValue;
            --runLeft;
        }
        std::uint32_t* out = image.pixels.data() + static_cast<std::size_t>(y) * width;
        std::uint8_t* index = truecolour ? nullptr : image.indices.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            if (truecolour) {
                // The planes of a row lie one after another, each `bytesPerLine` long, padding
                // included.
                const std::uint32_t r = line[x], g = line[bytesPerLine + x], b = line[2 * bytesPerLine + x];
                const std::uint32_t a = planes == 4 ? line[3 * bytesPerLine + x] : 255;
                out[x] = a << 24 | r << 16 | g << 8 | b;
            } else if (bits == 8) {
                index[x] = line[x];
            } else if (bits == 4) {
                // The left pixel is in the high half: 0x2F gives 2, then 15.
                index[x] = (x & 1) ? line[x >> 1] & 0x0F : line[x >> 1] >> 4;
            } else if (bits == 2) {
                // Leftmost pixel in the top bits: 0x1B gives 0, 1, 2, 3.
                index[x] = line[x >> 2] >> (6 - 2 * (x & 3)) & 3;
            } else {
                int v = 0;
                // Plane p supplies bit p of the index, so bits 1, 0, 1, 0 from planes 0 to 3 make
                // 5. Black and white goes through here with a single plane.
                for (int p = 0; p < planes; ++p)
                    v |= (line[static_cast<std::size_t>(p) * bytesPerLine + (x >> 3)] >> (7 - (x & 7)) & 1) << p;
                index[x] = static_cast<std::uint8_t>(v);
            }
        }
    }
    if (truecolour) {
        image.bitCount = planes == 4 ? 32 : 24;
        image.hasAlpha = planes == 4;
        return kImageOk;
    }
    if (mono) {
        image.palette = {0xFF000000u, 0xFFFFFFFFu};
        image.bitCount = 1;
    } else if (indexed8) {
        // Starts right after the marker byte checked above.
        const std::uint8_t* p = data + size - 768;
        for (int i = 0; i < 256; ++i)
            image.palette.push_back(0xFF000000u | std::uint32_t(p[3 * i]) << 16 | std::uint32_t(p[3 * i + 1]) << 8 |
                                    p[3 * i + 2]);
        image.bitCount = 8;
    } else {
        // Sixteen entries from offset 16 end at 64, inside the header. Pictures of 2 bits use the
        // first four and still count as 4-bit.
        const int count = bits == 2 ? 4 : 16;
        for (int i = 0; i < count; ++i) {
            const std::uint8_t* p = data + 16 + 3 * i;
            image.palette.push_back(0xFF000000u | std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2]);
        }
        image.bitCount = 4;
    }
    image.importantColours = static_cast<int>(image.palette.size());
    ExpandPalette(image);
    return kImageOk;
}

}  // namespace render
