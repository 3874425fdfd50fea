#include "timeline/ButtonEvents.h"

#include "platform/Messages.h"
#include "platform/ui/Window.h"
#include "resource.h"
#include "timeline/FrameSoundPage.h"

using namespace platform;

bool CButtonEvents::OnInitDialog()
{
    TStackedDialog::OnInitDialog();
    platform::SetWindowText(m_hWnd, "Button Actions and Sounds");
    AddPage(IDD_FRAME_ACTIONS);
    // The over and down sounds share one page, which changes its sound with the row.
    AddPage(IDD_FRAME_SOUND);
    const HWND selector = platform::GetDlgItem(m_hWnd, IDC_FRAME_EVENTS_PAGES);
    for (const char* row : {"Actions", "Over Sound", "Down Sound"})
        platform::SendMessage(selector, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row));
    ShowRow(0);
    return true;
}

void CButtonEvents::ShowRow(int row)
{
    platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_FRAME_EVENTS_PAGES), LB_SETCURSEL, static_cast<WPARAM>(row));
    if (row == 0) {
        SetPage(IDD_FRAME_ACTIONS);
        return;
    }
    if (CFrameSoundPage* page = GetSoundPage())
        page->SetSlot(row == 1 ? CFrameSoundPage::Slot::Over : CFrameSoundPage::Slot::Down);
    SetPage(IDD_FRAME_SOUND);
}

bool CButtonEvents::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_FRAME_EVENTS_PAGES && HIWORD(wParam) == LBN_SELCHANGE) {
        const auto row = platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_FRAME_EVENTS_PAGES), LB_GETCURSEL);
        if (row >= 0 && row <= 2)
            ShowRow(static_cast<int>(row));
        return true;
    }
    return TStackedDialog::OnCommand(wParam, lParam);
}
