// Menus without a screen: the tree's states by command through submenus,
// mnemonics, keyboard runs of a pop-up menu (keys posted before it runs),
// where a pop-up menu opens near the screen's edge, the release of the
// press that opened one,
// the update pass and accelerators against the key state.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/ui/Window.h"
#include "ui/Menu.h"
#include "ui/UiTree.h"

namespace {

using namespace platform;
using ui::CMenu;

class MenuTest : public ::testing::Test {
protected:
    MenuTest()
    {
        RegisterWindowClass("MenuTestOwner", [this](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
            if (message == ui::WM_INITMENUPOPUP)
                ++initCount;
            if (message == WM_COMMAND)
                commands.push_back(LOWORD(wParam));
            if (message == kDescribe)
                tree = ui::DescribeWindowTree();
            return DefWindowProc(hwnd, message, wParam, lParam);
        });
        CreateParams p;
        p.className = "MenuTestOwner";
        p.rect = RECT{0, 0, 400, 300};
        owner = CreateWindowEx(std::move(p));
        menu.AppendMenu(0, 10, "&Open...\tCtrl+O");
        menu.AppendMenu(ui::MF_GRAYED, 11, "&Save");
        menu.AppendMenu(ui::MF_SEPARATOR);
        CMenu& sub = menu.AppendPopup("&Recent");
        sub.AppendMenu(0, 20, "&1 a.zev");
        sub.AppendMenu(0, 21, "&2 b.zev");
        menu.AppendMenu(0, 12, "Exit");
    }
    ~MenuTest() override { ResetWindowLayer(); }

    void Keys(std::initializer_list<unsigned> keys)
    {
        for (unsigned key : keys)
            PostMessage(owner, WM_KEYDOWN, key, 0);
    }
    int Run() { return ui::TrackPopupMenu(menu, ui::TPM_RETURNCMD, POINT{10, 10}, owner); }

    HWND owner = nullptr;
    CMenu menu;
    int initCount = 0;
    std::vector<unsigned> commands;
    static constexpr UINT kDescribe = WM_USER + 7;
    std::string tree;  // the window tree written while the menu ran
};

TEST_F(MenuTest, StatesByCommandReachSubmenusAndPositionsStayLocal)
{
    EXPECT_EQ(menu.EnableMenuItem(21, ui::MF_GRAYED), 0);
    EXPECT_EQ(menu.GetMenuState(21, ui::MF_BYCOMMAND) & ui::MF_GRAYED, ui::MF_GRAYED);
    EXPECT_EQ(menu.CheckMenuItem(20, ui::MF_CHECKED), 0);
    EXPECT_EQ(menu.CheckMenuItem(20, 0), static_cast<int>(ui::MF_CHECKED));
    EXPECT_EQ(menu.EnableMenuItem(99, ui::MF_GRAYED), -1);
    EXPECT_EQ(menu.GetMenuState(99, ui::MF_BYCOMMAND), 0xFFFFFFFFu);
    // By position: the fourth item of the top menu is the submenu, not item 20.
    EXPECT_TRUE(menu.GetMenuState(3, ui::MF_BYPOSITION) & ui::MF_POPUP);
    EXPECT_TRUE(menu.SetMenuText(21, "&2 c.zev"));
    EXPECT_EQ(menu.FindPopup("Recent")->GetMenuString(1, ui::MF_BYPOSITION), "&2 c.zev");
    EXPECT_TRUE(menu.DeleteMenu(20, ui::MF_BYCOMMAND));
    EXPECT_EQ(menu.FindPopup("Recent")->GetMenuItemCount(), 1);
    EXPECT_FALSE(menu.DeleteMenu(20, ui::MF_BYCOMMAND));
}

TEST_F(MenuTest, MnemonicsAndPlainText)
{
    const struct {
        const char* text;
        char mnemonic;
        const char* plain;
    } cases[] = {
        {"&Open...\tCtrl+O", 'o', "Open..."},
        {"Save &As...", 'a', "Save As..."},
        {"Fish && &Chips", 'c', "Fish & Chips"},
        {"Exit", 0, "Exit"},
        {"Trailing&", 0, "Trailing&"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CMenu::Mnemonic(c.text), c.mnemonic) << c.text;
        EXPECT_EQ(CMenu::PlainText(c.text), c.plain) << c.text;
    }
}

TEST_F(MenuTest, KeysWalkPastSeparatorsAndChooseOnlyEnabledItems)
{
    // Down from nothing: Open; Down: Save (grayed, Enter does nothing);
    // Down past the separator to Recent; Right opens it; Enter takes 1 a.zev.
    Keys({VK_DOWN, VK_DOWN, VK_RETURN, VK_DOWN, VK_RIGHT, VK_RETURN});
    EXPECT_EQ(Run(), 20);
    EXPECT_EQ(initCount, 2);  // the menu and its submenu were offered for updating
    // Up from nothing wraps to the last item.
    Keys({VK_UP, VK_RETURN});
    EXPECT_EQ(Run(), 12);
    // Escape leaves without a command; no window is left behind.
    const std::size_t windows = WindowCount();
    Keys({VK_DOWN, VK_ESCAPE});
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(WindowCount(), windows);
}

TEST_F(MenuTest, AnOpenMenusEntriesAreRowsOfTheWindowTree)
{
    Keys({VK_DOWN, VK_DOWN});
    PostMessage(owner, kDescribe, 0, 0);
    Keys({VK_ESCAPE});
    EXPECT_EQ(Run(), 0);
    const nlohmann::json parsed = nlohmann::json::parse(tree);
    const nlohmann::json* popup = nullptr;
    for (const auto& w : parsed["windows"])
        if (w["class"] == "PellwickMenu")
            popup = &w;
    ASSERT_NE(popup, nullptr) << tree;
    const auto& rows = (*popup)["rows"];
    ASSERT_EQ(rows.size(), 4u) << "the separator is no row";
    const char* const labels[] = {"Open...", "Save", "Recent", "Exit"};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(rows[k]["label"], labels[k]);
        EXPECT_EQ(rows[k]["value"], k == 1 ? "grayed" : "enabled") << k;
        EXPECT_EQ(rows[k]["selected"], k == 1) << k;
    }
    // On the screen, one below the other inside the menu's window.
    const auto& box = (*popup)["rect"];
    EXPECT_GE(rows[0]["rect"][1].get<int>(), box[1].get<int>());
    EXPECT_GT(rows[3]["rect"][1].get<int>(), rows[2]["rect"][1].get<int>());
    EXPECT_LE(rows[3]["rect"][1].get<int>() + rows[3]["rect"][3].get<int>(), box[1].get<int>() + box[3].get<int>());
}

