// The document's export, publish and play commands as the main window runs
// them: the prompt each asks, what it writes, and when it refuses.
#include <cstdlib>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <utility>
#include <sstream>

#include "PublishFixture.h"
#include "document/JssorSlider.h"
#include "../support/SoundFiles.h"
#include "common/Registry.h"
#include "model/action/ActionKinds.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/holder/CurrentMovieGuard.h"
#include "model/holder/ZevMovieHolder.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/sound/SoundPreview.h"
#include "model/sound/SwfSound.h"
#include "platform/RegistryStore.h"
#include "platform/Clipboard.h"
#include "platform/FileSystem.h"
#include "platform/StoredFolder.h"
#include "platform/process/Process.h"
#include "editing/commands/EditCommands.h"
#include "editing/commands/EditingHost.h"
#include "model/MainFrameState.h"
#include "html5export.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "publish/DocumentCommands.h"
#include "publish/EmbedCode.h"
#include "publish/SwfExportDriver.h"
#include "publish/SwfPublishing.h"
#include "publish/SwfStatistics.h"
#include "model/action/ActionKinds.h"
#include "resource.h"
#include "uploaddialogs.h"
#include "exportsettings.h"
#include "ui/dialogs/FileDialog.h"
#include "swfstatistics.h"
#include "serversymptoms.h"
#include "ui/UiHost.h"
#include "importdialogs.h"
#include "imageposition.h"
#include "onionskin.h"
#include "ui/dialogs/OnionSkinningDlg.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "ui/Paint.h"
#include "render/image/Image.h"
#include "capture.h"
#include "moviesettings.h"
#include "publish/FrameCapture.h"
#include "../support/ClientMissing.h"

namespace fs = std::filesystem;

namespace {

class Host : public CEditingHost {
public:
    explicit Host(CZevDoc& doc) : m_Doc(doc) {}
    CZevDoc* EditedDocument() const override { return &m_Doc; }
    CMainFrameState& EditingState() override { return m_State; }
    bool IsPlaying() const override { return m_Playing; }
    bool IsBonesMode() const override { return m_Bones; }
    void EndOperation(bool overlay, bool toolState) override
    {
        ++m_Ended;
        m_LastEnd = {overlay ? 1 : 0, toolState ? 1 : 0};
    }
    void StageChanged() override {}
    void TimelineChanged() override {}
    void SetCommandText(unsigned, const std::string&) override {}

    CZevDoc& m_Doc;
    CScopedMainFrameState m_State;
    bool m_Playing = false, m_Bones = false;
    int m_Ended = 0;
    std::pair<int, int> m_LastEnd{-1, -1};  // overlay, tool state
};

}  // namespace

class DocumentCommands : public PublishFixture {
protected:
    DocumentCommands()
        : m_Commands(m_Host, [this](const std::string& title, const std::string& initial) {
              m_Asked.push_back(title + " | " + initial);
              if (m_Answers.empty())
                  return std::string();
              std::string answer = m_Answers.front();
              m_Answers.erase(m_Answers.begin());
              return answer;
          })
    {
    }

    // "As SWF (Flash Movie) and HTML Page..." with both files named through
    // the export dialog's file dialogs, the movie in `subfolder` when one is
    // given; the folder each file dialog showed first is kept. `warning`:
    // the start of a message the command shows before the dialog; `after`:
    // a part of the message it shows after the export.
    void ExportSwfAndPage(const fs::path& swf, const fs::path& page, const std::string& subfolder = {},
                          void (publish::CDocumentCommands::*command)() = &publish::CDocumentCommands::ExportSwfAndPage,
                          const std::string& warning = {}, const std::string& after = {})
    {
        platform::DialogDriver driver;
        if (!warning.empty())
            driver.ExpectMessage(warning, platform::IDOK);
        driver.ExpectDialog(IDD_EXPORT_SWF_HTML, [&](platform::HWND d) {
            if (!subfolder.empty()) {
                platform::ClickButton(platform::GetDlgItem(d, IDC_ESH_IN_SUBFOLDER));
                platform::SetWindowText(platform::GetDlgItem(d, IDC_ESH_SUBFOLDER), subfolder);
            }
            platform::ClickButton(platform::GetDlgItem(d, IDC_ESH_SWF_BROWSE));
            platform::ClickButton(platform::GetDlgItem(d, IDC_ESH_PAGE_BROWSE));
            m_UploadList = platform::GetWindowText(platform::GetDlgItem(d, IDC_ESH_UPLOAD_LIST));
            platform::ClickButton(platform::GetDlgItem(d, platform::IDOK));
        });
        for (const fs::path& path : {swf, page}) {
            driver.ExpectDialog(0, [this, path](platform::HWND chooser) {
                m_Offered.push_back(
                    platform::GetWindowText(platform::GetDlgItem(chooser, ui::CFileDialog::kFolderLabel)));
                platform::SetWindowText(platform::GetDlgItem(chooser, ui::CFileDialog::kNameEdit), path.string());
                platform::ClickButton(platform::GetDlgItem(chooser, platform::IDOK));
            });
            // An existing file is replaced only once the user agrees.
            if (fs::exists(path))
                driver.ExpectMessage(path.string() + " already exists.", platform::IDYES);
        }
        if (!after.empty())
            driver.ExpectMessage(after, platform::IDOK);
        (m_Commands.*command)();
        EXPECT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
    }

    Host m_Host{m_Doc};
    std::vector<std::string> m_Asked, m_Answers, m_Offered;
    std::string m_UploadList;
    publish::CDocumentCommands m_Commands;
};

// The save dialog proposes the document's name with the movie's filter; a
// name typed without extension gets ".swf"; a file already there is replaced
// only once the user agrees, and No leaves it as it was.
TEST_F(DocumentCommands, ExportSwfAsksFromTheDocumentNameAndExports)
{
    const fs::path document = SaveMovingDocument("intro.zev");
    m_Doc.m_SavePath = document.string();
    const fs::path swf = m_Folder / "out" / "intro";
    fs::create_directories(swf.parent_path());
    std::vector<std::string> proposed;
    // Answers the chooser with `typed`, then Cancel when it stays open.
    const auto exportAs = [&](const std::string& typed, const std::string& replace, int answer) {
        platform::DialogDriver driver;
        std::vector<platform::DialogDriver::Script> steps{[&](platform::HWND chooser) {
            proposed.push_back(platform::GetWindowText(platform::GetDlgItem(chooser, ui::CFileDialog::kNameEdit)) +
                               " | " +
                               platform::GetWindowText(platform::GetDlgItem(chooser, ui::CFileDialog::kTypeCombo)));
            platform::SetWindowText(platform::GetDlgItem(chooser, ui::CFileDialog::kNameEdit), typed);
            platform::ClickButton(platform::GetDlgItem(chooser, platform::IDOK));
        }};
        if (answer == platform::IDNO)
            steps.push_back([](platform::HWND chooser) {
                platform::ClickButton(platform::GetDlgItem(chooser, platform::IDCANCEL));
            });
        driver.ExpectDialog(0, std::move(steps));
        if (!replace.empty())
            driver.ExpectMessage(replace + " already exists.", answer);
        m_Commands.ExportSwfFile();
        EXPECT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
    };
    exportAs(swf.string(), {}, 0);
    EXPECT_EQ(proposed, std::vector<std::string>{"intro | Flash Movie (*.swf)"});
    const publish::SwfFileDetails details = publish::ReadSwfFileDetails(swf.string() + ".swf");
    ASSERT_TRUE(details.read) << m_Messages.LastText();
    EXPECT_EQ(details.width, kWidth);
    EXPECT_EQ(details.frameCount, kFrames);
    EXPECT_EQ(m_Doc.m_SwfExportPath, swf.string() + ".swf");
    EXPECT_EQ(m_Host.m_Ended, 1);

    const fs::path kept = swf.string() + ".swf";
    std::ofstream(kept, std::ios::binary) << "before";
    exportAs(kept.string(), kept.string(), platform::IDNO);
    EXPECT_EQ(ReadBytes(kept), "before");
    exportAs(kept.string(), kept.string(), platform::IDYES);
    EXPECT_TRUE(publish::ReadSwfFileDetails(kept.string()).read);

    // An unsaved document starts from an empty name; Cancel writes nothing.
    m_Doc.m_SavePath.clear();
    proposed.clear();
    m_Doc.m_SwfExportPath.clear();
    platform::DialogDriver driver;
    driver.ExpectDialog(0, [&](platform::HWND chooser) {
        proposed.push_back(platform::GetWindowText(platform::GetDlgItem(chooser, ui::CFileDialog::kNameEdit)));
        platform::ClickButton(platform::GetDlgItem(chooser, platform::IDCANCEL));
    });
    m_Commands.ExportSwfFile();
    EXPECT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
    EXPECT_EQ(proposed, std::vector<std::string>{""});
    EXPECT_EQ(m_Doc.m_SwfExportPath, "");
    EXPECT_EQ(publish::CDocumentCommands::DefaultFileTitle(m_Doc), "");
}

TEST_F(DocumentCommands, SwfAndPageWritesTheMovieThePageAndItsScript)
{
    BuildMovingDocument();
    const fs::path swf = m_Folder / "site" / "movie.swf", page = m_Folder / "site" / "index.html";
    fs::create_directories(swf.parent_path());
    // The user learns where both went.
    ExportSwfAndPage(swf, page, {}, &publish::CDocumentCommands::ExportSwfAndPage, {},
                     "The swf file and the web page that shows it have been saved:\r\n" + swf.string() + "\r\n" +
                         page.string());
    EXPECT_TRUE(m_Asked.empty());
    // The page's file dialog starts in the movie's folder.
    ASSERT_EQ(m_Offered.size(), 2u);
    EXPECT_NE(m_Offered[1].find((m_Folder / "site").string()), std::string::npos) << m_Offered[1];
    EXPECT_EQ(m_UploadList, "swfobject.js [for explanation, see Context Help -- upper, right icon ]\r\nindex.html\r\n"
                            "movie.swf [ftp as binary]\r\n  ");
    EXPECT_TRUE(publish::ReadSwfFileDetails(swf.string()).read);
    std::ifstream in(page);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("swfobject.embedSWF(\"movie.swf\""), std::string::npos) << text.str();
    EXPECT_TRUE(fs::exists(m_Folder / "site" / "swfobject.js")) << m_Messages.LastText();
}

