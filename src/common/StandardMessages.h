// The program's standard failure messages, told with the application's
// caption (common/Notices.h).
#pragma once

#include <string>
#include <string_view>

// "<prefix>: <the run time's text for error number `error`>".
std::string ErrorText(std::string_view prefix, int error);
// "The following file was not found: <path>".
void ShowFileNotFound(std::string_view path);
// "<prefix>: <the run time's text for the current errno>".
void ShowErrnoMessage(const char* prefix);
// The same for an error number already taken.
void ShowErrorMessage(std::string_view prefix, int error);
