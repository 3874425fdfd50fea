/*
 * Captures windows into packed DIBs and writes them, and converted BMP files, as image files. A
 * packed DIB here is one byte vector: a 40-byte header, a colour table of 4 bytes an entry, then
 * rows from the bottom up padded to 4 bytes. CaptureWindowToFile runs the whole path: area,
 * CaptureScreenRect, BitmapToDib, then WriteBmpFile for BMP or DibToImage and the image writer for
 * the others. The saving and converting methods report failures in message boxes, while a refused
 * file extension is dropped silently.
 */
#include "ui/CaptureDib.h"

#include <algorithm>
#include <cstring>

#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "render/surface/DibSurface.h"
#include "resource.h"
#include "ui/Paint.h"

namespace ui {

using namespace platform;

namespace {

constexpr int kInfoHeaderSize = 40, kFileHeaderSize = 14;

void Put16(std::uint8_t* at, unsigned value) {
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}
void Put32(std::uint8_t* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}
std::uint32_t Get32(const std::uint8_t* at) {
    return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 | std::uint32_t(at[3]) << 24;
}

// The header of a DIB of that size and format, its table and pixels zero.
PackedDib NewDib(int width, int height, int bitCount, int coloursUsed) {
    const std::size_t entries = static_cast<std::size_t>(DibColourEntries(bitCount, coloursUsed));
    // The row size is widened to size_t before the multiplication, which could overflow an int for
    // large pictures.
    const std::size_t imageSize = static_cast<std::size_t>(DibRowSize(bitCount, width)) * height;
    PackedDib dib(kInfoHeaderSize + 4 * entries + imageSize, 0);
    Put32(&dib[0], kInfoHeaderSize);
    Put32(&dib[4], static_cast<std::uint32_t>(width));
    Put32(&dib[8], static_cast<std::uint32_t>(height));
    // One plane, the value the format demands. Fields not set here, such as compression and image
    // size, stay 0, which is valid for uncompressed pixels.
    Put16(&dib[12], 1);
    Put16(&dib[14], static_cast<unsigned>(bitCount));
    Put32(&dib[32], static_cast<std::uint32_t>(coloursUsed));
    return dib;
}

bool HasCaptureExtension(const std::string& path) {
    return render::HasImageExtension(path, "bmp") || render::HasImageExtension(path, "jpg") ||
           render::HasImageExtension(path, "png");
}

int SaveImage(const render::Image& image, const std::string& target) { return render::WriteImagePath(target, image); }

}  // namespace

// Depths from 3 to 8 are rounded up to 4 or 8 bits while the colour count follows the real depth:
// depth 6 gives 8 bits with 64 colours. A count of 0 means the full table or, for 16 and 24 bits,
// none.
DibFormat DibFormatForDepth(int depth) {
    if (depth >= 17)
        return {24, 0};
    if (depth >= 9)
        return {16, 0};
    if (depth >= 5)
        return {8, 1 << depth};
    if (depth >= 3)
        return {4, 1 << depth};
    if (depth == 2)
        return {2, 0};
    return {1, 2};
}

// A stated count wins, even above 8 bits; 0 stands for the full table, so (8, 0) is 256, (8, 236)
// is 236 and (24, 0) is 0.
int DibColourEntries(int bitCount, int coloursUsed) {
    if (coloursUsed != 0)
        return coloursUsed;
    return bitCount <= 8 ? 1 << bitCount : 0;
}

// Rounds up to whole 32-bit words: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32 = 4 words, 16
// bytes with one of padding.
int DibRowSize(int bitCount, int width) { return ((bitCount * width + 31) / 32) * 4; }

PackedDib MakeDib24(const CDibSurface& surface) {
    const int width = surface.GetWidth(), height = surface.GetHeight();
    if (!surface.IsCreated() || width <= 0 || height <= 0)
        return {};
    PackedDib dib = NewDib(width, height, 24, 0);
    const int row = DibRowSize(24, width);
    const std::uint32_t* bits = surface.GetBits();
    for (int y = 0; y < height; ++y) {
        // Source row 0 is the top of the picture and goes to the last row of the DIB.
        std::uint8_t* out = &dib[kInfoHeaderSize + static_cast<std::size_t>(height - 1 - y) * row];
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = bits[static_cast<std::size_t>(y) * width + x];
            out[3 * x] = static_cast<std::uint8_t>(p);
            out[3 * x + 1] = static_cast<std::uint8_t>(p >> 8);
            out[3 * x + 2] = static_cast<std::uint8_t>(p >> 16);
        }
    }
    return dib;
}

