// Two texts of one entry edited together: a menu entry's label and value, or
// a tree element's label and id. The template chosen gives the captions.
#pragma once

#include <string>

#include "ui/Wnd.h"

class CTextMenuItemDlg : public ui::CDialog {
public:
    CTextMenuItemDlg(platform::UINT templateId, std::string label, std::string second, ui::CWnd* parent = nullptr);
    std::string m_Label;
    std::string m_Second;

    // Runs the dialog over an entry's two texts: on OK they take the edited
    // texts; true when either differed (or `reportAnyway`). Cancel changes nothing.
    static bool EditTexts(platform::UINT templateId, std::string& label, std::string& second, bool reportAnyway,
                          ui::CWnd* parent = nullptr);

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};
