// The tip "Help" on the help button of the publishing windows.
#pragma once

#include "ui/Wnd.h"

namespace publish {

// Gives the window's help button (1674) its tip; the window relays its
// messages to `tip` from PreTranslateMessage.
inline void AttachHelpTip(ui::CToolTipCtrl& tip, ui::CWnd& window)
{
    if (!tip.Create(&window))
        return;
    tip.AddTool(window.GetDlgItem(1674), "Help");
    tip.Activate(true);
}

}  // namespace publish
