/*
 * Runs real short-lived processes under WaitInfo and checks which end messages reach a page
 * window. Each test sets the flag on the app object, starts a watch, lets the watchers finish and
 * only then looks at or pumps the message queue. The page keeps the lParam of every end message,
 * which is the ended process's id.
 */
#include <gtest/gtest.h>

#include "platform/process/Process.h"
#include "ui/dialogs/WaitInfo.h"

using namespace platform;

namespace {

struct Page : ui::CWnd {
    std::vector<LPARAM> ended;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WaitInfo::Message()) {
            EXPECT_EQ(wParam, 0u);
            ended.push_back(lParam);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    Page() { CreateEx(0, "Static", "", WS_POPUP, RECT{}, nullptr, 0); }
};

pid_t Editor(const char* seconds = "0.1") { return SpawnProcess({"sleep", seconds}); }

class WaitInfoTest : public ::testing::Test {
protected:
    void TearDown() override { ResetWindowLayer(); }
    ui::CUiHost app;
};

TEST_F(WaitInfoTest, TheEndIsReportedWhenWantedAndOnlyThen) {
    Page page;
    WaitInfo wait;
    app.m_bNotifyEditorEnd = 1;
    const pid_t first = Editor();
    ASSERT_TRUE(wait.Start(first, &page, &app));
    // The watchers must finish first: pumping earlier could find the queue still empty.
    WaitForWatchers();
    PumpPostedMessages();
    EXPECT_EQ(page.ended, (std::vector<LPARAM>{first}));
    EXPECT_EQ(WaitInfo::Message(),
              RegisterWindowMessage("UWM_PROCESS_TERMINATED-{F7113F80-6D03-11d3-9FDD-006067718D04}"));

    app.m_bNotifyEditorEnd = 0;
    ASSERT_TRUE(wait.Start(Editor(), &page, &app));
    WaitForWatchers();
    PumpPostedMessages();
    // The one entry is left from the first run, as the page's list is not cleared.
    EXPECT_EQ(page.ended.size(), 1u) << "nothing while the flag is clear";
}

TEST_F(WaitInfoTest, TwoEditorsReportTheirOwnProcess) {
    Page page;
    WaitInfo wait;
    app.m_bNotifyEditorEnd = 1;
    const pid_t slow = Editor("0.3");
    const pid_t fast = Editor("0.05");
    wait.Start(slow, &page, &app);
    wait.Start(fast, &page, &app);
    WaitForWatchers();
    PumpPostedMessages();
    // Order follows the ends, not the starts: the 0.05 s process comes before the 0.3 s one
    // started ahead of it.
    EXPECT_EQ(page.ended, (std::vector<LPARAM>{fast, slow}));
}

TEST_F(WaitInfoTest, ADestroyedPageGetsNothing) {
    auto page = std::make_unique<Page>();
    // Copied now, because the page object is gone when the handle is checked.
    const HWND hwnd = page->m_hWnd;
    WaitInfo wait;
    app.m_bNotifyEditorEnd = 1;
    wait.Start(Editor(), page.get(), &app);
    page.reset();
    EXPECT_FALSE(IsWindow(hwnd));
    WaitForWatchers();
    // Counted before pumping, which would empty the queue and hide a stray message.
    EXPECT_EQ(PendingMessageCount(), 0u);
    PumpPostedMessages();
}

}  // namespace
