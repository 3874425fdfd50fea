// Members of the player's classes that a typed object names at compile time
// (a QName in the public namespace) rather than through a namespace set.
#pragma once

#include <string>

// True when `member` of an object declared as `package`.`className` binds at
// compile time. `objectIsName`: the object is a plain variable name (a few
// members bind only then). A class the table does not list binds nothing.
bool IsCompileTimeMember(const std::string& package, const std::string& className, const std::string& member,
                         bool objectIsName);

class CAs3Tables;
class CClassVariable;
class CSymbolHolder;
class Cfunction_general;

// A member of a class compiled here, named as its trait is named.
struct CBoundMember {
    const CClassVariable* member = nullptr;
    std::string nsName;
    int nsKind = 0;
    bool isStatic = false;
    bool isConst = false;
    // The member's value type: a variable's declared type, a getter's return
    // type, a setter's parameter type; empty for a method.
    std::string type, typePackage;
};

// `name` as a member of the holder's class or of its bases compiled here;
// `scope` is the function whose code asks (a namespace it opened counts).
// False when no such class declares it.
bool FindBoundMember(const CAs3Tables& tables, const CSymbolHolder& holder, const Cfunction_general* scope,
                     const std::string& name, CBoundMember& out);
// The first player class among the bases of the holder's class (its package
// and name); false when a base is neither compiled here nor the player's.
bool FirstPlayerBase(const CAs3Tables& tables, const CSymbolHolder& holder, std::string& package,
                     std::string& className);
// A class that extends the player's Proxy and overrides getProperty: every
// member is found at run time.
bool IsOverriddenProxy(const CAs3Tables& tables, const CSymbolHolder& holder);
