/*
 * Runs two dialogs built on one dialog template. OnInitDialog registers the pages, and CreatePage
 * builds them from the stored context and keeps a pointer to each. In the first dialog a selection
 * in the page list goes through OnCommand and ShowRow to SetPage; the second has one fixed page.
 * Both gather their result in OnCancel, to which Enter is routed as the cancel command, so
 * Changed() has its final value only after that.
 */
#include "timeline/ButtonEvents.h"

#include "model/shape/ShapeParent.h"
#include "platform/Messages.h"
#include "platform/ui/Window.h"
#include "resource.h"
#include "timeline/FrameSoundPage.h"

using namespace platform;

CButtonEvents::CButtonEvents(FrameEventsContext context, ui::CWnd* parent)
    : TStackedDialog(IDC_FRAME_EVENTS_PLACEHOLDER, IDD_BUTTON_EVENTS, parent),
      m_Context(std::move(context))
{
}

// Rows and m_pageIds are matched by position, so the list box must keep insertion order: sorted,
// it would show Down Sound above Over Sound and each would open the other's page.
void CButtonEvents::AddRow(UINT pageId, const char* name)
{
    AddPage(pageId);
    platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_FRAME_EVENTS_PAGES), LB_ADDSTRING, 0,
                          reinterpret_cast<LPARAM>(name));
    m_pageIds.push_back(pageId);
}

bool CButtonEvents::OnInitDialog()
{
    TStackedDialog::OnInitDialog();
    AddRow(IDD_FRAME_ACTIONS, "Actions");
    AddRow(IDD_FRAME_SOUND, "Over Sound");
    AddRow(IDD_DOWN_SOUND, "Down Sound");
    ShowRow(0);
    return true;
}

TStackedPage* CButtonEvents::CreatePage(UINT pageId)
{
    // Without a button the sound pages start with no sound and a loop count of 0.
    CShapeParent* button = m_Context.button;
    switch (pageId) {
    case IDD_FRAME_ACTIONS:
        m_pActionsPage = new CButtonActionsPage(m_Context, this);
        return m_pActionsPage;
    case IDD_FRAME_SOUND:
        m_pOverSoundPage = new COverSoundPage(m_Context, button ? button->GetOverSound() : nullptr,
                                              button ? button->GetOverSoundLoops() : 0, this);
        return m_pOverSoundPage;
    case IDD_DOWN_SOUND:
        m_pDownSoundPage = new CDownSoundPage(m_Context, button ? button->GetDownSound() : nullptr,
                                              button ? button->GetDownSoundLoops() : 0, this);
        return m_pDownSoundPage;
    default:
        return nullptr;
    }
}

void CButtonEvents::ShowRow(int row)
{
    // LB_GETCURSEL gives -1 when no row is selected; that ends here and the current page stays.
    if (row < 0 || row >= static_cast<int>(m_pageIds.size()))
        return;
    // Selecting a row by message sends no LBN_SELCHANGE, so this does not come back through
    // OnCommand.
    platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_FRAME_EVENTS_PAGES), LB_SETCURSEL, static_cast<WPARAM>(row));
    SetPage(m_pageIds[static_cast<size_t>(row)]);
}

bool CButtonEvents::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_FRAME_EVENTS_PAGES && HIWORD(wParam) == LBN_SELCHANGE) {
        ShowRow(static_cast<int>(
            platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_FRAME_EVENTS_PAGES), LB_GETCURSEL)));
        return true;
    }
    // Enter closes as the close box does: the sounds are written back either way.
    if (LOWORD(wParam) == ui::IDOK)
        return TStackedDialog::OnCommand(ui::IDCANCEL, lParam);
    return TStackedDialog::OnCommand(wParam, lParam);
}

void CButtonEvents::OnCancel()
{
    // Every way out keeps the sounds chosen: they were added to the movie
    // already, and dropping them here would lose the user's choice.
    if (CShapeParent* button = m_Context.button) {
        // A page pointer is null until CreatePage has made that page. A sound page that was never
        // made leaves the button's sound and loop count as they were.
        if (m_pOverSoundPage)
            button->SetOverSound(m_pOverSoundPage->GetSound());
        if (m_pDownSoundPage)
            button->SetDownSound(m_pDownSoundPage->GetSound());
        if (m_pOverSoundPage)
            button->SetOverSoundLoops(m_pOverSoundPage->GetLoops());
        if (m_pDownSoundPage)
            button->SetDownSoundLoops(m_pDownSoundPage->GetLoops());
    }
    // Worked out before the base class handles the cancel, while the pages can still be asked. A
    // page that was never made counts as unchanged.
    m_bChanged = (m_pActionsPage && m_pActionsPage->Modified()) ||
                 (m_pOverSoundPage && m_pOverSoundPage->Modified()) ||
                 (m_pDownSoundPage && m_pDownSoundPage->Modified());
    TStackedDialog::OnCancel();
}

CJQueryButtonEvents::CJQueryButtonEvents(FrameEventsContext context, ui::CWnd* parent)
    : TStackedDialog(IDC_FRAME_EVENTS_PLACEHOLDER, IDD_BUTTON_EVENTS, parent),
      m_Context(std::move(context))
{
}

bool CJQueryButtonEvents::OnInitDialog()
{
    TStackedDialog::OnInitDialog();
    // The template is shared with CButtonEvents, so the title is replaced here and the page list
    // gets a single row.
    platform::SetWindowText(m_hWnd, "Button Actions");
    AddPage(IDD_FRAME_ACTIONS);
    const HWND selector = platform::GetDlgItem(m_hWnd, IDC_FRAME_EVENTS_PAGES);
    platform::SendMessage(selector, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Actions"));
    SetPage(IDD_FRAME_ACTIONS);
    platform::SendMessage(selector, LB_SETCURSEL, 0);
    return true;
}

TStackedPage* CJQueryButtonEvents::CreatePage(UINT pageId)
{
    if (pageId != IDD_FRAME_ACTIONS)
        return nullptr;
    m_pActionsPage = new CButtonActionsPage(m_Context, this);
    return m_pActionsPage;
}

bool CJQueryButtonEvents::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_FRAME_EVENTS_PAGES && HIWORD(wParam) == LBN_SELCHANGE)
        return true;  // one row only
    if (LOWORD(wParam) == ui::IDOK)
        return TStackedDialog::OnCommand(ui::IDCANCEL, lParam);
    return TStackedDialog::OnCommand(wParam, lParam);
}

void CJQueryButtonEvents::OnCancel()
{
    m_bChanged = m_pActionsPage && m_pActionsPage->Modified();
    TStackedDialog::OnCancel();
}
