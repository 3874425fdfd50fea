// Dialog templates made in memory for the tests.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/DialogTemplate.h"

// Position and size are in dialog units, as in a resource script. Visible and child are added to
// the given style, so callers pass only what is special to the control.
inline platform::DialogItemTemplate Item(const char* cls, int id, int x, int y, int cx, int cy,
                                         std::uint32_t style = 0, const char* text = "") {
    platform::DialogItemTemplate item;
    item.windowClass.text = cls;
    item.id = static_cast<std::uint32_t>(id);
    item.x = x;
    item.y = y;
    item.cx = cx;
    item.cy = cy;
    item.style = style | platform::WS_VISIBLE | platform::WS_CHILD;
    item.title.text = text;
    return item;
}

inline platform::DialogTemplate Template(std::uint32_t style, int cx, int cy,
                                         std::vector<platform::DialogItemTemplate> items, bool font = true) {
    platform::DialogTemplate t;
    t.extended = true;
    // The style bit and hasFont are set from the same argument so that they agree; the font fields
    // below are filled in either way.
    t.style = style | (font ? static_cast<std::uint32_t>(platform::DS_SETFONT) : 0u);
    t.cx = cx;
    t.cy = cy;
    t.hasFont = font;
    t.pointSize = 8;
    t.weight = 400;
    t.face = "MS Shell Dlg";
    t.title = "Test";
    t.items = std::move(items);
    return t;
}

constexpr std::uint32_t kPopup = platform::WS_POPUP | platform::WS_CAPTION | platform::WS_SYSMENU;
// For a dialog that lives inside another as a page: a child window without caption or frame.
constexpr std::uint32_t kPage = platform::WS_CHILD | platform::DS_CONTROL;
