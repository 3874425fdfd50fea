// Drawing one cell of an image strip (or a whole bitmap) onto a device
// context, as the bitmap buttons do.
#pragma once

#include "ui/Bitmaps.h"
#include "ui/Dc.h"
#include "ui/Wnd.h"

namespace ui {

// Copies the cell (srcX, 0, cx, cy) of the bitmap unscaled to (x, y); a source
// x of -1 draws the whole bitmap, greyed when `greyed` is set. Nothing for a
// missing bitmap.
void DrawBitmapCell(CDC& dc, platform::HBITMAP bitmap, int srcX, int cx, int cy, int x, int y, bool greyed = false);
// The cell greyed whatever its offset: its dark parts embossed in the
// shadow colour over a highlight, the way a bar shows a button it has
// turned off.
void DrawGreyedBitmapCell(CDC& dc, platform::HBITMAP bitmap, int srcX, int cx, int cy, int x, int y);
// The bitmap's size, (0, 0) when there is none.
SIZE BitmapSize(platform::HBITMAP bitmap);

// The item actions and states a draw-item request carries.
enum : unsigned { ODA_DRAWENTIRE = 0x1, ODA_SELECT = 0x2, ODA_FOCUS = 0x4 };
enum : unsigned { ODS_SELECTED = 0x1, ODS_DISABLED = 0x4, ODS_FOCUS = 0x10 };

// The item state of an owner-drawn button as it is now: ODS_SELECTED while
// pushed, ODS_DISABLED when disabled.
unsigned OwnerDrawState(const CWnd& button);

// Posts a menu command to the application's main window (the window the
// tool-palette host names, else the sender's top-level window).
void PostMainCommand(HWND from, int command);

}  // namespace ui
