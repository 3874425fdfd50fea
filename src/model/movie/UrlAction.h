// What the movie asks of an action that opens an address or a file (get
// URL, load movie, load variables...). The action kinds answer it.
#pragma once

#include <string>

class CUrlAction {
public:
    virtual ~CUrlAction() = default;
    // The address or file the action names; false for an action that
    // names none.
    virtual bool GetUrlOrFile(std::string& out) const = 0;
};
