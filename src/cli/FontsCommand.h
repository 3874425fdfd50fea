#pragma once

#include <string>
#include <vector>

namespace cli {

// pellwick fonts: the installed TrueType faces, each with the scripts its
// character sets name, as JSON.
int RunFonts(const std::vector<std::string>& args);

}  // namespace cli
