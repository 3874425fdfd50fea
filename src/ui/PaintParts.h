// The plain look of the scroll bar and tab control classes (PaintDefault
// calls these).
#pragma once

#include "ui/Dc.h"

namespace ui {

void PaintScrollBarControl(CDC& dc, platform::HWND hwnd, const platform::RECT& client);
void PaintTabControl(CDC& dc, platform::HWND hwnd, const platform::RECT& client);
void PaintListView(CDC& dc, platform::HWND hwnd, const platform::RECT& client);
// The vertical scroll bar of a list, tree, list view or multi-line edit.
void PaintVerticalScrollBar(CDC& dc, platform::HWND hwnd);

}  // namespace ui
