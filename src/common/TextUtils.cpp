#include "common/TextUtils.h"

#include "platform/CodePage.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string_view>
#include <langinfo.h>
#include <locale.h>

namespace {

bool IsLead(const std::string& text, std::size_t at)
{
    return at + 1 < text.size() && platform::IsLeadByte(static_cast<unsigned char>(text[at]));
}

// Calls `visit(byte position, length)` for each character in order; stops when
// it returns false.
template <typename Visit>
void ForEachChar(const std::string& text, Visit visit)
{
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t n = IsLead(text, i) ? 2 : 1;
        if (!visit(i, n))
            return;
        i += n;
    }
}

// Rebuilds the text, letting `replace` turn each single-byte character into
// any text; double-byte characters are copied unchanged.
template <typename Replace>
void MapSingleBytes(std::string& text, Replace replace)
{
    std::string out;
    out.reserve(text.size());
    ForEachChar(text, [&](std::size_t i, std::size_t n) {
        if (n == 2)
            out.append(text, i, 2);
        else
            replace(text[i], out);
        return true;
    });
    text = std::move(out);
}

void DeleteSingleBytes(std::string& text, const char* set)
{
    MapSingleBytes(text, [set](char c, std::string& out) {
        if (c == '\0' || !std::strchr(set, c))
            out += c;
    });
}

bool IsBlankAt(const std::string& text, std::size_t at, std::size_t length)
{
    if (length == 1)
        return text[at] == ' ';
    return static_cast<unsigned char>(text[at]) == 0x81 && static_cast<unsigned char>(text[at + 1]) == 0x40;
}

bool IsSpaceByte(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsAlnum(char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The user's decimal separator. POSIX locales have no numeric negative sign,
// so "-" stands for it.
char LocaleDecimalSeparator()
{
    static const char separator = [] {
        char result = ',';
        locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
        if (user) {
            const char* radix = nl_langinfo_l(RADIXCHAR, user);
            if (radix && radix[0] && static_cast<unsigned char>(radix[0]) < 0x80)
                result = radix[0];
            freelocale(user);
        }
        return result;
    }();
    return separator;
}

constexpr char kNegativeSign = '-';

// Digits, and a sign at index 0 of a text of at least two characters; with
// `separators`, also decimal separators anywhere in such a text.
bool IsNumberText(const std::string& text, bool separators)
{
    std::string copy = TrimWhiteSpace(text);
    if (copy.empty())
        return true;
    int n = 0;
    GetCharCount(copy, n);
    const char localeSeparator = LocaleDecimalSeparator();
    bool valid = true;
    int index = 0;
    int separatorCount = 0;
    ForEachChar(copy, [&](std::size_t i, std::size_t length) {
        char c = copy[i];
        bool isSeparator = c == '.' || c == localeSeparator;
        if (length == 2)
            valid = false;
        else if (IsDigit(c))
            ;
        else if ((c == '+' || c == kNegativeSign) && index == 0 && n > 1)
            ;
        else if (separators && isSeparator && n > 1)
            ++separatorCount;
        else
            valid = false;
        ++index;
        return valid;
    });
    if (!valid || separatorCount > 1)
        return false;
    if (separators && copy.size() == 2 && copy[0] == kNegativeSign && (copy[1] == '.' || copy[1] == localeSeparator))
        return false;
    return true;
}

// Formats with a field width of 9, then drops trailing zeros, a trailing
// point and the padding.
std::string TrimmedFixed(float value, int decimals)
{
    std::string text = platform::FormatC("%9.*f", decimals, static_cast<double>(value));
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0')
            text.pop_back();
        if (!text.empty() && text.back() == '.')
            text.pop_back();
    }
    std::size_t first = 0;
    while (first < text.size() && IsSpaceByte(text[first]))
        ++first;
    return text.substr(first);
}

}  // namespace

void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::size_t CharLength(const std::string& text, std::size_t at) { return IsLead(text, at) ? 2 : 1; }

