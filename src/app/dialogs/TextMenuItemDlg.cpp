/*
 * Edits copies of two strings in a modal dialog and hands them back only on OK, through the static
 * EditTexts. The caller's template must hold both text controls.
 */
#include "app/dialogs/TextMenuItemDlg.h"

#include "itemtexts.h"
#include "resource.h"

CTextMenuItemDlg::CTextMenuItemDlg(platform::UINT templateId, std::string label, std::string second, ui::CWnd* parent)
    : CDialog(templateId, parent), m_Label(std::move(label)), m_Second(std::move(second)) {}

void CTextMenuItemDlg::DoDataExchange(ui::CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_ITEM_LABEL, m_Label);
    ui::DDX_Text(dx, IDC_ITEM_SECOND, m_Second);
}

bool CTextMenuItemDlg::EditTexts(platform::UINT templateId, std::string& label, std::string& second, bool reportAnyway,
                                 ui::CWnd* parent) {
    CTextMenuItemDlg dialog(templateId, label, second, parent);
    if (dialog.DoModal() != ui::IDOK)
        return false;
    // Compared before the copy back, since afterwards both pairs would be equal and no change
    // could be reported.
    const bool changed = dialog.m_Label != label || dialog.m_Second != second;
    label = dialog.m_Label;
    second = dialog.m_Second;
    return changed || reportAnyway;
}
