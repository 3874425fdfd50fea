#include "actions/CustomJavascriptDlg.h"

#include "customjavascript.h"

CAddJQueryJavascript::CAddJQueryJavascript(std::string scriptText, ui::CWnd* parent)
    : CDialog(IDD_CUSTOM_JAVASCRIPT, parent), m_sScriptText(std::move(scriptText))
{
}

void CAddJQueryJavascript::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_CJS_TEXT, m_sScriptText);
}
