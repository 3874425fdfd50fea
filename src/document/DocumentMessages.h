// The document's messages: string-table entries (ids in "resource.h") and
// the texts of its questions. The document hands them to its caller
// (common/Notices.h); it shows nothing itself.
#pragma once

#include <string>
#include <string_view>

#include "resource.h"

namespace document {

// The text of string `id` from the program's resources.
std::string DocString(unsigned id);
// The reader's question about a tag it does not know, for the caller that
// asks the user (Yes reads on).
std::string UnknownTagQuestion(const std::string& tag);

}  // namespace document
