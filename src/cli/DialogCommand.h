#pragma once

#include <string>
#include <vector>

namespace cli {

// pellwick dialog ID [--dpi N] -o OUT.png [--layout]
// pellwick dialog ID --show [--dpi N]
int RunDialog(const std::vector<std::string>& args);

}  // namespace cli
