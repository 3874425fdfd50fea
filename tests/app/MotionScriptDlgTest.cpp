// The motion-script chooser without a display: the list's rows and the user
// script rows, a choice put on the object at once, OK keeping it through a
// save and reopen, Cancel giving back what the object had, the refusal beside
// a transition, the ActionScript 3 mode, and Effects > Motion Script...
#include "AppTestSupport.h"
#include "colordialogs.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/dialogs/MotionScriptDlg.h"
#include "effectdialogs.h"
#include "effects/LibrarySets.h"
#include "effects/bychar/ByCharKinds.h"
#include "model/effect/Parameter.h"
#include "model/effect/SimpleTransforms.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"

namespace {

using namespace platform;

// The command number the menu test first queries and then runs on the main window.
constexpr UINT kMotionScript = 731;

// Fixture around the main window with one document open. It takes the first object of the first
// key frame and strips its effects, so each test starts from a bare object and adds just what it
// needs. The driver holds the dialog steps and answers, which have to be queued before the call
// that opens a dialog.
class MotionScriptDlgTest : public AppTest {
protected:
    MotionScriptDlgTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        SetNumber("nSkillLevel", 779);
        OpenStepsInMainFrame(doc, frame);
        record = doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes().front();
        shape = record->GetShape();
        // The tests count on a bare object: a leftover script would change the row the chooser
        // opens on, and a leftover transition or spin would make it refuse choices.
        shape->DeleteMotionScriptEffects();
        shape->DeleteTransitions();
        shape->DeleteSpinRotateEffects();
    }
    // The application holds a pointer to the frame, which is a member and dies right after this
    // body, so the pointer is cleared first.
    ~MotionScriptDlgTest() override { app.SetMainFrame(nullptr); }

    // The object's motion scripts as their names.
    std::vector<std::string> Scripts() const
    {
        // Names are collected in index order, so comparing the result with a list checks number,
        // order and kind at once.
        std::vector<std::string> names;
        for (int i = 0; i < shape->GetMotionScriptEffectCount(); ++i)
            names.push_back(shape->GetMotionScriptEffectAt(i)->GetDisplayName());
        return names;
    }
    // Finds a row by its exact text, the first match winning, and gives -1 when the list has no
    // such row.
    static int RowOf(HWND d, const std::string& text)
    {
        const std::vector<std::string> rows = GetListItems(GetDlgItem(d, IDC_MS_LIST));
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i] == text)
                return static_cast<int>(i);
        return -1;
    }
    // What a choice leads to is checked in a later step of the script, not straight after this
    // call in the same step.
    static void Choose(HWND d, const std::string& text) { SelectListItem(GetDlgItem(d, IDC_MS_LIST), RowOf(d, text)); }
    static bool Checked(HWND d, int id) { return SendMessage(GetDlgItem(d, id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    void Run(CMotionScriptDlg& dialog, std::vector<DialogDriver::Script> steps)
    {
        // The steps are queued before DoModal because it returns only once the dialog has closed.
        // The last step therefore has to close it with OK or Cancel.
        driver.ExpectDialog(IDD_MOTION_SCRIPT, std::move(steps));
        dialog.DoModal();
        Finish();
    }
    // Reports driver failures without stopping the test, so the checks after it still run and show
    // what state the object was left in.
    void Finish()
    {
        for (const std::string& failure : driver.Failures())
            ADD_FAILURE() << failure;
    }
    // Builds the chooser for whatever object the shape pointer names at the time of the call, so a
    // test that reopens the document must refresh that pointer first.
    CMotionScriptDlg Dialog(int previewAll = 0)
    {
        return CMotionScriptDlg(IDD_MOTION_SCRIPT, shape, &frame, &frame, &doc, previewAll, false, &frame);
    }

    // Declared before the frame and so destroyed after it.
    CZevDoc doc;
    CMainFrame frame{app};
    DialogDriver driver;
    // This and the next pointer are borrowed from the document's first key frame. Opening a file
    // again makes them stale.
    ShapeByFrame* record = nullptr;
    CShapeParent* shape = nullptr;
};

// Each stop is written as a hash sign, the colour as one decimal number with alpha in the top
// byte, a bar, and the position in ten-thousandths. Writing back, 100 percent transparency gives
// alpha 0, so blue becomes plain 255.
TEST(GradientParameterText, StopsReadAndWrittenAsTheRowsKeepThem)
{
    // 4278190335 is 0xFF0000FF, opaque blue at position 0. 4294901760 is 0xFFFF0000, opaque red,
    // and its 10000 reads as 1.0.
    const std::vector<GradientStop> two = GradientStopsOfText("#4278190335|0#4294901760|10000");
    ASSERT_EQ(two.size(), 2u) << "the last stop ends at the end of the text";
    EXPECT_EQ(two[0].color, ui::RGB(0, 0, 255));
    // Transparency here is 255 minus alpha, so an alpha of 255 reads as 0.
    EXPECT_EQ(two[0].transparency, 0);
    EXPECT_EQ(two[1].color, ui::RGB(255, 0, 0));
    EXPECT_FLOAT_EQ(two[1].position, 1.0f);
    // 16711680 is 0xFF0000, red with nothing in the alpha byte.
    EXPECT_EQ(GradientStopsOfText("#16711680|0")[0].transparency, 255) << "alpha 0";
    // Empty text still gives one stop, black and fully transparent, rather than an empty list.
    const std::vector<GradientStop> none = GradientStopsOfText("");
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].color, 0u);
    EXPECT_EQ(none[0].transparency, 255);
    // The chooser's markers hold transparency as a percentage.
    EXPECT_EQ(GradientTextOfStops({{ui::RGB(255, 0, 0), 0, 0.5f}, {ui::RGB(0, 0, 255), 100, 1.0f}}),
              "#4294901760|5000#255|10000");
}