std::string TrimWhiteSpace(const std::string& text)
{
    std::size_t first = 0, last = text.size();
    while (first < last && IsSpaceByte(text[first]))
        ++first;
    while (last > first && IsSpaceByte(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

bool EqualsIgnoringCase(const std::string& a, const std::string& b)
{
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

bool GetTextBeforeChar(const std::string& source, std::string& out, char separator)
{
    int at = FindCharFrom(source, separator, 0);
    if (at < 0) {
        out = source;
        return false;
    }
    MidChars(source, out, 0, at);
    if (at == 0)
        out.clear();
    return true;
}

bool IsSingleByteText(const std::string& text)
{
    bool single = true;
    ForEachChar(text, [&](std::size_t, std::size_t n) { return single = n == 1; });
    return single;
}

bool IsMixedByteText(const std::string& text)
{
    bool hasSingle = false, hasDouble = false;
    ForEachChar(text, [&](std::size_t, std::size_t n) {
        (n == 1 ? hasSingle : hasDouble) = true;
        return !(hasSingle && hasDouble);
    });
    return hasSingle && hasDouble;
}

bool IsValidFloatText(const std::string& text) { return IsNumberText(text, true); }

bool IsValidIntegerText(const std::string& text) { return IsNumberText(text, false); }

bool IsHexColorText(const std::string& text)
{
    if ((text.size() != 4 && text.size() != 7) || text[0] != '#')
        return false;
    for (std::size_t i = 1; i < text.size(); ++i)
        if (!IsHexDigit(text[i]))
            return false;
    return true;
}

int GetMultiByteCodePage() { return platform::GetCodePage(); }

int FindCharFrom(const std::string& text, char ch, int start)
{
    int index = 0, found = -1;
    ForEachChar(text, [&](std::size_t i, std::size_t n) {
        if (index >= start && n == 1 && text[i] == ch)
            found = index;
        ++index;
        return found < 0;
    });
    return found;
}

int FindLastChar(const std::string& text, char ch)
{
    int index = 0, found = -1;
    ForEachChar(text, [&](std::size_t i, std::size_t n) {
        if (n == 1 && text[i] == ch)
            found = index;
        ++index;
        return true;
    });
    return found;
}

int GetByteCount(const std::string& text) { return static_cast<int>(text.size()); }

std::uint16_t GetFirstCharCode(const std::string& text)
{
    if (text.empty())
        return 0;
    std::u16string wide = platform::ToUtf16(text.substr(0, CharLength(text, 0)));
    return wide.empty() ? 0 : static_cast<std::uint16_t>(wide[0]);
}

int FindNextSpace(const std::string& text, int start)
{
    int index = 0, found = -1;
    ForEachChar(text, [&](std::size_t i, std::size_t n) {
        if (index >= start && IsBlankAt(text, i, n))
            found = index;
        ++index;
        return found < 0;
    });
    return found;
}

int FindWholeWord(const std::string& text, const std::string& word, int startByte)
{
    if (word.empty())
        return -1;
    std::size_t from = startByte < 0 ? 0 : static_cast<std::size_t>(startByte);
    while (from <= text.size()) {
        std::size_t at = text.find(word, from);
        if (at == std::string::npos)
            return -1;
        std::size_t after = at + word.size();
        bool alnumBefore = at > 0 && IsAlnum(text[at - 1]);
        bool alnumAfter = after < text.size() && IsAlnum(text[after]);
        if (!alnumBefore && !alnumAfter)
            return static_cast<int>(at);
        from = at + word.size();
    }
    return -1;
}

long HexTextToInt(const std::string& text) { return static_cast<long>(platform::ParseIntC(text, 16)); }

float StringToFloat(std::string& text)
{
    if (text.find('.') == std::string::npos) {
        std::size_t comma = text.rfind(',');
        if (comma != std::string::npos)
            text[comma] = '.';
    }
    return static_cast<float>(platform::ParseDoubleC(text));
}

float StringToFloatSnap(const char* text)
{
    if (!text)
        return 0.0f;
    float value = static_cast<float>(platform::ParseDoubleC(text));
    return std::fabs(value) < 0.0001f ? 0.0f : value;
}

void CountSpaces(const std::string& text, int& counter)
{
    ForEachChar(text, [&](std::size_t i, std::size_t n) {
        if (IsBlankAt(text, i, n))
            ++counter;
        return true;
    });
}

void GetFirstChar(const std::string& source, std::string& out)
{
    out = source.empty() ? std::string() : source.substr(0, CharLength(source, 0));
}

void GetCharCount(const std::string& text, int& count)
{
    count = 0;
    ForEachChar(text, [&](std::size_t, std::size_t) {
        ++count;
        return true;
    });
}

void CountLineBreakChars(const std::string& text, int& counter)
{
    ForEachChar(text, [&](std::size_t i, std::size_t n) {
        if (n == 1 && (text[i] == '\n' || text[i] == '\r'))
            ++counter;
        return true;
    });
}

std::vector<std::uint16_t> GetCharCodes(const std::string& text)
{
    std::vector<std::uint16_t> codes;
    ForEachChar(text, [&](std::size_t i, std::size_t) {
        codes.push_back(GetMBChar(text.c_str() + i));
        return true;
    });
    return codes;
}

void MidChars(const std::string& source, std::string& out, int first, int count)
{
    std::string result;
    int index = 0, copied = 0;
    if (first < 0)
        first = 0;
    ForEachChar(source, [&](std::size_t i, std::size_t n) {
        if (index++ < first)
            return true;
        result.append(source, i, n);
        return ++copied < count;
    });
    out = std::move(result);
}

void RemoveLineBreaks(std::string& text)
{
    for (const char* pattern : {"\r\r\n", "\r\n"}) {
        std::string out;
        std::size_t from = 0, at, length = std::strlen(pattern);
        while ((at = text.find(pattern, from)) != std::string::npos) {
            out.append(text, from, at - from);
            from = at + length;
        }
        out.append(text, from, std::string::npos);
        text = std::move(out);
    }
}

std::string HtmlEscape(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c; break;
        }
    }
    return out;
}

void UrlEscape(std::string& text)
{
    MapSingleBytes(text, [](char c, std::string& out) {
        switch (c) {
        case ' ': out += "%20"; break;
        case '\'': out += "%27"; break;
        case '"': out += "%22"; break;
        case '*': out += "%2a"; break;
        case '+': out += "%2b"; break;
        case ',': out += "%2c"; break;
        case '.': out += "%2e"; break;
        case '/': out += "%2f"; break;
        case '?': out += "%3f"; break;
        case '@': out += "%40"; break;
        default: out += c; break;
        }
    });
}

void EscapeQuotes(std::string& text)
{
    MapSingleBytes(text, [](char c, std::string& out) {
        if (c == '\\' || c == '"' || c == '\'')
            out += '\\';
        out += c;
    });
}

void RemoveSpaces(std::string& text) { DeleteSingleBytes(text, " "); }

void EnsureTrailingSlash(std::string& text)
{
    if (!text.empty() && text.back() != '/')
        text += '/';
}

void StripNumberSeparators(std::string& text) { DeleteSingleBytes(text, " .-/"); }

void StripPunctuation(std::string& text) { DeleteSingleBytes(text, " .,:/\\\"'"); }

void FormatInt(int value, std::string& out) { out = std::to_string(value); }

std::string IntToString(int value) { return std::to_string(value); }

std::string FloatToString(float value) { return TrimmedFixed(value, 2); }

std::string FloatToStringDigits(float value, int digits) { return TrimmedFixed(value, digits == 1 ? 1 : 2); }

void ColorToHex(std::uint32_t color, std::string& out)
{
    out = platform::FormatC("%02x%02x%02x", color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

std::uint16_t GetMBChar(const char* at)
{
    auto lead = static_cast<unsigned char>(at[0]);
    if (lead != 0 && at[1] != '\0' && platform::IsLeadByte(lead))
        return static_cast<std::uint16_t>(lead << 8 | static_cast<unsigned char>(at[1]));
    return lead;
}

std::size_t CopyMBChar(char* destination, std::size_t destinationSize, const char* source)
{
    auto lead = static_cast<unsigned char>(source[0]);
    std::size_t n = lead == 0 ? 0 : (source[1] != '\0' && platform::IsLeadByte(lead)) ? 2 : 1;
    if (destinationSize < n + 1) {
        if (destinationSize > 0)
            destination[0] = '\0';
        return 0;
    }
    std::memcpy(destination, source, n);
    destination[n] = '\0';
    return n;
}

std::unique_ptr<char[]> WideToUtf8(const char16_t* text)
{
    if (!text)
        return nullptr;
    std::string utf8;
    for (const char16_t* p = text; *p; ++p) {
        char32_t cp = *p;
        if (cp >= 0xD800 && cp <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (p[1] - 0xDC00);
            ++p;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;  // an unpaired surrogate
        }
        AppendUtf8(utf8, cp);
    }
    auto out = std::make_unique<char[]>(utf8.size() + 1);
    std::memcpy(out.get(), utf8.c_str(), utf8.size() + 1);
    return out;
}

const char* WideCharToString(char16_t ch)
{
    static std::string result;
    result = platform::FromUtf16(std::u16string_view(&ch, 1));
    return result.c_str();
}

const char* WideCharsToString(const char16_t* text, int count)
{
    static std::string result;
    result = text && count > 0 ? platform::FromUtf16(std::u16string_view(text, static_cast<std::size_t>(count)))
                               : std::string();
    return result.c_str();
}

bool IsWebAddress(const std::string& path)
{
    auto starts = [&](std::string_view prefix) {
        if (path.size() < prefix.size())
            return false;
        for (size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(path[i])) != prefix[i])
                return false;
        return true;
    };
    return starts("http:") || starts("https:") || starts("www.");
}
