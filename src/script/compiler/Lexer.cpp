// The lexer: characters of the stream into tokens, with the one-token
// look-ahead, the semicolon rule and the readers of constants and literals.
#include <array>
#include <cassert>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/Ascii.h"
#include "platform/Numbers.h"
#include "script/compiler/ClassHolder.h"
#include "script/compiler/JSCompiler.h"
#include "script/compiler/ParserSupport.h"
#include "script/compiler/ScriptDocument.h"
#include "script/compiler/Tokens.h"

using namespace std::string_view_literals;

// Lex is the one source of tokens: it walks the stream character by character and returns either a
// tok code or, for a single-character token, that character's own code. NextToken takes the
// waiting look-ahead that LexLookAhead stored, or calls Lex directly when none waits. Words are
// looked up in hash tables built per dialect, while string and escape readers handle quoted text.
// Regular expression and XML bodies are read by separate methods that Lex does not call. The line
// counter and the stream's pushed-back character are shared by these readers, so code that
// consumes a line break must count it. Flags on the stream steer Lex, so they must be set before
// the token is peeked.
std::string ToLowerAscii(std::string text) {
    // Only the 26 ASCII capitals change, whatever the locale. Bytes of multi-byte characters pass
    // through untouched.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string TrimBlanks(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r\n");
    // Text that is empty or all blanks has no first position, and substr would throw on npos, so
    // it is answered here.
    if (first == std::string::npos) return {};
    size_t last = text.find_last_not_of(" \t\r\n");
    // For two blanks, "ab" and one blank, first is 2 and last is 3, which gives a length of 2.
    return text.substr(first, last - first + 1);
}

