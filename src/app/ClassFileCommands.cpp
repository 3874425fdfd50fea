#include "app/ClassFileCommands.h"

#include <algorithm>
#include <string>

#include "actions/ScriptEditorDlg.h"
#include "app/MainFrame.h"
#include "app/ZevApp.h"
#include "classpaths.h"
#include "common/Registry.h"
#include "common/TextFile.h"
#include "document/ZevDoc.h"
#include "model/movie/ZevMovie.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "scripteditor.h"
#include "ui/dialogs/ContextHelpDlg.h"
#include "ui/dialogs/FileDialog.h"
#include "ui/dialogs/FolderChoosers.h"
#include "ui/dialogs/SmallDialogs.h"

namespace {

constexpr platform::UINT kNewClass = 33247;
constexpr platform::UINT kOpenClass = 33248;
constexpr platform::UINT kDocumentClass = 33260;
constexpr platform::UINT kRootPathsForClasses = 33251;

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

CSharedClassPathsDlg::CSharedClassPathsDlg(std::vector<std::string> paths, ui::CWnd* parent)
    : CDialog(IDD_SHARED_CLASS_PATHS, parent), m_Paths(std::move(paths))
{
}

bool CSharedClassPathsDlg::OnInitDialog()
{
    const bool result = CDialog::OnInitDialog();
    Fill(m_Paths.empty() ? -1 : 0);
    return result;
}

void CSharedClassPathsDlg::Fill(int selected)
{
    const platform::HWND list = platform::GetDlgItem(m_hWnd, IDC_SCP_LIST);
    platform::SendMessage(list, platform::LB_RESETCONTENT, 0, 0);
    for (const std::string& path : m_Paths)
        platform::SendMessage(list, platform::LB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(path.c_str()));
    platform::SendMessage(list, platform::LB_SETCURSEL, static_cast<platform::WPARAM>(selected), 0);
}

int CSharedClassPathsDlg::Selected() const
{
    const auto at = platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_SCP_LIST), platform::LB_GETCURSEL, 0, 0);
    return at >= 0 && at < static_cast<long long>(m_Paths.size()) ? static_cast<int>(at) : -1;
}

bool CSharedClassPathsDlg::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    if (platform::HIWORD(wParam) != platform::BN_CLICKED)
        return CDialog::OnCommand(wParam, lParam);
    const int at = Selected();
    switch (platform::LOWORD(wParam)) {
    case IDC_SCP_ADD: {
        std::string folder;
        if (m_ChooseFolder) {
            folder = m_ChooseFolder(at >= 0 ? m_Paths[static_cast<size_t>(at)] : std::string());
        } else {
            CFolderDialog chooser("Choose a root folder for classes", at >= 0 ? m_Paths[static_cast<size_t>(at)].c_str() : "",
                                  this, 0);
            if (chooser.DoModal() == platform::IDOK)
                folder = chooser.GetFolderPath();
        }
        if (folder.empty())
            return true;
        // A folder listed twice would only be searched twice.
        auto found = std::find(m_Paths.begin(), m_Paths.end(), folder);
        if (found == m_Paths.end())
            found = m_Paths.insert(m_Paths.end(), folder);
        Fill(static_cast<int>(found - m_Paths.begin()));
        return true;
    }
    case IDC_SCP_REMOVE:
        if (at >= 0) {
            m_Paths.erase(m_Paths.begin() + at);
            Fill(std::min(at, static_cast<int>(m_Paths.size()) - 1));
        }
        return true;
    case IDC_SCP_UP:
    case IDC_SCP_DOWN: {
        const int to = platform::LOWORD(wParam) == IDC_SCP_UP ? at - 1 : at + 1;
        if (at >= 0 && to >= 0 && to < static_cast<int>(m_Paths.size())) {
            std::swap(m_Paths[static_cast<size_t>(at)], m_Paths[static_cast<size_t>(to)]);
            Fill(to);
        }
        return true;
    }
    default:
        return CDialog::OnCommand(wParam, lParam);
    }
}

bool EnsureAs3ForClasses(CZevDoc& doc)
{
    if (doc.IsAS3())
        return true;
    const int answer = platform::AfxMessageBox(
        "In order to create or edit a class, the editor must be set for Action Script 3.0.\n\n"
        "Do you want the Flash export to be changed to version 9 with Action Script 3.0 capability?",
        platform::MB_YESNO | platform::MB_ICONQUESTION);
    if (answer != platform::IDYES)
        return false;
    doc.m_SwfVersion = 9;
    doc.SetModifiedFlag();
    return true;
}

