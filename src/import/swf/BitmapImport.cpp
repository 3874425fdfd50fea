// Bitmaps of a SWF movie: JPEG data is written out as the JPEG file it
// holds, lossless data decoded and written as a PNG picture, beside the
// document; shapes that fill with a bitmap take the file as their fill.
#include <algorithm>
#include <fstream>

#include "document/ZevDoc.h"
#include "import/swf/InputScript.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/movie/ZevMovie.h"
#include "platform/PngFile.h"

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

void CInputScript::DefineBitmap(int id, const std::string& path)
{
    auto character = std::make_unique<Character>();
    character->kind = Character::Bitmap;
    character->bitmap = new CDavBitmap(path);
    DefineCharacter(id, std::move(character));
}

std::string CInputScript::NextImagePath(const std::string& extension)
{
    if (m_Options.mediaFolder.empty()) {
        Warn("Missing bitmap (no folder for extracted media)");
        return {};
    }
    return m_Options.mediaFolder + "/" + m_Options.mediaTitle + "_Img" + std::to_string(m_Images++) + extension;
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
            Warn("Missing transparency for JPEG");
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
        const std::string path = NextImagePath(extension);
        if (path.empty())
            return;
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        if (!out.flush()) {
            Warn("Missing bitmap (" + path + " could not be written)");
            return;
        }
        DefineBitmap(id, path);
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
        Warn("Zlib data error");
        Warn("Unable to read JPEG data");
        return;
    }
    if (alpha)
        Warn("Missing transparency (appearing as black pixels) in PNG file");
    auto word = [](int r, int g, int b) {
        return static_cast<uint32_t>(b) | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(r) << 16);
    };
    std::vector<uint32_t> pixels(w * h);
    for (size_t y = 0; y < h; ++y) {
        const uint8_t* line = plane.data() + table + y * row;
        for (size_t x = 0; x < w; ++x) {
            uint32_t& out = pixels[y * w + x];
            if (format == 3) {
                const size_t index = line[x];
                out = index < static_cast<size_t>(tableSize)
                          ? word(plane[index * entry], plane[index * entry + 1], plane[index * entry + 2])
                          : 0;
            } else if (format == 4) {
                const int pix = (line[x * 2] << 8) | line[x * 2 + 1];
                const int r = (pix >> 10) & 31, g = (pix >> 5) & 31, b = pix & 31;
                out = word(r << 3 | r >> 2, g << 3 | g >> 2, b << 3 | b >> 2);
            } else {
                out = word(line[x * 4 + 1], line[x * 4 + 2], line[x * 4 + 3]);
            }
        }
    }
    const std::string path = NextImagePath(".png");
    if (path.empty())
        return;
    if (!platform::WritePngFile(path, width, height, pixels.data(), width, &error)) {
        Warn("Missing bitmap (" + path + ": " + error + ")");
        return;
    }
    DefineBitmap(id, path);
}

CShapeBitmap* CInputScript::UseBitmap(int id)
{
    auto found = m_Dictionary.find(id);
    if (found == m_Dictionary.end() || found->second->kind != Character::Bitmap || !found->second->bitmap)
        return nullptr;
    Character& character = *found->second;
    if (!character.bitmapUsed) {
        m_Doc.GetMovie()->AddShapeBitmap(character.bitmap);
        character.bitmapUsed = true;
    }
    return character.bitmap;
}

}  // namespace swfimport
