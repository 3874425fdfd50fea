/*
 * Shows a row of radio buttons and turns the ticked one into a task index; both choosers share
 * this code and differ only in template and button count.
 */
#include "app/dialogs/SimpleTasksDlg.h"

#include "simpletasks.h"

namespace {

constexpr int kTasks = 14;
constexpr int kJQueryTasks = 7;

}  // namespace

CSimpleTasksDlg::CSimpleTasksDlg(ui::CWnd* parent) : CSimpleTasksDlg(IDD_SIMPLE_TASKS, kTasks, parent) {}

CSimpleTasksDlg::CSimpleTasksDlg(platform::UINT templateId, int taskCount, ui::CWnd* parent)
    : CDialog(templateId, parent), m_nTaskCount(taskCount)
{
}

void CSimpleTasksDlg::DoDataExchange(ui::CDataExchange* dx)
{
    for (int i = 0; i < m_nTaskCount; ++i) {
        // Control ids must run consecutively from IDC_TASK_FIRST. An m_nTask of -1 ticks nothing,
        // and saving with nothing ticked keeps the old value.
        const platform::HWND button = platform::GetDlgItem(m_hWnd, IDC_TASK_FIRST + i);
        if (!dx->m_bSaveAndValidate)
            platform::SendMessage(button, platform::BM_SETCHECK, i == m_nTask ? 1 : 0, 0);
        else if (platform::SendMessage(button, platform::BM_GETCHECK, 0, 0))
            m_nTask = i;
    }
}

CSimpleTasksJQuery::CSimpleTasksJQuery(ui::CWnd* parent) : CSimpleTasksDlg(IDD_SIMPLE_TASKS_JQUERY, kJQueryTasks, parent)
{
}
