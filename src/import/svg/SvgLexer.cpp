// The lexer of element texts: names, numbers, quoted strings with escapes,
// the keyword table, and the word tokenizer of text content and stops.
#include <cctype>
#include <map>

#include "import/svg/ImportSvg.h"

// A pushed-back character is handed out before the text is read on, so looking one character ahead
// leaves m_Position alone. At the end c becomes zero before false is returned; the scanning loops
// below rely on that zero, since it fails the digit, name and word tests.
bool CSvgString::GetChar(char& c)
{
    if (m_Pushed) {
        m_Pushed = false;
        c = m_PushedChar;
        return true;
    }
    if (m_Position >= m_Length) {
        c = 0;
        return false;
    }
    c = m_Text[static_cast<std::size_t>(m_Position++)];
    return true;
}

void CSvgString::GetContext(std::string& text, int& length) const
{
    // The clamp keeps substr from throwing once the position is past the end. A pushed-back
    // character lies before m_Position, so the context starts after it.
    const int from = std::min(m_Position, m_Length);
    text = m_Text.substr(static_cast<std::size_t>(from), 30);
    length = m_Length;
}

namespace {

bool IsNameChar(char c)
{
    // Digits are left out because NextToken accepts them only after the first character of a name.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '$' || c == '-' || c == '_';
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsOctal(char c) { return c >= '0' && c <= '7'; }
bool IsHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
int HexValue(char c)
{
    if (IsDigit(c))
        return c - 48;
    if (c >= 'a' && c <= 'f')
        return c - 87;
    // The argument must be a hex digit. 'a' is 97 and 'A' is 65, so 97 - 87 and 65 - 55 both give
    // 10.
    return static_cast<unsigned char>(c) - 55;
}
bool IsWhite(char c) { return (c >= 9 && c <= 13) || c == ' '; }
bool IsWordChar(char c) { return !(c == 0 || c == ' ' || (c >= 9 && c <= 13) || c == '<' || c == '>'); }

int Keyword(const std::string& name)
{
    // Case matters only for the path commands, where it separates relative from absolute; a
    // closepath has no such pair. Other single letters, such as x, r or d, fall through to the
    // table.
    if (name.size() == 1) {
        switch (name[0]) {
        case 'm': return SVG_MOVETO_REL;
        case 'M': return SVG_MOVETO;
        case 'l': return SVG_LINETO_REL;
        case 'L': return SVG_LINETO;
        case 'c': return SVG_CURVETO_REL;
        case 'C': return SVG_CURVETO;
        case 's': return SVG_SMOOTH_CURVETO_REL;
        case 'S': return SVG_SMOOTH_CURVETO;
        case 'q': return SVG_QUADTO_REL;
        case 'Q': return SVG_QUADTO;
        case 't': return SVG_SMOOTH_QUADTO_REL;
        case 'T': return SVG_SMOOTH_QUADTO;
        case 'a': return SVG_ARC_REL;
        case 'A': return SVG_ARC;
        case 'h': return SVG_HLINETO_REL;
        case 'H': return SVG_HLINETO;
        case 'v': return SVG_VLINETO_REL;
        case 'V': return SVG_VLINETO;
        case 'z':
        case 'Z': return SVG_CLOSEPATH;
        default: break;
        }
    }
    static const std::map<std::string, int> table = {
        {"fill", SVG_FILL}, {"width", SVG_WIDTH}, {"height", SVG_HEIGHT}, {"stroke-width", SVG_STROKE_WIDTH},
        {"stroke", SVG_STROKE}, {"x", SVG_X}, {"x1", SVG_X1}, {"x2", SVG_X2}, {"y", SVG_Y}, {"y1", SVG_Y1},
        {"y2", SVG_Y2}, {"cx", SVG_CX}, {"cy", SVG_CY}, {"r", SVG_R}, {"rx", SVG_RX}, {"ry", SVG_RY},
        {"points", SVG_POINTS}, {"d", SVG_D}, {"class", SVG_CLASS}, {"transform", SVG_TRANSFORM},
        {"style", SVG_STYLE}, {"rgb", SVG_RGB}, {"font-size", SVG_FONT_SIZE}, {"font-style", SVG_FONT_STYLE},
        {"font-weight", SVG_FONT_WEIGHT}, {"font-family", SVG_FONT_FAMILY}, {"dx", SVG_DX}, {"dy", SVG_DY},
        {"matrix", SVG_MATRIX}, {"translate", SVG_TRANSLATE}, {"scale", SVG_SCALE}, {"rotate", SVG_ROTATE},
        {"skewx", SVG_SKEWX}, {"skewy", SVG_SKEWY}, {"fill-opacity", SVG_FILL_OPACITY},
        {"stroke-opacity", SVG_STROKE_OPACITY}, {"id", SVG_ID}, {"xlink-href", SVG_XLINK_HREF},
        {"stop-color", SVG_STOP_COLOR}, {"stop-opacity", SVG_STOP_OPACITY}, {"offset", SVG_OFFSET},
        {"url", SVG_URL}, {"fx", SVG_FX}, {"fy", SVG_FY}, {"gradientunits", SVG_GRADIENTUNITS},
        {"gradienttransform", SVG_GRADIENTTRANSFORM},
    };
    // The table holds lower-case names only, so gradientUnits is found as gradientunits. A new
    // entry must be written in lower case or it will never match.
    std::string lower = name;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto it = table.find(lower);
    // Zero means no keyword, and NextToken then returns the text as an ordinary name. No keyword
    // code may therefore be zero.
    return it == table.end() ? 0 : it->second;
}

}  // namespace

int CImportSvg::NextToken(CSvgString& source, SvgTokenValue& value, int& line)
{
    char c = 0;
    for (;;) {
        if (!source.GetChar(c))
            return SVG_END;
        if (c == '\n') {
            ++m_nLine;
            continue;
        }
        if (IsWhite(c))
            continue;
        // Taken after the white space, so the caller gets the line on which the token starts, not
        // the one where the scan began.
        line = m_nLine;
        if (c == '/' && PeekChar(source) == '*') {
            source.SkipChar();
            char previous = 0;
            while (source.GetChar(c)) {
                if (c == '\n')
                    ++m_nLine;
                if (previous == '*' && c == '/')
                    break;
                previous = c;
            }
            continue;
        }
        if ((c == '/' && PeekChar(source) == '/') || (c == '#' && PeekChar(source) == '!')) {
            while (source.GetChar(c))
                if (c == '\n') {
                    ++m_nLine;
                    break;
                }
            continue;
        }
        break;
    }
    if (c == '"' || c == '\'') {
        ReadString(source, value.text, c);
        value.kind = 4;
        return SVG_STRING;
    }
    if (c == '/' && PeekChar(source) == '>') {
        source.SkipChar();
        return SVG_EMPTY_TAG_END;
    }
    // A dash may stand inside a name, as in stroke-width, but not start one, so that -5 reaches
    // the number branch.
    if (IsNameChar(c) && c != '-') {
        std::string name(1, c);
        while (source.GetChar(c) && (IsNameChar(c) || IsDigit(c)))
            name += c;
        // The character that ended the name belongs to the next token. At the end of the text this
        // pushes back a zero, so the next call returns token 0 instead of SVG_END; callers have to
        // treat both as the end.
        source.UngetChar(c);
        // A keyword returns without touching value, so its text is then whatever the caller had
        // there before.
        if (m_Keywords)
            if (int code = Keyword(name))
                return code;
        value.kind = 4;
        value.text = name;
        return SVG_NAME;
    }
    std::string number;
    if ((c == '+' || c == '-') && (IsDigit(PeekChar(source)) || PeekChar(source) == '.')) {
        if (c == '-')
            number = "-";
        source.GetChar(c);
    }
    if (IsDigit(c) || (c == '.' && IsDigit(PeekChar(source)))) {
        bool real = false;
        number += c;
        if (c == '.') {
            real = true;
            while (source.GetChar(c) && IsDigit(c))
                number += c;
        } else {
            while (source.GetChar(c) && IsDigit(c))
                number += c;
            // A second point ends the number, so "1.5.5" gives 1.5 and then .5, as compact path
            // data expects. At the end of the text c is zero and this test fails.
            if (c == '.') {
                real = true;
                number += c;
                while (source.GetChar(c) && IsDigit(c))
                    number += c;
            }
        }
        if (c == 'e' || c == 'E') {
            number += c;
            real = true;
            source.GetChar(c);
            // ReadPathData puts a blank before each minus, which turns "1e-5" into "1e -5". With
            // this flag set the blank is skipped and the number stays whole.
            if (c == ' ' && m_BlankAfterExponent)
                source.GetChar(c);
            if (c == '+' || c == '-') {
                number += c;
                source.GetChar(c);
            }
            // The error is only logged; the token is still returned with the digits collected so
            // far.
            if (!IsDigit(c))
                AddErrorAt(source, m_nLine, "malformed exponent part in a decimal literal");
            while (IsDigit(c)) {
                number += c;
                if (!source.GetChar(c))
                    break;
            }
        }
        source.UngetChar(c);
        value.text = number;
        // The kind tells what value holds: 3 an integer, 5 a real, 4 a name or string. The number
        // itself stays text and is converted by the caller.
        value.kind = real ? 5 : 3;
        return real ? SVG_REAL : SVG_INTEGER;
    }
    // Any other character is its own token, such as ',' or '='. The signed cast makes bytes above
    // 127 negative on every platform, whatever the sign of plain char.
    return static_cast<signed char>(c);
}

int CImportSvg::NextWordToken(CSvgString& source, SvgTokenValue& value, int& line)
{
    char c = 0;
    // Blanks after a line break are indentation and are dropped, while a blank before it counts.
    // "a b" gives a, SVG_SPACE, b; "a", a line break and "  b" give just a and b.
    bool lineFeed = false;
    for (;;) {
        // The zero a word pushed back at the end is the end too.
        if (!source.GetChar(c) || c == 0)
            return SVG_END;
        if (c == '\n') {
            ++m_nLine;
            lineFeed = true;
            continue;
        }
        if (c >= 9 && c <= 13)
            continue;
        line = m_nLine;
        if (c == ' ') {
            if (lineFeed)
                continue;
            return SVG_SPACE;
        }
        break;
    }
    if (c == '"' || c == '\'') {
        ReadString(source, value.text, c);
        value.kind = 4;
        return SVG_STRING;
    }
    if (c == '<' || c == '>')
        return c;
    std::string word(1, c);
    // Quotes are word characters here, so the apostrophe in don't stays in the word; only a quote
    // at the start of a token opens a string.
    while (source.GetChar(c) && IsWordChar(c))
        word += c;
    source.UngetChar(c);
    value.kind = 4;
    value.text = word;
    return SVG_NAME;
}

int CImportSvg::PeekToken(CSvgString& source)
{
    // There is one slot for the held token, shared with PeekWordToken, and source is not compared
    // with the one it was read from. Before changing the source or the tokenizer, the held token
    // must be consumed or saved, or it turns up in the wrong place.
    if (!m_bTokenHeld) {
        m_nHeldToken = NextToken(source, m_HeldTokenValue, m_nHeldTokenLine);
        m_bTokenHeld = 1;
    }
    return m_nHeldToken;
}

int CImportSvg::GetToken(CSvgString& source, SvgTokenValue& value, int& line)
{
    if (m_bTokenHeld) {
        m_bTokenHeld = 0;
        // The value and line were stored when the token was peeked, so they describe this token
        // even though m_nLine may have moved on since.
        value = m_HeldTokenValue;
        line = m_nHeldTokenLine;
        return m_nHeldToken;
    }
    return NextToken(source, value, line);
}

int CImportSvg::PeekWordToken(CSvgString& source)
{
    if (!m_bTokenHeld) {
        m_nHeldToken = NextWordToken(source, m_HeldTokenValue, m_nHeldTokenLine);
        m_bTokenHeld = 1;
    }
    return m_nHeldToken;
}

int CImportSvg::GetWordToken(CSvgString& source, SvgTokenValue& value, int& line)
{
    if (m_bTokenHeld) {
        m_bTokenHeld = 0;
        value = m_HeldTokenValue;
        line = m_nHeldTokenLine;
        return m_nHeldToken;
    }
    return NextWordToken(source, value, line);
}

char CImportSvg::PeekChar(CSvgString& source)
{
    char c = 0;
    // At the end this pushes back a zero, so the next GetChar succeeds with c zero and only the
    // one after it fails.
    source.GetChar(c);
    source.UngetChar(c);
    return c;
}

void CImportSvg::ReadString(CSvgString& source, std::string& text, char quote)
{
    // Kept because m_nLine moves on with each line break inside the string, while an error should
    // refer to where the string opened.
    const int startLine = m_nLine;
    text.clear();
    char c = 0;
    for (;;) {
        if (!source.GetChar(c)) {
            ReportUnterminated(startLine);
            return;
        }
        if (c == quote)
            return;
        if (c == '\n')
            ++m_nLine;
        if (c == '\\') {
            // A backslash before a line break joins the two lines: neither character enters the
            // text, but the line is still counted.
            if (PeekChar(source) == '\n') {
                source.SkipChar();
                ++m_nLine;
                continue;
            }
            text += ReadEscape(source, startLine);
            continue;
        }
        text += c;
    }
}

char CImportSvg::ReadEscape(CSvgString& source, int line)
{
    char c = 0;
    if (!source.GetChar(c)) {
        ReportUnterminated(line);
        return 0;
    }
    switch (c) {
    case 'n': return 10;
    case 't': return 9;
    case 'v': return 11;
    case 'b': return 8;
    case 'r': return 13;
    case 'f': return 12;
    case 'a': return 7;
    case '\\':
    case '?':
    case '\'':
    case '"': return c;
    case 'x':
    case 'u': {
        const int count = c == 'x' ? 2 : 4;
        // Digits that could not be read stay zero, which is not a hex digit, so a sequence cut
        // short also fails the check below.
        char digits[4] = {0, 0, 0, 0};
        for (int i = 0; i < count; ++i)
            if (!source.GetChar(digits[i])) {
                ReportUnterminated(line);
                break;
            }
        bool valid = true;
        for (int i = 0; i < count; ++i)
            valid = valid && IsHex(digits[i]);
        if (!valid)
            AddErrorAt(source, line, c == 'x' ? "\\x used with no following hex digits"
                                              : "\\u used with no following hex digits");
        return static_cast<char>(16 * HexValue(digits[count - 2]) + HexValue(digits[count - 1]));
    }
    default: break;
    }
    if (IsOctal(c)) {
        // A leading zero allows one digit more, so \101 and \0101 both give 65.
        const int most = c == '0' ? 4 : 3;
        int result = c - '0';
        int taken = 1;
        char next = 0;
        while (taken < most && source.GetChar(next) && IsOctal(next)) {
            result = result * 8 + (next - '0');
            ++taken;
            next = 0;
        }
        // With fewer digits than allowed, the loop stopped on a character that is not part of the
        // escape, and it goes back. With all digits taken nothing was read beyond them, and next
        // is zero.
        if (taken < most || next != 0)
            source.UngetChar(next);
        return static_cast<char>(result);
    }
    AddErrorAt(source, line, "unknown escape sequence");
    return 0;
}

void CImportSvg::ReportUnterminated(int line) { AddError(line > 0 ? line : m_nLine, "unterminated constant"); }

void CImportSvg::AddError(int, const std::string& message)
{
    if (!m_Errors.empty())
        m_Errors += "\r\n";
    m_Errors += message;
    // ReadPath sets m_LastId when it reaches the id attribute, so an error in an attribute before
    // that one names the id of an earlier element.
    if (!m_LastId.empty())
        m_Errors += "\r\nLast SVG id encountered was " + m_LastId;
}

void CImportSvg::AddErrorAt(CSvgString& source, int, const std::string& message)
{
    if (!m_Errors.empty())
        m_Errors += "\r\n";
    std::string context;
    int length = 0;
    // The context is the text still to be read, at most 30 characters, so it begins behind the
    // token that caused the error.
    source.GetContext(context, length);
    m_Errors += message + "\r\n\r\n" + context;
    if (!m_LastId.empty())
        m_Errors += "\r\nLast SVG id encountered was " + m_LastId;
}

void CImportSvg::DecodeCharRefs(std::string& text)
{
    std::size_t p = text.find("&#");
    while (p != std::string::npos) {
        // Only references of exactly three decimal digits are decoded: "&#065;" becomes A, while
        // "&#65;" stays as it is. The length test comes first and guards the index accesses after
        // it.
        if (p + 5 < text.size() && IsDigit(text[p + 2]) && IsDigit(text[p + 3]) && IsDigit(text[p + 4]) &&
            text[p + 5] == ';') {
            const std::string reference = text.substr(p, 6);
            const int n = (text[p + 2] - '0') * 100 + (text[p + 3] - '0') * 10 + (text[p + 4] - '0');
            const std::string replacement(1, static_cast<char>(n & 0xff));
            // Every occurrence of the same reference is replaced at once. Each replacement
            // shortens the text by five characters, so positions are searched again rather than
            // kept.
            for (std::size_t at = text.find(reference); at != std::string::npos;
                 at = text.find(reference, at + 1))
                text.replace(at, 6, replacement);
        }
        p = text.find("&#", p + 1);
    }
}