TEST_F(MotionScriptDlgTest, TheListKeepsItsOrderAndShowsAUserScriptWhoseFolderHoldsATemplate)
{
    // Slot 2 holds only the engine's template; slot 4's folder is empty.
    const std::filesystem::path home = scratch.Path() / "home";
    std::filesystem::create_directories(home / "Motion Scripts/My Scripts/Motion Script 2");
    std::filesystem::create_directories(home / "Motion Scripts/My Scripts/Motion Script 4");
    std::ofstream(home / "Motion Scripts/My Scripts/Motion Script 2/effect2.txt") << "// mine\n";
    const char* before = std::getenv("PELLWICK_HOME");
    // Copied because setenv may invalidate the pointer getenv returned. Afterwards that pointer is
    // only tested for null, which tells an unset variable from an empty one.
    const std::string kept = before ? before : "";
    // Set before the chooser is made, since its user script rows come from the folders under this
    // path.
    setenv("PELLWICK_HOME", home.c_str(), 1);
    auto dialog = Dialog();
    Run(dialog, {[&](HWND d) {
        const std::vector<std::string> rows = GetListItems(GetDlgItem(d, IDC_MS_LIST));
        ASSERT_EQ(rows.size(), 73u) << "72 kinds and the one user script";
        EXPECT_EQ(rows.front(), "No effect");
        EXPECT_EQ(rows.back(), "My Motion Script 2");
        // Sorting would put "Write On with Bar" ahead of "Zoom out".
        EXPECT_LT(RowOf(d, "Zoom out"), RowOf(d, "Write On with Bar")) << "the list is not sorted";
        EXPECT_NE(RowOf(d, "Muli-fade"), -1);
        EXPECT_EQ(GetListSelection(GetDlgItem(d, IDC_MS_LIST)), 0) << "an object without a script: No effect";
        EXPECT_EQ(GetListItems(GetDlgItem(d, IDC_MS_KIND)),
                  (std::vector<std::string>{"Action script 1 based", "Action script 3 based"}));
        ClickButton(GetDlgItem(d, IDCANCEL));
    }});
    // The environment is shared by the whole process, so later tests need the old value back, or
    // no variable at all if there was none.
    if (before)
        setenv("PELLWICK_HOME", kept.c_str(), 1);
    else
        unsetenv("PELLWICK_HOME");
    EXPECT_TRUE(Scripts().empty());
}

