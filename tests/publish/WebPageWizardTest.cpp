// The web-page wizard: where the user's answers lead, Back retracing the
// road, the tutorial link of the chosen editor and the answers kept for the
// next run.
#include <gtest/gtest.h>

#include "PublishFixture.h"
#include "addmovie.h"
#include "exportsettings.h"
#include "ui/dialogs/FileDialog.h"
#include "pastetopage.h"
#include "platform/CodePage.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "publish/SwfExportDriver.h"
#include "publish/WebPageWizard.h"
#include "webpagewizard.h"

namespace fs = std::filesystem;

namespace {

// Gives the place of the first checked button within ids, not its id, and -1 when none is checked.
// With {poor, good} and "good" checked the result is 1, the same number that the table of answers
// uses.
int Checked(platform::HWND page, std::initializer_list<int> ids)
{
    int index = 0;
    for (int id : ids) {
        if (platform::SendMessage(platform::GetDlgItem(page, id), platform::BM_GETCHECK, 0, 0) == 1)
            return index;
        ++index;
    }
    return -1;
}

// The answers of one who knows HTML and FTP lead from the first page to the
// code page.
platform::HWND ToCodePage(publish::CAddToWebPageWizard& wizard, platform::HWND d)
{
    // The editor is not chosen here. It comes from the remembered answers, which the callers set
    // to 1, Dreamweaver; with good HTML that editor leads straight to the code page. Another
    // editor there could lead elsewhere.
    platform::HWND assess = wizard.m_pAssessPage->m_hWnd;
    platform::ClickButton(platform::GetDlgItem(assess, IDC_WPW_HTML_GOOD));
    platform::ClickButton(platform::GetDlgItem(assess, IDC_WPW_FTP_KNOWN));
    // The radios sit on the page, but Next belongs to the wizard's dialog, so the press goes to d.
    platform::ClickButton(platform::GetDlgItem(d, IDC_WPW_NEXT));
    return wizard.m_pCodePage->m_hWnd;
}

}  // namespace

class WebPageWizard : public PublishFixture {};

