/*
 * Offers the even leadings 0 to 10 in a combo box and turns the chosen row back into a leading.
 * The row index travels through DoDataExchange, and m_Leading changes only in OnOK.
 */
#include "app/dialogs/TextFieldLeadingDlg.h"

#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"
#include "textleading.h"

// A leading of 6 starts on index 3; an odd 5 gives index 2, the item for 4. A negative leading
// gives -1, no item.
CTextFieldLeadingDlg::CTextFieldLeadingDlg(int leading, ui::CWnd* parent)
    : ui::CDialog(IDD_TEXT_FIELD_LEADING, parent), m_Leading(leading), m_Index(leading >= 0 ? leading / 2 : -1)
{
}

bool CTextFieldLeadingDlg::OnInitDialog()
{
    // The items go in before the base call, so they exist when the data exchange selects m_Index.
    const platform::HWND list = platform::GetDlgItem(m_hWnd, IDC_TEXT_FIELD_LEADING);
    for (int leading = 0; leading <= 10; leading += 2) {
        const std::string item = std::to_string(leading);
        platform::SendMessage(list, platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(item.c_str()));
    }
    // Leadings above 10 have no item: nothing is selected.
    if (m_Index > 5)
        m_Index = -1;
    return CDialog::OnInitDialog();
}

void CTextFieldLeadingDlg::DoDataExchange(ui::CDataExchange* dx) { ui::DDX_CBIndex(dx, IDC_TEXT_FIELD_LEADING, m_Index); }

void CTextFieldLeadingDlg::OnOK()
{
    if (!UpdateData(true))
        return;
    // With nothing chosen the field keeps its leading rather than taking -2.
    if (m_Index >= 0)
        m_Leading = m_Index * 2;
    EndDialog(ui::IDOK);
}
