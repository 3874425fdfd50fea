// The HTML5 export's windows: the settings with their canvas rules and
// subfolder memory, the export window's upload list, and the widget text.
#include <gtest/gtest.h>

#include <functional>

#include "PublishFixture.h"
#include "document/ZevDoc.h"
#include "html5export.h"
#include "model/MainFrameState.h"
#include "platform/CodePage.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "publish/Html5ExportDialogs.h"
#include "ui/UiHost.h"
#include "ui/dialogs/JQueryWidgetText.h"

namespace {

using platform::HWND;

// The control is looked up anew on each call, so the scripts below keep no handle from one turn of
// a dialog to the next.
HWND Item(HWND d, int id) { return platform::GetDlgItem(d, id); }
void Click(HWND d, int id) { platform::ClickButton(Item(d, id)); }
// Any nonzero answer counts as checked.
bool IsChecked(HWND d, int id) { return platform::SendMessage(Item(d, id), platform::BM_GETCHECK) != 0; }

// The style the windows read, put back afterwards.
struct ScopedStyle {
    // The initialiser reads the old style before the body overwrites it. The destructor puts it
    // back even when a failed ASSERT leaves the test early, so a style set here does not leak into
    // the next test through the shared state.
    explicit ScopedStyle(int style) : saved(GetMainFrameState().m_SkillLevel) { GetMainFrameState().m_SkillLevel = style; }
    ~ScopedStyle() { GetMainFrameState().m_SkillLevel = saved; }
    int saved;
};

}  // namespace

// Adds nothing to the fixture but the suite's name. The tests take the document, the scratch
// folder and the recorded messages from PublishFixture, and each sets the style it needs itself.
class Html5ExportDialogs : public PublishFixture {};

