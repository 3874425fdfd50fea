// The capture dialogs as a user fills them in: the count that follows the
// interval, the ranges refused, the folder "Next" needs, the numbering of
// capture files.
#include <gtest/gtest.h>

#include "capture.h"
#include "common/Registry.h"
#include "platform/Messages.h"
#include "platform/RegistryStore.h"
#include "platform/process/Process.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "render/surface/DibSurface.h"
#include "ui/Paint.h"
#include "ui/dialogs/CaptureDialogs.h"
#include "resource.h"

using namespace platform;

namespace {

// Tests queue the dialogs and messages they expect on the driver and then call DoModal, which
// plays them. The driver gathers mismatches instead of stopping, and they come to light when the
// test is torn down.
class CaptureDialogs : public ::testing::Test {
protected:
    // A fixed resolution keeps the dialogs' layout independent of the screen's own setting.
    CaptureDialogs() { SetScreenDpi(96); }
    void TearDown() override {
        // Comparing with an empty list, rather than asking whether it is empty, prints the
        // failures' texts.
        EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
        ResetWindowLayer();
    }
    DialogDriver driver;
};

// This suite needs no windows and so no fixture. It has a name of its own because GoogleTest
// doesn't let TEST and TEST_F share one suite.
TEST(CaptureNumbers, OnlyAShortfallOfOneToFiveIsFilled) {
    struct Case {
        int number, digits;
        const char* text;
    } cases[] = {{1, 5, "00001"}, {2, 5, "00002"}, {10000, 5, "10000"}, {123456, 5, "123456"},
                 {1, 7, "1"},     {1, 6, "000001"}, {7, 2, "07"},       {12, 2, "12"}};
    // 1 in 6 digits lacks five and becomes "000001"; 1 in 7 lacks six and gets no zeros at all. A
    // number longer than the width, such as 123456 in 5, isn't cut.
    for (const Case& c : cases)
        EXPECT_EQ(CaptureNumberText(c.number, c.digits), c.text) << c.number << " " << c.digits;
    // Both ends are captured: 10 / 0.5 is 20 intervals and so 21 captures, and a duration of 0
    // still gives one.
    EXPECT_EQ(CaptureCountFor(10, 0.5), 21);
    EXPECT_EQ(CaptureCountFor(0, 0.1), 1);
    EXPECT_EQ(CaptureCountFor(2.5, 0.1), 26);
}

TEST_F(CaptureDialogs, MethodAndOptionsReturnTheChosenButtons) {
    CScreenCaptureMethods methods;
    driver.ExpectDialog(IDD_SCREEN_CAPTURE_METHODS, [](HWND d) {
        EXPECT_EQ(SendMessage(GetDlgItem(d, IDC_CAPTURE_FROM_BROWSER), BM_GETCHECK, 0, 0), BST_CHECKED);
        // The browser button is the one checked at the start, so the player has to be clicked for
        // the result to show a choice.
        ClickButton(GetDlgItem(d, IDC_CAPTURE_FROM_PLAYER));
        ClickButton(GetDlgItem(d, IDOK));
    });
    EXPECT_EQ(methods.DoModal(), IDOK);
    EXPECT_EQ(methods.m_nMethod, 1);

    CCaptureOptions options;
    driver.ExpectDialog(IDD_CAPTURE_OPTIONS, [](HWND d) {
        ClickButton(GetDlgItem(d, IDC_CAPTURE_PNG));
        ClickButton(GetDlgItem(d, IDC_CAPTURE_KEY_FRAMES));
        ClickButton(GetDlgItem(d, IDOK));
    });
    EXPECT_EQ(options.DoModal(), IDOK);
    EXPECT_EQ(options.m_nFormat, 2);
    EXPECT_EQ(options.m_nScope, 1);
}

// Ten seconds at half a second make 21 captures; a duration out of range or
// a count of 0 keeps the dialog open.
TEST_F(CaptureDialogs, SwfCaptureCountFollowsTheInterval) {
    CSwfCaptureOptions options(10.0f);
    driver.ExpectDialog(IDD_SWF_CAPTURE_OPTIONS, [&options](HWND d) {
        EXPECT_EQ(options.ToolTips().GetText(GetDlgItem(d, IDC_CAPTURE_HELP)), "Help");
        HWND interval = GetDlgItem(d, IDC_CAPTURE_INTERVAL);
        const std::vector<std::string> items = GetListItems(interval);
        // Fatal, because front() and back() below need a list that isn't empty.
        ASSERT_EQ(items.size(), 10u);
        EXPECT_EQ(items.front(), ".1");
        EXPECT_EQ(items.back(), "1.0");
        // The shortest interval is in force when the dialog opens: 10 / 0.1 + 1 = 101.
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_CAPTURE_COUNT)), "101");
        EXPECT_EQ(SendMessage(GetDlgItem(d, IDC_CAPTURE_PNG), BM_GETCHECK, 0, 0), BST_CHECKED);
        // Item 4 is half a second. The count has to change with the selection itself, before any
        // button is pressed.
        SelectListItem(interval, 4);
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_CAPTURE_COUNT)), "21");
        // One above the upper limit. The duration is put right before the count is spoiled, so
        // each refused OK meets one fault and the two messages come in a known order.
        SetWindowText(GetDlgItem(d, IDC_CAPTURE_DURATION), "10001");
        ClickButton(GetDlgItem(d, IDOK));
        EXPECT_TRUE(IsWindow(d));
        SetWindowText(GetDlgItem(d, IDC_CAPTURE_DURATION), "10");
        SetWindowText(GetDlgItem(d, IDC_CAPTURE_COUNT), "0");
        ClickButton(GetDlgItem(d, IDOK));
        EXPECT_TRUE(IsWindow(d));
        // The count still reads 0 from the step before, so it needs a valid value for the last OK
        // to pass.
        SetWindowText(GetDlgItem(d, IDC_CAPTURE_COUNT), "21");
        ClickButton(GetDlgItem(d, IDC_CAPTURE_JPG));
        ClickButton(GetDlgItem(d, IDOK));
    });
    // Nothing runs until DoModal, so messages can be queued after the dialog whose steps raise
    // them. The text is a piece of the message, enough to tell which limit was broken.
    driver.ExpectMessage("between 0 and 10000", IDOK);
    driver.ExpectMessage("between 1 and 10000", IDOK);
    EXPECT_EQ(options.DoModal(), IDOK);
    EXPECT_EQ(options.m_nIntervalIndex, 4);
    // The list starts at .1 and index 4 stands for .5 seconds, returned as 500 milliseconds.
    EXPECT_EQ(options.IntervalMs(), 500);
    EXPECT_EQ(options.m_nCaptureCount, 21);
    EXPECT_EQ(options.m_nFormat, 1);
    EXPECT_FLOAT_EQ(options.m_fDuration, 10.0f);
}

