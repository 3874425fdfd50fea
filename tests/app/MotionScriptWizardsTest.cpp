// The Wizards style's text and image effect wizards, chosen in the wizard
// bar's list as a user does: the object is made when the wizard opens and
// made again from the controls before each preview (text 1500 ms after the
// last keystroke, the other controls after 1000 ms); OK keeps it with its
// motion script through a save, a reopen and an export and goes on to the
// Create step; Cancel takes it back.
#include "AppTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "../support/SwfTags.h"
#include "app/bars/MainBars.h"
#include "app/bars/ToolBars.h"
#include "app/dialogs/MotionScriptWizards.h"
#include "colordialogs.h"
#include "editing/dialogs/FillDlg.h"
#include "effectdialogs.h"
#include "export/swf/SwfMovieExport.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/font/ShapeFont.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/text/ShapeText.h"
#include "model/vertex/VertexByFrame.h"
#include "platform/PngFile.h"
#include "platform/fonts/Fonts.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "resource.h"
#include "ui/dialogs/FileDialog.h"

namespace motion_script_wizards_test {

using namespace platform;
namespace fs = std::filesystem;

// Zero-based rows of the wizard bar's list, passed to SelectListItem by Choose; they must keep
// step with the order of that list.
constexpr int kTextWizard = 2, kImageWizard = 3;

// Fixture for both wizards. A test queues its dialog scripts on `driver`, calls Choose, which runs
// the wizard to its end, then Report, and then looks at the document. What the wizard made is told
// from the document's own shapes by the `before` snapshot.
class MotionScriptWizardsTest : public AppTest {
protected:
    // The snapshot comes last, once the document is open and the style switched, so that whatever
    // key frame 0 shows by then does not count as made by a wizard.
    MotionScriptWizardsTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        OpenStepsInMainFrame(doc, frame);
        frame.SwitchStyle(ID_STYLE_WIZARDS);
        app.Settings().bDontAskSuggestions = 1;
        for (ShapeByFrame* record : doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes())
            before.insert(record->GetShape());
    }
    // The application lets go of the frame here, in the destructor body, because the members,
    // `frame` among them, are destroyed right after it. The working directory goes back to the one
    // saved in `cwd_`.
    ~MotionScriptWizardsTest() override
    {
        app.SetMainFrame(nullptr);
        fs::current_path(cwd_);
    }
    // Queue each expected dialog and message before this call: the wizard opens and closes within
    // it, so the caller can check the result on the next line. A failed ASSERT leaves just this
    // helper, not the test.
    void Choose(int wizard)
    {
        auto* bar = static_cast<CListsBarW*>(frame.GetBars().GetBar(ID_BAR_LISTS_WIZARD));
        ASSERT_NE(bar, nullptr);
        SelectListItem(bar->GetItem(CListsBarW::kWizardList), wizard);
        PumpPostedMessages();
    }
    int Step() { return frame.GetBars().m_WizardStep; }
    // The record of key frame `k` whose definition the wizard made.
    ShapeByFrame* Made(int k = 0) const
    {
        // Definitions are compared by address, and `before` was taken from key frame 0 alone. A
        // later key frame gives the right answer as long as it shows no older definition that key
        // frame 0 lacks.
        for (ShapeByFrame* record : doc.CurrentMovie().GetKeyFrame(k)->CurrentShapes())
            if (!before.count(record->GetShape()))
                return record;
        // Null means nothing was made, or that Cancel took it back; the Cancel test relies on
        // this.
        return nullptr;
    }
    // Null too when the made shape is not a text. Call it anew after each preview instead of
    // keeping the pointer, since a preview makes the object again.
    CShapeText* MadeText() const
    {
        ShapeByFrame* record = Made();
        return record ? dynamic_cast<CShapeText*>(record->GetShape()) : nullptr;
    }
    // Finds the row by its text, so the tests do not depend on the list's order. A missing text
    // fails the test but returns to the dialog script, which goes on.
    static void ChooseScript(HWND d, const std::string& text)
    {
        const std::vector<std::string> rows = GetListItems(GetDlgItem(d, IDC_MS_LIST));
        const auto at = std::find(rows.begin(), rows.end(), text);
        ASSERT_NE(at, rows.end()) << text;
        SelectListItem(GetDlgItem(d, IDC_MS_LIST), static_cast<int>(at - rows.begin()));
    }
    static void ChooseFace(HWND d, const std::string& face)
    {
        const std::vector<std::string> rows = GetListItems(GetDlgItem(d, IDC_MSW_FACE));
        const auto at = std::find(rows.begin(), rows.end(), face);
        ASSERT_NE(at, rows.end()) << face;
        SelectListItem(GetDlgItem(d, IDC_MSW_FACE), static_cast<int>(at - rows.begin()));
    }
    // The display names in the shape's own order, so a comparison also catches a script added
    // twice.
    std::vector<std::string> ScriptsOf(const CShapeParent& shape) const
    {
        std::vector<std::string> names;
        for (int i = 0; i < shape.GetMotionScriptEffectCount(); ++i)
            names.push_back(shape.GetMotionScriptEffectAt(i)->GetDisplayName());
        return names;
    }
    // Afterwards `doc` is the reopened movie, while `before` still holds addresses from the
    // earlier one. Made and MadeText no longer mean anything then, so the tests find the object
    // again by its content.
    void SaveAndOpen(const char* name)
    {
        const fs::path saved = scratch.Path() / (std::string(name) + ".zev");
        ASSERT_EQ(doc.OnSaveDocument(saved), 1);
        ASSERT_TRUE(frame.OpenDocumentFile(saved.string()));
    }
    // The movie exported, as its count of clips (DefineSprite).
    int ExportedSprites(const char* name)
    {
        doc.m_CompressSwf = 0;
        const fs::path swf = scratch.Path() / (std::string(name) + ".swf");
        const SwfExportResult result = ExportSwfMovie(doc, swf.string(), {});
        EXPECT_TRUE(result.ok) << result.problem;
        const swf_read::Movie movie = swf_read::ReadMovie(swf);
        EXPECT_TRUE(movie.ok);
        // 39 is the SWF tag code of DefineSprite.
        return static_cast<int>(
            std::count_if(movie.tags.begin(), movie.tags.end(), [](const swf_read::Tag& t) { return t.code == 39; }));
    }
    // Turns what the driver noted while the dialogs ran into test failures. It is called straight
    // after Choose, so these are reported even if a later ASSERT ends the test.
    void Report()
    {
        for (const std::string& failure : driver.Failures())
            ADD_FAILURE() << failure;
    }

