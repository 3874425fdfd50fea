/*
 * Draws small button pictures from filled rectangles instead of loading them. GlyphBitmap looks a
 * glyph up in a program-wide table and, on first use, paints a surface with the button face
 * colour, has DrawGlyph put the shape on it and turns it into a bitmap handle. PutGlyphOnButton
 * restyles a button to show that handle. The handles are shared between buttons, so a caller must
 * not delete one it was given.
 */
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

// Coordinates are pixels from the top left of a 16 by 16 picture (9 by 9 for Collapse). Later
// rectangles cover earlier ones, so the order of calls within a case matters.
void DrawGlyph(CDC& dc, Glyph glyph)
{
    const COLORREF ink = RGB(32, 32, 32), red = RGB(200, 30, 30), paper = RGB(255, 255, 255);
    // A sheet is an ink rectangle with a paper one inset by a pixel, which leaves a one-pixel
    // border; w and h include that border.
    const auto page = [&](int x, int y, int w, int h) {
        dc.FillSolidRect(x, y, w, h, ink);
        dc.FillSolidRect(x + 1, y + 1, w - 2, h - 2, paper);
    };
    // The body starts one pixel left of x and is 8 wide, so padlock(9, 6) covers columns 8 to 15
    // and rows 6 to 15, right to the picture's edge.
    const auto padlock = [&](int x, int y) {
        dc.FillSolidRect(x + 1, y, 4, 1, ink);
        dc.FillSolidRect(x, y + 1, 1, 4, ink);
        dc.FillSolidRect(x + 5, y + 1, 1, 4, ink);
        dc.FillSolidRect(x - 1, y + 4, 8, 6, RGB(200, 160, 30));
        dc.FillSolidRect(x + 2, y + 6, 2, 2, ink);
    };
    // There is no default: a new Glyph without a case here would show as a bare button face.
    switch (glyph) {
    case Glyph::Add:
        // A plus.
        dc.FillSolidRect(3, 7, 10, 2, RGB(0, 0, 128));
        dc.FillSolidRect(7, 3, 2, 10, RGB(0, 0, 128));
        return;
    case Glyph::Up:
    case Glyph::Down:
        // Rows widen by two pixels from the tip: for Up, k = 0 is 2 pixels at row 4 and k = 5 is
        // 12 at row 9; Down counts rows back from 11, so its tip is at the bottom.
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
        // Drawn second so that the front sheet hides the corner of the one behind.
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
        // Both heads grow away from their tips, 1, 3 and 5 pixels high: the upper one points right
        // with its tip at column 12, the lower one left with its tip at column 3.
        for (int k = 0; k < 3; ++k) {
            dc.FillSolidRect(12 - k, 5 - k, 1, 2 * k + 1, ink);
            dc.FillSolidRect(3 + k, 10 - k, 1, 2 * k + 1, ink);
        }
        return;
    case Glyph::Undo:
    case Glyph::Redo: {
        // A hooked arrow, pointing left for undo and right for redo.
        const bool left = glyph == Glyph::Undo;
        // Redo is the same drawing mirrored: a piece at x with width w moves to 16 - x - w, so the
        // tip at column 2 lands on column 13.
        const auto at = [&](int x, int y, int w, int h) { dc.FillSolidRect(left ? x : 16 - x - w, y, w, h, ink); };
        at(5, 5, 7, 1);
        at(12, 6, 1, 5);
        at(11, 11, 1, 1);
        for (int k = 0; k < 4; ++k)
            at(2 + k, 5 - k, 1, 2 * k + 1);
        return;
    }
    case Glyph::Find:
    case Glyph::FindAgain:
    case Glyph::Replace: {
        // A magnifier; a second for "again", a pencil line for "replace".
        const auto lens = [&](int x, int y) {
            dc.FillSolidRect(x + 1, y, 4, 1, ink);
            dc.FillSolidRect(x + 1, y + 5, 4, 1, ink);
            dc.FillSolidRect(x, y + 1, 1, 4, ink);
            dc.FillSolidRect(x + 5, y + 1, 1, 4, ink);
            for (int k = 0; k < 4; ++k)
                dc.FillSolidRect(x + 5 + k, y + 5 + k, 2, 1, ink);
        };
        lens(1, 1);
        if (glyph == Glyph::FindAgain)
            lens(7, 3);
        if (glyph == Glyph::Replace)
            for (int k = 0; k < 6; ++k)
                dc.FillSolidRect(9 + k, 14 - k, 2, 1, red);
        return;
    }
    case Glyph::Open:
        dc.FillSolidRect(1, 4, 14, 10, RGB(220, 180, 60));
        dc.FillSolidRect(1, 3, 6, 1, RGB(220, 180, 60));
        dc.FrameRect(RECT{1, 4, 15, 14}, ink);
        return;
    case Glyph::Print:
        page(4, 1, 8, 6);
        dc.FillSolidRect(1, 6, 14, 6, RGB(120, 120, 120));
        // Drawn after the grey body so the printed sheet appears to come out in front of it.
        page(4, 10, 8, 5);
        return;
    case Glyph::Check:
        for (int k = 0; k < 4; ++k)
            dc.FillSolidRect(2 + k, 8 + k, 2, 2, RGB(30, 130, 30));
        for (int k = 0; k < 8; ++k)
            dc.FillSolidRect(6 + k, 11 - k, 2, 2, RGB(30, 130, 30));
        return;
    case Glyph::Help:
        // A question mark.
        dc.FillSolidRect(5, 2, 6, 2, RGB(30, 60, 170));
        dc.FillSolidRect(10, 3, 2, 4, RGB(30, 60, 170));
        dc.FillSolidRect(4, 3, 2, 2, RGB(30, 60, 170));
        dc.FillSolidRect(7, 7, 4, 2, RGB(30, 60, 170));
        dc.FillSolidRect(7, 9, 2, 2, RGB(30, 60, 170));
        dc.FillSolidRect(7, 12, 2, 2, RGB(30, 60, 170));
        return;
    case Glyph::Dict:
    case Glyph::Doc:
        // A book; the documentation one carries lines of text.
        dc.FillSolidRect(2, 1, 12, 14, glyph == Glyph::Dict ? RGB(30, 60, 170) : RGB(30, 110, 30));
        dc.FillSolidRect(4, 3, 8, 10, paper);
        for (int y = 4; y < 12; y += 2)
            dc.FillSolidRect(5, y, glyph == Glyph::Dict ? 3 : 6, 1, ink);
        return;
    case Glyph::Library:
        // The top drops as the height shrinks, 2 + k + 12 - k = 14, so the three sheets stand on
        // one base line; neighbours share a border column.
        for (int k = 0; k < 3; ++k)
            page(1 + 4 * k, 2 + k, 5, 12 - k);
        return;
    case Glyph::Links:
        for (int x0 : {1, 7}) {
            dc.FillSolidRect(x0 + 1, 5, 6, 1, ink);
            dc.FillSolidRect(x0 + 1, 10, 6, 1, ink);
            dc.FillSolidRect(x0, 6, 1, 4, ink);
            dc.FillSolidRect(x0 + 7, 6, 1, 4, ink);
        }
        return;
    case Glyph::Nav:
        page(1, 3, 8, 10);
        for (int k = 0; k < 4; ++k)
            dc.FillSolidRect(10 + k, 4 + k, 1, 8 - 2 * k, ink);
        return;
    case Glyph::Tween:
        // Two frames and the steps between them.
        page(1, 4, 5, 8);
        page(10, 4, 5, 8);
        for (int x = 7; x < 10; x += 2)
            dc.FillSolidRect(x, 7, 1, 2, ink);
        return;
    case Glyph::Edit:
        // A pencil, its point at the lower left.
        for (int k = 0; k < 9; ++k)
            dc.FillSolidRect(4 + k, 10 - k, 3, 2, RGB(0, 0, 128));
        dc.FillSolidRect(2, 12, 2, 2, ink);
        return;
    case Glyph::Collapse:
        // A title bar's minimise stroke.
        dc.FillSolidRect(1, 6, 7, 2, ink);
        return;
    case Glyph::Rotate:
        // Three sides of a ring and the arrow head that closes it.
        dc.FillSolidRect(4, 2, 8, 2, RGB(0, 0, 128));
        dc.FillSolidRect(2, 4, 2, 8, RGB(0, 0, 128));
        dc.FillSolidRect(4, 12, 8, 2, RGB(0, 0, 128));
        dc.FillSolidRect(12, 8, 2, 4, RGB(0, 0, 128));
        // The head narrows downwards from 7 pixels at row 5 to 1 at row 8, where the ring's right
        // side begins.
        for (int k = 0; k < 4; ++k)
            dc.FillSolidRect(9 + k, 5 + k, 7 - 2 * k, 1, red);
        return;
    case Glyph::Scale:
        // A small box in the corner of a large one, an arrow between.
        page(1, 1, 14, 14);
        dc.FillSolidRect(2, 9, 5, 5, RGB(0, 0, 128));
        for (int k = 0; k < 5; ++k)
            dc.FillSolidRect(8 + k, 7 - k, 2, 1, red);
        dc.FillSolidRect(10, 3, 3, 1, red);
        dc.FillSolidRect(12, 3, 1, 3, red);
        return;
    case Glyph::Shift:
        // Arrows to the four sides.
        dc.FillSolidRect(7, 2, 2, 12, RGB(0, 0, 128));
        dc.FillSolidRect(2, 7, 12, 2, RGB(0, 0, 128));
        for (int k = 1; k < 3; ++k) {
            dc.FillSolidRect(7 - k, 2 + k, 2 + 2 * k, 1, RGB(0, 0, 128));
            dc.FillSolidRect(7 - k, 13 - k, 2 + 2 * k, 1, RGB(0, 0, 128));
            dc.FillSolidRect(2 + k, 7 - k, 1, 2 + 2 * k, RGB(0, 0, 128));
            dc.FillSolidRect(13 - k, 7 - k, 1, 2 + 2 * k, RGB(0, 0, 128));
        }
        return;
    }
}

}  // namespace

