/*
 * Offers a list with a fixed first line and the caller's entries after it, handing back the line
 * picked, and a second dialog holding a single check box.
 */
#include "editing/dialogs/MorphSourceDlg.h"

#include "morphsource.h"
#include "platform/ui/Window.h"

namespace editing {

CMorphSourceDlg::CMorphSourceDlg(std::vector<std::string> entries, int chosen, ui::CWnd* parent)
    : ui::CDialog(IDD_MORPH_SOURCE, parent), m_Chosen(chosen), m_Entries(std::move(entries))
{
}

bool CMorphSourceDlg::OnInitDialog()
{
    ui::CDialog::OnInitDialog();
    platform::HWND list = platform::GetDlgItem(m_hWnd, IDC_MORPH_SOURCE_LIST);
    auto add = [list](const std::string& text) {
        platform::SendMessage(list, platform::LB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(text.c_str()));
    };
    // Goes in first, so entry k lands on line k + 1: with entries A and B, m_Chosen 2 selects B.
    // This needs an unsorted list box.
    add("None");
    for (const std::string& entry : m_Entries)
        add(entry);
    platform::SendMessage(list, platform::LB_SETCURSEL, static_cast<platform::WPARAM>(m_Chosen), 0);
    return true;
}

void CMorphSourceDlg::OnOK()
{
    const auto at = platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_MORPH_SOURCE_LIST), platform::LB_GETCURSEL, 0, 0);
    // LB_GETCURSEL gives a negative value without a selection, which counts as "None".
    m_Chosen = at < 0 ? 0 : static_cast<int>(at);
    ui::CDialog::OnOK();
}

CMorphingHints::CMorphingHints(int notRotation, ui::CWnd* parent)
    : ui::CDialog(IDD_MORPHING_HINTS, parent), m_bNotRotation(notRotation ? 1 : 0)
{
}

void CMorphingHints::DoDataExchange(ui::CDataExchange* dx)
{
    ui::DDX_Check(dx, IDC_MORPHING_NOT_ROTATION, m_bNotRotation);
}

}  // namespace editing
