// GIF through giflib. Reading takes the first frame, placed on its logical
// screen and put back in row order when interlaced; the screen around the
// frame takes the transparent index when there is one, else the background
// index. Writing makes one frame, transparent where alpha is below half.
#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "render/image/Image.h"

namespace render {
namespace {

// Connects giflib to memory through two callbacks, one reading from a byte range with a cursor,
// the other appending to a string. DecodeGif walks the records in file order, remembers
// transparency from the extensions before the frame, then fills indices, palette and pixels.
// Quantize turns pixel words into a colour table and one index per pixel; ReduceColours makes a
// palette picture of these, while EncodeGif hands them to giflib in the order version, screen,
// control block, frame, rows, close.
struct Source {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at;
};

int ReadBytes(GifFileType* gif, GifByteType* out, int length)
{
    auto* source = static_cast<Source*>(gif->UserData);
    // The count is cut to what is left, so `at` never passes `size` and the subtraction cannot
    // wrap. With 10 bytes left and 16 asked for, 10 are copied, and giflib takes the short count
    // as a failed read.
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(length, 0)), source->size - source->at);
    std::memcpy(out, source->data + source->at, n);
    source->at += n;
    return static_cast<int>(n);
}

// Data that ends early maps to kImageReadError, apart from data that is no GIF; codes not listed
// count as decompression errors.
int ResultOf(int error)
{
    switch (error) {
    case D_GIF_ERR_READ_FAILED:
    case D_GIF_ERR_EOF_TOO_SOON: return kImageReadError;
    case D_GIF_ERR_NOT_GIF_FILE:
    case D_GIF_ERR_NO_SCRN_DSCR: return kImageBadFormat;
    case D_GIF_ERR_NOT_ENOUGH_MEM: return kImageNoMemory;
    default: return kImageGifDecompress;
    }
}

}  // namespace

int DecodeGif(const std::uint8_t* data, std::size_t size, Image& image)
{
    image = Image{};
    Source source{data, size, 0};
    int error = 0;
    GifFileType* gif = DGifOpen(&source, ReadBytes, &error);
    if (!gif)
        return ResultOf(error);
    // Closes the handle on every return below. The `ResultOf(gif->Error)` of a return is worked
    // out before this destructor runs, so the handle is still valid there.
    struct Closer {
        GifFileType* gif;
        ~Closer() { DGifCloseFile(gif, nullptr); }
    } closer{gif};

    // -1 means no transparent index. Each graphics control block met before the frame replaces the
    // value, and one without the transparency flag sets it back to -1.
    int transparent = -1;
    for (;;) {
        GifRecordType type;
        if (DGifGetRecordType(gif, &type) == GIF_ERROR)
            return ResultOf(gif->Error);
        if (type == TERMINATE_RECORD_TYPE)
            return kImageDamaged;  // no frame at all
        if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif, &code, &block) == GIF_ERROR)
                return ResultOf(gif->Error);
            // giflib puts the block's length in its first byte and the data after it. The bytes 4,
            // 1, 0, 0, 7 have the transparency flag set and give index 7.
            if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
                GraphicsControlBlock control;
                if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
                    transparent = control.TransparentColor;
            }
            // The remaining sub-blocks must be read up to the null one, or the next record type
            // would be taken from the middle of the extension.
            while (block)
                if (DGifGetExtensionNext(gif, &block) == GIF_ERROR)
                    return ResultOf(gif->Error);
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE)
            continue;
        if (DGifGetImageDesc(gif) == GIF_ERROR)
            return ResultOf(gif->Error);
        const GifImageDesc& frame = gif->Image;
        // A screen without a size falls back to the frame's own.
        int screenWidth = gif->SWidth, screenHeight = gif->SHeight;
        if (screenWidth <= 0 || screenHeight <= 0) {
            screenWidth = frame.Width;
            screenHeight = frame.Height;
        }
        // Both sizes matter: the frame's sets the row buffer, the screen's the picture, and the
        // frame may be the larger.
        if (!ImageSizeAllowed(frame.Width, frame.Height) || !ImageSizeAllowed(screenWidth, screenHeight))
            return kImageNoMemory;
        // A frame's own colour table goes before the screen's.
        const ColorMapObject* map = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
        if (!AllocateImage(image, screenWidth, screenHeight, true))
            return kImageNoMemory;
        if (map)
            for (int i = 0; i < map->ColorCount; ++i) {
                const GifColorType c = map->Colors[i];
                image.palette.push_back(0xFF000000u | std::uint32_t(c.Red) << 16 | std::uint32_t(c.Green) << 8 |
                                        c.Blue);
            }
        else
            image.palette = {0xFF000000u, 0xFFFFFFFFu};
        const int fill = transparent >= 0 ? transparent : gif->SBackGroundColor;
        // Covers the whole screen first; pixels the frame doesn't reach keep this index.
        std::fill(image.indices.begin(), image.indices.end(), static_cast<std::uint8_t>(fill));

        std::vector<GifPixelType> line(static_cast<std::size_t>(frame.Width));
        // Clips one decoded row to the screen. With a screen 100 wide, Left 90 and Width 20, x 0
        // to 9 land in columns 90 to 99 and the rest is dropped. Rows outside the screen are still
        // decoded by the caller, since the compressed data has to be read in sequence.
        auto putRow = [&](int row) {
            const int y = frame.Top + row;
            if (y < 0 || y >= screenHeight)
                return;
            for (int x = 0; x < frame.Width; ++x) {
                const int sx = frame.Left + x;
                if (sx >= 0 && sx < screenWidth)
                    image.indices[static_cast<std::size_t>(y) * screenWidth + sx] = line[x];
            }
        };
        if (frame.Interlace) {
            // Rows arrive in four passes. For a height of 10 the order is 0, 8, then 4, then 2, 6,
            // then 1, 3, 5, 7, 9.
            static const int start[] = {0, 4, 2, 1}, step[] = {8, 8, 4, 2};
            for (int pass = 0; pass < 4; ++pass)
                for (int row = start[pass]; row < frame.Height; row += step[pass]) {
                    if (DGifGetLine(gif, line.data(), frame.Width) == GIF_ERROR) {
                        // Rows already placed are thrown away, so no half-filled picture goes back
                        // with the error.
                        image = Image{};
                        return ResultOf(gif->Error);
                    }
                    putRow(row);
                }
        } else {
            for (int row = 0; row < frame.Height; ++row) {
                if (DGifGetLine(gif, line.data(), frame.Width) == GIF_ERROR) {
                    image = Image{};
                    return ResultOf(gif->Error);
                }
                putRow(row);
            }
        }
        image.bitCount = 8;
        image.importantColours = static_cast<int>(image.palette.size());
        image.transparentIndex = transparent;
        ExpandPalette(image);
        // Only the alpha byte of the pixel words is cleared: 0xFF336699 becomes 0x00336699. The
        // palette entry itself stays opaque.
        if (transparent >= 0)
            for (std::size_t i = 0; i < image.indices.size(); ++i)
                if (image.indices[i] == transparent)
                    image.pixels[i] &= 0x00FFFFFFu;
        return kImageOk;
    }
}

}  // namespace render

