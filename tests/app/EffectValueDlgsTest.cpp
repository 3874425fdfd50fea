// The small value dialogs without a display: the zoom's percentage and key
// frames, the star's points, a slider's range and a fill's offsets, each
// refusing what it cannot take and keeping the dialog open.
#include "AppTestSupport.h"

#include <string>

#include "app/dialogs/TransitionDlgs.h"
#include "editing/dialogs/ShapeDialogs.h"
#include "effectdialogs.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/UpDown.h"
#include "shapedialogs.h"
#include "ui/dialogs/ValueDialogs.h"
#include "valuedialogs.h"

namespace {

using namespace platform;

// These dialogs take their start values in the constructor and leave their results in members, so
// the fixture needs no document or frame, only the driver and shorthands for the controls.
class EffectValueDlgsTest : public AppTest {
protected:
    static std::string Text(HWND d, int id) { return GetWindowText(GetDlgItem(d, id)); }
    // Replaces the whole text rather than adding to it. The dialog reacts as it does to typing,
    // which is how 150 becomes 100 before OK is pressed.
    static void Type(HWND d, int id, const char* text) { SetWindowText(GetDlgItem(d, id), text); }
    static void Click(HWND d, int id) { ClickButton(GetDlgItem(d, id)); }
    // The point 0, 0 is the control's top left corner, which belongs to the up arrow. The release
    // ends the press, so one call makes one step.
    static void UpArrow(HWND d, int id)
    {
        SendMessage(GetDlgItem(d, id), WM_LBUTTONDOWN, 0, 0);
        SendMessage(GetDlgItem(d, id), WM_LBUTTONUP, 0, 0);
    }
    void Finish()
    {
        for (const std::string& failure : driver.Failures())
            ADD_FAILURE() << failure;
    }
    DialogDriver driver;
};

}  // namespace

// The percentage handed in is selected; a chosen entry is the result; the
// key frames keep to 0..100 as typed or stepped and 0 is refused at OK.
TEST_F(EffectValueDlgsTest, TheZoomTakesTheChosenPercentageAndKeepsItsFramesInRange)
{
    CZoomEffectDlg dialog("Initial Zoom In", 2, 5000, 1, 1);
    driver.ExpectDialog(IDD_ZOOM_EFFECT, std::vector<DialogDriver::Script>{
        [&](HWND d) {
            EXPECT_EQ(GetWindowText(d), "Initial Zoom In");
            const HWND list = GetDlgItem(d, IDC_ZOOM_PERCENT);
            EXPECT_EQ(SendMessage(list, CB_GETCOUNT, 0, 0), 24);
            EXPECT_EQ(GetWindowText(list), "5000");
            EXPECT_TRUE(IsWindowVisible(GetDlgItem(d, IDC_TRANSITION_ADD_FRAMES)));
            // Entry 0 is 200 percent, as the result after DoModal confirms.
            SelectListItem(list, 0);
            Type(d, IDC_TRANSITION_FRAMES, "150");
            EXPECT_EQ(Text(d, IDC_TRANSITION_FRAMES), "100") << "typed past 100";
            UpArrow(d, IDC_TRANSITION_SPIN);
            EXPECT_EQ(Text(d, IDC_TRANSITION_FRAMES), "100") << "stepped past 100";
            // Stepping from 7 to 8 shows that the arrow works, so the 100 above stayed because of
            // the limit.
            Type(d, IDC_TRANSITION_FRAMES, "7");
            UpArrow(d, IDC_TRANSITION_SPIN);
            EXPECT_EQ(Text(d, IDC_TRANSITION_FRAMES), "8");
            // 0 lies within the range kept while typing and is refused only at OK. The dialog
            // stays open, and the second step goes on in it with the percentage already chosen.
            Type(d, IDC_TRANSITION_FRAMES, "0");
            Click(d, IDOK);
        },
        [&](HWND d) {
            Type(d, IDC_TRANSITION_FRAMES, "3");
            Click(d, IDOK);
        }});
    // Queued before DoModal, since the message comes up while the dialog is running. One refusal
    // is expected, so the OK with 3 frames must raise no message.
    driver.ExpectMessage("", IDOK);  // 0 key frames: the range message
    EXPECT_EQ(dialog.DoModal(), IDOK);
    Finish();
    EXPECT_EQ(dialog.m_nPercent, 200);
    EXPECT_EQ(dialog.m_strPercent, "200");
    EXPECT_EQ(dialog.m_nFrames, 3);

    // Shown for a change: no "Add frames if needed", and its value stays;
    // a percentage the list lacks stays as handed in.
    CZoomEffectDlg modify("Final Zoom Out", 4, 250, 0, 0);
    driver.ExpectDialog(IDD_ZOOM_EFFECT, [&](HWND d) {
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, IDC_TRANSITION_ADD_FRAMES)));
        // -1 means that no entry is selected. OK must then leave the percentage alone instead of
        // reading it from the list.
        EXPECT_EQ(SendMessage(GetDlgItem(d, IDC_ZOOM_PERCENT), CB_GETCURSEL, 0, 0), -1);
        Click(d, IDOK);
    });
    EXPECT_EQ(modify.DoModal(), IDOK);
    Finish();
    EXPECT_EQ(modify.m_nPercent, 250);
    EXPECT_EQ(modify.m_bAddFrames, 0);
    EXPECT_EQ(modify.m_nFrames, 4);
}

