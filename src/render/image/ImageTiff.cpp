// TIFF through libtiff, the first directory, as RGBA.
#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "render/image/Image.h"

namespace render {
namespace {

// The in-memory file behind libtiff's callbacks. A null out means reading from data and size;
// otherwise the string it points to is the file and those two are unused. The position at may lie
// past the end.
struct Memory {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t at = 0;
    std::string* out = nullptr;  // set when writing
};

// Copies what is left, up to size bytes: with 10 bytes left, a request for 16 returns 10. At or
// past the end it returns 0.
tsize_t ReadProc(thandle_t handle, tdata_t buffer, tsize_t size)
{
    auto* m = static_cast<Memory*>(handle);
    if (m->out || size < 0)
        return 0;
    const std::size_t available = m->at < m->size ? m->size - m->at : 0;
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(size), available);
    std::memcpy(buffer, m->data + m->at, n);
    m->at += n;
    return static_cast<tsize_t>(n);
}

tsize_t WriteProc(thandle_t handle, tdata_t buffer, tsize_t size)
{
    auto* m = static_cast<Memory*>(handle);
    if (!m->out || size < 0)
        return 0;
    const std::size_t n = static_cast<std::size_t>(size);
    // Grows the string only when the write passes its end, so libtiff can go back and patch
    // earlier bytes. With 12 bytes held, writing 8 at position 10 resizes to 18. A gap left by
    // seeking past the end is filled with zeros.
    if (m->out->size() < m->at + n)
        m->out->resize(m->at + n);
    std::memcpy(m->out->data() + m->at, buffer, n);
    m->at += n;
    return size;
}

toff_t SeekProc(thandle_t handle, toff_t offset, int whence)
{
    auto* m = static_cast<Memory*>(handle);
    const std::size_t end = m->out ? m->out->size() : m->size;
    long long base = whence == SEEK_CUR ? static_cast<long long>(m->at) : whence == SEEK_END ? static_cast<long long>(end) : 0;
    // toff_t is unsigned, so a backward step arrives as a huge number; the signed cast makes it
    // negative again. A target before the start fails and leaves the position alone.
    const long long target = base + static_cast<long long>(offset);
    if (target < 0)
        return static_cast<toff_t>(-1);
    m->at = static_cast<std::size_t>(target);
    return static_cast<toff_t>(m->at);
}

// Nothing to release: the Memory belongs to the function that opened the file.
int CloseProc(thandle_t) { return 0; }

toff_t SizeProc(thandle_t handle)
{
    auto* m = static_cast<Memory*>(handle);
    return static_cast<toff_t>(m->out ? m->out->size() : m->size);
}

// Returning 0 tells libtiff that no mapping is available, so it goes through ReadProc.
int MapProc(thandle_t, tdata_t*, toff_t*) { return 0; }
void UnmapProc(thandle_t, tdata_t, toff_t) {}

// The handlers are global to libtiff, so this silences its messages for the whole process.
// call_once keeps threads that open files together from racing here.
void Quiet()
{
    static std::once_flag once;
    std::call_once(once, [] {
        TIFFSetErrorHandler(nullptr);
        TIFFSetWarningHandler(nullptr);
    });
}

// libtiff keeps the address of memory and hands it to each callback, so memory must outlive the
// returned handle.
TIFF* Open(Memory& memory, const char* mode)
{
    Quiet();
    return TIFFClientOpen("image", mode, &memory, ReadProc, WriteProc, SeekProc, CloseProc, SizeProc, MapProc,
                          UnmapProc);
}

}  // namespace

