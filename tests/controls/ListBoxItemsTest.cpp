// "List Box Items" on a list box of four items: the row a click names, what
// each button may do for it, and the changes made on the component at once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "listboxitems.h"
#include "model/effect/Parameter.h"
#include "model/shape/component/ShapeComponent.h"
#include "objectlist/ListBoxItems.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Window.h"

using namespace platform;

namespace {

// Builds a list box component with four items, opens the items dialog on it and plays the user
// against the two. Mouse and key input goes through the window layer, while the button handlers
// are called directly. A hook replaces the item editor and two callbacks count the reports, so a
// test can compare what the rows show, what the component holds and what was reported. The last
// test needs none of this setup and runs the item editor itself, with a driver answering its
// dialog.
class ListBoxItems : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Red", "Green", "Blue", "Grey"}) {
            auto item = std::make_unique<CParameter>(*FindParameterLayout("$tpn$"));
            item->m_Record.Assign("$n$", name);
            // Adding 32 turns an ASCII capital into its small letter: 'R' is 82 and gives 114,
            // 'r'. Green and Grey therefore share the value "g", and only their names tell them
            // apart.
            item->m_Record.Assign("$v$", std::string(1, static_cast<char>(name[0] + 32)));
            list.AddParameter(std::move(item));
        }
        dialog = std::make_unique<ui::CListBoxItems>(&list);
        // Takes the place of the item editor. The name is noted before the answer is chosen, so a
        // refused edit is recorded too. A refusal leaves the item untouched; otherwise a new item
        // becomes "Pink" and an existing one gains a "!".
        dialog->m_EditItem = [this](CParameter& item, bool isNew) {
            edits.push_back(ui::ListItemName(item) + (isNew ? " (new)" : ""));
            if (!accept)
                return false;
            item.m_Record.Assign("$n$", isNew ? "Pink" : ui::ListItemName(item) + "!");
            return true;
        };
        dialog->m_OnModified = [this] { ++modified; };
        dialog->m_OnDeleted = [this] { ++deleted; };
        ASSERT_TRUE(dialog->Create(IDD_LIST_BOX_ITEMS));
        dialog->ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        // The dialog goes while the window layer it was created in is still there, and before the
        // list it points to.
        dialog.reset();
        ResetWindowLayer();
    }
    HWND rows() const { return dialog->m_ItemList.m_hWnd; }
    // Reads the texts back from the window, so comparing this with Items() shows whether the rows
    // and the component agree.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (int i = 0; i < ListViewGetItemCount(rows()); ++i)
            out.push_back(ListViewGetItemText(rows(), i) + "=" + ListViewGetItemText(rows(), i, 1));
        return out;
    }
    std::vector<std::string> Items() const {
        std::vector<std::string> out;
        for (int i = 0; i < list.GetParameterCount(); ++i)
            out.push_back(ui::ListItemName(*list.GetSpriteParameter(i)));
        return out;
    }
    // Row numbers past the end click in the empty area, three row heights below the last row's
    // top. With four rows, ClickRow(9) lands where a row 6 would be.
    void ClickRow(int row) {
        RECT r = ListViewGetItemRect(rows(), row);
        if (row >= ListViewGetItemCount(rows()))  // below the last row
            r = ListViewGetItemRect(rows(), ListViewGetItemCount(rows()) - 1), r.top += 3 * (r.bottom - r.top);
        const POINT at = ClientToScreen(rows(), POINT{r.left + 6, r.top + 4});
        InjectMouseDown(at);
        InjectMouseUp(at);
        // Posted messages must be handled here, or the caller would check the state from before
        // the click.
        PumpPostedMessages();
    }

    CShapeListBox list;
    std::unique_ptr<ui::CListBoxItems> dialog;
    std::vector<std::string> edits;
    bool accept = true;
    int modified = 0, deleted = 0;
};

TEST_F(ListBoxItems, OpensOnTheFirstItemWithNamesAndValues) {
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Red=r", "Green=g", "Blue=b", "Grey=g"}));
    EXPECT_EQ(dialog->m_nSel, 0);
    EXPECT_EQ(ListViewGetNextItem(rows(), -1, LVNI_SELECTED), 0);
    EXPECT_EQ(ListViewGetColumnText(rows(), 0), "Name");
    EXPECT_EQ(ListViewGetColumnText(rows(), 1), "Value");
    EXPECT_EQ(ListViewGetColumnWidth(rows(), 0), ListViewGetColumnWidth(rows(), 1));
}

