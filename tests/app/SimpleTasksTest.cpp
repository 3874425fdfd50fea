// "Simple Task Assistant...": the chooser of the style, nothing chosen is
// -1, and the main window posts the chosen task's command (the property
// window's tasks only while that window is closed).
#include "AppTestSupport.h"

#include <filesystem>
#include <vector>

#include "app/MainFrame.h"
#include "app/dialogs/SimpleTasksDlg.h"
#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "simpletasks.h"

namespace simple_tasks_test {

using platform::HWND;

// The commands posted to `window` since the last call, taken off the queue.
std::vector<unsigned> PostedCommands(HWND window)
{
    // Separates the command messages of the window from the rest of the queue. The others are
    // posted back after the loop, so they keep their order among themselves and stay available to
    // their own windows.
    std::vector<unsigned> commands, others;
    std::vector<platform::MSG> kept;
    platform::MSG msg{};
    // The number of messages is taken once, before the loop, so the loop ends even if something is
    // posted meanwhile. The second argument removes each message from the queue.
    for (std::size_t n = platform::PendingMessageCount(); n > 0 && platform::PeekMessage(&msg, true); --n) {
        // The low word of wParam holds the command's id; the high word is dropped.
        if (msg.hwnd == window && msg.message == platform::WM_COMMAND)
            commands.push_back(static_cast<unsigned>(platform::LOWORD(msg.wParam)));
        else
            kept.push_back(msg);
    }
    for (const platform::MSG& other : kept)
        platform::PostMessage(other.hwnd, other.message, other.wParam, other.lParam);
    return commands;
}

class SimpleTasksTest : public AppTest {
protected:
    SimpleTasksTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        OpenStepsInMainFrame(doc, frame);
        // Opening the document may post commands of its own. They are taken off here so that the
        // first Choose sees only its own.
        PostedCommands(frame.m_hWnd);
    }
    ~SimpleTasksTest() override
    {
        // The frame is a member destroyed after this body, so the app must not keep it.
        app.SetMainFrame(nullptr);
        std::filesystem::current_path(cwd_);
    }
    // Runs the assistant choosing radio button `task` (none when -1).
    std::vector<unsigned> Choose(int templateId, int task)
    {
        platform::DialogDriver driver;
        driver.ExpectDialog(templateId, [task](HWND d) {
            if (task >= 0)
                platform::ClickButton(platform::GetDlgItem(d, IDC_TASK_FIRST + task));
            platform::ClickButton(platform::GetDlgItem(d, platform::IDOK));
        });
        // The command returns once the assistant is closed. The chosen task's command is only
        // posted and not yet run, so it can still be read from the queue.
        frame.RunCommand(33219);
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
        return PostedCommands(frame.m_hWnd);
    }

    // Declared first, so the folder is noted before the document is opened and can be put back in
    // the destructor.
    std::filesystem::path cwd_ = std::filesystem::current_path();
    CZevDoc doc;
    CMainFrame frame{app};
};

TEST_F(SimpleTasksTest, TheChosenTaskPostsItsCommand)
{
    const int style = frame.GetSkillLevel();
    const bool html5 = IsHtml5Style(style);
    // Task 13 posts a different command in the HTML5 style; the other rows do not depend on it.
    // Task 5 is expected to post 113 here because the property window is closed.
    const struct {
        int task;
        std::vector<unsigned> posted;
    } cases[] = {
        {-1, {}},
        {0, {32979}},
        {3, {32907}},
        {8, {503}},
        {11, {860}},
        {13, {html5 ? 33270u : 33216u}},
        {5, {113}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Choose(IDD_SIMPLE_TASKS, c.task), c.posted) << c.task;
}

TEST_F(SimpleTasksTest, ThePropertyWindowsTasksWaitForItToClose)
{
    frame.OpenPropertiesPanel();
    // Clears what opening the panel posted, so that an empty answer below really means no command.
    PostedCommands(frame.m_hWnd);
    EXPECT_EQ(Choose(IDD_SIMPLE_TASKS, 5), std::vector<unsigned>{});
    EXPECT_EQ(Choose(IDD_SIMPLE_TASKS, 4), std::vector<unsigned>{});
    // Task 12 posts its command even with the panel open, which shows that only certain tasks are
    // held back.
    EXPECT_EQ(Choose(IDD_SIMPLE_TASKS, 12), std::vector<unsigned>{496});
}

TEST(SimpleTasksDlg, OkWithoutAChoiceIsMinusOneAndTheJQueryListIsShorter)
{
    platform::DialogDriver driver;
    int shown = 0;
    driver.ExpectDialog(IDD_SIMPLE_TASKS_JQUERY, [&](HWND d) {
        // Counts until the first id without a control, so the buttons have to be numbered without
        // a gap from IDC_TASK_FIRST.
        for (int i = 0; platform::GetDlgItem(d, IDC_TASK_FIRST + i); ++i)
            ++shown;
        platform::ClickButton(platform::GetDlgItem(d, platform::IDOK));
    });
    CSimpleTasksJQuery dialog;
    EXPECT_EQ(dialog.DoModal(), platform::IDOK);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_EQ(dialog.m_nTask, -1);
    EXPECT_EQ(shown, 7);
}

}  // namespace simple_tasks_test
