// The chooser of how to add a movie to a page, and the paste-code window.
#include <gtest/gtest.h>

#include <fstream>

#include "PublishFixture.h"
#include "exportsettings.h"
#include "pastetopage.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "publish/PasteToPage.h"
#include "publish/SwfExportDriver.h"

namespace fs = std::filesystem;

// Runs the chooser twice, first accepting it as it opens, then after clicking the paste choice.
// The method is read from the object once DoModal has returned.
TEST(AddToPageMethods, EnterTakesTheFirstMethodAndThePasteChoiceIsRead)
{
    for (const bool paste : {false, true}) {
        // A new driver for each pass keeps its failures apart; it must exist before DoModal, as
        // its script is what ends the dialog.
        platform::DialogDriver driver;
        driver.ExpectDialog(IDD_ADD_TO_PAGE_METHODS, [paste](platform::HWND d) {
            // Checked before any click, so this is the choice the dialog opens with.
            EXPECT_EQ(platform::SendMessage(platform::GetDlgItem(d, IDC_ATP_EDIT_PAGE), platform::BM_GETCHECK, 0, 0), 1);
            if (paste)
                platform::ClickButton(platform::GetDlgItem(d, IDC_ATP_PASTE_CODE));
            platform::ClickButton(platform::GetDlgItem(d, platform::IDOK));
        });
        publish::CAddToPageMethods chooser;
        ASSERT_EQ(chooser.DoModal(), platform::IDOK);
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
        EXPECT_EQ(chooser.m_nMethod, paste ? 1 : 0);
    }
}

class PasteToPage : public PublishFixture {};

