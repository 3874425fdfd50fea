// "Embed Font Characters in SWF" through the main window's command: the
// characters chosen in the dialog are the glyphs of the field's font in the
// movie the program exports from the saved document, as the independent
// swf-parser reads them, and the only characters the player draws.
#include "../AppTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <functional>

#include "ClientOutput.h"
#include "RuffleHarness.h"
#include "../../render/PngRead.h"
#include "../../support/ClientMissing.h"
#include "app/MainFrame.h"
#include "app/dialogs/EmbedFontDlg.h"
#include "app/dialogs/TextFieldLeadingDlg.h"
#include "document/ZevDoc.h"
#include "embedfont.h"
#include "textleading.h"
#include "model/action/ActionKinds.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "publish/SwfExportDriver.h"

namespace {

using namespace platform;
using json = nlohmann::json;

bool Checked(HWND dialog, int id) { return SendMessage(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)); }

constexpr int kGroups[] = {IDC_EMBED_UPPERCASE, IDC_EMBED_LOWERCASE, IDC_EMBED_NUMBERS, IDC_EMBED_PUNCTUATION,
                           IDC_EMBED_OTHER};

// The dialog's own rules, one script per case: what it opens with and the
// flags and characters OK gives back.
TEST(EmbedFontDlg, OpensWithTheFlagsAndGivesBackTheChoice)
{
    struct Case {
        int flags;
        std::string characters;
        std::function<void(HWND)> script;
        int flagsAfter;
        std::string charactersAfter;
    };
    const Case cases[] = {
        {0, "",
         [](HWND d) {
             EXPECT_TRUE(Checked(d, IDC_EMBED_NONE));
             for (int id : kGroups)
                 EXPECT_FALSE(Enabled(d, id)) << id;
             EXPECT_FALSE(Enabled(d, IDC_EMBED_OTHER_TEXT));
             // The following characters with nothing checked embed nothing.
             ClickButton(GetDlgItem(d, IDC_EMBED_FOLLOWING));
             for (int id : kGroups)
                 EXPECT_TRUE(Enabled(d, id)) << id;
             EXPECT_FALSE(Enabled(d, IDC_EMBED_OTHER_TEXT));
             ClickButton(GetDlgItem(d, IDOK));
         },
         0, ""},
        {1, "",
         [](HWND d) {
             EXPECT_TRUE(Checked(d, IDC_EMBED_ALL));
             EXPECT_FALSE(Enabled(d, IDC_EMBED_NUMBERS));
             ClickButton(GetDlgItem(d, IDOK));
         },
         1, ""},
        {32, "xyz",
         [](HWND d) {
             EXPECT_TRUE(Checked(d, IDC_EMBED_FOLLOWING));
             EXPECT_TRUE(Checked(d, IDC_EMBED_OTHER));
             EXPECT_FALSE(Checked(d, IDC_EMBED_NUMBERS));
             EXPECT_TRUE(Enabled(d, IDC_EMBED_OTHER_TEXT));
             EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_EMBED_OTHER_TEXT)), "xyz");
             ClickButton(GetDlgItem(d, IDC_EMBED_OTHER));
             EXPECT_FALSE(Enabled(d, IDC_EMBED_OTHER_TEXT));
             ClickButton(GetDlgItem(d, IDC_EMBED_OTHER));
             ClickButton(GetDlgItem(d, IDC_EMBED_UPPERCASE));
             ClickButton(GetDlgItem(d, IDOK));
         },
         34, "xyz"},
        // All characters and back: every group cleared, no characters.
        {2 + 8 + 32, "@",
         [](HWND d) {
             ClickButton(GetDlgItem(d, IDC_EMBED_ALL));
             ClickButton(GetDlgItem(d, IDC_EMBED_FOLLOWING));
             for (int id : kGroups)
                 EXPECT_FALSE(Checked(d, id)) << id;
             EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_EMBED_OTHER_TEXT)), "");
             ClickButton(GetDlgItem(d, IDOK));
         },
         0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        DialogDriver driver;
        driver.ExpectDialog(IDD_EMBED_FONT, c.script);
        CEmbedFontDlg dialog(c.flags, c.characters);
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
        EXPECT_EQ(dialog.m_Flags, c.flagsAfter);
        EXPECT_EQ(dialog.m_Characters, c.charactersAfter);
    }
}

