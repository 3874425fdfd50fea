/*
 * Fetches the model's texts by id from the platform's string resources.
 */
#include "model/ModelStrings.h"

#include "platform/Resources.h"

std::string ModelString(unsigned id) { return platform::LoadString(id); }
