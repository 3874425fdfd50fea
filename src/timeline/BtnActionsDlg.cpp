/*
 * Hosts a single actions page in a stacked dialog: OnInitDialog adds and selects it, and
 * CreatePage builds it from the stored context and keeps a pointer for GetActionsPage.
 */
#include "timeline/BtnActionsDlg.h"

#include "buttonactions.h"
#include "platform/Messages.h"
#include "resource.h"

CBtnActionsDlg::CBtnActionsDlg(FrameEventsContext context, ui::CWnd* parent)
    : TStackedDialog(IDC_BTN_ACTIONS_PLACE, IDD_BTN_ACTIONS, parent), m_Context(std::move(context))
{
    // Set on the dialog's own copy before the page is built from it, so that the page sees the
    // flag.
    m_Context.buttonDialog = true;
}

TStackedPage* CBtnActionsDlg::CreatePage(platform::UINT pageId)
{
    if (pageId != IDD_FRAME_ACTIONS)
        return nullptr;
    m_pActionsPage = new CFrameActionsPage(m_Context, this);
    return m_pActionsPage;
}

bool CBtnActionsDlg::OnInitDialog()
{
    TStackedDialog::OnInitDialog();
    AddPage(IDD_FRAME_ACTIONS);
    SetPage(IDD_FRAME_ACTIONS);
    return true;
}

bool CBtnActionsDlg::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    // Enter closes the dialog as Escape does: the changes are in already.
    if (platform::LOWORD(wParam) == ui::IDOK)
        return TStackedDialog::OnCommand(ui::IDCANCEL, lParam);
    return TStackedDialog::OnCommand(wParam, lParam);
}
