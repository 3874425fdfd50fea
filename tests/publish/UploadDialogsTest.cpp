// Naming the SWF and its page, copying a SWF to the internet, and checking
// an HTML5 animation's files on the server by address.
#include <gtest/gtest.h>

#include "PublishFixture.h"
#include "common/Registry.h"
#include "platform/CodePage.h"
#include "platform/RegistryStore.h"
#include "platform/process/Process.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "publish/UploadDialogs.h"
#include "uploaddialogs.h"

namespace fs = std::filesystem;

namespace {

// m_Scoped is built from m_Store, so the store has to be declared first: members are built in this
// order and destroyed in reverse, and the store outlives the scope that refers to it.
class UploadDialogs : public PublishFixture {
protected:
    platform::RegistryStore m_Store;
    platform::ScopedRegistryStore m_Scoped{m_Store};
};

std::string Text(platform::HWND d, int id) { return platform::GetWindowText(platform::GetDlgItem(d, id)); }

// The list before and after both files are named, the folder offered for
// the page (the subfolder's case ignored, its absence reported), and OK's
// refusals in their order.
TEST_F(UploadDialogs, ExportSwfHtmlNamesBothFilesAndListsTheUploads)
{
    BuildMovingDocument();
    m_Doc.m_SwfSubfolder = "graphics";
    // The movie lies one folder below the page, the layout that the subfolder setting describes.
    // Both are only paths here; the test itself writes neither file.
    const std::string swf = (m_Folder / "site" / "graphics" / "movie.swf").string();
    const std::string page = (m_Folder / "site" / "movie.html").string();
    publish::CExportSwfHtmlDlg dialog(m_Doc, "moving");
    // Filled in by the script while the dialog is open and compared after DoModal has returned.
    struct Seen {
        std::string before, after, offered, wrongOffered;
        bool subfolderChosen = false;
    } seen;
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_EXPORT_SWF_HTML, [&](platform::HWND d) {
        seen.subfolderChosen =
            platform::SendMessage(platform::GetDlgItem(d, IDC_ESH_IN_SUBFOLDER), platform::BM_GETCHECK, 0, 0) == 1;
        dialog.UpdateUploadList();
        seen.before = Text(d, IDC_ESH_UPLOAD_LIST);
        // Neither file is named yet and the page is the one complained of, so OK looks at the page
        // before the movie. A refusal leaves the dialog open and the script goes on.
        platform::ClickButton(platform::GetDlgItem(d, platform::IDOK));  // "Html file is blank."
        // The capital differs from the folder "graphics" in the path on purpose: the two must
        // still match, and the list and m_sSubfolder must keep the spelling typed here.
        platform::SetWindowText(platform::GetDlgItem(d, IDC_ESH_SUBFOLDER), "Graphics");
        dialog.TakeSwfPath(swf);
        // With the movie in site/graphics/ and the subfolder matched, the page is offered the
        // folder above, site/, with its closing slash.
        seen.offered = dialog.PageLocation();
        dialog.TakePagePath(page);
        seen.after = Text(d, IDC_ESH_UPLOAD_LIST);
        // An empty path replaces the earlier one instead of leaving it, which is why the next OK
        // finds the movie blank although the page is named.
        dialog.TakeSwfPath("");  // a cancelled file dialog
        platform::ClickButton(platform::GetDlgItem(d, platform::IDOK));  // "Swf file is blank."
        // Here the movie's own folder is "site", not "Graphics". The mismatch is reported, and the
        // folder above the movie's, m_Folder, is still returned.
        dialog.TakeSwfPath((m_Folder / "site" / "movie.swf").string());
        seen.wrongOffered = dialog.PageLocation();  // the inconsistency
        // Puts the matching path back, so that the last OK is accepted and DoModal returns IDOK.
        dialog.TakeSwfPath(swf);
        platform::ClickButton(platform::GetDlgItem(d, platform::IDOK));
    });
    // The three messages stand in the order in which the script brings them up: two from OK, the
    // last from PageLocation.
    driver.ExpectMessage("Html file is blank.", platform::IDOK);
    driver.ExpectMessage("Swf file is blank.", platform::IDOK);
    driver.ExpectMessage("There is an inconsistency which should be corrected. You indicated that the swf file is "
                         "contained in a subdirectory, yet that folder is not present in the path you selected for "
                         "the swf file.",
                         platform::IDOK);
    EXPECT_EQ(dialog.DoModal(), platform::IDOK);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_TRUE(seen.subfolderChosen);
    // Until a file is named, a general wording holds its line; once named, the line shows the file
    // name without its folders.
    EXPECT_EQ(seen.before,
              "swfobject.js [for explanation, see Context Help -- upper, right icon ]\r\nhtml/htm file\r\n"
              "-- ftp following files into graphics folder --\r\nswf file [ftp as binary]\r\n  ");
    EXPECT_EQ(seen.after,
              "swfobject.js [for explanation, see Context Help -- upper, right icon ]\r\nmovie.html\r\n"
              "-- ftp following files into Graphics folder --\r\nmovie.swf [ftp as binary]\r\n  ");
    EXPECT_EQ(seen.offered, (m_Folder / "site").string() + "/");
    EXPECT_EQ(seen.wrongOffered, m_Folder.string() + "/");
    EXPECT_EQ(dialog.m_sSwfPath, swf);
    EXPECT_EQ(dialog.m_sPagePath, page);
    EXPECT_EQ(dialog.m_sSubfolder, "Graphics");
}

