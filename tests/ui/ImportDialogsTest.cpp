/*
 * Runs the small import dialogs through scripted input and compares what they show and return. For
 * a modal dialog the test first registers a script with the driver and then calls DoModal, which
 * blocks until the script has closed the dialog. The file dialog is created without a modal loop
 * instead, so its list can be read directly. Script mismatches gather in the driver and surface in
 * TearDown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "importdialogs.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/ListView.h"
#include "ui/dialogs/ImportDialogs.h"

using namespace platform;

namespace {

class ImportDialogs : public ::testing::Test {
protected:
    void SetUp() override { SetScreenDpi(96); }
    void TearDown() override
    {
        // Comparing with an empty vector, rather than testing for emptiness, makes a failure print
        // the messages the driver collected.
        EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
        ResetWindowLayer();
    }
    DialogDriver driver;
};

// The dialog opens on "2 to 1"; the button clicked last is the level OK
// gives back, and Cancel gives none.
TEST_F(ImportDialogs, ReductionInPointsGivesTheLevelClickedLast)
{
    // The default button comes last in the table, to show that going back to it gives level 1
    // again.
    const struct {
        int button;
        int level;
    } cases[] = {{IDC_REDUCE_NONE, 0}, {IDC_REDUCE_4_TO_1, 2}, {IDC_REDUCE_9_TO_1, 3}, {IDC_REDUCE_2_TO_1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        CWmfOptions options;
        // Registered before DoModal because that call does not return while the dialog is open.
        // The capture by reference is fine, as c and options outlive the call.
        driver.ExpectDialog(IDD_WMF_OPTIONS, [&](HWND d) {
            EXPECT_EQ(GetWindowText(d), "Reduction in Points");
            EXPECT_EQ(SendMessage(GetDlgItem(d, IDC_REDUCE_2_TO_1), BM_GETCHECK), 1);
            EXPECT_EQ(SendMessage(GetDlgItem(d, IDC_REDUCE_NONE), BM_GETCHECK), 0);
            // Moves the choice off the default first. Without this click the 2 to 1 case would
            // pass even if its button did nothing, since level 1 is where the dialog opens.
            ClickButton(GetDlgItem(d, IDC_REDUCE_9_TO_1));
            ClickButton(GetDlgItem(d, c.button));
            // Control id 1 is the standard id of OK.
            ClickButton(GetDlgItem(d, 1));
        });
        EXPECT_EQ(options.DoModal(), ui::IDOK);
        EXPECT_EQ(options.m_nLevel, c.level);
    }
    CWmfOptions cancelled;
    driver.ExpectDialog(IDD_WMF_OPTIONS, [](HWND) { InjectKey(VK_ESCAPE); });
    EXPECT_EQ(cancelled.DoModal(), ui::IDCANCEL);
}

// The warnings dialog has no buttons: it shows the log and Escape closes it.
TEST_F(ImportDialogs, ImportWarningsShowTheLogAndCloseOnEscape)
{
    CImportErrorsDlg warnings("Unsupported element: filter\r\nUnsupported element: mask");
    driver.ExpectDialog(IDD_IMPORT_WARNINGS, [](HWND d) {
        EXPECT_EQ(GetWindowText(d), "Import Warnings");
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_IMPORT_WARNINGS_TEXT)),
                  "Unsupported element: filter\r\nUnsupported element: mask");
        InjectKey(VK_ESCAPE);
    });
    EXPECT_EQ(warnings.DoModal(), ui::IDCANCEL);
}

// The file dialog of File > Import Vector Graphic carries its own caption
// and offers the drawings of the folder, not its other files.
TEST_F(ImportDialogs, TheImportFileDialogIsCaptionedAndShowsDrawings)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(PELLWICK_BUILD_DIR) / "import-dialog-test";
    // Clears what an interrupted earlier run may have left, since an extra drawing would change
    // the expected list.
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The upper case extension of b.WMF checks that the pattern *.wmf matches regardless of case;
    // e.png and f.zev match no pattern.
    for (const char* name : {"a.svg", "b.WMF", "c.emf", "d.eps", "e.png", "f.zev"})
        std::ofstream(folder / name) << "x";
    CImportDlg dialog("Import Vector Graphic (Clip Art)", true, "", "",
                      CImportDlg::OFN_HIDEREADONLY | ui::CFileDialog::OFN_PATHMUSTEXIST,
                      "All Formats|*.eps;*.emf;*.dxf;*.svg;*.wmf|SVG (Scalable Vector Graphics)|*.svg||");
    // Has to be set before Create, as the list is read straight afterwards.
    dialog.m_InitialFolder = folder.string();
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(GetWindowText(dialog.GetSafeHwnd()), "Import Vector Graphic (Clip Art)");
    std::vector<std::string> shown;
    for (int i = 0; i < ListViewGetItemCount(dialog.List()); ++i)
        shown.push_back(ListViewGetItemText(dialog.List(), i));
    // The first filter is in force: under the second, *.svg, a.svg alone would be listed.
    EXPECT_EQ(shown, (std::vector<std::string>{"a.svg", "b.WMF", "c.emf", "d.eps"}));
    dialog.Close();
    fs::remove_all(folder);
}

}  // namespace
