// Windows bitmap files: every header size from the 12-byte core form to the
// 124-byte fifth version, 1 to 32 bits, run-length and bit-field forms,
// bottom-up and top-down rows. Every size the headers give is checked against
// the file before it is used.
#include <algorithm>
#include <cstring>

#include "platform/StoredFolder.h"
#include "render/image/BmpFile.h"
#include "render/image/Image.h"
#include "render/surface/DibSurface.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "resource.h"

namespace render {
namespace {

std::uint32_t U16(const std::uint8_t* p) { return p[0] | p[1] << 8; }
std::uint32_t U32(const std::uint8_t* p)
{
    // Widened to unsigned before the shifts, since a top byte of 0x80 or more would otherwise be
    // shifted into an int's sign bit.
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

// Where a mask's bits lie, to scale a field to 0..255.
struct Field {
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    // Finds the lowest set bit and the length of the run that starts there: 0x03E0 gives shift 5
    // and bits 5. A zero mask returns early because the search for a set bit would not end.
    static Field Of(std::uint32_t mask)
    {
        Field f;
        f.mask = mask;
        if (!mask)
            return f;
        while (!(mask >> f.shift & 1))
            ++f.shift;
        // The bound of 32 comes first, as shifting a 32-bit value by 32 is undefined; a mask that
        // reaches bit 31 gets there.
        while (f.shift + f.bits < 32 && (mask >> (f.shift + f.bits) & 1))
            ++f.bits;
        return f;
    }
    // Scales one field of a pixel to a byte; a field without a mask gives 0. Fields of more than 8
    // bits keep their top 8.
    int Get(std::uint32_t value) const
    {
        if (!mask)
            return 0;
        const std::uint32_t v = (value & mask) >> shift;
        if (bits >= 8)
            return static_cast<int>(v >> (bits - 8));
        // Fewer bits: repeated until the byte is full, so 0 and the field's
        // maximum give 0 and 255.
        std::uint32_t out = 0;
        int filled = 0;
        // For a 5-bit value of 22, out is 22 and then 22 << 5 | 22 = 726 with 10 bits filled;
        // dropping the lowest 2 gives 181.
        while (filled < 8) {
            out = out << bits | v;
            filled += bits;
        }
        return static_cast<int>(out >> (filled - 8) & 0xFF);
    }
};

// What ParseHeader gathers from a file. Offsets count from the start of the file, and the sizes
// are 64-bit so that the most negative 32-bit height can still be negated.
struct BmpHeader {
    std::uint32_t pixelOffset = 0;
    std::uint32_t headerSize = 0;
    long long width = 0, height = 0;
    bool topDown = false;
    int bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0, important = 0;
    std::uint32_t masks[4] = {};
    bool hasMasks = false;
    std::size_t tableAt = 0;
    int tableEntrySize = 4;
    int colourCount = 0;  // colours used, or 2 to the bit count
};

// 0 when the header is sound, else a result code.
int ParseHeader(const std::uint8_t* data, std::size_t size, BmpHeader& h)
{
    if (size < 2 || data[0] != 'B' || data[1] != 'M')
        return kImageBadFormat;
    // The 14-byte file header and the smallest info header, 12 bytes.
    if (size < 14 + 12)
        return kImageReadError;
    h.pixelOffset = U32(data + 10);
    h.headerSize = U32(data + 14);
    const std::uint8_t* info = data + 14;
    // From here the whole info header is known to lie in the data, so the fields below are read
    // without further checks.
    if (h.headerSize > size - 14)
        return kImageReadError;
    // The core form has 16-bit sizes, no compression field and colour entries of three bytes
    // instead of four.
    if (h.headerSize == 12) {
        h.width = U16(info + 4);
        h.height = static_cast<std::int16_t>(U16(info + 6));
        h.bitCount = static_cast<int>(U16(info + 10));
        h.tableEntrySize = 3;
    } else if (h.headerSize >= 40 && h.headerSize <= 124) {
        h.width = static_cast<std::int32_t>(U32(info + 4));
        h.height = static_cast<std::int32_t>(U32(info + 8));
        h.bitCount = static_cast<int>(U16(info + 14));
        h.compression = U32(info + 16);
        h.coloursUsed = U32(info + 32);
        h.important = U32(info + 36);
        // The colour masks are part of the header from 52 bytes on, and the alpha mask from 56. A
        // 52-byte header leaves masks[3] at 0, which means no alpha.
        if (h.headerSize >= 52) {
            for (int i = 0; i < (h.headerSize >= 56 ? 4 : 3); ++i)
                h.masks[i] = U32(info + 40 + 4 * i);
            h.hasMasks = true;
        }
    } else {
        return kImageDamaged;
    }
    // A negative height marks rows stored from the top down.
    if (h.height < 0) {
        h.topDown = true;
        h.height = -h.height;
    }
    h.tableAt = 14 + static_cast<std::size_t>(h.headerSize);
    // Masks after a 40-byte header.
    if ((h.compression == 3 || h.compression == 6) && h.headerSize == 40) {
        // The masks push the colour table back: from offset 54 to 66 for three of them, to 70 for
        // four.
        const std::size_t n = h.compression == 6 ? 4 : 3;
        if (size < h.tableAt + 4 * n)
            return kImageReadError;
        for (std::size_t i = 0; i < n; ++i)
            h.masks[i] = U32(data + h.tableAt + 4 * i);
        h.hasMasks = true;
        h.tableAt += 4 * n;
    }
    switch (h.bitCount) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: return h.bitCount == 0 ? kImageUnsupported : kImageDamaged;
    }
    const bool rle = h.compression == 1 || h.compression == 2;
    if (h.compression > 3 && h.compression != 6)
        return kImageUnsupported;
    // Run lengths of kind 1 go with 8 bits and kind 2 with 4, while bit fields need 16 or 32.
    if ((h.compression == 1 && h.bitCount != 8) || (h.compression == 2 && h.bitCount != 4) ||
        ((h.compression == 3 || h.compression == 6) && h.bitCount != 16 && h.bitCount != 32))
        return kImageDamaged;
    // DecodeRle counts its rows from the bottom and has no top-down form.
    if (rle && h.topDown)
        return kImageDamaged;
    if (h.width <= 0 || h.height <= 0)
        return kImageDamaged;
    // Past this test both sizes fit an int, which the casts in DecodeBmp rely on.
    if (!ImageSizeAllowed(h.width, h.height))
        return kImageNoMemory;
    if (h.bitCount <= 8) {
        // An index cannot reach more than 2 to the bit count: 17 colours at 4 bits is damage. Zero
        // colours used stands for the full 16.
        if (h.coloursUsed > (1u << h.bitCount))
            return kImageDamaged;
        h.colourCount = h.coloursUsed ? static_cast<int>(h.coloursUsed) : 1 << h.bitCount;
    } else {
        h.colourCount = h.coloursUsed ? static_cast<int>(std::min<std::uint32_t>(h.coloursUsed, 1u << 24))
                                      : 1 << std::min(h.bitCount, 24);
    }
    // Above 8 bits a table is optional; up to 256 of its entries are stepped over when finding
    // where the bits start.
    const std::size_t tableEntries = h.bitCount <= 8 ? static_cast<std::size_t>(h.colourCount)
                                                     : std::min<std::size_t>(h.coloursUsed, 256);
    // With a 40-byte header and 256 colours this is 54 + 256 * 4 = 1078. DecodeBmp reads the
    // palette without checks of its own because of the test that follows.
    const std::size_t tableEnd = h.tableAt + tableEntries * h.tableEntrySize;
    if (tableEnd > size)
        return kImageReadError;
    // The file header's offset is honoured when it lies past the colour table
    // and inside the file; a zero offset means the bits follow the table.
    if (h.pixelOffset == 0)
        h.pixelOffset = static_cast<std::uint32_t>(tableEnd);
    if (h.pixelOffset < tableEnd && h.pixelOffset < 14 + h.headerSize)
        return kImageDamaged;
    // Keeps the subtraction that gives the available bytes in DecodeBmp from wrapping.
    if (h.pixelOffset > size)
        return kImageReadError;
    return 0;
}

// Rows are padded to whole 32-bit words: 5 pixels of 24 bits are 15 bytes, stored as 16.
std::size_t RowBytes(long long width, int bits) { return static_cast<std::size_t>((width * bits + 31) / 32 * 4); }

// Run-length bits into indices (top-down); false when the runs leave the
// data.
bool DecodeRle(const std::uint8_t* p, std::size_t n, int bits, Image& image)
{
    const int w = image.width, h = image.height;
    int x = 0, row = 0;  // row counts from the bottom
    std::size_t i = 0;
    // Pixels outside the picture are dropped, not carried to the next row, though x still
    // advances. Places that no run reaches keep the index 0 from AllocateImage.
    auto put = [&](int value) {
        if (x < w && row < h)
            image.indices[static_cast<std::size_t>(h - 1 - row) * w + x] = static_cast<std::uint8_t>(value);
        ++x;
    };
    while (i + 1 < n) {
        const int count = p[i], value = p[i + 1];
        i += 2;
        if (count > 0) {
            // A run repeats one byte. At 4 bits its halves alternate, high half first: count 5
            // with value 0x12 gives 1, 2, 1, 2, 1.
            for (int k = 0; k < count; ++k)
                put(bits == 8 ? value : (k & 1) ? value & 0x0F : value >> 4);
            continue;
        }
        if (value == 0) {  // end of line
            x = 0;
            ++row;
        } else if (value == 1) {  // end of bitmap
            return true;
        } else if (value == 2) {  // delta
            if (i + 1 >= n)
                return false;
            // Moves right and up without writing anything.
            x += p[i];
            row += p[i + 1];
            i += 2;
        } else {  // absolute run
            const std::size_t bytes = bits == 8 ? static_cast<std::size_t>(value) : (static_cast<std::size_t>(value) + 1) / 2;
            // Literal runs are padded to an even length: 5 pixels at 4 bits take 3 bytes and are
            // followed by one of padding.
            const std::size_t padded = (bytes + 1) & ~std::size_t(1);
            if (i + bytes > n)
                return false;
            for (int k = 0; k < value; ++k)
                put(bits == 8 ? p[i + k] : (k & 1) ? p[i + k / 2] & 0x0F : p[i + k / 2] >> 4);
            // The padding byte may be absent at the end of the data, so the step stops at n.
            i += std::min(padded, n - i);
        }
        if (row >= h)
            return true;
    }
    // Data ended without an end-of-bitmap mark: what was read stands.
    return true;
}

}  // namespace

// Parses and checks the header, allocates, then fills either indices, which ExpandPalette turns
// into pixels at the end, or the pixels directly. When the bits turn out too short the image is
// emptied again, so no half-read picture is returned.
int DecodeBmp(const std::uint8_t* data, std::size_t size, Image& image)
{
    image = Image{};
    BmpHeader h;
    if (const int problem = ParseHeader(data, size, h))
        return problem;
    const bool palette = h.bitCount <= 8;
    if (!AllocateImage(image, static_cast<int>(h.width), static_cast<int>(h.height), palette))
        return kImageNoMemory;
    image.bitCount = h.bitCount;
    if (palette) {
        for (int i = 0; i < h.colourCount; ++i) {
            const std::uint8_t* e = data + h.tableAt + static_cast<std::size_t>(i) * h.tableEntrySize;
            // Entries are stored blue, green, red. A fourth byte is ignored and every entry is
            // made opaque.
            image.palette.push_back(0xFF000000u | std::uint32_t(e[2]) << 16 | std::uint32_t(e[1]) << 8 | e[0]);
        }
        // Zero (or more than there are) means all of them.
        image.importantColours = h.important == 0 || h.important > image.palette.size()
                                     ? static_cast<int>(image.palette.size())
                                     : static_cast<int>(h.important);
    }
    const std::uint8_t* bits = data + h.pixelOffset;
    const std::size_t available = size - h.pixelOffset;
    const int w = image.width, height = image.height;

    if (h.compression == 1 || h.compression == 2) {
        if (!DecodeRle(bits, available, h.bitCount, image)) {
            image = Image{};
            return kImageReadError;
        }
        ExpandPalette(image);
        return kImageOk;
    }
    const std::size_t stride = RowBytes(h.width, h.bitCount);
    // One test for all rows, so the loops below read without bounds checks. The padding of the
    // last row must be present too.
    if (stride * static_cast<std::size_t>(height) > available) {
        image = Image{};
        return kImageReadError;
    }
    Field red, green, blue, alpha;
    if (h.bitCount == 16 || h.bitCount == 32) {
        const bool fields = (h.compression == 3 || h.compression == 6) && h.hasMasks;
        if (fields) {
            red = Field::Of(h.masks[0]);
            green = Field::Of(h.masks[1]);
            blue = Field::Of(h.masks[2]);
            // Stays empty when the file gave just three masks; the pixels then come out opaque.
            alpha = Field::Of(h.masks[3]);
        } else if (h.bitCount == 16) {
            // Without masks, 16-bit pixels are 5-5-5 with the top bit unused.
            red = Field::Of(0x7C00);
            green = Field::Of(0x03E0);
            blue = Field::Of(0x001F);
        } else {
            red = Field::Of(0xFF0000);
            green = Field::Of(0xFF00);
            blue = Field::Of(0xFF);
            // A later header's alpha mask counts for plain 32-bit rows too.
            if (h.headerSize >= 56)
                alpha = Field::Of(h.masks[3]);
        }
    }
    // Follows the mask, not the pixels: a file with an alpha mask counts as having alpha even if
    // every value is 255.
    image.hasAlpha = alpha.mask != 0;
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* src = bits + stride * static_cast<std::size_t>(row);
        const int y = h.topDown ? row : height - 1 - row;
        std::uint32_t* out = image.pixels.data() + static_cast<std::size_t>(y) * w;
        // Null above 8 bits, where the cases that use it are not reached.
        std::uint8_t* index = palette ? image.indices.data() + static_cast<std::size_t>(y) * w : nullptr;
        for (int x = 0; x < w; ++x) {
            switch (h.bitCount) {
            // The leftmost pixel is the highest bit: x = 10 reads byte 1 and shifts it by 5.
            case 1: index[x] = src[x >> 3] >> (7 - (x & 7)) & 1; break;
            case 4: index[x] = (x & 1) ? src[x >> 1] & 0x0F : src[x >> 1] >> 4; break;
            case 8: index[x] = src[x]; break;
            case 24: {
                const std::uint8_t* p = src + 3 * x;
                out[x] = 0xFF000000u | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
                break;
            }
            // 16 or 32 bits, as ParseHeader lets no other depth through.
            default: {
                const std::uint32_t v = h.bitCount == 16 ? U16(src + 2 * x) : U32(src + 4 * x);
                const std::uint32_t a = alpha.mask ? static_cast<std::uint32_t>(alpha.Get(v)) : 255;
                out[x] = a << 24 | std::uint32_t(red.Get(v)) << 16 | std::uint32_t(green.Get(v)) << 8 |
                         static_cast<std::uint32_t>(blue.Get(v));
            }
            }
        }
    }
    if (palette)
        ExpandPalette(image);
    return kImageOk;
}

