// The plain look of the scroll bar and tab control classes (PaintDefault
// calls these).
#pragma once

#include "platform/ui/ListView.h"
#include "ui/Dc.h"

namespace ui {

// A list view's or tree's picture blended over what is drawn, by its alpha.
void DrawPicture(CDC& dc, const platform::ListViewImage& image, int x, int y);

void PaintScrollBarControl(CDC& dc, platform::HWND hwnd, const platform::RECT& client);
// The spin control: two arrow buttons, the held one pushed.
void PaintUpDown(CDC& dc, platform::HWND hwnd, const platform::RECT& client);
void PaintTabControl(CDC& dc, platform::HWND hwnd, const platform::RECT& client);
void PaintListView(CDC& dc, platform::HWND hwnd, const platform::RECT& client);
// The vertical scroll bar of a list, tree, list view or multi-line edit.
void PaintVerticalScrollBar(CDC& dc, platform::HWND hwnd);

}  // namespace ui