// Started from an HTML5 style (File > Export as Flash Animation), the SWF
// export still lists what a SWF page needs, not the HTML5 runtime.
TEST_F(UploadDialogs, ExportSwfHtmlListsTheSwfPagesFilesFromEveryStyle)
{
    BuildMovingDocument();
    for (const std::uint32_t style : {6196u, 6213u, 6268u}) {
        // Written before the dialog is built, so the style is already in place in its constructor.
        CRegistry().WriteDWord("Software\\Pellwick", "nSkillLevel", style);
        publish::CExportSwfHtmlDlg dialog(m_Doc, "moving");
        std::string list;
        platform::DialogDriver driver;
        driver.ExpectDialog(IDD_EXPORT_SWF_HTML, [&](platform::HWND d) {
            dialog.UpdateUploadList();
            list = Text(d, IDC_ESH_UPLOAD_LIST);
            platform::ClickButton(platform::GetDlgItem(d, platform::IDCANCEL));
        });
        dialog.DoModal();
        EXPECT_TRUE(driver.Failures().empty()) << style;
        // One text is expected for all three styles. No subfolder is set in this test, so the line
        // about a folder to ftp into, seen in the test above, is absent.
        EXPECT_EQ(list, "swfobject.js [for explanation, see Context Help -- upper, right icon ]\r\nhtml/htm file\r\n"
                        "swf file [ftp as binary]\r\n  ")
            << style;
    }
}

TEST_F(UploadDialogs, SameDirectoryEmptiesTheDocumentsSubfolderAtOnce)
{
    m_Doc.m_SwfSubfolder = "graphics";
    publish::CExportSwfHtmlDlg dialog(m_Doc, "");
    // Starts as true so that the check below fails if the script never ran.
    bool editEnabled = true;
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_EXPORT_SWF_HTML, [&](platform::HWND d) {
        platform::ClickButton(platform::GetDlgItem(d, IDC_ESH_SAME_FOLDER));
        editEnabled = platform::IsWindowEnabled(platform::GetDlgItem(d, IDC_ESH_SUBFOLDER));
        platform::ClickButton(platform::GetDlgItem(d, platform::IDCANCEL));
    });
    // The dialog is left by Cancel, so the empty subfolder found in the document below must come
    // from the click on the radio and not from OK.
    EXPECT_EQ(dialog.DoModal(), platform::IDCANCEL);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_FALSE(editEnabled);
    EXPECT_EQ(m_Doc.m_SwfSubfolder, "");
}

