/*
 * Formats and parses numbers with one shared C locale object, so a decimal comma in the user's
 * locale does not reach the text. Formatting switches the calling thread's locale and puts it
 * back, while parsing hands the locale straight to strtod_l and strtoll_l.
 */
#include "platform/Numbers.h"

#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace platform {

namespace {

locale_t CLocale()
{
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c;
}

// Switches this thread to the C locale for the life of the object.
class CLocaleScope {
public:
    CLocaleScope() : previous_(uselocale(CLocale())) {}
    ~CLocaleScope() { uselocale(previous_); }

private:
    locale_t previous_;
};

}  // namespace

std::string VFormatC(const char* format, va_list args)
{
    CLocaleScope scope;
    va_list copy;
    // The first vsnprintf uses up the list it is given, so it gets the copy and args stays fresh
    // for a second pass.
    va_copy(copy, args);
    char small[256];
    int n = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (n < 0)
        return {};
    // n leaves out the final zero byte: 255 characters fit here, while 256 need the second pass
    // with 257 bytes.
    if (static_cast<size_t>(n) < sizeof small)
        return std::string(small, static_cast<size_t>(n));
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), format, args);
    out.resize(static_cast<size_t>(n));
    return out;
}

std::string FormatC(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string out = VFormatC(format, args);
    va_end(args);
    return out;
}

double ParseDoubleC(std::string_view text, size_t* consumed)
{
    // A string_view need not end in a zero byte, which strtod_l relies on to stop.
    std::string s(text);
    char* end = nullptr;
    double value = strtod_l(s.c_str(), &end, CLocale());
    if (consumed)
        *consumed = static_cast<size_t>(end - s.c_str());
    return value;
}

long long ParseIntC(std::string_view text, int base, size_t* consumed)
{
    std::string s(text);
    char* end = nullptr;
    long long value = strtoll_l(s.c_str(), &end, base, CLocale());
    if (consumed)
        *consumed = static_cast<size_t>(end - s.c_str());
    return value;
}

std::string DoubleToShortest(double value)
{
    char buf[64];
    auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}

}  // namespace platform
