// The script editor: the text of a script action typed and, on OK, checked
// with the script compiler of the document's version. Modal; after OK the
// caller reads the text and whether it had errors.
#pragma once

#include <string>

#include "ui/Wnd.h"

namespace actions {

class CScriptEditorDlg : public ui::CDialog {
public:
    // `text` loses a leading UTF-8 byte-order mark here, even on Cancel.
    CScriptEditorDlg(platform::UINT templateId, std::string& text, bool as3, bool version10,
                     ui::CWnd* parent = nullptr);

    std::string m_Script;
    int m_bHasErrors = 0;
    int m_nDialect;  // 0 ActionScript 1.0, 1 ActionScript 3 for player 9, 2 for player 10
    // Button and movie-clip scripts are checked as such.
    enum Owner { kFrame, kButton, kClip } m_Owner = kFrame;

    // Checks `m_Script`; the compiler shows the first error with its line,
    // and with `showNoErrors` a clean text says so.
    void ValidateScript(bool showNoErrors);
    // "test": the check now, saying "No errors." when there are none.
    void OnTest();

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void ReadTextBack();
    void OnUpdateCaretStatus();
};

}  // namespace actions
