// Where the program finds its files: the program folder (resources and the
// Bin tree), the per-user settings and data folders, and one private
// temporary folder per process.
#pragma once

#include <filesystem>

namespace platform {

// PELLWICK_HOME when set, else the resource tree the build laid out.
std::filesystem::path ProgramFolder();
// $XDG_CONFIG_HOME/pellwick (else ~/.config/pellwick); created on demand.
std::filesystem::path ConfigFolder();
// $XDG_DATA_HOME/pellwick (else ~/.local/share/pellwick): the application-data
// folder. Created on demand; empty when it cannot be created.
std::filesystem::path AppDataFolder();
// A folder of this process only (mode 0700), removed at exit. Every "~temp"
// working file lives here.
std::filesystem::path TempFolder();

}  // namespace platform
