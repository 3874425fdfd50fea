#include "ui/dialogs/OnionSkinningDlg.h"

#include <string>

#include "onionskin.h"
#include "platform/ui/Window.h"

COnionSkinningDlg::COnionSkinningDlg(int on, int before, int after, ui::CWnd* parent)
    : CDialog(IDD_ONION_SKINNING, parent), m_On(on), m_Before(before), m_After(after)
{
}

void COnionSkinningDlg::DoDataExchange(ui::CDataExchange* dx)
{
    ui::DDX_Check(dx, IDC_ONION_ON, m_On);
    ui::DDX_Text(dx, IDC_ONION_BEFORE, m_Before);
    ui::DDX_Text(dx, IDC_ONION_AFTER, m_After);
}

bool COnionSkinningDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    EnableCounts();
    return true;
}

void COnionSkinningDlg::EnableCounts()
{
    const bool on = platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_ONION_ON), platform::BM_GETCHECK, 0, 0) != 0;
    for (int id : {IDC_ONION_BEFORE, IDC_ONION_AFTER})
        platform::EnableWindow(platform::GetDlgItem(m_hWnd, id), on);
}

bool COnionSkinningDlg::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    const int id = static_cast<int>(platform::LOWORD(wParam));
    const unsigned code = platform::HIWORD(wParam);
    if (id == IDC_ONION_ON && code == platform::BN_CLICKED) {
        EnableCounts();
        return true;
    }
    // A count never goes below 0.
    if ((id == IDC_ONION_BEFORE || id == IDC_ONION_AFTER) && code == platform::EN_CHANGE) {
        const platform::HWND edit = platform::GetDlgItem(m_hWnd, id);
        const std::string text = platform::GetWindowText(edit);
        if (!text.empty() && text[0] == '-')
            platform::SetWindowText(edit, "0");
        return true;
    }
    return CDialog::OnCommand(wParam, lParam);
}

bool AskOnionSkinning(int& on, int& before, int& after, ui::CWnd* parent)
{
    COnionSkinningDlg dialog(on, before, after, parent);
    if (dialog.DoModal() != ui::IDOK)
        return false;
    on = dialog.m_On;
    before = dialog.m_Before;
    after = dialog.m_After;
    return true;
}
