// A text's characters one by one, as the letter splits walk them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/TextUtils.h"

namespace text_letters {

// Characters that neither draw nor move the pen.
inline bool IsSkipped(int code)
{
    return code == '\r' || code == 7 || code == 8 || code == 12 || code == '\t' || code == 11;
}

// The text's characters with their code and their bytes.
struct TextChar {
    int code;
    std::string bytes;
};

inline std::vector<TextChar> SplitChars(const std::string& text)
{
    std::vector<TextChar> chars;
    const std::vector<std::uint16_t> codes = GetCharCodes(text);
    size_t at = 0;
    for (const std::uint16_t code : codes) {
        const size_t n = code > 0xFF ? 2 : 1;
        chars.push_back({code, text.substr(at, n)});
        at += n;
    }
    return chars;
}

// The name of a letter's own text shape.
inline std::string LetterName(const std::string& letter)
{
    if (letter == "'")
        return "single quote";
    if (letter == "\"")
        return "double quote";
    if (letter == "\\")
        return "backslash";
    if (letter == " ")
        return "space";
    return letter;
}

}  // namespace text_letters