    // Members are initialised in the order declared, so the directory is read before the
    // constructor body opens the document.
    fs::path cwd_ = fs::current_path();
    CZevDoc doc;
    // Declared after `doc`, so it is destroyed first and the document outlives the frame that
    // shows it.
    CMainFrame frame{app};
    DialogDriver driver;
    // The definitions shown in key frame 0 before a wizard ran; used for comparing addresses only.
    std::set<const CShapeParent*> before;
};

TEST_F(MotionScriptWizardsTest, TheTextWizardRebuildsItsTextFromTheChoicesAndOkKeepsItWithItsScript)
{
    VirtualClock clock;
    // The scripts in the vector are successive turns at the same dialog. Dialogs opened by a click
    // inside a turn are answered from the expectations queued below, in their order.
    driver.ExpectDialog(
        IDD_MOTION_SCRIPT_TEXT,
        std::vector<DialogDriver::Script>{
            [&](HWND d) {
                EXPECT_EQ(GetWindowText(d), "Text Effects Wizard");
                EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_MSW_TEXT)), "Enter Text Here");
                EXPECT_EQ(GetListItems(GetDlgItem(d, IDC_MSW_UNIT)), (std::vector<std::string>{"px", "pt"}));
                EXPECT_FALSE(GetListItems(GetDlgItem(d, IDC_MSW_FACE)).empty());
                EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, IDC_MS_PREVIEW_ALL)));
                CShapeText* text = MadeText();
                ASSERT_NE(text, nullptr) << "the text exists once the wizard has opened";
                EXPECT_EQ(text->GetText(), "Enter Text Here");
                EXPECT_TRUE(Made()->IsSelected());
                EXPECT_NE(Made(1), nullptr) << "copied into the later key frame";
            },
            [&](HWND d) {
                TypeIntoEdit(GetDlgItem(d, IDC_MSW_TEXT), "Hello");
                // 1000 ms would be enough for the other controls; the 500 ms that follow complete
                // the 1500 ms of the text box.
                clock.Advance(1000);
                EXPECT_EQ(MadeText()->GetText(), "Enter Text Here") << "text waits 1500 ms";
                clock.Advance(500);
                EXPECT_EQ(MadeText()->GetText(), "Hello");
                // The colour chosen waits for the next preview; Cancel keeps it.
                ClickButton(GetDlgItem(d, IDC_MSW_COLOR));
                // The first click meets the chooser script that sets red and presses OK, the
                // second the one that types green 255 and cancels. Had the cancelled green been
                // kept, the colour checked later would be (255, 255, 0) and not (255, 0, 0).
                ClickButton(GetDlgItem(d, IDC_MSW_COLOR));
                EXPECT_EQ(Made()->GetBodyColor(), 0u);
                // Sizes under 6 make a 6; points give a negative height.
                TypeIntoEdit(GetDlgItem(d, IDC_MSW_SIZE), "3");
                // Row 1 is "pt", as the unit list checked in the first turn shows, and the font
                // reports the same 1 as its size unit.
                SelectListItem(GetDlgItem(d, IDC_MSW_UNIT), 1);
                clock.Advance(1000);
                EXPECT_EQ(MadeText()->GetFontSize(), 6);
                EXPECT_EQ(MadeText()->GetFont()->GetSizeUnits(), 1);
                // The text box shows the height the wizard hands on: its
                // size, negated for points.
                for (const auto& [unit, height] : std::vector<std::pair<int, int>>{{1, -6}, {0, 6}, {1, -6}}) {
                    // The typed 3 counts as 6 here as well: points show -6, pixels 6. The round
                    // ends on points, so the units are left as they were before it.
                    SelectListItem(GetDlgItem(d, IDC_MSW_UNIT), unit);
                    LOGFONT shown;
                    ASSERT_TRUE(GetFontInfo(reinterpret_cast<HFONT>(SendMessage(GetDlgItem(d, IDC_MSW_TEXT),
                                                                                WM_GETFONT, 0, 0)),
                                            &shown));
                    EXPECT_EQ(shown.lfHeight, height) << "unit " << unit;
                }
                // These faces have OEM beside other sets: it is left out
                // (a face with nothing else keeps it; the text dialog's
                // tests hold that case).
                for (const std::string face : {"DejaVu Math TeX Gyre", "Liberation Sans"}) {
                    ChooseFace(d, face);
                    const std::vector<std::string> scripts = GetListItems(GetDlgItem(d, IDC_MSW_SCRIPT));
                    EXPECT_FALSE(scripts.empty()) << face;
                    for (const char* left : {"OEM/DOS", "Other"})
                        EXPECT_EQ(std::find(scripts.begin(), scripts.end(), left), scripts.end())
                            << face << ": " << ::testing::PrintToString(scripts);
                }
                // Lets the pending preview with the new face run before the script is chosen;
                // "Spin" then waits for the next turn's 1000 ms.
                clock.Advance(1000);
                ChooseScript(d, "Spin");
            },
            [&](HWND d) {
                clock.Advance(1000);
                EXPECT_EQ(Made()->GetBodyColor(), ui::RGB(255, 0, 0));
                EXPECT_EQ(Made(1)->GetBodyColor(), ui::RGB(255, 0, 0)) << "every key frame showing it";
                EXPECT_EQ(ScriptsOf(*MadeText()), (std::vector<std::string>{"Spin"}));
                ClickButton(GetDlgItem(d, IDOK));
            }});
    // The colour fields sit on a page window inside the chooser, so GetDlgItem needs that page's
    // handle. The cast is unchecked: it holds only for a chooser that is a CFillDlg.
    auto colourPage = [](HWND chooser) {
        return static_cast<editing::CFillDlg*>(ui::CWnd::FromHandlePermanent(chooser))->m_pColorPage->m_hWnd;
    };
    driver.ExpectDialog(IDD_COLOR_OPTION, [&](HWND chooser) {
        for (const int id : {IDC_FILL_RED, IDC_FILL_GREEN, IDC_FILL_BLUE})
            SetWindowText(GetDlgItem(colourPage(chooser), id), id == IDC_FILL_RED ? "255" : "0");
        ClickButton(GetDlgItem(chooser, IDOK));
    });
    driver.ExpectDialog(IDD_COLOR_OPTION, [&](HWND chooser) {
        SetWindowText(GetDlgItem(colourPage(chooser), IDC_FILL_GREEN), "255");
        SendMessage(chooser, WM_COMMAND, IDCANCEL, 0);  // Esc
    });
    Choose(kTextWizard);
    Report();
    EXPECT_EQ(Step(), 2) << "OK goes on to the Create step";
    ASSERT_NE(MadeText(), nullptr);

    SaveAndOpen("text-wizard");
    CShapeText* reopened = nullptr;
    // Searched by the text "Hello", which also shows that the typed text, not the initial one, was
    // saved.
    for (ShapeByFrame* record : doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes())
        if (auto* t = dynamic_cast<CShapeText*>(record->GetShape()); t && t->GetText() == "Hello")
            reopened = t;
    ASSERT_NE(reopened, nullptr) << "saved and opened again";
    EXPECT_EQ(ScriptsOf(*reopened), (std::vector<std::string>{"Spin"}));
    EXPECT_EQ(reopened->GetFontSize(), 6);
    // Letter by letter: the script's clips are in the exported movie.
    const int withScript = ExportedSprites("text-wizard");
    // The same movie is exported again without its script. Comparing the two counts leaves out the
    // clips that the rest of the document brings along.
    reopened->DeleteMotionScriptEffects();
    EXPECT_GT(withScript, ExportedSprites("text-plain"));
}

