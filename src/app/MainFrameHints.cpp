// The floating hints: small help pages that float over the main window after
// some commands, until the user closes them or asks not to see them again.
#include "app/MainFrame.h"
#include "app/ZevApp.h"
#include "app/ZevView.h"
#include "contexthelp.h"
#include "ui/dialogs/ContextHelpDlg.h"

namespace {

// One hint: the command that opens it, its help text, and whether editing a symbol refuses it.
struct HintCommand {
    platform::UINT command;
    int helpId;
    bool notWhileEditingSymbol;
};
constexpr HintCommand kHints[] = {
    {1016, IDS_POSITION_AFTER_WIZARD_HELP, true}, {1020, IDS_WIZARD_VIEW_HINT, true},
    {6134, IDS_BUTTON_HINT, false},               {6135, IDS_MOVIE_CLIP_HINT, true},
    {6206, IDS_SLIDE_SHOW_HINT, false},           {6207, IDS_MEDIA_PLAYER_HINT, false},
    {762, IDS_HTML5_VIDEO_PLAYER_HELP, false},
};
constexpr platform::UINT kHtml5VideoHint = 762;
constexpr int kHintX = 250, kHintY = 5;

// The commands that earn a hint once they have run.
constexpr struct {
    platform::UINT command;
    // Each hint value must also be a command in kHints, or the post opens nothing: 960 posts 6134,
    // whose row there opens IDS_BUTTON_HINT.
    platform::UINT hint;
} kHintAfter[] = {{960, 6134}, {33221, 6134}, {33082, 6135}, {33192, 6135}, {33233, 6206}, {6084, 6207}};

}  // namespace

void CMainFrame::OpenFloatingHelp(CFloatingHelpDlg* hint)
{
    // Set before Create, so that another request is refused while the window is coming up; a
    // failed Create clears it again.
    m_bFloatingHelpOpen = true;
    hint->m_StoreDontAskSuggestions = [this](int on) { m_App.m_Settings.bDontAskSuggestions = on; };
    hint->m_StoreDontShowHtml5Video = [this](int on) { m_App.m_Settings.bDontShowHtml5Video = on; };
    // The comparison keeps a hint that goes late from clearing the fields of the one that replaced
    // it.
    hint->m_Gone = [this, hint] {
        if (m_pFloatingHelp == hint) {
            m_pFloatingHelp = nullptr;
            m_bFloatingHelpOpen = false;
        }
    };
    if (!hint->Create(IDD_FLOATING_HELP, this)) {
        delete hint;
        m_bFloatingHelpOpen = false;
        return;
    }
    m_pFloatingHelp = hint;
    hint->ShowWindow(platform::SW_SHOWNOACTIVATE);
    // The hint never takes the keyboard from the stage.
    FocusStage();
}

void CMainFrame::ShowFloatingHelp(int helpId, int x, int y)
{
    if (m_bPlaying || m_bFloatingHelpOpen)
        return;
    OpenFloatingHelp(new CFloatingHelpDlg(helpId, this, x, y));
}

void CMainFrame::ShowHtml5VideoHelp(int helpId, int x, int y)
{
    if (m_bPlaying || m_bFloatingHelpOpen)
        return;
    OpenFloatingHelp(new CHtml5VideoFloatingHelpDlg(helpId, this, x, y));
}

void CMainFrame::CloseFloatingHelp()
{
    // The fields are cleared before the window is destroyed, so that m_Gone no longer finds its
    // own hint there and changes nothing.
    m_bFloatingHelpOpen = false;
    CFloatingHelpDlg* hint = m_pFloatingHelp;
    m_pFloatingHelp = nullptr;
    if (hint && hint->m_hWnd)
        hint->DestroyWindow();
}

// Posts the hint's command instead of opening the hint, so that it appears after the command that
// earned it has returned.
void CMainFrame::PostHintAfter(platform::UINT command)
{
    if (m_App.m_Settings.bDontAskSuggestions)
        return;
    for (const auto& after : kHintAfter)
        if (after.command == command)
            PostCommand(static_cast<int>(after.hint));
}

void CMainFrame::MapHintCommands()
{
    OnCommandId(kCmdCloseFloatingHelp, [this] { CloseFloatingHelp(); });
    for (const HintCommand& hint : kHints)
        OnCommandId(hint.command, [this, hint] {
            if (m_bPlaying || IsBonesMode() || (hint.notWhileEditingSymbol && IsEditingSymbol()))
                return;
            EndCurrentOperation(false, false);
            // Must come before the Show calls: they return at once while m_bFloatingHelpOpen is
            // set, so a second hint would not replace the first.
            CloseFloatingHelp();
            if (hint.command == kHtml5VideoHint)
                ShowHtml5VideoHelp(hint.helpId, kHintX, kHintY);
            else
                ShowFloatingHelp(hint.helpId, kHintX, kHintY);
        });
}