// A preloader before a movie of one key frame is advised against, and the
// export goes on; two key frames, or no preloader, go without a word.
TEST_F(DocumentCommands, APreloaderOnOneKeyFrameIsAdvisedAgainst)
{
    const std::string advice = "It is generally not a good idea to have a one key frame movie with a preloader. It is "
                               "suggested that you increase the number of key frames to two.";
    const fs::path site = m_Folder / "site";
    fs::create_directories(site);
    const struct {
        int preloader;
        bool twoKeyFrames;
        bool advised;
    } cases[] = {{1, false, true}, {0, false, false}, {1, true, false}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n);
        m_Doc.m_HasPreloader = c.preloader;
        if (c.twoKeyFrames && m_Doc.GetKeyFrameCount() == 1)
            m_Doc.AppendNewKeyFrame();
        const fs::path swf = site / ("movie" + std::to_string(n) + ".swf");
        const fs::path page = site / ("page" + std::to_string(n++) + ".html");
        ExportSwfAndPage(swf, page, {}, &publish::CDocumentCommands::ExportSwfAndPage, c.advised ? advice : "",
                         "The swf file and the web page that shows it have been saved:");
        EXPECT_TRUE(publish::ReadSwfFileDetails(swf.string()).read) << m_Messages.LastText();
    }
}

// A page that may not be replaced leaves the movie as it was and writes no
// script: the three files appear together or not at all.
TEST_F(DocumentCommands, ASwfPageThatFailsLeavesTheMovieAsItWas)
{
    BuildMovingDocument();
    const fs::path site = m_Folder / "site", swf = site / "swf" / "movie.swf", page = site / "index.html";
    fs::create_directories(swf.parent_path());
    std::ofstream(swf) << "old";
    std::ofstream(page) << "kept";
    fs::permissions(page, fs::perms::owner_read);
    ExportSwfAndPage(swf, page, "swf", &publish::CDocumentCommands::ExportSwfAndPage, {}, "read-only");
    EXPECT_EQ(m_Doc.m_SwfSubfolder, "swf");
    std::stringstream movie;
    movie << std::ifstream(swf).rdbuf();
    EXPECT_EQ(movie.str(), "old");
    EXPECT_FALSE(fs::exists(site / "swfobject.js"));
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::recursive_directory_iterator(site))
        ++entries;
    EXPECT_EQ(entries, 3);  // swf, swf/movie.swf, index.html
    fs::permissions(page, fs::perms::owner_all);
}

// The subfolder chosen in the page settings behind Options... is the one
// the page is written with, and the dialog shows it.
TEST_F(DocumentCommands, TheSubfolderOfThePageOptionsReachesThePage)
{
    BuildMovingDocument();
    const fs::path site = m_Folder / "site", swf = site / "swf" / "movie.swf", page = site / "index.html";
    fs::create_directories(swf.parent_path());
    platform::DialogDriver driver;
    std::string shown;
    driver.ExpectDialog(IDD_EXPORT_SWF_HTML, [&](platform::HWND d) {
        platform::ClickButton(platform::GetDlgItem(d, IDC_ESH_OPTIONS));
        shown = platform::GetWindowText(platform::GetDlgItem(d, IDC_ESH_SUBFOLDER));
        platform::ClickButton(platform::GetDlgItem(d, IDC_ESH_SWF_BROWSE));
        platform::ClickButton(platform::GetDlgItem(d, IDC_ESH_PAGE_BROWSE));
        platform::ClickButton(platform::GetDlgItem(d, platform::IDOK));
    });
    driver.ExpectDialog(IDD_HTML_SETTINGS, [](platform::HWND d) {
        platform::ClickButton(platform::GetDlgItem(d, IDC_ES_IN_SUBFOLDER));
        platform::SetWindowText(platform::GetDlgItem(d, IDC_ES_SWF_FOLDER), "swf");
        platform::ClickButton(platform::GetDlgItem(d, platform::IDOK));
    });
    for (const fs::path& path : {swf, page})
        driver.ExpectDialog(0, [path](platform::HWND chooser) {
            platform::SetWindowText(platform::GetDlgItem(chooser, ui::CFileDialog::kNameEdit), path.string());
            platform::ClickButton(platform::GetDlgItem(chooser, platform::IDOK));
        });
    driver.ExpectMessage("have been saved", platform::IDOK);
    m_Commands.ExportSwfAndPage();
    EXPECT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
    EXPECT_EQ(shown, "swf");
    EXPECT_EQ(m_Doc.m_SwfSubfolder, "swf");
    std::stringstream text;
    text << std::ifstream(page).rdbuf();
    EXPECT_NE(text.str().find("swfobject.embedSWF(\"swf/movie.swf\""), std::string::npos) << text.str();
    EXPECT_TRUE(publish::ReadSwfFileDetails(swf.string()).read);
}

TEST_F(DocumentCommands, RefusedWhilePlayingOrAwayFromTheMainTimeline)
{
    BuildMovingDocument();
    EXPECT_TRUE(m_Commands.Enabled(publish::EnableRule::MainTimelineIdle));
    m_Host.m_Playing = true;
    EXPECT_FALSE(m_Commands.Enabled(publish::EnableRule::MainTimelineIdle));
    // A command that still arrives (an accelerator) does nothing.
    m_Answers = {(m_Folder / "never.gif").string()};
    m_Commands.ExportAnimatedGif();
    m_Commands.ExportSwfFile();
    EXPECT_TRUE(m_Asked.empty());
    EXPECT_EQ(m_Host.m_Ended, 0);
    m_Host.m_Playing = false;

    m_Host.m_Bones = true;
    EXPECT_FALSE(m_Commands.Enabled(publish::EnableRule::MainTimelineIdle));
    m_Host.m_Bones = false;
    Main().m_ExportsInline = 1;  // a symbol edited in place
    EXPECT_FALSE(m_Commands.Enabled(publish::EnableRule::MainTimelineIdle));
    EXPECT_TRUE(m_Commands.Enabled(publish::EnableRule::Always));
    Main().m_ExportsInline = 0;
    // A button's states as a file gives them back: the holder's state mark
    // alone, no inline mark on the timeline. Play and Onion Skinning stay off.
    CShapeSprite* button = AddClip(Main(), "button", {0});
    button->GetMovieHolder()->m_IsStateTimeline = 1;
    ASSERT_EQ(button->GetMovie()->m_ExportsInline, 0);
    CCurrentMovieGuard editing(m_Doc);
    editing.SwitchTo(button->GetMovieHolder());
    EXPECT_FALSE(m_Commands.Enabled(publish::EnableRule::PlayIdle));
    EXPECT_FALSE(m_Commands.Enabled(publish::EnableRule::NoSymbolIdle));
    EXPECT_TRUE(m_Commands.Enabled(publish::EnableRule::Always));
}

