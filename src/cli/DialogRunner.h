// Opens one dialog of the program the way the program opens it (its route,
// or the dialog made on its own) and reports how it ended: shown until the
// user ends it, or only made and closed again to name its class.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ui/WinTypes.h"

namespace ui {
class CDialog;
class CWnd;
}  // namespace ui

namespace cli {

struct DialogRoute;

enum class DialogRun {
    Show,       // the user works in it until it ends
    ClassOnly,  // made, its class noted, closed with Cancel at once
};

struct DialogOutcome {
    bool opened = false;
    std::string className;  // the program's class running the window
    std::intptr_t result = -1;
    nlohmann::ordered_json controls = nlohmann::ordered_json::array();
    std::string problem;                // why it did not open
    std::vector<std::string> messages;  // what was told on the way (ClassOnly)
};

// The program's class of a window: the dialog class the property window
// stands for, a dialog shown by a helper of this command under its own class.
std::string WindowClassName(const ui::CWnd& window);
// A control as the user left it.
nlohmann::ordered_json ControlState(platform::HWND control);

// Runs a dialog made on its own (no route leads to it); false when it
// cannot be made.
using DialogOpener = std::function<bool(int id)>;

// Opens dialog `id` (for a named window its route) through its route, or
// by `openOnItsOwn` when it has none; `page` goes into its web views.
DialogOutcome RunDialogWindow(int id, const DialogRoute* route, DialogRun mode, const std::string& page,
                              const DialogOpener& openOnItsOwn);

}  // namespace cli
