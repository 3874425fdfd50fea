// The player classes an ActionScript 3 construction knows without imports.
#pragma once

#include <string_view>

// Package of an intrinsic class ("" for top-level classes), or null when the
// name is not in the table. The second group counts only for SWF 10 or later.
const char* FindIntrinsicClassPackage(std::string_view name, bool swf10OrLater);
