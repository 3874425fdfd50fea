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
    int Level() const { return m_Level; }
    void BuildForLevel(int level);
    // As BuildForLevel, at start-up: a window restored at its saved normal
    // size has its bars laid out for that width.
    void BuildForStart(int level);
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
    // The compact bar with a title (the player's mode, the wizard, a
    // button's state) in place of the navigation and pages bars.
    void ShowEditingContextBar(const std::string& title);
    // The level's navigation again: the pages bar in the jQuery Mobile
    // style, the compact bar in the Wizards style, none in the slide show,
    // else the navigation bar.
    void ShowNavigationBars();
    // The stage zoom changed by other means: the zoom list follows.
    void ShowZoomInToolBar(float zoom);
    // Command 4170: the zoom list's choice becomes the stage zoom.
    void ApplyZoomIndex();
    // The bars of the editing context and the player's mode follow the
    // main window: the sprite bar in a movie clip's timeline, the symbol bar
    // in a button's states, the single-step bar while stepping or playing.
    void SyncContextBars();
    // The colour of the editing context's marker (the bars' labels): 0 the
    // main movie (any other value too), 1 movie-clip frames, 2 bones, 3
    // playback, 4 button states.
    static platform::COLORREF ContextColor(int kind);
    void SetContextColor(int kind);
    // The interface level's lists bar: the wizards' bar in the Wizards
    // style, the slider bar in the slide-show style, else the lists bar. It
    // gives way to a context bar and comes back after it.
    platform::UINT ListsBarId() const;
    void ShowListsBar();
    void HideListsBar();
    // Command 6064 and 531: the bones bar in place of the sprite bar, and back.
    void ShowBonesBar(bool show);
    // The single-step bar's frame and tween names and progress for the frame shown.
    void ShowPlayerFrame();
    // The right dock bar, made when the level and settings allow it.
    CRightDockTBar* GetRightDock() const { return m_pRightDock.get(); }
    void ShowRightDock(bool show);
    // Commands 6261 to 6265: a side window shown or hidden.
    void ToggleDockWindow(int index);
    // Commands 785 to 788: the wizard chosen, the step shown.
    void WizardCommand(platform::UINT id);
    // The interface style the bars were last built for.
    int BuiltLevel() const { return m_Level; }
    // The navigation bar stands where the stored setting does not put it,
    // and no Top or Bottom command chose that this session.
    bool NavBarMisplaced() const;

    int m_ZoomIndex = 1;
    int m_NavBarPos = kBarBottom;
    bool m_bNavBarChosen = false;
    int m_nLayoutWidthHint = 0;
    platform::COLORREF m_StateColor;
    bool m_bWideLists = false;
    // The bars' fonts: combo boxes and some labels, buttons and labels, vertical captions.
    platform::HFONT m_MenuFont = nullptr;
    platform::HFONT m_StatusFont = nullptr;
    platform::HFONT m_VerticalFont = nullptr;
    // The names the context bars show, kept while their bar is away.
    std::string m_SymbolName;
    std::string m_ParentName;
    std::string m_ShapeName;
    int m_WizardIndex = 0;
    int m_WizardStep = 0;
    bool m_DockShown[5] = {false, false, false, false, false};

private:
    void CreateFonts();
    // Lays the bars out again in the last area and moves the stage into the rest.
    void Relayout();
    // The main window's width changed: the lists, navigation and pages bars
    // and the right dock bar are made again for it.
    void Resized(int width);
    // Copies a context bar's names back before it goes.
    void KeepNames(platform::UINT id);

    CMainFrame& m_Frame;
    std::unique_ptr<CRightDockTBar> m_pRightDock;
    platform::RECT m_LastArea{};
    int m_StepMode = 0;  // the single-step bar: 0 none, 1 playing, 2 stepping
    // The button state the compact bar names (-1 none).
    int m_StateTitle = -1;
    // The context the marker's colour was last set for (-1 none yet).
    int m_ColorContext = -1;
    int ContextKind() const;
    bool m_bLaidOut = false;
    bool m_bResizing = false;
    std::map<platform::UINT, std::unique_ptr<CTopToolBar>> m_Bars;
    int m_Level = 0;
};

// The bars' commands in the main window's command map.
void MapBarCommands(CMainFrame& frame);
// The navigation bar's scene button and Change Scene.
void MapSceneButtonCommands(CMainFrame& frame);
