// The preloader chooser behind the Preloader "Change..." of the SWF file
// statistics: what it offers, what it sets, and Cancel undoing the pick.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "PublishFixture.h"
#include "effects/ParameterLists.h"
#include "effects/ParameterRows.h"
#include "effects/Preloaders.h"
#include "platform/Folders.h"
#include "platform/StoredFolder.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "preloaderchooser.h"
#include "publish/PreloaderChooser.h"
#include "publish/SwfPublishing.h"
#include "publish/SwfStatistics.h"
#include "swfstatistics.h"

namespace {

class PreloaderChooser : public PublishFixture {
protected:
    std::vector<std::string> ListTexts(platform::HWND list)
    {
        std::vector<std::string> texts;
        const int count = static_cast<int>(platform::SendMessage(list, platform::LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            std::string text;
            platform::SendMessage(list, platform::LB_GETTEXT, static_cast<platform::WPARAM>(i),
                                  reinterpret_cast<platform::LPARAM>(&text));
            texts.push_back(text);
        }
        return texts;
    }

    static CMotionScriptParmList* Grid(platform::HWND dialog)
    {
        return dynamic_cast<CMotionScriptParmList*>(
            ui::CWnd::FromHandlePermanent(platform::GetDlgItem(dialog, IDC_PRE_PARAMETERS)));
    }
    // The rows the chooser's grid shows, "label: value".
    static std::vector<std::string> GridRows(platform::HWND dialog)
    {
        std::vector<std::string> texts;
        if (const CMotionScriptParmList* grid = Grid(dialog))
            for (const auto& row : grid->ShownRows())
                texts.push_back(row.label + ": " + row.value);
        return texts;
    }

    // Opens the statistics, presses Preloader "Change...", lets `pick` act on
    // the chooser and ends it with `button`; the Preloader text afterwards.
    std::string ChangeThroughStatistics(int pick, int button, std::vector<std::string>* offered = nullptr,
                                        std::vector<std::string>* rows = nullptr)
    {
        std::string shown;
        platform::DialogDriver driver;
        driver.ExpectDialog(IDD_SWF_STATISTICS,
                            std::vector<platform::DialogDriver::Script>{
                                [](platform::HWND dialog) {
                                    platform::ClickButton(platform::GetDlgItem(dialog, IDC_STAT_CHANGE_PRELOADER));
                                },
                                [&](platform::HWND dialog) {
                                    shown = platform::GetWindowText(platform::GetDlgItem(dialog, IDC_STAT_PRELOADER));
                                    platform::SendMessage(dialog, platform::WM_COMMAND, platform::IDCANCEL, 0);
                                }});
        driver.ExpectDialog(IDD_PRELOADER, [&](platform::HWND dialog) {
            if (offered)
                *offered = ListTexts(platform::GetDlgItem(dialog, IDC_PRE_LIST));
            if (pick >= 0)
                platform::SelectListItem(platform::GetDlgItem(dialog, IDC_PRE_LIST), pick);
            if (rows)
                *rows = GridRows(dialog);
            platform::SendMessage(dialog, platform::WM_COMMAND, static_cast<platform::WPARAM>(button), 0);
        });
        publish::CSwfStatisticsDlg statistics(m_Doc, publish::SwfMeasure{});
        statistics.DoModal();
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
        return shown;
    }
};

}  // namespace

TEST_F(PreloaderChooser, APickIsKeptOnOkAndUndoneOnCancel)
{
    m_Doc.m_SwfVersion = 8;
    m_Doc.SetModifiedFlag(0);
    std::vector<std::string> offered, rows;
    EXPECT_EQ(ChangeThroughStatistics(2, platform::IDOK, &offered, &rows), "Yes");
    EXPECT_EQ(offered, (std::vector<std::string>{"No Preloader", "Gradient Bar", "Text Message",
                                                 "Pellwick Movie (.zev)"}));
    ASSERT_NE(dynamic_cast<CTextPreloader*>(m_Doc.m_PreloaderEffect.get()), nullptr);
    EXPECT_EQ(m_Doc.m_HasPreloader, 1);
    EXPECT_TRUE(m_Doc.IsModified());
    // The settings of the preloader picked are listed.
    EXPECT_FALSE(rows.empty());

    // Another pick, then Cancel: the text preloader is the document's again.
    EXPECT_EQ(ChangeThroughStatistics(1, platform::IDCANCEL), "Yes");
    EXPECT_NE(dynamic_cast<CTextPreloader*>(m_Doc.m_PreloaderEffect.get()), nullptr);

    // "No Preloader" removes it.
    EXPECT_EQ(ChangeThroughStatistics(0, platform::IDOK), "No");
    EXPECT_EQ(m_Doc.m_PreloaderEffect, nullptr);
    EXPECT_EQ(m_Doc.m_HasPreloader, 0);

    // Cancel without a pick changes nothing.
    EXPECT_EQ(ChangeThroughStatistics(-1, platform::IDCANCEL), "No");
    EXPECT_EQ(m_Doc.m_HasPreloader, 0);
}

// A row of the picked preloader is edited in the chooser's grid, as in any
// parameter grid: the preloader takes the new value at once (the preview
// is rebuilt with it), and OK keeps it; a second opening shows it.
TEST_F(PreloaderChooser, TheSettingsAreEditedInTheChooser)
{
    m_Doc.m_SwfVersion = 8;
    std::vector<std::string> before, after, reopened;
    std::string previewed;
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_PRELOADER,
                        std::vector<platform::DialogDriver::Script>{
                            [&](platform::HWND dialog) {
                                platform::SelectListItem(platform::GetDlgItem(dialog, IDC_PRE_LIST), 2);
                                before = GridRows(dialog);
                                CMotionScriptParmList* grid = Grid(dialog);
                                ASSERT_NE(grid, nullptr);
                                ASSERT_GT(grid->GetItemCount(), 0);
                                grid->SelectRow(0);
                                grid->BeginEdit();
                                ASSERT_NE(grid->GetEditDialog(), nullptr);
                                platform::SetWindowText(grid->GetEditDialog()->m_hWnd, "Nearly there");
                                grid->CommitEditIfActive(0);
                            },
                            [&](platform::HWND dialog) {
                                after = GridRows(dialog);
                                platform::SendMessage(dialog, platform::WM_COMMAND, platform::IDOK, 0);
                            }});
    publish::CPreloaderDlg chooser(m_Doc);
    EXPECT_EQ(chooser.DoModal(), platform::IDOK);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before[0].rfind("Text message: ", 0), 0u) << before[0];
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after[0], "Text message: Nearly there");
    auto* preloader = dynamic_cast<CTextPreloader*>(m_Doc.m_PreloaderEffect.get());
    ASSERT_NE(preloader, nullptr);
    EXPECT_EQ(effects::ListParameterRows(*preloader).at(0).value, "Nearly there");
    // Opened again, the chooser shows the kept value.
    platform::DialogDriver again;
    again.ExpectDialog(IDD_PRELOADER, [&](platform::HWND dialog) {
        reopened = GridRows(dialog);
        platform::SendMessage(dialog, platform::WM_COMMAND, platform::IDCANCEL, 0);
    });
    publish::CPreloaderDlg second(m_Doc);
    second.DoModal();
    EXPECT_TRUE(again.Failures().empty()) << again.Failures().front();
    ASSERT_FALSE(reopened.empty());
    EXPECT_EQ(reopened[0], "Text message: Nearly there");
}

