// "Text": the label or text of a jQuery Mobile widget, as it is created and
// when it is edited. Blank texts are refused unless allowed.
#pragma once

#include <string>

#include "ui/Wnd.h"

class CJQueryWidgetText : public ui::CDialog {
public:
    CJQueryWidgetText(std::string text, std::string caption, bool allowBlank, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;
    void OnOK() override;

    bool m_bAllowBlank;
    std::string m_Text;
    std::string m_Caption;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};
