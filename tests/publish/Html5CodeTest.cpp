// The copy/paste HTML5 code window: the separate script written into the
// base folder under the document's name (a placeholder while untitled), the
// code naming it, and the upload list beginning with it; a 3D movie's canvas.
#include <gtest/gtest.h>

#include "PublishFixture.h"
#include "common/Registry.h"
#include "document/JssorSlider.h"
#include "export/html5/script/Text3d.h"
#include "ui/UiHost.h"
#include "html5code.h"
#include "platform/CodePage.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "publish/Html5Code.h"

namespace fs = std::filesystem;

namespace {

// An HTML5 3D effect as the page writer sees one.
class Page3d : public CEffect {
public:
    bool IsHtml5Script() const override { return true; }
    int Write3dTextScript(std::string& out, const Html5Scene3d& scene) override
    {
        out += "function init3d" + scene.instance + "(){}";
        return 1;
    }
};

}  // namespace

class Html5Code : public PublishFixture {
protected:
    void SetUp() override
    {
        CRegistry().ReadString("Software\\Pellwick", "PlayFolder", m_SavedPlayFolder);
        fs::create_directories(m_Folder / "base");
        CRegistry().WriteString("Software\\Pellwick", "PlayFolder", (m_Folder / "base").string().c_str());
    }
    void TearDown() override { CRegistry().WriteString("Software\\Pellwick", "PlayFolder", m_SavedPlayFolder.c_str()); }
    std::string m_SavedPlayFolder;
};

TEST_F(Html5Code, TheSeparateScriptIsNamedAfterTheDocumentAndListedFirst)
{
    BuildMovingDocument();
    CDocumentSettings& s = m_Doc.m_Settings;
    s.m_bLoadJavascript = 1;
    s.m_nHtml5UseSubdir = 1;
    s.m_sHtml5Subdir = "js";
    const fs::path base = m_Folder / "base";
    const struct {
        std::string savePath, name;
    } cases[] = {{"", "replace_with_name_of_animation"}, {(m_Folder / "Banner.zev").string(), "Banner"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_Doc.m_SavePath = c.savePath;
        publish::CAddHtml5Code dialog(m_Doc);
        ASSERT_TRUE(dialog.GenerateCode());
        dialog.UpdateUploadList();
        EXPECT_NE(dialog.m_sCode.find("src=\"js/" + c.name + ".js\""), std::string::npos) << dialog.m_sCode;
        EXPECT_NE(dialog.m_sCode.find("<canvas"), std::string::npos) << dialog.m_sCode;
        EXPECT_EQ(dialog.m_sUploadList.rfind("js/" + c.name + ".js\r\n", 0), 0u) << dialog.m_sUploadList;
        EXPECT_NE(dialog.m_sUploadList.find("js/vornjs.min.js"), std::string::npos) << dialog.m_sUploadList;
        EXPECT_NE(ReadBytes(base / "js" / (c.name + ".js")).find("function init"), std::string::npos);
        // The code shown is the page written into the base folder.
        EXPECT_EQ(ReadBytes(base / "~test.html"), dialog.m_sCode + "\r\n");
    }
    EXPECT_EQ(s.m_bCenterDiv, 1) << "the canvas settings are the document's again";

    // In the window: the code comes once it shows; Options cannot be clicked.
    std::string shown, folder;
    bool options = true;
    publish::CAddHtml5Code dialog(m_Doc);
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_HTML5_CODE, [&](platform::HWND d) {
        options = platform::IsWindowVisible(platform::GetDlgItem(d, IDC_HC_OPTIONS)) ||
                  platform::IsWindowEnabled(platform::GetDlgItem(d, IDC_HC_OPTIONS));
        dialog.OnTimer(dialog.m_nRefreshTimer);
        shown = platform::GetWindowText(platform::GetDlgItem(d, IDC_HC_CODE));
        folder = platform::GetWindowText(platform::GetDlgItem(d, IDC_HC_BASE_FOLDER));
        platform::SendMessage(d, platform::WM_COMMAND, platform::IDCANCEL, 0);
    });
    dialog.DoModal();
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_FALSE(options);
    EXPECT_NE(shown.find("Banner.js"), std::string::npos) << shown;
    EXPECT_EQ(fs::path(folder), base);
}

