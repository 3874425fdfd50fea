// Attribute values, lengths with units, style property lists and the font
// attributes shared by the element readers.
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "import/svg/ImportSvg.h"

namespace {

// Text made only of blanks ends as an empty string: first reaches size(), last stops there too,
// and substr(size(), 0) is valid.
void TrimBlanks(std::string& text)
{
    // Codes 9 to 13 are tab, line feed, vertical tab, form feed and carriage return. Testing them
    // directly keeps the result independent of the C locale.
    const auto blank = [](char c) { return c == ' ' || (c >= 9 && c <= 13); };
    std::size_t first = 0;
    while (first < text.size() && blank(text[first]))
        ++first;
    std::size_t last = text.size();
    while (last > first && blank(text[last - 1]))
        --last;
    text = text.substr(first, last - first);
}

std::string Lower(std::string text)
{
    // The cast to unsigned char matters: a byte from 128 up can be negative as a plain char, and
    // std::tolower is undefined for negative values other than EOF.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool IsHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

float CImportSvg::ParseNumber(const std::string& value) { return ParseFloatValue(value); }

float ParseFloatValue(const std::string& value)
{
    // strtod stops at the first character that cannot continue the number, so "12abc" gives 12,
    // and text with no leading number gives 0.
    const double parsed = std::strtod(value.c_str(), nullptr);
    // A value that is no finite number counts as none.
    if (!std::isfinite(parsed))
        return 0.0f;
    // Finiteness is tested again after narrowing, because a value such as 1e39 fits a double but
    // not a float. The same test turns tiny values into exact zeros: 0.00005 becomes 0.
    const auto narrowed = static_cast<float>(parsed);
    if (!std::isfinite(narrowed) || std::fabs(narrowed) < 0.0001f)
        return 0.0f;
    return narrowed;
}

// Returns a reference to one instance per thread, so what a caller writes here stays in force for
// later ParseLength and currentColor lookups on that thread until it is overwritten.
CImportSvg::LengthContext& CImportSvg::CurrentLengthContext()
{
    thread_local LengthContext context;
    return context;
}

// Finds the unit, removes it and scales the number that remains. With a font size of 16, "2em"
// becomes "2" times 16, which is 32; with a viewport width of 200, "50%" on the Width axis is 50
// times 2, which is 100. Units are matched in lower case only, so callers lower the text first if
// it may hold capitals.
float CImportSvg::ParseLength(std::string value, LengthAxis axis)
{
    const LengthContext& context = CurrentLengthContext();
    // The diagonal is divided by the square root of 2, so a square viewport of 100 by 100 gives
    // 100. LengthAxis::None falls through to this measure as well as Diagonal.
    const float diagonal = std::sqrt((context.width * context.width + context.height * context.height) / 2.0f);
    const float percent = axis == LengthAxis::Width    ? context.width / 100.0f
                          : axis == LengthAxis::Height ? context.height / 100.0f
                                                       : diagonal / 100.0f;
    const struct {
        const char* unit;
        float factor;
    } kUnits[] = {{"em", context.fontSize}, {"ex", context.fontSize / 2.0f}, {"px", 1.0f}, {"pt", 1.25f},
                  {"pc", 15.0f}, {"cm", 35.43f}, {"mm", 3.54f}, {"in", 90.0f}, {"%", percent}};
    float factor = 1.0f;
    // Table order decides: the first unit found anywhere in the text sets the factor and ends the
    // search. Text without a listed unit keeps factor 1 and counts as pixels.
    for (const auto& u : kUnits) {
        if (value.find(u.unit) == std::string::npos)
            continue;
        const std::string unit = u.unit;
        for (std::size_t at = value.find(unit); at != std::string::npos; at = value.find(unit, at))
            value.erase(at, unit.size());
        factor = u.factor;
        break;
    }
    TrimBlanks(value);
    return ParseNumber(value) * factor;
}

// Searches the raw element text for the name and accepts the first occurrence that stands alone
// and is followed by "=" and a quoted value, or by ":". In file order, so an attribute and a style
// declaration compete by position. `value` is written only when the result is true.
bool CImportSvg::FindElementProperty(const std::string& element, const std::string& name, std::string& value)
{
    const auto nameChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':'; };
    for (std::size_t at = element.find(name); at != std::string::npos; at = element.find(name, at + 1)) {
        // The character before must not belong to a longer name, so a search for "x" skips "rx",
        // and "href" skips "xlink:href".
        if (at > 0 && nameChar(element[at - 1]))
            continue;
        std::size_t i = at + name.size();
        while (i < element.size() && (element[i] == ' ' || (element[i] >= 9 && element[i] <= 13)))
            ++i;
        // This also rejects longer names that begin with the wanted one: for "stroke", the text
        // "stroke-width" has "-" here and the search goes on.
        if (i >= element.size() || (element[i] != '=' && element[i] != ':'))
            continue;
        if (element[i] == ':') {
            // In a style attribute: up to the declaration's end.
            const std::size_t stop = element.find_first_of(";\"'", i + 1);
            value = element.substr(i + 1, stop == std::string::npos ? std::string::npos : stop - i - 1);
        } else {
            ++i;
            while (i < element.size() && (element[i] == ' ' || (element[i] >= 9 && element[i] <= 13)))
                ++i;
            if (i >= element.size() || (element[i] != '"' && element[i] != '\''))
                continue;
            // The closing quote must be the same character as the opening one, so a double-quoted
            // value may contain single quotes.
            const std::size_t close = element.find(element[i], i + 1);
            if (close == std::string::npos)
                continue;
            value = element.substr(i + 1, close - i - 1);
        }
        TrimBlanks(value);
        return true;
    }
    return false;
}

float CImportSvg::ParseOpacity(std::string value)
{
    // The sign is noted before it is erased, since it selects the divisor: "50%" gives 50 / 100 =
    // 0.5, while "0.5" is divided by 1.
    const bool percent = value.find('%') != std::string::npos;
    std::erase(value, '%');
    TrimBlanks(value);
    return ParseNumber(value) / (percent ? 100.0f : 1.0f);
}

int CImportSvg::ReadAttributeValue(CSvgString& source, SvgTokenValue& value, int& line, std::string& out)
{
    // The first token is the attribute name, which the caller has peeked at but not consumed; it
    // is dropped here. `out` changes only on success.
    GetToken(source, value, line);
    if (GetToken(source, value, line) != '=') {
        AddErrorAt(source, line, "expecting equal");
        return 0;
    }
    const int token = GetToken(source, value, line);
    if (token != SVG_STRING && token != SVG_REAL && token != SVG_INTEGER) {
        AddErrorAt(source, line, "expecting value");
        return 0;
    }
    out = value.text;
    return 1;
}

int CImportSvg::ReadStyleNumber(CSvgString& source, float& out)
{
    SvgTokenValue value;
    int line = 0;
    // Drops the property name that ParseStyle has only peeked at. The other style readers begin
    // the same way, so each must be entered with the name still unread.
    GetToken(source, value, line);
    if (GetToken(source, value, line) != ':') {
        AddErrorAt(source, line, "expecting colon");
        return 0;
    }
    const int token = GetToken(source, value, line);
    if (token == SVG_REAL)
        out = ParseNumber(value.text);
    else if (token == SVG_INTEGER)
        out = static_cast<float>(std::atoi(value.text.c_str()));
    else {
        AddErrorAt(source, line, "expecting value");
        return 0;
    }
    return 1;
}

int CImportSvg::ReadStyleString(CSvgString& source, std::string& out)
{
    SvgTokenValue value;
    int line = 0;
    GetToken(source, value, line);
    if (GetToken(source, value, line) != ':') {
        AddErrorAt(source, line, "expecting colon");
        return 0;
    }
    // Exactly one token is taken after the colon, whatever its kind.
    GetToken(source, value, line);
    out = value.text;
    return 1;
}

namespace {

// The value part of a colour: rgb(), "#" digits, or a keyword.
int ReadColourValue(CImportSvg& importer, CSvgString& source, uint32_t& color, int& kind, std::string* gradientId,
                    bool allowUrl, float* alpha = nullptr)
{
    // Set before any branch, so keywords, url() and error exits report full opacity rather than a
    // value left from an earlier colour.
    if (alpha)
        *alpha = 1.0f;
    SvgTokenValue value;
    int line = 0;
    // Only peeked: a token that starts no known colour form stays in the source, and the function
    // returns 1 with `color` and `kind` as the caller preset them.
    const int next = importer.PeekToken(source);
    // A colour function's text up to its closing parenthesis, read as the
    // attribute's value is (percentages, fractions, alpha, hue units).
    auto function = [&](std::string text) {
        // Characters are read straight from the source, which works only after GetToken has taken
        // the peeked name; the text then continues right behind it, rebuilding for example
        // "rgb(255,0,0)". The length cap ends the read when no parenthesis closes it.
        char c = 0;
        while (text.size() < 200 && source.GetChar(c)) {
            text += c;
            if (c == ')')
                break;
        }
        color = CImportSvg::ParseColor(text, alpha);
        kind = 1;
        return 1;
    };
    if (next == SVG_RGB) {
        importer.GetToken(source, value, line);
        return function("rgb");
    }
    if (next == '#') {
        importer.GetToken(source, value, line);
        // Digits are taken from the text directly: "3af" lexes as a number
        // and a name.
        std::string digits = "#";
        char c = 0;
        // The limit of 9 counts the "#", so at most 8 digits are taken. The first character that
        // is no hex digit is pushed back, leaving a ";" for the next token.
        while (digits.size() < 9 && source.GetChar(c)) {
            if (!IsHexDigit(c)) {
                source.UngetChar(c);
                break;
            }
            digits += c;
        }
        color = CImportSvg::ParseColor(digits, alpha);
        kind = 1;
        return 1;
    }
    // With allowUrl false, a url takes no branch at all: the result is 1 and nothing is changed.
    if (next == SVG_URL && allowUrl) {
        importer.GetToken(source, value, line);
        if (importer.GetToken(source, value, line) != '(') {
            importer.AddErrorAt(source, line, "expecting left parenthesis");
            return 0;
        }
        if (importer.GetToken(source, value, line) != '#') {
            importer.AddErrorAt(source, line, "expecting #");
            return 0;
        }
        // The id as written up to the parenthesis: it may be any word,
        // also one the lexer reads as a keyword ("x", "a", "x1").
        std::string id;
        char c = 0;
        while (id.size() < 200 && source.GetChar(c) && c != ')')
            id += c;
        // The loop has swallowed the parenthesis, so it goes back for the token check below. For
        // "url(#g1)" the id is "g1" and the next token is ")".
        if (c == ')')
            source.UngetChar(c);
        TrimBlanks(id);
        if (id.empty()) {
            importer.AddErrorAt(source, line, "expecting identifier");
            return 0;
        }
        // A url sets the id and the kind but leaves `color` alone, so the caller's preset remains.
        if (gradientId)
            *gradientId = id;
        kind = 1;
        if (importer.GetToken(source, value, line) != ')') {
            importer.AddErrorAt(source, line, "expecting right parenthesis");
            return 0;
        }
        return 1;
    }
    if (next == SVG_NAME) {
        importer.GetToken(source, value, line);
        const std::string name = Lower(value.text);
        if (name == "rgba" || name == "hsl" || name == "hsla")
            return function(name);
        if (name == "none") {
            kind = 0;
            color = 0xFFFFFF;
        } else if (name == "currentcolor") {
            kind = 1;
            // Uses the colour stored in the thread's length context, which has to be set for the
            // element before its colours are read.
            color = CImportSvg::CurrentLengthContext().currentColor;
        } else if (uint32_t named = 0; CImportSvg::FindColorKeyword(name, named)) {
            kind = 1;
            color = named;
        }
        return 1;
    }
    return 1;
}

}  // namespace

int CImportSvg::ReadStyleColor(CSvgString& source, uint32_t& color, int& kind, std::string* gradientId, float* alpha)
{
    SvgTokenValue value;
    int line = 0;
    GetToken(source, value, line);
    if (GetToken(source, value, line) != ':') {
        AddErrorAt(source, line, "expecting colon");
        return 0;
    }
    return ReadColourValue(*this, source, color, kind, gradientId, true, alpha);
}

int CImportSvg::ReadStopColorAttribute(CSvgString& source, uint32_t& color, int& kind)
{
    SvgTokenValue value;
    int line = 0;
    GetToken(source, value, line);
    if (GetToken(source, value, line) != '=') {
        AddErrorAt(source, line, "expecting =");
        return 0;
    }
    if (GetToken(source, value, line) != SVG_STRING) {
        AddErrorAt(source, line, "expecting string");
        return 0;
    }
    // The attribute's text gets its own source, lowered so that keywords and function names match
    // in any case.
    CSvgString inner(Lower(value.text));
    // The lookahead and line count belong to the importer, not to the source. Without the save and
    // reset, a token held from the outer text could be served as the first one of the inner text;
    // without the restore, a token peeked but unread inside would leak out.
    const HeldToken held = SaveLookahead();
    const int savedLine = m_nLine;
    ResetLexer();
    const int ok = ReadColourValue(*this, inner, color, kind, nullptr, false);
    RestoreLookahead(held);
    m_nLine = savedLine;
    return ok;
}

// Peeks at each token and hands known properties to a reader, which consumes name, colon and
// value. It returns 0 at the first malformed declaration, but outputs already written by earlier
// ones stay. The lexer is reset without saving its lookahead, so a caller in the middle of another
// source should go through ApplyStyle.
int CImportSvg::ParseStyle(const std::string& style, const SvgStyleOutputs& out)
{
    CSvgString source(style);
    ResetLexer();
    SvgTokenValue value;
    int line = 0;
    for (;;) {
        const int token = PeekToken(source);
        if (token == SVG_END || token == 0)
            return 1;
        int ok = 1;
        switch (token) {
        case SVG_FILL: {
            // Locals collect the result so that a failed read leaves the outputs untouched. Their
            // presets, kind 1 and colour 0, are what an unrecognised value yields.
            uint32_t color = 0;
            int kind = 1;
            std::string gradient;
            float alpha = 1.0f;
            ok = ReadStyleColor(source, color, kind, &gradient, &alpha);
            if (ok && out.fillAlpha)
                *out.fillAlpha = alpha;
            if (ok) {
                if (out.fillColor)
                    *out.fillColor = color;
                if (out.fillKind)
                    *out.fillKind = kind;
                if (!gradient.empty() && out.gradientId)
                    *out.gradientId = gradient;
            }
            break;
        }
        case SVG_STROKE: {
            uint32_t color = 0;
            int kind = 1;
            std::string gradient;
            float alpha = 1.0f;
            ok = ReadStyleColor(source, color, kind, &gradient, &alpha);
            if (ok && out.strokeAlpha)
                *out.strokeAlpha = alpha;
            if (ok) {
                // A gradient stroke is drawn black.
                if (out.strokeColor)
                    *out.strokeColor = gradient.empty() ? color : 0;
                if (out.strokeKind)
                    *out.strokeKind = kind;
                // A painted stroke whose width is still 0 gets width 1, so a style naming only the
                // colour ends with a usable width. A stroke-width later in the list replaces it.
                if (kind == 1 && out.strokeWidth && *out.strokeWidth == 0)
                    *out.strokeWidth = 1;
            }
            break;
        }
        case SVG_STROKE_WIDTH: {
            float number = 0;
            ok = ReadStyleNumber(source, number);
            // Adding 0.9 before truncation rounds most fractions up and keeps thin strokes from
            // vanishing: 0.25 gives 1, 1.5 gives 2, and 2 stays 2.
            if (ok && out.strokeWidth)
                *out.strokeWidth = static_cast<int>(number + 0.9f);
            break;
        }
        case SVG_FILL_OPACITY: {
            float number = 0;
            ok = ReadStyleNumber(source, number);
            if (ok && out.fillOpacity)
                *out.fillOpacity = number;
            break;
        }
        case SVG_STROKE_OPACITY: {
            float number = 0;
            ok = ReadStyleNumber(source, number);
            if (ok && out.strokeOpacity)
                *out.strokeOpacity = number;
            break;
        }
        case SVG_FONT_SIZE: {
            float number = 0;
            ok = ReadStyleNumber(source, number);
            // Rounds to the nearest whole size: 12.4 gives 12, 12.5 gives 13.
            if (ok && out.fontSize)
                *out.fontSize = static_cast<int>(number + 0.5f);
            break;
        }
        case SVG_FONT_FAMILY: {
            std::string family;
            ok = ReadStyleString(source, family);
            if (ok && out.fontFamily)
                *out.fontFamily = family;
            break;
        }
        default:
            // Consumes separators, unknown property names and their values one token at a time;
            // without this the loop would peek at the same token forever.
            GetToken(source, value, line);
            break;
        }
        if (!ok)
            return 0;
    }
}

int CImportSvg::ApplyStyle(const std::string& style, SvgStyleState& s, std::string& gradientId)
{
    const HeldToken held = SaveLookahead();
    int fontSize = 0;
    std::string family;
    // The pointers are matched by position to the fields of SvgStyleOutputs. Several share a type,
    // so reordering that struct could swap outputs without a compile error.
    const SvgStyleOutputs out{&s.m_nFillKind, &s.m_nFillColor, &s.m_nStrokeColor, &s.m_nStrokeKind,
                              &s.m_nStrokeWidth, &s.m_fFillOpacity, &s.m_fStrokeOpacity, &fontSize, &family,
                              &gradientId, &s.m_fFillAlpha, &s.m_fStrokeAlpha};
    const int ok = ParseStyle(style, out);
    RestoreLookahead(held);
    return ok;
}

namespace {

// The quoted value of a font attribute.
int ReadFontValue(CImportSvg& importer, CSvgString& source, std::string& out)
{
    SvgTokenValue value;
    int line = 0;
    importer.GetToken(source, value, line);
    if (importer.GetToken(source, value, line) != '=') {
        importer.AddErrorAt(source, line, "expecting equal");
        return 0;
    }
    // Unlike ReadAttributeValue, this accepts only a quoted string, not a bare number.
    if (importer.GetToken(source, value, line) != SVG_STRING) {
        importer.AddErrorAt(source, line, "expecting value");
        return 0;
    }
    out = value.text;
    return 1;
}

}  // namespace

int CImportSvg::ReadFontSize(CSvgString& source, int& out)
{
    std::string text;
    if (!ReadFontValue(*this, source, text))
        return 0;
    TrimBlanks(text);
    LengthContext& context = CurrentLengthContext();
    const float own = context.fontSize;
    // An element's own font size in em refers to its parent, so the parent's size stands in during
    // the parse and is put back afterwards. With own size 20 and parent size 10, "2em" gives 20,
    // not 40. The cast drops any fraction.
    context.fontSize = context.parentFontSize;
    out = static_cast<int>(ParseLength(Lower(text)));
    context.fontSize = own;
    return 1;
}

int CImportSvg::ReadFontWeight(CSvgString& source, int& out)
{
    std::string text;
    if (!ReadFontValue(*this, source, text))
        return 0;
    TrimBlanks(text);
    text = Lower(text);
    // Weights collapse to two values: the four listed spellings give 700, and anything else, "600"
    // included, gives 400.
    out = (text == "bold" || text == "700" || text == "800" || text == "900") ? 700 : 400;
    return 1;
}

int CImportSvg::ReadFontStyle(CSvgString& source, int& out)
{
    std::string text;
    if (!ReadFontValue(*this, source, text))
        return 0;
    TrimBlanks(text);
    // Only "italic" sets the flag; "oblique" counts as upright.
    out = Lower(text) == "italic" ? 1 : 0;
    return 1;
}

int CImportSvg::ReadFontFamily(CSvgString& source, std::string& out)
{
    std::string text;
    if (!ReadFontValue(*this, source, text))
        return 0;
    // A comma means a list of fallbacks, which is replaced as a whole: "Helvetica, sans-serif"
    // becomes "arial". A single name is kept as written.
    out = text.find(',') != std::string::npos ? "arial" : text;
    return 1;
}