// The kinds of code, the narrow movie's responsive refusal, the subfolder's
// two choices and the page settings of Options..., through the window.
TEST_F(PasteToPage, TheCodeFollowsTheKindTheFolderAndTheOptions)
{
    BuildMovingDocument();
    const fs::path swf = m_Folder / "graphics" / "movie.swf";
    fs::create_directories(swf.parent_path());
    // The window reads the header of the chosen file, so a real movie is exported for it.
    ASSERT_TRUE(publish::ExportSwf(m_Doc, swf.string(), 1, 1).ok);
    // Set before the window is made, so that it opens with the subfolder choice taken and the loop
    // on.
    m_Doc.m_SwfSubfolder = "graphics";
    m_Doc.m_Loop = 1;
    // The extension passes but the content has no movie header. The temporary stream closes at the
    // end of the statement, so the file is complete before the window reads it.
    std::ofstream(m_Folder / "notes.swf") << "Notes, not a movie.\n";

    // The script stores what it sees here and the checks follow after the window has closed. The
    // flags start at the values that fail, so a script that did not run cannot pass.
    struct Shown {
        std::string notAMovie, codeOnly, full, responsive, afterOptions, list;
        bool subfolderChosen = false, editAfterOptions = true, editAfterSameFolder = true;
    } shown;
    publish::CPasteToHtmlDlg dialog(m_Doc);
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_PASTE_TO_HTML, [&](platform::HWND d) {
        // Reads the control anew on each call, because the code changes with the clicks.
        auto text = [d](int id) { return platform::GetWindowText(platform::GetDlgItem(d, id)); };
        shown.subfolderChosen =
            platform::SendMessage(platform::GetDlgItem(d, IDC_PH_IN_SUBFOLDER), platform::BM_GETCHECK, 0, 0) == 1;
        EXPECT_EQ(text(IDC_PH_CODE), "");  // nothing until a movie is chosen
        dialog.ChooseSwf((m_Folder / "notes.txt").string());
        // A file named like a movie that is none: the reader says so.
        dialog.ChooseSwf((m_Folder / "notes.swf").string());
        shown.notAMovie = text(IDC_PH_CODE);
        dialog.ChooseSwf(swf.string());
        shown.codeOnly = text(IDC_PH_CODE);
        shown.list = text(IDC_PH_UPLOAD_LIST);
        platform::ClickButton(platform::GetDlgItem(d, IDC_PH_FULL_HTML));
        shown.full = text(IDC_PH_CODE);
        platform::ClickButton(platform::GetDlgItem(d, IDC_PH_RESPONSIVE));
        shown.responsive = text(IDC_PH_CODE);
        // Back to the first kind of code, so that the text after the options can be compared with
        // codeOnly.
        platform::ClickButton(platform::GetDlgItem(d, IDC_PH_CODE_ONLY));
        platform::ClickButton(platform::GetDlgItem(d, IDC_PH_OPTIONS));
        shown.afterOptions = text(IDC_PH_CODE);
        shown.editAfterOptions = platform::IsWindowEnabled(platform::GetDlgItem(d, IDC_PH_SUBFOLDER));
        // The options have already chosen the same folder; choosing it here as well must leave the
        // subfolder edit disabled.
        platform::ClickButton(platform::GetDlgItem(d, IDC_PH_SAME_FOLDER));
        shown.editAfterSameFolder = platform::IsWindowEnabled(platform::GetDlgItem(d, IDC_PH_SUBFOLDER));
        platform::ClickButton(platform::GetDlgItem(d, platform::IDCANCEL));  // "Close"
    });
    // The three messages stand in the order the script causes them: the .txt file, the false .swf,
    // then the responsive kind.
    driver.ExpectMessage("Not a swf file.", platform::IDOK);
    driver.ExpectMessage("Illegal Header - not a Shockwave Flash File", platform::IDOK);
    driver.ExpectMessage("The responsive example was designed for movies greater than 600 pixels wide. Sorry.",
                         platform::IDOK);
    // The options put the movie beside the page: the code follows them.
    driver.ExpectDialog(IDD_HTML_SETTINGS, [](platform::HWND d) {
        // The loop box starts checked because m_Loop is 1, so one click turns it off.
        platform::ClickButton(platform::GetDlgItem(d, IDC_ES_LOOP));
        platform::ClickButton(platform::GetDlgItem(d, IDC_ES_SAME_FOLDER));
        platform::ClickButton(platform::GetDlgItem(d, platform::IDOK));
    });
    dialog.DoModal();
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();

    EXPECT_TRUE(shown.subfolderChosen);
    // Without a readable header the code is still written, with a size of 0 by 0 and the player
    // version "4.0.0".
    EXPECT_NE(shown.notAMovie.find("notes.swf\", \"notes\", \"0\", \"0\", \"4.0.0\""), std::string::npos)
        << shown.notAMovie;
    EXPECT_NE(shown.codeOnly.find("paste following code between <head> and </head> tags"), std::string::npos);
    EXPECT_NE(shown.codeOnly.find("graphics/movie.swf"), std::string::npos) << shown.codeOnly;
    EXPECT_EQ(shown.codeOnly.find("<body"), std::string::npos);
    EXPECT_NE(shown.full.find("<body bgcolor="), std::string::npos) << shown.full;
    // The refusal empties the code and does not leave the full page from the click before.
    EXPECT_EQ(shown.responsive, "");
    EXPECT_NE(shown.codeOnly.find("loop: \"true\""), std::string::npos) << shown.codeOnly;
    EXPECT_NE(shown.afterOptions.find("loop: \"false\""), std::string::npos) << shown.afterOptions;
    // Taking the same folder in the options removes the subfolder from the address, which codeOnly
    // still had.
    EXPECT_EQ(shown.afterOptions.find("graphics/"), std::string::npos) << shown.afterOptions;
    EXPECT_FALSE(shown.editAfterOptions);
    EXPECT_NE(shown.list.find("into graphics folder --\r\nmovie.swf [ftp as binary]"), std::string::npos) << shown.list;
    EXPECT_FALSE(shown.editAfterSameFolder);
    // The window was closed through IDCANCEL, yet the document keeps the changes: the subfolder is
    // empty and the loop is off.
    EXPECT_EQ(m_Doc.m_SwfSubfolder, "");
    EXPECT_EQ(m_Doc.m_Loop, 0);
}
