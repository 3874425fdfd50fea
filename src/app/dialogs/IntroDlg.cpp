/*
 * Shows one page in an embedded web view and fits the dialog around it. The constructor stores the
 * page, its size and settings read from the UI host. OnInitDialog applies them and calls
 * FitToContent, which must resize the window before it is centred. Button clicks arrive in
 * OnCommand, where the derived dialog takes the Tutorials button first and hands everything else
 * to the base class.
 */
#include "app/dialogs/IntroDlg.h"

#include <utility>

#include "intro.h"
#include "model/MainFrameState.h"
#include "platform/Messages.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "ui/ButtonGlyphs.h"
#include "ui/UiHost.h"

using platform::HWND;
using platform::LPARAM;
using platform::RECT;
using platform::UINT;
using platform::WPARAM;

// The hint flag and the skill level are read from the host once, at construction. Both are public,
// so a caller can replace them before the dialog opens.
CIntroDlg::CIntroDlg(UINT templateId, std::string page, int width, int height, std::string caption,
                     ui::CWnd* parent)
    : CDialog(templateId, parent), m_strCaption(std::move(caption)), m_strPage(std::move(page)), m_nWidth(width),
      m_nHeight(height), m_bAnimationMissing(ui::UiHost().AnimationMissingNotice()),
      m_nSkillLevel(ui::UiHost().SkillLevel())
{
}

bool CIntroDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_strCaption);
    ui::PutGlyphOnButton(platform::GetDlgItem(m_hWnd, IDC_INTRO_HELP), ui::Glyph::Help);
    if (HWND hint = platform::GetDlgItem(m_hWnd, IDC_INTRO_HINT))
        platform::ShowWindow(hint, m_bAnimationMissing ? platform::SW_SHOW : platform::SW_HIDE);
    platform::WebViewNavigate(platform::GetDlgItem(m_hWnd, IDC_INTRO_BROWSER), m_strPage);
    FitToContent();
    // Centred on the screen, whoever owns it.
    RECT r{};
    GetWindowRect(&r);
    const RECT work = platform::GetWorkArea();
    // Offset takes a distance, not a position, so the current left and top are subtracted from the
    // target. On a work area 1920 wide that starts at 0, a window 600 wide goes to left 660.
    r.Offset(work.left + (work.Width() - r.Width()) / 2 - r.left, work.top + (work.Height() - r.Height()) / 2 - r.top);
    r = platform::KeepOnWorkArea(r);
    platform::SetWindowPos(m_hWnd, nullptr, r.left, r.top, 0, 0,
                           platform::SWP_NOSIZE | platform::SWP_NOZORDER | platform::SWP_NOACTIVATE);
    return true;
}

void CIntroDlg::FitToContent()
{
    const HWND browser = platform::GetDlgItem(m_hWnd, IDC_INTRO_BROWSER);
    if (!m_hWnd || !browser)
        return;
    RECT now{};
    platform::GetWindowRect(browser, &now);
    // A 550 by 400 page needs a view of 572 by 403; if the template's view is 500 by 350, dx is 72
    // and dy is 53. Negative values shrink the window. Both must be worked out before the view is
    // moved.
    const int dx = m_nWidth + 22 - now.Width();
    const int dy = m_nHeight + 3 - now.Height();
    const RECT at = platform::ScreenToClient(m_hWnd, now);
    platform::MoveWindow(browser, at.left, at.top, m_nWidth + 22, m_nHeight + 3);
    auto shift = [this](int id, int byX, int byY) {
        const HWND control = platform::GetDlgItem(m_hWnd, id);
        // Controls a template lacks are skipped, so the same lists of ids work with and without
        // the Tutorials button.
        if (!control)
            return;
        RECT r{};
        platform::GetWindowRect(control, &r);
        const RECT c = platform::ScreenToClient(m_hWnd, r);
        platform::MoveWindow(control, c.left + byX, c.top + byY, c.Width(), c.Height());
    };
    for (int id : {static_cast<int>(platform::IDOK), IDC_INTRO_REPLAY, IDC_INTRO_TUTORIALS})
        shift(id, dx, dy);
    for (int id : {IDC_INTRO_HINT, IDC_INTRO_HELP})
        shift(id, 0, dy);
    RECT window{};
    platform::GetWindowRect(m_hWnd, &window);
    platform::SetWindowPos(m_hWnd, nullptr, 0, 0, window.Width() + dx, window.Height() + dy,
                 platform::SWP_NOMOVE | platform::SWP_NOZORDER | platform::SWP_NOACTIVATE);
}

bool CIntroDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (platform::LOWORD(wParam)) {
    case IDC_INTRO_REPLAY:
        platform::WebViewReload(platform::GetDlgItem(m_hWnd, IDC_INTRO_BROWSER));
        return true;
    case IDC_INTRO_HELP:
        ui::UiHost().ShowContextHelp(IsHtml5Style(m_nSkillLevel) ? IDS_BROWSER_ISSUES_HTML5_HELP
                                                                  : IDS_BROWSER_ISSUES_HELP);
        return true;
    default:
        return CDialog::OnCommand(wParam, lParam);
    }
}

CIntroWithLinksDlg::CIntroWithLinksDlg(std::string page, int width, int height, std::string caption,
                                       ui::CWnd* parent)
    : CIntroDlg(IDD_INTRO_WITH_LINKS, std::move(page), width, height, std::move(caption), parent)
{
}

bool CIntroWithLinksDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (platform::LOWORD(wParam) == IDC_INTRO_TUTORIALS) {
        // The click counts as handled even when no callback was set.
        if (m_OpenTutorials)
            m_OpenTutorials();
        return true;
    }
    return CIntroDlg::OnCommand(wParam, lParam);
}
