// The 3D effect choosers without a display: the 3D list with the user's own
// slots, a choice put on the object at once and kept through a save and
// reopen, Cancel giving back what the object had, the refusal beside a
// transition, Effects > 3D... with its object checks, and the HTML5 styles'
// chooser with its catalogue, its hexadecimal colours and its preview.
#include "AppTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/dialogs/ThreeDEffectDlgs.h"
#include "effects/LibrarySets.h"
#include "effects/ThreeDCatalogue.h"
#include "model/effect/SimpleTransforms.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "platform/process/Process.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "resource.h"
#include "threedeffects.h"

namespace {

using namespace platform;

// The tests run modal dialogs without a screen, so their checks live in steps that a DialogDriver
// plays while DoModal is still running. The fixture opens a sample movie in a main frame and keeps
// a pointer to the first object of its first key frame. The steps pick rows and press buttons, and
// that object's effect list is then read to see what the dialog did. The two choosers differ in
// when they write: one puts a choice on the object at once and undoes it on Cancel, the other
// waits for OK. Expected dialogs and messages have to be queued before the call that brings them
// up.
constexpr UINT k3dCommand = 33223;

// PELLWICK_HOME pointed elsewhere for one test.
class ScopedHome {
public:
    // The old value is copied before setenv runs, because setenv may invalidate the pointer that
    // getenv returned.
    explicit ScopedHome(const std::filesystem::path& home)
    {
        const char* before = std::getenv("PELLWICK_HOME");
        m_Had = before != nullptr;
        m_Kept = before ? before : "";
        setenv("PELLWICK_HOME", home.c_str(), 1);
    }
    // A variable that did not exist before is removed again rather than set to empty text, since
    // getenv tells the two apart.
    ~ScopedHome()
    {
        if (m_Had)
            setenv("PELLWICK_HOME", m_Kept.c_str(), 1);
        else
            unsetenv("PELLWICK_HOME");
    }

private:
    // Tells "not set" from "set to empty", which m_Kept cannot do as it is empty in both cases.
    bool m_Had = false;
    std::string m_Kept;
};

// Holds a document, its window and a dialog driver for one test. The destructor and the order of
// the members matter, since the window refers to both the application and the document.
class ThreeDEffectDlgTest : public AppTest {
protected:
    ThreeDEffectDlgTest()
    {
        // Both settings are stored before the window is opened, so they are in place when it reads
        // them.
        SetNumber("bDontAskGuideWizard", 1);
        SetNumber("nSkillLevel", 779);
        OpenStepsInMainFrame(doc, frame);
        // The object is borrowed from the movie, not owned. A test that reopens the document must
        // fetch shape again, since the pointer belongs to the movie that was loaded before.
        record = doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes().front();
        shape = record->GetShape();
    }
    // The frame is a member of this class and dies before the base class's application, so the
    // application must let go of its pointer first.
    ~ThreeDEffectDlgTest() override { app.SetMainFrame(nullptr); }

    // Gives null for an empty list, for more than one effect and for an effect of another type. A
    // non-null answer therefore also proves that the object has exactly one 3D effect.
    const C3dEffect* Effect() const
    {
        return shape->Get3dEffectCount() == 1 ? dynamic_cast<const C3dEffect*>(shape->Get3dEffectAt(0)) : nullptr;
    }
    // Finds a row by its exact text, so that tests do not depend on positions. The answer is the
    // zero-based index of the first match, or -1 when there is none.
    static int RowOf(HWND d, const std::string& text)
    {
        const std::vector<std::string> rows = GetListItems(GetDlgItem(d, IDC_3D_LIST));
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i] == text)
                return static_cast<int>(i);
        return -1;
    }
    // A name that is not in the list reaches SelectListItem as -1, so a test that is unsure of a
    // name checks RowOf first.
    static void Choose(HWND d, const std::string& text) { SelectListItem(GetDlgItem(d, IDC_3D_LIST), RowOf(d, text)); }
    // DoModal returns only when the dialog is closed, so the steps are queued before it and one of
    // them has to press OK or Cancel. Failures are collected afterwards, when the steps have had
    // their turn.
    void Run(UINT templateId, ui::CDialog& dialog, std::vector<DialogDriver::Script> steps)
    {
        driver.ExpectDialog(templateId, std::move(steps));
        dialog.DoModal();
        Finish();
    }
    // Hands the driver's own failures to the test framework. ADD_FAILURE does not end the test, so
    // several failures are reported together.
    void Finish()
    {
        for (const std::string& failure : driver.Failures())
            ADD_FAILURE() << failure;
    }
    // The dialog is returned as a temporary and so is built directly in the caller's variable,
    // without a copy or a move. Steps can capture that variable by reference.
    C3DEffectDlg Dialog() { return C3DEffectDlg(*shape, &frame, &frame, &doc, 0, false, &frame); }
    // The old marks are cleared before the new one is set, and the frame's selection kind is
    // worked out last, when exactly the target is marked.
    void SelectOnly(ShapeByFrame* target)
    {
        for (ShapeByFrame* r : doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes())
            r->Deselect();
        target->Select();
        frame.State().UpdateSelectionKind();
    }

    // Members are destroyed in reverse order, so the driver and the window go before the document
    // they work on. Keep doc ahead of frame.
    CZevDoc doc;
    CMainFrame frame{app};
    DialogDriver driver;
    ShapeByFrame* record = nullptr;
    CShapeParent* shape = nullptr;
};