// The dialog takes and returns a list index, not a number of points: the index is the points less
// 5, so 3 shows 8, and 15, the last of 16 entries, shows 20.
TEST_F(EffectValueDlgsTest, TheStarListsFiveToTwentyPoints)
{
    editing::CStarDlg dialog(3);
    driver.ExpectDialog(IDD_STAR, [&](HWND d) {
        EXPECT_EQ(GetWindowText(d), "Star Shape");
        const HWND list = GetDlgItem(d, IDC_STAR_POINTS);
        EXPECT_EQ(SendMessage(list, CB_GETCOUNT, 0, 0), 16);
        EXPECT_EQ(GetWindowText(list), "8");
        SelectListItem(list, 15);
        EXPECT_EQ(GetWindowText(list), "20");
        Click(d, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    Finish();
    EXPECT_EQ(dialog.m_nPointsIndex, 15);
}

// A range refused keeps the dialog open with its message; the first
// accepted one is the result.
TEST_F(EffectValueDlgsTest, TheSliderRangeIsCheckedInOrder)
{
    const struct {
        const char *minimum, *maximum, *initial, *message;
    } refused[] = {
        {"10", "10", "10", "Minimum value cannot be greater than maximum value."},
        {"20", "10", "15", "Minimum value cannot be greater than maximum value."},
        {"5", "10", "3", "Initial value cannot be less than minimum value."},
        {"0", "10", "11", "Initial value cannot be greater than maximum value."},
        {"", "10", "5", "an integer."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(std::string(c.minimum) + " " + c.maximum + " " + c.initial);
        // A new dialog for each row. Its start values 1, 2, 1 all differ from the accepted 0, 100,
        // 100, so a result that was never stored can't pass.
        ui::CSliderSettingsDlg dialog(1, 2, 1);
        driver.ExpectDialog(IDD_SLIDER_VALUES, std::vector<DialogDriver::Script>{
            [&](HWND d) {
                EXPECT_EQ(GetWindowText(d), "Slider Settings");
                EXPECT_EQ(Text(d, IDC_SLIDER_MINIMUM), "1");
                EXPECT_EQ(Text(d, IDC_SLIDER_MAXIMUM), "2");
                Type(d, IDC_SLIDER_MINIMUM, c.minimum);
                Type(d, IDC_SLIDER_MAXIMUM, c.maximum);
                Type(d, IDC_SLIDER_INITIAL, c.initial);
                Click(d, IDOK);
            },
            [&](HWND d) {
                Type(d, IDC_SLIDER_MINIMUM, "0");
                Type(d, IDC_SLIDER_MAXIMUM, "100");
                // An initial value equal to the maximum is still within the range.
                Type(d, IDC_SLIDER_INITIAL, "100");
                Click(d, IDOK);
            }});
        // Only the first OK may raise a message; the second step's values have to pass without
        // one.
        driver.ExpectMessage(c.message, IDOK);
        EXPECT_EQ(dialog.DoModal(), IDOK);
        Finish();
        EXPECT_EQ(dialog.m_nMinimum, 0);
        EXPECT_EQ(dialog.m_nMaximum, 100);
        EXPECT_EQ(dialog.m_nInitial, 100);
    }
}

// Both ends belong to the range: -2000 and 2000 are taken together in the second step, while
// 2000.5, just past the end, is refused.
TEST_F(EffectValueDlgsTest, TheFillMovesBetweenMinusAndPlusTwoThousand)
{
    editing::CTranslateFillDlg dialog("pixels");
    driver.ExpectDialog(IDD_TRANSLATE_FILL, std::vector<DialogDriver::Script>{
        [&](HWND d) {
            EXPECT_EQ(Text(d, IDC_SHIFT_X_UNITS), "pixels");
            EXPECT_EQ(Text(d, IDC_SHIFT_Y_UNITS), "pixels");
            Type(d, IDC_SHIFT_X, "2000.5");
            // 0 is a valid offset, so the refusal can only come from the horizontal field.
            Type(d, IDC_SHIFT_Y, "0");
            Click(d, IDOK);
        },
        [&](HWND d) {
            Type(d, IDC_SHIFT_X, "-2000");
            Type(d, IDC_SHIFT_Y, "2000");
            Click(d, IDOK);
        }});
    driver.ExpectMessage("", IDOK);  // 2000.5: the range message
    EXPECT_EQ(dialog.DoModal(), IDOK);
    Finish();
    EXPECT_FLOAT_EQ(dialog.m_fHorizontal, -2000.0f);
    EXPECT_FLOAT_EQ(dialog.m_fVertical, 2000.0f);
}
