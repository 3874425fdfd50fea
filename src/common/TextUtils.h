// Character-aware text functions over 8-bit text in the process code page.
// They walk whole characters: in a double-byte code page a lead byte and the
// byte after it are one character, so a trail byte never matches a search for
// a single-byte character. Unless a function says "byte", an index is a
// character index from 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Length in bytes of the character that starts at `at` (1 or 2).
std::size_t CharLength(const std::string& text, std::size_t at);

// The text without white space (blank, tab, CR, LF, VT, FF) at either end.
std::string TrimWhiteSpace(const std::string& text);
// Equal but for the case of ASCII letters.
bool EqualsIgnoringCase(const std::string& a, const std::string& b);

// out = the characters before the first single-byte `separator`; true when
// there is one, else out = the whole source and false.
bool GetTextBeforeChar(const std::string& source, std::string& out, char separator);

bool IsSingleByteText(const std::string& text);
// Both single-byte and double-byte characters.
bool IsMixedByteText(const std::string& text);

// A decimal number as a user types it: blanks around it, an optional sign,
// digits and at most one decimal separator ("." or the user's locale's).
// Two blanks, "+." and "5." are valid; "-", "1.2.3" and "5-" are not.
bool IsValidFloatText(const std::string& text);
bool IsValidIntegerText(const std::string& text);
// "#abc" or "#a1b2c3": 4 or 7 bytes, "#", then hexadecimal digits.
bool IsHexColorText(const std::string& text);

int GetMultiByteCodePage();

// Index of the first single-byte `ch` at index `start` or later; -1 if none.
int FindCharFrom(const std::string& text, char ch, int start);
int FindLastChar(const std::string& text, char ch);
int GetByteCount(const std::string& text);
// The first character as UTF-16 (its first code unit); 0 for an empty text.
std::uint16_t GetFirstCharCode(const std::string& text);
// Index of the first blank (the single-byte space or the double-byte space
// 0x8140) at `start` or later; -1 if none.
int FindNextSpace(const std::string& text, int start);
// Byte position of `word` at byte `startByte` or later whose neighbouring bytes
// are not alphanumeric; -1 if none (and for an empty word).
int FindWholeWord(const std::string& text, const std::string& word, int startByte);
// Leading blanks, an optional sign and "0x", then hexadecimal digits; 0 when
// there is no number.
long HexTextToInt(const std::string& text);
// Reads a decimal number; a text with a "," but no "." has its last "," made a
// "." first, in the caller's text too.
float StringToFloat(std::string& text);
// Reads a decimal number; magnitudes below 0.0001 give 0.
float StringToFloatSnap(const char* text);

// Adds the number of blanks (as FindNextSpace counts them) to `counter`.
void CountSpaces(const std::string& text, int& counter);
void GetFirstChar(const std::string& source, std::string& out);
void GetCharCount(const std::string& text, int& count);
// Adds the number of single-byte LF and CR characters to `counter`.
void CountLineBreakChars(const std::string& text, int& counter);
// The code of each character (see GetMBChar).
std::vector<std::uint16_t> GetCharCodes(const std::string& text);
// An address on the web ("http:", "https:" or "www." first, any case).
bool IsWebAddress(const std::string& path);
// out = `count` characters from index `first`; at least the one character at
// `first` when there is one, even for a count of 0 or below.
void MidChars(const std::string& source, std::string& out, int first, int count);

// Deletes every CR CR LF, then every CR LF; lone CRs and LFs stay.
void RemoveLineBreaks(std::string& text);
// Escapes blank ' " * + , . / ? @ as %xx; "%" itself stays.
void UrlEscape(std::string& text);
// & < > " ' as character references: safe in HTML text and in quoted
// attribute values.
std::string HtmlEscape(std::string_view text);
// A backslash before every backslash, double quote and apostrophe.
void EscapeQuotes(std::string& text);
void RemoveSpaces(std::string& text);
// Appends "/" unless the text ends with one; an empty text stays empty.
void EnsureTrailingSlash(std::string& text);
// Deletes every blank . - /
void StripNumberSeparators(std::string& text);
// Deletes every blank . , : / \ " ' (titles made identifiers).
void StripPunctuation(std::string& text);

void FormatInt(int value, std::string& out);
std::string IntToString(int value);
// Two decimals, trailing zeros and point dropped: 12.5, 3, -0.25.
std::string FloatToString(float value);
// One decimal when `digits` is 1, else two; trimmed the same way.
std::string FloatToStringDigits(float value, int digits);
// Red, green, blue (red in the low byte) as six lower-case hex digits.
void ColorToHex(std::uint32_t color, std::string& out);

// The character at `at`: lead byte * 256 + trail byte for a double-byte
// character, else the unsigned byte.
std::uint16_t GetMBChar(const char* at);
// Copies the character at `source` (1 or 2 bytes) and a terminator when
// `destinationSize` has room for both; else `destination` becomes empty.
// Returns the number of bytes copied.
std::size_t CopyMBChar(char* destination, std::size_t destinationSize, const char* source);

// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, char32_t cp);
// A UTF-8 copy of a terminated UTF-16 text; null for null.
std::unique_ptr<char[]> WideToUtf8(const char16_t* text);
// One UTF-16 code unit, or `count` of them, in the code page. The result stays
// valid until the next call of the same function.
const char* WideCharToString(char16_t ch);
const char* WideCharsToString(const char16_t* text, int count);
