/*
 * Records calls to the main window as lines of text in m_Calls, mostly the method's name with its
 * arguments. Some methods also set the fields that the getters answer from, so that after
 * OpenScoreWindow, for example, IsScoreOpen says true. The one real window is created by
 * GetSafeHwnd when first asked for, hidden behind m_Hwnd, and lets timers reach the frame. Its
 * procedure turns the close timer into CloseFrame, which destroys the window; the destructor does
 * so if it is still there.
 */
#include "app/MainFrameHost.h"

#include "platform/ui/Window.h"

namespace {

constexpr std::uintptr_t kCloseTimer = 1227;

}  // namespace

CMainFrameHost::CMainFrameHost()
{
    // Left, top, right and bottom. GetSafeHwnd creates its window in this rectangle unless
    // SetPlacement has replaced it.
    m_Placement.normalPosition = platform::RECT{0, 0, 1024, 768};
    m_Placement.showCmd = 1;
}

CMainFrameHost::~CMainFrameHost()
{
    // The window's procedure holds a pointer to this object, so the window must not outlive it.
    // IsWindow passes over one already destroyed elsewhere.
    if (m_Hwnd && platform::IsWindow(m_Hwnd))
        platform::DestroyWindow(m_Hwnd);
}

void CMainFrameHost::EndPlayState()
{
    m_Calls.push_back("EndPlayState");
    m_bPlayerRunning = false;
}

void CMainFrameHost::EndCurrentOperation(bool first, bool second)
{
    // The flags are written as digits with no space between them: false and true give
    // "EndCurrentOperation 01".
    m_Calls.push_back(std::string("EndCurrentOperation ") + (first ? "1" : "0") + (second ? "1" : "0"));
}

void CMainFrameHost::RunCommand(int id) { m_Calls.push_back("RunCommand " + std::to_string(id)); }

void CMainFrameHost::PostCommand(int id)
{
    m_Calls.push_back("PostCommand " + std::to_string(id));
    m_PostedCommands.push_back(id);
}

void CMainFrameHost::OpenScoreWindow()
{
    m_Calls.push_back("OpenScoreWindow");
    m_bScoreOpen = true;
}

void CMainFrameHost::OpenObjectsList()
{
    m_Calls.push_back("OpenObjectsList");
    m_bObjectsListOpen = true;
}

void CMainFrameHost::OpenKeyFramesList()
{
    m_Calls.push_back("OpenKeyFramesList");
    m_bKeyFramesListOpen = true;
}

void CMainFrameHost::OpenMovieOverview()
{
    m_Calls.push_back("OpenMovieOverview");
    m_bMovieOverviewOpen = true;
}

void CMainFrameHost::ShowToolPalette(int level) { m_Calls.push_back("ShowToolPalette " + std::to_string(level)); }
void CMainFrameHost::UpdateScenesBar() { m_Calls.push_back("UpdateScenesBar"); }
void CMainFrameHost::DeleteMenuCommand(int id) { m_Calls.push_back("DeleteMenuCommand " + std::to_string(id)); }

void CMainFrameHost::SetMenuText(int id, const std::string& text)
{
    m_Calls.push_back("SetMenuText " + std::to_string(id) + " " + text);
}

void CMainFrameHost::DestroyBars() { m_Calls.push_back("DestroyBars"); }
void CMainFrameHost::CloseAllWindows() { m_Calls.push_back("CloseAllWindows"); }
void CMainFrameHost::KillFrameTimers() { m_Calls.push_back("KillFrameTimers"); }
void CMainFrameHost::CloseRemainingPalettes() { m_Calls.push_back("CloseRemainingPalettes"); }
void CMainFrameHost::LoadPlayerCatalogues() { m_Calls.push_back("LoadPlayerCatalogues"); }

void CMainFrameHost::ShowIntro(const std::string& page, int width, int height, const std::string& caption)
{
    m_Calls.push_back("ShowIntro " + page + " " + std::to_string(width) + "x" + std::to_string(height) + " " + caption);
}

void CMainFrameHost::ShowTipOfTheDay() { m_Calls.push_back("ShowTipOfTheDay"); }
void CMainFrameHost::ShowObjectLibrary() { m_Calls.push_back("ShowObjectLibrary"); }

void CMainFrameHost::SetPlacement(const WindowPlacement& placement)
{
    m_Calls.push_back("SetPlacement");
    m_Placement = placement;
}

void CMainFrameHost::ShowWindow(int command)
{
    m_Calls.push_back("ShowWindow " + std::to_string(command));
    // Only maximising is kept. Any other command leaves showCmd alone, so a maximised placement
    // stays so until SetPlacement changes it.
    if (command == static_cast<int>(kShowMaximized))
        m_Placement.showCmd = kShowMaximized;
}

void CMainFrameHost::UpdateWindow() { m_Calls.push_back("UpdateWindow"); }
void CMainFrameHost::InvalidateStage() { m_Calls.push_back("InvalidateStage"); }
void CMainFrameHost::FocusStage() { m_Calls.push_back("FocusStage"); }

platform::HWND CMainFrameHost::GetSafeHwnd()
{
    if (m_Hwnd && platform::IsWindow(m_Hwnd))
        return m_Hwnd;
    static const char* const kClass = "PellwickRecordedFrame";
    if (!platform::IsWindowClassRegistered(kClass))
        platform::RegisterWindowClass(kClass, platform::DefWindowProc);
    platform::CreateParams params;
    params.className = kClass;
    params.text = "Pellwick";
    params.rect = m_Placement.normalPosition;
    params.proc = [this](platform::HWND hwnd, platform::UINT message, platform::WPARAM wParam,
                         platform::LPARAM lParam) -> platform::LRESULT {
        if (message == platform::WM_TIMER && wParam == kCloseTimer) {
            // A timer fires again until it is killed, so that comes before the close. CloseFrame
            // destroys this window, so the message ends here and does not go on to DefWindowProc.
            platform::KillTimer(hwnd, kCloseTimer);
            CloseFrame();
            return 0;
        }
        return platform::DefWindowProc(hwnd, message, wParam, lParam);
    };
    m_Hwnd = platform::CreateWindowEx(std::move(params));
    return m_Hwnd;
}

std::string CMainFrameHost::AskSaveAsPath(const std::string& title)
{
    m_Calls.push_back("AskSaveAsPath " + title);
    // Empty until the field is filled, which stands for Cancel.
    return m_SaveAsAnswer;
}

void CMainFrameHost::CloseFrame()
{
    m_Calls.push_back("CloseFrame");
    if (m_Hwnd && platform::IsWindow(m_Hwnd))
        platform::DestroyWindow(m_Hwnd);
    // With the handle cleared, a later GetSafeHwnd creates a new window.
    m_Hwnd = nullptr;
}
