// The window tree written for tests of the real window: shown windows only,
// list rows with their selection, tool tips, and the menu bar with the
// states its owner's update pass gives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/ui/Window.h"
#include "ui/Menu.h"
#include "ui/UiTree.h"
#include "ui/Wnd.h"
#include "ui/controls/ColorBtn.h"
#include "ui/controls/TextImageBtns.h"

namespace {

using namespace platform;
using nlohmann::json;

const json* FindById(const json& node, int id) {
    if (node.value("id", -1) == id)
        return &node;
    for (const json& child : node["children"])
        if (const json* found = FindById(child, id))
            return found;
    return nullptr;
}

// The tree written to a file in `dir`, as the environment asks for it; the
// file, or "" when the writer did not start.
std::string StartTreeIn(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "tree.json").string();
    const bool started = setenv("PELLWICK_UI_TREE", file.c_str(), 1) == 0 && ui::StartUiTreeFromEnvironment();
    unsetenv("PELLWICK_UI_TREE");
    return started ? file : std::string();
}

TEST(UiTree, ShownWindowsTheirRowsTipsAndMenuStates) {
    RegisterWindowClass("UiTreeFrame", [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        // The owner's update pass greys Save, as a drop-down would show it.
        if (message == ui::WM_INITMENUPOPUP)
            reinterpret_cast<ui::CMenu*>(wParam)->EnableMenuItem(11, ui::MF_GRAYED);
        return DefWindowProc(hwnd, message, wParam, lParam);
    });
    ui::CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, "UiTreeFrame", "doc.zev - Pellwick", WS_POPUP | WS_VISIBLE,
                               RECT{10, 20, 410, 320}, nullptr, 0));
    ui::CMenu menu;
    ui::CMenu& file = menu.AppendPopup("&File");
    file.AppendMenu(0, 10, "&Open...\tCtrl+O");
    file.AppendMenu(0, 11, "&Save");
    ui::CMenuBar bar;
    ASSERT_TRUE(bar.Create(&frame, 1));
    bar.SetMenu(&menu);

    ui::CWnd list;
    ASSERT_TRUE(list.CreateEx(0, "ListBox", "", WS_CHILD | WS_VISIBLE, RECT{0, 30, 100, 130}, &frame, 2));
    for (const char* item : {"one", "two", "three"})
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    SendMessage(list, LB_SETCURSEL, 1);
    ui::CWnd hidden;
    ASSERT_TRUE(hidden.CreateEx(0, "Button", "Hidden", WS_CHILD, RECT{0, 0, 10, 10}, &frame, 3));
    ui::CWnd button;
    ASSERT_TRUE(button.CreateEx(0, "Button", "Go", WS_CHILD | WS_VISIBLE, RECT{120, 30, 180, 60}, &frame, 4));
    // Text buttons of a bar: the one that stays pushed says so.
    ui::CTextBtn up, over;
    ASSERT_TRUE(up.CreateEx(0, "Button", "Up", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, RECT{190, 30, 240, 60}, &frame, 5));
    ASSERT_TRUE(over.CreateEx(0, "Button", "Over", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, RECT{240, 30, 290, 60}, &frame, 6));
    over.SetChecked(true);
    // A colour swatch shows its colour; the flat "..." button shows none.
    ui::CColorBtn swatch;
    ASSERT_TRUE(swatch.CreateEx(0, "Button", "display", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, RECT{290, 30, 310, 50},
                                &frame, 7));
    swatch.SetColor(ui::RGB(0xe0, 0x40, 0x08));
    ui::CFlatEllipsisBtn more;
    ASSERT_TRUE(more.CreateEx(0, "Button", "...", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, RECT{310, 30, 330, 50},
                              &frame, 8));
    ui::CToolTipCtrl tips;
    ASSERT_TRUE(tips.Create(&frame));
    tips.AddTool(&button, "Goes");

    const json tree = json::parse(ui::DescribeWindowTree());
    ASSERT_EQ(tree["windows"].size(), 1u) << "the hidden tool tip window is left out";
    const json& top = tree["windows"][0];
    EXPECT_EQ(top["title"], "doc.zev - Pellwick");
    EXPECT_EQ(top["rect"], json::array({10, 20, 400, 300}));
    EXPECT_EQ(FindById(top, 3), nullptr) << "a hidden child is left out";

    const json* rows = FindById(top, 2);
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ((*rows)["rows"].size(), 3u);
    EXPECT_EQ((*rows)["rows"][1]["label"], "two");
    EXPECT_TRUE((*rows)["rows"][1]["selected"]);
    EXPECT_FALSE((*rows)["rows"][0]["selected"]);
    // Rows are on the screen: the list's client area starts inside the frame.
    EXPECT_GE((*rows)["rows"][0]["rect"][1].get<int>(), 20 + 30);

    const json* go = FindById(top, 4);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ((*go)["tip"], "Goes");
    EXPECT_EQ((*go)["text"], "Go");

    EXPECT_FALSE((*FindById(top, 5))["checked"]);
    EXPECT_TRUE((*FindById(top, 6))["checked"]);
    EXPECT_FALSE(go->contains("checked")) << "a push button has no checked state";
    EXPECT_EQ((*FindById(top, 7)).value("colour", ""), "#e04008");
    EXPECT_FALSE(FindById(top, 8)->contains("colour"));
    EXPECT_FALSE(go->contains("colour"));

    const json* menuBar = FindById(top, 1);
    ASSERT_NE(menuBar, nullptr);
    const json& items = (*menuBar)["menu"][0]["items"];
    EXPECT_EQ((*menuBar)["menu"][0]["text"], "File");
    EXPECT_EQ(items[0]["text"], "Open...");
    EXPECT_TRUE(items[0]["enabled"]);
    EXPECT_FALSE(items[1]["enabled"]) << "the state after the owner's update pass";
    ResetWindowLayer();
}

