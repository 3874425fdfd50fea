// The commands that choose a stage tool, and undo and redo of the current
// key frame's edits, registered on the main window.
#pragma once

#include <string>
#include <vector>

class CTextField;

namespace ui {
class CCmdTarget;
}

namespace tools {

class CToolFrame;
class CToolRegistry;

// Command ids of undo and redo.
enum : unsigned { kCommandUndo = 57643, kCommandRedo = 57644 };
// Edit Text: the first selected static text of the current key frame.
inline constexpr unsigned kCommandEditText = 32905;
// The property panel's Dynamic Type row: the text of the selected fields.
inline constexpr unsigned kCommandDynamicText = 663;

// Asks for the text of the topmost selected text field and gives it to
// every selected text field, which embed their characters again. False
// when nothing changed.
bool EditDynamicText(CToolRegistry& registry);

// The selected text fields of the current key frame, for the embed
// characters dialog, each field once.
std::vector<CTextField*> SelectedTextFields(CToolRegistry& registry);
// Gives the embed flags and extra characters to every selected text field
// of the current key frame, whose fonts then hold those glyphs. False when
// no field is selected.
bool EmbedFieldCharacters(CToolRegistry& registry, int flags, const std::string& characters);
// The line spacing of every selected field of the shown key frame.
bool SetFieldLeading(CToolRegistry& registry, int leading);

// Edits the first selected text of the current key frame; the text tool
// takes its font choice. False when nothing changed.
bool EditSelectedText(CToolRegistry& registry);
// Something is selected and every selected, editable record is a text.
bool OnlyTextsSelected(CToolFrame& frame);

// Every registered tool's command makes it current (and checks its menu
// entry while it is); undo and redo step the current key frame's history
// unless the window handles them already.
void MapToolCommands(ui::CCmdTarget& target, CToolRegistry& registry);

// Undo and redo of the current key frame; false when there is nothing to
// step.
bool UndoToolEdit(CToolFrame& frame);
bool RedoToolEdit(CToolFrame& frame);

}  // namespace tools