// Returns an empty DIB for a picture without a palette of 1 to 256 colours or without a size. The
// table holds just the palette's entries, so the pixels start at 40 + 4 * colours: 984 for 236
// colours.
PackedDib MakeDib8(const render::Image& image) {
    if (!image.IsPalette() || image.palette.empty() || image.palette.size() > 256 || image.width <= 0 ||
        image.height <= 0)
        return {};
    const int colours = static_cast<int>(image.palette.size());
    PackedDib dib = NewDib(image.width, image.height, 8, colours);
    for (int i = 0; i < colours; ++i) {
        const std::uint32_t c = image.palette[static_cast<std::size_t>(i)];
        std::uint8_t* entry = &dib[kInfoHeaderSize + 4 * static_cast<std::size_t>(i)];
        entry[0] = static_cast<std::uint8_t>(c);
        entry[1] = static_cast<std::uint8_t>(c >> 8);
        entry[2] = static_cast<std::uint8_t>(c >> 16);
    }
    Put32(&dib[36], static_cast<std::uint32_t>(colours));
    const int row = DibRowSize(8, image.width);
    const std::size_t pixels = kInfoHeaderSize + 4 * static_cast<std::size_t>(colours);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&dib[pixels + static_cast<std::size_t>(image.height - 1 - y) * row],
                    &image.indices[static_cast<std::size_t>(y) * image.width], static_cast<std::size_t>(image.width));
    return dib;
}

// Accepts 8 and 24 bits. The result is built in a local image and moved out at the end, so a
// refused DIB leaves the caller's image as it was.
bool DibToImage(const PackedDib& dib, render::Image& image) {
    if (dib.size() < kInfoHeaderSize)
        return false;
    const int width = static_cast<int>(Get32(&dib[4])), height = static_cast<int>(Get32(&dib[8]));
    const int bitCount = dib[14] | dib[15] << 8;
    // Heights of 0 or below are refused, which also shuts out top-down DIBs, whose height is
    // negative.
    if ((bitCount != 8 && bitCount != 24) || !render::ImageSizeAllowed(width, height) || width <= 0 || height <= 0)
        return false;
    const std::size_t entries = static_cast<std::size_t>(DibColourEntries(bitCount, static_cast<int>(Get32(&dib[32]))));
    const std::size_t row = static_cast<std::size_t>(DibRowSize(bitCount, width));
    const std::size_t pixels = kInfoHeaderSize + 4 * entries;
    // A colour count that reads as negative becomes huge as size_t and fails the first test; the
    // second makes sure that the last row lies within the vector.
    if (entries > 256 || dib.size() < pixels + row * height)
        return false;
    render::Image out;
    if (!render::AllocateImage(out, width, height, false))
        return false;
    out.bitCount = 24;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* in = &dib[pixels + static_cast<std::size_t>(height - 1 - y) * row];
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* c = bitCount == 24 ? in + 3 * x : &dib[kInfoHeaderSize + 4 * std::size_t(in[x])];
            // An index past a short table becomes opaque black instead of taking its colour from
            // pixel bytes.
            if (bitCount == 8 && in[x] >= entries) {
                out.pixels[static_cast<std::size_t>(y) * width + x] = 0xFF000000u;
                continue;
            }
            out.pixels[static_cast<std::size_t>(y) * width + x] =
                0xFF000000u | std::uint32_t(c[2]) << 16 | std::uint32_t(c[1]) << 8 | c[0];
        }
    }
    image = std::move(out);
    return true;
}

CCaptureDib::CCaptureDib() = default;
CCaptureDib::~CCaptureDib() = default;

void CCaptureDib::Release() {
    m_hBitmap.reset();
    m_hPalette.clear();
    m_pDib.reset();
}

// Returns 0 when written, 1 when the file cannot be opened and 2 when the DIB is too short or
// writing fails; callers map these to messages.
int CCaptureDib::WriteBmpFile(const PackedDib& dib, const std::string& path) {
    ReplacingFile out;
    if (!out.Open(path))
        return 1;
    if (dib.size() < kInfoHeaderSize)
        return 2;
    const int bitCount = dib[14] | dib[15] << 8;
    const int entries = DibColourEntries(bitCount, static_cast<int>(Get32(&dib[32])));
    std::uint8_t header[kFileHeaderSize] = {'B', 'M'};
    Put32(header + 2, static_cast<std::uint32_t>(kFileHeaderSize + dib.size()));
    // The offset of the pixels from the start of the file: 14 + 40 = 54 without a table, 998 with
    // 236 colours.
    Put32(header + 10, static_cast<std::uint32_t>(kFileHeaderSize + kInfoHeaderSize + 4 * entries));
    // A failed write leaves no file (nor harms one already there).
    if (!out.Write(header, sizeof header) || !out.Write(dib.data(), dib.size()) || !out.Commit())
        return 2;
    return 0;
}