TEST_F(WebPageWizard, TheAnswersChooseTheRoadAndBackRetracesIt)
{
    // The place in this array is the editor's number in the table and in the remembered answers,
    // so a change of order changes the meaning of every row.
    const int editors[] = {IDC_WPW_COOLPAGE, IDC_WPW_DREAMWEAVER, IDC_WPW_FRONTPAGE,   IDC_WPW_HOMESTEAD,
                           IDC_WPW_FUSION,   IDC_WPW_SITE_BUILDER, IDC_WPW_OTHER_EDITOR};
    // The number decides how many FTP pages are shown: 0 starts at the basics, 1 at the programs,
    // 2 at the check-list.
    const int ftps[] = {IDC_WPW_FTP_UNKNOWN, IDC_WPW_FTP_NO_PROGRAM, IDC_WPW_FTP_KNOWN};
    // 'N' Next, 'B' Back; after each press the caption of the page shown.
    const struct {
        // html is 1 for good skills and 0 for poor ones; editor and ftp are places in the two
        // arrays above.
        int html, editor, ftp;
        // Each press has one caption. In the second row five N go through tutorial, code, basics
        // and programs to the check-list, and four B suffice to return: from the code page Back is
        // expected on the first page, past the tutorial.
        const char* presses;
        std::vector<std::string> captions;
        // Both are empty in the rows whose road does not touch the tutorial page.
        std::string link, path;  // the tutorial's text and the end of its address
    } cases[] = {
        {1, 1, 2, "NNBB", {"Display Web Page Code", "FTP Check-List", "Display Web Page Code",
                           "Assess Web Skills and Tools"}, "", ""},
        {0, 1, 0, "NNNNNBBBB", {"Add to Web Page Tutorial", "Display Web Page Code", "FTP Basics", "FTP Programs",
                                "FTP Check-List", "FTP Programs", "FTP Basics", "Display Web Page Code",
                                "Assess Web Skills and Tools"}, "Dreamweaver Tutorial", "/tutorials/dreamweaver.pdf"},
        {1, 2, 1, "NNBB", {"Add to Web Page Tutorial", "FTP Programs", "Display Web Page Code",
                           "Assess Web Skills and Tools"}, "FrontPage Tutorial", "/tutorials/zqwithfrontpage.pdf"},
        {0, 2, 0, "NNB", {"Add to Web Page Tutorial", "FTP Basics", "Assess Web Skills and Tools"},
         "FrontPage Tutorial", "/tutorials/zqwithfrontpage.pdf"},
        // Good skills still need the tutorial of an editor that hides the
        // code; the others go straight to the code, and poor skills always
        // see their editor's tutorial.
        {1, 3, 0, "NN", {"Add to Web Page Tutorial", "Display Web Page Code"}, "Homestead Tutorial",
         "/tutorials/homestead.pdf"},
        {1, 5, 0, "N", {"Add to Web Page Tutorial"}, "Yahoo Site Builder Tutorial", "/tutorials/yahoositebuilder.pdf"},
        {0, 3, 1, "NB", {"Add to Web Page Tutorial", "Assess Web Skills and Tools"}, "Homestead Tutorial",
         "/tutorials/homestead.pdf"},
        {1, 0, 0, "N", {"Display Web Page Code"}, "", ""},
        {1, 4, 0, "N", {"Display Web Page Code"}, "", ""},
        {0, 0, 0, "N", {"Add to Web Page Tutorial"}, "CoolPage Tutorial", "/tutorials/zqwithcoolpage.pdf"},
        {0, 4, 0, "N", {"Add to Web Page Tutorial"}, "NetObjects Fusion Tutorial", "/tutorials/zqwithfusion.pdf"},
        // No editor of their own: the page that edits the user's page.
        {0, 6, 2, "NNBB", {"Add Flash Movie to Web Page - Generic Approach", "FTP Check-List",
                           "Add Flash Movie to Web Page - Generic Approach", "Assess Web Skills and Tools"}, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.presses + std::string(" html ") + std::to_string(c.html) + " editor " +
                     std::to_string(c.editor));
        publish::CAddToWebPageWizard wizard(m_Doc);
        std::vector<std::string> captions;
        std::string link, url;
        platform::DialogDriver driver;
        driver.ExpectDialog(IDD_WEB_PAGE_WIZARD, [&](platform::HWND d) {
            platform::HWND assess = wizard.m_pAssessPage->m_hWnd;
            // The first page has nothing before it, so Back has to be off when the wizard opens.
            EXPECT_FALSE(platform::IsWindowEnabled(platform::GetDlgItem(d, IDC_WPW_BACK)));
            // All three answers are pressed in every row because a new wizard starts with those of
            // the last one; an answer left out would be carried over from the row before.
            platform::ClickButton(platform::GetDlgItem(assess, c.html ? IDC_WPW_HTML_GOOD : IDC_WPW_HTML_POOR));
            platform::ClickButton(platform::GetDlgItem(assess, editors[c.editor]));
            platform::ClickButton(platform::GetDlgItem(assess, ftps[c.ftp]));
            for (const char* p = c.presses; *p; ++p) {
                platform::ClickButton(platform::GetDlgItem(d, *p == 'N' ? IDC_WPW_NEXT : IDC_WPW_BACK));
                captions.push_back(platform::GetWindowText(platform::GetDlgItem(d, IDC_WPW_CAPTION)));
                // Taken on the first visit to the tutorial. If the page never shows, link and url
                // stay empty, and that is what such rows expect of the link.
                if (captions.back() == "Add to Web Page Tutorial" && link.empty()) {
                    link = wizard.m_pTutorialPage->m_Link.m_LinkText;
                    url = wizard.m_pTutorialPage->m_Link.m_LinkUrl;
                }
            }
            // Every run ends with Cancel, yet the answers are expected to be remembered, as the
            // wizard opened after the loop shows.
            platform::ClickButton(platform::GetDlgItem(d, platform::IDCANCEL));
        });
        wizard.DoModal();
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
        EXPECT_EQ(captions, c.captions);
        EXPECT_EQ(link, c.link);
        // Every text ends with an empty path, so rows without a tutorial pass here whatever the
        // address; the others need the right file and https.
        EXPECT_TRUE(url.ends_with(c.path) && (c.path.empty() || url.starts_with("https://"))) << url;
    }

    // The last answers are offered again, the editor the SWF wizard had left on.
    publish::CAddToWebPageWizard again(m_Doc);
    // The same -1 that Checked gives for no button, so a script that never ran and a group left
    // blank both fail the comparison.
    int html = -1, editor = -1, ftp = -1;
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_WEB_PAGE_WIZARD, [&](platform::HWND d) {
        platform::HWND assess = again.m_pAssessPage->m_hWnd;
        // The ids are listed in the table's order, poor before good, so the places found can be
        // compared with the numbers of its last row.
        html = Checked(assess, {IDC_WPW_HTML_POOR, IDC_WPW_HTML_GOOD});
        editor = Checked(assess, {IDC_WPW_COOLPAGE, IDC_WPW_DREAMWEAVER, IDC_WPW_FRONTPAGE, IDC_WPW_HOMESTEAD,
                                  IDC_WPW_FUSION, IDC_WPW_SITE_BUILDER, IDC_WPW_OTHER_EDITOR});
        ftp = Checked(assess, {IDC_WPW_FTP_UNKNOWN, IDC_WPW_FTP_NO_PROGRAM, IDC_WPW_FTP_KNOWN});
        platform::ClickButton(platform::GetDlgItem(d, platform::IDCANCEL));
    });
    again.DoModal();
    // html 0, editor 6 and ftp 2 are the last row of the table. Compared as one vector, a failure
    // shows all three values together.
    EXPECT_EQ(std::vector<int>({html, editor, ftp}), std::vector<int>({0, 6, 2}));
}

