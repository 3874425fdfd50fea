#pragma once

#include <string>
#include <vector>

namespace cli {

// pellwick export FILE.zev --html5 -o DIR/page.html [--style keyframes|pages|slideshow]:
// the page, its script file, the runtime files beside it; prints every file
// written. 1 on failure (nothing of the page then written), 2 for bad
// arguments.
int RunHtml5Export(const std::vector<std::string>& args);

}  // namespace cli
