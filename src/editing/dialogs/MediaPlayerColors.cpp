/*
 * Shows a button for each colour of a set and opens the colour chooser when one is clicked. Ids,
 * buttons and colours are parallel arrays walked by one index, which leads from a clicked control
 * to the colour it edits.
 */
#include "editing/dialogs/MediaPlayerColors.h"

#include "editing/dialogs/ColorDlgs.h"
#include "mediaplayercolors.h"

namespace editing {

namespace {

// Entry i belongs to m_Buttons[i] and m_Colors[i], so reordering the ids moves a colour to another
// control.
constexpr int kButtonIds[CMediaPlayerColors::kCount] = {IDC_MPC_DISPLAY,  IDC_MPC_COMPONENT, IDC_MPC_BASE,
                                                        IDC_MPC_CONTROL1, IDC_MPC_CONTROL2,  IDC_MPC_CONTROL3};

}  // namespace

CMediaPlayerColors::CMediaPlayerColors(CEditingHost* host, ui::CWnd* parent)
    : CDialog(IDD_MEDIA_PLAYER_COLORS, parent), m_pHost(host)
{
}

bool CMediaPlayerColors::OnInitDialog()
{
    const bool result = CDialog::OnInitDialog();
    for (int i = 0; i < kCount; ++i) {
        m_Buttons[i].SubclassDlgItem(kButtonIds[i], this);
        m_Buttons[i].SetColor(m_Colors[i]);
    }
    return result;
}

bool CMediaPlayerColors::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    if (platform::HIWORD(wParam) == platform::BN_CLICKED)
        for (int i = 0; i < kCount; ++i) {
            if (platform::LOWORD(wParam) != kButtonIds[i])
                continue;
            CBasicColorNoTransDlg chooser(m_Colors[i], m_pHost, nullptr);
            // Leaving the chooser without OK keeps both colour and button as they were.
            if (chooser.DoModal() == platform::IDOK) {
                m_Colors[i] = chooser.GetColor();
                m_Buttons[i].SetColor(m_Colors[i]);
                m_Buttons[i].Invalidate(false);
            }
            return true;
        }
    // Other commands go to the base class.
    return CDialog::OnCommand(wParam, lParam);
}

}  // namespace editing
