// Waits for an external editor to end and tells the page that started it,
// which then reloads the edited file. Each Start watches its own process for
// its own window; the notice goes out only when the application wants it at
// that moment, and never to a window that is gone.
#pragma once

#include <sys/types.h>

#include "platform/ui/WinTypes.h"
#include "ui/UiHost.h"
#include "ui/Wnd.h"

class WaitInfo {
public:
    WaitInfo() = default;
    virtual ~WaitInfo() = default;

    // Starts watching; false when the process cannot be watched.
    bool Start(pid_t process, ui::CWnd* window, ui::CUiHost* app);
    // What the watcher does once the process has ended: post the registered
    // message (wParam 0, lParam the process) when the flag is set.
    static void Run(pid_t process, platform::HWND window, ui::CUiHost* app);
    // The registered message.
    static platform::UINT Message();

    pid_t m_hProcess = 0;
    ui::CWnd* m_pWnd = nullptr;
    ui::CUiHost* m_pApp = nullptr;
};