// Each command's menu entry follows its own rule: the web-page aids and the
// custom script stay on in a symbol or a clip, the wizards and the problem
// page also in bone mode, the slider preview whenever the player is still;
// the trace picture and the page paste stay on in a clip shown as the
// timeline, not while a symbol is edited.
// Before its work a command ends the operation on the stage; the movie
// settings keep the overlay, the preloader and the plays keep the tool's
// state as well. Each dialog is cancelled.
TEST_F(DocumentCommands, EachCommandEndsTheStageOperationAsItsGuardSays)
{
    BuildMovingDocument();
    using C = publish::CDocumentCommands;
    const struct {
        void (C::*run)();
        const char* what;
        std::pair<int, int> ended;
    } cases[] = {
        {&C::ChoosePreloader, "Preloader...", {0, 0}},
        {&C::ChangeMovieSize, "Movie Width/Height...", {0, 1}},
        {&C::ChangeMovieSpeed, "Movie Speed...", {0, 1}},
        {&C::EditExportSettings, "Export Settings...", {0, 1}},
        {&C::AddMovieToPage, "Add Flash Movie to Web Page", {1, 1}},
        {&C::ChooseAddToPageMethod, "Add Flash Movie to Web Page (Expert Mode)...", {1, 1}},
        {&C::EditBackgroundImage, "Background Image...", {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_Host.m_LastEnd = {-1, -1};
        {
            platform::DialogDriver cancelling;  // nothing expected: every dialog is cancelled
            (m_Commands.*c.run)();
        }
        EXPECT_EQ(m_Host.m_LastEnd, c.ended);
        m_Host.m_LastEnd = {-1, -1};
        m_Host.m_Playing = true;
        (m_Commands.*c.run)();
        m_Host.m_Playing = false;
        EXPECT_EQ(m_Host.m_LastEnd, std::make_pair(-1, -1)) << "ignored while playing";
    }
}

// Insert Custom Javascript... given up on a new script leaves none, and the
// document marked modified all the same.
TEST_F(DocumentCommands, ACancelledCustomJavascriptLeavesNoneButMarksTheDocument)
{
    BuildMovingDocument();
    m_Doc.SetModifiedFlag(0);
    {
        platform::DialogDriver cancelling;  // the editor, if shown, is cancelled
        m_Commands.InsertCustomJavascript();
    }
    EXPECT_EQ(m_Doc.m_CustomJavascript, nullptr);
    EXPECT_TRUE(m_Doc.IsModified());
}

TEST_F(DocumentCommands, EachEntryIsEnabledByItsOwnRule)
{
    BuildMovingDocument();
    // A trace picture is shown (a plain bitmap has no converted record).
    m_Doc.m_TraceImageShown = 1;
    ui::CWnd window;
    m_Commands.Map(window);
    auto enabled = [&window](unsigned id) {
        ui::CCmdUI state;
        state.m_nID = id;
        window.OnCmdMsg(id, ui::CN_UPDATE_COMMAND_UI, &state);
        return state.m_bEnabled;
    };
    CShapeSprite* clip = AddClip(Main(), "clip", {0});
    // Enabled while playing, in bone mode, while a symbol is edited, with a clip as the timeline.
    const struct {
        unsigned id;
        bool playing, bones, symbol, clip;
    } cases[] = {
        {publish::kCmdMovieSize, false, false, false, false},
        {publish::kCmdInstallImageMagick, false, false, false, false},
        {publish::kCmdPasteToPage, false, false, false, true},
        {publish::kCmdTraceImage, false, false, false, true},
        {publish::kCmdClearTraceImage, false, false, false, true},
        {publish::kCmdOnionSkinning, false, false, false, true},
        {publish::kCmdAddToWebPageWizard, false, true, false, true},
        {publish::kCmdAddToWebPageHtml5Wizard, false, true, false, true},
        {publish::kCmdDiagnoseWebPage, false, true, false, true},
        {publish::kCmdInsertCustomJavascript, false, false, true, true},
        {publish::kCmdIframeCode, false, false, true, true},
        {publish::kCmdIframeCodeHtml5, false, false, true, true},
        {publish::kCmdIframeHtml5Files, false, false, true, true},
        {publish::kCmdHostSwfFile, false, false, true, true},
        {publish::kCmdConfirmFiles, false, false, true, true},
        {publish::kCmdPreviewSlideshow, false, true, true, true},
        {publish::kCmdLoopMovie, true, true, true, true},
        {publish::kCmdMobileAppHelp, false, false, true, true},
        {publish::kCmdWordPressHelp, false, false, true, true},
        {publish::kCmdFaq, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_TRUE(enabled(c.id));
        m_Host.m_Playing = true;
        EXPECT_EQ(enabled(c.id), c.playing) << "playing";
        m_Host.m_Playing = false;
        m_Host.m_Bones = true;
        EXPECT_EQ(enabled(c.id), c.bones) << "bone mode";
        m_Host.m_Bones = false;
        Main().m_ExportsInline = 1;
        EXPECT_EQ(enabled(c.id), c.symbol) << "a symbol edited";
        Main().m_ExportsInline = 0;
        CCurrentMovieGuard editing(m_Doc);
        editing.SwitchTo(clip->GetMovieHolder());
        EXPECT_EQ(enabled(c.id), c.clip) << "a clip shown";
        editing.Restore();
    }
    // Three entries open their help page.
    const std::pair<unsigned, int> pages[] = {
        {publish::kCmdMobileAppHelp, 6227}, {publish::kCmdWordPressHelp, 6254}, {publish::kCmdFaq, 929}};
    for (const auto& [id, page] : pages) {
        ui::UiHost().lastHelpId = 0;
        window.OnCmdMsg(id, ui::CN_COMMAND, nullptr);
        EXPECT_EQ(ui::UiHost().lastHelpId, page) << id;
    }
}

// Play in Web Browser while a clip of an ActionScript 3 document is edited
// plays that clip alone: a movie of one frame. Elsewhere the command stays
// off away from the main timeline. The movie's play goes in the trail of
// user actions, the clip's does not.
TEST_F(DocumentCommands, PlayInBrowserPlaysTheClipBeingEditedAlone)
{
    BuildMovingDocument();
    CShapeSprite* clip = AddClip(Main(), "spinner", {0, 0, 0});
    Polygon(*clip->GetMovie(), Definition(*clip->GetMovie(), "blade"), 0, 0, 0);
    Place<CSpriteByFrame>(clip, 0, 100, 100);
    clip->GetMovie()->GetKeyFrame(0)->AddAction(new CActionScripting("trace(totalFrames);"));
    platform::RegistryStore store;
    platform::ScopedRegistryStore scoped(store);
    CRegistry().WriteString("Software\\Pellwick", "PlayFolder", (m_Folder / "play").c_str());
    CRegistry().WriteDWord("Software\\Pellwick", "nSkillLevel", 779);
    platform::ShellOpenRecorder shell;
    CCurrentMovieGuard editing(m_Doc);
    editing.SwitchTo(clip->GetMovieHolder());

    EXPECT_FALSE(m_Commands.Enabled(publish::EnableRule::MainTimelineIdle));
    const int actions = m_Doc.m_AuditTrail.GetCount();
    // Either kind of document: ActionScript 1/2, then 3.
    for (int version : {8, 9}) {
        m_Doc.m_SwfVersion = version;
        ASSERT_TRUE(m_Commands.Enabled(publish::EnableRule::PlayIdle));
        m_Commands.PlayInBrowser();
        ASSERT_EQ(shell.opened.size(), version == 8 ? 1u : 2u) << m_Messages.LastText();
        const publish::SwfFileDetails clipMovie =
            publish::ReadSwfFileDetails((m_Folder / "play" / "~player.swf").string());
        ASSERT_TRUE(clipMovie.read);
        EXPECT_EQ(clipMovie.version, version);
        EXPECT_EQ(clipMovie.frameCount, 1);
        EXPECT_EQ(clipMovie.width, kWidth);
    }

    editing.Restore();
    m_Commands.PlayInBrowser();
    EXPECT_EQ(publish::ReadSwfFileDetails((m_Folder / "play" / "~player.swf").string()).frameCount, kFrames);
    // Only the movie's play is a user action of the trail.
    std::string newest;
    ASSERT_EQ(m_Doc.m_AuditTrail.GetCount(), actions + 1);
    ASSERT_TRUE(m_Doc.m_AuditTrail.GetAction(actions, newest));
    EXPECT_EQ(newest, "Play in Browser");
}

// The play folder belongs to the document: one never saved plays in the
// program's folder, an opened one beside itself; "Set Play Directory..."
// moves this document's plays and writes no setting, and the document
// reopened plays beside itself again.
TEST_F(DocumentCommands, ThePlayFolderIsTheDocuments)
{
    BuildMovingDocument();
    platform::RegistryStore store;
    platform::ScopedRegistryStore scoped(store);
    const fs::path program = m_Folder / "program", work = m_Folder / "work", chosen = m_Folder / "chosen";
    CRegistry().WriteString("Software\\Pellwick", "PlayFolder", program.c_str());
    CRegistry().WriteDWord("Software\\Pellwick", "nSkillLevel", 779);
    platform::ShellOpenRecorder shell;
    const auto playedIn = [&](const fs::path& folder) {
        const std::size_t before = shell.opened.size();
        m_Commands.PlayInBrowser();
        ASSERT_EQ(shell.opened.size(), before + 1) << m_Messages.LastText();
        EXPECT_EQ(shell.opened.back().back(), (folder / "~test.html").string());
        EXPECT_EQ(publish::ReadSwfFileDetails((folder / "~player.swf").string()).frameCount, kFrames);
    };
    playedIn(program);

    fs::create_directories(work);
    ASSERT_EQ(m_Doc.OnSaveDocument(work / "moving.zev"), 1) << m_Messages.LastText();
    ASSERT_EQ(m_Doc.OnOpenDocument(work / "moving.zev"), 1) << m_Messages.LastText();
    playedIn(work);

    std::string offered;
    m_Commands.SetAskPlayFolder([&](const std::string& current, const std::string&) {
        offered = current;
        return chosen.string();
    });
    m_Commands.SetPlayFolder();
    EXPECT_EQ(fs::path(offered), work);
    playedIn(chosen);
    std::string setting;
    CRegistry().ReadString("Software\\Pellwick", "PlayFolder", setting);
    EXPECT_EQ(setting, program.string());

    ASSERT_EQ(m_Doc.OnOpenDocument(work / "moving.zev"), 1) << m_Messages.LastText();
    playedIn(work);
    ASSERT_EQ(m_Doc.OnNewDocument(), 1);
    EXPECT_TRUE(m_Doc.m_Settings.m_WorkingFolder.empty());
}

// A browser that does not start is said, not passed over in silence.
TEST_F(DocumentCommands, PlayInBrowserSaysWhenNoBrowserStarts)
{
    BuildMovingDocument();
    platform::RegistryStore store;
    platform::ScopedRegistryStore scoped(store);
    CRegistry().WriteString("Software\\Pellwick", "PlayFolder", (m_Folder / "play").c_str());
    CRegistry().WriteDWord("Software\\Pellwick", "nSkillLevel", 779);
    const char* path = std::getenv("PATH");
    const std::string saved = path ? path : "";
    // No opener on this PATH.
    setenv("PATH", m_Folder.c_str(), 1);
    m_Commands.PlayInBrowser();
    setenv("PATH", saved.c_str(), 1);
    EXPECT_NE(m_Messages.LastText().find("The web browser could not be started"), std::string::npos)
        << m_Messages.LastText();
}

static bool SamePixels(const fs::path& a, const fs::path& b)
{
    render::Image first, second;
    return render::ReadImageFile(a.string(), first) == render::kImageOk &&
           render::ReadImageFile(b.string(), second) == render::kImageOk && first.width == second.width &&
           first.height == second.height && first.pixels == second.pixels;
}

// The internal player's captures, by the scope chosen in the options: all
// frames, the key frames only, the current frame.
TEST_F(DocumentCommands, CapturesAndStatistics)
{
    BuildMovingDocument();
    auto capture = [&](const fs::path& first, int scopeButton) {
        platform::DialogDriver driver;
        driver.ExpectDialog(IDD_SCREEN_CAPTURE_METHODS, [](platform::HWND d) {
            platform::ClickButton(platform::GetDlgItem(d, IDC_CAPTURE_FROM_PLAYER));
            platform::ClickButton(platform::GetDlgItem(d, platform::IDOK));
        });
        driver.ExpectDialog(IDD_CAPTURE_OPTIONS, [scopeButton](platform::HWND d) {
            platform::ClickButton(platform::GetDlgItem(d, scopeButton));
            platform::ClickButton(platform::GetDlgItem(d, platform::IDOK));
        });
        if (first.extension() == ".gif")
            driver.ExpectMessage("File extension is not supported.", platform::IDOK);
        m_Answers = {first.string()};
        m_Commands.ExportFrameCaptures();
        EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
    };
    capture(m_Folder / "shots" / "frame3.png", IDC_CAPTURE_ALL_FRAMES);
    EXPECT_TRUE(fs::exists(m_Folder / "shots" / "frame3.png")) << m_Messages.LastText();
    EXPECT_TRUE(fs::exists(m_Folder / "shots" / "frame9.png"));
    EXPECT_FALSE(fs::exists(m_Folder / "shots" / "frame10.png"));

    // Two key frames: the first and the last frame, numbered on.
    capture(m_Folder / "keys" / "key.png", IDC_CAPTURE_KEY_FRAMES);
    EXPECT_TRUE(SamePixels(m_Folder / "keys" / "key1.png", m_Folder / "shots" / "frame3.png"));
    EXPECT_TRUE(SamePixels(m_Folder / "keys" / "key2.png", m_Folder / "shots" / "frame9.png"));
    EXPECT_FALSE(fs::exists(m_Folder / "keys" / "key3.png"));

    // The current frame goes to the file named, as named.
    capture(m_Folder / "one" / "now.bmp", IDC_CAPTURE_CURRENT_FRAME);
    EXPECT_TRUE(fs::exists(m_Folder / "one" / "now.bmp"));
    EXPECT_FALSE(fs::exists(m_Folder / "one" / "now1.bmp"));

    // A name the captures cannot take is a message, not a file.
    capture(m_Folder / "shots" / "frame.gif", IDC_CAPTURE_ALL_FRAMES);
    EXPECT_FALSE(fs::exists(m_Folder / "shots" / "frame.gif"));
    // Each run proposes the next numbered name, in the chosen format.
    ASSERT_EQ(m_Asked.size(), 4u);
    for (std::size_t i = 0; i < m_Asked.size(); ++i)
        EXPECT_EQ(m_Asked[i].substr(m_Asked[i].find(" | ")), " | capture" + std::to_string(i + 1) + ".bmp");

    m_Doc.m_Loop = 0;
    m_Commands.ToggleLoop();
    EXPECT_EQ(m_Doc.m_Loop, 1);
}

TEST(SwfStatistics, ThePartsAreScaledByTheCompressionRatio)
{
    const struct {
        long long sound, image, script, uncompressed, file;
        publish::SwfSizeParts parts;
    } cases[] = {
        {20000, 10000, 2000, 80000, 40000, {10, 5, 1, 24, 40}},
        // Counted parts beyond the file: no vectors, the total of the rest.
        {60000, 30000, 10000, 80000, 80000, {60, 30, 10, 0, 100}},
        {0, 0, 0, 0, 0, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const publish::SwfSizeParts p = publish::DivideSwfSize(c.sound, c.image, c.script, c.uncompressed, c.file);
        EXPECT_EQ((std::vector<int>{p.sound, p.jpeg, p.scripts, p.vectors, p.total}),
                  (std::vector<int>{c.parts.sound, c.parts.jpeg, c.parts.scripts, c.parts.vectors, c.parts.total}))
            << c.sound << " " << c.uncompressed << " " << c.file;
    }
}

TEST_F(DocumentCommands, StatisticsShowTheMeasuredPartsAndChangeTheVersion)
{
    BuildMovingDocument();
    std::string script;
    for (int i = 0; i < 200; ++i)
        script += "var line" + std::to_string(i) + " = \"a frame script long enough to weigh " + std::to_string(i) + "\";\n";
    m_Doc.GetKeyFrame(0)->AddAction(new CActionScripting(script));
    m_Doc.m_CompressSwf = 1;
    // Automatic: the lowest version the movie needs, as the export writes it.
    m_Doc.m_SwfVersion = -1;
    const std::string written = (fs::temp_directory_path() / "statistics-version.swf").string();
    ASSERT_TRUE(publish::ExportSwf(m_Doc, written, 1, 1).ok);
    std::string header(4, '\0');
    std::ifstream(written, std::ios::binary).read(header.data(), 4);
    fs::remove(written);
    const int exportedVersion = static_cast<unsigned char>(header[3]);

    std::map<int, std::string> shown;
    std::string versionAfter;
    bool preloaderChangeEnabled = true;
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_SWF_STATISTICS,
                        std::vector<platform::DialogDriver::Script>{
                            [&](platform::HWND dialog) {
                                for (int id : {IDC_STAT_SOUND, IDC_STAT_JPEG, IDC_STAT_SCRIPTS, IDC_STAT_VECTORS,
                                               IDC_STAT_TOTAL, IDC_STAT_PRELOADER, IDC_STAT_VERSION})
                                    shown[id] = platform::GetWindowText(platform::GetDlgItem(dialog, id));
                                preloaderChangeEnabled =
                                    platform::IsWindowEnabled(platform::GetDlgItem(dialog, IDC_STAT_CHANGE_PRELOADER));
                                platform::ClickButton(platform::GetDlgItem(dialog, IDC_STAT_CHANGE_VERSION));
                            },
                            [&](platform::HWND dialog) {
                                versionAfter = platform::GetWindowText(platform::GetDlgItem(dialog, IDC_STAT_VERSION));
                                platform::SendMessage(dialog, platform::WM_COMMAND, platform::IDCANCEL, 0);
                            }});
    driver.ExpectDialog(IDD_FLASH_VERSION, [](platform::HWND dialog) {
        platform::SelectListItem(platform::GetDlgItem(dialog, IDC_FLASH_VERSION_LIST), 3);  // "7 - ActionScript 1.0"
        platform::ClickButton(platform::GetDlgItem(dialog, platform::IDOK));
    });
    m_Commands.ShowSwfStatistics();
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_FALSE(fs::exists(publish::MeasuringExportPath()));

    auto number = [&](int id) { return std::stoi(shown[id]); };
    // The script weighs something even compressed; sound and images are none.
    EXPECT_GT(number(IDC_STAT_SCRIPTS), 0);
    EXPECT_EQ(number(IDC_STAT_SOUND), 0);
    EXPECT_EQ(number(IDC_STAT_JPEG), 0);
    EXPECT_EQ(number(IDC_STAT_TOTAL),
              number(IDC_STAT_SOUND) + number(IDC_STAT_JPEG) + number(IDC_STAT_SCRIPTS) + number(IDC_STAT_VECTORS));
    EXPECT_EQ(shown[IDC_STAT_PRELOADER], "No");
    EXPECT_TRUE(preloaderChangeEnabled);
    EXPECT_EQ(shown[IDC_STAT_VERSION], std::to_string(exportedVersion));
    EXPECT_EQ(versionAfter, "7");
    EXPECT_EQ(m_Doc.m_SwfVersion, 7);
}

TEST_F(DocumentCommands, ScenesAreRenamedAndDeleted)
{
    BuildMovingDocument();
    ASSERT_EQ(m_Doc.GetSceneCount(), 1);
    const int frames = m_Doc.GetKeyFrameCount();
    // Scenes are added through the Add Scene dialog of the timeline.
    m_Doc.AddNewScene("Finale");
    ASSERT_EQ(m_Doc.GetSceneCount(), 2);
    EXPECT_EQ(m_Doc.GetSceneName(1), "Finale");
    EXPECT_EQ(m_Doc.m_CurrentScene, 1);
    EXPECT_EQ(m_Doc.GetKeyFrameCount(), frames + 1);

    // Renaming to the same name changes nothing.
    m_Doc.SetModifiedFlag(0);
    m_Answers = {"Finale", "Ending"};
    m_Commands.RenameScene();
    EXPECT_FALSE(m_Doc.IsModified());
    m_Commands.RenameScene();
    EXPECT_EQ(m_Doc.GetSceneName(1), "Ending");
    EXPECT_TRUE(m_Doc.IsModified());

    m_Messages.Answer(platform::IDNO);
    m_Commands.DeleteScene();
    EXPECT_EQ(m_Doc.GetSceneCount(), 2);
    m_Messages.Answer(platform::IDYES);
    m_Commands.DeleteScene();
    EXPECT_EQ(m_Doc.GetSceneCount(), 1);
    EXPECT_EQ(m_Doc.GetKeyFrameCount(), frames);
    // The last scene stays: a movie keeps its key frames.
    m_Messages.Answer(platform::IDYES);
    m_Commands.DeleteScene();
    EXPECT_EQ(m_Doc.GetSceneCount(), 1);
    EXPECT_EQ(m_Doc.GetKeyFrameCount(), frames);
}

TEST_F(DocumentCommands, AutoSaveWritesACopyBesideAModifiedDocument)
{
    BuildMovingDocument();
    m_Doc.SetModifiedFlag(1);
    m_Doc.AutoSave();  // never saved: nowhere to put the copy
    const fs::path own = SaveMovingDocument("intro.zev");
    const fs::path copy = m_Folder / "AutoSave_intro.zev";
    EXPECT_FALSE(m_Doc.IsModified());
    m_Doc.AutoSave();
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_FALSE(m_Doc.IsModified());

    m_Doc.SetModifiedFlag(1);
    m_Doc.AutoSave();
    EXPECT_TRUE(fs::exists(copy));
    EXPECT_TRUE(m_Doc.IsModified());
    EXPECT_EQ(m_Doc.m_SavePath, own.string());
    EXPECT_EQ(std::distance(fs::directory_iterator(m_Folder), fs::directory_iterator()), 2);
    // The user's save takes the copy away.
    ASSERT_EQ(m_Doc.OnSaveDocument(own), 1);
    EXPECT_FALSE(fs::exists(copy));
}

// The template command takes a name without extension as ".swt" and writes
// a test movie there.
TEST_F(DocumentCommands, GeneratorTemplateIsATestExportUnderItsName)
{
    BuildMovingDocument();
    const fs::path base = m_Folder / "banner";
    m_Answers = {base.string()};
    m_Commands.SaveGeneratorTemplate();
    EXPECT_EQ(m_Asked, std::vector<std::string>{"Shockwave Flash Template (*.swt) | "});
    const publish::SwfFileDetails details = publish::ReadSwfFileDetails(base.string() + ".swt");
    ASSERT_TRUE(details.read) << m_Messages.LastText();
    EXPECT_EQ(details.frameCount, kFrames);
}

// The SVG export asks its scope first: the selected shapes of the frame or
// all of them; Cancel there asks for no file.
TEST_F(DocumentCommands, SvgExportWritesTheScopeChosen)
{
    BuildMovingDocument();
    Main().GetKeyFrame(0)->CurrentShapes().at(0)->m_Selected = 1;
    platform::DialogDriver driver;
    auto exported = [&](int button) {
        const fs::path svg = m_Folder / ("scope" + std::to_string(button) + ".svg");
        m_Answers = {svg.string()};
        driver.ExpectDialog(IDD_SVG_OPTIONS, [button](platform::HWND d) {
            EXPECT_EQ(platform::GetWindowText(d), "SVG Export");
            EXPECT_EQ(platform::SendMessage(platform::GetDlgItem(d, IDC_SVG_SELECTED_SHAPES), platform::BM_GETCHECK), 1);
            platform::ClickButton(platform::GetDlgItem(d, button));
            platform::ClickButton(platform::GetDlgItem(d, 1));
        });
        m_Commands.ExportSvg();
        std::ifstream in(svg);
        std::stringstream text;
        text << in.rdbuf();
        int paths = 0;
        for (size_t at = text.str().find("<path"); at != std::string::npos; at = text.str().find("<path", at + 1))
            ++paths;
        return paths;
    };
    EXPECT_EQ(exported(IDC_SVG_SELECTED_SHAPES), 1);
    EXPECT_EQ(exported(IDC_SVG_ALL_SHAPES), 2);
    m_Asked.clear();
    driver.ExpectDialog(IDD_SVG_OPTIONS, [](platform::HWND) { platform::InjectKey(platform::VK_ESCAPE); });
    m_Commands.ExportSvg();
    EXPECT_TRUE(m_Asked.empty());
    // A file that cannot be made: its path with the reason, then the note,
    // and nothing said twice.
    const fs::path folder = m_Folder / "taken.svg";
    fs::create_directories(folder);
    m_Answers = {folder.string()};
    driver.ExpectDialog(IDD_SVG_OPTIONS, [](platform::HWND d) { platform::ClickButton(platform::GetDlgItem(d, 1)); });
    driver.ExpectMessage(folder.string() + ": Is a directory", platform::IDOK);
    driver.ExpectMessage("Could not create the file", platform::IDOK);
    m_Commands.ExportSvg();
    EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
    platform::ResetWindowLayer();
}

// The trace picture is asked for, shown centred on the 609 x 406 canvas, and
// cleared; a file of an unknown kind is refused with a message and leaves no
// picture.
TEST_F(DocumentCommands, TraceImageIsShownCentredAndCleared)
{
    const fs::path picture = m_Folder / "trace.png";
    const ProgramRun made = RunShell("convert -size 100x60 xc:red '" + picture.string() + "'");
    if (made.exitCode != 0)
        PELLWICK_CLIENT_MISSING("ImageMagick convert is not available");
    m_Answers = {picture.string()};
    m_Commands.DisplayTraceImage();
    ASSERT_EQ(m_Asked.size(), 1u);
    EXPECT_EQ(m_Asked[0].substr(0, 24), "Import Image for Tracing");
    EXPECT_EQ(m_Doc.m_TraceImageShown, 1) << m_Messages.LastText();
    EXPECT_EQ(m_Doc.m_TraceImageX, (609 - 100) / 2);
    EXPECT_EQ(m_Doc.m_TraceImageY, (406 - 60) / 2);

    m_Commands.ClearTraceImage();
    EXPECT_EQ(m_Doc.m_TraceImageShown, 0);

    m_Commands.DisplayTraceImage();  // the prompt cancelled
    EXPECT_EQ(m_Doc.m_TraceImageShown, 0);

    m_Answers = {picture.string()};
    m_Commands.DisplayTraceImage();
    const fs::path text = m_Folder / "notes.txt";
    std::ofstream(text) << "not a picture";
    m_Answers = {text.string()};
    m_Commands.DisplayTraceImage();
    EXPECT_EQ(m_Doc.m_TraceImageShown, 0);
    EXPECT_EQ(m_Messages.LastText(), "File extension is not supported.");
}

TEST_F(DocumentCommands, ClearEditBufferEmptiesItAndPurgesWhatOnlyItKept)
{
    BuildMovingDocument();
    ui::CWnd window;
    m_Commands.Map(window);
    auto enabled = [&window] {
        ui::CCmdUI state;
        state.m_nID = publish::kCmdClearEditBuffer;
        window.OnCmdMsg(publish::kCmdClearEditBuffer, ui::CN_UPDATE_COMMAND_UI, &state);
        return state.m_bEnabled;
    };
    EXPECT_FALSE(enabled()) << "nothing cut or copied";

    // A cut object: its definition lives on through the buffer alone.
    const int definitions = Main().GetShapeParentCount();
    NSidedShape* cut = Definition(Main(), "cut");
    Main().m_BufferShapes.Add(new NSidedByFrame(cut, 0x123456, 0, 0, 1));
    EXPECT_TRUE(enabled());
    m_Host.m_Playing = true;
    EXPECT_FALSE(enabled());
    m_Host.m_Playing = false;

    // The copy left for other windows and later runs goes too: Paste
    // would bring it back.
    ::setenv("XDG_DATA_HOME", (m_Folder / "data").c_str(), 1);
    const fs::path left = platform::MapPath(editing::CEditCommands::PersistentBufferPath());
    fs::create_directories(left.parent_path());
    std::ofstream(left) << "copied";
    platform::SetSystemClipboardText("Pellwick objects\n" + left.string() + "\n");
    ASSERT_EQ(editing::CEditCommands::ClipboardHolds(), editing::ClipboardContent::Ours);

    window.OnCmdMsg(publish::kCmdClearEditBuffer, ui::CN_COMMAND, nullptr);
    EXPECT_FALSE(fs::exists(left));
    EXPECT_EQ(editing::CEditCommands::ClipboardHolds(), editing::ClipboardContent::Nothing);
    EXPECT_EQ(Main().m_BufferShapes.GetSize(), 0);
    ASSERT_EQ(Main().GetShapeParentCount(), definitions);
    for (int i = 0; i < definitions; ++i)
        EXPECT_NE(Main().GetShapeParent(i)->Name(), "cut");
    EXPECT_FALSE(enabled());
}

TEST_F(DocumentCommands, OnionSkinningIsSwitchedOnWithItsCountsAndCancelKeepsThem)
{
    platform::DialogDriver driver;
    m_Commands.SetAskOnionSkinning(
        [](int& on, int& before, int& after) { return AskOnionSkinning(on, before, after, nullptr); });
    m_Doc.m_OnionBefore = 2;
    m_Doc.m_OnionAfter = 3;
    driver.ExpectDialog(IDD_ONION_SKINNING, [](platform::HWND d) {
        const platform::HWND before = platform::GetDlgItem(d, IDC_ONION_BEFORE);
        const platform::HWND after = platform::GetDlgItem(d, IDC_ONION_AFTER);
        EXPECT_EQ(platform::GetWindowText(before), "2");
        EXPECT_EQ(platform::GetWindowText(after), "3");
        // The counts wait for the switch.
        EXPECT_FALSE(platform::IsWindowEnabled(before));
        platform::ClickButton(platform::GetDlgItem(d, IDC_ONION_ON));
        EXPECT_TRUE(platform::IsWindowEnabled(before));
        // A count never goes below 0.
        platform::SetWindowText(before, "-4");
        platform::SendMessage(d, platform::WM_COMMAND, platform::MAKEWPARAM(IDC_ONION_BEFORE, platform::EN_CHANGE),
                              reinterpret_cast<platform::LPARAM>(before));
        EXPECT_EQ(platform::GetWindowText(before), "0");
        platform::SetWindowText(after, "7");
        platform::ClickButton(platform::GetDlgItem(d, ui::IDOK));
    });
    m_Commands.EditOnionSkinning();
    EXPECT_EQ(m_Doc.m_OnionSkin, 1);
    EXPECT_EQ(m_Doc.m_OnionBefore, 0);
    EXPECT_EQ(m_Doc.m_OnionAfter, 7);

    driver.ExpectDialog(IDD_ONION_SKINNING, [](platform::HWND d) {
        platform::SetWindowText(platform::GetDlgItem(d, IDC_ONION_AFTER), "1");
        platform::InjectKey(platform::VK_ESCAPE);
    });
    m_Commands.EditOnionSkinning();
    EXPECT_EQ(m_Doc.m_OnionAfter, 7);

    // Nothing while the movie plays.
    m_Host.m_Playing = true;
    m_Commands.EditOnionSkinning();
    EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
    platform::ResetWindowLayer();
}

// The background picture is chosen with "...", centred, kept with its place
// and a quality of at most 95; Clear and OK drop it again.
TEST_F(DocumentCommands, BackgroundImageIsChosenPlacedAndCleared)
{
    const fs::path picture = m_Folder / "back.png";
    if (RunShell("convert -size 100x60 xc:blue '" + picture.string() + "'").exitCode != 0)
        PELLWICK_CLIENT_MISSING("ImageMagick convert is not available");
    platform::DialogDriver driver;
    m_Answers = {picture.string()};
    std::string filter;
    m_Commands.SetAskFile([&](const std::string& title, const std::string& initial, const std::string& kinds) {
        filter = kinds;
        m_Asked.push_back(title + " | " + initial);
        return std::exchange(m_Answers, {}).front();
    });
    driver.ExpectDialog(IDD_IMAGE_POSITION, [](platform::HWND d) {
        auto text = [d](int id) { return platform::GetWindowText(platform::GetDlgItem(d, id)); };
        EXPECT_EQ(text(IDC_IMAGE_PATH), "");
        EXPECT_EQ(text(IDC_IMAGE_LEFT), "0");
        platform::ClickButton(platform::GetDlgItem(d, IDC_IMAGE_BROWSE));
        EXPECT_NE(text(IDC_IMAGE_PATH).find("back.png"), std::string::npos);
        EXPECT_EQ(text(IDC_IMAGE_LEFT), std::to_string((638 - 100) / 2 - 15));
        EXPECT_EQ(text(IDC_IMAGE_TOP), std::to_string((406 - 60) / 2 + 2));
        // The preview shows the picture itself, unscaled, from its corner.
        CDibSurface preview;
        ASSERT_TRUE(ui::PaintWindow(platform::GetDlgItem(d, IDC_IMAGE_PREVIEW), preview));
        EXPECT_EQ(preview.GetPixel(2, 2), ui::RGB(0, 0, 255));
        platform::SetWindowText(platform::GetDlgItem(d, IDC_IMAGE_QUALITY), "120");
        platform::ClickButton(platform::GetDlgItem(d, ui::IDOK));
    });
    m_Commands.EditBackgroundImage();
    ASSERT_EQ(m_Asked.size(), 1u);
    EXPECT_EQ(m_Asked[0], "Import Image Graphic | ");
    // The prompt offers only pictures.
    EXPECT_EQ(filter.rfind("All Formats|*.bmp;*.gif;*.jpg;*.pcx;*.png;*.tif|", 0), 0u) << filter;
    EXPECT_NE(m_Doc.m_BackgroundImagePath.find("back.png"), std::string::npos);
    EXPECT_EQ(m_Doc.m_BackgroundImageX, (638 - 100) / 2 - 15);
    EXPECT_EQ(m_Doc.m_BackgroundImageY, (406 - 60) / 2 + 1);
    EXPECT_EQ(m_Doc.m_Quality, 95);
    EXPECT_EQ(m_Doc.m_BackgroundImageLoaded, 1) << m_Messages.LastText();
    EXPECT_TRUE(m_Doc.IsModified());

    // A place outside -1000..1000 is refused and the window stays.
    driver.ExpectDialog(IDD_IMAGE_POSITION, [](platform::HWND d) {
        platform::SetWindowText(platform::GetDlgItem(d, IDC_IMAGE_LEFT), "1500");
        platform::ClickButton(platform::GetDlgItem(d, ui::IDOK));
        EXPECT_TRUE(platform::IsWindow(d));
        CDibSurface preview;
        ASSERT_TRUE(ui::PaintWindow(platform::GetDlgItem(d, IDC_IMAGE_PREVIEW), preview));
        EXPECT_EQ(preview.GetPixel(2, 2), ui::RGB(0, 0, 255)) << "the stored picture is shown at once";
        platform::ClickButton(platform::GetDlgItem(d, IDC_IMAGE_CLEAR));
        EXPECT_EQ(platform::GetWindowText(platform::GetDlgItem(d, IDC_IMAGE_LEFT)), "0");
        ASSERT_TRUE(ui::PaintWindow(platform::GetDlgItem(d, IDC_IMAGE_PREVIEW), preview));
        EXPECT_EQ(preview.GetPixel(2, 2), ui::GetSysColor(ui::COLOR_BTNFACE));
        platform::ClickButton(platform::GetDlgItem(d, ui::IDOK));
    });
    driver.ExpectMessage("between -1000 and 1000", platform::IDOK);
    m_Commands.EditBackgroundImage();
    EXPECT_EQ(m_Doc.m_BackgroundImagePath, "");
    EXPECT_EQ(m_Doc.m_BackgroundImageLoaded, 0);
    EXPECT_EQ(m_Doc.m_BackgroundImageX, 0);
    EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
    platform::ResetWindowLayer();
}

TEST_F(DocumentCommands, DiagnoseWebPageShowsTheWizardOrInHtml5StylesTheHelp)
{
    platform::RegistryStore store;
    platform::ScopedRegistryStore scoped(store);
    CRegistry().WriteDWord("Software\\Pellwick", "nSkillLevel", 779);
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_SERVER_SYMPTOMS, [](platform::HWND dialog) {
        platform::ClickButton(platform::GetDlgItem(dialog, platform::IDCANCEL));
    });
    m_Commands.DiagnoseWebPage();
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();

    CRegistry().WriteDWord("Software\\Pellwick", "nSkillLevel", 6196);
    ui::UiHost().lastHelpId = 0;
    m_Commands.DiagnoseWebPage();
    EXPECT_EQ(ui::UiHost().lastHelpId, 6202);
}

// The HTML5 styles' commands: their play shows the HTML5 page whatever the
// style setting; "As Flash Animation" warns, then writes the movie and its
// page; "Use Page Theme" only ever switches the flag on.
TEST_F(DocumentCommands, Html5StylesPlayTheirPageExportAsFlashAndUseThePageTheme)
{
    BuildMovingDocument();
    platform::RegistryStore store;
    platform::ScopedRegistryStore scoped(store);
    CRegistry().WriteString("Software\\Pellwick", "PlayFolder", (m_Folder / "play").c_str());
    CRegistry().WriteDWord("Software\\Pellwick", "nSkillLevel", 33096);
    platform::ShellOpenRecorder shell;
    m_Commands.PlayHtml5();
    ASSERT_EQ(shell.opened.size(), 1u) << m_Messages.LastText();
    EXPECT_EQ(shell.opened[0].back(), (m_Folder / "play" / "~test.html").string());
    std::ifstream shown(m_Folder / "play" / "~test.html");
    std::stringstream text;
    text << shown.rdbuf();
    EXPECT_NE(text.str().find("function init() {"), std::string::npos) << text.str();
    EXPECT_FALSE(fs::exists(m_Folder / "play" / "~player.swf"));
    // What the page leaves out is said as the page opens: a text field on
    // the program's own runtime, from the play button's drop-down and from
    // Play > Play in Web Browser (Ctrl+Space) alike.
    m_Doc.m_Html5Export = 1;
    AddScrollingField();
    for (auto play : {&publish::CDocumentCommands::PlayHtml5, &publish::CDocumentCommands::PlayInBrowser}) {
        const std::size_t before = shell.opened.size();
        m_Messages.shown.clear();
        (m_Commands.*play)();
        EXPECT_EQ(shell.opened.size(), before + 1);
        ASSERT_FALSE(m_Messages.shown.empty());
        EXPECT_EQ(m_Messages.LastText().rfind("Left out of the page:\r\n", 0), 0u) << m_Messages.LastText();
        EXPECT_NE(m_Messages.LastText().find("text field"), std::string::npos) << m_Messages.LastText();
    }
    m_Doc.m_Html5Export = 0;

    const fs::path swf = m_Folder / "site" / "movie.swf", page = m_Folder / "site" / "movie.html";
    fs::create_directories(swf.parent_path());
    ExportSwfAndPage(swf, page, {}, &publish::CDocumentCommands::ExportAsFlashAnimation,
                     "Flash export from an Html5 project will most likely omit some of the project depending on "
                     "the use of components and effects.\n\nThe interface style stays as it is",
                     "have been saved:");
    EXPECT_TRUE(publish::ReadSwfFileDetails(swf.string()).read);
    EXPECT_TRUE(fs::exists(page));
    // Refused while playing: no warning, no prompt.
    m_Host.m_Playing = true;
    m_Messages.shown.clear();
    m_Asked.clear();
    m_Commands.ExportAsFlashAnimation();
    EXPECT_TRUE(m_Messages.shown.empty());
    EXPECT_TRUE(m_Asked.empty());
    m_Host.m_Playing = false;

    m_Doc.m_UpSetting = 0;
    m_Doc.SetModifiedFlag(0);
    for (int run = 0; run < 2; ++run) {
        m_Commands.UsePageTheme();
        EXPECT_EQ(m_Doc.m_UpSetting, 1);
        EXPECT_TRUE(m_Doc.IsModified());
    }
}

// From a Flash style: the warning of what such a page loses, then the
// export window, whose page the HTML5 export writes.
TEST_F(DocumentCommands, AsHtml5AnimationWarnsThenWritesThePage)
{
    BuildMovingDocument();
    const fs::path page = m_Folder / "animation" / "movie.html";
    fs::create_directories(page.parent_path());
    m_Commands.SetAskHtml5Page([&](const std::string&) { return page.string(); });
    platform::DialogDriver driver;
    driver.ExpectMessage("Html5 export from a Flash project will most likely omit", platform::IDOK);
    driver.ExpectDialog(IDD_EXPORT_HTML5, [](platform::HWND d) {
        platform::ClickButton(platform::GetDlgItem(d, IDC_H5_BROWSE));
        platform::ClickButton(platform::GetDlgItem(d, platform::IDOK));
    });
    driver.ExpectMessage("The project image/sound/video files have been copied", platform::IDOK);
    m_Commands.ExportAsHtml5Animation();
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_TRUE(fs::exists(page));
}

// The iframe's first step: a responsive page when the user says so, and the
// page's own layout back afterwards whatever the answer.
TEST_F(DocumentCommands, TheIframeStepExportsResponsiveForThisOnce)
{
    BuildMovingDocument();
    CDocumentSettings& s = m_Doc.m_Settings;
    s.m_bCenterDiv = s.m_bCanvasAbsolute = 1;
    s.m_bCanvasResponsive = s.m_bCanvasInTable = 0;
    for (const int answer : {platform::IDYES, platform::IDNO}) {
        platform::DialogDriver driver;
        driver.ExpectMessage("Do you want the iframe to be responsive", answer);
        driver.ExpectDialog(IDD_EXPORT_HTML5, [&](platform::HWND d) {
            EXPECT_EQ(s.m_bCanvasResponsive, answer == platform::IDYES);
            EXPECT_EQ(s.m_bCenterDiv, answer == platform::IDNO);
            EXPECT_EQ(s.m_bCanvasAbsolute, answer == platform::IDNO);
            platform::ClickButton(platform::GetDlgItem(d, platform::IDCANCEL));
        });
        driver.ExpectMessage("Html file not saved.", platform::IDOK);
        m_Commands.ExportHtml5ForIframe();
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
        EXPECT_EQ(s.m_bCenterDiv, 1);
        EXPECT_EQ(s.m_bCanvasAbsolute, 1);
        EXPECT_EQ(s.m_bCanvasResponsive, 0);
        EXPECT_EQ(s.m_bCanvasInTable, 0);
    }
}

// The slideshow's "As Html5 Web Page...": an ad banner whose slides the ad
// network would refuse stops before the window; a fitting one opens the
// slideshow form (no "Options...") and its OK writes the slider page.
TEST_F(DocumentCommands, TheSlideshowExportChecksAnAdBannerThenWritesTheSliderPage)
{
    BuildMovingDocument();
    m_Doc.SetDocFolder(m_Folder.string());
    fs::create_directories(m_Folder / "pics");
    render::Image picture;
    ASSERT_TRUE(render::AllocateImage(picture, 4, 4, false));
    ASSERT_EQ(render::WriteImageFile((m_Folder / "pics" / "one.png").string(), picture), render::kImageOk);
    m_Doc.m_JssorSlider = std::make_unique<CJssorSlider>();
    m_Doc.m_JssorSlider->m_Record.Assign("$ga$", "1");
    auto item = std::make_unique<CJssorSlideItem>();
    item->m_sImageFile = "pics/one.png";
    item->m_nWidth = 300;
    item->m_nHeight = 251;
    CJssorSlideItem* slide = item.get();
    m_Doc.m_JssorSlider->AddItem(std::move(item));
    {
        platform::DialogDriver driver;
        driver.ExpectMessage("Width/height of slideshow doesn't comply with Google ad requirements -- ", platform::IDOK);
        m_Commands.ExportSlideshow();
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    }
    slide->m_nHeight = 250;
    const fs::path page = m_Folder / "slides" / "show.html";
    fs::create_directories(page.parent_path());
    m_Commands.SetAskHtml5Page([&](const std::string&) { return page.string(); });
    bool options = true;
    std::string caption;
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_EXPORT_SLIDESHOW, [&](platform::HWND d) {
        caption = platform::GetWindowText(d);
        const platform::HWND button = platform::GetDlgItem(d, IDC_H5_OPTIONS);
        options = platform::IsWindowVisible(button) || platform::IsWindowEnabled(button);
        platform::ClickButton(platform::GetDlgItem(d, IDC_H5_BROWSE));
        platform::ClickButton(platform::GetDlgItem(d, platform::IDOK));
    });
    driver.ExpectMessage("Html5 and javascript files saved.", platform::IDOK);
    m_Commands.ExportSlideshow();
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_EQ(caption, "Export Slideshow");
    EXPECT_FALSE(options);
    ASSERT_TRUE(fs::exists(page));
    std::ifstream in(page);
    const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(html.find("one.png"), std::string::npos) << html;
    EXPECT_NE(html.find("jssor"), std::string::npos);

    // A folder where the page would go: its path and reason, then that the file was not made.
    const fs::path taken = m_Folder / "slides" / "taken.html";
    fs::create_directories(taken);
    m_Commands.SetAskHtml5Page([&](const std::string&) { return taken.string(); });
    platform::DialogDriver refused;
    refused.ExpectDialog(IDD_EXPORT_SLIDESHOW, [&](platform::HWND d) {
        platform::ClickButton(platform::GetDlgItem(d, IDC_H5_BROWSE));
        platform::ClickButton(platform::GetDlgItem(d, platform::IDOK));
    });
    refused.ExpectMessage(taken.string() + ": it is a folder, not a file\nCould not create the file", platform::IDOK);
    m_Commands.ExportSlideshow();
    EXPECT_TRUE(refused.Failures().empty()) << refused.Failures().front();
}

// An MP3 sound's Play button: the sound alone in a one-frame player 5 movie
// of 200 by 100 on white, whatever the document's own size, colour and
// version, and its page opened in the browser. A sound only measured, one
// marked missing and one whose file is gone open nothing.
TEST_F(DocumentCommands, AnMp3SoundPlaysInTheBrowserAsAOneFrameMovie)
{
    BuildMovingDocument();
    m_Doc.m_SwfVersion = 9;
    ui::CWnd window;
    m_Commands.Map(window);
    platform::RegistryStore store;
    platform::ScopedRegistryStore scoped(store);
    const fs::path play = m_Folder / "play";
    CRegistry().WriteString("Software\\Pellwick", "PlayFolder", play.c_str());
    platform::ShellOpenRecorder shell;
    const fs::path song = m_Folder / "song.mp3";
    sound_files::Write(song, sound_files::Mp3Frames(20));
    CMP3Sound sound(song.string());

    ASSERT_EQ(sound.Play(m_Doc, 0), 1);
    ASSERT_EQ(shell.opened.size(), 1u) << m_Messages.LastText();
    EXPECT_EQ(shell.opened[0].back(), (play / "~test.html").string());
    EXPECT_EQ(m_Doc.m_SwfVersion, 9);
    const publish::SwfFileDetails movie = publish::ReadSwfFileDetails((play / "~player.swf").string());
    ASSERT_TRUE(movie.read);
    EXPECT_EQ(movie.version, 5);
    EXPECT_EQ(movie.width, 200);
    EXPECT_EQ(movie.height, 100);
    EXPECT_EQ(movie.frameCount, 1);
    EXPECT_EQ(movie.frameRate, 16);
    EXPECT_EQ(movie.background & 0xFFFFFF, 0xFFFFFFu);
    std::stringstream page;
    page << std::ifstream(play / "~test.html").rdbuf();
    EXPECT_NE(page.str().find("<BODY BGCOLOR=\"#ffffff\">\r\n<CENTER>"), std::string::npos) << page.str();
    EXPECT_NE(page.str().find(" id=test width=200 height=100 codebase="), std::string::npos);
    EXPECT_NE(page.str().find("#version=5,0,0,0\">"), std::string::npos);

    fs::remove_all(play);
    EXPECT_EQ(sound.Play(m_Doc, 1), 1);
    sound.m_bMissing = 1;
    sound.Play(m_Doc, 0);
    sound.m_bMissing = 0;
    fs::remove(song);
    EXPECT_EQ(sound.Play(m_Doc, 0), 0);
    EXPECT_EQ(m_Messages.LastText(), "Can't read sound file");
    EXPECT_EQ(shell.opened.size(), 1u);
    EXPECT_FALSE(fs::exists(play / "~player.swf"));
    SetSoundBrowserPlayer(nullptr);
}

// The window's HTML5 page: a picture from outside the document's folder is
// copied, and the saved notice names it among what the user should know, its
// folder spelled as the windows spell it.
TEST_F(DocumentCommands, TheHtml5NoticeNamesAPictureFromOutsideTheDocumentsFolder)
{
    BuildMovingDocument();
    fs::create_directories(m_Folder / "doc");
    fs::create_directories(m_Folder / "elsewhere \u00e9");
    m_Doc.SetDocFolder((m_Folder / "doc").string());
    render::Image picture;
    ASSERT_TRUE(render::AllocateImage(picture, 4, 4, false));
    const fs::path outside = m_Folder / "elsewhere \u00e9" / "far.png";
    ASSERT_EQ(render::WriteImageFile((m_Folder / "far.png").string(), picture), render::kImageOk);
    fs::rename(m_Folder / "far.png", outside);
    // As a document keeps it: in the windows' code page.
    auto* bitmap = new CDavBitmap(platform::StoredPathOf(outside));
    Main().AddShapeBitmap(bitmap);
    NSidedShape* square = Definition(Main(), "pictured");
    Polygon(Main(), square, 0, 300, 200, 4, 30, 0);
    square->SetFillBitmap(bitmap);
    fs::create_directories(m_Folder / "page");
    platform::DialogDriver driver;
    driver.ExpectMessage("Copied from outside the document's folder:\r\n" + m_Folder.string() + "/elsewhere \xE9/far.png",
                         platform::IDOK);
    m_Commands.ExportHtml5PageTo((m_Folder / "page" / "movie.html").string());
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
    EXPECT_TRUE(fs::exists(m_Folder / "page" / "far.png"));

    // A file where the scripts' subfolder would go: refused, nothing written.
    const fs::path blocked = m_Folder / "blocked \u00e9";
    fs::create_directories(blocked);
    std::ofstream(blocked / "js") << "in the way\n";
    m_Doc.m_Settings.m_nHtml5UseSubdir = 1;
    m_Doc.m_Settings.m_sHtml5Subdir = "js";
    platform::DialogDriver refusal;
    m_Commands.ExportHtml5PageTo((blocked / "movie.html").string());
    ASSERT_EQ(refusal.messages.size(), 1u);
    EXPECT_EQ(refusal.messages[0].text, "Couldn't create subdirectory");
    EXPECT_FALSE(fs::exists(blocked / "movie.html"));

    // A folder where the page would go: its path and reason, then that the file was not made.
    m_Doc.m_Settings.m_nHtml5UseSubdir = 0;
    fs::create_directories(m_Folder / "page" / "taken.html");
    platform::DialogDriver taken;
    m_Commands.ExportHtml5PageTo((m_Folder / "page" / "taken.html").string());
    ASSERT_EQ(taken.messages.size(), 1u);
    EXPECT_EQ(taken.messages[0].text,
              (m_Folder / "page" / "taken.html").string() + ": it is a folder, not a file\nCould not create the file");
}

namespace {

// The full-screen client area the capture measures the movie against, put
// back afterwards.
struct ScreenArea {
    ScreenArea(int width, int height)
        : m_Width(platform::GetSystemMetrics(platform::SM_CXFULLSCREEN)),
          m_Height(platform::GetSystemMetrics(platform::SM_CYFULLSCREEN))
    {
        platform::SetSystemMetric(platform::SM_CXFULLSCREEN, width);
        platform::SetSystemMetric(platform::SM_CYFULLSCREEN, height);
    }
    ~ScreenArea()
    {
        platform::SetSystemMetric(platform::SM_CXFULLSCREEN, m_Width);
        platform::SetSystemMetric(platform::SM_CYFULLSCREEN, m_Height);
    }
    int m_Width, m_Height;
};

}  // namespace

// In the HTML5 key-frame style the GIF is made of timed captures: the
// estimate and the preset delay follow the movie's time, the captures stay
// in their folder and the GIF holds one frame per capture at the delay kept;
// none is made while a program the application started still runs.
TEST_F(DocumentCommands, Html5StyleGifIsMadeOfTimedCaptures)
{
    if (RunShell("command -v identify compare").exitCode != 0)
        PELLWICK_CLIENT_MISSING("ImageMagick (Debian imagemagick) is not installed");
    BuildMovingDocument();  // 7 frames at 10 a second: 0.7 s
    platform::RegistryStore store;
    platform::ScopedRegistryStore scoped(store);
    CRegistry().WriteDWord("Software\\Pellwick", "nSkillLevel", kStyleHtml5KeyFrames);
    ScreenArea screen(1280, 1024);
    const fs::path shots = m_Folder / "shots", gif = m_Folder / "movie.gif";
    std::string delayOffered;
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_EXPORT_GIF_CAPTURE, [&](platform::HWND d) {
        platform::SetWindowText(platform::GetDlgItem(d, IDC_CAPTURE_COUNT), "8");  // 100 ms apart
        platform::SetWindowText(platform::GetDlgItem(d, IDC_CAPTURE_FOLDER), shots.string());
        platform::ClickButton(platform::GetDlgItem(d, platform::IDOK));
    });
    // 0.1 s × 10 / 4 × 8 = 2, rounded, plus 4.
    driver.ExpectMessage("Please be patient.\r\n\r\nIt should take about 6 seconds.", platform::IDOK);
    driver.ExpectDialog(IDD_GIF_EXPORT_OPTIONS, [&](platform::HWND d) {
        delayOffered = platform::GetWindowText(platform::GetDlgItem(d, IDC_GIF_DELAY));
        platform::ClickButton(platform::GetDlgItem(d, platform::IDOK));
    });
    m_Answers = {gif.string()};
    const int actions = m_Doc.m_AuditTrail.GetCount();
    m_Commands.ExportAnimatedGif();
    ASSERT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
    EXPECT_EQ(m_Doc.m_AuditTrail.GetCount(), actions + 1);
    EXPECT_EQ(delayOffered, "100");  // 700 ms over 7 gaps
    for (int n = 1; n <= 8; ++n)
        EXPECT_TRUE(fs::exists(shots / publish::CaptureFileName("capture", n, "png"))) << n;
    const ProgramRun delays = RunProgram("/usr/bin/env", {"identify", "-format", "%T\n", gif.string()});
    ASSERT_EQ(delays.exitCode, 0) << delays.err;
    std::string expected;
    for (int n = 0; n < 8; ++n)
        expected += "10\n";
    EXPECT_EQ(delays.out, expected);
    // The last capture is taken after the movie ended: it holds the last frame.
    const ProgramRun same = RunShell("compare -metric AE '" + (shots / "capture00007.png").string() + "' '" +
                                     (shots / "capture00008.png").string() + "' null: 2>&1");
    EXPECT_EQ(same.out, "0");

    // While a program it started runs, the captures are taken and no GIF is made.
    struct Busy : ui::CUiHost {
        bool OutsideProgramRunning() const override { return true; }
    } busy;
    ui::CUiHost* const before = ui::SetUiHost(&busy);
    platform::DialogDriver again;
    again.ExpectDialog(IDD_EXPORT_GIF_CAPTURE, [&](platform::HWND d) {
        platform::SetWindowText(platform::GetDlgItem(d, IDC_CAPTURE_FOLDER), (m_Folder / "busy").string());
        platform::ClickButton(platform::GetDlgItem(d, platform::IDOK));
    });
    again.ExpectMessage("Please be patient.", platform::IDOK);
    again.ExpectDialog(IDD_GIF_EXPORT_OPTIONS,
                       [](platform::HWND d) { platform::ClickButton(platform::GetDlgItem(d, platform::IDOK)); });
    m_Asked.clear();
    m_Answers = {(m_Folder / "busy.gif").string()};
    m_Commands.ExportAnimatedGif();
    ui::SetUiHost(before);
    EXPECT_TRUE(again.Failures().empty()) << ::testing::PrintToString(again.Failures());
    EXPECT_TRUE(fs::exists(m_Folder / "busy" / "capture00001.png"));
    EXPECT_TRUE(m_Asked.empty()) << m_Asked.front();
    EXPECT_FALSE(fs::exists(m_Folder / "busy.gif"));
}

