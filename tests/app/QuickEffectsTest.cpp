// The spin and rotation dialogs, Effects > Spin/Rotate..., and the quick
// effect commands that add, change or remove one effect on every selected
// object at once, each one undo step, saved and opened again.
#include "AppTestSupport.h"

#include <set>

#include <filesystem>

#include "app/dialogs/SpinRotateDlgs.h"
#include "editing/tools/ToolPalette.h"
#include "effectdialogs.h"
#include "effects/FilterEffects.h"
#include "model/bitmap/ShapeBitmap.h"
#include "effects/CssSets.h"
#include "valuedialogs.h"
#include "model/effect/SimpleTransforms.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "resource.h"
#include "ui/controls/ButtonST.h"

namespace {

using namespace platform;

constexpr UINT kSpinRotate = 730, kFadeSize = 637, kFilters8 = 33227, kBlendMode = 993;
constexpr UINT kAddFadeIn = 33026, kModifyFadeIn = 33024, kRemoveFadeIn = 33029;
constexpr UINT kAddGrow = 33043, kAddSpin = 33098, kRemoveSpin = 33100;

class QuickEffectsTest : public AppTest {
protected:
    QuickEffectsTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        SetNumber("nSkillLevel", 33096);
        OpenStepsInMainFrame(doc, frame);
    }
    ~QuickEffectsTest() override { app.SetMainFrame(nullptr); }

    CVKeyFrame& Shown() { return *doc.CurrentMovie().GetKeyFrame(frame.State().m_CurrentFrame); }
    std::vector<ShapeByFrame*> Records() { return Shown().CurrentShapes(); }
    static void Click(HWND d, int id) { ClickButton(GetDlgItem(d, id)); }
    static bool Checked(HWND d, int id) { return SendMessage(GetDlgItem(d, id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    static std::string Text(HWND d, int id) { return GetWindowText(GetDlgItem(d, id)); }
    // The key frames of each record's fade-in, 0 for none.
    std::vector<int> FadeIns()
    {
        std::vector<int> frames;
        for (ShapeByFrame* record : Records()) {
            int found = 0;
            const CShapeParent* d = record->GetShape();
            for (int i = 0; d && i < d->GetTransitionCount(); ++i)
                if (d->GetTransitionAt(i)->IsFadeIn())
                    found = d->GetTransitionAt(i)->GetKeyFrameCount();
            frames.push_back(found);
        }
        return frames;
    }
    void SelectAll()
    {
        for (ShapeByFrame* record : Records())
            record->Select();
        frame.State().UpdateSelectionKind();
    }
    // The first record alone selected, its transitions and spins gone.
    ShapeByFrame& SelectFirstWithoutAnimations()
    {
        for (ShapeByFrame* r : Records())
            r->Deselect();
        ShapeByFrame& record = *Records().front();
        record.GetShape()->DeleteTransitions();
        record.GetShape()->DeleteSpinRotateEffects();
        record.Select();
        frame.State().UpdateSelectionKind();
        return record;
    }
    void Finish()
    {
        for (const std::string& failure : driver.Failures())
            ADD_FAILURE() << failure;
    }

    CZevDoc doc;
    CMainFrame frame{app};
    DialogDriver driver;
};

// The rotation dialog's rules: the three frame boxes, counts kept to 0-100
// as typed, the arrows stepping the typed number, degrees checked at OK.
TEST_F(QuickEffectsTest, TheRotationDialogKeepsItsFrameRulesAndChecksItsRangesAtOk)
{
    CRotateEffectDlg dialog(0, 90, 0, 0, 1, 4, 4, 1, 1);
    driver.ExpectDialog(IDD_ROTATE_EFFECT, std::vector<DialogDriver::Script>{
        [&](HWND d) {
            EXPECT_TRUE(Checked(d, IDC_EFFECT_DIRECTION_0));
            EXPECT_TRUE(Checked(d, IDC_ROTATE_ALL));
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, IDC_ROTATE_INITIAL_COUNT)));
            Click(d, IDC_ROTATE_INITIAL);
            EXPECT_FALSE(Checked(d, IDC_ROTATE_ALL)) << "initial frames clear all frames";
            EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, IDC_ROTATE_INITIAL_COUNT)));
            Click(d, IDC_ROTATE_FINAL);
            EXPECT_TRUE(Checked(d, IDC_ROTATE_INITIAL) && Checked(d, IDC_ROTATE_FINAL));
            Click(d, IDC_ROTATE_ALL);
            EXPECT_FALSE(Checked(d, IDC_ROTATE_INITIAL) || Checked(d, IDC_ROTATE_FINAL));
            Click(d, IDC_ROTATE_ALL);
            EXPECT_FALSE(Checked(d, IDC_ROTATE_ALL)) << "all three may end unchecked";
            Click(d, IDC_ROTATE_INITIAL);
            SetWindowText(GetDlgItem(d, IDC_ROTATE_INITIAL_COUNT), "250");
            EXPECT_EQ(Text(d, IDC_ROTATE_INITIAL_COUNT), "100");
            // The up arrow past 100 leaves 100.
            SendMessage(GetDlgItem(d, IDC_ROTATE_INITIAL_SPIN), WM_LBUTTONDOWN, 0, 0);
            SendMessage(GetDlgItem(d, IDC_ROTATE_INITIAL_SPIN), WM_LBUTTONUP, 0, 0);
            EXPECT_EQ(Text(d, IDC_ROTATE_INITIAL_COUNT), "100");
            // Degrees step on past 180 and are refused at OK.
            SetWindowText(GetDlgItem(d, IDC_EFFECT_DEGREES), "180");
            SendMessage(GetDlgItem(d, IDC_EFFECT_DEGREES_SPIN), WM_LBUTTONDOWN, 0, 0);
            SendMessage(GetDlgItem(d, IDC_EFFECT_DEGREES_SPIN), WM_LBUTTONUP, 0, 0);
            EXPECT_EQ(Text(d, IDC_EFFECT_DEGREES), "181");
            Click(d, IDC_EFFECT_DIRECTION_1);
            Click(d, IDOK);
        },
        [&](HWND d) {
            SetWindowText(GetDlgItem(d, IDC_EFFECT_DEGREES), "45");
            Click(d, IDOK);
        }});
    driver.ExpectMessage("", IDOK);  // the range message for 181
    EXPECT_EQ(dialog.DoModal(), IDOK);
    Finish();
    EXPECT_EQ(dialog.m_nDirection, 1);
    EXPECT_EQ(dialog.m_nDegrees, 45);
    EXPECT_EQ(dialog.m_bInitialFrames, 1);
    EXPECT_EQ(dialog.m_bAllFrames, 0);
    EXPECT_EQ(dialog.m_nInitialFrames, 100);
}

