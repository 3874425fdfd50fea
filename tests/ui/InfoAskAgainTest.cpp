/*
 * Checks a hint box with a "don't show again" tick: its state after each way of closing, the
 * events a back end receives, and its rendering. The first two tests queue a driver script and
 * then block in DoModal until that script closes the box. The last one creates the bare template
 * without a modal loop and compares its PNG with a stored picture byte for byte.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/ui/DialogDriver.h"
#include "resource.h"
#include "ui/Paint.h"
#include "ui/dialogs/InfoAskAgain.h"

using namespace platform;

namespace {

class InfoAskAgain : public ::testing::Test {
protected:
    void SetUp() override { SetScreenDpi(96); }
    void TearDown() override {
        EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
        ResetWindowLayer();
    }
    DialogDriver driver;
};

// One way to close the box: how often the tick is clicked first, the action that closes it, and
// the expected DoModal result and final flag.
struct CloseCase {
    const char* name;
    int clicks;
    std::function<void(HWND)> close;
    int result;
    int flag;
};

TEST_F(InfoAskAgain, TheBoxKeepsItsStateWhicheverWayTheDialogCloses) {
    // The result is IDCANCEL throughout, even for Enter, because the focused Close button has id
    // 2. The rows ticked twice expect 0, so closing by itself must not set the flag.
    const std::vector<CloseCase> cases = {
        {"close button, ticked once", 1, [](HWND d) { ClickButton(GetDlgItem(d, 2)); }, IDCANCEL, 1},
        {"escape, ticked once", 1, [](HWND) { InjectKey(VK_ESCAPE); }, IDCANCEL, 1},
        // The dialog's first tab stop, Close, has the focus: Enter presses it.
        {"enter, ticked once", 1, [](HWND) { InjectKey(VK_RETURN); }, IDCANCEL, 1},
        {"close box, ticked once", 1, [](HWND d) { PostMessage(d, WM_CLOSE, 0, 0); }, IDCANCEL, 1},
        {"close button, ticked twice", 2, [](HWND d) { ClickButton(GetDlgItem(d, 2)); }, IDCANCEL, 0},
        {"enter, ticked twice", 2, [](HWND) { InjectKey(VK_RETURN); }, IDCANCEL, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new box for each row, so no tick carries over from the row before.
        CInfoAskAgain box("Hint", "Libraries are inserted at the current frame.");
        driver.ExpectDialog(IDD_INFO_ASK_AGAIN, [&](HWND d) {
            EXPECT_EQ(GetWindowText(d), "Hint");
            EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_INFO_MESSAGE)), "Libraries are inserted at the current frame.");
            EXPECT_EQ(SendMessage(GetDlgItem(d, IDC_DONT_SHOW_AGAIN), BM_GETCHECK), 0);
            // Each click toggles the box: one leaves 1, two lead back to 0.
            for (int i = 0; i < c.clicks; ++i)
                ClickButton(GetDlgItem(d, IDC_DONT_SHOW_AGAIN));
            c.close(d);
        });
        EXPECT_EQ(box.DoModal(), c.result);
        EXPECT_EQ(box.m_bDontShowAgain, c.flag);
        EXPECT_EQ(box.m_hWnd, nullptr);
    }
}

TEST_F(InfoAskAgain, ABackEndSeesItsSizeAndCursor) {
    // Sets another cursor before the recorder exists, so the arrow checked at the end must come
    // from the move over the dialog.
    SetCursor(LoadCursor(IDC_WAIT));
    RecordingBackend backend;
    CInfoAskAgain box("Hint", "Text");
    driver.ExpectDialog(IDD_INFO_ASK_AGAIN, [&](HWND d) {
        RECT r;
        GetWindowRect(d, &r);
        // 30 right and 60 down from the corner is well inside the 468 x 136 window.
        InjectMouseMove(POINT{r.left + 30, r.top + 60});
        ClickButton(GetDlgItem(d, 2));
    });
    box.DoModal();
    // front() and back() on an empty list would be undefined, hence the ASSERT.
    ASSERT_FALSE(backend.events.empty());
    EXPECT_EQ(backend.events.front().kind, "shown");
    // These pixel sizes hold for the 96 dpi chosen in SetUp.
    EXPECT_EQ(backend.events.front().rect.Width(), 468);
    EXPECT_EQ(backend.events.front().rect.Height(), 136);
    EXPECT_EQ(backend.lastCursorId, IDC_ARROW);
    EXPECT_EQ(backend.events.back().kind, "hidden");
}

TEST_F(InfoAskAgain, RendersToTheGoldenPicture) {
    // A plain CDialog shows the template as it stands, without the caption and message that
    // CInfoAskAgain fills in.
    ui::CDialog dialog(IDD_INFO_ASK_AGAIN);
    ASSERT_TRUE(dialog.Create(IDD_INFO_ASK_AGAIN));
    const auto out = std::filesystem::path(PELLWICK_BUILD_DIR) / "info-ask-again-4866.png";
    std::string error;
    ASSERT_TRUE(ui::WriteWindowPng(dialog.m_hWnd, out, &error)) << error;
    const auto golden = std::filesystem::path(PELLWICK_TEST_DATA) / "ui" / "info-ask-again-4866.png";
    auto read = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string expected = read(golden);
    // A file that cannot be opened reads as an empty string, so this tells a missing golden
    // picture apart from a differing one.
    ASSERT_FALSE(expected.empty()) << "no golden picture at " << golden;
    // Wrapped in EXPECT_TRUE so that a mismatch prints the two paths and not the binary contents.
    // Any changed byte fails, including one from a different PNG encoding of the same pixels.
    EXPECT_TRUE(read(out) == expected) << "the rendering differs from " << golden << "; see " << out;
}

}  // namespace
