// Bitmaps of a SWF movie: JPEG data that decodes is written out as the
// JPEG file it holds, lossless data decoded and written as a PNG picture,
// beside the document; shapes that fill with a bitmap take the file as
// their fill.
#include <algorithm>

#include "document/ZevDoc.h"
#include "import/swf/InputScript.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/movie/ZevMovie.h"
#include "render/image/Image.h"

namespace swfimport {

namespace {

constexpr int kJpegTables = 8, kDefineBits = 6, kDefineBitsJpeg2 = 21, kDefineBitsJpeg3 = 35,
              kDefineBitsLossless2 = 36;

// The largest picture the import decodes.
constexpr size_t kMaxPixels = size_t{16} << 20;

bool StartsWith(const std::vector<uint8_t>& data, std::initializer_list<uint8_t> prefix)
{
    return data.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), data.begin());
}

// Older writers put an end marker and a start marker before the picture,
// or between the tables and the picture: a decoder stops at the first end.
void DropInnerEndMarker(std::vector<uint8_t>& jpeg)
{
    for (size_t i = 0; i + 3 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xD9 && jpeg[i + 2] == 0xFF && jpeg[i + 3] == 0xD8) {
            if (i == 0)
                jpeg.erase(jpeg.begin(), jpeg.begin() + 4);
            else
                jpeg.erase(jpeg.begin() + static_cast<std::ptrdiff_t>(i),
                           jpeg.begin() + static_cast<std::ptrdiff_t>(i + 4));
            return;
        }
}

}  // namespace

void CInputScript::DefineBitmap(int id, const std::string& extension, const std::string& bytes)
{
    if (m_Options.mediaFolder.empty()) {
        Warn("Missing bitmap (no folder for extracted media)");
        return;
    }
    std::string path;
    if (!WriteMedia("_Img", m_Images, extension, bytes, path))
        return;
    auto character = std::make_unique<Character>();
    character->kind = Character::Bitmap;
    character->bitmap = new CDavBitmap(path);
    DefineCharacter(id, std::move(character));
}