// In the slideshow style the slider's code is given, its separate script
// named by the slideshow placeholder while untitled, and the help is the
// slider's page.
TEST_F(Html5Code, TheSlideshowStyleGivesTheSlidersCode)
{
    std::uint32_t savedStyle = 0;
    CRegistry().ReadDWord("Software\\Pellwick", "nSkillLevel", savedStyle);
    CRegistry().WriteDWord("Software\\Pellwick", "nSkillLevel", 6268);
    BuildMovingDocument();
    m_Doc.m_JssorSlider = std::make_unique<CJssorSlider>();
    CDocumentSettings& s = m_Doc.m_Settings;
    s.m_bLoadJavascript = 1;
    s.m_nHtml5UseSubdir = 1;
    s.m_sHtml5Subdir = "js";
    publish::CAddHtml5Code dialog(m_Doc);
    ASSERT_TRUE(dialog.GenerateCode());
    dialog.UpdateUploadList();
    const std::string script = ReadBytes(m_Folder / "base" / "js" / "replace_with_name_of_slideshow.js");
    std::string code = dialog.m_sCode, list = dialog.m_sUploadList;
    int help = 0;
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_HTML5_CODE, [&](platform::HWND d) {
        platform::ClickButton(platform::GetDlgItem(d, IDC_HC_HELP));
        help = ui::UiHost().lastHelpId;
        platform::SendMessage(d, platform::WM_COMMAND, platform::IDCANCEL, 0);
    });
    dialog.DoModal();
    // With the scripts beside the page the subfolder's name is kept but not
    // used: the code loads the scripts from where they are written.
    s.m_nHtml5UseSubdir = 0;
    ASSERT_TRUE(dialog.GenerateCode());
    dialog.UpdateUploadList();
    const std::string beside = dialog.m_sCode;
    CRegistry().WriteDWord("Software\\Pellwick", "nSkillLevel", savedStyle);
    EXPECT_NE(beside.find("src=\"replace_with_name_of_slideshow.js\""), std::string::npos) << beside;
    EXPECT_EQ(beside.find("src=\"js/"), std::string::npos) << beside;
    EXPECT_TRUE(fs::exists(m_Folder / "base" / "replace_with_name_of_slideshow.js"));
    EXPECT_EQ(dialog.m_sUploadList.rfind("replace_with_name_of_slideshow.js\r\n", 0), 0u) << dialog.m_sUploadList;
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_NE(code.find("src=\"js/replace_with_name_of_slideshow.js\""), std::string::npos) << code;
    EXPECT_NE(code.find("<!-- NOTE: paste following code"), std::string::npos) << code;
    EXPECT_EQ(code.find("<html"), std::string::npos) << code;
    EXPECT_FALSE(script.empty());
    EXPECT_EQ(script.find("\r\r"), std::string::npos);
    EXPECT_EQ(list.rfind("js/replace_with_name_of_slideshow.js", 0), 0u) << list;
    EXPECT_EQ(help, IDS_HC_SLIDESHOW_HELP);
}

// A movie with a 3D text is written with an absolutely placed canvas, not
// centred, responsive or in a table; the document keeps its own choices.
TEST_F(Html5Code, AMovieWith3dGetsAnAbsoluteCanvasForTheCodeOnly)
{
    BuildMovingDocument();
    auto* font = new CShapeFont("DejaVu Sans", 400, 0, 0, 0);
    Main().AddShapeFont(font);
    auto* text = new CShapeText("turn", "turn", font, 40, 0);
    text->m_Visible = 1;
    Main().AddShapeParent(text);
    text->Add3dEffect(new Page3d);
    Place<CTextByFrame>(text, 0, 100, 100);
    CDocumentSettings& s = m_Doc.m_Settings;
    s.m_bCenterDiv = 1;
    s.m_bCanvasResponsive = 1;
    s.m_bCanvasAbsolute = 0;
    s.m_bCanvasInTable = 0;
    publish::CAddHtml5Code dialog(m_Doc);
    ASSERT_TRUE(dialog.GenerateCode());
    EXPECT_NE(dialog.m_sCode.find("px; position: relative;\">"), std::string::npos) << dialog.m_sCode;
    EXPECT_EQ(dialog.m_sCode.find("max-width"), std::string::npos) << dialog.m_sCode;
    EXPECT_EQ(dialog.m_sCode.find("margin: 0 auto"), std::string::npos) << dialog.m_sCode;
    EXPECT_EQ(s.m_bCenterDiv, 1);
    EXPECT_EQ(s.m_bCanvasResponsive, 1);
    EXPECT_EQ(s.m_bCanvasAbsolute, 0);
}

// A document named beyond ASCII: the list names its script in the windows'
// letters, and the script is written under its own name.
TEST_F(Html5Code, ADocumentNamedBeyondAsciiIsShownInTheWindowsLetters)
{
    BuildMovingDocument();
    const platform::ScopedCodePage western(1252);
    m_Doc.m_Settings.m_bLoadJavascript = 1;
    m_Doc.m_SavePath = (m_Folder / "Caf\u00e9.zev").string();
    publish::CAddHtml5Code dialog(m_Doc);
    std::string list;
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_HTML5_CODE, [&](platform::HWND d) {
        dialog.OnTimer(dialog.m_nRefreshTimer);
        list = platform::GetWindowText(platform::GetDlgItem(d, IDC_HC_UPLOAD_LIST));
        platform::SendMessage(d, platform::WM_COMMAND, platform::IDCANCEL, 0);
    });
    dialog.DoModal();
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_EQ(list.rfind("Caf\xE9.js\r\n", 0), 0u) << list;
    EXPECT_TRUE(fs::is_regular_file(m_Folder / "base" / "Caf\u00e9.js"));
}
