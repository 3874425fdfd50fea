#pragma once

#include <string>

namespace cli {

// A JSON string of program text (bytes in the process code page).
std::string JsonString(const std::string& text);

}  // namespace cli