// A shown window of a class of its own with a timer every `ms`, on the
// clock in use.
void ShowWithTimer(ui::CWnd& window, const char* cls, unsigned ms) {
    RegisterWindowClass(cls, DefWindowProc);
    ASSERT_TRUE(window.CreateEx(0, cls, cls, WS_POPUP | WS_VISIBLE, RECT{0, 0, 50, 50}, nullptr, 0));
    ASSERT_NE(SetTimer(window, 1, ms), 0u);
}

// A control that polls the pointer on a fast timer (a flat combo box under
// the pointer) must not keep a waiting test from ever seeing the program quiet.
TEST(UiTree, AnswersTheTokenWhileATimerBeats) {
    const auto dir = std::filesystem::temp_directory_path() / "pellwick-uitree-beat";
    const std::string file = StartTreeIn(dir);
    ASSERT_FALSE(file.empty());

    VirtualClock clock;
    ui::CWnd beating;
    ShowWithTimer(beating, "UiTreeBeat", 10);
    clock.Advance(10);  // the first beat: from here on it is a steady one
    { std::ofstream(file + ".ask") << "beat-1\n"; }
    bool synced = false;
    for (int k = 0; k < 5 && !synced; ++k) {
        WaitForWork(nullptr);
        clock.Advance(10);
        std::ifstream in(file);
        synced = json::parse(in, nullptr, false).value("synced", "") == "beat-1";
    }
    EXPECT_TRUE(synced);
    SetWaitHook(nullptr);
    ResetWindowLayer();
    std::filesystem::remove_all(dir);
}

// A waiting test gets its answer after a short wait that handled nothing,
// not after the display's slice or the next timer; once answered, the
// program waits as long as before.
TEST(UiTree, AnAskedTokenShortensTheWaitsUntilItIsAnswered) {
    const auto dir = std::filesystem::temp_directory_path() / "pellwick-uitree-short";
    const std::string file = StartTreeIn(dir);
    ASSERT_FALSE(file.empty());

    VirtualClock clock;
    ui::CWnd window;
    ShowWithTimer(window, "UiTreeShort", 1000);
    WaitForWork(nullptr);
    EXPECT_GT(NextWait(), 900) << "nothing asked: the next timer's time";
    { std::ofstream(file + ".ask") << "short-1\n"; }
    // Something handled since the last wait: not quiet yet, the answer is due
    // after the next wait.
    PostMessage(window, WM_NULL, 0, 0);
    MSG msg;
    while (PeekMessage(&msg, true))
        DispatchMessage(msg);
    WaitForWork(nullptr);
    EXPECT_LE(NextWait(), 5) << "asked and not yet answered";
    bool synced = false;
    for (int k = 0; k < 3 && !synced; ++k) {
        WaitForWork(nullptr);
        std::ifstream in(file);
        synced = json::parse(in, nullptr, false).value("synced", "") == "short-1";
    }
    EXPECT_TRUE(synced);
    EXPECT_GT(NextWait(), 900) << "answered: the timer's time again";
    SetWaitHook(nullptr);
    LimitWaits(-1);
    ResetWindowLayer();
    std::filesystem::remove_all(dir);
}

// A modal dialog that asks its list for its count at each idle kick (to
// grey its Down button) is still a quiet program: a waiting test gets its
// answer while the dialog stays open.
TEST(UiTree, AnswersTheTokenWhileAModalDialogAsksAfterItsControls) {
    const auto dir = std::filesystem::temp_directory_path() / "pellwick-uitree-modal";
    const std::string file = StartTreeIn(dir);
    ASSERT_FALSE(file.empty());

    struct Asking : ui::CWnd {
        HWND list = nullptr;
        int kicks = 0;
        void OnKickIdle() override {
            if (!list)
                return;
            ++kicks;
            platform::SendMessage(list, LB_GETCOUNT);
            platform::SendMessage(list, LB_GETCURSEL);
        }
    } dialog;
    RegisterWindowClass("UiTreeAsking", DefWindowProc);
    ASSERT_TRUE(dialog.CreateEx(0, "UiTreeAsking", "Play List", WS_POPUP | WS_VISIBLE, RECT{0, 0, 200, 150}, nullptr, 0));
    ui::CWnd items;
    ASSERT_TRUE(items.CreateEx(0, "ListBox", "", WS_CHILD | WS_VISIBLE, RECT{0, 0, 100, 100}, &dialog, 2));
    SendMessage(items, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("intro.mp4"));
    dialog.list = items.m_hWnd;
    // Each run of the headless loop is one wake-up: a kick, then the wait.
    RunModalLoop(dialog.m_hWnd);
    { std::ofstream(file + ".ask") << "modal-1\n"; }
    bool synced = false;
    for (int k = 0; k < 4 && !synced; ++k) {
        RunModalLoop(dialog.m_hWnd);
        std::ifstream in(file);
        synced = json::parse(in, nullptr, false).value("synced", "") == "modal-1";
    }
    EXPECT_GT(dialog.kicks, 1);
    EXPECT_TRUE(synced) << "the dialog's own questions kept the program from going quiet";

    // What happens outside the kicks still counts: the list's new row is in
    // the tree the next wait writes.
    dialog.list = nullptr;
    SendMessage(items, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("outro.mp4"));
    RunModalLoop(dialog.m_hWnd);
    std::ifstream in(file);
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(in), {}).find("outro.mp4"), std::string::npos);
    SetWaitHook(nullptr);
    ResetWindowLayer();
    std::filesystem::remove_all(dir);
}

}  // namespace
