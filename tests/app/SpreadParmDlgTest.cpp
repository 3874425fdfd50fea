// The values-by-frame dialog: reading and writing a schedule, the drag rules
// that keep the ends at 0 and 100 and every other point between its
// neighbours, and the dialog's OK and Cancel with presses and moves sent to
// its canvas.
#include "AppTestSupport.h"

#include "app/dialogs/SpreadParmDlg.h"
#include "effectdialogs.h"
#include "platform/fonts/Fonts.h"
#include "platform/ui/DialogDriver.h"

namespace spread_parm_tests {

using namespace platform;

// Each point is written as # followed by value, a bar and position, so "#40|0" is value 40 at
// position 0. MarkerPoint takes the pair the other way round, position first.
constexpr const char* kDefault = "#100|0#100|20#100|40#100|60#100|80#100|100";

// Markers are compared as schedule text, which makes a failure readable. The drag tests therefore
// lean on the writer that the next test checks.
std::string Points(const std::vector<CSpreadMarker>& markers) { return WriteSpreadSchedule(markers); }

TEST(SpreadSchedule, ReadsPointsInOrderAndWritesThemBack)
{
    // Each text is read and written back. The two columns differ where the reader has to fill
    // something in, as for "" and "#7".
    struct Case {
        const char* text;
        const char* written;
    } cases[] = {
        {kDefault, kDefault},
        {"", "#0|0"},                        // an empty schedule: one point at 0
        {"#50|0", "#50|0"},                  // a single point
        {"#-40|0#80|100", "#-40|0#80|100"},  // negative values are kept
        {"#30|60#10|20", "#30|60#10|20"},    // out of order: neither sorted nor checked
        {"#7", "#7|0"},                      // the missing position reads as 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Points(ReadSpreadSchedule(c.text)), c.written);
    }
    // The count is checked on its own, since a text that matches shows the points but not directly
    // how many markers were made.
    EXPECT_EQ(ReadSpreadSchedule(kDefault).size(), 6u);
}

TEST(SpreadCanvasDrag, EndsStayPutAndMiddlePointsStayBetweenTheirNeighbours)
{
    CSpreadCanvas canvas;
    // The layout comes before the table, because the targets in it are worked out from the grid's
    // position and steps as the table is built.
    canvas.Layout({0, 0, 339, 196}, {26, 12});
    // With a step of 0 all positions would fall on the same x and the cases below would prove
    // nothing, so the test stops here.
    ASSERT_GT(canvas.m_nStepX, 0);
    // 10 percent a step: a point of position p and value v sits here.
    auto at = [&](int position, int value) { return canvas.MarkerPoint({position, value}); };
    // The last field is DragTo's result: true where the point lands exactly under the mouse, false
    // where an end or a limit held it back. Dragging point 2 from 40 to 90 stops at 59, one short
    // of its neighbour at 60, but still takes the value 60.
    struct Case {
        const char* what;
        bool isSigned;
        const char* schedule;
        int dragged;
        POINT to;
        const char* after;
        bool free;
    } cases[] = {
        {"the first point moves up and down only", false, kDefault, 0, at(30, 40),
         "#40|0#100|20#100|40#100|60#100|80#100|100", false},
        {"the last point too", false, kDefault, 5, at(50, 20), "#100|0#100|20#100|40#100|60#100|80#20|100", false},
        {"a middle point stops one before its right neighbour", false, kDefault, 2, at(90, 60),
         "#100|0#100|20#60|59#100|60#100|80#100|100", false},
        {"and one after its left neighbour", false, kDefault, 2, at(0, 60),
         "#100|0#100|20#60|21#100|60#100|80#100|100", false},
        {"above the top line is 100", false, kDefault, 1, POINT{at(30, 0).x, canvas.m_nTop - 30},
         "#100|0#100|30#100|40#100|60#100|80#100|100", false},
        {"below the bottom is 0", false, kDefault, 1, POINT{at(30, 0).x, canvas.m_nBottom + 30},
         "#100|0#0|30#100|40#100|60#100|80#100|100", false},
        {"inside its room a point goes where the mouse is", false, kDefault, 3, at(50, 70),
         "#100|0#100|20#100|40#70|50#100|80#100|100", true},
        {"a single point cannot move sideways", false, "#50|0", 0, at(60, 80), "#80|0", false},
    };
    // One canvas serves all the cases, so the markers and the dragged index are set afresh for
    // each and no drag carries over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        canvas.m_bSigned = c.isSigned;
        canvas.m_markers = ReadSpreadSchedule(c.schedule);
        canvas.m_nDragIndex = c.dragged;
        EXPECT_EQ(canvas.DragTo(c.to), c.free);
        EXPECT_EQ(Points(canvas.m_markers), c.after);
    }
}