// What stops the HTML5 capture before anything is written: a movie the
// screen cannot hold, a single frame whose timing is cancelled, a cancelled
// capture dialog.
TEST_F(DocumentCommands, Html5StyleGifStopsBeforeWriting)
{
    platform::RegistryStore store;
    platform::ScopedRegistryStore scoped(store);
    CRegistry().WriteDWord("Software\\Pellwick", "nSkillLevel", kStyleHtml5KeyFrames);
    // One key frame at 12 a second: its time is asked, preset to 1/12 s.
    m_Doc.m_MovieWidth = kWidth;
    m_Doc.m_MovieHeight = kHeight;
    m_Doc.m_FrameRate = 12;
    ScreenArea screen(1280, 1024);
    {
        std::string preset;
        platform::DialogDriver driver;
        driver.ExpectDialog(IDD_MOVIE_DURATION, [&](platform::HWND d) {
            preset = platform::GetWindowText(platform::GetDlgItem(d, IDC_MD_SECONDS));
            platform::ClickButton(platform::GetDlgItem(d, platform::IDCANCEL));
        });
        m_Commands.ExportAnimatedGif();
        EXPECT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
        EXPECT_EQ(preset.substr(0, 5), "0.083");
    }
    {
        BuildMovingDocument();
        m_Doc.m_MovieWidth = 640;
        m_Doc.m_MovieHeight = 480;
        ScreenArea small(1280, 535);  // 480 is not below 535 - 55
        platform::DialogDriver driver;
        driver.ExpectMessage("Cannot perform screen captures because the movie size exceeds the screen size.",
                             platform::IDOK);
        m_Commands.ExportAnimatedGif();
        EXPECT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
    }
    m_Doc.m_MovieWidth = kWidth;
    m_Doc.m_MovieHeight = kHeight;
    {
        platform::DialogDriver driver;
        driver.ExpectDialog(IDD_EXPORT_GIF_CAPTURE, [](platform::HWND d) {
            platform::ClickButton(platform::GetDlgItem(d, platform::IDCANCEL));
        });
        m_Commands.ExportAnimatedGif();
        EXPECT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
    }
    EXPECT_TRUE(m_Asked.empty());
}

