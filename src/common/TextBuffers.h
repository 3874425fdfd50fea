// The fixed-buffer family: each function copies a text into a static buffer of
// its own and returns it, for interfaces that want a plain writable C string.
// A returned pointer stays valid until the next call of the same function.
// A text too long for the buffer is reported in a message box (the text, then
// " -- couldn't be copied in <function>") and the buffer is returned empty,
// never holding an earlier text. A null text gives the empty text.
// Main thread only: the buffers are shared by every caller.
#pragma once

#include <cstddef>
#include <string>

// Longest text (in bytes) each function takes.
constexpr std::size_t kCharPointerLimit = 2560;
constexpr std::size_t kLargeCharPointerLimit = 20480;
constexpr std::size_t kHugeCharPointerLimit = 40960;
constexpr std::size_t kVeryHugeCharPointerLimit = 81920;

char* GetCharPointer(const char* text);
char* GetCharPointer(const std::string& text);
char* GetLargeCharPointer(const char* text);
char* GetLargeCharPointer(const std::string& text);
char* GetHugeCharPointer(const char* text);
char* GetHugeCharPointer(const std::string& text);
char* GetVeryHugeCharPointer(const char* text);
char* GetVeryHugeCharPointer(const std::string& text);

char* GetTCHARPointer(const char* text);
char* GetTCHARPointer(const std::string& text);
char* GetLargeTCHARPointer(const char* text);
char* GetLargeTCHARPointer(const std::string& text);
char* GetHugeTCHARPointer(const char* text);
char* GetHugeTCHARPointer(const std::string& text);
char* GetHUGETCHARPointer(const char* text);
char* GetHUGETCHARPointer(const std::string& text);
char* GetVeryHugeTCHARPointer(const char* text);
char* GetVeryHugeTCHARPointer(const std::string& text);

// Copies the text as it is; the number is accepted for its callers and unused.
char* GetTCHARPointerUTF8(const char* text, int unused = 0);
char* GetTCHARPointerUTF8(const std::string& text, int unused = 0);