// The code page is the paste window's panel: a chosen movie gives its code
// and upload list.
TEST_F(WebPageWizard, TheCodePageShowsTheChosenMoviesCode)
{
    BuildMovingDocument();
    const fs::path swf = m_Folder / "movie.swf";
    // A real movie is exported first; if that fails, the checks on its code would mean nothing, so
    // the test stops.
    ASSERT_TRUE(publish::ExportSwf(m_Doc, swf.string(), 1, 1).ok);
    // The order is editor, ftp, html, not that of the table above: Dreamweaver, FTP known, good
    // skills. The middle and last answers are pressed again in ToCodePage, the editor is not.
    publish::RememberedWebAnswers() = {1, 2, 1};
    publish::CAddToWebPageWizard wizard(m_Doc);
    std::string code, list, full;
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_WEB_PAGE_WIZARD, [&](platform::HWND d) {
        platform::HWND page = ToCodePage(wizard, d);
        // The page opens on the bare code, and the box stays empty until a movie is chosen.
        EXPECT_EQ(platform::SendMessage(platform::GetDlgItem(page, IDC_PH_CODE_ONLY), platform::BM_GETCHECK, 0, 0), 1);
        EXPECT_EQ(platform::GetWindowText(platform::GetDlgItem(page, IDC_PH_CODE)), "");
        // Called directly, so no file chooser opens and the driver needs to expect none.
        wizard.m_pCodePage->ChooseSwf(swf.string());
        code = platform::GetWindowText(platform::GetDlgItem(page, IDC_PH_CODE));
        list = platform::GetWindowText(platform::GetDlgItem(page, IDC_PH_UPLOAD_LIST));
        // The choice refills the same box, so the bare code has to be read before this press.
        platform::ClickButton(platform::GetDlgItem(page, IDC_PH_FULL_HTML));
        full = platform::GetWindowText(platform::GetDlgItem(page, IDC_PH_CODE));
        platform::ClickButton(platform::GetDlgItem(d, platform::IDCANCEL));
    });
    wizard.DoModal();
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_NE(code.find("paste following code where you want the swf"), std::string::npos) << code;
    EXPECT_NE(code.find("movie.swf"), std::string::npos) << code;
    // Searched without the closing bracket, so that a tag with attributes is found as well.
    EXPECT_EQ(code.find("<html"), std::string::npos) << code;
    EXPECT_NE(full.find("<html"), std::string::npos) << full;
    EXPECT_NE(list.find("movie.swf"), std::string::npos) << list;
}

