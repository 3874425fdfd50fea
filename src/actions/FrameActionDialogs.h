// The small parameter dialogs of the frame actions. Each is made with copies
// of an action's fields and holds the user's values in its members after OK;
// none of them touches an action or the document.
#pragma once

#include <string>

#include "ui/Wnd.h"

namespace actions {

// A help button and its tip: the dialogs that have one relay the mouse to it.
class CHelpedDialog : public ui::CDialog {
public:
    CHelpedDialog(platform::UINT templateId, int helpPage, ui::CWnd* parent);

protected:
    bool OnInitDialog() override;
    bool PreTranslateMessage(platform::MSG* msg) override;
    ui::CToolTipCtrl m_ToolTip;
};

// A QuickTime movie played on the top or the bottom layer.
class CDefineMovieDlg : public ui::CDialog {
public:
    CDefineMovieDlg(std::string url, int layer, ui::CWnd* parent = nullptr);
    std::string m_strUrl;
    int m_nLayer;  // 0 top, 1 bottom, -1 none chosen

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

class CFSCommandDlg : public ui::CDialog {
public:
    CFSCommandDlg(std::string command, std::string arguments, ui::CWnd* parent = nullptr);
    // The button form's template.
    CFSCommandDlg(platform::UINT templateId, std::string command, std::string arguments);
    std::string m_strCommand;
    std::string m_strArguments;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;

private:
    // Characters each field keeps; the button form keeps all.
    size_t m_nLimit = 1023;
};

class CLoadMovieDlg : public CHelpedDialog {
public:
    CLoadMovieDlg(std::string url, int level, ui::CWnd* parent = nullptr, platform::UINT templateId = 0);
    std::string m_strUrl;
    int m_nLevel;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

class CUnloadMovieDlg : public ui::CDialog {
public:
    explicit CUnloadMovieDlg(int level, ui::CWnd* parent = nullptr, platform::UINT templateId = 0);
    int m_nLevel;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

// The text file a movie loads its variables from.
class CLoadVariablesDlg : public CHelpedDialog {
public:
    explicit CLoadVariablesDlg(std::string file, ui::CWnd* parent = nullptr, platform::UINT templateId = 0);
    std::string m_strFile;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

class CSendVariablesDlg : public ui::CDialog {
public:
    CSendVariablesDlg(std::string url, std::string window, int method, ui::CWnd* parent = nullptr,
                      platform::UINT templateId = 0);
    std::string m_strUrl;
    std::string m_strWindow;
    int m_nMethod;  // 0 POST, 1 GET

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
    bool OnInitDialog() override;
};

// A text put into one of the current movie's text fields; the field's
// variable name comes with it.
class CSetDynamicTextDlg : public ui::CDialog {
public:
    CSetDynamicTextDlg(std::string text, std::string object, ui::CWnd* parent = nullptr, platform::UINT templateId = 0);
    std::string m_strText;
    std::string m_strObject;
    std::string m_strVariable;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
    bool OnInitDialog() override;

private:
    void TakeVariableName();
};

// A link and the browser window it opens in.
class CGetURLDlg : public CHelpedDialog {
public:
    CGetURLDlg(std::string url, std::string window, ui::CWnd* parent = nullptr, platform::UINT templateId = 0);
    std::string m_strUrl;
    std::string m_strWindow;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
    bool OnInitDialog() override;
};

// The link alone, for a button in the HTML5 styles.
class CGetUrlMobileBtn : public ui::CDialog {
public:
    explicit CGetUrlMobileBtn(std::string url, ui::CWnd* parent = nullptr);
    std::string m_strUrl;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

}  // namespace actions