TEST_F(ThreeDEffectDlgTest, TheListKeepsItsOrderAndOffersAUserSlotOnlyWhenItsScriptExists)
{
    // Slot 1 is a bare folder and slot 3 has an effect.txt. The list may therefore gain one row,
    // and that row must keep the slot's own number: "My 3D Effect 3", not 1 or 2.
    const std::filesystem::path home = scratch.Path() / "home";
    std::filesystem::create_directories(home / "3D Scripts/My Scripts/3D Script 1");  // folder without a script
    std::filesystem::create_directories(home / "3D Scripts/My Scripts/3D Script 3");
    std::ofstream(home / "3D Scripts/My Scripts/3D Script 3/effect.txt") << "zrotate = frame;\n";
    for (const bool withSlot : {false, true}) {
        // Declared ahead of the dialog, so the changed home outlasts it and is put back at the end
        // of the pass. In the first pass the pointer stays empty and the environment is left
        // alone.
        std::unique_ptr<ScopedHome> scoped;
        if (withSlot)
            scoped = std::make_unique<ScopedHome>(home);
        auto dialog = Dialog();
        Run(IDD_3D_EFFECTS, dialog, {[&](HWND d) {
            const std::vector<std::string> rows = GetListItems(GetDlgItem(d, IDC_3D_LIST));
            // Guards the fixed indexes below: without a slot the 44 rows run from 0 to 43, and the
            // slot adds index 44. A failed ASSERT leaves just this step, not the whole test.
            ASSERT_EQ(rows.size(), withSlot ? 45u : 44u);
            EXPECT_EQ(rows[0], "No effect");
            EXPECT_EQ(rows[1], "Arch");
            EXPECT_EQ(rows[9], "Elastic") << "Elastic stands before Disco Lights";
            EXPECT_EQ(rows[10], "Disco Lights");
            EXPECT_EQ(rows[27], "Roll Over");
            EXPECT_EQ(rows[43], "ZoomY");
            if (withSlot) {
                EXPECT_EQ(rows.back(), "My 3D Effect 3");
            }
            EXPECT_EQ(GetListSelection(GetDlgItem(d, IDC_3D_LIST)), 0) << "no 3D effect: No effect";
            EXPECT_EQ(dialog.m_paramList.GetItemCount(), 0);
            ClickButton(GetDlgItem(d, IDCANCEL));
        }});
    }
    EXPECT_EQ(shape->Get3dEffectCount(), 0);
}

