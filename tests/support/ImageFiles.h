// Small image files made byte by byte (BMP, Targa) or through the format
// libraries (palette PNG, GIF), for the reader and bitmap record tests.
#pragma once

#include <gif_lib.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Folders.h"

namespace imagefiles {

// Makes small image files with exactly known contents, so that a reader's result can be compared
// pixel by pixel. BMP and Targa are put together as strings in memory and saved by a separate
// Write call, which lets a test change bytes in between; the PNG and GIF makers write straight to
// the temp folder and return the path. Header numbers are stored low byte first, whatever the
// machine's own order. The caller has to keep sizes, palette and pixel data in step, and a
// repeated name replaces the earlier file.
inline void Put16(std::string& s, std::size_t at, unsigned v)
{
    s[at] = static_cast<char>(v);
    s[at + 1] = static_cast<char>(v >> 8);
}
// Overwrites four bytes in place, so the string must already reach at + 4. The value 0x00112233 is
// stored as 33 22 11 00, which for a colour means blue first.
inline void Put32(std::string& s, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        s[at + i] = static_cast<char>(v >> (8 * i));
}

// Describes a BMP field by field. The values go into the header as given and are not checked
// against each other, so a test can also describe a header that disagrees with its data.
struct Bmp {
    int width = 2, height = 2;
    // Bits per pixel; the pixel data is in bits_.
    int bits = 24;
    // Moves the palette and the pixels. BmpFile writes fields up to byte 54, so the header,
    // palette and gap together must come to at least 40 bytes.
    int headerSize = 40;
    // Independent of the palette's size. In a BMP, 0 stands for the full table of the bit depth.
    int coloursUsed = 0;
    int important = 0;
    int compression = 0;
    // Changes the sign of the stored height and nothing else, so the rows in bits_ must already be
    // in the matching order.
    bool topDown = false;
    int gap = 0;  // bytes between the colour table and the bits
    std::vector<std::uint32_t> palette;  // 0x00RRGGBB
    std::string bits_;                   // pixel bits as stored
};

// The whole file; the file header's offset points at the bits.
inline std::string BmpFile(const Bmp& b)
{
    const std::size_t table = b.palette.size() * 4;
    // The file header takes 14 bytes. With a 40-byte info header, two colours and a gap of 4, the
    // pixels start at 14 + 40 + 8 + 4 = 66.
    const std::size_t offset = 14 + b.headerSize + table + b.gap;
    // Filled with zeros, so the gap and the fields not set below read as 0.
    std::string s(offset, '\0');
    s[0] = 'B';
    s[1] = 'M';
    Put32(s, 2, static_cast<std::uint32_t>(offset + b.bits_.size()));
    Put32(s, 10, static_cast<std::uint32_t>(offset));
    Put32(s, 14, static_cast<std::uint32_t>(b.headerSize));
    Put32(s, 18, static_cast<std::uint32_t>(b.width));
    // A negative height marks rows stored from the top: -2 is written as FE FF FF FF.
    Put32(s, 22, static_cast<std::uint32_t>(b.topDown ? -b.height : b.height));
    Put16(s, 26, 1);
    Put16(s, 28, static_cast<unsigned>(b.bits));
    Put32(s, 30, static_cast<std::uint32_t>(b.compression));
    Put32(s, 46, static_cast<std::uint32_t>(b.coloursUsed));
    Put32(s, 50, static_cast<std::uint32_t>(b.important));
    for (std::size_t i = 0; i < b.palette.size(); ++i)
        Put32(s, 14 + b.headerSize + 4 * i, b.palette[i]);
    return s + b.bits_;
}

// Rows of 24-bit pixels (0x00RRGGBB), bottom-up unless top-down, padded.
inline std::string Bits24(const std::vector<std::vector<std::uint32_t>>& rowsTopDown, bool topDown)
{
    std::string out;
    const int h = static_cast<int>(rowsTopDown.size());
    for (int r = 0; r < h; ++r) {
        // With two rows stored bottom-up, r = 0 takes row 1 and r = 1 takes row 0.
        const auto& row = rowsTopDown[topDown ? r : h - 1 - r];
        std::string line;
        for (std::uint32_t p : row) {
            // Bytes go out as blue, green, red, the order BMP uses.
            line += static_cast<char>(p);
            line += static_cast<char>(p >> 8);
            line += static_cast<char>(p >> 16);
        }
        // BMP rows fill whole groups of four bytes: two pixels make 6 bytes and get 2 more.
        while (line.size() % 4)
            line += '\0';
        out += line;
    }
    return out;
}

// An 18-byte Targa header, an ID field and the pixel bytes.
inline std::string TargaFile(int type, int depth, int width, int height, bool topOrigin, const std::string& id,
                             const std::string& pixels)
{
    std::string s(18, '\0');
    // The length has one byte, so the ID can be at most 255 characters long.
    s[0] = static_cast<char>(id.size());
    s[2] = static_cast<char>(type);
    Put16(s, 12, static_cast<unsigned>(width));
    Put16(s, 14, static_cast<unsigned>(height));
    s[16] = static_cast<char>(depth);
    // Bit 0x20 says that the first stored row is the top one; without it the first row is the
    // bottom.
    s[17] = static_cast<char>(topOrigin ? 0x20 : 0);
    return s + id + pixels;
}

inline std::filesystem::path Write(const std::string& name, const std::string& bytes)
{
    const std::filesystem::path path = platform::TempFolder() / name;
    // The stream is a temporary, so the file is closed at the end of this statement and can be
    // read as soon as the path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// A palette PNG of `depth` bits (1, 2, 4 or 8), with alpha values for the
// first entries when `alpha` is not empty.
inline std::filesystem::path PalettePng(const std::string& name, int width, int height, int depth,
                                        const std::vector<std::uint32_t>& palette, const std::vector<int>& indices,
                                        const std::vector<std::uint8_t>& alpha = {})
{
    const std::filesystem::path path = platform::TempFolder() / name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, f);
    png_set_IHDR(png, info, width, height, depth, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> colours;
    for (std::uint32_t c : palette)
        colours.push_back({static_cast<png_byte>(c >> 16), static_cast<png_byte>(c >> 8), static_cast<png_byte>(c)});
    png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
    // The list may be shorter than the palette; entries past its end are opaque.
    if (!alpha.empty())
        png_set_tRNS(png, info, const_cast<png_bytep>(alpha.data()), static_cast<int>(alpha.size()), nullptr);
    png_write_info(png, info);
    // Lets each row hold one index per byte while libpng packs them to the file's depth. Five
    // pixels at 2 bits take 2 bytes in the file.
    png_set_packing(png);
    std::vector<png_byte> row(width);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            row[x] = static_cast<png_byte>(indices[y * width + x]);
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return path;
}

// A one-frame GIF with a global palette and, when `transparent` >= 0, a
// graphics control block naming it.
inline std::filesystem::path Gif(const std::string& name, int width, int height, const std::vector<std::uint32_t>& palette,
                                 const std::vector<int>& indices, int transparent, bool interlace = false)
{
    const std::filesystem::path path = platform::TempFolder() / name;
    int error = 0;
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
    int bits = 1;
    // GIF palettes have a power of two as their size: three colours need 2 bits and are filled up
    // to four entries, the last one black.
    while ((1 << bits) < static_cast<int>(palette.size()))
        ++bits;
    std::vector<GifColorType> colours(1u << bits);
    for (std::size_t i = 0; i < palette.size(); ++i)
        colours[i] = {static_cast<GifByteType>(palette[i] >> 16), static_cast<GifByteType>(palette[i] >> 8),
                      static_cast<GifByteType>(palette[i])};
    ColorMapObject* map = GifMakeMapObject(1 << bits, colours.data());
    // Must come before the screen description, which writes the file's version mark. The graphics
    // control block belongs to the 89a format.
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, width, height, bits, 0, map);
    // The control block applies to the image that follows it, so it goes out before the image
    // description.
    if (transparent >= 0) {
        GraphicsControlBlock control{};
        control.TransparentColor = transparent;
        GifByteType block[4];
        EGifGCBToExtension(&control, block);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, block);
    }
    EGifPutImageDesc(gif, 0, 0, width, height, interlace, nullptr);
    std::vector<GifPixelType> line(width);
    auto putRow = [&](int y) {
        for (int x = 0; x < width; ++x)
            line[x] = static_cast<GifPixelType>(indices[y * width + x]);
        EGifPutLine(gif, line.data(), width);
    };
    // The flag given to giflib just marks the image, so the rows must be handed over in interlaced
    // order. For a height of 8 that is 0, then 4, then 2 and 6, then 1, 3, 5 and 7.
    if (interlace) {
        static const int start[] = {0, 4, 2, 1}, step[] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass)
            for (int y = start[pass]; y < height; y += step[pass])
                putRow(y);
    } else {
        for (int y = 0; y < height; ++y)
            putRow(y);
    }
    EGifCloseFile(gif, &error);
    // giflib made its own copy for the screen description, so this map is still ours to free.
    GifFreeMapObject(map);
    return path;
}

}  // namespace imagefiles
