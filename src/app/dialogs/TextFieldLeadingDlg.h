// "Dynamic Text Leading": the line spacing of dynamic and input text fields,
// 0 to 10 pixels in steps of 2.
#pragma once

#include "ui/Wnd.h"

class CTextFieldLeadingDlg : public ui::CDialog {
public:
    // The list starts on leading / 2; a leading without an item selects nothing.
    explicit CTextFieldLeadingDlg(int leading, ui::CWnd* parent = nullptr);

    // After OK: twice the chosen item's index; unchanged when none is chosen.
    int m_Leading;
    int m_Index;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
    void OnOK() override;
};