TEST_F(ThreeDEffectDlgTest, AChoiceGoesOnTheObjectCancelGivesBackTheOldOneAndOkKeepsItThroughSaveAndReopen)
{
    auto* rollOver = effects::Create3dEffectForKind(6042);
    // A count set by hand, so that the check after Cancel covers the effect's values as well as
    // its kind.
    rollOver->SetFrameCount(33);
    // The object's list takes the effect from here on; the test does not delete it.
    shape->Add3dEffect(rollOver);
    {
        // The inner block ends the dialog's life before the checks, so they read what the object
        // keeps without it.
        auto dialog = Dialog();
        Run(IDD_3D_EFFECTS, dialog,
            {[&](HWND d) {
                 EXPECT_EQ(GetListSelection(GetDlgItem(d, IDC_3D_LIST)), 27) << "row 28, Roll Over";
                 EXPECT_GT(dialog.m_paramList.GetItemCount(), 10) << "its shared and own rows";
                 Choose(d, "Tossing");
             },
             [&](HWND d) {
                 ASSERT_NE(Effect(), nullptr);
                 EXPECT_EQ(Effect()->GetDisplayName(), "Tossing") << "the choice is on the object at once";
                 EXPECT_EQ(std::string(Effect()->GetRuntimeClass()), "CTossing3d");
                 ClickButton(GetDlgItem(d, IDCANCEL));
             }});
    }
    ASSERT_NE(Effect(), nullptr);
    // Name and value are compared rather than the old pointer, so the dialog is free to give back
    // an equal effect in place of the same one.
    EXPECT_EQ(Effect()->GetDisplayName(), "Roll Over");
    EXPECT_EQ(Effect()->GetFrameCount(), 33) << "Cancel gives back the effect with its values";

    {
        auto dialog = Dialog();
        Run(IDD_3D_EFFECTS, dialog, {[&](HWND d) { Choose(d, "Tossing"); },
                                     [&](HWND d) { ClickButton(GetDlgItem(d, IDOK)); }});
    }
    ASSERT_NE(Effect(), nullptr);
    // 40 and not 33: the values of the effect that was replaced are not carried over to the new
    // one.
    EXPECT_EQ(Effect()->GetFrameCount(), 40) << "a new Tossing with its own defaults";
    EXPECT_TRUE(doc.IsModified());
    const std::filesystem::path saved = scratch.Path() / "tossing.zev";
    ASSERT_TRUE(doc.OnSaveDocument(saved));
    ASSERT_TRUE(frame.OpenDocumentFile(saved.string()));
    // Effect() reads through shape, so shape must point into the reopened movie before the saved
    // effect can be checked.
    shape = doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes().front()->GetShape();
    ASSERT_NE(Effect(), nullptr) << "saved and reopened";
    EXPECT_EQ(std::string(Effect()->GetRuntimeClass()), "CTossing3d");

    {
        auto dialog = Dialog();
        Run(IDD_3D_EFFECTS, dialog, {[&](HWND d) {
                                         EXPECT_EQ(GetListSelection(GetDlgItem(d, IDC_3D_LIST)), RowOf(d, "Tossing"));
                                         Choose(d, "No effect");
                                     },
                                     [&](HWND d) { ClickButton(GetDlgItem(d, IDOK)); }});
    }
    EXPECT_EQ(shape->Get3dEffectCount(), 0) << "No effect and OK remove it";
}

// Without "Preview all" the preview movie holds the object with its effect
// alone; with it, the whole movie around it.
TEST_F(ThreeDEffectDlgTest, ThePreviewShowsTheObjectAloneUnlessAllIsAsked)
{
    // With a single object both kinds of preview would hold the same things, and the size
    // comparison below would prove nothing.
    ASSERT_GT(doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes().size(), 1u) << "other objects to leave out";
    auto dialog = Dialog();
    // The page's path is read at each call, since the dialog may set it only when it builds a
    // preview. If the file is missing, file_size gives the largest uintmax_t instead of throwing,
    // and the later "greater than alone" check then fails because nothing is greater.
    const auto movieSize = [&] {
        std::error_code error;
        return std::filesystem::file_size(
            std::filesystem::path(dialog.m_strPreviewPage).parent_path() / "~player.swf", error);
    };
    // Posted rather than sent, so the step returns before the preview is built. That is why each
    // size is read in the step after the build.
    const auto build = [](HWND d) { PostMessage(d, WM_COMMAND, CEffectChooserFrame::ID_BUILD_PREVIEW, 0); };
    // Lives outside the steps because the first size is compared again in two later ones.
    std::uintmax_t alone = 0;
    Run(IDD_3D_EFFECTS, dialog,
        {[&](HWND d) {
             Choose(d, "Tossing");
             build(d);
         },
         [&](HWND d) {
             alone = movieSize();
             EXPECT_GT(alone, 0u);
             ClickButton(GetDlgItem(d, CEffectChooserFrame::kPreviewAll));
             build(d);
         },
         [&](HWND d) {
             EXPECT_GT(movieSize(), alone) << "the whole movie holds the other objects too";
             // A second click on the check box turns it off again, so the third build has the same
             // settings as the first and must give the same size.
             ClickButton(GetDlgItem(d, CEffectChooserFrame::kPreviewAll));
             build(d);
         },
         [&](HWND d) {
             EXPECT_EQ(movieSize(), alone) << "the object alone again";
             ClickButton(GetDlgItem(d, IDCANCEL));
         }});
}