// Without an editor of their own the user's page is edited on a page of the
// wizard: the page loaded, the movie put in place of an image, "Save As..."
// writing it while the wizard stays; Next goes on to the FTP pages.
TEST_F(WebPageWizard, TheGenericPageEditsTheUsersPageInsideTheWizard)
{
    BuildMovingDocument();
    const fs::path site = m_Folder / "site";
    fs::create_directories(site);
    // The wizard works on a copy in the test's folder, so saving cannot change the test data in
    // the source tree.
    fs::copy(fs::path(PELLWICK_SOURCE_DIR) / "tests" / "data" / "publish" / "site", site,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // The movie lies beside the page, so the code written can name it without a folder; the output
    // gets a name of its own, with a space in it.
    const fs::path swf = site / "movie.swf", page = site / "three-images.html", out = site / "with movie.html";
    ASSERT_TRUE(publish::ExportSwf(m_Doc, swf.string(), 1, 1).ok);
    // Kept to show afterwards that saving under another name leaves the loaded page as it was,
    // byte for byte.
    const std::string original = ReadBytes(page);
    // Editor 6 is "other", ftp 2 is known, html 0 is poor. With these offered from the start the
    // script need only press Next to reach the generic page.
    publish::RememberedWebAnswers() = {6, 2, 0};
    // Set before the wizard is built; the Advanced dialog is later expected to show it as a
    // checked box.
    m_Doc.m_AllowFullScreen = 1;
    publish::CAddToWebPageWizard wizard(m_Doc);
    std::vector<std::string> captions;
    bool saveEnabled = false;
    int advancedFullScreen = -1;
    std::string list;
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_WEB_PAGE_WIZARD, [&](platform::HWND d) {
        // Called three times: on arrival, after saving and after the second Next. The first two
        // must be equal, which shows that saving did not leave the page.
        auto caption = [&] { captions.push_back(platform::GetWindowText(platform::GetDlgItem(d, IDC_WPW_CAPTION))); };
        platform::ClickButton(platform::GetDlgItem(d, IDC_WPW_NEXT));
        caption();
        publish::CAddMovieToHTMLPage* generic = wizard.m_pGenericPage;
        ASSERT_NE(generic, nullptr);
        EXPECT_TRUE(platform::IsWindowEnabled(platform::GetDlgItem(d, IDC_WPW_BACK)));
        EXPECT_TRUE(platform::IsWindowEnabled(platform::GetDlgItem(d, IDC_WPW_NEXT)));
        EXPECT_FALSE(platform::IsWindowEnabled(platform::GetDlgItem(d, IDC_WPW_FINISH)));
        // If the page is refused, the last message shown is printed as the reason, and the script
        // ends here.
        ASSERT_TRUE(generic->LoadWebPage(page.string())) << m_Messages.LastText();
        generic->ChooseSwf(swf.string());
        platform::ClickButton(platform::GetDlgItem(generic->m_hWnd, IDC_AM_REPLACE_IMAGE));
        // List places count from 0, so this is the second image: images/second.png must be gone
        // from the written page and images/first.png must remain.
        platform::SelectListItem(platform::GetDlgItem(generic->m_hWnd, IDC_AM_IMAGES), 1);
        // Read when page, movie and image to replace are all chosen, and before the press below
        // that saves.
        saveEnabled = platform::IsWindowEnabled(platform::GetDlgItem(generic->m_hWnd, platform::IDOK));
        // The page's Advanced dialog takes full screen from the document.
        platform::ClickButton(platform::GetDlgItem(generic->m_hWnd, IDC_AM_ADVANCED));
        // This IDOK belongs to the generic page's window, not to the wizard's dialog, and brings
        // up the file chooser answered below.
        platform::ClickButton(platform::GetDlgItem(generic->m_hWnd, platform::IDOK));
        // Read after saving, because the list is expected to name the new file, "with movie.html",
        // and not the page that was loaded.
        list = platform::GetWindowText(platform::GetDlgItem(generic->m_hWnd, IDC_AM_UPLOAD_LIST));
        caption();
        platform::ClickButton(platform::GetDlgItem(d, IDC_WPW_NEXT));
        caption();
        platform::ClickButton(platform::GetDlgItem(d, platform::IDCANCEL));
    });
    // Opened from within the wizard's script, which waits at its press on Advanced until this one
    // has ended.
    driver.ExpectDialog(IDD_HTML_SETTINGS, [&](platform::HWND advanced) {
        advancedFullScreen = static_cast<int>(platform::SendMessage(
            platform::GetDlgItem(advanced, IDC_ES_FULL_SCREEN), platform::BM_GETCHECK, 0, 0));
        // Sends the command itself instead of pressing a button. Cancel is enough, since only the
        // state of the box is wanted.
        platform::SendMessage(advanced, platform::WM_COMMAND, platform::IDCANCEL, 0);
    });
    // The file chooser is expected under the id 0. The full path goes into its name box, so the
    // folder it opens in does not matter.
    driver.ExpectDialog(0, [&](platform::HWND chooser) {
        platform::SetWindowText(platform::GetDlgItem(chooser, ui::CFileDialog::kNameEdit), out.string());
        platform::ClickButton(platform::GetDlgItem(chooser, platform::IDOK));
    });
    wizard.DoModal();
    EXPECT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
    EXPECT_EQ(captions, (std::vector<std::string>{"Add Flash Movie to Web Page - Generic Approach",
                                                  "Add Flash Movie to Web Page - Generic Approach",
                                                  "FTP Check-List"}));
    EXPECT_TRUE(saveEnabled);
    EXPECT_EQ(advancedFullScreen, 1);
    // The loaded page on disk must not have changed; only the new file carries the movie.
    EXPECT_EQ(ReadBytes(page), original);
    const std::string written = ReadBytes(out);
    // The quote stands right before the name, so a path with a folder in front of the movie would
    // not match.
    EXPECT_NE(written.find("swfobject.embedSWF(\"movie.swf\""), std::string::npos) << written;
    EXPECT_EQ(written.find("images/second.png"), std::string::npos);
    EXPECT_NE(written.find("images/first.png"), std::string::npos);
    EXPECT_NE(list.find("with movie.html"), std::string::npos) << list;
}