// "Next" wants a folder; the GIF form hides the correction.
TEST_F(CaptureDialogs, ExportCaptureOptionsNeedAFolder) {
    CExportAVI avi(IDD_EXPORT_AVI_CAPTURE, 3.0f);
    driver.ExpectDialog(IDD_EXPORT_AVI_CAPTURE, [](HWND d) {
        HWND interval = GetDlgItem(d, IDC_CAPTURE_INTERVAL);
        EXPECT_EQ(GetListItems(interval),
                  (std::vector<std::string>{".05", ".1", ".15", ".2", ".25", ".3", ".35", ".4", ".45", ".5"}));
        // The second entry, .1, is preset here and not the first, so choosing entry 0 below is a
        // real change: 3 / 0.05 + 1 = 61.
        EXPECT_EQ(GetWindowText(interval), ".1");
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_CAPTURE_CORRECTION)), "0%");
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(d, IDC_CAPTURE_CORRECTION)));
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, IDC_CAPTURE_SWF_FILE)));
        SelectListItem(interval, 0);
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_CAPTURE_COUNT)), "61");
        SelectListItem(GetDlgItem(d, IDC_CAPTURE_CORRECTION), 3);
        // Pressed with no folder given yet: the message appears and the dialog stays open with the
        // choices made so far.
        ClickButton(GetDlgItem(d, IDOK));
        EXPECT_TRUE(IsWindow(d));
        // The test doesn't create this folder; a path typed into the field is enough for OK.
        SetWindowText(GetDlgItem(d, IDC_CAPTURE_FOLDER), "/tmp/shots");
        ClickButton(GetDlgItem(d, IDOK));
    });
    driver.ExpectMessage("You didn't select/create a folder", IDOK);
    EXPECT_EQ(avi.DoModal(), IDOK);
    EXPECT_EQ(avi.IntervalMs(), 50);
    EXPECT_EQ(avi.m_nCaptureCount, 61);
    EXPECT_EQ(avi.m_strCaptureFolder, "/tmp/shots");
    // The correction is returned as a fraction, not as the percentage the list shows.
    EXPECT_NEAR(avi.Correction(), 0.2, 1e-9);
    EXPECT_EQ(avi.m_bCurrentMovie, 1);

    // A duration of 0 is accepted and leads to a single capture. This dialog is cancelled, so it
    // needs no folder and raises no message.
    CExportAVI gif(IDD_EXPORT_GIF_CAPTURE, 0.0f);
    driver.ExpectDialog(IDD_EXPORT_GIF_CAPTURE, [](HWND d) {
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, IDC_CAPTURE_CORRECTION)));
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_CAPTURE_COUNT)), "1");
        ClickButton(GetDlgItem(d, IDCANCEL));
    });
    EXPECT_EQ(gif.DoModal(), IDCANCEL);
}

}  // namespace

