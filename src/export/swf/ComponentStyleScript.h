// The frame script that gives the components of a key frame placed without a
// library clip their look: "myStyle" and its fields.
#pragma once

#include <string>

class CZevMovie;

// Appends the style lines of every component in key frame `keyIndex` (the
// last key frame when past it) to `script`; true when a line was added.
bool BuildStyleScript(const CZevMovie& movie, std::string& script, int keyIndex);

// Appends the conversion scripts of the components of key frame `keyIndex`
// placed without a library clip (each once, where it first shows); true
// when one was added.
bool BuildConversionScript(const CZevMovie& movie, std::string& script, int keyIndex);

// The run-time classes those scripts convert placeholder clips into, from
// the program folder's "Bin/vcomponents.as"; empty when it is missing.
std::string PlainComponentClasses();
