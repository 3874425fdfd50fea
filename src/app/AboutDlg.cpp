/*
 * Fills the About box from the program's own version resource and from credit strings loaded when
 * the dialog is constructed.
 */
#include "app/AboutDlg.h"

#include "common/VersionInfo.h"
#include "platform/Resources.h"
#include "resource.h"

std::string ShortVersion(const std::string& version)
{
    std::string text;
    for (char c : version) {
        if (c == ',')
            text += '.';
        else if (c != ' ')
            text += c;
    }
    // Three numbers whatever their widths (two-digit parts included).
    size_t dots = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '.' && ++dots == 3)
            return text.substr(0, i);
    return text;
}

CAboutDlg::CAboutDlg() : ui::CDialog(IDD_ABOUTBOX)
{
    m_Credits = platform::LoadString(IDS_CREDITS_1) + "\r\n\r\n" + platform::LoadString(IDS_CREDITS_2) + "\r\n\r\n" +
                platform::LoadString(IDS_CREDITS_3) + "\r\n\r\n" + platform::LoadString(IDS_CREDITS_4);
}

bool CAboutDlg::OnInitDialog()
{
    ui::CDialog::OnInitDialog();
    SetWindowText("About Pellwick");
    CVersionInfo info;
    std::string name, version;
    if (info.Load(platform::ProgramResourcePath())) {
        name = info.GetString("ProductName");
        version = info.GetString("ProductVersion");
    }
    // If the version resource cannot be loaded, both parts are empty and the line is a single
    // blank.
    m_ProductLine = name + " " + ShortVersion(version);
    SetDlgItemText(IDC_ABOUT_PRODUCT, m_ProductLine);
    // Sends the credits to their control through DoDataExchange; the product line is not part of
    // that exchange and is set directly.
    UpdateData(false);
    return true;
}

void CAboutDlg::DoDataExchange(ui::CDataExchange* dx)
{
    ui::DDX_Text(dx, IDC_ABOUT_CREDITS, m_Credits);
}
