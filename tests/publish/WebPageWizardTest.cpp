// The web-page wizard: where the user's answers lead, Back retracing the
// road, the tutorial link of the chosen editor and the answers kept for the
// next run.
#include <gtest/gtest.h>

#include "PublishFixture.h"
#include "pastetopage.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "publish/SwfExportDriver.h"
#include "publish/WebPageWizard.h"
#include "webpagewizard.h"

namespace fs = std::filesystem;

namespace {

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

}  // namespace

class WebPageWizard : public PublishFixture {};

TEST_F(WebPageWizard, TheAnswersChooseTheRoadAndBackRetracesIt)
{
    const int editors[] = {IDC_WPW_COOLPAGE, IDC_WPW_DREAMWEAVER, IDC_WPW_FRONTPAGE,   IDC_WPW_HOMESTEAD,
                           IDC_WPW_FUSION,   IDC_WPW_SITE_BUILDER, IDC_WPW_OTHER_EDITOR};
    const int ftps[] = {IDC_WPW_FTP_UNKNOWN, IDC_WPW_FTP_NO_PROGRAM, IDC_WPW_FTP_KNOWN};
    // 'N' Next, 'B' Back; after each press the caption of the page shown
    // (empty once the wizard has gone).
    const struct {
        int html, editor, ftp;
        const char* presses;
        std::vector<std::string> captions;
        std::string link;
        bool generic;
    } cases[] = {
        {1, 1, 2, "NNBB", {"Display Web Page Code", "FTP Check-List", "Display Web Page Code",
                           "Assess Web Skills and Tools"}, "", false},
        {0, 1, 0, "NNNNNBBBB", {"Add to Web Page Tutorial", "Display Web Page Code", "FTP Basics", "FTP Programs",
                                "FTP Check-List", "FTP Programs", "FTP Basics", "Display Web Page Code",
                                "Assess Web Skills and Tools"}, "Dreamweaver Tutorial", false},
        {1, 2, 1, "NNBB", {"Add to Web Page Tutorial", "FTP Programs", "Display Web Page Code",
                           "Assess Web Skills and Tools"}, "FrontPage Tutorial", false},
        {0, 2, 0, "NNB", {"Add to Web Page Tutorial", "FTP Basics", "Assess Web Skills and Tools"},
         "FrontPage Tutorial", false},
        {0, 6, 2, "N", {""}, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.presses + std::string(" html ") + std::to_string(c.html) + " editor " +
                     std::to_string(c.editor));
        publish::CAddToWebPageWizard wizard(m_Doc);
        std::vector<std::string> captions;
        std::string link;
        platform::DialogDriver driver;
        driver.ExpectDialog(IDD_WEB_PAGE_WIZARD, [&](platform::HWND d) {
            platform::HWND assess = wizard.m_pAssessPage->m_hWnd;
            EXPECT_FALSE(platform::IsWindowEnabled(platform::GetDlgItem(d, IDC_WPW_BACK)));
            platform::ClickButton(platform::GetDlgItem(assess, c.html ? IDC_WPW_HTML_GOOD : IDC_WPW_HTML_POOR));
            platform::ClickButton(platform::GetDlgItem(assess, editors[c.editor]));
            platform::ClickButton(platform::GetDlgItem(assess, ftps[c.ftp]));
            for (const char* p = c.presses; *p; ++p) {
                platform::ClickButton(platform::GetDlgItem(d, *p == 'N' ? IDC_WPW_NEXT : IDC_WPW_BACK));
                if (wizard.m_bGenericApproach) {  // the wizard has ended
                    captions.push_back("");
                    return;
                }
                captions.push_back(platform::GetWindowText(platform::GetDlgItem(d, IDC_WPW_CAPTION)));
                if (captions.back() == "Add to Web Page Tutorial" && link.empty())
                    link = wizard.m_pTutorialPage->m_Link.m_LinkText;
            }
            platform::ClickButton(platform::GetDlgItem(d, platform::IDCANCEL));
        });
        wizard.DoModal();
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
        EXPECT_EQ(captions, c.captions);
        EXPECT_EQ(link, c.link);
        EXPECT_EQ(wizard.m_bGenericApproach, c.generic);
    }

    // The last answers are offered again, the editor the SWF wizard had left on.
    publish::CAddToWebPageWizard again(m_Doc);
    int html = -1, editor = -1, ftp = -1;
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_WEB_PAGE_WIZARD, [&](platform::HWND d) {
        platform::HWND assess = again.m_pAssessPage->m_hWnd;
        html = Checked(assess, {IDC_WPW_HTML_POOR, IDC_WPW_HTML_GOOD});
        editor = Checked(assess, {IDC_WPW_COOLPAGE, IDC_WPW_DREAMWEAVER, IDC_WPW_FRONTPAGE, IDC_WPW_HOMESTEAD,
                                  IDC_WPW_FUSION, IDC_WPW_SITE_BUILDER, IDC_WPW_OTHER_EDITOR});
        ftp = Checked(assess, {IDC_WPW_FTP_UNKNOWN, IDC_WPW_FTP_NO_PROGRAM, IDC_WPW_FTP_KNOWN});
        platform::ClickButton(platform::GetDlgItem(d, platform::IDCANCEL));
    });
    again.DoModal();
    EXPECT_EQ(std::vector<int>({html, editor, ftp}), std::vector<int>({0, 6, 2}));
}

