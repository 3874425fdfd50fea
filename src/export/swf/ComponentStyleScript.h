// The frame script that gives the components of a key frame placed without a
// library clip their look: "myStyle" and its fields.
#pragma once

#include <string>

class CZevMovie;

// Appends the style lines of every component in key frame `keyIndex` (the
// last key frame when past it) to `script`; true when a line was added.
bool BuildStyleScript(const CZevMovie& movie, std::string& script, int keyIndex);
