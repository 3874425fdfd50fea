// The temporaries the program makes carry the id of the process that made
// them, so that what a killed program left behind can be told from what a
// running one is writing: a later program removes the leftovers of this
// user's programs that are gone, and nothing else.
//
//   ".NAME.~PID-N"              a file being written beside its target NAME
//   ".pellwick-staged-PID-XXXXXX" the private folder of files written together
//   "pellwick-PID-XXXXXX"       a program's temporary folder
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// A new hidden temporary's name for a file named `name`: ".NAME.~PID-N",
// N counting up in this process.
std::string HiddenTemporaryName(std::string_view name);
// The mkdtemp patterns of the staged folder and the temporary folder.
std::string StagedFolderPattern();
std::string TempFolderPattern();

// The process that made a leftover of that name, or 0 when the name is not
// one of ours.
long HiddenTemporaryMaker(std::string_view name);
long StagedFolderMaker(std::string_view name);
long TempFolderMaker(std::string_view name);

// No process of that id runs (a running one of another user counts as
// running).
bool ProcessGone(long pid);

// Removes the hidden temporaries and staged folders in `folder` left by this
// user's programs that are gone. Each folder is looked at once per process.
void RemoveStaleTemporaries(const std::filesystem::path& folder);
// The same for the temporary folders in `base` (/tmp).
void RemoveStaleTempFolders(const std::filesystem::path& base);

}  // namespace platform
