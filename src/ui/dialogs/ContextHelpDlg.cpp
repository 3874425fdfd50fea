/*
 * Turns a help id into a page in a web view. The id names a string that holds a path below the
 * program folder; HelpPageProblem checks that path, and OnInitDialog navigates either to the file
 * or to a generated page carrying the problem's text. The hints derived from it add a place on the
 * screen and a "don't show again" flag. The modal hint leaves that flag for its caller to read,
 * while the floating one passes each change to a callback, asks the main window to close it and
 * deletes itself at the end.
 */
#include "ui/dialogs/ContextHelpDlg.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "common/TextUtils.h"
#include "contexthelp.h"
#include "platform/Folders.h"
#include "platform/Resources.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"

namespace {

// A page of our own that says what is missing, in place of the help page.
std::string MissingPageAddress(const std::string& text)
{
    // The text can hold a path, so it is escaped before it joins the markup; a "<" or "&" in a
    // folder name would otherwise be read as HTML.
    const std::string html = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Help page missing</title>"
                             "<style>body{font-family:sans-serif;font-size:10pt;margin:8px}h1{font-size:12pt}</style>"
                             "</head><body><h1>Help page missing</h1><p>" +
                             HtmlEscape(text) + "</p></body></html>";
    static const char* digits = "0123456789ABCDEF";
    std::string address = "data:text/html;charset=utf-8,";
    // Works on the bytes of the UTF-8 text, not on characters: "<" (0x3C) becomes "%3C" and "é"
    // becomes "%C3%A9". The unsigned type keeps c >> 4 within 0 to 15, the range of the digit
    // table.
    for (unsigned char c : html) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (plain || c == '-' || c == '.' || c == '_' || c == '~') {
            address += static_cast<char>(c);
        } else {
            address += '%';
            address += digits[c >> 4];
            address += digits[c & 15];
        }
    }
    return address;
}

}  // namespace

std::filesystem::path HelpPagePath(int helpId)
{
    std::string relative = platform::LoadString(static_cast<unsigned>(helpId));
    // Backslashes would be ordinary name characters on a POSIX file system, so the string's
    // separators are turned before the join. An empty string leaves just the program folder, which
    // is why HelpPageProblem tests for that case.
    std::replace(relative.begin(), relative.end(), '\\', '/');
    return platform::ProgramFolder() / relative;
}

std::string HelpPageProblem(int helpId)
{
    std::string relative = platform::LoadString(static_cast<unsigned>(helpId));
    if (relative.empty())
        return "This copy of the program has no help page for topic " + std::to_string(helpId) + ".";
    std::replace(relative.begin(), relative.end(), '\\', '/');
    std::error_code ec;
    // With the error_code overload a path that cannot be examined counts as missing instead of
    // throwing.
    if (!std::filesystem::is_regular_file(platform::ProgramFolder() / relative, ec))
        return "The help page \"" + relative + "\" is missing from the program folder " +
               platform::ProgramFolder().string() + ".";
    return {};
}

CContextHelpDlg::CContextHelpDlg(int helpId, platform::UINT templateId, ui::CWnd* parent)
    : CResizingDialog(templateId, parent), m_nHelpId(helpId)
{
    SetControlInfo(IDC_HELP_BROWSER, RSZ_SIZE_X | RSZ_SIZE_Y);
}

bool CContextHelpDlg::OnInitDialog()
{
    CResizingDialog::OnInitDialog();
    const std::string problem = HelpPageProblem(m_nHelpId);
    // Needs the base call first, since the browser control has to exist before it can be looked
    // up.
    platform::WebViewNavigate(platform::GetDlgItem(m_hWnd, IDC_HELP_BROWSER),
                              problem.empty() ? HelpPagePath(m_nHelpId).string() : MissingPageAddress(problem));
    return true;
}

CHelpWithContinue::CHelpWithContinue(int titleId, int helpId, int x, int y, ui::CWnd* parent)
    : CContextHelpDlg(helpId, IDD_HELP_WITH_CONTINUE, parent), m_nTitleId(titleId), m_X(x), m_Y(y)
{
    SetControlInfo(ui::IDCANCEL, RSZ_MOVE_X | RSZ_MOVE_Y);
    SetControlInfo(IDC_HELP_DONT_SHOW, RSZ_MOVE_Y);
    // The flag is not read from the check box but flipped on each click, so it matches the box
    // only if both start unset.
    OnNotifyCode(IDC_HELP_DONT_SHOW, platform::BN_CLICKED, [this] { m_bDontShowAgain = !m_bDontShowAgain; });
}

bool CHelpWithContinue::OnInitDialog()
{
    CContextHelpDlg::OnInitDialog();
    SetWindowText(platform::LoadString(static_cast<unsigned>(m_nTitleId)));
    platform::SetWindowPos(m_hWnd, nullptr, m_X, m_Y, 0, 0, platform::SWP_NOSIZE | platform::SWP_NOZORDER);
    return true;
}

CFloatingHelpDlg::CFloatingHelpDlg(int helpId, ui::CWnd* frame, int x, int y, ui::CWnd* parent)
    : CContextHelpDlg(helpId, IDD_FLOATING_HELP, parent), m_X(x), m_Y(y), m_pFrame(frame)
{
    SetControlInfo(IDC_HELP_DONT_SHOW, RSZ_MOVE_Y);
    // The call is virtual, so a click in the HTML5 variant reaches that class's override although
    // the handler is registered here.
    OnNotifyCode(IDC_HELP_DONT_SHOW, platform::BN_CLICKED, [this] { OnDontShowAgain(); });
}

void CFloatingHelpDlg::OnDontShowAgain()
{
    m_bDontShowAgain = !m_bDontShowAgain;
    if (m_StoreDontAskSuggestions)
        m_StoreDontAskSuggestions(m_bDontShowAgain);
}

// Replaces the base version completely: only the HTML5 callback runs, and the suggestions setting
// stays untouched.
void CHtml5VideoFloatingHelpDlg::OnDontShowAgain()
{
    m_bDontShowAgain = !m_bDontShowAgain;
    if (m_StoreDontShowHtml5Video)
        m_StoreDontShowHtml5Video(m_bDontShowAgain);
}

bool CFloatingHelpDlg::OnInitDialog()
{
    CContextHelpDlg::OnInitDialog();
    platform::SetWindowPos(m_hWnd, nullptr, m_X, m_Y, 0, 0, platform::SWP_NOSIZE | platform::SWP_NOZORDER);
    return true;
}

platform::LRESULT CFloatingHelpDlg::WindowProc(platform::UINT message, platform::WPARAM wParam,
                                               platform::LPARAM lParam)
{
    // The main window closes it, so that its record of the hint stays true.
    if (message == platform::WM_CLOSE) {
        // Posted rather than sent, so this handler has returned before the main window acts on the
        // command. Leaving out the base call keeps the window open until then.
        if (m_pFrame && m_pFrame->m_hWnd)
            platform::PostMessage(m_pFrame->m_hWnd, platform::WM_COMMAND, kCmdCloseFloatingHelp, 0);
        return 0;
    }
    return CContextHelpDlg::WindowProc(message, wParam, lParam);
}

void CFloatingHelpDlg::PostNcDestroy()
{
    CContextHelpDlg::PostNcDestroy();
    if (m_Gone)
        m_Gone();
    // Must stay the last statement, as no member may be touched after it. It also means the object
    // has to come from new and must not be deleted by its owner as well.
    delete this;
}
