#pragma once

#include <string>
#include <vector>

namespace cli {

// pellwick info FILE.zev: prints the document's summary as JSON; 1 when the
// document does not open.
int RunInfo(const std::vector<std::string>& args);

}  // namespace cli
