#include "effects/ScriptText.h"

#include <cctype>

#include "common/TextBuffers.h"
#include "common/TextUtils.h"

#include "model/action/ActionSupport.h"

namespace effects {

namespace {

bool IsNumber(std::string_view v)
{
    size_t i = 0;
    if (i < v.size() && (v[i] == '-' || v[i] == '+'))
        ++i;
    if (v.size() > i + 2 && v[i] == '0' && (v[i + 1] == 'x' || v[i + 1] == 'X')) {
        for (size_t j = i + 2; j < v.size(); ++j)
            if (!std::isxdigit(static_cast<unsigned char>(v[j])))
                return false;
        return true;
    }
    bool digits = false, dot = false;
    for (; i < v.size(); ++i) {
        const auto c = static_cast<unsigned char>(v[i]);
        if (std::isdigit(c))
            digits = true;
        else if (c == '.' && !dot)
            dot = true;
        else
            break;
    }
    if (!digits)
        return false;
    if (i < v.size() && (v[i] == 'e' || v[i] == 'E')) {
        ++i;
        if (i < v.size() && (v[i] == '-' || v[i] == '+'))
            ++i;
        const size_t start = i;
        while (i < v.size() && std::isdigit(static_cast<unsigned char>(v[i])))
            ++i;
        if (i == start)
            return false;
    }
    return i == v.size();
}

bool IsName(std::string_view v)
{
    bool start = true;
    for (char ch : v) {
        const auto c = static_cast<unsigned char>(ch);
        if (ch == '.') {
            if (start)
                return false;
            start = true;
            continue;
        }
        if (!(std::isalpha(c) || ch == '_' || ch == '$' || (!start && std::isdigit(c))) || c >= 128)
            return false;
        start = false;
    }
    return !v.empty() && !start;
}

std::string CssValue(std::string_view value)
{
    // Lengths, names, colours, percentages and lists of them.
    std::string out;
    for (char ch : value) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || std::string_view(" .#%-,_+()").find(ch) != std::string_view::npos)
            out += ch;
    }
    // A bracket that does not close could reach the next rule.
    int depth = 0;
    for (char ch : out) {
        depth += ch == '(' ? 1 : ch == ')' ? -1 : 0;
        if (depth < 0)
            return {};
    }
    return depth == 0 ? out : std::string();
}

}  // namespace

bool IsPlainToken(std::string_view value)
{
    return IsNumber(value) || IsName(value);
}

std::string CodeValue(std::string_view value, ScriptLanguage language)
{
    switch (language) {
    case ScriptLanguage::Css: return CssValue(value);
    case ScriptLanguage::HtmlAttribute: return HtmlEscape(value);
    case ScriptLanguage::JavaScript:
    case ScriptLanguage::ActionScript: break;
    }
    if (IsPlainToken(value))
        return std::string(value);
    return action_support::QuotedLiteral(value);
}

std::string LiteralValue(std::string_view value, ScriptLanguage language)
{
    switch (language) {
    case ScriptLanguage::Css: return CssValue(value);
    case ScriptLanguage::HtmlAttribute: return HtmlEscape(value);
    case ScriptLanguage::JavaScript:
    case ScriptLanguage::ActionScript: break;
    }
    return action_support::EscapeLiteral(value);
}

std::string FillTemplate(std::string_view code, const std::vector<Replacement>& replacements,
                         ScriptLanguage language, size_t trusted)
{
    const bool script = language == ScriptLanguage::JavaScript || language == ScriptLanguage::ActionScript;
    std::string out;
    out.reserve(code.size());
    char quote = 0;  // the quote of the literal the scan is in
    for (size_t i = 0; i < code.size();) {
        const Replacement* hit = nullptr;
        for (const Replacement& r : replacements)
            if (!r.first.empty() && code.compare(i, r.first.size(), r.first) == 0) {
                hit = &r;
                break;
            }
        if (hit) {
            if (static_cast<size_t>(hit - replacements.data()) < trusted)
                out += hit->second;
            else
                out += quote ? LiteralValue(hit->second, language) : CodeValue(hit->second, language);
            i += hit->first.size();
            continue;
        }
        const char c = code[i];
        out += c;
        ++i;
        if (!script)
            continue;
        if (quote) {
            if (c == '\\' && i < code.size())
                out += code[i++];
            else if (c == quote || c == '\n')
                quote = 0;
        } else if (c == '"' || c == '\'' || c == '`') {
            quote = c;
        } else if (c == '/' && i < code.size() && code[i] == '/') {
            // A line comment: copied as it stands up to its end.
            while (i < code.size() && code[i] != '\n' && code[i] != '\r')
                out += code[i++];
        }
    }
    return out;
}

std::string EscapeQuoted(std::string_view text)
{
    std::string out;
    for (char c : text) {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    return out;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    if (from.empty())
        return;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string Without(std::string_view text, std::string_view drop)
{
    std::string out;
    for (char c : text)
        if (drop.find(c) == std::string_view::npos)
            out += c;
    return out;
}

std::string PageScriptText(std::string_view filled)
{
    std::string out;
    out.reserve(filled.size());
    for (size_t i = 0; i < filled.size(); ++i) {
        if (filled[i] != '\n')
            out += filled[i];
        else if (i == 0 || filled[i - 1] != '\r')
            out += '\r';
    }
    return GetHugeCharPointer(out);
}

}  // namespace effects