// Rotate over four initial key frames on an object that ends the movie: the
// movie gets the key frames it lacks; Cancel then gives back the spin the
// object had, and the added frames stay.
TEST_F(QuickEffectsTest, ANewRotationLengthensTheObjectAndCancelGivesBackTheOldSpin)
{
    ShapeByFrame& record = *Records().front();
    CShapeParent& shape = *record.GetShape();
    shape.DeleteSpinRotateEffects();
    auto* spin = new CSpinEffect;
    spin->SetDegrees(30);
    shape.AddSpinRotateEffect(spin);
    record.Select();
    int count = 0, first = -1, last = -1;
    doc.FindShapeFrameRange(&shape, count, first, last);
    const int framesBefore = doc.CurrentMovie().GetKeyFrameCount();
    ASSERT_EQ(last + 1, framesBefore) << "the object ends the fixture";

    CRotateSpinEffectsDlg dialog(shape, &doc, &frame.State(), &frame);
    driver.ExpectDialog(IDD_ROTATE_SPIN, std::vector<DialogDriver::Script>{
        [&](HWND d) {
            EXPECT_TRUE(Checked(d, IDC_RS_SPIN));
            EXPECT_FALSE(Checked(d, IDC_RS_ROTATE));
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, IDC_RS_EDIT_ROTATE)));
            Click(d, IDC_RS_ROTATE);
        },
        [&](HWND d) {
            EXPECT_TRUE(Checked(d, IDC_RS_ROTATE) && Checked(d, IDC_RS_SPIN)) << "the spin stays";
            EXPECT_EQ(shape.GetSpinRotateEffectCount(), 2);
            Click(d, IDC_RS_SPIN);  // off: removed at once
            EXPECT_EQ(shape.GetSpinRotateEffectCount(), 1);
            Click(d, IDCANCEL);
        }});
    driver.ExpectDialog(IDD_ROTATE_EFFECT, [](HWND d) {
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(d, IDC_TRANSITION_ADD_FRAMES))) << "a new one offers to add frames";
        ClickButton(GetDlgItem(d, IDC_ROTATE_INITIAL));
        SetWindowText(GetDlgItem(d, IDC_ROTATE_INITIAL_COUNT), "4");
        ClickButton(GetDlgItem(d, IDOK));
    });
    dialog.DoModal();
    Finish();
    ASSERT_EQ(shape.GetSpinRotateEffectCount(), 1);
    EXPECT_TRUE(shape.GetSpinRotateEffectAt(0)->IsSpin());
    EXPECT_EQ(shape.GetSpinRotateEffectAt(0)->GetDegrees(), 30);
    // need = 4 + 1 - count key frames, all past the movie's end.
    EXPECT_EQ(doc.CurrentMovie().GetKeyFrameCount(), framesBefore + std::max(0, 5 - count));
}