std::vector<std::uint32_t> CCaptureDib::GetSystemPalette(HWND) { return {}; }

// Rebuilds the screen from the visible top-level windows by painting them one by one into a
// picture and copying the overlap, instead of reading the display. Parts under no window stay as
// Create left them.
std::unique_ptr<CDibSurface> CCaptureDib::CaptureScreenRect(const RECT& screen) {
    if (screen.right <= screen.left || screen.bottom <= screen.top)
        return nullptr;
    auto bitmap = std::make_unique<CDibSurface>();
    if (!bitmap->Create(screen.right - screen.left, screen.bottom - screen.top))
        return nullptr;
    std::vector<HWND> order;
    // Later windows overwrite earlier ones, so the active window is held back and added last to
    // come out on top.
    const HWND active = GetActiveWindow();
    for (HWND top : GetTopLevelWindows())
        if (top != active && IsWindowVisible(top))
            order.push_back(top);
    if (active && IsWindowVisible(active) && GetTopLevel(active) == active)
        order.push_back(active);
    for (HWND top : order) {
        RECT place{};
        if (!GetWindowRect(top, &place))
            continue;
        // The overlap in screen coordinates: a window at (250, 150)-(400, 300) and a capture of
        // (100, 100)-(300, 200) share (250, 150)-(300, 200), which lands at (150, 50) in the
        // bitmap.
        const int left = std::max(place.left, screen.left), right = std::min(place.right, screen.right);
        const int upper = std::max(place.top, screen.top), lower = std::min(place.bottom, screen.bottom);
        if (left >= right || upper >= lower)
            continue;
        CDibSurface picture;
        if (!PaintWindow(top, picture))
            continue;
        for (int y = upper; y < lower; ++y)
            for (int x = left; x < right; ++x)
                bitmap->SetPixel(x - screen.left, y - screen.top,
                                 picture.GetBits()[static_cast<std::size_t>(y - place.top) * picture.GetWidth() +
                                                   (x - place.left)]);
    }
    return bitmap;
}

// The DIB belongs to this object: the returned pointer holds until the next successful call or
// Release. On failure the earlier DIB stays and null is returned.
const PackedDib* CCaptureDib::BitmapToDib(HWND window, const CDibSurface& bitmap,
                                          const std::vector<std::uint32_t>& palette) {
    m_hWnd = window;
    (void)palette;  // true-colour pictures take no palette
    PackedDib dib = MakeDib24(bitmap);
    if (dib.empty())
        return nullptr;
    m_pDib = std::make_unique<PackedDib>(std::move(dib));
    return m_pDib.get();
}

bool CCaptureDib::SaveBitmapToBmp(const std::string& path, HWND window, const CDibSurface* bitmap) {
    if (!bitmap || !bitmap->IsCreated()) {
        AfxMessageBox(IDS_CAPTURE_NO_BITMAP_MEMORY);
        return false;
    }
    m_hPalette = GetSystemPalette(window);
    const PackedDib* dib = BitmapToDib(window, *bitmap, m_hPalette);
    if (!dib) {
        AfxMessageBox(IDS_CAPTURE_NO_DIB_MEMORY);
        return false;
    }
    switch (WriteBmpFile(*dib, path)) {
    case 0:
        return true;
    case 1:
        AfxMessageBox(IDS_CAPTURE_CANNOT_OPEN);
        return false;
    default:
        AfxMessageBox(IDS_CAPTURE_CANNOT_WRITE);
        return false;
    }
}

void CCaptureDib::SaveBlankBitmap(const std::string& path, const std::uint8_t* record, std::size_t size,
                                  BlankBitmapRecord kind, HWND window) {
    // Where the width and height stand depends on the kind of record; both take 8 bytes from
    // there, so a StretchDiBits record needs at least 80.
    std::size_t at = 32;
    if (kind == BlankBitmapRecord::StretchDiBits)
        at = 72;
    else if (kind == BlankBitmapRecord::SetDiBitsToDevice)
        at = 40;
    Release();
    if (record && size >= at + 8) {
        const auto width = static_cast<std::int32_t>(Get32(record + at));
        const auto height = static_cast<std::int32_t>(Get32(record + at + 4));
        auto bitmap = std::make_unique<CDibSurface>();
        // A record's sizes come from the file: nothing past what is ever allocated.
        if (render::ImageSizeAllowed(width, height) && bitmap->Create(width, height))
            m_hBitmap = std::move(bitmap);
    }
    // A record that is too short or has a refused size leaves m_hBitmap null after Release, and
    // this call then reports it and writes no file. Otherwise the bitmap is saved undrawn, as just
    // its size is taken from the record.
    SaveBitmapToBmp(path, window, m_hBitmap.get());
}

