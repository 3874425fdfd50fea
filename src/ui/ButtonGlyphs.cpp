#include "ui/ButtonGlyphs.h"

#include <map>
#include <memory>

#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"
#include "render/surface/DibSurface.h"
#include "ui/Bitmaps.h"
#include "ui/Dc.h"

namespace ui {

using namespace platform;

namespace {

constexpr int kSize = 16;

void DrawGlyph(CDC& dc, Glyph glyph)
{
    const COLORREF ink = RGB(32, 32, 32), red = RGB(200, 30, 30), paper = RGB(255, 255, 255);
    const auto page = [&](int x, int y, int w, int h) {
        dc.FillSolidRect(x, y, w, h, ink);
        dc.FillSolidRect(x + 1, y + 1, w - 2, h - 2, paper);
    };
    const auto padlock = [&](int x, int y) {
        dc.FillSolidRect(x + 1, y, 4, 1, ink);
        dc.FillSolidRect(x, y + 1, 1, 4, ink);
        dc.FillSolidRect(x + 5, y + 1, 1, 4, ink);
        dc.FillSolidRect(x - 1, y + 4, 8, 6, RGB(200, 160, 30));
        dc.FillSolidRect(x + 2, y + 6, 2, 2, ink);
    };
    switch (glyph) {
    case Glyph::Up:
    case Glyph::Down:
        for (int k = 0; k < 6; ++k) {
            const int row = glyph == Glyph::Up ? 4 + k : 11 - k;
            dc.FillSolidRect(8 - k - 1, row, 2 * k + 2, 1, ink);
        }
        return;
    case Glyph::Cut:
        for (int k = 0; k < 8; ++k) {
            dc.FillSolidRect(4 + k, 1 + k, 1, 1, ink);
            dc.FillSolidRect(11 - k, 1 + k, 1, 1, ink);
        }
        for (int x0 : {2, 9}) {
            dc.FillSolidRect(x0, 9, 5, 1, ink);
            dc.FillSolidRect(x0, 13, 5, 1, ink);
            dc.FillSolidRect(x0 - 1, 10, 1, 3, ink);
            dc.FillSolidRect(x0 + 5, 10, 1, 3, ink);
        }
        return;
    case Glyph::Copy:
        page(1, 1, 9, 11);
        page(6, 4, 9, 11);
        return;
    case Glyph::Paste:
        dc.FillSolidRect(2, 2, 10, 13, RGB(180, 130, 60));
        dc.FillSolidRect(5, 1, 4, 3, ink);
        page(6, 6, 9, 9);
        return;
    case Glyph::ToFile:
        page(2, 1, 10, 14);
        for (int k = 0; k < 4; ++k)
            dc.FillSolidRect(11 - k, 10 + k, 2 * k + 1, 1, RGB(30, 110, 30));
        dc.FillSolidRect(10, 5, 3, 5, RGB(30, 110, 30));
        return;
    case Glyph::Delete:
        for (int k = 0; k < 10; ++k) {
            dc.FillSolidRect(3 + k, 3 + k, 2, 2, red);
            dc.FillSolidRect(11 - k, 3 + k, 2, 2, red);
        }
        return;
    case Glyph::Lock:
        padlock(5, 3);
        return;
    case Glyph::LockAll:
        padlock(2, 1);
        padlock(9, 6);
        return;
    case Glyph::Reverse:
        dc.FillSolidRect(2, 5, 11, 1, ink);
        dc.FillSolidRect(3, 10, 11, 1, ink);
        for (int k = 0; k < 3; ++k) {
            dc.FillSolidRect(12 - k, 5 - k, 1, 2 * k + 1, ink);
            dc.FillSolidRect(3 + k, 10 - k, 1, 2 * k + 1, ink);
        }
        return;
    case Glyph::Tween:
        // Two frames and the steps between them.
        page(1, 4, 5, 8);
        page(10, 4, 5, 8);
        for (int x = 7; x < 10; x += 2)
            dc.FillSolidRect(x, 7, 1, 2, ink);
        return;
    }
}

}  // namespace

void PutGlyphOnButton(HWND button, Glyph glyph)
{
    if (!IsWindow(button))
        return;
    // One picture per glyph, kept for the program's life.
    static std::map<Glyph, HBITMAP> pictures;
    HBITMAP& picture = pictures[glyph];
    if (!picture) {
        auto surface = std::make_unique<CDibSurface>();
        surface->Create(kSize, kSize);
        {
            CDC dc(surface.get());
            dc.FillRect(RECT{0, 0, kSize, kSize}, GetSysColor(COLOR_3DFACE));
            DrawGlyph(dc, glyph);
        }
        picture = CreateBitmapFromSurface(std::move(surface));
    }
    SetStyle(button, (GetStyle(button) & ~static_cast<std::uint32_t>(BS_TYPEMASK)) | BS_PUSHBUTTON | BS_BITMAP);
    SendMessage(button, BM_SETIMAGE, 0, reinterpret_cast<LPARAM>(picture));
}

}  // namespace ui
