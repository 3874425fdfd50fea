// The find and replace dialogs of the text editor: modal, over the view
// they search.
#pragma once

#include <string>

#include "ui/Wnd.h"

namespace ui {

class CCrystalEditView;

class CFindTextDlg : public CDialog {
public:
    explicit CFindTextDlg(CCrystalEditView* view);
    std::string m_sText;
    int m_bMatchCase = 0;
    int m_bWholeWord = 0;
    int m_bDirectionUp = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    CCrystalEditView* m_pView;
};

class CEditReplaceDlg : public CDialog {
public:
    explicit CEditReplaceDlg(CCrystalEditView* view);
    std::string m_sText;
    std::string m_sNewText;
    int m_bMatchCase = 0;
    int m_bWholeWord = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnSkip();
    void OnReplace();
    void OnReplaceAll();
    unsigned Flags() const;
    CCrystalEditView* m_pView;
};

// "Cannot find the string 'x'."
void ReportTextNotFound(const std::string& what);

}  // namespace ui
