// The "Button Actions and Sounds" dialog: one button's actions (run on its
// mouse events) and the sounds of its over and down states, on the pages
// of the frame events dialog. Modal; the caller reads Changed() afterwards.
#pragma once

#include "timeline/FrameEvents.h"

class CButtonEvents : public CFrameEvents {
public:
    // `context.button` is the button edited.
    using CFrameEvents::CFrameEvents;
    // The page list's row: 0 Actions, 1 Over Sound, 2 Down Sound.
    void ShowRow(int row);

protected:
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
};
