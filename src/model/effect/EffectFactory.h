// Creating an effect from its record tag. The built-in kinds live with the
// model; the library kinds belong to the effects area above the document,
// which hands its maker in here once at start-up.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CEffect;

using EffectMaker = CEffect* (*)(std::string_view tag);

// Installs the maker of the kinds above the model; null removes it.
void SetEffectMaker(EffectMaker maker);
// A new effect of the kind `tag` names with its defaults: a built-in kind,
// else one of the installed maker's; null when neither knows the tag (the
// reader then keeps the record as read).
CEffect* CreateEffectForTag(std::string_view tag);

// What an HTML5 page writes for a text with a textillate effect.
struct TextillateOutput {
    // The data attributes of the text's element.
    std::string attributes;
    // The element holds its text as a list the plug-in cycles.
    bool texts = false;
    // The document-ready script that starts the plug-in on the class, and
    // the script a jQuery Mobile page runs it by as the page shows.
    std::string readyScript, pageScript;
    // The style libraries its animations come from.
    std::vector<std::string> files;
};

// The textillate kind lives in the effects area, which hands its writer in
// here at start-up like the maker above.
using TextillateWriter = bool (*)(const CEffect& effect, const std::string& className, TextillateOutput& out);
void SetTextillateWriter(TextillateWriter writer);
// Fills `out` for a textillate effect, or the record the reader kept of
// one, on the elements of class `className`; false for any other effect.
bool WriteTextillateOutput(const CEffect& effect, const std::string& className, TextillateOutput& out);

// The HTML5 motion scripts live there too: their writer fills an effect's
// script for the page object named `instance`.
using Html5ScriptWriter = bool (*)(const CEffect& effect, const std::string& instance, std::string& out);
void SetHtml5ScriptWriter(Html5ScriptWriter writer);
// Appends the effect's script for `instance` to `out`; false when it is no
// HTML5 motion script or its script file cannot be found.
bool WriteHtml5Script(const CEffect& effect, const std::string& instance, std::string& out);
// The HTML5 slide transitions too: their writer fills the body of a
// transition's class for the object named `instance`; false when the effect
// is no such transition or its file cannot be found.
void SetHtml5TransitionWriter(Html5ScriptWriter writer);
bool WriteHtml5TransitionBody(const CEffect& transition, const std::string& instance, std::string& out);
// The program's library sets by definition file: a new set of the kind
// `tag` names, titled by the file at `path` and holding the id its first line
// gives (a file that cannot be read is named in a message and gives none).
// Null for an unknown tag or while no maker is installed.
using LibrarySetMaker = CEffect* (*)(std::string_view tag, const std::string& path);
void SetLibrarySetMaker(LibrarySetMaker maker);
CEffect* CreateLibrarySet(std::string_view tag, const std::string& path);
// Whether a text script keeps its letters inside the text's own picture.
using ClipsToPictureTest = bool (*)(const CEffect& effect);
void SetClipsToPictureTest(ClipsToPictureTest test);
bool ClipsToPicture(const CEffect& effect);

// While one lives, a library definition's error is told once, however often
// the output reads the definition; none living, every reading tells it.
class DefinitionErrorsTold {
public:
    DefinitionErrorsTold();
    ~DefinitionErrorsTold();
    DefinitionErrorsTold(const DefinitionErrorsTold&) = delete;
    DefinitionErrorsTold& operator=(const DefinitionErrorsTold&) = delete;
    // Whether `text` is to be shown: true unless told already in this scope.
    static bool FirstTelling(const std::string& text);

private:
    DefinitionErrorsTold* m_Outer;
    std::vector<std::string> m_Told;
};
