// "List Files to Upload...": the script and style lines before the runtime,
// named after the saved document (a placeholder before it is saved) and put
// in the script subfolder when it is on; no line for the page itself; Enter
// closes nothing and the copy takes what the user typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "PublishFixture.h"
#include "document/JssorSlider.h"
#include "document/ZevDoc.h"
#include "export/html5/page/FolderExport.h"
#include "export/html5/slider/SliderPage.h"
#include "model/MainFrameState.h"
#include "platform/Clipboard.h"
#include "platform/Folders.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "publish/RequiredFilesDlg.h"
#include "publish/Html5ExportDialogs.h"
#include "html5export.h"
#include "effects/CssSets.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "requiredfiles.h"

namespace required_files_test {

using platform::HWND;

// Sets the program-wide page style for one scope and puts the old one back at its end. Objects in
// one scope unwind in reverse: in the first test pages restores the key frame style, then style
// restores what was there before the test.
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
    EXPECT_EQ(untitled.find('\\'), std::string::npos) << untitled;
    // The needle starts with a line break and ends with a space, so it matches the name at the
    // start of a line, where a space follows it.
    EXPECT_NE(untitled.find("\r\neaseljs.min.js "), std::string::npos) << untitled;

    SaveMovingDocument("Intro.zev");
    s.m_nHtml5UseSubdir = 1;
    s.m_sHtml5Subdir = "js";
    const std::string inFolder = publish::BuildRequiredFilesText(m_Doc);
    EXPECT_TRUE(inFolder.starts_with("js/Intro.js\r\njs/")) << inFolder;
    EXPECT_NE(inFolder.find("\r\njs/easeljs.min.js "), std::string::npos) << inFolder;
    EXPECT_EQ(inFolder.find('\\'), std::string::npos) << inFolder;

    // With the script inside the page its own line goes, but other files remain to be uploaded, so
    // the list is not empty.
    s.m_bLoadJavascript = 0;
    s.m_nHtml5UseSubdir = 0;
    const std::string embedded = publish::BuildRequiredFilesText(m_Doc);
    EXPECT_EQ(embedded.find("Intro.js"), std::string::npos) << embedded;
    EXPECT_FALSE(embedded.empty());

    // The pages' list: the display runtime first, jQuery Mobile after it.
    RequiredFilesStyle pages(kStyleHtml5Pages);
    const std::string mobile = publish::BuildRequiredFilesText(m_Doc);
    // last is one past the previous hit, so each name must be found after the one before: a hit at
    // 0 makes the next check accept 1 or more. A missing name leaves last alone and so causes one
    // failure, not a row of them.
    std::size_t last = 0;
    for (const char* name : {"easeljs.min.js ", "vornjs.min.js ", "jquery.mobile-1.4.3.min.css ",
                             "jquery.min.js ", "jquery.mobile-1.4.3.min.js "}) {
        const std::size_t at = mobile.find(name);
        EXPECT_TRUE(at != std::string::npos && at >= last) << name << " in\n" << mobile;
        last = at == std::string::npos ? last : at + 1;
    }
}