// Unchanged settings come back as the defaults; the library and viewport
// choices travel with the saved file, the rest stays with the program.
TEST_F(Html5ExportDialogs, TheSettingsAreStoredAndTheFileKeepsLibraryAndViewport)
{
    // The library and onload lists can be used in this style. The jQuery Mobile style disables
    // both, so the choices made in the second dialog depend on it.
    ScopedStyle style(kStyleHtml5KeyFrames);
    {
        // The script has to be registered before the call that opens the dialog, because that call
        // returns after the dialog has closed. The block ends the driver's life, so the second
        // dialog starts with a fresh one.
        platform::DialogDriver driver;
        driver.ExpectDialog(IDD_HTML5_EXPORT_SETTINGS, [](HWND d) {
            // With the scripts beside the page the name box is blank and Change is disabled,
            // although the settings still hold "js", as the check after the dialog shows.
            EXPECT_EQ(platform::GetWindowText(Item(d, IDC_H5S_SUBFOLDER_NAME)), "");
            EXPECT_FALSE(platform::IsWindowEnabled(Item(d, IDC_H5S_CHANGE)));
            EXPECT_TRUE(IsChecked(d, IDC_H5S_CENTER) && IsChecked(d, IDC_H5S_ABSOLUTE) && IsChecked(d, IDC_H5S_VIEWPORT));
            EXPECT_NE(platform::SendMessage(Item(d, IDC_H5_HELP), platform::BM_GETIMAGE, 0, 0), 0) << "help picture";
            Click(d, platform::IDOK);
        });
        publish::EditHtml5ExportSettings(m_Doc);
        // The streamed text is evaluated on failure alone, so front() is not reached while the
        // list is empty.
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    }
    // A reference, not a copy: the checks after the second dialog read the values that dialog
    // stored.
    const CDocumentSettings& s = m_Doc.m_Settings;
    EXPECT_EQ(s.m_bLoadJavascript, 1);
    EXPECT_EQ(s.m_nPrecision, 0);
    EXPECT_EQ(m_Doc.m_Html5Export, 0);
    EXPECT_EQ(s.m_nHtml5Onload, 1);
    EXPECT_EQ(s.m_nHtml5UseSubdir, 0);
    EXPECT_EQ(s.m_sHtml5Subdir, "js");
    EXPECT_EQ(s.m_bPreloadHtml5Images, 1);
    EXPECT_EQ(s.m_bCenterDiv, 1);
    EXPECT_EQ(s.m_bCanvasAbsolute, 1);
    EXPECT_EQ(s.m_bCanvasResponsive, 0);
    EXPECT_EQ(s.m_bCanvasInTable, 0);
    EXPECT_EQ(m_Doc.m_MetaViewport, 1);
    // OK on unchanged settings must not mark the document as modified.
    EXPECT_FALSE(m_Doc.IsModified());

    {
        platform::DialogDriver driver;
        driver.ExpectDialog(IDD_HTML5_EXPORT_SETTINGS, [](HWND d) {
            // A list's position is not always the stored value. Item 1 of the script list stores
            // m_bLoadJavascript 0, while item 1 of precision and of library stores 1, and item 0
            // of onload stores 0.
            platform::SelectListItem(Item(d, IDC_H5S_JAVASCRIPT), 1);
            platform::SelectListItem(Item(d, IDC_H5S_PRECISION), 1);
            platform::SelectListItem(Item(d, IDC_H5S_LIBRARY), 1);
            platform::SelectListItem(Item(d, IDC_H5S_ONLOAD), 0);
            // These clicks toggle. Preload and viewport were both 1 after the first dialog, so one
            // click on each gives the 0 expected below; other defaults would turn the result
            // round.
            Click(d, IDC_H5S_PRELOAD);
            Click(d, IDC_H5S_VIEWPORT);
            Click(d, IDC_H5S_SUBFOLDER);
            Click(d, platform::IDOK);
        });
        publish::EditHtml5ExportSettings(m_Doc);
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    }
    EXPECT_EQ(s.m_bLoadJavascript, 0);
    EXPECT_EQ(s.m_nPrecision, 1);
    EXPECT_EQ(m_Doc.m_Html5Export, 1);
    EXPECT_TRUE(m_Doc.UsesOwnHtml5Runtime());
    EXPECT_EQ(s.m_nHtml5Onload, 0);
    EXPECT_EQ(s.m_bPreloadHtml5Images, 0);
    EXPECT_EQ(s.m_nHtml5UseSubdir, 1);
    // Switching the subfolder on without using Change keeps the name already stored.
    EXPECT_EQ(s.m_sHtml5Subdir, "js");
    EXPECT_EQ(m_Doc.m_MetaViewport, 0);

    // A second document reads the file back, so the values cannot come from m_Doc's memory.
    // Opening is an ASSERT because the checks after it would mean nothing on an empty document.
    const auto path = SaveMovingDocument();
    CZevDoc reopened;
    ASSERT_EQ(reopened.OnOpenDocument(path), 1) << m_Messages.LastText();
    EXPECT_EQ(reopened.m_Html5Export, 1);
    EXPECT_TRUE(reopened.UsesOwnHtml5Runtime());
    EXPECT_EQ(reopened.m_MetaViewport, 0);
}

