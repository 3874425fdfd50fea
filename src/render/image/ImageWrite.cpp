// Image files written from the neutral picture: PNG (with alpha when the
// picture has it), JPEG, 24-bit BMP, TIFF and GIF.
#include <cstdio>
#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstring>

#include "platform/FileSystem.h"
#include "render/image/Image.h"

namespace render {
namespace {

// The signs are tested first because a negative size cast to size_t would become huge. The
// encoders read pixels by position and rely on the exact count.
bool Complete(const Image& image)
{
    return image.width > 0 && image.height > 0 &&
           image.pixels.size() == static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
}

void PngWrite(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}
void PngFlush(png_structp) {}
// libpng does not allow an error handler to return, so this jumps back to the setjmp in PngEncode,
// which then returns false.
void PngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void PngWarning(png_structp, png_const_charp) {}

// Kept free of objects with destructors between setjmp and longjmp.
bool PngEncode(png_structp png, png_infop info, const Image& image, std::string* out, png_bytep row)
{
    // setjmp gives 0 when first passed and 1 when PngError jumps here. It must precede the libpng
    // calls below, which may raise that error.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, out, PngWrite, PngFlush);
    const bool alpha = image.hasAlpha;
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const int channels = alpha ? 4 : 3;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t p = image.At(x, y);
            png_bytep o = row + static_cast<std::size_t>(x) * channels;
            o[0] = static_cast<png_byte>(p >> 16);
            o[1] = static_cast<png_byte>(p >> 8);
            o[2] = static_cast<png_byte>(p);
            if (alpha)
                o[3] = static_cast<png_byte>(p >> 24);
        }
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    return true;
}

// base must stay the first member: libjpeg holds only a pointer to it, and JpegError casts that
// pointer back to the whole struct to find jump.
struct JpegErrors {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};
void JpegError(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1); }
void JpegOutput(j_common_ptr) {}

// Like PngEncode, owns nothing that needs a destructor, since JpegError may jump out of any
// libjpeg call. The caller supplies the row and frees the rest. Alpha is dropped.
bool JpegEncode(jpeg_compress_struct* info, JpegErrors* errors, const Image& image, int quality,
                unsigned char** buffer, unsigned long* length, JSAMPLE* row)
{
    if (setjmp(errors->jump))
        return false;
    jpeg_mem_dest(info, buffer, length);
    info->image_width = static_cast<JDIMENSION>(image.width);
    info->image_height = static_cast<JDIMENSION>(image.height);
    info->input_components = 3;
    info->in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set before; they also reset the
    // quality tables, so the quality is set after.
    jpeg_set_defaults(info);
    jpeg_set_quality(info, quality, TRUE);
    jpeg_start_compress(info, TRUE);
    // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
    while (info->next_scanline < info->image_height) {
        const int y = static_cast<int>(info->next_scanline);
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t p = image.At(x, y);
            row[3 * x] = static_cast<JSAMPLE>(p >> 16);
            row[3 * x + 1] = static_cast<JSAMPLE>(p >> 8);
            row[3 * x + 2] = static_cast<JSAMPLE>(p);
        }
        jpeg_write_scanlines(info, &row, 1);
    }
    jpeg_finish_compress(info);
    return true;
}

}  // namespace

bool EncodePng(const Image& image, std::string& bytes)
{
    bytes.clear();
    if (!Complete(image))
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    // Four bytes a pixel is enough with or without alpha. The vector lives here so that a jump
    // inside PngEncode cannot skip its destructor.
    std::vector<png_byte> row(static_cast<std::size_t>(image.width) * 4);
    const bool ok = info && PngEncode(png, info, image, &bytes, row.data());
    png_destroy_write_struct(&png, &info);
    // Rows already appended before an error are discarded, so a failure leaves bytes empty.
    if (!ok)
        bytes.clear();
    return ok;
}

bool EncodeJpeg(const Image& image, int quality, std::string& bytes)
{
    bytes.clear();
    if (!Complete(image))
        return false;
    jpeg_compress_struct info;
    JpegErrors errors;
    std::memset(&errors, 0, sizeof errors);
    // The error manager has to be in place before jpeg_create_compress, which already reports
    // through it. jpeg_std_error fills in all the handlers, so the two replacements come after it.
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = JpegError;
    errors.base.output_message = JpegOutput;
    jpeg_create_compress(&info);
    // A null buffer and zero length make jpeg_mem_dest allocate the output itself, with malloc;
    // hence the copy into bytes and the free below.
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    std::vector<JSAMPLE> row(static_cast<std::size_t>(image.width) * 3);
    const bool ok = JpegEncode(&info, &errors, image, quality, &buffer, &length, row.data());
    jpeg_destroy_compress(&info);
    if (ok && buffer)
        bytes.assign(reinterpret_cast<const char*>(buffer), length);
    std::free(buffer);
    return ok && !bytes.empty();
}

int WriteImageFile(const std::string& path, const Image& image)
{
    if (path.empty())
        return kImageBadParameter;
    return WriteImagePath(platform::MapPath(path), image);
}

// Encodes the whole file in memory before opening the target, so a picture that cannot be encoded
// never touches the disk. Any encoder failure is reported as kImageNoMemory.
int WriteImagePath(const std::filesystem::path& file, const Image& image, platform::ReplacingFile::LinkRule links)
{
    const std::string path = file.string();
    if (path.empty() || !Complete(image))
        return kImageBadParameter;
    std::string bytes;
    bool encoded;
    // The extension alone picks the format. A path that matches none of these gets PNG data under
    // the name it has.
    if (HasImageExtension(path, "bmp"))
        encoded = EncodeBmp24(image, bytes);
    else if (HasImageExtension(path, "jpg") || HasImageExtension(path, "jpeg"))
        encoded = EncodeJpeg(image, 90, bytes);
    else if (HasImageExtension(path, "gif"))
        encoded = EncodeGif(image, bytes);
    else if (HasImageExtension(path, "tif") || HasImageExtension(path, "tiff"))
        encoded = EncodeTiff(image, bytes);
    else
        encoded = EncodePng(image, bytes);
    if (!encoded)
        return kImageNoMemory;
    platform::ReplacingFile out;
    if (!out.Open(file, links))
        return kImageOpenError;
    // Commit runs only after a full write, and a failure of either gives the same code.
    if (!out.Write(bytes) || !out.Commit())
        return kImageWriteError;
    return kImageOk;
}

}  // namespace render
