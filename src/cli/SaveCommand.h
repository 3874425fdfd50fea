#pragma once

#include <string>
#include <vector>

namespace cli {

// pellwick save IN.zev -o OUT.zev [--gzip]: opens a document as File > Open
// does and writes it as File > Save As does; 1 when either fails.
int RunSave(const std::vector<std::string>& args);

}  // namespace cli
