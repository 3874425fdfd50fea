// The list view as a user drives it through the window layer's input: a
// table of clicks and keys with the selection, focus and notifications each
// leaves, the icon view's grid, and the header.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/Backend.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Window.h"

using namespace platform;

namespace {

// Holds one list and what its parent was told. The Click and Key helpers inject input and then
// pump the queue, so a test can check the state right after calling them.
class ListViewTest : public ::testing::Test {
protected:
    // The parent's window procedure captures this fixture, so the windows must go before the
    // fixture does.
    void TearDown() override { ResetWindowLayer(); }

    // A parent at (0, 0) holding a list of `names`; it records what it hears.
    HWND Make(std::uint32_t style, const std::vector<std::string>& names, RECT rect = RECT{10, 10, 250, 130}) {
        CreateParams p;
        p.className = "#32770";
        p.style = WS_POPUP | WS_VISIBLE;
        p.rect = RECT{0, 0, 400, 400};
        p.proc = [this](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
            if (m == WM_NOTIFY) {
                // Notification structures all start with the NMHDR part, so the code can be read
                // before the real type is known. LVN_KEYDOWN has a different layout after it and
                // is cast again below.
                const auto* nm = reinterpret_cast<const NMLISTVIEW*>(l);
                if (nm->hdr.code == LVN_ITEMCHANGED)
                    ++changes;
                else if (nm->hdr.code == NM_DBLCLK)
                    doubleClicked.push_back(nm->iItem);
                else if (nm->hdr.code == LVN_COLUMNCLICK)
                    columnsClicked.push_back(nm->iSubItem);
                else if (nm->hdr.code == NM_RETURN)
                    returns.push_back(nm->iItem);
                else if (nm->hdr.code == LVN_KEYDOWN)
                    keys.push_back(reinterpret_cast<const NMLVKEYDOWN*>(l)->wVKey);
            }
            // Recorded messages still go on to the class's own handling; the recorder swallows
            // nothing.
            return CallClassProc(h, m, w, l);
        };
        HWND parent = CreateWindowEx(p);
        CreateParams c;
        c.className = WC_LISTVIEW;
        c.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | style;
        c.rect = rect;
        c.parent = parent;
        c.id = 1120;
        list_ = CreateWindowEx(c);
        // The widths matter to the header test: the first column covers x 0 to 119 and the second
        // 120 to 179.
        ListViewInsertColumn(list_, 0, "Name", 120);
        ListViewInsertColumn(list_, 1, "Size", 60, LVCFMT_RIGHT);
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Item data starts at 100 and the Size text is the original index, so a test can tell
            // a row's own values from its current position.
            ListViewInsertItem(list_, static_cast<int>(i), names[i], 0, static_cast<LPARAM>(100 + i));
            ListViewSetItemText(list_, static_cast<int>(i), 1, std::to_string(i));
        }
        return list_;
    }

    // Centred in height only: x is 4 pixels into the label, so that a short text is hit as well.
    // The result is in screen coordinates, as the inject functions take them.
    POINT Centre(int item) {
        const RECT r = ListViewGetItemRect(list_, item, LVIR_LABEL);
        return ClientToScreen(list_, POINT{r.left + 4, (r.top + r.bottom) / 2});
    }
    // The modifier is held around both press and release and let go before the queue is pumped, so
    // each message has to carry or have met its own key state.
    void Click(POINT at, unsigned modifier = 0) {
        if (modifier)
            InjectKeyDown(modifier);
        InjectMouseDown(at);
        InjectMouseUp(at);
        if (modifier)
            InjectKeyUp(modifier);
        PumpPostedMessages();
    }
    void Key(unsigned key, unsigned modifier = 0) {
        if (modifier)
            InjectKeyDown(modifier);
        InjectKey(key);
        if (modifier)
            InjectKeyUp(modifier);
        PumpPostedMessages();
    }
    std::set<int> Selected() const {
        std::set<int> out;
        // Starting at -1 includes row 0 in the search; a negative result ends it.
        for (int i = ListViewGetNextItem(list_, -1, LVNI_SELECTED); i >= 0; i = ListViewGetNextItem(list_, i, LVNI_SELECTED))
            out.insert(i);
        return out;
    }

    HWND list_ = nullptr;
    int changes = 0;
    std::vector<int> doubleClicked, columnsClicked, returns;
    std::vector<unsigned> keys;
};

const std::vector<std::string> kNames{"alpha", "bravo", "charlie", "delta", "echo", "foxtrot", "golf", "hotel", "india", "juliet"};

}  // namespace