void CInputScript::ImportBitmap(int code)
{
    if (code == kJpegTables) {
        // The first tables serve every DefineBits of the movie.
        if (m_JpegTables.empty())
            m_JpegTables.assign(m_Bytes.Data() + m_Bytes.Position(), m_Bytes.Data() + m_Bytes.Limit());
        return;
    }
    const int id = m_Bytes.ReadWord();
    if (m_Bytes.Overrun())
        return;
    if (code == kDefineBits || code == kDefineBitsJpeg2 || code == kDefineBitsJpeg3) {
        size_t end = m_Bytes.Limit();
        if (code == kDefineBitsJpeg3) {
            const uint32_t alphaOffset = m_Bytes.ReadDWord();
            if (m_Bytes.Overrun() || alphaOffset > m_Bytes.Remaining()) {
                Warn("Unable to read JPEG data");
                return;
            }
            end = m_Bytes.Position() + alphaOffset;
        }
        std::vector<uint8_t> data;
        if (code == kDefineBits) {
            if (m_JpegTables.empty()) {
                Warn("Unable to read JPEG data (the movie has no JPEG tables)");
                return;
            }
            // The shared tables without their end, then the picture.
            data = m_JpegTables;
            if (data.size() >= 2 && data[data.size() - 2] == 0xFF && data.back() == 0xD9)
                data.resize(data.size() - 2);
            DropInnerEndMarker(data);
            size_t from = m_Bytes.Position();
            const uint8_t* bytes = m_Bytes.Data();
            if (end - from >= 2 && bytes[from] == 0xFF && bytes[from + 1] == 0xD8 && !data.empty())
                from += 2;
            data.insert(data.end(), bytes + from, bytes + end);
        } else {
            data.assign(m_Bytes.Data() + m_Bytes.Position(), m_Bytes.Data() + end);
        }
        std::string extension = ".jpg";
        if (StartsWith(data, {0x89, 'P', 'N', 'G'}))
            extension = ".png";
        else if (StartsWith(data, {'G', 'I', 'F', '8'}))
            extension = ".gif";
        else
            DropInnerEndMarker(data);
        if (data.size() < 4) {
            Warn("Unable to read JPEG data");
            return;
        }
        if (code == kDefineBitsJpeg3 && extension == ".jpg" && end < m_Bytes.Limit()) {
            ImportJpegWithAlpha(id, data, m_Bytes.Data() + end, m_Bytes.Limit() - end);
            return;
        }
        // The file is written as it stands, so a picture that does not
        // decode would leave the document a fill it cannot draw.
        render::Image picture;
        if (extension == ".jpg" && render::DecodeJpeg(data.data(), data.size(), picture) != render::kImageOk) {
            Warn("Unable to read JPEG data");
            return;
        }
        DefineBitmap(id, extension, std::string(data.begin(), data.end()));
        return;
    }

    // Lossless: a colour-mapped, 15-bit or 32-bit picture, zlib-compressed.
    const bool alpha = code == kDefineBitsLossless2;
    const int format = m_Bytes.ReadByte();
    const int width = m_Bytes.ReadWord();
    const int height = m_Bytes.ReadWord();
    const int tableSize = format == 3 ? m_Bytes.ReadByte() + 1 : 0;
    if (m_Bytes.Overrun() || width == 0 || height == 0 || (format != 3 && format != 4 && format != 5) ||
        static_cast<size_t>(width) * static_cast<size_t>(height) > kMaxPixels) {
        Warn("Unable to read JPEG data (a lossless bitmap of a size or format the import does not take)");
        return;
    }
    const size_t w = static_cast<size_t>(width), h = static_cast<size_t>(height);
    const size_t entry = alpha ? 4 : 3;
    const size_t row = format == 3 ? (w + 3) & ~size_t{3} : format == 4 ? (w * 2 + 3) & ~size_t{3} : w * 4;
    const size_t table = static_cast<size_t>(tableSize) * entry;
    const size_t expected = table + row * h;
    std::vector<uint8_t> plane;
    std::string error;
    if (!InflateBounded(m_Bytes.Data() + m_Bytes.Position(), m_Bytes.Remaining(), expected, plane, error) ||
        plane.size() < expected) {
        // The colour table comes first in the stream: say which part broke.
        Warn(format == 3 && plane.size() < table ? "Zlib cmap error" : "Zlib data error");
        Warn("Unable to read JPEG data");
        return;
    }
    // Lossless pixels with alpha come premultiplied; the file keeps plain colours.
    render::Image image;
    if (!render::AllocateImage(image, width, height, false)) {
        Warn("Unable to read JPEG data (a lossless bitmap of a size or format the import does not take)");
        return;
    }
    image.bitCount = alpha ? 32 : 24;
    image.hasAlpha = alpha;
    auto word = [](uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return a << 24 | r << 16 | g << 8 | b; };
    auto unmultiply = [](uint32_t c, uint32_t a) { return a == 0 ? 0 : std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    for (size_t y = 0; y < h; ++y) {
        const uint8_t* line = plane.data() + table + y * row;
        for (size_t x = 0; x < w; ++x) {
            uint32_t& out = image.pixels[y * w + x];
            const uint8_t* colour = nullptr;
            if (format == 3) {
                const size_t index = line[x];
                if (index >= static_cast<size_t>(tableSize)) {
                    out = word(alpha ? 0 : 255, 0, 0, 0);
                    continue;
                }
                colour = plane.data() + index * entry;
                const uint32_t a = alpha ? colour[3] : 255;
                out = alpha ? word(a, unmultiply(colour[0], a), unmultiply(colour[1], a), unmultiply(colour[2], a))
                            : word(255, colour[0], colour[1], colour[2]);
            } else if (format == 4) {
                const int pix = (line[x * 2] << 8) | line[x * 2 + 1];
                const uint32_t r = (pix >> 10) & 31, g = (pix >> 5) & 31, b = pix & 31;
                out = word(255, r << 3 | r >> 2, g << 3 | g >> 2, b << 3 | b >> 2);
            } else {
                colour = line + x * 4;
                const uint32_t a = alpha ? colour[0] : 255;
                out = alpha ? word(a, unmultiply(colour[1], a), unmultiply(colour[2], a), unmultiply(colour[3], a))
                            : word(255, colour[1], colour[2], colour[3]);
            }
        }
    }
    std::string png;
    if (!render::EncodePng(image, png)) {
        Warn("Missing bitmap (the picture could not be encoded)");
        return;
    }
    DefineBitmap(id, ".png", png);
}

// A JPEG file keeps no transparency: the picture and its alpha plane become
// one PNG picture.
void CInputScript::ImportJpegWithAlpha(int id, const std::vector<uint8_t>& jpeg, const uint8_t* alpha, size_t size)
{
    render::Image image;
    if (render::DecodeJpeg(jpeg.data(), jpeg.size(), image) != render::kImageOk || image.pixels.empty()) {
        Warn("Unable to read JPEG data");
        return;
    }
    const size_t count = image.pixels.size();
    std::vector<uint8_t> plane;
    std::string error;
    if (!InflateBounded(alpha, size, count, plane, error) || plane.size() < count) {
        Warn("Zlib data error");
        Warn("Missing transparency for JPEG");
        plane.assign(count, 0xFF);
    }
    image.indices.clear();
    image.palette.clear();
    for (size_t i = 0; i < count; ++i)
        image.pixels[i] = (image.pixels[i] & 0xFFFFFF) | static_cast<uint32_t>(plane[i]) << 24;
    image.bitCount = 32;
    image.hasAlpha = true;
    std::string png;
    if (!render::EncodePng(image, png)) {
        Warn("Missing bitmap (the picture could not be encoded)");
        return;
    }
    DefineBitmap(id, ".png", png);
}

CShapeBitmap* CInputScript::UseBitmap(int id, CZevMovie& movie)
{
    auto found = m_Dictionary.find(id);
    if (found == m_Dictionary.end() || found->second->kind != Character::Bitmap || !found->second->bitmap)
        return nullptr;
    Character& character = *found->second;
    // Each movie fills from its own list: the first movie that uses the
    // picture takes it, every further one a copy of its own.
    if (auto own = character.bitmapInMovie.find(&movie); own != character.bitmapInMovie.end())
        return own->second;
    CShapeBitmap* bitmap = character.bitmap;
    if (!character.bitmapUsed) {
        movie.AddShapeBitmap(bitmap);
        character.bitmapUsed = true;
    } else {
        bitmap = bitmap->CloneIntoMovie(movie);
    }
    character.bitmapInMovie[&movie] = bitmap;
    return bitmap;
}

}  // namespace swfimport
