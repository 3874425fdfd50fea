#include "app/bars/TrueColorToolBar.h"

#include <cstring>

#include "app/MainFrame.h"
#include "platform/ui/Window.h"
#include "render/surface/DibSurface.h"
#include "ui/Bitmaps.h"
#include "ui/Dc.h"

using namespace platform;

std::unique_ptr<CDibSurface> MaskedImageStrip(const CDibSurface& strip, int cellWidth, bool maskFromCorner,
                                              COLORREF face)
{
    const int width = strip.GetWidth(), height = strip.GetHeight();
    if (cellWidth <= 0 || height <= 0 || width < cellWidth)
        return nullptr;
    // A narrower remainder at the right is no image.
    const int cells = width / cellWidth;
    const COLORREF mask = maskFromCorner ? strip.GetPixel(width - 1, 0) : strip.GetPixel(0, height - 1);
    auto out = std::make_unique<CDibSurface>();
    out->Create(cells * cellWidth, height);
    if (!out->IsCreated())
        return nullptr;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < cells * cellWidth; ++x) {
            const COLORREF c = strip.GetPixel(x, y);
            out->SetPixelRGB(x, y, c == mask ? face : c);
        }
    return out;
}

// --- CTrueColorToolBar

CTrueColorToolBar::~CTrueColorToolBar()
{
    ui::DeleteBitmap(m_HotStrip);
    ui::DeleteBitmap(m_DisabledStrip);
}

bool CTrueColorToolBar::LoadImageStrips(int cellWidth, bool maskFromCorner, int normal, int hot, int disabled)
{
    if (!LoadImageStrip(kNormalStrip, normal, cellWidth, maskFromCorner))
        return false;
    if (hot && !LoadImageStrip(kHotStrip, hot, cellWidth, maskFromCorner))
        return false;
    if (disabled && !LoadImageStrip(kDisabledStrip, disabled, cellWidth, maskFromCorner))
        return false;
    return true;
}

bool CTrueColorToolBar::LoadImageStrip(StripKind kind, int bitmap, int cellWidth, bool maskFromCorner)
{
    const HBITMAP loaded = ui::LoadBitmapResource(bitmap);
    const CDibSurface* source = loaded ? ui::BitmapSurface(loaded) : nullptr;
    std::unique_ptr<CDibSurface> strip =
        source ? MaskedImageStrip(*source, cellWidth, maskFromCorner, ui::GetSysColor(ui::COLOR_3DFACE)) : nullptr;
    ui::DeleteBitmap(loaded);
    if (!strip)
        return false;
    const int height = strip->GetHeight();
    const HBITMAP images = ui::CreateBitmapFromSurface(std::move(strip));
    if (!images)
        return false;
    switch (kind) {
    case kNormalStrip:
        m_ImageSize = SIZE{cellWidth, height};
        SetBitmap(images);
        break;
    case kHotStrip:
        ui::DeleteBitmap(m_HotStrip);
        m_HotStrip = images;
        break;
    case kDisabledStrip:
        ui::DeleteBitmap(m_DisabledStrip);
        m_DisabledStrip = images;
        break;
    }
    return true;
}

// --- CSubMenuBar

bool CSubMenuBar::CreateDrawer(CMainFrame* owner, UINT drawerId, const std::vector<int>& commands)
{
    if (!CreateFloatingBar(owner, drawerId))
        return false;
    SetSizes(SIZE{23, 22}, SIZE{16, 16});
    std::vector<UINT> ids(commands.begin(), commands.end());
    SetButtons(ids);
    return true;
}

void CSubMenuBar::SetPickTarget(HWND notify, UINT message, WPARAM pick)
{
    m_Notify = notify;
    m_Message = message;
    m_Pick = pick;
}

void CSubMenuBar::UsePictures(HBITMAP pictures, int size)
{
    const CDibSurface* source = ui::BitmapSurface(pictures);
    if (!source || size <= 0 || GetBitmap())
        return;
    // The bar owns its strip: a copy of the caller's.
    auto copy = std::make_unique<CDibSurface>();
    copy->Create(source->GetWidth(), source->GetHeight());
    if (!copy->IsCreated())
        return;
    std::memcpy(copy->GetBits(), source->GetBits(),
                static_cast<std::size_t>(source->GetWidth()) * static_cast<std::size_t>(source->GetHeight()) * 4);
    SetSizes(SIZE{size + 4, size + 4}, SIZE{size, source->GetHeight()});
    SetBitmap(ui::CreateBitmapFromSurface(std::move(copy)));
}

SIZE CSubMenuBar::RowSize() const
{
    int right = m_Borders.left;
    for (const Entry& e : m_Entries)
        right = std::max(right, static_cast<int>(e.rect.right));
    // The window's one-pixel border on each side.
    return SIZE{right + m_Borders.right + 2, GetBarHeight() + 2};
}

bool CSubMenuBar::OnBarCommand(UINT id, int code)
{
    if (code != 0 || !m_Notify)
        return false;
    // Posted: the pick may close this drawer.
    platform::PostMessage(m_Notify, m_Message, m_Pick, static_cast<LPARAM>(id));
    return true;
}
