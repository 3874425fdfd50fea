// The program's standard failure messages, shown with the application's caption.
#pragma once

#include <string>
#include <string_view>

// String-table texts these messages use.
constexpr unsigned IDS_FILE_NOT_FOUND = 2009;      // "The following file was not found"
constexpr unsigned IDS_COULD_NOT_OPEN_FILE = 2038;  // "Could not open the file"
constexpr unsigned IDS_COPIED_TO_CLIPBOARD = 3096;  // "Copied to Windows clipboard successfully."

// String-table entry `id`; the known texts above when the table lacks them.
std::string StandardText(unsigned id);

// "The following file was not found: <path>".
void ShowFileNotFound(std::string_view path);
// "<prefix>: <the run time's text for the current errno>".
void ShowErrnoMessage(const char* prefix);
// The same for an error number already taken.
void ShowErrorMessage(std::string_view prefix, int error);