TEST_F(MotionScriptDlgTest, AChoiceGoesOnTheObjectAtOnceCancelGivesBackTheOldAndOkKeepsTheNew)
{
    // Two scripts: the dialog keeps the first letter-by-letter one.
    shape->AddMotionScriptEffect(new CBounceAS);
    // Dropped as soon as the chooser opens: the first step already sees Bounce alone, and Cancel
    // later restores Bounce without Shake.
    shape->AddMotionScriptEffect(new CShakeAS);
    {
        auto dialog = Dialog();
        Run(dialog, {[&](HWND d) {
                         EXPECT_EQ(Scripts(), (std::vector<std::string>{"Bounce"}));
                         EXPECT_EQ(GetListSelection(GetDlgItem(d, IDC_MS_LIST)), RowOf(d, "Bounce"));
                         Choose(d, "Spin");
                     },
                     [&](HWND d) {
                         EXPECT_EQ(Scripts(), (std::vector<std::string>{"Spin"})) << "the choice is on the object";
                         EXPECT_GT(dialog.m_paramList.GetItemCount(), 0) << "the grid shows Spin's settings";
                         ClickButton(GetDlgItem(d, IDCANCEL));
                     }});
    }
    EXPECT_EQ(Scripts(), (std::vector<std::string>{"Bounce"})) << "Cancel gives back the one it kept";

    {
        // The block ends this chooser before the document is reopened, which replaces the object
        // it was given.
        auto dialog = Dialog();
        Run(dialog, {[&](HWND d) { Choose(d, "Spin"); }, [&](HWND d) { ClickButton(GetDlgItem(d, IDOK)); }});
    }
    EXPECT_EQ(Scripts(), (std::vector<std::string>{"Spin"}));
    EXPECT_TRUE(doc.IsModified());
    const std::filesystem::path saved = scratch.Path() / "spin.zev";
    ASSERT_TRUE(doc.OnSaveDocument(saved));
    ASSERT_TRUE(frame.OpenDocumentFile(saved.string()));
    // Reopening loads new objects, so the pointer is fetched again before Scripts or another
    // chooser uses it.
    shape = doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes().front()->GetShape();
    EXPECT_EQ(Scripts(), (std::vector<std::string>{"Spin"})) << "saved and reopened";

    // "No effect" and OK leave the object without a script.
    {
        auto dialog = Dialog();
        Run(dialog, {[&](HWND d) {
                         EXPECT_EQ(GetListSelection(GetDlgItem(d, IDC_MS_LIST)), RowOf(d, "Spin"));
                         Choose(d, "No effect");
                     },
                     [&](HWND d) { ClickButton(GetDlgItem(d, IDOK)); }});
    }
    EXPECT_TRUE(Scripts().empty());
}

// A clip with parameters of its own opens on the grid's first row; a
// shape without them leaves the grid unselected.
TEST_F(MotionScriptDlgTest, AClipWithParametersOpensOnTheGridsFirstRow)
{
    shape->AddMotionScriptEffect(new CBounceAS);
    // Starts at a value other than the expected -1, so a step that never ran cannot pass the
    // check. The row below starts at -1 for the same reason, where 0 is expected.
    int plain = 0;
    {
        auto dialog = Dialog();
        Run(dialog, {[&](HWND d) {
            plain = dialog.m_paramList.GetCurRow();
            ClickButton(GetDlgItem(d, IDCANCEL));
        }});
    }
    EXPECT_EQ(plain, -1);

    CShapeSprite clip("clip");
    // The layout is looked up by key and copied into the parameter; the lookup is dereferenced
    // directly, so the key has to exist.
    auto parameter = std::make_unique<CParameter>(*FindParameterLayout("$npm$"));
    parameter->m_Record.Assign("$n$", "speed");
    parameter->m_Record.Assign("$v$", "3");
    clip.AddParameter(std::move(parameter));
    clip.AddMotionScriptEffect(new CBounceAS);
    int row = -1;
    {
        // Built by hand because Dialog always uses the fixture's object, while this one needs the
        // clip.
        CMotionScriptDlg dialog(IDD_MOTION_SCRIPT, &clip, &frame, &frame, &doc, 0, false, &frame);
        Run(dialog, {[&](HWND d) {
            ASSERT_GT(dialog.m_paramList.GetItemCount(), 0);
            row = dialog.m_paramList.GetCurRow();
            ClickButton(GetDlgItem(d, IDCANCEL));
        }});
        clip.DeleteMotionScriptEffects();
    }
    EXPECT_EQ(row, 0);
}

