/*
 * Encodes a picture with libpng into a memory stream, then passes the finished bytes to a
 * ReplacingFile. A libpng error leaves Encode by a long jump with its text in `message`, and
 * WritePngFile adds the path to it. Encode frees the libpng structures, while the row buffer,
 * stream and encoded bytes belong to WritePngFile, so they are released after a failed encode too.
 */
#include "platform/PngFile.h"

#include <png.h>

#include "platform/FileSystem.h"
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

namespace platform {
namespace {

// libpng does not allow its error handler to return, so the text is stored first and control then
// jumps to the setjmp in Encode.
void OnPngError(png_structp png, png_const_charp message) {
    auto* text = static_cast<std::string*>(png_get_error_ptr(png));
    if (text)
        *text = message;
    png_longjmp(png, 1);
}

// An empty handler keeps warnings quiet; with a null one libpng would print them itself.
void OnPngWarning(png_structp, png_const_charp) {}

// Kept free of objects with destructors between setjmp and longjmp.
bool Encode(std::FILE* file, int width, int height, const std::uint32_t* pixels, int stride, png_bytep row,
            std::string* message) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, message, OnPngError, OnPngWarning);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Must come before the libpng calls below, as their errors land here with a non-zero result.
    // `png` and `info` are not changed after it, so both still hold their values for the cleanup.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* source = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride);
        for (int x = 0; x < width; ++x) {
            // The cast keeps the low byte of each shift: 0x00112233 is written as 0x11, 0x22,
            // 0x33.
            row[3 * x] = static_cast<png_byte>(source[x] >> 16);
            row[3 * x + 1] = static_cast<png_byte>(source[x] >> 8);
            row[3 * x + 2] = static_cast<png_byte>(source[x]);
        }
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool Fail(std::string* error, const std::string& text) {
    if (error)
        *error = text;
    return false;
}

}  // namespace

bool WritePngFile(const std::filesystem::path& path, int width, int height, const std::uint32_t* pixels,
                  int stride, std::string* error) {
    if (width <= 0 || height <= 0 || !pixels || stride < width)
        return Fail(error, "nothing to write: the picture is empty");
    // Encode computes 3 * x + 2 as an int; a width of up to 715827882 keeps that in range.
    if (width > 0x7FFFFFFF / 3)
        return Fail(error, "the picture is too wide for a PNG file");

    // Encoded in memory first, then written as every output is: beside the
    // target and renamed over it, so a failed write leaves an existing file
    // intact.
    char* encoded = nullptr;
    std::size_t size = 0;
    std::FILE* memory = ::open_memstream(&encoded, &size);
    if (!memory)
        return Fail(error, "cannot write " + path.string() + ": " + std::strerror(errno));
    std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
    std::string message;
    bool ok = Encode(memory, width, height, pixels, stride, row.data(), &message);
    // Encode can fail without reaching the error handler, when a libpng structure could not be
    // created.
    if (!ok && message.empty())
        message = "out of memory";
    // The stream is closed even after a failed encode, and `encoded` and `size` are final only
    // then. An earlier libpng message is kept over a close error.
    if (std::fclose(memory) != 0 && ok) {
        message = std::strerror(errno);
        ok = false;
    }
    if (ok) {
        ReplacingFile file;
        if (!file.Open(path) || !file.Write(encoded, size) || !file.Commit()) {
            ok = false;
            message = file.Problem();
        }
    }
    std::free(encoded);
    if (!ok)
        return Fail(error, "cannot write " + path.string() + ": " + message);
    return true;
}

}  // namespace platform