// ActionScript 3 movies are offered the preloader classes the program ships,
// a class it does not know under its own name.
TEST_F(PreloaderChooser, ActionScript3MoviesAreOfferedThePreloaderClasses)
{
    const std::vector<std::string> shipped = publish::LoadPreloaderClassNames(platform::ProgramFolder());
    EXPECT_EQ(shipped, (std::vector<std::string>{"GlowBarPreloader", "GradientBarPreloader", "MovingLinesPreloader",
                                                 "TextMessagePreloader"}));

    // The list is the class folder's "*.as" files in any case, not its other files or folders, nor the frames
    // folders.
    const std::filesystem::path program = std::filesystem::path(::testing::TempDir()) / "preloader-classes";
    std::filesystem::remove_all(program);
    const std::filesystem::path classes = program / "Bin" / "AS3" / "Classes" / "zq" / "preloaders";
    std::filesystem::create_directories(classes / "Folder.as");
    std::filesystem::create_directories(program / "Bin" / "AS3" / "Preloader frames" / "FramesOnly");
    for (const char* file : {"Bar.as", "Bar.txt", "Aim.as", "Cup.AS", "Dot.aS", "Eel.ass"})
        std::ofstream(classes / file) << "package zq.preloaders {}\n";
    EXPECT_EQ(publish::LoadPreloaderClassNames(program), (std::vector<std::string>{"Aim", "Bar", "Cup", "Dot"}));
    EXPECT_TRUE(publish::LoadPreloaderClassNames(program / "missing").empty());
    std::filesystem::remove_all(program);
    m_Doc.m_SwfVersion = 9;
    std::vector<std::string> names = shipped;
    names.push_back("MyPreloader");
    std::vector<std::string> texts;
    for (const publish::PreloaderEntry& e : publish::PreloaderEntries(m_Doc, names))
        texts.push_back(e.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"No Preloader", "Glow Bar", "Gradient Bar", "Moving Lines",
                                               "Text Message", "MyPreloader"}));

    // A user-defined preloader is picked by its class name and has no settings to list.
    m_Doc.SetPreloaderEffect(std::make_unique<CUserDefinedPreloader>("MyPreloader"));
    const auto entries = publish::PreloaderEntries(m_Doc, names);
    EXPECT_TRUE(publish::IsPreloaderOf(m_Doc.m_PreloaderEffect.get(), entries.back()));
    EXPECT_FALSE(publish::IsPreloaderOf(m_Doc.m_PreloaderEffect.get(), entries[4]));
    // The chooser offers the names the program read at start-up or at the
    // last switch of style, whatever the folder holds when it opens.
    m_Doc.m_PreloaderClassNames = names;
    std::vector<std::string> rows, offered;
    EXPECT_EQ(ChangeThroughStatistics(1, platform::IDOK, &offered, &rows), "Yes");
    EXPECT_EQ(offered, texts);
    EXPECT_FALSE(rows.empty());
    EXPECT_NE(dynamic_cast<CGlowBarPreloader*>(m_Doc.m_PreloaderEffect.get()), nullptr);
}

