// The document's messages: string-table entries (ids in "resource.h") or
// literal texts, shown with the application's caption.
#pragma once

#include <string>
#include <string_view>

#include "resource.h"

namespace document {

// The text of string `id` from the program's resources.
std::string DocString(unsigned id);
// Shows string `id`.
int ShowDocString(unsigned id, unsigned flags = 0);
// Shows a literal text.
int ShowDocMessage(std::string_view text, unsigned flags = 0);
// The reader's question about a tag it does not know, for the caller that
// asks the user (Yes reads on).
std::string UnknownTagQuestion(const std::string& tag);

}  // namespace document