// A movie named beyond ASCII: the code page shows its path, the list and the
// code in the windows' letters.
TEST_F(WebPageWizard, AMovieNamedBeyondAsciiIsShownInTheWindowsLetters)
{
    BuildMovingDocument();
    // Set before the movie is exported and the wizard built, and in force until both are done: the
    // window's text is then in single bytes, with E9 for the é.
    const platform::ScopedCodePage western(1252);
    const fs::path swf = m_Folder / "Caf\u00e9.swf";
    ASSERT_TRUE(publish::ExportSwf(m_Doc, swf.string(), 1, 1).ok);
    publish::RememberedWebAnswers() = {1, 2, 1};
    publish::CAddToWebPageWizard wizard(m_Doc);
    std::string path, code, list;
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_WEB_PAGE_WIZARD, [&](platform::HWND d) {
        platform::HWND page = ToCodePage(wizard, d);
        // Fills all three boxes at once: the path box with the whole path, the list and the code
        // with the file's name.
        wizard.m_pCodePage->ChooseSwf(swf.string());
        path = platform::GetWindowText(platform::GetDlgItem(page, IDC_PH_SWF_PATH));
        code = platform::GetWindowText(platform::GetDlgItem(page, IDC_PH_CODE));
        list = platform::GetWindowText(platform::GetDlgItem(page, IDC_PH_UPLOAD_LIST));
        platform::ClickButton(platform::GetDlgItem(d, platform::IDCANCEL));
    });
    wizard.DoModal();
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    // Compared as a whole, so the folder must come through unchanged in front of the converted
    // file name.
    EXPECT_EQ(path, m_Folder.string() + "/Caf\xE9.swf");
    EXPECT_NE(list.find("Caf\xE9.swf"), std::string::npos) << list;
    // As the clipboard takes it from the box.
    EXPECT_NE(code.find("swfobject.embedSWF(\"Caf\xE9.swf\""), std::string::npos) << code;
}
