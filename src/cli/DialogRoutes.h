// How the program reaches each dialog that `pellwick dialog` opens the way
// the main window does: the main window's command that opens it (in the
// interface style that offers it), or the dialog it is opened from and what
// the user does there. A window made without a dialog template is reached
// by a name of its own as well as by the template id its Part gives it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/WinTypes.h"

class CMainFrame;
namespace ui {
class CWnd;
}

namespace cli {

struct DialogRoute {
    // What the user does in the dialog it is opened from, once that shows.
    using Reach = std::function<void(platform::HWND from)>;
    // A window without a template: the test that a window is it.
    using Is = std::function<bool(platform::HWND window)>;

    int id = 0;
    const char* name = nullptr;  // a window without a template: its name on the command line
    int command = 0;             // the main window's command that opens it
    int style = 0;               // the interface style whose menus offer that command; 0: the user's own
    int from = 0;                // opened from this dialog (or page) instead
    Reach reach;                 // what opens it there
    Is is;                       // how a window without a template is known once open
    // Run instead of a command (a window the main window opens by a call).
    std::function<void(CMainFrame& frame)> open;
    // Only a step on the way to others: asked for by its own id, the dialog
    // is made on its own.
    bool onTheWay = false;
    // Taken only on a document (--doc): without one the dialog is made on
    // its own, about an object of its own.
    bool onDocument = false;
    int dpi = 0;  // the screen's resolution it is opened at (a layout for small screens); 0: as it is
};

// The route through which the dialog is reached on the way to another.
const DialogRoute* FindRouteOnTheWay(int id);

// The route of a template id (or of a named window's template id); null for a
// dialog that is made on its own (MakeDialogClass).
const DialogRoute* FindDialogRoute(int id);
// The route of a window without a template, by its name; null when none has it.
const DialogRoute* FindNamedWindow(const std::string& name);
// The names, for the usage text.
std::vector<std::string> NamedWindows();

// What the user does in a dialog: a click on a button, a row chosen in a
// list box (its selection change told), a page of a stacked dialog shown.
DialogRoute::Reach Click(int control);
DialogRoute::Reach ChooseRow(int list, int row);
DialogRoute::Reach ShowPage(int page);

}  // namespace cli
