// String-table entries the model shows; the ids are in "resource.h".
#pragma once

#include <string>

#include "resource.h"

// The text of string `id` from the program's resources.
std::string ModelString(unsigned id);
