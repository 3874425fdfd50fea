// "Simple Task Assistant...": the user picks a task and the main window
// runs the command that does it.
#include <iterator>

#include "app/MainFrame.h"
#include "app/dialogs/SimpleTasksDlg.h"
#include "model/MainFrameState.h"

namespace {

constexpr platform::UINT kSimpleTaskAssistant = 33219;

struct Task {
    platform::UINT command;
    bool needsPropertiesClosed;  // the command opens the property window
};

constexpr platform::UINT kProperties = 32952;

constexpr Task kTasks[] = {
    {32979, false}, {136, false}, {kProperties, true}, {32907, false}, {kProperties, true}, {113, true},
    {kProperties, true}, {32946, false}, {503, false}, {kProperties, true}, {kProperties, true}, {860, false},
    {496, false}, {0, false},
};

constexpr Task kJQueryTasks[] = {
    {32979, false}, {136, false}, {kProperties, true}, {113, true}, {kProperties, true}, {496, false}, {33270, false},
};

}  // namespace

void CMainFrame::MapSimpleTaskCommands()
{
    OnCommandId(kSimpleTaskAssistant, [this] {
        if (m_bPlaying || IsBonesMode())
            return;
        const int style = GetSkillLevel();
        const bool jquery = style == kStyleHtml5Pages;
        int chosen = -1;
        if (jquery) {
            CSimpleTasksJQuery dialog(this);
            if (dialog.DoModal() != platform::IDOK)
                return;
            chosen = dialog.m_nTask;
        } else {
            CSimpleTasksDlg dialog(this);
            if (dialog.DoModal() != platform::IDOK)
                return;
            chosen = dialog.m_nTask;
        }
        const Task* tasks = jquery ? kJQueryTasks : kTasks;
        const int count = jquery ? static_cast<int>(std::size(kJQueryTasks)) : static_cast<int>(std::size(kTasks));
        if (chosen < 0 || chosen >= count)
            return;
        Task task = tasks[chosen];
        // "Add movie to web page": the HTML5 code in the HTML5 styles, else the wizard.
        if (task.command == 0)
            task.command = IsHtml5Style(style) ? 33270 : 33216;
        if (task.needsPropertiesClosed && m_bPropertiesOpen)
            return;
        PostMessage(platform::WM_COMMAND, task.command, 0);
    });
    OnUpdateId(kSimpleTaskAssistant, [this](ui::CCmdUI* ui) { ui->Enable(!m_bPlaying && !IsBonesMode()); });
}
