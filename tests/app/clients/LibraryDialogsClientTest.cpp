// Names and modes given in the program's dialogs reach the player: a library
// clip named in the Symbol Library window (a linkage name in an ActionScript
// 1/2 movie, a class with its base class in an ActionScript 3 one) is made by
// that name in Ruffle, and a blend mode picked in its dialog draws the object
// as the mode says. Each document is saved, and the program exports the saved
// file.
#include "../AppTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ClientOutput.h"
#include "RuffleHarness.h"
#include "../../support/ClientMissing.h"
#include "app/SymbolLibrary.h"
#include "app/dialogs/BlendModeDlg.h"
#include "document/LibraryItems.h"
#include "library.h"
#include "model/action/ActionKinds.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "render/image/Image.h"
#include "valuedialogs.h"

namespace {

using namespace platform;

// Holds the document, its frame and one dialog driver for the whole test, so that answers queued
// by a helper and those queued by the test go through the same driver. The settings are written
// before the steps open in the frame, and cwd_ is recorded before the document and the frame are
// built.
class LibraryDialogsClientTest : public AppTest {
protected:
    LibraryDialogsClientTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        // A Flash style: the HTML5 styles have no blend modes.
        SetNumber("nSkillLevel", 779);
        SetText("PlayFolder", scratch.Path().string().c_str());
        OpenStepsInMainFrame(doc, frame);
        folder = clients::ClientOutput("app", "library-dialogs");
        std::filesystem::create_directories(folder);
    }
    ~LibraryDialogsClientTest() override
    {
        // The frame is still alive here, so the application lets go of it before the members are
        // destroyed.
        app.SetMainFrame(nullptr);
        std::filesystem::current_path(cwd_);
    }

    void AddClip(const char* description)
    {
        // The clip goes into the library only and is placed on no timeline, so a movie can show it
        // only by making it by name. The pointers are handed on to the library entry and the
        // document and are not deleted here.
        auto* movie = new CZevMovie;
        movie->SetDocument(&doc);
        movie->m_IsMainMovie = 0;
        movie->m_Description = description;
        movie->SetKeyFrameCount(1);
        movie->AppendNewKeyFrame();
        ASSERT_TRUE(doc.AddLibMovieClip(new CLibMovieClip(movie), true));
    }
    // The Symbol Library window's "Linkage ID" (or "Class Name") on its one clip.
    void NameTheClip(int dialog, const DialogDriver::Script& answer)
    {
        // The caller names the dialog that the button will open, and that follows from the movie's
        // version: the link name for version 8, the class details for version 9. The version must
        // therefore be set before this is called. The answer is queued before the click that opens
        // the dialog.
        frame.RunCommand(CSymbolLibrary::kOpenCommand);
        CSymbolLibrary* library = frame.GetSymbolLibrary();
        ASSERT_NE(library, nullptr);
        driver.ExpectDialog(dialog, answer);
        ClickButton(GetDlgItem(library->m_hWnd, IDC_LIB_LINKAGE));
        frame.RunCommand(CSymbolLibrary::kCloseCommand);
    }
    // The saved document exported by the program.
    std::filesystem::path SaveAndExport(const std::string& name)
    {
        // Failures are recorded without leaving the method, as it has to return a path; the player
        // then reports a movie that could not be loaded. The name must differ between calls in one
        // test, or the second export would overwrite the first.
        const std::filesystem::path saved = folder / (name + ".zev"), swf = folder / (name + ".swf");
        EXPECT_EQ(doc.OnSaveDocument(saved), 1);
        const clients::ProcessResult run =
            clients::RunProcess({PELLWICK_PROGRAM, "export", saved.string(), "--swf", "-o", swf.string()}, 120);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return swf;
    }
    std::vector<std::string> Traces(const std::filesystem::path& swf, int count)
    {
        clients::RuffleOptions options;
        options.traces = count;
        const clients::RuffleResult played = clients::RunRuffle(swf, options);
        EXPECT_TRUE(played.ran) << played.report;
        return played.traces;
    }
    void TearDown() override
    {
        // TearDown runs before the fixture is destroyed and also after an assertion has ended the
        // test early, so a dialog that went wrong is reported in that case too.
        for (const std::string& failure : driver.Failures())
            ADD_FAILURE() << failure;
    }

    std::filesystem::path cwd_ = std::filesystem::current_path();
    std::filesystem::path folder;
    CZevDoc doc;
    CMainFrame frame{app};
    DialogDriver driver;
};

