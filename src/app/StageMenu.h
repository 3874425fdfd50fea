// The stage's pop-up menu: a right click on the stage offers the commands
// that fit what is selected (buttons, texts, shapes, clips, groups, points).
#pragma once

#include <vector>

#include "platform/ui/WinTypes.h"

class CMainFrame;

// The entries the menu would show now, as command ids (0 a separator);
// empty while no menu may open (a drag, a shape under construction,
// single steps).
std::vector<platform::UINT> StageMenuCommands(CMainFrame& frame);
// Ends the current operation and tracks the menu at the screen point; its
// commands go to the main window.
void ShowStageMenu(CMainFrame& frame, platform::POINT screen);
