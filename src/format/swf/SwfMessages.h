// Messages of the SWF writer: string-table entries (ids in "resource.h") or
// literal texts, shown with an OK button unless told otherwise.
#pragma once

#include <string>

#include "platform/Messages.h"
#include "resource.h"

namespace swf_messages {

// The text of string `id`.
std::string Text(unsigned id);
// Tells string `id` (common::Tell): the caller of the export shows it.
void Tell(unsigned id, unsigned flags = platform::MB_OK);
void Tell(const std::string& text, unsigned flags = platform::MB_OK);

}  // namespace swf_messages
