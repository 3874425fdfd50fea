// "Media Player Color Options": the six colours of a media player's or slide
// show's controls, each chosen with the plain colour chooser.
#pragma once

#include <cstdint>

#include "ui/Wnd.h"
#include "ui/controls/ColorBtn.h"

class CEditingHost;

namespace editing {

class CMediaPlayerColors : public ui::CDialog {
public:
    // Display background, component background, control base, controls 1 to 3.
    static constexpr int kCount = 6;
    CMediaPlayerColors(CEditingHost* host, ui::CWnd* parent);
    bool OnInitDialog() override;

    // Set before the dialog opens; after OK the colours chosen.
    uint32_t m_Colors[kCount] = {};

protected:
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    bool PreTranslateMessage(platform::MSG* msg) override;

private:
    CEditingHost* m_pHost;
    ui::CToolTipCtrl m_ToolTip;
    ui::CColorBtn m_Buttons[kCount];
};

}  // namespace editing
