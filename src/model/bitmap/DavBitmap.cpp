// Converted images: any picture the image readers take, with the colour
// table and index plane of palette pictures and the alpha plane of 32-bit
// ones, which exports store as they are.
#include <algorithm>

#include "common/Notices.h"
#include "format/zev/RecordWriter.h"
#include "model/DocumentHost.h"
#include "model/ModelStrings.h"
#include "model/bitmap/ShapeBitmap.h"
#include "platform/FileSystem.h"
#include "platform/StoredFolder.h"

namespace {

bool HasAnyExtension(const std::string& path, std::initializer_list<const char*> extensions)
{
    for (const char* extension : extensions)
        if (render::HasImageExtension(path, extension))
            return true;
    return false;
}

}  // namespace

// Loads in one of two ways. A plain read (readPixels set, keepPixels not) moves the decoded words
// into m_Pixels and may build the palette or alpha data that exports store. Any other call fills
// the device bitmap and keeps the decoded picture in m_Image. Each failure goes through
// LoadFailed, shows its message and returns 0.
int CDavBitmap::LoadImage(CDocumentHost& document, int readPixels, int resolvePath, int keepPixels)
{
    // Results of an earlier load go first, so a failed reload leaves no old index or alpha plane
    // beside the new state. With keepPixels the old pixel copy survives this.
    ReleaseImage(keepPixels);
    m_Image.reset();
    m_Encoded.clear();
    m_AlphaPlane.clear();
    m_EncodedSize = 0;

    const std::string path = PathToOpen(document, resolvePath);
    auto image = std::make_unique<render::Image>();
    const int result = path.empty() ? static_cast<int>(render::kImageOpenError) : render::ReadImageFile(path, *image);
    if (result != render::kImageOk) {
        // The user reads the path as the file system has it.
        const std::string message =
            render::ImageResultMessage(result, path.empty() ? sImageFile : platform::ShownPathOf(path));
        // The same message without a name serves as the reason, since LoadFailed puts the
        // picture's name in front itself. If it holds nothing but spaces the search gives npos,
        // the erase empties it, and the fixed text below is used.
        std::string reason = render::ImageResultMessage(result, {});
        reason.erase(0, reason.find_first_not_of(' '));
        // Failed before the box shows: a repaint under it must not read again.
        LoadFailed(path, reason.empty() ? "its reader failed" : reason);
        if (!message.empty())
            common::Tell(message);
        return 0;
    }
    m_ReadProblem.clear();
    for (std::uint32_t entry : image->palette)
        m_Palette.push_back(render::ColorRefFromPixel(entry & 0x00FFFFFFu));

    m_bAlpha = 0;
    m_bPalette = 0;
    m_bTransparentIndex = 0;
    m_bTransparentInUse = 0;
    int transparentX = -1, transparentY = -1;
    // Palette and alpha data are built for these three extensions only. Other pictures, a JPEG for
    // instance, end up with the pixel copy alone, and the 4-bit refusal does not apply to them.
    if (readPixels && !keepPixels && HasAnyExtension(path, {"png", "gif", "bmp"})) {
        switch (image->bitCount) {
        case 4:
            LoadFailed(path, ModelString(IDS_4_BIT_IMAGE));
            m_Palette.clear();
            common::Tell(ModelString(IDS_4_BIT_IMAGE));
            return 0;
        case 32:
            m_bAlpha = m_bTransparentIndex = m_bTransparentInUse = 1;
            m_AlphaPlane.resize(image->pixels.size());
            // The alpha byte must be taken here, because the loop that later turns the words into
            // colours masks it off: 0x80FF0000 gives 0x80 to the plane.
            for (std::size_t i = 0; i < image->pixels.size(); ++i)
                m_AlphaPlane[i] = static_cast<std::uint8_t>(image->pixels[i] >> 24);
            break;
        case 8:
            if (image->IsPalette())
                EncodePalette(*image, render::HasImageExtension(path, "gif"), transparentX, transparentY);
            break;
        default: break;
        }
    }
    m_Width = image->width;
    m_Height = image->height;
    // Width and height are already set, as CopyPixels and GetPixel depend on them.
    if (keepPixels || !readPixels) {
        // The device bitmap now; the picture stays for what the caller does
        // with it.
        m_Bitmap = std::make_unique<CDibSurface>();
        if (!m_Bitmap->Create(image->width, image->height)) {
            m_Bitmap.reset();
            m_Palette.clear();
            LoadFailed(path, ModelString(IDS_IMAGE_UNDEFINED_PROBLEM));
            common::Tell(ModelString(IDS_IMAGE_UNDEFINED_PROBLEM));
            return 0;
        }
        std::uint32_t* bits = m_Bitmap->GetBits();
        for (std::size_t i = 0; i < image->pixels.size(); ++i)
            bits[i] = image->pixels[i] & 0x00FFFFFFu;
        m_Image = std::move(image);
        // Reached without keepPixels only when readPixels is 0, so this call leaves the
        // one-element placeholder and the device bitmap stays. With keepPixels the caller's
        // existing pixel copy is not touched.
        if (!keepPixels)
            CopyPixels(readPixels);
        return 1;
    }
    // The decoded words become the pixel copy in place: a large picture is
    // held once, and the device bitmap is made only when asked for.
    for (std::uint32_t& pixel : image->pixels)
        pixel = render::ColorRefFromPixel(pixel & 0x00FFFFFFu);
    m_Pixels = std::move(image->pixels);
    m_PixelCount = m_Width * m_Height;
    m_Placeholder = 0;
    // GetPixel reads m_Pixels, so this has to follow the move above. The position is that of a
    // pixel with the transparent index, found by EncodePalette. Without a position the flag is
    // cleared; that includes 32-bit pictures, whose transparency is in the alpha plane.
    if (transparentX >= 0)
        m_TransparentColor = GetPixel(transparentX, transparentY);
    else if (m_bTransparentIndex)
        m_bTransparentInUse = 0;
    return 1;
}

