// Pictures read from image files, in one neutral form whatever the format:
// every pixel as ARGB, and for palette images also the palette and one index
// per pixel. Rows run top-down.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"

namespace render {

// Results of reading or writing an image file; 0 is success, 1..15 have a
// message each (ImageResultMessage).
enum ImageResult : int {
    kImageOk = 0,
    kImageAborted = 1,
    kImageBadFormat = 2,     // no known header
    kImageDamaged = 3,       // a known header, data that does not fit it
    kImageCloseError = 4,
    kImageOpenError = 5,
    kImageWriteError = 6,
    kImageReadError = 7,     // the file ends early
    kImageNoMemory = 8,      // sizes beyond what is ever allocated
    kImageUnsupported = 9,
    kImageGifColours = 10,
    kImageGifDecompress = 11,
    kImageBadParameter = 12,
};

// Nothing larger is read, nor allocated from a header's sizes.
constexpr std::size_t kMaxImageFileBytes = std::size_t(256) << 20;
constexpr long long kMaxImagePixels = 1LL << 26;

struct Image {
    int width = 0;
    int height = 0;
    // Bits per pixel as the file stores them: 1, 4, 8 (palette or grey), 16,
    // 24 or 32 (with alpha).
    int bitCount = 0;
    // Palette entries as ARGB; indices width × height, one byte each.
    std::vector<std::uint32_t> palette;
    std::vector<std::uint8_t> indices;
    // ARGB words (alpha in the top byte), width × height.
    std::vector<std::uint32_t> pixels;
    // The palette entry the file declares transparent, or -1.
    int transparentIndex = -1;
    // Entries the file counts as important; the palette size when it says
    // nothing.
    int importantColours = 0;
    bool hasAlpha = false;

    bool IsPalette() const { return !indices.empty(); }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// True when width × height is a size this program allocates.
bool ImageSizeAllowed(long long width, long long height);
// Sizes the pixel words (and, for a palette image, the indices); false for a
// size refused by ImageSizeAllowed.
bool AllocateImage(Image& image, int width, int height, bool palette);
// Fills the pixel words from the palette and the indices; indices past the
// palette give opaque black.
void ExpandPalette(Image& image);

// Decodes a file's bytes. The format comes from the bytes; `tga` allows the
// Targa form, which has no signature.
int DecodeImage(const std::uint8_t* data, std::size_t size, Image& image, bool tga = false);
// Reads a regular file through MapPath and decodes it (by the name's
// extension "tga" for Targa files).
int ReadImageFile(const std::string& path, Image& image);

// The formats one by one (same results as DecodeImage).
int DecodePng(const std::uint8_t* data, std::size_t size, Image& image);
int DecodeJpeg(const std::uint8_t* data, std::size_t size, Image& image);
int DecodeGif(const std::uint8_t* data, std::size_t size, Image& image);
int DecodeTiff(const std::uint8_t* data, std::size_t size, Image& image);
int DecodeBmp(const std::uint8_t* data, std::size_t size, Image& image);
int DecodePcx(const std::uint8_t* data, std::size_t size, Image& image);
int DecodeTarga(const std::uint8_t* data, std::size_t size, Image& image);

// Writes an image file, the format by the name's extension (bmp, gif, jpg,
// jpeg, tif, tiff), PNG for any other. An existing file is replaced only by a
// complete one.
int WriteImageFile(const std::string& path, const Image& image);
// The same for a path of this file system, taken as it stands (no mapping of
// a stored Windows path); `links` as ReplacingFile takes it.
int WriteImagePath(const std::filesystem::path& file, const Image& image,
                   platform::ReplacingFile::LinkRule links = platform::ReplacingFile::LinkRule::WriteThrough);
// Encoders into memory.
bool EncodePng(const Image& image, std::string& bytes);
bool EncodeJpeg(const Image& image, int quality, std::string& bytes);
bool EncodeBmp24(const Image& image, std::string& bytes);
bool EncodeTiff(const Image& image, std::string& bytes);
bool EncodeGif(const Image& image, std::string& bytes);

// The picture as a palette image of at most `colours` entries (2 to 256):
// its own colours when few enough, else a median-cut reduction. False for an
// empty picture or a count out of range.
bool ReduceColours(const Image& image, int colours, Image& reduced);

// The message for a result code (empty for 0 and unknown codes); `path`
// leads the open-error message.
std::string ImageResultMessage(int code, std::string_view path);

// True when `path` ends in "." and the extension, letters compared without
// regard to case.
bool HasImageExtension(std::string_view path, std::string_view extension);

}  // namespace render