// Three objects, two with a fade-in: Add gives the third one only; Modify
// starts from the top object's and gives every one the new count; Remove
// takes them all; each is one undo step, and the saved document keeps it.
TEST_F(QuickEffectsTest, QuickFadeInAddsModifiesAndRemovesAsOneUndoStepEach)
{
    // Three objects in the shown key frame.
    for (ShapeByFrame* r : Records())
        r->Deselect();
    Records().front()->Select();
    frame.State().UpdateSelectionKind();
    frame.RunCommand(ID_EDIT_COPY);
    while (Records().size() < 3)
        frame.RunCommand(ID_EDIT_PASTE);
    ASSERT_EQ(Records().size(), 3u);
    std::vector<ShapeByFrame*> records = Records();
    for (ShapeByFrame* r : records)
        r->GetShape()->DeleteTransitions();
    for (int i : {0, 1}) {
        auto* fade = new CFadeIn;
        fade->SetKeyFrameCount(3 + i);
        records[static_cast<size_t>(i)]->GetShape()->AddTransition(fade);
    }
    SelectAll();
    ASSERT_TRUE(frame.QueryCommand(kAddFadeIn).m_bEnabled);

    driver.ExpectDialog(IDD_FADE_IN, [](HWND d) {
        EXPECT_EQ(GetWindowText(d), "Initial Fade In");
        SetWindowText(GetDlgItem(d, IDC_TRANSITION_FRAMES), "5");
        ClickButton(GetDlgItem(d, IDOK));
    });
    frame.RunCommand(kAddFadeIn);
    EXPECT_EQ(FadeIns(), (std::vector<int>{3, 4, 5})) << "only the object without one gets it";

    driver.ExpectDialog(IDD_FADE_IN, [](HWND d) {
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_TRANSITION_FRAMES)), "5") << "the top object's values";
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, IDC_TRANSITION_ADD_FRAMES)));
        SetWindowText(GetDlgItem(d, IDC_TRANSITION_FRAMES), "7");
        ClickButton(GetDlgItem(d, IDOK));
    });
    frame.RunCommand(kModifyFadeIn);
    EXPECT_EQ(FadeIns(), (std::vector<int>{7, 7, 7}));

    frame.RunCommand(kRemoveFadeIn);
    EXPECT_EQ(FadeIns(), (std::vector<int>{0, 0, 0}));
    Finish();

    frame.RunCommand(ID_EDIT_UNDO);
    EXPECT_EQ(FadeIns(), (std::vector<int>{7, 7, 7})) << "one undo takes back the remove";
    frame.RunCommand(ID_EDIT_UNDO);
    EXPECT_EQ(FadeIns(), (std::vector<int>{3, 4, 5})) << "and one the modify";

    // Cancel changes nothing and makes no undo step.
    driver.ExpectDialog(IDD_FADE_IN, [](HWND d) { ClickButton(GetDlgItem(d, IDCANCEL)); });
    frame.RunCommand(kModifyFadeIn);
    Finish();
    EXPECT_EQ(FadeIns(), (std::vector<int>{3, 4, 5}));

    // A locked object on top is passed over: the values come from the
    // editable one below it, and the locked one keeps its own.
    Records().back()->GetShape()->m_Locked = 1;
    bool asked = false;
    driver.ExpectDialog(IDD_FADE_IN, [&asked](HWND d) {
        asked = true;
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_TRANSITION_FRAMES)), "4") << "the editable object's values";
        SetWindowText(GetDlgItem(d, IDC_TRANSITION_FRAMES), "6");
        ClickButton(GetDlgItem(d, IDOK));
    });
    frame.RunCommand(kModifyFadeIn);
    Finish();
    EXPECT_TRUE(asked) << "a locked top object does not stop the command";
    EXPECT_EQ(FadeIns(), (std::vector<int>{6, 6, 5}));
    frame.RunCommand(ID_EDIT_UNDO);
    Records().back()->GetShape()->m_Locked = 0;

    const std::filesystem::path saved = scratch.Path() / "quick.zev";
    ASSERT_TRUE(doc.OnSaveDocument(saved));
    ASSERT_TRUE(frame.OpenDocumentFile(saved.string()));
    EXPECT_EQ(FadeIns(), (std::vector<int>{3, 4, 5}));
}

