// The program's resources (string table, version block), read from the
// compiled resource file "pellwick.res" in the program folder.
#pragma once

#include <string>

namespace platform {

// String-table entry `id`, or an empty text when there is none.
std::string LoadString(unsigned id);

}  // namespace platform
