/*
 * Shows a message under a caption chosen by the caller and records the check box as 0 or 1 in a
 * public field.
 */
#include "ui/dialogs/InfoAskAgain.h"

#include "resource.h"

CInfoAskAgain::CInfoAskAgain(std::string caption, std::string message, ui::CWnd* parent)
    : CDialog(IDD_INFO_ASK_AGAIN, parent), m_strMessage(std::move(message)), m_strCaption(std::move(caption)) {
    // Each click toggles the flag, so closing without data exchange keeps it.
    OnCommandId(IDC_DONT_SHOW_AGAIN, [this] { m_bDontShowAgain = !m_bDontShowAgain; });
}

void CInfoAskAgain::DoDataExchange(ui::CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    ui::DDX_Control(dx, IDC_INFO_MESSAGE, m_Message);
    ui::DDX_Check(dx, IDC_DONT_SHOW_AGAIN, m_bDontShowAgain);
}

bool CInfoAskAgain::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_strCaption);
    // m_Message reaches its control through DoDataExchange, so that exchange has to come before
    // this line.
    m_Message.SetWindowText(m_strMessage);
    return true;
}