// Add Initial Grow is offered while some selected object has neither a grow
// nor a zoom in; Remove Spin takes only the first spin of each.
TEST_F(QuickEffectsTest, GrowIsOfferedOnlyWhereItFitsAndRemoveSpinTakesTheFirst)
{
    ShapeByFrame& record = *Records().front();
    CShapeParent& shape = *record.GetShape();
    shape.DeleteTransitions();
    shape.AddTransition(new CZoomIn);
    for (ShapeByFrame* r : Records())
        r->Deselect();
    record.Select();
    frame.State().UpdateSelectionKind();
    EXPECT_FALSE(frame.QueryCommand(kAddGrow).m_bEnabled) << "a zoom in leaves no room for a grow";
    shape.DeleteTransitions();
    EXPECT_TRUE(frame.QueryCommand(kAddGrow).m_bEnabled);

    shape.DeleteSpinRotateEffects();
    for (int degrees : {10, 20}) {
        auto* spin = new CSpinEffect;
        spin->SetDegrees(degrees);
        shape.AddSpinRotateEffect(spin);
    }
    frame.RunCommand(kRemoveSpin);
    ASSERT_EQ(shape.GetSpinRotateEffectCount(), 1);
    EXPECT_EQ(shape.GetSpinRotateEffectAt(0)->GetDegrees(), 20);
}

// A quick grow on an object that ends the movie adds the key frames it
// needs past the end, a fade-in without "Add frames if needed" none; a
// second quick spin finds the first and adds nothing.
TEST_F(QuickEffectsTest, QuickEffectsLengthenTheTimelineAndTakeOneOfAKind)
{
    ShapeByFrame& record = SelectFirstWithoutAnimations();
    CShapeParent& shape = *record.GetShape();
    int count = 0, first = -1, last = -1;
    doc.FindShapeFrameRange(&shape, count, first, last);
    const int framesBefore = doc.CurrentMovie().GetKeyFrameCount();
    ASSERT_EQ(last + 1, framesBefore) << "the object ends the fixture";
    ASSERT_LT(count, 6);

    driver.ExpectDialog(IDD_FADE_IN, [](HWND d) {
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(d, IDC_TRANSITION_ADD_FRAMES)));
        SetWindowText(GetDlgItem(d, IDC_TRANSITION_FRAMES), "5");
        ClickButton(GetDlgItem(d, IDOK));
    });
    frame.RunCommand(kAddGrow);
    ASSERT_EQ(shape.GetTransitionCount(), 1);
    EXPECT_TRUE(shape.GetTransitionAt(0)->IsExpand());
    // 5 + 1 - count key frames, all past the movie's end.
    const int grown = framesBefore + 6 - count;
    EXPECT_EQ(doc.CurrentMovie().GetKeyFrameCount(), grown);

    driver.ExpectDialog(IDD_FADE_IN, [](HWND d) {
        SetWindowText(GetDlgItem(d, IDC_TRANSITION_FRAMES), "40");
        ClickButton(GetDlgItem(d, IDC_TRANSITION_ADD_FRAMES));
        ClickButton(GetDlgItem(d, IDOK));
    });
    frame.RunCommand(kAddFadeIn);
    EXPECT_EQ(shape.GetTransitionCount(), 2);
    EXPECT_EQ(doc.CurrentMovie().GetKeyFrameCount(), grown) << "no frames past the end without the box";

    for (int i = 0; i < 2; ++i) {
        driver.ExpectDialog(IDD_SPIN_EFFECT, [](HWND d) { ClickButton(GetDlgItem(d, IDOK)); });
        frame.RunCommand(kAddSpin);
    }
    Finish();
    EXPECT_EQ(shape.GetSpinRotateEffectCount(), 1) << "one spin";
}

