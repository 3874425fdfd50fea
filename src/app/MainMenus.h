// The main menus of the interface styles.
#pragma once

#include <memory>

#include "ui/Menu.h"

// The menu resource an interface style shows: 721 wizards and basic, 4767
// HTML5 key frames, 4790 jQuery Mobile, 6239 slide show, 128 the others.
int MenuResourceOfStyle(int style);
// What a failed load of that style's menu says.
const char* MenuLoadFailureOfStyle(int style);
// The menu of a resource; null for a resource that is not a main menu.
std::unique_ptr<ui::CMenu> BuildMainMenu(int resource);
