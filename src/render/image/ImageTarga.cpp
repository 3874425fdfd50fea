/*
 * Turns an uncompressed true-colour Targa held in memory into 32-bit pixels, alpha in the top byte
 * and the top row first. One internal decoder checks the header, skips what precedes the pixels
 * and names the problem it met; it allocates the image only after those checks pass. Two entry
 * points share it: one maps the outcome to an image result code, the other reads a file, shows a
 * message on failure and copies the pixels to a surface.
 */
#include <cstring>

#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "render/image/DibFileHandler.h"
#include "render/image/Image.h"
#include "render/surface/DibSurface.h"

namespace render {
namespace {

enum class TargaProblem { None, Short, Type, Depth, Size };

// Decodes the one form read: image type 2, 24 or 32 bits per pixel.
TargaProblem Decode(const std::uint8_t* data, std::size_t size, Image& image)
{
    if (size < 18)
        return TargaProblem::Short;
    const int idLength = data[0], mapType = data[1], type = data[2];
    // Two-byte fields are stored low byte first: 0x40 0x01 gives 64 + 256 = 320.
    const int mapLength = data[5] | data[6] << 8, mapEntryBits = data[7];
    const int width = data[12] | data[13] << 8, height = data[14] | data[15] << 8;
    const int depth = data[16], descriptor = data[17];
    if (type != 2)
        return TargaProblem::Type;
    if (depth != 24 && depth != 32)
        return TargaProblem::Depth;
    if (width == 0 || height == 0)
        return TargaProblem::Size;
    if (!ImageSizeAllowed(width, height))
        return TargaProblem::Size;
    std::size_t at = 18 + static_cast<std::size_t>(idLength);
    // A true-colour file may still carry a colour map, which must be skipped. Entries take whole
    // bytes: 256 entries of 15 bits are 256 * 2 = 512 bytes.
    if (mapType != 0)
        at += static_cast<std::size_t>(mapLength) * ((mapEntryBits + 7) / 8);
    const int bytes = depth / 8;
    const std::size_t need = static_cast<std::size_t>(width) * height * bytes;
    // The first test must come first: the subtraction is unsigned and would wrap if at were past
    // the end.
    if (at > size || size - at < need)
        return TargaProblem::Short;
    if (!AllocateImage(image, width, height, false))
        return TargaProblem::Size;
    const bool topOrigin = descriptor & 0x20, rightOrigin = descriptor & 0x10;
    image.hasAlpha = depth == 32 && (descriptor & 0x0F) != 0;
    image.bitCount = depth;
    for (int row = 0; row < height; ++row) {
        // Unless the descriptor says otherwise the file starts with the bottom row: with height
        // 10, row 0 goes to y 9.
        const int y = topOrigin ? row : height - 1 - row;
        for (int col = 0; col < width; ++col) {
            const std::uint8_t* p = data + at + (static_cast<std::size_t>(row) * width + col) * bytes;
            const int x = rightOrigin ? width - 1 - col : col;
            const std::uint32_t a = image.hasAlpha ? p[3] : 255;
            image.pixels[static_cast<std::size_t>(y) * width + x] =
                a << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
        }
    }
    return TargaProblem::None;
}

}  // namespace

int DecodeTarga(const std::uint8_t* data, std::size_t size, Image& image)
{
    image = Image{};
    switch (Decode(data, size, image)) {
    case TargaProblem::None: return kImageOk;
    case TargaProblem::Short: image = Image{}; return kImageReadError;
    case TargaProblem::Type:
    case TargaProblem::Depth: return kImageUnsupported;
    case TargaProblem::Size: return kImageNoMemory;
    }
    return kImageDamaged;
}

}  // namespace render

int CDibFileHandlerTarga::Read(CDibSurface& surface, const std::string& path)
{
    std::string bytes, problem;
    if (!platform::ReadRegularFile(platform::MapPath(path), bytes, render::kMaxImageFileBytes, problem)) {
        platform::AfxMessageBox("Targa: could not open file");
        return 0;
    }
    render::Image image;
    switch (render::Decode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), image)) {
    case render::TargaProblem::None: break;
    case render::TargaProblem::Type: platform::AfxMessageBox("Targa: image type not yet supported"); return 0;
    case render::TargaProblem::Depth: platform::AfxMessageBox("Targa: bit depth not yet supported"); return 0;
    case render::TargaProblem::Size: platform::AfxMessageBox("Targa: could not create dib"); return 0;
    case render::TargaProblem::Short: platform::AfxMessageBox("Targa: unexpected end of file"); return 0;
    }
    if (!surface.Create(image.width, image.height)) {
        platform::AfxMessageBox("Targa: could not create dib");
        return 0;
    }
    std::uint32_t* out = surface.GetBits();
    // Without alpha the top byte is cleared, so 0xFF102030 is stored as 0x00102030. The copy runs
    // straight through, so the surface must hold its rows in the image's order with no gaps.
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        out[i] = image.hasAlpha ? image.pixels[i] : image.pixels[i] & 0x00FFFFFFu;
    return 1;
}
