// The horizontal scroll bar of a multi-line edit made with WS_HSCROLL: it
// runs below the text and counts pixels across the longest line.
#pragma once

#include "platform/ui/Controls.h"

namespace platform {

// pos: pixels scrolled across; count: the longest line's width, at least what
// is scrolled plus what shows; page: the width shown. Not shown without the style.
// Its thumb and parts are the shared ones (GetScrollThumbRect, ScrollBarPartAt).
ScrollBarInfo GetEditHorizontalBar(HWND edit);

}  // namespace platform
