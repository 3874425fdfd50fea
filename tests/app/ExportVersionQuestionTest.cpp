// The export settings' version list puts the document's question to the user
// through the program, which answers it with a box.
#include "AppTestSupport.h"

#include <filesystem>

#include "exportsettings.h"
#include "platform/ui/DialogDriver.h"
#include "publish/ExportSettings.h"

namespace {

// Connects a document, a frame and the program, so that a question raised by the document reaches
// the user as a message box that the driver can answer.
class ExportVersionQuestion : public AppTest {
protected:
    ExportVersionQuestion()
    {
        SetNumber("bDontAskGuideWizard", 1);
        app.SetDocument(&doc);
        app.SetMainFrame(&frame);
        // EXPECT rather than ASSERT, because a fatal assertion returns from its function and can't
        // be used in a constructor.
        EXPECT_TRUE(frame.Create());
        EXPECT_TRUE(app.InitInstance());
    }
    ~ExportVersionQuestion() override
    {
        app.SetMainFrame(nullptr);
        std::filesystem::current_path(cwd_);
    }

    // Initialised before the constructor's body runs, so it holds the directory from before
    // InitInstance; the destructor goes back to it for the tests that follow.
    std::filesystem::path cwd_ = std::filesystem::current_path();
    CZevDoc doc;
    CMainFrame frame{app};
};

// A version 8 movie with ActionScript 1 frame scripts: choosing 9 asks
// whether to convert; No puts the list back on 8, Yes keeps 9.
TEST_F(ExportVersionQuestion, MovingAScriptedMovieToNineAsksFirst)
{
    ASSERT_TRUE(frame.OpenDocumentFile(
        (std::filesystem::path(PELLWICK_TEST_DATA) / "as3doc" / "timeline8.zev").string()));
    ASSERT_EQ(doc.m_SwfVersion, 8);
    publish::CExportSettingsDlg dialog(publish::ReadExportSettings(doc), &frame);
    // In this list index 4 is version 8 and index 5 is version 9.
    ASSERT_EQ(dialog.m_Settings.versionIndex, 4);

    const std::string question = "Change to a Flash version of 9 or later?";
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_EXPORT_SETTINGS, [&](platform::HWND d) {
        // The list is on the dialog's SWF page, not on the dialog itself, so it is looked up
        // through the page's window, which is there once the dialog is open.
        platform::HWND list = platform::GetDlgItem(dialog.m_pSwfPage->m_hWnd, IDC_ES_VERSION);
        platform::SelectListItem(list, 5);
        EXPECT_EQ(platform::GetListSelection(list), 4) << "No keeps version 8";
        // The No has put the list back on 4, so choosing 5 is a change again and asks a second
        // time.
        platform::SelectListItem(list, 5);
        EXPECT_EQ(platform::GetListSelection(list), 5) << "Yes takes version 9";
        platform::ClickButton(platform::GetDlgItem(d, platform::IDOK));
    });
    // The answers are used in the order queued: No for the first choice, Yes for the second.
    driver.ExpectMessage(question, platform::IDNO);
    driver.ExpectMessage(question, platform::IDYES);
    EXPECT_EQ(dialog.DoModal(), ui::IDOK);
    EXPECT_EQ(dialog.m_Settings.versionIndex, 5);
    EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
    // Exactly two: neither putting the list back on 8 nor pressing OK may ask again.
    ASSERT_EQ(driver.messages.size(), 2u);
    EXPECT_NE(driver.messages[0].text.find("The ActionScript of this movie must be rewritten as ActionScript 3."),
              std::string::npos)
        << driver.messages[0].text;
}

}  // namespace