// A rotation that lengthened the movie, then a spin added with a second
// Spin/Rotate...: the rotation's Undo takes its frames along; the spin's
// Undo takes the spin only, the frames the rotation added
// stay (a later change ends what Undo may take back of a frame edit).
TEST_F(QuickEffectsTest, UndoOfALaterEffectKeepsTheFramesAnEarlierOneAdded)
{
    ShapeByFrame& record = SelectFirstWithoutAnimations();
    CShapeParent& shape = *record.GetShape();
    const int framesBefore = doc.CurrentMovie().GetKeyFrameCount();
    driver.ExpectDialog(IDD_ROTATE_SPIN, std::vector<DialogDriver::Script>{
        [](HWND d) { Click(d, IDC_RS_ROTATE); }, [](HWND d) { Click(d, IDOK); }});
    driver.ExpectDialog(IDD_ROTATE_EFFECT, [](HWND d) {
        ClickButton(GetDlgItem(d, IDC_ROTATE_INITIAL));
        SetWindowText(GetDlgItem(d, IDC_ROTATE_INITIAL_COUNT), "6");
        ClickButton(GetDlgItem(d, IDOK));
    });
    frame.RunCommand(kSpinRotate);
    const int grown = doc.CurrentMovie().GetKeyFrameCount();
    ASSERT_GT(grown, framesBefore) << "the rotation needs frames past the end";
    frame.RunCommand(ID_EDIT_UNDO);
    EXPECT_EQ(doc.CurrentMovie().GetKeyFrameCount(), framesBefore) << "its frames go with its undo";
    frame.RunCommand(ID_EDIT_REDO);
    ASSERT_EQ(doc.CurrentMovie().GetKeyFrameCount(), grown);

    driver.ExpectDialog(IDD_ROTATE_SPIN, std::vector<DialogDriver::Script>{
        [](HWND d) { Click(d, IDC_RS_SPIN); }, [](HWND d) { Click(d, IDOK); }});
    driver.ExpectDialog(IDD_SPIN_EFFECT, [](HWND d) { ClickButton(GetDlgItem(d, IDOK)); });
    frame.RunCommand(kSpinRotate);
    Finish();
    ASSERT_EQ(shape.GetSpinRotateEffectCount(), 2);
    ASSERT_EQ(doc.CurrentMovie().GetKeyFrameCount(), grown);

    frame.RunCommand(ID_EDIT_UNDO);
    EXPECT_EQ(doc.CurrentMovie().GetKeyFrameCount(), grown) << "the spin added no frames";
    ASSERT_EQ(shape.GetSpinRotateEffectCount(), 1);
    EXPECT_FALSE(shape.GetSpinRotateEffectAt(0)->IsSpin());
    frame.RunCommand(ID_EDIT_UNDO);
    EXPECT_EQ(shape.GetSpinRotateEffectCount(), 0);
    EXPECT_EQ(doc.CurrentMovie().GetKeyFrameCount(), grown);
}

// The Effects menu's Spin/Rotate... opens the dialog on the selected object.
TEST_F(QuickEffectsTest, SpinRotateOpensOnTheSelectedObject)
{
    Records().front()->Select();
    frame.State().UpdateSelectionKind();
    ASSERT_TRUE(frame.QueryCommand(kSpinRotate).m_bEnabled);
    bool opened = false;
    driver.ExpectDialog(IDD_ROTATE_SPIN, [&](HWND d) {
        opened = true;
        ClickButton(GetDlgItem(d, IDCANCEL));
    });
    frame.RunCommand(kSpinRotate);
    Finish();
    EXPECT_TRUE(opened);
}

