// The filter dialog without a display: which row a delete leaves chosen,
// when up and down are offered, that every change previews the working list
// on the object while Cancel gives it back what it had, and that OK keeps
// the working list and marks the document changed.
#include "AppTestSupport.h"

#include "app/dialogs/FilterEffectsDlg.h"
#include "effectdialogs.h"
#include "effects/FilterEffects.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"

namespace {

using namespace platform;

// Runs the filter dialog modally through scripts that act on its window handle, and compares the
// list box, the dialog's m_nCurSel and the filters on the shape itself. The fixture opens a
// document in a main frame and empties the first shape of key frame 0, so a test starts from the
// filters it adds. The dialog works on that shape while it is open, so ShapeFilters called inside
// a step shows the preview and called after Run shows what Cancel or OK left. The last step has to
// close the dialog, since Run waits in DoModal.
class FilterEffectsDlgTest : public AppTest {
protected:
    FilterEffectsDlgTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        SetNumber("nSkillLevel", 33096);
        CopyProgramFile("Bin/convolution_matrices.txt");
        OpenStepsInMainFrame(doc, frame);
        shape = doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes().front()->GetShape();
        shape->DeleteFilterEffectsV8();
    }
    // The body runs before the members are destroyed, so the application has let go of the frame
    // by the time `frame` itself goes.
    ~FilterEffectsDlgTest() override { app.SetMainFrame(nullptr); }

    // The shape's filters as their names, in order.
    std::vector<std::string> ShapeFilters() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < shape->GetFilterEffectV8Count(); ++i)
            names.push_back(shape->GetFilterEffectV8At(i)->GetDisplayName());
        return names;
    }
    // The raw pointers are handed over to the shape; nothing here deletes them. The order added is
    // the order the dialog lists: Blur, Glow, Drop shadow.
    void GiveThree()
    {
        shape->AddFilterEffectV8(new CBlurFilter);
        shape->AddFilterEffectV8(new CGlowFilter);
        shape->AddFilterEffectV8(new CDropShadowFilter);
    }
    // Sent, not posted, so the handler has finished when this returns. A zero high word and no
    // control handle let the same call stand for a button click or a menu item.
    static void Command(HWND d, UINT id) { SendMessage(d, WM_COMMAND, id, 0); }
    static bool Enabled(HWND d, int id) { return IsWindowEnabled(GetDlgItem(d, id)); }
    void Run(CFilterEffectsDlg& dialog, std::vector<DialogDriver::Script> steps)
    {
        driver.ExpectDialog(IDD_FILTER_EFFECTS, std::move(steps));
        dialog.DoModal();
        for (const std::string& failure : driver.Failures())
            ADD_FAILURE() << failure;
    }

    CZevDoc doc;
    CMainFrame frame{app};
    DialogDriver driver;
    CShapeParent* shape = nullptr;
};

