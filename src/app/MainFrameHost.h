// What the application object asks of the main window. The main window
// implements it; until it exists the default records every call (in
// m_Calls, in order) and answers with the values its fields hold, so that
// start-up and close run and can be checked without a window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/MainFrameState.h"
#include "platform/ui/WinTypes.h"

// A top-level window's placement: show command, flags, minimised and
// maximised positions and the normal rectangle.
struct WindowPlacement {
    uint32_t length = 44;
    uint32_t flags = 0;
    uint32_t showCmd = 1;
    platform::POINT minPosition{-1, -1};
    platform::POINT maxPosition{-1, -1};
    platform::RECT normalPosition{0, 0, 0, 0};
    bool operator==(const WindowPlacement&) const = default;
};

enum : uint32_t { kShowMaximized = 3 };

class CMainFrameHost {
public:
    CMainFrameHost();
    virtual ~CMainFrameHost();
    CMainFrameHost(const CMainFrameHost&) = delete;
    CMainFrameHost& operator=(const CMainFrameHost&) = delete;

    // The values the model reads and the settings fill.
    virtual CMainFrameState& State() { return m_State; }

    // The internal player is in one of its running states.
    virtual bool IsPlayerRunning() const { return m_bPlayerRunning; }
    virtual void EndPlayState();
    virtual void EndCurrentOperation(bool first, bool second);
    virtual bool IsEditingSymbol() const { return m_bEditingSymbol; }
    // The other nested editing context (button states) is active.
    virtual bool IsEditingButtonStates() const { return m_bEditingButtonStates; }
    virtual bool IsCurrentMovieTopLevel() const { return m_bTopLevelMovie; }
    // The stage's look: antialiased, outlines only.
    virtual bool IsAntiAliased() const { return true; }
    virtual bool IsWireFrame() const { return false; }
    // Runs one of the frame's commands now (return to the main timeline 959,
    // leave button states 531).
    virtual void RunCommand(int id);
    // Posts a command to the frame's queue (33220 after the start-up question).
    virtual void PostCommand(int id);

    virtual void OpenScoreWindow();
    virtual void OpenObjectsList();
    virtual void OpenKeyFramesList();
    virtual void OpenMovieOverview();
    // Which list windows are open now (the close sequence stores them).
    virtual bool IsScoreOpen() const { return m_bScoreOpen; }
    virtual bool IsObjectsListOpen() const { return m_bObjectsListOpen; }
    virtual bool IsKeyFramesListOpen() const { return m_bKeyFramesListOpen; }
    virtual bool IsMovieOverviewOpen() const { return m_bMovieOverviewOpen; }

    virtual void ShowToolPalette(int level);
    virtual void UpdateScenesBar();
    virtual void DeleteMenuCommand(int id);
    virtual void SetMenuText(int id, const std::string& text);
    // Hides and destroys the tool bars and palettes in the frame's slots.
    virtual void DestroyBars();
    virtual void CloseAllWindows();
    virtual void KillFrameTimers();
    virtual void CloseRemainingPalettes();

    virtual WindowPlacement GetPlacement() const { return m_Placement; }
    virtual void SetPlacement(const WindowPlacement& placement);
    virtual void ShowWindow(int command);
    virtual void UpdateWindow();
    virtual bool IsMaximized() const { return m_Placement.showCmd == kShowMaximized; }
    virtual void InvalidateStage();
    virtual void FocusStage();
    // The stage view's scroll bars as the settings just read ask for.
    virtual void ResetStageScrollSizes() {}

    // Start-up services that other parts provide: the player's skin and class
    // catalogues, the intro page and the tip of the day.
    virtual void LoadPlayerCatalogues();
    virtual void ShowIntro(const std::string& page, int width, int height, const std::string& caption);
    virtual void ShowTipOfTheDay();
    virtual void ShowObjectLibrary();
    // Whether ShowObjectLibrary shows anything.
    virtual bool HasObjectLibrary() const { return true; }

    // The window the frame's timers and posts go to.
    virtual platform::HWND GetSafeHwnd();
    // The frame's own close once the close timer fired.
    virtual void CloseFrame();
    // The Save As question for a document that has no file yet: the chosen
    // path, or empty when the user cancels.
    virtual std::string AskSaveAsPath(const std::string& title);

    // Answers and records of the default frame.
    // The model reads the frame's values through the one installed state.
    CScopedMainFrameState m_State;
    bool m_bPlayerRunning = false;
    bool m_bEditingSymbol = false;
    bool m_bEditingButtonStates = false;
    bool m_bTopLevelMovie = true;
    bool m_bScoreOpen = false;
    bool m_bObjectsListOpen = false;
    bool m_bKeyFramesListOpen = false;
    bool m_bMovieOverviewOpen = false;
    WindowPlacement m_Placement;
    std::vector<std::string> m_Calls;
    std::string m_SaveAsAnswer;
    std::vector<int> m_PostedCommands;

private:
    platform::HWND m_Hwnd = nullptr;
};
