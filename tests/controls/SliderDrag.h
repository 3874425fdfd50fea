// Drags a trackbar's thumb with the mouse to a position of its range, each
// event handled before the next comes, as from a real display.
#pragma once

#include "platform/ui/Backend.h"
#include "platform/ui/Trackbar.h"
#include "platform/ui/Window.h"

inline void DragSliderTo(platform::HWND slider, int to) {
    using namespace platform;
    const RECT thumb = GetTrackbarThumbRect(slider), channel = GetTrackbarChannelRect(slider);
    const int min = static_cast<int>(SendMessage(slider, TBM_GETRANGEMIN)),
              max = static_cast<int>(SendMessage(slider, TBM_GETRANGEMAX));
    const POINT from = ClientToScreen(slider, POINT{(thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2});
    const int x = channel.left + static_cast<int>(static_cast<long long>(to - min) * channel.Width() / (max - min));
    const POINT target = ClientToScreen(slider, POINT{x, from.y});
    InjectMouseDown(from);
    PumpPostedMessages();
    InjectMouseMove(POINT{(from.x + target.x) / 2, from.y});
    PumpPostedMessages();
    InjectMouseMove(target);
    PumpPostedMessages();
    InjectMouseUp(target);
    PumpPostedMessages();
}