void CCaptureDib::ShowImagingError(int code) {
    std::string text = render::ImageResultMessage(code, {});
    const std::size_t start = text.find_first_not_of(' ');
    if (start != std::string::npos)
        AfxMessageBox(text.substr(start));
}

bool CCaptureDib::ConvertBmpFile(const std::string& source, const std::string& target) {
    if (!render::HasImageExtension(source, "bmp"))
        return false;
    render::Image image;
    int result = render::ReadImageFile(source, image);
    if (result == render::kImageOk)
        result = SaveImage(image, target);
    if (result != render::kImageOk) {
        ShowImagingError(result);
        return false;
    }
    return true;
}

bool CCaptureDib::ConvertBmpFileTo236Colours(const std::string& source, const std::string& target) {
    if (!render::HasImageExtension(source, "bmp"))
        return false;
    render::Image image, reduced;
    int result = render::ReadImageFile(source, image);
    // The later steps run only while result is still good, so the first failure is the one
    // reported.
    if (result == render::kImageOk && !render::ReduceColours(image, 236, reduced))
        result = render::kImageNoMemory;
    if (result == render::kImageOk) {
        if (render::HasImageExtension(target, "bmp")) {
            // The reduced picture keeps its table: an 8-bit file.
            const int written = WriteBmpFile(MakeDib8(reduced), target);
            // Turns WriteBmpFile's 0, 1 and 2 into image codes; an empty DIB from MakeDib8 comes
            // back as 2, a write error.
            result = written == 0 ? render::kImageOk : written == 1 ? render::kImageOpenError : render::kImageWriteError;
        } else {
            result = SaveImage(reduced, target);
        }
    }
    if (result != render::kImageOk) {
        ShowImagingError(result);
        return false;
    }
    return true;
}

void CCaptureDib::CaptureWindowToFile(const std::string& target, HWND window, const CaptureStage* frame,
                                      bool useStage, bool scrollOffset, int left, int top, int right, int bottom) {
    if (!HasCaptureExtension(target))
        return;
    m_hWnd = window;
    RECT area{};
    if (useStage && frame) {
        const POINT a = ClientToScreen(window, POINT{frame->stage.left, frame->stage.top});
        const POINT b = ClientToScreen(window, POINT{frame->stage.right, frame->stage.bottom});
        area = RECT{a.x, a.y, b.x, b.y};
        if (frame->stageOffsetMode || scrollOffset) {
            area.left += frame->horizontalOffset;
            area.right += frame->horizontalOffset;
        }
    } else {
        // The four arguments are added to the edges: a window from 100 to 500 with left 10 and
        // right -10 is captured from 110 to 490.
        GetWindowRect(window, &area);
        area.left += left;
        area.top += top;
        area.right += right;
        area.bottom += bottom;
    }
    // Cut to the screen; an area wholly outside it ends up empty or inverted, which the next test
    // catches.
    area.left = std::max(area.left, 0);
    area.top = std::max(area.top, 0);
    area.right = std::min(area.right, GetSystemMetrics(SM_CXSCREEN));
    area.bottom = std::min(area.bottom, GetSystemMetrics(SM_CYSCREEN));
    if (area.right <= area.left || area.bottom <= area.top) {
        AfxMessageBox(IDS_CAPTURE_ZERO_RECTANGLE);
        return;
    }
    Release();
    m_hBitmap = CaptureScreenRect(area);
    if (!m_hBitmap) {
        AfxMessageBox(IDS_CAPTURE_NO_BITMAP_MEMORY);
        return;
    }
    m_hPalette = GetSystemPalette(window);
    const PackedDib* dib = BitmapToDib(window, *m_hBitmap, m_hPalette);
    if (!dib) {
        AfxMessageBox(IDS_CAPTURE_NO_DIB_MEMORY);
        return;
    }
    if (render::HasImageExtension(target, "bmp")) {
        const int written = WriteBmpFile(*dib, target);
        if (written == 1)
            AfxMessageBox(IDS_CAPTURE_CANNOT_OPEN);
        else if (written == 2)
            AfxMessageBox(IDS_CAPTURE_CANNOT_WRITE);
        return;
    }
    // JPG and PNG go from the captured pixels to the file: no BMP between.
    render::Image image;
    if (!DibToImage(*dib, image)) {
        AfxMessageBox(IDS_CAPTURE_NO_SAVE_MEMORY);
        return;
    }
    if (const int result = SaveImage(image, target); result != render::kImageOk)
        ShowImagingError(result);
}

}  // namespace ui
