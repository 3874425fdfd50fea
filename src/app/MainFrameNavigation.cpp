// The main window's "Navigation Overview..." command.
#include "app/MainFrame.h"
#include "document/ZevDoc.h"
#include "navigation.h"
#include "timeline/NavigationDlg.h"

void CMainFrame::MapNavigationCommands()
{
    OnCommandId(ID_NAVIGATION_OVERVIEW, [this] {
        if (!GetZevDoc() || !Usable())
            return;
        NavigationContext context;
        context.doc = GetZevDoc();
        context.refreshScore = [this] { RefreshScore(); };
        CNavigationDlg dialog(std::move(context));
        dialog.DoModal();
        // The stage shows the buttons' and frames' new actions.
        AfterKeyFramesChanged(State().m_CurrentFrame);
    });
    OnUpdateId(ID_NAVIGATION_OVERVIEW, [this](ui::CCmdUI* ui) { ui->Enable(GetZevDoc() && Usable()); });
}
