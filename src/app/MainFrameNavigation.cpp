// The main window's "Navigation Overview..." and "Edit Action Script..." commands.
#include "app/MainFrame.h"
#include "document/ZevDoc.h"
#include "navigation.h"
#include "timeline/NavigationDlg.h"
#include "timeline/ScriptEditorNavigation.h"

void CMainFrame::MapNavigationCommands()
{
    OnCommandId(ID_NAVIGATION_OVERVIEW, [this] {
        if (!GetZevDoc() || !Usable() || IsBonesMode())
            return;
        NavigationContext context;
        context.doc = GetZevDoc();
        context.refreshScore = [this] { RefreshScore(); };
        CNavigationDlg dialog(std::move(context));
        dialog.DoModal();
        // The stage shows the buttons' and frames' new actions.
        AfterKeyFramesChanged(State().m_CurrentFrame);
    });
    OnUpdateId(ID_NAVIGATION_OVERVIEW, [this](ui::CCmdUI* ui) {
        ui->Enable(GetZevDoc() && Usable() && !IsBonesMode());
    });
    OnCommandId(ID_EDIT_ACTION_SCRIPT, [this] {
        if (!GetZevDoc() || !Usable())
            return;
        CZevDoc& doc = *GetZevDoc();
        std::string text;
        CScriptEditorWithNavigationDlg dialog(text, doc.IsAS3(), doc.IsSwfVersion10OrLater(), doc, this);
        dialog.DoModal();
        // What the editor stored shows in the score and the overview.
        AfterKeyFramesChanged(State().m_CurrentFrame);
    });
    // The advanced and bones styles open as the HTML5 one here, so the
    // wizards style is where Flash movies get their frame scripts.
    OnUpdateId(ID_EDIT_ACTION_SCRIPT, [this](ui::CCmdUI* ui) {
        const int style = GetSkillLevel();
        ui->Enable(GetZevDoc() && Usable() &&
                   (style == ID_STYLE_ADVANCED || style == ID_STYLE_BONES || style == ID_STYLE_WIZARDS));
    });
}