// A colour row's edit opens the colour chooser on the row's colour; the
// colour chosen becomes the row's text (alpha 255 on top) and the effect's.
TEST_F(MotionScriptDlgTest, AColourRowOpensTheChooserOnItsColourAndTakesTheChosen)
{
    auto* highlight = new CHighlightAS;
    // The effect holds its colour as red, green, blue from the top byte down, so 0x0000FF is blue
    // and the chooser opens on 0 0 255. Read as a COLORREF it would be red.
    highlight->m_GlowBarColor = 0x0000FF;
    shape->AddMotionScriptEffect(highlight);
    std::string opened, row;
    auto dialog = Dialog();
    Run(dialog, {[&](HWND d) {
        auto& grid = dialog.m_paramList;
        int colour = -1;
        for (int i = 0; i < grid.GetItemCount(); ++i)
            if (grid.GetItem(i)->m_strLabel == "Color")
                colour = i;
        ASSERT_GE(colour, 0) << "the highlight has its Color row";
        // Stands in for a click on the row. The edit command sent below works on this row, so it
        // has to be set first.
        grid.m_nLastRow = colour;
        // Queued from inside the outer step, because the command below opens this chooser and
        // returns only after it has closed.
        driver.ExpectDialog(IDD_COLOR_OPTION, [&](HWND chooser) {
            // The boxes lie on the chooser's page.
            const auto box = [chooser](int id) {
                // GetDlgItem finds direct children only, so each child of the chooser is tried
                // first as the box itself and then as the page holding it.
                for (HWND page = GetWindow(chooser, GW_CHILD); page; page = GetWindow(page, GW_HWNDNEXT))
                    if (HWND found = GetDlgCtrlID(page) == id ? page : GetDlgItem(page, id))
                        return found;
                return HWND{};
            };
            for (int id : {IDC_FILL_RED, IDC_FILL_GREEN, IDC_FILL_BLUE})
                opened += GetWindowText(box(id)) + " ";
            SetWindowText(box(IDC_FILL_RED), "255");
            SetWindowText(box(IDC_FILL_GREEN), "0");
            SetWindowText(box(IDC_FILL_BLUE), "0");
            SendMessage(chooser, WM_COMMAND, IDOK, 0);
        });
        SendMessage(d, WM_COMMAND, CEffectChooserFrame::ID_PARAM_COLOR_EDIT, 0);
        row = grid.GetItem(colour)->m_strValue;
        ClickButton(GetDlgItem(d, IDOK));
    }});
    EXPECT_EQ(opened, "0 0 255 ");
    // 4294901760 is 0xFFFF0000, the chosen red with alpha 255 on top. The effect below stores
    // 0xFF0000, without the alpha.
    EXPECT_EQ(row, "#4294901760");
    // Guards the index and the cast on the next line. The effect is read from the object again
    // instead of through the earlier pointer.
    ASSERT_EQ(shape->GetMotionScriptEffectCount(), 1);
    EXPECT_EQ(static_cast<CHighlightAS*>(shape->GetMotionScriptEffectAt(0))->m_GlowBarColor, 0xFF0000);
}

