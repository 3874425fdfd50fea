// "Export" on the link-name pages decides what an ActionScript 3 movie
// carries: a clip, binary or font whose flag is cleared loses its class
// binding (and a binary its data; a clip that no timeline places stays out
// altogether), read back by the independent swf-parser
// from the movie of the saved and reopened document.
#include "../AppTestSupport.h"

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <set>

#include "ClientOutput.h"
#include "RuffleHarness.h"
#include "app/LinkNamePages.h"
#include "document/LibraryItems.h"
#include "document/ZevDoc.h"
#include "library.h"
#include "linknames.h"
#include "addtext.h"
#include "model/binary/SwfBinary.h"
#include "model/font/ShapeFont.h"
#include "model/movie/ZevMovie.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/ListView.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/Window.h"
#include "publish/SwfExportDriver.h"

namespace {

using namespace platform;
using json = nlohmann::json;

// Builds a library of named clips and binaries beside an open main frame. cwd_ is declared first
// so that it records the working directory before the document and the frame are made.
class LinkNameExportClientTest : public AppTest {
protected:
    LinkNameExportClientTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        OpenStepsInMainFrame(doc, frame);
    }
    ~LinkNameExportClientTest() override
    {
        // The application forgets the frame while the frame still exists; the members are
        // destroyed only after this body has run.
        app.SetMainFrame(nullptr);
        std::filesystem::current_path(cwd_);
    }

    void AddClip(const char* name)
    {
        // Gives the clip a class of the same name as its description, so the text that finds its
        // row in the table also finds its class in the exported movie. The clip is put on no
        // timeline.
        auto* movie = new CZevMovie;
        movie->SetDocument(&doc);
        movie->m_IsMainMovie = 0;
        movie->m_Description = name;
        movie->SetKeyFrameCount(1);
        movie->AppendNewKeyFrame();
        movie->SetClassSettings(name, "flash.display.MovieClip", 0, 1);
        EXPECT_TRUE(doc.AddLibMovieClip(new CLibMovieClip(movie), true));
    }

    void AddBinary(const std::filesystem::path& file, const char* name)
    {
        // The temporary stream is closed at the end of the statement, so the bytes are on disk
        // before the binary is made from that path.
        std::ofstream(file, std::ios::binary) << name << " bytes";
        auto* binary = new CSwfBinary(file.string());
        binary->SetClassDetails(name, "flash.utils.ByteArray", 0, 1);
        auto* entry = new CLibBinary(binary);
        entry->OwnItem();
        EXPECT_TRUE(doc.AddLibBinary(entry));
    }

    std::filesystem::path cwd_ = std::filesystem::current_path();
    CZevDoc doc;
    CMainFrame frame{app};
};