TEST_F(MenuTest, LettersChooseByMnemonicThenByFirstLetter)
{
    PostMessage(owner, WM_CHAR, 's', 0);  // grayed: stays open
    PostMessage(owner, WM_CHAR, 'e', 0);  // no "&": its first letter
    EXPECT_EQ(Run(), 12);
    // Without TPM_RETURNCMD the choice is posted to the owner.
    PostMessage(owner, WM_CHAR, 'o', 0);
    EXPECT_NE(ui::TrackPopupMenu(menu, 0, POINT{10, 10}, owner), 0);
    PumpPostedMessages();
    EXPECT_EQ(commands, std::vector<unsigned>{10});
}

TEST_F(MenuTest, NearTheScreensCornerTheMenuOpensAboveAndLeftOfThePointer)
{
    // Opened by a right click near the bottom right corner: the release of
    // that click lands on no item (the menu ends at the pointer), and a
    // release just inside the corner takes the last item.
    const RECT work{0, 0, 400, 300};
    SetWorkArea(&work);
    const POINT at{390, 290};
    auto release = [&](POINT screen) {
        const POINT client = ScreenToClient(owner, screen);
        PostMessage(owner, WM_RBUTTONUP, 0, MAKELPARAM(client.x, client.y));
    };
    release(at);
    Keys({VK_ESCAPE});
    EXPECT_EQ(ui::TrackPopupMenu(menu, ui::TPM_RETURNCMD, at, owner), 0);
    release(POINT{at.x - 6, at.y - 6});
    EXPECT_EQ(ui::TrackPopupMenu(menu, ui::TPM_RETURNCMD, at, owner), 12);
    SetWorkArea(nullptr);
}

TEST_F(MenuTest, TheReleaseOfThePressThatOpenedAMenuUnderThePointerChoosesNothing)
{
    // A palette button opens its menu on the press, right-aligned over the
    // button: the pointer rests on the first item when the button lets go.
    const RECT work{0, 0, 400, 300};
    SetWorkArea(&work);
    const POINT pointer{100, 50};
    InjectMouseMove(pointer);
    const POINT client = ScreenToClient(owner, pointer);
    auto run = [&] { return ui::TrackPopupMenu(menu, ui::TPM_RETURNCMD | ui::TPM_RIGHTALIGN, POINT{110, 45}, owner); };
    PostMessage(owner, WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
    Keys({VK_ESCAPE});
    EXPECT_EQ(run(), 0);
    // A click made in the open menu, on the same spot, chooses.
    PostMessage(owner, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.x, client.y));
    PostMessage(owner, WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
    EXPECT_EQ(run(), 10);
    SetWorkArea(nullptr);
}

TEST_F(MenuTest, UpdatePassAsksTheTarget)
{
    ui::CCmdTarget target;
    target.OnUpdateId(11, [](ui::CCmdUI* ui) {
        ui->Enable(true);
        ui->SetCheck(1);
    });
    target.OnUpdateId(10, [](ui::CCmdUI* ui) { ui->Enable(false); });
    ui::UpdateMenuItems(menu, target);
    EXPECT_EQ(menu.GetMenuState(11, ui::MF_BYCOMMAND) & (ui::MF_GRAYED | ui::MF_CHECKED), ui::MF_CHECKED);
    EXPECT_EQ(menu.GetMenuState(10, ui::MF_BYCOMMAND) & ui::MF_GRAYED, ui::MF_GRAYED);
    EXPECT_EQ(menu.GetMenuState(12, ui::MF_BYCOMMAND) & ui::MF_GRAYED, 0u);  // no handler: unchanged
}

TEST_F(MenuTest, AcceleratorsMatchTheModifiersExactly)
{
    ui::CAcceleratorTable table;
    table.Add(ui::Accelerator::FCONTROL, 'S', 57603);
    table.Add(ui::Accelerator::FCONTROL | ui::Accelerator::FSHIFT, 'S', 57604);
    table.Add(ui::Accelerator::FALT, VK_F1 + 3, 57665);
    EXPECT_EQ(table.Match('S'), 0u);
    SetKeyState(VK_CONTROL, true);
    EXPECT_EQ(table.Match('S'), 57603u);
    SetKeyState(VK_SHIFT, true);
    EXPECT_EQ(table.Match('S'), 57604u);
    SetKeyState(VK_CONTROL, false);
    SetKeyState(VK_SHIFT, false);
    SetKeyState(VK_MENU, true);
    MSG msg{};
    msg.hwnd = owner;
    msg.message = WM_SYSKEYDOWN;
    msg.wParam = VK_F1 + 3;
    EXPECT_TRUE(table.Translate(owner, msg));
    SetKeyState(VK_MENU, false);
    EXPECT_EQ(commands, std::vector<unsigned>{57665});
}

}  // namespace