namespace {

// The delay keeps to 5 .. 10000 ms; the converter's folder comes from the
// settings.
TEST_F(CaptureDialogs, GifOptionsKeepTheDelayInRange) {
    // The settings go to a store of the test's own, declared before the scope that installs it so
    // that it outlives that scope.
    RegistryStore store;
    ScopedRegistryStore scoped(store);
    // Written before the dialog exists, which shows this folder as soon as it opens.
    CRegistry().WriteString("Software\\Pellwick", "ImageMagickFolder", "/opt/magick");
    CGifExportOptions options(62);
    driver.ExpectDialog(IDD_GIF_EXPORT_OPTIONS, [](HWND d) {
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_GIF_DELAY)), "62");
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_GIF_CONVERT_FOLDER)), "/opt/magick");
        const std::vector<std::string> loops = GetListItems(GetDlgItem(d, IDC_GIF_LOOPS));
        // "infinite" at 0 and "10" at 10 make the index equal to the number of loops, so item 3
        // means three.
        ASSERT_EQ(loops.size(), 11u);
        EXPECT_EQ(loops.front(), "infinite");
        EXPECT_EQ(loops.back(), "10");
        // One below the lower limit: OK is refused once, and 250 then passes.
        SetWindowText(GetDlgItem(d, IDC_GIF_DELAY), "4");
        ClickButton(GetDlgItem(d, IDOK));
        EXPECT_TRUE(IsWindow(d));
        SetWindowText(GetDlgItem(d, IDC_GIF_DELAY), "250");
        SelectListItem(GetDlgItem(d, IDC_GIF_LOOPS), 3);
        ClickButton(GetDlgItem(d, IDOK));
    });
    driver.ExpectMessage("between 5 and 10000", IDOK);
    EXPECT_EQ(options.DoModal(), IDOK);
    EXPECT_EQ(options.m_nDelay, 250u);
    EXPECT_EQ(options.m_nLoopsIndex, 3);
    EXPECT_EQ(options.m_strConvertFolder, "/opt/magick");
}

}  // namespace

namespace {

// Browse... asks for the converter's folder under the chooser's caption;
// a folder without the converter is refused and emptied, and the folder
// shown is kept in the settings either way.
TEST_F(CaptureDialogs, GifOptionsBrowseRefusesAFolderWithoutTheConverter) {
    RegistryStore store;
    ScopedRegistryStore scoped(store);
    CGifExportOptions options(62);
    std::string caption;
    driver.ExpectDialog(IDD_GIF_EXPORT_OPTIONS, [&](HWND d) {
        // The chooser opens from within the outer dialog's steps, so its own steps are queued
        // here, before the click on Browse that needs them.
        driver.ExpectDialog(IDD_FOLDER_BROWSER, [&](HWND chooser) {
            caption = GetWindowText(chooser);
            SetWindowText(GetDlgItem(chooser, IDC_PATH_EDIT), "/");
            ClickButton(GetDlgItem(chooser, IDOK));
        });
        driver.ExpectMessage("isn't in the folder you selected -- select another.", IDOK);
        // The click returns after both the chooser and the message have been dealt with, so the
        // folder field can be read straight away.
        ClickButton(GetDlgItem(d, IDC_GIF_BROWSE));
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_GIF_CONVERT_FOLDER)), "");
        ClickButton(GetDlgItem(d, IDCANCEL));
    });
    EXPECT_EQ(options.DoModal(), IDCANCEL);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_EQ(caption, "Select Folder");
    // A starting value that differs from the expected one: an empty result then proves that an
    // empty folder was stored, even though the dialog was cancelled.
    std::string kept = "unset";
    EXPECT_TRUE(CRegistry().ReadString("Software\\Pellwick", "ImageMagickFolder", kept));
    EXPECT_EQ(kept, "");
}

}  // namespace

namespace {

// The link shows its address without the scheme and opens it; the second
// one stays hidden.
TEST_F(CaptureDialogs, AddAudioLinksToTheTool) {
    // Set up before the dialog runs, so that the link's command is recorded for the checks at the
    // end.
    ShellOpenRecorder opened;
    CAddAudioToAVI dialog;
    driver.ExpectDialog(IDD_ADD_AUDIO_TO_AVI, [](HWND d) {
        HWND link = GetDlgItem(d, IDC_ADD_AUDIO_LINK);
        EXPECT_EQ(GetWindowText(link), "packages.debian.org/stable/ffmpeg");
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, IDC_ADD_AUDIO_LINK2)));
        CDibSurface picture;  // the link measures its text when painted
        ASSERT_TRUE(ui::PaintWindow(d, picture));
        // The point lies just inside the link's corner and is turned into screen coordinates for
        // the injected click. The queue is pumped before OK, so the link acts while its dialog
        // still exists.
        InjectMouseDown(ClientToScreen(link, POINT{3, 3}));
        PumpPostedMessages();
        ClickButton(GetDlgItem(d, IDOK));
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(opened.opened.size(), 1u);
    // The caption leaves out the scheme, but the command must carry the full address.
    EXPECT_EQ(opened.opened[0], (std::vector<std::string>{"xdg-open", "https://packages.debian.org/stable/ffmpeg"}));
}

}  // namespace
