// A modal information box with a "Don't show again" check box: the caller
// reads m_bDontShowAgain after it closes.
#pragma once

#include <string>

#include "ui/Wnd.h"

class CInfoAskAgain : public ui::CDialog {
public:
    CInfoAskAgain(std::string caption, std::string message, ui::CWnd* parent = nullptr);

    int m_bDontShowAgain = 0;
    ui::CStatic m_Message;
    std::string m_strMessage;
    std::string m_strCaption;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
    bool OnInitDialog() override;
};
