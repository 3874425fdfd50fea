// The horizontal scroll bar of a multi-line edit made with WS_HSCROLL: it
// runs below the text and counts pixels across the longest line.
#pragma once

#include "platform/ui/Controls.h"

namespace platform {

// pos: pixels scrolled across; count: the longest line's width, at least what
// is scrolled plus what shows; page: the width shown. Not shown without the style.
ScrollBarInfo GetEditHorizontalBar(HWND edit);
// The thumb inside a horizontal bar; empty when everything fits.
RECT GetHorizontalThumbRect(const ScrollBarInfo& info);
// SB_LINEUP (the left arrow), SB_LINEDOWN, SB_PAGEUP, SB_PAGEDOWN, SB_THUMBTRACK, or -1.
int HorizontalBarHit(const ScrollBarInfo& info, POINT client);

}  // namespace platform
