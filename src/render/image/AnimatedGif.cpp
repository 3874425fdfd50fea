/*
 * Encodes an animation through giflib into a replacing file, one frame at a time. Open writes the
 * header and loop count, AddFrame chooses a rectangle, gives it its own colour table and writes
 * its rows, and Finish closes the stream before it commits the file. The encoder's output reaches
 * m_File through a callback, so the encoder must be closed while that file still exists. Failures
 * go through Fail, which drops both and keeps the first message, so a caller may look at the
 * result of Finish alone.
 */
#include "render/image/AnimatedGif.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace render {

namespace {

struct FrameRect {
    int left = 0, top = 0, width = 0, height = 0;
};

}  // namespace

struct AnimatedGifWriter::Gif {
    GifFileType* file = nullptr;
    ~Gif()
    {
        // Null when EGifOpen failed or when Finish has taken the handle to close it itself.
        if (file) {
            int error = 0;
            EGifCloseFile(file, &error);
        }
    }
};

AnimatedGifWriter::AnimatedGifWriter() = default;
AnimatedGifWriter::~AnimatedGifWriter() { Abandon(); }

// Returns false so that callers can return its result directly. A message already held is kept,
// because later calls on the dropped encoder would otherwise replace the real cause with "the GIF
// is not open".
bool AnimatedGifWriter::Fail(std::string problem)
{
    if (m_Problem.empty())
        m_Problem = std::move(problem);
    Abandon();
    return false;
}

void AnimatedGifWriter::Abandon()
{
    // The encoder goes first: closing it can still write the GIF's trailer through the callback
    // into m_File.
    m_Gif.reset();
    m_File.Abandon();
}

