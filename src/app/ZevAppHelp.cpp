// The help window behind every dialog's help button.
#include "app/ZevApp.h"
#include "contexthelp.h"
#include "app/menus/XmlMenu.h"
#include "ui/dialogs/ContextHelpDlg.h"

void CZevApp::ShowContextHelp(int helpId)
{
    lastHelpId = helpId;
    CContextHelpDlg help(helpId, IDD_CONTEXT_HELP);
    help.DoModal();
}

std::string CZevApp::ChooseFromXmlMenu(platform::HWND owner, const std::string& file, const std::string& attribute,
                                       int x, int y, platform::UINT baseId)
{
    CXmlMenu menu;
    std::string chosen;
    menu.ShowAt(chosen, owner, file, attribute, x, y, baseId);
    return chosen;
}