TEST_F(MotionScriptWizardsTest, CancelTakesTheTextBackAndAnEmptyTextBuildsNoPreview)
{
    VirtualClock clock;
    // The exact count after Cancel shows both that the text is gone and that no other shape went
    // with it.
    const size_t count = doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes().size();
    driver.ExpectDialog(IDD_MOTION_SCRIPT_TEXT, std::vector<DialogDriver::Script>{
                                                    [&](HWND) { ASSERT_NE(MadeText(), nullptr); },
                                                    [&](HWND d) {
                                                        TypeIntoEdit(GetDlgItem(d, IDC_MSW_TEXT), "");
                                                        // The wait runs out on an empty text: the message
                                                        // queued below comes up, and the object of the last
                                                        // good preview stays.
                                                        clock.Advance(1500);
                                                        EXPECT_EQ(MadeText()->GetText(), "Enter Text Here");
                                                        ClickButton(GetDlgItem(d, IDCANCEL));
                                                    }});
    driver.ExpectMessage("Text string cannot be empty.", IDOK);
    Choose(kTextWizard);
    Report();
    EXPECT_EQ(doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes().size(), count) << "undone";
    EXPECT_EQ(MadeText(), nullptr);
    EXPECT_EQ(Made(1), nullptr);
    EXPECT_EQ(Step(), 1);
}