// The palette's effects button takes the last effect command run, so a
// click on it repeats that command.
TEST_F(QuickEffectsTest, ThePalettesEffectsButtonRepeatsTheLastEffectCommand)
{
    tools::CToolPalette* palette = frame.GetToolPalette();
    ASSERT_NE(palette, nullptr);
    int effects = -1;
    for (std::size_t i = 0; i < palette->Buttons().size(); ++i)
        if (palette->Buttons()[i].name == "effect")
            effects = static_cast<int>(i);
    ASSERT_GE(effects, 0) << "this style's palette has the effects button";
    Records().front()->Select();
    frame.State().UpdateSelectionKind();
    driver.ExpectDialog(IDD_ROTATE_SPIN, [&](HWND d) { ClickButton(GetDlgItem(d, IDCANCEL)); });
    frame.RunCommand(kSpinRotate);
    EXPECT_EQ(palette->Buttons()[static_cast<std::size_t>(effects)].command, static_cast<int>(kSpinRotate));
    int opened = 0;
    driver.ExpectDialog(IDD_ROTATE_SPIN, [&](HWND d) {
        ++opened;
        ClickButton(GetDlgItem(d, IDCANCEL));
    });
    // A short press: the drawer does not open, the button's command runs.
    const HWND button = palette->ButtonControl(effects)->m_hWnd;
    SendMessage(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    SendMessage(button, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
    PumpPostedMessages();
    Finish();
    EXPECT_EQ(opened, 1) << "the button ran Spin/Rotate again";
}

// The Effects menu's choosers: enabled with a selection (the filters and the
// blend mode not in the HTML5 styles), marked by what the first selected
// object holds, refused for more than one object.
TEST_F(QuickEffectsTest, EffectCommandsAreEnabledAndMarkedByTheSelection)
{
    const int style = app.Settings().nSkillLevel;
    app.Settings().nSkillLevel = 33096;
    for (ShapeByFrame* r : Records())
        r->Deselect();
    frame.State().UpdateSelectionKind();
    const UINT commands[] = {kFadeSize, kSpinRotate, kFilters8, kBlendMode};
    for (UINT id : commands)
        EXPECT_FALSE(frame.QueryCommand(id).m_bEnabled) << id << " with nothing selected";

    ShapeByFrame& record = *Records().front();
    CShapeParent& shape = *record.GetShape();
    shape.DeleteTransitions();
    shape.DeleteSpinRotateEffects();
    shape.AddTransition(new CFadeIn);
    record.Select();
    frame.State().UpdateSelectionKind();
    struct Row {
        UINT id;
        bool flash, html5;
        int check;
    };
    const Row rows[] = {{kFadeSize, true, true, 1}, {kSpinRotate, true, true, 0},
                        {kFilters8, true, false, 0}, {kBlendMode, true, false, 0}};
    for (const Row& row : rows) {
        const auto state = frame.QueryCommand(row.id);
        EXPECT_EQ(state.m_bEnabled, row.flash) << row.id;
        EXPECT_EQ(state.m_nCheck, row.check) << row.id;
    }
    app.Settings().nSkillLevel = 6196;
    for (const Row& row : rows)
        EXPECT_EQ(frame.QueryCommand(row.id).m_bEnabled, row.html5) << row.id << " in the HTML5 style";
    app.Settings().nSkillLevel = 33096;

    // Two selected: every chooser says why and opens nothing.
    frame.RunCommand(ID_EDIT_COPY);
    frame.RunCommand(ID_EDIT_PASTE);
    SelectAll();
    ASSERT_GE(Records().size(), 2u);
    for (UINT id : commands) {
        driver.ExpectMessage("Effects can be viewed or edited for a single selected shape. Reduce the selections to one.",
                             IDOK);
        frame.RunCommand(id);
    }
    Finish();
    app.Settings().nSkillLevel = style;
}

// An object carries one animation family: Fade/Size on a spinning object
// asks first; No leaves it, Yes takes every animation (its own transitions
// too) before the dialog opens. A filter goes with any of them.
TEST_F(QuickEffectsTest, AnotherAnimationIsRemovedOnlyWhenTheUserSaysSo)
{
    for (ShapeByFrame* r : Records())
        r->Deselect();
    ShapeByFrame& record = *Records().front();
    CShapeParent& shape = *record.GetShape();
    shape.DeleteTransitions();
    shape.DeleteSpinRotateEffects();
    shape.AddTransition(new CFadeIn);
    shape.AddSpinRotateEffect(new CSpinEffect);
    shape.EffectList(4).AddRaw(static_cast<CObject*>(new CBlurFilter));
    record.Select();
    frame.State().UpdateSelectionKind();
    const std::string question =
        "Fade/size effects cannot be applied to the selected object because it already has an effect.\r\n\r\n"
        "Would you like the other effect removed?";

    driver.ExpectMessage(question, IDNO);
    frame.RunCommand(kFadeSize);
    Finish();
    EXPECT_EQ(shape.GetTransitionCount(), 1);
    EXPECT_EQ(shape.GetSpinRotateEffectCount(), 1);

    int seenTransitions = -1, seenSpins = -1;
    driver.ExpectMessage(question, IDYES);
    driver.ExpectDialog(IDD_FADE_SIZE, [&](HWND d) {
        seenTransitions = shape.GetTransitionCount();
        seenSpins = shape.GetSpinRotateEffectCount();
        ClickButton(GetDlgItem(d, IDCANCEL));
    });
    frame.RunCommand(kFadeSize);
    Finish();
    EXPECT_EQ(seenTransitions, 0);
    EXPECT_EQ(seenSpins, 0);
    EXPECT_EQ(shape.GetFilterEffectV8Count(), 1) << "the filter stays";

    // Nothing else left: Spin/Rotate opens without a question.
    driver.ExpectDialog(IDD_ROTATE_SPIN, [](HWND d) { ClickButton(GetDlgItem(d, IDCANCEL)); });
    frame.RunCommand(kSpinRotate);
    Finish();
    EXPECT_EQ(driver.messages.size(), 2u);
}

}  // namespace

// The score's effects page refuses an object whose other animation the
// main window's commands would offer to remove: a motion script on an
// object with a CSS animation, a CSS animation on one with a transition.
TEST_F(QuickEffectsTest, TheScoresEffectsPageRefusesWhatTheMainWindowOffersToClear)
{
    constexpr UINT kMotionScript = 731, kCssAnimation = 33306;
    const char* const question = "already has an effect.\r\n\r\nWould you like the other effect removed?";
    CShapeParent& shape = *SelectFirstWithoutAnimations().GetShape();
    CShapeBitmap picture;
    shape.SetFillBitmap(&picture);
    auto pump = [] {
        MSG msg;
        while (PeekMessage(&msg))
            DispatchMessage(msg);
    };
    struct Case {
        int style;
        UINT command;
        bool css;  // else a fade in
        const char* refusal;
    };
    const Case cases[] = {
        {33096, kMotionScript, true,
         "A motion script effect cannot be applied to the selected object because CSS3 animation has been applied."},
        {6196, kCssAnimation, false,
         "CSS3 animation cannot be applied to the selected object because it has other effects."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        app.Settings().nSkillLevel = c.style;
        if (c.css)
            shape.AddCssEffect(new CCSSEffectParameters("bounce", "animate.min.css"));
        else
            shape.AddTransition(new CFadeIn);
        // From the main window the other animation may go.
        driver.ExpectMessage(std::string(c.command == kMotionScript ? "A motion script effect" : "CSS3 animation") +
                                 " cannot be applied to the selected object because it " + question,
                             IDNO);
        frame.RunCommand(c.command);
        Finish();
        // From the score's page it is refused, and stays.
        driver.ExpectMessage(c.refusal, IDOK);
        frame.PostScoreEffect(c.command);
        pump();
        Finish();
        EXPECT_EQ(shape.GetCssEffectCount() + shape.GetTransitionCount(), 1);
        EXPECT_FALSE(frame.FromScorePage(c.command)) << "the mark is spent";
        shape.DeleteCssEffects();
        shape.DeleteTransitions();
    }
    EXPECT_EQ(driver.messages.size(), 4u);
    shape.SetFillBitmap(nullptr);
}

namespace {
constexpr UINT kAddZoomIn = 33086, kApplyMotionScriptToText = 33119;
// Every style's Effects menu: each chooser it lists is greyed with nothing
// selected and offered for one selected shape that it fits.
TEST_F(QuickEffectsTest, EachStylesEffectsMenuOffersItsChoosersForASelection)
{
    const std::set<UINT> choosers{637, 730, 731, 33306, 33333, 33223, 33227, 33261, 993};
    for (const int style : {779, 6196, 6213, 6268}) {
        SCOPED_TRACE(style);
        frame.SwitchStyle(style);
        ASSERT_EQ(frame.GetSkillLevel(), style);
        std::vector<UINT> listed;
        const ui::CMenu& bar = *frame.GetMenu();
        for (int k = 0; k < bar.GetMenuItemCount(); ++k)
            if (const ui::CMenu::Item& top = bar.GetItem(k); top.popup && ui::CMenu::PlainText(top.text) == "Effects")
                for (int i = 0; i < top.popup->GetMenuItemCount(); ++i)
                    if (const UINT id = top.popup->GetItem(i).id; choosers.count(id))
                        listed.push_back(id);
        // The slide-show style's menus offer no effect at all.
        if (style == 6268) {
            EXPECT_TRUE(listed.empty());
            continue;
        }
        EXPECT_FALSE(listed.empty());
        for (ShapeByFrame* r : Records())
            r->Deselect();
        frame.State().UpdateSelectionKind();
        for (const UINT id : listed)
            EXPECT_FALSE(frame.QueryCommand(id).m_bEnabled) << id << " with nothing selected";
        ShapeByFrame& shape = *Records().front();
        ASSERT_FALSE(shape.IsText());
        shape.Select();
        frame.State().UpdateSelectionKind();
        const bool html5 = style == 6196 || style == 6213;
        for (const UINT id : listed) {
            // The character animation is for texts; the filters and blend
            // modes are no HTML5 effects.
            const bool offered = id != 33333 && !(html5 && (id == 33227 || id == 33261 || id == 993));
            EXPECT_EQ(frame.QueryCommand(id).m_bEnabled, offered) << id << " for one shape";
        }
    }
}

}  // namespace

// Zoom In on every selected object with the percentage and key frames
// chosen; the saved document opened again keeps them.
TEST_F(QuickEffectsTest, QuickZoomInKeepsTheChosenPercentageThroughASave)
{
    for (ShapeByFrame* record : Records())
        record->GetShape()->DeleteTransitions();
    SelectAll();
    driver.ExpectDialog(IDD_ZOOM_EFFECT, [](HWND d) {
        EXPECT_EQ(GetWindowText(d), "Initial Zoom In");
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_ZOOM_PERCENT)), "5000");
        SelectListItem(GetDlgItem(d, IDC_ZOOM_PERCENT), 0);
        SetWindowText(GetDlgItem(d, IDC_TRANSITION_FRAMES), "3");
        ClickButton(GetDlgItem(d, IDOK));
    });
    frame.RunCommand(kAddZoomIn);
    Finish();
    auto zooms = [this] {
        std::vector<std::pair<int, int>> found;
        for (ShapeByFrame* record : Records())
            for (int i = 0; i < record->GetShape()->GetTransitionCount(); ++i)
                if (const CEffect* e = record->GetShape()->GetTransitionAt(i); e->IsZoomIn())
                    found.emplace_back(e->GetZoomPercent(), e->GetKeyFrameCount());
        return found;
    };
    const std::vector<std::pair<int, int>> expected(Records().size(), {200, 3});
    EXPECT_EQ(zooms(), expected);
    const std::filesystem::path saved = scratch.Path() / "zoom.zev";
    ASSERT_TRUE(doc.OnSaveDocument(saved));
    ASSERT_TRUE(frame.OpenDocumentFile(saved.string()));
    EXPECT_EQ(zooms(), expected);
}

