#pragma once

#include <string>
#include <vector>

namespace cli {

// pellwick settings: the user's settings as start-up reads them, as JSON.
int RunSettings(const std::vector<std::string>& args);
// pellwick script-library: the script library's tree and keyword index, as JSON.
int RunScriptLibrary(const std::vector<std::string>& args);
// pellwick classpath [--project DIR] PACKAGE [CLASS]: where the package's
// folder or the class's file is found; 1 when it is not.
int RunClassPath(const std::vector<std::string>& args);

}  // namespace cli
