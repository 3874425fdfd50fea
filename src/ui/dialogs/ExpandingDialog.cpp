/*
 * Switches a dialog between its full size and the area up to a marker control's lower right
 * corner. Expand is the guarded way in: it asks OnExpanding, lets ApplyExpansion do the work,
 * moves the focus and reports through OnExpanded. ApplyExpansion changes nothing when the state
 * already fits or when the marker or toggle is not found.
 */
#include "ui/dialogs/ExpandingDialog.h"

#include "platform/Resources.h"
#include "resource.h"

using namespace platform;

CExpandingDialog::CExpandingDialog(UINT templateId, ui::CWnd* parent, int markerId, int toggleId, bool keepToggle)
    : CDialog(templateId, parent), m_nMarkerId(markerId), m_nToggleId(toggleId), m_bKeepToggle(keepToggle) {}

bool CExpandingDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    m_strExpandText = LoadString(IDS_ADVANCED_EXPAND);
    m_strCollapseText = LoadString(IDS_ADVANCED_COLLAPSE);
    // m_bExpanded starts at 1, so this is a real collapse; it also records the full size that a
    // later expansion needs.
    ApplyExpansion(false);
    return true;
}

bool CExpandingDialog::Expand(bool expand) {
    if (expand == (m_bExpanded != 0))
        return true;
    if (OnExpanding(m_bExpanded != 0)) {
        ApplyExpansion(expand);
        // The focus goes to the control after the toggle, because the toggle itself may just have
        // been disabled.
        if (HWND toggle = platform::GetDlgItem(m_hWnd, m_nToggleId))
            if (HWND next = GetNextDlgTabItem(m_hWnd, toggle, false))
                platform::SetFocus(next);
        OnExpanded(m_bExpanded != 0);
    }
    // False when OnExpanding refused or a control was not found.
    return expand == (m_bExpanded != 0);
}

void CExpandingDialog::ApplyExpansion(bool expand) {
    if (expand == (m_bExpanded != 0))
        return;
    HWND toggle = platform::GetDlgItem(m_hWnd, m_nToggleId);
    HWND marker = platform::GetDlgItem(m_hWnd, m_nMarkerId);
    if (!toggle || !marker)
        return;
    RECT markerRect;
    platform::GetWindowRect(marker, &markerRect);
    for (HWND child : GetChildren(m_hWnd)) {
        RECT r;
        platform::GetWindowRect(child, &r);
        // Controls that overlap the marker even partly keep their enabled state in both sizes.
        if (!IntersectRect(nullptr, r, markerRect))
            platform::EnableWindow(child, expand);
    }
    if (expand) {
        SetWindowPos(nullptr, 0, 0, m_pFullSize->cx, m_pFullSize->cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessage(DM_REPOSITION);
        if (m_bKeepToggle)
            platform::SetWindowText(toggle, m_strCollapseText);
        else
            platform::EnableWindow(toggle, false);
        m_bExpanded = 1;
        return;
    }
    RECT window;
    GetWindowRect(&window);
    if (!m_pFullSize) {
        // Taken once, before the first shrink. The hidden marker keeps its rectangle and goes on
        // defining the compact size.
        m_pFullSize = std::make_unique<SIZE>(SIZE{window.Width(), window.Height()});
        platform::ShowWindow(marker, SW_HIDE);
    }
    // Both rectangles are in screen coordinates, so the differences are the outer width and height
    // that end at the marker's corner.
    SetWindowPos(nullptr, 0, 0, markerRect.right - window.left, markerRect.bottom - window.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    platform::SetWindowText(toggle, m_strExpandText);
    m_bExpanded = 0;
}