// An existing SWF (any letter case) ends the list with the reminder; one
// made from the animation is written and lists the movie's media instead.
TEST_F(UploadDialogs, HostSwfFileListsWhatGoesWithThePickedOrCreatedMovie)
{
    BuildMovingDocument();
    const fs::path picked = m_Folder / "old.SWF";
    // Three letters are enough for a file that is only picked and listed. The unnamed stream
    // closes at the end of the statement, so the file is complete before the dialog opens.
    std::ofstream(picked) << "FWS";
    const fs::path made = m_Folder / "made.swf";
    publish::CHostSwfFile dialog(m_Doc);
    std::string afterPick, afterCreate, afterWrong;
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_HOST_SWF_FILE, [&](platform::HWND d) {
        dialog.ChooseSwf(picked.string());
        afterPick = Text(d, IDC_HSF_UPLOAD_LIST);
        // The dialog already holds the picked movie; the created one has to take its place in the
        // list, reminder included.
        dialog.CreateSwf(made.string());
        afterCreate = Text(d, IDC_HSF_UPLOAD_LIST);
        // The wrong extension brings up the message and also empties the path box, so made.swf
        // does not stay behind as the chosen movie.
        dialog.ChooseSwf((m_Folder / "notes.txt").string());
        afterWrong = Text(d, IDC_HSF_SWF_PATH);
        platform::ClickButton(platform::GetDlgItem(d, platform::IDCANCEL));
    });
    driver.ExpectMessage("Not a swf file.", platform::IDOK);
    dialog.DoModal();
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_EQ(afterPick, "old.SWF [ftp as binary]\r\nany media files not embedded in the swf");
    EXPECT_EQ(afterCreate, "made.swf [ftp as binary]\r\n  ");
    // The first byte of an SWF tells how it is compressed ("FWS" plain, "CWS" zlib), so only the
    // two letters common to both are compared.
    EXPECT_EQ(ReadBytes(made).substr(1, 2), "WS");
    EXPECT_EQ(afterWrong, "");
}

// Files named beyond ASCII are listed in the windows' letters in both
// windows.
TEST_F(UploadDialogs, FilesNamedBeyondAsciiAreListedInTheWindowsLetters)
{
    BuildMovingDocument();
    // In code page 1252 the é is the single byte E9, which the checks below look for. Declared
    // before the dialogs, it stays in force until they are gone.
    const platform::ScopedCodePage western(1252);
    const fs::path swf = m_Folder / "Caf\u00e9.swf";
    std::ofstream(swf) << "FWS";
    publish::CExportSwfHtmlDlg both(m_Doc, "moving");
    publish::CHostSwfFile host(m_Doc);
    std::string bothList, hostList;
    platform::DialogDriver driver;
    // One driver serves both dialogs; they run one after the other and are told apart by their
    // ids.
    driver.ExpectDialog(IDD_EXPORT_SWF_HTML, [&](platform::HWND d) {
        both.TakeSwfPath(swf.string());
        both.TakePagePath((m_Folder / "Caf\u00e9.html").string());
        bothList = Text(d, IDC_ESH_UPLOAD_LIST);
        platform::ClickButton(platform::GetDlgItem(d, platform::IDCANCEL));
    });
    driver.ExpectDialog(IDD_HOST_SWF_FILE, [&](platform::HWND d) {
        host.ChooseSwf(swf.string());
        hostList = Text(d, IDC_HSF_UPLOAD_LIST);
        platform::ClickButton(platform::GetDlgItem(d, platform::IDCANCEL));
    });
    both.DoModal();
    host.DoModal();
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    // The escape \xE9 ends at the full stop because that is no hex digit; a letter from a to f
    // right after it would be read as part of the number.
    EXPECT_NE(bothList.find("Caf\xE9.html"), std::string::npos) << bothList;
    EXPECT_NE(bothList.find("Caf\xE9.swf [ftp as binary]"), std::string::npos) << bothList;
    // rfind from position 0 finds the text only at the very start. The movie opens this list,
    // while the other list begins with swfobject.js and is merely searched.
    EXPECT_EQ(hostList.rfind("Caf\xE9.swf [ftp as binary]", 0), 0u) << hostList;
}

