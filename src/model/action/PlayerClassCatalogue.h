// The player's own classes a script may name without importing them: the
// package of each class (and package-level function) by player level, and
// the static type of the members of the classes scripts use most.
#pragma once

#include <functional>
#include <string>

namespace player_classes {

// 9 for player 9 and below, 10 for 10 and later.
int LevelFor(int swfVersion);

// Every name of the level with its package, package by package.
void ForEach(int level, const std::function<void(const char* name, const char* package)>& visit);

// The package of the class `name` at that level; empty when it has none.
std::string PackageOf(const std::string& name, int level);

// The package of a package-level function of the player (getTimer is in
// flash.utils); empty for any other name.
std::string FunctionPackage(const std::string& name);

enum class MemberAnswer {
    Typed,      // the type is known
    Untyped,    // the search ends without a type
    AskBase,    // the class has no row for the member: its base class decides
};
// The decision for one class of a member's search.
MemberAnswer DecideMember(const std::string& package, const std::string& className, const std::string& member,
                          std::string& type, std::string& typePackage);

}  // namespace player_classes