TEST_F(MotionScriptWizardsTest, TheImageDialogFitsItsRectangleToThePictureAndKeepsTheTransparency)
{
    VirtualClock clock;
    const fs::path picture = scratch.Path() / "wide.png";
    // The odd width 101 matters: it cannot be split evenly about the centre, so the checks below
    // fix which side gets the extra pixel.
    std::vector<std::uint32_t> pixels(101 * 40, 0x2080E0);
    ASSERT_TRUE(WritePngFile(picture, 101, 40, pixels.data(), 101));
    // Vertex 0 is the top left corner and vertex 1 the top right, so their distance is the width.
    auto width = [](ShapeByFrame& r) { return r.GetVertexAt(1)->GetX() - r.GetVertexAt(0)->GetX(); };
    driver.ExpectDialog(IDD_MOTION_SCRIPT_IMAGE,
                        std::vector<DialogDriver::Script>{
                            [&](HWND d) {
                                EXPECT_EQ(GetWindowText(d), "Image Effects");
                                EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_MSW_PATH)), "Select image file");
                                ShapeByFrame* made = Made();
                                ASSERT_NE(made, nullptr) << "the rectangle exists once the dialog has opened";
                                EXPECT_FLOAT_EQ(width(*made), 50.0f);
                                EXPECT_FALSE(made->GetShape()->HasFillBitmap());
                            },
                            [&](HWND d) {
                                TypeIntoEdit(GetDlgItem(d, IDC_MSW_TRANSPARENCY), "50");
                                clock.Advance(1000);
                                EXPECT_EQ(Made()->GetBodyTransparency(), 0) << "nothing changes before a picture";
                                ClickButton(GetDlgItem(d, IDC_MSW_BROWSE));
                            },
                            [&](HWND d) {
                                clock.Advance(1000);
                                ShapeByFrame* made = Made();
                                EXPECT_TRUE(made->GetShape()->HasFillBitmap());
                                // The rectangle is centred on (319, 203). Half of 101 is cut to
                                // 50, so the left edge is at 269 and the right at 370; half of the
                                // height 40 puts the bottom at 223.
                                EXPECT_FLOAT_EQ(made->GetVertexAt(0)->GetX(), 319.0f - 50.0f);
                                EXPECT_FLOAT_EQ(made->GetVertexAt(1)->GetX(), 319.0f + 51.0f);
                                EXPECT_FLOAT_EQ(made->GetVertexAt(2)->GetY(), 203.0f + 20.0f);
                                // 50 percent of 255 is 127.5, stored as 128.
                                EXPECT_EQ(made->GetBodyTransparency(), 128);
                                EXPECT_EQ(Made(1)->GetBodyTransparency(), 128) << "every key frame showing it";
                                ChooseScript(d, "Spin");
                                // A picture that cannot be read changes nothing, the new percent included.
                                TypeIntoEdit(GetDlgItem(d, IDC_MSW_TRANSPARENCY), "100");
                                ClickButton(GetDlgItem(d, IDC_MSW_BROWSE));
                            },
                            [&](HWND d) {
                                clock.Advance(1000);
                                // The path box names the rejected file while the object still has
                                // the earlier picture; the two may differ until a readable file is
                                // chosen.
                                EXPECT_TRUE(GetWindowText(GetDlgItem(d, IDC_MSW_PATH)).ends_with("broken.png"));
                                ShapeByFrame* made = Made();
                                EXPECT_TRUE(made->GetShape()->GetFillBitmap()->GetFileName().ends_with("wide.png"));
                                EXPECT_FLOAT_EQ(width(*made), 101.0f);
                                EXPECT_EQ(made->GetBodyTransparency(), 128);
                                // Puts back a percent and a picture that can be used before OK.
                                // The clock is not advanced again, so the final object does not
                                // depend on another timed preview.
                                TypeIntoEdit(GetDlgItem(d, IDC_MSW_TRANSPARENCY), "50");
                                ClickButton(GetDlgItem(d, IDC_MSW_BROWSE));
                            },
                            [&](HWND d) { ClickButton(GetDlgItem(d, IDOK)); }});
    // Makes the script for one file chooser. `file` is captured by value because the script runs
    // long after `pick` has returned.
    auto pick = [&](const fs::path& file) {
        return [&, file](HWND chooser) {
            EXPECT_EQ(GetWindowText(chooser), "Import Image Graphic");
            SetWindowText(GetDlgItem(chooser, ui::CFileDialog::kNameEdit), file.string());
            ClickButton(GetDlgItem(chooser, IDOK));
        };
    };
    const fs::path broken = scratch.Path() / "broken.png";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // wizard reads it. The name says PNG but the content has no PNG header, which brings up the
    // message expected below.
    std::ofstream(broken) << "not a picture";
    // The choosers are answered in this order, one for each Browse click: the good picture, the
    // broken one, the good one again.
    driver.ExpectDialog(0, pick(picture));
    driver.ExpectDialog(0, pick(broken));
    driver.ExpectMessage("Unexpected file format encountered; the header does not correspond to the expected file type.",
                         IDOK);
    driver.ExpectDialog(0, pick(picture));
    Choose(kImageWizard);
    Report();
    EXPECT_EQ(Step(), 2);

    SaveAndOpen("image-wizard");
    ShapeByFrame* reopened = nullptr;
    for (ShapeByFrame* record : doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes())
        if (record->GetShape()->HasFillBitmap() && record->GetShape()->GetMotionScriptEffectCount() > 0)
            reopened = record;
    ASSERT_NE(reopened, nullptr) << "saved and opened again";
    EXPECT_EQ(ScriptsOf(*reopened->GetShape()), (std::vector<std::string>{"Spin"}));
    EXPECT_EQ(reopened->GetBodyTransparency(), 128);
    EXPECT_EQ(reopened->GetShape()->GetFillBitmap()->GetFileName(), "wide.png") << "beside the document: relative";
    EXPECT_FLOAT_EQ(reopened->GetVertexAt(1)->GetX() - reopened->GetVertexAt(0)->GetX(), 101.0f);
    const int withScript = ExportedSprites("image-wizard");
    reopened->GetShape()->DeleteMotionScriptEffects();
    EXPECT_GT(withScript, ExportedSprites("image-plain"));
}