bool EncodeBmp24(const Image& image, std::string& bytes)
{
    bytes.clear();
    // The pixel count must match the sizes, since At below does no checking.
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() != static_cast<std::size_t>(image.width) * image.height)
        return false;
    const std::size_t stride = RowBytes(image.width, 24);
    const std::size_t total = 54 + stride * image.height;
    // The header keeps the file's length in 32 bits.
    if (total > 0xFFFFFFFFu)
        return false;
    // The zero fill also supplies the row padding and the header fields not set below, among them
    // the compression, where 0 means none.
    bytes.assign(total, '\0');
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<char>(v >> (8 * i));
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, static_cast<std::uint32_t>(total));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(image.width));
    // A positive height declares bottom-up rows, matching the order in which they are written
    // below.
    put32(22, static_cast<std::uint32_t>(image.height));
    bytes[26] = 1;
    bytes[28] = 24;
    for (int y = 0; y < image.height; ++y) {
        char* row = bytes.data() + 54 + stride * static_cast<std::size_t>(image.height - 1 - y);
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t p = image.At(x, y);
            // The format written has no alpha, so colours are blended over black: 200 at alpha 128
            // becomes 200 * 128 / 255 = 100.
            const std::uint32_t a = image.hasAlpha ? p >> 24 : 255;
            row[3 * x] = static_cast<char>((p & 0xFF) * a / 255);
            row[3 * x + 1] = static_cast<char>((p >> 8 & 0xFF) * a / 255);
            row[3 * x + 2] = static_cast<char>((p >> 16 & 0xFF) * a / 255);
        }
    }
    return true;
}