TEST_F(MotionScriptDlgTest, AnObjectWithATransitionOrSpinRefusesEveryChoice)
{
    shape->AddTransition(new CZoomIn);
    auto dialog = Dialog();
    // Queued by hand rather than through Run, which would open the chooser before the message box
    // it leads to could be queued.
    driver.ExpectDialog(IDD_MOTION_SCRIPT, std::vector<DialogDriver::Script>{
                                               [&](HWND d) { Choose(d, "Spin"); },
                                               [&](HWND d) {
                                                   EXPECT_EQ(GetListSelection(GetDlgItem(d, IDC_MS_LIST)), 0)
                                                       << "the row chosen before";
                                                   // The chooser's own record of the selection must go
                                                   // back along with the visible row.
                                                   EXPECT_EQ(dialog.m_nCurSel, 0);
                                                   ClickButton(GetDlgItem(d, IDCANCEL));
                                               }});
    driver.ExpectMessage("Motion scripts cannot be used with regular fade, size, rotate, or spin effects.", IDOK);
    dialog.DoModal();
    Finish();
    EXPECT_TRUE(Scripts().empty());
    EXPECT_EQ(shape->GetTransitionCount(), 1);
}

TEST_F(MotionScriptDlgTest, AnActionScript3ScriptOpensItsModeWithPreviewAllForcedOn)
{
    effects::LoadAS3MotionScripts();
    ASSERT_GT(effects::GetMotionScriptAS3Count(), 0) << "the program's ActionScript 3 motion scripts";
    CMotionScriptAS3Parameters* library = effects::GetMotionScriptAS3(0);
    // The object gets a copy while the library keeps its entry. The chooser is expected to find
    // its way from the copy back to that entry.
    shape->AddMotionScriptEffect(library->Clone());
    // Preview all is passed as off, so the ticked box in the first step can only come from the
    // ActionScript 3 mode.
    auto dialog = Dialog(0);
    Run(dialog, {[&](HWND d) {
                     EXPECT_EQ(GetListSelection(GetDlgItem(d, IDC_MS_KIND)), 1);
                     EXPECT_TRUE(Checked(d, IDC_MS_PREVIEW_ALL));
                     EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, IDC_MS_PREVIEW_ALL)));
                     EXPECT_EQ(GetListItems(GetDlgItem(d, IDC_MS_LIST)).front(), "No effect");
                     EXPECT_EQ(GetListSelection(GetDlgItem(d, IDC_MS_LIST)), RowOf(d, library->GetDisplayName()));
                     EXPECT_EQ(dialog.m_pChosenScript, library);
                     SelectListItem(GetDlgItem(d, IDC_MS_KIND), 0);
                 },
                 [&](HWND d) {
                     EXPECT_FALSE(Checked(d, IDC_MS_PREVIEW_ALL)) << "the user's own state comes back";
                     EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, IDC_MS_PREVIEW_ALL)));
                     // At least 72, not exactly, because user script rows may follow the built-in
                     // kinds.
                     EXPECT_GE(GetListItems(GetDlgItem(d, IDC_MS_LIST)).size(), 72u);
                     // The ActionScript 3 script has no row among the first kind's scripts, so the
                     // list falls back to "No effect".
                     EXPECT_EQ(GetListSelection(GetDlgItem(d, IDC_MS_LIST)), 0);
                     ClickButton(GetDlgItem(d, IDCANCEL));
                 }});
    ASSERT_EQ(shape->GetMotionScriptEffectCount(), 1) << "Cancel gives the script back";
    EXPECT_NE(dynamic_cast<CMotionScriptAS3Parameters*>(shape->GetMotionScriptEffectAt(0)), nullptr);
}

