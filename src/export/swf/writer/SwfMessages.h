// Messages of the SWF writer: string-table entries with their own text as
// the fallback when the table lacks them.
#pragma once

#include <string>

#include "platform/Messages.h"

namespace swf_messages {

enum : unsigned {
    kNotCreated = 2023,
    kBufferExceeded = 2087,
    kCantOpenFile = 2170,
    kCantReadHeader = 2171,
    kIllegalHeader = 2172,
    kFileTooShort = 2173,
    kFileTooBig = 2628,
};

// The text of string `id`, or `fallback` when the table has none.
std::string Text(unsigned id, const char* fallback);
// The standard text of one of the ids above.
std::string Text(unsigned id);
// Shows string `id` with an OK button (or `flags`).
void Show(unsigned id, unsigned flags = platform::MB_OK);
void Show(const std::string& text, unsigned flags = platform::MB_OK);

}  // namespace swf_messages
