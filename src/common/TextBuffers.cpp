/*
 * Backs a family of functions that each copy a text into a static array of their own and return
 * that array. One template does the checking, copying and terminating, and a macro stamps out a
 * pair of overloads per array, so those functions differ just in capacity and in the name they
 * report. Because each has its own array, results of different functions can be held at the same
 * time, while a second call of the same one overwrites the first.
 */
#include "common/TextBuffers.h"

#include "platform/Messages.h"

#include <cstring>
#include <string_view>

namespace {

// Copies `text` into `buffer` (of `Size` bytes) or reports that it cannot.
template <std::size_t Size>
char* CopyInto(char (&buffer)[Size], std::string_view text, const char* function)
{
    // One byte is kept for the terminator: with an array of 2561 bytes, 2560 fit and 2561 are
    // reported.
    if (text.size() > Size - 1) {
        // Empty first: the caller must not go on with the previous text.
        buffer[0] = '\0';
        std::string message(text);
        message += " -- couldn't be copied in ";
        message += function;
        platform::AfxMessageBox(message);
        return buffer;
    }
    if (!text.empty())
        std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
    return buffer;
}

// A string_view must not be built from a null pointer, so null becomes the empty view.
std::string_view View(const char* text) { return text ? std::string_view(text) : std::string_view(); }

char g_char[kCharPointerLimit + 1];
char g_largeChar[kLargeCharPointerLimit + 1];
char g_hugeChar[kHugeCharPointerLimit + 1];
char g_veryHugeChar[kVeryHugeCharPointerLimit + 1];
char g_tchar[kCharPointerLimit + 1];
char g_largeTchar[kLargeCharPointerLimit + 1];
char g_hugeTchar[kHugeCharPointerLimit + 1];
char g_HUGETchar[kHugeCharPointerLimit + 1];
char g_veryHugeTchar[kVeryHugeCharPointerLimit + 1];
char g_tcharUtf8[kCharPointerLimit + 1];

}  // namespace

// The reported name is a parameter of its own because it can differ from the function's.
#define PELLWICK_FIXED_BUFFER(name, buffer, reported)                                          \
    char* name(const char* text) { return CopyInto(buffer, View(text), reported); }             \
    char* name(const std::string& text) { return CopyInto(buffer, text, reported); }

PELLWICK_FIXED_BUFFER(GetCharPointer, g_char, "GetCharPointer")
PELLWICK_FIXED_BUFFER(GetLargeCharPointer, g_largeChar, "GetLargeCharPointer")
PELLWICK_FIXED_BUFFER(GetHugeCharPointer, g_hugeChar, "GetHugeCharPointer")
PELLWICK_FIXED_BUFFER(GetVeryHugeCharPointer, g_veryHugeChar, "GetVeryHugeCharPointer")
PELLWICK_FIXED_BUFFER(GetTCHARPointer, g_tchar, "GetTCHARPointer")
PELLWICK_FIXED_BUFFER(GetLargeTCHARPointer, g_largeTchar, "GetLargeTCHARPointer")
PELLWICK_FIXED_BUFFER(GetHugeTCHARPointer, g_hugeTchar, "GetHugeTCHARPointer")
PELLWICK_FIXED_BUFFER(GetHUGETCHARPointer, g_HUGETchar, "GetHUGETCHARPointer")
// This one has always reported under the name above; the text is kept.
PELLWICK_FIXED_BUFFER(GetVeryHugeTCHARPointer, g_veryHugeTchar, "GetHUGETCHARPointer")

#undef PELLWICK_FIXED_BUFFER

char* GetTCHARPointerUTF8(const char* text, int)
{
    return CopyInto(g_tcharUtf8, View(text), "GetTCHARPointerUTF8");
}

char* GetTCHARPointerUTF8(const std::string& text, int)
{
    return CopyInto(g_tcharUtf8, text, "GetTCHARPointerUTF8");
}
