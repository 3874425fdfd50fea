/*
 * Keeps three parallel image lists, normal, hot and disabled, that are filled together from one
 * strip. CAlphaImageList::Create has to succeed first, because it fixes the cell size and colour
 * depth that the adding methods check. AddBitmap reads the bit depth from the raw resource, loads
 * the bitmap and passes its surface to AddStrip. AddStrip recolours the whole strip for each look
 * and lets CImageList::Add cut it into cells.
 */
#include "ui/controls/AlphaImageList.h"

#include <cmath>
#include <cstring>

#include "platform/Resources.h"
#include "ui/Wnd.h"

namespace ui {

using namespace platform;

bool CImageList::Create(int cx, int cy, unsigned flags, int initial, int grow) {
    DeleteImageList();
    if (cx <= 0 || cy <= 0 || initial < 0 || grow < 0)
        return false;
    size_ = SIZE{cx, cy};
    flags_ = flags;
    images_.reserve(static_cast<size_t>(std::min(initial, 4096)));
    created_ = true;
    return true;
}

void CImageList::DeleteImageList() {
    images_.clear();
    created_ = false;
}

int CImageList::Add(const CDibSurface& strip, const COLORREF* maskKey) {
    if (!created_ || !strip.IsCreated() || strip.GetHeight() < size_.cy)
        return -1;
    // Whole cells only: a strip 50 wide with cells of 16 gives 3 images, and the last 2 columns
    // are dropped. Create accepts no width below 1, so a created list never divides by zero here.
    const int count = strip.GetWidth() / size_.cx;
    if (count <= 0)
        return -1;
    const int first = GetImageCount();
    for (int i = 0; i < count; ++i) {
        Image image;
        image.pixels = std::make_unique<CDibSurface>();
        if (!image.pixels->Create(size_.cx, size_.cy))
            return -1;
        // Offsets count 32-bit pixels while the length counts bytes, hence the 4. For cell 2 of
        // width 16 in a strip 48 wide, row 1 is read from pixel 48 + 32 = 80.
        for (int y = 0; y < size_.cy; ++y)
            std::memcpy(image.pixels->GetBits() + static_cast<size_t>(y) * size_.cx,
                        strip.GetBits() + static_cast<size_t>(y) * strip.GetWidth() + i * size_.cx,
                        static_cast<size_t>(size_.cx) * 4);
        image.masked = maskKey != nullptr;
        image.key = maskKey ? *maskKey : 0;
        images_.push_back(std::move(image));
    }
    return first;
}

// The pointer goes into the vector, so a later Add or DeleteImageList can invalidate it.
const CImageList::Image* CImageList::GetImage(int index) const {
    return index >= 0 && index < GetImageCount() ? &images_[static_cast<size_t>(index)] : nullptr;
}

// The square root lifts dark tones most: a grey of 64 becomes 127, while black stays 0.
int DisabledGrey(int red, int green, int blue) {
    const double luminance = 0.299 * red + 0.587 * green + 0.114 * blue;
    return static_cast<int>(std::pow(luminance / 255.0, 0.5) * 255.0);
}

// The power pulls the middle tones down and keeps both ends: 128 becomes 97, 0 and 255 stay.
int HotChannel(int value) { return static_cast<int>(std::pow(value / 255.0, 1.4) * 255.0); }

int CAlphaImageList::Create(int cx, int cy, int, int initialCount) {
    // Stays negative until all three lists exist, so after a failed Create the adding methods
    // return 0.
    m_ImageSize = SIZE{-1, -1};
    m_Normal.DeleteImageList();
    m_Hot.DeleteImageList();
    m_Disabled.DeleteImageList();
    // The flag is read only here; changing it later has no effect until the next Create.
    m_ColorDepth = m_bCommonControls6 ? 32 : 24;
    const unsigned flags = (m_ColorDepth == 32 ? ILC_COLOR32 : ILC_COLOR24) | ILC_MASK;
    if (!m_Normal.Create(cx, cy, flags, initialCount, 1) || !m_Hot.Create(cx, cy, flags, initialCount, 1) ||
        !m_Disabled.Create(cx, cy, flags, initialCount, 1))
        return 0;
    m_ImageSize = SIZE{cx, cy};
    return 1;
}

HIMAGELIST CAlphaImageList::GetImageList(int kind) const {
    switch (kind) {
    case 0:
        return &m_Normal;
    case 1:
        return &m_Hot;
    case 2:
        return &m_Disabled;
    default:
        return nullptr;
    }
}

int CAlphaImageList::AddBitmap(unsigned resourceId, COLORREF mask) {
    if (m_ImageSize.cx <= 0 || resourceId == 0 || resourceId > 0xFFFF)
        return 0;
    const ResourceEntry* entry =
        ProgramResources().Find(ResourceId(RT_BITMAP), ResourceId(static_cast<std::uint16_t>(resourceId)));
    if (!entry || entry->data.size() < 16)
        return 0;
    // A bitmap resource starts at its info header, without a file header; the bit count is the
    // little-endian word at offset 14. Bytes 0x20, 0x00 give 32.
    const int bits = entry->data[14] | entry->data[15] << 8;
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(static_cast<int>(resourceId)))
        return 0;
    const CDibSurface* strip = BitmapSurface(bitmap);
    return strip ? AddStrip(*strip, bits, mask) : 0;
}

int CAlphaImageList::AddStrip(const CDibSurface& source, int bitsPerPixel, COLORREF mask) {
    if (m_ImageSize.cx <= 0 || !source.IsCreated())
        return 0;
    const bool alpha = m_ColorDepth == 32 && bitsPerPixel == 32;
    const int w = source.GetWidth(), h = source.GetHeight();
    CDibSurface derived;
    if (!derived.Create(w, h))
        return 0;
    const std::uint32_t* in = source.GetBits();
    std::uint32_t* out = derived.GetBits();
    const size_t n = static_cast<size_t>(w) * h;
    // Pixel words hold blue in the low byte, then green, red and alpha.
    auto isKey = [&](std::uint32_t p) {
        // The mask is a COLORREF with red in the low byte, so red and blue swap before comparing:
        // RGB(255, 0, 128) matches the pixel 0xFF0080.
        return (p & 0xFFFFFF) == ((mask & 0xFF) << 16 | (mask & 0xFF00) | (mask >> 16 & 0xFF));
    };
    const COLORREF* key = alpha ? nullptr : &mask;
    if (m_Normal.Add(source, key) < 0)
        return 0;
    // Every pixel but the key's through a transform, alpha kept.
    auto derive = [&](auto transform) {
        for (size_t i = 0; i < n; ++i) {
            const std::uint32_t p = in[i];
            // Key pixels pass unchanged, otherwise the derived images would no longer match the
            // key and their background would show.
            out[i] = !alpha && isKey(p) ? p : (p & 0xFF000000u) | transform(p);
        }
    };
    derive([](std::uint32_t p) {
        const auto grey = static_cast<std::uint32_t>(DisabledGrey(p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF));
        return grey << 16 | grey << 8 | grey;
    });
    // Add copies the pixels, so the same surface can be refilled for the hot images.
    if (m_Disabled.Add(derived, key) < 0)
        return 0;
    derive([](std::uint32_t p) {
        return static_cast<std::uint32_t>(HotChannel(p >> 16 & 0xFF) << 16 | HotChannel(p >> 8 & 0xFF) << 8 |
                                          HotChannel(p & 0xFF));
    });
    if (m_Hot.Add(derived, key) < 0)
        return 0;
    return 1;
}

}  // namespace ui