namespace {

// One row of a word table: the spelling and the code found for it. The code may also be one of the
// negative ones below, which are not tokens.
struct Word {
    const char* text;
    int token;
};

// Keywords of every dialect, compared with the test word.
const Word kKeywords[] = {
    {"break", tok::Break},     {"continue", tok::Continue}, {"delete", tok::Delete},     {"else", tok::Else},
    {"for", tok::For},         {"function", tok::Function}, {"if", tok::If},             {"in", tok::In},
    {"new", tok::New},         {"return", tok::Return},     {"typeof", tok::Typeof},     {"var", tok::Var},
    {"void", tok::Void},       {"while", tok::While},       {"with", tok::With},         {"case", tok::Case},
    {"catch", tok::Catch},     {"const", tok::Const},       {"debugger", tok::Debugger}, {"default", tok::Default},
    {"do", tok::Do},           {"enum", tok::Enum},         {"export", tok::Export},     {"finally", tok::Finally},
    {"import", tok::Import},   {"switch", tok::Switch},     {"throw", tok::Throw},       {"try", tok::Try},
    {"null", tok::Null},
};

// ActionScript 1/2 words: handlers, events and movie-clip properties.
const Word kAs2Words[] = {
    {"on", tok::On}, {"onclipevent", tok::OnClipEvent}, {"telltarget", tok::TellTarget},
    {"press", tok::Press}, {"release", tok::Release}, {"releaseoutside", tok::ReleaseOutside},
    {"rollover", tok::RollOver}, {"rollout", tok::RollOut}, {"dragover", tok::DragOver}, {"dragout", tok::DragOut},
    {"load", tok::Load}, {"unload", tok::Unload}, {"enterframe", tok::EnterFrame}, {"mousemove", tok::MouseMove},
    {"mousedown", tok::MouseDown}, {"mouseup", tok::MouseUp}, {"keydown", tok::KeyDown}, {"keyup", tok::KeyUp},
    {"data", tok::Data}, {"initialize", tok::Initialize}, {"keypress", tok::KeyPress}, {"construct", tok::Construct},
    {"_x", tok::PropX}, {"_y", tok::PropY}, {"_xscale", tok::PropXScale}, {"_yscale", tok::PropYScale},
    {"_currentframe", tok::PropCurrentFrame}, {"_totalframes", tok::PropTotalFrames}, {"_alpha", tok::PropAlpha},
    {"_visible", tok::PropVisible}, {"_width", tok::PropWidth}, {"_height", tok::PropHeight},
    {"_rotation", tok::PropRotation}, {"_target", tok::PropTarget}, {"_framesloaded", tok::PropFramesLoaded},
    {"_name", tok::PropName}, {"_droptarget", tok::PropDropTarget}, {"_url", tok::PropUrl},
    {"_highquality", tok::PropHighQuality}, {"_focusrect", tok::PropFocusRect},
    {"_soundbuftime", tok::PropSoundBufTime}, {"_quality", tok::PropQuality}, {"_xmouse", tok::PropXMouse},
    {"_ymouse", tok::PropYMouse}, {"scroll", tok::Scroll}, {"maxscroll", tok::MaxScroll},
};

// ActionScript 3 keywords, compared exactly.
const Word kAs3Words[] = {
    {"each", tok::Each}, {"class", tok::Class}, {"interface", tok::Interface}, {"use", tok::Use},
    {"namespace", tok::Namespace}, {"is", tok::Is}, {"as", tok::As}, {"Infinity", tok::Infinity},
    {"extends", tok::Extends}, {"implements", tok::Implements}, {"package", tok::Package},
};


// A word table as an open-addressed array: the lexer looks up every name it
// reads, and a general hash map spends more on hashing than on the rest.
class WordTable {
public:
    // The slots keep the pointers of the given words and do not copy the text, so the arrays must
    // outlive the table. Each word needs at least two characters because Hash reads the second
    // one. Should a word stand in two lists, Find would answer the one inserted first.
    explicit WordTable(std::initializer_list<std::pair<const Word*, size_t>> lists) {
        size_t count = 0;
        for (const auto& [words, size] : lists) {
            for (size_t i = 0; i < size; ++i) {
                // A collision moves on to the next slot and wraps at the end of the array. Find
                // walks the same path, so both must step alike.
                size_t slot = Hash(words[i].text);
                while (slots_[slot].text) slot = (slot + 1) & (kSlots - 1);
                slots_[slot] = Slot{words[i].text, std::strlen(words[i].text), words[i].token};
            }
            count += size;
        }
        (void)count;
        // At most a quarter of the slots may be used, 128 words of 512. The free slots keep the
        // probe chains short and are also what ends the loops here and in Find. The larger dialect
        // table holds 80 words at present.
        assert(count * 4 <= kSlots);
    }
    // Token of `text`, 0 when it is not there.
    int Find(std::string_view text) const {
        // One-character names must be turned away before Hash, which reads index 1. The upper
        // limit spares long names the lookup, so a new table word longer than kLongest would not
        // be found until that limit is raised.
        if (text.size() < 2 || text.size() > kLongest) return 0;
        for (size_t slot = Hash(text);; slot = (slot + 1) & (kSlots - 1)) {
            const Slot& word = slots_[slot];
            // A free slot ends the chain: had the word been inserted, it would stand at or before
            // this slot.
            if (!word.text) return 0;
            // Length and first character are compared first, so most slots holding another word
            // are passed without a memcmp.
            if (text.size() == word.length && text[0] == word.text[0] &&
                std::memcmp(text.data(), word.text, word.length) == 0)
                return word.token;
        }
    }

private:
    // Must stay a power of two, since the mask kSlots - 1 stands in for a modulo in Hash and in
    // the probing.
    static constexpr size_t kSlots = 512;
    static constexpr size_t kLongest = 16;
    // Mixes the length with the first, second, last and middle characters, so the cost does not
    // grow with the name. For "if" the sum is 122 + 735 + 306 + 1122 + 102 = 2387, and the mask
    // leaves slot 339. The text must have at least two characters.
    static size_t Hash(std::string_view text) {
        auto at = [&](size_t i) { return static_cast<size_t>(static_cast<unsigned char>(text[i])); };
        return (text.size() * 61 + at(0) * 7 + at(1) * 3 + at(text.size() - 1) * 11 + at(text.size() / 2)) &
               (kSlots - 1);
    }
    // A null text marks a free slot, which is why the array below has to start zeroed.
    struct Slot {
        const char* text;
        size_t length;
        int token;
    };
    Slot slots_[kSlots] = {};
};

// Pairs a word array with its length taken from the array type, so adding a row to a table needs
// no change elsewhere.
template <size_t N>
std::pair<const Word*, size_t> List(const Word (&words)[N]) {
    return {words, N};
}

// Codes of the words that are not tokens of their own.
constexpr int kNewlineWord = -1;  // the string of one line break
// Negative, like the code above, to stay apart from the 0 that Find gives for an unknown word. Lex
// turns both codes into something else and does not return them as tokens.
constexpr int kAccessWord = -2;   // an attribute of a declaration

// The words of a name outside ActionScript 3 (compared in lower case) and in
// it, each looked up once.
const Word kAs2Specials[] = {
    {"newline", kNewlineWord}, {"nan", tok::NaN}, {"undefined", tok::Undefined}, {"true", tok::True},
    {"false", tok::False},
};
// Spelling counts here: "NaN" is found but "nan" is an ordinary name, whereas the table above
// holds the lower-case form because its words are lowered before the lookup.
const Word kAs3Specials[] = {
    {"newline", kNewlineWord}, {"NaN", tok::NaN}, {"undefined", tok::Undefined}, {"true", tok::True},
    {"false", tok::False},
    {"public", kAccessWord}, {"private", kAccessWord}, {"internal", kAccessWord}, {"static", kAccessWord},
    {"protected", kAccessWord}, {"final", kAccessWord}, {"dynamic", kAccessWord}, {"override", kAccessWord},
    {"flash_proxy", kAccessWord},
};

// The caller must pass lower-case text, since the comparison is exact and "If" would not be found.
// The table is built on the first call and kept for later ones.
int FindAs2Word(std::string_view lowered) {
    static const WordTable table({List(kKeywords), List(kAs2Specials), List(kAs2Words)});
    return table.Find(lowered);
}

// Takes the word as written. The keywords are shared with the other dialect, but without lowering,
// so "While" is a plain name here.
int FindAs3Word(std::string_view word) {
    static const WordTable table({List(kKeywords), List(kAs3Specials), List(kAs3Words)});
    return table.Find(word);
}

}  // namespace