namespace render {
namespace {

// Returning the full length tells giflib that everything was written.
int WriteBytes(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
    return length;
}

// Colour tables hold a power of two entries.
int TableSize(int colours)
{
    // Starts at 2, the smallest table: 1 gives 2, 5 gives 8 and 256 stays 256.
    int size = 2;
    while (size < colours)
        size *= 2;
    return size;
}

// The picture's colours as a table of at most `limit` entries and one index
// per pixel: a picture of few colours keeps them exactly, others are reduced
// by median cut. With `skipClear`, pixels of alpha below half are left out
// (index 0).
bool Quantize(const Image& image, int limit, bool skipClear, std::vector<GifByteType>& indexes,
              std::vector<GifColorType>& table)
{
    const std::size_t count = image.pixels.size();
    auto clear = [skipClear](std::uint32_t p) { return skipClear && (p >> 24) < 128; };
    std::vector<std::uint32_t> colours;
    indexes.assign(count, 0);
    table.clear();
    bool exact = true;
    {
        std::unordered_map<std::uint32_t, int> seen;
        // Stops as soon as one colour more than `limit` is found. Indexes written so far are then
        // of no use, and the median cut below overwrites them.
        for (std::size_t i = 0; i < count && colours.size() <= static_cast<std::size_t>(limit); ++i) {
            if (clear(image.pixels[i]))
                continue;
            // Alpha is dropped, so pixels that differ only in alpha share one entry.
            const std::uint32_t rgb = image.pixels[i] & 0xFFFFFF;
            // For a colour already seen, emplace adds nothing and returns its old entry, so
            // indexes follow the order of first appearance.
            auto [at, added] = seen.emplace(rgb, static_cast<int>(colours.size()));
            if (added)
                colours.push_back(rgb);
            indexes[i] = static_cast<GifByteType>(at->second);
        }
        exact = colours.size() <= static_cast<std::size_t>(limit);
    }
    if (exact) {
        for (std::uint32_t rgb : colours)
            table.push_back({static_cast<GifByteType>(rgb >> 16), static_cast<GifByteType>(rgb >> 8),
                             static_cast<GifByteType>(rgb)});
        return true;
    }
    // giflib wants separate planes; the cast to a byte keeps the low 8 bits, so no mask is needed.
    std::vector<GifByteType> red(count), green(count), blue(count);
    for (std::size_t i = 0; i < count; ++i) {
        red[i] = static_cast<GifByteType>(image.pixels[i] >> 16);
        green[i] = static_cast<GifByteType>(image.pixels[i] >> 8);
        blue[i] = static_cast<GifByteType>(image.pixels[i]);
    }
    // Goes in as the number of entries wanted and comes back as the number made, which may be
    // smaller.
    int size = limit;
    table.resize(256);
    if (GifQuantizeBuffer(static_cast<unsigned>(image.width), static_cast<unsigned>(image.height), &size,
                          red.data(), green.data(), blue.data(), indexes.data(), table.data()) == GIF_ERROR)
        return false;
    table.resize(static_cast<std::size_t>(std::clamp(size, 1, limit)));
    return true;
}

}  // namespace

// Works on `out` and moves it over at the end, so `reduced` is untouched on failure and may be the
// same object as `image`. Alpha is ignored: every palette entry is opaque.
bool ReduceColours(const Image& image, int colours, Image& reduced)
{
    const std::size_t count = static_cast<std::size_t>(std::max(image.width, 0)) * std::max(image.height, 0);
    if (count == 0 || image.pixels.size() != count || colours < 2 || colours > 256)
        return false;
    std::vector<GifByteType> indexes;
    std::vector<GifColorType> table;
    if (!Quantize(image, colours, false, indexes, table))
        return false;
    Image out;
    if (!AllocateImage(out, image.width, image.height, true))
        return false;
    out.bitCount = 8;
    for (const GifColorType& c : table)
        out.palette.push_back(0xFF000000u | (std::uint32_t(c.Red) << 16) | (std::uint32_t(c.Green) << 8) | c.Blue);
    out.importantColours = static_cast<int>(out.palette.size());
    std::copy(indexes.begin(), indexes.end(), out.indices.begin());
    ExpandPalette(out);
    reduced = std::move(out);
    return true;
}

bool EncodeGif(const Image& image, std::string& bytes)
{
    bytes.clear();
    const std::size_t count = static_cast<std::size_t>(std::max(image.width, 0)) * std::max(image.height, 0);
    // GIF stores width and height in 16 bits.
    if (count == 0 || image.pixels.size() != count || image.width > 0xFFFF || image.height > 0xFFFF)
        return false;
    auto clear = [](std::uint32_t p, bool alpha) { return alpha && (p >> 24) < 128; };

    // With transparency the last entry is kept for it.
    const int limit = image.hasAlpha ? 255 : 256;
    std::vector<GifByteType> indexes;
    std::vector<GifColorType> table;
    if (!Quantize(image, limit, image.hasAlpha, indexes, table))
        return false;
    int transparent = -1;
    if (image.hasAlpha) {
        // Taken before the table is padded, so it is the entry right after the real colours. With
        // 255 colours it is 255, which still fits a byte; with every pixel clear the table is
        // empty and it is 0.
        transparent = static_cast<int>(table.size());
        table.push_back({0, 0, 0});
        for (std::size_t i = 0; i < count; ++i)
            if (clear(image.pixels[i], true))
                indexes[i] = static_cast<GifByteType>(transparent);
    }
    const int size = TableSize(static_cast<int>(table.size()));
    // Padding is black and no pixel refers to it.
    table.resize(static_cast<std::size_t>(size), GifColorType{0, 0, 0});

    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, WriteBytes, &error);
    if (!gif)
        return false;
    ColorMapObject* map = GifMakeMapObject(size, table.data());
    bool ok = map != nullptr;
    if (ok) {
        // Must come before the screen descriptor, because giflib writes the version at the head of
        // the file there.
        EGifSetGifVersion(gif, transparent >= 0);
        ok = EGifPutScreenDesc(gif, image.width, image.height, 8, 0, map) != GIF_ERROR;
    }
    if (ok && transparent >= 0) {
        // Flags with the transparency bit set, two bytes of delay, then the transparent index. The
        // block applies to the frame that follows it, so it is written before the image
        // descriptor.
        const GifByteType control[4] = {1, 0, 0, static_cast<GifByteType>(transparent)};
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control) != GIF_ERROR;
    }
    // No table of its own: the frame uses the screen's.
    ok = ok && EGifPutImageDesc(gif, 0, 0, image.width, image.height, false, nullptr) != GIF_ERROR;
    for (int y = 0; ok && y < image.height; ++y)
        ok = EGifPutLine(gif, indexes.data() + static_cast<std::size_t>(y) * image.width, image.width) != GIF_ERROR;
    // Runs even after a failure, since it also frees the handle; on success it writes the trailer,
    // so its result counts too.
    if (EGifCloseFile(gif, &error) == GIF_ERROR)
        ok = false;
    // giflib made its own copy for the screen, so this one is still ours to free; null is
    // accepted.
    GifFreeMapObject(map);
    if (!ok)
        bytes.clear();
    return ok;
}

}  // namespace render