TEST(SpreadCanvasDrag, TheSignedGridRunsFromMinus100To100)
{
    CSpreadCanvas canvas;
    // The signed flag is set before Layout, since the number of grid steps depends on it. The span
    // of 200 takes 20 steps of 10, hence 21 lines.
    canvas.m_bSigned = true;
    canvas.Layout({0, 0, 339, 196}, {32, 12});
    EXPECT_EQ(canvas.m_nBottom - canvas.m_nTop, 20 * canvas.m_nStepY) << "21 lines";
    canvas.m_markers = ReadSpreadSchedule("#-100|0#100|100");
    EXPECT_EQ(canvas.MarkerPoint(canvas.m_markers[0]).y, canvas.m_nBottom);
    EXPECT_EQ(canvas.MarkerPoint(canvas.m_markers[1]).y, canvas.m_nTop);
    // The mouse is 40 pixels below the grid, yet the value stops at -100. The unsigned case above
    // stops at 0, so the lower limit follows the flag.
    canvas.m_nDragIndex = 0;
    canvas.DragTo({canvas.m_nLeft, canvas.m_nBottom + 40});
    EXPECT_EQ(canvas.m_markers[0].m_nValue, -100);
    // Unsigned, a negative value draws below the grid.
    canvas.m_bSigned = false;
    // Changing the flag alone would leave the old grid in place, so the layout is done again. The
    // value -40 is then not clamped when drawn, in keeping with the reader, which keeps negative
    // values.
    canvas.Layout({0, 0, 339, 196}, {26, 12});
    EXPECT_GT(canvas.MarkerPoint({0, -40}).y, canvas.m_nBottom);
}

class SpreadParmDlgTest : public AppTest {
protected:
    // Mouse messages carry x in the low word and y in the high word of their LPARAM.
    static LPARAM At(POINT p) { return MAKELPARAM(p.x, p.y); }
    // A press on marker `index`, a move to the point of (position, value)
    // and the release, sent to the canvas.
    static void Drag(CSpreadParmDlg& dialog, int index, int position, int value)
    {
        CSpreadCanvas& canvas = dialog.m_canvas;
        // Marker positions depend on the layout, which may not have been done yet when the
        // driver's script starts. Both points are taken before the press, from the same grid.
        canvas.EnsureLayout();
        const POINT from = canvas.MarkerPoint(canvas.m_markers[static_cast<size_t>(index)]);
        const POINT to = canvas.MarkerPoint({position, value});
        // SendMessage returns once the message has been handled, so the drag is complete when the
        // helper returns. The release carries no button flag, as the button is up by then.
        SendMessage(canvas.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, At(from));
        SendMessage(canvas.m_hWnd, WM_MOUSEMOVE, MK_LBUTTON, At(to));
        SendMessage(canvas.m_hWnd, WM_LBUTTONUP, 0, At(to));
    }
    DialogDriver driver;
};

TEST_F(SpreadParmDlgTest, OkReturnsTheDraggedPointsAndCancelTheOldSchedule)
{
    {
        CSpreadParmDlg dialog(false, kDefault);
        driver.ExpectDialog(IDD_SPREAD_PARM, [](HWND d) {
            // A picture handle of 0 would mean the help button has no image.
            EXPECT_NE(SendMessage(GetDlgItem(d, IDC_SPREAD_HELP), BM_GETIMAGE, 0, 0), 0) << "help picture";
            SendMessage(d, WM_COMMAND, IDOK, 0);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_strSchedule, kDefault) << "OK without a change gives the same text";
    }
    {
        CSpreadParmDlg dialog(false, kDefault);
        // The dialog is captured by reference, which holds because the script runs inside DoModal,
        // while the object is alive.
        driver.ExpectDialog(IDD_SPREAD_PARM, [&](HWND d) {
            // The last point keeps position 100 and takes the value 0. Point 2 then moves from 40
            // to 50 with value 30, inside its room between 20 and 60, so both drags show in the
            // schedule.
            Drag(dialog, 5, 100, 0);
            Drag(dialog, 2, 50, 30);
            SendMessage(d, WM_COMMAND, IDOK, 0);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_strSchedule, "#100|0#100|20#30|50#100|60#100|80#0|100");
    }
    {
        CSpreadParmDlg dialog(false, kDefault);
        driver.ExpectDialog(IDD_SPREAD_PARM, [&](HWND d) {
            // The drag changes the canvas's first point to 10 before Cancel, so the old schedule
            // must come from not writing the markers back.
            Drag(dialog, 0, 0, 10);
            SendMessage(d, WM_COMMAND, IDCANCEL, 0);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(dialog.m_strSchedule, kDefault) << "Cancel leaves the schedule handed in";
    }
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
}

// The labels are 7 points high on the screen they are drawn for.
TEST_F(SpreadParmDlgTest, TheLabelFontIsSevenPointsAtTheScreensResolution)
{
    for (const int dpi : {96, 120, 144}) {
        SCOPED_TRACE(dpi);
        // The resolution is set before the dialog is made, so its font is created for it.
        SetScreenDpi(dpi);
        CSpreadParmDlg dialog(false, kDefault);
        LOGFONT label{};
        driver.ExpectDialog(IDD_SPREAD_PARM, [&](HWND d) {
            dialog.m_canvas.EnsureLayout();
            // The font's data is copied into label while the dialog is open, so it can be checked
            // after DoModal has returned.
            EXPECT_TRUE(GetFontInfo(dialog.m_canvas.m_font.GetSafeHandle(), &label));
            SendMessage(d, WM_COMMAND, IDCANCEL, 0);
        });
        dialog.DoModal();
        // A negative lfHeight asks for a character height and not a cell height. MulDiv rounds to
        // the nearest whole number, so the heights are -9 at 96, -12 at 120 and -14 at 144.
        EXPECT_EQ(label.lfHeight, -MulDiv(7, dpi, 72));
        EXPECT_EQ(label.lfWeight, 500);
    }
    // The resolution is put back to 96 so that the last one tried does not leak into later tests.
    SetScreenDpi(96);
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
}

}  // namespace spread_parm_tests
