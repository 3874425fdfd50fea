// The commands that concern the program rather than the document: About,
// the Help menu's topics and links, the tip of the day, the object library, and the
// enabling of the standard file commands.
#include "app/ZevApp.h"

#include "app/AboutDlg.h"
#include "contexthelp.h"
#include "document/ZevDoc.h"
#include "platform/Messages.h"
#include "platform/process/Process.h"
#include "resource.h"
#include "ui/dialogs/ContextHelpDlg.h"

namespace {

// OnCommand and OnUpdateCommand both switch on these ids, so a new command needs a case in each.
// Open, Save and Save As appear only in the enabling switch.
enum : int {
    kAbout = 57664,
    kFileNew = 57600,
    kFileOpen = 57601,
    kFileSave = 57603,
    kFileSaveAs = 57604,
    kPrintSetup = 57606,
    kWebsite = 32922,
    kEmail = 32947,
    kForum = 32960,
    kPartnerSupport = 33300,
    kTipOfTheDay = 33183,
    kTutorials = 33193,
    kExamples = 33194,
    kExchange = 33236,
    kObjectLibrary = 33347,
    kHelpTopics = 57670,
};

}  // namespace

bool CZevApp::IsObjectLibraryUsable() const { return m_bAppDataUsable && !m_AppDataFolder.empty(); }

bool CZevApp::OnCommand(int id)
{
    CMainFrameHost& frame = MainFrame();
    const bool playing = frame.IsPlayerRunning();
    // Shared by the link commands: nothing happens while the player runs, and otherwise the
    // frame's current operation is ended before the page opens.
    auto openLink = [&](const std::string& address) {
        if (playing)
            return;
        frame.EndCurrentOperation(true, true);
        OpenUrl(address);
    };
    switch (id) {
    case kAbout:
        // The command counts as handled even when the running player keeps the box from opening,
        // so the caller does not route it further.
        if (!playing) {
            frame.EndCurrentOperation(true, true);
            CAboutDlg dialog;
            dialog.DoModal();
        }
        return true;
    case kFileNew:
        // The order matters: the save question comes before the document is replaced, and a
        // cancelled prompt leaves it untouched.
        if (m_pDocument && SaveModified())
            m_pDocument->OnNewDocument();
        return true;
    case kPrintSetup:
        return true;
    case kWebsite:
        openLink(m_ProductSite);
        return true;
    case kEmail:
        if (!playing) {
            // The mail address goes straight to ShellOpen instead of through OpenUrl, so this case
            // repeats the player test and the ending of the current operation that openLink does
            // for the others.
            frame.EndCurrentOperation(true, true);
            platform::ShellOpen(m_SupportMail);
            platform::AfxMessageBox(IDS_EMAIL_REPLY);
        }
        return true;
    case kForum:
    case kTutorials:
    case kExamples:
        openLink(m_SupportPage);
        return true;
    case kPartnerSupport:
        // The partner page starts out empty; until it is set the command is accepted without
        // effect.
        if (!m_PartnerPage.empty())
            openLink(m_PartnerPage);
        return true;
    case kExchange:
        openLink(m_ExchangeSite);
        return true;
    case kHelpTopics:
        // The help's contents page, in the user's browser; where no browser
        // takes it (none is set up), in the program's own help window.
        if (!playing) {
            frame.EndCurrentOperation(true, true);
            // The false keeps OpenUrl from reporting a failure, because the help window opened
            // next already answers it.
            if (!OpenUrl(HelpPagePath(IDS_HELP_TOPICS).string(), false))
                ShowContextHelp(IDS_HELP_TOPICS);
        }
        return true;
    case kTipOfTheDay:
        if (!playing)
            frame.ShowTipOfTheDay();
        return true;
    case kObjectLibrary:
        if (IsObjectLibraryUsable())
            frame.ShowObjectLibrary();
        return true;
    // Open, Save and Save As also end here, so the caller has to carry them out itself.
    default:
        return false;
    }
}

// When the result is false, `enabled` has not been written and keeps the caller's value.
bool CZevApp::OnUpdateCommand(int id, bool& enabled) const
{
    const CMainFrameHost& frame = MainFrame();
    const bool playing = frame.IsPlayerRunning();
    // All three conditions must hold: with the player stopped but a symbol being edited, New,
    // Open, Save and Save As are still disabled.
    const bool fileCommands = !playing && !frame.IsEditingSymbol() && frame.IsCurrentMovieTopLevel();
    switch (id) {
    case kAbout:
    case kPrintSetup:
    case kTipOfTheDay:
    case kHelpTopics:
        enabled = true;
        return true;
    case kFileNew:
    case kFileOpen:
    case kFileSave:
    case kFileSaveAs:
        enabled = fileCommands;
        return true;
    case kWebsite:
    case kEmail:
    case kTutorials:
    case kExamples:
    case kExchange:
        enabled = !playing;
        return true;
    case kForum:
        enabled = !playing && !m_SupportPage.empty();
        return true;
    case kPartnerSupport:
        enabled = !playing && !m_PartnerPage.empty();
        return true;
    case kObjectLibrary:
        // Needs more than the usable folder that OnCommand tests: the file commands must be
        // allowed too, and the frame must have an object library.
        enabled = IsObjectLibraryUsable() && fileCommands && frame.HasObjectLibrary();
        return true;
    default:
        return false;
    }
}
