// The plain look of the scroll bar and tab control classes (PaintDefault
// calls these).
#pragma once

#include "ui/Dc.h"

namespace ui {

void PaintScrollBarControl(CDC& dc, platform::HWND hwnd, const platform::RECT& client);
void PaintTabControl(CDC& dc, platform::HWND hwnd, const platform::RECT& client);

}  // namespace ui