// The code page is the paste window's panel: a chosen movie gives its code
// and upload list.
TEST_F(WebPageWizard, TheCodePageShowsTheChosenMoviesCode)
{
    BuildMovingDocument();
    const fs::path swf = m_Folder / "movie.swf";
    ASSERT_TRUE(publish::ExportSwf(m_Doc, swf.string(), 1, 1).ok);
    publish::RememberedWebAnswers() = {1, 2, 1};
    publish::CAddToWebPageWizard wizard(m_Doc);
    std::string code, list, full;
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_WEB_PAGE_WIZARD, [&](platform::HWND d) {
        platform::HWND assess = wizard.m_pAssessPage->m_hWnd;
        platform::ClickButton(platform::GetDlgItem(assess, IDC_WPW_HTML_GOOD));
        platform::ClickButton(platform::GetDlgItem(assess, IDC_WPW_FTP_KNOWN));
        platform::ClickButton(platform::GetDlgItem(d, IDC_WPW_NEXT));  // the code page
        platform::HWND page = wizard.m_pCodePage->m_hWnd;
        EXPECT_EQ(platform::SendMessage(platform::GetDlgItem(page, IDC_PH_CODE_ONLY), platform::BM_GETCHECK, 0, 0), 1);
        EXPECT_EQ(platform::GetWindowText(platform::GetDlgItem(page, IDC_PH_CODE)), "");
        wizard.m_pCodePage->ChooseSwf(swf.string());
        code = platform::GetWindowText(platform::GetDlgItem(page, IDC_PH_CODE));
        list = platform::GetWindowText(platform::GetDlgItem(page, IDC_PH_UPLOAD_LIST));
        platform::ClickButton(platform::GetDlgItem(page, IDC_PH_FULL_HTML));
        full = platform::GetWindowText(platform::GetDlgItem(page, IDC_PH_CODE));
        platform::ClickButton(platform::GetDlgItem(d, platform::IDCANCEL));
    });
    wizard.DoModal();
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_NE(code.find("paste following code where you want the swf"), std::string::npos) << code;
    EXPECT_NE(code.find("movie.swf"), std::string::npos) << code;
    EXPECT_EQ(code.find("<html"), std::string::npos) << code;
    EXPECT_NE(full.find("<html"), std::string::npos) << full;
    EXPECT_NE(list.find("movie.swf"), std::string::npos) << list;
}