TEST_F(ThreeDEffectDlgTest, AnObjectWithATransitionRefusesEveryChoice)
{
    shape->AddTransition(new CZoomIn);
    auto dialog = Dialog();
    // Run is not used here because the refusal also has to be queued before DoModal starts.
    driver.ExpectDialog(IDD_3D_EFFECTS, std::vector<DialogDriver::Script>{
                                            [&](HWND d) { Choose(d, "Spiral"); },
                                            [&](HWND d) {
                                                // Both the visible row and the dialog's own index
                                                // must be back at 0. If just one were reset, the
                                                // dialog would show one choice and hold another.
                                                EXPECT_EQ(GetListSelection(GetDlgItem(d, IDC_3D_LIST)), 0);
                                                EXPECT_EQ(dialog.m_nCurSel, 0);
                                                // The owner-drawn rows are drawn by the checked list.
                                                EXPECT_EQ(ui::CWnd::FromHandlePermanent(GetDlgItem(d, IDC_3D_LIST)),
                                                          &dialog.m_effectList);
                                                ClickButton(GetDlgItem(d, IDCANCEL));
                                            }});
    driver.ExpectMessage("Motion scripts cannot be used with regular fade, size, rotate, or spin effects.", IDOK);
    dialog.DoModal();
    Finish();
    EXPECT_EQ(shape->Get3dEffectCount(), 0);
    EXPECT_EQ(shape->GetTransitionCount(), 1);
}

TEST_F(ThreeDEffectDlgTest, TheMenuCommandAsksBeforeRemovingAnotherEffectAndOpensTheChooser)
{
    // The command works on the selected object, so the selection is set before the command is
    // asked whether it is enabled.
    SelectOnly(record);
    ASSERT_TRUE(frame.QueryCommand(k3dCommand).m_bEnabled);
    shape->AddTransition(new CZoomIn);
    // No chooser is queued for this run, because the answer No has to end the command before one
    // opens.
    driver.ExpectMessage("A 3D effect cannot be applied to the selected object because it already has an effect.", IDNO);
    frame.RunCommand(k3dCommand);
    Finish();
    EXPECT_EQ(shape->GetTransitionCount(), 1) << "No keeps the other effect and opens nothing";

    driver.ExpectMessage("Would you like the other effect removed?", IDYES);
    // On the second run Yes takes the transition off first and the chooser follows, so the
    // expectations are queued in that order.
    driver.ExpectDialog(IDD_3D_EFFECTS, std::vector<DialogDriver::Script>{
                                            [&](HWND d) { Choose(d, "Orbital"); },
                                            [&](HWND d) { ClickButton(GetDlgItem(d, IDOK)); }});
    frame.RunCommand(k3dCommand);
    Finish();
    EXPECT_EQ(shape->GetTransitionCount(), 0);
    ASSERT_NE(Effect(), nullptr);
    EXPECT_EQ(Effect()->GetDisplayName(), "Orbital");
    EXPECT_EQ(frame.QueryCommand(k3dCommand).m_nCheck, 1) << "checked while the object has a 3D effect";
}

TEST_F(ThreeDEffectDlgTest, HexColourTextsReadAndWrittenRedFirst)
{
    // The pairs are ff, 80 and 00, which give red 255, green 128 and blue 0. Three different
    // values show up any swap of the channels.
    EXPECT_EQ(ColorOfHexParameterText("0xff8000"), ui::RGB(255, 128, 0));
    // Pure blue must fill the last pair; with the order reversed the text would be 0xff0000.
    EXPECT_EQ(HexColorParameterText(ui::RGB(0, 0, 255)), "0x0000ff");
    EXPECT_EQ(ColorOfHexParameterText("0x"), ui::RGB(0, 0, 0)) << "a short text gives black";
}

class ThreeDHtml5EffectsDlgTest : public ThreeDEffectDlgTest {
protected:
    // The catalogue is that of the program's folder.
    int dontShow = 1;
};