TEST_F(ListViewTest, ClicksAndKeysSelectAsAUserExpects) {
    Make(LVS_REPORT, kNames);
    // The table clicks the same row twice in a row, for example row 3 with Ctrl. With a normal
    // interval those two clicks could count as a double click.
    SetDoubleClickTime(1);
    struct Step {
        const char* what;
        std::function<void()> act;
        std::set<int> selected;
        // The row expected to have the focus, or -2 for the Page Down step, where the exact row
        // depends on how many fit.
        int focused;
    };
    // The steps build on each other, so their order is part of the test. Ctrl+click on row 3 moves
    // the anchor there even when it deselects the row, which is why Shift+click on row 0 then
    // gives 0 to 3. Likewise Ctrl+Space takes out row 3 but leaves the focus on it, so Down goes
    // to row 4.
    const std::vector<Step> steps{
        {"a click selects one row", [&] { Click(Centre(1)); }, {1}, 1},
        {"Ctrl+click adds a row", [&] { Click(Centre(3), VK_CONTROL); }, {1, 3}, 3},
        {"Ctrl+click again takes it away", [&] { Click(Centre(3), VK_CONTROL); }, {1}, 3},
        {"Shift+click runs from the anchor", [&] { Click(Centre(0), VK_SHIFT); }, {0, 1, 2, 3}, 0},
        {"a plain click starts again", [&] { Click(Centre(2)); }, {2}, 2},
        {"Shift+Down extends", [&] { Key(VK_DOWN, VK_SHIFT); }, {2, 3}, 3},
        {"Shift+Down again", [&] { Key(VK_DOWN, VK_SHIFT); }, {2, 3, 4}, 4},
        {"Ctrl+Up moves only the focus", [&] { Key(VK_UP, VK_CONTROL); }, {2, 3, 4}, 3},
        {"Ctrl+Space toggles the focused row", [&] { Key(VK_SPACE, VK_CONTROL); }, {2, 4}, 3},
        {"Down selects the next row alone", [&] { Key(VK_DOWN); }, {4}, 4},
        {"End goes to the last row", [&] { Key(VK_END); }, {9}, 9},
        {"Home to the first", [&] { Key(VK_HOME); }, {0}, 0},
        {"Page Down moves by a page less one", [&] { Key(VK_NEXT); }, {}, -2},
        {"a typed letter finds its row", [&] { InjectText("g"); PumpPostedMessages(); }, {6}, 6},
        {"Ctrl+A selects every row", [&] { Key('A', VK_CONTROL); }, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 6},
    };
    for (const Step& step : steps) {
        step.act();
        if (step.focused == -2) {  // Page Down: a whole page on, the row shown
            // Checks that the focus moved beyond row 1 and that the focused row is the whole
            // selection, whatever the page size.
            const int focus = ListViewGetNextItem(list_, -1, LVNI_FOCUSED);
            EXPECT_GT(focus, 1) << step.what;
            EXPECT_EQ(Selected(), std::set<int>{focus}) << step.what;
            continue;
        }
        EXPECT_EQ(Selected(), step.selected) << step.what;
        EXPECT_EQ(ListViewGetNextItem(list_, -1, LVNI_FOCUSED), step.focused) << step.what;
        if (step.focused >= 0) {
            const RECT r = ListViewGetItemRect(list_, step.focused);
            RECT client;
            GetClientRect(list_, &client);
            // The focused row must lie entirely between the header and the bottom of the client
            // area, which shows that the list scrolls to follow the focus.
            EXPECT_TRUE(r.top >= ListViewGetHeaderRect(list_).bottom && r.bottom <= client.bottom) << step.what << ": row shown";
        }
    }
    EXPECT_GT(changes, 10);
    // A click below the last row takes the selection away.
    Key(VK_HOME);
    // Deletes from the end, so the remaining indices stay valid; rows 0 to 5 are left, with free
    // space below them.
    for (int i = 9; i >= 6; --i)
        ListViewDeleteItem(list_, i);
    // Three pixels under the last row, inside the list but on no item.
    Click(ClientToScreen(list_, POINT{20, ListViewGetItemRect(list_, 5).bottom + 3}));
    EXPECT_TRUE(Selected().empty());
    // The keys reach the parent first; Enter tells it which row.
    Click(Centre(2));
    Key(VK_RETURN);
    EXPECT_EQ(returns, std::vector<int>{2});
    EXPECT_EQ(keys.back(), static_cast<unsigned>(VK_RETURN));
}

TEST_F(ListViewTest, DoubleClicksHeadersAndTheWheel) {
    Make(LVS_REPORT | LVS_SINGLESEL, kNames);
    SetDoubleClickTime(500);
    const POINT row = Centre(2);
    // Both clicks are queued at one point before pumping, well within the 500 ms set above, so
    // they form one double click.
    InjectMouseDown(row), InjectMouseUp(row), InjectMouseDown(row), InjectMouseUp(row);
    PumpPostedMessages();
    EXPECT_EQ(doubleClicked, std::vector<int>{2});
    // A single selection list keeps one row whatever the modifiers say.
    SetDoubleClickTime(1);
    Click(Centre(4), VK_CONTROL);
    Click(Centre(0), VK_SHIFT);
    EXPECT_EQ(Selected(), std::set<int>{0});
    // The header: a click on the second column's button.
    const RECT header = ListViewGetHeaderRect(list_);
    // x = 130 falls in the second column, which begins at 120, so the reported column index is 1.
    Click(ClientToScreen(list_, POINT{130, (header.top + header.bottom) / 2}));
    EXPECT_EQ(columnsClicked, std::vector<int>{1});
    EXPECT_EQ(Selected(), std::set<int>{0}) << "a header click leaves the rows";
    // The wheel scrolls rows; the first row shown follows.
    InjectMouseWheel(Centre(1), -WHEEL_DELTA);
    PumpPostedMessages();
    EXPECT_EQ(ListViewGetTopIndex(list_), 3);
}

