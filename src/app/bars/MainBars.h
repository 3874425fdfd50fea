// The main window's tool bars as a set: which bars the interface level and
// the player's mode call for, where they dock, the main window's requests
// that go to whichever navigation or zoom bar is there, and the idle update
// of their buttons.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "app/bars/ToolBars.h"

class CMainFrame;

class CMainBars {
public:
    explicit CMainBars(CMainFrame& frame);
    ~CMainBars();

    // Makes the bars of an interface level (those there before go).
    void BuildForLevel(int level);
    // Makes a bar unless it is there; null when its window failed.
    CTopToolBar* ShowBar(platform::UINT id);
    void HideBar(platform::UINT id);
    CTopToolBar* GetBar(platform::UINT id) const;
    CNavBar* GetNavBar() const;
    // The bar that answers zoom requests: the first there of the symbol,
    // bones, sprite, lists, slider, wizard lists and single-step bars.
    CTopToolBar* GetActiveToolBar() const;

    // Docks the bars along the top and bottom of `area`; the rest is returned.
    platform::RECT Layout(const platform::RECT& area);
    // Idle time: button states from the main window's update handlers.
    void UpdateCommandUI();
    void RelayEvent(const platform::MSG* msg);
    // The status prompt of the tool whose tip shows, or empty.
    std::string ToolPrompt() const;

    // The navigation bar's part of the main window: each does nothing
    // without a navigation bar, and the reads answer 1.
    int GetFramePos() const;
    int GetFrameLimit() const;
    void SetFramePos(int pos, int redraw);
    void SetFrameRange(int min, int max, int redraw);
    void EnableFrameArrows(int arrows);
    // The current frame changed: label, time, interval, scroller, scene.
    void FrameChanged();
    // The player started or stopped: the compact bar shows the mode while it runs.
    void PlayerModeChanged(bool playing, const std::string& title);
    // The stage zoom changed by other means: the zoom list follows.
    void ZoomChanged(float zoom);
    // Command 4170: the zoom list's choice becomes the stage zoom.
    void ApplyZoomIndex();

    int m_ZoomIndex = 1;
    int m_NavBarPos = kBarBottom;
    int m_LayoutWidthHint = 0;
    platform::COLORREF m_StateColor;
    bool m_bWideLists = false;

private:
    CMainFrame& m_Frame;
    std::map<platform::UINT, std::unique_ptr<CTopToolBar>> m_Bars;
    int m_Level = 0;
};

// The bars' commands in the main window's command map.
void MapBarCommands(CMainFrame& frame);
