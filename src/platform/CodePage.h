// Text is kept as 8-bit bytes in the document's code page (the "ANSI" code
// page of the original platform). Conversions happen only at the edges.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The process-wide code page; 1252 unless set. Supported: 874, 932, 936, 949,
// 950 and 1250 to 1258.
int GetCodePage();
// Returns false (and keeps the old one) for a code page we cannot convert.
bool SetCodePage(int codePage);
bool IsSupportedCodePage(int codePage);
bool IsDoubleByteCodePage(int codePage);

// True when `byte` starts a two-byte character in `codePage`.
bool IsLeadByte(unsigned char byte, int codePage);
inline bool IsLeadByte(unsigned char byte) { return IsLeadByte(byte, GetCodePage()); }

// Conversions. Bytes that do not convert become U+FFFD (to Unicode) or '?'
// (from Unicode); nothing is dropped silently.
std::string ToUtf8(std::string_view text, int codePage);
inline std::string ToUtf8(std::string_view text) { return ToUtf8(text, GetCodePage()); }
std::string FromUtf8(std::string_view utf8, int codePage);
inline std::string FromUtf8(std::string_view utf8) { return FromUtf8(utf8, GetCodePage()); }
std::u16string ToUtf16(std::string_view text, int codePage);
inline std::u16string ToUtf16(std::string_view text) { return ToUtf16(text, GetCodePage()); }
std::string FromUtf16(std::u16string_view text, int codePage);
inline std::string FromUtf16(std::u16string_view text) { return FromUtf16(text, GetCodePage()); }
// Whether the bytes are well-formed UTF-8 (plain ASCII is).
bool IsValidUtf8(std::string_view text);

// Sets the code page for the life of the object (tests).
class ScopedCodePage {
public:
    explicit ScopedCodePage(int codePage) : previous_(GetCodePage()) { SetCodePage(codePage); }
    ~ScopedCodePage() { SetCodePage(previous_); }
    ScopedCodePage(const ScopedCodePage&) = delete;
    ScopedCodePage& operator=(const ScopedCodePage&) = delete;

private:
    int previous_;
};

}  // namespace platform
