// The question which key frames an object added to a movie of several key
// frames goes into: the current one, all, the current to the last, to the
// next labelled one, or to the end of the scene.
#pragma once

#include <string>

#include "ui/Wnd.h"

class CAddClipartOptionsDlg : public ui::CDialog {
public:
    // `templateId`: the four-choice form, or the five-choice form for
    // documents with several scenes.
    CAddClipartOptionsDlg(int templateId, std::string title, ui::CWnd* parent = nullptr);

    // 0 current frame, 1 all frames, 2 current to last, 3 current to the
    // next labelled frame, 4 current to the end of the scene.
    int m_nOption = 2;
    std::string m_strTitle;
    const ui::CToolTipCtrl& ToolTips() const { return m_ToolTip; }

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
    bool OnInitDialog() override;
    bool PreTranslateMessage(platform::MSG* msg) override;

private:
    ui::CToolTipCtrl m_ToolTip;
};