// A clip holding a letter-by-letter script two clips down is warned about
// before the switch to ActionScript 3, which then still asks for the
// version change; refused, the chooser stays in its first kind.
TEST_F(MotionScriptDlgTest, AScriptDeepInsideAClipIsToldBeforeTheActionScript3Kind)
{
    // Makes a clip with one empty key frame and registers it with the owner. The nesting comes
    // from the record placed in that key frame, not from the owner; a null inner shape leaves the
    // clip empty.
    auto clipHolding = [&](CZevMovie& owner, const char* name, CShapeParent* inside) {
        auto* clip = new CShapeSprite(name);
        clip->InitMovie(doc);
        clip->GetMovie()->AddKeyFrame(CVKeyFrame::CreateEmpty());
        owner.AddShapeParent(clip);
        if (inside) {
            auto* record = new CSpriteByFrame;
            record->SetShape(inside);
            clip->GetMovie()->GetKeyFrame(0)->AddShape(record);
        }
        return clip;
    };
    // Built from the inside out, since each clip needs the one it holds: outer holds middle,
    // middle holds leaf, and only leaf carries a script.
    CShapeSprite* leaf = clipHolding(doc.CurrentMovie(), "leaf", nullptr);
    leaf->AddMotionScriptEffect(new CBlindsAS);
    CShapeSprite* middle = clipHolding(doc.CurrentMovie(), "middle", leaf);
    CShapeSprite* outer = clipHolding(doc.CurrentMovie(), "outer", middle);
    const int version = doc.m_SwfVersion;
    CMotionScriptDlg dialog(IDD_MOTION_SCRIPT, outer, &frame, &frame, &doc, 0, false, &frame);
    driver.ExpectDialog(IDD_MOTION_SCRIPT, {[&](HWND d) {
                                                EXPECT_EQ(GetListSelection(GetDlgItem(d, IDC_MS_KIND)), 0);
                                                SelectListItem(GetDlgItem(d, IDC_MS_KIND), 1);
                                            },
                                            [&](HWND d) {
                                                EXPECT_EQ(GetListSelection(GetDlgItem(d, IDC_MS_KIND)), 0);
                                                ClickButton(GetDlgItem(d, IDCANCEL));
                                            }});
    driver.ExpectMessage("An AS3 motion script effect should not be applied to this movie clip because there is a "
                         "motion script within the movie clip.",
                         IDOK);
    // The second box asks for the version change. Answered No, it puts the kind list back on its
    // first entry and leaves the version as it was.
    driver.ExpectMessage("", IDNO);
    dialog.DoModal();
    Finish();
    EXPECT_EQ(doc.m_SwfVersion, version) << "the version change refused";
}

TEST_F(MotionScriptDlgTest, TheMenuCommandAsksBeforeRemovingAnotherEffect)
{
    // Leaves the test's own object as the only one selected, so the command works on that one.
    for (ShapeByFrame* r : doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes())
        r->Deselect();
    record->Select();
    // Selection was changed on the records directly, so the frame's view of it is refreshed before
    // the command is queried.
    frame.State().UpdateSelectionKind();
    ASSERT_TRUE(frame.QueryCommand(kMotionScript).m_bEnabled);

    shape->AddTransition(new CZoomIn);
    driver.ExpectMessage("A motion script effect cannot be applied to the selected object because it already has an "
                         "effect.",
                         IDNO);
    frame.RunCommand(kMotionScript);
    Finish();
    EXPECT_EQ(shape->GetTransitionCount(), 1) << "No keeps the other effect and opens nothing";

    // The object is unchanged after the No, so the command asks again. Yes removes the transition
    // and goes on to the chooser, where Spin can now be chosen without a refusal.
    driver.ExpectMessage("Would you like the other effect removed?", IDYES);
    driver.ExpectDialog(IDD_MOTION_SCRIPT, std::vector<DialogDriver::Script>{
                                               [&](HWND d) { Choose(d, "Spin"); },
                                               [&](HWND d) { ClickButton(GetDlgItem(d, IDOK)); }});
    frame.RunCommand(kMotionScript);
    Finish();
    EXPECT_EQ(shape->GetTransitionCount(), 0);
    EXPECT_EQ(Scripts(), (std::vector<std::string>{"Spin"}));
}

}  // namespace
