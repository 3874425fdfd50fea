// The help window a dialog's help button opens: the program folder's page
// named by a string of the string table, in a web view.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "ui/dialogs/ResizingDialog.h"

class CContextHelpDlg : public CResizingDialog {
public:
    CContextHelpDlg(int helpId, platform::UINT templateId, ui::CWnd* parent = nullptr);

    int m_nHelpId;

protected:
    bool OnInitDialog() override;
};

// A modal hint with a title of its own at a place on the screen; "Continue"
// ends it, and the caller reads m_bDontShowAgain afterwards.
class CHelpWithContinue : public CContextHelpDlg {
public:
    CHelpWithContinue(int titleId, int helpId, int x, int y, ui::CWnd* parent = nullptr);

    int m_nTitleId;
    int m_X, m_Y;
    int m_bDontShowAgain = 0;

protected:
    bool OnInitDialog() override;
    void OnCancel() override { EndDialog(ui::IDCANCEL); }
};

// A modeless hint floating over the main window while the user goes on
// working. Its close box asks the main window to close it (command 1015);
// the object deletes itself once its window is gone.
class CFloatingHelpDlg : public CContextHelpDlg {
public:
    CFloatingHelpDlg(int helpId, ui::CWnd* frame, int x, int y, ui::CWnd* parent = nullptr);

    // "Don't show again": flips the flag and hands it on at once.
    virtual void OnDontShowAgain();

    int m_X, m_Y;
    int m_bDontShowAgain = 0;
    // The setting behind the check box takes the new state.
    std::function<void(int dontShowAgain)> m_StoreDontAskSuggestions;
    std::function<void(int dontShowAgain)> m_StoreDontShowHtml5Video;
    // Told when the window is gone, before the object goes.
    std::function<void()> m_Gone;

protected:
    bool OnInitDialog() override;
    void PostNcDestroy() override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;
    void OnOK() override {}
    void OnCancel() override {}

    ui::CWnd* m_pFrame;
};

// The same hint for the HTML5 video player, whose check box is a setting of its own.
class CHtml5VideoFloatingHelpDlg : public CFloatingHelpDlg {
public:
    using CFloatingHelpDlg::CFloatingHelpDlg;
    void OnDontShowAgain() override;
};

// The command a floating hint's close box posts to the main window.
inline constexpr platform::UINT kCmdCloseFloatingHelp = 1015;

// The page of a help id: the program folder joined with the id's string,
// whether or not the file is there.
std::filesystem::path HelpPagePath(int helpId);
// Why a help id's page cannot be shown (no page named, or its file missing),
// naming what is missing; empty when the page is there.
std::string HelpPageProblem(int helpId);