HBITMAP GlyphBitmap(Glyph glyph)
{
    // One picture per glyph, kept for the program's life.
    static std::map<Glyph, HBITMAP> pictures;
    // operator[] adds a null entry for a new glyph; it is filled through this reference, and one
    // left null is tried again at the next call.
    HBITMAP& picture = pictures[glyph];
    if (!picture) {
        auto surface = std::make_unique<CDibSurface>();
        const int size = glyph == Glyph::Collapse ? 9 : kSize;
        surface->Create(size, size);
        {
            // The inner block ends the drawing context before the surface it draws on is given
            // away.
            CDC dc(surface.get());
            dc.FillRect(RECT{0, 0, size, size}, GetSysColor(COLOR_3DFACE));
            DrawGlyph(dc, glyph);
        }
        picture = CreateBitmapFromSurface(std::move(surface));
    }
    return picture;
}

void PutGlyphOnButton(HWND button, Glyph glyph)
{
    if (!IsWindow(button))
        return;
    HBITMAP picture = GlyphBitmap(glyph);
    // The type bits are cleared first because BS_TYPEMASK covers a number, not separate flags:
    // BS_PUSHBUTTON is 0, so without the clearing an owner-drawn button would stay owner-drawn.
    // Other style bits are kept.
    SetStyle(button, (GetStyle(button) & ~static_cast<std::uint32_t>(BS_TYPEMASK)) | BS_PUSHBUTTON | BS_BITMAP);
    SendMessage(button, BM_SETIMAGE, 0, reinterpret_cast<LPARAM>(picture));
}

}  // namespace ui
