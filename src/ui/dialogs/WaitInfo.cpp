#include "ui/dialogs/WaitInfo.h"

#include "platform/process/Process.h"
#include "platform/ui/Window.h"

platform::UINT WaitInfo::Message() {
    static const platform::UINT message =
        platform::RegisterWindowMessage("UWM_PROCESS_TERMINATED-{F7113F80-6D03-11d3-9FDD-006067718D04}");
    return message;
}

bool WaitInfo::Start(pid_t process, ui::CWnd* window, ui::CUiHost* app) {
    m_hProcess = process;
    m_pWnd = window;
    m_pApp = app;
    // The watcher keeps its own copies: a later Start changes nothing for it.
    const platform::HWND hwnd = window ? window->m_hWnd : nullptr;
    Message();  // registered on this thread, before the watcher needs it
    return platform::WatchProcess(process, [hwnd, app](pid_t ended, int) { Run(ended, hwnd, app); });
}

void WaitInfo::Run(pid_t process, platform::HWND window, ui::CUiHost* app) {
    if (app && app->m_bNotifyEditorEnd.load())
        platform::PostMessage(window, Message(), 0, static_cast<platform::LPARAM>(process));
}
