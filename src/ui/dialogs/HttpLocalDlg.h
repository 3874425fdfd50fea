// "Http Urls with Local File Security": a movie that links to web pages is
// about to be exported with local playback security, under which the player
// will not open them. The caller reads m_bDontDisplayAgain after it closes.
#pragma once

#include "ui/Wnd.h"

class CHttpLocalDlg : public ui::CDialog {
public:
    explicit CHttpLocalDlg(ui::CWnd* parent = nullptr);

    int m_bDontDisplayAgain = 0;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};
