/*
 * Collects typed parameter texts in dialogs that copy their fields into the controls on opening
 * and back on OK. The numeric dialog builds on the name dialog through the constructor that takes
 * a template id, and adds two limits kept as text and checked by IsNumberText. Refused input shows
 * a message and keeps the dialog open.
 */
#include "ui/dialogs/ParameterDialogs.h"

#include <cctype>

#include "parameterdialogs.h"
#include "platform/Messages.h"
#include "platform/ui/WinTypes.h"

namespace ui {

// Trims blanks at both ends, skips one sign, then allows digits and a single point and asks for at
// least one digit. " -.5 " passes, while "+", "1.2.3", "1e5" and "- 5" fail.
bool IsNumberText(const std::string& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    // Nothing but blanks passes, so a limit can be left out.
    if (begin == end)
        return true;
    if (text[begin] == '+' || text[begin] == '-')
        ++begin;
    bool digit = false;
    bool separator = false;
    for (std::size_t i = begin; i < end; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isdigit(c))
            digit = true;
        else if (c == '.' && !separator)
            separator = true;
        else
            return false;
    }
    return digit;
}

CParameterNameDlg::CParameterNameDlg(std::string caption, std::string name, std::string description, CWnd* parent)
    : CParameterNameDlg(IDD_PARAMETER_NAME, std::move(caption), std::move(name), std::move(description), parent)
{
}

CParameterNameDlg::CParameterNameDlg(int templateId, std::string caption, std::string name, std::string description,
                                     CWnd* parent)
    : CDialog(templateId, parent),
      m_Caption(std::move(caption)),
      m_Name(std::move(name)),
      m_Description(std::move(description))
{
}

bool CParameterNameDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // An empty caption keeps the title of the dialog template.
    if (!m_Caption.empty())
        SetWindowText(m_Caption);
    SetDlgItemText(IDC_PARAMETER_NAME, m_Name);
    SetDlgItemText(IDC_PARAMETER_DESCRIPTION, m_Description);
    return true;
}

void CParameterNameDlg::OnOK()
{
    m_Name = GetDlgItemText(IDC_PARAMETER_NAME);
    m_Description = GetDlgItemText(IDC_PARAMETER_DESCRIPTION);
    EndDialog(platform::IDOK);
}

CParmNumericName::CParmNumericName(std::string caption, std::string name, std::string description,
                                   std::string minimum, std::string maximum, CWnd* parent)
    : CParameterNameDlg(IDD_NUMBER_PARAMETER, std::move(caption), std::move(name), std::move(description), parent),
      m_Min(std::move(minimum)),
      m_Max(std::move(maximum))
{
    // The limits follow their boxes at each change, whereas name and description are read only on
    // OK.
    OnNotifyCode(IDC_PARAMETER_MIN, platform::EN_CHANGE, [this] { m_Min = GetDlgItemText(IDC_PARAMETER_MIN); });
    OnNotifyCode(IDC_PARAMETER_MAX, platform::EN_CHANGE, [this] { m_Max = GetDlgItemText(IDC_PARAMETER_MAX); });
    OnNotifyCode(IDC_PARAMETER_MIN, platform::EN_KILLFOCUS,
                 [this] { CheckNumberBox(IDC_PARAMETER_MIN, m_Min, IDS_MIN_NOT_NUMBER); });
    OnNotifyCode(IDC_PARAMETER_MAX, platform::EN_KILLFOCUS,
                 [this] { CheckNumberBox(IDC_PARAMETER_MAX, m_Max, IDS_MAX_NOT_NUMBER); });
}

bool CParmNumericName::OnInitDialog()
{
    CParameterNameDlg::OnInitDialog();
    SetDlgItemText(IDC_PARAMETER_MIN, m_Min);
    SetDlgItemText(IDC_PARAMETER_MAX, m_Max);
    return true;
}

bool CParmNumericName::CheckNumberBox(int id, std::string& copy, unsigned messageId)
{
    copy = GetDlgItemText(id);
    if (IsNumberText(copy))
        return true;
    platform::AfxMessageBox(messageId, platform::MB_OK);
    // Box and copy are emptied together, and since an empty text passes, a second OK goes through:
    // after "12a" the limit is simply absent.
    copy.clear();
    SetDlgItemText(id, copy);
    return false;
}

void CParmNumericName::OnOK()
{
    // OK can come without the focus leaving the box first: a bad text is
    // emptied and the dialog stays for another look.
    const bool minOk = CheckNumberBox(IDC_PARAMETER_MIN, m_Min, IDS_MIN_NOT_NUMBER);
    // Checked before the two results are combined, so that a bad minimum does not hide a bad
    // maximum.
    const bool maxOk = CheckNumberBox(IDC_PARAMETER_MAX, m_Max, IDS_MAX_NOT_NUMBER);
    if (minOk && maxOk)
        CParameterNameDlg::OnOK();
}

CPassParametersDlg::CPassParametersDlg(std::string parameters, CWnd* parent)
    : CDialog(IDD_PASS_PARAMETERS, parent), m_Parameters(std::move(parameters))
{
}

bool CPassParametersDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_PASS_PARAMETERS_TEXT, m_Parameters);
    return true;
}

void CPassParametersDlg::OnOK()
{
    // Kept in a local until it has passed, so a refused text leaves m_Parameters as it was; "a=1"
    // is refused, "?a=1" is taken.
    const std::string text = GetDlgItemText(IDC_PASS_PARAMETERS_TEXT);
    if (!text.empty() && text[0] != '?') {
        platform::AfxMessageBox(IDS_PARAMETERS_START_WITH_QUESTION, platform::MB_OK);
        return;
    }
    m_Parameters = text;
    EndDialog(platform::IDOK);
}

}  // namespace ui
