// pellwick with no command, or with a document: the program on the screen.
#pragma once

#include <string>
#include <vector>

namespace cli {

// Whether the arguments start the program rather than a command: none at
// all, or a first argument that names a document (".zev") or a switch of
// the program's own ("/embedding", "/automation").
bool StartsProgram(const std::vector<std::string>& args);
int RunProgram(const std::vector<std::string>& args);

}  // namespace cli