// Switching a canvas option on clears the ones it cannot go with, with one
// message; switching one off, or on without a clash, says nothing.
TEST_F(Html5ExportDialogs, CanvasOptionsClearTheOnesTheyCannotGoWith)
{
    ScopedStyle style(kStyleHtml5KeyFrames);
    // The fields stand in the order in which the dialog's constructor takes its first four
    // options, centre, absolute, responsive and table cell.
    struct Flags {
        int center, absolute, responsive, table;
    };
    // In the first row centre and absolute are on and responsive is clicked: absolute goes, centre
    // stays, giving {1, 0, 1, 0}. The third row clears two options with a single message. The last
    // row starts from a clash, absolute with table cell, and switching absolute off leaves the
    // other alone without a word.
    const struct {
        Flags before;
        int click;
        Flags after;
        const char* message;  // the message's start, or none
    } cases[] = {
        {{1, 1, 0, 0}, IDC_H5S_RESPONSIVE, {1, 0, 1, 0}, "Responsive canvas is incompatible"},
        {{1, 0, 0, 0}, IDC_H5S_TABLE_CELL, {0, 0, 0, 1}, "Canvas inside table cell is incompatible"},
        {{0, 0, 1, 1}, IDC_H5S_ABSOLUTE, {0, 1, 0, 0}, "Absolute positioning is incompatible"},
        {{0, 0, 0, 1}, IDC_H5S_CENTER, {1, 0, 0, 0}, "Centering option is incompatible"},
        {{0, 0, 1, 0}, IDC_H5S_CENTER, {1, 0, 1, 0}, nullptr},
        {{0, 1, 0, 1}, IDC_H5S_ABSOLUTE, {0, 0, 0, 1}, nullptr},
    };
    for (const auto& c : cases) {
        platform::DialogDriver driver;
        driver.ExpectDialog(IDD_HTML5_EXPORT_SETTINGS, [&](HWND d) {
            Click(d, c.click);
            // Read while the dialog is still open, which shows that a clashing box is cleared at
            // the click and not first at OK.
            EXPECT_EQ(IsChecked(d, IDC_H5S_TABLE_CELL), c.after.table != 0) << c.click;
            Click(d, platform::IDOK);
        });
        // Registered before DoModal because the message appears during the click, while the dialog
        // is running.
        if (c.message)
            driver.ExpectMessage(c.message, platform::IDOK);
        // The dialog is built directly rather than through the document, so a case can start from
        // any combination, even one that the clicks would not allow.
        publish::Html5ExportSettings dialog(0, c.before.center, c.before.absolute, c.before.responsive, c.before.table,
                                            1, 1, 1, 0, 0, "", 1, m_Doc.m_Settings);
        ASSERT_EQ(dialog.DoModal(), platform::IDOK);
        EXPECT_TRUE(driver.Failures().empty()) << c.click << ": " << driver.Failures().front();
        // The count catches a second message, which matters most in the row where two options are
        // cleared at once.
        EXPECT_EQ(driver.messages.size(), c.message ? 1u : 0u) << c.click;
        EXPECT_EQ(dialog.m_bCenterDiv, c.after.center) << c.click;
        EXPECT_EQ(dialog.m_bCanvasAbsolute, c.after.absolute) << c.click;
        EXPECT_EQ(dialog.m_bCanvasResponsive, c.after.responsive) << c.click;
        EXPECT_EQ(dialog.m_bCanvasInTable, c.after.table) << c.click;
    }
}

// A name chosen with Change comes back when the subfolder is switched off
// and on again, even after Cancel; names with slashes or blank are refused.
TEST_F(Html5ExportDialogs, TheSubfolderNameIsRememberedAndChecked)
{
    ScopedStyle style(kStyleHtml5KeyFrames);
    CDocumentSettings& session = m_Doc.m_Settings;
    // A name left here would be offered at the first click in place of "js".
    session.m_sLastHtml5Subdir.clear();
    platform::DialogDriver driver;
    // The first script ends by opening the name dialog through Change. The second finds the
    // settings dialog again after a name has been accepted, and expects that name in the box.
    driver.ExpectDialog(IDD_HTML5_EXPORT_SETTINGS, std::vector<platform::DialogDriver::Script>{
        [](HWND d) {
            Click(d, IDC_H5S_SUBFOLDER);  // nothing remembered: "js"
            EXPECT_EQ(platform::GetWindowText(Item(d, IDC_H5S_SUBFOLDER_NAME)), "js");
            Click(d, IDC_H5S_CHANGE);
        },
        [](HWND d) {
            EXPECT_EQ(platform::GetWindowText(Item(d, IDC_H5S_SUBFOLDER_NAME)), "scripts");
            Click(d, IDC_H5S_SAME_FOLDER);
            EXPECT_EQ(platform::GetWindowText(Item(d, IDC_H5S_SUBFOLDER_NAME)), "");
            EXPECT_FALSE(platform::IsWindowEnabled(Item(d, IDC_H5S_CHANGE)));
            Click(d, IDC_H5S_SUBFOLDER);
            EXPECT_EQ(platform::GetWindowText(Item(d, IDC_H5S_SUBFOLDER_NAME)), "scripts");
            // The name box is blank again at the moment of Cancel, so the "scripts" found at the
            // end comes from the remembered name and not from the box.
            Click(d, IDC_H5S_SAME_FOLDER);
            Click(d, platform::IDCANCEL);
        }});
    // A refused name leaves this dialog open, so each attempt has its own script: "a/b" is
    // refused, the blank is refused, and "scripts" closes it. The two messages below are expected
    // in the same order.
    driver.ExpectDialog(IDD_JAVASCRIPT_SUBDIRECTORY, std::vector<platform::DialogDriver::Script>{
        [](HWND d) {
            EXPECT_EQ(platform::GetWindowText(Item(d, IDC_JS_SUBDIRECTORY)), "js");
            platform::TypeIntoEdit(Item(d, IDC_JS_SUBDIRECTORY), "a/b");
            Click(d, platform::IDOK);
        },
        [](HWND d) {
            platform::TypeIntoEdit(Item(d, IDC_JS_SUBDIRECTORY), "");
            Click(d, platform::IDOK);
        },
        [](HWND d) {
            platform::TypeIntoEdit(Item(d, IDC_JS_SUBDIRECTORY), "scripts");
            Click(d, platform::IDOK);
        }});
    driver.ExpectMessage("Subdirectory name shouldn't contain a slash or backslash", platform::IDOK);
    driver.ExpectMessage("Subdirectory name shouldn't be blank", platform::IDOK);
    // This must be a copy. The session settings are changed in place, and a reference would be
    // compared with itself and pass whatever Cancel did.
    const CDocumentSettings before = session;
    publish::EditHtml5ExportSettings(m_Doc);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_EQ(session.m_nHtml5UseSubdir, before.m_nHtml5UseSubdir);
    EXPECT_EQ(session.m_sHtml5Subdir, before.m_sHtml5Subdir);
    // Cancel drops the subfolder switch and the name in use, but not the remembered name.
    EXPECT_EQ(session.m_sLastHtml5Subdir, "scripts");
}