// Outside the HTML5 styles the three capture routes photograph the movie as
// the web view plays it: a test movie at 4 frames a second and its page in
// the working folder, the duration asked where the first key frame holds
// nearly every frame, the route's own options, then the estimate stretched
// by the slow-down and the capture window. A capture that took no picture
// stops the route: no video file is asked for, nothing converted, nothing
// told as finished.
TEST_F(DocumentCommands, CaptureRoutesPhotographTheSlowedTestMovie)
{
    BuildMovingDocument();  // 7 frames at 10 a second, 5 of them the first key frame's
    const fs::path work = m_Folder / "work", shots = m_Folder / "shots";
    m_Doc.m_Settings.m_WorkingFolder = work.string();
    ScreenArea screen(1280, 1024);
    platform::RegistryStore store;
    platform::ScopedRegistryStore scoped(store);
    CRegistry().WriteDWord("Software\\Pellwick", "nSkillLevel", 779);  // the wizards style
    struct Route {
        const char* what;
        void (publish::CDocumentCommands::*command)();
        unsigned options;
    } routes[] = {
        {"animated GIF", &publish::CDocumentCommands::ExportAnimatedGif, IDD_EXPORT_GIF_CAPTURE},
        {"AVI", &publish::CDocumentCommands::ExportVideo, IDD_EXPORT_AVI_CAPTURE},
        {"frame captures", &publish::CDocumentCommands::ExportFrameCaptures, IDD_SWF_CAPTURE_OPTIONS},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.what);
        fs::remove_all(work);
        std::string preset;
        platform::DialogDriver driver;
        if (route.options == IDD_SWF_CAPTURE_OPTIONS)
            driver.ExpectDialog(IDD_SCREEN_CAPTURE_METHODS, [](platform::HWND d) {
                platform::ClickButton(platform::GetDlgItem(d, platform::IDOK));  // the web browser
            });
        driver.ExpectDialog(IDD_MOVIE_DURATION, [&](platform::HWND d) {
            preset = platform::GetWindowText(platform::GetDlgItem(d, IDC_MD_SECONDS));
            platform::ClickButton(platform::GetDlgItem(d, platform::IDOK));
        });
        driver.ExpectDialog(route.options, [&](platform::HWND d) {
            platform::SetWindowText(platform::GetDlgItem(d, IDC_CAPTURE_COUNT), "20");
            if (route.options != IDD_SWF_CAPTURE_OPTIONS)
                platform::SetWindowText(platform::GetDlgItem(d, IDC_CAPTURE_FOLDER), shots.string());
            platform::ClickButton(platform::GetDlgItem(d, platform::IDOK));
        });
        // The pictures are named in the save dialog, of the kind chosen.
        std::string proposed;
        if (route.options == IDD_SWF_CAPTURE_OPTIONS)
            driver.ExpectDialog(0, [&](platform::HWND chooser) {
                proposed = platform::GetWindowText(platform::GetDlgItem(chooser, ui::CFileDialog::kNameEdit)) + " | " +
                           platform::GetWindowText(platform::GetDlgItem(chooser, ui::CFileDialog::kTypeCombo));
                platform::SetWindowText(platform::GetDlgItem(chooser, ui::CFileDialog::kNameEdit),
                                        (shots / "web.png").string());
                platform::ClickButton(platform::GetDlgItem(chooser, platform::IDOK));
            });
        // 0.1 s x 10 / 4 x 20 = 5, plus 4.
        driver.ExpectMessage("Please be patient.\r\n\r\nIt should take about 9 seconds.", platform::IDOK);
        // Without a display the page cannot play: the window says so and
        // closes before its first picture.
        driver.ExpectMessage("The movie did not play in the capture window", platform::IDOK);
        driver.ExpectDialog(IDD_SWF_CAPTURE, [](platform::HWND) {});
        m_Asked.clear();
        (m_Commands.*route.command)();
        EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
        EXPECT_EQ(preset.substr(0, 3), "0.7");
        const publish::SwfFileDetails movie = publish::ReadSwfFileDetails((work / "~player.swf").string());
        EXPECT_TRUE(movie.read) << movie.problem;
        EXPECT_EQ(movie.frameRate, 4);
        EXPECT_EQ(m_Doc.m_FrameRate, 10u);
        EXPECT_TRUE(fs::exists(work / "~test.html"));
        EXPECT_TRUE(m_Asked.empty()) << m_Asked[0];
        if (route.options == IDD_SWF_CAPTURE_OPTIONS) {
            EXPECT_EQ(proposed, "capture1.png | *.png");
        }
        EXPECT_FALSE(fs::exists(shots / "animate_bestquality.gif"));
    }
    // A page that cannot be written is named with the system's reason; the
    // test movie stays and no options are asked.
    fs::remove_all(work);
    fs::create_directories(work / "~test.html");
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_MOVIE_DURATION, [](platform::HWND) { ADD_FAILURE() << "timed after a failed page"; });
    m_Commands.ExportAnimatedGif();
    ASSERT_EQ(driver.messages.size(), 1u);
    EXPECT_EQ(driver.messages[0].text,
              platform::PathText(work / "~test.html") + ": Is a directory\nCould not create the file");
    EXPECT_TRUE(fs::exists(work / "~player.swf"));
}

