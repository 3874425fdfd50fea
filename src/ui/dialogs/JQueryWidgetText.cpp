/*
 * Edits one string in a modal dialog, filling the box from m_Text and reading it back through the
 * same data exchange when OK is pressed.
 */
#include "ui/dialogs/JQueryWidgetText.h"

#include "html5export.h"
#include "platform/Messages.h"

CJQueryWidgetText::CJQueryWidgetText(std::string text, std::string caption, bool allowBlank, ui::CWnd* parent)
    : ui::CDialog(IDD_JQUERY_WIDGET_TEXT, parent),
      m_bAllowBlank(allowBlank),
      m_Text(std::move(text)),
      m_Caption(std::move(caption))
{
}

bool CJQueryWidgetText::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_Caption);
    return true;
}

void CJQueryWidgetText::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_WIDGET_TEXT, m_Text);
}

void CJQueryWidgetText::OnOK()
{
    // m_Text holds the typed text only after this exchange, so the check below depends on it; a
    // failed exchange leaves the dialog open.
    if (!UpdateData(true))
        return;
    // Only the empty text is refused: blanks are a label of their own.
    if (!m_bAllowBlank && m_Text.empty()) {
        platform::AfxMessageBox("Blank string is not allowed", platform::MB_OK);
        return;
    }
    EndDialog(platform::IDOK);
}