// The page of that tab, clicked to the front.
HWND ShowTab(HWND table, const std::string& tab)
{
    // Finds the tab by its caption and clicks the middle of its rectangle: one from 10 to 70
    // across and 0 to 20 down is clicked at 40, 10. The page is then recognised as the visible
    // child that holds a link list. Null comes back if there is none; a caption that no tab has
    // sends no click, so the page already in front is returned.
    const HWND tabs = GetDlgItem(table, IDC_LINK_TABLE_TABS);
    for (int i = 0; i < TabGetItemCount(tabs); ++i)
        if (TabGetItemText(tabs, i) == tab) {
            const RECT r = TabGetItemRect(tabs, i);
            SendMessage(tabs, WM_LBUTTONDOWN, 1, MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
            SendMessage(tabs, WM_LBUTTONUP, 0, MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
        }
    HWND page = nullptr;
    for (HWND child : GetChildren(table))
        if (IsWindowVisible(child) && GetDlgItem(child, IDC_LINK_LIST))
            page = child;
    return page;
}

// Clears the export flag of the page's row whose first column reads `row`.
void ClearExport(DialogDriver& driver, HWND table, const std::string& tab, const std::string& row)
{
    // Works from inside a script of the table's dialog: the answer for the export dialog is queued
    // on the same driver, then the button opens that dialog on top. Every row gets its selection
    // set or cleared, so nothing selected earlier is changed along with the wanted one. The text
    // is matched at the end of the column, which lets "dropped.bin" find a row that shows a longer
    // path.
    const HWND page = ShowTab(table, tab);
    ASSERT_NE(page, nullptr) << tab;
    const HWND list = GetDlgItem(page, IDC_LINK_LIST);
    for (int i = 0; i < ListViewGetItemCount(list); ++i)
        ListViewSetItemState(list, i, ListViewGetItemText(list, i, 0).ends_with(row) ? unsigned{LVIS_SELECTED} : 0u,
                             LVIS_SELECTED);
    // The click toggles the check box, so it clears the flag only because the entries start out
    // exported.
    driver.ExpectDialog(IDD_LIBRARY_EXPORT, [](HWND d) {
        ClickButton(GetDlgItem(d, IDC_CLASS_EXPORT));
        ClickButton(GetDlgItem(d, IDOK));
    });
    ClickButton(GetDlgItem(page, IDC_LINK_EXPORT));
}

TEST_F(LinkNameExportClientTest, AClearedExportFlagLeavesTheClassOutOfTheMovie)
{
    SKIP_WITHOUT_SWF_PARSER();
    // Classes are bound to symbols by name in movies of version 9 and later, so the version is set
    // before the library is filled.
    doc.m_SwfVersion = doc.m_SwfTargetVersion = 9;
    const auto folder = scratch.Path() / "work";
    std::filesystem::create_directories(folder);
    doc.SetDocFolder(folder.string());
    AddClip("Hero");
    AddClip("Ghost");
    AddBinary(folder / "kept.bin", "Blob");
    AddBinary(folder / "dropped.bin", "Hidden");

    DialogDriver driver;
    // Two fonts added on the Fonts page, each named as it comes in.
    HWND fonts = nullptr;
    // Reads `fonts` by reference at the time of the click, so the first script must have set it by
    // then. Two dialogs answer one click, the choice of font and then the class details, and they
    // are queued in that order. The base class has to be filled in already; only the name is
    // typed.
    auto addFont = [&](const char* className) {
        driver.ExpectDialog(IDD_ADD_FONT, [](HWND d) { ClickButton(GetDlgItem(d, IDOK)); });
        driver.ExpectDialog(IDD_CLASS_DETAILS, [className](HWND d) {
            EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_CLASS_BASE)), "flash.text.Font");
            SetWindowText(GetDlgItem(d, IDC_CLASS_NAME), className);
            ClickButton(GetDlgItem(d, IDOK));
        });
        ClickButton(GetDlgItem(fonts, IDC_LINK_ADD));
    };
    // The table stays open through three scripts, which run in turn: the flags and the first font,
    // the second font, then the check of both. Splitting them lets the dialogs of one font finish
    // before the next is added. The captured locals stay valid because the scripts run while
    // ShowLinkNames below has the table open.
    driver.ExpectDialog(IDD_LINK_NAME_TABLE, std::vector<DialogDriver::Script>{
        [&](HWND table) {
            ClearExport(driver, table, "Movie Clips", "Ghost");
            ClearExport(driver, table, "Binaries", "dropped.bin");
            fonts = ShowTab(table, "Fonts");
            ASSERT_NE(fonts, nullptr);
            addFont("Heading");
        },
        [&](HWND) { addFont("Caption"); },
        [&](HWND table) {
            // The row is picked by its class name in the second column, not by the first as in
            // ClearExport, because the class name is what tells the two fonts apart here.
            const HWND list = GetDlgItem(fonts, IDC_LINK_LIST);
            ASSERT_EQ(ListViewGetItemCount(list), 2);
            for (int i = 0; i < 2; ++i)
                ListViewSetItemState(list, i, ListViewGetItemText(list, i, 1) == "Caption" ? unsigned{LVIS_SELECTED} : 0u,
                                     LVIS_SELECTED);
            driver.ExpectDialog(IDD_LIBRARY_EXPORT, [](HWND d) {
                EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, IDC_CLASS_ORDER)));
                ClickButton(GetDlgItem(d, IDC_CLASS_EXPORT));
                ClickButton(GetDlgItem(d, IDOK));
            });
            ClickButton(GetDlgItem(fonts, IDC_LINK_EXPORT));
            // The list is read straight after the export dialog has closed, so the third column
            // must already show the new flag. Sorting makes the check independent of the order of
            // the rows.
            std::vector<std::string> shown;
            for (int i = 0; i < 2; ++i)
                shown.push_back(ListViewGetItemText(list, i, 1) + "=" + ListViewGetItemText(list, i, 2));
            std::sort(shown.begin(), shown.end());
            EXPECT_EQ(shown, (std::vector<std::string>{"Caption=no", "Heading=yes"}));
            ClickButton(GetDlgItem(table, IDCANCEL));
        }});
    app.ShowLinkNames(nullptr);
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
    ASSERT_EQ(doc.GetLibFontCount(), 2);

    const auto saved = folder / "exports.zev";
    ASSERT_EQ(doc.OnSaveDocument(saved), 1);
    // The export starts from a second document read from the file, so a cleared flag counts only
    // if it was saved and loaded again.
    CZevDoc reopened;
    ASSERT_EQ(reopened.OnOpenDocument(saved), 1);
    const std::filesystem::path swf = clients::ClientOutput("app", "link-name-export.swf");
    ASSERT_TRUE(publish::ExportSwf(reopened, swf.string(), 0, 1).ok);

    const clients::ParseResult parsed = clients::ParseSwf(swf);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    // A set, because the names are gathered over every SymbolClass tag and only their presence
    // matters.
    std::set<std::string> classes;
    int binaries = 0, sprites = 0;
    for (const json& tag : parsed.movie["tags"]) {
        // No timeline places the clips: only one the script can name goes in.
        if (tag["type"] == "DefineSprite")
            ++sprites;
        if (tag["type"] == "SymbolClass")
            for (const json& symbol : tag["symbols"])
                classes.insert(symbol["name"].get<std::string>());
        if (tag["type"] == "DefineBinaryData")
            ++binaries;
    }
    SCOPED_TRACE(::testing::PrintToString(classes));
    EXPECT_TRUE(classes.count("Hero"));
    EXPECT_TRUE(classes.count("Blob"));
    EXPECT_FALSE(classes.count("Ghost"));
    EXPECT_FALSE(classes.count("Hidden"));
    EXPECT_TRUE(classes.count("Heading"));
    EXPECT_FALSE(classes.count("Caption"));
    // The names alone would not show data left behind without a class. Two binaries and two clips
    // went in, so a count of 2 would mean that the cleared one was still written.
    EXPECT_EQ(binaries, 1);
    EXPECT_EQ(sprites, 1);
}

}  // namespace
