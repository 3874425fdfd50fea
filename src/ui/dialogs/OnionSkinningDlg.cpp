/*
 * Edits a switch and two counts, each count in a box with a spin beside it. A box may hold more
 * than the spin's limit of 255, so the number in the box is the one that counts: WindowProc turns
 * a spin movement into a difference and adds it to the box, and OnCommand moves the spin after the
 * box has been typed in. Both keep m_SpinAt equal to the spin's last known position, without which
 * the next difference would be wrong.
 */
#include "ui/dialogs/OnionSkinningDlg.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "onionskin.h"
#include "platform/ui/UpDown.h"
#include "platform/ui/Window.h"

COnionSkinningDlg::COnionSkinningDlg(int on, int before, int after, ui::CWnd* parent)
    : CDialog(IDD_ONION_SKINNING, parent), m_On(on), m_Before(before), m_After(after)
{
}

void COnionSkinningDlg::DoDataExchange(ui::CDataExchange* dx)
{
    ui::DDX_Check(dx, IDC_ONION_ON, m_On);
    ui::DDX_Text(dx, IDC_ONION_BEFORE, m_Before);
    ui::DDX_Text(dx, IDC_ONION_AFTER, m_After);
}

namespace {

constexpr int kEdits[2] = {IDC_ONION_BEFORE, IDC_ONION_AFTER};
constexpr int kSpins[2] = {IDC_ONION_BEFORE_SPIN, IDC_ONION_AFTER_SPIN};

int SpinAt(platform::HWND spin)
{
    return static_cast<int>(platform::SendMessage(spin, platform::UDM_GETPOS32, 0, 0));
}

}  // namespace

bool COnionSkinningDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const int counts[2] = {m_Before, m_After};
    for (int i = 0; i < 2; ++i) {
        const platform::HWND spin = platform::GetDlgItem(m_hWnd, kSpins[i]);
        platform::SendMessage(spin, platform::UDM_SETRANGE32, 0, 255);
        platform::SendMessage(spin, platform::UDM_SETBUDDY,
                              reinterpret_cast<platform::WPARAM>(platform::GetDlgItem(m_hWnd, kEdits[i])), 0);
        platform::SendMessage(spin, platform::UDM_SETPOS32, 0, counts[i]);
        // Read back from the spin instead of taken from the count, which may be above 255, where
        // the spin cannot stand.
        m_SpinAt[i] = SpinAt(spin);
    }
    EnableCounts();
    return true;
}

platform::LRESULT COnionSkinningDlg::WindowProc(platform::UINT message, platform::WPARAM wParam,
                                                platform::LPARAM lParam)
{
    if (message == platform::WM_VSCROLL)
        for (int i = 0; i < 2; ++i) {
            const auto from = reinterpret_cast<platform::HWND>(lParam);
            // A scroll message without a control handle goes on to the base class; the null test
            // also keeps it from matching a spin that GetDlgItem did not find.
            if (!from || from != platform::GetDlgItem(m_hWnd, kSpins[i]))
                continue;
            // The step goes onto the number typed, which may lie past the
            // spin's range.
            const int step = SpinAt(from) - m_SpinAt[i];
            m_SpinAt[i] = SpinAt(from);
            const platform::HWND edit = platform::GetDlgItem(m_hWnd, kEdits[i]);
            const int number = std::atoi(platform::GetWindowText(edit).c_str());
            // With 300 in the box the spin stands at 255; one step down puts it at 254, so step is
            // -1 and the box becomes 299.
            platform::SetWindowText(edit, std::to_string(std::max(number + step, 0)));
            return 0;
        }
    return CDialog::WindowProc(message, wParam, lParam);
}

void COnionSkinningDlg::EnableCounts()
{
    // Asks the check box itself, because m_On changes only with the data exchange and is out of
    // date right after a click.
    const bool on = platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_ONION_ON), platform::BM_GETCHECK, 0, 0) != 0;
    for (int id : {IDC_ONION_BEFORE, IDC_ONION_AFTER, IDC_ONION_BEFORE_SPIN, IDC_ONION_AFTER_SPIN})
        platform::EnableWindow(platform::GetDlgItem(m_hWnd, id), on);
}

bool COnionSkinningDlg::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    const int id = static_cast<int>(platform::LOWORD(wParam));
    const unsigned code = platform::HIWORD(wParam);
    if (id == IDC_ONION_ON && code == platform::BN_CLICKED) {
        EnableCounts();
        return true;
    }
    // A count never goes below 0: a negative number becomes "0", the caret
    // after it. A lone minus is left to be typed on. The spin follows.
    if ((id == IDC_ONION_BEFORE || id == IDC_ONION_AFTER) && code == platform::EN_CHANGE) {
        const int i = id == IDC_ONION_BEFORE ? 0 : 1;
        const platform::HWND edit = platform::GetDlgItem(m_hWnd, id);
        const std::string text = platform::GetWindowText(edit);
        int number = std::atoi(text.c_str());
        if (number < 0) {
            number = 0;
            platform::SetWindowText(edit, "0");
            platform::SendMessage(edit, platform::EM_SETSEL, 1, 1);
        }
        const platform::HWND spin = platform::GetDlgItem(m_hWnd, kSpins[i]);
        // An empty box or a lone minus is not yet a number, so the spin stays where it was until a
        // digit follows.
        if (spin && !text.empty() && text != "-") {
            platform::SendMessage(spin, platform::UDM_SETPOS32, 0, std::min(number, 255));
            m_SpinAt[i] = SpinAt(spin);
        }
        return true;
    }
    return CDialog::OnCommand(wParam, lParam);
}

bool AskOnionSkinning(int& on, int& before, int& after, ui::CWnd* parent)
{
    COnionSkinningDlg dialog(on, before, after, parent);
    // Cancelling leaves the caller's three values untouched.
    if (dialog.DoModal() != ui::IDOK)
        return false;
    on = dialog.m_On;
    before = dialog.m_Before;
    after = dialog.m_After;
    return true;
}