// Builds m_Encoded as the colour table followed by the index rows. The caller passes both
// coordinates as -1; they are set to the first pixel that uses the transparent index and stay -1
// when the picture declares none.
void CDavBitmap::EncodePalette(const render::Image& image, int gif, int& transparentX, int& transparentY)
{
    m_bPalette = 1;
    const int paletteSize = static_cast<int>(image.palette.size());
    m_PaletteSize = paletteSize;
    int transparent = -1;
    if (image.transparentIndex >= 0 && paletteSize > 0) {
        m_bTransparentIndex = m_bTransparentInUse = 1;
        transparent = image.transparentIndex;
        // An important-colour count of 0 means every entry.
        const int important = image.importantColours > 0 ? image.importantColours : paletteSize;
        // A transparent index past the important colours is pulled back to the last one, or for a
        // GIF to the one before it: with 16 important colours, index 255 becomes 15, or 14 for a
        // GIF. The clamp then covers small counts, where 1 - 2 would give -1.
        if (transparent >= important)
            transparent = important - (gif ? 2 : 1);
        transparent = std::clamp(transparent, 0, paletteSize - 1);
    }
    const bool withAlpha = m_bTransparentIndex != 0;
    // Entries take four bytes when there is a transparent index, else three, and rows are padded
    // to a multiple of four. A picture 5 wide and 2 high with 256 colours and transparency takes
    // 1024 + 2 * 8 = 1040 bytes.
    const int entry = withAlpha ? 4 : 3;
    const std::size_t stride = (static_cast<std::size_t>(image.width) + 3) & ~std::size_t(3);
    const std::size_t tableSize = static_cast<std::size_t>(paletteSize) * entry;
    m_Encoded.assign(tableSize + stride * image.height, 0);
    auto setEntry = [&](int i, bool clear) {
        std::uint8_t* e = m_Encoded.data() + static_cast<std::size_t>(i) * entry;
        const std::uint32_t c = image.palette[i];
        // A clear entry becomes four zero bytes, colour included. Any other is written from the
        // high colour byte down, so 0x00102030 is stored as 10 20 30, then FF when there is alpha.
        e[0] = clear ? 0 : static_cast<std::uint8_t>(c >> 16);
        e[1] = clear ? 0 : static_cast<std::uint8_t>(c >> 8);
        e[2] = clear ? 0 : static_cast<std::uint8_t>(c);
        if (withAlpha)
            e[3] = clear ? 0 : 255;
    };
    for (int i = 0; i < paletteSize; ++i)
        setEntry(i, i == transparent);

    int largest = 0;
    auto findFirst = [&](int index) {
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (image.indices[static_cast<std::size_t>(y) * image.width + x] == index) {
                    transparentX = x;
                    transparentY = y;
                    return;
                }
    };
    for (int y = 0; y < image.height; ++y) {
        std::uint8_t* row = m_Encoded.data() + tableSize + stride * y;
        for (int x = 0; x < image.width; ++x) {
            const int index = image.indices[static_cast<std::size_t>(y) * image.width + x];
            row[x] = static_cast<std::uint8_t>(index);
            // The largest index is gathered along the way because the fallback below needs it once
            // the whole picture has been seen.
            largest = std::max(largest, index);
            if (index == transparent && transparentX < 0) {
                transparentX = x;
                transparentY = y;
            }
        }
    }
    if (transparent >= 0 && transparentX < 0) {
        // Declared and never used: the largest index met stands for it.
        setEntry(transparent, false);
        transparent = largest;
        // The pixels may use an index beyond the table. Writing that entry would run into the
        // index rows or past the buffer, so it is left out.
        if (transparent < paletteSize)
            setEntry(transparent, true);
        // Some pixel holds the largest index, so this finds a position in any picture that has
        // pixels.
        findFirst(transparent);
    }
    m_EncodedSize = static_cast<int>(m_Encoded.size());
}