// "Dynamic Text Leading": the item it opens on and the leading OK gives.
TEST(TextFieldLeadingDlg, OpensOnHalfTheLeadingAndGivesTwiceTheIndex)
{
    struct Case {
        int leading;
        int shown;  // the selected item, -1 none
        int pick;   // the item chosen before OK, -1 none; -2 Cancel
        int after;
    };
    const Case cases[] = {
        {6, 3, -1, 6}, {5, 2, -1, 4}, {0, 0, 5, 10}, {4, 2, 0, 0}, {12, -1, -1, 12}, {8, 4, -2, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leading);
        DialogDriver driver;
        driver.ExpectDialog(IDD_TEXT_FIELD_LEADING, [&c](HWND d) {
            EXPECT_EQ(GetWindowText(d), "Dynamic Text Leading");
            const HWND list = GetDlgItem(d, IDC_TEXT_FIELD_LEADING);
            EXPECT_EQ(SendMessage(list, CB_GETCOUNT, 0, 0), 6);
            EXPECT_EQ(SendMessage(list, CB_GETCURSEL, 0, 0), c.shown);
            if (c.pick >= 0)
                SendMessage(list, CB_SETCURSEL, static_cast<WPARAM>(c.pick), 0);
            ClickButton(GetDlgItem(d, c.pick == -2 ? IDCANCEL : IDOK));
        });
        CTextFieldLeadingDlg dialog(c.leading);
        EXPECT_EQ(dialog.DoModal(), c.pick == -2 ? IDCANCEL : IDOK);
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
        EXPECT_EQ(dialog.m_Leading, c.after);
    }
}

class EmbedFontClientTest : public AppTest {
protected:
    EmbedFontClientTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        OpenStepsInMainFrame(doc, frame);
        field = new CTextField("digits");
        field->m_Visible = 1;
        field->m_FontName = "Liberation Sans";
        field->SetText("0123456789 and letters");
        field->SetFontSize(20);
        doc.CurrentMovie().AddShapeParent(field);
        auto* record = new CTextFieldByFrame;
        record->SetShape(field);
        // Along the top of the stage, above the steps' drawing.
        record->m_X = 304 - static_cast<float>(doc.m_MovieWidth) / 2 + 5;
        record->m_Y = 203 - static_cast<float>(doc.m_MovieHeight) / 2 + 5;
        record->m_Width = 290;
        record->m_Height = 30;
        doc.GetKeyFrame(frame.State().m_CurrentFrame)->AddShape(record);
        record->Select();
    }
    ~EmbedFontClientTest() override
    {
        app.SetMainFrame(nullptr);
        std::filesystem::current_path(cwd_);
    }

    std::filesystem::path cwd_ = std::filesystem::current_path();
    CZevDoc doc;
    CMainFrame frame{app};
    CTextField* field = nullptr;
};

