// "Play": a page, mostly a test movie's, shown in the program's own web
// view, with Replay to load it again.
#pragma once

#include <string>

#include "ui/dialogs/ResizingDialog.h"

class CWebBrowserDlg : public CResizingDialog {
public:
    explicit CWebBrowserDlg(std::string page, ui::CWnd* parent = nullptr);
    std::string m_strPage;

protected:
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
};
