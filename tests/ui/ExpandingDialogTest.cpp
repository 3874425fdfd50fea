/*
 * Drives a dialog that opens cut down to the area of a marker control and grows to its full
 * template size on request. Controls beyond the marker are disabled while it is compact, so they
 * can't be reached by keyboard. Each test creates and shows the dialog first, then calls Expand or
 * Toggle and reads the window back.
 */
#include <gtest/gtest.h>

#include "TestTemplates.h"
#include "platform/ui/DialogDriver.h"
#include "ui/dialogs/ExpandingDialog.h"

using namespace platform;

namespace {

constexpr int kId = 9300, kMarker = 1689, kToggle = 1688, kLower = 301, kUpper = 302;

class Expanding : public ::testing::Test {
protected:
    Expanding()
        : templ(kId, Template(kPopup, 200, 150,
                              {Item("Static", kMarker, 0, 0, 200, 60, SS_BLACKFRAME),
                               Item("Edit", kUpper, 10, 10, 80, 12, WS_TABSTOP),
                               Item("Button", kToggle, 140, 40, 50, 14, WS_TABSTOP, "More"),
                               Item("Edit", kLower, 10, 80, 80, 12, WS_TABSTOP),
                               Item("Button", 1, 140, 120, 50, 14, WS_TABSTOP, "OK")})) {
        SetScreenDpi(96);
    }
    void TearDown() override { ResetWindowLayer(); }
    ScopedDialogTemplate templ;
};

struct Dialog : CExpandingDialog {
    explicit Dialog(bool keep = true, bool refuse = false) : CExpandingDialog(kId, nullptr, kMarker, kToggle, keep), refuse_(refuse) {}
    // Expand asks this hook before it changes anything; false turns the change down.
    bool OnExpanding(bool) override { return !refuse_; }
    bool refuse_;
};

TEST_F(Expanding, OpensCompactAndExpandsWithTheToggleRelabelled) {
    Dialog d;
    ASSERT_TRUE(d.Create(kId));
    // IsWindowVisible also looks at the parent, so the check on the marker means something only
    // once the dialog is shown.
    d.ShowWindow(SW_SHOW);
    HWND toggle = GetDlgItem(d.m_hWnd, kToggle), lower = GetDlgItem(d.m_hWnd, kLower);
    EXPECT_EQ(GetWindowText(toggle), "Advanced >>");
    EXPECT_FALSE(IsWindowEnabled(lower));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d.m_hWnd, 1)));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d.m_hWnd, kUpper)));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(d.m_hWnd, kMarker)));
    RECT window, marker;
    d.GetWindowRect(&window);
    GetWindowRect(GetDlgItem(d.m_hWnd, kMarker), &marker);
    EXPECT_EQ(window.right, marker.right);
    EXPECT_EQ(window.bottom, marker.bottom);

    EXPECT_TRUE(d.Expand(true));
    EXPECT_EQ(GetWindowText(toggle), "Advanced <<");
    EXPECT_TRUE(IsWindowEnabled(lower));
    EXPECT_EQ(GetFocus(), lower) << "the focus moves past the toggle";
    d.GetWindowRect(&window);
    EXPECT_EQ(window.Width(), d.m_pFullSize->cx);
    EXPECT_EQ(window.Height(), d.m_pFullSize->cy);
    EXPECT_TRUE(d.Toggle());
    EXPECT_FALSE(IsWindowEnabled(lower));
}

TEST_F(Expanding, ARefusalKeepsTheStateAndAnswersFalse) {
    Dialog d(true, true);
    ASSERT_TRUE(d.Create(kId));
    d.ShowWindow(SW_SHOW);
    EXPECT_FALSE(d.Expand(true));
    EXPECT_EQ(d.m_bExpanded, 0);
    // Asking for the state the dialog already has succeeds even though the hook would refuse.
    EXPECT_TRUE(d.Expand(false)) << "already there";
}

TEST_F(Expanding, WithoutKeepTheToggleIsDisabledOnceExpanded) {
    Dialog d(false);
    ASSERT_TRUE(d.Create(kId));
    d.ShowWindow(SW_SHOW);
    d.Expand(true);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d.m_hWnd, kToggle)));
}

TEST_F(Expanding, ExpandingNearTheScreenBottomStaysOnScreen) {
    Dialog d;
    ASSERT_TRUE(d.Create(kId));
    d.ShowWindow(SW_SHOW);
    RECT window;
    d.GetWindowRect(&window);
    const RECT work = GetWorkArea();
    // Leaves the compact window 2 pixels above the bottom of the work area, so growing downwards
    // alone would run off the screen and the dialog has to move up.
    d.SetWindowPos(nullptr, window.left, work.bottom - window.Height() - 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    d.Expand(true);
    d.GetWindowRect(&window);
    EXPECT_LE(window.bottom, work.bottom);
    EXPECT_GE(window.top, work.top);
}

}  // namespace
