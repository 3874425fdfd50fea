// The help window behind every dialog's help button, the own browser window
// for written pages, and the script editor's choosers.
#include "app/ZevApp.h"
#include "contexthelp.h"
#include "app/menus/XmlMenu.h"
#include "app/ScriptLibraryDlg.h"
#include "app/LinkNamePages.h"
#include "app/MainFrame.h"
#include "app/dialogs/WebBrowserDlg.h"
#include "document/ZevDoc.h"
#include "publish/ExportSettings.h"
#include "publish/ScriptVersion.h"
#include "ui/dialogs/ContextHelpDlg.h"

void CZevApp::ShowContextHelp(int helpId)
{
    lastHelpId = helpId;
    CContextHelpDlg help(helpId, IDD_CONTEXT_HELP);
    help.DoModal();
}

bool CZevApp::ShowInOwnBrowser(const std::string& page)
{
    if (m_Settings.nBrowser == 1)
        return false;
    CWebBrowserDlg browser(page);
    browser.DoModal();
    return true;
}

std::string CZevApp::ChooseFromXmlMenu(platform::HWND owner, const std::string& file, const std::string& attribute,
                                       int x, int y, platform::UINT baseId)
{
    CXmlMenu menu;
    std::string chosen;
    menu.ShowAt(chosen, owner, file, attribute, x, y, baseId);
    return chosen;
}

std::string CZevApp::ChooseFromScriptLibrary(platform::HWND /*owner*/)
{
    LoadScriptLibrary();
    std::vector<CScriptLibraryTreeItem*> roots;
    for (int i = 0; i < GetScriptLibraryRootCount(); ++i)
        roots.push_back(GetScriptLibraryRootAt(i));
    // Owned by no window, as the editor opens it.
    CScriptLibraryDlg dialog(roots);
    return dialog.DoModal() == ui::IDOK ? dialog.m_strInsertText : std::string();
}

void CZevApp::ShowLinkNames(platform::HWND /*owner*/)
{
    CZevDoc* doc = GetDocument();
    if (!doc)
        return;
    // A dialect just picked in the editor is the document's version to be.
    if (m_nPendingScriptVersion > 0 ? m_nPendingScriptVersion >= 9 : doc->IsAS3()) {
        CLinkNameTableAS3 table(*doc);
        table.DoModal();
    } else {
        CLinkNameTableAS1 table(*doc);
        table.DoModal();
    }
}

void CZevApp::ChangeScriptVersion(platform::HWND /*owner*/, int version) { m_nPendingScriptVersion = version; }

void CZevApp::ApplyScriptVersion()
{
    const int version = m_nPendingScriptVersion;
    m_nPendingScriptVersion = 0;
    CZevDoc* doc = GetDocument();
    if (!doc || version <= 0)
        return;
    bool changed = false;
    // Components take their form for the new version; going to ActionScript 3
    // takes out the actions it cannot run, with a report.
    const std::string removed = publish::ChangeExportVersion(*doc, version, &changed);
    if (!changed)
        return;
    // A version picked here is the one exported, whatever the export settings held.
    if (doc->m_SwfTargetVersion > 0)
        doc->m_SwfTargetVersion = version;
    doc->OnSwfVersionChanged();
    publish::ShowRemovedAS1Code(removed);
    if (auto* frame = dynamic_cast<CMainFrame*>(&MainFrame()))
        frame->UpdatePropertiesPanel();
}
