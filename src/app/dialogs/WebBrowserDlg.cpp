/*
 * Loads m_strPage into the web view once the dialog's controls exist, then serves Replay and Help.
 * Sizing follows the rules set in the constructor, and Enter is swallowed.
 */
#include "app/dialogs/WebBrowserDlg.h"

#include "intro.h"
#include "model/MainFrameState.h"
#include "platform/Messages.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "ui/ButtonGlyphs.h"
#include "ui/UiHost.h"
#include "webbrowser.h"

CWebBrowserDlg::CWebBrowserDlg(std::string page, ui::CWnd* parent)
    : CResizingDialog(IDD_WEB_BROWSER, parent), m_strPage(std::move(page))
{
    // The page grows with the window both ways. Replay keeps to the bottom right corner, the hint
    // and Help to the bottom edge.
    SetControlInfo(IDC_WEB_BROWSER, RSZ_SIZE_X | RSZ_SIZE_Y);
    SetControlInfo(IDC_WEB_BROWSER_REPLAY, RSZ_MOVE_X | RSZ_MOVE_Y);
    SetControlInfo(IDC_WEB_BROWSER_HINT, RSZ_MOVE_Y);
    SetControlInfo(IDC_WEB_BROWSER_HELP, RSZ_MOVE_Y);
}

bool CWebBrowserDlg::OnInitDialog()
{
    CResizingDialog::OnInitDialog();
    ui::PutGlyphOnButton(platform::GetDlgItem(m_hWnd, IDC_WEB_BROWSER_HELP), ui::Glyph::Help);
    CenterWindow();
    platform::WebViewNavigate(platform::GetDlgItem(m_hWnd, IDC_WEB_BROWSER), m_strPage);
    return true;
}

bool CWebBrowserDlg::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    switch (platform::LOWORD(wParam)) {
    case IDC_WEB_BROWSER_REPLAY:
        platform::WebViewReload(platform::GetDlgItem(m_hWnd, IDC_WEB_BROWSER));
        return true;
    case IDC_WEB_BROWSER_HELP:
        // Users working in an HTML5 style get the help text written for it.
        ui::UiHost().ShowContextHelp(IsHtml5Style(GetMainFrameState().m_SkillLevel) ? IDS_BROWSER_ISSUES_HTML5_HELP
                                                                                    : IDS_BROWSER_ISSUES_HELP);
        return true;
    // The hidden default button takes Enter: the page keeps playing.
    case IDC_WEB_BROWSER_DEFAULT:
    case platform::IDOK:
        // Reporting the command as handled keeps it from the base class, so IDOK does not close
        // the dialog.
        return true;
    default: return CResizingDialog::OnCommand(wParam, lParam);
    }
}