TEST_F(EmbedFontClientTest, NumbersOnlyPutExactlyTheDigitsIntoTheMoviesFont)
{
    SKIP_WITHOUT_SWF_PARSER();
    DialogDriver driver;
    driver.ExpectDialog(IDD_EMBED_FONT, [](HWND d) {
        EXPECT_TRUE(Checked(d, IDC_EMBED_NONE));
        ClickButton(GetDlgItem(d, IDC_EMBED_FOLLOWING));
        ClickButton(GetDlgItem(d, IDC_EMBED_NUMBERS));
        ClickButton(GetDlgItem(d, IDOK));
    });
    frame.RunCommand(955);
    ASSERT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_EQ(field->GetEmbedFlags(), CEmbedFontDlg::kNumbers);

    doc.GetKeyFrame(frame.State().m_CurrentFrame)->AddAction(new CActionScripting("trace(\"shown\");"));

    // Saved, and exported by the program from the saved file.
    const std::filesystem::path folder = clients::ClientOutput("app", "embed-digits");
    std::filesystem::create_directories(folder);
    const std::filesystem::path saved = folder / "digits.zev", swf = folder / "digits.swf";
    ASSERT_EQ(doc.OnSaveDocument(saved), 1);
    const clients::ProcessResult run =
        clients::RunProcess({PELLWICK_PROGRAM, "export", saved.string(), "--swf", "-o", swf.string()}, 120);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const clients::ParseResult parsed = clients::ParseSwf(swf);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    std::vector<json> fonts;
    for (const json& tag : parsed.movie["tags"])
        if (tag["type"] == "DefineFont")
            fonts.push_back(tag);
    ASSERT_EQ(fonts.size(), 1u);
    SCOPED_TRACE(fonts[0].dump().substr(0, 600));
    // The blank every embedded font carries, then the ten digits.
    json codes = json::array({32});
    for (int c = '0'; c <= '9'; ++c)
        codes.push_back(c);
    EXPECT_EQ(fonts[0]["codeUnits"], codes);
    EXPECT_EQ(fonts[0]["glyphs"].size(), 11u);

    // The player draws the digits and, having no glyphs for them, not the
    // letters after them: inside the border, one run of dark columns per digit.
    if (const std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING(missing);
    clients::BatchMovie played;
    played.swf = swf;
    played.options.frames = 2;
    // The field's frame has run once its trace came, however late.
    played.options.traces = 1;
    played.options.screenshot = folder / "digits-ruffle.png";
    // A loaded machine may show the field a moment after its trace: later
    // pictures of the same run stand in for a first one without ink.
    for (const int ms : {2000, 5000})
        played.options.laterShots.emplace_back(ms, folder / ("digits-ruffle-" + std::to_string(ms) + ".png"));
    const std::vector<clients::RuffleResult> results = clients::RunRuffleBatch({played});
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0].ran) << results[0].report;
    // Inside the field's border (5, 5 to 295, 35): the runs of dark columns.
    const auto inkRuns = [](const std::filesystem::path& png) {
        rendertest::Picture shot;
        std::string error;
        if (!rendertest::ReadPng(png.string(), shot, error))
            return -1;
        std::vector<bool> inked(static_cast<std::size_t>(shot.width), false);
        for (int y = 8; y < std::min(shot.height, 33); ++y)
            for (int x = 8; x < std::min(shot.width, 292); ++x) {
                const std::uint32_t p = shot.pixels[static_cast<std::size_t>(y * shot.width + x)];
                if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 3 * 128)
                    inked[static_cast<std::size_t>(x)] = true;
            }
        int runs = 0;
        for (int x = 0; x < shot.width; ++x)
            if (inked[static_cast<std::size_t>(x)] && (x == 0 || !inked[static_cast<std::size_t>(x - 1)]))
                ++runs;
        return runs;
    };
    std::filesystem::path judged = played.options.screenshot;
    int runs = inkRuns(judged);
    for (const auto& [ms, later] : played.options.laterShots)
        if (runs == 0) {
            judged = later;
            runs = inkRuns(later);
        }
    EXPECT_EQ(runs, 10) << judged;
}

// The Leading row's command sets the chosen leading on the selected field;
// the movie the program exports from the saved document carries it.
TEST_F(EmbedFontClientTest, TheChosenLeadingReachesTheMovie)
{
    SKIP_WITHOUT_SWF_PARSER();
    DialogDriver driver;
    driver.ExpectDialog(IDD_TEXT_FIELD_LEADING, [](HWND d) {
        const HWND list = GetDlgItem(d, IDC_TEXT_FIELD_LEADING);
        EXPECT_EQ(SendMessage(list, CB_GETCURSEL, 0, 0), 1);  // a new field's 2
        SendMessage(list, CB_SETCURSEL, 4, 0);
        ClickButton(GetDlgItem(d, IDOK));
    });
    frame.RunCommand(956);
    ASSERT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_EQ(field->GetLeading(), 8);
    EXPECT_NE(doc.IsModified(), 0);

    const std::filesystem::path folder = clients::ClientOutput("app", "field-leading");
    std::filesystem::create_directories(folder);
    const std::filesystem::path saved = folder / "leading.zev", swf = folder / "leading.swf";
    ASSERT_EQ(doc.OnSaveDocument(saved), 1);
    const clients::ProcessResult run =
        clients::RunProcess({PELLWICK_PROGRAM, "export", saved.string(), "--swf", "-o", swf.string()}, 120);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const clients::ParseResult parsed = clients::ParseSwf(swf);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    std::vector<json> fields;
    for (const json& tag : parsed.movie["tags"])
        if (tag["type"] == "DefineDynamicText")
            fields.push_back(tag);
    ASSERT_EQ(fields.size(), 1u) << parsed.movie.dump().substr(0, 2000);
    EXPECT_EQ(fields[0]["leading"], 8 * 20) << fields[0].dump().substr(0, 600);
}

}  // namespace
