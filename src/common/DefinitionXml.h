// Definition files of the library effects and the page widgets: a root
// element with an "id", a "parameters" list of typed "parameter" elements
// (the element's text is the parameter's code name) and, for an effect, the
// "code" it fills.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// One entry of a definition's "parameters".
struct LibraryDefinitionEntry {
    std::string title, type, min, max, defaultValue, labels, help;
    // The code name: stored value name, variable name and placeholder.
    std::string codeName;
};

// What a definition file holds.
struct LibraryDefinition {
    std::string id;
    std::string flashRequired, as1Equivalent;
    std::vector<LibraryDefinitionEntry> entries;
    std::string code;
};

// Parses a definition's text; false with a readable error ("line N: ...")
// for text that is not well-formed XML.
bool ParseLibraryDefinition(std::string_view text, LibraryDefinition& definition, std::string& error);