// Only clicks name the row; the buttons follow it.
TEST_F(ListBoxItems, ClicksNameTheRowAndTheButtonsFollow) {
    // The cases share one dialog and depend on their order: the key press case expects row 1 only
    // because the case before it clicked there.
    struct Case {
        const char* what;
        int click;  // -1: a key press instead
        int sel;
        bool edit, remove, up, down;
    } cases[] = {
        {"the last row", 3, 3, true, true, true, false},
        {"a middle row", 1, 1, true, true, true, true},
        {"Down moves the highlight, not the row", -1, 1, true, true, true, true},
        {"below the last row", 9, -1, false, false, false, false},
        {"the first row", 0, 0, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.click < 0) {
            // The key needs the focus on the list, since no click in this case puts it there.
            SetFocus(rows());
            InjectKey(VK_DOWN);
            PumpPostedMessages();
        } else {
            ClickRow(c.click);
        }
        EXPECT_EQ(dialog->m_nSel, c.sel);
        EXPECT_EQ(dialog->CanEdit(), c.edit);
        EXPECT_EQ(dialog->CanDelete(), c.remove);
        EXPECT_EQ(dialog->CanMoveUp(), c.up);
        EXPECT_EQ(dialog->CanMoveDown(), c.down);
    }
}

TEST_F(ListBoxItems, ChangesGoToTheComponentAtOnce) {
    // Blue starts at row 2. One step up swaps it with Green, and two steps down take it past Green
    // and Grey to row 3. Each of the three moves counts as one modification.
    ClickRow(2);
    dialog->OnUp();
    EXPECT_EQ(Items(), (std::vector<std::string>{"Red", "Blue", "Green", "Grey"}));
    EXPECT_EQ(dialog->m_nSel, 1);
    // The highlight has to move along with m_nSel, so that the next button acts on the row the
    // user sees marked.
    EXPECT_EQ(ListViewGetNextItem(rows(), -1, LVNI_SELECTED), 1);
    dialog->OnDown();
    dialog->OnDown();
    EXPECT_EQ(Items(), (std::vector<std::string>{"Red", "Green", "Grey", "Blue"}));
    EXPECT_EQ(dialog->m_nSel, 3);
    EXPECT_EQ(modified, 3);

    accept = false;
    dialog->OnAdd();  // cancelled: nothing added, nothing modified
    dialog->OnEdit();
    EXPECT_EQ(list.GetParameterCount(), 4);
    EXPECT_EQ(modified, 3);
    accept = true;
    dialog->OnAdd();
    dialog->OnEdit();
    // The first pair comes from the refused calls and the second from the accepted ones. A new
    // item has no name yet when the hook sees it. The last entry is Blue and not Pink, because
    // adding an item leaves the selection on row 3.
    EXPECT_EQ(edits, (std::vector<std::string>{" (new)", "Blue", " (new)", "Blue"}));
    // The hook sets just the name, so the new item's value stays empty.
    EXPECT_EQ(Shown().back(), "Pink=");
    EXPECT_EQ(Shown()[3], "Blue!=b");

    // Deleting the first item leaves none selected though items remain.
    ClickRow(0);
    dialog->OnDelete();
    EXPECT_EQ(Items(), (std::vector<std::string>{"Green", "Grey", "Blue!", "Pink"}));
    EXPECT_EQ(dialog->m_nSel, -1);
    EXPECT_EQ(deleted, 1);
    dialog->OnDelete();  // nothing selected: nothing goes
    EXPECT_EQ(list.GetParameterCount(), 4);
}

TEST(ListItemDialog, OkStoresBothTextsAndReportsAChange) {
    // One item passes through all the cases, so each case starts from the texts the one before it
    // left. The first three must leave "Red=r" for the last to rename.
    CParameter item(*FindParameterLayout("$tpn$"));
    item.m_Record.Assign("$n$", "Red");
    item.m_Record.Assign("$v$", "r");
    struct Case {
        const char* name;
        int button;
        bool isNew, changed;
        const char* after;
    } cases[] = {
        {"Red", IDOK, false, false, "Red=r"},
        {"Rouge", IDCANCEL, false, false, "Red=r"},
        {"Red", IDOK, true, true, "Red=r"},
        {"Rouge", IDOK, false, true, "Rouge=r"},
    };
    platform::DialogDriver driver;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The answer is set up before EditListItem opens the dialog. The handler refers to the
        // loop's case, so it has to run within the same pass.
        driver.ExpectDialog(IDD_LIST_ITEM, [&](HWND d) {
            EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_LIST_ITEM_VALUE)), "r");
            SetWindowText(GetDlgItem(d, IDC_LIST_ITEM_NAME), c.name);
            ClickButton(GetDlgItem(d, c.button));
        });
        EXPECT_EQ(ui::EditListItem(item, c.isNew, nullptr), c.changed);
        EXPECT_EQ(ui::ListItemName(item) + "=" + ui::ListItemValue(item), c.after);
    }
    EXPECT_TRUE(driver.Failures().empty());
    // There is no fixture here to reset the window layer.
    ResetWindowLayer();
}

}  // namespace
