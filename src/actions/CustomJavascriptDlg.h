// "Insert Custom Javascript": the text a custom-JavaScript action of a
// jQuery Mobile document carries into the page.
#pragma once

#include <string>

#include "ui/Wnd.h"

class CAddJQueryJavascript : public ui::CDialog {
public:
    explicit CAddJQueryJavascript(std::string scriptText, ui::CWnd* parent = nullptr);

    std::string m_sScriptText;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};
