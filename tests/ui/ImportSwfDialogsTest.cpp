/*
 * Walks through the dialogs of an SWF import with scripted clicks and checks the values they leave
 * in their members. The mode dialog opens nested option dialogs, so scripts for all three are
 * queued before its DoModal runs. The second test covers the folder prompt and then the progress
 * report, which shares a flag with its caller and is fed from inside its own script.
 */
#include <gtest/gtest.h>

#include "platform/RegistryStore.h"
#include "platform/ui/DialogDriver.h"
#include "resource.h"
#include "ui/dialogs/ImportSwfDialogs.h"

using namespace platform;

namespace {

class ImportSwfDialogs : public ::testing::Test {
protected:
    // store is declared before scoped, so it is built before scoped receives it and destroyed
    // after scoped is gone. Keep that order of the members.
    ImportSwfDialogs() : scoped(store) { SetScreenDpi(96); }
    void TearDown() override {
        EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
        ResetWindowLayer();
    }
    RegistryStore store;
    ScopedRegistryStore scoped;
    DialogDriver driver;
};

TEST_F(ImportSwfDialogs, EachModeOffersOnlyItsOwnOptionsAndKeepsWhatTheyChose) {
    // The first argument is the mode: with 1 the editable button starts out checked. After the
    // switch to the object mode, m_nImportMode ends as 0.
    CImportSwfWarningsDlg dialog(1, 0, 0, 0, 0);
    // The first two scripts each end with the click that opens a nested dialog; the third presses
    // OK on the outer one.
    driver.ExpectDialog(IDD_IMPORT_SWF, std::vector<DialogDriver::Script>{
        [](HWND d) {
            EXPECT_EQ(SendMessage(GetDlgItem(d, IDC_IMPORT_AS_EDITABLE), BM_GETCHECK), 1);
            EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, IDC_EDITABLE_OPTIONS)));
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, IDC_OBJECT_OPTIONS)));
            ClickButton(GetDlgItem(d, IDC_EDITABLE_OPTIONS));
        },
        [](HWND d) {
            ClickButton(GetDlgItem(d, IDC_IMPORT_AS_OBJECT));
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, IDC_EDITABLE_OPTIONS)));
            EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, IDC_OBJECT_OPTIONS)));
            ClickButton(GetDlgItem(d, IDC_OBJECT_OPTIONS));
        },
        [](HWND d) { ClickButton(GetDlgItem(d, 1)); },
    });
    // The editable options: take the movie's size.
    driver.ExpectDialog(IDD_EDITABLE_SWF_OPTIONS, [](HWND d) {
        ClickButton(GetDlgItem(d, IDC_USE_SWF_SIZE));
        ClickButton(GetDlgItem(d, 1));
    });
    driver.ExpectDialog(IDD_SWF_OBJECT_OPTIONS, [](HWND d) {
        HWND list = GetDlgItem(d, IDC_FRAME_MAPPING);
        // Guards the index below. A failed ASSERT inside a lambda leaves the lambda and not the
        // test.
        ASSERT_EQ(GetListItems(list).size(), 3u);
        EXPECT_EQ(GetListItems(list)[0], "One Pellwick key frame for each swf frame");
        // Picks the third entry; its index comes back as m_nObjectOption3 == 2, while the ticked
        // override box comes back as m_nObjectOption2 == 1.
        SelectListItem(list, 2);
        ClickButton(GetDlgItem(d, IDC_OVERRIDE_LABELS));
        ClickButton(GetDlgItem(d, 1));
    });
    EXPECT_EQ(dialog.DoModal(), ui::IDOK);
    EXPECT_EQ(dialog.m_nImportMode, 0);
    // The editable choice survives although the dialog was closed in object mode.
    EXPECT_EQ(dialog.m_bUseSwfSize, 1);
    EXPECT_EQ(dialog.m_nObjectOption1, 0);
    EXPECT_EQ(dialog.m_nObjectOption2, 1);
    EXPECT_EQ(dialog.m_nObjectOption3, 2);
}

TEST_F(ImportSwfDialogs, TheFolderIsTakenAsTypedAndTheReportStopsTheImport) {
    EXPECT_EQ(CImportedSwfFolder::FolderOf("/movies/intro.swf"), "/movies");
    // A name without a slash gives an empty folder, not ".".
    EXPECT_EQ(CImportedSwfFolder::FolderOf("intro.swf"), "");
    CImportedSwfFolder folder(CImportedSwfFolder::FolderOf("/movies/intro.swf"));
    driver.ExpectDialog(IDD_IMPORTED_SWF_FOLDER, [](HWND d) {
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_SWF_FOLDER)), "/movies");
        // The typed text replaces the proposed folder; the result is the new path alone.
        TypeIntoEdit(GetDlgItem(d, IDC_SWF_FOLDER), "/tmp/media");
        ClickButton(GetDlgItem(d, 1));
    });
    EXPECT_EQ(folder.DoModal(), ui::IDOK);
    EXPECT_EQ(folder.m_strFolder, "/tmp/media");

    bool keepGoing = true;
    // The dialog keeps a pointer to the flag, so keepGoing must outlive it.
    CSwfImportProgressDlg report(10, &keepGoing);
    driver.ExpectDialog(IDD_SWF_IMPORT_REPORT, [&](HWND d) {
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_IMPORT_STATUS)), "Importing...");
        // The report is updated while its modal loop runs, so the texts read below are those of
        // the live window.
        report.AddMissingElement("Missing button sound");
        report.SetProgress(4);
        report.ShowDone();
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_IMPORT_STATUS)), "Done");
        // Id 2 is the standard cancel button, which reads "Close" once the work is done.
        EXPECT_EQ(GetWindowText(GetDlgItem(d, 2)), "Close");
        EXPECT_EQ(GetListItems(GetDlgItem(d, IDC_MISSING_ELEMENTS)),
                  std::vector<std::string>{"Missing button sound"});
        ClickButton(GetDlgItem(d, 2));
    });
    report.DoModal();
    EXPECT_TRUE(report.HasMissingElements());
    EXPECT_EQ(report.m_nPosition, 4);
    EXPECT_FALSE(keepGoing);
}

}  // namespace
