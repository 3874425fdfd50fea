/*
 * Finds out which format a file's bytes hold and passes them to that format's decoder, and
 * supplies the size limit, allocation and palette expansion that decoders share. ReadImageFile
 * loads the bytes and calls DecodeImage, which goes by signatures and falls back on Targa when the
 * file's name allows it. Results travel as codes that ImageResultMessage turns into text.
 */
#include "render/image/Image.h"

#include <cstring>

#include "platform/FileSystem.h"
#include "platform/Resources.h"
#include "resource.h"

namespace render {

bool ImageSizeAllowed(long long width, long long height)
{
    // The limit on each side is tested before the product, which therefore cannot overflow. 8192 x
    // 8192 is exactly the largest area; 8193 x 8192 is refused.
    return width > 0 && height > 0 && width <= 65535 && height <= 65535 && width * height <= kMaxImagePixels;
}

bool AllocateImage(Image& image, int width, int height, bool palette)
{
    // A refused size leaves the image as it was.
    if (!ImageSizeAllowed(width, height))
        return false;
    image.width = width;
    image.height = height;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    image.pixels.assign(count, 0xFF000000u);
    // IsPalette goes by whether indices is empty, so a true-colour image must not keep old ones.
    if (palette)
        image.indices.assign(count, 0);
    else
        image.indices.clear();
    return true;
}

void ExpandPalette(Image& image)
{
    const std::size_t count = image.indices.size();
    for (std::size_t i = 0; i < count && i < image.pixels.size(); ++i) {
        const unsigned index = image.indices[i];
        image.pixels[i] = index < image.palette.size() ? image.palette[index] : 0xFF000000u;
    }
}

bool HasImageExtension(std::string_view path, std::string_view extension)
{
    // The length test also keeps the subtraction from wrapping below zero. A bare "tga" fails,
    // while ".tga" passes.
    if (path.size() <= extension.size() || path[path.size() - extension.size() - 1] != '.')
        return false;
    const std::string_view tail = path.substr(path.size() - extension.size());
    for (std::size_t i = 0; i < tail.size(); ++i) {
        char c = tail[i];
        // Letters of the path alone are lowered, so `extension` must be given in lower case.
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != extension[i])
            return false;
    }
    return true;
}

int DecodeImage(const std::uint8_t* data, std::size_t size, Image& image, bool tga)
{
    image = Image{};
    auto starts = [&](const char* magic, std::size_t n) { return size >= n && std::memcmp(data, magic, n) == 0; };
    if (starts("\x89PNG\r\n\x1a\n", 8))
        return DecodePng(data, size, image);
    if (starts("\xFF\xD8\xFF", 3))
        return DecodeJpeg(data, size, image);
    if (starts("GIF87a", 6) || starts("GIF89a", 6))
        return DecodeGif(data, size, image);
    // The length is passed explicitly because these signatures contain a zero byte.
    if (starts("II*\0", 4) || starts("MM\0*", 4))
        return DecodeTiff(data, size, image);
    if (starts("BM", 2))
        return DecodeBmp(data, size, image);
    // This test is looser than the signatures above, so it comes after them; it also asks for the
    // full 128-byte header.
    if (size >= 128 && data[0] == 0x0A && data[1] <= 5 && data[2] <= 1)
        return DecodePcx(data, size, image);
    if (tga)
        return DecodeTarga(data, size, image);
    return kImageBadFormat;
}

int ReadImageFile(const std::string& path, Image& image)
{
    image = Image{};
    std::string bytes;
    std::string problem;
    // The two failures are told apart by how the problem text begins, so this depends on the
    // wording ReadRegularFile uses.
    if (!platform::ReadRegularFile(platform::MapPath(path), bytes, kMaxImageFileBytes, problem))
        return problem.rfind("it is larger", 0) == 0 ? kImageNoMemory : kImageOpenError;
    return DecodeImage(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), image,
                       HasImageExtension(path, "tga"));
}

std::string ImageResultMessage(int code, std::string_view path)
{
    // In the order of the result codes: code 2, kImageBadFormat, takes ids[1]. Codes 13 to 15 have
    // messages here but no name in ImageResult.
    static const unsigned ids[] = {
        IDS_IMAGE_ABORTED,     IDS_IMAGE_BAD_FORMAT,    IDS_IMAGE_DAMAGED,       IDS_IMAGE_CLOSE_ERROR,
        IDS_IMAGE_OPEN_ERROR,  IDS_IMAGE_WRITE_ERROR,   IDS_IMAGE_READ_ERROR,    IDS_OUT_OF_MEMORY,
        IDS_IMAGE_UNSUPPORTED, IDS_IMAGE_GIF_COLOURS,   IDS_IMAGE_GIF_DECOMPRESS, IDS_IMAGE_BAD_PARAMETER,
        IDS_IMAGE_FILTER_ERROR, IDS_IMAGE_FILTER_INVALID, IDS_IMAGE_TEXT_FILTER,
    };
    if (code < 1 || code > 15)
        return {};
    std::string text = platform::LoadString(ids[code - 1]);
    if (code == kImageOpenError)
        text = std::string(path) + "  " + text;
    return text;
}

}  // namespace render
