// Bitmap tags (lossless and JPEG), binary data and the built-in component
// movie: the large data of a movie, written whole into the output buffer.
#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <zlib.h>

#include "format/swf/ExportSwf.h"
#include "format/swf/SwfMessages.h"

namespace {

// zlib at level 9 of the pieces `next()` gives until it gives an empty one:
// only the compressed stream grows with the picture. Empty when it fails.
std::vector<uint8_t> DeflatePieces(const std::function<std::span<const uint8_t>()>& next)
{
    z_stream z{};
    if (deflateInit(&z, 9) != Z_OK)
        return {};
    std::vector<uint8_t> out;
    uint8_t window[65536];
    int result = Z_OK;
    // The empty piece is passed on with Z_FINISH, which makes zlib close the stream, so the loop
    // always makes one call to deflate after the last data.
    for (bool last = false; !last && result != Z_STREAM_ERROR;) {
        const std::span<const uint8_t> piece = next();
        last = piece.empty();
        z.next_in = const_cast<Bytef*>(piece.data());
        z.avail_in = static_cast<uInt>(piece.size());
        // The inner loop runs until deflate leaves room in the window, and by then it has taken
        // the whole piece. That is why `next` may refill one buffer for every piece.
        do {
            z.next_out = window;
            z.avail_out = sizeof window;
            result = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            out.insert(out.end(), window, window + (sizeof window - z.avail_out));
        } while (z.avail_out == 0 && result != Z_STREAM_ERROR);
    }
    deflateEnd(&z);
    // Empty input still gives a short valid stream, so an empty result stands for failure and not
    // for missing data.
    if (result != Z_STREAM_END)
        return {};
    return out;
}

std::vector<uint8_t> Deflate(const uint8_t* data, size_t size)
{
    bool given = false;
    // The first call hands over the whole block and the second gives the empty piece that ends the
    // stream. With size 0 the first piece is already the end.
    return DeflatePieces([&]() {
        const bool first = !given;
        given = true;
        return first ? std::span<const uint8_t>(data, size) : std::span<const uint8_t>();
    });
}

// Writes `data` and answers whether it went in.
bool WriteData(CExportSwf& w, const std::vector<uint8_t>& data)
{
    // The size is compared before the cast to int, since a very large one would turn into a
    // different length there.
    if (data.size() > static_cast<size_t>(CExportSwf::kBufferSize))
        return w.WriteBytes(data.data(), CExportSwf::kBufferSize) != 0;  // refused: too big
    return w.WriteBytes(data.data(), static_cast<int>(data.size())) != 0;
}

// The bitmap tags start in an empty buffer.
int StartBitmapTag(CExportSwf& w)
{
    // Leftover bits belong to what came before the tag, so they are completed before the buffer is
    // flushed. The callers subtract the returned position to count the bytes of the bitmap.
    w.FlushBits();
    w.FlushBuffer(1);
    return w.GetFilePosition();
}

// --- JPEG into memory ---------------------------------------------------------

struct JpegError {
    // This has to stay the first member: libjpeg hands back a pointer to the manager, and
    // OnJpegError casts it to the whole struct.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void OnJpegError(j_common_ptr info)
{
    // libjpeg does not expect error_exit to return, and its default handler ends the process. The
    // jump goes back to the setjmp in EncodeJpeg instead, which must still be running.
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

struct VectorDestination {
    // The manager comes first here too, because the three callbacks cast info->dest to the whole
    // struct.
    jpeg_destination_mgr manager;
    std::vector<uint8_t>* out;
    uint8_t window[4096];
};

// libjpeg calls this at the start of each stream, so it runs once for the tables and once for the
// image. It resets the window alone, and both streams collect in `out`.
void InitDestination(j_compress_ptr info)
{
    auto* d = reinterpret_cast<VectorDestination*>(info->dest);
    d->manager.next_output_byte = d->window;
    d->manager.free_in_buffer = sizeof d->window;
}

boolean EmptyWindow(j_compress_ptr info)
{
    auto* d = reinterpret_cast<VectorDestination*>(info->dest);
    // The whole window is taken whatever free_in_buffer says, because libjpeg calls this when the
    // window is full and does not keep the two fields current at that moment.
    d->out->insert(d->out->end(), d->window, d->window + sizeof d->window);
    d->manager.next_output_byte = d->window;
    d->manager.free_in_buffer = sizeof d->window;
    // TRUE says the window was emptied; FALSE would make libjpeg suspend the output.
    return TRUE;
}

void TermDestination(j_compress_ptr info)
{
    auto* d = reinterpret_cast<VectorDestination*>(info->dest);
    // Only the used part is appended: with 4000 of the 4096 bytes free, that is 96 bytes.
    d->out->insert(d->out->end(), d->window, d->window + (sizeof d->window - d->manager.free_in_buffer));
}

// The RGB samples of row `y` of `pixels` (red in the low byte) into `row`;
// pixels past the words given are black.
void RgbRow(const std::vector<uint32_t>& pixels, size_t width, size_t y, uint8_t* row)
{
    for (size_t x = 0, i = y * width; x < width; ++x, ++i) {
        // The word 0x00112233 gives the samples 33, 22, 11. The top byte is ignored.
        const uint32_t p = i < pixels.size() ? pixels[i] : 0;
        row[x * 3] = static_cast<uint8_t>(p & 0xFF);
        row[x * 3 + 1] = static_cast<uint8_t>((p >> 8) & 0xFF);
        row[x * 3 + 2] = static_cast<uint8_t>((p >> 16) & 0xFF);
    }
}

// A tables-only stream, then the image with its own tables. False when
// the library failed; each row of `pixels` goes through `row`, of
// width × 3 bytes. Kept free of objects with destructors between setjmp and
// longjmp.
bool EncodeJpeg(int width, int height, const std::vector<uint32_t>& pixels, uint8_t* row, int quality,
                std::vector<uint8_t>& out)
{
    jpeg_compress_struct info;
    JpegError error;
    VectorDestination destination;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = OnJpegError;
    // The jump target is set before the first library call that can raise an error. A later error
    // arrives here a second time with a nonzero value, and the library's memory is released before
    // answering false.
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    destination.out = &out;
    destination.manager.init_destination = InitDestination;
    destination.manager.empty_output_buffer = EmptyWindow;
    destination.manager.term_destination = TermDestination;
    info.dest = &destination.manager;
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the component count and the input color space, so those are set
    // above. The quality has to follow, because this call puts in its own quantization tables.
    jpeg_set_defaults(&info);
    jpeg_default_colorspace(&info);
    // TRUE keeps the quantization values within the 8 bits that baseline JPEG allows.
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_write_tables(&info);
    jpeg_suppress_tables(&info, TRUE);
    // TRUE marks all tables for writing, so the image stream is complete although the tables-only
    // stream has already given them.
    jpeg_start_compress(&info, TRUE);
    // The library advances next_scanline itself, so the one row buffer is filled and handed over
    // again for each line.
    while (info.next_scanline < info.image_height) {
        RgbRow(pixels, static_cast<size_t>(width), info.next_scanline, row);
        JSAMPROW samples = row;
        jpeg_write_scanlines(&info, &samples, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

void CExportSwf::WriteDefineBitsLossless(int id, const SwfBitmapData& bitmap)
{
    const int start = StartBitmapTag(*this);
    BeginTag(bitmap.HasAlpha ? kSwfTagDefineBitsLossless2 : kSwfTagDefineBitsLossless);
    WriteUI16(id);
    // Format 3 is the 8-bit color-mapped form.
    WriteUI8(3);
    WriteUI16(bitmap.Width);
    WriteUI16(bitmap.Height);
    // The field holds the count less one, so 256 colors fit in a byte as 255; the count has to be
    // from 1 to 256.
    WriteUI8(bitmap.ColorCount - 1);
    // The data is compressed as it stands, so ColorMapped must already hold the color table
    // followed by the padded index rows.
    if (!WriteData(*this, Deflate(bitmap.ColorMapped.data(), bitmap.ColorMapped.size())))
        return;
    m_BitmapBytes += GetFilePosition() - start;
    EndTag(1);
}

void CExportSwf::WriteDefineBitsLossless2(int id, const SwfBitmapData& bitmap)
{
    WriteDefineBitsLossless2(id, bitmap.Width, bitmap.Height, bitmap.Pixels, bitmap.Alpha);
}

void CExportSwf::WriteDefineBitsLossless2(int id, int width, int height, const std::vector<uint32_t>& pixels,
                                          const std::vector<uint8_t>& alpha)
{
    const int start = StartBitmapTag(*this);
    BeginTag(kSwfTagDefineBitsLossless2);
    WriteUI16(id);
    // Format 5 is the 32-bit form with one ARGB value for each pixel.
    WriteUI8(5);
    WriteUI16(width);
    WriteUI16(height);
    // Premultiplied ARGB, made and compressed a row at a time; pixels past
    // the words given are clear.
    const size_t w = static_cast<size_t>(std::max(width, 0));
    const size_t rows = static_cast<size_t>(std::max(height, 0));
    std::vector<uint8_t> argb(w * 4);
    size_t y = 0;
    const std::vector<uint8_t> data = DeflatePieces([&]() {
        // An empty piece ends the stream, so it is given after the last row and at once for a
        // picture without any area.
        if (y >= rows || w == 0)
            return std::span<const uint8_t>();
        for (size_t x = 0, i = y * w; x < w; ++x, ++i) {
            // The pixel test comes first, so a missing pixel is clear even where an alpha value
            // exists. A pixel without an alpha value is opaque.
            const unsigned a = i >= pixels.size() ? 0 : i < alpha.size() ? alpha[i] : 255;
            const uint32_t p = i < pixels.size() ? pixels[i] : 0;
            argb[x * 4] = static_cast<uint8_t>(a);
            // Integer division rounds down: red 200 with alpha 128 gives 200 * 128 / 255 = 100.
            argb[x * 4 + 1] = static_cast<uint8_t>((p & 0xFF) * a / 255);
            argb[x * 4 + 2] = static_cast<uint8_t>(((p >> 8) & 0xFF) * a / 255);
            argb[x * 4 + 3] = static_cast<uint8_t>(((p >> 16) & 0xFF) * a / 255);
        }
        ++y;
        return std::span<const uint8_t>(argb);
    });
    if (!WriteData(*this, data))
        return;
    m_BitmapBytes += GetFilePosition() - start;
    EndTag(1);
}

// Answers 1 when the JPEG streams went in. An export that has already failed is left as it is, so
// no second message is recorded.
int CExportSwf::WriteJpegPixels(int width, int height, const std::vector<uint32_t>& pixels, int quality)
{
    if (Failed())
        return 0;
    // The row and the output live here, outside the function that longjmp leaves, so their
    // destructors run as usual.
    std::vector<uint8_t> row(static_cast<size_t>(std::max(width, 0)) * 3), jpeg;
    // The size is tested before EncodeJpeg, which casts both values to an unsigned type. A picture
    // that cannot be encoded ends the whole export, not just this tag.
    if (width <= 0 || height <= 0 || !EncodeJpeg(width, height, pixels, row.data(), quality, jpeg)) {
        Fail(swf_messages::Text(IDS_BMP_NOT_EXPORTABLE));
        Abort(1);
        return 0;
    }
    return WriteData(*this, jpeg) ? 1 : 0;
}

void CExportSwf::WriteDefineBitsJpeg2(int id, int width, int height, const std::vector<uint32_t>& pixels, int quality)
{
    const int start = StartBitmapTag(*this);
    BeginTag(kSwfTagDefineBitsJpeg2);
    WriteUI16(id);
    if (!WriteJpegPixels(width, height, pixels, quality))
        return;
    EndTag();
    m_BitmapBytes += GetFilePosition() - start;
}

void CExportSwf::WriteDefineBitsJPEG3(int id, int width, int height, const std::vector<uint32_t>& pixels, int quality,
                                      const std::vector<uint8_t>& alpha)
{
    const int start = StartBitmapTag(*this);
    BeginTag(kSwfTagDefineBitsJpeg3);
    WriteUI16(id);
    MarkBodyStart();
    // Holds the place of the JPEG length, which is not known until the data has been written.
    WriteUI32(0);
    if (!WriteJpegPixels(width, height, pixels, quality))
        return;
    // The 4 bytes taken off are the length field itself: a body start of 100 and a length of 5104
    // afterwards give 5000.
    const int jpegLength = GetLength() - m_BodyStart - 4;
    PushPosition(m_BodyStart);
    WriteUI32(static_cast<uint32_t>(jpegLength));
    // The position has to return to the end before the alpha data is written, or it would
    // overwrite the JPEG data. Readers find the alpha data by the length just filled in.
    PopPosition();
    if (!WriteData(*this, Deflate(alpha.data(), alpha.size())))
        return;
    EndTag();
    m_BitmapBytes += GetFilePosition() - start;
}

int CExportSwf::WriteDefineBinaryData(int id, const std::string& path)
{
    FlushBits();
    FlushBuffer(0);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    std::vector<uint8_t> data;
    bool ok = file != nullptr;
    // The errno of fopen is kept at once, because later calls may change it. It is used only when
    // the file did not open.
    const int error = errno;
    if (file) {
        uint8_t chunk[65536];
        for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) {
            data.insert(data.end(), chunk, chunk + n);
            if (data.size() > static_cast<size_t>(kBufferSize))
                break;  // more than the output can take: refused below
        }
        // The reading loop stops in the same way at the end and at an error; ferror tells them
        // apart.
        ok = !std::ferror(file);
        std::fclose(file);
    }
    if (!ok) {
        swf_messages::Tell(swf_messages::Text(IDS_COULD_NOT_OPEN_FILE) + " " + path + "\r\nError number = " +
                           std::to_string(file ? EIO : error));
        return 0;
    }
    // The tag begins after the whole file has been read, so an unreadable file leaves no
    // half-written tag behind.
    BeginTag(kSwfTagDefineBinaryData);
    WriteUI16(id);
    // These four bytes are reserved in the tag's format and stay zero.
    WriteUI32(0);
    if (!WriteData(*this, data))
        return 0;
    EndTag();
    return 1;
}

namespace {

// The action records of the component movie's one DoAction: bytes 32 up
// to FileLength - 5, which must be exactly that DoAction's records (its
// end action, a ShowFrame and an End follow). Empty with a message id
// when the movie is not laid out so.
std::vector<uint8_t> ComponentRecords(const std::vector<uint8_t>& file, unsigned& message)
{
    // This message stands for each rejection below that does not set another one.
    message = IDS_ILLEGAL_SWF_HEADER;
    if (file.size() < 8) {
        message = IDS_CANT_READ_HEADER;
        return {};
    }
    const bool compressed = file[0] == 'C' && file[1] == 'W' && file[2] == 'S';
    if (!compressed && !(file[0] == 'F' && file[1] == 'W' && file[2] == 'S'))
        return {};
    const uint32_t length = file[4] | (file[5] << 8) | (file[6] << 16) | (static_cast<uint32_t>(file[7]) << 24);
    if (length < 21) {
        message = IDS_FILE_TOO_SHORT;
        return {};
    }
    // The declared length is bounded by what a file of this size can hold.
    const uint64_t limit = compressed ? static_cast<uint64_t>(file.size()) * 1032 + 8 : file.size();
    // Deflate expands at most about 1032 to 1, so a compressed file of 1000 bytes may declare up
    // to 1032008. An uncompressed file may not declare more than it holds, which keeps the copy
    // below inside it. Both checks come before the memory is allocated.
    if (length > limit || length > static_cast<uint32_t>(CExportSwf::kBufferSize))
        return {};
    std::vector<uint8_t> movie(length);
    std::memcpy(movie.data(), file.data(), 8);
    if (compressed) {
        uLongf out = length - 8;
        // `out` goes in as the room available and comes back as the bytes produced. A body shorter
        // than declared is refused, as the checks below count from the end.
        if (uncompress(movie.data() + 8, &out, file.data() + 8, static_cast<uLong>(file.size() - 8)) != Z_OK ||
            out != length - 8)
            return {};
    } else {
        std::memcpy(movie.data() + 8, file.data() + 8, length - 8);
    }
    // The tags after the frame header: find the DoAction that starts at 32.
    const int rectBits = 5 + 4 * (movie[8] >> 3);
    // The top five bits of byte 8 give the width of the four rectangle fields. With 15 bits each
    // that is 65 bits, or 9 bytes; the 4 bytes of frame rate and frame count follow, so the first
    // tag is at 21.
    size_t at = 8 + (rectBits + 7) / 8 + 4;
    // In a movie of 100 bytes the end action is at 95, the ShowFrame at 96 and 97, and the End at
    // 98 and 99.
    const size_t recordsEnd = length - 5;
    while (at + 2 <= length) {
        const int header = movie[at] | (movie[at + 1] << 8);
        size_t body = at + 2, size = header & 0x3F;
        // A size of 0x3F marks the long form, where the real size follows in four bytes.
        if (size == 0x3F) {
            if (at + 6 > length)
                return {};
            size = movie[at + 2] | (movie[at + 3] << 8) | (movie[at + 4] << 16) |
                   (static_cast<size_t>(movie[at + 5]) << 24);
            body = at + 6;
        }
        if (body + size > length)
            return {};
        if ((header >> 6) == kSwfTagDoAction) {
            // The tag body has to reach one byte past recordsEnd, so that it includes the end
            // action, which must be zero.
            if (body != 32 || body + size != recordsEnd + 1 || movie[recordsEnd] != 0)
                return {};
            // The closing ShowFrame and End, then the records walked whole.
            if (movie[length - 4] != 0x40 || movie[length - 3] != 0 || movie[length - 2] != 0 ||
                movie[length - 1] != 0)
                return {};
            // Codes below 0x80 are one byte long; the others carry a two-byte length and that much
            // data. A code 0x96 at 32 with length 2 moves on to 37. A record that crosses
            // recordsEnd, or an end action inside, refuses the movie.
            for (size_t a = 32; a < recordsEnd;) {
                const uint8_t code = movie[a++];
                if (code == 0)
                    return {};
                if (code >= 0x80) {
                    if (a + 2 > recordsEnd)
                        return {};
                    a += 2 + (movie[a] | (movie[a + 1] << 8));
                    if (a > recordsEnd)
                        return {};
                }
            }
            // The end action is left out, so more records can follow these in the tag they are
            // copied to.
            return std::vector<uint8_t>(movie.begin() + 32, movie.begin() + recordsEnd);
        }
        // Each turn moves at least the two header bytes forward, so the walk ends even with tags
        // of size 0.
        at = body + size;
    }
    return {};
}

}  // namespace

int CExportSwf::MergeComponentMovies(const std::string& binFolder)
{
    const std::string path = binFolder + "/" + ComponentMovieName();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        swf_messages::Tell(swf_messages::Text(IDS_CANT_OPEN_FILE) + " " + path + "\r\nError number = " +
                           std::to_string(errno));
        return 0;
    }
    std::vector<uint8_t> file;
    char chunk[65536];
    // The last short read sets the fail state but still delivers bytes, so gcount is asked too. A
    // file of 100000 bytes comes as 65536 and then 34464.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        file.insert(file.end(), chunk, chunk + in.gcount());
        if (file.size() > static_cast<size_t>(kBufferSize))
            break;
    }
    unsigned message = 0;
    const std::vector<uint8_t> records = ComponentRecords(file, message);
    // A DoAction without records also comes back empty and is refused with the header message.
    if (records.empty()) {
        swf_messages::Tell(message);
        return 0;
    }
    // The records are written bare, with no tag begun or ended here, so the caller must have an
    // action tag open.
    return WriteData(*this, records) ? 1 : 0;
}
