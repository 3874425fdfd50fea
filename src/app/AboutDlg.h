// The About dialog: the product name and version, and the acknowledgements.
#pragma once

#include <string>

#include "ui/Wnd.h"

class CAboutDlg : public ui::CDialog {
public:
    CAboutDlg();
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;

    std::string m_ProductLine;
    std::string m_Credits;
};

// A version text ("2, 2, 1, 0", "2.2.1.10") as its first three numbers
// joined by "." ("2.2.1"); fewer numbers stay as they are.
std::string ShortVersion(const std::string& version);