// Coordinates outside the picture take the nearest edge pixel, as in GetPixel. Without an alpha
// plane every pixel is opaque.
int CDavBitmap::GetAlpha(int x, int y) const
{
    if (m_AlphaPlane.empty() || m_Width <= 0 || m_Height <= 0)
        return 255;
    x = std::clamp(x, 0, m_Width - 1);
    y = std::clamp(y, 0, m_Height - 1);
    return m_AlphaPlane[static_cast<std::size_t>(y) * m_Width + x];
}

bool CDavBitmap::ImageFromPixels(render::Image& image) const
{
    // The size test turns down records with no pixel copy, and a placeholder standing for a larger
    // picture, before anything is indexed by it.
    if (m_Width <= 0 || m_Height <= 0 || m_Pixels.size() != static_cast<std::size_t>(m_Width) * m_Height ||
        !render::AllocateImage(image, m_Width, m_Height, false))
        return false;
    image.hasAlpha = !m_AlphaPlane.empty();
    image.bitCount = image.hasAlpha ? 32 : 24;
    for (std::size_t i = 0; i < m_Pixels.size(); ++i) {
        const std::uint32_t alpha = image.hasAlpha ? m_AlphaPlane[i] : 255;
        image.pixels[i] = alpha << 24 | render::PixelFromColorRef(m_Pixels[i]);
    }
    return true;
}

int CDavBitmap::SaveImageFile(const std::string& path)
{
    if (path.empty())
        return 0;
    // The picture as read when it was kept, else as its pixel copy holds it.
    render::Image made;
    // The picture is rebuilt only when m_Image is empty, that is, after a load that moved the
    // words into the pixel copy.
    if (!m_Image && !ImageFromPixels(made))
        return 0;
    return render::WriteImageFile(path, m_Image ? *m_Image : made) == render::kImageOk ? 1 : 0;
}

int CDavBitmap::SaveBmp(const std::string& path)
{
    render::Image image;
    std::string bytes;
    // The bytes are complete before the target is opened, so a picture that cannot be encoded
    // never reaches the file. m_Image is not consulted here.
    if (!ImageFromPixels(image) || !render::EncodeBmp24(image, bytes))
        return 0;
    // Open, Write and Commit run in this order and stop at the first that fails; the answer is 1
    // only after the commit.
    platform::ReplacingFile file;
    return file.Open(platform::MapPath(path)) && file.Write(bytes) && file.Commit() ? 1 : 0;
}

int CDavBitmap::Save(CRecordWriter& writer) const { return WriteRecord(writer, "$dvb$", "bad CDavBitmap pointer"); }

int CDavBitmap::SaveLibrary(CRecordWriter& writer) const
{
    return WriteRecord(writer, "$dlb$", "bad CShapeBitmap pointer");
}

void CDavBitmap::ResolveFilePath(std::string& path, int resolve, const CDocumentHost& document) const
{
    if (resolve)
        path = document.ResolvePath(path);
}

// SaveLibrary is inherited, so only the movie's record carries this tag.
int CResBitmap::Save(CRecordWriter& writer) const { return WriteRecord(writer, "$reb$", "bad CDavBitmap pointer"); }

void CResBitmap::ResolveFilePath(std::string& path, int /*resolve*/, const CDocumentHost& /*document*/) const
{
    // Added whether or not resolving was asked for. PathToOpen then sees the prefix and maps the
    // name into the program folder: "icons/a.png" ends as icons/a.png below it.
    path = "res://pellwick.exe/" + path;
}