// Checks the dialog's two static calculations directly, without a window or a document.
TEST(MotionScriptImageLayout, CornersAndTransparencyFollowThePictureAndThePercent)
{
    float x[4], y[4];
    // Corners run from the top left to the top right, bottom right and bottom left. For 101 by 41
    // the halves are cut to 50 and 20: x from 319 - 50 = 269 to 269 + 101 = 370, y from 203 - 20 =
    // 183 to 183 + 41 = 224.
    CMotionScriptImageDlg::CornersFor(101, 41, x, y);
    EXPECT_EQ(std::vector<float>(x, x + 4), (std::vector<float>{269, 370, 370, 269}));
    EXPECT_EQ(std::vector<float>(y, y + 4), (std::vector<float>{183, 183, 224, 224}));
    CMotionScriptImageDlg::CornersFor(50, 50, x, y);
    EXPECT_EQ(x[1] - x[0], 50.0f);
    // The percent is scaled to 0..255 and rounded, not cut: 1 percent is 2.55 and gives 3, 50
    // percent is 127.5 and gives 128.
    for (const auto& [percent, stored] : std::vector<std::pair<int, int>>{{0, 0}, {50, 128}, {100, 255}, {1, 3}})
        EXPECT_EQ(CMotionScriptImageDlg::BodyTransparency(percent), stored) << percent;
}

}  // namespace motion_script_wizards_test
