// The help picture and the tip "Help" on the help button of the publishing
// windows.
#pragma once

#include "platform/ui/Window.h"
#include "ui/ButtonGlyphs.h"
#include "ui/Wnd.h"

namespace publish {

// Gives the window's help button (1674) the help picture, where its
// template has a word, and its tip; the window relays its messages to `tip`
// from PreTranslateMessage.
inline void AttachHelpTip(ui::CToolTipCtrl& tip, ui::CWnd& window)
{
    ui::PutGlyphOnButton(platform::GetDlgItem(window.m_hWnd, 1674), ui::Glyph::Help);
    if (!tip.Create(&window))
        return;
    tip.AddTool(window.GetDlgItem(1674), "Help");
    tip.Activate(true);
}

}  // namespace publish
