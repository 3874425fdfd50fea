#include "ui/dialogs/ImportDialogs.h"

#include "importdialogs.h"

namespace {

// The radio buttons in the order of their levels.
constexpr int kLevelButtons[] = {IDC_REDUCE_NONE, IDC_REDUCE_2_TO_1, IDC_REDUCE_4_TO_1, IDC_REDUCE_9_TO_1};

}  // namespace

CImportDlg::CImportDlg(const std::string& title, bool openFileDialog, const std::string& defaultExt,
                       const std::string& fileName, unsigned flags, const std::string& filter, platform::HWND parent)
    : CFileDialog(openFileDialog, defaultExt, fileName, flags, filter, parent), m_strTitle(title)
{
    m_Title = title;
}

CWmfOptions::CWmfOptions(ui::CWnd* parent) : CDialog(IDD_WMF_OPTIONS, parent)
{
    for (int level = 0; level < 4; ++level)
        OnCommandId(static_cast<platform::UINT>(kLevelButtons[level]), [this, level] { m_nLevel = level; });
}

void CWmfOptions::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    for (int level = 0; level < 4; ++level) {
        int on = m_nLevel == level ? 1 : 0;
        ui::DDX_Check(dx, kLevelButtons[level], on);
        if (dx->m_bSaveAndValidate && on)
            m_nLevel = level;
    }
}

CImportErrorsDlg::CImportErrorsDlg(const std::string& text, ui::CWnd* parent)
    : CDialog(IDD_IMPORT_WARNINGS, parent), m_strText(text)
{
}

bool CImportErrorsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_IMPORT_WARNINGS_TEXT, m_strText);
    return true;
}

CSvgOptionsDlg::CSvgOptionsDlg(ui::CWnd* parent) : CDialog(IDD_SVG_OPTIONS, parent)
{
    OnCommandId(IDC_SVG_SELECTED_SHAPES, [this] { m_nScope = 0; });
    OnCommandId(IDC_SVG_ALL_SHAPES, [this] { m_nScope = 1; });
}

void CSvgOptionsDlg::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    const int buttons[] = {IDC_SVG_SELECTED_SHAPES, IDC_SVG_ALL_SHAPES};
    for (int scope = 0; scope < 2; ++scope) {
        int on = m_nScope == scope ? 1 : 0;
        ui::DDX_Check(dx, buttons[scope], on);
        if (dx->m_bSaveAndValidate && on)
            m_nScope = scope;
    }
}