// In the jQuery Mobile style the library is fixed and the onload approach
// shows blank and is kept.
TEST_F(Html5ExportDialogs, MobilePagesKeepTheirLibraryAndOnload)
{
    ScopedStyle style(kStyleHtml5Pages);
    // The library starts at 1 so that the 0 found after OK shows the style forcing it, and not a
    // value that was there before.
    m_Doc.m_Html5Export = 1;
    m_Doc.m_Settings.m_nHtml5Onload = 0;
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_HTML5_EXPORT_SETTINGS, [](HWND d) {
        EXPECT_FALSE(platform::IsWindowEnabled(Item(d, IDC_H5S_LIBRARY)));
        EXPECT_FALSE(platform::IsWindowEnabled(Item(d, IDC_H5S_ONLOAD)));
        // Item 2 is the blank entry. It is for show: OK must not store the 2, and the onload value
        // 0 set above has to survive.
        EXPECT_EQ(platform::GetListSelection(Item(d, IDC_H5S_ONLOAD)), 2);
        EXPECT_EQ(platform::GetListSelection(Item(d, IDC_H5S_LIBRARY)), 0);
        Click(d, platform::IDOK);
    });
    publish::EditHtml5ExportSettings(m_Doc);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_EQ(m_Doc.m_Html5Export, 0);
    EXPECT_EQ(m_Doc.m_Settings.m_nHtml5Onload, 0);
}

