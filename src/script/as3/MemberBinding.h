// Members of the player's classes that a typed object names at compile time
// (a QName in the public namespace) rather than through a namespace set.
#pragma once

#include <string>

// True when `member` of an object declared as `package`.`className` binds at
// compile time. `objectIsName`: the object is a plain variable name (a few
// members bind only then). A class the table does not list binds nothing.
bool IsCompileTimeMember(const std::string& package, const std::string& className, const std::string& member,
                         bool objectIsName);
