// PNG through libpng. Palette and grey images of 8 bits or fewer stay palette
// images, unless their transparency is partial: a palette whose alpha values
// are all 0 or 255 keeps its indices (the first entry of alpha 0 is the
// transparent one); any other alpha makes a 32-bit image.
#include <png.h>

#include <csetjmp>
#include <cstring>

#include "render/image/Image.h"

namespace render {
namespace {

struct Source {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at;
};

void ReadBytes(png_structp png, png_bytep out, png_size_t length)
{
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (length > source->size - source->at)
        png_error(png, "read past the end");
    std::memcpy(out, source->data + source->at, length);
    source->at += length;
}

struct ErrorState {
    bool truncated = false;
};

void OnError(png_structp png, png_const_charp message)
{
    auto* state = static_cast<ErrorState*>(png_get_error_ptr(png));
    if (state && message && std::strcmp(message, "read past the end") == 0)
        state->truncated = true;
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

struct Header {
    png_uint_32 width = 0, height = 0;
    int depth = 0, colour = 0, interlace = 0;
    int paletteCount = 0;
    png_colorp palette = nullptr;
    int alphaCount = 0;
    png_bytep alpha = nullptr;
    png_color_16p transparentColour = nullptr;
};

// RGBA samples of 16 bits into ARGB words, each narrowed by v / 257, rounding
// down.
void NarrowWideSamples(const png_byte* rgba, std::uint32_t* pixels, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t c[4];
        for (int k = 0; k < 4; ++k) {
            const png_byte* p = rgba + (i * 4 + k) * 2;
            c[k] = (std::uint32_t(p[0]) << 8 | p[1]) / 257;
        }
        pixels[i] = c[3] << 24 | c[0] << 16 | c[1] << 8 | c[2];
    }
}

// Kept free of objects with destructors between setjmp and longjmp.
bool ReadHeader(png_structp png, png_infop info, Header& header)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_user_limits(png, 65535, 65535);
    png_read_info(png, info);
    png_get_IHDR(png, info, &header.width, &header.height, &header.depth, &header.colour, &header.interlace,
                 nullptr, nullptr);
    if (header.colour == PNG_COLOR_TYPE_PALETTE)
        png_get_PLTE(png, info, &header.palette, &header.paletteCount);
    if (png_get_valid(png, info, PNG_INFO_tRNS))
        png_get_tRNS(png, info, &header.alpha, &header.alphaCount, &header.transparentColour);
    return true;
}

// Rows already sized by the caller; `indexed` reads raw indices (palette or
// grey of 8 bits or fewer), else RGBA bytes.
bool ReadRows(png_structp png, png_infop info, bool indexed, int depth, png_bytepp rows)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    if (indexed) {
        if (depth < 8)
            png_set_packing(png);
    } else {
        // 16-bit samples stay 16-bit here; the caller narrows them.
        png_set_expand(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, depth == 16 ? 0xFFFF : 0xFF, PNG_FILLER_AFTER);
    }
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    png_read_image(png, rows);
    return true;
}

// The same for non-interlaced 16-bit samples, one row at a time through
// `row`, each narrowed into its pixel words.
bool ReadWideRows(png_structp png, png_infop info, png_bytep row, std::uint32_t* pixels, png_uint_32 width,
                  png_uint_32 height)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_expand(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFFFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    for (png_uint_32 y = 0; y < height; ++y) {
        png_read_row(png, row, nullptr);
        NarrowWideSamples(row, pixels + static_cast<std::size_t>(y) * width, width);
    }
    return true;
}

int BitCountOfIndexed(int depth) { return depth == 1 ? 1 : depth <= 4 ? 4 : 8; }

}  // namespace

