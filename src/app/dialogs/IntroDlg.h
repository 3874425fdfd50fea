// One local page in a web view sized to the page's content: the play
// window (template 448, a caption of the caller's) and the welcome window
// the start-up shows, which adds a Tutorials button.
#pragma once

#include <functional>
#include <string>

#include "ui/Wnd.h"

class CIntroDlg : public ui::CDialog {
public:
    CIntroDlg(platform::UINT templateId, std::string page, int width, int height, std::string caption,
              ui::CWnd* parent = nullptr);

    std::string m_strCaption;
    std::string m_strPage;
    // The page's content size in pixels; the web view gets 22 and 3 more.
    int m_nWidth, m_nHeight;
    // Shows the "Animation missing?" hint; the application's notice unless
    // the caller says otherwise.
    int m_bAnimationMissing;
    // The user-interface level chooses the help page.
    int m_nSkillLevel;

protected:
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    // The web view takes the content's size; the buttons follow its right
    // and bottom edges, the help button and the hint its bottom edge, and
    // the window grows or shrinks by as much.
    void FitToContent();
};

class CIntroWithLinksDlg : public CIntroDlg {
public:
    CIntroWithLinksDlg(std::string page, int width, int height, std::string caption, ui::CWnd* parent = nullptr);

    // "Tutorials" opens the tutorials' address in the user's browser.
    std::function<void()> m_OpenTutorials;

protected:
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
};