// The upload list: the page, its script and style files in the subfolder,
// then the runtime with backslashes; a cancelled prompt empties it all.
TEST_F(Html5ExportDialogs, TheUploadListFollowsThePathAndTheSettings)
{
    ScopedStyle style(kStyleHtml5KeyFrames);
    SaveMovingDocument("intro.zev");
    CDocumentSettings& s = m_Doc.m_Settings;
    publish::CExportHtml5 dialog(IDD_EXPORT_HTML5, m_Doc);
    // Before any path is chosen the list can already be built, and it takes its names from the
    // document: intro.zev gives intro.html and intro.js.
    EXPECT_TRUE(dialog.BuildFileList().starts_with("intro.html\r\nintro.js\r\n")) << dialog.BuildFileList();

    // The prompt's hook holds this by reference, so a script changes what the next Browse returns
    // by assigning to it. An empty answer stands for a cancelled prompt.
    std::string answer = (m_Folder / "site" / "index.html").string();
    std::string proposed;
    dialog.m_AskPath = [&](const std::string& name) {
        proposed = name;
        return answer;
    };
    std::string exported;
    dialog.m_Export = [&](const std::string& path) { exported = path; };
    int optionsRun = 0;
    // The hook changes the document's settings as the options dialog would. The window has to
    // rebuild its list after the hook returns, or the subfolder would be missing from it.
    dialog.m_Options = [&] {
        ++optionsRun;
        s.m_nHtml5UseSubdir = 1;
        s.m_sHtml5Subdir = "js";
    };
    platform::DialogDriver driver;
    // The first script ends with an OK that is refused because the path is blank, so the window
    // stays open. The second script gives a path and closes it.
    driver.ExpectDialog(IDD_EXPORT_HTML5, std::vector<platform::DialogDriver::Script>{
        [&](HWND d) {
            // The window opens with an empty list, although BuildFileList gave names a moment ago:
            // the box waits for a path.
            EXPECT_EQ(platform::GetWindowText(Item(d, IDC_H5_FILES)), "");
            Click(d, IDC_H5_BROWSE);
            const std::string list = platform::GetWindowText(Item(d, IDC_H5_FILES));
            EXPECT_TRUE(list.starts_with("index.html\r\nindex.js\r\n")) << list;
            // The line break before the name and the space after it show that the runtime begins a
            // line of its own and that more text follows the name on that line.
            EXPECT_NE(list.find("\r\neaseljs.min.js "), std::string::npos) << list;
            Click(d, IDC_H5_OPTIONS);
            const std::string inFolder = platform::GetWindowText(Item(d, IDC_H5_FILES));
            EXPECT_TRUE(inFolder.starts_with("index.html\r\njs/index.js\r\njs/")) << inFolder;
            // Folder and name are joined with a forward slash for the page's own script and for
            // the runtime alike, as in js/index.js and js/easeljs.min.js.
            EXPECT_EQ(inFolder.find('\\'), std::string::npos) << inFolder;
            EXPECT_NE(inFolder.find("\r\njs/easeljs.min.js "), std::string::npos) << inFolder;
            answer.clear();  // the prompt cancelled: path and list go
            Click(d, IDC_H5_BROWSE);
            EXPECT_EQ(platform::GetWindowText(Item(d, IDC_H5_PATH)), "");
            EXPECT_EQ(platform::GetWindowText(Item(d, IDC_H5_FILES)), "");
            Click(d, platform::IDOK);
        },
        [&](HWND d) {
            answer = (m_Folder / "site" / "index.html").string();
            Click(d, IDC_H5_BROWSE);
            Click(d, platform::IDOK);
        }});
    driver.ExpectMessage("Html file is blank.", platform::IDOK);
    EXPECT_EQ(dialog.DoModal(), platform::IDOK);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_EQ(proposed, "intro");
    EXPECT_EQ(optionsRun, 1);
    // The path reaches the export whole, while the settings keep the file name alone:
    // site/index.html is stored as index.html.
    EXPECT_EQ(exported, answer);
    EXPECT_EQ(s.m_HtmlFileName, "index.html");

    // Embedded script: no script line; the program's runtime: its own files.
    s.m_bLoadJavascript = 0;
    s.m_nHtml5UseSubdir = 0;
    m_Doc.m_Html5Export = 1;
    // The page chosen in the window still counts after it has closed, so the list begins with
    // index.html and not with intro.html.
    const std::string own = dialog.BuildFileList();
    EXPECT_TRUE(own.starts_with("index.html\r\nCore.js ")) << own;
}

