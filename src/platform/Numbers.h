// Number formatting and parsing in the C locale, whatever the user's locale:
// every number written into a file, a script or a key goes through here.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

namespace platform {

// printf-style formatting with '.' as the decimal point.
std::string FormatC(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string VFormatC(const char* format, va_list args);

// strtod/strtol in the C locale. `consumed` receives the number of characters
// used (0 when there is no number); leading white space is skipped as strtod does.
double ParseDoubleC(std::string_view text, size_t* consumed = nullptr);
long long ParseIntC(std::string_view text, int base = 10, size_t* consumed = nullptr);

// atof/atoi: the leading number of the text, 0 when there is none.
inline double AtofC(std::string_view text) { return ParseDoubleC(text); }
inline int AtoiC(std::string_view text) { return static_cast<int>(ParseIntC(text)); }

// Shortest text that reads back as exactly `value` ("12.5", "0.1", "1e+300").
std::string DoubleToShortest(double value);

}  // namespace platform