int DecodeTiff(const std::uint8_t* data, std::size_t size, Image& image)
{
    image = Image{};
    Memory memory;
    memory.data = data;
    memory.size = size;
    TIFF* tiff = Open(memory, "rm");
    if (!tiff)
        return kImageDamaged;
    // Closes the handle on every return below. It is declared after memory and so is destroyed
    // first, while the callbacks can still use it.
    struct Closer {
        TIFF* tiff;
        ~Closer() { TIFFClose(tiff); }
    } closer{tiff};
    // The zeros remain if a tag is absent, so a refused size with a missing dimension is reported
    // as damage, not as lack of memory.
    std::uint32_t width = 0, height = 0;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    if (!ImageSizeAllowed(width, height))
        return width == 0 || height == 0 ? kImageDamaged : kImageNoMemory;
    char message[1024] = {};
    if (!TIFFRGBAImageOK(tiff, message))
        return kImageUnsupported;
    std::uint16_t extraCount = 0;
    std::uint16_t* extra = nullptr;
    bool alpha = false, associated = false;
    // Only the first extra sample decides whether there is alpha. The array belongs to libtiff and
    // must not be freed.
    if (TIFFGetField(tiff, TIFFTAG_EXTRASAMPLES, &extraCount, &extra) && extraCount > 0) {
        alpha = extra[0] == EXTRASAMPLE_ASSOCALPHA || extra[0] == EXTRASAMPLE_UNASSALPHA;
        associated = alpha;  // the RGBA reader gives premultiplied colours either way
    }
    if (!AllocateImage(image, static_cast<int>(width), static_cast<int>(height), false))
        return kImageNoMemory;
    std::vector<std::uint32_t> raster(image.pixels.size());
    // Asking for a top-left origin puts the top row first whatever the file's own orientation, so
    // raster and image.pixels share one index.
    if (!TIFFReadRGBAImageOriented(tiff, width, height, raster.data(), ORIENTATION_TOPLEFT, 0)) {
        image = Image{};
        return kImageDamaged;
    }
    image.bitCount = alpha ? 32 : 24;
    image.hasAlpha = alpha;
    for (std::size_t i = 0; i < raster.size(); ++i) {
        const std::uint32_t p = raster[i];
        std::uint32_t r = TIFFGetR(p), g = TIFFGetG(p), b = TIFFGetB(p), a = alpha ? TIFFGetA(p) : 255;
        // Undoes the premultiplication with rounding: red 64 at alpha 128 gives (64 * 255 + 64) /
        // 128 = 128. Alpha 0 would divide by zero and 255 changes nothing, so both are skipped.
        // The cap handles a colour larger than its alpha.
        if (associated && a > 0 && a < 255) {
            r = std::min<std::uint32_t>(255, (r * 255 + a / 2) / a);
            g = std::min<std::uint32_t>(255, (g * 255 + a / 2) / a);
            b = std::min<std::uint32_t>(255, (b * 255 + a / 2) / a);
        }
        image.pixels[i] = a << 24 | r << 16 | g << 8 | b;
    }
    return kImageOk;
}

bool EncodeTiff(const Image& image, std::string& bytes)
{
    bytes.clear();
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() != static_cast<std::size_t>(image.width) * image.height)
        return false;
    Memory memory;
    memory.out = &bytes;
    TIFF* tiff = Open(memory, "w");
    if (!tiff)
        return false;
    const int channels = image.hasAlpha ? 4 : 3;
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<std::uint32_t>(image.width));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(image.height));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, channels);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 16);
    // The image's colours are not multiplied by alpha, so the fourth channel is declared
    // unassociated.
    if (image.hasAlpha) {
        const std::uint16_t kind = EXTRASAMPLE_UNASSALPHA;
        TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, &kind);
    }
    std::vector<std::uint8_t> row(static_cast<std::size_t>(image.width) * channels);
    bool ok = true;
    for (int y = 0; y < image.height && ok; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t p = image.At(x, y);
            std::uint8_t* o = row.data() + static_cast<std::size_t>(x) * channels;
            o[0] = static_cast<std::uint8_t>(p >> 16);
            o[1] = static_cast<std::uint8_t>(p >> 8);
            o[2] = static_cast<std::uint8_t>(p);
            if (channels == 4)
                o[3] = static_cast<std::uint8_t>(p >> 24);
        }
        // A failed row ends the loop through ok, but control still reaches TIFFClose.
        ok = TIFFWriteScanline(tiff, row.data(), static_cast<std::uint32_t>(y), 0) >= 0;
    }
    // Closing flushes the last strip and writes the directory into bytes, so the output is
    // complete only after this call.
    TIFFClose(tiff);
    return ok && !bytes.empty();
}

}  // namespace render
