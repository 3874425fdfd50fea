// The hexagon picker in a window: clicks, drags, keys and what its parent hears.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Backend.h"
#include "ui/Paint.h"
#include "ui/controls/XColorHexagonCtrl.h"

using namespace platform;
using namespace ui;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

// The parent's window procedure records the colours the picker reports, so a test can compare the
// whole sequence. The mouse and key helpers pump posted messages before they return, which brings
// both lists up to date for the next check.
class HexagonTest : public ::testing::Test {
protected:
    void SetUp() override {
        CreateParams p;
        p.className = "#32770";
        p.style = WS_POPUP | WS_VISIBLE;
        p.rect = RECT{50, 50, 300, 300};
        p.proc = [this](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
            // Both messages carry the colour in wParam.
            if (m == CXColorHexagonCtrl::SelChangeMessage())
                changes_.push_back(static_cast<COLORREF>(w));
            else if (m == CXColorHexagonCtrl::SelEndOkMessage())
                endOk_.push_back(static_cast<COLORREF>(w));
            // Recorded messages are passed on as well, so the parent otherwise behaves like a
            // plain window of its class.
            return CallClassProc(h, m, w, l);
        };
        parent_ = CreateWindowEx(p);
        ASSERT_TRUE(picker_.Create(nullptr, WS_VISIBLE | WS_TABSTOP, RECT{10, 10, 200, 220}, parent_, 6251,
                                   CXColorHexagonCtrl::kNone, 0));
        CDibSurface surface;
        ASSERT_TRUE(PaintWindow(parent_, surface));  // the first painting builds the cells
        ASSERT_TRUE(picker_.m_bBuilt);
    }
    void TearDown() override { ResetWindowLayer(); }
    // A cell's X and Y are its upper left corner in the picker's client area. The two large cells,
    // 127 and 143, need a larger offset to reach their middle. The result is in screen
    // coordinates, which the inject calls take.
    POINT Centre(int index) const {
        const auto* cell = picker_.GetCell(index);
        const bool large = index == 127 || index == 143;
        return ClientToScreen(picker_.m_hWnd, POINT{cell->X + (large ? 14 : 7), cell->Y + (large ? 15 : 7)});
    }
    void Click(POINT at) {
        InjectMouseDown(at);
        InjectMouseUp(at);
        PumpPostedMessages();
    }
    void Key(unsigned key) {
        InjectKey(key);
        PumpPostedMessages();
    }
    // Gives -1 when no cell has the selection.
    int Selected() const { return picker_.GetFocusCell() ? picker_.GetFocusCell()->Index : -1; }

    HWND parent_ = nullptr;
    CXColorHexagonCtrl picker_;
    std::vector<COLORREF> changes_, endOk_;
};

}  // namespace

TEST_F(HexagonTest, CellsTakeTheirPlacesAndColours) {
    EXPECT_EQ(picker_.GetCell(0)->Color, RGB(0x00, 0x33, 0x66));
    EXPECT_EQ(picker_.m_pWhiteCell->Index, 63);  // the centre of row 6
    // Row 6 runs from 57 to 69, so cell 63 is six places in. With a left margin of 3 and 14 pixels
    // a cell, its X is 87.
    EXPECT_EQ(picker_.GetCell(63)->X, 3 + 6 * 14);
    EXPECT_EQ(picker_.GetCell(127)->Y, 171);
    EXPECT_EQ(picker_.GetCell(128)->X, 36);
    EXPECT_EQ(picker_.GetCell(136)->Y, 187);
    EXPECT_EQ(picker_.GetCell(142)->Color, RGB(0x11, 0x11, 0x11));
    EXPECT_EQ(picker_.GetCell(143)->X, 157);
}