TEST_F(ThreeDHtml5EffectsDlgTest, AChoiceReachesTheObjectOnlyAtOkAndPreviewLeavesItsListAsItWas)
{
    // The pointer is kept because this chooser must leave the very same effect on the object until
    // OK, not just an equal one.
    auto* old = effects::Create3dEffectForKind(6042);
    shape->Add3dEffect(old);
    platform::ShellOpenRecorder opened;
    {
        C3DHtml5EffectsDlg dialog(*shape, &frame, &frame, doc, 0, dontShow, &frame);
        Run(IDD_3D_HTML5_EFFECTS, dialog,
            {[&](HWND d) {
                 EXPECT_EQ(GetListSelection(GetDlgItem(d, IDC_3D_LIST)), 0)
                     << "a 3D effect that is not a script-library one: No effect";
                 EXPECT_EQ(dialog.m_paramList.GetItemCount(), 0);
                 // Choose would pass on -1 for a missing name, so the row is checked first.
                 ASSERT_NE(RowOf(d, "Turn Around"), -1);
                 Choose(d, "Turn Around");
             },
             [&](HWND d) {
                 EXPECT_GT(dialog.m_paramList.GetItemCount(), 0);
                 EXPECT_EQ(shape->Get3dEffectAt(0), old) << "nothing changes before OK";
                 ClickButton(GetDlgItem(d, IDC_3D_REPLAY));
             },
             [&](HWND d) {
                 EXPECT_EQ(shape->Get3dEffectCount(), 1);
                 // Compared by address: a copy of the old effect put back after the preview would
                 // fail here.
                 EXPECT_EQ(shape->Get3dEffectAt(0), old) << "the preview puts the object's list back";
                 ClickButton(GetDlgItem(d, IDCANCEL));
             }});
    }
    EXPECT_EQ(shape->Get3dEffectAt(0), old) << "Cancel leaves the object as it was";

    {
        C3DHtml5EffectsDlg dialog(*shape, &frame, &frame, doc, 0, dontShow, &frame);
        Run(IDD_3D_HTML5_EFFECTS, dialog, {[&](HWND d) { Choose(d, "Turn Around"); },
                                           [&](HWND d) { ClickButton(GetDlgItem(d, IDOK)); }});
    }
    ASSERT_EQ(shape->Get3dEffectCount(), 1);
    const auto* chosen = dynamic_cast<const C3DHtml5Parameters*>(shape->Get3dEffectAt(0));
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->GetDefinitionId(), "pw-3dh-turnaround");
    // Checked outside the block, because the catalogue is gone from the document only once the
    // dialog has been destroyed.
    EXPECT_EQ(doc.Get3DHtml5ParametersCount(), 0) << "the catalogue goes with the dialog";

    // Reopened, the row of the object's effect is chosen; No effect and OK
    // remove it.
    {
        C3DHtml5EffectsDlg dialog(*shape, &frame, &frame, doc, 0, dontShow, &frame);
        Run(IDD_3D_HTML5_EFFECTS, dialog, {[&](HWND d) {
                                               EXPECT_EQ(GetListSelection(GetDlgItem(d, IDC_3D_LIST)),
                                                         RowOf(d, "Turn Around"));
                                               Choose(d, "No effect");
                                           },
                                           [&](HWND d) { ClickButton(GetDlgItem(d, IDOK)); }});
    }
    EXPECT_EQ(shape->Get3dEffectCount(), 0);
}

TEST_F(ThreeDHtml5EffectsDlgTest, TheFirstUseAdviceComesOnceAfterOpeningUntilTheUserStopsIt)
{
    platform::VirtualClock clock;
    dontShow = 0;
    // Both passes share dontShow. The first expects the advice and ticks its box, which sets the
    // variable to 1; the second then expects no timer and no advice.
    for (const bool expected : {true, false}) {
        C3DHtml5EffectsDlg dialog(*shape, &frame, &frame, doc, 0, dontShow, &frame);
        // The advice is due 500 ms after opening. At 499 the timer must still be waiting, and one
        // more millisecond sets it off.
        std::vector<DialogDriver::Script> steps{[&](HWND) { clock.Advance(499); },
                                                [&](HWND) {
                                                    EXPECT_EQ(dialog.m_nInfoTimer != 0, expected)
                                                        << "not yet due";
                                                    clock.Advance(1);
                                                },
                                                [&](HWND d) {
                                                    EXPECT_EQ(ui::CWnd::FromHandlePermanent(GetDlgItem(d, IDC_3D_LIST)),
                                                              &dialog.m_effectList);
                                                    ClickButton(GetDlgItem(d, IDCANCEL));
                                                }};
        driver.ExpectDialog(IDD_3D_HTML5_EFFECTS, std::move(steps));
        // Queued after the chooser because the advice comes up while the chooser is open. The
        // second pass leaves it out.
        if (expected)
            driver.ExpectDialog(IDD_INFO_ASK_AGAIN, std::vector<DialogDriver::Script>{[](HWND d) {
                EXPECT_NE(GetWindowText(d).find("3D Html5 Effects"), std::string::npos);
                ClickButton(GetDlgItem(d, IDC_DONT_SHOW_AGAIN));
                ClickButton(GetDlgItem(d, IDCANCEL));  // Close
            }});
        dialog.DoModal();
        Finish();
        EXPECT_EQ(dontShow, 1) << "the user's Don't show again is kept";
    }
}

}  // namespace
