#include "ui/dialogs/ContextHelpDlg.h"

#include <algorithm>
#include <string>

#include "contexthelp.h"
#include "platform/Folders.h"
#include "platform/Resources.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"

std::filesystem::path HelpPagePath(int helpId)
{
    std::string relative = platform::LoadString(static_cast<unsigned>(helpId));
    std::replace(relative.begin(), relative.end(), '\\', '/');
    return platform::ProgramFolder() / relative;
}

CContextHelpDlg::CContextHelpDlg(int helpId, platform::UINT templateId, ui::CWnd* parent)
    : CResizingDialog(templateId, parent), m_nHelpId(helpId)
{
    SetControlInfo(IDC_HELP_BROWSER, RSZ_SIZE_X | RSZ_SIZE_Y);
}

bool CContextHelpDlg::OnInitDialog()
{
    CResizingDialog::OnInitDialog();
    // A missing page shows the view's own message: nothing is checked here.
    platform::WebViewNavigate(platform::GetDlgItem(m_hWnd, IDC_HELP_BROWSER), HelpPagePath(m_nHelpId).string());
    return true;
}