// A report follows a change of colour, not a change of cell, so the second click on cell 0 adds
// nothing.
TEST_F(HexagonTest, ClicksPickAndReportOnce) {
    Click(Centre(0));
    Click(Centre(0));
    EXPECT_EQ(changes_, std::vector<COLORREF>{RGB(0x00, 0x33, 0x66)});
    EXPECT_EQ(GetFocus(), picker_.m_hWnd);
    // The centre white frames both white cells; the large white cell then
    // reports nothing, its colour being the same.
    Click(Centre(63));
    EXPECT_EQ(Selected(), 63);
    Click(Centre(127));
    // The selection moves to the large white cell although no colour is reported, so the two are
    // checked apart.
    EXPECT_EQ(Selected(), 127);
    EXPECT_EQ(changes_.size(), 2u);
    EXPECT_EQ(changes_.back(), kWhite);
    Click(Centre(143));
    EXPECT_EQ(changes_.back(), RGB(0, 0, 0));
    // Between cells: the selection goes, nothing is reported.
    const auto* a = picker_.GetCell(0);
    // One pixel left of cell 0 lies outside the cells. The count stays at 3: the first colour,
    // white and black.
    Click(ClientToScreen(picker_.m_hWnd, POINT{a->X - 1, a->Y}));
    EXPECT_EQ(Selected(), -1);
    EXPECT_EQ(changes_.size(), 3u);
}

TEST_F(HexagonTest, DragReportsEachNewColourInOrder) {
    InjectMouseDown(Centre(7));
    PumpPostedMessages();
    // The press has already reported cell 7, so the move over it adds nothing, and neither does
    // the second move over 8. Five events give three reports.
    for (int i : {7, 8, 8, 9}) {
        InjectMouseMove(Centre(i));
        PumpPostedMessages();
    }
    InjectMouseUp(Centre(9));
    PumpPostedMessages();
    EXPECT_EQ(changes_, (std::vector<COLORREF>{picker_.GetCell(7)->Color, picker_.GetCell(8)->Color,
                                               picker_.GetCell(9)->Color}));
}

TEST_F(HexagonTest, Keys) {
    SetFocus(picker_.m_hWnd);
    EXPECT_EQ(Selected(), 0);  // focus selects the first cell, quietly
    EXPECT_TRUE(changes_.empty());
    Key(VK_LEFT);
    // Left on the first cell stays there and does not wrap to the end.
    EXPECT_EQ(Selected(), 0);
    Key(VK_END);
    Key(VK_LEFT);
    EXPECT_EQ(Selected(), 142);
    Key(VK_HOME);
    EXPECT_EQ(Selected(), 0);
    // Down from the centre: the cell below and to the right in the next row.
    Click(Centre(63));
    Key(VK_DOWN);
    // Rows 6 and 7 are shifted by half a cell, so there are two cells below 63. Down takes 70 + 6
    // = 76, and Up from there returns to 63.
    EXPECT_EQ(Selected(), 76);  // row 7 starts at 70; its seventh cell
    Key(VK_UP);
    EXPECT_EQ(Selected(), 63);
}

TEST_F(HexagonTest, DoubleClickReportsEndOkEvenWhenKnown) {
    // Two presses at the same point make the double click. The first reports the colour as a
    // change, and the second adds an end report though the colour is already known.
    InjectMouseButton(Centre(20), MouseButton::Left, true);
    InjectMouseButton(Centre(20), MouseButton::Left, false);
    InjectMouseButton(Centre(20), MouseButton::Left, true);
    InjectMouseButton(Centre(20), MouseButton::Left, false);
    PumpPostedMessages();
    EXPECT_EQ(changes_.size(), 1u);
    EXPECT_EQ(endOk_, std::vector<COLORREF>{picker_.GetCell(20)->Color});
}

TEST_F(HexagonTest, FrameRingFollowsTheFocus) {
    Click(Centre(30));
    const auto* cell = picker_.GetCell(30);
    CDibSurface surface;
    ASSERT_TRUE(PaintWindow(parent_, surface));
    // This point is on the upper edge of the frame, two pixels above the cell and near its middle.
    // It is taken through screen coordinates because the surface is painted from the parent's
    // corner, not the picker's.
    const POINT ring = ClientToScreen(picker_.m_hWnd, POINT{cell->X - 2 + 7, cell->Y - 2});
    RECT parentRect;
    GetWindowRect(parent_, &parentRect);
    auto at = [&](const CDibSurface& s) { return s.GetPixel(ring.x - parentRect.left, ring.y - parentRect.top); };
    EXPECT_EQ(at(surface), GetSysColor(COLOR_WINDOWTEXT));
    // The selection stays when the focus goes. Just the ring's colour changes, from window text to
    // button shadow.
    SetFocus(nullptr);
    ASSERT_TRUE(PaintWindow(parent_, surface));
    EXPECT_EQ(at(surface), GetSysColor(COLOR_BTNSHADOW));
}
