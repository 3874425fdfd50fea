/*
 * Paints bitmap cells pixel by pixel, either copied or embossed as disabled, and holds two small
 * helpers for owner-drawn buttons. Both public drawing functions check the surface and end in
 * DrawCell, which clips to the source.
 */
#include "ui/controls/BitmapCell.h"

#include <algorithm>

#include "render/surface/PixelFormat.h"
#include "ui/controls/ToolPaletteHost.h"

namespace ui {

using namespace platform;

SIZE BitmapSize(HBITMAP bitmap) {
    const CDibSurface* s = BitmapSurface(bitmap);
    return s ? SIZE{s->GetWidth(), s->GetHeight()} : SIZE{0, 0};
}

namespace {

void DrawCell(CDC& dc, const CDibSurface& s, int srcX, int cx, int cy, int x, int y, bool greyed) {
    const std::uint32_t* bits = s.GetBits();
    const int w = s.GetWidth(), h = s.GetHeight();
    // Clipping keeps the picture's place: a cell at 32 of width 16 in a strip 40 wide draws
    // columns 32 to 39 at x to x + 7.
    const int left = std::max(srcX, 0), right = std::min(srcX + cx, w), bottom = std::min(cy, h);
    if (!greyed) {
        for (int row = 0; row < bottom; ++row)
            for (int col = left; col < right; ++col)
                dc.SetPixel(x + col - srcX, y + row, render::ColorRefFromPixel(bits[row * w + col]));
        return;
    }
    // The greyed look: the dark parts of the picture embossed, a highlight
    // one pixel down and right under a shadow.
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW), light = GetSysColor(COLOR_BTNHIGHLIGHT);
    // The weights add up to 1000, so the limit is a luminance of 192: a grey of 191 counts as
    // dark, 192 does not.
    auto ink = [&](int col, int row) {
        const COLORREF c = render::ColorRefFromPixel(bits[row * w + col]);
        const int r = c & 0xFF, g = c >> 8 & 0xFF, b = c >> 16 & 0xFF;
        return r * 299 + g * 587 + b * 114 < 192000;
    };
    // The highlight needs its own full pass before the shadow; in a single pass it would overwrite
    // shadow pixels already drawn. It reaches one pixel beyond the cell, and light pixels leave
    // the background as it is.
    for (int row = 0; row < bottom; ++row)
        for (int col = left; col < right; ++col)
            if (ink(col, row))
                dc.SetPixel(x + col - srcX + 1, y + row + 1, light);
    for (int row = 0; row < bottom; ++row)
        for (int col = left; col < right; ++col)
            if (ink(col, row))
                dc.SetPixel(x + col - srcX, y + row, shadow);
}

}  // namespace

void DrawBitmapCell(CDC& dc, HBITMAP bitmap, int srcX, int cx, int cy, int x, int y, bool greyed) {
    const CDibSurface* s = BitmapSurface(bitmap);
    if (!s || !s->IsCreated())
        return;
    // A cell of a strip is copied as it is; only a whole bitmap greys.
    if (srcX == -1)
        DrawCell(dc, *s, 0, s->GetWidth(), s->GetHeight(), x, y, greyed);
    else
        DrawCell(dc, *s, srcX, cx, cy, x, y, false);
}

// An offset of -1 has no special meaning here, unlike in DrawBitmapCell.
void DrawGreyedBitmapCell(CDC& dc, HBITMAP bitmap, int srcX, int cx, int cy, int x, int y) {
    const CDibSurface* s = BitmapSurface(bitmap);
    if (s && s->IsCreated())
        DrawCell(dc, *s, srcX, cx, cy, x, y, true);
}

unsigned OwnerDrawState(const CWnd& button) {
    unsigned state = 0;
    // Bit 4 of the button state is the pushed flag.
    if (button.SendMessage(BM_GETSTATE) & 4)
        state |= ODS_SELECTED;
    if (!button.IsWindowEnabled())
        state |= ODS_DISABLED;
    return state;
}

// Posted rather than sent, so the command runs after the caller's mouse handling has returned.
// Without any window to take it, the command is dropped.
void PostMainCommand(HWND from, int command) {
    HWND main = ToolPaletteHost().MainWindow();
    if (!main)
        main = GetTopLevel(from);
    if (main)
        PostMessage(main, WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

}  // namespace ui
