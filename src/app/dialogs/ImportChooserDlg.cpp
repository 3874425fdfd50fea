#include "app/dialogs/ImportChooserDlg.h"

#include "importchooser.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"

namespace {

constexpr int kKindButtons[6] = {IDC_IMPORT_KIND_IMAGE,  IDC_IMPORT_KIND_GIF,    IDC_IMPORT_KIND_SWF,
                                 IDC_IMPORT_KIND_VIDEO, IDC_IMPORT_KIND_VECTOR, IDC_IMPORT_KIND_3D};

}  // namespace

CMenuImportDlg::CMenuImportDlg(ui::CWnd* parent) : CDialog(IDD_MENU_IMPORT, parent) {}

bool CMenuImportDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int i = 0; i < 6; ++i)
        platform::SendMessage(platform::GetDlgItem(m_hWnd, kKindButtons[i]), platform::BM_SETCHECK,
                              i == m_nKind ? platform::BST_CHECKED : platform::BST_UNCHECKED, 0);
    return true;
}

void CMenuImportDlg::OnOK()
{
    for (int i = 0; i < 6; ++i)
        if (platform::SendMessage(platform::GetDlgItem(m_hWnd, kKindButtons[i]), platform::BM_GETCHECK, 0, 0) ==
            platform::BST_CHECKED)
            m_nKind = i;
    CDialog::OnOK();
}