bool AnimatedGifWriter::Open(const std::filesystem::path& target, int width, int height, int loops,
                             GifFrameStorage storage)
{
    Abandon();
    m_Problem.clear();
    // An empty m_Previous marks the next frame as the first, which is stored whole in every mode.
    m_Previous.clear();
    // The format holds width and height in 16 bits each.
    if (width < 1 || height < 1 || width > 0xFFFF || height > 0xFFFF)
        return Fail("a " + std::to_string(width) + " x " + std::to_string(height) + " picture is too large for a GIF");
    m_Width = width;
    m_Height = height;
    m_Storage = storage;
    if (!m_File.Open(target))
        return Fail(m_File.Problem());
    int error = 0;
    // giflib takes a returned count other than `length` as a write error, so a failed write is
    // reported as 0.
    auto write = [](GifFileType* gif, const GifByteType* data, int length) {
        auto* file = static_cast<platform::ReplacingFile*>(gif->UserData);
        return file->Write(data, static_cast<std::size_t>(length)) ? length : 0;
    };
    m_Gif = std::make_unique<Gif>();
    m_Gif->file = EGifOpen(&m_File, write, &error);
    if (!m_Gif->file)
        return Fail(GifErrorString(error) ? GifErrorString(error) : "cannot start the GIF");
    // Selects GIF89a, which the loop and frame control extensions need. The version is written
    // with the screen descriptor, so it must be set before that.
    EGifSetGifVersion(m_Gif->file, true);
    // No global colour table is given; each frame brings a local one.
    if (EGifPutScreenDesc(m_Gif->file, width, height, 8, 0, nullptr) == GIF_ERROR)
        return Fail(m_File.Ok() ? "cannot write the GIF header" : m_File.Problem());
    // The loop count: none plays once; N plays N times (N - 1 repeats).
    if (loops != 1) {
        // The stored number counts repeats, low byte first, and 0 means for ever. With loops =
        // 301, repeats is 300 (0x012C) and the bytes are 0x2C, 0x01. With loops = 1 the block is
        // left out, since a stored 0 would never end.
        const int repeats = loops <= 0 ? 0 : std::min(loops - 1, 0xFFFF);
        const GifByteType count[3] = {1, static_cast<GifByteType>(repeats & 0xFF),
                                      static_cast<GifByteType>(repeats >> 8)};
        if (EGifPutExtensionLeader(m_Gif->file, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
            EGifPutExtensionBlock(m_Gif->file, 11, "NETSCAPE2.0") == GIF_ERROR ||
            EGifPutExtensionBlock(m_Gif->file, 3, count) == GIF_ERROR ||
            EGifPutExtensionTrailer(m_Gif->file) == GIF_ERROR)
            return Fail(m_File.Ok() ? "cannot write the GIF loop count" : m_File.Problem());
    }
    return true;
}

bool AnimatedGifWriter::AddFrame(const Image& frame, int delay)
{
    if (!m_Gif || !m_Gif->file)
        return Fail("the GIF is not open");
    const std::size_t count = static_cast<std::size_t>(m_Width) * m_Height;
    if (frame.width != m_Width || frame.height != m_Height || frame.pixels.size() != count)
        return Fail("a frame of another size");

    // The rectangle stored: everything, or what changed since the last frame
    // (one pixel when nothing did, so that the frame keeps its time).
    FrameRect rect{0, 0, m_Width, m_Height};
    const bool changesOnly = m_Storage != GifFrameStorage::Whole && !m_Previous.empty();
    // Compares colour alone; a pixel whose alpha byte changed counts as unchanged.
    auto same = [&](int x, int y) {
        const std::size_t i = static_cast<std::size_t>(y) * m_Width + x;
        return ((frame.pixels[i] ^ m_Previous[i]) & 0xFFFFFF) == 0;
    };
    if (changesOnly) {
        // The bounds start inside out, so right stays -1 when no pixel differs. Changes at (3, 5)
        // and (7, 6) give left 3, top 5, width 5, height 2.
        int left = m_Width, right = -1, top = m_Height, bottom = -1;
        for (int y = 0; y < m_Height; ++y)
            for (int x = 0; x < m_Width; ++x)
                if (!same(x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        rect = right < 0 ? FrameRect{0, 0, 1, 1} : FrameRect{left, top, right - left + 1, bottom - top + 1};
    }
    const bool transparent = changesOnly && m_Storage == GifFrameStorage::ChangedPixels;
    // The transparent entry needs one of the 256 places.
    const int limit = transparent ? 255 : 256;
    const std::size_t area = static_cast<std::size_t>(rect.width) * rect.height;
    // Maps a position in the stored rectangle to a frame pixel. In a rectangle at (3, 5) that is 5
    // wide, i = 7 is the pixel (5, 6).
    auto pixel = [&](std::size_t i) {
        const int x = rect.left + static_cast<int>(i % rect.width), y = rect.top + static_cast<int>(i / rect.width);
        return frame.pixels[static_cast<std::size_t>(y) * m_Width + x] & 0xFFFFFF;
    };
    auto clear = [&](std::size_t i) {
        return transparent && same(rect.left + static_cast<int>(i % rect.width), rect.top + static_cast<int>(i / rect.width));
    };

    // Few colours are kept exactly; more are reduced by median cut.
    std::vector<GifByteType> indexes(area);
    std::vector<GifColorType> table;
    {
        std::unordered_map<std::uint32_t, int> seen;
        // Stops once the table holds limit + 1 colours, which is the sign that reduction is
        // needed. Indexes filled up to then may have wrapped at 256, but the reduction rewrites
        // them all.
        for (std::size_t i = 0; i < area && table.size() <= static_cast<std::size_t>(limit); ++i) {
            if (clear(i))
                continue;
            const std::uint32_t rgb = pixel(i);
            auto [at, added] = seen.emplace(rgb, static_cast<int>(table.size()));
            if (added)
                table.push_back({static_cast<GifByteType>(rgb >> 16), static_cast<GifByteType>(rgb >> 8),
                                 static_cast<GifByteType>(rgb)});
            indexes[i] = static_cast<GifByteType>(at->second);
        }
    }
    if (table.size() > static_cast<std::size_t>(limit)) {
        std::vector<GifByteType> red(area), green(area), blue(area);
        for (std::size_t i = 0; i < area; ++i) {
            const std::uint32_t rgb = pixel(i);
            red[i] = static_cast<GifByteType>(rgb >> 16);
            green[i] = static_cast<GifByteType>(rgb >> 8);
            blue[i] = static_cast<GifByteType>(rgb);
        }
        // Goes in as the most colours wanted and comes back as the number made.
        int size = limit;
        table.assign(256, GifColorType{0, 0, 0});
        if (GifQuantizeBuffer(static_cast<unsigned>(rect.width), static_cast<unsigned>(rect.height), &size, red.data(),
                              green.data(), blue.data(), indexes.data(), table.data()) == GIF_ERROR)
            return Fail("cannot reduce a frame's colours");
        table.resize(static_cast<std::size_t>(std::clamp(size, 1, limit)));
    }
    int transparentIndex = 0;
    if (transparent) {
        // Appended after the colours so that their indexes stay valid. When nothing changed, the
        // table is still empty here, the index is 0 and the single stored pixel is transparent.
        transparentIndex = static_cast<int>(table.size());
        table.push_back({0, 0, 0});
        for (std::size_t i = 0; i < area; ++i)
            if (clear(i))
                indexes[i] = static_cast<GifByteType>(transparentIndex);
    }
    // Colour tables hold a power of two entries.
    int size = 2;
    while (size < static_cast<int>(table.size()))
        size *= 2;
    table.resize(static_cast<std::size_t>(size), GifColorType{0, 0, 0});

    // Each frame stays under the next (disposal 1), which draws over it.
    delay = std::clamp(delay, 0, 0xFFFF);
    // The disposal method starts at bit 2 and the transparency flag is bit 0, so the first byte is
    // 4 or 5. The delay follows low byte first.
    const GifByteType control[4] = {static_cast<GifByteType>(1 << 2 | (transparent ? 1 : 0)),
                                    static_cast<GifByteType>(delay & 0xFF), static_cast<GifByteType>(delay >> 8),
                                    static_cast<GifByteType>(transparentIndex)};
    ColorMapObject* map = GifMakeMapObject(size, table.data());
    if (!map)
        return Fail("no memory for a colour table");
    // The control block applies to the image after it, so it has to be written before the image
    // descriptor.
    bool ok = EGifPutExtension(m_Gif->file, GRAPHICS_EXT_FUNC_CODE, 4, control) != GIF_ERROR &&
              EGifPutImageDesc(m_Gif->file, rect.left, rect.top, rect.width, rect.height, false, map) != GIF_ERROR;
    for (int y = 0; ok && y < rect.height; ++y)
        ok = EGifPutLine(m_Gif->file, indexes.data() + static_cast<std::size_t>(y) * rect.width, rect.width) !=
             GIF_ERROR;
    // Reached on success and failure alike, since the writes above record their result instead of
    // returning.
    GifFreeMapObject(map);
    if (!ok)
        return Fail(m_File.Ok() ? "cannot write a GIF frame" : m_File.Problem());
    // Whole frames are never compared, so that mode spares the copy.
    if (m_Storage != GifFrameStorage::Whole)
        m_Previous = frame.pixels;
    return true;
}

bool AnimatedGifWriter::Finish()
{
    if (!m_Gif || !m_Gif->file)
        return Fail(m_Problem.empty() ? "the GIF is not open" : m_Problem);
    int error = 0;
    GifFileType* file = m_Gif->file;
    // Taken out of the holder so that its destructor does not close the handle a second time, and
    // so that the result of closing can be checked.
    m_Gif->file = nullptr;
    m_Gif.reset();
    if (EGifCloseFile(file, &error) == GIF_ERROR)
        return Fail(m_File.Ok() ? "cannot complete the GIF" : m_File.Problem());
    // Comes after the close, which writes the last bytes of the GIF.
    if (!m_File.Commit())
        return Fail(m_File.Problem());
    return true;
}

}  // namespace render
