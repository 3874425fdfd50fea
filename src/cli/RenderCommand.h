#pragma once

#include <string>
#include <vector>

namespace cli {

// pellwick render FILE.zev [--frame N] [--scale S] -o OUT.png: draws a frame
// of the main movie as the stage does, into a picture of the stage's size
// times S. 1 (and no picture) for a document that does not open or a frame
// it does not have; 2 for bad arguments.
int RunRender(const std::vector<std::string>& args);

}  // namespace cli
