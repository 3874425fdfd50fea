// The help window behind every dialog's help button.
#include "app/ZevApp.h"
#include "contexthelp.h"
#include "ui/dialogs/ContextHelpDlg.h"

void CZevApp::ShowContextHelp(int helpId)
{
    lastHelpId = helpId;
    CContextHelpDlg help(helpId, IDD_CONTEXT_HELP);
    help.DoModal();
}