void MapClassFileCommands(CMainFrame& frame)
{
    // The class editor writes the file itself: nothing comes back to the document.
    const auto editClass = [](CZevDoc& doc, std::string text, CMainFrame& parent) {
        actions::CPackageScriptEditorDlg editor(text, true, doc.IsSwfVersion10OrLater(), &parent);
        editor.DoModal();
    };
    // The document both class commands work on, once it takes classes.
    const auto classDocument = [&frame]() -> CZevDoc* {
        CZevDoc* doc = frame.GetZevDoc();
        if (!doc || frame.IsPlayerRunning())
            return nullptr;
        frame.EndCurrentOperation(true, true);
        return EnsureAs3ForClasses(*doc) ? doc : nullptr;
    };
    frame.OnCommandId(kNewClass, [&frame, editClass, classDocument] {
        CZevDoc* doc = classDocument();
        if (!doc)
            return;
        AppSettings& settings = frame.GetApp().Settings();
        if (!settings.bDontAskSaveClass) {
            CHelpWithContinue help(IDS_SAVE_CLASS_TITLE, IDS_SAVE_CLASS_HELP_PAGE, 175, 5, &frame);
            help.DoModal();
            settings.bDontAskSaveClass = help.m_bDontShowAgain;
        }
        editClass(*doc, std::string(), frame);
    });
    frame.OnCommandId(kOpenClass, [&frame, editClass, classDocument] {
        CZevDoc* doc = classDocument();
        if (!doc)
            return;
        ui::CFileDialog dialog(true, "as", {}, ui::CFileDialog::OFN_PATHMUSTEXIST | ui::CFileDialog::OFN_FILEMUSTEXIST,
                               platform::LoadString(IDS_CLASS_FILE_FILTER), frame.m_hWnd);
        if (dialog.DoModal() != platform::IDOK)
            return;
        std::string text;
        // A file that cannot be read says so and opens nothing.
        if (ReadTextFile(dialog.GetPathName(), text))
            editClass(*doc, std::move(text), frame);
    });
    for (platform::UINT id : {kNewClass, kOpenClass})
        frame.OnUpdateId(id, [&frame](ui::CCmdUI* ui) {
            ui->Enable(frame.GetZevDoc() != nullptr && !frame.IsPlayerRunning());
        });
    frame.OnCommandId(kDocumentClass, [&frame] {
        CZevDoc* doc = frame.GetZevDoc();
        if (!doc || !doc->GetMovie() || frame.IsPlayerRunning())
            return;
        frame.EndCurrentOperation(true, true);
        if (!EnsureAs3ForClasses(*doc))
            return;
        CZevMovie& main = *doc->GetMovie();
        CDocumentClass dialog(main.m_ClassName, &frame);
        if (dialog.DoModal() != platform::IDOK)
            return;
        const std::string name = Trimmed(dialog.m_strClassName);
        if (name == main.m_ClassName)
            return;
        main.m_ClassName = name;
        doc->SetModifiedFlag();
    });
    frame.OnUpdateId(kDocumentClass, [&frame](ui::CCmdUI* ui) {
        ui->Enable(frame.GetZevDoc() != nullptr && !frame.IsPlayerRunning());
    });
    frame.OnCommandId(kRootPathsForClasses, [&frame] {
        CZevDoc* doc = frame.GetZevDoc();
        if (!doc || frame.IsPlayerRunning())
            return;
        frame.EndCurrentOperation(true, true);
        if (!EnsureAs3ForClasses(*doc))
            return;
        CZevApp& app = frame.GetApp();
        CSharedClassPathsDlg dialog(app.GetSharedClassPaths(), &frame);
        if (dialog.DoModal() != platform::IDOK)
            return;
        app.m_SharedClassPaths = dialog.m_Paths;
        // The next start reads them back.
        CRegistry().WriteMultiString(kSettingsKey, "SharedClassPaths", dialog.m_Paths);
    });
    frame.OnUpdateId(kRootPathsForClasses, [&frame](ui::CCmdUI* ui) {
        ui->Enable(frame.GetZevDoc() != nullptr && !frame.IsPlayerRunning());
    });
}
