// The message boxes the program shows on a screen: placed whole on the work
// area, however close to its edge the window they belong to stands.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Messages.h"
#include "platform/ui/Backend.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Window.h"
#include "ui/ScreenPrompts.h"
#include "ui/dialogs/FileDialog.h"

using namespace platform;

namespace {

// Both owners are 60 pixels wide and touch an edge, while the box is over 100 wide. Centred on the
// first owner, at x = 770, it would reach past 820 on a work area that ends at 800, so the box has
// to be pushed back inside.
TEST(ScreenPrompts, AMessageBoxOfAWindowAtTheScreensEdgeStaysOnTheWorkArea)
{
    const RECT work{0, 0, 800, 600};
    SetWorkArea(&work);
    struct Place {
        const char* what;
        RECT owner;
    } places[] = {{"right edge", RECT{740, 100, 800, 400}}, {"bottom left corner", RECT{0, 560, 60, 600}}};
    for (const Place& place : places) {
        SCOPED_TRACE(place.what);
        CreateParams p;
        p.className = "#32770";
        p.text = "Key Frames";
        p.style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
        p.rect = place.owner;
        HWND owner = CreateWindowEx(std::move(p));
        // AfxMessageBox is handed no owner, so the window that stands at the edge is made the
        // active one before the call.
        SetActiveWindow(owner);
        // Stays all zero if the watcher never runs. Zeros would pass the four edge checks below,
        // and only the width check would then fail.
        RECT shown{};
        // Once the box runs its loop: where it stands, then its OK.
        RegisterWindowClass("PromptWatcher", [&shown](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
            if (m != WM_APP)
                return DefWindowProc(h, m, w, l);
            HWND box = GetActiveWindow();
            GetWindowRect(box, &shown);
            // The same command a click on the box's OK button sends to its parent; it ends the box
            // with IDOK.
            SendMessage(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                        reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
            return 0;
        });
        CreateParams q;
        q.className = "PromptWatcher";
        q.style = WS_POPUP;
        HWND watcher = CreateWindowEx(std::move(q));
        // Posted, not sent: the message waits in the queue until the box's own loop dispatches it,
        // and by then the box is the active window. Sent, it would be handled before there was a
        // box.
        PostMessage(watcher, WM_APP, 0, 0);
        // Not used by name, but it has to be alive while AfxMessageBox runs.
        ui::CScreenMessageSink sink;
        EXPECT_EQ(AfxMessageBox("Are you sure you want to delete frame(s)?", MB_OK), IDOK);
        EXPECT_GT(shown.Width(), 100);
        EXPECT_GE(shown.left, work.left);
        EXPECT_GE(shown.top, work.top);
        EXPECT_LE(shown.right, work.right);
        EXPECT_LE(shown.bottom, work.bottom);
        ResetWindowLayer();
        // Set again so that the next place does not rely on the work area outliving the reset.
        SetWorkArea(&work);
    }
    ResetWindowLayer();
}

// Escape ends a box of one button with that button's answer, and a box that
// has Cancel with Cancel; a box of a kind shows its icon left of the text.
TEST(ScreenPrompts, EscapeEndsABoxOfOneButtonAndTheKindShowsItsIcon)
{
    // The second case has no icon bits, so it also checks that a box without a kind shows no icon.
    struct Case {
        unsigned flags;
        int answer;
    } cases[] = {{MB_OK | MB_ICONEXCLAMATION, IDOK}, {MB_OKCANCEL, IDCANCEL}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        bool hasIcon = false;
        // Registered anew in each pass, because the handler holds a reference to this pass's
        // hasIcon.
        RegisterWindowClass("EscapeWatcher", [&hasIcon](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
            if (m != WM_APP)
                return DefWindowProc(h, m, w, l);
            HWND box = GetActiveWindow();
            for (HWND child : GetChildren(box))
                hasIcon = hasIcon || GetClassName(child) == "PellwickMessageIcon";
            // Goes in as keyboard input rather than as a command, so the box itself has to turn
            // Escape into an answer.
            InjectKey(VK_ESCAPE);
            return 0;
        });
        CreateParams q;
        q.className = "EscapeWatcher";
        q.style = WS_POPUP;
        HWND watcher = CreateWindowEx(std::move(q));
        PostMessage(watcher, WM_APP, 0, 0);
        ui::CScreenMessageSink sink;
        EXPECT_EQ(AfxMessageBox("The file could not be read.", c.flags), c.answer);
        EXPECT_EQ(hasIcon, (c.flags & MB_ICONMASK) != 0);
        ResetWindowLayer();
    }
}

// With a filter the prompt is a chooser over a folder that lists only the
// kinds it names, and answers the file picked there.
TEST(ScreenPrompts, AFilteredPromptListsOnlyTheKindsItNames)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(PELLWICK_BUILD_DIR) / "screen-prompts-filter";
    // Files left by a run that broke off would show up as extra rows.
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The capital JPG must still match *.jpg, while notes.txt must be left out.
    for (const char* name : {"back.png", "notes.txt", "side.JPG"})
        std::ofstream(folder / name) << "x";
    std::vector<std::string> listed;
    std::string caption;
    RegisterWindowClass("ChooserWatcher", [&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (m != WM_APP)
            return DefWindowProc(h, m, w, l);
        HWND chooser = GetActiveWindow();
        caption = GetWindowText(chooser);
        HWND list = GetDlgItem(chooser, ui::CFileDialog::kList);
        // Rows are taken in the order shown and compared as a whole, so the chooser's order counts
        // too.
        for (int i = 0; i < ListViewGetItemCount(list); ++i)
            listed.push_back(ListViewGetItemText(list, i));
        // Only a bare name is entered; the answer is expected with the folder joined to it.
        SetWindowText(GetDlgItem(chooser, ui::CFileDialog::kNameEdit), "back.png");
        SendMessage(chooser, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(chooser, IDOK)));
        return 0;
    });
    CreateParams q;
    q.className = "ChooserWatcher";
    q.style = WS_POPUP;
    HWND watcher = CreateWindowEx(std::move(q));
    PostMessage(watcher, WM_APP, 0, 0);
    // none.png does not exist: the path serves to say which folder to list. In the filter a bar
    // parts the label from its patterns, a semicolon parts the patterns, and two bars end the
    // list.
    const std::string answer = ui::AskFilePath(nullptr, "Import Image Graphic", (folder / "none.png").string(),
                                               "Pictures|*.png;*.jpg||");
    EXPECT_EQ(caption, "Import Image Graphic");
    EXPECT_EQ(listed, (std::vector<std::string>{"back.png", "side.JPG"}));
    EXPECT_EQ(fs::path(answer), folder / "back.png");
    ResetWindowLayer();
    fs::remove_all(folder);
}

}  // namespace
