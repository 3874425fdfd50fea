// Dialog templates as resource compilers store them (the plain and the
// extended layout), read with every offset and count checked against the
// data, and dialogs made from them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/ui/Window.h"

namespace platform {

// A class, menu or title field: an ordinal or a text (code page).
struct TemplateName {
    bool isOrdinal = false;
    std::uint16_t ordinal = 0;
    std::string text;
    bool IsEmpty() const { return !isOrdinal && text.empty(); }
};

struct DialogItemTemplate {
    std::uint32_t helpId = 0;
    std::uint32_t exStyle = 0;
    std::uint32_t style = 0;
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    std::uint32_t id = 0;
    TemplateName windowClass;
    TemplateName title;
    std::vector<std::uint8_t> extra;
    // The class as a window class name ("Button", "Edit", "Static", ...).
    std::string ClassName() const;
};

struct DialogTemplate {
    bool extended = false;
    std::uint32_t helpId = 0;
    std::uint32_t exStyle = 0;
    std::uint32_t style = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    TemplateName menu;
    TemplateName windowClass;
    std::string title;
    bool hasFont = false;
    int pointSize = 0;
    int weight = 0;
    bool italic = false;
    int charSet = 0;
    std::string face;
    std::vector<DialogItemTemplate> items;
};

// Nullopt for data that is not a whole template (short, a count past the
// end, an unterminated text).
std::optional<DialogTemplate> ParseDialogTemplate(std::span<const std::uint8_t> bytes);
// The program's template of that id, or nullopt.
std::optional<DialogTemplate> LoadDialogTemplate(int id);

// Makes a template of that id available for the life of the object, in
// front of the program's resources (tests).
class ScopedDialogTemplate {
public:
    ScopedDialogTemplate(int id, DialogTemplate dialogTemplate);
    ~ScopedDialogTemplate();
    ScopedDialogTemplate(const ScopedDialogTemplate&) = delete;
    ScopedDialogTemplate& operator=(const ScopedDialogTemplate&) = delete;

private:
    int id_;
};
const std::vector<std::uint8_t>* FindDialogResource(int id);

// The font a dialog of that template uses at the screen's resolution (the
// template's face and size; "MS Shell Dlg" 8 points without the font bit),
// created anew.
HFONT CreateTemplateFont(const DialogTemplate& dialogTemplate);

// Dialog units to pixels: every edge (x, y, x + cx, y + cy) scaled by the base
// units over 4 (across) and 8 (down), rounded.
RECT MapDialogRect(SIZE baseUnits, int x, int y, int cx, int cy);
// The base units of a dialog window (those of its font).
SIZE GetDialogWindowBaseUnits(HWND dialog);

// Makes the dialog window and its controls, gives them its font, and sends
// WM_INITDIALOG (lParam = initParam); the dialog procedure replaces the class
// one (null keeps it). A top-level dialog is centred on its owner or the
// screen. The window is shown when the template says WS_VISIBLE or `show`.
// Null when the template id is unknown or creation is refused.
HWND CreateDialogFromTemplate(const DialogTemplate& dialogTemplate, int templateId, HWND parent, WNDPROC dialogProc,
                              LPARAM initParam = 0, bool show = true);

}  // namespace platform
