// Helpers the action kinds share to write themselves: the button record
// around their bytes, the GetURL action, and text made safe as a literal of
// the language it is written into.
#pragma once

#include <string>
#include <string_view>

class CAction;
class CExportSwf;
class CMovieTree;
class CZevMovieHolder;
struct TreeItemHandle;

namespace action_support {

// The export targets ActionScript 3: the ActionScript 1/2 kinds write nothing.
bool WritesNoAvm1(const CExportSwf& writer);

// Opens a button condition-action record (size placeholder and condition
// word, release when no event is set); CloseButtonRecord writes its end.
void OpenButtonRecord(CExportSwf& writer, const CAction& action);
void CloseButtonRecord(CExportSwf& writer);

// ActionGetURL with its two strings, measured as the writer encodes them.
void WriteGetUrl(CExportSwf& writer, std::string_view url, std::string_view window);

// The text inside a quoted ActionScript or JavaScript literal: backslash,
// both quotes and line breaks escaped, and "<" so that no "</script>" can
// end an HTML page's script early.
std::string EscapeLiteral(std::string_view text);
// The same, between double quotes.
std::string QuotedLiteral(std::string_view text);
// Percent-encoding of everything but letters, digits and "-._~".
std::string PercentEncode(std::string_view text);

// `name` (compared lower-cased) occurs in `text` with no letter or digit
// touching it on either side.
bool ContainsWord(std::string_view text, std::string_view name);
std::string Lower(std::string_view text);

// One overview row of `action` with the label, last under `parent`.
void AddOverviewRow(CMovieTree& tree, TreeItemHandle* parent, CZevMovieHolder* holder, CAction& action,
                    const std::string& label);
// A row per line of a script's text (tabs shown as three spaces); one empty
// row for an empty text.
void AddScriptLinesToOverview(CMovieTree& tree, TreeItemHandle* parent, CZevMovieHolder* holder, CAction& action,
                              const std::string& text);

// The HTML5 mouse event of a button action: press when set, else roll
// over; an action with neither takes press (the page has no release), and
// the action itself is left as it is.
const char* Html5MouseEvent(const CAction& action);

}  // namespace action_support