// After a delete the chosen row is the larger of chosen - 1 and 0, or -1 once the list is empty:
// row 2 of three gives 1, row 0 gives 0, the single row gives -1. The filters are alike, so counts
// and rows are checked, not which filter went.
TEST_F(FilterEffectsDlgTest, ADeleteLeavesTheRowAboveOrTheFirstChosen)
{
    struct Case {
        const char* what;
        int filters, chosen, rowsAfter, chosenAfter;
    } cases[] = {
        {"row 0 of three: the new row 0", 3, 0, 2, 0},
        {"the last of three: row 1", 3, 2, 2, 1},
        {"the only one: none", 1, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shape->DeleteFilterEffectsV8();
        for (int i = 0; i < c.filters; ++i)
            shape->AddFilterEffectV8(new CBlurFilter);
        CFilterEffectsDlg dialog(*shape, &frame, &frame, &doc, 0, &frame);
        Run(dialog, {[&](HWND d) {
                         const HWND list = GetDlgItem(d, IDC_FILTER_LIST);
                         // Setting the selection from code does not make a list box notify its
                         // parent, so the LBN_SELCHANGE a user's click would cause is sent by
                         // hand.
                         SelectListItem(list, c.chosen);
                         SendMessage(d, WM_COMMAND, MAKEWPARAM(IDC_FILTER_LIST, LBN_SELCHANGE),
                                     reinterpret_cast<LPARAM>(list));
                     },
                     [&](HWND d) { Command(d, IDC_FILTER_DELETE); },
                     [&](HWND d) {
                         const HWND list = GetDlgItem(d, IDC_FILTER_LIST);
                         EXPECT_EQ(static_cast<int>(GetListItems(list).size()), c.rowsAfter);
                         EXPECT_EQ(dialog.m_nCurSel, c.chosenAfter);
                         EXPECT_EQ(GetListSelection(list), c.chosenAfter);
                         EXPECT_EQ(ShapeFilters().size(), static_cast<size_t>(c.rowsAfter))
                             << "the preview put the working list on the object";
                         EXPECT_EQ(Enabled(d, IDC_FILTER_DELETE), c.chosenAfter != -1);
                         Command(d, IDCANCEL);
                     }});
        EXPECT_EQ(ShapeFilters().size(), static_cast<size_t>(c.filters)) << "Cancel gives the filters back";
    }
}

TEST_F(FilterEffectsDlgTest, UpAndDownAreOfferedWhereTheChosenRowCanMove)
{
    GiveThree();
    CFilterEffectsDlg dialog(*shape, &frame, &frame, &doc, 0, &frame);
    auto choose = [](HWND d, int row) {
        const HWND list = GetDlgItem(d, IDC_FILTER_LIST);
        SelectListItem(list, row);
        SendMessage(d, WM_COMMAND, MAKEWPARAM(IDC_FILTER_LIST, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    };
    Run(dialog, {[&](HWND d) {
                     EXPECT_EQ(GetListItems(GetDlgItem(d, IDC_FILTER_LIST)),
                               (std::vector<std::string>{"Blur", "Glow", "Drop shadow"}));
                     EXPECT_EQ(dialog.m_nCurSel, 0) << "the first filter is chosen on opening";
                     EXPECT_FALSE(Enabled(d, IDC_FILTER_UP));
                     EXPECT_TRUE(Enabled(d, IDC_FILTER_DOWN));
                     choose(d, 2);
                 },
                 [&](HWND d) {
                     EXPECT_TRUE(Enabled(d, IDC_FILTER_UP));
                     EXPECT_FALSE(Enabled(d, IDC_FILTER_DOWN));
                     Command(d, IDC_FILTER_UP);
                 },
                 [&](HWND d) {
                     EXPECT_EQ(GetListItems(GetDlgItem(d, IDC_FILTER_LIST)),
                               (std::vector<std::string>{"Blur", "Drop shadow", "Glow"}));
                     EXPECT_EQ(dialog.m_nCurSel, 1) << "the moved filter stays chosen";
                     Command(d, IDCANCEL);
                 }});
}

// Add, move and delete, each previewed on the object, then Cancel or OK.
TEST_F(FilterEffectsDlgTest, CancelGivesBackWhatTheObjectHadAndOkKeepsTheWorkingList)
{
    struct Case {
        const char* what;
        UINT button;
        std::vector<std::string> after;
        bool modified;
    } cases[] = {
        {"Cancel", IDCANCEL, {"Blur", "Glow", "Drop shadow"}, false},
        {"OK", IDOK, {"Bevel", "Blur", "Drop shadow"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shape->DeleteFilterEffectsV8();
        GiveThree();
        // Cleared after the shape is filled, so a flag found set at the end comes from the dialog
        // and not from the preparation.
        doc.SetModifiedFlag(0);
        CFilterEffectsDlg dialog(*shape, &frame, &frame, &doc, 0, &frame);
        Run(dialog, {[&](HWND d) { Command(d, 33228); },  // "Bevel" from the add pop-up
                     [&](HWND d) {
                         EXPECT_EQ(dialog.m_nCurSel, 3) << "the added filter is chosen";
                         EXPECT_GT(dialog.m_paramList.GetItemCount(), 0) << "with its rows";
                         EXPECT_EQ(ShapeFilters().size(), 4u) << "and previewed at once";
                         // The new filter stands at the end, row 3, and climbs 3, 2, 1, 0, which
                         // makes the list Bevel, Blur, Glow, Drop shadow. Row 2, deleted in the
                         // next step, is therefore Glow.
                         for (int i = 0; i < 3; ++i)
                             Command(d, IDC_FILTER_UP);
                     },
                     [&](HWND d) {
                         const HWND list = GetDlgItem(d, IDC_FILTER_LIST);
                         SelectListItem(list, 2);
                         SendMessage(d, WM_COMMAND, MAKEWPARAM(IDC_FILTER_LIST, LBN_SELCHANGE),
                                     reinterpret_cast<LPARAM>(list));
                         Command(d, IDC_FILTER_DELETE);
                     },
                     [&](HWND d) {
                         EXPECT_EQ(ShapeFilters(), (std::vector<std::string>{"Bevel", "Blur", "Drop shadow"}));
                         // Both cases are identical up to here, so the difference in filters and
                         // modified flag below is down to this button alone.
                         Command(d, c.button);
                     }});
        EXPECT_EQ(ShapeFilters(), c.after);
        EXPECT_EQ(doc.IsModified() != 0, c.modified);
    }
}

// A value typed into the grid reaches the filter the object gets.
TEST_F(FilterEffectsDlgTest, AnEditedRowIsReadBackIntoTheFilter)
{
    shape->AddFilterEffectV8(new CBlurFilter);
    CFilterEffectsDlg dialog(*shape, &frame, &frame, &doc, 0, &frame);
    Run(dialog, {[&](HWND d) {
                     CFilterEffectParmList& grid = dialog.m_paramList;
                     // A failed ASSERT leaves just this lambda; the next step still presses OK, so
                     // the dialog does not stay open.
                     ASSERT_GT(grid.GetItemCount(), 0);
                     grid.GetItem(0)->SetValueText("17");
                     // No user types here, so the test plays the grid's part: it names row 0 as
                     // the last one edited and sends the command itself.
                     grid.m_nLastRow = 0;
                     Command(d, 836);
                 },
                 [&](HWND d) { Command(d, IDOK); }});
    // Checked before the filter is fetched by index and cast without a type check; the shape held
    // a single blur filter and no step adds another.
    ASSERT_EQ(shape->GetFilterEffectV8Count(), 1);
    EXPECT_EQ(static_cast<CBlurFilter*>(shape->GetFilterEffectV8At(0))->m_nBlurX, 17);
}

// The program's kernels reach the convolution filter's choice on the first
// opening; the buttons show their pictures and the list takes the list font.
TEST_F(FilterEffectsDlgTest, TheConvolutionFilterOffersTheProgramsKernels)
{
    ASSERT_EQ(app.GetConvolutionMatrixCount(), 0) << "nothing is read before a filter dialog opens";
    CFilterEffectsDlg dialog(*shape, &frame, &frame, &doc, 0, &frame);
    Run(dialog, {[&](HWND d) {
                     // BM_GETIMAGE with 0 asks for a bitmap and returns 0 for a button that has
                     // none.
                     for (const int id : {IDC_FILTER_HELP, IDC_FILTER_ADD, IDC_FILTER_DELETE, IDC_FILTER_UP, IDC_FILTER_DOWN})
                         EXPECT_NE(SendMessage(GetDlgItem(d, id), BM_GETIMAGE, 0, 0), 0) << "picture on " << id;
                     EXPECT_EQ(reinterpret_cast<HFONT>(SendMessage(GetDlgItem(d, IDC_FILTER_LIST), WM_GETFONT, 0, 0)),
                               dialog.m_listFont.GetSafeHandle());
                     Command(d, 6110);  // "Convolution" from the add pop-up
                 },
                 [&](HWND d) {
                     std::vector<std::string> kernels;
                     // Choices are gathered over all rows, so an extra choice list on another row
                     // would make the comparison below fail as well.
                     for (int row = 0; row < dialog.m_paramList.GetItemCount(); ++row) {
                         const properties::CPropertyItem* item = dialog.m_paramList.GetItem(row);
                         for (int i = 0; i < item->GetChoiceCount(); ++i) {
                             std::string text;
                             item->GetChoiceText(i, text);
                             kernels.push_back(text);
                         }
                     }
                     EXPECT_EQ(kernels, (std::vector<std::string>{"Identity", "Sharpen", "Smooth", "Blur", "Emboss",
                                                                  "Edges"}));
                     // A new filter's kernel is one of them, and its row names it.
                     std::string shown;
                     for (int row = 0; row < dialog.m_paramList.GetItemCount(); ++row)
                         if (const properties::CPropertyItem* item = dialog.m_paramList.GetItem(row);
                             item->GetChoiceCount() > 0)
                             item->GetDisplayText(shown);
                     EXPECT_EQ(shown, "Smooth");
                     Command(d, IDCANCEL);
                 }});
    // front() is reached on failure alone: the streamed part of a passing expectation is not
    // evaluated, so an empty list does no harm.
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text;
}

TEST(ColorParameterText, TravelsAsOpaqueArgbDecimal)
{
    // The input holds red in its low byte, the text in the third: 0x0000FF becomes 0xFFFF0000 with
    // full alpha, 4294901760 in decimal. Reading back drops the alpha and swaps red and blue
    // again.
    EXPECT_EQ(ColorParameterText(0x0000FF), "#4294901760");  // pure red
    EXPECT_EQ(ColorOfParameterText("#4278190335"), 0xFF0000u);  // pure blue, as 0x00BBGGRR
    EXPECT_EQ(ColorOfParameterText(ColorParameterText(0x336699)), 0x336699u);
}

}  // namespace
