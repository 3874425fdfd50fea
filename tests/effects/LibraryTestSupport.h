// What the library-set tests share: the shipped definitions of a kind and
// sets filled with values that must not reach a script as code.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "effects/LibrarySets.h"
#include "platform/Folders.h"

namespace {

// A shipped definition's file titles of a kind's folder.
std::vector<std::string> Titles(const char* folder)
{
    std::vector<std::string> titles;
    for (const auto& entry : std::filesystem::directory_iterator(platform::ProgramFolder() / folder))
        if (entry.path().extension() == ".xml")
            titles.push_back(entry.path().stem().string());
    EXPECT_FALSE(titles.empty()) << folder;
    return titles;
}

// Values a user could type that must not reach the script as code.
const char* const kHostile = "\"; throw new Error(\"x\"); //</script>";

template <class Set>
std::unique_ptr<Set> HostileSet(const std::string& title)
{
    auto set = std::make_unique<Set>(title);
    std::vector<effects::Replacement> values;
    EXPECT_TRUE(set->DefinitionValues(values)) << title;
    for (const auto& [name, value] : values)
        set->AddNameValue(name, kHostile);
    return set;
}

}  // namespace