// The preview: the blank page while there is no preloader; the movie and
// its page once one is picked, loading over DSL, rebuilt for dial-up when
// the speed changes; Cancel still undoes the pick.
TEST_F(PreloaderChooser, ThePreviewFollowsThePickAndTheSpeed)
{
    BuildMovingDocument();
    m_Doc.m_SwfVersion = 8;
    publish::CPreloaderDlg chooser(m_Doc);
    std::string blank, page, speedShown;
    std::vector<std::string> speeds;
    std::string dsl, dialup;
    platform::DialogDriver driver;
    auto movie = [&] { return ReadBytes(std::filesystem::path(chooser.m_sPreviewPage).parent_path() / "~player.swf"); };
    driver.ExpectDialog(IDD_PRELOADER,
                        std::vector<platform::DialogDriver::Script>{
                            // The first preview is posted as the dialog opens.
                            [](platform::HWND) {},
                            [&](platform::HWND dialog) {
                                blank = ReadBytes(chooser.m_sPreviewPage);
                                const platform::HWND speed = platform::GetDlgItem(dialog, IDC_PRE_SPEED);
                                speeds = platform::GetListItems(speed);
                                speedShown = platform::GetWindowText(speed);
                                platform::SelectListItem(platform::GetDlgItem(dialog, IDC_PRE_LIST), 2);
                            },
                            [&](platform::HWND dialog) {
                                page = ReadBytes(chooser.m_sPreviewPage);
                                dsl = movie();
                                platform::SelectListItem(platform::GetDlgItem(dialog, IDC_PRE_SPEED), 0);
                            },
                            [&](platform::HWND dialog) {
                                dialup = movie();
                                platform::SendMessage(dialog, platform::WM_COMMAND, platform::IDCANCEL, 0);
                            }});
    chooser.DoModal();
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_EQ(speeds, (std::vector<std::string>{"Dial-up", "DSL"}));
    EXPECT_EQ(speedShown, "DSL");
    EXPECT_NE(blank.find("<BODY BGCOLOR=\"#ffffff\">"), std::string::npos) << blank;
    EXPECT_EQ(blank.find("~player.swf"), std::string::npos) << blank;
    EXPECT_NE(page.find("~player.swf"), std::string::npos) << page;
    EXPECT_EQ(dsl.substr(0, 3), "FWS") << "uncompressed, so the two lines' scripts are seen as they are";
    EXPECT_FALSE(dialup.empty());
    EXPECT_NE(dsl, dialup);
    EXPECT_EQ(m_Doc.m_PreloaderEffect, nullptr);
    EXPECT_EQ(m_Doc.m_HasPreloader, 0);
}

