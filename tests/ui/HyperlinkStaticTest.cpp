/*
 * Injects mouse input into a hyperlink label and checks which cursor it leaves and which command
 * reaches the shell. The fixture supplies a one-control dialog template, a recorder for opened
 * commands and a backend that remembers the last cursor. The mouse tests paint first, because the
 * paint is what sets the link's font flag, and pump the queue before they read the recorded state.
 * One test swaps the address for a help page, another takes the font away, and the last reads the
 * addresses of a real dialog.
 */
#include <gtest/gtest.h>

#include "TestTemplates.h"
#include "platform/process/Process.h"
#include "platform/ui/DialogDriver.h"
#include "resource.h"
#include "ui/Paint.h"
#include "ui/dialogs/HyperlinkStatic.h"
#include "ui/dialogs/SmallDialogs.h"

using namespace platform;

namespace {

constexpr int kId = 9400, kLink = 500;

class Hyperlink : public ::testing::Test {
protected:
    Hyperlink()
        : templ(kId, Template(kPopup, 200, 60, {Item("Static", kLink, 10, 10, 180, 10, 0, "Go")})) {
        // Fixes the scale, so that the pixel offsets used below, such as 3 and 150, land on the
        // same spots on any machine.
        SetScreenDpi(96);
    }
    void TearDown() override { ResetWindowLayer(); }
    ScopedDialogTemplate templ;
    ShellOpenRecorder shell;
    RecordingBackend backend;
};

struct LinkDialog : ui::CDialog {
    LinkDialog() : CDialog(kId) {}
    CHyperlinkStatic link;
    // Ties the member to the template's control; this is why the tests can read link.m_hWnd as
    // soon as Create returns.
    void DoDataExchange(ui::CDataExchange* dx) override { ui::DDX_Control(dx, kLink, link); }
    bool OnInitDialog() override {
        CDialog::OnInitDialog();
        // The address holds &, = and $(x), which a command shell would interpret. The click test
        // expects them back unchanged in a single argument.
        link.SetLinkUrl("https://example.org/a?b=1&c=$(x)");
        return true;
    }
};

POINT OnScreen(HWND hwnd, int x, int y) { return ClientToScreen(hwnd, POINT{x, y}); }

TEST_F(Hyperlink, OnlyTheTextReactsAndAClickOpensTheAddressAsOneArgument) {
    LinkDialog dialog;
    ASSERT_TRUE(dialog.Create(kId));
    dialog.ShowWindow(SW_SHOW);
    HWND link = dialog.link.m_hWnd;
    // A static control without SS_NOTIFY lets mouse hits fall through to its parent, so the moves
    // and clicks below depend on this style.
    EXPECT_TRUE(GetStyle(link) & SS_NOTIFY);
    EXPECT_EQ(dialog.link.m_LinkText, "Go");
    CDibSurface picture;
    ASSERT_TRUE(ui::PaintWindow(dialog.m_hWnd, picture));
    EXPECT_TRUE(dialog.link.m_bFontCreated);

    // The first move only starts tracking; the second shows the hand.
    InjectMouseMove(OnScreen(link, 3, 3));
    PumpPostedMessages();
    const int afterFirst = backend.lastCursorId;
    EXPECT_NE(afterFirst, IDC_HAND_CURSOR);
    InjectMouseMove(OnScreen(link, 4, 3));
    PumpPostedMessages();
    EXPECT_EQ(backend.lastCursorId, IDC_HAND_CURSOR);
    // Right of the short text: the arrow, and a click does nothing.
    InjectMouseMove(OnScreen(link, 150, 3));
    PumpPostedMessages();
    EXPECT_EQ(backend.lastCursorId, IDC_ARROW);
    // x = 150 is still inside the control, whose template width is 180 units, but past the end of
    // "Go". The click therefore tests the text's extent and not the window's.
    InjectMouseDown(OnScreen(link, 150, 3));
    PumpPostedMessages();
    EXPECT_TRUE(shell.opened.empty());
    InjectMouseDown(OnScreen(link, 3, 3));
    PumpPostedMessages();
    // Stops the test before opened[0] is read from an empty list. The count of one also covers the
    // earlier click beside the text.
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_EQ(shell.opened[0], (std::vector<std::string>{"xdg-open", "https://example.org/a?b=1&c=$(x)"}));
    // Leaving: the arrow, and tracking starts again.
    InjectMouseMove(POINT{5000, 5000});
    PumpPostedMessages();
    EXPECT_EQ(dialog.link.m_bTracking, 0);
    EXPECT_EQ(backend.lastCursorId, IDC_ARROW);
}

TEST_F(Hyperlink, HelpModeOpensThePageInsteadOfTheAddress) {
    struct Host : ui::CUiHost {} host;
    ui::SetUiHost(&host);
    LinkDialog dialog;
    ASSERT_TRUE(dialog.Create(kId));
    dialog.ShowWindow(SW_SHOW);
    // OnInitDialog has already set an address, so the empty shell list below shows that the help
    // id takes its place rather than adding to it.
    dialog.link.SetHelpId(77);
    CDibSurface picture;
    ui::PaintWindow(dialog.m_hWnd, picture);
    InjectMouseDown(OnScreen(dialog.link.m_hWnd, 2, 2));
    PumpPostedMessages();
    EXPECT_EQ(host.lastHelpId, 77);
    EXPECT_TRUE(shell.opened.empty());
    ui::SetUiHost(nullptr);
}

TEST_F(Hyperlink, WithoutAParentFontNothingReacts) {
    ui::CWnd parent;
    // This parent is made without a dialog template and no font is set on it, which is the
    // condition under test.
    ASSERT_TRUE(parent.CreateEx(0, "Static", "", WS_POPUP | WS_VISIBLE | SS_NOTIFY, RECT{0, 0, 300, 50}, nullptr, 0));
    CreateParams p;
    p.className = "Static";
    p.text = "Go";
    p.style = WS_CHILD | WS_VISIBLE;
    p.rect = RECT{5, 5, 200, 25};
    p.parent = parent.m_hWnd;
    p.id = kLink;
    const HWND childHwnd = CreateWindowEx(p);
    CHyperlinkStatic link;
    ASSERT_TRUE(link.SubclassWindow(childHwnd));
    CDibSurface picture;
    ui::PaintWindow(parent.m_hWnd, picture);
    EXPECT_FALSE(link.m_bFontCreated);
    InjectMouseMove(OnScreen(link.m_hWnd, 2, 2));
    // Two moves are needed: the first one merely starts tracking, so a missing hand cursor after a
    // single move would prove nothing.
    InjectMouseMove(OnScreen(link.m_hWnd, 3, 2));
    PumpPostedMessages();
    EXPECT_NE(backend.lastCursorId, IDC_HAND_CURSOR);
    InjectMouseDown(OnScreen(link.m_hWnd, 3, 2));
    PumpPostedMessages();
    EXPECT_TRUE(shell.opened.empty());
}

TEST_F(Hyperlink, ImageMagickDialogPointsToTheDistributionPackage) {
    CDownloadImageMagick dialog;
    // No click is needed here; both addresses are expected to be set by the time Create returns.
    ASSERT_TRUE(dialog.Create(IDD_DOWNLOAD_IMAGEMAGICK));
    EXPECT_EQ(dialog.m_Link.m_LinkUrl, "https://packages.debian.org/stable/imagemagick");
    EXPECT_EQ(dialog.m_Link2.m_LinkUrl, "https://tracker.debian.org/pkg/imagemagick");
    EXPECT_TRUE(IsOpenableTarget(dialog.m_Link.m_LinkUrl));
}

}  // namespace
