// Private profile (ini) files: sections of key=value lines, read and written
// with the rules the settings code relies on:
// - section and key names compare without regard to ASCII case; names and
//   values lose their surrounding blanks and tabs;
// - a missing key gives the default (its trailing blanks removed);
// - a text that does not fit is cut, and the count says so: a single value
//   returns size - 1, a list of texts (section names, key names, section
//   lines; each text with its zero byte and one more at the end) size - 2;
// - writing a null value deletes the key, a null key the section;
// - the file is created by the first write; lines the functions do not change
//   (comments, other sections) stay as they are.
// `file` is a path of this system; a null file has no content and takes no writes.
#pragma once

#include <cstdint>

namespace platform {

uint32_t GetPrivateProfileString(const char* section, const char* key, const char* defaultValue, char* buffer,
                                 uint32_t size, const char* file);
// The value's leading decimal number (0 when it has none); the default when
// the key is missing or its value empty.
unsigned GetPrivateProfileInt(const char* section, const char* key, int defaultValue, const char* file);
bool WritePrivateProfileString(const char* section, const char* key, const char* value, const char* file);

// The section's lines ("key=value", comments left out) as a list of texts.
uint32_t GetPrivateProfileSection(const char* section, char* buffer, uint32_t size, const char* file);
// Replaces the section's lines with `lines` (a list of texts); null deletes
// the section.
bool WritePrivateProfileSection(const char* section, const char* lines, const char* file);
uint32_t GetPrivateProfileSectionNames(char* buffer, uint32_t size, const char* file);

}  // namespace platform