// Reads the header on its own first, as the refusal of 16 colours needs a count that Image does
// not carry. `palette` is left untouched on failure and ends up empty for files above 8 bits.
int LoadBmpFile(const std::string& path, CDibSurface& bitmap, std::vector<COLORREF>* palette, int reject16)
{
    std::string bytes;
    std::string problem;
    if (!platform::ReadRegularFile(platform::MapPath(path), bytes, kMaxImageFileBytes, problem)) {
        platform::AfxMessageBox(platform::LoadString(IDS_CANT_OPEN_BITMAP_FILE) + platform::ShownPathOf(path));
        return 0;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    BmpHeader header;
    if (ParseHeader(data, bytes.size(), header) != 0)
        return 0;
    // Goes by the colour count, not the depth, so an 8-bit file that declares 16 colours is
    // refused as well.
    if (reject16 && header.colourCount == 16) {
        platform::AfxMessageBox(IDS_16_COLOUR_BITMAP);
        return 0;
    }
    Image image;
    if (DecodeBmp(data, bytes.size(), image) != kImageOk)
        return 0;
    if (!bitmap.Create(image.width, image.height))
        return 0;
    std::uint32_t* out = bitmap.GetBits();
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        out[i] = image.pixels[i] & 0x00FFFFFFu;
    // Alpha was cleared, not blended, in the copy above; the surface gets the plain colour.
    if (palette) {
        palette->clear();
        if (header.colourCount <= 256)
            for (std::uint32_t entry : image.palette)
                palette->push_back(MakeColorRef(entry >> 16 & 0xFF, entry >> 8 & 0xFF, entry & 0xFF));
    }
    return 1;
}

void DrawBmpToDC(CDibSurface::MemDC& target, const CDibSurface& bitmap, const std::vector<COLORREF>* /*palette*/)
{
    // True-colour targets have no palette to realise.
    if (target.surface)
        target.surface->DrawImage(bitmap, 0, 0);
}

int ColourCountOfBmp(const std::uint8_t* data, std::size_t size)
{
    BmpHeader header;
    // The pixel data is not looked at, so a file cut off within its rows still gives its count. A
    // 24-bit file that declares no colours used gives 16777216.
    return ParseHeader(data, size, header) == 0 ? header.colourCount : 0;
}

}  // namespace render