// The numbers between the capture's steps.
TEST(Html5GifCapture, EstimateDelayAndTimedFrames)
{
    EXPECT_EQ(publish::Html5CaptureSeconds(50, 12, 100), 19);
    EXPECT_EQ(publish::Html5CaptureDelayMs(4.0, 41), 100);
    EXPECT_EQ(publish::Html5CaptureDelayMs(0.7, 8), 100);
    EXPECT_EQ(publish::GifArgumentsBefore({100, 0}, 12), (std::vector<std::string>{"-delay", "10x100"}));
    // 24 frames at 12 a second photographed every 250 ms: every third frame,
    // then the last one held.
    EXPECT_EQ(publish::TimedFrameNumbers(24, 12, 250, 10), (std::vector<int>{1, 4, 7, 10, 13, 16, 19, 22, 24, 24}));
    EXPECT_TRUE(publish::TimedFrameNumbers(0, 12, 250, 3).empty());
}

// A browser capture whose play folder cannot be made, named beyond ASCII:
// the message spells the folder as the windows do, and nothing starts.
TEST_F(DocumentCommands, ABrowserCaptureNamesAPlayFolderItCannotMake)
{
    BuildMovingDocument();
    std::ofstream(m_Folder / "file \xC3\xA9") << "in the way\n";
    const fs::path blocked = m_Folder / "file \xC3\xA9" / "play";
    publish::SetPlayFolder(m_Doc, blocked);
    platform::DialogDriver driver;
    m_Commands.CaptureFramesFromBrowser();
    ASSERT_EQ(driver.messages.size(), 1u);
    EXPECT_EQ(driver.messages[0].text,
              "cannot make the play folder " + platform::PathText(blocked) + ": Not a directory");
}
