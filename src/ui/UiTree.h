// A test aid: with PELLWICK_UI_TREE=FILE in the environment, the program
// writes its tree of shown windows to FILE as JSON each time a loop is about
// to wait after something happened, so that a test driving the real window
// can wait for what it needs and find controls by name instead of guessing
// times and places. Without the variable nothing is written.
//
// {"windows": [W...]}, each W:
//   {"title", "class", "id", "rect": [x, y, width, height] on the screen,
//    "visible", "enabled", "focused", "text", "tip" (a tool tip's text),
//    "checked" (check boxes, radio buttons, text buttons that latch and
//    picture buttons shown pressed), "colour" ("#rrggbb": a colour swatch's),
//    "rows": [{"label", "value", "selected", "rect"}] (lists, combos, trees,
//    list views and classes that add their own; an open drop-down's entries
//    with "enabled" or "grayed" for value), "menu": [{"text", "id",
//    "enabled", "checked", "items": [...]}] (a frame's menu bar),
//    "children": [W...]}
//
// A test that must know the program has handled all it was sent writes a
// token to FILE.ask; once the program has gone a whole wait without handling
// anything, it writes the tree again with "synced": that token.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/WinTypes.h"

namespace ui {

struct UiTreeRow {
    std::string label;
    std::string value;
    bool selected = false;
    platform::RECT rect;  // on the screen
    bool checked = false;  // a menu entry's check mark
    bool disabled = false;  // a property row greyed out
    bool hot = false;       // a tree row drawn hot under the pointer
};

// Windows of a class the layer does not know (a property list, the score)
// give their rows through a reader of their own.
using UiTreeRowReader = std::function<std::vector<UiTreeRow>(platform::HWND)>;
void SetUiTreeRowReader(const std::string& className, UiTreeRowReader reader);
// The rows a reader set for the window's class gives; none without one.
std::vector<UiTreeRow> ReadUiTreeRows(platform::HWND hwnd);

// The JSON text of the shown top-level windows.
std::string DescribeWindowTree();

// Starts writing the tree when the environment asks for it; false when it
// does not. Call once the window layer is up.
bool StartUiTreeFromEnvironment();

}  // namespace ui
