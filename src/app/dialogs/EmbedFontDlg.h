// "Embed Font Characters in SWF": which characters of a text field's font
// the exported movie carries. Flags: 1 all characters; else the sum of 2
// uppercase, 4 lowercase, 8 digits, 16 punctuation and 32 the characters of
// the "Other" box; 0 embeds nothing.
#pragma once

#include <string>

#include "ui/Wnd.h"

class CEmbedFontDlg : public ui::CDialog {
public:
    enum : int { kAll = 1, kUppercase = 2, kLowercase = 4, kNumbers = 8, kPunctuation = 16, kOther = 32 };

    CEmbedFontDlg(int flags, std::string characters, ui::CWnd* parent = nullptr);

    int m_Flags;
    std::string m_Characters;
    // 0 don't embed, 1 all characters, 2 the checked groups.
    int m_Choice;
    int m_Uppercase;
    int m_Lowercase;
    int m_Numbers;
    int m_Punctuation;
    int m_Other;
    ui::CToolTipCtrl m_ToolTip;

protected:
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    bool PreTranslateMessage(platform::MSG* msg) override;
    void OnOK() override;
    void OnKickIdle() override { UpdateDialogControls(this, false); }

private:
    void ShowChecks();
    void EnableChecks();
    // "Don't embed" or "Embed all characters": no group, no characters.
    void ClearGroups(int choice);
};