bool CJSCompiler::IsHexDigit(char c) {
    return IsDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A character that is no hex digit gives 0, the same as '0'. Callers that must tell them apart ask
// IsHexDigit as well.
int CJSCompiler::HexDigitValue(char c) {
    if (IsDecimalDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

// Reads a character and gives it back, so the stream's pushed-back slot is occupied afterwards
// unless the text has ended. The result is 0 at the end and otherwise the byte as a non-negative
// number, so bytes above 127 do not turn negative.
int CJSCompiler::PeekChar(CStreamString& stream) {
    char c;
    if (!stream.GetChar(c)) return 0;
    stream.PushBack(c);
    return static_cast<unsigned char>(c);
}

bool CJSCompiler::IsNameToken(int token, bool keywordsAllowed) {
    if (token == tok::Identifier) return true;
    if (!keywordsAllowed) return false;
    // These keywords may also serve as names, for instance after a dot. The ranges rest on the
    // numeric order of the tok constants: moving or inserting a constant between the two ends of a
    // range changes which words are accepted.
    return token == tok::Debugger || token == tok::On || (token >= tok::PropX && token <= tok::PropSoundBufTime) ||
           (token >= tok::PropQuality && token <= tok::PropYMouse) || (token >= tok::Load && token <= tok::Data) ||
           token == tok::Scroll || token == tok::MaxScroll || token == tok::NaN || token == tok::Namespace;
}

// Tells in which roles a name can be written outside ActionScript 3, using the same word table as
// Lex so that the two agree. Text that is empty or contains a character not allowed in a name gets
// the untouched defaults.
CJSCompiler::As1NameUses CJSCompiler::ClassifyAs1Name(std::string_view name) {
    As1NameUses uses;
    if (name.empty() || !IsIdentifierStart(name[0])) return uses;
    for (char c : name)
        if (!IsIdentifierStart(c) && !IsDecimalDigit(c)) return uses;
    const std::string lowered = platform::AsciiLower(name);
    const int token = FindAs2Word(lowered);
    // Lex gives names with this prefix a token of their own, not an identifier, so they count as
    // variables but not as members or declared names. "_Level0" is lowered first and lands here
    // too.
    if (token == 0 && lowered.compare(0, 6, "_level") == 0) {
        uses.variable = true;
        return uses;
    }
    // Not a word of the dialect, so Lex would deliver it as an identifier and every role is open.
    if (token == 0) {
        uses.variable = uses.member = uses.declared = true;
        return uses;
    }
    // Movie-clip properties can be read as variables. "_x" therefore gets variable and member,
    // "scroll" only member, and "if" neither.
    uses.variable = (token >= tok::PropX && token <= tok::PropSoundBufTime) ||
                    (token >= tok::PropQuality && token <= tok::PropYMouse);
    uses.member = IsNameToken(token, true);
    return uses;
}

// The way back from a token to its spelling, for tokens that IsNameToken lets stand as names. For
// any other token without a match the text is left as the caller had it, so it must hold a
// sensible value beforehand.
void CJSCompiler::GetTokenName(int token, std::string& text) {
    switch (token) {
    case tok::Debugger: text = "debugger"; return;
    case tok::NaN: text = "NaN"; return;
    case tok::Namespace: text = "namespace"; return;
    default: break;
    }
    // A linear search is enough for this small table. The two excluded words are statement
    // keywords that IsNameToken does not name either.
    for (const Word& word : kAs2Words)
        if (word.token == token && token != tok::OnClipEvent && token != tok::TellTarget) {
            text = word.text;
            return;
        }
}

// Fills the look-ahead slot without checking whether a token already waits there. Calling it twice
// in a row would lose the first token.
int CJSCompiler::LexLookAhead(CStreamString& stream) {
    // Lex writes the value only for tokens that carry one. Without the clearing, an operator or
    // keyword would show the text of an earlier token.
    m_LookAheadValue.m_Text.clear();
    m_LookAheadValue.m_ValueType = VT_UNDEFINED;
    m_LookAheadCode = Lex(stream, m_LookAheadValue, m_LookAheadLine);
    m_LookAheadPresent = 1;
    return m_LookAheadCode;
}

int CJSCompiler::NextToken(CStreamString& stream, CTokenValue& value, int& line) {
    int code;
    if (m_LookAheadPresent) {
        // The look-ahead is spent: its text moves (PeekToken clears it
        // before the next token).
        value.m_Text.swap(m_LookAheadValue.m_Text);
        // Type and line travel with the swapped text. The line must be the one stored with the
        // token, since m_CurrentLine may already have moved on while peeking.
        value.m_ValueType = m_LookAheadValue.m_ValueType;
        line = m_LookAheadLine;
        m_LookAheadPresent = 0;
        code = m_LookAheadCode;
    } else {
        code = Lex(stream, value, line);
    }
    // Counted when the token is handed out and not when it is peeked, so each use of "arguments"
    // counts once however it was reached.
    if (code == tok::Identifier && std::string_view(value.m_Text) == "arguments"sv) ++m_ArgumentsCount;
    return code;
}

int CJSCompiler::NextToken(CStreamString& stream) {
    if (m_LookAheadPresent) {
        // The token's value is not wanted: the look-ahead is only spent.
        m_LookAheadPresent = 0;
        // This short path bypasses the other overload, so the count has to be kept here too, or a
        // skipped "arguments" would be missed.
        if (m_LookAheadCode == tok::Identifier && std::string_view(m_LookAheadValue.m_Text) == "arguments"sv)
            ++m_ArgumentsCount;
        return m_LookAheadCode;
    }
    CTokenValue value;
    int line = 0;
    // With no look-ahead waiting, the other overload goes straight to Lex and does the counting.
    // The value read is dropped with the local.
    return NextToken(stream, value, line);
}

// Answers ';' in both cases, so the caller can go on as if it had been written. When it is
// missing, the peeked token stays in the look-ahead for the next statement and only the counter
// records the omission.
int CJSCompiler::ExpectSemicolon(CStreamString& stream) {
    if (PeekToken(stream) == ';') {
        NextToken(stream);
    } else {
        ++m_SuppliedSemicolons;
    }
    return ';';
}

// Expects the backslash to be consumed already and returns the one character the escape stands
// for. The first line is that of the enclosing constant, for the report when the text ends inside
// the digits.
char CJSCompiler::ReadEscape(CStreamString& stream, int firstLine) {
    // Reset on each call, because ReadXmlLiteral asks after the call whether this very escape was
    // a quote.
    stream.m_QuoteEscape = 0;
    char c;
    if (!stream.GetChar(c)) {
        ReportErrorText(m_CurrentLine, "unterminated");
        return 0;
    }
    switch (c) {
    case 'n': return '\n';
    case 't': return '\t';
    case 'v': return '\v';
    case 'b': return '\b';
    case 'r': return '\r';
    case 'f': return '\f';
    case 'a': return 7;
    case '\\': case '?': case '"': case ' ': return c;
    case '\'': stream.m_QuoteEscape = 1; return c;
    case 'x':
    case 'u': {
        int digits = c == 'x' ? 2 : 4;
        unsigned value = 0;
        bool bad = false;
        for (int i = 0; i < digits; ++i) {
            char d;
            if (!stream.GetChar(d)) {
                ReportUnterminatedConstant(firstLine);
                return 0;
            }
            // A wrong digit adds 0 and only sets the flag, so the error is reported once after the
            // loop and not for each digit.
            if (!IsHexDigit(d)) bad = true;
            value = value * 16 + static_cast<unsigned>(HexDigitValue(d));
        }
        if (bad) {
            ReportErrorText(m_CurrentLine, c == 'x' ? "\\x used with no following hex digits"
                                                    : "\\u used with no following hex digits");
        }
        return static_cast<char>(value & 0xFF);
    }
    default: break;
    }
    if (IsOctalDigit(c)) {
        unsigned char value = static_cast<unsigned char>(c - '0');
        // A leading 0 may be followed by three more octal digits, any other digit by two, so \101
        // and \0101 both give 65. The steps for \101 are 1, 8, 65.
        int more = c == '0' ? 3 : 2;
        for (int i = 0; i < more; ++i) {
            char d;
            if (!stream.GetChar(d)) break;
            if (!IsOctalDigit(d)) {
                // The first character that is no octal digit belongs to the text after the escape
                // and must go back.
                stream.PushBack(d);
                break;
            }
            // The cast keeps the value within one byte: \777 runs 7, 63, 511 and ends as 255.
            value = static_cast<unsigned char>(value * 8 + (d - '0'));
        }
        return static_cast<char>(value);
    }
    ReportErrorText(m_CurrentLine, "unknown escape sequence");
    return 0;
}

// The opening quote has been consumed by the caller, and the closing one is consumed here and not
// stored. The other kind of quote is ordinary text, so "it's" needs no escape.
void CJSCompiler::ReadStringConstant(CStreamString& stream, std::string& text, char quote) {
    // Kept so that an unterminated constant is reported where it began and not at the end of the
    // text.
    int firstLine = m_CurrentLine;
    for (;;) {
        char c;
        if (!stream.GetChar(c)) {
            ReportUnterminatedConstant(firstLine);
            return;
        }
        // A bare line break is allowed and stays in the text, but it has to be counted here, since
        // the loop in Lex does not see it.
        if (c == '\n') ++m_CurrentLine;
        if (c == quote) return;
        if (c == '\\') {
            char next;
            if (stream.GetChar(next)) {
                // A backslash before a line break joins the lines: neither character reaches the
                // text, but the line still counts.
                if (next == '\n') {
                    ++m_CurrentLine;
                    continue;
                }
                // ReadEscape reads the escape letter itself, so the character looked at goes back
                // first.
                stream.PushBack(next);
            }
            text += ReadEscape(stream, firstLine);
            continue;
        }
        text += c;
    }
}

// Starts after the opening slash and stores the body without its slashes. Flags after the closing
// slash are left in the stream. When the text ends early, the error is reported and the value
// still receives what was read.
void CJSCompiler::ReadRegExpLiteral(CStreamString& stream, CTokenValue& value) {
    stream.m_SavedPosition = stream.GetPosition();
    int firstLine = m_CurrentLine;
    bool warned = false;
    std::string body;
    for (;;) {
        char c;
        if (!stream.GetChar(c)) {
            ReportUnterminatedConstant(firstLine);
            break;
        }
        if (c == '/') break;
        if (c == '\n') {
            ++m_CurrentLine;
            if (!warned) ReportWarning(m_CurrentLine, "warning: line terminators in regular expression constants");
            warned = true;
        }
        body += c;
        // The backslash and its partner are both kept undecoded, because the pattern gives them
        // their meaning. Taking them as a pair also stops an escaped slash from ending the
        // literal: a\/b/ yields a\/b.
        if (c == '\\') {
            char next;
            if (!stream.GetChar(next)) {
                ReportUnterminatedConstant(firstLine);
                break;
            }
            if (next == '\n') ++m_CurrentLine;
            body += next;
        }
    }
    value.m_Text = body;
    value.m_ValueType = VT_STRING;
}

// Starts after the opening "<", which is put back into the text first. The end tag to look for is
// derived from the root's start tag, and reading goes on until the text ends with it. The result
// is the whole literal, tags included.
void CJSCompiler::ReadXmlLiteral(CStreamString& stream, CTokenValue& value) {
    stream.m_SavedPosition = stream.GetPosition();
    std::string text = "<";
    std::string closing;
    bool derived = false;
    int firstLine = m_CurrentLine;
    int semicolon = -1;
    // Still in the root's start tag, and the quote of the attribute value
    // being read there.
    bool inRootTag = true;
    char valueQuote = 0;
    for (;;) {
        char c;
        if (!stream.GetChar(c)) {
            ReportUnterminatedConstant(firstLine);
            break;
        }
        if (c == '\n') ++m_CurrentLine;
        // Remembers where the latest ";" stands, so that the stream can be set back to it and the
        // statement still gets its terminator.
        if (c == ';') semicolon = stream.GetPosition() - 1;
        bool quoteEscape = false;
        if (c == '\\') {
            char next;
            if (stream.GetChar(next)) {
                if (next == '\n') {
                    ++m_CurrentLine;
                    continue;
                }
                stream.PushBack(next);
            }
            c = ReadEscape(stream, firstLine);
            // Must be read right after ReadEscape, whose next call resets it. It makes an escaped
            // single quote come out as an entity below.
            quoteEscape = stream.m_QuoteEscape != 0;
        }
        if (!derived && (c == ' ' || c == '\r')) {
            if (c == '\r' && !text.empty() && text.back() == ';' && semicolon >= 0) {
                // The ";" ends the statement, not the literal.
                text.pop_back();
                stream.Seek(semicolon);
                break;
            }
            // The first blank ends the root's name. At that point "<a" becomes "</a", and the ">"
            // is added after the loop.
            for (size_t i = 0; i < text.size(); ++i)
                if (text[i] == '<') closing += "</";
                else closing += text[i];
            if (closing.back() != '>') closing += '>';
            derived = true;
        }
        text += quoteEscape ? std::string("&apos;") : std::string(1, c);
        // While an attribute value is open, only its own quote matters. In <a t="x>y"> the first
        // ">" is therefore text and does not end the start tag.
        if (inRootTag && valueQuote) {
            if (c == valueQuote) valueQuote = 0;
        } else if (inRootTag && derived && (c == '"' || c == '\'')) {
            valueQuote = c;
        } else if (inRootTag && c == '>') {
            // The root's start tag is complete: a self-closing root ends the
            // literal, any other gives the end tag to look for.
            inRootTag = false;
            // For <a/> the character before ">" is the slash, so there is no end tag to wait for.
            if (text.size() >= 2 && text[text.size() - 2] == '/') break;
            if (!derived) {
                // No blank was met, so the name is cut out of the finished start tag: for "<a>"
                // nameEnd is 2 and the end tag is "</a>".
                size_t nameEnd = text.find_first_of(" \t\r\n/>", 1);
                closing = "</" + text.substr(1, nameEnd - 1) + ">";
                derived = true;
                continue;
            }
        }
        // Compares only the tail of the text after each character. The size test comes first
        // because the subtraction would otherwise wrap around.
        if (derived && text.size() >= closing.size() &&
            text.compare(text.size() - closing.size(), closing.size(), closing) == 0)
            break;
    }
    value.m_Text = text;
    value.m_ValueType = VT_XML;
}

namespace {

// The characters that continue a name, by byte.
constexpr auto kNamePart = [] {
    // Filled at compile time from the same predicates used elsewhere, so the table cannot disagree
    // with them.
    std::array<bool, 256> part{};
    for (int c = 0; c < 256; ++c)
        part[c] = CJSCompiler::IsIdentifierStart(static_cast<char>(c)) || CJSCompiler::IsDecimalDigit(static_cast<char>(c));
    return part;
}();

// The cast is needed because char may be signed, and a byte above 127 would then index before the
// array.
bool IsNamePart(char c) { return kNamePart[static_cast<unsigned char>(c)]; }

// Takes the name characters of the text from `first` on in one piece, leaving
// the stream as reading them one at a time would (the first other character
// read and given back), and adds them to the line's text; answers where
// they end.
size_t TakeNameParts(CStreamString& stream, size_t first, std::string& lineText) {
    const std::string_view text = stream.m_Text;
    size_t at = first;
    while (at < text.size() && IsNamePart(text[at])) ++at;
    lineText.append(text.data() + first, at - first);
    // Any character given back earlier is covered by `first`, so the flag is dropped before the
    // position is set anew.
    stream.m_PushedBack = false;
    stream.m_Position = static_cast<int>(at);
    if (at < text.size()) {
        // The position goes past the character that ended the name, which is then given back. For
        // "ab+" with first at 1 the name ends at 2, the position becomes 3 and '+' is pushed back.
        // At the end of the text nothing is given back.
        stream.m_Position = static_cast<int>(at + 1);
        stream.PushBack(text[at]);
    }
    return at;
}

}  // namespace

// The rest of a name whose first character was just read: its characters are
// taken from the text in one piece where the stream allows it, leaving the
// stream as reading them one at a time would (the first other character read
// and given back).
void CJSCompiler::ReadNameRest(CStreamString& stream, std::string& word) {
    const std::string_view text = stream.m_Text;
    size_t at = static_cast<size_t>(stream.m_Position);
    if (stream.m_PushedBack) {
        // If the pushed-back character is not the one before the position, the text cannot be
        // trusted to show what comes next, so the characters are read singly. Both ways add the
        // same characters to the word and to the line's text.
        if (at == 0 || text[at - 1] != stream.m_PushedBackChar) {
            char d;
            while (stream.GetChar(d)) {
                if (!IsNamePart(d)) {
                    stream.PushBack(d);
                    return;
                }
                word += d;
                m_CurrentLineText += d;
            }
            return;
        }
        // The pushed-back character is the next one to be read, and it stands one place before the
        // position.
        --at;
    }
    const size_t end = TakeNameParts(stream, at, m_CurrentLineText);
    word += text.substr(at, end - at);
}

// Kept long: the lexer's one loop over characters; each kind of token is a
// block that returns it or goes on to the next character, tried in order.
int CJSCompiler::Lex(CStreamString& stream, CTokenValue& value, int& line) {
    for (;;) {
        char c;
        if (!stream.GetChar(c)) {
            // The end also carries a line, so a complaint about missing input can point somewhere.
            line = m_CurrentLine;
            return tok::End;
        }
        if (c == '\n') {
            // The collected text covers the current line only, so it starts again with each line
            // break met here.
            m_CurrentLineText.clear();
            ++m_CurrentLine;
            continue;
        }
        m_CurrentLineText += c;
        if (c == ' ' || c == '\t') {
            // A run of blanks (indentation) is taken in one piece.
            if (!stream.m_PushedBack) {
                // With nothing given back, the position is the index of the next unread character,
                // so the run can be measured directly in the text.
                const std::string_view text = stream.m_Text;
                size_t end = static_cast<size_t>(stream.m_Position);
                while (end < text.size() && (text[end] == ' ' || text[end] == '\t')) ++end;
                if (end > static_cast<size_t>(stream.m_Position)) {
                    m_CurrentLineText.append(text.data() + stream.m_Position, end - static_cast<size_t>(stream.m_Position));
                    stream.m_Position = static_cast<int>(end);
                }
            }
            continue;
        }
        // The remaining white space, such as a carriage return, separates tokens and yields none.
        if (CStreamString::IsWhiteSpace(c)) continue;
        // Taken before the token is read on, so a string that runs over several lines carries the
        // line it starts on.
        line = m_CurrentLine;

        // Comments.
        int next = PeekChar(stream);
        if (c == '/' && next == '*') {
            stream.SkipChar();
            // A comment never closed runs to the end of the text.
            char p = 0, d;
            while (stream.GetChar(d)) {
                if (d == '\n') ++m_CurrentLine;
                if (p == '*' && d == '/')
                    break;
                p = d;
            }
            continue;
        }
        if ((c == '/' && next == '/') || (c == '#' && next == '!')) {
            char d;
            while (stream.GetChar(d))
                if (d == '\n') {
                    // The line break is consumed here and will not reach the test at the top of
                    // the loop, so it is counted on the spot.
                    ++m_CurrentLine;
                    break;
                }
            continue;
        }

        if (c == '"' || c == '\'') {
            std::string text;
            ReadStringConstant(stream, text, c);
            if (text.size() >= 2 && static_cast<unsigned char>(text[0]) == 0xC2) text.erase(0, 1);
            value.m_Text = std::move(text);
            value.m_ValueType = VT_STRING;
            return tok::String;
        }

        // Operators.
        auto take = [&stream](int code) {
            // The second character has only been peeked. An operator has to take each character it
            // uses, and whatever it leaves starts the next token.
            stream.SkipChar();
            return code;
        };
        switch (c) {
        case '=':
            if (next == '=') {
                stream.SkipChar();
                // For "===" the second '=' is skipped and the third peeked and taken. For "==a"
                // the letter stays in the stream. A lone '=' breaks out and is returned as its own
                // code at the end.
                return PeekChar(stream) == '=' ? take(tok::StrictEqual) : tok::Equal;
            }
            break;
        case '!':
            if (next == '=') {
                stream.SkipChar();
                return PeekChar(stream) == '=' ? take(tok::StrictNotEqual) : tok::NotEqual;
            }
            break;
        // A "<" that opens an XML literal is returned as a plain '<' here. Reading the literal is
        // up to whoever calls ReadXmlLiteral, as Lex does not know whether an operand is due.
        case '<':
            if (next == '=') return take(tok::LessEqual);
            if (next == '<') {
                stream.SkipChar();
                return PeekChar(stream) == '=' ? take(tok::ShiftLeftAssign) : tok::ShiftLeft;
            }
            break;
        case '>':
            // Inside type arguments each '>' must come singly, so that the ">>" in
            // Vector.<Vector.<int>> closes two lists and is not a shift.
            if (stream.m_TypeArguments) break;
            if (next == '=') return take(tok::GreaterEqual);
            if (next == '>') {
                stream.SkipChar();
                // The longest operator wins. For ">>>=" two more '>' are skipped before the '=' is
                // taken, while ">>" followed by anything else gives the plain shift.
                int third = PeekChar(stream);
                if (third == '=') return take(tok::ShiftRightAssign);
                if (third == '>') {
                    stream.SkipChar();
                    return PeekChar(stream) == '=' ? take(tok::ShiftRightUnsignedAssign) : tok::ShiftRightUnsigned;
                }
                return tok::ShiftRight;
            }
            break;
        case '&':
            if (next == '&') return take(tok::AndAnd);
            if (next == '=') return take(tok::AndAssign);
            break;
        case '|':
            if (next == '|') return take(tok::OrOr);
            if (next == '=') return take(tok::OrAssign);
            break;
        case '+':
            if (next == '+') return take(tok::PlusPlus);
            if (next == '=') return take(tok::PlusAssign);
            break;
        case '-':
            if (next == '-') return take(tok::MinusMinus);
            if (next == '=') return take(tok::MinusAssign);
            break;
        case '*':
            // With the flag off, "*=" is delivered as '*' and then '=', as in a:*=1, where the
            // star is a type and the '=' starts the value.
            if (next == '=' && stream.m_StarAssign) return take(tok::StarAssign);
            break;
        // Comments were dealt with above, so this is a division or the start of a regular
        // expression. Lex cannot tell which and returns a plain '/' for both.
        case '/':
            if (next == '=') return take(tok::SlashAssign);
            break;
        case '%':
            if (next == '=') return take(tok::PercentAssign);
            break;
        case '^':
            if (next == '=') return take(tok::XorAssign);
            break;
        default: break;
        }

        if (IsIdentifierStart(c)) {
            // The name is looked at where it stands in the text when it is
            // there in one piece (the usual case: `c` was read just before
            // the character given back by the look at `next`).
            std::string_view word;
            // Holds the characters when the name cannot be viewed in place. `word` may point into
            // it, so it has to live as long as `word`.
            std::string spilled;
            const std::string_view text = stream.m_Text;
            const size_t position = static_cast<size_t>(stream.m_Position);
            // In "ab+" the position is 2 after the peek, with 'b' given back and 'a' before it, so
            // the name starts at position - 2. A one-letter name at the very end of the text has
            // nothing given back and takes the other way.
            if (stream.m_PushedBack && position >= 2 && text[position - 1] == stream.m_PushedBackChar &&
                text[position - 2] == c) {
                const size_t end = TakeNameParts(stream, position - 1, m_CurrentLineText);
                word = text.substr(position - 2, end - (position - 2));
            } else {
                spilled.assign(1, c);
                ReadNameRest(stream, spilled);
                word = spilled;
            }
            const bool as3 = stream.IsAS3Target();
            // Outside ActionScript 3 words are compared in lower case.
            char lowered[64];
            std::string loweredLong;
            std::string_view test = word;
            if (!as3) {
                // Names up to 64 bytes are lowered on the stack without an allocation. `test` only
                // views one of the two buffers, so both are declared outside this block.
                if (word.size() <= sizeof lowered) {
                    for (size_t i = 0; i < word.size(); ++i)
                        lowered[i] = platform::AsciiLower(word[i]);
                    test = std::string_view(lowered, word.size());
                } else {
                    loweredLong = platform::AsciiLower(word);
                    test = loweredLong;
                }
            }
            if (!as3) {
                if (const int code = FindAs2Word(test)) {
                    // Keywords return without touching the value. Only "newline" becomes a string
                    // constant.
                    if (code != kNewlineWord) return code;
                    value.m_Text = "\n";
                    value.m_ValueType = VT_STRING;
                    return tok::String;
                }
                value.m_ValueType = VT_STRING;
                // Tested before the general case, since these names have their own token. Their
                // text is always the lowered form.
                if (test.size() >= 6 && test.substr(0, 6) == "_level"sv) {
                    value.m_Text.assign(test);
                    return tok::Level;
                }
                // Unless the stream keeps case, "MyVar" is stored as "myvar", so spellings that
                // differ only in case become the same name.
                value.m_Text.assign(stream.NamesKeepCase() ? word : test);
                return tok::Identifier;
            }
            bool access = false;
            if (const int code = FindAs3Word(word)) {
                if (code == kNewlineWord) {
                    value.m_Text = "\n";
                    value.m_ValueType = VT_STRING;
                    return tok::String;
                }
                if (code != kAccessWord) return code;
                access = true;
            }
            // When the stream asks for names, these two words lose their role as attributes and
            // can go on to become identifiers.
            if (access && stream.m_Names && (word == "final"sv || word == "flash_proxy"sv)) access = false;
            // In a class file a namespace name can stand as an attribute like "public". The name
            // of the open namespace qualifies only outside a function and as the first attribute
            // of a declaration.
            if (!access && m_ClassFileMode) {
                CSymbolHolder* holder = stream.GetClassHolder();
                if (stream.m_PendingAttributes.empty() && holder && !holder->m_pCurrentFunction &&
                    !holder->m_OpenNamespaceName.empty() && word == holder->m_OpenNamespaceName)
                    access = true;
                else if (IsNamespaceAttribute(stream, std::string(word)))
                    access = true;
            }
            if (access) {
                // Attributes are not returned as tokens. For "public static var" the pending text
                // becomes "public static" and the token returned is Var. Lex only adds to this
                // text, and peeking at a token already collects the attributes before it, so the
                // user of the text has to empty it.
                if (m_ClassFileMode) {
                    if (!stream.m_PendingAttributes.empty()) stream.m_PendingAttributes += ' ';
                    stream.m_PendingAttributes += word;
                } else {
                    stream.m_AccessWord = 1;
                }
                continue;
            }
            // ActionScript 3 is case-sensitive, so the name is stored as written.
            value.m_Text.assign(word);
            value.m_ValueType = VT_STRING;
            return tok::Identifier;
        }

        // A character constant such as #'a' comes back as an integer token. Its text is the
        // character itself, and the VT_CHAR type is what sets it apart from a number.
        if (c == '#' && next == '\'') {
            stream.SkipChar();
            char body = 0;
            if (stream.GetChar(body) && body == '\\') body = ReadEscape(stream, m_CurrentLine);
            char close;
            if (stream.GetChar(close) && close == '\'') {
            } else {
                if (close) stream.PushBack(close);
                ReportErrorText(m_CurrentLine, "malformed character constant");
            }
            value.m_Text = std::string(1, body);
            value.m_ValueType = VT_CHAR;
            return tok::Integer;
        }
        if (c == '#' && (next == 'i' || next == 'I' || next == 'e' || next == 'E')) {
            // `next` was only peeked, so the loop below reads it again as the first letter of the
            // directive.
            std::string directive = "#";
            char d;
            while (stream.GetChar(d)) {
                if (!IsIdentifierStart(d) && !IsDecimalDigit(d)) {
                    stream.PushBack(d);
                    break;
                }
                directive += d;
                m_CurrentLineText += d;
            }
            // Directives are matched whatever their case, in each dialect. A word that matches
            // none of the three ends as a malformed token.
            directive = ToLowerAscii(directive);
            if (next == 'i' || next == 'I') {
                if (directive == "#include") return tok::Include;
                if (directive == "#initclip") return tok::InitClip;
            } else if (directive == "#endinitclip") {
                return tok::EndInitClip;
            }
            return tok::Malformed;
        }
        // A leading 0 means hexadecimal or octal, except before '.' or an exponent, which go to
        // the decimal reader. 0x1F gives 31 and 017 gives 15. A lone 0 has no further digits and
        // stays 0.
        if (c == '0' && next != '.' && next != 'e' && next != 'E') {
            // The value is kept exactly while it fits a signed 64-bit
            // integer; beyond that it becomes the double it denotes instead
            // of wrapping.
            uint64_t number = 0;
            long double approximate = 0.0L;
            std::string digits;
            bool tooLarge = false;
            const unsigned base = next == 'x' || next == 'X' ? 16 : 8;
            if (base == 16)
                stream.SkipChar();
            char d;
            while (stream.GetChar(d)) {
                if (base == 16 ? !IsHexDigit(d) : !IsOctalDigit(d)) {
                    stream.PushBack(d);
                    break;
                }
                const unsigned digit = base == 16 ? static_cast<unsigned>(HexDigitValue(d)) : static_cast<unsigned>(d - '0');
                digits += d;
                approximate = approximate * base + digit;
                // Asks before multiplying whether number * base + digit would pass the limit.
                // 0x7FFFFFFFFFFFFFFF still fits, while 0x8000000000000000 sets the flag at its
                // last digit. After that the unsigned number may wrap, as it is no longer used.
                if (number > (static_cast<uint64_t>(INT64_MAX) - digit) / base)
                    tooLarge = true;
                number = number * base + digit;
            }
            if (tooLarge) {
                // Hexadecimal digits convert exactly rounded.
                const double denoted = base == 16 ? std::strtod(("0x" + digits).c_str(), nullptr)
                                                  : static_cast<double>(approximate);
                // Seventeen significant digits are enough to read the same double back from the
                // text.
                value.m_Text = platform::FormatC("%.17g", denoted);
                value.m_ValueType = VT_FLOAT;
                return tok::Float;
            }
            int64_t signedValue = static_cast<int64_t>(number);
            value.m_Text = std::to_string(signedValue);
            value.m_ValueType = VT_INTEGER;
            // 0x100 is 256 and gives Integer, 0x101 gives BigInteger. Whole numbers from the
            // decimal reader below do not make this distinction.
            return signedValue > 256 ? tok::BigInteger : tok::Integer;
        }
        // Reached with any digit from 1 to 9, with 0 before '.' or an exponent, and with a point
        // followed by a digit, as in .5.
        if (IsDecimalDigit(c) || (c == '.' && IsDecimalDigit(static_cast<char>(next)))) {
            std::string text(1, c);
            bool floating = c == '.';
            char d = 0;
            bool more = true;
            // After a call, d holds a character not yet accepted, and `more` is false once the
            // text has ended. The steps below rely on this to go on with the character that
            // stopped the previous one.
            auto read = [&]() {
                more = stream.GetChar(d);
                return more;
            };
            auto keep = [&]() {
                text += d;
                m_CurrentLineText += d;
            };
            while (read() && IsDecimalDigit(d)) keep();
            // Only one point is accepted, so .5.6 is read as .5 and then .6.
            if (more && d == '.' && !floating) {
                floating = true;
                keep();
                while (read() && IsDecimalDigit(d)) keep();
            }
            if (more && (d == 'e' || d == 'E')) {
                floating = true;
                keep();
                // The sign is optional. In 1.5e-3; the text grows from 1.5 to 1.5e- and then
                // 1.5e-3, and the semicolon remains in d.
                if (read() && (d == '+' || d == '-')) {
                    keep();
                    read();
                }
                if (!more || !IsDecimalDigit(d))
                    ReportErrorText(m_CurrentLine, "malformed exponent part in a decimal literal");
                while (more && IsDecimalDigit(d)) {
                    keep();
                    read();
                }
            }
            // The character that ended the number belongs to the next token. At the end of the
            // text there is none to give back.
            if (more) stream.PushBack(d);
            // Decimal numbers are passed on as spelled, with no conversion or range check at this
            // point.
            value.m_Text = text;
            value.m_ValueType = floating ? VT_FLOAT : VT_INTEGER;
            return floating ? tok::Float : tok::Integer;
        }
        if (c == '.' && next == '.') {
            stream.SkipChar();
            int code = tok::Descendants;
            if (PeekChar(stream) == '.') {
                stream.SkipChar();
                code = tok::Rest;
            }
            // Only peeked, so the name or star after the dots is still there for the next token.
            // At the end of the text this is 0 and the dots count as malformed.
            int after = PeekChar(stream);
            // "..@name" and "..*" are descendant forms as well.
            if (after && (CStreamString::IsWhiteSpace(static_cast<char>(after)) ||
                          IsIdentifierStart(static_cast<char>(after)) ||
                          (code == tok::Descendants && (after == '@' || after == '*'))))
                return code;
            return tok::Malformed;
        }
        // What is left stands for itself: '{' returns 123. A byte from 128 up that cannot start a
        // name is malformed, which keeps single-character codes below 128.
        return static_cast<unsigned char>(c) < 128 ? static_cast<unsigned char>(c) : static_cast<int>(tok::Malformed);
    }
}