TEST_F(ListViewTest, TheIconViewIsAGridTheArrowsWalk) {
    // The width is three times 76 plus 20, that is 248: room for three cells of 76 but not for a
    // fourth, which would need 304.
    Make(LVS_ICON, kNames, RECT{10, 10, 10 + 3 * 76 + 20, 300});
    ASSERT_EQ(ListViewGetIconColumns(list_), 3);
    const SIZE cell = ListViewGetIconCell(list_);
    // Item 4 sits in the second row's middle cell.
    const RECT four = ListViewGetItemRect(list_, 4);
    // With three columns, item 4 is in row 4 / 3 = 1 and column 4 % 3 = 1, hence exactly one cell
    // in from the left and the top.
    EXPECT_EQ(four.left, cell.cx);
    EXPECT_EQ(four.top, cell.cy);
    SetDoubleClickTime(1);
    const RECT icon = ListViewGetItemRect(list_, 4, LVIR_ICON);
    // Clicks the picture, where the other tests click the label.
    Click(ClientToScreen(list_, POINT{(icon.left + icon.right) / 2, (icon.top + icon.bottom) / 2}));
    EXPECT_EQ(Selected(), std::set<int>{4});
    // Ten items in three columns make rows 0-2, 3-5, 6-8 and 9. From 4, Right gives 5 and Down
    // gives 8. The second Down would need item 11, which does not exist, so the selection stays at
    // 8.
    const struct {
        unsigned key;
        int to;
    } moves[]{{VK_RIGHT, 5}, {VK_DOWN, 8}, {VK_DOWN, 8}, {VK_LEFT, 7}, {VK_UP, 4}, {VK_END, 9}, {VK_HOME, 0}};
    for (const auto& move : moves) {
        Key(move.key);
        EXPECT_EQ(Selected(), std::set<int>{move.to}) << "key " << move.key;
    }
    // Between the cells' pictures and labels nothing is hit.
    EXPECT_EQ(ListViewHitTest(list_, POINT{cell.cx - 1, 2}), -1);
}

// Pictures larger than an icon (the slides' 100 x 75 thumbnails) get cells
// of their width, one beside the next, with the label below the picture.
TEST_F(ListViewTest, TheIconViewsCellsFitTheirPictures) {
    // 520 pixels hold five cells of 100, with 20 left over.
    Make(LVS_ICON, kNames, RECT{10, 10, 10 + 5 * 100 + 20, 300});
    // One image per item, with a size but no pixels; the layout needs only the size.
    ListViewSetImages(list_, LVSIL_NORMAL, std::vector<ListViewImage>(kNames.size(), ListViewImage{100, 75, {}}));
    for (int item = 0; item < 3; ++item) {
        const RECT icon = ListViewGetItemRect(list_, item, LVIR_ICON);
        // Item n starts at 100 * n, so there is no gap between cells.
        EXPECT_EQ(ListViewGetItemRect(list_, item).left, 100 * item) << item;
        EXPECT_EQ(icon.Width(), 100) << item;
        EXPECT_EQ(icon.Height(), 75) << item;
        EXPECT_GE(ListViewGetItemRect(list_, item, LVIR_LABEL).top, icon.bottom) << item;
    }
    EXPECT_EQ(ListViewGetIconColumns(list_), 5);
}

TEST_F(ListViewTest, ItemsAndColumnsKeepTheirTextsAndData) {
    Make(LVS_REPORT, {"one", "two"});
    // Inserting at 1 pushes "two" to index 2. Its Size text, still "1", moves with it.
    ListViewInsertItem(list_, 1, "between", 1, 7);
    EXPECT_EQ(ListViewGetItemText(list_, 1), "between");
    EXPECT_EQ(ListViewGetItemText(list_, 2, 1), "1");
    EXPECT_EQ(ListViewGetItemData(list_, 1), 7);
    // An index past the end gives an empty text.
    EXPECT_EQ(ListViewGetItemText(list_, 5), "");
    // Item -1 addresses all rows at once, so the count below is 3.
    ListViewSetItemState(list_, -1, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(ListViewGetSelectedCount(list_), 3);
    // Three rows have the indices 0 to 2, so 3 is refused and nothing is removed.
    EXPECT_FALSE(ListViewDeleteItem(list_, 3));
    EXPECT_TRUE(ListViewDeleteItem(list_, 0));
    EXPECT_EQ(ListViewGetItemText(list_, 0), "between");
    EXPECT_EQ(ListViewGetColumnCount(list_), 2);
    EXPECT_EQ(ListViewGetColumnText(list_, 1), "Size");
}