// The page's address is opened first; each listed file is the page's
// folder, the script subfolder and the file; a second test replaces the
// list; nothing selected opens nothing.
TEST_F(UploadDialogs, ConfirmFilesOpensThePageThenEachFileAddress)
{
    BuildMovingDocument();
    CRegistry().WriteDWord("Software\\Pellwick", "nSkillLevel", 6196);
    // Switches the script subfolder on and names it "js"; the first address is later expected to
    // start with the page's folder followed by js/.
    m_Doc.m_Settings.m_nHtml5UseSubdir = 1;
    m_Doc.m_Settings.m_sHtml5Subdir = "js";
    m_Doc.m_Settings.m_bLoadJavascript = 1;
    publish::CConfirmFiles dialog(m_Doc);
    // Keeps the addresses that the dialog opens, so they can be counted and compared; it has to
    // live as long as the script runs.
    platform::ShellOpenRecorder shell;
    std::string startText, note;
    std::size_t firstCount = 0, secondCount = 0, openedBeforeSelection = 0;
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_CONFIRM_FILES, [&](platform::HWND d) {
        startText = Text(d, IDC_CRF_PAGE_URL);
        platform::ClickButton(platform::GetDlgItem(d, IDC_CRF_TEST_PAGE));  // "Missing url"
        platform::SetWindowText(platform::GetDlgItem(d, IDC_CRF_PAGE_URL), "page.html");
        platform::ClickButton(platform::GetDlgItem(d, IDC_CRF_TEST_PAGE));  // no "/"
        platform::SetWindowText(platform::GetDlgItem(d, IDC_CRF_PAGE_URL), "http://example.com/anim/page.html");
        platform::ClickButton(platform::GetDlgItem(d, IDC_CRF_TEST_PAGE));
        // Counted after each of two equal tests. If the second test added to the list instead of
        // replacing it, the second count would be twice the first.
        firstCount = dialog.m_Addresses.size();
        platform::ClickButton(platform::GetDlgItem(d, IDC_CRF_TEST_PAGE));
        secondCount = dialog.m_Addresses.size();
        note = Text(d, IDC_CRF_NOTE);
        // Two openings are expected by now, one for each test of the full address; the failed try
        // with page.html is not among them.
        openedBeforeSelection = shell.opened.size();
        // Nothing is selected yet, so this press must open nothing. The total checked below allows
        // one opening for this press and the next together.
        platform::ClickButton(platform::GetDlgItem(d, IDC_CRF_TEST_FILE));
        // Row 0 of the list box has to match the first of m_Addresses, which ties the order of the
        // rows to the order of the addresses.
        platform::SendMessage(platform::GetDlgItem(d, IDC_CRF_FILES), platform::LB_SETCURSEL, 0, 0);
        platform::ClickButton(platform::GetDlgItem(d, IDC_CRF_TEST_FILE));
        // No Close button: the window's close box ends it.
        platform::SendMessage(d, platform::WM_CLOSE, 0, 0);
    });
    driver.ExpectMessage("Missing url", platform::IDOK);
    // A bare name is no address the opener takes; the slash is missed after.
    driver.ExpectMessage("The web browser could not be started for page.html", platform::IDOK);
    driver.ExpectMessage("Error in find '/' in url", platform::IDOK);
    dialog.DoModal();
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_EQ(startText, "http://");
    // An empty list would let the loop below pass unchecked and leave front() without an element,
    // so the test stops here.
    ASSERT_GT(firstCount, 0u);
    EXPECT_EQ(secondCount, firstCount);
    // Each address is the page's address cut after its last slash plus the file. Backslashes and
    // spaces must not reach it, whatever the file is called on disk.
    for (const std::string& address : dialog.m_Addresses) {
        EXPECT_EQ(address.rfind("http://example.com/anim/", 0), 0u) << address;
        EXPECT_EQ(address.find('\\'), std::string::npos) << address;
        EXPECT_EQ(address.find(' '), std::string::npos) << address;
    }
    EXPECT_EQ(dialog.m_Addresses.front().rfind("http://example.com/anim/js/", 0), 0u) << dialog.m_Addresses.front();
    EXPECT_EQ(note, "Also, test .js file with the name of the animation.");
    // The page twice, then only the selected file.
    ASSERT_EQ(shell.opened.size(), openedBeforeSelection + 1);
    EXPECT_EQ(openedBeforeSelection, 2u);
    // The last item of each recorded opening is the address. Index 0 exists because the size
    // asserted above is at least one.
    EXPECT_EQ(shell.opened[0].back(), "http://example.com/anim/page.html");
    EXPECT_EQ(shell.opened.back().back(), dialog.m_Addresses.front());
}

}  // namespace