// A CSS effect on a shape inside a nested clip gives the page's style file a
// line after the script's, in the subfolder with it, in both upload lists; the
// program's own runtime has no style file.
TEST_F(RequiredFilesDlg, AStyleFileFollowsTheScriptWhenANestedClipHasACssEffect)
{
    RequiredFilesStyle style(kStyleHtml5KeyFrames);
    BuildMovingDocument();
    auto* clip = new CShapeSprite("clip");
    // The clip gets its movie and a first key frame before anything is placed in it, because
    // Polygon below puts its shape into key frame 0 of that movie.
    clip->InitMovie(m_Doc);
    clip->GetMovie()->AddKeyFrame(CVKeyFrame::CreateEmpty());
    Main().AddShapeParent(clip);
    Place<CSpriteByFrame>(clip, 0, 10, 10);
    NSidedShape* bouncing = Definition(*clip->GetMovie(), "bouncing");
    Polygon(*clip->GetMovie(), bouncing, 0, 0, 0);
    // The effect sits only on a shape in the clip's own movie; the main movie has none, so the
    // style line appears only if the search goes into clips.
    bouncing->AddCssEffect(new CCSSEffectParameters("bounce", "animate.min.css"));
    CDocumentSettings& s = m_Doc.m_Settings;
    s.m_nHtml5UseSubdir = 1;
    s.m_sHtml5Subdir = "js";
    const std::string untitled = publish::BuildRequiredFilesText(m_Doc);
    EXPECT_TRUE(untitled.starts_with("js/replace_with_name_of_animation.js\r\njs/replace_with_name_of_animation.css\r\njs/"))
        << untitled;

    SaveMovingDocument("Intro.zev");
    s.m_nHtml5UseSubdir = 0;
    EXPECT_TRUE(publish::BuildRequiredFilesText(m_Doc).starts_with("Intro.js\r\nIntro.css\r\n"));
    publish::CExportHtml5 dialog(IDD_EXPORT_HTML5, m_Doc);
    EXPECT_TRUE(dialog.BuildFileList().starts_with("Intro.html\r\nIntro.js\r\nIntro.css\r\n")) << dialog.BuildFileList();

    // Switches to the program's own runtime. The dialog made earlier follows, as BuildFileList
    // reads the document at each call.
    m_Doc.m_Html5Export = 1;
    // The line break directly after .css matters: lines with a space after the name, as the jQuery
    // Mobile style has, would not match.
    EXPECT_EQ(publish::BuildRequiredFilesText(m_Doc).find(".css\r\n"), std::string::npos);
    EXPECT_EQ(dialog.BuildFileList().find("Intro.css"), std::string::npos) << dialog.BuildFileList();
}

TEST_F(RequiredFilesDlg, EnterKeepsItOpenAndTheCopyTakesTheEditedText)
{
    RequiredFilesStyle style(kStyleHtml5KeyFrames);
    SaveMovingDocument("Intro.zev");
    platform::ScopedClipboardRecorder clipboard;
    publish::CRequiredFilesDlg dialog(m_Doc);
    platform::DialogDriver driver;
    // The script is stored here and runs inside DoModal, so it must be set before the call. It
    // also has to close the dialog, since Enter and the copy leave it open.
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
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_EQ(platform::GetClipboardText(), "Intro.js\r\nextra.png");
}

