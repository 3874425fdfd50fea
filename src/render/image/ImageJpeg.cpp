// JPEG through libjpeg: baseline and progressive, grey and colour to RGB,
// CMYK (plain or with the inverted values of an Adobe marker) converted.
#include <cstdio>
// libjpeg's header needs size_t and FILE declared first.
#include <jpeglib.h>
#include <jerror.h>

#include <csetjmp>
#include <cstring>

#include "render/image/Image.h"

namespace render {
namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    bool truncated;
};

void OnError(j_common_ptr info)
{
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    std::longjmp(errors->jump, 1);
}

void OnMessage(j_common_ptr info, int level)
{
    // A warning about premature end of data marks a short file.
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF)
        errors->truncated = true;
}

void OnOutput(j_common_ptr) {}

struct Header {
    int width = 0, height = 0, components = 0;
    bool cmyk = false, inverted = false;
};

// Kept free of objects with destructors between setjmp and longjmp.
bool ReadHeader(jpeg_decompress_struct* info, ErrorManager* errors, const std::uint8_t* data, std::size_t size,
                Header& header)
{
    if (setjmp(errors->jump))
        return false;
    jpeg_mem_src(info, data, static_cast<unsigned long>(size));
    jpeg_read_header(info, TRUE);
    header.width = static_cast<int>(info->image_width);
    header.height = static_cast<int>(info->image_height);
    header.cmyk = info->jpeg_color_space == JCS_CMYK || info->jpeg_color_space == JCS_YCCK;
    header.inverted = header.cmyk && info->saw_Adobe_marker;
    info->out_color_space = header.cmyk ? JCS_CMYK : JCS_RGB;
    header.components = header.cmyk ? 4 : 3;
    return true;
}

bool ReadRows(jpeg_decompress_struct* info, ErrorManager* errors, std::uint8_t* out, std::size_t stride)
{
    if (setjmp(errors->jump))
        return false;
    jpeg_start_decompress(info);
    while (info->output_scanline < info->output_height) {
        JSAMPROW row = out + stride * info->output_scanline;
        jpeg_read_scanlines(info, &row, 1);
    }
    jpeg_finish_decompress(info);
    return true;
}

}  // namespace

int DecodeJpeg(const std::uint8_t* data, std::size_t size, Image& image)
{
    image = Image{};
    jpeg_decompress_struct info;
    ErrorManager errors;
    std::memset(&errors, 0, sizeof errors);
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnError;
    errors.base.emit_message = OnMessage;
    errors.base.output_message = OnOutput;
    jpeg_create_decompress(&info);
    struct Cleanup {
        jpeg_decompress_struct& info;
        ~Cleanup() { jpeg_destroy_decompress(&info); }
    } cleanup{info};
    info.mem->max_memory_to_use = 512L << 20;

    Header header;
    if (!ReadHeader(&info, &errors, data, size, header))
        return size < 64 ? kImageReadError : kImageDamaged;
    if (!AllocateImage(image, header.width, header.height, false))
        return kImageNoMemory;
    // Each row's samples are read into its own pixel words, which hold
    // them, and widened in place from the row's end.
    const std::size_t width = static_cast<std::size_t>(header.width);
    auto* bytes = reinterpret_cast<std::uint8_t*>(image.pixels.data());
    if (!ReadRows(&info, &errors, bytes, width * 4)) {
        image = Image{};
        return kImageDamaged;
    }
    if (errors.truncated) {
        image = Image{};
        return kImageReadError;
    }
    image.bitCount = 24;
    for (std::size_t y = 0; y < static_cast<std::size_t>(header.height); ++y) {
        std::uint32_t* row = image.pixels.data() + y * width;
        for (std::size_t x = width; x-- > 0;) {
            const std::uint8_t* p = bytes + y * width * 4 + x * header.components;
            int r = p[0], g = p[1], b = p[2];
            if (header.cmyk) {
                int c = p[0], m = p[1], yellow = p[2], k = p[3];
                if (!header.inverted) {
                    c = 255 - c;
                    m = 255 - m;
                    yellow = 255 - yellow;
                    k = 255 - k;
                }
                // Values here are the inks' complements: 255 is no ink.
                r = c * k / 255;
                g = m * k / 255;
                b = yellow * k / 255;
            }
            row[x] = 0xFF000000u | std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | std::uint32_t(b);
        }
    }
    return kImageOk;
}

}  // namespace render
