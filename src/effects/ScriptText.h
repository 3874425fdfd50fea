// Filling a library effect's code template with values. The template is the
// definition's own code; the values come from the document, so each one is
// made safe for the place it lands in: inside a quoted literal it is
// escaped as literal text, in code it must be a plain token (a number, a
// boolean, a dotted name) or it is written as a quoted literal.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace effects {

enum class ScriptLanguage { JavaScript, ActionScript, Css, HtmlAttribute };

// A placeholder and the value that replaces it.
using Replacement = std::pair<std::string, std::string>;

// Replaces every occurrence of each placeholder in `code` in one pass; where
// two placeholders match at one place the earlier one in `replacements`
// wins. Inserted values are not searched again. The first `trusted`
// replacements are the program's own code (an instance name it checked)
// and go in as they are.
std::string FillTemplate(std::string_view code, const std::vector<Replacement>& replacements,
                         ScriptLanguage language, size_t trusted = 0);

// The value as it may stand in code of `language` outside a literal.
std::string CodeValue(std::string_view value, ScriptLanguage language);
// The value as text inside a literal quoted with `quote`.
std::string LiteralValue(std::string_view value, ScriptLanguage language);

// Backslashes doubled and double quotes preceded by a backslash.
std::string EscapeQuoted(std::string_view text);
// A number, true/false/null or a dotted name: safe to stand in code as is.
bool IsPlainToken(std::string_view value);

// Every occurrence of `from` in `text` replaced by `to`.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to);
// `text` without any of the characters in `drop`.
std::string Without(std::string_view text, std::string_view drop);

// A filled page script as it goes onto the page: each line feed becomes a
// line end of its own (a CR), and a script longer than the huge text
// buffer is told and left out.
std::string PageScriptText(std::string_view filled);

}  // namespace effects
