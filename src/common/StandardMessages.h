// The program's standard failure messages, shown with the application's caption.
#pragma once

#include <string_view>

// "The following file was not found: <path>".
void ShowFileNotFound(std::string_view path);
// "<prefix>: <the run time's text for the current errno>".
void ShowErrnoMessage(const char* prefix);
// The same for an error number already taken.
void ShowErrorMessage(std::string_view prefix, int error);
