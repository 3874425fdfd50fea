// A Yes/No question the model or the document puts to its caller. They ask
// nobody themselves: the window asks in a box, the command line and the
// tests answer for themselves.
#pragma once

#include <functional>
#include <string>

// True for Yes.
using AskYesNoFn = std::function<bool(const std::string& question)>;