int DecodePng(const std::uint8_t* data, std::size_t size, Image& image)
{
    image = Image{};
    ErrorState errors;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &errors, OnError, OnWarning);
    if (!png)
        return kImageNoMemory;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return kImageNoMemory;
    }
    struct Cleanup {
        png_structp& png;
        png_infop& info;
        ~Cleanup() { png_destroy_read_struct(&png, &info, nullptr); }
    } cleanup{png, info};
    Source source{data, size, 0};
    png_set_read_fn(png, &source, ReadBytes);

    Header header;
    if (!ReadHeader(png, info, header))
        return errors.truncated ? kImageReadError : kImageDamaged;
    if (!ImageSizeAllowed(header.width, header.height))
        return kImageNoMemory;

    const bool palette = header.colour == PNG_COLOR_TYPE_PALETTE;
    const bool grey = header.colour == PNG_COLOR_TYPE_GRAY && header.depth <= 8 && !header.transparentColour;
    bool partialAlpha = false;
    int firstClear = -1;
    if (palette)
        for (int i = 0; i < header.alphaCount; ++i) {
            if (header.alpha[i] != 0 && header.alpha[i] != 255)
                partialAlpha = true;
            if (header.alpha[i] == 0 && firstClear < 0)
                firstClear = i;
        }
    const bool indexed = (palette && !partialAlpha) || grey;
    if (!AllocateImage(image, static_cast<int>(header.width), static_cast<int>(header.height), indexed))
        return kImageNoMemory;

    // The samples go straight into the picture's own planes where their
    // layout allows: a large picture is held once, not twice.
    const std::size_t w = header.width;
    std::vector<png_bytep> rows(header.height);
    bool read = false;
    if (indexed) {
        for (std::size_t y = 0; y < header.height; ++y)
            rows[y] = image.indices.data() + y * w;
        read = ReadRows(png, info, true, header.depth, rows.data());
    } else if (header.depth != 16) {
        // RGBA bytes in the pixel words, turned into ARGB in place.
        for (std::size_t y = 0; y < header.height; ++y)
            rows[y] = reinterpret_cast<png_bytep>(image.pixels.data() + y * w);
        read = ReadRows(png, info, false, header.depth, rows.data());
        if (read)
            for (std::uint32_t& pixel : image.pixels) {
                png_byte c[4];
                std::memcpy(c, &pixel, 4);
                pixel = std::uint32_t(c[3]) << 24 | std::uint32_t(c[0]) << 16 | std::uint32_t(c[1]) << 8 | c[2];
            }
    } else if (header.interlace == PNG_INTERLACE_NONE) {
        std::vector<png_byte> row(w * 8);
        read = ReadWideRows(png, info, row.data(), image.pixels.data(), header.width, header.height);
    } else {
        // Interlaced rows come back in passes: the whole image waits.
        std::vector<png_byte> rgba(image.pixels.size() * 8);
        for (std::size_t y = 0; y < header.height; ++y)
            rows[y] = rgba.data() + y * w * 8;
        read = ReadRows(png, info, false, header.depth, rows.data());
        if (read)
            NarrowWideSamples(rgba.data(), image.pixels.data(), image.pixels.size());
    }
    if (!read) {
        image = Image{};
        return errors.truncated ? kImageReadError : kImageDamaged;
    }

    if (indexed) {
        // Grey pictures count as 8-bit palette pictures of a grey ramp.
        image.bitCount = palette ? BitCountOfIndexed(header.depth) : header.depth == 1 ? 1 : 8;
        if (palette) {
            for (int i = 0; i < header.paletteCount; ++i) {
                const png_color c = header.palette[i];
                const std::uint32_t a = i < header.alphaCount ? header.alpha[i] : 255;
                image.palette.push_back(a << 24 | std::uint32_t(c.red) << 16 | std::uint32_t(c.green) << 8 | c.blue);
            }
            image.transparentIndex = firstClear;
        } else {
            const int levels = 1 << header.depth;
            for (int i = 0; i < levels; ++i) {
                const std::uint32_t v = static_cast<std::uint32_t>(i * 255 / (levels - 1));
                image.palette.push_back(0xFF000000u | v << 16 | v << 8 | v);
            }
        }
        image.importantColours = static_cast<int>(image.palette.size());
        ExpandPalette(image);
        return kImageOk;
    }
    const bool alpha = (header.colour & PNG_COLOR_MASK_ALPHA) || header.alphaCount > 0 || header.transparentColour;
    image.bitCount = alpha ? 32 : 24;
    image.hasAlpha = alpha;
    return kImageOk;
}

}  // namespace render
