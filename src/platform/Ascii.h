// ASCII case folding for names the program compares without regard to case
// (window classes, registry and profile keys, font faces). Bytes outside
// A-Z are left as they are, so code-page text passes through unchanged.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace platform {

inline char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string AsciiLower(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = AsciiLower(c);
    return out;
}

inline bool AsciiEqualNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// The order of sorted lists: alphabetical, letter case deciding only between
// texts that are otherwise equal.
inline bool AlphabeticalLess(std::string_view a, std::string_view b)
{
    const std::string la = AsciiLower(a), lb = AsciiLower(b);
    return la != lb ? la < lb : a < b;
}

}  // namespace platform