TEST_F(LibraryDialogsClientTest, ALinkageNameGivenInTheLibraryIsAttachedByTheMovie)
{
    if (const std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING(missing);
    doc.m_SwfVersion = doc.m_SwfTargetVersion = 8;
    AddClip("Hero");
    NameTheClip(IDD_LINK_NAME, [](HWND d) {
        SetWindowText(GetDlgItem(d, IDC_LINK_NAME_EDIT), "hero");
        ClickButton(GetDlgItem(d, IDOK));
    });
    // attachMovie returns undefined for a name the movie does not export, and the trace would then
    // read "attached undefined". The name given is the linkage name "hero", not the clip's
    // description "Hero".
    doc.GetMovie()->GetKeyFrame(0)->AddAction(
        new CActionScripting("var m = attachMovie(\"hero\", \"h\", 5); trace(\"attached \" + typeof m); stop();"));
    const std::vector<std::string> traces = Traces(SaveAndExport("linkage"), 1);
    EXPECT_EQ(traces, (std::vector<std::string>{"attached movieclip"}));
}

TEST_F(LibraryDialogsClientTest, AClassWithItsBaseClassIsMadeByNewInTheMovie)
{
    if (const std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING(missing);
    doc.m_SwfVersion = doc.m_SwfTargetVersion = 9;
    AddClip("Hero");
    NameTheClip(IDD_CLASS_DETAILS, [](HWND d) {
        SetWindowText(GetDlgItem(d, IDC_CLASS_NAME), "Hero");
        SetWindowText(GetDlgItem(d, IDC_CLASS_BASE), "flash.display.Sprite");
        ClickButton(GetDlgItem(d, IDOK));
    });
    // MovieClip derives from Sprite, so the first test alone would hold for either base. Had the
    // class stayed a MovieClip, the trace would be "made true true"; the false shows that the base
    // typed in the dialog was used.
    doc.GetMovie()->GetKeyFrame(0)->AddAction(new CActionScripting(
        "import flash.display.MovieClip;\nimport flash.display.Sprite;\n"
        "var h:Hero = new Hero();\naddChild(h);\n"
        "trace(\"made \" + (h is Sprite) + \" \" + (h is MovieClip));\nstop();"));
    const std::vector<std::string> traces = Traces(SaveAndExport("class"), 1);
    EXPECT_EQ(traces, (std::vector<std::string>{"made true false"})) << "a Hero, a Sprite, not a MovieClip";
}

// "Difference" over the white stage draws the object in the inverse of its
// fill colour; without the mode the player shows the fill itself.
TEST_F(LibraryDialogsClientTest, ABlendModePickedInItsDialogDrawsAsTheModeSays)
{
    if (const std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING(missing);
    doc.m_SwfVersion = doc.m_SwfTargetVersion = 8;
    // The expected inverse rests on a white stage: Difference gives 255 minus the channel only
    // where the background channel is 255.
    ASSERT_EQ(doc.GetBackgroundColor() & 0xFFFFFF, 0xFFFFFFu);
    ShapeByFrame& record = *doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes().front();
    CShapeParent& shape = *record.GetShape();
    // The document keeps red in the low byte, so red and blue change places for the comparison: a
    // fill of 0x0000FF is red and becomes 0xFF0000.
    const std::uint32_t fill = record.GetBodyColor();
    // As the player gives pixels: 0xRRGGBB.
    const std::uint32_t shown = (fill & 0xFF) << 16 | (fill & 0xFF00) | (fill >> 16 & 0xFF);
    // No channel borrows from the next, as none exceeds 0xFF: 0xFF0000 gives 0x00FFFF.
    const std::uint32_t inverse = 0xFFFFFF - shown;
    // Exported before the dialog is opened, since the dialog changes this very shape.
    const std::filesystem::path normal = SaveAndExport("blend-normal");

    CBlendModeDlg dialog(shape, &doc);
    driver.ExpectDialog(IDD_BLEND_MODE, std::vector<DialogDriver::Script>{
        [](HWND d) {
            const HWND list = GetDlgItem(d, IDC_BLEND_LIST);
            const std::vector<std::string> names = GetListItems(list);
            const auto at = std::find(names.begin(), names.end(), "Difference");
            ASSERT_NE(at, names.end());
            SelectListItem(list, static_cast<int>(at - names.begin()));
        },
        [](HWND d) { ClickButton(GetDlgItem(d, IDOK)); }});
    ASSERT_EQ(dialog.DoModal(), IDOK);
    const std::filesystem::path difference = SaveAndExport("blend-difference");

    // Index 0 is the plain movie and index 1 the one with the mode, in the results, the counts and
    // the checks alike.
    std::vector<clients::BatchMovie> movies(2);
    movies[0].swf = normal;
    movies[1].swf = difference;
    for (std::size_t i = 0; i < movies.size(); ++i)
        movies[i].options.screenshot = folder / (i ? "blend-difference.png" : "blend-normal.png");
    const std::vector<clients::RuffleResult> results = clients::RunRuffleBatch(movies);
    ASSERT_EQ(results.size(), 2u);
    std::vector<int> fills, inverses;
    for (std::size_t i = 0; i < movies.size(); ++i) {
        ASSERT_TRUE(results[i].ran) << results[i].report;
        render::Image picture;
        ASSERT_EQ(render::ReadImageFile(movies[i].options.screenshot.string(), picture), render::kImageOk);
        // Allows each channel to be off by 8, so small differences in drawing do not matter:
        // 0xF70000 still counts as 0xFF0000, while 0xF60000 does not. The casts to int keep the
        // difference from wrapping round.
        const auto near = [](std::uint32_t a, std::uint32_t b) {
            for (int shift : {0, 8, 16})
                if (std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) > 8)
                    return false;
            return true;
        };
        int f = 0, v = 0;
        // Each match adds 1. The fill must lie well away from mid grey for the two counts to mean
        // anything: 0x808080 and its inverse 0x7F7F7F are one step apart, and a pixel would count
        // as both.
        for (const std::uint32_t p : picture.pixels) {
            f += near(p & 0xFFFFFF, shown);
            v += near(p & 0xFFFFFF, inverse);
        }
        fills.push_back(f);
        inverses.push_back(v);
    }
    SCOPED_TRACE(::testing::PrintToString(fills) + " " + ::testing::PrintToString(inverses));
    EXPECT_GT(fills[0], 50) << "the fill shows without the mode";
    EXPECT_GT(inverses[1], 50) << "Difference shows white minus the fill";
    // Each picture may hold less than a tenth of the other's colour: with 500 inverse pixels under
    // Difference, the plain picture may have at most 49.
    EXPECT_LT(inverses[0], inverses[1] / 10);
    EXPECT_LT(fills[1], fills[0] / 10);
}

}  // namespace
