// The parameter dialogs of three web actions: the code of a "Javascript:"
// link, the page a jQuery Mobile link goes to, and the text field and file
// of a text area loader. Each is made with copies of the action's fields and
// holds the user's values after OK.
#pragma once

#include <string>

#include "actions/FrameActionDialogs.h"

namespace actions {

// The code; every edit keeps the text, at most 10000 characters.
class CJavascriptDlg : public ui::CDialog {
public:
    explicit CJavascriptDlg(std::string code, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;
    std::string m_strCode;
};

// One of the document's scenes, by index in scene order. With no choice
// the given index comes back unchanged.
class CJQueryGoToPageDlg : public ui::CDialog {
public:
    explicit CJQueryGoToPageDlg(int page, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;
    int m_nPage;
};

// A text field of the current movie and the text file loaded into it.
class CLoadTextAreaHtml5Dlg : public CHelpedDialog {
public:
    CLoadTextAreaHtml5Dlg(std::string object, std::string file, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;
    void OnOK() override;
    std::string m_strObject;
    std::string m_strTextFile;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

}  // namespace actions