// A preloader movie that cannot be read is named in the preview's messages
// with its folder spelt as the windows spell it.
TEST_F(PreloaderChooser, APreloaderMovieThatCannotBeReadIsNamedInThePreviewsMessages)
{
    BuildMovingDocument();
    m_Doc.m_SwfVersion = 8;
    const std::filesystem::path gone = m_Folder / "intro \xC3\xA9" / "gone.zev";
    auto file = std::make_unique<CZevFilePreloader>();
    file->m_FileName = platform::PathText(gone);
    m_Doc.m_PreloaderEffect = std::move(file);
    platform::DialogDriver driver;
    EXPECT_EQ(publish::WritePreloaderPreview(m_Doc, false, m_Folder.string()), "");
    int naming = 0;
    std::string told;
    for (const platform::MessageRequest& shown : driver.messages) {
        told += shown.text + "\n";
        naming += shown.text == "the preloader movie " + platform::PathText(gone) + " could not be read";
    }
    // Once by the export as the movie fails, once by the preview.
    EXPECT_EQ(naming, 2) << told;
}

TEST_F(PreloaderChooser, APlayFolderThePreviewCannotWriteIsNamedAsTheWindowsSpellIt)
{
    BuildMovingDocument();
    // The user's play folder, named beyond ASCII; a folder where its page goes.
    const std::filesystem::path play = m_Folder / "play \xC3\xA9";
    std::filesystem::create_directories(play / "~test.html");
    // A file where another play folder would have to be made.
    std::ofstream(m_Folder / "file \xC3\xA9") << "in the way\n";
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {play, platform::PathText(play / "~test.html") + ": Is a directory"},
        {m_Folder / "file \xC3\xA9" / "play", "cannot make the play folder " +
                                                 platform::PathText(m_Folder / "file \xC3\xA9" / "play") + ": Not a directory"}};
    for (const auto& [folder, reason] : cases) {
        publish::SetPlayFolder(m_Doc, folder);
        platform::DialogDriver driver;
        EXPECT_EQ(publish::WritePreloaderPreview(m_Doc, false, ""), "");
        ASSERT_EQ(driver.messages.size(), 1u) << folder;
        EXPECT_EQ(driver.messages[0].text, reason + "\nCould not create the file");
    }
}
