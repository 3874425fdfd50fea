// "List Files to Upload...": the script and style lines before the runtime,
// named after the saved document (a placeholder before it is saved) and put
// in the script subfolder when it is on; no line for the page itself; Enter
// closes nothing and the copy takes what the user typed.
#include <gtest/gtest.h>

#include "PublishFixture.h"
#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "platform/Clipboard.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "publish/RequiredFilesDlg.h"
#include "requiredfiles.h"

namespace required_files_test {

using platform::HWND;

struct RequiredFilesStyle {
    explicit RequiredFilesStyle(int style) : saved(GetMainFrameState().m_SkillLevel) { GetMainFrameState().m_SkillLevel = style; }
    ~RequiredFilesStyle() { GetMainFrameState().m_SkillLevel = saved; }
    int saved;
};

}  // namespace required_files_test

using required_files_test::RequiredFilesStyle;

class RequiredFilesDlg : public PublishFixture {};

TEST_F(RequiredFilesDlg, TheScriptLinesFollowTheNameAndTheSubfolder)
{
    RequiredFilesStyle style(kStyleHtml5KeyFrames);
    BuildMovingDocument();
    CDocumentSettings& s = m_Doc.m_Settings;
    const std::string untitled = publish::BuildRequiredFilesText(m_Doc);
    EXPECT_TRUE(untitled.starts_with("replace_with_name_of_animation.js\r\n")) << untitled;
    EXPECT_EQ(untitled.find(".html"), std::string::npos) << untitled;
    EXPECT_EQ(untitled.find('/'), std::string::npos) << untitled;
    EXPECT_NE(untitled.find("\r\neaseljs.min.js "), std::string::npos) << untitled;

    SaveMovingDocument("Intro.zev");
    s.m_nHtml5UseSubdir = 1;
    s.m_sHtml5Subdir = "js";
    const std::string inFolder = publish::BuildRequiredFilesText(m_Doc);
    EXPECT_TRUE(inFolder.starts_with("js\\Intro.js\r\njs\\")) << inFolder;
    EXPECT_NE(inFolder.find("\r\njs\\easeljs.min.js "), std::string::npos) << inFolder;

    s.m_bLoadJavascript = 0;
    s.m_nHtml5UseSubdir = 0;
    const std::string embedded = publish::BuildRequiredFilesText(m_Doc);
    EXPECT_EQ(embedded.find("Intro.js"), std::string::npos) << embedded;
    EXPECT_FALSE(embedded.empty());
}

TEST_F(RequiredFilesDlg, EnterKeepsItOpenAndTheCopyTakesTheEditedText)
{
    RequiredFilesStyle style(kStyleHtml5KeyFrames);
    SaveMovingDocument("Intro.zev");
    platform::ScopedClipboardRecorder clipboard;
    publish::CRequiredFilesDlg dialog(m_Doc);
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_REQUIRED_FILES, [&](platform::HWND d) {
        const platform::HWND list = platform::GetDlgItem(d, IDC_RF_LIST);
        EXPECT_EQ(platform::GetWindowText(list), publish::BuildRequiredFilesText(m_Doc));
        platform::SetWindowText(list, "Intro.js\r\nextra.png");
        platform::SendMessage(d, platform::WM_COMMAND, IDC_RF_DEFAULT, 0);
        EXPECT_TRUE(platform::IsWindowVisible(d));
        driver.ExpectMessage("Copied", platform::IDOK);
        platform::ClickButton(platform::GetDlgItem(d, IDC_RF_COPY));
        platform::ClickButton(platform::GetDlgItem(d, IDC_RF_HELP));
        platform::SendMessage(d, platform::WM_CLOSE, 0, 0);
    });
    dialog.DoModal();
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_EQ(platform::GetClipboardText(), "Intro.js\r\nextra.png");
}
