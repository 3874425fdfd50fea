#include "ui/dialogs/HttpLocalDlg.h"

#include "exportnotices.h"

CHttpLocalDlg::CHttpLocalDlg(ui::CWnd* parent) : CDialog(IDD_HTTP_LOCAL, parent)
{
    // Each click toggles the flag, so closing with Escape keeps the choice.
    OnCommandId(IDC_DONT_DISPLAY_AGAIN, [this] { m_bDontDisplayAgain = !m_bDontDisplayAgain; });
}

void CHttpLocalDlg::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ui::DDX_Check(dx, IDC_DONT_DISPLAY_AGAIN, m_bDontDisplayAgain);
}