// A page named beyond ASCII: the upload list names it, and the script after
// it, in the windows' letters.
TEST_F(Html5ExportDialogs, APageNamedBeyondAsciiIsListedInTheWindowsLetters)
{
    ScopedStyle style(kStyleHtml5KeyFrames);
    // In code page 1252 the accented letter is the single byte E9. The expected text below is
    // written in those bytes, so the page must be in force while the list is built.
    const platform::ScopedCodePage western(1252);
    SaveMovingDocument("intro.zev");
    publish::CExportHtml5 dialog(IDD_EXPORT_HTML5, m_Doc);
    dialog.m_AskPath = [&](const std::string&) { return (m_Folder / "Caf\u00e9.html").string(); };
    std::string list;
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_EXPORT_HTML5, [&](HWND d) {
        Click(d, IDC_H5_BROWSE);
        // The text is copied out before Cancel, because the control can no longer be read once
        // DoModal has returned.
        list = platform::GetWindowText(Item(d, IDC_H5_FILES));
        Click(d, platform::IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_TRUE(list.starts_with("Caf\xE9.html\r\nCaf\xE9.js\r\n")) << list;
}

// The help button opens the export's page, the slide show's in its style.
TEST_F(Html5ExportDialogs, CancelSaysThePageWasNotSaved)
{
    // One class serves both exports. The style decides which template the test opens and which
    // help page it expects, 6255 for the key frames and 6282 for the slide show.
    for (const auto& [style, page] : {std::pair{kStyleHtml5KeyFrames, 6255}, {kStyleSlideShow, 6282}}) {
        ScopedStyle shown(style);
        const unsigned templateId = style == kStyleSlideShow ? IDD_EXPORT_SLIDESHOW : IDD_EXPORT_HTML5;
        publish::CExportHtml5 dialog(templateId, m_Doc);
        bool exported = false;
        dialog.m_Export = [&](const std::string&) { exported = true; };
        platform::DialogDriver driver;
        driver.ExpectDialog(templateId, [&dialog](HWND d) {
            EXPECT_NE(platform::SendMessage(Item(d, IDC_H5_HELP), platform::BM_GETIMAGE, 0, 0), 0) << "help picture";
            EXPECT_NE(platform::SendMessage(Item(d, IDC_H5_BROWSE), platform::BM_GETIMAGE, 0, 0), 0)
                << "browse picture";
            EXPECT_EQ(dialog.m_HelpTip.GetText(Item(d, IDC_H5_HELP)), "Help");
            // Help leaves the window open, so the same script can go on to Cancel.
            Click(d, IDC_H5_HELP);
            Click(d, platform::IDCANCEL);
        });
        driver.ExpectMessage("Html file not saved.", platform::IDOK);
        // Cleared in each round, so a number left by an earlier help call cannot pass for this
        // one.
        ui::UiHost().lastHelpId = 0;
        EXPECT_EQ(dialog.DoModal(), platform::IDCANCEL);
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
        EXPECT_FALSE(exported);
        EXPECT_EQ(ui::UiHost().lastHelpId, page) << style;
    }
}

// Only the empty text is refused, and only where a label is required.
TEST(JQueryWidgetText, OnlyAnEmptyRequiredTextIsRefused)
{
    // Blank means a length of zero. Three spaces are accepted where a label is required, and come
    // back untrimmed in m_Text.
    const struct {
        bool allowBlank;
        const char* typed;
        bool refused;
    } cases[] = {{false, "", true}, {false, "   ", false}, {true, "", false}, {false, "Go", false}};
    for (const auto& c : cases) {
        platform::DialogDriver driver;
        std::vector<platform::DialogDriver::Script> steps{[&](HWND d) {
            EXPECT_EQ(platform::GetWindowText(d), "Button Label");
            EXPECT_EQ(platform::GetWindowText(Item(d, IDC_WIDGET_TEXT)), "Old");
            platform::TypeIntoEdit(Item(d, IDC_WIDGET_TEXT), c.typed);
            Click(d, platform::IDOK);
        }};
        // A refusal leaves the dialog open, so a second script has to close it. That is why
        // DoModal gives IDCANCEL in the refused case.
        if (c.refused)
            steps.push_back([](HWND d) { Click(d, platform::IDCANCEL); });
        driver.ExpectDialog(IDD_JQUERY_WIDGET_TEXT, steps);
        if (c.refused)
            driver.ExpectMessage("Blank string is not allowed", platform::IDOK);
        CJQueryWidgetText dialog("Old", "Button Label", c.allowBlank);
        EXPECT_EQ(dialog.DoModal(), c.refused ? platform::IDCANCEL : platform::IDOK) << c.typed;
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
        if (!c.refused) {
            EXPECT_EQ(dialog.m_Text, c.typed);
        }
    }
}