// "Apply motion script to text" opens the motion-script chooser on the one
// selected object without asking about its other effects, and is refused for
// two objects as every effect command is.
TEST_F(QuickEffectsTest, ApplyMotionScriptToTextOpensTheChooserWithoutTheQuestion)
{
    const int style = app.Settings().nSkillLevel;
    app.Settings().nSkillLevel = 33096;
    ShapeByFrame& record = *Records().front();
    record.GetShape()->AddTransition(new CFadeIn);
    record.Select();
    frame.State().UpdateSelectionKind();
    ASSERT_TRUE(frame.QueryCommand(kApplyMotionScriptToText).m_bEnabled);
    bool opened = false;
    driver.ExpectDialog(IDD_MOTION_SCRIPT, [&](HWND d) {
        opened = true;
        ClickButton(GetDlgItem(d, IDCANCEL));
    });
    frame.RunCommand(kApplyMotionScriptToText);
    Finish();
    EXPECT_TRUE(opened);
    EXPECT_GT(record.GetShape()->GetTransitionCount(), 0) << "the fade stays: no question was asked";

    SelectAll();
    driver.ExpectMessage("Reduce the selections to one.", IDOK);
    frame.RunCommand(kApplyMotionScriptToText);
    Finish();

    // In an HTML5 style a plain shape is refused.
    for (ShapeByFrame* other : Records())
        if (other != &record)
            other->Deselect();
    frame.State().UpdateSelectionKind();
    app.Settings().nSkillLevel = 6196;
    driver.ExpectMessage("For Html5 export, motion scripts can only be applied to images or text.", IDOK);
    frame.RunCommand(kApplyMotionScriptToText);
    Finish();
    app.Settings().nSkillLevel = style;
}

// The dialog's edit and help buttons show the main window's pictures.
TEST_F(QuickEffectsTest, TheSpinRotateButtonsShowTheMainWindowsPictures)
{
    Records().front()->Select();
    frame.State().UpdateSelectionKind();
    driver.ExpectDialog(IDD_ROTATE_SPIN, [&](HWND d) {
        const HWND edit = GetDlgItem(d, IDC_RS_EDIT_ROTATE);
        EXPECT_FALSE(IsWindowEnabled(edit)) << "no rotation yet: nothing to edit";
        auto* button = dynamic_cast<ui::CBitmapBtn*>(ui::CWnd::FromHandlePermanent(edit));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->m_NormalImage, frame.ButtonStrip16(false));
        EXPECT_EQ(button->m_DisabledImage, frame.ButtonStrip16(true));
        auto* help = dynamic_cast<ui::CBitmapBtn*>(ui::CWnd::FromHandlePermanent(GetDlgItem(d, IDC_RS_HELP)));
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->m_NormalCellX, 28 * 16);
        ClickButton(GetDlgItem(d, IDCANCEL));
    });
    frame.RunCommand(kSpinRotate);
    Finish();
}
