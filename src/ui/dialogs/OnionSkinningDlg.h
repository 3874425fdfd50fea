// "Onion Skinning Properties": onion skinning on or off and how many key
// frames before and after the current one the stage draws faded.
#pragma once

#include "ui/Wnd.h"

class COnionSkinningDlg : public ui::CDialog {
public:
    COnionSkinningDlg(int on, int before, int after, ui::CWnd* parent = nullptr);

    int m_On;
    int m_Before;
    int m_After;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    // The counts are offered only while onion skinning is on.
    void EnableCounts();
    // Where each spin stood, so that a step can be told from its position.
    int m_SpinAt[2] = {0, 0};
};

// Shows the window with the three values; OK writes them back and answers true.
bool AskOnionSkinning(int& on, int& before, int& after, ui::CWnd* parent);