// The list names what the export of the page into the document's folder
// puts there besides the page and its script: the runtime with its
// licences for an animation; the slider script, the loading picture and
// every slide for a slide show, slides from another folder among them; the
// export shows the loading overlay also where the document switched it off.
// The arrows' skin gives its "arrows.png" beside the first slide; a skin
// that is not there, or lacks the picture, is said.
TEST_F(RequiredFilesDlg, TheListNamesWhatTheExportPutsBesideThePage)
{
    namespace fs = std::filesystem;
    const fs::path pictures = m_Folder / "pictures";
    fs::create_directories(pictures);
    fs::create_directories(m_Folder / "doc/slides");
    for (const fs::path& file : {pictures / "far.png", m_Folder / "doc/slides/near.png"}) {
        const ProgramRun made = RunShell("convert -size 40x30 xc:'#c03030' '" + file.string() + "'");
        ASSERT_EQ(made.exitCode, 0) << made.err;
    }
    // A program folder whose one skin has its texts but no picture.
    const fs::path bare = m_Folder / "program";
    fs::create_directories(bare / "Bin/Jssor/arrow navigation/Bare");
    const fs::path real = platform::ProgramFolder();
    // Links the entries of the program folder and of its Bin into bare, leaving out Bin and Jssor,
    // which are real folders here so that the skins can differ. For the top itself
    // lexically_relative gives ".", for Bin it gives "Bin". The real folder stays intact at the
    // end, as the fixture's remove_all deletes a link, not its target.
    for (const fs::path& top : {real, real / "Bin"})
        for (const auto& entry : fs::directory_iterator(top))
            if (const fs::path name = entry.path().filename(); name != "Bin" && name != "Jssor")
                fs::create_symlink(entry.path(), bare / top.lexically_relative(real) / name);
    for (const char* text : {"style.txt", "data-u.txt"})
        fs::copy_file(real / "Bin/Jssor/arrow navigation/Round" / text, bare / "Bin/Jssor/arrow navigation/Bare" / text);
    fs::create_symlink(real / "Bin/Jssor/loading gifs", bare / "Bin/Jssor/loading gifs");
    const struct {
        int style;
        bool slides;
        const char* loading;
        const char* skin;  // with the arrows on
        // Notes the export must give among its skipped files; a skin without a folder gives one, a
        // skin without the picture two.
        std::vector<std::string> said;
    } cases[] = {{kStyleHtml5KeyFrames, false, "1", nullptr, {}},
                 {6268, true, "0", nullptr, {}},
                 {6268, true, "1", nullptr, {}},
                 {6268, true, "1", "Round", {}},
                 {6268, true, "1", "Nowhere", {"arrows.png not copied for some reason."}},
                 {6268, true, "1", "Bare", {"Can't find arrows.png.", "arrows.png not copied for some reason."}}};
    const std::string home = real.string();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.style) + " loading " + c.loading + " skin " + (c.skin ? c.skin : "none"));
        RequiredFilesStyle style(c.style);
        // Both the list and the export must see the same program folder, so the variable stays set
        // until the export is over.
        setenv("PELLWICK_HOME", (c.skin && std::string(c.skin) == "Bare" ? bare : real).c_str(), 1);
        m_Doc.DeleteContents();
        ASSERT_EQ(m_Doc.OnNewDocument(), 1);
        BuildMovingDocument();
        if (c.slides) {
            m_Doc.m_JssorSlider = std::make_unique<CJssorSlider>();
            m_Doc.m_JssorSlider->m_Record.Assign("$lg$", c.loading);
            if (c.skin) {
                m_Doc.m_JssorSlider->m_Record.Assign("$ja$", "1");
                m_Doc.m_JssorSlider->m_Record.Assign("$nf$", c.skin);
            }
            // far.png comes first, and the arrows' picture goes beside the first slide; as far.png
            // ends up beside the page, the list shows plain arrows.png and not slides/arrows.png.
            for (const fs::path& file : {pictures / "far.png", m_Folder / "doc/slides/near.png"}) {
                auto item = std::make_unique<CJssorSlideItem>();
                item->m_sImageFile = file.string();
                item->m_nWidth = 40;
                item->m_nHeight = 30;
                m_Doc.m_JssorSlider->AddItem(std::move(item));
            }
        }
        const fs::path zev = m_Folder / "doc/show.zev";
        ASSERT_EQ(m_Doc.OnSaveDocument(zev), 1) << m_Messages.LastText();
        std::set<std::string> listed;
        // getline cuts at the line feed and leaves the carriage return and the space after a name;
        // both are stripped, so a line with easeljs.min.js, a space and a carriage return is kept
        // as easeljs.min.js.
        std::istringstream lines(publish::BuildRequiredFilesText(m_Doc));
        for (std::string line; std::getline(lines, line);) {
            while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
                line.pop_back();
            listed.insert(line);
        }
        const fs::path page = m_Folder / "doc/show.html";
        const html5::FolderExportResult result = c.slides ? html5::ExportSlideshowPage(m_Doc, page.string())
                                                          : html5::ExportHtml5ToFolder(m_Doc, page.string(),
                                                                                       html5::PageStyle::KeyFrames);
        // Put back before the next ASSERT, which would leave the test on failure with the other
        // folder still set.
        setenv("PELLWICK_HOME", home.c_str(), 1);
        ASSERT_TRUE(result.ok) << result.problem;
        for (const std::string& note : c.said)
            EXPECT_TRUE(result.skipped.count(note)) << note;
        EXPECT_EQ(listed.count("arrows.png"), c.skin && std::string(c.skin) == "Round" ? 1u : 0u);
        std::set<std::string> written;
        // Made relative to the page's folder with forward slashes, the form the list uses:
        // doc/slides/near.png becomes slides/near.png. The page is left out because the list has
        // no line for it.
        for (const std::string& file : result.written)
            if (const std::string name = fs::path(file).lexically_relative(page.parent_path()).generic_string();
                name != "show.html")
                written.insert(name);
        for (const std::string& name : written)
            EXPECT_TRUE(listed.count(name)) << name << " is written but not listed";
        // Looked for on disk rather than among the written files, since a file may already be in
        // its place: slides/near.png is there before the export.
        for (const std::string& name : listed)
            EXPECT_TRUE(fs::exists(page.parent_path() / name)) << name << " is listed but not beside the page";
        // The two loops would pass over empty sets, so one known name is required outright.
        EXPECT_TRUE(listed.count(c.slides ? "jssor.slider.min.js" : "LICENSES.txt"));
        if (c.slides) {
            EXPECT_TRUE(listed.count("far.png") && listed.count("slides/near.png"));
            EXPECT_TRUE(listed.count("loading5.gif"));
        }
    }
}
