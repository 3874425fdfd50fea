/*
 * Edits the parameters of three web actions in modal dialogs. The script and page dialogs use no
 * data exchange: their control handlers copy each change into the member at once, so the member is
 * already current when OK closes them. The text area dialog exchanges its file name but reads the
 * chosen text field from the list in OnOK, where it also refuses an empty file name.
 */
#include "actions/Html5ActionDialogs.h"

#include <algorithm>
#include <vector>

#include "actiondialogs.h"
#include "html5actions.h"
#include "model/DocumentHost.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"
#include "platform/Ascii.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"

namespace actions {

namespace {

// Serves both as the typing limit of the edit control and as the cut on the text read back, since
// the control's limit doesn't hold for text set by the program.
constexpr std::size_t kMaxCode = 10000;

}  // namespace

// ---- "Javascript:" link

CJavascriptDlg::CJavascriptDlg(std::string code, ui::CWnd* parent)
    : CDialog(IDD_JAVASCRIPT_CODE, parent), m_strCode(std::move(code))
{
    // Copies the whole text on every change. The member therefore changes even if the dialog is
    // cancelled later, so callers should use it only after OK.
    OnNotifyCode(IDC_ACTION_COMMAND, platform::EN_CHANGE, [this] {
        m_strCode = platform::GetWindowText(platform::GetDlgItem(m_hWnd, IDC_ACTION_COMMAND));
        if (m_strCode.size() > kMaxCode)
            m_strCode.resize(kMaxCode);
    });
}

// The prefix is stored in the member as well as shown, so OK without any typing returns it.
bool CJavascriptDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // A new link starts from its prefix.
    if (m_strCode.empty())
        m_strCode = "Javascript:";
    const platform::HWND edit = platform::GetDlgItem(m_hWnd, IDC_ACTION_COMMAND);
    platform::SendMessage(edit, platform::EM_LIMITTEXT, static_cast<platform::WPARAM>(kMaxCode));
    platform::SetWindowText(edit, m_strCode);
    return true;
}

// ---- jQuery Mobile page link

CJQueryGoToPageDlg::CJQueryGoToPageDlg(int page, ui::CWnd* parent) : CDialog(IDD_JQUERY_GO_TO_PAGE, parent), m_nPage(page)
{
    // A selection of -1 is ignored, which leaves the page given at the start in place.
    OnNotifyCode(IDC_JQUERY_PAGES, platform::CBN_SELCHANGE, [this] {
        const int chosen = platform::GetListSelection(platform::GetDlgItem(m_hWnd, IDC_JQUERY_PAGES));
        if (chosen >= 0)
            m_nPage = chosen;
    });
}

bool CJQueryGoToPageDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const platform::HWND list = platform::GetDlgItem(m_hWnd, IDC_JQUERY_PAGES);
    const CDocumentHost& host = GetDocumentHost();
    // The scenes are added in index order, and the handler stores the list position directly as
    // the page. With three scenes, a given page of 5 selects nothing but stays 5 until the user
    // chooses an entry.
    const int count = host.GetSceneCount();
    for (int i = 0; i < count; ++i) {
        const std::string name = host.GetSceneName(i);
        platform::SendMessage(list, platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(name.c_str()));
    }
    // An index past the list selects nothing.
    platform::SendMessage(list, platform::CB_SETCURSEL,
                          static_cast<platform::WPARAM>(m_nPage >= 0 && m_nPage < count ? m_nPage : -1));
    return true;
}

// ---- text area loader

CLoadTextAreaHtml5Dlg::CLoadTextAreaHtml5Dlg(std::string object, std::string file, ui::CWnd* parent)
    : CHelpedDialog(IDD_LOAD_TEXT_AREA, IDS_LOAD_TEXT_AREA_HELP, parent),
      m_strObject(std::move(object)),
      m_strTextFile(std::move(file))
{
}

// Only the file name is exchanged; the text field is read separately in OnOK.
void CLoadTextAreaHtml5Dlg::DoDataExchange(ui::CDataExchange* dx)
{
    CHelpedDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_ACTION_URL, m_strTextFile);
}

// Lists the names of the current movie's text fields; without a movie the list stays empty. Names
// that are equal apart from letter case keep the movie's order, which the stable sort guarantees.
bool CLoadTextAreaHtml5Dlg::OnInitDialog()
{
    CHelpedDialog::OnInitDialog();
    std::vector<std::string> names;
    if (const CZevMovie* movie = GetDocumentHost().GetCurrentMovie())
        for (int i = 0; i < movie->GetShapeParentCount(); ++i)
            if (const CShapeParent* shape = movie->GetShapeParent(i); shape && shape->IsTextField()) {
                std::string name;
                shape->GetName(name);
                names.push_back(name);
            }
    // A sorted list, letter case aside.
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return platform::AsciiLower(a) < platform::AsciiLower(b);
    });
    const platform::HWND list = platform::GetDlgItem(m_hWnd, IDC_ACTION_TEXT_OBJECT);
    for (const std::string& name : names)
        platform::SendMessage(list, platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(name.c_str()));
    int chosen = -1;
    // An empty object takes the first name straight away, matching the entry shown as selected.
    if (m_strObject.empty() && !names.empty()) {
        chosen = 0;
        m_strObject = names.front();
    } else {
        // The comparison is exact, and the first of several equal names is selected. An unknown
        // name leaves chosen at -1, which clears the selection.
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == m_strObject) {
                chosen = static_cast<int>(i);
                break;
            }
    }
    platform::SendMessage(list, platform::CB_SETCURSEL, static_cast<platform::WPARAM>(chosen));
    return true;
}

void CLoadTextAreaHtml5Dlg::OnOK()
{
    // Reads the file name from its control first, because the test below would otherwise see the
    // old value. A failed exchange leaves the dialog open.
    if (!UpdateData(true))
        return;
    // Returning without EndDialog keeps the dialog open after the message, so the user can fill in
    // the name and press OK again.
    if (m_strTextFile.empty()) {
        platform::AfxMessageBox("Missing text file", platform::MB_OK);
        return;
    }
    // No entry chosen (a movie without text fields, or a name it lacks)
    // keeps the given name rather than inventing one.
    const platform::HWND list = platform::GetDlgItem(m_hWnd, IDC_ACTION_TEXT_OBJECT);
    const std::vector<std::string> names = platform::GetListItems(list);
    const int chosen = platform::GetListSelection(list);
    if (chosen >= 0 && chosen < static_cast<int>(names.size()))
        m_strObject = names[static_cast<std::size_t>(chosen)];
    // Closes the dialog directly, as the exchange has already been done at the top.
    EndDialog(platform::IDOK);
}

}  // namespace actions
